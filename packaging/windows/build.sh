#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tobrelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds Tobrelo for 64-bit Windows on a Debian 12 machine and packs it into build-windows/:
# tobrelo-<version>-win64.zip and tobrelo-<version>-win64-setup.exe.
#
# Qt for Windows is not in the package archive, so the first run cross-builds Qt 6.4.2's qtbase
# from the archive's own source package with MinGW-w64 into a cache
# outside the checkout; later runs find the cache's stamp and take minutes. An interrupted Qt
# build resumes where it stopped.
#
#   TOBRELO_QT_CACHE   where the Qt build is installed (default /var/cache/tobrelo/qt-6.4.2-mingw64)
#   TOBRELO_JOBS       parallel jobs (default 2)
#   --qt-only          stop once the Qt cache is complete
#   --has-qt-cache     only tell (exit status 0 or 1) whether the Qt cache is complete
#   --print-qt         print the Qt version and cache path as shell assignments (for test-wine.sh)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
qt_version=6.4.2
qt_cache=${TOBRELO_QT_CACHE:-/var/cache/tobrelo/qt-$qt_version-mingw64}
qt_work=$qt_cache.work          # sources and build trees; kept so a killed build can resume
qt_stamp=$qt_cache/tobrelo-qt-complete.stamp
toolchain=$qt_cache/tobrelo-mingw64.cmake
build_dir=$source_dir/build-windows
jobs=${TOBRELO_JOBS:-2}
mingw_sysroot=/usr/x86_64-w64-mingw32

say() { printf '[%s] %s\n' "$(date -u +%H:%M:%S)" "$*"; }

# The cross-build's packages; the last line, what packaging/windows/test-wine.sh runs the build with.
install_packages() {
    "$source_dir/scripts/install-deps.sh" --only \
        cmake ninja-build pkg-config dpkg-dev file \
        g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64 \
        qt6-base-dev qt6-base-dev-tools patch \
        librsvg2-bin nsis zip unzip \
        wine wine64 fonts-wine \
        xvfb xdotool x11-utils imagemagick binutils pulseaudio pulseaudio-utils python3 locales
}

# The source package comes from the same archive as the machine's binary packages. The deb-src
# entries live in a private apt configuration and a private list folder, both removed when the
# subshell that fetches ends, so the machine's own apt setup never changes.
fetch_qt_sources() (
    apt_dir=$(mktemp -d)
    trap 'rm -rf "$apt_dir"' EXIT
    mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial"
    : > "$apt_dir/sources.list"
    if [ -f /etc/apt/sources.list ]; then
        sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >> "$apt_dir/sources.list"
    fi
    for file in /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$file" >> "$apt_dir/sources.list"
    done
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        sed 's/^Types:[[:space:]]*deb[[:space:]]*$/Types: deb-src/' "$file" \
            > "$apt_dir/sources.list.d/$(basename "$file")"
    done
    apt_options=(
        -o Dir::Etc::SourceList="$apt_dir/sources.list"
        -o Dir::Etc::SourceParts="$apt_dir/sources.list.d"
        -o Dir::State::Lists="$apt_dir/lists"
        -o APT::Sandbox::User=root
    )
    say "Fetching the Qt $qt_version source package"
    apt-get "${apt_options[@]}" update -qq
    cd "$qt_work" && apt-get "${apt_options[@]}" source -qq qt6-base
)

# Every change to Qt's sources is a patch in packaging/windows/patches/<module>/, with the
# reason it exists at its top. A patch already in the tree (a rerun over an interrupted build's
# sources) is recognised by its reverse applying cleanly; any other patch that does not apply
# stops the build here, before the hour of compiling.
apply_qt_patches() {
    local module=$1 tree=$2 patch_file
    for patch_file in "$here/patches/$module"/*.patch; do
        [ -e "$patch_file" ] || continue
        if patch -d "$tree" -p1 -R --dry-run --force --silent < "$patch_file" >/dev/null 2>&1; then
            say "  $(basename "$patch_file"): already applied"
        elif patch -d "$tree" -p1 --forward --dry-run --silent < "$patch_file" >/dev/null 2>&1; then
            patch -d "$tree" -p1 --forward --silent < "$patch_file"
            say "  $(basename "$patch_file"): applied"
        else
            echo "$patch_file no longer applies to $tree" >&2
            exit 1
        fi
    done
}

# Rewritten only when it changes: a newer toolchain file makes CMake configure a resumed
# build again.
write_toolchain() {
    mkdir -p "$qt_cache"
    cat > "$toolchain.new" <<TOOLCHAIN
# MinGW-w64 (posix threads) for 64-bit Windows; written by packaging/windows/build.sh
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH $mingw_sysroot $qt_cache)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
TOOLCHAIN
    if cmp -s "$toolchain.new" "$toolchain"; then
        rm "$toolchain.new"
    else
        mv "$toolchain.new" "$toolchain"
    fi
}

# Runs one CMake + Ninja build of a Qt module unless its stamp says it is installed. A build
# tree that already has its build.ninja is not configured again, so a rerun continues Ninja.
build_qt_module() {
    local name=$1 tree=$2
    shift 2
    local module_stamp=$qt_cache/tobrelo-$name.stamp
    [ -e "$module_stamp" ] && { say "$name: already in the cache"; return 0; }
    local build=$qt_work/build-$name
    if [ ! -e "$build/build.ninja" ]; then
        say "$name: configuring"
        cmake -G Ninja -S "$tree" -B "$build" -DCMAKE_BUILD_TYPE=Release \
            -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
            -DQT_BUILD_MANUAL_TESTS=OFF -DQT_BUILD_DOCS=OFF \
            "$@"
    fi
    say "$name: building with $jobs jobs"
    cmake --build "$build" --parallel "$jobs"
    say "$name: installing"
    cmake --install "$build"
    touch "$module_stamp"
}

build_qt() {
    if [ -e "$qt_stamp" ]; then
        say "Qt $qt_version for MinGW: cached in $qt_cache"
        return 0
    fi
    local started=$SECONDS
    mkdir -p "$qt_work"
    write_toolchain
    local base_tree
    base_tree=$(find "$qt_work" -maxdepth 1 -type d -name "qt6-base-$qt_version*" | head -n 1)
    if [ -z "$base_tree" ]; then
        fetch_qt_sources
        base_tree=$(find "$qt_work" -maxdepth 1 -type d -name "qt6-base-$qt_version*" | head -n 1)
        [ -n "$base_tree" ] \
            || { echo "The archive did not serve the Qt $qt_version sources" >&2; exit 1; }
    fi
    say "Patching Qt's sources"
    apply_qt_patches qtbase "$base_tree"

    # Only qtbase: Core, Gui, Widgets and Test, the windows platform plugin, the styles and the
    # image formats, with Qt's bundled third-party libraries. The game plays its cues through
    # Windows' own wave output (winmm) and draws its pictures from PNGs rendered on the build
    # machine, so neither Qt Multimedia nor Qt Svg is built, and none of Network, Concurrent,
    # Xml, SQL, print support or the JPEG reader. Direct2D stays on: Qt Gui's DirectWrite font database,
    # which the windows platform plugin uses, is built only with it (without it the plugin
    # fails to link); only the separate Direct2D platform plugin (Direct2D 1.1) is left out.
    # Tablet events need wintab, which the archive's source leaves out. OpenGL and SSL are
    # switched off through their INPUT_ options (FEATURE_opengl/ssl=OFF fails late in the
    # build).
    build_qt_module qtbase "$base_tree" \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_INSTALL_PREFIX="$qt_cache" \
        -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DFEATURE_tabletevent=OFF -DINPUT_opengl=no -DINPUT_ssl=no \
        -DFEATURE_network=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
        -DFEATURE_sql=OFF -DFEATURE_printsupport=OFF -DFEATURE_dbus=OFF \
        -DFEATURE_direct2d1_1=OFF -DFEATURE_jpeg=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
        -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF \
        -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF

    [ -e "$qt_cache/tobrelo-qtbase.stamp" ] || exit 1
    touch "$qt_stamp"
    say "Qt $qt_version for MinGW built in $(( (SECONDS - started) / 60 )) minutes"
}

# The pictures are rendered on this machine, with its own Qt Svg, by a host build of svgtopng.
build_svgtopng() {
    cmake -S "$source_dir/tools/svgtopng" -B "$build_dir/host-tools" -G Ninja \
        -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$build_dir/host-tools" --parallel "$jobs" >/dev/null
}

# The game's own code is built hardened where MinGW can: a stack protector and the checked
# string functions (both from MinGW's libssp, which the folder carries). ASLR (dynamic base,
# high-entropy) and DEP (NX) are binutils' defaults for PE programs; they are asked for all
# the same, so that an older linker gives them too. No time stamp goes into the programs.
hardening_compile_flags="-fstack-protector-strong -D_FORTIFY_SOURCE=2"
hardening_link_flags="-fstack-protector-strong -Wl,--dynamicbase,--nxcompat,--high-entropy-va -Wl,--no-insert-timestamp"

build_game() {
    # One date for everything that records one (Qt's resource compiler, the zip's entries):
    # the last commit's, or the one the caller gives.
    if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
        SOURCE_DATE_EPOCH=$(git -C "$source_dir" log -1 --format=%ct 2>/dev/null) \
            || SOURCE_DATE_EPOCH=$(stat -c %Y "$source_dir/CMakeLists.txt")
    fi
    export SOURCE_DATE_EPOCH
    # The packages' notices are read from the Qt sources and the Qt build that made the cache.
    local qt_source
    qt_source=$(find "$qt_work" -maxdepth 1 -type d -name "qt6-base-$qt_version*" | head -n 1)
    if [ -z "$qt_source" ] || [ ! -e "$qt_work/build-qtbase/build.ninja" ]; then
        echo "The Qt sources and build in $qt_work are gone: the packages' notices are made from them." >&2
        echo "Remove $qt_stamp and run $0 again to build Qt anew." >&2
        exit 1
    fi
    say "Building svgtopng for this machine"
    build_svgtopng
    say "Cross-building Tobrelo and its tests"
    # The tests run under Wine, through CTest's emulator for cross-built programs.
    cmake -S "$source_dir" -B "$build_dir/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$qt_cache/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DTOBRELO_WERROR=ON \
        -DCMAKE_C_FLAGS="$hardening_compile_flags" -DCMAKE_CXX_FLAGS="$hardening_compile_flags" \
        -DCMAKE_EXE_LINKER_FLAGS="$hardening_link_flags" \
        -DCMAKE_SHARED_LINKER_FLAGS="$hardening_link_flags" \
        -DCMAKE_CROSSCOMPILING_EMULATOR="$here/wine-run.sh;$qt_cache" \
        -DCMAKE_STRIP="$(command -v x86_64-w64-mingw32-strip)" \
        -DTOBRELO_SVGTOPNG="$build_dir/host-tools/svgtopng" \
        -DTOBRELO_QT_SOURCE_DIR="$qt_source" -DTOBRELO_QT_BUILD_DIR="$qt_work/build-qtbase" >/dev/null
    cmake --build "$build_dir/build" --parallel "$jobs"

    say "Packing the zip and the installer"
    rm -f "$build_dir"/tobrelo-*-win64.zip "$build_dir"/tobrelo-*-win64-setup.exe
    (cd "$build_dir/build" && cpack -B "$build_dir/cpack" >/dev/null)
    repack_zip "$build_dir"/cpack/tobrelo-*-win64.zip
    mv "$build_dir"/cpack/tobrelo-*-win64.zip "$build_dir"/cpack/tobrelo-*-win64-setup.exe "$build_dir/"
    rm -rf "$build_dir/cpack"
    # Every DLL and program named in a notice, every licence text named there present.
    python3 "$here/notices.py" check "$build_dir"/tobrelo-*-win64.zip
    local package
    for package in "$build_dir"/tobrelo-*-win64.zip "$build_dir"/tobrelo-*-win64-setup.exe; do
        say "  $(basename "$package"): $(du -k "$package" | cut -f1) KiB"
    done
}

# CPack's zip takes each file's time and order from the build. The same folder is packed again
# in name order, every entry dated SOURCE_DATE_EPOCH, without owners or other extra fields,
# so that two builds of one commit give the same zip.
repack_zip() {
    local zip_file=$1 staging
    staging=$(mktemp -d)
    unzip -q "$zip_file" -d "$staging"
    chmod -R u=rwX,go=rX "$staging"
    find "$staging" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
    rm "$zip_file"
    (cd "$staging" && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort \
        | TZ=UTC zip -X -D -q -9 "$zip_file" -@)
    rm -rf "$staging"
}

main() {
    local qt_only=0
    case "${1:-}" in
        --has-qt-cache) [ -e "$qt_stamp" ]; return ;;
        --print-qt) printf 'qt_version=%s\nqt_cache=%s\n' "$qt_version" "$qt_cache"; return ;;
        --qt-only) qt_only=1 ;;
        "") ;;
        *) echo "usage: $0 [--qt-only | --has-qt-cache | --print-qt]" >&2; return 2 ;;
    esac
    local started=$SECONDS
    install_packages
    build_qt
    [ "$qt_only" -eq 1 ] && return 0
    build_game
    say "Windows build done in $(( SECONDS - started )) seconds"
}

main "$@"

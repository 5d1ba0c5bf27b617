#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tobrelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds Tobrelo for 64-bit Windows on a Debian 12 machine and packs it into build-windows/:
# tobrelo-<version>-win64.zip and tobrelo-<version>-win64-setup.exe.
#
# Qt for Windows is not in the package archive, so the first run cross-builds Qt 6.4.2 from the
# archive's own source packages with MinGW-w64 (most of an hour on two cores) into a cache
# outside the checkout; later runs find the cache's stamp and take minutes. An interrupted Qt
# build resumes where it stopped.
#
#   TOBRELO_QT_CACHE   where the Qt build is installed (default /var/cache/tobrelo/qt-6.4.2-mingw64)
#   TOBRELO_JOBS       parallel jobs (default 2)
#   --qt-only          stop once the Qt cache is complete
#   --has-qt-cache     only tell (exit status 0 or 1) whether the Qt cache is complete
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

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi

say() { printf '[%s] %s\n' "$(date -u +%H:%M:%S)" "$*"; }

install_packages() {
    local packages=(
        cmake ninja-build pkg-config dpkg-dev file
        g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64
        qt6-base-dev qt6-base-dev-tools qt6-shadertools-dev
        librsvg2-bin nsis zip unzip
        wine wine64 fonts-wine
    )
    local missing=() package
    for package in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    say "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=900 update -qq
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=900 \
        install -y -qq --no-install-recommends "${missing[@]}"
}

# The source packages come from the same archive as the machine's binary packages. The deb-src
# entries live in a private apt configuration and a private list folder, both removed on exit,
# so the machine's own apt setup never changes.
fetch_qt_sources() {
    local apt_dir
    apt_dir=$(mktemp -d)
    trap 'rm -rf "$apt_dir"' RETURN
    mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial"
    : > "$apt_dir/sources.list"
    if [ -f /etc/apt/sources.list ]; then
        sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >> "$apt_dir/sources.list"
    fi
    local file
    for file in /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$file" >> "$apt_dir/sources.list"
    done
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        sed 's/^Types:[[:space:]]*deb[[:space:]]*$/Types: deb-src/' "$file" \
            > "$apt_dir/sources.list.d/$(basename "$file")"
    done
    local apt_options=(
        -o Dir::Etc::SourceList="$apt_dir/sources.list"
        -o Dir::Etc::SourceParts="$apt_dir/sources.list.d"
        -o Dir::State::Lists="$apt_dir/lists"
        -o APT::Sandbox::User=root
    )
    say "Fetching the Qt $qt_version source packages"
    apt-get "${apt_options[@]}" update -qq
    (cd "$qt_work" && apt-get "${apt_options[@]}" source -qq qt6-base qt6-multimedia)
}

# MinGW's Windows SDK headers have lower-case names; Qt's Windows code spells a few of them the
# way the Windows SDK does. Each include of a header that MinGW has only in lower case is
# rewritten to the lower-case name.
lower_case_sdk_includes() {
    local tree=$1 header lower
    grep -rhoE '#[[:space:]]*include[[:space:]]*[<"][A-Za-z0-9_]+\.h[>"]' "$tree/src" \
            --include='*.cpp' --include='*.h' --include='*.c' --include='*.mm' 2>/dev/null \
        | sed -E 's/.*[<"]([^>"]+)[>"].*/\1/' | sort -u | while read -r header; do
        lower=${header,,}
        [ "$lower" != "$header" ] || continue
        [ ! -e "$mingw_sysroot/include/$header" ] && [ -e "$mingw_sysroot/include/$lower" ] || continue
        say "  $header -> $lower"
        grep -rlE "[<\"]$header[>\"]" "$tree/src" \
            | xargs sed -i -E "s/([<\"])$header([>\"])/\\1$lower\\2/g"
    done || true
    # Qt's own headers are all lower case; one of Qt Multimedia's includes spells one as its
    # class ("QUrl.h"), which only a case-blind file system finds.
    grep -rlE '#[[:space:]]*include[[:space:]]*"Q[A-Za-z]+\.h"' "$tree/src" 2>/dev/null \
        | xargs -r sed -i -E 's/(#[[:space:]]*include[[:space:]]*")(Q[A-Za-z]+\.h")/\1\L\2/' \
        || true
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
    local base_tree mm_tree
    base_tree=$(find "$qt_work" -maxdepth 1 -type d -name "qt6-base-$qt_version*" | head -n 1)
    mm_tree=$(find "$qt_work" -maxdepth 1 -type d -name "qt6-multimedia-$qt_version*" | head -n 1)
    if [ -z "$base_tree" ] || [ -z "$mm_tree" ]; then
        fetch_qt_sources
        base_tree=$(find "$qt_work" -maxdepth 1 -type d -name "qt6-base-$qt_version*" | head -n 1)
        mm_tree=$(find "$qt_work" -maxdepth 1 -type d -name "qt6-multimedia-$qt_version*" | head -n 1)
        [ -n "$base_tree" ] && [ -n "$mm_tree" ] \
            || { echo "The archive did not serve the Qt $qt_version sources" >&2; exit 1; }
    fi
    # Idempotent, so also right for sources left by an interrupted run.
    say "Lower-case Windows SDK includes"
    lower_case_sdk_includes "$base_tree"
    lower_case_sdk_includes "$mm_tree"

    # qtbase: Core, Gui, Widgets, Test, Network (Multimedia needs it), the windows platform
    # plugin, the styles and the image formats, with Qt's bundled third-party libraries.
    # Tablet events need wintab, which the archive's source leaves out. OpenGL and SSL are
    # switched off through their INPUT_ options (FEATURE_opengl/ssl=OFF fails late in the
    # build); Direct2D and Concurrent stay on for the platform and multimedia plugins.
    build_qt_module qtbase "$base_tree" \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_INSTALL_PREFIX="$qt_cache" \
        -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DFEATURE_tabletevent=OFF -DINPUT_opengl=no -DINPUT_ssl=no \
        -DFEATURE_sql=OFF -DFEATURE_printsupport=OFF -DFEATURE_dbus=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
        -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF \
        -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF

    [ -e "$qt_cache/tobrelo-qtbase.stamp" ] || exit 1
    write_shadertools_stub
    skip_resonance_audio "$mm_tree"
    build_qt_module qtmultimedia "$mm_tree" \
        -DCMAKE_TOOLCHAIN_FILE="$qt_cache/lib/cmake/Qt6/qt.toolchain.cmake" \
        "${wmf_libraries[@]}"
    if ! ls "$qt_cache"/plugins/multimedia/*.dll >/dev/null 2>&1; then
        echo "Qt Multimedia was built without its Windows back end (Media Foundation)" >&2
        exit 1
    fi

    touch "$qt_stamp"
    say "Qt $qt_version for MinGW built in $(( (SECONDS - started) / 60 )) minutes"
}

# Qt Multimedia compiles its video shaders with qsb, a host tool, and looks for Qt Shader Tools
# in the Windows Qt to get it. The stub hands it the host's Shader Tools (qt6-shadertools-dev);
# the game shows no video, so no Windows build of Shader Tools is needed.
write_shadertools_stub() {
    local dir=$qt_cache/lib/cmake/Qt6ShaderTools
    mkdir -p "$dir"
    cat > "$dir/Qt6ShaderToolsConfig.cmake" <<'STUB'
# Written by Tobrelo's packaging/windows/build.sh: only the host's qsb and its macros.
set(Qt6ShaderTools_FOUND TRUE)
if(NOT TARGET Qt6::qsb)
    include("/usr/lib/x86_64-linux-gnu/cmake/Qt6ShaderToolsTools/Qt6ShaderToolsToolsConfig.cmake")
endif()
STUB
    cat > "$dir/Qt6ShaderToolsConfigVersion.cmake" <<STUB
set(PACKAGE_VERSION $qt_version)
set(PACKAGE_VERSION_COMPATIBLE TRUE)
if(PACKAGE_FIND_VERSION VERSION_EQUAL PACKAGE_VERSION)
    set(PACKAGE_VERSION_EXACT TRUE)
endif()
STUB
}

# Qt Multimedia builds its bundled Resonance Audio (Eigen-heavy) even where spatial audio, its
# only user, is switched off: it is moved under that switch.
skip_resonance_audio() {
    local file=$1/src/CMakeLists.txt
    grep -q '^add_subdirectory(resonance-audio)$' "$file" || return 0
    sed -i -e '/^add_subdirectory(resonance-audio)$/d' \
        -e 's/^if (QT_FEATURE_spatialaudio)$/&\n    add_subdirectory(resonance-audio)/' "$file"
}

# Qt Multimedia looks for five Media Foundation libraries by their Windows SDK names (Mf,
# Mfplat, ...); MinGW's are lower case. Without them Windows audio is left out without a word.
wmf_libraries=(
    -DWMF_MF_LIBRARY=$mingw_sysroot/lib/libmf.a
    -DWMF_MFUUID_LIBRARY=$mingw_sysroot/lib/libmfuuid.a
    -DWMF_MFPLAT_LIBRARY=$mingw_sysroot/lib/libmfplat.a
    -DWMF_MFCORE_LIBRARY=$mingw_sysroot/lib/libmfcore.a
    -DWMF_PROPSYS_LIBRARY=$mingw_sysroot/lib/libpropsys.a
    -DFEATURE_spatialaudio=OFF
)

# The pictures are rendered on this machine, with its own Qt Svg, by a host build of svgtopng.
build_svgtopng() {
    cmake -S "$source_dir/tools/svgtopng" -B "$build_dir/host-tools" -G Ninja \
        -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$build_dir/host-tools" --parallel "$jobs" >/dev/null
}

build_game() {
    say "Building svgtopng for this machine"
    build_svgtopng
    say "Cross-building Tobrelo and its tests"
    cmake -S "$source_dir" -B "$build_dir/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$qt_cache/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DTOBRELO_WERROR=ON \
        -DCMAKE_STRIP="$(command -v x86_64-w64-mingw32-strip)" \
        -DTOBRELO_SVGTOPNG="$build_dir/host-tools/svgtopng" >/dev/null
    cmake --build "$build_dir/build" --parallel "$jobs"

    say "Packing the zip and the installer"
    rm -f "$build_dir"/tobrelo-*-win64.zip "$build_dir"/tobrelo-*-win64-setup.exe
    (cd "$build_dir/build" && cpack -B "$build_dir/cpack" >/dev/null)
    mv "$build_dir"/cpack/tobrelo-*-win64.zip "$build_dir"/cpack/tobrelo-*-win64-setup.exe "$build_dir/"
    rm -rf "$build_dir/cpack"
    local package
    for package in "$build_dir"/tobrelo-*-win64.zip "$build_dir"/tobrelo-*-win64-setup.exe; do
        say "  $(basename "$package"): $(du -k "$package" | cut -f1) KiB"
    done
}

main() {
    local qt_only=0
    case "${1:-}" in
        --has-qt-cache) [ -e "$qt_stamp" ]; return ;;
        --qt-only) qt_only=1 ;;
        "") ;;
        *) echo "usage: $0 [--qt-only | --has-qt-cache]" >&2; return 2 ;;
    esac
    local started=$SECONDS
    install_packages
    build_qt
    [ "$qt_only" -eq 1 ] && return 0
    build_game
    say "Windows build done in $(( SECONDS - started )) seconds"
}

main "$@"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tobrelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Tests the Windows build that packaging/windows/build.sh made, under Wine on a private Xvfb
# display with a fresh Wine prefix in build-windows/wineprefix:
#   - the test suite, run by CTest in the Windows build folder: every test of
#     tests/CMakeLists.txt that is not marked there as Linux-only, each started under Wine by
#     packaging/windows/wine-run.sh (the build's CMAKE_CROSSCOMPILING_EMULATOR);
#   - the zip's notices (packaging/windows/notices.py check);
#   - the game from the unzipped zip, in its own folder: the window's size, a lost and a won
#     game played with clicks, both end-of-game questions, the farewell, exit status 0;
#   - a folder without the word list: the error box and exit status 1;
#   - the win, loss and farewell cues on a private PulseAudio server's null sink, each heard,
#     measured against its file;
#   - the installer's caption in English, Dutch, German, French and Spanish, and English for a
#     language it does not have (Italian);
#   - the installer, silently, for the current user and for all users: the Start-menu
#     shortcut starts the game in the folder holding the word list, and the uninstaller
#     leaves nothing behind.
# Screenshots of the game window, a message box and the about window go to
# build-windows/wine-test/. Exit status: the number of failed checks (0: all passed).
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
build_dir=$source_dir/build-windows
build=$build_dir/build
out=$build_dir/wine-test

for tool in wine Xvfb xdotool xwininfo xprop import unzip strings ctest; do
    command -v "$tool" >/dev/null || { echo "test-wine: $tool is missing"; exit 100; }
done
zip=$(find "$build_dir" -maxdepth 1 -name 'tobrelo-*-win64.zip' 2>/dev/null | sort | head -n 1)
setup=$(find "$build_dir" -maxdepth 1 -name 'tobrelo-*-win64-setup.exe' 2>/dev/null | sort | head -n 1)
if [ -z "$zip" ] || [ -z "$setup" ] || [ ! -e "$build/CTestTestfile.cmake" ]; then
    echo "test-wine: no Windows build in $build_dir; run packaging/windows/build.sh first"
    exit 100
fi

export WINEPREFIX=$build_dir/wineprefix
export WINEARCH=win64
export WINEDLLOVERRIDES="mscoree,mshtml="   # no offers to download Mono and Gecko
export WINEDEBUG=-all
unset WINEPATH
# Wine hands a Windows program QT_FOO only as WINEQT_FOO; none of the caller's may leak in.
for variable in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
    unset "$variable"
done

failures=0
pass() { echo "PASS: $*"; }
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
say() { printf '[%s] %s\n' "$(date -u +%H:%M:%S)" "$*"; }

rm -rf "$out"
mkdir -p "$out"
# shellcheck source=../../scripts/lib/servers.sh
. "$source_dir/scripts/lib/servers.sh"
start_xvfb || exit 100
# Wine's server and the programs it still runs end before the display does.
at_exit wineserver -k

say "A fresh Wine prefix in $WINEPREFIX"
wineserver -k 2>/dev/null
rm -rf "$WINEPREFIX"
timeout 300 wine wineboot --init >"$out/wineboot.log" 2>&1
timeout 120 wineserver -w

# ---------------------------------------------------------------------------------------------
# The test suite, as on Linux, each test under Wine through the build's emulator.
say "The test suite under Wine"
# One Wine server for all the tests, instead of one started and stopped for each.
wineserver -p
(cd "$build" && ctest --output-on-failure --timeout 600 --output-log "$out/ctest.log") \
    > "$out/ctest-output.txt" 2>&1
status=$?
summary=$(grep -a -E '^[0-9]+% tests passed' "$out/ctest-output.txt")
if [ "$status" -eq 0 ] && [ -n "$summary" ]; then
    pass "ctest: $summary"
else
    fail "ctest (status $status): ${summary:-no summary}; see $out/ctest-output.txt"
    sed -n '/The following tests FAILED/,$p' "$out/ctest-output.txt"
fi
grep -a -E '^ *[0-9]+/[0-9]+ Test +#' "$out/ctest-output.txt" | sed 's/^/      /'
# The persistent server was for the tests: the checks below wait for Wine to be done
# (wineserver -w), which a persistent server never is.
wineserver -k 2>/dev/null

# ---------------------------------------------------------------------------------------------
# The game from the zip, unzipped as a player would.
unzip -q "$zip" -d "$out/zip"
folder=$(ls -d "$out"/zip/tobrelo-*-win64)
for file in tobrelo.exe tobrelo-words.exe engwoord.dat applaus.wav af.wav einde.wav \
            Qt6Core.dll platforms/qwindows.dll libstdc++-6.dll; do
    [ -e "$folder/$file" ] || fail "the zip has no $file"
done
# Every DLL and program the zip holds is named in its notices, with its licence texts there.
if notices_report=$(python3 "$here/notices.py" check "$zip" 2>&1); then
    pass "the zip carries its notices ($(tail -n 1 <<<"$notices_report" | sed 's/.*: //'))"
else
    fail "the zip's notices are not complete: ${notices_report//$'\n'/ }"
fi

# The game is a windowed program (no console window opens with it), tobrelo-words a console
# one; the game carries its version details and icon.
subsystem() { x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^Subsystem[[:space:]]*[0-9a-f]*[[:space:]]*(\(.*\))/\1/p'; }
if [ "$(subsystem "$folder/tobrelo.exe")" = "Windows GUI" ]; then
    pass "tobrelo.exe opens no console window"
else
    fail "tobrelo.exe is a $(subsystem "$folder/tobrelo.exe") program"
fi
if [ "$(subsystem "$folder/tobrelo-words.exe")" = "Windows CUI" ]; then
    pass "tobrelo-words.exe is a console program"
else
    fail "tobrelo-words.exe is a $(subsystem "$folder/tobrelo-words.exe") program"
fi
# The version is the release's, which also names the zip's folder (tobrelo-VERSION-win64).
version=$(strings -el -n 3 "$folder/tobrelo.exe" | grep -A1 -x 'ProductVersion' | tail -n 1)
zip_version=$(basename "$folder" | sed 's/^tobrelo-\(.*\)-win64$/\1/')
if [ -n "$version" ] && x86_64-w64-mingw32-objdump -h "$folder/tobrelo.exe" | grep -q '\.rsrc'; then
    if [ "$version" = "$zip_version" ]; then
        pass "tobrelo.exe carries its icon and version $version"
    else
        fail "tobrelo.exe says version $version, the zip $zip_version"
    fi
else
    fail "tobrelo.exe has no version resource"
fi

# Twips to pixels, as ui/twips.h rounds them.
px() { echo $(( ($1 + 7) / 15 )); }
client_width=$(px 8172)
client_height=$(px 5352)

find_window() { # NAME-PATTERN [SECONDS]
    timeout "${2:-30}" xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | tail -n 1
}
size_of() { # WINDOW-ID (xwininfo without one would wait for a click)
    [ -n "$1" ] || { echo 0x0; return; }
    xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'
}
wait_gone() { # WINDOW-ID
    for _ in $(seq 100); do
        xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable' || return 0
        sleep 0.1
    done
    return 1
}
# Types KEYS into the window; Wine takes keys from the window with the input focus.
keys() { # WINDOW-ID KEY...
    local window=$1
    shift
    xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
    sleep 0.3
    xdotool key --delay 100 "$@"
}

menu_height=0
# Clicks the letter button for LETTER (a to z) in the game window.
click_letter() { # WINDOW-ID LETTER
    local index=$(( $(printf '%d' "'$2") - 97 ))
    local column=$(( index % 13 )) row=$(( index / 13 ))
    local left=$(( 120 + 240 * column )) top=$(( 240 + 240 * row ))
    local x=$(( $(px 120) + ($(px "$left") + $(px $((left + 252)))) / 2 ))
    local y=$(( menu_height + $(px 3840) + ($(px "$top") + $(px $((top + 252)))) / 2 ))
    xdotool mousemove --window "$1" "$x" "$y" click 1
    sleep 0.3
}

# The game's own word list is replaced by one word, so that the games can be played blind.
play_folder=$out/play
cp -r "$folder" "$play_folder"
printf '1\r\nbe\r\n' > "$play_folder/engwoord.dat"

say "The game from the zip"
(cd "$play_folder" && exec timeout 300 wine tobrelo.exe) >"$out/game.log" 2>&1 &
game_pid=$!
game=$(find_window '^Tobrelo$' 60)
if [ -z "$game" ]; then
    fail "no game window"
else
    sleep 2
    size=$(size_of "$game")
    width=${size%x*} height=${size#*x}
    menu_height=$(( height - client_height ))
    if [ "$width" -eq "$client_width" ] && [ "$menu_height" -ge 15 ] && [ "$menu_height" -le 40 ]; then
        pass "game window ${size}: client ${client_width}x${client_height} below a ${menu_height}-pixel menu bar"
    else
        fail "game window ${size}, expected ${client_width} wide and ${client_height} plus a menu bar high"
    fi
    import -window "$game" "$out/game-window.png"

    # The about window: Help > About, by its access keys.
    keys "$game" alt+h a
    about=$(find_window '^About$' 20)
    if [ -z "$about" ]; then
        fail "Help > About showed no about window"
    else
        sleep 1
        import -window "$about" "$out/about-window.png"
        xprop -id "$about" > "$out/about-window.xprop"
        # Wine tells the X server what the Windows window is: a tool window has no taskbar
        # button (skip the taskbar), and the Motif hints' functions (second value) hold
        # minimise (8) and maximise (16) only where the window has those boxes.
        functions=$(sed -n 's/^_MOTIF_WM_HINTS([^)]*) = [^,]*, *\([0-9a-fx]*\),.*/\1/p' "$out/about-window.xprop")
        if grep -q '_NET_WM_STATE_SKIP_TASKBAR' "$out/about-window.xprop"; then
            pass "about window: a tool window, without a taskbar button"
        else
            fail "about window: not a tool window (see $out/about-window.xprop)"
        fi
        if [ -n "$functions" ] && [ $(( functions & 24 )) -eq 0 ]; then
            pass "about window: no minimise or maximise box (window functions $functions)"
        else
            fail "about window: window functions '${functions}' (see $out/about-window.xprop)"
        fi
        keys "$about" Return
        if wait_gone "$about"; then
            pass "about window closed by its Close button"
        else
            fail "about window stayed open"
        fi
    fi

    # A lost game: ten letters that are not in "be".
    for letter in a c d f g h i j k l; do
        click_letter "$game" "$letter"
    done
    box=$(find_window '^You lose!$' 20)
    if [ -z "$box" ]; then
        fail "no question after ten wrong letters"
    else
        pass "lost game: \"You lose!\" asks to play again"
        sleep 1
        import -window "$box" "$out/message-box.png"
        keys "$box" Return           # Yes, the default button
        wait_gone "$box"
        # The fresh window replaces the old one; under Wine without a window manager the old
        # one takes seconds to go.
        wait_gone "$game"
        # Once the fresh window came only after more than 40 s (no sound server here; the
        # cause is not known): a slow one is waited for and said, a missing one fails.
        asked=$SECONDS
        game=$(find_window '^Tobrelo$' 40)
        if [ -z "$game" ]; then
            # What the screen held then, for a later look.
            import -window root "$out/after-yes.png"
            xwininfo -root -tree >"$out/after-yes.tree" 2>&1
            game=$(find_window '^Tobrelo$' 80)
        fi
        if [ -z "$game" ]; then
            fail "no fresh game window after Yes"
        elif [ $((SECONDS - asked)) -gt 10 ]; then
            echo "NOTE: the fresh game window came $((SECONDS - asked)) s after Yes"
        fi
        # A won game in the fresh window.
        menu_height=$(( $(size_of "$game" | cut -dx -f2) - client_height ))
        click_letter "$game" b
        click_letter "$game" e
        box=$(find_window '^Congratulations!$' 20)
        if [ -z "$box" ]; then
            fail "no question after the word was found"
        else
            pass "won game: \"Congratulations!\" asks to play again"
            keys "$box" alt+n
            farewell=$(find_window '^See you$' 20)
            if [ -z "$farewell" ]; then
                fail "No gave no farewell"
            else
                pass "No: the farewell \"See you\""
                import -window "$farewell" "$out/farewell.png"
                keys "$farewell" Return
            fi
        fi
    fi
fi
wait "$game_pid"
status=$?
if [ "$status" -eq 0 ]; then
    pass "the game ended with status 0"
else
    fail "the game ended with status $status"
fi

say "A folder without the word list"
empty_folder=$out/no-list
cp -r "$folder" "$empty_folder"
rm "$empty_folder/engwoord.dat"
(cd "$empty_folder" && exec timeout 120 wine tobrelo.exe) >"$out/no-list.log" 2>&1 &
game_pid=$!
box=$(find_window '^Tobrelo$' 60)
if [ -z "$box" ]; then
    fail "no error box without the word list"
else
    sleep 1
    import -window "$box" "$out/error-box.png"
    size=$(size_of "$box")
    if [ "${size%x*}" -lt "$client_width" ]; then
        pass "error box (${size}) instead of the game window"
    else
        fail "a ${size} window instead of the error box"
    fi
    keys "$box" Return
fi
wait "$game_pid"
status=$?
if [ "$status" -eq 1 ]; then
    pass "without the word list the game ended with status 1"
else
    fail "without the word list the game ended with status $status"
fi

# ---------------------------------------------------------------------------------------------
# The three cues of a game from the zip, each recorded from a private PulseAudio server's null
# sink (tests/with-pulseaudio.sh) through Wine's PulseAudio driver, and measured against its
# file: the length from the first to the last sample above 1 % of full scale, and the peak.
# A cue that stays silent or is stopped before its end fails. The lengths are reported, not
# compared: Wine starts a sound late and may drop up to a second of its beginning, which
# tst_sound measures more closely.
# shellcheck disable=SC2317  # run by bash -c under tests/with-pulseaudio.sh, below
sound_check() {
    export DISPLAY=$TOBRELO_DISPLAY
    local recorder=""
    record() { # NAME
        parec -d "$TOBRELO_PULSE_SINK.monitor" --format=s16le --rate=44100 --channels=2 --raw \
            > "$out/$1-cue.raw" &
        recorder=$!
        sleep 1
    }
    # The cue is at most a few seconds long; the recording stops before the next one starts.
    stop_recording() {
        sleep 4
        kill "$recorder"
        wait "$recorder" 2>/dev/null
    }
    # Each step is logged, so that a game that did not go as planned shows where it stopped.
    step() { echo "sound: $(date -u +%H:%M:%S) $*" >&2; }
    (cd "$play_folder" && exec timeout 100 wine tobrelo.exe) >"$out/sound-game.log" 2>&1 &
    local game_pid=$!
    local game box
    game=$(find_window '^Tobrelo$' 60)
    [ -n "$game" ] || { echo "sound: no game window"; return 1; }
    step "game window $game"
    sleep 2
    menu_height=$(( $(size_of "$game" | cut -dx -f2) - client_height ))
    record win
    click_letter "$game" b
    click_letter "$game" e
    box=$(find_window '^Congratulations!$' 20)
    step "won: box '$box'"
    stop_recording
    [ -n "$box" ] && keys "$box" Return
    wait_gone "$game" || step "the old game window is still there"
    game=$(find_window '^Tobrelo$' 40)
    step "fresh game window '$game'"
    menu_height=$(( $(size_of "$game" | cut -dx -f2) - client_height ))
    record loss
    for letter in a c d f g h i j k l; do
        click_letter "$game" "$letter"
    done
    box=$(find_window '^You lose!$' 20)
    step "lost: box '$box'"
    stop_recording
    record farewell
    [ -n "$box" ] && keys "$box" alt+n
    box=$(find_window '^See you$' 20)
    step "farewell: box '$box'"
    stop_recording
    [ -n "$box" ] && keys "$box" Return
    wait "$game_pid"
    step "the game ended with status $?"
    python3 "$here/measure-cues.py" "$out" "$play_folder"
}
if command -v pulseaudio >/dev/null && command -v parec >/dev/null; then
    say "The cues on a null sink"
    export -f sound_check find_window size_of wait_gone keys click_letter px
    export out play_folder client_height client_width menu_height here
    sound_report=$(TOBRELO_DISPLAY=$DISPLAY "$source_dir/tests/with-pulseaudio.sh" bash -c sound_check 2>&1 | tee "$out/sound-check.log" | tail -n 3)
    echo "$sound_report"
    silent=$(grep -c 'peak [0-9]\{1,2\} of' <<<"$sound_report")
    cut_off=$(grep -c 'its end cut off' <<<"$sound_report")
    if [ "$(grep -c '^sound: .* cue ' <<<"$sound_report")" -ne 3 ] || [ "$silent" -ne 0 ]; then
        fail "not every cue reached the null sink under Wine (see $out/sound-check.log and $out/sound-game.log)"
    elif [ "$cut_off" -ne 0 ]; then
        fail "$cut_off cue(s) stopped before their end"
    else
        pass "the win, loss and farewell cues reached the null sink, each to its end"
    fi
else
    fail "sound not checked: PulseAudio is not installed"
fi

# ---------------------------------------------------------------------------------------------
# The installer, for the current user (the default) and for all users.
windows_path() { wine cmd /c echo "$1" 2>/dev/null | tr -d '\r'; }
unix_path() { wine winepath -u "$1" 2>/dev/null | tr -d '\r'; }

# Whether one of the LINES ends in TEXT, case aside (Windows paths).
ends_with() { # LINES TEXT
    WANT=$2 awk 'BEGIN { want = tolower(ENVIRON["WANT"]) }
        { line = tolower($0); if (length(line) >= length(want) && substr(line, length(line) - length(want) + 1) == want) found = 1 }
        END { exit !found }' <<<"$1"
}

check_installer() { # MODE INSTALL-FOLDER START-MENU REGISTRY-ROOT
    local mode=$1 folder=$2 menu=$3 root=$4
    say "The installer, /$mode"
    local instdir shortcut
    instdir=$(unix_path "$folder\\Tobrelo")
    shortcut=$(unix_path "$menu\\Tobrelo.lnk")
    timeout 300 wine "$setup" /S "/$mode" >/dev/null 2>&1
    timeout 120 wineserver -w
    if [ -x "$instdir/tobrelo.exe" ] || [ -f "$instdir/tobrelo.exe" ]; then
        pass "$mode: installed in $folder\\Tobrelo"
    else
        fail "$mode: nothing in $folder\\Tobrelo"
        return
    fi
    # The notices were installed with the rest; the uninstaller's removing them is checked
    # below with every other file.
    local notices_report
    if notices_report=$(python3 "$here/notices.py" check "$instdir" 2>&1); then
        pass "$mode: the installed folder carries its notices ($(tail -n 1 <<<"$notices_report" | sed 's/.*: //'))"
    else
        fail "$mode: the installed folder's notices are not complete: ${notices_report//$'\n'/ }"
    fi
    if [ ! -f "$shortcut" ]; then
        fail "$mode: no Start-menu shortcut $menu\\Tobrelo.lnk"
    else
        # A shell link holds its target and its working folder as strings, each after its
        # length.
        local strings_in_link
        strings_in_link=$(strings -el "$shortcut"; strings "$shortcut")
        if ends_with "$strings_in_link" "$folder\\Tobrelo\\tobrelo.exe" \
           && ends_with "$strings_in_link" "$folder\\Tobrelo"; then
            pass "$mode: the shortcut starts tobrelo.exe in $folder\\Tobrelo"
        else
            fail "$mode: the shortcut's target or working folder is not the install folder"
            printf '%s\n' "$strings_in_link" | head -n 20
        fi
        # Started the way Explorer starts it: the working folder must hold the word list.
        (timeout 120 wine start /wait /unix "$shortcut") >"$out/shortcut-$mode.log" 2>&1 &
        local starter=$!
        local window
        window=$(find_window '^Tobrelo$' 60)
        if [ -n "$window" ] && [ "$(size_of "$window" | cut -dx -f1)" -eq "$client_width" ]; then
            pass "$mode: the shortcut started the game"
        else
            fail "$mode: the shortcut did not start the game${window:+ (a $(size_of "$window") window: the error box?)}"
        fi
        wine taskkill /f /im tobrelo.exe >/dev/null 2>&1
        wait "$starter" 2>/dev/null
    fi
    if wine reg query "$root\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tobrelo" >/dev/null 2>&1; then
        pass "$mode: listed among the installed programs"
    else
        fail "$mode: no uninstall entry under $root"
    fi

    timeout 300 wine "$instdir/Uninstall.exe" /S >/dev/null 2>&1
    timeout 120 wineserver -w
    sleep 1
    local left
    left=$( { [ -e "$instdir" ] && find "$instdir"; [ -e "$shortcut" ] && echo "$shortcut"; } 2>/dev/null)
    if wine reg query "$root\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tobrelo" >/dev/null 2>&1; then
        left+=$'\n'"the uninstall entry"
    fi
    if [ -z "$left" ]; then
        pass "$mode: the uninstaller left nothing behind"
    else
        fail "$mode: the uninstaller left: ${left//$'\n'/ }"
    fi
}
# The installer's pages in the player's language: Wine takes the user's display language from
# the locale, and the installer picks its language from that without asking. Its caption must
# be the one NSIS's language file gives, and English where there is none of ours (Italian).
# The locales are made in a private folder (LOCPATH); the machine's own stay as they are.
check_installer_language() { # LOCALE NSIS-LANGUAGE
    local locale=$1 language=$2 want window starter
    # shellcheck disable=SC2016 # $(^Name) is NSIS's, not the shell's
    want=$(sed -n '/^# ^SetupCaption/{n;p;q}' "/usr/share/nsis/Contrib/Language files/$language.nlf" \
        | tr -d '\r' | sed 's/\$(^Name)/Tobrelo/')
    mkdir -p "$out/locales"
    [ -d "$out/locales/$locale.UTF-8" ] || localedef -i "$locale" -f UTF-8 "$out/locales/$locale.UTF-8" 2>/dev/null
    LOCPATH=$out/locales LANG=$locale.UTF-8 LC_ALL=$locale.UTF-8 wine "$setup" >/dev/null 2>&1 &
    starter=$!
    window=$(find_window "Tobrelo" 60)
    local caption
    caption=$(xdotool getwindowname "$window" 2>/dev/null | sed 's/[[:space:]]*$//')
    [ -n "$window" ] && import -window "$window" "$out/setup-$locale.png" 2>/dev/null
    wine taskkill /f /im "$(basename "$setup")" >/dev/null 2>&1
    wait "$starter" 2>/dev/null
    if [ -n "$want" ] && [ "$caption" = "$want" ]; then
        pass "the installer speaks $language under $locale: \"$caption\""
    else
        fail "the installer under $locale: caption \"$caption\", not NSIS's $language \"$want\""
    fi
}
if command -v localedef >/dev/null; then
    say "The installer's language"
    for locale_and_language in en_GB:English nl_NL:Dutch de_DE:German fr_FR:French es_ES:Spanish it_IT:English; do
        check_installer_language "${locale_and_language%%:*}" "${locale_and_language#*:}"
    done
else
    fail "the installer's language not checked: localedef (Debian's locales package) is missing"
fi

check_installer CurrentUser "$(windows_path '%LOCALAPPDATA%')\\Programs" \
    "$(windows_path '%APPDATA%')\\Microsoft\\Windows\\Start Menu\\Programs" HKCU
check_installer AllUsers "$(windows_path '%ProgramW6432%')" \
    "$(windows_path '%ProgramData%')\\Microsoft\\Windows\\Start Menu\\Programs" HKLM

echo
if [ "$failures" -eq 0 ]; then
    echo "test-wine: all checks passed; screenshots in $out"
else
    echo "test-wine: $failures checks failed; logs and screenshots in $out"
fi
exit "$failures"

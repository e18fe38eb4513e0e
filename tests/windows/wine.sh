# A display and a Wine prefix of our own, which end with the calling script.

started=()

start_wine() {
    scratch=$(mktemp -d)
    export WINEPREFIX=$scratch/wine WINEARCH=win64 WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" WINEQT_FORCE_STDERR_LOGGING=1
    trap 'wineserver --kill || true; stop "${started[@]}"; rm -rf "$scratch"' EXIT

    # Large enough for the window at 144 DPI.
    Xvfb -displayfd 3 -screen 0 2200x1400x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
    started+=($!)
    wait_for "the display" test -s "$scratch/display"
    export DISPLAY=:$(<"$scratch/display")
    unset WAYLAND_DISPLAY
    # Without a window manager no window gets the keys.
    HOME=$scratch openbox >/dev/null 2>&1 &
    started+=($!)

    wine winecfg -v win10 >/dev/null 2>&1
    # Wine has none of Windows' faces, and falls back on a serif.
    set_registry 'HKCU\Software\Wine\Fonts\Replacements' Tahoma REG_SZ "Liberation Sans"
}

# set_registry KEY NAME TYPE VALUE
set_registry() {
    wine reg add "$1" /v "$2" /t "$3" /d "$4" /f >/dev/null
}

# Wine reads the setting when its server starts.
set_dpi() {
    set_registry 'HKCU\Control Panel\Desktop' LogPixels REG_DWORD "$1"
    wineserver --wait
}

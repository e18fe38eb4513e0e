# The packaged program under Wine.
source tests/engine/checks.sh

profile=$WINEPREFIX/drive_c/users
consent='HKCU\Software\Microsoft\Windows\CurrentVersion\CapabilityAccessManager\ConsentStore'

program() {
    timeout 120 wine "$folder/Dagangora.exe" "$@"
}

start_sandbox() {
    ! sandbox_is_up || fail "something already listens at $SANDBOX_ORIGIN"
    build/dev/bin/dagangora-sandbox >"$scratch/sandbox.log" &
    started+=($!)
    wait_for "the sandbox" sandbox_is_up
}

# check_plugins PACKAGE PROBE
check_plugins() {
    folder=$scratch/probe
    cp -r "$1" "$folder"
    rm -r "$folder/data"
    check_engine "$2"

    probe "yes 1" location scale
    set_registry 'HKCU\Software\Microsoft\Accessibility' TextScaleFactor REG_DWORD 125
    probe "no 1.25 done no 1.5" settings textsize=150 settings
    set_registry "$consent\\location\\NonPackaged" Value REG_SZ Deny
    set_registry "$consent\\webcam" Value REG_SZ Deny
    set_dpi 144
    probe "no no 1.5 yes" location camera scale fills
    set_dpi 96

    start_sandbox
    probe yes "print=Halo dari Windows"
    wait_for "the receipt" grep -q "Halo dari Windows" "$scratch/sandbox.log"
}

find_window() {
    window=$(xdotool search --onlyvisible --name '^Dagangora$' | tail -n 1)
}

open_program() {
    timeout 300 wine "$folder/Dagangora.exe" &
    running=$!
    wait_for "the window" find_window
    wait_for "a still page" is_still
}

close_program() {
    xdotool key alt+F4
    wait "$running" || fail "closing the window gave the exit code $?"
}

# Spinners and slides move, so a page on which only a caret changes is ready for keys.
is_still() {
    local look
    xwd -silent -id "$window" >"$scratch/before"
    for look in 1 2 3 4; do
        sleep 0.4
        [ "$(xwd -silent -id "$window" | cmp -l "$scratch/before" - | head -n 200 | wc -l)" -lt 200 ] || return 1
    done
}

# keys KEY...: a word that begins with "=" is typed as text.
keys() {
    local key
    for key; do
        if [[ $key == =* ]]; then xdotool type --delay 30 -- "${key:1}"; else xdotool key "$key"; fi
    done
}

# How many requests the sandbox has had whose path ends so.
count() {
    curl --silent --noproxy '*' "$SANDBOX_ORIGIN/sandbox/requests" | grep -c -- "$1\$" || true
}

has_had() {
    [ "$(count "$1")" -ge "${2-1}" ]
}

# step NAME REQUEST KEY...: presses the keys, waits until the sandbox has that request, and takes a picture.
step() {
    local wanted=$(($(count "$2") + 1))
    keys "${@:3}"
    wait_for "$2" has_had "$2" "$wanted" || { picture failed && return 1; }
    wait_for "a still page" is_still
    picture "$1"
}

picture() {
    xwd -silent -id "$window" | convert xwd:- "$screens/$1.png"
}

# check_shop_day PACKAGE FOLDER_FOR_PICTURES, after check_plugins
check_shop_day() {
    # The introduction has its own tests, so the probe marks it as seen.
    probe "dagangora.intro_seen done" key=dagangora.intro_seen write=1
    folder=$1 screens=$2
    rm -rf "$screens"
    mkdir -p "$screens"

    open_program
    picture start
    step signed-in /app/settings/stores =demo@dagangora.test Tab =demo12345 Return
    step in-store /app/pos/components Tab Tab Return
    # The cashier's whole sale by keys: open the shift, scan, pay 50.000 in cash.
    step shift-open /app/pos/shifts/open g k =100000 Return
    keys =2000000000015 Return
    wait_for "the line in the cart" is_still
    step sold /app/pos/transactions/create F9 =50000 shift+Tab shift+Tab shift+Tab shift+Tab space \
        Tab Tab Tab Tab Tab Tab Tab Tab Tab Return
    expect "sales" 1 "$(count /app/pos/transactions/create)"
    close_program

    local settings
    settings=$(count /app/pos/components)
    open_program
    wait_for "the restored session" has_had /app/pos/components $((settings + 1))
    picture restarted
    close_program
    expect "sign-ins" 1 "$(count /authentication/signin)"
    # The second pattern is the same token in UTF-16.
    ! LC_ALL=C grep -rlaP 'token-\d+-[0-9a-f]{32}|t\0o\0k\0e\0n\0-\0\d' "$profile" "$WINEPREFIX"/*.reg "$folder" ||
        fail "the token lies in a file in the clear"
}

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
    set_registry "$consent\\location\\NonPackaged" Value REG_SZ Deny
    set_registry "$consent\\webcam" Value REG_SZ Deny
    set_dpi 144
    probe "no no 1.5 yes" location camera scale fills
    set_dpi 96

    start_sandbox
    probe yes "print=Halo dari Windows"
    wait_for "the receipt" grep -q "Halo dari Windows" "$scratch/sandbox.log"
}

check_shop_day() { :; }

# What the real runner, engine and plug-ins must do on either system, with the probe as their application.
# The caller defines `program`, which starts the runner that lies in $folder, and $profile, where the user's files are.

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# expect WHAT WANTED GOT
expect() {
    [ "$2" = "$3" ] || fail "$1: wanted '${2:0:200}' and got '${3:0:200}'"
}

# probe WANTED ARGUMENT...: the answers, after which the application must end cleanly.
probe() {
    local answers
    answers=$(program "${@:2}" | tr -d '\r' | paste -sd ' ') || fail "${2:0:40}: exit code $?"
    expect "${2:0:40}" "$1 ended" "$answers"
}

check_engine() {
    local library=$1 status=0 errors token
    errors=$(program 2>&1) || status=$?
    expect "the exit code without a data folder" 1 "$status"
    [[ $errors == *"Failed to create view controller."* ]] || fail "without a data folder it said: $errors"

    mkdir -p "$folder/data/app_assets"
    touch "$folder/data/app_assets/logo.png"
    cp "$library" "$folder/data/app.so"
    probe "<a> <b c> <> <-platform> yes yes no 1" a "b c" "" -platform asset=logo.png fills settings
    probe "no no no yes answered" launch=file:///etc/hosts launch=ms-msdt://x launch=https:none camera network

    token=$(head -c 6144 /dev/urandom | base64 -w 0)
    probe "nothing done done done" read remove write=old "write=$token"
    ! grep -rqF "${token:0:40}" "$profile" || fail "the token lies in a file in the clear"
    probe "$token done nothing" read remove read
}

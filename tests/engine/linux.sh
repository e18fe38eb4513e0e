#!/usr/bin/env bash
# usage: linux.sh RUNNER PROBE
source "$(dirname "$0")/../../scripts/lib.sh"
source tests/engine/checks.sh

folder=$(mktemp -d)
trap 'kill "${first-}" 2>/dev/null || true; rm -rf "$folder"' EXIT
profile=$folder/profile
cp "$1" "$folder"
export LD_LIBRARY_PATH=${1%/*} QT_QPA_PLATFORM=offscreen XDG_DATA_HOME=$profile XDG_RUNTIME_DIR=$folder

program() { scripts/with-keyring "$profile" "$folder/dagangora" "$@"; }
check_engine "$2"

# Without a keyring a write must fail, and never fall back to a file.
program() { DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent "$folder/dagangora" "$@"; }
probe failed write=secret

# A second start on the same data folder calls the first forward and ends before its application runs; a first copy
# that was killed holds nothing.
# Read from the system's table of locks: trying the lock to see would, for that moment, hold it against the copy.
holding() {
    local lock
    until lock=$(find "$profile" -name instance.lock 2>/dev/null) && [ -n "$lock" ] &&
        grep -qE "FLOCK +ADVISORY +WRITE +$first +[0-9a-f]+:[0-9a-f]+:$(stat -c %i "$lock") " /proc/locks; do
        kill -0 "$first" 2>/dev/null || fail "the first copy ended before it held the folder"
        sleep 0.05
    done
}
"$folder/dagangora" "hold=$folder/release" >"$folder/first.out" &
first=$!
holding
second=$(program asset=logo.png 2>&1) || fail "the second start: exit code $?"
expect "the second start" "" "$second"
touch "$folder/release"
wait "$first" || fail "the first copy: exit code $?"
expect "the first copy" "held ended" "$(paste -sd ' ' "$folder/first.out")"

rm "$folder/release"
"$folder/dagangora" "hold=$folder/release" >/dev/null &
first=$!
holding
kill -KILL "$first"
wait "$first" || true
probe "yes" asset=logo.png

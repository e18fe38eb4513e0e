#!/usr/bin/env bash
# usage: linux.sh RUNNER PROBE
source "$(dirname "$0")/../../scripts/lib.sh"
source tests/engine/checks.sh

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
profile=$folder/profile
cp "$1" "$folder"
export LD_LIBRARY_PATH=${1%/*} QT_QPA_PLATFORM=offscreen XDG_DATA_HOME=$profile XDG_RUNTIME_DIR=$folder

program() { scripts/with-keyring "$profile" "$folder/dagangora" "$@"; }
check_engine "$2"

# Without a keyring a write must fail, and never fall back to a file.
program() { DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent "$folder/dagangora" "$@"; }
probe failed write=secret

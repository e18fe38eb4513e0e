#!/usr/bin/env bash
# The checks under Wine, which scripts/windows runs in a network of their own.
# usage: checks.sh RUNNER_TEST [PACKAGE PROBE FOLDER_FOR_PICTURES]
source "$(dirname "$0")/../../scripts/lib.sh"

# A new network has its loopback down.
[ "$(id -u)" != 0 ] || ip link set lo up
source tests/windows/wine.sh
start_wine

timeout 120 wine "$1"
echo "The runner's own tests passed."
[ $# -gt 1 ] || exit 0

source tests/windows/program.sh
check_plugins "$2" "$3"
check_shop_day "$2" "$4"

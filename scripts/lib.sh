# Shared by the scripts beside it.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

BUILD_PACKAGES=(
    clang-19 cmake ninja-build ccache mold
    qt6-base-dev qt6-qpa-plugins qt6-positioning-dev libqt6positioning6-plugins qtkeychain-qt6-dev libgl-dev
    libsqlcipher-dev libssl-dev nlohmann-json3-dev libboost1.81-dev
    libgtest-dev libgmock-dev
    dbus gnome-keyring libsecret-1-0 fonts-inter fontconfig
)

as_root() {
    if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs those of the named Debian packages that are missing.
need() {
    local package missing=()
    for package; do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}" >/dev/null
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    need "${BUILD_PACKAGES[@]}"
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset" ${1:+--target "$@"}
}

WINDOWS_CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/dagangora/windows
# The exit status that says "a source package could not be downloaded", and nothing else.
NO_SOURCE=75

# wait_for WHAT COMMAND...: until the command succeeds, for a minute at most.
wait_for() {
    local end=$((SECONDS + 60))
    until "${@:2}"; do
        [ "$SECONDS" -lt "$end" ] || { echo "Gave up waiting for $1." >&2 && return 1; }
        sleep 0.05
    done
}

# Ends processes that this script has started.
stop() {
    kill "$@" 2>/dev/null || true
    wait "$@" 2>/dev/null || true
}

has_keyring() {
    [ -n "${DBUS_SESSION_BUS_ADDRESS-}" ] && dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.GetNameOwner string:org.freedesktop.secrets >/dev/null 2>&1
}

SANDBOX_ORIGIN=http://127.0.0.1:8470

sandbox_is_up() {
    (exec 3<>"/dev/tcp/127.0.0.1/${SANDBOX_ORIGIN##*:}") 2>/dev/null
}

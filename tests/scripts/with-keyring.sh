#!/usr/bin/env bash
# Runs a command under its own session bus with an unlocked Secret Service (gnome-keyring),
# in throw-away data and runtime directories. Without the tools the command runs as it is and
# the test decides to skip.
set -u

if ! command -v dbus-run-session >/dev/null || ! command -v gnome-keyring-daemon >/dev/null; then
    exec "$@"
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/data" "$scratch/runtime" "$scratch/config"
chmod 700 "$scratch/runtime"
export XDG_DATA_HOME="$scratch/data" XDG_RUNTIME_DIR="$scratch/runtime"
export XDG_CONFIG_HOME="$scratch/config"
unset DISPLAY WAYLAND_DISPLAY

dbus-run-session -- bash -c '
    # A throw-away keyring: the password only unlocks this temporary login keyring.
    printf "orvane-test-keyring\n" | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1
    export ORVANE_TEST_KEYRING=1
    exec "$@"
' with-keyring "$@"

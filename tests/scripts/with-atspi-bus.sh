#!/usr/bin/env bash
# Runs a command the way a screen reader's desktop runs an application: in a virtual X display,
# under its own session bus, with the accessibility bus (AT-SPI) started on it. Qt publishes
# the window's tree there (QT_LINUX_ACCESSIBILITY_ALWAYS_ON) and pyatspi reads it. Without
# the tools (dbus-run-session, xvfb-run, at-spi2-core, python3-pyatspi) the command runs as it
# is and the test decides to skip.
set -u

launcher=/usr/libexec/at-spi-bus-launcher
if ! command -v dbus-run-session >/dev/null || ! command -v xvfb-run >/dev/null \
    || [ ! -x "$launcher" ] || ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
    exec "$@"
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/config" "$scratch/runtime" "$scratch/data" "$scratch/cache"
chmod 700 "$scratch/runtime"
export XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/runtime"
export XDG_DATA_HOME="$scratch/data" XDG_CACHE_HOME="$scratch/cache"
unset WAYLAND_DISPLAY DISPLAY

xvfb-run -a -s "-screen 0 1400x900x24 -nolisten tcp" dbus-run-session -- bash -c '
    "$0" --launch-immediately >/dev/null 2>&1 &
    bus=$!
    for _ in $(seq 1 100); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
        sleep 0.1
    done
    export ORVANE_TEST_ATSPI_BUS=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
    "$@"
    status=$?
    kill "$bus" 2>/dev/null
    wait "$bus" 2>/dev/null
    exit $status
' "$launcher" "$@"

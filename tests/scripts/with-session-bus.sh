#!/usr/bin/env bash
# Runs a command under its own private session bus that starts no services of its own, so
# tests of the media controls never touch the desktop's bus. Without dbus-run-session the
# command runs as it is and the test decides to skip.
set -u

if ! command -v dbus-run-session >/dev/null; then
    exec "$@"
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cat >"$scratch/session.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$scratch</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
mkdir -p "$scratch/config" "$scratch/runtime"
chmod 700 "$scratch/runtime"
export XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/runtime"
export ORVANE_TEST_SESSION_BUS=1
unset DISPLAY WAYLAND_DISPLAY

dbus-run-session --config-file="$scratch/session.conf" -- "$@"

#!/usr/bin/env bash
# Runs a command as a client of a private headless Wayland compositor (weston), on Qt's Wayland
# platform and without an X display. Exits 77 (skipped) where weston or Qt's Wayland platform
# plugin is missing.
set -euo pipefail

if ! command -v weston >/dev/null; then
    echo "weston is not installed: the Wayland test is skipped (scripts/install-deps.sh installs it)"
    exit 77
fi
plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || true)
if [[ -n $plugins ]] && ! compgen -G "$plugins/platforms/libqwayland*" >/dev/null; then
    echo "Qt's Wayland platform plugin is missing: the Wayland test is skipped (qt6-wayland)"
    exit 77
fi

runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
socket=pairlo-test
weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 --idle-time=0 \
    --no-config --socket="$socket" --log="$runtime/weston.log" &
compositor=$!
cleanup() {
    kill "$compositor" 2>/dev/null || true
    wait "$compositor" 2>/dev/null || true
    rm -rf "$runtime"
}
trap cleanup EXIT

for _ in $(seq 100); do
    [[ -S $runtime/$socket ]] && break
    if ! kill -0 "$compositor" 2>/dev/null; then
        cat "$runtime/weston.log" >&2
        echo "weston did not start" >&2
        exit 1
    fi
    sleep 0.1
done
[[ -S $runtime/$socket ]] || { echo "weston did not open its socket" >&2; exit 1; }

unset DISPLAY
export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland
"$@"

#!/usr/bin/env bash
# Builds everything and starts the main program on the demo machine. It needs a display: without
# one it prints the command that gives it a virtual one and stops.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  echo "Start it on a virtual display instead:" >&2
  echo "    xvfb-run -a bash scripts/run.sh" >&2
  exit 1
fi
bash scripts/setup.sh
build="${VK_BUILD_DIR:-$(pwd)/build}"
export VARNEL_MACHINE="$build/demo-machine/machine.json"
exec "$build/bin/VarnelKestrix" "$@"

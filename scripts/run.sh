#!/usr/bin/env bash
# Builds everything and starts the main program on the demo machine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build="${VK_BUILD_DIR:-$(pwd)/build}"
export VARNEL_MACHINE="$build/demo-machine/machine.json"
exec "$build/bin/vk-console" "$@"

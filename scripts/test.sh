#!/usr/bin/env bash
# Builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build="${VK_BUILD_DIR:-$(pwd)/build}"
cd "$build"
ctest --output-on-failure -j "$(nproc)"

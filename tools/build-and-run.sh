#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it (emulation when no serial port is set up).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash tools/install-deps.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)"
exec build/default/bin/vorna "$@"

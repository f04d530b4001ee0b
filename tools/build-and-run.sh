#!/usr/bin/env bash
# Installs what is missing, builds the program with its device packages and databases (no test and no
# benchmark) and starts it (emulation when no serial port is set up).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash tools/install-deps.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)" --target vorna_app
exec build/default/bin/vorna "$@"

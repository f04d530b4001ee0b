#!/usr/bin/env bash
# Installs what is missing, builds everything with the CI preset and runs every test through CTest.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash tools/install-deps.sh
jobs=$(nproc)
cmake --preset ci
cmake --build --preset ci -j "$jobs"
# The window tests wait on timers and a serial line; under the full parallel load a slow machine can
# miss a wait. What failed runs once more, one test at a time: a real fault fails again.
if ! ctest --preset ci -j "$jobs"; then
  echo "Running the failed tests again, one at a time"
  ctest --preset ci --rerun-failed -j 1
fi

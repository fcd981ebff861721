#!/usr/bin/env bash
# The one test command: installs what is missing, builds both targets and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

for preset in native native-asan native-release win32 win32-release; do
  echo "=== $preset"
  cmake --preset "$preset"
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done

echo "=== fuzz"
scripts/fuzz.sh

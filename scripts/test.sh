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

# The concurrency tests once more under ThreadSanitizer.
echo "=== native-tsan"
cmake --preset native-tsan
cmake --build --preset native-tsan
ctest --preset native-tsan

#!/usr/bin/env bash
# The one test command: installs what is missing, builds every preset and runs its tests, then
# runs the main job (scripts/run.sh) and the README's commands, and ends with one line per preset.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

# native-tsan runs the concurrency tests once more under ThreadSanitizer.
presets=(native native-asan native-release win32 win32-release native-tsan)
summary=()
status=0
all_passed=0
all_failed=0

for preset in "${presets[@]}"; do
  echo "=== $preset"
  if ! cmake --preset "$preset" || ! cmake --build --preset "$preset"; then
    summary+=("$preset: the build failed")
    status=1
    continue
  fi
  log=$(mktemp)
  ctest --preset "$preset" 2>&1 | tee "$log" || status=1
  # "100% tests passed, 0 tests failed out of 495"
  counts=$(sed -nE 's/^[0-9]+% tests passed, ([0-9]+) tests? failed out of ([0-9]+)$/\1 \2/p' "$log" |
           tail -n 1)
  rm -f "$log"
  if [ -z "$counts" ]; then
    summary+=("$preset: ctest gave no result")
    status=1
    continue
  fi
  read -r failed total <<<"$counts"
  summary+=("$preset: $((total - failed)) passed, $failed failed")
  all_passed=$((all_passed + total - failed))
  all_failed=$((all_failed + failed))
done

echo "=== scripts/run.sh"
if ! scripts/run.sh; then
  summary+=("run.sh: failed")
  status=1
fi

# Every command of the README, as written (after run.sh, as a newcomer runs them).
echo "=== scripts/check-readme-commands.sh"
if scripts/check-readme-commands.sh; then
  summary+=("README: every command worked")
else
  summary+=("README: a command failed")
  status=1
fi

echo "=== fuzz"
if scripts/fuzz.sh; then
  summary+=("fuzz: the clang build's tests and every fuzz target passed")
else
  summary+=("fuzz: failed")
  status=1
fi

echo "=== summary"
printf '%s\n' "${summary[@]}"
echo "all: $all_passed passed, $all_failed failed"
exit $status

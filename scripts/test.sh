#!/usr/bin/env bash
# The one test command: installs what is missing, builds every preset and runs its tests, then
# runs the README's commands (the main job, scripts/run.sh, among them) and the fuzz targets, and
# ends with one line per preset.
set -euo pipefail
cd "$(dirname "$0")/.."

# The README's commands name this one, which would run them again, and so on.
if [ -n "${BROVANE_TEST_COMMAND:-}" ]; then
  echo "test.sh: not started again inside $BROVANE_TEST_COMMAND"
  exit 0
fi
export BROVANE_TEST_COMMAND=scripts/test.sh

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

# Every command of the README as written, in its order, as a newcomer runs them: the main job
# (scripts/run.sh) runs here, on the built-in clip and on a file of one's own.
echo "=== scripts/check-readme-commands.sh"
if scripts/check-readme-commands.sh; then
  summary+=("README: every command worked, scripts/run.sh among them")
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

#!/usr/bin/env bash
# The clang build: configures and builds the fuzz preset (clang, AddressSanitizer,
# UndefinedBehaviorSanitizer, libFuzzer), runs every test in it, then runs each fuzz target for
# FUZZ_SECONDS (default 30) from its seed corpus and the inputs that once failed. A failing
# input is left under build/fuzz/findings/TARGET; add it to fuzz/regressions/TARGET once mended.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-30}
targets=(chunk_fuzzer dispatcher_fuzzer form_fuzzer png_fuzzer font_fuzzer float_text_fuzzer
         wav_fuzzer hosted_plugin_fuzzer)

cmake --preset fuzz
cmake --build --preset fuzz -j4
ctest --preset fuzz -j4

findings=build/fuzz/findings
rm -rf "$findings"
failed=()
for target in "${targets[@]}"; do
  echo "=== fuzzing $target for ${seconds}s"
  # A scratch corpus: what the run adds stays out of the committed seeds.
  work=$findings/$target
  mkdir -p "$work/corpus"
  cp fuzz/corpus/"$target"/* "$work/corpus/"
  [ -d fuzz/regressions/"$target" ] && cp fuzz/regressions/"$target"/* "$work/corpus/"
  if ! build/fuzz/fuzz/"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$work/" "$work/corpus" >"$work/log" 2>&1; then
    tail -n 40 "$work/log"
    failed+=("$target")
  else
    grep -E '^stat::number_of_executed_units' "$work/log" || true
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz targets that failed: ${failed[*]}"
  exit 1
fi
echo "fuzz: ${#targets[@]} passed, 0 failed"

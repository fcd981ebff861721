#!/usr/bin/env bash
# The whole process against sox: a 600 s 16-bit stereo file through wadsp-host with the
# release library, through sox running seven biquads like the equaliser's, and through sox
# copying it. Prints each one's median wall time and peak memory over a few runs, pinned to one
# core, and wadsp-host's speed as a multiple of sox's.
#
#   bench/compare_with_sox.sh [SECONDS] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-600}
runs=${2:-3}
build=build/native-release
host=$build/tools/wadsp_host/wadsp-host
library=$build/src/library/dsp_brovane.so

for tool in sox awk /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps.sh installs it)" >&2; exit 1; }
done
if [ ! -x "$host" ] || [ ! -f "$library" ]; then
  cmake --preset native-release >/dev/null
  cmake --build --preset native-release --target wadsp-host dsp_brovane
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/brovane-sox.XXXXXX")
trap 'rm -rf "$work"' EXIT

pin=()
command -v taskset >/dev/null && pin=(taskset -c "${BENCH_CPU:-0}")

# Music-like enough: pink noise well below full scale, one generator per channel.
sox -n -r 44100 -b 16 -c 2 "$work/in.wav" synth "$seconds" pinknoise pinknoise vol 0.3

# The equaliser's seven filters with typical settings: two low shelves, two high shelves, three peaks.
biquads=(bass +6 60 1o bass -3 60 1o treble +4 8000 0.9o treble -6 15000 1o
         equalizer 400 1o +3 equalizer 2000 1o -4 equalizer 3500 1o +3)

# Median wall seconds and median peak resident KiB of a command over the runs.
measure() {
  local name=$1 key=$2
  shift 2
  local times=() memories=()
  for ((r = 0; r < runs; ++r)); do
    "${pin[@]}" /usr/bin/time -f "%e %M" -o "$work/time.txt" "$@" >/dev/null 2>"$work/stderr.txt" || {
      cat "$work/stderr.txt" >&2
      exit 1
    }
    read -r t m <"$work/time.txt"
    times+=("$t")
    memories+=("$m")
  done
  local t m
  t=$(printf '%s\n' "${times[@]}" | sort -g | sed -n "$(((runs + 1) / 2))p")
  m=$(printf '%s\n' "${memories[@]}" | sort -g | sed -n "$(((runs + 1) / 2))p")
  awk -v n="$name" -v t="$t" -v m="$m" 'BEGIN { printf "%-26s %8.2f s %10.1f MiB\n", n, t, m / 1024 }'
  eval "time_$key=$t"
}

echo "$seconds s of 16-bit stereo at 44100 Hz, medians of $runs runs:"
measure "sox, plain copy" copy sox -V1 "$work/in.wav" "$work/copy.wav"
measure "sox, seven biquads" eq sox -V1 "$work/in.wav" "$work/sox.wav" "${biquads[@]}"
measure "wadsp-host with Brovane" host "$host" "$library" "$work/in.wav" "$work/out.wav"
awk -v eq="$time_eq" -v host="$time_host" \
  'BEGIN { printf "wadsp-host runs at %.2fx the speed of sox with seven biquads\n", eq / host }'

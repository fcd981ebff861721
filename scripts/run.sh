#!/usr/bin/env bash
# Plays audio through Brovane as Winamp would, with the stand-in Winamp host (wadsp-host).
#   scripts/run.sh                 the built-in test clip, results in build/run/
#   scripts/run.sh IN.wav OUT.wav  a file of your own
# It builds what is missing (release presets) and runs the native library and, where Wine is
# installed, the Windows DLL under Wine; both must give the same bytes. What is missing of the
# Debian packages it needs comes first, from scripts/install-deps.sh (apt-get through sudo, and
# the i386 architecture for 32-bit Wine).
set -euo pipefail

if [ $# -ne 0 ] && [ $# -ne 2 ]; then
  echo "usage: scripts/run.sh [IN.wav OUT.wav]" >&2
  exit 2
fi
input=${1:+$(realpath -m -- "$1")}
output=${2:+$(realpath -m -- "$2")}
cd "$(dirname "$0")/.."
root=$PWD
results=$root/build/run

say() { echo "run: $*"; }

scripts/install-deps.sh

# The build's step lines ("[N/TOTAL] ...") become one line at each tenth of the way, so that a
# first build (a minute or more) shows how far it is; its other lines, the compiler's messages
# among them, pass.
progress() { # preset
  local line step total tenth shown=-1
  while IFS= read -r line; do
    if [[ "$line" =~ ^\[([0-9]+)/([0-9]+)\]\  ]]; then
      step=${BASH_REMATCH[1]}
      total=${BASH_REMATCH[2]}
      tenth=$((step * 10 / total))
      if [ "$tenth" -gt "$shown" ]; then
        shown=$tenth
        say "building $1: $((tenth * 10)) % ($step of $total steps)"
      fi
    elif [ "$line" != "ninja: no work to do." ] && [[ "$line" != "-- "* ]]; then
      printf '%s\n' "$line"
    fi
  done
}

# The library and the host of a release preset; what went wrong shows when it fails.
build() { # preset
  local messages
  if [ ! -f "build/$1/CMakeCache.txt" ]; then
    say "configuring $1"
    if ! messages=$(cmake --preset "$1" 2>&1); then
      printf '%s\n' "$messages"
      say "FAILED: cmake --preset $1 (its messages above)" >&2
      exit 1
    fi
  fi
  if ! NINJA_STATUS='[%f/%t] ' cmake --build --preset "$1" --target wadsp-host dsp_brovane 2>&1 |
       progress "$1"; then
    say "FAILED: the build of $1 (its messages above)" >&2
    exit 1
  fi
}

with_wine=
if command -v wine >/dev/null && command -v xvfb-run >/dev/null &&
   command -v i686-w64-mingw32-g++-posix >/dev/null; then
  with_wine=1
fi

say "building the release library and the stand-in host"
build native-release
[ -z "$with_wine" ] || build win32-release

mkdir -p "$results"
# What the DLL under Wine gives stays in build/run/, to be compared with the native result.
if [ -z "$input" ]; then
  input=$results/clip.wav
  output=$results/native.wav
  wine_output=$results/win32.wav
  build/native-release/tools/wadsp_host/wadsp-host --make-clip "$input"
  say "made the built-in test clip: $input (8 s of tones and noise, 16-bit stereo, 44100 Hz)"
else
  wine_output=$results/$(basename "$output" .wav).win32.wav
fi

native_library=build/native-release/src/library/dsp_brovane.so
build/native-release/tools/wadsp_host/wadsp-host "$native_library" "$input" "$output"
say "the native library $native_library played $input into $output"

if [ -z "$with_wine" ]; then
  say "Wine is not installed: the Windows DLL was not run"
  exit 0
fi

win32=build/win32-release
# The host window is a real window under Wine, which needs a display.
BROVANE_BUILD_DIR=$root/$win32 cmake/wine-xvfb-run.sh "$win32/tools/wadsp_host/wadsp-host.exe" \
  "$win32/src/library/dsp_brovane.dll" "$input" "$wine_output"
say "the Windows DLL $win32/src/library/dsp_brovane.dll under Wine played $input into $wine_output"
if ! cmp -s "$output" "$wine_output"; then
  say "FAILED: the DLL under Wine and the native library give different results" >&2
  exit 1
fi
say "the DLL under Wine and the native library give the same bytes"
say "at Quit each run wrote the current program to brovane.fxp beside its host program" \
  "(build/native-release/tools/wadsp_host, $win32/tools/wadsp_host)"

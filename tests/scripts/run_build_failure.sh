#!/usr/bin/env bash
# scripts/run.sh where the library does not compile: it shows how far the build came and the
# compiler's error, and fails. The tree is a stand-in project of two files beside the real
# script, with the installation of packages left out.
#   run_build_failure.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1
work=$2

rm -rf "$work"
mkdir -p "$work/scripts"
cp "$source_dir/scripts/run.sh" "$work/scripts/"
printf '#!/bin/sh\n' >"$work/scripts/install-deps.sh"
chmod +x "$work/scripts/install-deps.sh"
cat >"$work/CMakePresets.json" <<'PRESETS'
{
  "version": 6,
  "configurePresets": [
    { "name": "native-release", "generator": "Ninja", "binaryDir": "${sourceDir}/build/native-release" }
  ],
  "buildPresets": [{ "name": "native-release", "configurePreset": "native-release" }]
}
PRESETS
cat >"$work/CMakeLists.txt" <<'PROJECT'
cmake_minimum_required(VERSION 3.25)
project(stand_in CXX)
add_executable(wadsp-host host.cpp)
add_library(dsp_brovane SHARED library.cpp)
PROJECT
echo 'int main() { return 0; }' >"$work/host.cpp"
echo 'int broken( { return 0; }' >"$work/library.cpp"

status=0
output=$("$work/scripts/run.sh" 2>&1) || status=$?
printf '%s\n' "$output"
fail() { echo "FAILED: scripts/run.sh $*" >&2; exit 1; }
[ "$status" -ne 0 ] || fail "exited with 0 although the library does not compile"
grep -Eq '(^|/)library\.cpp:1:[0-9]+: error: ' <<<"$output" || fail "did not show the compiler's error"
grep -q '^run: building native-release: [0-9]* % ' <<<"$output" || fail "showed no progress"

#!/usr/bin/env bash
# scripts/check-readme-commands.sh on README files of one sh block each, beside the real check
# and test command: the test command in a pipe is not started again, a command continued with a
# backslash is refused, and a # inside quotes does not start the comment.
#   check_readme_commands.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1
work=$2

fail() { echo "FAILED: $*" >&2; exit 1; }

# Makes the stand-in tree with the README's sh block made of the lines given, and runs the
# check there; its output is in $output and its exit status in $status. The installation of
# packages, the test command's first step, leaves build/install-deps.ran; a stand-in benchmark
# writes its arguments to build/bench.args.
check() { # line...
  rm -rf "$work"
  mkdir -p "$work/scripts" "$work/build/fake/bench"
  cp "$source_dir/scripts/check-readme-commands.sh" "$source_dir/scripts/test.sh" "$work/scripts/"
  printf '#!/bin/sh\ntouch build/install-deps.ran\nexit 1\n' >"$work/scripts/install-deps.sh"
  printf '#!/bin/sh\necho "$*" >build/bench.args\n' >"$work/build/fake/bench/args_bench"
  chmod +x "$work/scripts/install-deps.sh" "$work/build/fake/bench/args_bench"
  { echo '```sh'; printf '%s\n' "$@"; echo '```'; } >"$work/README.md"
  status=0
  output=$(env -u BROVANE_TEST_COMMAND "$work/scripts/check-readme-commands.sh" 2>&1) || status=$?
  printf '%s\n' "$output"
}

check 'scripts/test.sh 2>&1 | tee build/test.log'
[ "$status" -eq 0 ] || fail "the test command in a pipe failed the check"
[ ! -e "$work/build/install-deps.ran" ] || fail "the check started the test command"

check 'echo one \' 'two'
[ "$status" -ne 0 ] || fail "a command continued with a backslash passed the check"
grep -Fq 'README.md:2: echo one \' <<<"$output" || fail "the continued command was not named"
! grep -qx one <<<"$output" || fail "the check ran commands before refusing the README"

check 'NOTE="a # in quotes" build/fake/bench/args_bench  # a comment'
[ "$status" -eq 0 ] || fail "the benchmark command failed the check"
grep -Fqx -- '--benchmark_repetitions=1 --benchmark_min_time=0.001' "$work/build/bench.args" ||
  fail "the benchmark did not run short: $(cat "$work/build/bench.args")"

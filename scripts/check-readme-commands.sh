#!/usr/bin/env bash
# Runs the commands of README.md as written, one by one from the top of the tree, and fails when
# one of them fails. scripts/test.sh runs it after scripts/run.sh.
#
# The README marks its commands by their blocks: every line of a ```sh block is a command run
# here; ```cmd blocks hold Windows commands and ```text blocks other listings, both left alone.
# Any other block (an indented one, another language) fails the check, so a command added to the
# README is run here from then on, with no list to keep in step.
#
# Left out, and why (keep this list short):
#   scripts/test.sh            the whole test command, which runs this script
#   bench/compare_with_sox.sh  the 600 s comparison of wadsp-host with sox
# The benchmark programs run with one short repetition (the flags below, added after the
# README's command): they show that they start and finish, not how fast anything is.
set -euo pipefail
cd "$(dirname "$0")/.."

readme=README.md
left_out=(scripts/test.sh bench/compare_with_sox.sh)
short_benchmark=(--benchmark_repetitions=1 --benchmark_min_time=0.001)

# Blocks that are neither commands nor marked as something else.
unmarked=$(awk '
  /^```/ { if (!fenced && $0 !~ /^```(sh|cmd|text)$/) print FILENAME ":" NR ": a ```" substr($0, 4) " block"
           fenced = !fenced; blank = 0; next }
  !fenced && blank && /^    / { print FILENAME ":" NR ": an indented block" }
  { blank = ($0 ~ /^[[:space:]]*$/) }' "$readme")
if [ -n "$unmarked" ]; then
  echo "$unmarked" >&2
  echo "check-readme-commands: put commands in \`\`\`sh blocks, Windows commands in \`\`\`cmd" \
       "blocks and other listings in \`\`\`text blocks" >&2
  exit 1
fi

mapfile -t commands < <(awk '/^```sh$/ { inside = 1; next } /^```/ { inside = 0 } inside && NF' "$readme")
if [ ${#commands[@]} -eq 0 ]; then
  echo "check-readme-commands: no commands found in $readme" >&2
  exit 1
fi

failed=()
ran=0
for command in "${commands[@]}"; do
  # Without a trailing comment, for comparing and for adding flags.
  bare=$(sed -E 's/[[:space:]]+#[[:space:]].*$//' <<<"$command")
  skip=
  for name in "${left_out[@]}"; do [ "$bare" = "$name" ] && skip=1; done
  if [ -n "$skip" ]; then
    echo "=== README: $command (left out)"
    continue
  fi
  if [[ "$bare" =~ (^|[[:space:]])build/[^[:space:]]+/bench/[a-z_]+$ ]]; then
    command="$bare ${short_benchmark[*]}"
  fi
  echo "=== README: $command"
  ran=$((ran + 1))
  if ! bash -euo pipefail -c "$command"; then
    failed+=("$command")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "check-readme-commands: these README commands failed:" >&2
  printf '  %s\n' "${failed[@]}" >&2
  exit 1
fi
echo "check-readme-commands: all $ran commands of $readme worked (${#left_out[@]} left out)"

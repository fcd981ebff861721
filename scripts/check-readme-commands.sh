#!/usr/bin/env bash
# Runs the commands of README.md as written, one by one from the top of the tree, and fails when
# one of them fails. scripts/test.sh runs it after building and testing every preset.
#
# The README marks its commands by their blocks: every line of a ```sh block is a command run
# here; ```cmd blocks hold Windows commands and ```text blocks other listings, both left alone.
# Any other block (an indented one, another language) fails the check, so a command added to the
# README is run here from then on, with no list to keep in step. A command is one line: a line
# continued with a backslash fails the check as well.
#
# The benchmarks run short (the arguments below, added after the README's command): they show
# that they start and finish, not how fast anything is. scripts/test.sh, the whole test command,
# which runs this script, does not start again inside it, however a README line calls it: it
# declines when BROVANE_TEST_COMMAND is set, as here.
set -euo pipefail
cd "$(dirname "$0")/.."
export BROVANE_TEST_COMMAND=${BROVANE_TEST_COMMAND:-check-readme-commands}

readme=README.md
short_benchmark=(--benchmark_repetitions=1 --benchmark_min_time=0.001)
short_sox_comparison=(10 1) # 10 s of audio, one run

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

# The commands, each as "LINE<tab>COMMAND".
mapfile -t numbered < <(awk '/^```sh$/ { inside = 1; next } /^```/ { inside = 0 }
                             inside && NF { print NR "\t" $0 }' "$readme")
if [ ${#numbered[@]} -eq 0 ]; then
  echo "check-readme-commands: no commands found in $readme" >&2
  exit 1
fi
commands=()
continued=()
for entry in "${numbered[@]}"; do
  command=${entry#*$'\t'}
  commands+=("$command")
  [[ "$command" != *\\ ]] || continued+=("$readme:${entry%%$'\t'*}: $command")
done
if [ ${#continued[@]} -gt 0 ]; then
  printf '%s\n' "${continued[@]}" >&2
  echo "check-readme-commands: these commands go on in the next line after a backslash; each" \
       "line of an sh block is run as one command, so write each command on one line" >&2
  exit 1
fi

# The command without its comment: from an unquoted # that begins a word to the end, and the
# blanks before it.
without_comment() { # command
  local text=$1 i c quote='' previous=' '
  for ((i = 0; i < ${#text}; i++)); do
    c=${text:i:1}
    if [ -n "$quote" ]; then
      if [ "$c" = "$quote" ]; then
        quote=''
      elif [ "$quote" = '"' ] && [ "$c" = '\' ]; then
        i=$((i + 1))
      fi
    elif [ "$c" = "'" ] || [ "$c" = '"' ]; then
      quote=$c
    elif [ "$c" = '\' ]; then
      i=$((i + 1))
      c=x
    elif [ "$c" = '#' ] && [[ "$previous" == [[:space:]] ]]; then
      text=${text:0:i}
      break
    fi
    previous=$c
  done
  printf '%s' "${text%"${text##*[![:space:]]}"}"
}

failed=()
for command in "${commands[@]}"; do
  bare=$(without_comment "$command")
  if [[ "$bare" =~ (^|[[:space:]])build/[^[:space:]]+/bench/[a-z_]+$ ]]; then
    command="$bare ${short_benchmark[*]}"
  elif [[ "$bare" =~ (^|[[:space:]])bench/compare_with_sox\.sh$ ]]; then
    command="$bare ${short_sox_comparison[*]}"
  fi
  echo "=== README: $command"
  if ! bash -euo pipefail -c "$command"; then
    failed+=("$command")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "check-readme-commands: these README commands failed:" >&2
  printf '  %s\n' "${failed[@]}" >&2
  exit 1
fi
echo "check-readme-commands: all ${#commands[@]} commands of $readme worked"

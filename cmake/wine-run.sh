#!/bin/sh
# Runs a Windows program under 32-bit Wine with a quiet prefix kept in the build tree.
# The prefix is created once, on first use, under a lock so that parallel tests share it.
set -eu
build_dir=${BROVANE_BUILD_DIR:-$PWD}
while [ ! -f "$build_dir/CMakeCache.txt" ] && [ "$build_dir" != / ]; do
  build_dir=$(dirname "$build_dir")
done
export WINEPREFIX="$build_dir/${BROVANE_WINEPREFIX_NAME:-wineprefix}"
export WINEARCH=win32
export WINEDEBUG=-all
# No Mono or Gecko install prompts.
export WINEDLLOVERRIDES="mscoree=;mshtml="

if [ ! -f "$WINEPREFIX/.brovane-ready" ]; then
  mkdir -p "$WINEPREFIX"
  (
    flock 9
    if [ ! -f "$WINEPREFIX/.brovane-ready" ]; then
      wineboot -i >/dev/null 2>&1 || true
      wineserver -w
      touch "$WINEPREFIX/.brovane-ready"
    fi
  ) 9>"$WINEPREFIX.lock"
fi
exec wine "$@"

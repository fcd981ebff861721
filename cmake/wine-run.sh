#!/bin/sh
# Runs a Windows program under 32-bit Wine with a quiet prefix kept in the build tree.
# The prefix is created once, on first use, under a lock so that parallel tests share it.
# With BROVANE_WINE_DESKTOP=WxH its programs run inside a Wine virtual desktop of that size.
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

ready="$WINEPREFIX/.brovane-ready${BROVANE_WINE_DESKTOP:+-desktop}"
if [ ! -f "$ready" ]; then
  mkdir -p "$WINEPREFIX"
  (
    flock 9
    if [ ! -f "$ready" ]; then
      wineboot -i >/dev/null 2>&1 || true
      if [ -n "${BROVANE_WINE_DESKTOP:-}" ]; then
        # Without a window manager Wine waits on every hide of a shown window; a virtual
        # desktop is its own window manager.
        wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Brovane /f >/dev/null 2>&1
        wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Brovane \
          /d "$BROVANE_WINE_DESKTOP" /f >/dev/null 2>&1
      fi
      wineserver -w
      touch "$ready"
    fi
  ) 9>"$WINEPREFIX.lock"
fi
# Wine's own services start with the first program of a session and keep its output open for
# as long as the session lasts: a reader of that output (CTest) would wait for them. Through
# files, the output ends with the program.
if [ -t 1 ]; then
  exec wine "$@"
fi
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
status=0
wine "$@" >"$out" 2>"$err" || status=$?
cat "$out"
cat "$err" >&2
exit $status

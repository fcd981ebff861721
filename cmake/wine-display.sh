#!/bin/sh
# The X display that the window tests of a build tree share under Wine.
#   wine-display.sh start    starts a 24-bit Xvfb and a persistent Wine server for it
#   wine-display.sh stop     stops both
#   wine-display.sh current  prints the display while it is up; fails otherwise
# One display for all keeps Wine's desktop process on a screen that outlives every test.
set -eu
build_dir=${BROVANE_BUILD_DIR:-$PWD}
while [ ! -f "$build_dir/CMakeCache.txt" ] && [ "$build_dir" != / ]; do
  build_dir=$(dirname "$build_dir")
done
state="$build_dir/wine-display"
prefix="$build_dir/wineprefix-display"

running() {
  [ -f "$state/pid" ] && [ -f "$state/display" ] && kill -0 "$(cat "$state/pid")" 2>/dev/null
}

stop() {
  if [ -f "$state/pid" ]; then
    WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
    kill "$(cat "$state/pid")" 2>/dev/null || true
  fi
  rm -rf "$state"
}

case "${1:-}" in
  current)
    running || exit 1
    cat "$state/display"
    ;;
  start)
    stop
    mkdir -p "$state"
    exec 3>"$state/number"
    setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
      </dev/null >"$state/xvfb.log" 2>&1 &
    echo $! >"$state/pid"
    exec 3>&-
    tries=0
    while [ ! -s "$state/number" ]; do
      tries=$((tries + 1))
      if [ $tries -gt 100 ] || ! kill -0 "$(cat "$state/pid")" 2>/dev/null; then
        echo "wine-display: Xvfb did not start" >&2
        cat "$state/xvfb.log" >&2
        stop
        exit 1
      fi
      sleep 0.1
    done
    echo ":$(tr -d '\n' <"$state/number")" >"$state/display"
    # The prefix comes up on this display; then a server that stays until stop, so that it is
    # not started anew for every test.
    "$(dirname "$0")/wine-xvfb-run.sh" cmd /c exit 0 </dev/null >/dev/null 2>&1
    WINEPREFIX="$prefix" wineserver -w
    WINEPREFIX="$prefix" setsid wineserver -p </dev/null >/dev/null 2>&1
    echo "wine display $(cat "$state/display")"
    ;;
  stop)
    stop
    ;;
  *)
    echo "usage: wine-display.sh start|stop|current" >&2
    exit 2
    ;;
esac

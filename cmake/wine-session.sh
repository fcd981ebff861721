#!/bin/sh
# The Wine session that the Windows tests of a build tree share while CTest runs them.
#   wine-session.sh start    starts a persistent Wine server for each prefix, and a 24-bit Xvfb
#                            for the tests that show windows; the tests of font installation
#                            have a prefix of their own, since fonts are shared by a session
#   wine-session.sh stop     stops them
#   wine-session.sh display  prints the display while it is up; fails otherwise
# Servers that stay up are not started (and stopped) anew for every test, and one display for
# all keeps Wine's desktop process on a screen that outlives every test.
set -eu
here=$(dirname "$0")
build_dir=${BROVANE_BUILD_DIR:-$PWD}
while [ ! -f "$build_dir/CMakeCache.txt" ] && [ "$build_dir" != / ]; do
  build_dir=$(dirname "$build_dir")
done
export BROVANE_BUILD_DIR="$build_dir"
state="$build_dir/wine-session"
prefixes="$build_dir/wineprefix $build_dir/wineprefix-display $build_dir/wineprefix-fonts"

running() {
  [ -f "$state/pid" ] && [ -f "$state/display" ] && kill -0 "$(cat "$state/pid")" 2>/dev/null
}

stop() {
  if [ -d "$state" ]; then
    for prefix in $prefixes; do
      WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
    done
    [ -f "$state/pid" ] && kill "$(cat "$state/pid")" 2>/dev/null || true
  fi
  rm -rf "$state"
}

# The prefix comes up (its first program), then a server for it that stays until stop.
persistent_server() { # runner prefix
  BROVANE_WINEPREFIX_NAME=$(basename "$2") "$here/$1" cmd /c exit 0 </dev/null >/dev/null 2>&1
  WINEPREFIX="$2" wineserver -w
  WINEPREFIX="$2" setsid wineserver -p </dev/null >/dev/null 2>&1
}

start_display() {
  exec 3>"$state/number"
  setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
    </dev/null >"$state/xvfb.log" 2>&1 &
  echo $! >"$state/pid"
  exec 3>&-
  tries=0
  while [ ! -s "$state/number" ]; do
    tries=$((tries + 1))
    if [ $tries -gt 100 ] || ! kill -0 "$(cat "$state/pid")" 2>/dev/null; then
      echo "wine-session: Xvfb did not start" >&2
      cat "$state/xvfb.log" >&2
      return 1
    fi
    sleep 0.1
  done
  echo ":$(tr -d '\n' <"$state/number")" >"$state/display"
}

case "${1:-}" in
  display)
    running || exit 1
    cat "$state/display"
    ;;
  start)
    stop
    mkdir -p "$state"
    start_display || { stop; exit 1; }
    persistent_server wine-run.sh "$build_dir/wineprefix"
    persistent_server wine-xvfb-run.sh "$build_dir/wineprefix-display"
    persistent_server wine-run.sh "$build_dir/wineprefix-fonts"
    echo "wine session on display $(cat "$state/display")"
    ;;
  stop)
    stop
    ;;
  *)
    echo "usage: wine-session.sh start|stop|display" >&2
    exit 2
    ;;
esac

#!/bin/sh
# Runs a Windows program that shows windows under Wine, inside a virtual desktop on an X display.
# The display is the build tree's shared one while CTest's Wine session keeps it up
# (wine-session.sh); otherwise a display of the program's own.
# Such programs use a Wine prefix of their own, created under the same kind of display: Wine's
# desktop process starts with the first program of a prefix, and one started without a display
# would refuse every window.
set -eu
here=$(dirname "$0")
export BROVANE_WINEPREFIX_NAME=wineprefix-display
export BROVANE_WINE_DESKTOP=1280x1024
if display=$("$here/wine-session.sh" display); then
  export DISPLAY="$display"
  exec "$here/wine-run.sh" "$@"
fi
exec xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" "$here/wine-run.sh" "$@"

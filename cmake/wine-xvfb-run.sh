#!/bin/sh
# Runs a Windows program that shows windows under Wine on a virtual X display of its own.
# Such programs use a Wine prefix of their own: Wine's desktop process starts with the first
# program of a prefix, and one started without a display would refuse every window.
set -eu
export BROVANE_WINEPREFIX_NAME=wineprefix-display
# A 24-bit screen, large enough for every window, so that pixels read back as they were drawn.
exec xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" "$(dirname "$0")/wine-run.sh" "$@"

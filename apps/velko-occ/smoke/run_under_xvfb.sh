#!/bin/sh
# Runs a smoke test of the windowed program on a virtual X server of its
# own; exit status 77 (skipped) with a message when xvfb-run is missing.
program="$1"
scenario="$2"
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "skipped: xvfb-run is not installed (bash scripts/setup.sh installs it)"
    exit 77
fi
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$program" "$scenario"

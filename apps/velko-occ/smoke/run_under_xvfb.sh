#!/bin/sh
# Runs a smoke test of the windowed program on a virtual X server of its
# own; exit status 77 (skipped) with a message when the server is missing.
exec sh "$(dirname "$0")/on_private_display.sh" "$@"

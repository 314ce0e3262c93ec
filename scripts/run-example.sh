#!/usr/bin/env bash
# Sets up, builds and runs the headless program on the example command file
# in its own folder; the last line printed is the picture of what it built.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
bash scripts/build.sh
export VELKO_HOME="${VELKO_HOME:-$root/build/example-home}"
mkdir -p "$VELKO_HOME"
rm -f "$VELKO_HOME/first_steps.png"
(cd "$VELKO_HOME" && "$root/build/bin/velko-occ" -alpha < "$root/examples/first_steps.cmd")
if [ ! -s "$VELKO_HOME/first_steps.png" ]; then
  echo "The example wrote no picture ($VELKO_HOME/first_steps.png)" >&2
  exit 1
fi
echo "$VELKO_HOME/first_steps.png"

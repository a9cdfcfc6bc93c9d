#!/bin/sh
# Runs the engine gallery in a real window on a virtual X server, plays a short script on it
# and fails on any diagnostic line, a failed script or a missing screenshot.
#   scripts/xvfb-gallery.sh ENGINE_DEMO SCRIPT OUTPUT_DIR
set -eu
demo=$1
script=$2
out=$3
mkdir -p "$out"
# The run happens in the output folder, so the resources are named absolutely.
MAHJONG_ASSETS=${MAHJONG_ASSETS:-$(cd "$(dirname "$0")/.." && pwd)/assets}
export MAHJONG_ASSETS
log="$out/gallery-window.log"
(cd "$out" && xvfb-run -a "$demo" --gallery --window --script "$script") >"$log" 2>&1 || {
    cat "$log"
    exit 1
}
if grep -q . "$log"; then
    echo "unexpected output from the window run:"
    cat "$log"
    exit 1
fi
test -s "$out/gallery-window.png"
echo "window run clean; screenshot in $out/gallery-window.png"

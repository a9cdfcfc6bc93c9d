#!/usr/bin/env bash
# Redraws docs/layers.mmd, the picture of the layers, from the build's link graph.
# Usage: scripts/layer-picture.sh [build folder, default build-debug]
set -euo pipefail
cd "$(dirname "$0")/.."

dir="${1:-build-debug}"
cmake -S . -B "$dir" >/dev/null
cmake -DLINKS="$dir/link-graph.txt" -DOUT=docs/layers.mmd -P cmake/LayerPicture.cmake
echo "docs/layers.mmd redrawn from $dir/link-graph.txt"

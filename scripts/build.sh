#!/usr/bin/env bash
# Configures and builds the project. Usage: scripts/build.sh [release|debug|sanitize]
# Build folders: build (release), build-debug, build-sanitize. MAHJONG_JOBS sets the parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."

kind="${1:-release}"
case "$kind" in
    release)  dir=build;          args=(-DCMAKE_BUILD_TYPE=Release) ;;
    debug)    dir=build-debug;    args=(-DCMAKE_BUILD_TYPE=Debug) ;;
    sanitize) dir=build-sanitize; args=(-DCMAKE_BUILD_TYPE=Debug -DMAHJONG_SANITIZE=ON) ;;
    *) echo "usage: scripts/build.sh [release|debug|sanitize]" >&2; exit 2 ;;
esac

jobs="${MAHJONG_JOBS:-$(nproc 2>/dev/null || echo 2)}"
cmake -S . -B "$dir" "${args[@]}" >/dev/null
cmake --build "$dir" -j "$jobs"

#!/usr/bin/env bash
# Configures and builds the project. Usage: scripts/build.sh [release|debug|sanitize] [TARGET...]
# Build folders: build (release), build-debug, build-sanitize. With targets named, only those
# and what they need are built (scripts/play.sh: the game alone). MAHJONG_JOBS sets the jobs.
set -euo pipefail
cd "$(dirname "$0")/.."

kind="${1:-release}"
shift || true
case "$kind" in
    release)  dir=build;          args=(-DCMAKE_BUILD_TYPE=Release) ;;
    debug)    dir=build-debug;    args=(-DCMAKE_BUILD_TYPE=Debug) ;;
    sanitize) dir=build-sanitize; args=(-DCMAKE_BUILD_TYPE=Debug -DMAHJONG_SANITIZE=ON) ;;
    *) echo "usage: scripts/build.sh [release|debug|sanitize] [TARGET...]" >&2; exit 2 ;;
esac

jobs="${MAHJONG_JOBS:-$(nproc 2>/dev/null || echo 2)}"
cmake -S . -B "$dir" "${args[@]}" >/dev/null
targets=()
if [[ $# -gt 0 ]]; then
    targets=(--target "$@")
fi
cmake --build "$dir" -j "$jobs" "${targets[@]}"

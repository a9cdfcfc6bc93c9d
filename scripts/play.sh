#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts the game.
# Extra arguments go to the game (see build/mahjong --help).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/build.sh release
if [[ -x build/mahjong ]]; then
    exec build/mahjong "$@"
elif [[ -x build/mahjong-cli ]]; then
    echo "The table is not playable yet; the rules engine is ready. mahjong-cli:"
    exec build/mahjong-cli --help
else
    echo "Built: the foundation (log, word filter, names, player record). Nothing to start yet."
fi

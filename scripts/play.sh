#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts the game in a window: a table of
# blood battle to the end. Extra arguments go to the game (see build/mahjong --help), e.g.
# `scripts/play.sh --table 2` for blood flowing into a river.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/build.sh release
exec build/mahjong "$@"

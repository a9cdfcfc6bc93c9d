#!/usr/bin/env bash
# Installs what is missing, builds the game in Release (the game alone: no tests, benchmarks or
# tools, so that a first start is quick) and starts it in a window at its start-up screen. Extra
# arguments go to the game (see build/mahjong --help), e.g. `scripts/play.sh --table 2` to sit
# down at once at a table of blood flowing into a river.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/build.sh release mahjong
exec build/mahjong "$@"

#!/usr/bin/env bash
# Builds the web page and tests it: the page's font holds every character the game can draw
# and draws each as the desktop game's font does, and the page plays in Debian's headless
# Chromium (tests/web/browser_test.py).
# Usage: scripts/test-web.sh [--shots FOLDER]   (screenshots from the browser go there)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build-web.sh
echo "test-web: checking the page's font" >&2
/usr/bin/python3 tools/webfont/webfont.py check /usr/share/fonts/truetype/wqy/wqy-zenhei.ttc \
    build-web/font/game-font.ttf .
echo "test-web: playing the page in headless Chromium" >&2
/usr/bin/python3 tests/web/browser_test.py build-web/page "$@"

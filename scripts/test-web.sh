#!/usr/bin/env bash
# Builds the web page and tests it: the player record's tests compiled as the page compiles
# them (a 32-bit time_t) pass under node, the page's font holds every character the game can
# draw and draws each as the desktop game's font does, and the page plays in Debian's headless
# Chromium (tests/web/browser_test.py; tests/web/purchase_test.py buys and quits at once).
# Usage: scripts/test-web.sh [--shots FOLDER]   (screenshots from the browser go there)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build-web.sh
echo "test-web: the player record's tests as the page compiles them, under node" >&2
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
cmake --build build-web/cmake --target web_record_tests -j "${MAHJONG_JOBS:-$(nproc 2>/dev/null || echo 2)}" \
    >/dev/null
node build-web/cmake/tests/web/web_record_tests.js --gtest_brief=1
echo "test-web: checking the page's font" >&2
/usr/bin/python3 tools/webfont/webfont.py check /usr/share/fonts/truetype/wqy/wqy-zenhei.ttc \
    build-web/font/game-font.ttf .
echo "test-web: playing the page in headless Chromium" >&2
/usr/bin/python3 tests/web/browser_test.py build-web/page "$@"
/usr/bin/python3 tests/web/purchase_test.py build-web/page

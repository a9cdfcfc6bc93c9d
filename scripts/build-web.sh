#!/usr/bin/env bash
# Builds the game as a web page with Debian's emscripten: build-web/page/ then holds
# index.html, index.js, index.wasm and index.data (the assets and the page's font).
# The libraries come from scripts/build-web-deps.sh (built once, then cached). Fails when the
# page's files together pass the size budget. MAHJONG_JOBS sets the parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."

readonly budget_bytes=$((25 * 1024 * 1024))
readonly source_font=/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc
jobs="${MAHJONG_JOBS:-$(nproc 2>/dev/null || echo 2)}"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

say() { echo "build-web: $*" >&2; }

scripts/install-deps.sh --web
prefix="$(scripts/build-web-deps.sh)"
# nlohmann-json is header-only: Debian's headers and package files serve the browser as they are.
mkdir -p "$prefix/include" "$prefix/share/cmake"
cp -r /usr/include/nlohmann "$prefix/include/"
cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"

# The font holds what the game can draw and nothing more, so the page stays small.
font=build-web/font/game-font.ttf
mkdir -p build-web/font
if [[ ! -f "$font" || -n "$(find tools/webfont app bridge engine host profile rules shell table \
        assets -newer "$font" -print -quit 2>/dev/null)" ]]; then
    say "making the page's font (a subset of $(basename "$source_font"))"
    /usr/bin/python3 tools/webfont/webfont.py subset "$source_font" "$font.new" . 2>&1 |
        grep -v "NOT subset" >&2 || true
    mv "$font.new" "$font"
fi

say "compiling the game for the browser"
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig"
emcmake cmake -S . -B build-web/cmake -DCMAKE_BUILD_TYPE=Release \
    -DMAHJONG_BUILD_TESTS=OFF -DMAHJONG_BUILD_BENCH=OFF \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DMAHJONG_WEB_FONT="$PWD/$font" >/dev/null
cmake --build build-web/cmake --target mahjong_web -j "$jobs"

rm -rf build-web/page
mkdir -p build-web/page
cp build-web/cmake/page/index.{html,js,wasm,data} build-web/page/

total=0
for f in build-web/page/*; do
    size=$(stat -c %s "$f")
    total=$((total + size))
    printf 'build-web: %-12s %9d bytes\n' "$(basename "$f")" "$size" >&2
done
printf 'build-web: %-12s %9d bytes (budget %d)\n' total "$total" "$budget_bytes" >&2
if ((total > budget_bytes)); then
    echo "build-web: the page is larger than its budget" >&2
    exit 1
fi

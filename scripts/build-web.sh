#!/usr/bin/env bash
# Builds the game as a web page with Debian's emscripten: build-web/page/ then holds
# index.html, index.js, index.wasm and index.data (the start screen's assets and the page's
# font), later.js and later.data (the rest of the assets, loaded after the start screen), the web
# app manifest with its icons, and the service worker that keeps the page for offline play.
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
# nlohmann-json and CLI11 are header-only: Debian's headers and package files serve the browser
# as they are.
mkdir -p "$prefix/include" "$prefix/share/cmake"
cp -r /usr/include/nlohmann /usr/include/CLI "$prefix/include/"
cp -r /usr/share/cmake/nlohmann_json /usr/share/cmake/CLI11 "$prefix/share/cmake/"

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
# The second data package, loaded once the start screen shows: what only the lobby and the
# screens after it use (app/web/later-assets.txt; index.data leaves it out).
say "packing the lobby's data in a second package"
packager="$(dirname "$(readlink -f "$(command -v emcc)")")/tools/file_packager.py"
later=()
while read -r path; do
    [[ -z "$path" || "$path" == \#* ]] || later+=("$PWD/assets/$path@/assets/$path")
done <app/web/later-assets.txt
(cd build-web/page && /usr/bin/python3 "$packager" later.data --preload "${later[@]}" \
    --js-output=later.js >/dev/null)
# What a phone needs to add the page to its home screen, and the worker that keeps the page
# for offline play under a version made of everything it serves.
cp app/web/manifest.webmanifest build-web/page/
for size in 32 128 256; do
    cp "app/desktop/install/icons/${size}x${size}/sichuan-mahjong.png" "build-web/page/icon-$size.png"
done
served=(index.html index.js index.wasm index.data later.js later.data manifest.webmanifest
    icon-32.png icon-128.png icon-256.png)
version="$(cd build-web/page && cat "${served[@]}" | sha256sum | cut -c1-16)"
files="\"./\""
for f in "${served[@]}"; do
    files+=", \"$f\""
done
sed -e "s|@VERSION@|$version|" -e "s|@FILES@|$files|" app/web/service-worker.js \
    >build-web/page/service-worker.js

# Each file as served, and compressed as a server would send it (gzip -9, brotli 11).
total="$(/usr/bin/python3 - build-web/page <<'PY'
import brotli, gzip, pathlib, sys
total = [0, 0, 0]
for f in sorted(pathlib.Path(sys.argv[1]).iterdir()):
    data = f.read_bytes()
    sizes = (len(data), len(gzip.compress(data, 9)), len(brotli.compress(data, quality=11)))
    total = [t + s for t, s in zip(total, sizes)]
    print("build-web: %-20s %9d bytes, gzip %9d, brotli %9d" % ((f.name,) + sizes),
          file=sys.stderr)
print("build-web: %-20s %9d bytes, gzip %9d, brotli %9d" % (("total",) + tuple(total)),
      file=sys.stderr)
print(total[0])
PY
)"
echo "build-web: budget $budget_bytes bytes" >&2
if ((total > budget_bytes)); then
    echo "build-web: the page is larger than its budget" >&2
    exit 1
fi

#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2, SDL2_image, SDL2_ttf, SDL2_mixer,
# FreeType, pugixml) for WebAssembly from Debian's own source packages, once, into a cached
# prefix keyed by the emscripten version and the source versions. Prints the prefix on stdout.
# MAHJONG_WEB_DEPS overrides the cache folder; MAHJONG_JOBS sets the parallel jobs.
set -euo pipefail

export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
jobs="${MAHJONG_JOBS:-$(nproc 2>/dev/null || echo 2)}"
sources=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype pugixml)

say() { echo "build-web-deps: $*" >&2; }

# apt-get source needs a deb-src entry for the suites the machine already installs from.
ensure_source_entry() {
    if apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Version:'; then
        return
    fi
    say "adding a deb-src entry for Debian's source packages"
    local sudo_cmd=()
    [[ "$(id -u)" -ne 0 ]] && sudo_cmd=(sudo)
    local codename
    codename="$(. /etc/os-release && echo "$VERSION_CODENAME")"
    "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/sichuan-mahjong-src.sources >/dev/null <<EOF
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $codename $codename-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: $codename-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    "${sudo_cmd[@]}" apt-get update >&2
}

source_version() {
    apt-cache showsrc "$1" | awk '/^Version:/ {print $2}' | sort -V | tail -n 1
}

ensure_source_entry
key="emcc-$(emcc -dumpversion)"
for s in "${sources[@]}"; do
    key+="_$s-$(source_version "$s")"
done
cache="${MAHJONG_WEB_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/sichuan-mahjong/web-deps}"
prefix="$cache/$(echo "$key" | sha1sum | cut -c1-16)"
if [[ -f "$prefix/.complete" ]]; then
    echo "$prefix"
    exit 0
fi

work="$prefix.work"
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix"
echo "$key" >"$prefix/versions.txt"

fetch() {
    say "fetching the Debian source of $1"
    (cd "$work" && apt-get source -q "$1" >/dev/null 2>&1) || {
        echo "build-web-deps: apt-get source $1 failed" >&2
        exit 1
    }
}

# The unpacked source folder of a package: "<name>-<upstream version>".
source_dir() {
    find "$work" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | head -n 1
}

cmake_build() {
    local name="$1" dir="$2"
    shift 2
    say "building $name for the browser"
    emcmake cmake -S "$dir" -B "$work/build-$name" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
        -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$work/$name.log" 2>&1 &&
        cmake --build "$work/build-$name" -j "$jobs" >>"$work/$name.log" 2>&1 &&
        cmake --install "$work/build-$name" >>"$work/$name.log" 2>&1 || {
        tail -n 40 "$work/$name.log" >&2
        echo "build-web-deps: building $name failed (log: $work/$name.log)" >&2
        exit 1
    }
}

for s in "${sources[@]}"; do fetch "$s"; done

cmake_build sdl2 "$(source_dir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
cmake_build freetype "$(source_dir freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cmake_build sdl2-ttf "$(source_dir libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
    -DSDL2TTF_SAMPLES=OFF
cmake_build sdl2-image "$(source_dir libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF \
    -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF \
    -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF \
    -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
cmake_build sdl2-mixer "$(source_dir libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VORBIS=STB \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_CMD=OFF
cmake_build pugixml "$(source_dir pugixml)" -DPUGIXML_BUILD_TESTS=OFF

# The SDL2 satellites install only CMake files when built for the browser; the project finds
# its libraries with pkg-config, as on the desktop.
write_pc() {
    local name="$1" source="$2" requires="$3" version
    version="$(basename "$(source_dir "$source")" | sed -E 's/^[a-z0-9-]+-([0-9.]+).*/\1/')"
    printf '%s\n' "prefix=$prefix" "Name: $name" "Description: $name for the browser" \
        "Version: $version" "Requires: $requires" "Libs: -L\${prefix}/lib -l$name" \
        "Cflags: -I\${prefix}/include/SDL2" >"$prefix/lib/pkgconfig/$name.pc"
}
write_pc SDL2_image libsdl2-image sdl2
write_pc SDL2_ttf libsdl2-ttf "sdl2 freetype2"
write_pc SDL2_mixer libsdl2-mixer sdl2

rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix"

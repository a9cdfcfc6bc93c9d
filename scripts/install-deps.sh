#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those still missing.
# Idempotent: a machine that has everything runs no package command at all.
# Pass --assetgen to also install what the asset generator needs, --fuzz for the libFuzzer
# build (clang; scripts/fuzz.sh), --web for the web page's build and its browser test, --jvm for
# the JVM test of the phone's JNI host (a headless JDK and JUnit 4; CI runs it), --debian-root
# for making a fresh Debian 12 root (scripts/lib/debian-root.sh), --package-check for checking
# the Debian package on one (scripts/check-package.sh). Flags combine.
set -euo pipefail

packages=(
    build-essential cmake pkg-config file
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    libpugixml-dev fonts-wqy-zenhei
    libgtest-dev libgmock-dev googletest libbenchmark-dev nlohmann-json3-dev libcli11-dev
    xvfb xauth xdotool clang-format git
)
for group in "$@"; do
    case "$group" in
        --assetgen) packages+=(python3-pil espeak-ng sox vorbis-tools fonts-noto-cjk fonts-dejavu-core) ;;
        --fuzz) packages+=(clang libclang-rt-14-dev libfuzzer-14-dev) ;;
        --web) packages+=(emscripten dpkg-dev python3-fonttools chromium python3-websocket python3-brotli) ;;
        --jvm) packages+=(openjdk-17-jdk-headless junit4) ;;
        --debian-root) packages+=(debootstrap) ;;
        --package-check) packages+=(lintian desktop-file-utils) ;;
        *) echo "usage: scripts/install-deps.sh [--assetgen] [--fuzz] [--web] [--jvm]" \
                "[--debian-root] [--package-check]" >&2; exit 2 ;;
    esac
done

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [[ ${#missing[@]} -eq 0 ]]; then
    exit 0
fi

sudo_cmd=()
if [[ "$(id -u)" -ne 0 ]]; then
    sudo_cmd=(sudo)
fi
echo "Installing missing packages: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"

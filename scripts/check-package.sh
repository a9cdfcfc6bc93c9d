#!/usr/bin/env bash
# Installs the Debian package on a fresh Debian 12 as a player would, and removes it again.
# The fresh machine is scripts/lib/debian-root.sh's minimal bookworm root, unpacked anew for
# every run. Inside it:
# apt-get install ./sichuan-mahjong_*.deb (which must pull every library and the Chinese font),
# the installed mahjong --version and a short headless script (its screenshot is kept), then
# apt-get remove, purge and autoremove: no file of the package may be left, and the root must
# end with exactly the packages it began with. Outside it: desktop-file-validate on the
# installed menu entry and lintian on the package (lintian errors fail the check).
# Usage: scripts/check-package.sh [PACKAGE.deb]   (default: scripts/package.sh builds one)
# Needs root (sudo otherwise) for debootstrap and chroot. The logs and the screenshot are left
# in build-package/check/. MAHJONG_DEBIAN_ROOT overrides the cached tarball.
set -euo pipefail
cd "$(dirname "$0")/.."

say() { echo "check-package: $*" >&2; }
fail() { say "FAILED: $*"; exit 1; }

source scripts/lib/debian-root.sh
as_root() { debian_root_as_root "$@"; }

scripts/install-deps.sh --debian-root --package-check
if [[ $# -ge 1 ]]; then
    deb="$(realpath "$1")"
else
    scripts/package.sh >&2
    deb="$(ls "$PWD"/build-package/package/sichuan-mahjong_*.deb)"
fi
[[ -f "$deb" ]] || fail "no package at $deb"

out="$PWD/build-package/check"
root="$PWD/build-package/check-root"

trap 'debian_root_remove "$root"' EXIT
rm -rf "$out"
mkdir -p "$out"
debian_root_make "$root" "$out/debootstrap.log"
as_root cp "$deb" "$root/tmp/"
in_root() { debian_root_run "$root" "$1"; }
packages() { in_root "dpkg-query -W -f '\${Package}\n' | sort"; }

in_root "apt-get update -q" >"$out/apt-update.log"
packages >"$out/packages-before.txt"

say "apt-get install ./$(basename "$deb")"
in_root "apt-get install -y ./$(basename "$deb")" >"$out/install.log" 2>&1 ||
    fail "apt-get install: $(tail -20 "$out/install.log")"
packages >"$out/packages-installed.txt"
comm -13 "$out/packages-before.txt" "$out/packages-installed.txt" >"$out/pulled.txt"
say "apt pulled $(wc -l <"$out/pulled.txt") packages: $(tr '\n' ' ' <"$out/pulled.txt")"
grep -qx fonts-wqy-zenhei "$out/pulled.txt" || fail "the Chinese font was not installed"
in_root "dpkg -L sichuan-mahjong" >"$out/dpkg-L.txt"
say "dpkg -L lists $(wc -l <"$out/dpkg-L.txt") paths"

version="$(in_root "mahjong --version")" || fail "the installed mahjong --version failed"
echo "$version" | tee "$out/version.txt" >&2
grep -qx "assets: /usr/share/sichuan-mahjong/assets" <<<"$version" ||
    fail "the installed game does not read /usr/share/sichuan-mahjong/assets"
in_root "printf 'wait 2\nscreenshot installed.png\nquit\n' >script.txt &&
         mahjong --headless --seed 3 --data-dir /tmp/data --script script.txt" \
    >"$out/headless.log" 2>&1 || fail "the installed game's headless run: $(<"$out/headless.log")"
! grep -q missing "$out/headless.log" ||
    fail "the installed game misses files: $(<"$out/headless.log")"
as_root cat "$root/tmp/installed.png" >"$out/installed.png"  # the caller's, not root's
say "headless screenshot: $out/installed.png"

desktop-file-validate "$root/usr/share/applications/sichuan-mahjong.desktop" ||
    fail "desktop-file-validate rejects the menu entry"

say "apt-get remove, purge and autoremove"
# dpkg's state of the package; empty once dpkg has forgotten it (or keeps it as not installed).
status() {
    in_root "dpkg-query -W -f '\${db:Status-Abbrev}' sichuan-mahjong 2>/dev/null" | grep -v '^un' ||
        true
}
in_root "apt-get remove -y sichuan-mahjong" >"$out/remove.log" 2>&1 ||
    fail "apt-get remove: $(tail -20 "$out/remove.log")"
# A package without configuration files is gone after remove; apt then knows no name to purge.
if [[ -n "$(status)" ]]; then
    in_root "apt-get purge -y sichuan-mahjong" >>"$out/remove.log" 2>&1 ||
        fail "apt-get purge: $(tail -20 "$out/remove.log")"
fi
[[ -z "$(status)" ]] || fail "dpkg still knows the package after purge: $(status)"
in_root "apt-get autoremove --purge -y" >>"$out/remove.log" 2>&1 ||
    fail "apt-get autoremove: $(tail -20 "$out/remove.log")"
# What is left of its paths must be folders other packages own too (/usr/share, ...).
: >"$out/left.txt"
while read -r path; do
    if as_root test -e "$root$path" -o -L "$root$path"; then
        if ! as_root test -d "$root$path" || ! in_root "dpkg-query -S '$path'" >/dev/null 2>&1; then
            echo "$path" >>"$out/left.txt"
        fi
    fi
done <"$out/dpkg-L.txt"
[[ ! -s "$out/left.txt" ]] || fail "left after purge: $(cat "$out/left.txt")"
packages >"$out/packages-after.txt"
cmp -s "$out/packages-before.txt" "$out/packages-after.txt" ||
    fail "autoremove does not give back the fresh root: $(diff "$out"/packages-{before,after}.txt)"
# Every lintian error fails, but for the placeholder address a build without a publisher's own
# (MAHJONG_PACKAGE_MAINTAINER) carries.
suppress=()
if [[ "$(dpkg-deb --field "$deb" Maintainer)" == *"@localhost>" ]]; then
    suppress=(--suppress-tags bogus-mail-host,bogus-mail-host-in-debian-changelog)
fi
lintian --fail-on error "${suppress[@]}" "$deb" | tee "$out/lintian.txt" >&2 ||
    fail "lintian reports errors"
say "installed, ran, removed and purged cleanly in ${SECONDS} s"

# A fresh Debian 12 machine for the scripts that must see what a new player's or developer's
# machine sees (sourced, not run): a minimal bookworm root (debootstrap --variant=minbase), made
# once and kept as a tarball under ~/.cache/sichuan-mahjong, unpacked anew for every use.
# Commands run in it as root, each in mount and PID namespaces of its own: /proc and /dev are
# mounted there and nowhere else, so they vanish with the command and every process it left
# behind (an X server, say) ends with it. Needs root (sudo otherwise) and debootstrap
# (scripts/install-deps.sh --debian-root). MAHJONG_DEBIAN_ROOT overrides the cached tarball.
#
#   debian_root_make ROOT LOG    unpack a fresh root into ROOT (bootstrap logged to LOG)
#   debian_root_run ROOT SCRIPT  sh -c SCRIPT in ROOT, from /tmp there, with a clean environment
#   debian_root_run_offline ROOT SCRIPT   the same without network: its own network namespace,
#                                which also keeps its X servers apart from the machine's
#   debian_root_remove ROOT      delete ROOT; refuses while anything is mounted below it

debian_root_mirror=http://deb.debian.org/debian
debian_root_tarball="${MAHJONG_DEBIAN_ROOT:-$HOME/.cache/sichuan-mahjong/debian12-minbase.tar.gz}"

debian_root_sudo=()
if [[ "$(id -u)" -ne 0 ]]; then
    debian_root_sudo=(sudo)
fi
debian_root_as_root() { "${debian_root_sudo[@]}" "$@"; }

# Whether anything is mounted at ROOT or below it, as this mount namespace sees it.
debian_root_has_mounts() {
    awk -v root="$(realpath -m "$1")" \
        '$2 == root || index($2, root "/") == 1 { found = 1 } END { exit !found }' /proc/self/mounts
}

debian_root_remove() {
    local root="$1"
    [[ -e "$root" ]] || return 0
    if debian_root_has_mounts "$root"; then
        echo "debian-root: something is still mounted below $root: it is left in place" >&2
        return 1
    fi
    debian_root_as_root rm -rf --one-file-system "$root"
}

debian_root_make() {
    local root="$1" log="$2"
    debian_root_remove "$root"
    if [[ ! -f "$debian_root_tarball" ]]; then
        echo "debian-root: bootstrapping a minimal Debian 12 root once into $debian_root_tarball" >&2
        debian_root_as_root debootstrap --variant=minbase bookworm "$root" "$debian_root_mirror" \
            >"$log" 2>&1 || { tail -20 "$log" >&2; return 1; }
        mkdir -p "$(dirname "$debian_root_tarball")"
        # Another run may be making the same tarball: each writes its own and renames it whole.
        debian_root_as_root tar -C "$root" --numeric-owner -czf "$debian_root_tarball.$$" .
        debian_root_as_root mv "$debian_root_tarball.$$" "$debian_root_tarball"
        debian_root_remove "$root"
    fi
    debian_root_as_root mkdir -p "$root"
    debian_root_as_root tar -C "$root" --numeric-owner -xzpf "$debian_root_tarball"
    # A fresh machine also has the updates and the security suite; and it needs names resolved.
    debian_root_as_root tee "$root/etc/apt/sources.list" >/dev/null <<EOF
deb $debian_root_mirror bookworm main
deb $debian_root_mirror bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
EOF
    debian_root_as_root cp /etc/resolv.conf "$root/etc/resolv.conf"
}

# unshare [NAMESPACE FLAGS] ROOT SCRIPT: the mounts are made inside the new mount namespace
# (private, so the machine never sees them); --kill-child ends the whole tree if the caller dies.
debian_root_unshare() {
    local flags="$1" root="$2" script="$3"
    # shellcheck disable=SC2086  # the flags are words
    debian_root_as_root unshare --mount --pid --fork --kill-child $flags -- sh -c '
        root="$1"; script="$2"; jobs="$3"
        mount -t proc proc "$root/proc" &&
        mount --rbind /dev "$root/dev" &&
        exec chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 \
            PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
            DEBIAN_FRONTEND=noninteractive ${jobs:+MAHJONG_JOBS=$jobs} \
            sh -c "cd /tmp && $script"' sh "$root" "$script" "${MAHJONG_JOBS:-}"
}
debian_root_run() { debian_root_unshare "" "$@"; }
debian_root_run_offline() { debian_root_unshare --net "$@"; }

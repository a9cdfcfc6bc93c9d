#!/usr/bin/env bash
# Runs the README's test command (scripts/test.sh) as a fresh Debian 12 machine with nothing but
# a clone runs it: in scripts/lib/debian-root.sh's minimal bookworm root, on a clone of the
# checked-out commit (uncommitted changes are not in it). Only what the project's own scripts
# install is there, so a missing install step, or a test that leans on a package or a font only
# this machine has, fails here.
# Usage: scripts/test-clean-root.sh [--jvm] [test.sh arguments...]
#   --jvm  installs the JVM group first (scripts/install-deps.sh --jvm), so that the JNI host's
#          JVM test runs among the tests, as in CI; a whole run without it fails.
# The packages come over the network; the build and the tests run without one, in a network
# namespace of their own, where the tests' X servers cannot meet those of this machine. Their
# output is kept as build-clean-root/test.log. Needs root (sudo otherwise).
set -euo pipefail
cd "$(dirname "$0")/.."

say() { echo "test-clean-root: $*" >&2; }
fail() { say "FAILED: $*"; exit 1; }

groups=()
if [[ "${1:-}" == "--jvm" ]]; then
    groups+=(--jvm)
    shift
fi
test_args="$(printf ' %q' "$@")"
whole_run=yes
build_dir=build-debug
for arg in "$@"; do
    if [[ "$arg" == --sanitize ]]; then
        build_dir=build-sanitize
    else
        whole_run=no
    fi
done

source scripts/lib/debian-root.sh
scripts/install-deps.sh --debian-root

out="$PWD/build-clean-root"
root="$out/root"
trap 'debian_root_remove "$root"' EXIT
mkdir -p "$out"
rm -f "$out/test.log"
if [[ -n "$(git status --porcelain --untracked-files=no)" ]]; then
    say "the tree has uncommitted changes: they are not tested, only commit $(git rev-parse --short HEAD)"
fi

phase_start=$SECONDS
phase() {
    say "$1 in $((SECONDS - phase_start)) s"
    phase_start=$SECONDS
}

debian_root_make "$root" "$out/debootstrap.log"
# The clone is made as the caller (whose repository it reads) and then handed to root, who
# runs the scripts in the root.
debian_root_as_root mkdir "$root/src"
debian_root_as_root chown "$(id -u):$(id -g)" "$root/src"
git clone -q --no-hardlinks --no-checkout "$PWD" "$root/src"
git -C "$root/src" checkout -q --detach "$(git rev-parse HEAD)"
debian_root_as_root chown -R 0:0 "$root/src"
phase "made a fresh Debian 12 root with a clone of $(git rev-parse --short HEAD)"

debian_root_run "$root" "cd /src && scripts/install-deps.sh ${groups[*]}"
phase "installed what scripts/install-deps.sh ${groups[*]} installs"

debian_root_run_offline "$root" "cd /src && scripts/test.sh$test_args" 2>&1 | tee "$out/test.log"
phase "scripts/test.sh$test_args passed"
# The JVM test is left out quietly where the JDK or JUnit is missing (its CMake file says why);
# the suite passed, so a JVM test that is there has run and passed.
if [[ ${#groups[@]} -gt 0 && "$whole_run" == yes ]]; then
    debian_root_run_offline "$root" \
        "ctest --test-dir /src/$build_dir -N -R '^bridge_jni_jvm\$' | grep -qx 'Total Tests: 1'" ||
        fail "the JVM test of the JNI host is not among the tests"
fi

#!/usr/bin/env bash
# Builds the Debian package players get: a release build of the game alone (build-package/, no
# tests or benchmarks), cpack -G DEB, then the same check of the package's files and declared
# libraries as the test suite's (mahjong_debian_package), plus the release's own: no sanitizer
# runtime linked, the game stripped. The package is left in build-package/package/.
# MAHJONG_JOBS sets the parallel jobs; MAHJONG_PACKAGE_MAINTAINER ("Name <address>") the
# package's maintainer (kept in build-package/ for later runs).
set -euo pipefail
cd "$(dirname "$0")/.."

dir=build-package
scripts/install-deps.sh
maintainer=()
if [[ -n "${MAHJONG_PACKAGE_MAINTAINER:-}" ]]; then
    maintainer=("-DMAHJONG_PACKAGE_MAINTAINER=$MAHJONG_PACKAGE_MAINTAINER")
fi
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DMAHJONG_BUILD_TESTS=OFF \
    -DMAHJONG_BUILD_BENCH=OFF "${maintainer[@]}" >/dev/null
cmake --build "$dir" -j "${MAHJONG_JOBS:-$(nproc 2>/dev/null || echo 2)}"
cmake -DBUILD="$dir" -DGAME="$dir/mahjong" -DWORK="$dir/package" -DRELEASE=ON \
    -P tests/app/DebianPackage.cmake
ls "$dir"/package/*.deb

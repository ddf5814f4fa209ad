#!/usr/bin/env bash
# Installs what is missing, configures, builds everything (benchmarks included) and runs the tests;
# then builds the editor's and the undo library's tests with AddressSanitizer and runs them, since
# those libraries own the lifetimes of selected objects, transactions and undo records.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-"$root/build"}
asan=${ASAN_BUILD_DIR:-"$root/build-asan"}
asan_programs=(history3d_tests workspace3d_tests)
# Paths relative to the checkout, so that a fresh clone finds what another checkout compiled.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true}

bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} >/dev/null
cmake --build "$build" -j"$(nproc)"
(cd "$build" && ctest --output-on-failure -j"$(nproc)" --timeout 600)

cmake -S "$root" -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVX_SANITIZE=address \
    >/dev/null
cmake --build "$asan" -j"$(nproc)" --target "${asan_programs[@]}"
for program in "${asan_programs[@]}"; do
    echo "AddressSanitizer: $program"
    "$asan/bin/$program" --gtest_brief=1
done

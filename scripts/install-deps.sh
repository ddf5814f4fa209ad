#!/usr/bin/env bash
# Installs every Debian package that the build, the tests and the benchmarks need.
# Idempotent and quiet: nothing happens when all is present; apt's log is shown only on failure.
set -euo pipefail

packages=(
    # toolchain
    g++ cmake ninja-build pkg-config ccache mold
    # libraries the system calls
    libsqlite3-dev rapidjson-dev libpugixml-dev
    libboost-dev libboost-locale-dev libboost-filesystem-dev
    libzip-dev zipcmp zipmerge ziptool
    libuchardet-dev libomp-dev libfmt-dev libssl-dev libgl-dev
    # geometry
    libocct-foundation-dev libocct-modeling-data-dev libocct-modeling-algorithms-dev
    libocct-data-exchange-dev libtbb-dev
    # the solvers' linear algebra
    libeigen3-dev
    # tests and benchmarks
    libgtest-dev libgmock-dev libbenchmark-dev
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "install-deps: run as root to install: ${missing[*]}" >&2
    exit 1
fi

log=$(mktemp)
trap 'rm -f "$log"' EXIT
export DEBIAN_FRONTEND=noninteractive
if ! { apt-get update -q && apt-get install -y -q --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
    cat "$log" >&2
    echo "install-deps: apt failed installing: ${missing[*]}" >&2
    exit 1
fi

#!/usr/bin/env bash
# The main job: installs what is missing, builds the headless host program and runs its demo
# (host3d demo [FILE]). The build is quiet; its log is shown only when it fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-"$root/build"}

bash "$root/scripts/install-deps.sh"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" &&
       cmake --build "$build" --target host3d -j"$(nproc)"; } >"$log" 2>&1; then
    cat "$log" >&2
    echo "demo: the build failed" >&2
    exit 1
fi
"$build/bin/host3d" demo "$@"

#!/usr/bin/env bash
# Builds and runs every test: once as a plain build in build/, once under
# AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/.
set -u
KV_ROOT=$(cd "$(dirname "$0")" && pwd)
. "$KV_ROOT/scripts/deps.sh"
kv_ensure_packages

# Tests never touch the user's card or settings: each run gets its own.
KV_TEST_HOME=$(mktemp -d)
trap 'rm -rf "$KV_TEST_HOME"' EXIT
export KV_CARD="$KV_TEST_HOME/card"
export KV_WINDIR="$KV_TEST_HOME/windir"
export XDG_RUNTIME_DIR="$KV_TEST_HOME"
unset KV_AUX_DRIVERS KV_WINVER DISPLAY

status=0
kv_build build -DKV_BUILD_TESTS=ON -DKV_BUILD_BENCH=ON -DKV_SANITIZE=OFF
(cd "$KV_ROOT/build" && ctest --output-on-failure -j "$(nproc)") || status=1

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
kv_build build-asan -DKV_SANITIZE=ON -DKV_BUILD_TESTS=ON -DKV_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
(cd "$KV_ROOT/build-asan" && ctest --output-on-failure -j "$(nproc)") || status=1

exit $status

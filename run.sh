#!/usr/bin/env bash
# Builds the program into build/ and runs it.
set -u
KV_ROOT=$(cd "$(dirname "$0")" && pwd)
. "$KV_ROOT/scripts/deps.sh"
kv_ensure_packages
kv_build build -DKV_BUILD_TESTS=OFF -DKV_BUILD_BENCH=OFF
if [ -x "$KV_ROOT/build/de16vuda" ]; then
    exec "$KV_ROOT/build/de16vuda" "$@"
fi
# Until the mixer window exists, show the emulated card.
exec "$KV_ROOT/build/kvcard" show

#!/usr/bin/env bash
# Builds the program into build/ and runs it.
#
# On the headless host (the only one until real windows exist; KV_HOST
# empty or "headless") the program has no screen and no user: run by itself
# it would find nothing to wait for and end at once.  So here it runs
# through de16vuda-screens, which starts it, saves its windows as PNG files
# in build/screens/, opens the Recording Control dialog with R, saves again
# and closes the main window.  With any other KV_HOST the program runs as is.
set -u
KV_ROOT=$(cd "$(dirname "$0")" && pwd)
. "$KV_ROOT/scripts/deps.sh"
kv_ensure_packages
kv_build build -DKV_BUILD_TESTS=OFF -DKV_BUILD_BENCH=OFF
if [ -x "$KV_ROOT/build/de16vuda" ]; then
    if [ "${KV_HOST:-headless}" = headless ]; then
        echo "de16vuda on the headless host: its windows go to $KV_ROOT/build/screens/"
        exec "$KV_ROOT/build/de16vuda-screens" "$KV_ROOT/build/screens"
    fi
    exec "$KV_ROOT/build/de16vuda" "$@"
fi
# Until the mixer window exists, show the emulated card.
exec "$KV_ROOT/build/kvcard" show

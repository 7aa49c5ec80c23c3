#!/usr/bin/env bash
# Fuzzes one target with clang's libFuzzer, under AddressSanitizer and
# UndefinedBehaviorSanitizer, for a set time:
#
#     scripts/fuzz.sh TARGET SECONDS     TARGET: profile, card or kvcard_args
#
# Builds the target in build-fuzz/ (clang and its runtime libraries, Debian's
# clang and libclang-rt-14-dev), starts from the seed corpus in
# fuzz/TARGET/corpus and keeps what it finds in build-fuzz/TARGET-corpus.
# An input that breaks the target is written to build-fuzz/TARGET-crash-*;
# copy it into fuzz/TARGET/corpus, with a name that says what it shows, once
# the fault is mended, so that the test suite replays it from then on.
set -eu
KV_ROOT=$(cd "$(dirname "$0")/.." && pwd)
target=${1:-}
seconds=${2:-}
case "$target" in
profile)
    sources=("$KV_ROOT/platform/kernel/profile_parser.cpp")
    includes=(-I"$KV_ROOT/platform")
    ;;
card | kvcard_args)
    sources=("$KV_ROOT"/driver/card/*.cpp "$KV_ROOT"/driver/kvcard/kvcard_args.cpp
             "$KV_ROOT"/driver/kvcard/kvcard_show.cpp)
    includes=(-I"$KV_ROOT/driver" -I"$KV_ROOT/platform/include")
    ;;
*)
    echo "usage: scripts/fuzz.sh profile|card|kvcard_args SECONDS" >&2
    exit 2
    ;;
esac
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -eq 0 ]; then
    echo "usage: scripts/fuzz.sh $target SECONDS (a whole number above 0)" >&2
    exit 2
fi
CXX=${CXX_FUZZ:-clang++}
command -v "$CXX" >/dev/null || { echo "$CXX is missing: apt-get install clang libclang-rt-14-dev" >&2; exit 1; }

out="$KV_ROOT/build-fuzz"
mkdir -p "$out/$target-corpus"
echo "Building $target with $CXX..."
"$CXX" -std=c++20 -g -O1 -fno-omit-frame-pointer \
    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    "${includes[@]}" -I"$KV_ROOT/fuzz" \
    "$KV_ROOT/fuzz/$target/${target}_fuzz.cpp" "${sources[@]}" \
    -o "$out/fuzz_$target" -lpthread

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cd "$out"
exec "./fuzz_$target" -max_total_time="$seconds" -timeout=10 -artifact_prefix="$out/$target-crash-" \
    "$out/$target-corpus" "$KV_ROOT/fuzz/$target/corpus"

# Sourced by run.sh and test.sh: makes sure the Debian packages the build
# needs are present.  As root it installs what is missing; otherwise it prints
# the one apt-get line to run and stops.
KV_PACKAGES="build-essential cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev libpng-dev libasound2-dev libfreetype-dev fonts-liberation2"

kv_ensure_packages() {
    local missing=() p
    for p in $KV_PACKAGES "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq && apt-get install -y -qq --no-install-recommends "${missing[@]}" || exit 1
    else
        echo "Missing packages. As root, run:"
        echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
        exit 1
    fi
}

# kv_build DIR [cmake options...]: configure (once) and build into DIR.
kv_build() {
    local dir=$1
    shift
    cmake -S "$KV_ROOT" -B "$KV_ROOT/$dir" -G Ninja -DKV_WERROR=ON "$@" >/dev/null || exit 1
    cmake --build "$KV_ROOT/$dir" -j "$(nproc)" || exit 1
}

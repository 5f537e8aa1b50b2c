#!/usr/bin/env bash
# Installs the Debian packages that are missing.
#   tools/setup.sh game    what building and running the game needs
#   tools/setup.sh tests   the same, plus what the tests and CI need
#   tools/setup.sh fuzz    the game's packages, plus clang with its fuzzer and sanitizer runtimes (tools/fuzz.sh)
set -euo pipefail

game_packages=(
    g++ cmake ninja-build ccache mold pkg-config ca-certificates
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libcurl4-openssl-dev
    nlohmann-json3-dev libpugixml-dev libfmt-dev libglm-dev libtsl-ordered-map-dev libcli11-dev
    fonts-lxgw-wenkai python3
)
test_packages=(
    libgtest-dev libgmock-dev libcpp-httplib-dev libbenchmark-dev
    clang-format clang-tidy openssl
    xvfb xdotool x11-apps
)
fuzz_packages=(clang libclang-rt-14-dev)

case "${1:-}" in
    game) wanted=("${game_packages[@]}") ;;
    tests) wanted=("${game_packages[@]}" "${test_packages[@]}" "${fuzz_packages[@]}") ;;
    fuzz) wanted=("${game_packages[@]}" "${fuzz_packages[@]}") ;;
    *) echo "usage: $0 game|tests|fuzz" >&2; exit 2 ;;
esac

if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "This is not a Debian system, so nothing is installed. The build needs your system's equivalents of:" >&2
    printf '  %s\n' "${wanted[@]}" >&2
    exit 0
fi

missing=()
for package in "${wanted[@]}"; do
    [[ "$(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | sort -u)" == installed ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

as_root=()
if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
        echo "Packages are missing and sudo is not available. As root, run: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    as_root=(sudo)
fi

echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"

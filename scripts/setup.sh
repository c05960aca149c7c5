#!/usr/bin/env bash
# Sets Merlado up on Debian 12 and then runs it or its tests:
#   bash scripts/setup.sh run    installs what is missing, builds, starts the program
#   bash scripts/setup.sh test   installs what is missing, builds, runs every test through CTest
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-run}

packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libbenchmark-dev
          fonts-dejavu-core fonts-liberation fonts-comic-neue)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get update
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build

case "$mode" in
    run)
        # The program reads pruebas.pal from the folder it is started in.
        cd build/app && exec ./merlado ;;
    test)
        cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure ;;
    *)
        echo "usage: bash scripts/setup.sh run|test" >&2; exit 2 ;;
esac

#!/usr/bin/env bash
# Sets Merlado up on Debian 12 and then runs it or its tests:
#   bash scripts/setup.sh run    installs what is missing, builds, starts the program
#   bash scripts/setup.sh test   installs what is missing, builds, runs every test through CTest
#   bash scripts/setup.sh sanitize   the tests again, built by clang in build-san with
#                                AddressSanitizer and UndefinedBehaviorSanitizer, with a short
#                                run of the palette file fuzzer
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-run}

packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libbenchmark-dev
          fonts-dejavu-core fonts-liberation fonts-comic-neue qt6-svg-dev poppler-utils)
if [ "$mode" != run ]; then
    # The quiz read over the AT-SPI bus: a private X display and session bus, the
    # accessibility bus and registry, their Python bindings, and real key presses.
    packages+=(xvfb xauth dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0 python3-gi xdotool)
    # The installed desktop entry, metainfo and man pages are checked with their own tools.
    packages+=(desktop-file-utils appstream man-db binutils)
fi
if [ "$mode" = sanitize ]; then
    # clang, its sanitizer and libFuzzer runtimes, and llvm-symbolizer for readable reports.
    packages+=(clang-14 libclang-rt-14-dev llvm-14)
fi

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

if [ "$mode" != sanitize ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build
fi

case "$mode" in
    run)
        # The program reads pruebas.pal from the folder it is started in.
        cd build/app && exec ./merlado ;;
    test)
        cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure ;;
    sanitize)
        # The sanitizer options and leak suppressions come with each test (MERLADO_SANITIZER_ENV);
        # the soak gets fewer events, the sanitizers slowing every one down.
        CC=clang-14 CXX=clang++-14 cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DMERLADO_SANITIZE=ON -DMERLADO_FUZZ=ON -DMERLADO_BENCHMARKS=OFF
        cmake --build build-san
        cd build-san && QT_QPA_PLATFORM=offscreen MERLADO_SOAK_EVENTS=5000 \
            ASAN_SYMBOLIZER_PATH=/usr/bin/llvm-symbolizer-14 ctest --output-on-failure ;;
    *)
        echo "usage: bash scripts/setup.sh run|test|sanitize" >&2; exit 2 ;;
esac

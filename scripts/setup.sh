#!/usr/bin/env bash
# Sets Merlado up on Debian 12 and then runs it or its tests:
#   bash scripts/setup.sh run    installs what the program needs, builds the program alone and
#                                starts it (MERLADO_NO_START=1: builds, does not start)
#   bash scripts/setup.sh test   installs what is missing, builds everything, benchmarks too,
#                                and runs every test through CTest
#   bash scripts/setup.sh sanitize   the tests again, built by clang in build-san with
#                                AddressSanitizer and UndefinedBehaviorSanitizer, with a short
#                                run of the palette file fuzzer
#   bash scripts/setup.sh packages MODE   prints the packages MODE installs
# MERLADO_BUILD_DIR names the build folder of run and test (build by default).
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-run}
build=${MERLADO_BUILD_DIR:-build}

packages_for() {
    # The program: compiler, build tools, Qt and the faces the plates are drawn with.
    # lupdate and lrelease turn the translations into the catalogues built into the program, and
    # Qt's own catalogues translate its standard buttons and dialogs.
    local list=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev qt6-svg-dev
                qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
                fonts-dejavu-core fonts-liberation fonts-comic-neue)
    if [ "$1" != run ]; then
        # The benchmarks, and PDF pages read back as text and pictures.
        list+=(libbenchmark-dev poppler-utils)
        # The quiz read over the AT-SPI bus: a private X display and session bus, the
        # accessibility bus and registry, their Python bindings, and real key presses.
        list+=(xvfb xauth dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0 python3-gi xdotool)
        # The window under a process limit is looked at through Xlib (threads_x11.py).
        list+=(libx11-6)
        # Full screen and the window's frame, as a window manager gives them.
        list+=(openbox)
        # The installed desktop entry, metainfo and man pages are checked with their own tools.
        list+=(desktop-file-utils appstream man-db binutils)
    fi
    if [ "$1" = sanitize ]; then
        # clang, its sanitizer and libFuzzer runtimes, and llvm-symbolizer for readable reports.
        list+=(clang-14 libclang-rt-14-dev llvm-14)
    fi
    printf '%s\n' "${list[@]}"
}

case "$mode" in
    run | test | sanitize) ;;
    packages)
        case "${2:-}" in
            run | test | sanitize) packages_for "$2"; exit 0 ;;
        esac ;&
    *)
        echo "usage: bash scripts/setup.sh run|test|sanitize|packages MODE" >&2; exit 2 ;;
esac

mapfile -t packages < <(packages_for "$mode")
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

case "$mode" in
    run)
        # The program alone: no tests, no benchmarks.
        cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
            -DMERLADO_BENCHMARKS=OFF
        cmake --build "$build" --target merlado
        [ "${MERLADO_NO_START:-0}" = 1 ] && exit 0
        # The program reads pruebas.pal from the folder it is started in.
        cd "$build/app" && exec ./merlado ;;
    test)
        cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
            -DMERLADO_BENCHMARKS=ON
        cmake --build "$build"
        cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure ;;
    sanitize)
        # The sanitizer options and leak suppressions come with each test (MERLADO_SANITIZER_ENV);
        # the soak gets fewer events, the sanitizers slowing every one down.
        CC=clang-14 CXX=clang++-14 cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DMERLADO_SANITIZE=ON -DMERLADO_FUZZ=ON -DMERLADO_BENCHMARKS=OFF
        cmake --build build-san
        cd build-san && QT_QPA_PLATFORM=offscreen MERLADO_SOAK_EVENTS=5000 \
            ASAN_SYMBOLIZER_PATH=/usr/bin/llvm-symbolizer-14 ctest --output-on-failure ;;
esac

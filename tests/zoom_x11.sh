#!/usr/bin/env bash
# The zoom tests in real X windows under a window manager (openbox), which is what answers
# full screen and places the frame: on a 1024 x 768 screen at pixel ratio 1, and on a
# 1920 x 1080 screen at QT_SCALE_FACTOR=2, where the window at 1x would not fit.
# usage: zoom_x11.sh TST_ZOOM
set -euo pipefail
program=$(readlink -f "$1")
status=0
for screen in "1024x768 1" "1920x1080 2"; do
    read -r size factor <<<"$screen"
    echo "== screen $size, QT_SCALE_FACTOR=$factor"
    xvfb-run -a -s "-screen 0 ${size}x24" env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$factor" \
        bash -c 'openbox >/dev/null 2>&1 & wm=$!; sleep 1; "$1"; status=$?; kill $wm; exit $status' \
        zoom "$program" || status=1
done
exit $status

#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the window benchmarks through a real X server (Xvfb at 1280 x 1024 with the openbox window
# manager), so every window is mapped, painted and sent to the server as on a user's desktop.
# Offscreen figures leave most of that out.
#
#   bench/windows/through-x.sh [build folder] [benchmark options...]
set -eu
build=${1:-build}
[ $# -gt 0 ] && shift
bench="$build/bench/windows/bench_windows"
[ -x "$bench" ] || { echo "no $bench: build the benchmarks first (./wordfolio bench)" >&2; exit 1; }
exec xvfb-run -a -s '-screen 0 1280x1024x24' sh -c '
    openbox >/dev/null 2>&1 &
    wm=$!
    sleep 1
    QT_QPA_PLATFORM=xcb "$@"
    status=$?
    kill $wm 2>/dev/null || true
    exit $status' through-x "$bench" "$@"

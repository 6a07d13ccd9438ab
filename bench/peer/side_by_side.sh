#!/usr/bin/env bash
# Our minute's drive at Low and at the default level beside SuperTuxKart's
# lowest settings, one after the other in the same run, so both meet the
# same machine and load. Needs a built tree (scripts/build) and a display:
#   xvfb-run -a -s "-screen 0 1920x1080x24" bench/peer/side_by_side.sh [build]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
bench/peer/supertuxkart_lowest.sh 3 30 1280x720
"$build"/vorlanta_bench --benchmark_filter='BM_CityDrive/quality:(1|3)/w:1280/h:720/driving:(0|1)' \
    --benchmark_counters_tabular=true
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"

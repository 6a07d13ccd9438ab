#!/bin/bash
# Instructions a headless city frame costs, on foot and driving, counted by
# callgrind: the same on a loaded machine as on an idle one. Two runs of each
# play, 5 s and 15 s after the first 2 s; their difference over 600 frames
# leaves the load and the start out.
#   bench/callgrind_frame.sh [BUILD_DIR]     (default: build)
set -euo pipefail
binary="$(realpath "${1:-build}")/vorlanta"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

play() {  # KIND SECONDS
    case "$1" in
        on_foot) printf 'load 2\nstep 2\nstep %s\nquit\n' "$2" ;;
        driving) printf 'load 2\nstep 2\ntouch Police_car_handle\nclick getInVehicle\nstep 1\n'
                 printf 'press button_VehicleAccelForward\nstep %s\nquit\n' "$2" ;;
    esac
}

instructions() {  # KIND SECONDS
    play "$1" "$2" > "$work/script"
    valgrind --tool=callgrind --callgrind-out-file="$work/out" "$binary" --headless \
        --prefs "$work/prefs_$1_$2.sqlite" --seed 3 --script "$work/script" 2>&1 >/dev/null |
        sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}

for kind in on_foot driving; do
    short=$(instructions "$kind" 5)
    long=$(instructions "$kind" 15)
    echo "$kind: $(((long - short) / 600)) instructions a frame"
done

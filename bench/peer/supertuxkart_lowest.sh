#!/usr/bin/env bash
# SuperTuxKart (Debian's supertuxkart) at its lowest graphics settings, run
# beside our own window benches on the same machine as a peer on the same
# software renderer. Prints one line per run with its average fps, then
# min / median / max over the runs. Skips (exit 0) when it is not installed.
# Needs a display: run under xvfb-run -a -s "-screen 0 1920x1080x24".
#   bench/peer/supertuxkart_lowest.sh [runs=3] [seconds=30] [size=1280x720]
set -euo pipefail
stk=$(command -v supertuxkart || echo /usr/games/supertuxkart)
if [ ! -x "$stk" ]; then
    echo "supertuxkart is not installed: skipped (apt-get install supertuxkart)"
    exit 0
fi
runs=${1:-3} seconds=${2:-30} size=${3:-1280x720}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
config=$home/.config/supertuxkart/config-0.10/config.xml

# A first start writes the default config as it opens (it is stopped after
# that: a one-second profile run does not always end); then the lowest level
# of the graphics slider is set in it: no dynamic lights (the simple
# pipeline), no effects, the fewest details.
HOME=$home timeout 20 "$stk" -w -s "$size" -t lighthouse --numkarts=1 --profile-time=1 >/dev/null 2>&1 || true
[ -f "$config" ] || { echo "supertuxkart wrote no config: skipped"; exit 0; }
sed -i -E \
    -e 's/enable_dynamic_lights="[a-z]+"/enable_dynamic_lights="false"/' \
    -e 's/enable_glow="[a-z]+"/enable_glow="false"/' \
    -e 's/enable_bloom="[a-z]+"/enable_bloom="false"/' \
    -e 's/enable_light_shaft="[a-z]+"/enable_light_shaft="false"/' \
    -e 's/enable_dof="[a-z]+"/enable_dof="false"/' \
    -e 's/light_scatter="[a-z]+"/light_scatter="false"/' \
    -e 's/geometry_level="[0-9]"/geometry_level="2"/' \
    -e 's/particles-effecs="[0-9]"/particles-effecs="0"/' \
    -e 's/animated-characters="[a-z]+"/animated-characters="false"/' \
    -e 's/shadows_resolution="[0-9]+"/shadows_resolution="0"/' \
    -e 's/swap-interval="[0-9]"/swap-interval="0"/' \
    "$config"

fps=()
for ((i = 1; i <= runs; ++i)); do
    line=$(HOME=$home "$stk" -w -s "$size" -t lighthouse --numkarts=1 --profile-time="$seconds" 2>&1 |
               grep -o 'Average FPS: [0-9.]*' | tail -1 || true)
    value=${line##* }
    [ -n "$value" ] || { echo "run $i: no figure"; continue; }
    echo "run $i: $value fps (load $(cut -d' ' -f1-3 /proc/loadavg))"
    fps+=("$value")
done
[ ${#fps[@]} -gt 0 ] || exit 0
printf '%s\n' "${fps[@]}" | sort -n | awk -v size="$size" '
    { v[NR] = $1 }
    END { printf "supertuxkart lowest, lighthouse, %s: min %.1f / median %.1f / max %.1f fps over %d runs\n",
                 size, v[1], v[int((NR + 1) / 2)], v[NR], NR }'

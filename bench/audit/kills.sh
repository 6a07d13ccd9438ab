#!/usr/bin/env bash
# SIGKILL during play at random moments; after each, the store must open
# clean (no damaged / cannot line) and hold a wallet at least the last one a
# finished frame wrote... here: just open clean and readable.
B=$1; N=${2:-30}; W=$(mktemp -d)/wk; mkdir -p $W
export XDG_CACHE_HOME=$W/cache
{ echo "load 2"; for i in $(seq 1 400); do echo "setstatic Garage_controller.moneys $i"; echo "step 0.1"; done; echo quit; } > $W/play.txt
printf 'pref moneys_save\nquit\n' > $W/check.txt
bad=0
for k in $(seq 1 $N); do
  $B --headless --seed $k --prefs $W/p.sqlite --script $W/play.txt >/dev/null 2>$W/err_play &
  pid=$!
  sleep $(python3 -c "import random; print(random.uniform(0.05, 2.0))")
  kill -KILL $pid 2>/dev/null; wait $pid 2>/dev/null
  out=$($B --headless --prefs $W/p.sqlite --script $W/check.txt 2>$W/err)
  if grep -qi "damaged\|cannot\|in-memory" $W/err || ! echo "$out" | grep -q "^int \|^none"; then bad=$((bad+1)); echo "kill $k: $(cat $W/err) $out"; fi
done
echo "kills: $N, misbehaving: $bad, aside files: $(ls $W | grep -c 'damaged\|foreign')"

#!/usr/bin/env bash
# Usage: case5.sh BINARY: a read-only folder and a full disk at start, as nobody
B=$1; W=$(mktemp -d)/w5; mkdir -p $W/store; chmod 755 "$(dirname "$W")"; chmod 755 $W
printf 'load 2\nsetstatic Garage_controller.moneys 500\nstep 2.5\nquit\n' > $W/a.txt
printf 'load 2\nstatic Garage_controller.moneys\nsetstatic Garage_controller.moneys 900\nstep 2.5\nquit\n' > $W/b.txt
chmod 644 $W/*.txt; chown -R nobody $W/store
as_nobody() { setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=/nonexistent XDG_CACHE_HOME=$W/cache "$@"; }
as_nobody $B --headless --prefs $W/store/p.sqlite --script $W/a.txt >/dev/null 2>&1
chmod 555 $W/store
out=$(as_nobody $B --headless --prefs $W/store/p.sqlite --script $W/b.txt 2>$W/err | tr '\n' ' '); rc=$?
echo "read-only folder: answers=[$out] said: $(grep -c 'cannot write to\|cannot use' $W/err) $(head -c 200 $W/err | tr '\n' ' ')"
chmod 755 $W/store
# full disk: a file size limit
out=$(as_nobody bash -c "trap '' XFSZ; ulimit -f 4; exec $B --headless --prefs $W/store/p.sqlite --script $W/b.txt" 2>$W/err | tr '\n' ' ')
echo "full disk: answers=[$out] said: $(head -c 300 $W/err | tr '\n' ' ')"

#!/usr/bin/env bash
B=$1; W=$(mktemp -d)/ws; mkdir -p $W; chmod 755 "$(dirname "$W")"; chmod 777 $W
export XDG_CACHE_HOME=$W/cache
printf 'load 2\nsetstatic Garage_controller.moneys 500\nstep 2.5\nquit\n' > $W/a.txt
printf 'load 2\nstatic Garage_controller.moneys\nstep 2.5\nquit\n' > $W/b.txt; chmod 644 $W/*.txt
as_nobody() { setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=/nonexistent XDG_CACHE_HOME=$W/cache "$@"; }
# read-only file
mkdir -p $W/rf; chown nobody $W/rf; as_nobody $B --headless --prefs $W/rf/p.sqlite --script $W/a.txt >/dev/null 2>&1; chmod 444 $W/rf/p.sqlite
out=$(as_nobody timeout 30 $B --headless --prefs $W/rf/p.sqlite --script $W/b.txt 2>$W/err | tr '\n' ' '); echo "read-only file: [$out] rc=${PIPESTATUS[0]} $(head -c 160 $W/err | tr '\n' ' ')"
# 1 MiB unreadable name, 20 starts
$B --headless --prefs $W/big.sqlite --script $W/a.txt >/dev/null 2>&1
for i in $(seq 1 20); do
  python3 - "$W/big.sqlite" <<'PY'
import sqlite3,sys
c=sqlite3.connect(sys.argv[1]); c.execute("insert or replace into prefs values('playername_save', 0, ?)", ('n'*(1<<20),)); c.commit()
PY
  printf 'load 2\nsetpref playername_save string Anna\nstep 0.1\nquit\n' > $W/n.txt
  $B --headless --prefs $W/big.sqlite --script $W/n.txt >/dev/null 2>&1
done
echo "1 MiB unreadable name x20: store $(du -k $W/big.sqlite | cut -f1) KB, kept rows $(sqlite3 $W/big.sqlite 'select count(*), max(dropped) from prefs_kept_aside')"
# store path a FIFO and a folder
mkfifo $W/fifo.sqlite; mkdir $W/dir.sqlite
for s in fifo.sqlite dir.sqlite; do out=$(timeout 30 $B --headless --prefs $W/$s --script $W/b.txt 2>$W/err | tr '\n' ' '); echo "$s: [$out] rc=${PIPESTATUS[0]} $(head -c 120 $W/err | tr '\n' ' ')"; done

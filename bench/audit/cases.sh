#!/usr/bin/env bash
# Usage: repro.sh BINARY ; prints one line per case
B=$1; W=$(mktemp -d)/w; mkdir -p $W; chmod 755 "$(dirname "$W")"
run() { timeout -s KILL ${T:-30} env "$@" < /dev/null; }
# Cache: make K with a first run
export XDG_CACHE_HOME=$W/cache
printf 'load 2\nstep 3\nquit\n' > $W/s_city.txt
printf 'load 2\nstep 3\nexists Police_car\nquit\n' > $W/s_play.txt
$B --headless --seed 1 --prefs $W/p0.sqlite --script $W/s_city.txt >/dev/null 2>&1
K=$(ls $W/cache/vorlanta/navmesh/*.navmesh)
# 1 folder
rm $K; mkdir -p $K/in
out=$(T=30 run HOME=/root $B --headless --seed 1 --prefs $W/p1.sqlite --script $W/s_play.txt 2>/dev/null | tr '\n' ' '); echo "case1 folder: rc=$? out=[$out]"
# 2 link to fifo
rm -rf $K; mkfifo $W/fifo; ln -s $W/fifo $K
out=$(T=20 run HOME=/root $B --headless --seed 1 --prefs $W/p2.sqlite --script $W/s_play.txt 2>/dev/null | tr '\n' ' '); echo "case2 fifo link: rc=${PIPESTATUS[0]} out=[$out]"
rm -f $K
# 4 new game over float wallet
printf 'setpref moneys_save float 12.5\nsetpref continue_save int 1\nquit\n' > $W/s4a.txt
printf 'step 2.5\nclick ButtonNewGame\nframes 1\nclick ButtonChoose_2\nstep 3\nclick ButtonRandomName\nclick ButtonStartGame\nframes 2\nquit\n' > $W/s4b.txt
$B --headless --prefs $W/p4.sqlite --script $W/s4a.txt >/dev/null 2>&1
$B --headless --prefs $W/p4.sqlite --script $W/s4b.txt >/dev/null 2>&1
echo "case4 kept aside rows: $(sqlite3 $W/p4.sqlite 'select count(*) from prefs_kept_aside' 2>&1) ; prefs=$(sqlite3 $W/p4.sqlite 'select key from prefs' | tr '\n' ' ')"
# 6 out of range
for v in 9223372036854775807 -5; do
  rm -f $W/p6.sqlite*
  $B --headless --prefs $W/p6.sqlite --script $W/s_city.txt >/dev/null 2>&1
  sqlite3 $W/p6.sqlite "update prefs set value=$v where key='moneys_save'"
  err=$($B --headless --prefs $W/p6.sqlite --script $W/s_city.txt 2>&1 >/dev/null | grep -c moneys_save)
  echo "case6 $v: now=$(sqlite3 $W/p6.sqlite "select value from prefs where key='moneys_save'") kept=$(sqlite3 $W/p6.sqlite "select value from prefs_kept_aside where key='moneys_save'" | tr '\n' ' ') said_lines=$err"
done
# 7 growth: 200 starts over a float wallet
rm -f $W/p7.sqlite*
$B --headless --prefs $W/p7.sqlite --script $W/s_city.txt >/dev/null 2>&1
for i in $(seq 1 200); do sqlite3 $W/p7.sqlite "update prefs set type=1, value=12.5 where key='moneys_save'"; $B --headless --prefs $W/p7.sqlite --script $W/s_city.txt >/dev/null 2>&1; done
echo "case7 rows after 200 starts: $(sqlite3 $W/p7.sqlite 'select count(*) from prefs_kept_aside') last: $(sqlite3 $W/p7.sqlite 'select * from prefs_kept_aside order by rowid desc limit 1' 2>&1)"
# 8 name 10 KB
rm -f $W/p8.sqlite*
name=$(head -c 10240 /dev/zero | tr '\0' 'n')
printf 'setpref playername_save string %s\nload 2\ntext text_player_name\nquit\n' "$name" > $W/s8.txt
echo "case8 shown chars: $($B --headless --prefs $W/p8.sqlite --script $W/s8.txt 2>/dev/null | sed -n 3p | tr -d '\n' | wc -c)"
# 10 relative HOME
mkdir -p $W/cwd && chmod 777 $W $W/cwd && chmod 644 $W/s_city.txt && cd $W/cwd && setpriv --reuid=65534 --regid=65534 --clear-groups env -u XDG_CACHE_HOME HOME=rel XDG_DATA_HOME=reldata $B --headless --script $W/s_city.txt >/dev/null 2>&1; echo "case10 (as nobody) files under cwd: $(find $W/cwd -type f | wc -l)"; cd /tmp

#!/usr/bin/env bash
B=$1; W=$(mktemp -d)/w4; mkdir -p $W
# 4 new game over float wallet
printf 'setpref moneys_save float 12.5\nsetpref continue_save int 1\nquit\n' > $W/s4a.txt
printf 'step 2.5\nclick ButtonNewGame\nframes 1\nclick ButtonChoose_2\nstep 3\nclick ButtonRandomName\nclick ButtonStartGame\nframes 2\nquit\n' > $W/s4b.txt
$B --headless --prefs $W/p4.sqlite --script $W/s4a.txt >/dev/null 2>&1
$B --headless --prefs $W/p4.sqlite --script $W/s4b.txt >/dev/null 2>&1
echo "case4 kept aside rows: $(sqlite3 $W/p4.sqlite 'select count(*) from prefs_kept_aside' 2>&1) ; prefs=$(sqlite3 $W/p4.sqlite 'select key from prefs' | tr '\n' ' ')"

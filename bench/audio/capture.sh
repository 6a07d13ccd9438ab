#!/usr/bin/env bash
# capture.sh BINARY OUTDIR: each scene's mix through OpenAL Soft's wave writer.
bin=$1; out=$2; mkdir -p "$out"
for scene in ${SCENES:-menu walk drive crash garage beach}; do
  printf '[general]\ndrivers=wave\nfrequency=44100\n[wave]\nfile=%s\n' "$out/$scene.wav" > "$out/alsoft_$scene.conf"
  ALSOFT_CONF="$out/alsoft_$scene.conf" ALSOFT_DRIVERS=wave ALSOFT_LOGLEVEL=0 \
    timeout 300 xvfb-run -a -s "-screen 0 1280x720x24" "$bin" --prefs :memory: --ads off --script "$(dirname "$0")/$scene.txt" > "$out/$scene.log" 2>&1
done

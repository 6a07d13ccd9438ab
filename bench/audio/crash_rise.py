#!/usr/bin/env python3
# crash_rise.py WAV: the loudest 150 ms against the median 150 ms of the 3 s before it.
import array, math, subprocess, sys
raw = subprocess.run(["sox", "-V0", sys.argv[1], "-t", "f32", "-c", "1", "-"], capture_output=True).stdout
x = array.array("f"); x.frombytes(raw)
w = 6615; hop = 1102
lv = [10 * math.log10(max(sum(v * v for v in x[i:i + w]) / w, 1e-12)) for i in range(0, len(x) - w, hop)]
k = max(range(len(lv)), key=lambda i: lv[i])
before = sorted(lv[max(0, k - 120):max(1, k - 10)])
print(f"loudest at {k * hop / 44100:.2f}s: {lv[k]:.1f} dBFS, engine before {before[len(before)//2]:.1f} dBFS, rise {lv[k] - before[len(before)//2]:.1f} dB")

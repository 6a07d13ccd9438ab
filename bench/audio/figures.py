#!/usr/bin/env python3
# figures.py DIR: peak, RMS, loudest 150 ms over the median, largest sample step of each scene's wav.
import array, math, subprocess, sys, os
d = sys.argv[1]
print(f"{'scene':7} {'peak dBFS':>9} {'RMS dBFS':>9} {'loudest150ms-median dB':>22} {'largest step':>12}")
for scene in ["menu", "walk", "drive", "crash", "garage", "beach"]:
    path = os.path.join(d, scene + ".wav")
    raw = subprocess.run(["sox", "-V0", path, "-t", "f32", "-c", "1", "-"], capture_output=True).stdout
    x = array.array("f"); x.frombytes(raw)
    n = len(x)
    if n == 0: print(scene, "empty"); continue
    peak = max(abs(v) for v in x)
    rms = math.sqrt(sum(v * v for v in x) / n)
    w = 6615
    levels = []
    for i in range(0, n - w, w // 2):
        s = sum(v * v for v in x[i:i + w]) / w
        levels.append(10 * math.log10(max(s, 1e-12)))
    levels_sorted = sorted(levels)
    rise = levels_sorted[-1] - levels_sorted[len(levels_sorted) // 2]
    step = max(abs(x[i] - x[i - 1]) for i in range(1, n))
    db = lambda a: 20 * math.log10(max(a, 1e-9))
    print(f"{scene:7} {db(peak):9.1f} {db(rms):9.1f} {rise:22.1f} {step:12.3f}")

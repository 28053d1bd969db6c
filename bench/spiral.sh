# The generator at the largest n and the solutions on its test; the quadratic solution on
# two walks that never touch themselves, 10000 and 40000 steps (about 16 times apart in
# time, the larger one past a usual 1-second limit).
measure "spiral-gen 429497" "$BIN/spiral-gen" 429497 >"$WORK/spiral-429497.txt"
for p in spiral-solution spiral-solution-segments spiral-solution-d spiral-solution-b; do
  measure "$p, n = 429497" "$BIN/$p" <"$WORK/spiral-429497.txt" >/dev/null
done
for n in 10000 40000; do
  "$BIN/spiral-gen" "$n" >"$WORK/spiral-$n.txt"
  measure "spiral-solution-slow, n = $n (answer YES)" "$BIN/spiral-solution-slow" \
    <"$WORK/spiral-$n.txt" >"$WORK/spiral-$n.out"
  grep -qx YES "$WORK/spiral-$n.out"
done

# The generator at the largest n and the solutions on its test; then the quadratic solution
# against the reference on two walks that never touch themselves, 10000 and 100000 steps
# (about 100 times apart in time, the larger one far past a usual 1-second limit), with its
# time as a multiple of the reference's in the same run.
measure "spiral-gen 429497" "$BIN/spiral-gen" 429497 >"$WORK/spiral-429497.txt"
for p in spiral-solution spiral-solution-segments spiral-solution-d spiral-solution-b; do
  measure "$p, n = 429497" "$BIN/$p" <"$WORK/spiral-429497.txt" >/dev/null
done
for n in 10000 100000; do
  "$BIN/spiral-gen" "$n" >"$WORK/spiral-$n.txt"
  measure_wall reference "spiral-solution, n = $n" "$BIN/spiral-solution" \
    <"$WORK/spiral-$n.txt" >/dev/null
  measure_wall slow "spiral-solution-slow, n = $n (answer YES)" "$BIN/spiral-solution-slow" \
    <"$WORK/spiral-$n.txt" >"$WORK/spiral-$n.out"
  grep -qx YES "$WORK/spiral-$n.out"
  ratio "spiral-solution-slow / spiral-solution, n = $n:" "$slow" "$reference"
done

# The slow solution grows with the step counts: one set insertion per step, 4 * min(counts)
# steps, almost all of them at new positions here (counts 10^7: about 1.4 GB).
for times in 100000 1000000 10000000; do
  echo "3 5 $times $times" >"$WORK/twowalks.txt"
  measure "twowalks-solution-slow, steps 3 and 5, counts $times" \
    "$BIN/twowalks-solution-slow" <"$WORK/twowalks.txt" >/dev/null
done

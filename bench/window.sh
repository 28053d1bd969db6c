# The maximal window test (1,100,030 bytes): the generator, a plain read of the same bytes
# for comparison, the start-up of a solution alone, and the four solutions, three runs each.
for run in 1 2 3; do
  measure "window-gen" "$BIN/window-gen" >"$WORK/window.txt"
done
for run in 1 2 3; do
  measure "plain read: cat" cat <"$WORK/window.txt" >/dev/null
  measure "plain read: wc -w" wc -w <"$WORK/window.txt" >/dev/null
  measure "window-solution, empty input (start-up)" "$BIN/window-solution" </dev/null >/dev/null
done
for prog in window-solution window-solution-wrong-bound window-solution-wrong-equal \
            window-solution-wrong-overflow; do
  for run in 1 2 3; do
    measure "$prog" "$BIN/$prog" <"$WORK/window.txt" >"$WORK/window.out"
  done
  echo "    answer: $(cat "$WORK/window.out")"
done

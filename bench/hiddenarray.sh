# The interactor and the reference solution over a full dialogue at the largest n.
awk 'BEGIN { n = 100004; print n; s = 12345;
             for (i = 1; i <= n; i++) { s = (s * 1103515245 + 12345) % 2147483648;
                                        printf "%d%s", s % 1000000001, (i < n ? " " : "\n") } }' \
  > "$WORK/hiddenarray.txt"
interact "hiddenarray-interactor + hiddenarray-solution, n = 100004" \
  "$BIN/hiddenarray-interactor" "$WORK/hiddenarray.txt" "$WORK/hiddenarray.out" -- "$BIN/hiddenarray-solution"

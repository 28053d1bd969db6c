# maskarrays-gen at its largest: the most cases (with the most partition draws per case)
# and the most values in the fewest cases.
measure "maskarrays-gen 1 1 30" "$BIN/maskarrays-gen" 1 1 30 >"$WORK/maskarrays.txt"
measure "maskarrays-gen 1 1 2" "$BIN/maskarrays-gen" 1 1 2 >"$WORK/maskarrays.txt"
measure "maskarrays-gen 20 20 2" "$BIN/maskarrays-gen" 20 20 2 >"$WORK/maskarrays.txt"
measure "maskarrays-gen 1 200000 2" "$BIN/maskarrays-gen" 1 200000 2 >"$WORK/maskarrays.txt"
measure "maskarrays-gen 200000 200000 2" "$BIN/maskarrays-gen" 200000 200000 2 >"$WORK/maskarrays.txt"
# An empty length range (max_length below min_length): ends at the first draw with the
# library's failure (exit code 3, its text on standard error) and writes nothing.
measure "maskarrays-gen 200000 1 2 (fails)" "$BIN/maskarrays-gen" 200000 1 2 >"$WORK/maskarrays.txt" ||
  [ $? -eq 3 ]

# Grid rows: both solutions on 100 by 100 tables, the largest their arrays hold.
#   shared:       every row holds the values 1..10, which every row shares, and 90 of its own
#   permutations: every row a permutation of 1..100
# The repair search clears the first; on the second it keeps moving the same values back and
# forth, so it runs until its 0.9 s budget ends it.

# A Lehmer generator in awk: exact in double arithmetic, the same under any awk.
gridrows_permutations() {
  awk 'BEGIN {
    x = 5102; print 100, 100
    for (i = 0; i < 100; i++) {
      for (j = 0; j < 100; j++) p[j] = j + 1
      for (j = 99; j > 0; j--) { x = (x * 48271) % 2147483647; k = x % (j + 1); t = p[j]; p[j] = p[k]; p[k] = t }
      line = p[0]; for (j = 1; j < 100; j++) line = line " " p[j]; print line
    }
  }'
}

gridrows_shared() {
  awk 'BEGIN {
    print 100, 100
    for (i = 0; i < 100; i++) {
      line = ""
      for (j = 0; j < 90; j++) line = line (1000 + i * 100 + (j * 37) % 90) " "
      line = line "10"; for (v = 9; v >= 1; v--) line = line " " v; print line
    }
  }'
}

gridrows_shared >"$WORK/gridrows-shared.txt"
gridrows_permutations >"$WORK/gridrows-permutations.txt"
for table in shared permutations; do
  for prog in gridrows-solution-naive gridrows-solution-wrong; do
    measure "$prog, $table" "$BIN/$prog" <"$WORK/gridrows-$table.txt" >"$WORK/gridrows.out"
    echo "    answer: $(head -c 10 "$WORK/gridrows.out" | head -n 1)"
  done
done

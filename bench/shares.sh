# The sharing solutions on 100000 positions: a generated test (a flat tail, where only
# position 1 hands anything on) and a settled list where every position that has proper
# multiples passes a surplus on, the most work for the simulation.
"$BIN/shares-gen" 100000 >"$WORK/shares-flat.txt"
awk 'BEGIN { n = 100000; m = 1000000
             for (i = 2; i <= n; i++) held[i] = m
             for (i = 2; i <= n; i++) {
               c = int(n / i) - 1
               if (c > 0) { a[i] = held[i] - c; for (j = 2 * i; j <= n; j += i) held[j]++ }
               else a[i] = held[i]
             }
             print n; printf "1"; for (i = 2; i <= n; i++) printf " %d", a[i]; printf "\n" }' \
  >"$WORK/shares-busy.txt"
for prog in shares-solution-simulation shares-solution-formula shares-solution-wrong; do
  measure "$prog, shares-gen 100000" "$BIN/$prog" <"$WORK/shares-flat.txt" >/dev/null
  measure "$prog, every surplus passed on, n = 100000" "$BIN/$prog" <"$WORK/shares-busy.txt" >/dev/null
done

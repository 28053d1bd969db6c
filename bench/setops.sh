# The three set-operation generators; each writes its full 200000-operation test.
measure "setops-gen-bigvalues" "$BIN/setops-gen-bigvalues" >"$WORK/setops-bigvalues.txt"
measure "setops-gen-bigvalues 12345" "$BIN/setops-gen-bigvalues" 12345 >"$WORK/setops-bigvalues.txt"
measure "setops-gen-cycles" "$BIN/setops-gen-cycles" >"$WORK/setops-cycles.txt"
measure "setops-gen-divisors" "$BIN/setops-gen-divisors" >"$WORK/setops-divisors.txt"

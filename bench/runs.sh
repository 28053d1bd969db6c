# The largest runs test (seven strings, 200000 characters) and its answers.
measure "runs-gen 7" "$BIN/runs-gen" 7 >"$WORK/runs.txt"
measure "runs-solution, runs-gen 7" "$BIN/runs-solution" <"$WORK/runs.txt" >/dev/null

# The interactor and the reference solution over a full dialogue at the largest n.
awk 'BEGIN { n = 100004; print n; s = 12345;
             for (i = 1; i <= n; i++) { s = (s * 1103515245 + 12345) % 2147483648;
                                        printf "%d%s", s % 1000000001, (i < n ? " " : "\n") } }' \
  > "$WORK/hiddenarray.txt"
interact "hiddenarray-interactor + hiddenarray-solution, n = 100004" \
  "$BIN/hiddenarray-interactor" "$WORK/hiddenarray.txt" "$WORK/hiddenarray.out" -- "$BIN/hiddenarray-solution"

# The interactor alone, replaying the contestant's side of that dialogue from a file: the
# reference solution's output is recorded once (tee between the two, joined by a fifo), then
# fed to the interactor on standard input with its replies going to /dev/null. Its cost is
# counted in instructions under callgrind when valgrind is installed (steady from run to
# run), otherwise timed.
rm -f "$WORK/hiddenarray.fifo"
mkfifo "$WORK/hiddenarray.fifo"
recorded=0
"$BIN/hiddenarray-solution" <"$WORK/hiddenarray.fifo" | tee "$WORK/hiddenarray.dialogue" |
  "$BIN/hiddenarray-interactor" "$WORK/hiddenarray.txt" "$WORK/hiddenarray.out" \
    >"$WORK/hiddenarray.fifo" 2>"$WORK/hiddenarray.err" || recorded=$?
rm -f "$WORK/hiddenarray.fifo"
if [ "$recorded" -ne 0 ]; then
  echo "hiddenarray: recording the dialogue failed (exit $recorded): $(cat "$WORK/hiddenarray.err")"
  exit 1
fi
echo "hiddenarray-interactor replaying the recorded dialogue ($(wc -c <"$WORK/hiddenarray.dialogue") bytes)"
# The programs re-execute themselves to get a 256 MB stack, which valgrind cannot follow:
# under it they start with that stack already in place.
if command -v valgrind >/dev/null 2>&1 && (ulimit -s 262144) 2>/dev/null; then
  (ulimit -s 262144
   exec valgrind --tool=callgrind --callgrind-out-file=/dev/null \
     "$BIN/hiddenarray-interactor" "$WORK/hiddenarray.txt" "$WORK/hiddenarray.out" \
     <"$WORK/hiddenarray.dialogue" >/dev/null 2>"$WORK/hiddenarray.callgrind") || {
    echo "    replay failed:"; sed 's/^/    /' "$WORK/hiddenarray.callgrind"; exit 1; }
  grep -q '^ok Array was guessed correctly$' "$WORK/hiddenarray.callgrind"
  awk '/Collected :/ { printf "    %s instructions (callgrind)\n", $NF }' "$WORK/hiddenarray.callgrind"
fi
# Its verdict line goes to a file, not among the figures.
measure "    replay, timed" sh -c 'exec "$0" "$1" "$2" 2>"$3"' "$BIN/hiddenarray-interactor" \
  "$WORK/hiddenarray.txt" "$WORK/hiddenarray.out" "$WORK/hiddenarray.err" \
  <"$WORK/hiddenarray.dialogue" >/dev/null
grep -q '^ok Array was guessed correctly$' "$WORK/hiddenarray.err"

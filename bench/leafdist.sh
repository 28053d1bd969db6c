# Leaf distances: leafdist-solution against the stand-in judge of the tests, which answers
# every query with one flushed line, so each query is a full round trip between the two.
#   star: centre 1 and 100000 vertices, 99999 queries
#   path: 100000 vertices in a line, a walk 100000 calls deep and 2 queries

# The judge is built with the tests; a build without them gets it compiled here, with the
# build's own compiler.
leafdist_judge="$BUILD_DIR/tests/leafdist_judge"
if [ ! -x "$leafdist_judge" ]; then
  leafdist_cxx="$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$BUILD_DIR/CMakeCache.txt")"
  leafdist_judge="$WORK/leafdist_judge"
  "${leafdist_cxx:-c++}" -std=c++17 -O2 -o "$leafdist_judge" "$root/tests/leafdist/leafdist_judge.cpp"
fi
# The judge's test file: n, k, the parents of vertices 2..n, the weights of their edges.
awk 'BEGIN { n = 100000; print n, 0
  for (v = 2; v <= n; v++) printf "1%s", (v < n ? " " : "\n")
  for (v = 2; v <= n; v++) printf "%d%s", v % 1000 + 1, (v < n ? " " : "\n") }' >"$WORK/leafdist-star.txt"
awk 'BEGIN { n = 100000; print n, 0
  for (v = 2; v <= n; v++) printf "%d%s", v - 1, (v < n ? " " : "\n")
  for (v = 2; v <= n; v++) printf "%d%s", v % 1000 + 1, (v < n ? " " : "\n") }' >"$WORK/leafdist-path.txt"

for shape in star path; do
  echo "leafdist-solution, $shape of 100000 vertices"
  status=0
  "$TOOLS/interact" --timeout 600 "$leafdist_judge" "$WORK/leafdist-$shape.txt" "$WORK/leafdist.log" \
    -- "$BIN/leafdist-solution" >"$WORK/leafdist.summary" 2>"$WORK/leafdist.judge" || status=$?
  sed 's/^/    /' "$WORK/leafdist.judge" "$WORK/leafdist.summary"
  if [ "$status" -ne 0 ]; then
    echo "leafdist: the dialogue on the $shape ended with interact's exit code $status" >&2
    exit 1
  fi
  if [ "$shape" = star ]; then
    queries=$(($(wc -l <"$WORK/leafdist.log") - 1))
    awk -v q="$queries" '/^wall:/ { printf "    %.1f us per query (wall / %d queries)\n", $2 / q * 1e6, q }' \
      "$WORK/leafdist.summary"
  fi
done

# The path's walk is the deepest recursion of all the programs. The smallest stack limit it
# completes with, as `ulimit -s` sets it (soft and hard alike, so the program cannot raise
# it), in 64 KB steps; below it the program dies of SIGSEGV.
stack_runs() {
  "$TOOLS/interact" --timeout 60 "$leafdist_judge" "$WORK/leafdist-path.txt" "$WORK/leafdist.log" \
    -- bash -c 'ulimit -s "$1" && exec "$2"' stack "$1" "$BIN/leafdist-solution" >/dev/null 2>&1
}
low=0 high=65536  # KB: the path fails with low (or low is untried), completes with high
if ! stack_runs "$high"; then
  echo "leafdist: the path does not complete with a stack limit of $high KB" >&2
  exit 1
fi
while [ $((high - low)) -gt 64 ]; do
  mid=$(((low + high) / 128 * 64))
  if stack_runs "$mid"; then high=$mid; else low=$mid; fi
done
echo "    smallest stack limit that the path completes with: $high KB (ulimit -s)"

# flights-gen at its largest test; its line on standard error goes to a file, not among the figures.
measure "flights-gen 1000 1000" sh -c 'exec "$0" 1000 1000 2>"$1"' "$BIN/flights-gen" "$WORK/flights.err" >"$WORK/flights.txt"

# smoothq-gen at its largest test.
measure "smoothq-gen 100000 100000 1 1 100000" "$BIN/smoothq-gen" 100000 100000 1 1 100000 >"$WORK/smoothq.txt"

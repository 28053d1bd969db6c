# Helpers for the bench scripts, sourced by bench/run.
#   measure LABEL CMD [ARGS...]   runs CMD with the caller's redirections, prints its figures
#   interact LABEL JUDGE... -- CONTESTANT...   a dialogue, with the figures of both sides
#   measure_wall, ratio                        a slow program's time as a multiple of another's
measure() {
  local label="$1"
  shift
  "$TOOLS/measure" --label "$label" "$@"
}

interact() {
  local label="$1"
  shift
  echo "$label"
  "$TOOLS/interact" --timeout 600 "$@" 2>&1 | sed "s/^/    /"
}

# measure_wall VAR LABEL CMD [ARGS...]   as measure, and stores the wall time in seconds in VAR
measure_wall() {
  local var="$1" label="$2" rc=0
  shift 2
  measure "$label" "$@" 2>"$WORK/measure.err" || rc=$?
  cat "$WORK/measure.err" >&2
  printf -v "$var" '%s' "$(tail -n 1 "$WORK/measure.err" | sed -n 's/.* wall *\([0-9.]*\) s .*/\1/p')"
  return "$rc"
}

# ratio TEXT A B   prints TEXT and A / B, the quotient of two times from one run
ratio() {
  awk -v text="$1" -v a="$2" -v b="$3" 'BEGIN { printf "%s %.0f times\n", text, a / b }'
}

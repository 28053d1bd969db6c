# Helpers for the bench scripts, sourced by bench/run.
#   measure LABEL CMD [ARGS...]   runs CMD with the caller's redirections, prints its figures
#   interact LABEL JUDGE... -- CONTESTANT...   a dialogue, with the figures of both sides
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

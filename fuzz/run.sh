#!/bin/bash
# Seeds and runs the fuzz targets of the sanitizer build.
#
#   fuzz/run.sh [SECONDS [TARGET...]]
#
# SECONDS per target (default 60); TARGETs among map_record, maze_text,
# high_scores, datafile and replay (default all five). BUILD (default build-sanitize)
# names the build directory, made by scripts/test or by
#   CC=clang CXX=clang++ cmake -S . -B build-sanitize -DGLOOMHAUNT_SANITIZE=ON
# Each target's corpus grows in BUILD/fuzz/corpus/TARGET from run to run,
# seeded from the built-in mazes, maze files, kiv.hsc files, the datafiles
# and the replay set.
# A fault leaves its input in BUILD/fuzz/crashes/TARGET/ and the script fails:
# make it a regression input (fuzz/regressions/TARGET/) once it is mended.
# Prints executions and their rate per target. FUZZ_SEED fixes libFuzzer's
# random seed (scripts/test uses 1; by default each run picks its own).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build-sanitize}
SECONDS_EACH=${1:-60}
shift || true
TARGETS=("$@")
[ ${#TARGETS[@]} -gt 0 ] || TARGETS=(map_record maze_text high_scores datafile replay)
FUZZ="$BUILD/fuzz"
RUN="$BUILD/run"
MAPS="$BUILD/assets/mazes"  # the built-in mazes as the build compiled them for maps.dat
for t in "${TARGETS[@]}"; do
  [ -x "$FUZZ/fuzz_$t" ] || { echo "fuzz: no $FUZZ/fuzz_$t (build with clang and -DGLOOMHAUNT_SANITIZE=ON)" >&2; exit 1; }
done

seed() {  # target dir
  local t=$1 dir=$2 f i
  mkdir -p "$dir"
  case $t in
    map_record)
      for f in "$MAPS"/[0-9][0-9].map; do
        # steering bytes after the record: difficulty, then Kiv's keys
        { cat "$f"; printf '\001\010\010\010\002\002\004\004\001\001\010\010'; } >"$dir/$(basename "$f")"
      done ;;
    maze_text)
      cp assets/mazes/[0-9][0-9].txt "$dir/"
      cp "$MAPS/01.map" "$dir/01.map"
      "$BUILD/tools/maze/gloomhaunt-maze" dump "$dir/01.map" "$dir/01-dump.txt" ;;
    high_scores)
      for i in $(seq 15); do printf '\x39\x30\0\0\x07\0\0\0Kiv-Killer\0\0\0\0\0\0'; done >"$dir/table.hsc"
      printf '\x10\0\0\0\x02\0\0\0Sixteen-letters!' >"$dir/short.hsc" ;;
    datafile)
      "$BUILD/tests/make_damaged_datafiles" --fuzz-seeds "$RUN" "$dir" ;;
    replay)
      cp tests/replays/*.ghr "$dir/" ;;
  esac
}

# fuzz_one TARGET: one target's run; prints its summary, fails on a fault.
fuzz_one() {
  local t=$1 corpus="$FUZZ/corpus/$1" crashes="$FUZZ/crashes/$1" log="$FUZZ/fuzz_$1.log"
  local seeds status=0 runs rate
  seeds=$(mktemp -d)
  seed "$t" "$seeds"
  mkdir -p "$corpus" "$crashes"
  # The maze tool prints every complaint: keep the target's own output out.
  local extra=()
  [ "$t" = maze_text ] && extra=(-close_fd_mask=3)
  [ "$t" = datafile ] && extra=(-max_len=65536)
  if ! "$FUZZ/fuzz_$t" "$corpus" "$seeds" -max_total_time="$SECONDS_EACH" -timeout=10 \
      -rss_limit_mb=2048 -artifact_prefix="$crashes/" -print_final_stats=1 -seed="${FUZZ_SEED:-0}" "${extra[@]}" \
      >"$log" 2>&1; then
    echo "fuzz_$t: FAULT, input in $crashes/ (log $log)"
    grep -m5 -E 'ERROR|SUMMARY|runtime error' "$log" || tail -n 20 "$log"
    status=1
  fi
  runs=$(grep -m1 '^stat::number_of_executed_units' "$log" | awk '{print $2}')
  rate=$(grep -m1 '^stat::average_exec_per_sec' "$log" | awk '{print $2}')
  echo "fuzz_$t: ${runs:-?} executions in ${SECONDS_EACH} s, ${rate:-?} a second"
  rm -rf "$seeds"
  return $status
}

# The targets run side by side, each for its full time; their summaries are
# printed in the order the targets were named.
pids=()
for t in "${TARGETS[@]}"; do
  mkdir -p "$FUZZ"
  fuzz_one "$t" >"$FUZZ/fuzz_$t.summary" 2>&1 &
  pids+=($!)
done
status=0
failed=0
for i in "${!TARGETS[@]}"; do
  if ! wait "${pids[$i]}"; then
    status=1
    failed=$((failed + 1))
  fi
  cat "$FUZZ/fuzz_${TARGETS[$i]}.summary"
done
echo "fuzz: $((${#TARGETS[@]} - failed)) passed, $failed failed"
exit $status

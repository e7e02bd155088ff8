#!/bin/bash
# Damaged and crafted datafiles, each put in place of its good file in turn:
# every start stops with the message naming the file and exit status 1,
# before graphics mode, and none ends in a signal.
source "$(dirname "$0")/lib.sh"

e2e_setup
corpus="$WORK/corpus"
"$BUILD_DIR/tests/make_damaged_datafiles" . "$corpus" || fail "cannot make the corpus"
cases=0
for dir in "$corpus"/*/; do
  label=$(basename "$dir")
  file=$(ls "$dir")
  mv "$file" "$file.good"
  cp "$dir/$file" "$file"
  # A hang would be a fault too: a start that reached the title would wait
  # for input, so the limit is generous but bounded.
  HOME="$WORK" timeout -s KILL "$E2E_TIMEOUT" ./gloomhaunt >stdout.txt 2>stderr.txt </dev/null
  status=$?
  mv "$file.good" "$file"
  last=$(tail -n 1 stdout.txt)
  [ "$status" -lt 128 ] || fail "$label: ended by signal $((status - 128))"
  expect_eq 1 "$status" "$label: exit status"
  case "$last" in
    "Error: Cannot load file $file" | "Error: Wrong contents in file $file: $file "*) ;;
    *) fail "$label: last line '$last'" ;;
  esac
  cases=$((cases + 1))
done
note "$cases damaged datafiles, each stopped with its message"
[ "$cases" -ge 60 ] || fail "only $cases cases in the corpus"
[ -f kiv.hsc ] && fail "kiv.hsc written after a fatal error"
e2e_pass

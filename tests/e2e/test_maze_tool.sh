#!/bin/bash
# The maze tool takes and refuses the same map files in "dump" and "check":
# a map file is exactly one 996-byte record.
source "$(dirname "$0")/lib.sh"

e2e_setup --no-display
TOOL="$BUILD_DIR/tools/maze/gloomhaunt-maze"
[ -x "$TOOL" ] || fail "no maze tool at $TOOL"
"$TOOL" compile "$SOURCE_DIR/assets/mazes/01.txt" whole.map 2>tool.err || fail "compile: $(cat tool.err)"
head -c 995 whole.map >short.map
{ cat whole.map; printf 'x'; } >long.map

for case in whole:0 short:1 long:1; do
  name=${case%%:*} want=${case##*:}
  note "$name.map ($(stat -c %s $name.map) bytes): dump and check both give $want"
  "$TOOL" dump $name.map >/dev/null 2>tool.err
  expect_eq "$want" "$?" "dump of $name.map ($(cat tool.err))"
  "$TOOL" check $name.map 2>tool.err
  expect_eq "$want" "$?" "check of $name.map ($(cat tool.err))"
done

# playtest: a corridor Kiv clears alone (the monster is shut in a room of its
# own) in exactly 37 of his 40 ms steps on Easy: 9 tiles of 4 steps, then one
# step off the last dot.
{
  printf 'monsters 1\ntiles\n'
  printf '######################\n#K.........###########\n'
  printf '######################\n#H ###################\n'
  for i in $(seq 18); do printf '######################\n'; done
} >corridor.txt
"$TOOL" playtest corridor.txt --difficulty easy --runs 5 >playtest.out 2>tool.err
expect_eq 0 "$?" "playtest of the corridor ($(cat tool.err))"
expect_eq "easy 5/5 1.5 0.00" "$(awk '$1 == "easy" {print $1, $2, $3, $4}' playtest.out)" \
  "the corridor's line ($(cat playtest.out))"

note "a built-in maze by its number, and a maze the checker refuses"
"$TOOL" playtest 1 --difficulty normal --runs 2 >playtest.out 2>tool.err
expect_eq 0 "$?" "playtest 1 ($(cat tool.err))"
grep -qx 'built-in maze 1' playtest.out || fail "maze 1 not named: $(cat playtest.out)"
sed 's/^monsters 1/monsters 0/' corridor.txt >no_monsters.txt
"$TOOL" playtest no_monsters.txt --runs 1 >playtest.out 2>tool.err
expect_eq 1 "$?" "playtest of a refused maze"
grep -q 'not played: refused by check: monster count 0' playtest.out || fail "no refusal: $(cat playtest.out)"

# Bad arguments: one line saying what is wrong, and a non-zero status.
for args in "corridor.txt --difficulty medium" "corridor.txt --runs 0" "corridor.txt --runs" \
    "missing.txt" "" "corridor.txt --seed x" "corridor.txt --player nobody"; do
  "$TOOL" playtest $args >/dev/null 2>tool.err
  status=$?
  [ "$status" -ne 0 ] || fail "playtest $args: status 0"
  expect_eq 1 "$(wc -l <tool.err)" "lines of error for playtest $args ($(cat tool.err))"
done

note "replay: the replay set verified, and recordings that cannot be played refused in one line"
"$TOOL" replay --verify "$SOURCE_DIR"/tests/replays/*.ghr >replay.out 2>tool.err
expect_eq 0 "$?" "replay --verify of the set ($(cat tool.err))"
grep -q 'the result is the one recorded' replay.out || fail "no verdict: $(cat replay.out)"
grep -Eq '^  2 +[0-9]+ +[0-9]+ +[0-9]+ +[0-9.]+$' replay.out || fail "no line for maze 2: $(cat replay.out)"
good="$SOURCE_DIR/tests/replays/hard-maze-1-lost.ghr"
head -c 40 "$good" >cut.ghr
sed 's/1\.01/9.99/' "$good" >other-version.ghr
printf 'GHRP\001\000' >empty-runs.ghr
for bad in cut.ghr other-version.ghr empty-runs.ghr missing.ghr; do
  "$TOOL" replay --verify "$bad" >/dev/null 2>tool.err
  expect_eq 1 "$?" "status of replay $bad"
  expect_eq 1 "$(wc -l <tool.err)" "lines of error for replay $bad ($(cat tool.err))"
done
grep -q 'version 9.99' <("$TOOL" replay other-version.ghr 2>&1) || fail "other version not named"
e2e_pass

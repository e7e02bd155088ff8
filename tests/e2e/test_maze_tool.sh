#!/bin/bash
# The maze tool as a maze maker meets it: one verdict from check and compile
# on every broken maze of maze_faults/, a maker's files never written over,
# map files taken alike by dump and check, its conventions, and playtest.
source "$(dirname "$0")/lib.sh"

e2e_setup --no-display
TOOL="$BUILD_DIR/tools/maze/gloomhaunt-maze"
[ -x "$TOOL" ] || fail "no maze tool at $TOOL"
FAULTS="$(cd "$(dirname "$0")" && pwd)/maze_faults"
tool() { timeout 60 "$TOOL" "$@"; }  # a hang fails the test, never blocks it

note "broken mazes: check and compile give the same one message and status; compile writes nothing"
mkdir faults
cp "$FAULTS"/* faults/
cd faults || fail "no faults folder"
mkdir a-directory
mkfifo a-named-pipe
ln -s /dev/zero endless-device
head -c 70000 /dev/zero | tr '\0' '#' >too-large.txt
while IFS='|' read -r file status message; do
  [[ -z "$file" || "$file" == \#* ]] && continue
  tool check "$file" 2>check.err
  expect_eq "$status" "$?" "status of check $file"
  expect_eq "$message" "$(cat check.err)" "message of check $file"
  tool compile "$file" "$WORK/out.map" 2>compile.err
  expect_eq "$status" "$?" "status of compile $file"
  expect_eq "$message" "$(cat compile.err)" "message of compile $file"
  if [ "$status" = 0 ]; then
    tool check "$WORK/out.map" || fail "compile of $file wrote a map check refuses"
  else
    [ ! -e "$WORK/out.map" ] || fail "compile of $file wrote a map"
  fi
  rm -f "$WORK/out.map"
done <expected
cd "$WORK" || fail "cd $WORK"

note "a maker's files: an output that is an input is refused, even with --force and through links"
cp "$FAULTS/byte-order-mark.txt" mine.txt
cp mine.txt mine.kept
ln -s mine.txt link.txt
ln mine.txt hard.txt
for out in mine.txt link.txt hard.txt; do
  for force in "" --force; do
    tool compile $force mine.txt $out 2>tool.err
    expect_eq 1 "$?" "status of compile $force mine.txt $out"
    expect_eq "$out: is the input mine.txt itself: name another file to write" "$(cat tool.err)" \
      "message of compile $force mine.txt $out"
  done
done
cmp -s mine.txt mine.kept || fail "mine.txt was changed"
tool compile mine.txt mine.map || fail "compile mine.txt mine.map"
tool dump --force mine.map mine.map 2>tool.err
expect_eq 1 "$?" "status of dump onto its own map file"

note "an existing file is replaced only with --force, and then keeps its links"
echo "// my notes" >notes.txt
ln -s notes.txt notes-link.txt
tool dump mine.map notes.txt 2>tool.err
expect_eq 1 "$?" "status of dump over an existing text"
expect_eq "notes.txt: already exists: give --force to replace it" "$(cat tool.err)" "message of dump over a text"
expect_eq "// my notes" "$(cat notes.txt)" "notes.txt after a refused dump"
tool compile mine.txt mine.map 2>tool.err
expect_eq 1 "$?" "status of compile over an existing map file"
tool dump --force mine.map notes-link.txt || fail "dump --force over notes-link.txt"
[ -L notes-link.txt ] || fail "the link was replaced by a file"
tool compile notes.txt again.map || fail "the dumped text does not compile: $(cat notes.txt)"
cmp -s mine.map again.map || fail "the dumped text compiles to another maze"

note "a failed write says why"
mkdir locked
chmod 555 locked
runner=()
if [ "$(id -u)" = 0 ]; then
  chmod 755 "$WORK"
  chmod a+r mine.txt
  runner=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
"${runner[@]}" "$TOOL" compile mine.txt locked/mine.map 2>tool.err
expect_eq 1 "$?" "status of compile into a locked directory"
expect_eq "locked/mine.map: cannot write it: Permission denied" "$(cat tool.err)" "message of a failed write"

note "map files: exactly one 996-byte record, for dump and check alike"
head -c 995 mine.map >short.map
{ cat mine.map; printf 'x'; } >long.map
for case in mine:0 short:1 long:1; do
  name=${case%%:*} want=${case##*:}
  tool dump $name.map >/dev/null 2>tool.err
  expect_eq "$want" "$?" "dump of $name.map ($(cat tool.err))"
  tool check $name.map 2>tool.err
  expect_eq "$want" "$?" "check of $name.map ($(cat tool.err))"
done

note "conventions: --help on standard output, --version the project's, usage errors status 2"
tool --help >help.out 2>tool.err
expect_eq 0 "$?" "status of --help"
grep -q '^usage: gloomhaunt-maze compile' help.out && [ ! -s tool.err ] || fail "--help: $(cat help.out tool.err)"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$BUILD_DIR/CMakeCache.txt")
expect_eq "gloomhaunt-maze (Gloomhaunt) $version" "$(tool --version)" "--version"
# arguments | the one line on standard error
while IFS='|' read -r args message; do
  eval "args=($args)"
  tool "${args[@]}" >/dev/null 2>tool.err
  expect_eq 2 "$?" "status of ${args[*]}"
  expect_eq "$message" "$(cat tool.err)" "message of ${args[*]}"
done <<'EOF'
frobnicate mine.txt|gloomhaunt-maze: unknown command "frobnicate" (see gloomhaunt-maze --help)
compile mine.txt|gloomhaunt-maze compile: takes a maze text and the map file to write (see gloomhaunt-maze --help)
check --all mine.txt|gloomhaunt-maze check: unknown option --all (see gloomhaunt-maze --help)
playtest mine.txt --difficulty medium|gloomhaunt-maze playtest: unknown difficulty "medium" (easy, normal, hard or all) (see gloomhaunt-maze --help)
playtest mine.txt --runs 0|gloomhaunt-maze playtest: --runs takes a number from 1 to 100000, not "0" (see gloomhaunt-maze --help)
playtest mine.txt --runs|gloomhaunt-maze playtest: --runs needs a value (see gloomhaunt-maze --help)
playtest mine.txt --seed x|gloomhaunt-maze playtest: --seed takes a whole number, not "x" (see gloomhaunt-maze --help)
playtest|gloomhaunt-maze playtest: name at least one maze file or built-in maze number (see gloomhaunt-maze --help)
playtest mine.txt --player nobody|gloomhaunt-maze playtest: unknown player "nobody" (reference or search) (see gloomhaunt-maze --help)
replay|gloomhaunt-maze replay: name at least one recorded game (see gloomhaunt-maze --help)
EOF

# playtest: a corridor Kiv clears alone (the monster is shut in a room of its
# own) in exactly 37 of his 40 ms steps on Easy: 9 tiles of 4 steps, then one
# step off the last dot.
{
  printf 'monsters 1\ntiles\n'
  printf '######################\n#K.........###########\n'
  printf '######################\n#H ###################\n'
  for i in $(seq 18); do printf '######################\n'; done
} >corridor.txt
tool playtest corridor.txt --difficulty easy --runs 5 >playtest.out 2>tool.err
expect_eq 0 "$?" "playtest of the corridor ($(cat tool.err))"
expect_eq "easy 5/5 1.5 0.00" "$(awk '$1 == "easy" {print $1, $2, $3, $4}' playtest.out)" \
  "the corridor's line ($(cat playtest.out))"

note "playtest: a built-in maze by number and name, '-' for figures of no cleared run, a refused maze"
tool playtest 1 --difficulty hard --runs 2 >playtest.out 2>tool.err
expect_eq 0 "$?" "playtest 1 ($(cat tool.err))"
grep -qx 'built-in maze 1 "First Steps"' playtest.out || fail "maze 1 not named: $(cat playtest.out)"
expect_eq "hard 0/2 - -" "$(awk '$1 == "hard" {print $1, $2, $3, $4}' playtest.out)" "maze 1 on Hard"
sed 's/^monsters 1/monsters 0/' corridor.txt >no_monsters.txt
tool playtest no_monsters.txt --runs 1 >playtest.out 2>tool.err
expect_eq 1 "$?" "playtest of a refused maze"
grep -q 'not played: refused by check: monster count 0' playtest.out || fail "no refusal: $(cat playtest.out)"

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

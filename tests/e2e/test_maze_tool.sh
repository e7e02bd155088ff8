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
e2e_pass

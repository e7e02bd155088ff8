#!/bin/bash
# The installed game: `cmake --install` into a scratch prefix whose name has
# spaces and quotes, the gloomhaunt command started from another such
# directory with a scratch HOME, and the player's own directory it plays in:
# made when missing, its files kept, its links turned to the installation that
# starts, and a clear one-line refusal when it cannot be used.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/installed.sh"

installed_setup   # WORK is HOME
PREFIX="$WORK/pre fix 'one' \$x"
LAUNCHER="$PREFIX/bin/gloomhaunt"
DATA="$PREFIX/share/games/gloomhaunt"
PLAYER="$WORK/.local/share/gloomhaunt"
ELSEWHERE="$WORK/start here & 'there' \$y"
mkdir -p "$ELSEWHERE"

note "install into a scratch prefix"
cmake --install "$BUILD_DIR" --prefix "$PREFIX" >"$WORK/install.log" 2>&1 ||
  fail "cmake --install: $(tail -n 5 "$WORK/install.log")"
[ -x "$LAUNCHER" ] || fail "no launcher $LAUNCHER"
[ -x "$PREFIX/bin/gloomhaunt-maze" ] || fail "no maze tool"
(cd / && "$PREFIX/bin/gloomhaunt-maze" playtest 1 --difficulty easy --runs 1 >"$WORK/playtest.out" 2>&1) ||
  fail "the installed maze tool cannot play built-in maze 1: $(cat "$WORK/playtest.out")"
for name in $INSTALLED_DATA; do
  [ -f "$DATA/$name" ] || fail "$name is not installed in $DATA"
done

note "the installed maze tool: built-in mazes by number in every command, the installed maze texts"
MAZES="$PREFIX/share/doc/gloomhaunt/mazes"
(
  cd "$WORK" || exit 1
  tool="$PREFIX/bin/gloomhaunt-maze"
  "$tool" dump 3 >three.txt && cmp -s three.txt "$MAZES/03-crossroads.txt" || fail "dump 3 is not 03-crossroads.txt"
  "$tool" check 3 "$MAZES/example.txt" || fail "check 3 and the example"
  "$tool" compile 3 three.map && "$tool" compile "$MAZES/03-crossroads.txt" copied.map && cmp -s three.map copied.map ||
    fail "compile 3 differs from compiling the installed text"
  rm three.txt three.map copied.map
) || exit 1
expect_eq "$(installed_maze_texts | LC_ALL=C sort)" "$(ls "$MAZES" | LC_ALL=C sort)" "maze texts installed"

note "the project version in the man pages and the metainfo"
VERSION=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$BUILD_DIR/CMakeCache.txt")
for page in gloomhaunt gloomhaunt-maze; do
  title=$(zcat "$PREFIX/share/man/man6/$page.6.gz" | grep -m1 '^\.TH ')
  grep -qF "\"Gloomhaunt $VERSION\"" <<<"$title" || fail "$page.6 is not of version $VERSION: $title"
done
grep -qF "<release version=\"$VERSION\"" "$PREFIX"/share/metainfo/*.metainfo.xml || fail "metainfo not of version $VERSION"
desktop-file-validate "$PREFIX/share/applications/gloomhaunt.desktop" || fail "desktop entry does not validate"
appstreamcli validate --no-net "$PREFIX"/share/metainfo/*.metainfo.xml >"$WORK/appstream.log" 2>&1 ||
  fail "metainfo does not validate: $(cat "$WORK/appstream.log")"
for size in $ICON_SIZES; do
  icon="$PREFIX/share/icons/hicolor/${size}x${size}/apps/gloomhaunt.png"
  file -b "$icon" | grep -q "^PNG image data, $size x $size, 8-bit/color RGBA" ||
    fail "icon $icon: $(file -b "$icon")"
done
tree_state "$PREFIX" >"$WORK/prefix.before"

note "started from elsewhere: the title screen, ESC, kiv.hsc in the player's directory"
# ALSA's default device writes into a file: the driver lines then show whether
# the library found allegro.cfg and patches.dat through the player's links.
cat >"$WORK/.asoundrc" <<EOF
pcm.!default {
  type file
  slave.pcm "null"
  file "$WORK/alsa-out.raw"
  format "raw"
}
EOF
cd "$ELSEWHERE" || fail "cd $ELSEWHERE"
play_installed "$LAUNCHER" "$PLAYER"
sed -n 3p "$WORK/stdout.txt" | grep -q '^Sound driver ALSA ' ||
  fail "the installed game has no ALSA sound: $(sed -n 3p "$WORK/stdout.txt")"
sed -n 4p "$WORK/stdout.txt" | grep -q '^Music driver DIGMID ' ||
  fail "the installed game found no patch set: $(sed -n 4p "$WORK/stdout.txt")"
[ -s "$WORK/stderr.txt" ] && grep -q '^gloomhaunt:' "$WORK/stderr.txt" &&
  fail "the launcher complained: $(grep '^gloomhaunt:' "$WORK/stderr.txt")"
for name in $INSTALLED_DATA; do
  [ -L "$PLAYER/$name" ] && [ "$PLAYER/$name" -ef "$DATA/$name" ] || fail "$name is not linked to the installed one"
done
expect_eq "" "$(ls -A "$ELSEWHERE")" "files left where the game was started"
tree_state "$PREFIX" >"$WORK/prefix.after"
cmp -s "$WORK/prefix.before" "$WORK/prefix.after" ||
  fail "the game wrote under the prefix: $(diff "$WORK/prefix.before" "$WORK/prefix.after" | head -n 5)"

# launch LAUNCHER [env settings...] [runner...]: the launcher, without a display
# (the game stops at once with status 1 after "Initializing..."), from
# ELSEWHERE with HOME=WORK; sets STATUS, OUT, ERR.
launch() {
  local launcher=$1
  shift
  (cd "$ELSEWHERE" && export HOME="$WORK" && env -u DISPLAY "$@" "$launcher" >"$WORK/launch.out" 2>"$WORK/launch.err")
  STATUS=$?
  OUT=$(cat "$WORK/launch.out")
  ERR=$(cat "$WORK/launch.err")
}
game_started() { [ "$(head -n 1 <<<"$OUT")" = "Initializing..." ]; }
links_to() {  # links_to DATA_DIR: every link of the player's directory points there
  local name
  for name in $INSTALLED_DATA; do
    [ "$name" = allegro.cfg ] && continue   # the player's own below
    [ -L "$PLAYER/$name" ] && [ "$PLAYER/$name" -ef "$1/$name" ] || return 1
  done
}

note "another installation takes the links over; the player's files stay as they are"
head -c 996 /dev/urandom >"$PLAYER/mine.map"
rm "$PLAYER/allegro.cfg"
printf '[graphics]\ngfx_card = XWIN\n' >"$PLAYER/allegro.cfg"
mkdir "$WORK/kept"
cp -p "$PLAYER/kiv.hsc" "$PLAYER/mine.map" "$PLAYER/allegro.cfg" "$WORK/kept/"
OTHER="$WORK/other prefix"
cp -a "$PREFIX" "$OTHER"   # a second copy, in a place it was not built for
launch "$OTHER/bin/gloomhaunt"
expect_eq 1 "$STATUS" "status of the other installation's game without a display"
game_started || fail "the other installation's game did not start: $OUT $ERR"
expect_eq "" "$ERR" "launcher messages"
links_to "$OTHER/share/games/gloomhaunt" || fail "the links do not point at the other installation"
rm -rf "$OTHER"   # its links now lead nowhere
launch "$LAUNCHER"
expect_eq 1 "$STATUS" "status without a display"
game_started || fail "the game did not start: $OUT $ERR"
expect_eq "" "$ERR" "launcher messages"
links_to "$DATA" || fail "the links were not turned back to the first installation"
for name in kiv.hsc mine.map allegro.cfg; do
  [ -f "$PLAYER/$name" ] && [ ! -L "$PLAYER/$name" ] && cmp -s "$WORK/kept/$name" "$PLAYER/$name" ||
    fail "the player's $name was changed"
done

note "a player's own datafile, or own link, is kept, and the launcher says so"
mkdir "$WORK/mods"
cp "$DATA/kiv2.dat" "$WORK/mods/kiv2.dat"
for own in copy link; do
  rm "$PLAYER/kiv2.dat"
  if [ $own = copy ]; then cp "$WORK/mods/kiv2.dat" "$PLAYER/kiv2.dat"; else ln -s "$WORK/mods/kiv2.dat" "$PLAYER/kiv2.dat"; fi
  ls -l "$PLAYER/kiv2.dat" >"$WORK/own.before"
  launch "$LAUNCHER"
  game_started || fail "the game did not start: $OUT $ERR"
  expect_eq "gloomhaunt: using your own kiv2.dat in $PLAYER, not the installed one" "$ERR" "message for an own $own"
  ls -l "$PLAYER/kiv2.dat" | cmp -s "$WORK/own.before" - && cmp -s "$WORK/mods/kiv2.dat" "$PLAYER/kiv2.dat" ||
    fail "the player's own $own of kiv2.dat was changed"
done
rm "$PLAYER/kiv2.dat"

note "started through a link to the command, or by a relative path"
mkdir "$WORK/links"
ln -s "$LAUNCHER" "$WORK/links/play gloomhaunt"
rm "$PLAYER/kiv.dat"
launch "$WORK/links/play gloomhaunt"
game_started && [ -z "$ERR" ] || fail "not started through a link: $OUT $ERR"
[ "$PLAYER/kiv.dat" -ef "$DATA/kiv.dat" ] || fail "no kiv.dat link after a start through a link"
(cd "$PREFIX" && env -u DISPLAY HOME="$WORK" bin/gloomhaunt >"$WORK/launch.out" 2>&1)
expect_eq "Initializing..." "$(head -n 1 "$WORK/launch.out")" "first line when started as bin/gloomhaunt"

note "XDG_DATA_HOME: an absolute one is used, a relative or empty one ignored"
XDG="$WORK/xdg home 'z'"
launch "$LAUNCHER" XDG_DATA_HOME="$XDG"
game_started || fail "the game did not start with XDG_DATA_HOME: $ERR"
[ -L "$XDG/gloomhaunt/kiv.dat" ] && [ "$XDG/gloomhaunt/kiv.dat" -ef "$DATA/kiv.dat" ] ||
  fail "no link in \$XDG_DATA_HOME/gloomhaunt"
rm -rf "$XDG"
for xdg in "relative/data" ""; do
  rm -f "$PLAYER/kiv.dat"
  launch "$LAUNCHER" XDG_DATA_HOME="$xdg"
  game_started || fail "the game did not start with XDG_DATA_HOME='$xdg': $ERR"
  [ -L "$PLAYER/kiv.dat" ] || fail "XDG_DATA_HOME='$xdg' was not ignored"
  expect_eq "" "$(ls -A "$ELSEWHERE")" "files made where the game was started"
done

note "refusals: one line, status 1, the game not started"
mkdir -p "$WORK/locked" "$WORK/readonly/gloomhaunt"
chmod 555 "$WORK/locked" "$WORK/readonly/gloomhaunt"
runner=()
if [ "$(id -u)" = 0 ]; then
  # root writes anywhere: the directories are refused to nobody
  chmod 755 "$WORK" "$ELSEWHERE"
  runner=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
# environment settings | the expected message
while IFS='|' read -r settings message; do
  eval "settings=($settings)"
  launch "$LAUNCHER" "${settings[@]}" "${runner[@]}"
  expect_eq 1 "$STATUS" "status with ${settings[*]}"
  expect_eq "$message" "$ERR" "message with ${settings[*]}"
  expect_eq "" "$OUT" "game output with ${settings[*]}"
done <<EOF
XDG_DATA_HOME="\$WORK/locked"|gloomhaunt: cannot make the player's directory $WORK/locked/gloomhaunt: Permission denied
XDG_DATA_HOME="\$WORK/readonly"|gloomhaunt: cannot write in the player's directory $WORK/readonly/gloomhaunt
XDG_DATA_HOME="\$PREFIX/share/games"|gloomhaunt: the player's directory $DATA is where the game is installed: set XDG_DATA_HOME elsewhere
-u HOME -u XDG_DATA_HOME|gloomhaunt: HOME is not set, so there is no place for the scores and mazes
EOF
expect_eq "" "$(find "$WORK/locked" "$WORK/readonly/gloomhaunt" -mindepth 1)" "files made in refused directories"

note "uninstall: exactly what this prefix's install put there and the folders it emptied"
SECOND="$WORK/second prefix"
cmake --install "$BUILD_DIR" --prefix "$SECOND" >"$WORK/install.log" 2>&1 || fail "second install: $(tail -n 5 "$WORK/install.log")"
tree_state "$SECOND" >"$WORK/second.before"
mkdir -p "$PREFIX/share/mine"
echo "not the game's" >"$PREFIX/share/applications/other.desktop"
echo "not the game's" >"$PREFIX/share/mine/notes"
tree_state "$PLAYER" >"$WORK/player.before"
"$PREFIX/libexec/gloomhaunt/uninstall" || fail "uninstall of $PREFIX"
expect_eq "$(printf '%s\n' . ./share ./share/applications ./share/applications/other.desktop ./share/mine ./share/mine/notes)" \
  "$(cd "$PREFIX" && find . | LC_ALL=C sort)" "what is left in $PREFIX"
tree_state "$SECOND" | cmp -s "$WORK/second.before" - || fail "uninstalling $PREFIX changed $SECOND"
tree_state "$PLAYER" | cmp -s "$WORK/player.before" - || fail "uninstalling changed the player's directory"

e2e_pass

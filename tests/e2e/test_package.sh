#!/bin/bash
# The Debian package: built by CPack from the build tree; its files, their
# modes and its dependencies; lintian. Where the machine allows it (root with
# apt-get, as CI runs), it is installed with apt-get, the installed game is
# started once from another directory, and the package is removed again
# without leaving anything outside the player's directory.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/installed.sh"

APT=(apt-get -o DPkg::Lock::Timeout=300 -y)
INSTALLED_HERE=0

e2e_teardown() {
  # a failed run never leaves the package on the machine
  if [ "$INSTALLED_HERE" = 1 ]; then
    "${APT[@]}" purge gloomhaunt >>"$WORK/apt.log" 2>&1
  fi
}

installed_setup   # WORK is HOME

note "cpack makes one package"
cpack --config "$BUILD_DIR/CPackConfig.cmake" -G DEB -B "$WORK/package" >"$WORK/cpack.log" 2>&1 ||
  fail "cpack: $(tail -n 5 "$WORK/cpack.log")"
debs=("$WORK"/package/gloomhaunt_*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "not one package: ${debs[*]}"
DEB=${debs[0]}
note "$(basename "$DEB"): $(stat -c %s "$DEB") bytes, installed size $(dpkg-deb -f "$DEB" Installed-Size) KiB"

note "control fields; the dependencies are run-time libraries, the Allegro 4.4 and SDL2 runtimes among them"
expect_eq gloomhaunt "$(dpkg-deb -f "$DEB" Package)" "Package"
expect_eq games "$(dpkg-deb -f "$DEB" Section)" "Section"
expect_eq "$(dpkg --print-architecture)" "$(dpkg-deb -f "$DEB" Architecture)" "Architecture"
depends=$(dpkg-deb -f "$DEB" Depends)
names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//')
grep -qx liballegro4.4 <<<"$names" || fail "no Allegro 4.4 runtime in Depends: $depends"
grep -qx libsdl2-2.0-0 <<<"$names" || fail "no SDL2 runtime in Depends: $depends"
expect_eq "" "$(grep -vxE 'liballegro4\.4|libsdl2-2\.0-0|libc6|libgcc-s1|libstdc\+\+6' <<<"$names")" \
  "dependencies besides the run-time libraries ($depends)"

note "contents: the files, their modes, owned by root"
app_id=$(sed -n 's/^GLOOMHAUNT_APP_ID:[A-Z]*=//p' "$BUILD_DIR/CMakeCache.txt")
[ -n "$app_id" ] || fail "no GLOOMHAUNT_APP_ID in the build's cache"
{
  echo "-rwxr-xr-x ./usr/games/gloomhaunt"
  echo "-rwxr-xr-x ./usr/games/gloomhaunt-maze"
  echo "-rwxr-xr-x ./usr/libexec/gloomhaunt/gloomhaunt"
  for name in $INSTALLED_DATA; do echo "-rw-r--r-- ./usr/share/games/gloomhaunt/$name"; done
  echo "-rw-r--r-- ./usr/share/applications/gloomhaunt.desktop"
  echo "-rw-r--r-- ./usr/share/metainfo/$app_id.metainfo.xml"
  for size in $ICON_SIZES; do echo "-rw-r--r-- ./usr/share/icons/hicolor/${size}x$size/apps/gloomhaunt.png"; done
  echo "-rw-r--r-- ./usr/share/man/man6/gloomhaunt.6.gz"
  echo "-rw-r--r-- ./usr/share/man/man6/gloomhaunt-maze.6.gz"
  echo "-rw-r--r-- ./usr/share/doc/gloomhaunt/copyright"
  echo "-rw-r--r-- ./usr/share/doc/gloomhaunt/changelog.gz"
  for name in $(installed_maze_texts); do echo "-rw-r--r-- ./usr/share/doc/gloomhaunt/mazes/$name"; done
} | LC_ALL=C sort >"$WORK/contents.want"
dpkg-deb -c "$DEB" >"$WORK/contents.txt" || fail "dpkg-deb -c"
awk '$1 !~ /^d/ {print $1, $6}' "$WORK/contents.txt" | LC_ALL=C sort >"$WORK/contents.got"
diff "$WORK/contents.want" "$WORK/contents.got" >"$WORK/contents.diff" ||
  fail "package contents differ from the expected (< expected, > packed): $(cat "$WORK/contents.diff")"
expect_eq "" "$(awk '$1 ~ /^d/ && $1 != "drwxr-xr-x"' "$WORK/contents.txt")" "directories with unusual modes"
expect_eq "" "$(awk '$2 != "root/root"' "$WORK/contents.txt")" "entries not owned by root"

note "lintian: no errors (warnings and notes are listed)"
lintian --fail-on error --display-info "$DEB" >"$WORK/lintian.txt" 2>&1
status=$?
sed 's/^/#   /' "$WORK/lintian.txt"
expect_eq 0 "$status" "lintian status"

if [ "$(id -u)" != 0 ] || ! command -v apt-get >/dev/null; then
  note "not root with apt-get: the package is not installed here"
  e2e_pass
fi
if dpkg-query -W -f='${Status}\n' gloomhaunt 2>/dev/null | grep -q ' installed$' ||
   [ -e /usr/games/gloomhaunt ] || [ -e /usr/share/games/gloomhaunt ]; then
  note "a gloomhaunt is already installed on this machine: it is left alone, and the package not installed"
  e2e_pass
fi

note "apt-get installs the package"
INSTALLED_HERE=1
"${APT[@]}" install --no-install-recommends "$DEB" >"$WORK/apt.log" 2>&1 ||
  fail "apt-get install: $(tail -n 5 "$WORK/apt.log")"
dpkg -L gloomhaunt >"$WORK/owned.txt" || fail "dpkg -L"

note "the installed game, started from another directory"
mkdir -p "$WORK/elsewhere"
cd "$WORK/elsewhere" || fail "cd elsewhere"
PLAYER="$WORK/.local/share/gloomhaunt"
play_installed /usr/games/gloomhaunt "$PLAYER"
[ "$PLAYER/kiv.dat" -ef /usr/share/games/gloomhaunt/kiv.dat ] || fail "kiv.dat is not the installed one"
expect_eq "" "$(ls -A "$WORK/elsewhere")" "files left where the game was started"

note "apt-get purge leaves nothing outside the player's directory"
"${APT[@]}" purge gloomhaunt >>"$WORK/apt.log" 2>&1 || fail "apt-get purge: $(tail -n 5 "$WORK/apt.log")"
INSTALLED_HERE=0
dpkg-query -W -f='${Status}\n' gloomhaunt 2>/dev/null | grep -q ' installed$' && fail "still installed"
while read -r path; do
  # directories shared with other packages (/usr/share/icons/...) may stay
  [ -d "$path" ] && [ ! -L "$path" ] && continue
  { [ -e "$path" ] || [ -L "$path" ]; } && fail "left behind: $path"
done <"$WORK/owned.txt"
for dir in /usr/share/games/gloomhaunt /usr/libexec/gloomhaunt /usr/share/doc/gloomhaunt; do
  [ -e "$dir" ] && fail "left behind: $dir"
done
expect_eq 360 "$(stat -c %s "$PLAYER/kiv.hsc")" "the player's kiv.hsc after the removal"

e2e_pass

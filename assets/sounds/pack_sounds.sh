#!/bin/bash
# Packs the samples and tunes into "sounds.dat" in the order the game reads
# them: samples 0 to 8, tunes 9 to 16, sample 17. Usage:
#   pack_sounds.sh OUT.dat s00.wav ... s08.wav t09.mid ... t16.mid s17.wav
# The library's datafile tool is $DAT (default: dat on the PATH).
set -euo pipefail
DAT=${DAT:-dat}
out=$1; shift
if [ $# -ne 18 ]; then
  echo "pack_sounds.sh: expected 18 objects, got $#" >&2
  exit 1
fi
# An object is named after its file, and adding a second file of the same name
# would replace the first one: every name must be new.
if [ "$(for f in "$@"; do basename "$f"; done | sort | uniq -d)" != "" ]; then
  echo "pack_sounds.sh: two objects share a file name" >&2
  exit 1
fi
tmp=$out.part
rm -f "$tmp"
# -n0 keeps the objects in the order they are added; one object per call so
# each gets the type of its own file. -s1 leaves out the grabber's own info
# object, which the game would otherwise load as an extra object at the end.
for f in "$@"; do
  case $f in
    *.wav) type=SAMP ;;
    *.mid) type=MIDI ;;
    *) echo "pack_sounds.sh: unknown object $f" >&2; exit 1 ;;
  esac
  "$DAT" -n0 -c0 -s1 -t "$type" -a "$tmp" "$f" >/dev/null
done
mv -f "$tmp" "$out"

#!/bin/bash
# Assembles the graphics datafiles from the generator's pictures with the
# library's `dat` tool, object by object in the order of the manifest
# (-n0 keeps that order: the game finds every object by its index).
#   assemble_datafiles.sh <picture folder> <output folder> [dat tool]
set -euo pipefail
pictures=$1
out=$2
dat_tool=${3:-dat}
manifest=$pictures/manifest.txt
[ -s "$manifest" ] || { echo "art: no manifest in $pictures" >&2; exit 1; }

cd "$pictures"
datafiles=$(awk '{print $1}' "$manifest" | uniq)
for datafile in $datafiles; do
  target=$out/$datafile
  scratch=$pictures/$datafile
  rm -f "$scratch"
  # Add runs of objects of one type with a single call.
  type=""
  files=()
  flush() {
    if [ ${#files[@]} -gt 0 ]; then
      "$dat_tool" -a -n0 -s1 -c0 -bpp 8 -t "$type" "$scratch" "${files[@]}" >/dev/null
    fi
    files=()
  }
  while read -r name object_type file; do
    [ "$name" = "$datafile" ] || continue
    if [ "$object_type" != "$type" ]; then
      flush
      type=$object_type
    fi
    files+=("$file")
  done < "$manifest"
  flush
  mv "$scratch" "$target"
done

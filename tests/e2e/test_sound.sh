#!/bin/bash
# Sound out of the box: on a machine whose ALSA default device works, the game
# finds the real digital and MIDI drivers with nothing but what the build laid
# out in the run directory, the title tune is heard, and so is a sample cue.
# Without a working patch set only the tunes are silent.
#
# There is no sound card here, so ALSA's default device is pointed at a file
# (the file plugin over the null device) through the scratch HOME's .asoundrc:
# everything the game plays lands in that file as 16-bit unsigned stereo, where
# silence is 0x8000.
source "$(dirname "$0")/lib.sh"

TITLE_LISTEN=3      # seconds of title tune to record
MIN_RMS=328         # about -40 dBFS: well above silence, well below any tune
MIN_PEAK=3277       # about -20 dBFS
MIN_CLICK_PEAK=1036 # about -30 dBFS: the soft button click
QUIET_PEAK=100      # about -50 dBFS: nothing playing


# rms_and_peak FILE: prints "values rms peak" of the deviation from silence.
rms_and_peak() {
  od -An -v -tu2 -w2 "$1" |
    awk '{ d = $1 - 32768; s += d * d; if (d < 0) d = -d; if (d > p) p = d; n++ }
         END { if (n == 0) print 0, 0, 0; else printf "%d %.0f %d\n", n, sqrt(s / n), p }'
}

# segment FILE FROM TO: the bytes FROM to TO of FILE, cut at whole stereo frames.
segment() {
  local from=$(($2 / 4 * 4)) to=$(($3 / 4 * 4))
  tail -c +$((from + 1)) "$1" | head -c $((to - from))
}

e2e_setup
OUT="$WORK/alsa-out.raw"
cat >"$WORK/.asoundrc" <<EOF
pcm.!default {
  type file
  slave.pcm "null"
  file "$OUT"
  format "raw"
}
EOF

# expect_driver_lines MUSIC: the start-up lines name ALSA for the samples, and
# the music line goes on with MUSIC.
expect_driver_lines() {
  sed -n 3p stdout.txt | grep -q '^Sound driver ALSA ' ||
    fail "no ALSA sound driver line: $(sed -n 3p stdout.txt)"
  sed -n 4p stdout.txt | grep -q "^Music driver $1" ||
    fail "the music line is not \"Music driver $1...\": $(sed -n 4p stdout.txt)"
}

note "the start-up lines name ALSA and DIGMID"
start_game
wait_title_screen
expect_driver_lines 'DIGMID '

note "the title tune reaches the device"
sleep "$TITLE_LISTEN"
[ -s "$OUT" ] || fail "nothing was written to the ALSA device"
read -r values rms peak <<<"$(rms_and_peak "$OUT")"
note "title tune: $((values / 2)) frames, RMS $rms, peak $peak (of 32768)"
[ "$rms" -ge "$MIN_RMS" ] || fail "the title tune is silent: RMS $rms below $MIN_RMS"
[ "$peak" -ge "$MIN_PEAK" ] || fail "the title tune is silent: peak $peak below $MIN_PEAK"

# expect_quiet_then_click WHAT FROM MIDDLE TO: the device's output from FROM to
# MIDDLE (bytes) is silent, and from MIDDLE to TO holds a button's click.
expect_quiet_then_click() {
  local what=$1 values rms peak
  segment "$OUT" "$2" "$3" >"$WORK/quiet.raw"
  segment "$OUT" "$3" "$4" >"$WORK/click.raw"
  read -r values rms peak <<<"$(rms_and_peak "$WORK/quiet.raw")"
  note "$what: $((values / 2)) frames, RMS $rms, peak $peak"
  [ "$values" -gt 0 ] || fail "the device took nothing ($what)"
  [ "$peak" -le "$QUIET_PEAK" ] || fail "not silent ($what): peak $peak"
  read -r values rms peak <<<"$(rms_and_peak "$WORK/click.raw")"
  note "button click: $((values / 2)) frames, RMS $rms, peak $peak"
  [ "$peak" -ge "$MIN_CLICK_PEAK" ] || fail "the button click is silent: peak $peak below $MIN_CLICK_PEAK"
}

note "with the music switched off, a button's click is heard"
click_button $TITLE_GAME
wait_for_screen is_menu
click_button $MENU_OPTIONS
wait_for_screen is_options
click_button $OPTIONS_MUSIC_SWITCH
sleep 1
quiet_from=$(stat -c %s "$OUT")
sleep 1
click_from=$(stat -c %s "$OUT")
click_button $OPTIONS_HARDER
sleep 1
click_to=$(stat -c %s "$OUT")
expect_quiet_then_click "music off" "$quiet_from" "$click_from" "$click_to"
stop_game

# The tunes need the patch set, the samples do not: without it, or with a
# damaged one, the samples still play and the lines say the tunes are silent.
"$BUILD_DIR/tests/make_damaged_datafiles" --patch-sets . "$WORK/patch-sets" ||
  fail "cannot make the damaged patch sets"
mv patches.dat patches.good
for patches in missing damaged crafted; do
  note "patches.dat $patches: the samples play, the tunes stay silent"
  rm -f patches.dat "$OUT"
  [ "$patches" = damaged ] && head -c 1000 patches.good >patches.dat
  # Four bytes changed: a name the library would read past its buffer.
  [ "$patches" = crafted ] && cp "$WORK/patch-sets/patches.dat-name-2048" patches.dat
  start_game
  wait_title_screen
  expect_driver_lines 'none: the tunes stay silent'
  quiet_from=$(stat -c %s "$OUT")
  sleep 1
  click_from=$(stat -c %s "$OUT")
  click_button $TITLE_GAME
  wait_for_screen is_menu
  sleep 0.5
  click_to=$(stat -c %s "$OUT")
  expect_quiet_then_click "title without tunes" "$quiet_from" "$click_from" "$click_to"
  stop_game
done
mv patches.good patches.dat

e2e_pass

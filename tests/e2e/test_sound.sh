#!/bin/bash
# Sound out of the box: on a machine whose ALSA default device works, the game
# finds the real digital and MIDI drivers with nothing but what the build laid
# out in the run directory, and the title tune is heard.
#
# There is no sound card here, so ALSA's default device is pointed at a file
# (the file plugin over the null device) through the scratch HOME's .asoundrc:
# everything the game plays lands in that file as 16-bit unsigned stereo, where
# silence is 0x8000.
source "$(dirname "$0")/lib.sh"

TITLE_LISTEN=3      # seconds of title tune to record
MIN_RMS=328         # about -40 dBFS: well above silence, well below any tune
MIN_PEAK=3277       # about -20 dBFS

# rms_and_peak FILE: prints "values rms peak" of the deviation from silence.
rms_and_peak() {
  od -An -v -tu2 -w2 "$1" |
    awk '{ d = $1 - 32768; s += d * d; if (d < 0) d = -d; if (d > p) p = d; n++ }
         END { if (n == 0) print 0, 0, 0; else printf "%d %.0f %d\n", n, sqrt(s / n), p }'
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

note "the start-up lines name ALSA and DIGMID"
start_game
wait_title_screen
sed -n 3p stdout.txt | grep -q '^Sound driver ALSA ' ||
  fail "no ALSA sound driver line: $(sed -n 3p stdout.txt)"
sed -n 4p stdout.txt | grep -q '^Music driver DIGMID ' ||
  fail "no DIGMID music driver line: $(sed -n 4p stdout.txt)"

note "the title tune reaches the device"
sleep "$TITLE_LISTEN"
press_key Escape
wait_exit
expect_eq 0 "$GAME_STATUS" "exit status"
[ -s "$OUT" ] || fail "nothing was written to the ALSA device"
read -r values rms peak <<<"$(rms_and_peak "$OUT")"
note "recorded $((values / 2)) frames: RMS $rms, peak $peak (of 32768)"
[ "$rms" -ge "$MIN_RMS" ] || fail "the recording is silent: RMS $rms below $MIN_RMS"
[ "$peak" -ge "$MIN_PEAK" ] || fail "the recording is silent: peak $peak below $MIN_PEAK"

e2e_pass

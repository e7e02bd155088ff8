// Loads a freshly packed "sounds.dat" the way the game does (the byte-level
// check, the load and the layout check: every object at its index with the
// right kind), then checks that every sample is short and starts and ends on
// silence, and that every tune plays at least 30 seconds before it loops. Run
// by the build; a wrong file never reaches the game.
#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "resources/resources.h"

namespace {
constexpr int kShortestTune = 30;      // seconds before the tune loops
constexpr double kLongestSample = 2.5;  // seconds
constexpr int kSilenceMargin = 64;     // of 32768: the first and last value must be this near silence

bool is_tune(int index) { return index >= kFirstTune && index < kFirstTune + kTuneCount; }

// Reads a variable-length number of a MIDI track; false when it runs off the end.
bool read_number(const unsigned char* data, int len, int& at, long& value) {
  value = 0;
  for (int i = 0; i < 4; ++i) {
    if (at >= len) return false;
    unsigned char b = data[at++];
    value = (value << 7) | (b & 0x7f);
    if (!(b & 0x80)) return true;
  }
  return false;
}

// Walks one track, noting its tempo changes and returning its length in ticks
// (-1 when the track is damaged).
long track_ticks(const unsigned char* data, int len, std::map<long, long>& tempos) {
  long tick = 0;
  int at = 0;
  unsigned char status = 0;
  while (at < len) {
    long delta;
    if (!read_number(data, len, at, delta)) return -1;
    tick += delta;
    if (at >= len) return -1;
    if (data[at] & 0x80) status = data[at++];
    if (status == 0xff) {  // meta event: type, length, data
      if (at >= len) return -1;
      unsigned char type = data[at++];
      long size;
      if (!read_number(data, len, at, size) || at + size > len) return -1;
      if (type == 0x51 && size == 3) tempos[tick] = (data[at] << 16) | (data[at + 1] << 8) | data[at + 2];
      at += size;
      if (type == 0x2f) break;  // end of track
    } else if (status == 0xf0 || status == 0xf7) {  // system exclusive
      long size;
      if (!read_number(data, len, at, size) || at + size > len) return -1;
      at += size;
    } else if (status >= 0x80) {  // channel message: one data byte for programs and pressure
      int kind = status & 0xf0;
      at += (kind == 0xc0 || kind == 0xd0) ? 1 : 2;
    } else {
      return -1;
    }
  }
  return tick;
}

// Seconds a tune plays before it ends (and the player loops it), or -1.
double tune_seconds(const MIDI* midi) {
  std::map<long, long> tempos;  // tick -> microseconds per beat
  long end = 0;
  for (int t = 0; t < MIDI_TRACKS; ++t) {
    if (!midi->track[t].data) continue;
    long ticks = track_ticks(midi->track[t].data, midi->track[t].len, tempos);
    if (ticks < 0) return -1;
    if (ticks > end) end = ticks;
  }
  if (midi->divisions <= 0) return -1;
  double seconds = 0.0;
  long tick = 0, tempo = 500000;  // the standard's default: 120 beats a minute
  for (const auto& [at, change] : tempos) {
    if (at >= end) break;
    seconds += double(at - tick) * tempo / midi->divisions / 1e6;
    tick = at;
    tempo = change;
  }
  return seconds + double(end - tick) * tempo / midi->divisions / 1e6;
}

// Distance of sample value i from silence, for 8- and 16-bit unsigned data.
int level_at(const SAMPLE* sample, unsigned long i) {
  if (sample->bits == 8) return std::abs((static_cast<const unsigned char*>(sample->data)[i] - 0x80) << 8);
  return std::abs(static_cast<const unsigned short*>(sample->data)[i] - 0x8000);
}

// Returns nullptr when the sample is fit to play as a cue, or what is wrong.
const char* sample_fault(const SAMPLE* sample) {
  if (sample->len == 0 || sample->freq <= 0) return "is empty";
  if (sample->len > kLongestSample * sample->freq) return "is too long for a cue";
  unsigned long values = sample->len * (sample->stereo ? 2 : 1);
  if (level_at(sample, 0) > kSilenceMargin) return "does not start on silence";
  if (level_at(sample, values - 1) > kSilenceMargin) return "does not end on silence";
  return nullptr;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: check_sounds sounds.dat\n");
    return 2;
  }
  if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
    std::fprintf(stderr, "check_sounds: cannot start the library\n");
    return 1;
  }
  char message[300];
  DATAFILE* data = load_game_datafile(argv[1], kDatafileNames[kSoundsDatafile], message, sizeof message);
  if (!data) {
    std::fprintf(stderr, "check_sounds: %s: %s\n", argv[1], message);
    return 1;
  }
  for (int i = 0; i < kSoundsObjectCount; ++i) {
    if (is_tune(i)) {
      double seconds = tune_seconds(static_cast<const MIDI*>(data[i].dat));
      if (seconds < 0) {
        std::fprintf(stderr, "check_sounds: tune %d of %s is damaged\n", i, argv[1]);
        return 1;
      }
      std::printf("object %2d: tune, %.1f s\n", i, seconds);
      if (seconds < kShortestTune) {
        std::fprintf(stderr, "check_sounds: tune %d of %s loops after %.1f s\n", i, argv[1], seconds);
        return 1;
      }
    } else {
      const SAMPLE* sample = static_cast<const SAMPLE*>(data[i].dat);
      if (const char* fault = sample_fault(sample)) {
        std::fprintf(stderr, "check_sounds: sample %d of %s %s\n", i, argv[1], fault);
        return 1;
      }
      std::printf("object %2d: sample, %d ms at %d Hz\n", i,
                  static_cast<int>(1000.0 * sample->len / sample->freq), sample->freq);
    }
  }
  unload_datafile(data);
  return 0;
}

// Synthesises the game's ten sample cues as 16-bit mono WAV files.
//
// Each cue is a short score of tones: a waveform, a pitch glide, an envelope and
// an optional vibrato. Every event cue is levelled to the same loudness (measured
// over its loudest 50 ms), the two key clicks a good deal softer, and each cue is
// faded in and out so that it starts and ends on silence: no click when the
// mixer starts or ends it.
//
// Usage: sample_synth OUTPUT_DIRECTORY
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "resources/sound_cues.h"

namespace {

constexpr int kRate = 44100;  // the mixer's own rate: no resampling at play time
constexpr double kPi = 3.14159265358979323846;
constexpr double kFadeIn = 0.002;          // seconds
constexpr double kFadeOut = 0.012;         // seconds
constexpr double kTail = 0.005;            // silence after the last tone, seconds
constexpr double kLoudnessWindow = 0.05;   // seconds
constexpr double kLoudnessStride = 0.005;  // seconds
constexpr double kPeakLimit = 0.89;        // about -1 dBFS
constexpr double kNyquistGuard = 0.45;     // highest partial, as a fraction of the rate

constexpr double kEventLoudness = -10.0;  // dBFS over the loudest 50 ms, every event cue
constexpr double kClickLoudness = -21.0;  // the two key clicks: short and soft

enum class Wave {
  kSine,      // pure
  kOrgan,     // sine with a little octave and twelfth
  kSquare,    // odd partials, band-limited: the arcade voice
  kTriangle,  // soft odd partials
  kBell,      // inharmonic partials: glassy and ghostly
  kNoise,     // noise band-passed around the tone's pitch
};

struct Tone {
  double start = 0.0;       // seconds from the start of the cue
  double length = 0.1;      // seconds, release included
  double pitch_from = 440;  // Hz at the start
  double pitch_to = 440;    // Hz at the end (exponential glide)
  Wave wave = Wave::kSine;
  double level = 1.0;            // relative amplitude
  double attack = 0.004;         // seconds
  double release = 0.03;         // seconds
  double decay = 0.0;            // exponential decay per second (0: sustained)
  double vibrato_rate = 0.0;     // Hz
  double vibrato_depth = 0.0;    // semitones
};

struct CueSound {
  int sample;  // its index in "sounds.dat": the game's cue number
  double loudness_db;
  std::vector<Tone> tones;
};

// Sample n is written as sNN.wav, the name the build packs it by.
std::string sample_file_name(int n) {
  char name[16];
  std::snprintf(name, sizeof name, "s%02d.wav", n);
  return name;
}

// Equal temperament; n counts semitones from A4 = 440 Hz.
double pitch(int n) { return 440.0 * std::pow(2.0, n / 12.0); }

// The notes the samples use.
constexpr int kA2 = -24, kA3 = -12, kC4 = -9, kD4 = -7, kE4 = -5, kF4 = -4, kFs4 = -3,
              kG4 = -2, kGs4 = -1, kA4 = 0, kC5 = 3, kCs5 = 4, kD5 = 5, kE5 = 7, kA5 = 12,
              kB5 = 14, kC6 = 15, kCs6 = 16, kE6 = 19;

Tone held(double start, double length, int n, Wave wave, double level, double decay) {
  Tone t;
  t.start = start;
  t.length = length;
  t.pitch_from = t.pitch_to = pitch(n);
  t.wave = wave;
  t.level = level;
  t.decay = decay;
  return t;
}

Tone glide(double start, double length, double from_hz, double to_hz, Wave wave, double level) {
  Tone t;
  t.start = start;
  t.length = length;
  t.pitch_from = from_hz;
  t.pitch_to = to_hz;
  t.wave = wave;
  t.level = level;
  return t;
}

std::vector<CueSound> make_cues() {
  std::vector<CueSound> cues;

  // 0: button click, a soft wooden tick.
  {
    Tone tick = glide(0.0, 0.03, 2200, 1700, Wave::kSine, 1.0);
    tick.attack = 0.0015;
    tick.release = 0.015;
    tick.decay = 90.0;
    Tone knock = glide(0.0, 0.025, 3000, 3000, Wave::kNoise, 0.6);
    knock.attack = 0.001;
    knock.release = 0.012;
    knock.decay = 140.0;
    cues.push_back({kCueClick, kClickLoudness, {tick, knock}});
  }
  // 1: power item eaten, a rising ghostly swell that shivers.
  {
    Tone rise = glide(0.0, 0.5, pitch(kA3), pitch(kA5), Wave::kTriangle, 1.0);
    rise.attack = 0.015;
    rise.release = 0.14;
    rise.vibrato_rate = 11.0;
    rise.vibrato_depth = 0.5;
    Tone shimmer = glide(0.06, 0.44, pitch(kE4), pitch(kE6), Wave::kBell, 0.3);
    shimmer.attack = 0.03;
    shimmer.release = 0.14;
    shimmer.vibrato_rate = 7.0;
    shimmer.vibrato_depth = 0.3;
    cues.push_back({kCuePowerItem, kEventLoudness, {rise, shimmer}});
  }
  // 2: monster eaten, a gulp: its wail drops away into a low bubble.
  {
    Tone wail = glide(0.0, 0.4, pitch(kC6), pitch(kC4), Wave::kSquare, 0.7);
    wail.release = 0.1;
    wail.vibrato_rate = 17.0;
    wail.vibrato_depth = 0.9;
    Tone gulp = glide(0.2, 0.24, pitch(kC4), pitch(kA2), Wave::kSine, 1.0);
    gulp.attack = 0.01;
    gulp.release = 0.1;
    cues.push_back({kCueMonsterEaten, kEventLoudness, {wail, gulp}});
  }
  // 3: dot eaten, a very short bright blip.
  {
    Tone blip = glide(0.0, 0.05, pitch(kE5), pitch(kB5), Wave::kTriangle, 1.0);
    blip.attack = 0.002;
    blip.release = 0.025;
    blip.decay = 15.0;
    cues.push_back({kCueDot, kEventLoudness, {blip}});
  }
  // 4: maze cleared, a little fanfare: a minor run up that lands on a major chord.
  {
    CueSound c{kCueMazeCleared, kEventLoudness, {}};
    const int run[] = {kA4, kC5, kE5, kA4, kC5, kE5};
    for (int i = 0; i < 6; ++i) c.tones.push_back(held(0.1 * i, 0.13, run[i], Wave::kSquare, 0.5, 5.0));
    Tone top = held(0.6, 0.7, kA5, Wave::kSquare, 0.55, 1.2);
    top.vibrato_rate = 6.0;
    top.vibrato_depth = 0.12;
    top.release = 0.2;
    c.tones.push_back(top);
    for (int n : {kCs5, kE5}) {
      Tone chord = held(0.6, 0.7, n, Wave::kTriangle, 0.5, 1.2);
      chord.release = 0.2;
      c.tones.push_back(chord);
    }
    cues.push_back(c);
  }
  // 5: extra life, three bells ringing upward.
  {
    CueSound c{kCueExtraLife, kEventLoudness, {}};
    const int bells[] = {kE5, kA5, kCs6};
    for (int i = 0; i < 3; ++i) {
      Tone bell = held(0.12 * i, 0.75 - 0.12 * i, bells[i], Wave::kBell, 0.6, 3.5);
      bell.attack = 0.002;
      bell.release = 0.15;
      c.tones.push_back(bell);
    }
    cues.push_back(c);
  }
  // 6: last life lost, the game is over: a slow chromatic fall that sags and dies.
  {
    CueSound c{kCueGameOver, kEventLoudness, {}};
    const int fall[] = {kA4, kGs4, kG4};
    for (int i = 0; i < 3; ++i) {
      Tone step = held(0.32 * i, 0.3, fall[i], Wave::kOrgan, 0.8, 0.8);
      step.attack = 0.01;
      step.release = 0.06;
      step.vibrato_rate = 5.0;
      step.vibrato_depth = 0.15;
      c.tones.push_back(step);
    }
    Tone last = glide(0.96, 1.0, pitch(kFs4), pitch(kE4), Wave::kOrgan, 0.85);
    last.attack = 0.01;
    last.release = 0.45;
    last.vibrato_rate = 4.0;
    last.vibrato_depth = 0.35;
    Tone under = glide(0.96, 1.0, pitch(kFs4 - 12), pitch(kE4 - 12), Wave::kTriangle, 0.6);
    under.attack = 0.02;
    under.release = 0.45;
    c.tones.push_back(last);
    c.tones.push_back(under);
    cues.push_back(c);
  }
  // 7: new high score, a bright run up and a trill at the top.
  {
    CueSound c{kCueHighScore, kEventLoudness, {}};
    const int run[] = {kA4, kCs5, kE5, kA5};
    for (int i = 0; i < 4; ++i) c.tones.push_back(held(0.08 * i, 0.1, run[i], Wave::kSquare, 0.5, 3.0));
    for (int i = 0; i < 6; ++i) {
      int n = (i % 2 == 0) ? kB5 : kA5;
      c.tones.push_back(held(0.32 + 0.06 * i, 0.07, n, Wave::kSquare, 0.45, 2.0));
    }
    Tone top = held(0.68, 0.6, kCs6, Wave::kSquare, 0.5, 1.5);
    top.release = 0.2;
    top.vibrato_rate = 6.5;
    top.vibrato_depth = 0.12;
    Tone root = held(0.68, 0.6, kA4, Wave::kTriangle, 0.5, 1.5);
    root.release = 0.2;
    c.tones.push_back(top);
    c.tones.push_back(root);
    cues.push_back(c);
  }
  // 8: life lost with lives to spare, two falling sighs.
  {
    Tone first = glide(0.0, 0.3, pitch(kE5), pitch(kC5), Wave::kSquare, 0.6);
    first.release = 0.08;
    first.vibrato_rate = 9.0;
    first.vibrato_depth = 0.3;
    Tone second = glide(0.3, 0.55, pitch(kD5), pitch(kF4), Wave::kSquare, 0.6);
    second.release = 0.25;
    second.vibrato_rate = 7.0;
    second.vibrato_depth = 0.5;
    Tone low = glide(0.3, 0.55, pitch(kD4), pitch(kF4 - 12), Wave::kTriangle, 0.5);
    low.release = 0.25;
    cues.push_back({kCueLifeLost, kEventLoudness, {first, second, low}});
  }
  // 17: name-entry key click, shorter and lighter than the button click.
  {
    Tone tick = glide(0.0, 0.02, 3600, 3000, Wave::kSine, 0.8);
    tick.attack = 0.001;
    tick.release = 0.01;
    tick.decay = 150.0;
    Tone snap = glide(0.0, 0.018, 5500, 5500, Wave::kNoise, 0.7);
    snap.attack = 0.0008;
    snap.release = 0.008;
    snap.decay = 200.0;
    cues.push_back({kCueKeyClick, kClickLoudness, {tick, snap}});
  }
  return cues;
}

// One period of a waveform at phase p (radians); partials above the guard
// frequency are left out so that nothing folds back.
double wave_value(Wave wave, double p, double hz) {
  const double limit = kNyquistGuard * kRate;
  auto partial = [&](double ratio, double amplitude) {
    return ratio * hz < limit ? amplitude * std::sin(ratio * p) : 0.0;
  };
  switch (wave) {
    case Wave::kSine:
      return std::sin(p);
    case Wave::kOrgan:
      return partial(1, 1.0) + partial(2, 0.4) + partial(3, 0.2) + partial(4, 0.08);
    case Wave::kSquare: {
      double sum = 0.0;
      for (int k = 1; k <= 15; k += 2) sum += partial(k, 1.0 / k);
      return sum;
    }
    case Wave::kTriangle: {
      double sum = 0.0;
      for (int k = 1; k <= 9; k += 2) sum += partial(k, ((k / 2) % 2 ? -1.0 : 1.0) / (k * k));
      return sum;
    }
    case Wave::kBell:
      return partial(1, 1.0) + partial(2.76, 0.45) + partial(5.4, 0.22) + partial(8.93, 0.1);
    case Wave::kNoise:
      return 0.0;  // made by the band-pass below
  }
  return 0.0;
}

// A small deterministic noise source: the same file on every build.
struct Noise {
  std::uint32_t state = 22222u;
  double next() {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / double(1u << 24) * 2.0 - 1.0;
  }
};

void render_tone(const Tone& t, std::vector<double>& out) {
  const int first = int(t.start * kRate);
  const int count = int(t.length * kRate);
  if (first + count > int(out.size())) out.resize(first + count, 0.0);
  double phase = 0.0;
  Noise noise;
  double low = 0.0, band = 0.0;  // state-variable filter for the noise
  for (int i = 0; i < count; ++i) {
    double s = double(i) / kRate;
    double glide_hz = t.pitch_from * std::pow(t.pitch_to / t.pitch_from, s / t.length);
    double hz = glide_hz * std::pow(2.0, t.vibrato_depth / 12.0 * std::sin(2 * kPi * t.vibrato_rate * s));
    double v;
    if (t.wave == Wave::kNoise) {
      double f = 2.0 * std::sin(kPi * std::min(hz, 0.2 * kRate) / kRate);
      double q = 0.5;  // damping: a fairly wide band
      double high = noise.next() - low - q * band;
      band += f * high;
      low += f * band;
      v = band;
    } else {
      v = wave_value(t.wave, phase, hz);
      phase += 2 * kPi * hz / kRate;
      if (phase > 2 * kPi * 1000) phase = std::fmod(phase, 2 * kPi);
    }
    double env = 1.0;
    if (s < t.attack) env = s / t.attack;
    double left = t.length - s;
    if (left < t.release) env *= left / t.release;
    if (t.decay > 0) env *= std::exp(-t.decay * s);
    out[first + i] += t.level * env * v;
  }
}

double loudest_window_rms(const std::vector<double>& x) {
  const int window = int(kLoudnessWindow * kRate);
  const int stride = int(kLoudnessStride * kRate);
  double best = 0.0;
  for (int from = 0; from < int(x.size()); from += stride) {
    int to = std::min<int>(from + window, x.size());
    double sum = 0.0;
    for (int i = from; i < to; ++i) sum += x[i] * x[i];
    best = std::max(best, std::sqrt(sum / window));
    if (to == int(x.size())) break;
  }
  return best;
}

double decibels(double amplitude) { return 20.0 * std::log10(std::max(amplitude, 1e-9)); }

bool put_u32(std::FILE* f, std::uint32_t v) {
  unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                        static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
  return std::fwrite(b, 1, 4, f) == 4;
}

bool put_u16(std::FILE* f, std::uint16_t v) {
  unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
  return std::fwrite(b, 1, 2, f) == 2;
}

bool write_wav(const std::string& path, const std::vector<std::int16_t>& pcm) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const std::uint32_t data_bytes = pcm.size() * 2;
  bool ok = std::fwrite("RIFF", 1, 4, f) == 4 && put_u32(f, 36 + data_bytes) &&
            std::fwrite("WAVEfmt ", 1, 8, f) == 8 && put_u32(f, 16) && put_u16(f, 1) &&
            put_u16(f, 1) && put_u32(f, kRate) && put_u32(f, kRate * 2) && put_u16(f, 2) &&
            put_u16(f, 16) && std::fwrite("data", 1, 4, f) == 4 && put_u32(f, data_bytes);
  for (std::int16_t s : pcm) ok = ok && put_u16(f, static_cast<std::uint16_t>(s));
  return std::fclose(f) == 0 && ok;
}

bool make_cue(const CueSound& cue, const std::string& directory) {
  std::vector<double> x;
  for (const Tone& t : cue.tones) render_tone(t, x);
  x.resize(x.size() + int(kTail * kRate), 0.0);

  // Level to the cue's loudness, but never closer to full scale than the limit.
  double gain = std::pow(10.0, cue.loudness_db / 20.0) / loudest_window_rms(x);
  double peak = 0.0;
  for (double v : x) peak = std::max(peak, std::fabs(v));
  bool limited = peak * gain > kPeakLimit;
  if (limited) gain = kPeakLimit / peak;

  // Start and end on silence.
  const int n = x.size();
  const int fade_in = int(kFadeIn * kRate), fade_out = int(kFadeOut * kRate);
  for (int i = 0; i < n; ++i) {
    double g = gain;
    if (i < fade_in) g *= 0.5 - 0.5 * std::cos(kPi * i / fade_in);
    if (n - 1 - i < fade_out) g *= 0.5 - 0.5 * std::cos(kPi * (n - 1 - i) / fade_out);
    x[i] *= g;
  }
  std::vector<std::int16_t> pcm(n);
  for (int i = 0; i < n; ++i) pcm[i] = static_cast<std::int16_t>(std::lround(x[i] * 32767.0));

  const std::string file = sample_file_name(cue.sample);
  const std::string path = directory + "/" + file;
  if (!write_wav(path, pcm)) {
    std::fprintf(stderr, "sample_synth: cannot write %s\n", path.c_str());
    return false;
  }
  double final_peak = 0.0;
  for (double v : x) final_peak = std::max(final_peak, std::fabs(v));
  std::printf("%-20s %5.0f ms  loudest 50 ms %6.1f dBFS  peak %6.1f dBFS%s\n", file.c_str(),
              1000.0 * n / kRate, decibels(loudest_window_rms(x)), decibels(final_peak),
              limited ? "  (peak-limited)" : "");
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sample_synth OUTPUT_DIRECTORY\n");
    return 2;
  }
  for (const CueSound& cue : make_cues()) {
    if (!make_cue(cue, argv[1])) return 1;
  }
  return 0;
}

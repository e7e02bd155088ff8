// Start-up in text mode: the library and its devices, the sound drivers, the
// high-score table and the datafiles, each step reported on the console.
#include "app/startup.h"

#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "app/title_screen.h"
#include "platform/platform.h"
#include "play/playfield.h"
#include "records/high_score_table.h"
#include "resources/datafile_check.h"
#include "resources/resources.h"
#include "resources/sound_cues.h"
#include "shell/display_choice_file.h"
#include "shell/game_clock.h"
#include "shell/shell.h"

namespace {

// The library's own reason, when it gives one, follows our message.
void fatal_library_error(const char* what) {
  char message[300];
  if (allegro_error[0]) {
    std::snprintf(message, sizeof message, "%s (%s)", what, allegro_error);
  } else {
    std::snprintf(message, sizeof message, "%s", what);
  }
  fatal_error(message);
}

// The library's synthesiser trusts every size in its instrument set, so the
// game's own patches.dat is checked first and the library is then pointed at
// exactly that file (by its full path: a relative one would be looked up
// elsewhere). False, with the fault, when it is damaged: the tunes then stay
// silent. A missing one, or one the player's allegro.cfg names, is left to
// the library.
bool patch_set_usable(char* fault, std::size_t fault_size) {
  if (get_config_string("sound", "patches", nullptr) || !file_present(kPatchSetName)) return true;
  if (!check_patch_set_file(kPatchSetName, fault, fault_size)) return false;
  char here[PATH_MAX];
  // A '#' would make the library read the path as an object inside a datafile.
  if (!getcwd(here, sizeof here) || std::strchr(here, '#')) return true;
  const std::string config = std::string("[sound]\npatches = ") + here + "/" + kPatchSetName + "\n";
  override_config_data(config.c_str(), static_cast<int>(config.size()));
  return true;
}

// The library falls back to its silent drivers when it finds no sound
// device; both silent counts as no sound at all. Its synthesiser fails
// without a sound patch set, and takes the whole set-up with it: the samples
// are then set up alone, and the lines say which of the two is silent.
void install_sound_drivers() {
  std::printf("Installing sound...\n");
  cue_player = play_cue_sample;
  char music_failure[ALLEGRO_ERROR_SIZE] = "";
  bool installed = patch_set_usable(music_failure, sizeof music_failure) &&
                   install_sound(DIGI_AUTODETECT, MIDI_AUTODETECT, NULL) == 0;
  if (!installed) {
    if (!music_failure[0]) copy_text(music_failure, sizeof music_failure, allegro_error);
    installed = install_sound(DIGI_AUTODETECT, MIDI_NONE, NULL) == 0;
  }
  const bool samples = installed && digi_driver->id != DIGI_NONE;
  const bool tunes = installed && midi_driver->id != MIDI_NONE;
  if (!samples && !tunes) {
    std::printf("No sound and music drivers found\n");
    settings.sound_on = 0;
    settings.music_on = 0;
    return;
  }
  if (samples) {
    std::printf("Sound driver %s %s\n", digi_driver->name, digi_driver->desc);
  } else {
    std::printf("Sound driver none: the samples stay silent\n");
    settings.sound_on = 0;
  }
  if (tunes) {
    std::printf("Music driver %s %s\n", midi_driver->name, midi_driver->desc);
  } else if (music_failure[0]) {
    std::printf("Music driver none: the tunes stay silent (%s)\n", music_failure);
    settings.music_on = 0;
  } else {
    std::printf("Music driver none: the tunes stay silent\n");
    settings.music_on = 0;
  }
  set_volume(settings.sound_volume, settings.music_volume);
}

// Only the first missing file is reported; nothing is loaded before all are there.
void check_datafiles_present() {
  for (const char* name : kDatafileNames) {
    if (!file_present(name)) {
      char message[100];
      std::snprintf(message, sizeof message, "Cannot find file %s", name);
      fatal_error(message);
    }
  }
}

BITMAP* create_shared_bitmap(int w, int h) {
  BITMAP* bmp = create_bitmap(w, h);
  if (!bmp) {
    char message[100];
    std::snprintf(message, sizeof message, "Cannot create an off-screen bitmap of %dx%d", w, h);
    fatal_error(message);
  }
  return bmp;
}

}  // namespace

void create_shared_bitmaps() {
  if (!maze_buffer) maze_buffer = create_shared_bitmap(kMazeBufferSize, kMazeBufferSize);
  if (!screen_backup) screen_backup = create_shared_bitmap(kScreenWidth, kScreenHeight);
  create_playfield_bitmaps();
}

void start_up() {
  // Tests and users watch the progress lines as they come.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  std::printf("Initializing...\n");
  std::srand(static_cast<unsigned>(std::time(nullptr)));

  watch_quit_signals();
  register_display_layer();
  if (allegro_init() != 0) {
    fatal_library_error(
        "Cannot start the game library: no X display could be opened (is DISPLAY set?)");
  }
  install_mouse();
  install_timer();
  start_frame_clock();
  install_keyboard();
  install_joystick(JOY_TYPE_AUTODETECT);

  install_sound_drivers();
  load_high_scores();
  check_datafiles_present();
  load_datafiles();
  create_title_buttons();

  load_display_choice();
  if (set_gfx_mode(GFX_AUTODETECT, kScreenWidth, kScreenHeight, 0, 0) != 0) {
    fatal_library_error("Cannot set the 640x480 256-colour graphics mode");
  }
  create_shared_bitmaps();

  play_random_tune();
  draw_title_screen();
}

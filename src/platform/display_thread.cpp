// The display thread: the one thread that calls SDL. It owns the window, the
// renderer and the events; the game's thread reaches it through wake-up
// reasons and one request at a time.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/key_map.h"
#include "platform/layer.h"
#include "platform/platform.h"

namespace display_layer {

namespace {

using Clock = std::chrono::steady_clock;

// A press and release in one batch of events (touchpads, scripted input)
// would come and go between two polls of a waiting screen: the release waits
// until the press has been seen for this long.
constexpr auto kShortestClick = std::chrono::milliseconds(40);
// A screen that changed outside the game's frame end (an alert, the file
// selector, loading) is presented after this, so a half-drawn box is rarely shown.
constexpr auto kChangeSettle = std::chrono::milliseconds(15);
constexpr int kMouseButtons = 3;
// A moving pointer is shown at most this often: a fast mouse sends events far
// more often than a screen shows frames.
constexpr auto kPointerFrame = std::chrono::milliseconds(8);

enum class Request { none, open_window, close_window };

struct Shared {
  std::mutex mutex;
  DisplayChoice choice;
  std::condition_variable changed;
  unsigned wake = 0;
  Request request = Request::none;
  bool request_done = false;
  bool request_ok = false;
  bool started = false;
  bool start_ok = false;
  char start_error[ALLEGRO_ERROR_SIZE] = "";
};
Shared shared;
std::thread thread;
Uint32 wake_event = 0;
std::atomic<bool> events_ready{false};
std::atomic<bool> focus_lost{false};
int desktop_w = kPictureWidth;
int desktop_h = kPictureHeight;
int usable_w = kPictureWidth;
int usable_h = kPictureHeight;

// Everything below is the display thread's own.
SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
SDL_Texture* texture = nullptr;
bool fullscreen = true;
ScaleMode scale_mode = ScaleMode::whole;
int window_scale = 1;
// The intermediate picture of fit mode: the whole-number size just below the
// fitted one, drawn with nearest pixels, then smoothed to the window.
SDL_Texture* sharp = nullptr;
int sharp_scale = 0;
PictureRect picture = {0, 0, kPictureWidth, kPictureHeight};
int mouse_x = 0;
int mouse_y = 0;
int mouse_buttons = 0;  // as the game sees them
Clock::time_point press_time[kMouseButtons];
bool release_pending[kMouseButtons] = {};
bool change_pending = false;
Clock::time_point change_due;
// When the watch over the game's frames looks next (while watching_frames).
Clock::time_point frames_watch_due;
Clock::time_point pads_due;
bool pointer_pending = false;
Clock::time_point pointer_due;
bool swallowed[SDL_NUM_SCANCODES] = {};  // window keys whose release the game must not see

// --- presenting ---

void draw_pointer(std::uint32_t* pixels, int pitch_words) {
  std::lock_guard<std::mutex> lock(pointer_mutex);
  if (!pointer.shown || pointer.w == 0) return;
  const int left = mouse_x - pointer.focus_x;
  const int top = mouse_y - pointer.focus_y;
  for (int y = 0; y < pointer.h; ++y) {
    const int sy = top + y;
    if (sy < 0 || sy >= kPictureHeight) continue;
    for (int x = 0; x < pointer.w; ++x) {
      const int sx = left + x;
      const unsigned char c = pointer.pixels[y * pointer.w + x];
      if (c == 0 || sx < 0 || sx >= kPictureWidth) continue;
      pixels[sy * pitch_words + sx] = staged.palette[c];
    }
  }
}

bool prepare_sharp(int k) {
  if (sharp && sharp_scale == k) return true;
  if (sharp) SDL_DestroyTexture(sharp);
  sharp = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                            kPictureWidth * k, kPictureHeight * k);
  sharp_scale = sharp ? k : 0;
  if (sharp) SDL_SetTextureScaleMode(sharp, SDL_ScaleModeLinear);
  return sharp != nullptr;
}

// With GLOOMHAUNT_PRESENT_TIMES set, the time each present took is kept and
// its median printed on the error stream at the end (for the benchmarks).
std::vector<double> present_times;
std::vector<double> frame_latencies;  // staged to shown
// However long the game runs, the lists stay bounded.
constexpr std::size_t kTimesKept = 1000000;

void keep_time(std::vector<double>& times, double ms) {
  if (times.size() < kTimesKept) times.push_back(ms);
}

void report_times(const char* what, std::vector<double>& times) {
  std::sort(times.begin(), times.end());
  std::fprintf(stderr, "%s: %zu, median %.3f ms, 90th percentile %.3f ms\n", what, times.size(),
               times[times.size() / 2], times[times.size() * 9 / 10]);
}

void report_present_times() {
  if (present_times.empty()) return;
  report_times("presents", present_times);
  if (!frame_latencies.empty()) report_times("frames staged to shown", frame_latencies);
}

void present_now();

void present() {
  if (!timing_presents) {
    present_now();
    return;
  }
  const auto start = Clock::now();
  present_now();
  keep_time(present_times, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
}

void present_now() {
  if (!renderer || !texture) return;
  void* locked = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, nullptr, &locked, &pitch) != 0) return;
  auto* out = static_cast<std::uint32_t*>(locked);
  const int pitch_words = pitch / 4;
  {
    std::lock_guard<std::mutex> lock(frame_mutex);
    const unsigned char* in = staged.pixels;
    for (int y = 0; y < kPictureHeight; ++y) {
      std::uint32_t* row = out + y * pitch_words;
      for (int x = 0; x < kPictureWidth; ++x) row[x] = staged.palette[in[x]];
      in += kPictureWidth;
    }
    draw_pointer(out, pitch_words);
  }
  SDL_UnlockTexture(texture);
  const SDL_Rect to = {picture.x, picture.y, picture.w, picture.h};
  const int k = whole_scale_within(picture.w, picture.h);
  const bool uneven = picture.w != kPictureWidth * k || picture.h != kPictureHeight * k;
  SDL_Texture* shown = texture;
  if (uneven && k >= 1 && prepare_sharp(k)) {
    SDL_SetRenderTarget(renderer, sharp);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_SetRenderTarget(renderer, nullptr);
    shown = sharp;
  }
  SDL_SetTextureScaleMode(texture, uneven && shown == texture ? SDL_ScaleModeLinear
                                                              : SDL_ScaleModeNearest);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, shown, nullptr, &to);
  SDL_RenderPresent(renderer);
}

void place_picture() {
  int w = kPictureWidth;
  int h = kPictureHeight;
  if (renderer) SDL_GetRendererOutputSize(renderer, &w, &h);
  picture = picture_rect(w, h, scale_mode);
}

// --- the window ---

// Mesa's CPU renderers draw GL slower than SDL's own software renderer.
bool gl_on_cpu(SDL_Renderer* r) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(r, &info) != 0) return false;
  if (std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned);
  auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!get_string) return true;
  constexpr unsigned kGlRenderer = 0x1F01;
  const char* name = reinterpret_cast<const char*>(get_string(kGlRenderer));
  if (!name) return true;
  return std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe") ||
         std::strstr(name, "Software");
}

bool create_renderer() {
  renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (renderer && gl_on_cpu(renderer)) {
    SDL_DestroyRenderer(renderer);
    renderer = nullptr;
  }
  if (!renderer) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer) return false;
  texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                              kPictureWidth, kPictureHeight);
  if (!texture) return false;
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  return true;
}

bool create_window() {
  {
    std::lock_guard<std::mutex> lock(shared.mutex);
    fullscreen = shared.choice.full_screen;
    scale_mode = shared.choice.fit ? ScaleMode::fit : ScaleMode::whole;
    window_scale = shared.choice.window_scale;
  }
  const int largest = window_scale_for(usable_w, usable_h);
  if (window_scale < 1 || window_scale > largest) window_scale = largest;
  // Hidden until its renderer is chosen: trying GL may make SDL replace the window.
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN;
  int w = kPictureWidth * window_scale;
  int h = kPictureHeight * window_scale;
  int x = SDL_WINDOWPOS_CENTERED;
  int y = SDL_WINDOWPOS_CENTERED;
  if (fullscreen) {
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS;
    w = desktop_w;
    h = desktop_h;
    x = 0;
    y = 0;
  }
  window = SDL_CreateWindow("gloomhaunt", x, y, w, h, flags);
  if (!window) return false;
  SDL_SetWindowMinimumSize(window, kPictureWidth / 4, kPictureHeight / 4);
  if (!create_renderer()) return false;
  SDL_ShowWindow(window);
  place_picture();
  {
    std::lock_guard<std::mutex> lock(frame_mutex);
    std::memset(staged.pixels, 0, sizeof staged.pixels);
  }
  present();
  return true;
}

void destroy_window() {
  if (sharp) SDL_DestroyTexture(sharp);
  sharp = nullptr;
  sharp_scale = 0;
  if (texture) SDL_DestroyTexture(texture);
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  texture = nullptr;
  renderer = nullptr;
  window = nullptr;
}

// --- events ---

void remember_full_screen() {
  std::lock_guard<std::mutex> lock(shared.mutex);
  shared.choice.full_screen = fullscreen;
}

// Full screen is a borderless window over the desktop; back in a window, the
// window has its whole-number size again, centred.
void toggle_full_screen() {
  if (!window) return;
  fullscreen = !fullscreen;
  if (fullscreen) {
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    SDL_SetWindowFullscreen(window, 0);
    SDL_SetWindowBordered(window, SDL_TRUE);
    SDL_SetWindowSize(window, kPictureWidth * window_scale, kPictureHeight * window_scale);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  remember_full_screen();
  place_picture();
  present();
}

// Alt+Enter and F11 belong to the window, never to the game.
bool window_key(const SDL_KeyboardEvent& e) {
  const SDL_Scancode sc = e.keysym.scancode;
  const bool alt_enter = (sc == SDL_SCANCODE_RETURN || sc == SDL_SCANCODE_KP_ENTER) &&
                         (e.keysym.mod & KMOD_ALT) && !(e.keysym.mod & KMOD_CTRL);
  if (!alt_enter && sc != SDL_SCANCODE_F11) return false;
  SDL_Event text;
  SDL_PeepEvents(&text, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
  if (!e.repeat) toggle_full_screen();
  swallowed[sc] = true;
  return true;
}

void send_mouse(int wheel_steps = 0) { input_mouse(mouse_x, mouse_y, mouse_buttons, wheel_steps); }

void move_mouse(int window_x, int window_y) {
  const PicturePoint p = window_to_picture(picture, window_x, window_y);
  int x1, y1, x2, y2;
  mouse_range(&x1, &y1, &x2, &y2);
  mouse_x = std::clamp(p.x, x1, std::max(x1, x2));
  mouse_y = std::clamp(p.y, y1, std::max(y1, y2));
}

int button_index(Uint8 sdl_button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

int decode_utf8(const char* text) {
  const unsigned char* s = reinterpret_cast<const unsigned char*>(text);
  if (s[0] < 0x80) return s[0];
  if ((s[0] & 0xE0) == 0xC0 && s[1]) return ((s[0] & 0x1F) << 6) | (s[1] & 0x3F);
  if ((s[0] & 0xF0) == 0xE0 && s[1] && s[2]) {
    return ((s[0] & 0x0F) << 12) | ((s[1] & 0x3F) << 6) | (s[2] & 0x3F);
  }
  return 0;
}

// The character SDL typed for this press, when its text event came with it.
int typed_character() {
  SDL_Event text;
  if (SDL_PeepEvents(&text, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT) != 1) return 0;
  return decode_utf8(text.text.text);
}

// A press that should type a character whose text event has not come yet
// waits for it a moment, so the key buffer gets the character with the key.
struct PendingPress {
  bool waiting = false;
  int code = 0;
  bool ctrl = false;
  int guess = 0;  // the character when no text event comes
  Clock::time_point due;
};
PendingPress pending;
constexpr auto kTextWait = std::chrono::milliseconds(10);

// A press reaches the library with its character; a key with no code of its
// own only types.
void press_key(int code, bool ctrl, int typed) {
  if (code == 0) {
    if (typed > 0) input_key(0, typed, true);
    return;
  }
  input_key(code, key_character(code, ctrl, typed), true);
}

void deliver_pending(int typed) {
  if (!pending.waiting) return;
  pending.waiting = false;
  press_key(pending.code, pending.ctrl, typed != 0 ? typed : pending.guess);
}

// Some servers send no text for a shifted letter typed by a tool; the key's
// own symbol still tells the letter.
int guessed_character(SDL_Keycode sym, Uint16 mod) {
  if (sym < SDLK_SPACE || sym >= SDLK_DELETE) return 0;
  if (sym >= SDLK_a && sym <= SDLK_z) {
    const bool upper = ((mod & KMOD_SHIFT) != 0) != ((mod & KMOD_CAPS) != 0);
    return upper ? 'A' + (sym - SDLK_a) : sym;
  }
  return (mod & KMOD_SHIFT) ? 0 : sym;
}

bool may_type(const SDL_KeyboardEvent& e) {
  if (e.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) return false;
  const SDL_Keycode sym = e.keysym.sym;
  return sym >= SDLK_SPACE && sym != SDLK_DELETE && !(sym & SDLK_SCANCODE_MASK);
}

void handle_key(const SDL_KeyboardEvent& e) {
  const SDL_Scancode sc = e.keysym.scancode;
  const bool down = e.type == SDL_KEYDOWN;
  input_shifts(allegro_shifts(SDL_GetModState()));
  if (sc < 0 || sc >= SDL_NUM_SCANCODES) return;
  if (!down && swallowed[sc]) {
    swallowed[sc] = false;
    return;
  }
  if (down && window_key(e)) return;
  // A key the server made up for typing one character (as input tools do)
  // has no position: its letter, or at least its character, still counts.
  const int code = allegro_key_code(sc, e.keysym.sym);
  if (!down) {
    if (code != 0) input_key(code, 0, false);
    return;
  }
  const bool ctrl = (e.keysym.mod & KMOD_CTRL) != 0;
  const int typed = typed_character();
  if (typed == 0 && may_type(e)) {
    pending = {true, code, ctrl, guessed_character(e.keysym.sym, e.keysym.mod),
               Clock::now() + kTextWait};
    return;
  }
  press_key(code, ctrl, typed);
}

void handle_button(const SDL_MouseButtonEvent& e) {
  const int i = button_index(e.button);
  if (i < 0) return;
  move_mouse(e.x, e.y);
  const int bit = 1 << i;
  if (e.type == SDL_MOUSEBUTTONDOWN) {
    release_pending[i] = false;
    press_time[i] = Clock::now();
    mouse_buttons |= bit;
  } else if (Clock::now() - press_time[i] < kShortestClick) {
    release_pending[i] = true;
    return;
  } else {
    mouse_buttons &= ~bit;
  }
  send_mouse();
}

bool pointer_shown() {
  std::lock_guard<std::mutex> lock(pointer_mutex);
  return pointer.shown;
}

void handle_event(const SDL_Event& e) {
  // Text that came with its key press was taken with it; any other belongs
  // to the press that waits for it.
  if (e.type == SDL_TEXTINPUT) {
    deliver_pending(decode_utf8(e.text.text));
    return;
  }
  deliver_pending(0);
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      handle_key(e.key);
      break;
    case SDL_QUIT:
      request_quit();
      break;
    case SDL_MOUSEMOTION:
      move_mouse(e.motion.x, e.motion.y);
      send_mouse();
      if (pointer_shown() && !pointer_pending) {
        pointer_pending = true;
        pointer_due = Clock::now() + kPointerFrame;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      handle_button(e.button);
      break;
    case SDL_MOUSEWHEEL:
      send_mouse(e.wheel.y);
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          place_picture();
          if (!fullscreen && !(SDL_GetWindowFlags(window) & SDL_WINDOW_MAXIMIZED)) {
            // The player's resizing sets the scale a window opens with next time.
            const int scale = std::max(1, whole_scale_within(e.window.data1, e.window.data2));
            if (scale != window_scale) {
              window_scale = scale;
              std::lock_guard<std::mutex> lock(shared.mutex);
              shared.choice.window_scale = scale;
            }
          }
          present();
          break;
        case SDL_WINDOWEVENT_CLOSE:
          request_quit();
          break;
        case SDL_WINDOWEVENT_EXPOSED:
          present();
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          input_release_all_keys();
          focus_lost = true;
          break;
        default:
          break;
      }
      break;
    default:
      pad_event(&e);
      break;
  }
}

// --- the loop ---

unsigned take_wake() {
  std::lock_guard<std::mutex> lock(shared.mutex);
  const unsigned w = shared.wake;
  shared.wake = 0;
  return w;
}

void serve_request() {
  Request request;
  {
    std::lock_guard<std::mutex> lock(shared.mutex);
    request = shared.request;
    shared.request = Request::none;
  }
  bool ok = true;
  if (request == Request::open_window) {
    ok = window || create_window();
    if (!ok) destroy_window();
  } else if (request == Request::close_window) {
    destroy_window();
  } else {
    return;
  }
  std::lock_guard<std::mutex> lock(shared.mutex);
  shared.request_ok = ok;
  shared.request_done = true;
  shared.changed.notify_all();
}

// Returns false once the thread is asked to stop.
bool serve_wake(unsigned w) {
  if (w & kWakeCommand) serve_request();
  if (w & kWakeStop) return false;
  if (w & kWakeFrame) {
    change_pending = false;
    pointer_pending = false;
    watching_frames = true;
    frames_watch_due = Clock::now() + std::chrono::nanoseconds(kFramesComeNs);
    present();
    if (timing_presents) keep_time(frame_latencies, (steady_ns() - staged_at_ns.load()) / 1e6);
  } else if (w & kWakeChanged) {
    if (!change_pending) change_due = Clock::now() + kChangeSettle;
    change_pending = true;
  }
  if ((w & kWakePointer) && !(w & kWakeFrame)) present();
  return true;
}

// Milliseconds until the next timed duty, or -1 for none.
int next_timeout() {
  auto due = Clock::time_point::max();
  for (int i = 0; i < kMouseButtons; ++i) {
    if (release_pending[i]) due = std::min(due, press_time[i] + kShortestClick);
  }
  if (change_pending) due = std::min(due, change_due);
  if (watching_frames) due = std::min(due, frames_watch_due);
  if (pending.waiting) due = std::min(due, pending.due);
  if (pointer_pending) due = std::min(due, pointer_due);
  if (pad_timeout() >= 0) due = std::min(due, pads_due);
  if (due == Clock::time_point::max()) return -1;
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(due - Clock::now());
  return std::max<int>(0, static_cast<int>(left.count()) + 1);
}

// The game stopped ending frames (an alert, the file selector): what it drew
// since the last frame woke nobody, so it is presented now. While frames still
// come, the watch moves on to a frame's time after the last, and drawing under
// way waits for its own frame's end: a frame is never shown half-drawn.
void watch_frames() {
  const long long last = frame_end_ns.load();
  if (steady_ns() - last < kFramesComeNs) {
    frames_watch_due = Clock::time_point(std::chrono::nanoseconds(last + kFramesComeNs));
    return;
  }
  watching_frames = false;
  // Drawing from now on wakes this thread itself; a change made just before
  // that took over is caught here.
  if (screen_changed.load()) {
    stage_screen();
    present();
  }
}

void timed_duties() {
  const auto now = Clock::now();
  if (pending.waiting && now >= pending.due) deliver_pending(0);
  if (pad_timeout() >= 0 && now >= pads_due) {
    poll_pads();
    pads_due = Clock::now() + std::chrono::milliseconds(pad_timeout());
  }
  bool released = false;
  for (int i = 0; i < kMouseButtons; ++i) {
    if (release_pending[i] && now - press_time[i] >= kShortestClick) {
      release_pending[i] = false;
      mouse_buttons &= ~(1 << i);
      released = true;
    }
  }
  if (released) send_mouse();
  if (watching_frames && now >= frames_watch_due) watch_frames();
  if (change_pending && now >= change_due) {
    change_pending = false;
    pointer_pending = false;
    if (screen_changed.load()) stage_screen();
    present();
  }
  if (pointer_pending && now >= pointer_due) {
    pointer_pending = false;
    present();
  }
}

bool start_video() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Only a real display: SDL's off-screen driver would run the game unseen.
  const char* drivers[] = {"x11", "wayland"};
  for (const char* name : drivers) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, name);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) break;
  }
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
  if (std::strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0) watch_display_connection();
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
    desktop_w = mode.w;
    desktop_h = mode.h;
  }
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    usable_w = usable.w;
    usable_h = usable.h;
  } else {
    usable_w = desktop_w;
    usable_h = desktop_h;
  }
  start_pads();
  pads_due = Clock::now();
  wake_event = SDL_RegisterEvents(1);
  SDL_EventState(SDL_TEXTINPUT, SDL_ENABLE);
  SDL_StartTextInput();
  return wake_event != static_cast<Uint32>(-1);
}

void run() {
  const bool ok = start_video();
  {
    std::lock_guard<std::mutex> lock(shared.mutex);
    shared.started = true;
    shared.start_ok = ok;
    if (!ok) std::snprintf(shared.start_error, sizeof shared.start_error, "%s", SDL_GetError());
    shared.changed.notify_all();
  }
  if (!ok) {
    SDL_Quit();
    return;
  }
  events_ready = true;
  for (;;) {
    if (!serve_wake(take_wake())) break;
    if (!window) {
      // No window, no events: wait for the game's thread alone.
      std::unique_lock<std::mutex> lock(shared.mutex);
      shared.changed.wait(lock, [] { return shared.wake != 0; });
      continue;
    }
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, next_timeout())) {
      if (e.type != wake_event) handle_event(e);
      while (SDL_PollEvent(&e)) {
        if (e.type != wake_event) handle_event(e);
      }
    }
    timed_duties();
  }
  events_ready = false;
  report_present_times();
  destroy_window();
  stop_pads();
  SDL_Quit();
}

// Sends a request to the thread and waits for its answer.
bool ask(Request request) {
  std::unique_lock<std::mutex> lock(shared.mutex);
  shared.request = request;
  shared.request_done = false;
  lock.unlock();
  wake_display(kWakeCommand);
  lock.lock();
  shared.changed.wait(lock, [] { return shared.request_done; });
  return shared.request_ok;
}

}  // namespace

void wake_display(unsigned reasons) {
  bool was_idle;
  {
    std::lock_guard<std::mutex> lock(shared.mutex);
    was_idle = shared.wake == 0;
    shared.wake |= reasons;
    shared.changed.notify_all();
  }
  if (was_idle && events_ready.load()) {
    SDL_Event e;
    SDL_zero(e);
    e.type = wake_event;
    SDL_PushEvent(&e);
  }
}

bool start_display_thread() {
  shared.started = false;
  thread = std::thread(run);
  std::unique_lock<std::mutex> lock(shared.mutex);
  shared.changed.wait(lock, [] { return shared.started; });
  if (shared.start_ok) return true;
  lock.unlock();
  thread.join();
  ustrzcpy(allegro_error, ALLEGRO_ERROR_SIZE, shared.start_error);
  return false;
}

void stop_display_thread() {
  if (!thread.joinable()) return;
  wake_display(kWakeStop);
  thread.join();
}

bool open_window() { return ask(Request::open_window); }

void close_window() { ask(Request::close_window); }

void desktop_size(int* w, int* h) {
  *w = desktop_w;
  *h = desktop_h;
}

}  // namespace display_layer

void set_display_choice(const DisplayChoice& choice) {
  std::lock_guard<std::mutex> lock(display_layer::shared.mutex);
  display_layer::shared.choice = choice;
}

DisplayChoice display_choice() {
  std::lock_guard<std::mutex> lock(display_layer::shared.mutex);
  return display_layer::shared.choice;
}

bool take_focus_loss() { return display_layer::focus_lost.exchange(false); }

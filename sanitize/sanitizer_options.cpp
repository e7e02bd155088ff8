// The options of every program of the sanitizer build, so that a build, ctest
// or a program run by hand needs no ASAN_OPTIONS or UBSAN_OPTIONS; what the
// environment sets still wins, option by option. Every fault stops the
// program with a report. The game keeps what it loads until it ends, by
// design, so leaks are not looked for.
extern "C" const char* __asan_default_options() { return "detect_leaks=0:abort_on_error=1"; }

extern "C" const char* __ubsan_default_options() {
  return "print_stacktrace=1:halt_on_error=1:abort_on_error=1";
}

// Scratch directories and child processes for the tests (see scratch.h).
#include "support/scratch.h"

#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {
// Gives tests a directory of their own, a child process to run code in, and files or limits that
// make writing fail. ScratchDir and FileSizeLimit change state of the whole process, the working
// directory and the file size limit, and put it back in their destructors.
constexpr int kChildLimitSeconds = 60;
}  // namespace

ScratchDir::ScratchDir() {
  std::string pattern = testing::TempDir() + "gloomhaunt-test.XXXXXX";
  if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make " << pattern;
  // mkdtemp has replaced the X's in place, so this is the real name; it creates the directory with
  // mode 0700, hence the chmod.
  path_ = pattern;
  chmod(path_.c_str(), 0755);  // an ordinary user may enter it
}

ScratchDir::~ScratchDir() {
  if (!home_.empty() && chdir(home_.c_str()) != 0) ADD_FAILURE() << "cannot go back to " << home_;
  const std::string command = "rm -rf '" + path_ + "'";
  if (std::system(command.c_str()) != 0) ADD_FAILURE() << "cannot remove " << path_;
}

void ScratchDir::enter() {
  char cwd[4096];
  if (getcwd(cwd, sizeof cwd)) home_ = cwd;
  if (chdir(path_.c_str()) != 0) ADD_FAILURE() << "cannot enter " << path_;
}

bool running_as_root() { return geteuid() == 0; }

int run_in_child(const std::function<int()>& body, ChildUser user) {
  // Empties the stdio buffers before the fork, or the child would hold a copy and print it again.
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    if (user == kOrdinaryUser && running_as_root()) {
      // Groups go first, because once the user ID is given up the process may no longer change
      // them.
      if (setgroups(0, nullptr) != 0 || setresgid(kNogroup, kNogroup, kNogroup) != 0 ||
          setresuid(kNobody, kNobody, kNobody) != 0) {
        _exit(126);
      }
    }
    const int result = body();
    std::fflush(nullptr);
    // Only the low eight bits reach the parent, and a test failure recorded in the child does not.
    // _exit skips the exit handlers, hence the flush before it.
    _exit(result);
  }
  int status = 0;
  // Polls 600 times, a tenth of a second apart; a child ended by a signal gives -1, as does one
  // that runs out of time.
  for (int tenths = 0; tenths < kChildLimitSeconds * 10; ++tenths) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    usleep(100000);
  }
  kill(pid, SIGKILL);
  // Collects the killed child so that no zombie remains.
  waitpid(pid, &status, 0);
  return -1;
}

bool write_protected_file(const std::string& path, const std::string& bytes) {
  const std::size_t slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash);
  write_file(path, bytes);  // a failure is reported there
  bool made = true;
  if (chmod(path.c_str(), 0444) != 0) {
    ADD_FAILURE() << "cannot write-protect " << path;
    made = false;
  }
  // Replacing a file by renaming needs write permission on its directory, so opening that leaves
  // the file's own mode as the obstacle.
  if (chmod(dir.c_str(), 0777) != 0) {
    ADD_FAILURE() << "cannot open " << dir << " to all";
    made = false;
  }
  if (running_as_root() && chown(path.c_str(), kNobody, kNogroup) != 0) {
    ADD_FAILURE() << "cannot give " << path << " to nobody";
    made = false;
  }
  return made;
}

FileSizeLimit::FileSizeLimit(rlim_t limit) {
  // With the signal ignored, a write past the limit fails with an error instead of killing the
  // process.
  signal(SIGXFSZ, SIG_IGN);
  getrlimit(RLIMIT_FSIZE, &old_);
  rlimit small = old_;
  // Lowers only the soft limit, so the destructor can raise it again without privileges.
  small.rlim_cur = limit;
  setrlimit(RLIMIT_FSIZE, &small);
}

FileSizeLimit::~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old_); }

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened reads as an empty string.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void write_file(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) ADD_FAILURE() << "cannot write " << path;
}

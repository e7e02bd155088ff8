// Files for the tests: a scratch directory, and a part of a test run in a
// child process, as an ordinary user where the test needs one.
//
//   ScratchDir dir;                      // fresh, 0755, removed at the end
//   dir.enter();                         // the working directory until it ends
//   std::string map = dir.file("a.map");
//
//   // As root (as CI runs), the body runs as nobody; otherwise as the
//   // current user, already an ordinary one. The result is the body's.
//   EXPECT_EQ(0, run_in_child([] { return save_map_as_player(); }, kOrdinaryUser));
//   ASSERT_TRUE(write_protected_file(map, "old"));   // what that user may not replace
//
//   { FileSizeLimit full(100); EXPECT_FALSE(save(...)); }   // a disk that fills up
#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <functional>
#include <string>

class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  // Makes it the working directory; the old one comes back when it is removed.
  void enter();

 private:
  std::string path_;
  std::string home_;
};

// The user a test drops to when it runs as root.
constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;

bool running_as_root();

enum ChildUser { kSameUser, kOrdinaryUser };

// Runs `body` in a forked child and returns what it returned (0 to 255), or
// -1 when the child died or was still running after a minute (it is then
// killed: a body that blocks fails the test instead of hanging it).
int run_in_child(const std::function<int()>& body, ChildUser user = kSameUser);

// A new file of `bytes` that the ordinary user of run_in_child may not write:
// mode 0444, and owned by nobody when running as root (root writes any file).
// Its directory is opened to all, so only the file's own protection stands in
// the way. False, each failed step reported, when it could not be made so.
bool write_protected_file(const std::string& path, const std::string& bytes);

// While it lives, this process's writes stop `limit` bytes into any file (the
// signal that would end it is ignored), as they stop on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t limit);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_;
};

// The whole contents of a file ("" when it cannot be read), and a new file.
std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& bytes);

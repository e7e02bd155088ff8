// Reading and writing the player's own files: maze files and the high-score
// table are both saved and read this way.
#include "maze/safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kMaxLinkHops = 40;       // as the system gives up on a loop of links
constexpr int kMaxNewFileTries = 100;  // "<file>.new", then "<file>.new-1" ...

std::string directory_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string file_name_of(const std::string& path) {
  return path.substr(directory_of(path).size());
}

// The file a path names after following every symbolic link; the last link
// may name a file that does not exist yet. False for a loop of links.
bool follow_links(const char* path, std::string& real) {
  real = path;
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat st;
    if (lstat(real.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
    char target[PATH_MAX];
    const ssize_t n = readlink(real.c_str(), target, sizeof target - 1);
    if (n < 0) return false;
    target[n] = '\0';
    real = target[0] == '/' ? std::string(target) : directory_of(real) + target;
  }
  return false;
}

bool write_all(int fd, const unsigned char* bytes, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = pwrite(fd, bytes + done, size - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The whole contents from the start, on disk, at exactly that length.
bool replace_contents(int fd, const unsigned char* bytes, std::size_t size) {
  return write_all(fd, bytes, size) && ftruncate(fd, static_cast<off_t>(size)) == 0 &&
         fsync(fd) == 0;
}

bool read_all(int fd, std::vector<unsigned char>& bytes) {
  unsigned char block[4096];
  for (;;) {
    const ssize_t n = read(fd, block, sizeof block);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    bytes.insert(bytes.end(), block, block + n);
  }
}

// A fresh file beside `real`, never one that is already there (nor a link).
int create_new_file(const std::string& real, std::string& name) {
  for (int attempt = 0; attempt < kMaxNewFileTries; ++attempt) {
    name = real + ".new";
    if (attempt > 0) name += "-" + std::to_string(attempt);
    const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

enum class Outcome { kWritten, kFailed, kWriteInPlace };

// The usual way: a new file that takes the old one's mode, owner and group,
// renamed over it once it is whole.
Outcome write_beside(const std::string& real, const struct stat* old, const unsigned char* bytes,
                     std::size_t size) {
  std::string name;
  const int fd = create_new_file(real, name);
  if (fd < 0) return old && (errno == EACCES || errno == EPERM) ? Outcome::kWriteInPlace
                                                                 : Outcome::kFailed;
  if (old) {
    struct stat made;
    bool kept = fstat(fd, &made) == 0;
    if (kept && (made.st_uid != old->st_uid || made.st_gid != old->st_gid))
      kept = fchown(fd, old->st_uid, old->st_gid) == 0;
    kept = kept && fchmod(fd, old->st_mode & 07777) == 0;
    if (!kept) {
      close(fd);
      unlink(name.c_str());
      return Outcome::kWriteInPlace;
    }
  }
  bool ok = write_all(fd, bytes, size) && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  if (ok) ok = rename(name.c_str(), real.c_str()) == 0;
  if (!ok) unlink(name.c_str());
  return ok ? Outcome::kWritten : Outcome::kFailed;
}

// A complete copy of the old contents, beside the file if the directory
// takes one, else in the temporary directory. Returns its name, or "".
std::string keep_copy(const std::string& real, const std::vector<unsigned char>& old) {
  std::string name = real + "~";
  int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    const char* tmp = std::getenv("TMPDIR");
    name = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + file_name_of(real) + "~XXXXXX";
    std::vector<char> pattern(name.begin(), name.end());
    pattern.push_back('\0');
    fd = mkstemp(pattern.data());
    if (fd < 0) return std::string();
    name = pattern.data();
  }
  bool ok = write_all(fd, old.data(), old.size()) && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  if (!ok) {
    unlink(name.c_str());
    return std::string();
  }
  return name;
}

// Where a rename would make another file of it: the same file takes the new
// contents, and a copy of the old ones waits until they are safely written.
bool write_in_place(const std::string& real, const unsigned char* bytes, std::size_t size) {
  const int fd = open(real.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  std::vector<unsigned char> old;
  const std::string copy = read_all(fd, old) ? keep_copy(real, old) : std::string();
  if (copy.empty()) {
    close(fd);
    return false;  // no copy, no write: the file stays as it was
  }
  bool written = replace_contents(fd, bytes, size);
  bool restored = !written && replace_contents(fd, old.data(), old.size());
  if (close(fd) != 0) written = restored = false;
  if (written || restored) unlink(copy.c_str());
  return written;
}

}  // namespace

bool write_file_safely(const char* path, const unsigned char* bytes, std::size_t size) {
  std::string real;
  if (!follow_links(path, real)) return false;
  struct stat old;
  const bool exists = stat(real.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) return false;
  if (exists) {
    // Only a plain file the writer may write, as opening it for writing would allow.
    if (!S_ISREG(old.st_mode) || access(real.c_str(), W_OK) != 0) return false;
    if (old.st_nlink > 1) return write_in_place(real, bytes, size);
  }
  switch (write_beside(real, exists ? &old : nullptr, bytes, size)) {
    case Outcome::kWritten: return true;
    case Outcome::kFailed: return false;
    case Outcome::kWriteInPlace: break;
  }
  return write_in_place(real, bytes, size);
}

long read_file_start(const char* path, unsigned char* bytes, std::size_t size) {
  const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return -1;
  }
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = read(fd, bytes + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      close(fd);
      return -1;
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  close(fd);
  return static_cast<long>(done);
}

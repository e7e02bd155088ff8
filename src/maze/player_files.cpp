// Reading and writing the player's own files: maze files and the high-score
// table are both saved and read this way.
#include "maze/player_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <time.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kMaxLinkHops = 40;       // as the system gives up on a loop of links
constexpr int kMaxNewFileTries = 100;  // random names that were all taken: something is wrong
// Our own files beside the player's: "<file>.new-XXXXXX" while a save is
// written, "<file>~XXXXXX" (there or in the temporary directory) while the
// old contents wait. Each is locked while in use; one left unlocked for a
// minute was left by a save that never finished.
const char kNewMark[] = ".new";
const char kCopyMark[] = "~";
constexpr int kRandomChars = 6;
constexpr time_t kStaleSeconds = 60;
constexpr std::size_t kMaxAttributeListBytes = 64 * 1024;
constexpr std::size_t kMaxAttributeBytes = 64 * 1024;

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

std::string random_part() {
  static const char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  unsigned char bytes[kRandomChars];
  if (getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
    for (unsigned char& b : bytes) b = static_cast<unsigned char>(std::rand());
  }
  std::string part;
  for (unsigned char b : bytes) part += kChars[b % (sizeof kChars - 1)];
  return part;
}

// A fresh file named `stem` and a random part, never one that is already
// there (nor a link), locked for as long as it is open.
int create_own_file(const std::string& stem, mode_t mode, std::string& name) {
  for (int attempt = 0; attempt < kMaxNewFileTries; ++attempt) {
    name = stem + random_part();
    const int fd = open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0) {
      flock(fd, LOCK_EX | LOCK_NB);  // fresh, so no one else holds it
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  return -1;
}

int create_new_file(const std::string& real, std::string& name) {
  return create_own_file(real + kNewMark + "-", 0666, name);
}

// True for a name `prefix` left by a save: the prefix and then our random
// part (or, from earlier versions, nothing or a number).
bool is_own_name(const char* name, const std::string& prefix) {
  if (std::strncmp(name, prefix.c_str(), prefix.size()) != 0) return false;
  const char* rest = name + prefix.size();
  if (*rest == '-') ++rest;
  std::size_t n = std::strlen(rest);
  if (n > static_cast<std::size_t>(kRandomChars)) return false;
  for (const char* c = rest; *c; ++c) {
    if (!std::isalnum(static_cast<unsigned char>(*c))) return false;
  }
  return true;
}

// Removes the files of ours in `dir` that start with one of the prefixes and
// that no save holds: plain files, unlocked, unchanged for a minute.
void remove_stale_in(const std::string& dir, const std::vector<std::string>& prefixes) {
  DIR* d = opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return;
  const time_t now = time(nullptr);
  while (const dirent* entry = readdir(d)) {
    bool ours = false;
    for (const std::string& prefix : prefixes) ours = ours || is_own_name(entry->d_name, prefix);
    if (!ours) continue;
    const std::string path = dir + entry->d_name;
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && now - st.st_mtime >= kStaleSeconds &&
        flock(fd, LOCK_EX | LOCK_NB) == 0) {
      unlink(path.c_str());
    }
    close(fd);
  }
  closedir(d);
}

const char* temporary_directory() {
  const char* tmp = std::getenv("TMPDIR");
  return tmp && *tmp ? tmp : "/tmp";
}

void remove_stale_files(const std::string& real) {
  const std::string name = file_name_of(real);
  remove_stale_in(directory_of(real), {name + kNewMark, name + kCopyMark});
  remove_stale_in(std::string(temporary_directory()) + "/", {name + kCopyMark});
}

// Extended attributes, the access list among them, go from the old file to
// the new one; false when one could not be copied (a rename would then lose
// it). Set after the mode, as the access list sets the group bits itself.
bool copy_attributes(const std::string& from, int to) {
  std::vector<char> names(kMaxAttributeListBytes);
  const ssize_t listed = llistxattr(from.c_str(), names.data(), names.size());
  if (listed < 0) return errno == ENOTSUP;
  std::vector<char> value(kMaxAttributeBytes);
  for (ssize_t at = 0; at < listed; at += static_cast<ssize_t>(std::strlen(&names[at])) + 1) {
    const char* name = &names[at];
    const ssize_t size = lgetxattr(from.c_str(), name, value.data(), value.size());
    if (size < 0 || fsetxattr(to, name, value.data(), static_cast<std::size_t>(size), 0) != 0) {
      return false;
    }
  }
  return true;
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
    kept = kept && fchmod(fd, old->st_mode & 07777) == 0 && copy_attributes(real, fd);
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
// takes one, else in the temporary directory. Returns its descriptor (held,
// so the copy stays locked while it is needed) and sets `name`, or -1.
int keep_copy(const std::string& real, const std::vector<unsigned char>& old, std::string& name) {
  int fd = create_own_file(real + kCopyMark, 0600, name);
  if (fd < 0) {
    fd = create_own_file(std::string(temporary_directory()) + "/" + file_name_of(real) + kCopyMark,
                         0600, name);
  }
  if (fd < 0) return -1;
  if (!write_all(fd, old.data(), old.size()) || fsync(fd) != 0) {
    unlink(name.c_str());
    close(fd);
    return -1;
  }
  return fd;
}

// Where a rename would make another file of it: the same file takes the new
// contents, and a copy of the old ones waits until they are safely written.
bool write_in_place(const std::string& real, const unsigned char* bytes, std::size_t size) {
  const int fd = open(real.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  std::vector<unsigned char> old;
  std::string copy;
  const int copy_fd = read_all(fd, old) ? keep_copy(real, old, copy) : -1;
  if (copy_fd < 0) {
    close(fd);
    return false;  // no copy, no write: the file stays as it was
  }
  bool written = replace_contents(fd, bytes, size);
  bool restored = !written && replace_contents(fd, old.data(), old.size());
  if (close(fd) != 0) written = restored = false;
  if (written || restored) unlink(copy.c_str());
  close(copy_fd);
  return written;
}

}  // namespace

bool write_file_safely(const char* path, const unsigned char* bytes, std::size_t size) {
  std::string real;
  if (!follow_links(path, real)) return false;
  remove_stale_files(real);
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

int lock_beside(const char* path, int wait_ms) {
  std::string real;
  if (!follow_links(path, real)) return -1;
  const std::string dir = directory_of(real);
  const int fd = open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -1;
  constexpr long kStepNs = 5 * 1000 * 1000;
  for (int waited = 0;; waited += 5) {
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
    if ((errno != EWOULDBLOCK && errno != EINTR) || waited >= wait_ms) break;
    const timespec step = {0, kStepNs};
    nanosleep(&step, nullptr);
  }
  close(fd);
  return -1;
}

void unlock_beside(int lock) {
  if (lock >= 0) close(lock);  // closing releases the lock
}

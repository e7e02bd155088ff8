// Saving over a player's file keeps it the same file: its links, mode and
// owner; and no failure leaves it half-written.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "maze/player_files.h"
#include "support/scratch.h"

namespace {

const std::string kOld = "the old contents of the player's file";
const std::string kNew = "new contents, longer than the old ones were";

bool save(const std::string& path, const std::string& bytes) {
  return write_file_safely(path.c_str(), reinterpret_cast<const unsigned char*>(bytes.data()),
                           bytes.size());
}

struct stat stat_of(const std::string& path) {
  struct stat st = {};
  EXPECT_EQ(0, lstat(path.c_str(), &st)) << path;
  return st;
}

// Every name in a directory, sorted: a save must leave nothing beside the file.
std::vector<std::string> names_in(const std::string& dir) {
  std::vector<std::string> names;
  const std::string command = "ls -A '" + dir + "'";
  if (FILE* ls = popen(command.c_str(), "r")) {
    char line[512];
    while (fgets(line, sizeof line, ls)) {
      std::string name = line;
      if (!name.empty() && name.back() == '\n') name.pop_back();
      names.push_back(name);
    }
    pclose(ls);
  }
  return names;
}

using Names = std::vector<std::string>;

TEST(SafeWrite, ANewFileIsMadeWithNothingLeftBeside) {
  ScratchDir dir;
  ASSERT_TRUE(save(dir.file("new.map"), kNew));
  EXPECT_EQ(kNew, read_file(dir.file("new.map")));
  EXPECT_EQ(Names{"new.map"}, names_in(dir.path()));
  EXPECT_FALSE(save(dir.file("no/such/dir.map"), kNew));
}

TEST(SafeWrite, ALinkIsFollowedAndStaysALink) {
  ScratchDir dir;
  ASSERT_EQ(0, mkdir(dir.file("real").c_str(), 0755));
  ASSERT_EQ(0, mkdir(dir.file("links").c_str(), 0755));
  write_file(dir.file("real/kiv.hsc"), kOld);
  ASSERT_EQ(0, symlink("../real/kiv.hsc", dir.file("links/kiv.hsc").c_str()));
  ASSERT_EQ(0, symlink("kiv.hsc", dir.file("links/again.hsc").c_str()));  // a link to a link
  // A link to a file not made yet makes it, as opening for writing would.
  ASSERT_EQ(0, symlink("../real/later.map", dir.file("links/later.map").c_str()));

  ASSERT_TRUE(save(dir.file("links/again.hsc"), kNew));
  ASSERT_TRUE(save(dir.file("links/later.map"), kNew));
  EXPECT_EQ(kNew, read_file(dir.file("real/kiv.hsc")));
  EXPECT_EQ(kNew, read_file(dir.file("real/later.map")));
  EXPECT_TRUE(S_ISLNK(stat_of(dir.file("links/kiv.hsc")).st_mode));
  EXPECT_TRUE(S_ISLNK(stat_of(dir.file("links/again.hsc")).st_mode));
  EXPECT_TRUE(S_ISLNK(stat_of(dir.file("links/later.map")).st_mode));
  EXPECT_EQ((Names{"kiv.hsc", "later.map"}), names_in(dir.file("real")));
  EXPECT_EQ((Names{"again.hsc", "kiv.hsc", "later.map"}), names_in(dir.file("links")));
}

TEST(SafeWrite, HardLinksStayOneFile) {
  ScratchDir dir;
  write_file(dir.file("a.map"), kOld);
  ASSERT_EQ(0, link(dir.file("a.map").c_str(), dir.file("b.map").c_str()));
  const ino_t inode = stat_of(dir.file("a.map")).st_ino;
  ASSERT_TRUE(save(dir.file("b.map"), kNew));
  EXPECT_EQ(kNew, read_file(dir.file("a.map")));
  EXPECT_EQ(inode, stat_of(dir.file("b.map")).st_ino);
  EXPECT_EQ(2u, stat_of(dir.file("a.map")).st_nlink);
  EXPECT_EQ((Names{"a.map", "b.map"}), names_in(dir.path())) << "the old contents' copy is gone";

  // Shorter contents leave no tail of the old ones.
  ASSERT_TRUE(save(dir.file("a.map"), "short"));
  EXPECT_EQ("short", read_file(dir.file("b.map")));
}

TEST(SafeWrite, ModeOwnerAndGroupAreKept) {
  // Root gives the new file the old one's owner; the player's own file needs no such gift.
  for (ChildUser writer : {kSameUser, kOrdinaryUser}) {
    SCOPED_TRACE(writer == kSameUser ? "as the test's user" : "as an ordinary user");
    ScratchDir dir;
    ASSERT_EQ(0, chmod(dir.path().c_str(), 0777));
    const std::string path = dir.file("kiv.hsc");
    write_file(path, kOld);
    ASSERT_EQ(0, chmod(path.c_str(), 0660));  // shared with the group, closed to others
    if (running_as_root()) {
      ASSERT_EQ(0, chown(path.c_str(), kNobody, kNogroup));
    }
    const struct stat before = stat_of(path);
    EXPECT_EQ(0, run_in_child([&] { return save(path, kNew) ? 0 : 1; }, writer));
    const struct stat after = stat_of(path);
    EXPECT_EQ(kNew, read_file(path));
    EXPECT_EQ(07777 & before.st_mode, 07777 & after.st_mode);
    EXPECT_EQ(before.st_uid, after.st_uid);
    EXPECT_EQ(before.st_gid, after.st_gid);
    EXPECT_EQ(Names{"kiv.hsc"}, names_in(dir.path()));
  }
}

// An ordinary user saving a file that a rename could not keep: another
// user's file in a shared directory, or a file in a directory that takes no
// new file. It is written in place and keeps its owner and mode.
TEST(SafeWrite, AnOrdinaryUserWritesInPlaceWhereARenameWouldNotKeepTheFile) {
  const uid_t player = running_as_root() ? kNobody : getuid();
  const gid_t group = running_as_root() ? kNogroup : getgid();
  struct Case {
    const char* what;
    bool roots_file;  // else the player's own; making root's file needs root
    mode_t dir_mode;  // the directory is the test's user's
    mode_t file_mode;
  } cases[] = {
      {"root's shared file, sticky shared directory", true, 01777, 0664},
      {"root's shared file, directory closed to the player", true, 0755, 0664},
      {"the player's own file, directory closed to the player", false, 0555, 0640},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.roots_file && !running_as_root()) continue;
    ScratchDir dir;
    ScratchDir tmp;  // where the copy of the old contents goes when the directory takes none
    ASSERT_EQ(0, chmod(tmp.path().c_str(), 01777));
    const std::string path = dir.file("kiv.hsc");
    write_file(path, kOld);
    const uid_t owner = c.roots_file ? 0 : player;
    ASSERT_EQ(0, chown(path.c_str(), owner, group));
    ASSERT_EQ(0, chmod(path.c_str(), c.file_mode));
    ASSERT_EQ(0, chmod(dir.path().c_str(), c.dir_mode));
    const ino_t inode = stat_of(path).st_ino;

    EXPECT_EQ(0, run_in_child(
                     [&] {
                       setenv("TMPDIR", tmp.path().c_str(), 1);
                       return save(path, kNew) ? 0 : 1;
                     },
                     kOrdinaryUser));
    const struct stat after = stat_of(path);
    EXPECT_EQ(kNew, read_file(path));
    EXPECT_EQ(inode, after.st_ino);
    EXPECT_EQ(owner, after.st_uid);
    EXPECT_EQ(group, after.st_gid);
    EXPECT_EQ(c.file_mode, after.st_mode & 07777);
    EXPECT_EQ(Names{"kiv.hsc"}, names_in(dir.path()));
    EXPECT_EQ(Names{}, names_in(tmp.path())) << "the copy of the old contents is removed";
    chmod(dir.path().c_str(), 0755);  // so that it can be removed
  }
}

TEST(SafeWrite, WhatTheWriterMayNotWriteIsRefused) {
  ScratchDir dir;
  const std::string guarded = dir.file("guarded.map");
  ASSERT_TRUE(write_protected_file(guarded, kOld));
  const std::string pipe = dir.file("pipe.hsc");
  ASSERT_EQ(0, mkfifo(pipe.c_str(), 0666));

  EXPECT_EQ(0, run_in_child([&] { return save(guarded, kNew) ? 1 : 0; }, kOrdinaryUser))
      << "a write-protected file is replaced";
  EXPECT_EQ(kOld, read_file(guarded));
  EXPECT_EQ(0, run_in_child([&] { return save(pipe, kNew) ? 1 : 0; }))
      << "a named pipe is written or blocks";
  EXPECT_TRUE(S_ISFIFO(stat_of(pipe).st_mode));
  EXPECT_EQ((Names{"guarded.map", "pipe.hsc"}), names_in(dir.path()));
}

TEST(SafeWrite, AFailedWriteLeavesTheOldContentsWhole) {
  const std::string big(996, 'n');
  struct Case {
    const char* what;
    bool hard_linked;  // written in place, else beside and renamed
    std::string old;
    rlim_t limit;
  } cases[] = {
      {"beside the file", false, kOld, 100},
      {"in place, the write fails and the old contents go back", true, kOld, 100},
      {"in place, not even the copy can be made", true, std::string(200, 'o'), 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    const std::string path = dir.file("keep.map");
    write_file(path, c.old);
    if (c.hard_linked) {
      ASSERT_EQ(0, link(path.c_str(), dir.file("other.map").c_str()));
    }
    {
      FileSizeLimit full(c.limit);
      EXPECT_FALSE(save(path, big));
    }
    EXPECT_EQ(c.old, read_file(path));
    EXPECT_EQ(c.hard_linked ? (Names{"keep.map", "other.map"}) : Names{"keep.map"},
              names_in(dir.path()));
  }
}

TEST(SafeWrite, ReadingTakesOnlyPlainFilesAndNeverBlocks) {
  ScratchDir dir;
  write_file(dir.file("short.map"), "abc");
  ASSERT_EQ(0, mkfifo(dir.file("pipe.map").c_str(), 0666));
  unsigned char bytes[8];
  EXPECT_EQ(3, read_file_start(dir.file("short.map").c_str(), bytes, sizeof bytes));
  EXPECT_EQ(-1, read_file_start(dir.file("missing.map").c_str(), bytes, sizeof bytes));
  EXPECT_EQ(-1, read_file_start(dir.path().c_str(), bytes, sizeof bytes));
  EXPECT_EQ(0, run_in_child([&] {
              return read_file_start(dir.file("pipe.map").c_str(), bytes, sizeof bytes) == -1 ? 0
                                                                                              : 1;
            }));
}

// What interrupted saves left: the new files and copies of this file that no
// save holds and that have not changed for a minute go before the next save;
// anything else stays, whoever made it.
TEST(SafeWrite, StaleFilesOfOursAreRemovedBeforeASave) {
  ScratchDir dir;
  ScratchDir tmp;  // the temporary directory, where a copy may have gone
  setenv("TMPDIR", tmp.path().c_str(), 1);
  write_file(dir.file("kiv.hsc"), kOld);
  const struct {
    const char* name;
    bool in_tmp;
    bool old;     // unchanged for two minutes
    bool locked;  // held by a save still running
    bool removed;
  } cases[] = {
      {"kiv.hsc.new-Ab12Cd", false, true, false, true},
      {"kiv.hsc~Qw12Er", false, true, false, true},
      {"kiv.hsc~Zx34Cv", true, true, false, true},
      {"kiv.hsc.new", false, true, false, true},  // the names of earlier versions
      {"kiv.hsc.new-17", false, true, false, true},
      {"kiv.hsc~", false, true, false, true},
      {"kiv.hsc.new-Fresh1", false, false, false, false},
      {"kiv.hsc.new-Held01", false, true, true, false},
      {"kiv.hsc~Held02", true, true, true, false},
      {"kiv.hsc.notes", false, true, false, false},
      {"kiv.hsc.new-much-too-long", false, true, false, false},
      {"castle.map.new-Ab12Cd", false, true, false, false},
  };
  std::vector<int> holds;
  for (const auto& c : cases) {
    const std::string path = (c.in_tmp ? tmp : dir).file(c.name);
    write_file(path, "left over");
    if (c.old) {
      const timeval two_minutes_ago[2] = {{time(nullptr) - 120, 0}, {time(nullptr) - 120, 0}};
      ASSERT_EQ(0, utimes(path.c_str(), two_minutes_ago));
    }
    if (c.locked) {
      holds.push_back(open(path.c_str(), O_RDONLY));
      ASSERT_EQ(0, flock(holds.back(), LOCK_EX));
    }
  }
  ASSERT_TRUE(save(dir.file("kiv.hsc"), kNew));
  unsetenv("TMPDIR");
  for (int fd : holds) close(fd);
  EXPECT_EQ(kNew, read_file(dir.file("kiv.hsc")));
  for (const auto& c : cases) {
    const std::string path = (c.in_tmp ? tmp : dir).file(c.name);
    EXPECT_NE(c.removed, access(path.c_str(), F_OK) == 0) << c.name;
  }
}

// A POSIX access list as the system stores it in "system.posix_acl_access".
std::string access_list(std::initializer_list<std::array<uint32_t, 3>> entries) {
  std::string acl(4, '\0');
  acl[0] = 2;  // version
  for (const auto& e : entries) {
    const uint16_t tag = static_cast<uint16_t>(e[0]), perm = static_cast<uint16_t>(e[1]);
    const uint32_t id = e[2];
    acl.append(reinterpret_cast<const char*>(&tag), 2);
    acl.append(reinterpret_cast<const char*>(&perm), 2);
    acl.append(reinterpret_cast<const char*>(&id), 4);
  }
  return acl;
}

std::string attribute(const std::string& path, const char* name) {
  char value[256];
  const ssize_t n = lgetxattr(path.c_str(), name, value, sizeof value);
  return n < 0 ? std::string() : std::string(value, static_cast<std::size_t>(n));
}

// A file whose group may only read, with an access list that lets one more
// user write (its mask shows as the group's bits) and a note of its own: a
// save keeps all of it, by rename or in place.
TEST(SafeWrite, AccessListsAndAttributesAreKept) {
  constexpr uint32_t kUndefined = 0xFFFFFFFF, kNobody = 65534;
  const std::string acl = access_list({{0x01, 6, kUndefined},   // owner rw
                                       {0x02, 6, kNobody},      // nobody rw
                                       {0x04, 4, kUndefined},   // group r
                                       {0x10, 6, kUndefined},   // mask rw
                                       {0x20, 0, kUndefined}});  // others nothing
  for (bool hard_linked : {false, true}) {
    SCOPED_TRACE(hard_linked ? "in place" : "beside and renamed");
    ScratchDir dir;
    const std::string path = dir.file("kiv.hsc");
    write_file(path, kOld);
    ASSERT_EQ(0, chmod(path.c_str(), 0640));
    ASSERT_EQ(0, setxattr(path.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0))
        << "the scratch directory's file system takes no access lists";
    ASSERT_EQ(0, setxattr(path.c_str(), "user.note", "kept", 4, 0));
    if (hard_linked) {
      ASSERT_EQ(0, link(path.c_str(), dir.file("other.hsc").c_str()));
    }
    const mode_t mode = stat_of(path).st_mode;

    ASSERT_TRUE(save(path, kNew));
    EXPECT_EQ(kNew, read_file(path));
    EXPECT_EQ(acl, attribute(path, "system.posix_acl_access"));
    EXPECT_EQ("kept", attribute(path, "user.note"));
    EXPECT_EQ(mode, stat_of(path).st_mode) << "the mask stays a mask";
  }
}

}  // namespace

// Reading and writing the player's own files (maze files, the high-score
// table) so that no failure costs what they held and a save keeps the file
// what it was: its links, its mode, its owner.
#pragma once

#include <cstddef>

// Replaces the contents of the file at `path` with the bytes; true when the
// whole of them is on disk and closed. An existing file is never left
// half-written:
// - A symbolic link is followed: the real file is the one written, the link stays.
// - Normally the bytes go to a new file beside the real one, which takes its
//   mode, owner, group and extended attributes (its access list among them)
//   and is then renamed over it.
// - Where a rename could not keep the file itself (more than one hard link,
//   an owner, group or attribute the writer may not give the new file, a
//   directory that takes no new file), the file is written in place, after a complete copy
//   of its old contents ("<file>~" beside it, else in the temporary directory)
//   that is removed only once the new contents are written and closed. When
//   the write fails, the old contents are put back; the copy stays when even
//   that fails.
// The new file and the copy have names of their own, made at random, and are
// locked while in use; those an interrupted save left (unlocked for a minute)
// are removed before the next save of the same file.
// A file the writer may not write, or one that is not a plain file, is refused.
bool write_file_safely(const char* path, const unsigned char* bytes, std::size_t size);

// Reads up to `size` bytes from the start of a plain file: the count read, or
// -1 when there is no such plain file or it cannot be opened or read. A named
// pipe or a device is refused at once instead of blocking the game.
long read_file_start(const char* path, unsigned char* bytes, std::size_t size);

// Serialises read-modify-write of a file shared by running games: a lock on
// the directory holding the file (after links), waited for at most
// `wait_ms` milliseconds. Returns the lock (>= 0), or -1 when it could not be
// had; unlock_beside() releases it.
int lock_beside(const char* path, int wait_ms);
void unlock_beside(int lock);

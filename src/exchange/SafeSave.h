// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file saved so that a crash or a failure never leaves it half written: a temporary file
// beside it, synced and renamed over it; symbolic links followed; owner and mode kept; the
// leftovers of killed saves cleared; every failure named by its cause, in Dutch. POSIX only.
// The puzzle file (exchange/PuzzleFile.h) is its one user; its messages speak of a puzzle.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include <sys/types.h>

// Result of writing a file: empty on success, else a Dutch message for the error box.
struct TPuzzleFileWrite {
    std::string error;
    bool Ok() const { return error.empty(); }
};

// The file system calls a save makes, one member each, so that a test can make any of them
// fail. Each returns what its POSIX call returns: -1 with errno set on failure.
struct TSaveCalls {
    std::function<int(const char* path, mode_t mode)> CreateNew;  // open O_WRONLY|O_CREAT|O_EXCL
    std::function<int(const char* path)> OpenExisting;             // open O_WRONLY, for writing in place
    std::function<int(int fd, uid_t owner, gid_t group)> ChangeOwner;  // fchown
    std::function<int(int fd, mode_t mode)> ChangeMode;                // fchmod
    std::function<ssize_t(int fd, const void* data, std::size_t count)> Write;
    std::function<int(int fd, off_t length)> Truncate;             // ftruncate
    std::function<int(int fd)> Sync;                               // fsync of the written file
    std::function<int(int fd)> Close;
    std::function<int(const char* from, const char* to)> Rename;
    std::function<int(const char* folder)> SyncFolder;             // open the folder, fsync, close
};
// The real calls.
const TSaveCalls& PosixSaveCalls();

// Writes bytes to path so that a crash or a failure never leaves a half-written file:
//   - the bytes go to a new temporary file in the target's folder, ".zifferon-XXXXXXXX.tmp" (a
//     short name of its own, so any name the file system takes can be saved), which is synced
//     to disk and then replaces the target in one rename; the folder is synced after it;
//   - a target that is a symbolic link is written through the link, which stays a link; a link
//     to a file that does not exist yet makes that file; a loop of links, or a link into a
//     folder that does not exist, is refused;
//   - an existing target keeps its permission bits, and its owner and group where the process
//     may set them; when they cannot be kept the puzzle is saved and the message says so;
//   - an existing target that the user may not write (or that has no write bit at all) is
//     refused and left untouched, as is a folder or any other file that is not a regular file;
//   - when no temporary file can be made in the folder for lack of permission but the target
//     may be written, the target is overwritten in place (write, cut to 162 bytes, sync);
//   - temporary files that earlier saves left behind when they were killed are removed: ours
//     when no save holds them (each save locks its own) and they are 10 seconds old, and those
//     named ".NAME.tmpN" after the target (0 or 162 bytes, unlocked, 10 seconds old) that
//     earlier versions made.
// On any failure the message gives the cause, with the system's reason, and no temporary file
// is left behind; up to the rename an existing target is left byte for byte as it was. After the
// rename, a folder that cannot be synced or a mode, owner or group that could not be kept makes
// a message "... is bewaard, maar ..." instead of success.
TPuzzleFileWrite SafeSave(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                          const TSaveCalls& calls = PosixSaveCalls());

// Whether name is one of the temporary files that WritePuzzleFile makes.
bool IsPuzzleTemporaryName(std::string_view name);

// Why a file call failed, in Dutch, for the error boxes: "de schijf is vol", "geen toestemming",
// ...; an error without a phrase of its own as "systeemfout EIO: Input/output error".
std::string SystemReason(int error);

// " (de schijf is vol)": SystemReason in brackets, or nothing for error 0.
std::string ReasonInBrackets(int error);

// "een map", "een pipe", "een socket", "een apparaat" or "geen gewoon bestand", for a file
// that is not a regular file.
std::string FileKindName(mode_t mode);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The .sdk puzzle file: a fixed 162-byte image of the board, and the code that reads and
// writes it. Plain standard C++; the dialogs that choose the file belong to the window.
//
// Layout: the 81 cells column by column, (1,1), (1,2) .. (1,9), (2,1) .. (9,9), two bytes each:
//
//   offset (x - 1) * 18 + (y - 1) * 2      digit of cell (x, y): 0 empty, 1..9
//   offset (x - 1) * 18 + (y - 1) * 2 + 1  given flag: 1 for a given digit, else 0
//
// No header, no length, no checksum. On reading, any non-zero flag means given.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include <sys/types.h>

#include "rules/Board.h"

inline constexpr std::size_t PuzzleFileSize = 162;

// Texts of the file commands.
inline constexpr std::string_view SaveDialogTitle = "bewaar spel";
inline constexpr std::string_view OpenDialogTitle = "Open spel";
inline constexpr std::string_view PuzzleFileFilterName = "SUDOKU bestand (*sdk)";
inline constexpr std::string_view PuzzleFileMask = "*sdk";  // no dot: every name ending in sdk
inline constexpr std::string_view PuzzleFileExtension = "sdk";

// "opgeslagen : puzzel1.sdk", "geopend : puzzel1.sdk", "Zifferon : puzzel1.sdk"
std::string SavedStatusText(std::string_view fileName);
std::string OpenedStatusText(std::string_view fileName);
std::string PuzzleWindowTitle(std::string_view fileName);

// The file image. Saving fills all of it from the board before any file is touched; opening
// copies all of it to the board only after the file was read whole and closed.
struct TPuzzleFileRecord {
    std::uint8_t bytes[PuzzleFileSize]{};

    static constexpr std::size_t DigitOffset(int x, int y) { return (x - 1) * 18 + (y - 1) * 2; }
    /* 1 <= x, y <= 9 */
    std::uint8_t Digit(int x, int y) const { return bytes[DigitOffset(x, y)]; }
    std::uint8_t Flag(int x, int y) const { return bytes[DigitOffset(x, y) + 1]; }
};
static_assert(sizeof(TPuzzleFileRecord) == PuzzleFileSize);

// Every cell: its digit, and flag 1 when its kind byte is ckGiven (also for an empty cell,
// whose kind byte is whatever it last was).
TPuzzleFileRecord RecordFromBoard(const TBoard& board);

// Every cell of the board takes the digit byte and the kind the flag gives: ckGiven for a
// non-zero flag, ckEntered for 0. The record must hold digits 0..9 only (the readers below
// refuse anything else).
void RecordIntoBoard(const TPuzzleFileRecord& record, TBoard& board);

// Result of reading a file: the record, or a Dutch message for the error box that names the
// file and the reason. The record is meaningful only when Ok().
struct TPuzzleFileRead {
    TPuzzleFileRecord record;
    std::string error;
    bool Ok() const { return error.empty(); }
};

// Result of writing a file: empty on success, else a Dutch message for the error box.
struct TPuzzleFileWrite {
    std::string error;
    bool Ok() const { return error.empty(); }
};

// Checks the first 162 of the given bytes and takes them as a record; later bytes are not
// looked at. Fewer than 162 bytes, or a digit byte above 9, is an error. shownName is the
// name the message uses for the file.
TPuzzleFileRead PuzzleRecordFromBytes(std::span<const std::uint8_t> bytes, std::string_view shownName);

// Reads a puzzle file: opens it without waiting (a pipe or a device never blocks), refuses at
// once anything that is not a regular file (a folder, pipe, socket or device), reads at most
// its first 162 bytes, closes it, then checks them as above. The file is closed on every path.
TPuzzleFileRead ReadPuzzleFile(const std::filesystem::path& path);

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

// Writes the record to path so that a crash or a failure never leaves a half-written puzzle:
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
TPuzzleFileWrite WritePuzzleFile(const std::filesystem::path& path, const TPuzzleFileRecord& record,
                                 const TSaveCalls& calls = PosixSaveCalls());

// Whether name is one of the temporary files that WritePuzzleFile makes.
bool IsPuzzleTemporaryName(std::string_view name);

// Why a file call failed, in Dutch, for the error boxes: "de schijf is vol", "geen toestemming",
// ...; an error without a phrase of its own as "systeemfout EIO: Input/output error".
std::string SystemReason(int error);

// The name of the file without its folder, extension kept: "/a/b/puzzel1.sdk" -> "puzzel1.sdk".
std::string FileNameOf(const std::filesystem::path& path);

// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/PuzzleFile.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

std::string FileError(const fs::path& path, std::string_view what)
{
    return "Het bestand " + Quoted(path.string()) + " " + std::string(what);
}

// "een map", "een pipe", ... for a file that is not a regular file.
std::string KindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return "een map";
    if (S_ISFIFO(mode))
        return "een pipe";
    if (S_ISSOCK(mode))
        return "een socket";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "een apparaat";
    return "geen gewoon bestand";
}

std::string NotAPuzzleFile(const fs::path& path, mode_t mode)
{
    return Quoted(path.string()) + " is " + KindOf(mode) + " en geen puzzelbestand.";
}

// A file descriptor that is closed on every path; Close() goes through the given call and
// reports whether closing worked.
class TFd {
public:
    TFd(int fd, std::function<int(int)> close) : fd_(fd), close_(std::move(close)) {}
    TFd(const TFd&) = delete;
    TFd& operator=(const TFd&) = delete;
    ~TFd() { Close(); }

    int Get() const { return fd_; }
    bool Close()
    {
        if (fd_ < 0)
            return true;
        const bool closed = close_(fd_) == 0;
        fd_ = -1;
        return closed;
    }

private:
    int fd_;
    std::function<int(int)> close_;
};

int CloseFd(int fd) { return ::close(fd); }

// Writes all count bytes, call after call; false on an error or a write that makes no
// progress. touched becomes true once any byte went out.
bool WriteAll(const TSaveCalls& calls, int fd, const std::uint8_t* data, std::size_t count, bool& touched)
{
    while (count > 0) {
        const ssize_t n = calls.Write(fd, data, count);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        touched = true;
        data += n;
        count -= static_cast<std::size_t>(n);
    }
    return true;
}

// The user may not write the file, or nobody may: a file without any write bit is taken as
// meant to stay as it is, also by a process that could write it anyway.
bool IsReadOnly(const fs::path& file, const struct stat& status)
{
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
           ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0;
}

int SyncFolderAt(const char* folder)
{
    const int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno == EACCES ? 0 : -1;  // a folder we may write but not read cannot be synced
    int synced = ::fsync(fd);
    if (synced != 0 && (errno == EINVAL || errno == ENOTSUP))
        synced = 0;  // a file system that keeps no folder on a disk
    const int error = errno;
    ::close(fd);
    errno = error;
    return synced;
}

// The save when no temporary file can be made next to the target: the target itself is
// overwritten from its start, cut to the record's length and synced.
TPuzzleFileWrite WriteInPlace(const fs::path& path, const fs::path& target, const fs::path& folder,
                              const TPuzzleFileRecord& record, const TSaveCalls& calls)
{
    TPuzzleFileWrite result;
    const std::string cannot = "kan niet worden bewaard: de map " + Quoted(folder.string()) +
                               " kan niet worden geschreven ";
    TFd file(calls.OpenExisting(target.c_str()), calls.Close);
    if (file.Get() < 0) {
        result.error = FileError(path, cannot + "en het bestand zelf kan niet worden geopend. "
                                                "Het bestaande bestand is niet veranderd.");
        return result;
    }
    bool touched = false;
    bool done = WriteAll(calls, file.Get(), record.bytes, PuzzleFileSize, touched);
    if (done) {
        touched = true;
        done = calls.Truncate(file.Get(), static_cast<off_t>(PuzzleFileSize)) == 0 && calls.Sync(file.Get()) == 0;
    }
    done = file.Close() && done;
    if (!done)
        result.error = FileError(path, cannot + "en het schrijven in het bestand zelf is mislukt." +
                                           (touched ? " Het bestand kan beschadigd zijn."
                                                    : " Het bestaande bestand is niet veranderd."));
    return result;
}

}  // namespace

const TSaveCalls& PosixSaveCalls()
{
    static const TSaveCalls calls{
        [](const char* path, mode_t mode) { return ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode); },
        [](const char* path) { return ::open(path, O_WRONLY | O_CLOEXEC | O_NOCTTY); },
        [](int fd, const void* data, std::size_t count) { return ::write(fd, data, count); },
        [](int fd, off_t length) { return ::ftruncate(fd, length); },
        [](int fd) { return ::fsync(fd); },
        CloseFd,
        [](const char* from, const char* to) { return ::rename(from, to); },
        SyncFolderAt,
    };
    return calls;
}

std::string SavedStatusText(std::string_view fileName) { return "opgeslagen : " + std::string(fileName); }
std::string OpenedStatusText(std::string_view fileName) { return "geopend : " + std::string(fileName); }
std::string PuzzleWindowTitle(std::string_view fileName) { return "Zifferon : " + std::string(fileName); }

TPuzzleFileRecord RecordFromBoard(const TBoard& board)
{
    TPuzzleFileRecord record;
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y) {
            const std::size_t at = TPuzzleFileRecord::DigitOffset(x, y);
            record.bytes[at] = board(x, y).digit;
            record.bytes[at + 1] = board(x, y).kind == ckGiven ? 1 : 0;
        }
    return record;
}

void RecordIntoBoard(const TPuzzleFileRecord& record, TBoard& board)
{
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y)
            board(x, y) = {record.Digit(x, y), record.Flag(x, y) != 0 ? ckGiven : ckEntered};
}

TPuzzleFileRead PuzzleRecordFromBytes(std::span<const std::uint8_t> bytes, std::string_view shownName)
{
    TPuzzleFileRead result;
    const std::string name = Quoted(shownName);
    if (bytes.size() < PuzzleFileSize) {
        result.error = "Het bestand " + name + " is geen puzzelbestand: het bevat " +
                       std::to_string(bytes.size()) + " bytes, een puzzelbestand heeft er 162.";
        return result;
    }
    for (std::size_t i = 0; i < PuzzleFileSize; ++i)
        result.record.bytes[i] = bytes[i];
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y)
            if (result.record.Digit(x, y) > 9) {
                result.error = "Het bestand " + name + " is geen puzzelbestand: kolom " +
                               std::to_string(x) + ", rij " + std::to_string(y) + " heeft het cijfer " +
                               std::to_string(result.record.Digit(x, y)) +
                               " (toegestaan zijn 0 tot en met 9).";
                return result;
            }
    return result;
}

TPuzzleFileRead ReadPuzzleFile(const fs::path& path)
{
    TPuzzleFileRead result;
    // A pipe, socket or device is refused before it is opened, and opening does not wait, so
    // a pipe without a writer or a device never blocks; the open file is looked at again in
    // case the name changed in between.
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        result.error = NotAPuzzleFile(path, status.st_mode);
        return result;
    }
    TFd file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC), CloseFd);
    if (file.Get() < 0) {
        result.error = FileError(path, errno == ENOENT ? "bestaat niet." : "kan niet worden geopend.");
        return result;
    }
    if (::fstat(file.Get(), &status) != 0) {
        result.error = FileError(path, "kan niet worden gelezen.");
        return result;
    }
    if (!S_ISREG(status.st_mode)) {
        result.error = NotAPuzzleFile(path, status.st_mode);
        return result;
    }
    std::uint8_t buffer[PuzzleFileSize];
    std::size_t got = 0;
    while (got < PuzzleFileSize) {
        const ssize_t n = ::read(file.Get(), buffer + got, PuzzleFileSize - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            result.error = FileError(path, "kan niet worden gelezen.");
            return result;
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    file.Close();  // a failed close after reading loses nothing
    return PuzzleRecordFromBytes(std::span(buffer, got), path.string());
}

TPuzzleFileWrite WritePuzzleFile(const fs::path& path, const TPuzzleFileRecord& record, const TSaveCalls& calls)
{
    TPuzzleFileWrite result;
    std::error_code ec;
    fs::path target = path;
    if (fs::is_symlink(target, ec)) {
        const fs::path resolved = fs::weakly_canonical(target, ec);
        if (!ec)
            target = resolved;
    }
    struct stat old {};
    const bool targetExists = ::stat(target.c_str(), &old) == 0;
    const std::string keptOld = targetExists ? " Het bestaande bestand is niet veranderd." : "";
    if (targetExists && S_ISDIR(old.st_mode)) {
        result.error = Quoted(path.string()) + " is een map; de puzzel is niet bewaard.";
        return result;
    }
    if (targetExists && !S_ISREG(old.st_mode)) {
        result.error = Quoted(path.string()) + " is " + KindOf(old.st_mode) + "; de puzzel is niet bewaard.";
        return result;
    }
    if (targetExists && IsReadOnly(target, old)) {
        result.error = FileError(path, "kan niet worden bewaard: het is alleen-lezen." + keptOld);
        return result;
    }
    const fs::path folder = fs::absolute(target, ec).parent_path();

    // The temporary file gets a name that does not exist yet; it is created exclusively, so
    // that nothing existing is ever overwritten by it.
    fs::path temporary;
    int fd = -1;
    int createError = 0;
    for (int n = 0; n < 100 && fd < 0; ++n) {
        temporary = folder / ("." + target.filename().string() + ".tmp" + std::to_string(n));
        fd = calls.CreateNew(temporary.c_str(), targetExists ? S_IRUSR | S_IWUSR : 0666);
        createError = fd < 0 ? errno : 0;
        if (fd < 0 && createError != EEXIST)
            break;
    }
    if (fd < 0) {
        if (targetExists && (createError == EACCES || createError == EPERM))
            return WriteInPlace(path, target, folder, record, calls);
        struct stat folderStatus {};
        const bool folderThere = ::stat(folder.c_str(), &folderStatus) == 0 && S_ISDIR(folderStatus.st_mode);
        const char* reason = folderThere ? " kan niet worden geschreven." : " bestaat niet.";
        result.error = FileError(path, "kan niet worden bewaard: de map " + Quoted(folder.string()) + reason + keptOld);
        return result;
    }

    TFd file(fd, calls.Close);
    if (targetExists) {
        // Owner and group as far as we may set them (a group of our own, or any as root), then
        // the permission bits, which a change of owner may have cleared.
        if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
            // Neither may be set: the file gets the writer's owner and group, as a new one would.
        }
        (void)::fchmod(fd, old.st_mode & 07777);
    }
    const char* failed = nullptr;
    bool touched = false;
    if (!WriteAll(calls, fd, record.bytes, PuzzleFileSize, touched))
        failed = "het schrijven is mislukt.";
    else if (calls.Sync(fd) != 0)
        failed = "het vastleggen op de schijf is mislukt.";
    if (!file.Close() && !failed)
        failed = "het schrijven is mislukt.";
    if (!failed && calls.Rename(temporary.c_str(), target.c_str()) != 0)
        failed = "het tijdelijke bestand kan niet op zijn plaats worden gezet.";
    if (failed) {
        ::unlink(temporary.c_str());
        result.error = FileError(path, std::string("kan niet worden bewaard: ") + failed + keptOld);
        return result;
    }
    if (calls.SyncFolder(folder.c_str()) != 0)
        result.error = FileError(path, "is bewaard, maar de map " + Quoted(folder.string()) +
                                           " kan niet op de schijf worden vastgelegd: na een storing kan het "
                                           "oude bestand terugkomen.");
    return result;
}

std::string FileNameOf(const fs::path& path) { return path.filename().string(); }

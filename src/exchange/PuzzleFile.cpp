// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/PuzzleFile.h"

#include <cerrno>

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

std::string NotAPuzzleFile(const fs::path& path, mode_t mode)
{
    return Quoted(path.string()) + " is " + FileKindName(mode) + " en geen puzzelbestand.";
}

// The file being read, closed on every path.
class TReadFd {
public:
    explicit TReadFd(int fd) : fd_(fd) {}
    TReadFd(const TReadFd&) = delete;
    TReadFd& operator=(const TReadFd&) = delete;
    ~TReadFd() { Close(); }
    int Get() const { return fd_; }
    void Close()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

}  // namespace

std::string SavedStatusText(std::string_view fileName) { return "opgeslagen : " + std::string(fileName); }
std::string OpenedStatusText(std::string_view fileName) { return "geopend : " + std::string(fileName); }
std::string PuzzleWindowTitle(std::string_view fileName) { return "Zifferon : " + std::string(fileName); }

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
    TReadFd file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0) {
        result.error = FileError(path, errno == ENOENT ? "bestaat niet." : "kan niet worden geopend" + ReasonInBrackets(errno) + ".");
        return result;
    }
    if (::fstat(file.Get(), &status) != 0) {
        result.error = FileError(path, "kan niet worden gelezen" + ReasonInBrackets(errno) + ".");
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
            result.error = FileError(path, "kan niet worden gelezen" + ReasonInBrackets(errno) + ".");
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
    return SafeSave(path, record.bytes, calls);
}

std::string FileNameOf(const fs::path& path) { return path.filename().string(); }

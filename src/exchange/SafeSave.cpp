// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/SafeSave.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <system_error>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <locale.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

std::string FileError(const fs::path& path, std::string_view what)
{
    return "Het bestand " + Quoted(path.string()) + " " + std::string(what);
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
        if (n == 0)
            errno = 0;  // no progress, and no error to name
        if (n <= 0)
            return false;
        touched = true;
        data += n;
        count -= static_cast<std::size_t>(n);
    }
    return true;
}

// The name of the error ("EIO") and its text in the C locale ("Input/output error"), whatever
// locale the program runs in.
std::string ErrorNameAndText(int error)
{
    std::string name;
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 32))
    if (const char* n = ::strerrorname_np(error))
        name = n;
#endif
    if (name.empty())
        name = "fout " + std::to_string(error);
    static const locale_t c = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    const char* text = c ? ::strerror_l(error, c) : nullptr;
    return text ? name + ": " + text : name;
}

std::string QuotedPath(const fs::path& path) { return Quoted(path.string()); }

// The user may not write the file, or nobody may: a file without any write bit is taken as
// meant to stay as it is, also by a process that could write it anyway. Gives 0 when the file
// may be written, else the reason: EACCES, or what the check found (EROFS, ...).
int ReadOnlyReason(const fs::path& file, const struct stat& status)
{
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return EACCES;
    return ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0 ? 0 : errno;
}

int SyncFolderAt(const char* folder)
{
    // A folder we may write but not read cannot be opened, so it cannot be synced: that is
    // reported like any other failure.
    const int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    int synced = ::fsync(fd);
    if (synced != 0 && (errno == EINVAL || errno == ENOTSUP))
        synced = 0;  // a file system that keeps no folder on a disk
    const int error = errno;
    ::close(fd);
    errno = error;
    return synced;
}

// What stops a path on its way to the folder: a missing folder, a loop of links, ...
std::string FolderTrouble(const fs::path& folder, int error)
{
    const std::string f = QuotedPath(folder);
    switch (error) {
    case ENOENT:
        return "de map " + f + " bestaat niet";
    case ELOOP:
        return "het pad naar de map " + f + " bevat een symbolische link die in een kring verwijst";
    case ENOTDIR:
        return f + " is geen map";
    case ENAMETOOLONG:
        return "de naam is te lang";
    default:
        return "de map " + f + " kan niet worden bereikt" + ReasonInBrackets(error);
    }
}

// Why no new file can be made in the folder.
std::string CreateTrouble(const fs::path& folder, int error)
{
    const std::string f = QuotedPath(folder);
    switch (error) {
    case EACCES:
    case EPERM:
        return "de map " + f + " kan niet worden geschreven (geen toestemming)";
    case EROFS:
        return "de map " + f + " staat op een alleen-lezen bestandssysteem";
    case ENOSPC: {
        struct statvfs space {};
        if (::statvfs(folder.c_str(), &space) == 0 && space.f_files > 0 && space.f_ffree == 0)
            return "in de map " + f + " kan geen nieuw bestand worden gemaakt: het bestandssysteem heeft geen "
                                      "vrije inodes meer";
        return SystemReason(error);
    }
    case EDQUOT:
    case ENAMETOOLONG:
        return SystemReason(error);
    case ENOENT:
    case ELOOP:
    case ENOTDIR:
        return FolderTrouble(folder, error);
    default:
        return "de map " + f + " kan niet worden geschreven" + ReasonInBrackets(error);
    }
}

// A step of the save failed: the cause itself when it is the disk's, else the step and why.
std::string StepTrouble(std::string_view step, int error)
{
    if (error == ENOSPC || error == EDQUOT || error == EROFS)
        return std::string(step) + ": " + SystemReason(error);
    return std::string(step) + ReasonInBrackets(error);
}

// The save when no temporary file can be made next to the target: the target itself is
// overwritten from its start, cut to the new length and synced.
TPuzzleFileWrite WriteInPlace(const fs::path& path, const fs::path& target, const fs::path& folder,
                              std::span<const std::uint8_t> bytes, const TSaveCalls& calls)
{
    TPuzzleFileWrite result;
    const std::string cannot = "kan niet worden bewaard: de map " + QuotedPath(folder) + " kan niet worden geschreven ";
    TFd file(calls.OpenExisting(target.c_str()), calls.Close);
    if (file.Get() < 0) {
        result.error = FileError(path, cannot + "en het bestand zelf kan niet worden geopend" + ReasonInBrackets(errno) +
                                           ". Het bestaande bestand is niet veranderd.");
        return result;
    }
    bool touched = false;
    bool done = WriteAll(calls, file.Get(), bytes.data(), bytes.size(), touched);
    int error = done ? 0 : errno;
    if (done) {
        touched = true;
        done = calls.Truncate(file.Get(), static_cast<off_t>(bytes.size())) == 0 && calls.Sync(file.Get()) == 0;
        error = done ? 0 : errno;
    }
    if (!file.Close() && done) {
        done = false;
        error = errno;
    }
    if (!done)
        result.error = FileError(path, cannot + "en het schrijven in het bestand zelf is mislukt" + ReasonInBrackets(error) +
                                           (touched ? ". Het bestand kan beschadigd zijn."
                                                    : ". Het bestaande bestand is niet veranderd."));
    return result;
}

// The target a path names: the path itself, or for a symbolic link the file the chain of links
// ends in, which need not exist yet. A relative link is taken from the link's own folder.
struct TTarget {
    fs::path file;
    bool viaLink = false;
    std::string trouble;  // why the path leads nowhere, else empty
};

// "het is een symbolische link naar "T" en ", for a message about where a link leads.
std::string LinkTo(const TTarget& target)
{
    return target.viaLink ? "het is een symbolische link naar " + QuotedPath(target.file) + " en " : "";
}

TTarget FollowLinks(const fs::path& path)
{
    constexpr int MaxLinks = 40;  // as the kernel allows in one path
    TTarget target;
    target.file = path;
    for (int links = 0;; ++links) {
        struct stat status {};
        if (::lstat(target.file.c_str(), &status) != 0) {
            const int error = errno;
            if (error == ENOENT)
                return target;  // a file still to be made, or a missing folder: see there
            if (error == ELOOP)
                target.trouble = "een symbolische link in het pad verwijst in een kring";
            else if (error == ENOTDIR)
                target.trouble = "een deel van het pad is geen map";
            else if (error == ENAMETOOLONG)
                target.trouble = SystemReason(error);
            else
                target.trouble = FolderTrouble(target.file.parent_path(), error);
            target.trouble = LinkTo(target) + target.trouble;
            return target;
        }
        if (!S_ISLNK(status.st_mode))
            return target;
        if (links == MaxLinks) {
            target.trouble = "de symbolische link verwijst in een kring";
            return target;
        }
        std::error_code ec;
        const fs::path next = fs::read_symlink(target.file, ec);
        if (ec) {
            target.trouble = "de symbolische link kan niet worden gelezen" + ReasonInBrackets(ec.value());
            return target;
        }
        target.file = next.is_absolute() ? next : target.file.parent_path() / next;
        target.viaLink = true;
    }
}

// The temporary files: ".zifferon-" and eight letters or digits, ".tmp".
constexpr std::string_view TemporaryPrefix = ".zifferon-";
constexpr std::string_view TemporarySuffix = ".tmp";
constexpr std::size_t TemporaryRandomLength = 8;
// A leftover younger than this may be a save that is just starting, before it holds its lock.
constexpr std::time_t LeftoverAge = 10;

std::string NewTemporaryName()
{
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    unsigned char random[TemporaryRandomLength]{};
    if (::getrandom(random, sizeof random, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof random)) {
        static unsigned long counter = 0;
        unsigned long long mix = static_cast<unsigned long long>(
                                     std::chrono::steady_clock::now().time_since_epoch().count()) ^
                                 (static_cast<unsigned long long>(::getpid()) << 32) ^ ++counter * 0x9E3779B97F4A7C15ull;
        for (auto& r : random) {
            mix = mix * 6364136223846793005ull + 1442695040888963407ull;
            r = static_cast<unsigned char>(mix >> 56);
        }
    }
    std::string name(TemporaryPrefix);
    for (const unsigned char r : random)
        name += letters[r % (sizeof letters - 1)];
    return name + std::string(TemporarySuffix);
}

// ".NAME.tmpN", N from 0 to 99: the temporary files of earlier versions.
bool IsEarlierTemporaryName(std::string_view name, std::string_view targetName)
{
    const std::string start = "." + std::string(targetName) + ".tmp";
    if (name.size() <= start.size() || name.size() > start.size() + 2 || name.substr(0, start.size()) != start)
        return false;
    const std::string_view number = name.substr(start.size());
    for (const char c : number)
        if (c < '0' || c > '9')
            return false;
    return number.size() == 1 || number[0] != '0';
}

// Removes the temporary files that killed saves left in the folder. A save holds a lock on its
// temporary file from the moment it made it, so a file nobody holds is a leftover; one that is
// younger than LeftoverAge is kept, as a save may have made it and not yet taken its lock. A
// folder that cannot be read is left as it is.
void ClearLeftovers(const fs::path& folder, std::string_view targetName, std::size_t size)
{
    DIR* listing = ::opendir(folder.c_str());
    if (!listing)
        return;
    const int at = ::dirfd(listing);
    const std::time_t now = std::time(nullptr);
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        const bool ours = IsPuzzleTemporaryName(name);
        if (ours || IsEarlierTemporaryName(name, targetName))
            names.emplace_back(name);
    }
    for (const std::string& name : names) {
        const bool ours = IsPuzzleTemporaryName(name);
        struct stat status {};
        if (::fstatat(at, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode))
            continue;
        if (ours ? status.st_size > static_cast<off_t>(size)
                 : status.st_size != 0 && status.st_size != static_cast<off_t>(size))
            continue;
        if (now - status.st_mtime < LeftoverAge)
            continue;
        int fd = ::openat(at, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            fd = ::openat(at, name.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat opened {};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 && opened.st_ino == status.st_ino &&
            opened.st_dev == status.st_dev)
            ::unlinkat(at, name.c_str(), 0);
        ::close(fd);
    }
    ::closedir(listing);
}

std::string UserName(uid_t uid)
{
    std::vector<char> buffer(4096);
    passwd entry {};
    passwd* found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return found->pw_name;
    return std::to_string(uid);
}

std::string GroupName(gid_t gid)
{
    std::vector<char> buffer(4096);
    group entry {};
    group* found = nullptr;
    if (::getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return found->gr_name;
    return std::to_string(gid);
}

std::string Octal(mode_t mode)
{
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
    return text;
}

// Gives the new file the old one's owner and group as far as we may set them (a group of our
// own, or any as root), then its permission bits, which a change of owner may have cleared.
// Returns what could not be kept, for the message, or nothing.
std::string KeepOwnerAndMode(int fd, const struct stat& old, const TSaveCalls& calls)
{
    int ownerError = 0;
    if (calls.ChangeOwner(fd, old.st_uid, old.st_gid) != 0) {
        ownerError = errno;
        if (calls.ChangeOwner(fd, static_cast<uid_t>(-1), old.st_gid) != 0)
            ownerError = errno;
    }
    const int modeError = calls.ChangeMode(fd, old.st_mode & 07777) == 0 ? 0 : errno;
    struct stat now {};
    if (::fstat(fd, &now) != 0)
        return "";
    std::string lost;
    if (now.st_uid != old.st_uid || now.st_gid != old.st_gid)
        lost = "de eigenaar en groep konden niet worden overgenomen: het bestand is nu van " + UserName(now.st_uid) +
               ":" + GroupName(now.st_gid) + " in plaats van " + UserName(old.st_uid) + ":" +
               GroupName(old.st_gid) + ReasonInBrackets(ownerError);
    if ((now.st_mode & 07777) != (old.st_mode & 07777))
        lost += (lost.empty() ? "" : "; ") + std::string("de rechten konden niet worden overgenomen: het bestand heeft nu ") +
                Octal(now.st_mode) + " in plaats van " + Octal(old.st_mode) + ReasonInBrackets(modeError);
    return lost;
}

}  // namespace

const TSaveCalls& PosixSaveCalls()
{
    static const TSaveCalls calls{
        [](const char* path, mode_t mode) { return ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode); },
        [](const char* path) { return ::open(path, O_WRONLY | O_CLOEXEC | O_NOCTTY); },
        [](int fd, uid_t owner, gid_t group) { return ::fchown(fd, owner, group); },
        [](int fd, mode_t mode) { return ::fchmod(fd, mode); },
        [](int fd, const void* data, std::size_t count) { return ::write(fd, data, count); },
        [](int fd, off_t length) { return ::ftruncate(fd, length); },
        [](int fd) { return ::fsync(fd); },
        CloseFd,
        [](const char* from, const char* to) { return ::rename(from, to); },
        SyncFolderAt,
    };
    return calls;
}

TPuzzleFileWrite SafeSave(const fs::path& path, std::span<const std::uint8_t> bytes, const TSaveCalls& calls)
{
    TPuzzleFileWrite result;
    const TTarget followed = FollowLinks(path);
    const fs::path& target = followed.file;
    if (!followed.trouble.empty()) {
        result.error = FileError(path, "kan niet worden bewaard: " + followed.trouble + ".");
        return result;
    }
    struct stat old {};
    const bool targetExists = ::stat(target.c_str(), &old) == 0;
    const std::string keptOld = targetExists ? " Het bestaande bestand is niet veranderd." : "";
    if (targetExists && S_ISDIR(old.st_mode)) {
        result.error = Quoted(path.string()) + " is een map; de puzzel is niet bewaard.";
        return result;
    }
    if (targetExists && !S_ISREG(old.st_mode)) {
        result.error = Quoted(path.string()) + " is " + FileKindName(old.st_mode) + "; de puzzel is niet bewaard.";
        return result;
    }
    if (const int readOnly = targetExists ? ReadOnlyReason(target, old) : 0) {
        result.error = FileError(path, "kan niet worden bewaard: " +
                                           (readOnly == EACCES ? std::string("het is alleen-lezen") : SystemReason(readOnly)) +
                                           "." + keptOld);
        return result;
    }
    std::error_code ec;
    const fs::path folder = fs::absolute(target, ec).parent_path();
    if (!targetExists) {
        struct stat folderStatus {};
        const int folderError = ::stat(folder.c_str(), &folderStatus) != 0 ? errno
                                : !S_ISDIR(folderStatus.st_mode)          ? ENOTDIR
                                                                          : 0;
        if (folderError != 0) {
            result.error = FileError(path, "kan niet worden bewaard: " + LinkTo(followed) + FolderTrouble(folder, folderError) + ".");
            return result;
        }
    }

    ClearLeftovers(folder, target.filename().string(), bytes.size());

    // The temporary file gets a name that does not exist yet; it is created exclusively, so
    // that nothing existing is ever overwritten by it.
    fs::path temporary;
    int fd = -1;
    int createError = 0;
    for (int n = 0; n < 100 && fd < 0; ++n) {
        temporary = folder / NewTemporaryName();
        fd = calls.CreateNew(temporary.c_str(), targetExists ? S_IRUSR | S_IWUSR : 0666);
        createError = fd < 0 ? errno : 0;
        if (fd < 0 && createError != EEXIST)
            break;
    }
    if (fd < 0) {
        if (targetExists && (createError == EACCES || createError == EPERM))
            return WriteInPlace(path, target, folder, bytes, calls);
        result.error = FileError(path, "kan niet worden bewaard: " + CreateTrouble(folder, createError) + "." + keptOld);
        return result;
    }

    TFd file(fd, calls.Close);
    (void)::flock(fd, LOCK_EX | LOCK_NB);  // ours while we work on it; see ClearLeftovers
    const std::string notKept = targetExists ? KeepOwnerAndMode(fd, old, calls) : "";
    std::string failed;
    bool touched = false;
    if (!WriteAll(calls, fd, bytes.data(), bytes.size(), touched))
        failed = StepTrouble("het schrijven is mislukt", errno);
    else if (calls.Sync(fd) != 0)
        failed = StepTrouble("het vastleggen op de schijf is mislukt", errno);
    if (!file.Close() && failed.empty())
        failed = StepTrouble("het schrijven is mislukt", errno);
    if (failed.empty() && calls.Rename(temporary.c_str(), target.c_str()) != 0)
        failed = StepTrouble("het tijdelijke bestand kan niet op zijn plaats worden gezet", errno);
    if (!failed.empty()) {
        ::unlink(temporary.c_str());
        result.error = FileError(path, "kan niet worden bewaard: " + failed + "." + keptOld);
        return result;
    }
    std::string notes = notKept;
    if (calls.SyncFolder(folder.c_str()) != 0)
        notes += (notes.empty() ? "" : "; ") + std::string("de map ") + QuotedPath(folder) +
                 " kan niet op de schijf worden vastgelegd" + ReasonInBrackets(errno) +
                 ": na een storing kan het oude bestand terugkomen";
    if (!notes.empty())
        result.error = FileError(path, "is bewaard, maar " + notes + ".");
    return result;
}

bool IsPuzzleTemporaryName(std::string_view name)
{
    if (name.size() != TemporaryPrefix.size() + TemporaryRandomLength + TemporarySuffix.size() ||
        !name.starts_with(TemporaryPrefix) || !name.ends_with(TemporarySuffix))
        return false;
    for (const char c : name.substr(TemporaryPrefix.size(), TemporaryRandomLength))
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

std::string SystemReason(int error)
{
    switch (error) {
    case ENOSPC:
        return "de schijf is vol";
    case EDQUOT:
        return "uw schijfquotum is op";
    case EROFS:
        return "het bestandssysteem is alleen-lezen";
    case EACCES:
    case EPERM:
        return "geen toestemming";
    case ENAMETOOLONG:
        return "de naam is te lang";
    case ENOENT:
        return "de map bestaat niet";
    case ELOOP:
        return "een symbolische link verwijst in een kring";
    default:
        return "systeemfout " + ErrorNameAndText(error);
    }
}

std::string ReasonInBrackets(int error) { return error != 0 ? " (" + SystemReason(error) + ")" : ""; }

std::string FileKindName(mode_t mode)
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

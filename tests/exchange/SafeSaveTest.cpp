// SPDX-License-Identifier: GPL-3.0-or-later
// The safe save: the order of its calls, links, read-only files and folders, owners and modes,
// leftovers of killed saves, long names, and every failure named by its cause.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "exchange/PuzzleFile.h"
#include "exchange/TempFolder.h"
#include "support/Boards.h"

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using TBreak = void (*)(TSaveCalls&);

std::size_t At(int x, int y) { return TPuzzleFileRecord::DigitOffset(x, y); }

Bytes Zeros(std::size_t n) { return Bytes(n, 0); }

Bytes Padded(Bytes bytes, std::size_t n, std::uint8_t fill)
{
    bytes.resize(n, fill);
    return bytes;
}

Bytes OldBytes()
{
    Bytes old(162);
    for (std::size_t i = 0; i < old.size(); ++i)
        old[i] = static_cast<std::uint8_t>(i % 2 == 0 ? i % 10 : 1);
    return old;
}

TPuzzleFileRecord NewRecord()
{
    TBoard board{};
    board(5, 5) = {8, ckEntered};
    return RecordFromBoard(board);
}

Bytes BytesOf(const TPuzzleFileRecord& record) { return Bytes(record.bytes, record.bytes + PuzzleFileSize); }

int FailWith(int error)
{
    errno = error;
    return -1;
}

struct stat StatOf(const fs::path& path)
{
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status;
}

// Saving never replaces what is not a regular file with one.
TEST(PuzzleFile, SaveOntoAPipeIsRefused)
{
    TempFolder folder;
    const fs::path pipe = folder / "pijp.sdk";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const TPuzzleFileWrite result = WritePuzzleFile(pipe, NewRecord());
    ASSERT_FALSE(result.Ok());
    EXPECT_NE(result.error.find("een pipe"), std::string::npos) << result.error;
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"pijp.sdk"});
}

// The real calls, each noted by name in the order they are made.
TSaveCalls Recording(std::vector<std::string>& calls)
{
    const TSaveCalls& real = PosixSaveCalls();
    TSaveCalls c = real;
    c.CreateNew = [&calls, real](const char* p, mode_t m) { calls.push_back("create"); return real.CreateNew(p, m); };
    c.OpenExisting = [&calls, real](const char* p) { calls.push_back("open"); return real.OpenExisting(p); };
    c.ChangeOwner = [&calls, real](int fd, uid_t u, gid_t g) { calls.push_back("chown"); return real.ChangeOwner(fd, u, g); };
    c.ChangeMode = [&calls, real](int fd, mode_t m) { calls.push_back("chmod"); return real.ChangeMode(fd, m); };
    c.Write = [&calls, real](int fd, const void* d, std::size_t n) { calls.push_back("write"); return real.Write(fd, d, n); };
    c.Truncate = [&calls, real](int fd, off_t n) { calls.push_back("truncate"); return real.Truncate(fd, n); };
    c.Sync = [&calls, real](int fd) { calls.push_back("sync"); return real.Sync(fd); };
    c.Close = [&calls, real](int fd) { calls.push_back("close"); return real.Close(fd); };
    c.Rename = [&calls, real](const char* f, const char* t) { calls.push_back("rename"); return real.Rename(f, t); };
    c.SyncFolder = [&calls, real](const char* f) { calls.push_back("sync folder"); return real.SyncFolder(f); };
    return c;
}

TEST(PuzzleFile, SaveSyncsTheTemporaryFileBeforeTheRenameAndTheFolderAfterIt)
{
    TempFolder folder;
    const fs::path file = folder / "oud.sdk";
    WriteBytes(file, OldBytes());
    std::vector<std::string> calls;

    ASSERT_TRUE(WritePuzzleFile(file, NewRecord(), Recording(calls)).Ok());

    EXPECT_EQ(calls, (std::vector<std::string>{"create", "chown", "chmod", "write", "sync", "close", "rename",
                                               "sync folder"}));
    EXPECT_EQ(ReadBytes(file), BytesOf(NewRecord()));
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"oud.sdk"});
}

// A file the user has made read-only stays exactly as it was: bytes, mode and time. A file
// without any write bit counts as read-only also for a process that could write it anyway.
TEST(PuzzleFile, SaveOverAReadOnlyFileIsRefusedAndTouchesNothing)
{
    TempFolder folder;
    const fs::path file = folder / "vast.sdk";
    WriteBytes(file, OldBytes());
    const timespec past[2] = {{1'000'000'000, 0}, {1'000'000'000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), past, 0), 0);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const struct stat before = StatOf(file);
    std::vector<std::string> calls;

    const TPuzzleFileWrite result = WritePuzzleFile(file, NewRecord(), Recording(calls));

    ASSERT_FALSE(result.Ok());
    EXPECT_NE(result.error.find(file.string()), std::string::npos) << result.error;
    EXPECT_NE(result.error.find("alleen-lezen"), std::string::npos) << result.error;
    EXPECT_NE(result.error.find("niet veranderd"), std::string::npos) << result.error;
    EXPECT_TRUE(calls.empty()) << "no file call at all";
    EXPECT_EQ(ReadBytes(file), OldBytes());
    const struct stat after = StatOf(file);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_mtim.tv_sec, 1'000'000'000);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"vast.sdk"});
}

// A writable file in a folder where no new file can be made: written in place, so the file
// (its inode, mode, owner) is the same one with the new bytes.
TEST(PuzzleFile, SaveWhereNoTemporaryFileCanBeMadeWritesTheFileInPlace)
{
    TempFolder folder;
    const fs::path file = folder / "oud.sdk";
    WriteBytes(file, Padded(OldBytes(), 300, 9));
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const struct stat before = StatOf(file);
    std::vector<std::string> calls;
    TSaveCalls noFolderWrite = Recording(calls);
    noFolderWrite.CreateNew = [&calls](const char*, mode_t) {
        calls.push_back("create");
        return FailWith(EACCES);
    };

    const TPuzzleFileWrite result = WritePuzzleFile(file, NewRecord(), noFolderWrite);

    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_EQ(calls, (std::vector<std::string>{"create", "open", "write", "truncate", "sync", "close"}));
    EXPECT_EQ(ReadBytes(file), BytesOf(NewRecord())) << "cut to 162 bytes";
    const struct stat after = StatOf(file);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"oud.sdk"});
}

TEST(PuzzleFile, AFailedSaveInPlaceIsReportedAndSaysWhetherTheFileWasTouched)
{
    const struct {
        const char* what;
        TBreak breakIt;
        bool oldKept;
    } cases[] = {
        {"open", [](TSaveCalls& c) { c.OpenExisting = [](const char*) { return FailWith(EACCES); }; }, true},
        {"write", [](TSaveCalls& c) { c.Write = [](int, const void*, std::size_t) -> ssize_t { return FailWith(EIO); }; },
         true},
        {"truncate", [](TSaveCalls& c) { c.Truncate = [](int, off_t) { return FailWith(EIO); }; }, false},
        {"sync", [](TSaveCalls& c) { c.Sync = [](int) { return FailWith(EIO); }; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const fs::path file = folder / "oud.sdk";
        WriteBytes(file, OldBytes());
        TSaveCalls calls = PosixSaveCalls();
        calls.CreateNew = [](const char*, mode_t) { return FailWith(EACCES); };
        c.breakIt(calls);

        const TPuzzleFileWrite result = WritePuzzleFile(file, NewRecord(), calls);

        ASSERT_FALSE(result.Ok());
        EXPECT_NE(result.error.find(file.string()), std::string::npos) << result.error;
        EXPECT_NE(result.error.find(c.oldKept ? "niet veranderd" : "beschadigd"), std::string::npos) << result.error;
        if (c.oldKept) {
            EXPECT_EQ(ReadBytes(file), OldBytes());
        }
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{"oud.sdk"});
    }
}

TEST(PuzzleFile, SaveKeepsTheOwnerAndGroupOfTheOldFile)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another owner";
    TempFolder folder;
    const fs::path file = folder / "oud.sdk";
    WriteBytes(file, OldBytes());
    ASSERT_EQ(::chown(file.c_str(), 4321, 5432), 0);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::group_write | fs::perms::set_gid);

    ASSERT_TRUE(WritePuzzleFile(file, NewRecord()).Ok());

    const struct stat after = StatOf(file);
    EXPECT_EQ(after.st_uid, 4321u);
    EXPECT_EQ(after.st_gid, 5432u);
    EXPECT_EQ(after.st_mode & 07777, 02660u);
    EXPECT_EQ(ReadBytes(file), BytesOf(NewRecord()));
}

TEST(PuzzleFile, SaveReplacesAnOldFileAndKeepsItsPermissions)
{
    TempFolder folder;
    const fs::path file = folder / "oud.sdk";
    WriteBytes(file, Bytes(300, 7));
    const auto perms = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(file, perms);
    WriteBytes(folder / ".oud.sdk.tmp0", {42});  // somebody's file that happens to have the name

    TBoard board{};
    board(2, 3) = {6, ckGiven};
    ASSERT_TRUE(WritePuzzleFile(file, RecordFromBoard(board)).Ok());

    const Bytes bytes = ReadBytes(file);
    ASSERT_EQ(bytes.size(), 162u);
    EXPECT_EQ(bytes[At(2, 3)], 6);
    EXPECT_EQ(fs::status(file).permissions(), perms);
    EXPECT_EQ(ReadBytes(folder / ".oud.sdk.tmp0"), Bytes{42});
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{".oud.sdk.tmp0", "oud.sdk"}));
}

TEST(PuzzleFile, SaveThroughALinkWritesTheLinkedFile)
{
    TempFolder folder;
    fs::create_directory(folder / "echt");
    const fs::path real = folder / "echt" / "puzzel.sdk";
    WriteBytes(real, Zeros(162));
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
    const fs::path link = folder / "link.sdk";
    fs::create_symlink(real, link);
    const fs::path linkToLink = folder / "verder.sdk";
    fs::create_symlink("link.sdk", linkToLink);  // relative, and a link to a link

    TBoard board{};
    board(1, 1) = {3, ckGiven};
    ASSERT_TRUE(WritePuzzleFile(link, RecordFromBoard(board)).Ok());

    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadBytes(real)[0], 3);
    EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    board(1, 1) = {4, ckGiven};
    ASSERT_TRUE(WritePuzzleFile(linkToLink, RecordFromBoard(board)).Ok());
    EXPECT_TRUE(fs::is_symlink(linkToLink));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadBytes(real)[0], 4);
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"echt", "link.sdk", "verder.sdk"}));
    EXPECT_EQ(fs::directory_iterator(folder / "echt")->path().filename(), "puzzel.sdk");
}

TEST(PuzzleFile, SaveWhereNoFileCanBeMadeFailsAndLeavesNothing)
{
    TempFolder folder;
    const TPuzzleFileRecord record = RecordFromBoard(TBoard{});

    const TPuzzleFileWrite noFolder = WritePuzzleFile(folder / "geen" / "p.sdk", record);
    ASSERT_FALSE(noFolder.Ok());
    EXPECT_NE(noFolder.error.find("p.sdk"), std::string::npos) << noFolder.error;
    EXPECT_NE(noFolder.error.find("bestaat niet"), std::string::npos) << noFolder.error;

    fs::create_directory(folder / "map.sdk");
    const TPuzzleFileWrite directory = WritePuzzleFile(folder / "map.sdk", record);
    ASSERT_FALSE(directory.Ok());
    EXPECT_NE(directory.error.find("map.sdk"), std::string::npos) << directory.error;
    EXPECT_TRUE(fs::is_directory(folder / "map.sdk"));
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"map.sdk"});
}

// ---- links, long names, leftovers and the reasons in the messages --------------------------------

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Gives the file the time of an hour ago, as a leftover of a save killed long ago has.
void MakeOld(const fs::path& path)
{
    const timespec past[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), past, AT_SYMLINK_NOFOLLOW), 0) << path;
}

std::vector<std::string> TemporaryFilesIn(const TempFolder& folder)
{
    std::vector<std::string> names;
    for (const std::string& name : folder.Entries())
        if (IsPuzzleTemporaryName(name))
            names.push_back(name);
    return names;
}

// Runs body in a child process and gives back the text it returns. The child never returns
// into the test: a crash or an exit of its own shows as a text that starts with "child".
std::string InChild(const std::function<std::string()>& body)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return "child: no pipe";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeEnds[0]);
        const std::string text = body();
        for (std::size_t done = 0; done < text.size();) {
            const ssize_t n = ::write(pipeEnds[1], text.data() + done, text.size() - done);
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "child ended with status " + std::to_string(status) + ": " + text;
    return text;
}

// A save killed at one of its steps: the step's call ends the process at once.
enum class TKillAt { Write, Sync, Close, Rename };

void SaveKilledAt(const fs::path& file, TKillAt step)
{
    const std::string text = InChild([&] {
        TSaveCalls calls = PosixSaveCalls();
        switch (step) {
        case TKillAt::Write:
            calls.Write = [](int fd, const void* data, std::size_t) -> ssize_t {
                ::_exit(::write(fd, data, 50) == 50 ? 0 : 1);
            };
            break;
        case TKillAt::Sync: calls.Sync = [](int) -> int { ::_exit(0); }; break;
        case TKillAt::Close: calls.Close = [](int) -> int { ::_exit(0); }; break;
        case TKillAt::Rename: calls.Rename = [](const char*, const char*) -> int { ::_exit(0); }; break;
        }
        WritePuzzleFile(file, NewRecord(), calls);
        return std::string("not killed");
    });
    ASSERT_EQ(text, "");
}

// A save killed at any step leaves the old file as it was; its temporary file blocks nothing,
// and a later save clears it once it is 10 seconds old.
TEST(PuzzleFileSave, ASaveKilledAtAnyStepLeavesTheOldFileAndTheNextSaveClearsItsLeftover)
{
    for (const TKillAt step : {TKillAt::Write, TKillAt::Sync, TKillAt::Close, TKillAt::Rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        TempFolder folder;
        const fs::path file = folder / "oud.sdk";
        WriteBytes(file, OldBytes());

        SaveKilledAt(file, step);
        SaveKilledAt(file, step);

        EXPECT_EQ(ReadBytes(file), OldBytes());
        const std::vector<std::string> left = TemporaryFilesIn(folder);
        ASSERT_EQ(left.size(), 2u);
        // Young leftovers may be saves that are starting: they are kept, and block nothing.
        ASSERT_TRUE(WritePuzzleFile(file, NewRecord()).Ok());
        EXPECT_EQ(TemporaryFilesIn(folder), left);
        for (const std::string& name : left)
            MakeOld(folder / name);
        ASSERT_TRUE(WritePuzzleFile(file, NewRecord()).Ok());
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{"oud.sdk"});
        EXPECT_EQ(ReadBytes(file), BytesOf(NewRecord()));
    }
}

// Only our own leftovers go: not a save's file it still holds, nor a file of that kind of name
// that cannot be ours; also the ".NAME.tmpN" files of earlier versions, 100 of which made the
// file impossible to save.
TEST(PuzzleFileSave, LeftoversAreClearedByNameAgeAndLockAndNothingElse)
{
    TempFolder folder;
    const fs::path file = folder / "oud.sdk";
    WriteBytes(file, OldBytes());
    std::vector<std::string> kept{"oud.sdk"};
    const auto make = [&](const std::string& name, const Bytes& bytes, bool keep) {
        WriteBytes(folder / name, bytes);
        MakeOld(folder / name);
        if (keep)
            kept.push_back(name);
    };
    make(".zifferon-abcdEF12.tmp", Zeros(0), false);
    make(".zifferon-99999999.tmp", OldBytes(), false);
    make(".zifferon-held0000.tmp", Zeros(0), true);
    make(".zifferon-young000.tmp", Zeros(0), true);
    make(".zifferon-big00000.tmp", Zeros(200), true);
    make(".zifferon-abc.tmp", Zeros(0), true);
    make(".oud.sdk.tmp0", Bytes{42}, true);  // somebody's own file of that name
    make(".ander.sdk.tmp0", Zeros(0), true);   // not the file being saved
    make(".oud.sdk.tmp007", Zeros(0), true);
    for (int n = 1; n < 100; ++n)
        make(".oud.sdk.tmp" + std::to_string(n), n % 2 ? Zeros(0) : OldBytes(), false);
    fs::create_directory(folder / ".zifferon-folder00.tmp");
    kept.push_back(".zifferon-folder00.tmp");
    WriteBytes(folder / ".zifferon-young000.tmp", {});
    const int held = ::open((folder / ".zifferon-held0000.tmp").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    std::sort(kept.begin(), kept.end());

    ASSERT_TRUE(WritePuzzleFile(file, NewRecord()).Ok());
    ::close(held);

    EXPECT_EQ(folder.Entries(), kept);
    EXPECT_EQ(ReadBytes(file), BytesOf(NewRecord()));
    EXPECT_TRUE(IsPuzzleTemporaryName(".zifferon-abcdEF12.tmp"));
    EXPECT_FALSE(IsPuzzleTemporaryName(".zifferon-abcd-F12.tmp"));
}

// The temporary file's name does not grow with the target's: every name the file system takes
// can be saved, new or replacing an old file.
TEST(PuzzleFileSave, NamesUpTo255BytesSaveAndALongerOneIsRefusedAsTooLong)
{
    TempFolder folder;
    const auto nameOf = [](std::size_t bytes) { return std::string(bytes - 4, 'p') + ".sdk"; };
    for (const std::size_t bytes : {250u, 251u, 254u, 255u}) {
        SCOPED_TRACE(bytes);
        const fs::path file = folder / nameOf(bytes);
        ASSERT_TRUE(WritePuzzleFile(file, RecordFromBoard(TBoard{})).Ok());
        const TPuzzleFileWrite again = WritePuzzleFile(file, NewRecord());
        ASSERT_TRUE(again.Ok()) << again.error;
        EXPECT_EQ(ReadBytes(file), BytesOf(NewRecord()));
    }
    const TPuzzleFileWrite tooLong = WritePuzzleFile(folder / nameOf(256), NewRecord());
    ASSERT_FALSE(tooLong.Ok());
    EXPECT_TRUE(Has(tooLong.error, "de naam is te lang")) << tooLong.error;
    EXPECT_EQ(folder.Entries().size(), 4u);
    EXPECT_TRUE(TemporaryFilesIn(folder).empty());
}

// A link to a file that does not exist yet makes that file; a loop of links, or a link into a
// folder that does not exist, is refused and nothing is made or replaced.
TEST(PuzzleFileSave, DanglingLinksMakeTheirTargetAndLoopsAreRefused)
{
    TempFolder folder;
    fs::create_directory(folder / "puzzels");
    fs::create_symlink("puzzels/vandaag.sdk", folder / "huidig.sdk");
    fs::create_symlink(folder / "puzzels" / "morgen.sdk", folder / "absoluut.sdk");
    fs::create_symlink("huidig.sdk", folder / "via.sdk");
    fs::create_symlink("kring.sdk", folder / "kring.sdk");
    fs::create_symlink("heen.sdk", folder / "terug.sdk");
    fs::create_symlink("terug.sdk", folder / "heen.sdk");
    fs::create_symlink("weg/p.sdk", folder / "nergens.sdk");
    fs::create_symlink("lus", folder / "lus");

    const struct {
        const char* link;
        const char* made;  // the file the save makes, or nullptr when it is refused
        std::vector<std::string> words;
    } cases[] = {
        {"huidig.sdk", "puzzels/vandaag.sdk", {}},
        {"absoluut.sdk", "puzzels/morgen.sdk", {}},
        {"kring.sdk", nullptr, {"symbolische link", "kring"}},
        {"heen.sdk", nullptr, {"symbolische link", "kring"}},
        {"nergens.sdk", nullptr, {"symbolische link naar", "weg/p.sdk", "bestaat niet"}},
        {"lus/p.sdk", nullptr, {"symbolische link", "kring"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        const TPuzzleFileWrite result = WritePuzzleFile(folder / c.link, NewRecord());
        ASSERT_EQ(result.Ok(), c.made != nullptr) << result.error;
        for (const std::string& word : c.words)
            EXPECT_TRUE(Has(result.error, word)) << word << " in: " << result.error;
        if (c.made) {
            EXPECT_EQ(ReadBytes(folder / c.made), BytesOf(NewRecord()));
        }
    }
    // A second save through a chain of links replaces the file the first one made.
    const TPuzzleFileRecord empty = RecordFromBoard(TBoard{});
    ASSERT_TRUE(WritePuzzleFile(folder / "via.sdk", empty).Ok());
    EXPECT_EQ(ReadBytes(folder / "puzzels" / "vandaag.sdk"), BytesOf(empty));

    for (const char* link : {"huidig.sdk", "absoluut.sdk", "via.sdk", "kring.sdk", "heen.sdk", "terug.sdk",
                             "nergens.sdk", "lus"})
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / link))) << link;
    EXPECT_EQ(fs::read_symlink(folder / "huidig.sdk"), "puzzels/vandaag.sdk");
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"absoluut.sdk", "heen.sdk", "huidig.sdk", "kring.sdk", "lus",
                                                          "nergens.sdk", "puzzels", "terug.sdk", "via.sdk"}));
    EXPECT_FALSE(fs::exists(folder / "weg"));

    // Opening one of the loops says why as well.
    const TPuzzleFileRead loop = ReadPuzzleFile(folder / "kring.sdk");
    EXPECT_TRUE(Has(loop.error, "kan niet worden geopend (een symbolische link verwijst in een kring)")) << loop.error;
}

// Every failing call names its real cause; the old file stays byte for byte and nothing is left.
TEST(PuzzleFileSave, EveryFailureNamesItsCause)
{
    const struct {
        const char* what;
        TBreak breakIt;
        std::vector<std::string> words;
    } cases[] = {
        {"create, disk full", [](TSaveCalls& c) { c.CreateNew = [](const char*, mode_t) { return FailWith(ENOSPC); }; },
         {"de schijf is vol"}},
        {"create, quota", [](TSaveCalls& c) { c.CreateNew = [](const char*, mode_t) { return FailWith(EDQUOT); }; },
         {"schijfquotum"}},
        {"create, read-only", [](TSaveCalls& c) { c.CreateNew = [](const char*, mode_t) { return FailWith(EROFS); }; },
         {"alleen-lezen bestandssysteem"}},
        {"create, name", [](TSaveCalls& c) { c.CreateNew = [](const char*, mode_t) { return FailWith(ENAMETOOLONG); }; },
         {"de naam is te lang"}},
        {"create, i/o", [](TSaveCalls& c) { c.CreateNew = [](const char*, mode_t) { return FailWith(EIO); }; },
         {"kan niet worden geschreven", "systeemfout EIO: Input/output error"}},
        {"write, disk full",
         [](TSaveCalls& c) {
             c.Write = [](int fd, const void* data, std::size_t count) -> ssize_t {
                 return count == PuzzleFileSize ? ::write(fd, data, 100) : FailWith(ENOSPC);
             };
         },
         {"het schrijven is mislukt", "de schijf is vol"}},
        {"sync, quota", [](TSaveCalls& c) { c.Sync = [](int) { return FailWith(EDQUOT); }; },
         {"het vastleggen op de schijf is mislukt", "schijfquotum"}},
        {"close, i/o",
         [](TSaveCalls& c) {
             c.Close = [](int fd) {
                 ::close(fd);
                 return FailWith(EIO);
             };
         },
         {"het schrijven is mislukt", "(systeemfout EIO"}},
        {"rename, other disk",
         [](TSaveCalls& c) { c.Rename = [](const char*, const char*) { return FailWith(EXDEV); }; },
         {"niet op zijn plaats", "systeemfout EXDEV"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const fs::path file = folder / "oud.sdk";
        WriteBytes(file, OldBytes());
        TSaveCalls calls = PosixSaveCalls();
        c.breakIt(calls);

        const TPuzzleFileWrite result = WritePuzzleFile(file, NewRecord(), calls);

        ASSERT_FALSE(result.Ok());
        EXPECT_TRUE(Has(result.error, file.string())) << result.error;
        EXPECT_TRUE(Has(result.error, "niet veranderd")) << result.error;
        for (const std::string& word : c.words)
            EXPECT_TRUE(Has(result.error, word)) << word << " in: " << result.error;
        EXPECT_EQ(ReadBytes(file), OldBytes());
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{"oud.sdk"});
    }
    EXPECT_EQ(SystemReason(EPERM), "geen toestemming");
    EXPECT_EQ(SystemReason(ELOOP), "een symbolische link verwijst in een kring");
}

// A mode or owner that cannot be kept: the puzzle is saved, and the message says what changed.
TEST(PuzzleFileSave, AModeOrOwnerThatCannotBeKeptIsReported)
{
    TempFolder folder;
    const fs::path file = folder / "oud.sdk";
    WriteBytes(file, OldBytes());
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    TSaveCalls calls = PosixSaveCalls();
    calls.ChangeMode = [](int, mode_t) { return FailWith(EPERM); };

    const TPuzzleFileWrite noMode = WritePuzzleFile(file, NewRecord(), calls);

    ASSERT_FALSE(noMode.Ok());
    EXPECT_TRUE(Has(noMode.error, "is bewaard, maar de rechten konden niet worden overgenomen")) << noMode.error;
    EXPECT_TRUE(Has(noMode.error, "0600 in plaats van 0640 (geen toestemming)")) << noMode.error;
    EXPECT_EQ(ReadBytes(file), BytesOf(NewRecord()));

    // A file system that takes no modes (but shows the old one anyway) is no loss.
    ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
    EXPECT_TRUE(WritePuzzleFile(file, NewRecord(), calls).Ok());

    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another owner, to see the owner lost";
    ASSERT_EQ(::chown(file.c_str(), 4321, 5432), 0);
    calls = PosixSaveCalls();
    calls.ChangeOwner = [](int, uid_t, gid_t) { return FailWith(EPERM); };
    const TPuzzleFileWrite noOwner = WritePuzzleFile(file, NewRecord(), calls);
    ASSERT_FALSE(noOwner.Ok());
    EXPECT_TRUE(Has(noOwner.error, "is bewaard, maar de eigenaar en groep konden niet worden overgenomen"))
        << noOwner.error;
    EXPECT_TRUE(Has(noOwner.error, "in plaats van 4321:5432 (geen toestemming)")) << noOwner.error;
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"oud.sdk"});
}

std::vector<std::string> EntriesOf(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Runs body as the user nobody when the test runs as root, who could read any folder; the
// folder reach must be open to nobody.
std::string AsNobody(const fs::path& reach, const std::function<std::string()>& body)
{
    ::chmod(reach.parent_path().c_str(), 0755);  // whatever the umask made of the test's folder
    return InChild([&] {
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            return "skip: cannot become the user nobody (" + std::string(std::strerror(errno)) + ")";
        if (::access(reach.c_str(), X_OK) != 0)
            return "skip: the test's folder " + reach.string() + " cannot be reached by nobody";
        return body();
    });
}

// The same for real, where the folder's mode stops the user (nobody, when the test runs as
// root) from making files.
TEST(PuzzleFile, SaveIntoAReadOnlyFolderWritesAWritableFileAndRefusesANewOne)
{
    TempFolder folder;
    const fs::path box = folder / "vast";
    fs::create_directory(box);
    const fs::path file = box / "oud.sdk";
    WriteBytes(file, OldBytes());
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(box.c_str(), 65534, 65534), 0);
        ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
    }
    ASSERT_EQ(::chmod(box.c_str(), 0555), 0);

    const std::string said = AsNobody(box, [&] {
        const TPuzzleFileWrite inPlace = WritePuzzleFile(file, NewRecord());
        const TPuzzleFileWrite fresh = WritePuzzleFile(box / "nieuw.sdk", NewRecord());
        return (inPlace.Ok() ? "" : "in place: " + inPlace.error + "\n") + "new: " + fresh.error;
    });
    ASSERT_EQ(::chmod(box.c_str(), 0755), 0);
    if (said.starts_with("skip: "))
        GTEST_SKIP() << said.substr(6);

    EXPECT_TRUE(said.starts_with("new: ")) << said;
    EXPECT_TRUE(Has(said, "kan niet worden geschreven (geen toestemming)")) << said;
    EXPECT_EQ(ReadBytes(file), BytesOf(NewRecord()));
    EXPECT_EQ(EntriesOf(box), std::vector<std::string>{"oud.sdk"});
}

// A folder the user may write but not read (mode 0333) cannot be synced after the rename: the
// puzzle is in place, and the message says it may not survive a crash.
TEST(PuzzleFileSave, AFolderThatCannotBeReadIsReportedAsNotSynced)
{
    TempFolder folder;
    const fs::path box = folder / "bus";
    fs::create_directory(box);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(box.c_str(), 65534, 65534), 0);
    }
    ASSERT_EQ(::chmod(box.c_str(), 0333), 0);

    const std::string error = AsNobody(box, [&] { return WritePuzzleFile(box / "p.sdk", NewRecord()).error; });
    ASSERT_EQ(::chmod(box.c_str(), 0755), 0);
    if (error.starts_with("skip: "))
        GTEST_SKIP() << error.substr(6);

    EXPECT_TRUE(Has(error, "is bewaard, maar de map")) << error;
    EXPECT_TRUE(Has(error, "kan niet op de schijf worden vastgelegd (geen toestemming)")) << error;
    EXPECT_EQ(ReadBytes(box / "p.sdk"), BytesOf(NewRecord()));
}

// Runs body in a child with a mount namespace of its own, with a fresh tmpfs of the given
// options mounted on folder; gives "skip: ..." when no tmpfs can be mounted here.
std::string InTmpfs(const fs::path& folder, const std::string& options, const std::function<std::string()>& body)
{
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    return InChild([&]() -> std::string {
        // Root takes a mount namespace of its own; an ordinary user (or a root without the right
        // to mount) one inside a user namespace of its own, as root there.
        if (uid != 0 || ::unshare(CLONE_NEWNS) != 0) {
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
                return "skip: no mount namespace of our own (" + std::string(std::strerror(errno)) + ")";
            std::ofstream("/proc/self/setgroups") << "deny";
            std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
            std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
        }
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("zifferon-test", folder.c_str(), "tmpfs", 0, options.c_str()) != 0)
            return "skip: no tmpfs may be mounted here (" + std::string(std::strerror(errno)) + ")";
        return body();
    });
}

#define SKIP_OR_EXPECT_EMPTY(text)                          \
    do {                                                    \
        const std::string said = (text);                    \
        if (said.starts_with("skip: "))                     \
            GTEST_SKIP() << said.substr(6);                 \
        EXPECT_EQ(said, "");                                \
    } while (false)

// What a check inside the child found wrong, or nothing.
std::string Expect(bool ok, const std::string& what) { return ok ? "" : what + "\n"; }

// A real full disk, one without free inodes and a read-only one, on a small tmpfs.
TEST(PuzzleFileSave, AFullDiskNoInodesAndAReadOnlyFileSystemAreNamed)
{
    TempFolder folder;
    SKIP_OR_EXPECT_EMPTY(InTmpfs(folder.Path(), "size=64k,mode=0777", [&] {
        const fs::path file = folder / "oud.sdk";
        WriteBytes(file, OldBytes());
        {
            std::ofstream fill(folder / "vol", std::ios::binary);
            const std::string block(4096, 'x');
            for (int i = 0; i < 64 && fill.write(block.data(), block.size()); ++i) {
            }
        }
        const TPuzzleFileWrite over = WritePuzzleFile(file, NewRecord());
        const TPuzzleFileWrite fresh = WritePuzzleFile(folder / "nieuw.sdk", NewRecord());
        return Expect(Has(over.error, "de schijf is vol") && Has(over.error, "niet veranderd"), over.error) +
               Expect(Has(fresh.error, "de schijf is vol"), fresh.error) +
               Expect(ReadBytes(file) == OldBytes(), "the old file changed") +
               Expect(EntriesOf(folder.Path()) == std::vector<std::string>{"oud.sdk", "vol"}, "files left");
    }));
    SKIP_OR_EXPECT_EMPTY(InTmpfs(folder.Path(), "nr_inodes=4,mode=0777", [&] {
        const fs::path file = folder / "oud.sdk";
        WriteBytes(file, OldBytes());
        for (int i = 0; i < 8; ++i)
            WriteBytes(folder / ("f" + std::to_string(i)), {});
        const TPuzzleFileWrite over = WritePuzzleFile(file, NewRecord());
        return Expect(Has(over.error, "geen vrije inodes meer") && Has(over.error, "niet veranderd"), over.error) +
               Expect(ReadBytes(file) == OldBytes(), "the old file changed");
    }));
    SKIP_OR_EXPECT_EMPTY(InTmpfs(folder.Path(), "size=64k,mode=0777", [&]() -> std::string {
        const fs::path file = folder / "oud.sdk";
        WriteBytes(file, OldBytes());
        if (::mount(nullptr, folder.Path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            return "skip: the tmpfs cannot be made read-only here";
        const TPuzzleFileWrite over = WritePuzzleFile(file, NewRecord());
        const TPuzzleFileWrite fresh = WritePuzzleFile(folder / "nieuw.sdk", NewRecord());
        return Expect(Has(over.error, "het bestandssysteem is alleen-lezen"), over.error) +
               Expect(Has(fresh.error, "alleen-lezen bestandssysteem"), fresh.error) +
               Expect(ReadBytes(file) == OldBytes(), "the old file changed");
    }));
}

}  // namespace

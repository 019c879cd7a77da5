// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "exchange/PuzzleFile.h"
#include "exchange/TempFolder.h"
#include "support/Boards.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using TBreak = void (*)(TSaveCalls&);

std::size_t At(int x, int y) { return TPuzzleFileRecord::DigitOffset(x, y); }

TBoard FullOfNines()
{
    TBoard b{};
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y)
            b(x, y) = {9, ckHinted};
    return b;
}

TEST(PuzzleFile, NeverFilledBoardWithOneGivenFiveSavesAsThe162ByteImage)
{
    TBoard board{};
    board(3, 2) = {5, ckGiven};
    TempFolder folder;
    const fs::path file = folder / "puzzel1.sdk";

    ASSERT_TRUE(WritePuzzleFile(file, RecordFromBoard(board)).Ok());

    const Bytes bytes = ReadBytes(file);
    ASSERT_EQ(bytes.size(), 162u);
    for (std::size_t i = 0; i < bytes.size(); i += 2)
        EXPECT_EQ(bytes[i], i == 38 ? 5 : 0) << "digit at offset " << i;
    for (std::size_t i = 1; i < bytes.size(); i += 2)
        EXPECT_EQ(bytes[i], 1) << "flag at offset " << i;
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"puzzel1.sdk"});
}

TEST(PuzzleFile, FlagFollowsTheKindByteEvenOfAnEmptiedCell)
{
    TBoard board{};
    board(1, 1) = {0, ckEntered};  // emptied after an entered digit
    board(9, 9) = {0, ckGiven};
    board(4, 5) = {7, ckHinted};
    const TPuzzleFileRecord record = RecordFromBoard(board);
    EXPECT_EQ(record.Flag(1, 1), 0);
    EXPECT_EQ(record.Flag(9, 9), 1);
    EXPECT_EQ(record.Digit(4, 5), 7);
    EXPECT_EQ(record.Flag(4, 5), 0);
    EXPECT_EQ(record.bytes[At(4, 5)], 7);
}

// One file on disk and what opening it must give.
struct FileCase {
    const char* name;
    Bytes bytes;
    bool opens;
    std::vector<const char*> errorWords;  // words the error message must hold
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

Bytes Zeros(std::size_t n) { return Bytes(n, 0); }

Bytes With(Bytes bytes, std::initializer_list<std::pair<std::size_t, std::uint8_t>> changes)
{
    for (const auto& [at, value] : changes)
        bytes[at] = value;
    return bytes;
}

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

class OpenFileCases : public testing::TestWithParam<FileCase> {};

TEST_P(OpenFileCases, OpensOrRefusesWithAMessageNamingFileAndReason)
{
    const FileCase& c = GetParam();
    TempFolder folder;
    const fs::path file = folder / "puzzel1.sdk";
    WriteBytes(file, c.bytes);

    const TPuzzleFileRead read = ReadPuzzleFile(file);

    ASSERT_EQ(read.Ok(), c.opens) << read.error;
    if (!c.opens) {
        EXPECT_NE(read.error.find(file.string()), std::string::npos) << read.error;
        for (const char* word : c.errorWords)
            EXPECT_NE(read.error.find(word), std::string::npos) << word << " in: " << read.error;
        return;
    }
    // Every cell takes digit and kind from the first 162 bytes, whatever the board held.
    TBoard board = FullOfNines();
    RecordIntoBoard(read.record, board);
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y) {
            ASSERT_EQ(board(x, y).digit, c.bytes[At(x, y)]) << x << "," << y;
            ASSERT_EQ(board(x, y).kind, c.bytes[At(x, y) + 1] != 0 ? ckGiven : ckEntered) << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(
    Files, OpenFileCases,
    testing::Values(
        FileCase{"zeroBytes162OpenEmptyAndEntered", Zeros(162), true, {}},
        FileCase{"givenFiveAtColumn3Row2", With(Zeros(162), {{38, 5}, {39, 1}}), true, {}},
        FileCase{"bytesAfterThe162ndAreIgnored", Padded(With(Zeros(162), {{160, 9}}), 200, 0xFF), true, {}},
        FileCase{"flagTwoAndFlag255AreGiven", With(Zeros(162), {{0, 1}, {1, 2}, {160, 9}, {161, 255}}), true, {}},
        FileCase{"digitsAreNotCheckedAgainstTheRule", With(Zeros(162), {{0, 4}, {2, 4}, {4, 4}}), true, {}},
        FileCase{"shortFile", Zeros(100), false, {"100", "162"}},
        FileCase{"oneByteShort", Zeros(161), false, {"161", "162"}},
        FileCase{"emptyFile", Zeros(0), false, {"162"}},
        FileCase{"digitByteTen", With(Zeros(162), {{At(3, 2), 10}}), false, {"kolom 3", "rij 2", "10"}},
        FileCase{"digitByte255InLastCell", With(Zeros(162), {{160, 255}}), false, {"kolom 9", "rij 9", "255"}}),
    [](const testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

TEST(PuzzleFile, MissingFileAndFolderAreRefusedByName)
{
    TempFolder folder;
    const TPuzzleFileRead missing = ReadPuzzleFile(folder / "weg.sdk");
    ASSERT_FALSE(missing.Ok());
    EXPECT_NE(missing.error.find("weg.sdk"), std::string::npos);
    EXPECT_NE(missing.error.find("bestaat niet"), std::string::npos);

    fs::create_directory(folder / "map.sdk");
    const TPuzzleFileRead directory = ReadPuzzleFile(folder / "map.sdk");
    ASSERT_FALSE(directory.Ok());
    EXPECT_NE(directory.error.find("map.sdk"), std::string::npos);
    EXPECT_NE(directory.error.find("een map"), std::string::npos);
}

// Only regular files are read. A pipe nobody writes into would block a plain read for good,
// and a device would read as an empty board: both are refused at once. (A blocking read
// would hang this test.)
TEST(PuzzleFile, PipesSocketsAndDevicesAreRefusedWithoutWaiting)
{
    TempFolder folder;
    const fs::path pipe = folder / "pijp.sdk";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const fs::path socketPath = folder / "sok.sdk";
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof(address.sun_path) - 1);
    ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    const fs::path linkToDevice = folder / "nul.sdk";
    fs::create_symlink("/dev/zero", linkToDevice);

    const struct {
        fs::path path;
        const char* kind;
    } cases[] = {
        {pipe, "een pipe"}, {socketPath, "een socket"}, {"/dev/zero", "een apparaat"}, {linkToDevice, "een apparaat"},
        {"/dev/null", "een apparaat"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        const TPuzzleFileRead read = ReadPuzzleFile(c.path);
        ASSERT_FALSE(read.Ok());
        EXPECT_EQ(read.error, "\"" + c.path.string() + "\" is " + c.kind + " en geen puzzelbestand.");
    }
    ::close(sock);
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

TEST(PuzzleFile, SaveAndOpenKeepGivenDigitsAndTurnOthersIntoEntered)
{
    TBoard board = BoardFromRows(EasyPuzzle, ckGiven);
    board(3, 1) = {4, ckHinted};
    board(4, 1) = {6, ckEntered};
    board(9, 9) = {0, ckEntered};
    TempFolder folder;
    const fs::path file = folder / "rond.sdk";

    ASSERT_TRUE(WritePuzzleFile(file, RecordFromBoard(board)).Ok());
    const TPuzzleFileRead read = ReadPuzzleFile(file);
    ASSERT_TRUE(read.Ok()) << read.error;
    TBoard opened = FullOfNines();
    RecordIntoBoard(read.record, opened);

    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y) {
            ASSERT_EQ(opened(x, y).digit, board(x, y).digit) << x << "," << y;
            if (board(x, y).digit != 0) {
                ASSERT_EQ(opened(x, y).kind, board(x, y).kind == ckGiven ? ckGiven : ckEntered) << x << "," << y;
            }
        }
    EXPECT_EQ(opened(1, 1).kind, ckGiven);
    EXPECT_EQ(opened(3, 1).kind, ckEntered);
    EXPECT_EQ(opened(4, 1).kind, ckEntered);
}

// The real calls, each noted by name in the order they are made.
TSaveCalls Recording(std::vector<std::string>& calls)
{
    const TSaveCalls& real = PosixSaveCalls();
    TSaveCalls c = real;
    c.CreateNew = [&calls, real](const char* p, mode_t m) { calls.push_back("create"); return real.CreateNew(p, m); };
    c.OpenExisting = [&calls, real](const char* p) { calls.push_back("open"); return real.OpenExisting(p); };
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

    EXPECT_EQ(calls, (std::vector<std::string>{"create", "write", "sync", "close", "rename", "sync folder"}));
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

// The same for real, where the folder's mode can stop the user (not root) from making files.
TEST(PuzzleFile, SaveIntoAReadOnlyFolderWritesAWritableFileAndRefusesANewOne)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root makes files in any folder; the injected case above covers it";
    TempFolder folder;
    const fs::path file = folder / "oud.sdk";
    WriteBytes(file, OldBytes());
    fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);

    const TPuzzleFileWrite inPlace = WritePuzzleFile(file, NewRecord());
    const TPuzzleFileWrite fresh = WritePuzzleFile(folder / "nieuw.sdk", NewRecord());
    fs::permissions(folder.Path(), fs::perms::owner_all);

    EXPECT_TRUE(inPlace.Ok()) << inPlace.error;
    EXPECT_EQ(ReadBytes(file), BytesOf(NewRecord()));
    ASSERT_FALSE(fresh.Ok());
    EXPECT_NE(fresh.error.find("kan niet worden geschreven"), std::string::npos) << fresh.error;
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"oud.sdk"});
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

TEST(PuzzleFile, FileNameDropsTheFolderAndKeepsTheExtension)
{
    EXPECT_EQ(FileNameOf("/home/anna/puzzels/puzzel1.sdk"), "puzzel1.sdk");
    EXPECT_EQ(FileNameOf("puzzel1.sdk"), "puzzel1.sdk");
    EXPECT_EQ(FileNameOf("../a/b.c.sdk"), "b.c.sdk");
    EXPECT_EQ(FileNameOf("map/zonder"), "zonder");
}

TEST(PuzzleFile, CommandTexts)
{
    EXPECT_EQ(SavedStatusText("puzzel1.sdk"), "opgeslagen : puzzel1.sdk");
    EXPECT_EQ(OpenedStatusText("puzzel1.sdk"), "geopend : puzzel1.sdk");
    EXPECT_EQ(PuzzleWindowTitle("puzzel1.sdk"), "Zifferon : puzzel1.sdk");
}

}  // namespace

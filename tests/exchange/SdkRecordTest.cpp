// SPDX-License-Identifier: GPL-3.0-or-later
// The .sdk record: the board as its 162-byte image, and the file read back into a board, or
// refused with a message that names the file and the reason.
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

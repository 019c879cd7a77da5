#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "exchange/PuzzleFile.h"
#include "exchange/TempFolder.h"
#include "support/Boards.h"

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

// Writes what it is given only up to half, like a disk that fills up during the save.
std::size_t StopHalfWay(std::FILE* file, const std::uint8_t* data, std::size_t count)
{
    return std::fwrite(data, 1, count / 2, file);
}

TEST(PuzzleFile, SaveThatFailsHalfWayLeavesTheOldFileByteForByte)
{
    TempFolder folder;
    const fs::path file = folder / "oud.sdk";
    Bytes old(162);
    for (std::size_t i = 0; i < old.size(); ++i)
        old[i] = static_cast<std::uint8_t>(i % 2 == 0 ? i % 10 : 1);
    WriteBytes(file, old);

    TBoard board{};
    board(5, 5) = {8, ckEntered};
    const TPuzzleFileWrite result = WritePuzzleFile(file, RecordFromBoard(board), StopHalfWay);

    ASSERT_FALSE(result.Ok());
    EXPECT_NE(result.error.find(file.string()), std::string::npos) << result.error;
    EXPECT_NE(result.error.find("niet veranderd"), std::string::npos) << result.error;
    EXPECT_EQ(ReadBytes(file), old);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"oud.sdk"}) << "no temporary file left behind";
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
    const fs::path link = folder / "link.sdk";
    fs::create_symlink(real, link);

    TBoard board{};
    board(1, 1) = {3, ckGiven};
    ASSERT_TRUE(WritePuzzleFile(link, RecordFromBoard(board)).Ok());

    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadBytes(real)[0], 3);
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"echt", "link.sdk"}));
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

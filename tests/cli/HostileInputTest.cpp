// SPDX-License-Identifier: GPL-3.0-or-later
// The command line against hostile input, each case with its exit code and its messages, the
// whole way from argv through ParseCommandLine and RunWithoutWindow: lines too long for memory,
// control characters, Qt's options beside a mode, two modes, a full disk and a failing read.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "exchange/PuzzleLine.h"
#include "support/Boards.h"

namespace {

// The bytes of text, then the end; with nulBytes first that many NUL bytes made as they are read,
// so that the input can be far larger than the memory the test may take.
TByteSource Input(std::uint64_t nulBytes, std::string text)
{
    return [nulBytes, text = std::move(text), at = std::size_t{0}](char* data, std::size_t count) mutable -> long {
        if (nulBytes > 0) {
            const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(nulBytes, count));
            std::memset(data, 0, n);
            nulBytes -= n;
            return static_cast<long>(n);
        }
        const std::size_t n = std::min(count, text.size() - at);
        text.copy(data, n, at);
        at += n;
        return static_cast<long>(n);
    };
}

// The text, then a read that fails with EIO.
TByteSource FailingInput(std::string text)
{
    return [text = std::move(text), done = false](char* data, std::size_t count) mutable -> long {
        if (!done && !text.empty()) {
            done = true;
            const std::size_t n = std::min(count, text.size());
            text.copy(data, n);
            return static_cast<long>(n);
        }
        errno = EIO;
        return -1;
    };
}

// Standard output on a disk that is full: every byte fails with ENOSPC.
class TFullDisk : public std::streambuf {
protected:
    int_type overflow(int_type) override
    {
        errno = ENOSPC;
        return traits_type::eof();
    }
};

struct TRun {
    int code;
    std::string out, err;
};

TRun RunArguments(const std::vector<std::string>& arguments, const TByteSource& in, bool fullDisk)
{
    std::vector<const char*> argv{"zifferon"};
    for (const std::string& argument : arguments)
        argv.push_back(argument.c_str());
    const TCommandLine commandLine = ParseCommandLine(static_cast<int>(argv.size()), argv.data(), "1.0");
    std::ostringstream out, err;
    TFullDisk full;
    std::ostream fullOut(&full);
    const int code = RunWithoutWindow(commandLine, in, fullDisk ? fullOut : out, err, 0);
    return {code, out.str(), err.str()};
}

TEST(HostileInput, EachCaseEndsWithItsExitCodeAndMessage)
{
    const std::string easy = LineOfRows(EasyPuzzle);
    const std::string solution = LineOfRows(EasySolution);
    const std::string usage = "; zie zifferon --help\n";
    const std::string nul = "\\x00";
    std::string nulStart;  // how a line of NUL bytes is echoed: the bytes kept, escaped
    for (std::size_t i = 0; i < PuzzleLineKept; ++i)
        nulStart += nul;
    const std::string fullDisk = "zifferon: de uitvoer kan niet worden geschreven (de schijf is vol)\n";
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        TByteSource in;
        bool fullDisk;
        int code;
        std::string out;  // "*" followed by text: the output ends with text
        std::string err;
    } cases[] = {
        // A line of 1.5 GB of NUL bytes is skipped as it streams by, reported, and the run goes
        // on with the next line (it used to end the run with exit 0 as if at the end of input).
        {"rate: 1.5 GB line, then a puzzle", {"--beoordeel"}, Input(1'500'000'000, "\n" + easy + "\n"), false, 1,
         "*\n" + easy + "\tmakkelijk\t", ""},
        {"rate: the too-long line's echo", {"--beoordeel"}, Input(1'000'000, "\n"), false, 1,
         nulStart + "...\tgeen 81 tekens maar 1000000\n", ""},
        {"steps: 1.5 GB line", {"--stappen"}, Input(1'500'000'000, easy), false, 2, "",
         "zifferon: de invoer is geen puzzel: geen 81 tekens maar 1500000081\n"},
        {"rate: escape sequence echoed escaped", {"--beoordeel"}, Input(0, "\x1b[31mrood\x07\x9b\\\n"), false, 1,
         "\\x1b[31mrood\\x07\\x9b\\\\\tgeen 81 tekens maar 12\n", ""},
        {"rate: a UTF-8 C1 control escaped, a letter kept", {"--beoordeel"}, Input(0, "\xc2\x9b\xc3\xa9\n"), false, 1,
         "\\xc2\\x9b\xc3\xa9\tgeen 81 tekens maar 4\n", ""},
        {"rate: full disk", {"--beoordeel"}, Input(0, easy + "\n" + easy + "\n"), true, 1, "", fullDisk},
        {"steps: full disk", {"--stappen"}, Input(0, easy), true, 1, "", fullDisk},
        {"generate: full disk", {"--genereer", "makkelijk", "--aantal", "1000000", "--zaad", "1"}, Input(0, ""), true, 1,
         "", fullDisk},
        {"help: full disk", {"--help"}, Input(0, ""), true, 1, "", fullDisk},
        {"rate: read error", {"--beoordeel"}, FailingInput(easy + "\n"), false, 1, "*\tmakkelijk\t",
         "zifferon: de invoer kan niet worden gelezen (systeemfout EIO: Input/output error)\n"},
        {"steps: read error", {"--stappen"}, FailingInput(""), false, 2, "",
         "zifferon: de invoer kan niet worden gelezen (systeemfout EIO: Input/output error)\n"},
        // Qt's options and their values are never the file.
        {"steps: Qt's -platform offscreen", {"--stappen", "-platform", "offscreen"}, Input(0, easy), false, 0,
         "*\n" + solution, ""},
        {"steps: Qt's --style=x and -qwindowgeometry", {"-qwindowgeometry", "1x1", "--stappen", "--style=x"},
         Input(0, easy), false, 0, "*\n" + solution, ""},
        {"two modes", {"--genereer", "makkelijk", "--stappen"}, Input(0, ""), false, 2, "",
         "zifferon: --stappen en --genereer gaan niet samen" + usage},
        {"a repeated option", {"--stappen", "--stappen"}, Input(0, easy), false, 2, "",
         "zifferon: optie \"--stappen\" staat er meer dan één keer" + usage},
        {"an option with an escape sequence", {"--\x1b]0;x\x07"}, Input(0, ""), false, 2, "",
         "zifferon: onbekende optie \"--\\x1b]0;x\\x07\"" + usage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TRun run = RunArguments(c.arguments, c.in, c.fullDisk);
        EXPECT_EQ(run.code, c.code);
        if (c.out.starts_with('*')) {
            EXPECT_TRUE(run.out.find(c.out.substr(1)) != std::string::npos) << run.out.substr(0, 2000);
        } else {
            EXPECT_EQ(run.out, c.out);
        }
        EXPECT_EQ(run.err, c.err);
    }
}

}  // namespace

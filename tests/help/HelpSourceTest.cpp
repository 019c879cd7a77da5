// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HelpSource.h"
#include "help/HelpPages.h"
#include "help/HelpScramble.h"

namespace {

THelpCompileResult Compile(const std::string& text)
{
    const std::vector<THelpSourceFile> files = {{"hulp.txt", text}};
    return CompileHelpSource(files);
}

bool HasError(const THelpCompileResult& r, const std::string& part)
{
    for (const std::string& e : r.Errors)
        if (e.find(part) != std::string::npos)
            return true;
    return false;
}

TEST(HelpSource, PagesArePaddedTo25LinesAndLinksBecomePageNumbers)
{
    const THelpCompileResult r = Compile(
        "\xEF\xBB\xBF% een opmerking, na een byte order mark\n"
        "\n"
        "=== begin === Inhoud \\F blijft\r\n"
        "\\I{slot}\\TNaar het slot\n"
        "\\i{begin} terug\n"
        "\n"
        "\n"
        "=== slot === Het slot\n"
        "Laatste r\xC3\xA9gel\n"
        "\n");
    ASSERT_TRUE(r.Errors.empty()) << r.Errors.front();
    ASSERT_EQ(r.Lines.size(), 27u) << "page 1 padded to 25 lines, the last page not padded";
    EXPECT_EQ(r.Lines[0], "Inhoud \\F blijft");
    EXPECT_EQ(r.Lines[1], "\\I2\\TNaar het slot");
    EXPECT_EQ(r.Lines[2], "\\i1 terug");
    EXPECT_EQ(r.Lines[3], "");
    EXPECT_EQ(r.Lines[25], "Het slot");
    EXPECT_EQ(r.Lines[26], "Laatste r\xE9gel") << "UTF-8 becomes Latin-1";
    EXPECT_EQ(r.PageNames, (std::vector<std::string>{"begin", "slot"}));
}

TEST(HelpSource, RefusesWhatTheViewerCannotShow)
{
    const std::string rows24 = [] {
        std::string s;
        for (int i = 0; i < 24; ++i)
            s += "rij\n";
        return s;
    }();
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"=== a === A\n" + rows24 + "rij 25\n=== b === B\n", "has 25 rows"},
        {"=== a === A\n" + std::string(256, 'x') + "\n", "256 characters"},
        {"=== a === A\n\\I{a}" + std::string(253, 'x') + "\n", "256 characters"},
        {"=== a === A\nprijs 5 \xE2\x82\xAC\n", "U+20AC is not in Latin-1"},
        {"=== a === A\ntab\there\n", "control character"},
        {"=== a === A\nkapot \xC3\n", "invalid UTF-8"},
        {"=== a === A\n\\I{nergens}\n", "unknown page \"nergens\""},
        {"=== a === A\n\\I{a\n", "without closing }"},
        {"voor de eerste pagina\n=== a === A\n", "before the first page"},
        {"=== a === A\n=== a === B\n", "a second page named \"a\""},
        {"=== Hoofd Letters === A\n", "=== name === title"},
        {"=== a === A\n" + rows24, "the last page is full"},
        {"% alleen opmerkingen\n", "no pages"},
    };
    for (const auto& c : cases) {
        const THelpCompileResult r = Compile(c.text);
        EXPECT_TRUE(HasError(r, c.error)) << "expected \"" << c.error << "\", got "
                                          << (r.Errors.empty() ? std::string("no error") : r.Errors.front());
    }
}

TEST(HelpSource, AcceptsTheLimits)
{
    std::string rows24;
    for (int i = 0; i < 24; ++i)
        rows24 += "rij\n";
    const THelpCompileResult r =
        Compile("=== a === A\n" + rows24 + "=== b === " + std::string(300, 't') + "\n" + std::string(255, 'x') + "\n");
    EXPECT_TRUE(r.Errors.empty()) << r.Errors.front();
    EXPECT_EQ(r.Lines.size(), 27u);
}

TEST(HelpSource, ErrorsNameFileAndLine)
{
    const THelpCompileResult r = Compile("=== a === A\nok\n\\I{weg}\n");
    ASSERT_EQ(r.Errors.size(), 1u);
    EXPECT_EQ(r.Errors[0].rfind("hulp.txt:3: ", 0), 0u) << r.Errors[0];
}

// The string literals of the generated file, each line's pieces joined and unescaped.
std::vector<std::string> LiteralsOf(const std::string& source)
{
    std::vector<std::string> lines;
    std::string current;
    bool inLine = false;
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (source[i] != '"')
            continue;
        if (source.compare(i, 13, "\"help/HelpLin") == 0) {  // the #include
            i = source.find('"', i + 1);
            continue;
        }
        std::size_t k = i + 1;
        for (; source[k] != '"'; ++k) {
            if (source[k] == '\\')
                ++k;
            current.push_back(source[k]);
        }
        i = k;
        inLine = true;
        if (source.compare(k + 1, 1, ",") == 0) {
            lines.push_back(current);
            current.clear();
            inLine = false;
        }
    }
    EXPECT_FALSE(inLine);
    return lines;
}

TEST(HelpSource, TheGeneratedFileHoldsTheScrambledLines)
{
    std::vector<std::string> shown = {"Titel met \\ en \"", std::string(200, 'y'), "", "r\xE9gel"};
    const std::string source = GenerateHelpLinesSource(shown, {"een"});
    EXPECT_NE(source.find("constinit const std::span<const std::string_view> HelpLines"), std::string::npos);
    EXPECT_NE(source.find("// page 1: een"), std::string::npos);
    const std::vector<std::string> stored = LiteralsOf(source);
    ASSERT_EQ(stored.size(), shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (!shown[i].empty()) {
            EXPECT_NE(stored[i], shown[i]);
        }
        EXPECT_EQ(DescrambleHelpLine(stored[i]), shown[i]) << i;
    }
}

}  // namespace

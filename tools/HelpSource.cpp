// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpSource.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string_view>

#include "help/HelpPages.h"
#include "help/HelpScramble.h"

namespace {

struct TSourceRow {
    std::string Text;  // Latin-1
    std::string Where;  // "file:line"
};

struct TSourcePage {
    std::string Name;
    std::string Title;
    std::string Where;
    std::vector<TSourceRow> Rows;
};

// Latin-1 bytes of a UTF-8 line, or an error text.
std::optional<std::string> ToLatin1(std::string_view utf8, std::string& error)
{
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        std::uint32_t cp = 0;
        int extra = 0;
        if (b < 0x80) {
            cp = b;
        } else if ((b & 0xE0) == 0xC0) {
            cp = b & 0x1F;
            extra = 1;
        } else if ((b & 0xF0) == 0xE0) {
            cp = b & 0x0F;
            extra = 2;
        } else if ((b & 0xF8) == 0xF0) {
            cp = b & 0x07;
            extra = 3;
        } else {
            error = "invalid UTF-8";
            return std::nullopt;
        }
        if (i + extra >= utf8.size()) {
            error = "invalid UTF-8";
            return std::nullopt;
        }
        for (int k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(utf8[i + k]);
            if ((c & 0xC0) != 0x80) {
                error = "invalid UTF-8";
                return std::nullopt;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        i += 1 + extra;
        if ((extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000)) {
            error = "invalid UTF-8";
            return std::nullopt;
        }
        if (cp > 0xFF) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
            error = std::string("character ") + code + " is not in Latin-1";
            return std::nullopt;
        }
        if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0)) {
            error = "control character " + std::to_string(cp);
            return std::nullopt;
        }
        out.push_back(static_cast<char>(cp));
    }
    return out;
}

bool IsPageName(std::string_view name)
{
    if (name.empty())
        return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_'))
            return false;
    return true;
}

// Replaces every \I{name} (command letter in either case, after any run of backslashes)
// by \I and the page number.
std::string ResolveLinks(const std::string& row, const std::map<std::string, int>& pages,
                         const std::string& where, std::vector<std::string>& errors)
{
    std::string out;
    bool escape = false;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const char c = row[i];
        out.push_back(c);
        if (c == '\\') {
            escape = true;
            continue;
        }
        const bool link = escape && (c == 'I' || c == 'i');
        escape = false;
        if (!link || i + 1 >= row.size() || row[i + 1] != '{')
            continue;
        const std::size_t close = row.find('}', i + 2);
        if (close == std::string::npos) {
            errors.push_back(where + ": link without closing }");
            continue;
        }
        const std::string name = row.substr(i + 2, close - i - 2);
        if (auto it = pages.find(name); it != pages.end())
            out += std::to_string(it->second);
        else
            errors.push_back(where + ": link to unknown page \"" + name + "\"");
        i = close;
    }
    return out;
}

}  // namespace

THelpCompileResult CompileHelpSource(std::span<const THelpSourceFile> files)
{
    THelpCompileResult result;
    std::vector<TSourcePage> pages;

    for (const THelpSourceFile& file : files) {
        std::size_t start = file.Text.starts_with("\xEF\xBB\xBF") ? 3 : 0;  // a byte order mark
        int lineNumber = 0;
        while (start < file.Text.size()) {
            std::size_t end = file.Text.find('\n', start);
            if (end == std::string::npos)
                end = file.Text.size();
            std::string_view line(file.Text.data() + start, end - start);
            start = end + 1;
            ++lineNumber;
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            const std::string where = file.Name + ":" + std::to_string(lineNumber);
            if (line.starts_with('%'))
                continue;

            std::string error;
            const std::optional<std::string> latin1 = ToLatin1(line, error);
            if (!latin1) {
                result.Errors.push_back(where + ": " + error);
                continue;
            }
            if (latin1->starts_with("=== ")) {
                const std::size_t sep = latin1->find(" === ", 4);
                const std::string name = latin1->substr(4, sep == std::string::npos ? std::string::npos : sep - 4);
                if (sep == std::string::npos || !IsPageName(name)) {
                    result.Errors.push_back(where + ": a page starts with \"=== name === title\", name of a-z, 0-9, - and _");
                    continue;
                }
                pages.push_back({name, latin1->substr(sep + 5), where, {}});
                continue;
            }
            if (pages.empty()) {
                if (!latin1->empty())
                    result.Errors.push_back(where + ": text before the first page");
                continue;
            }
            pages.back().Rows.push_back({*latin1, where});
        }
    }

    if (pages.empty()) {
        result.Errors.push_back("no pages");
        return result;
    }
    if (pages.size() > 255)
        result.Errors.push_back("more than 255 pages: page numbers are bytes");

    std::map<std::string, int> pageNumbers;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (!pageNumbers.emplace(pages[p].Name, static_cast<int>(p + 1)).second)
            result.Errors.push_back(pages[p].Where + ": a second page named \"" + pages[p].Name + "\"");
        result.PageNames.push_back(pages[p].Name);
    }

    for (std::size_t p = 0; p < pages.size(); ++p) {
        TSourcePage& page = pages[p];
        while (!page.Rows.empty() && page.Rows.back().Text.empty())
            page.Rows.pop_back();
        if (page.Rows.size() > static_cast<std::size_t>(HelpBodyRows))
            result.Errors.push_back(page.Where + ": page \"" + page.Name + "\" has " +
                                    std::to_string(page.Rows.size()) + " rows; " +
                                    std::to_string(HelpBodyRows) + " fit on a page");
        result.Lines.push_back(page.Title);
        for (const TSourceRow& row : page.Rows) {
            std::string shown = ResolveLinks(row.Text, pageNumbers, row.Where, result.Errors);
            if (shown.size() > static_cast<std::size_t>(HelpMaxRowLength))
                result.Errors.push_back(row.Where + ": " + std::to_string(shown.size()) +
                                        " characters; a row holds at most " +
                                        std::to_string(HelpMaxRowLength));
            result.Lines.push_back(std::move(shown));
        }
        const bool last = p + 1 == pages.size();
        if (!last)
            result.Lines.resize(FirstLineOfPage(static_cast<int>(p + 2)));
        else if (result.Lines.size() % HelpLinesPerPage == 0)
            result.Errors.push_back(page.Where + ": the last page is full, so the viewer would show an "
                                                 "empty page after it; move a row to a new page");
    }
    return result;
}

std::string GenerateHelpLinesSource(const std::vector<std::string>& shownLines,
                                    const std::vector<std::string>& pageNames)
{
    std::string out =
        "// Generated by zifferon_helpc from the help source; do not edit.\n"
        "#include \"help/HelpLines.h\"\n\n"
        "namespace {\n\n"
        "constexpr std::string_view storedLines[] = {\n";
    for (std::size_t i = 0; i < shownLines.size(); ++i) {
        if (i % HelpLinesPerPage == 0) {
            const std::size_t page = i / HelpLinesPerPage;
            out += "    // page " + std::to_string(page + 1);
            if (page < pageNames.size())
                out += ": " + pageNames[page];
            out += "\n";
        }
        const std::string stored = ScrambleHelpLine(shownLines[i], static_cast<std::uint32_t>(i));
        out += "    \"";
        for (std::size_t k = 0; k < stored.size(); ++k) {
            if (k > 0 && k % 96 == 0)
                out += "\"\n    \"";
            if (stored[k] == '"' || stored[k] == '\\')
                out.push_back('\\');
            out.push_back(stored[k]);
        }
        out += "\",\n";
    }
    out +=
        "};\n\n"
        "}  // namespace\n\n"
        "constinit const std::span<const std::string_view> HelpLines{storedLines};\n";
    return out;
}

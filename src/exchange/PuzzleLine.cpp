// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/PuzzleLine.h"

#include <cerrno>
#include <cstring>
#include <istream>

#include <unistd.h>

namespace {

bool Blank(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; }

std::string_view Trimmed(std::string_view line)
{
    while (!line.empty() && Blank(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && Blank(line.back()))
        line.remove_suffix(1);
    return line;
}

std::string WrongLength(std::uint64_t length) { return "geen 81 tekens maar " + std::to_string(length); }

}  // namespace

std::string PuzzleLineOf(const TLineDigits& digits)
{
    std::string line(81, '.');
    for (int i = 0; i < 81; ++i)
        if (digits[i] != 0)
            line[i] = static_cast<char>('0' + digits[i]);
    return line;
}

TPuzzleLine ParsePuzzleLine(std::string_view line)
{
    TPuzzleLine result;
    line = Trimmed(line);
    if (line.size() != 81) {
        result.error = WrongLength(line.size());
        return result;
    }
    for (int i = 0; i < 81; ++i) {
        const char ch = line[i];
        if (ch >= '1' && ch <= '9') {
            result.digits[i] = static_cast<std::uint8_t>(ch - '0');
        } else if (ch != '.' && ch != '0') {
            result.error = "teken " + std::to_string(i + 1) + " is geen cijfer, . of 0";
            return result;
        }
    }
    return result;
}

TPuzzleLine ParseInputLine(const TInputLine& line)
{
    if (!line.TooLong())
        return ParsePuzzleLine(line.text);
    TPuzzleLine result;
    result.error = WrongLength(line.length);
    return result;
}

namespace {

// The length of the UTF-8 sequence of a printable character (not a control character of
// U+0080..U+009F) at the start of text; 0 when there is none.
std::size_t PrintableUtf8(std::string_view text)
{
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    const std::size_t length = lead >= 0xc2 && lead <= 0xdf ? 2 : lead >= 0xe0 && lead <= 0xef ? 3
                               : lead >= 0xf0 && lead <= 0xf4                                 ? 4
                                                                                              : 0;
    if (length == 0 || text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((byte(i) & 0xc0) != 0x80)
            return 0;
    // No overlong form, no surrogate, nothing above U+10FFFF, no C1 control.
    if ((lead == 0xe0 && byte(1) < 0xa0) || (lead == 0xed && byte(1) >= 0xa0) || (lead == 0xf0 && byte(1) < 0x90) ||
        (lead == 0xf4 && byte(1) >= 0x90) || (lead == 0xc2 && byte(1) < 0xa0))
        return 0;
    return length;
}

}  // namespace

std::string EscapedLine(std::string_view line)
{
    static constexpr char Hex[] = "0123456789abcdef";
    std::string shown;
    shown.reserve(line.size());
    for (std::size_t i = 0; i < line.size();) {
        const auto byte = static_cast<unsigned char>(line[i]);
        if (line[i] == '\\') {
            shown += "\\\\";
        } else if (byte >= 0x20 && byte < 0x7f) {
            shown += line[i];
        } else if (const std::size_t length = PrintableUtf8(line.substr(i))) {
            shown.append(line, i, length);
            i += length;
            continue;
        } else {
            shown += "\\x";
            shown += Hex[byte >> 4];
            shown += Hex[byte & 15];
        }
        ++i;
    }
    return shown;
}

TByteSource StreamSource(std::istream& in)
{
    return [&in](char* data, std::size_t count) -> long {
        if (!in.rdbuf())
            return 0;
        return static_cast<long>(in.rdbuf()->sgetn(data, static_cast<std::streamsize>(count)));
    };
}

TByteSource FileDescriptorSource(int fd)
{
    return [fd](char* data, std::size_t count) -> long {
        for (;;) {
            const ssize_t n = ::read(fd, data, count);
            if (n >= 0 || errno != EINTR)
                return static_cast<long>(n);
        }
    };
}

bool TLineReader::Fill()
{
    if (ended_)
        return false;
    const long n = source_(buffer_.data(), buffer_.size());
    if (n <= 0) {
        ended_ = true;
        error_ = n < 0 ? (errno != 0 ? errno : EIO) : 0;
        return false;
    }
    at_ = 0;
    end_ = static_cast<std::size_t>(n);
    return true;
}

TLineReader::TResult TLineReader::Next(TInputLine& line)
{
    line.text.clear();
    line.length = 0;
    bool started = false;             // a byte of the line was seen (its end included)
    bool content = false;             // a non-blank byte was seen
    std::uint64_t trailingBlanks = 0;  // the blanks since the last non-blank byte
    for (;;) {
        if (at_ == end_ && !Fill()) {
            if (error_ != 0)
                return lrError;
            if (!started)
                return lrEnd;
            break;  // a last line without a line end
        }
        started = true;
        const char* from = buffer_.data() + at_;
        const std::size_t available = end_ - at_;
        const void* newline = std::memchr(from, '\n', available);
        const std::size_t count = newline ? static_cast<std::size_t>(static_cast<const char*>(newline) - from) : available;
        at_ += count + (newline ? 1 : 0);
        std::size_t i = 0;
        if (!content) {  // blanks before the cells are not part of the line
            while (i < count && Blank(from[i]))
                ++i;
            content = i < count;
        }
        if (i < count) {
            const std::size_t keep = std::min(count - i, PuzzleLineKept - std::min(line.text.size(), PuzzleLineKept));
            line.text.append(from + i, keep);
            line.length += count - i;
            std::size_t blanks = 0;
            while (blanks < count - i && Blank(from[count - 1 - blanks]))
                ++blanks;
            trailingBlanks = blanks == count - i ? trailingBlanks + blanks : blanks;
        }
        if (newline)
            break;
    }
    line.length -= trailingBlanks;
    if (line.length <= line.text.size())
        line.text.resize(static_cast<std::size_t>(line.length));
    return lrLine;
}

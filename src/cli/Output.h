// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Standard output of the windowless modes: every line is flushed and checked as it goes, so
// that a full disk or a closed pipe stops a run at once with a Dutch line on the error stream.

#include <iosfwd>
#include <string_view>

class TOutput {
public:
    TOutput(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}
    // Writes text and flushes it; false (and the reason said once on err) when that failed.
    bool Write(std::string_view text);
    bool Failed() const { return failed_; }

private:
    std::ostream& out_;
    std::ostream& err_;
    bool failed_ = false;
};

// Exit code of a run that could not write its output, or not read its input.
inline constexpr int InputOutputFailed = 1;

// "zifferon: de invoer kan niet worden gelezen (systeemfout EIO: Input/output error)" on err.
void ReportReadError(std::ostream& err, int error);

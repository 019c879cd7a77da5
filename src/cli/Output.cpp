// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Output.h"

#include <cerrno>
#include <ostream>
#include <string>

#include "exchange/SafeSave.h"

namespace {

std::string Reason(int error) { return error != 0 ? " (" + SystemReason(error) + ")" : ""; }

}  // namespace

bool TOutput::Write(std::string_view text)
{
    if (failed_)
        return false;
    errno = 0;
    out_ << text;
    out_.flush();
    if (out_)
        return true;
    const int error = errno;
    failed_ = true;
    err_ << "zifferon: de uitvoer kan niet worden geschreven" << Reason(error) << "\n" << std::flush;
    return false;
}

void ReportReadError(std::ostream& err, int error)
{
    err << "zifferon: de invoer kan niet worden gelezen" << Reason(error) << "\n" << std::flush;
}

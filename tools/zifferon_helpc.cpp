// SPDX-License-Identifier: GPL-3.0-or-later
// zifferon_helpc OUTPUT.cpp SOURCE.txt...: turns the help source into the C++ file that
// holds the stored help lines. Reports every error of the source and writes nothing then.

#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "HelpSource.h"

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: zifferon_helpc OUTPUT.cpp SOURCE.txt...\n";
        return 2;
    }
    std::vector<THelpSourceFile> files;
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::cerr << argv[i] << ": cannot read\n";
            return 1;
        }
        std::ostringstream text;
        text << in.rdbuf();
        files.push_back({argv[i], text.str()});
    }

    const THelpCompileResult result = CompileHelpSource(files);
    for (const std::string& error : result.Errors)
        std::cerr << error << '\n';
    if (!result.Errors.empty())
        return 1;

    const std::string source = GenerateHelpLinesSource(result.Lines, result.PageNames);
    {
        // Leave an unchanged file alone, so that its object is not rebuilt.
        std::ifstream old(argv[1], std::ios::binary);
        std::ostringstream oldText;
        if (old)
            oldText << old.rdbuf();
        if (old && oldText.str() == source)
            return 0;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << source;
    out.close();
    if (!out) {
        std::cerr << argv[1] << ": cannot write\n";
        return 1;
    }
    return 0;
}

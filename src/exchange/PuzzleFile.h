// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The .sdk puzzle file: its record (exchange/SdkRecord.h) read from a file and saved safely
// (exchange/SafeSave.h), and the texts of the file commands. Plain standard C++; the dialogs
// that choose the file belong to the window.

#include <filesystem>
#include <string>
#include <string_view>

#include "exchange/SafeSave.h"
#include "exchange/SdkRecord.h"

// Texts of the file commands.
inline constexpr std::string_view SaveDialogTitle = "bewaar spel";
inline constexpr std::string_view OpenDialogTitle = "Open spel";
inline constexpr std::string_view PuzzleFileFilterName = "SUDOKU bestand (*sdk)";
inline constexpr std::string_view PuzzleFileMask = "*sdk";  // no dot: every name ending in sdk
inline constexpr std::string_view PuzzleFileExtension = "sdk";

// "opgeslagen : puzzel1.sdk", "geopend : puzzel1.sdk", "Zifferon : puzzel1.sdk"
std::string SavedStatusText(std::string_view fileName);
std::string OpenedStatusText(std::string_view fileName);
std::string PuzzleWindowTitle(std::string_view fileName);

// Reads a puzzle file: opens it without waiting (a pipe or a device never blocks), refuses at
// once anything that is not a regular file (a folder, pipe, socket or device), reads at most
// its first 162 bytes, closes it, then checks them as above. The file is closed on every path.
TPuzzleFileRead ReadPuzzleFile(const std::filesystem::path& path);

// Saves the record as SafeSave says.
TPuzzleFileWrite WritePuzzleFile(const std::filesystem::path& path, const TPuzzleFileRecord& record,
                                 const TSaveCalls& calls = PosixSaveCalls());

// The name of the file without its folder, extension kept: "/a/b/puzzel1.sdk" -> "puzzel1.sdk".
std::string FileNameOf(const std::filesystem::path& path);

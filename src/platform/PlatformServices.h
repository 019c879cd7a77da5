// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The platform's side of the puzzle exchange: the file dialogs for .sdk files, the error box,
// and the clipboard's plain text. The main window's host operations forward to these.

#include <QFileDialog>

#include <memory>
#include <optional>
#include <string>

class QWidget;

enum TPuzzleFileDialogKind { fdOpen, fdSave };

// What decides where a file dialog starts.
struct TStartFolderFacts {
    QString lastUsed;                    // folder of the last puzzle file chosen in this run, or empty
    QString programFolder;               // the folder of the program's own file
    bool programFolderWritable = false;  // the user may make files there
    QString documents;                   // the user's documents folder
    bool documentsExists = false;
    QString home;
};

// The folder a file dialog starts in: the one last used for a puzzle file in this run; before
// any, the program's folder when the user may write there (a build run from its own folder);
// otherwise the documents folder, or home when that does not exist. Never a system folder such
// as /usr/bin, where a first save would fail.
QString ChooseStartFolder(const TStartFolderFacts& facts);

// ChooseStartFolder with the facts of this run. The puzzle dialogs and the printer's PDF file
// question start there.
QString DialogStartFolder();

// Notes the folder of a puzzle file that a dialog has just confirmed, for DialogStartFolder.
void RememberPuzzleFolder(const QString& chosenFile);

// The dialog as the commands use it: title "Open spel" or "bewaar spel", the one filter
// "SUDOKU bestand (*sdk)", default extension "sdk", starting in DialogStartFolder(). The open
// dialog takes any name, also one that does not exist; the save dialog asks before it
// replaces a file.
std::unique_ptr<QFileDialog> MakePuzzleFileDialog(QWidget* parent, TPuzzleFileDialogKind kind);

// Shows that dialog modally: the chosen path in the platform's file-name encoding
// (QFile::encodeName), or nullopt when the user cancelled. A chosen name's folder is
// remembered for the next dialog.
std::optional<std::string> AskPuzzleFileName(QWidget* parent, TPuzzleFileDialogKind kind);

// A critical message box titled "Zifferon" with the message (UTF-8) as plain text, so that a
// file name in it is never read as markup. It is shown once control is back in the event loop,
// never inside the caller: a failure found during a paint or a button's event thus opens no
// modal loop there, and the window is visible behind the box.
void ShowErrorBox(QWidget* parent, const std::string& message);

// The clipboard's text as UTF-8 bytes, so that a character outside ASCII is never taken for
// a cell; nullopt when the clipboard holds no text (nothing, or only a picture).
std::optional<std::string> ClipboardPlainText();

// Replaces the clipboard's content with this text (UTF-8), as plain text.
void SetClipboardPlainText(const std::string& text);

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PlatformServices.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QStandardPaths>

#include <string_view>

#include <unistd.h>

#include "exchange/PuzzleFile.h"

namespace {

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The folder of the last puzzle file chosen in a dialog: one for the run, like the dialogs
// that share it.
QString& LastPuzzleFolder()
{
    static QString folder;
    return folder;
}

}  // namespace

QString ChooseStartFolder(const TStartFolderFacts& facts)
{
    if (!facts.lastUsed.isEmpty())
        return facts.lastUsed;
    if (!facts.programFolder.isEmpty() && facts.programFolderWritable)
        return facts.programFolder;
    if (!facts.documents.isEmpty() && facts.documentsExists)
        return facts.documents;
    return facts.home;
}

QString DialogStartFolder()
{
    TStartFolderFacts facts;
    facts.lastUsed = LastPuzzleFolder();
    facts.programFolder = QCoreApplication::applicationDirPath();
    facts.programFolderWritable = ::access(QFile::encodeName(facts.programFolder).constData(), W_OK) == 0;
    facts.documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    facts.documentsExists = !facts.documents.isEmpty() && QFileInfo(facts.documents).isDir();
    facts.home = QDir::homePath();
    return ChooseStartFolder(facts);
}

void RememberPuzzleFolder(const QString& chosenFile)
{
    LastPuzzleFolder() = QFileInfo(chosenFile).absolutePath();
}

std::unique_ptr<QFileDialog> MakePuzzleFileDialog(QWidget* parent, TPuzzleFileDialogKind kind)
{
    const bool open = kind == fdOpen;
    auto dialog = std::make_unique<QFileDialog>(parent);
    dialog->setWindowTitle(FromUtf8(open ? OpenDialogTitle : SaveDialogTitle));
    dialog->setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(FromUtf8(PuzzleFileFilterName));
    dialog->setDefaultSuffix(FromUtf8(PuzzleFileExtension));
    dialog->setDirectory(DialogStartFolder());
    dialog->setOption(QFileDialog::DontConfirmOverwrite, false);
    return dialog;
}

std::optional<std::string> AskPuzzleFileName(QWidget* parent, TPuzzleFileDialogKind kind)
{
    const std::unique_ptr<QFileDialog> dialog = MakePuzzleFileDialog(parent, kind);
    // The name as the dialog confirmed it. Read afterwards, the selection could already have
    // been reset by the dialog's background reading of its folder.
    QStringList files;
    QObject::connect(dialog.get(), &QFileDialog::filesSelected,
                     [&files](const QStringList& selected) { files = selected; });
    if (dialog->exec() != QDialog::Accepted || files.isEmpty())
        return std::nullopt;
    RememberPuzzleFolder(files.first());
    return QFile::encodeName(files.first()).toStdString();
}

void ShowErrorBox(QWidget* parent, const std::string& message)
{
    QObject* context = parent ? static_cast<QObject*>(parent) : QCoreApplication::instance();
    const QPointer<QWidget> owner(parent);
    QMetaObject::invokeMethod(
        context,
        [owner, text = FromUtf8(message)] {
            // Plain text: the message names a file, and a name like "<b>x</b>.sdk" is no markup.
            QMessageBox box(QMessageBox::Critical, QStringLiteral("Zifferon"), text, QMessageBox::Ok, owner);
            box.setTextFormat(Qt::PlainText);
            box.exec();
        },
        Qt::QueuedConnection);
}

std::optional<std::string> ClipboardPlainText()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText())
        return std::nullopt;
    return data->text().toUtf8().toStdString();
}

void SetClipboardPlainText(const std::string& text)
{
    QGuiApplication::clipboard()->setText(FromUtf8(text));
}

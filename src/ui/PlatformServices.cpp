#include "ui/PlatformServices.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>

#include <string_view>

#include "exchange/PuzzleFile.h"

namespace {

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

std::unique_ptr<QFileDialog> MakePuzzleFileDialog(QWidget* parent, TPuzzleFileDialogKind kind)
{
    const bool open = kind == fdOpen;
    auto dialog = std::make_unique<QFileDialog>(parent);
    dialog->setWindowTitle(FromUtf8(open ? OpenDialogTitle : SaveDialogTitle));
    dialog->setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(FromUtf8(PuzzleFileFilterName));
    dialog->setDefaultSuffix(FromUtf8(PuzzleFileExtension));
    dialog->setDirectory(QCoreApplication::applicationDirPath());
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

// The platform's side of the puzzle exchange on Qt's offscreen platform: the file dialogs, the
// error box and the clipboard.

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/PlatformServices.h"

namespace {

// Runs act on the first modal window as soon as one is open, from inside its modal loop.
void WhenModal(std::function<void(QWidget*)> act, int triesLeft = 500)
{
    QTimer::singleShot(10, [act = std::move(act), triesLeft]() mutable {
        if (QWidget* modal = QApplication::activeModalWidget())
            act(modal);
        else if (triesLeft > 0)
            WhenModal(std::move(act), triesLeft - 1);
    });
}

// The message boxes that appear while the event loop runs for a while; each is closed.
std::vector<QString> ErrorBoxesShownWithin(int ms)
{
    std::vector<QString> texts;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&texts] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Zifferon"));
            EXPECT_EQ(box->icon(), QMessageBox::Critical);
            texts.push_back(box->text());
            box->reject();
        }
    });
    poll.start(10);
    QTest::qWait(ms);
    return texts;
}

TEST(PlatformServices, FileDialogsCarryTitleFilterExtensionAndStartInTheProgramsFolder)
{
    const struct {
        TPuzzleFileDialogKind kind;
        const char* title;
        QFileDialog::AcceptMode mode;
    } cases[] = {{fdOpen, "Open spel", QFileDialog::AcceptOpen}, {fdSave, "bewaar spel", QFileDialog::AcceptSave}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const auto dialog = MakePuzzleFileDialog(nullptr, c.kind);
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(dialog->acceptMode(), c.mode);
        EXPECT_EQ(dialog->nameFilters(), QStringList{QStringLiteral("SUDOKU bestand (*sdk)")});
        EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("sdk"));
        EXPECT_EQ(dialog->directory().absolutePath(), QDir(QCoreApplication::applicationDirPath()).absolutePath());
        EXPECT_EQ(dialog->fileMode(), QFileDialog::AnyFile) << "a missing name is refused by the reader";
        EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_FALSE(dialog->testOption(QFileDialog::ReadOnly));
    }
}

TEST(PlatformServices, SaveDialogHandsBackTheTypedNameWithExtensionAsUtf8Bytes)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString typed = folder.filePath(QStringLiteral("puzzél1"));
    WhenModal([typed](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(typed);
        static_cast<QDialog*>(dialog)->accept();  // as the dialog's own button does
    });
    const std::optional<std::string> chosen = AskPuzzleFileName(nullptr, fdSave);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, (typed + QStringLiteral(".sdk")).toUtf8().toStdString());

    WhenModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    EXPECT_EQ(AskPuzzleFileName(nullptr, fdOpen), std::nullopt) << "cancelled";
}

TEST(PlatformServices, ErrorBoxWaitsForTheEventLoopAndShowsOnce)
{
    QWidget window;
    window.show();
    ShowErrorBox(&window, "Het bestand \"/tmp/weg.sdk\" bestaat niet.");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no box inside the caller";
    EXPECT_EQ(ErrorBoxesShownWithin(300),
              std::vector<QString>{QStringLiteral("Het bestand \"/tmp/weg.sdk\" bestaat niet.")});
}

TEST(PlatformServices, ClipboardTextIsUtf8AndAbsentWithoutText)
{
    SetClipboardPlainText("SUDOKU - puzzle\r\n 5 \xC3\xA9");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("SUDOKU - puzzle\r\n 5 é"));
    EXPECT_EQ(ClipboardPlainText(), std::optional<std::string>("SUDOKU - puzzle\r\n 5 \xC3\xA9"));

    auto* picture = new QMimeData;
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    picture->setImageData(image);
    QGuiApplication::clipboard()->setMimeData(picture);  // the clipboard owns it
    EXPECT_EQ(ClipboardPlainText(), std::nullopt);

    QGuiApplication::clipboard()->clear();
    EXPECT_EQ(ClipboardPlainText(), std::nullopt);
}

}  // namespace

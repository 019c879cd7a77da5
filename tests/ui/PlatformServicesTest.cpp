// SPDX-License-Identifier: GPL-3.0-or-later
// The platform's side of the puzzle exchange on Qt's offscreen platform: the file dialogs, the
// error box, the clipboard, and the main window's forwards to them.

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/Form1Parts.h"
#include "support/GameTestAccess.h"
#include "exchange/PuzzleFile.h"
#include "exchange/PuzzleText.h"
#include "platform/PlatformServices.h"
#include "ui/BoardView.h"
#include "ui/Unit1.h"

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

// Types a name into the file dialog's name field and confirms it as its own button does.
// (selectFile() leaves the field alone while it has the focus, so the field is written
// directly, as a user types.) A dialog that does not close is cancelled rather than left
// open.
void AcceptTyped(QFileDialog* dialog, const QString& typed, int triesLeft = 100)
{
    auto* nameField = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(nameField, nullptr);
    nameField->setText(typed);
    static_cast<QDialog*>(dialog)->accept();  // QFileDialog's own accept, public in QDialog
    if (!dialog->isVisible())
        return;
    QTimer::singleShot(10, dialog, [dialog, typed, triesLeft] {
        if (triesLeft > 0)
            AcceptTyped(dialog, typed, triesLeft - 1);
        else
            static_cast<QDialog*>(dialog)->reject();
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

TEST(PlatformServices, FileDialogsCarryTitleFilterExtensionAndStartFolder)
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
        EXPECT_EQ(dialog->directory().absolutePath(), QDir(DialogStartFolder()).absolutePath());
        EXPECT_EQ(dialog->fileMode(), QFileDialog::AnyFile) << "a missing name is refused by the reader";
        EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_FALSE(dialog->testOption(QFileDialog::ReadOnly));
    }
}

TEST(PlatformServices, DialogsStartInTheLastFolderElseAWritableProgramFolderElseDocumentsElseHome)
{
    const struct {
        const char* what;
        TStartFolderFacts facts;
        const char* expected;
    } cases[] = {
        {"last folder first", {"/p/last", "/build", true, "/h/Documenten", true, "/h"}, "/p/last"},
        {"a build run from its own folder", {"", "/build", true, "/h/Documenten", true, "/h"}, "/build"},
        {"installed in a system folder", {"", "/usr/bin", false, "/h/Documenten", true, "/h"}, "/h/Documenten"},
        {"no documents folder", {"", "/usr/games", false, "/h/Documenten", false, "/h"}, "/h"},
        {"documents unknown", {"", "/usr/bin", false, "", false, "/h"}, "/h"},
        {"last folder also over a system folder", {"/p/last", "/usr/bin", false, "", false, "/h"}, "/p/last"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChooseStartFolder(c.facts), QString::fromUtf8(c.expected)) << c.what;
}

// Once a puzzle file was chosen, both dialogs and the printer's PDF question start in its folder.
TEST(PlatformServices, AConfirmedNameMakesItsFolderTheNextStartFolder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    WhenModal([&folder](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        AcceptTyped(dialog, folder.filePath(QStringLiteral("hier")));
    });
    ASSERT_TRUE(AskPuzzleFileName(nullptr, fdSave).has_value());
    const QString expected = QDir(folder.path()).absolutePath();
    EXPECT_EQ(DialogStartFolder(), expected);
    for (const TPuzzleFileDialogKind kind : {fdOpen, fdSave})
        EXPECT_EQ(MakePuzzleFileDialog(nullptr, kind)->directory().absolutePath(), expected);

    WhenModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    EXPECT_EQ(AskPuzzleFileName(nullptr, fdOpen), std::nullopt);
    EXPECT_EQ(DialogStartFolder(), expected) << "a cancelled dialog changes nothing";
}

TEST(PlatformServices, SaveDialogHandsBackTheTypedNameWithExtensionAsUtf8Bytes)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString typed = folder.filePath(QStringLiteral("puzzél1"));
    WhenModal([typed](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        AcceptTyped(dialog, typed);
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

// The message names a file, and a file name may look like markup: the box shows it as it is.
TEST(PlatformServices, ErrorBoxShowsAFileNameThatLooksLikeMarkupAsItIs)
{
    const QString message = QStringLiteral("Het bestand \"/tmp/<b>vet</b>.sdk\" bestaat niet.");
    ASSERT_TRUE(Qt::mightBeRichText(message)) << "the case this test is about";
    QWidget window;
    window.show();
    ShowErrorBox(&window, message.toStdString());
    std::optional<Qt::TextFormat> format;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&format] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            format = box->textFormat();
            box->reject();
        }
    });
    poll.start(10);
    QTest::qWait(300);
    ASSERT_TRUE(format.has_value()) << "no box shown";
    EXPECT_EQ(*format, Qt::PlainText);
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

TEST(PlatformServices, MainWindowCopiesAndPastesThroughTheClipboard)
{
    TForm1 form(50);
    TGame& game = form.Game();
    TGameTestAccess::Board(game)(1, 1) = {5, ckGiven};
    TGameTestAccess::Board(game)(2, 1) = {3, ckEntered};
    const std::string text = PuzzleTextOf(game.Board());
    game.WexArrayBtn1BtnChange(cbClipboard, stDown);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), text);
    EXPECT_EQ(Parts(form).StaticText1->text(), QStringLiteral("puzzle op klembord geplaatst"));

    game.Timer1Timer();
    game.WexArrayBtn1BtnChange(cbErase, stDown);
    game.WexArrayBtn1BtnChange(cbClipboard, stDown);
    EXPECT_EQ(Parts(form).StaticText1->text(), QStringLiteral("puzzle geopend van klembord"));
    EXPECT_EQ(game.Board()(1, 1).digit, 5);
    EXPECT_EQ(game.Board()(1, 1).kind, ckGiven);
    EXPECT_EQ(game.Board()(2, 1).digit, 3);
}

TEST(PlatformServices, FirstPaintOpensTheCommandLineFileOrShowsOneErrorBoxLater)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string good = folder.filePath(QStringLiteral("start.sdk")).toStdString();
    {
        TBoard board{};
        board(3, 2) = {5, ckGiven};
        const TPuzzleFileRecord record = RecordFromBoard(board);
        std::ofstream(good, std::ios::binary).write(reinterpret_cast<const char*>(record.bytes), PuzzleFileSize);
    }

    TForm1 opened(50, good);
    opened.show();  // the board view's first paint opens the file
    EXPECT_EQ(opened.windowTitle(), QStringLiteral("Zifferon : start.sdk"));
    EXPECT_EQ(Parts(opened).StaticText1->text(), QStringLiteral("geopend : start.sdk"));
    EXPECT_EQ(opened.Game().Board()(3, 2).digit, 5);

    // Qt reads "[*]" in a title as the place of a "modified" mark; a file name keeps it.
    const std::string marked = folder.filePath(QStringLiteral("a[*]b.sdk")).toStdString();
    std::filesystem::copy_file(good, marked);
    TForm1 markedName(50, marked);
    markedName.show();
    ASSERT_NE(markedName.windowHandle(), nullptr);
    EXPECT_EQ(markedName.windowHandle()->title(), QStringLiteral("Zifferon : a[*]b.sdk"));
    markedName.Game().WexArrayBtn1BtnChange(cbErase, stDown);
    EXPECT_EQ(markedName.windowHandle()->title(), QStringLiteral("Zifferon : "));

    const std::string missing = folder.filePath(QStringLiteral("weg.sdk")).toStdString();
    TForm1 failed(50, missing);
    failed.show();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no box inside the paint";
    Parts(failed).PaintBox1->RedrawBoard();  // later paints do not try again
    Parts(failed).PaintBox1->RedrawBoard();
    const std::vector<QString> boxes = ErrorBoxesShownWithin(300);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].contains(QString::fromStdString(missing))) << boxes[0].toStdString();
    EXPECT_EQ(failed.windowTitle(), QStringLiteral("Zifferon"));
    EXPECT_EQ(CountFilled(failed.Game().Board()), 0);
}

}  // namespace

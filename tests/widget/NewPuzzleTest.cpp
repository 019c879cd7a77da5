// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+N in the main window: the level dialog, the level kept in the settings, the puzzle made
// off the GUI thread and put on the board, and the progress dialog whose "Annuleren" stops it.
// The settings go to a scratch file, never to the user's own.

#include <QApplication>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/Form1Parts.h"
#include "ui/NewPuzzle.h"
#include "ui/Unit1.h"

namespace {

class NewPuzzleWindow : public testing::Test {
protected:
    QTemporaryDir folder;
    QString settingsFile = folder.filePath(QStringLiteral("zifferon.conf"));
    TForm1 form{40};

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        Parts(form).newPuzzle->SetSettingsFile(settingsFile);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    TLevelDialog* OpenDialog()
    {
        QTest::keyClick(&form, Qt::Key_N, Qt::ControlModifier);
        TLevelDialog* dialog = nullptr;
        const bool shown = QTest::qWaitFor([&] {
            dialog = form.findChild<TLevelDialog*>();
            return dialog && dialog->isVisible();
        }, 2000);
        return shown ? dialog : nullptr;
    }
    // The text of the level radio button that is checked.
    static QString Checked(const TLevelDialog* dialog)
    {
        for (const QRadioButton* button : dialog->findChildren<QRadioButton*>())
            if (button->isChecked())
                return button->text();
        return {};
    }
    static void Key(TLevelDialog* dialog, Qt::Key key)
    {
        QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, key);
    }
    std::string StatusText() const { return Parts(form).StaticText1->text().toStdString(); }
    bool Idle() const { return !Parts(form).newPuzzle->Busy(); }
};

TEST_F(NewPuzzleWindow, CtrlNThenEnterPutsAPuzzleOfTheChosenLevelOnTheBoardAndKeepsTheLevel)
{
    TLevelDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("nieuwe puzzel"));
    EXPECT_EQ(Checked(dialog), QStringLiteral("gemiddeld")) << "the level with no settings yet";
    EXPECT_EQ(dialog->findChildren<QRadioButton*>().size(), 5);

    // The offscreen platform does not make the dialog the active window, so the arrow keys
    // between the levels are typed in the end-to-end test; here the level is clicked.
    for (QRadioButton* button : dialog->findChildren<QRadioButton*>())
        if (button->text() == QStringLiteral("makkelijk"))
            button->click();
    EXPECT_EQ(Checked(dialog), QStringLiteral("makkelijk"));
    Key(dialog, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return StatusText() == "nieuwe puzzel: makkelijk"; }, 20000)) << StatusText();
    EXPECT_TRUE(Idle());

    const TBoard& board = form.Game().Board();
    int givens = 0;
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y) {
            EXPECT_TRUE(board(x, y).digit == 0 || board(x, y).kind == ckGiven);
            givens += board(x, y).digit != 0;
        }
    EXPECT_GE(givens, 17);
    EXPECT_EQ(SolvePuzzle(GivenDigitsOf(board)).result, srUnique);
    EXPECT_EQ(RatePuzzle(GivenDigitsOf(board)).level, lvEasy);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Zifferon : "));
    EXPECT_EQ(QSettings(settingsFile, QSettings::IniFormat).value(QLatin1String(LevelSettingsKey)).toString(),
              QStringLiteral("makkelijk"));

    // The next Ctrl+N starts on the level kept; Esc leaves everything as it was.
    const TBoard before = board;
    dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Checked(dialog), QStringLiteral("makkelijk"));
    Key(dialog, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Idle(); }, 2000));
    QTest::qWait(50);
    EXPECT_EQ(StatusText(), "nieuwe puzzel: makkelijk");
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y)
            EXPECT_EQ(form.Game().Board().Digit(x, y), before.Digit(x, y));
}

// A generator that runs until it is stopped: the window goes on answering, the progress dialog
// appears after half a second, and "Annuleren" stops the generator without touching the board.
TEST_F(NewPuzzleWindow, ALongPuzzleShowsProgressAndAnnulerenStopsIt)
{
    std::atomic<bool> stopped{false};
    Parts(form).newPuzzle->SetGenerator([&stopped](TLevel, std::uint64_t, const TGeneratorOptions& options) {
        while (!options.cancel->load())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        stopped = true;
        return std::optional<TGenerated>();
    });
    form.Game().Status().ShowStatus(scInfo, "voor");
    TLevelDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    Key(dialog, Qt::Key_Return);

    QTest::qWait(200);
    EXPECT_EQ(form.findChild<QProgressDialog*>(), nullptr) << "progress shown before half a second";
    QProgressDialog* progress = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        progress = form.findChild<QProgressDialog*>();
        return progress && progress->isVisible();
    }, 3000));
    EXPECT_EQ(progress->labelText(), QStringLiteral("puzzel maken: gemiddeld"));
    QPushButton* cancel = nullptr;
    for (QPushButton* button : progress->findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("Annuleren"))
            cancel = button;
    ASSERT_NE(cancel, nullptr);
    QTest::mouseClick(cancel, Qt::LeftButton);

    ASSERT_TRUE(QTest::qWaitFor([&] { return Idle(); }, 3000));
    EXPECT_TRUE(stopped);
    EXPECT_EQ(StatusText(), "voor");
    EXPECT_EQ(CountFilled(form.Game().Board()), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form.findChild<QProgressDialog*>(); }, 2000));
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// "help/info" on the main window: the help window comes up modally at page 1, 20 pixels right
// of and below the main window, and Esc closes it and brings the help button up again.

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

#include "support/Form1Parts.h"
#include "support/PixelRatio.h"
#include "ui/Unit1.h"
#include "ui/helpUnit.h"

namespace {

TEST(HelpButton, OpensTheHelpWindowModallyBesideTheMainWindowAtPageOneAndEscBringsTheButtonUp)
{
    SKIP_UNLESS_PIXEL_RATIO_1("the second press relies on where the offscreen pointer was left");
    TForm1 form(50);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.move(130, 90);
    TinfoForm* help = Parts(form).infoForm;
    ASSERT_NE(help, nullptr);
    // Left on page 3 before, so that page 1 is the window's doing.
    help->TurnPage(1);
    help->TurnPage(1);
    ASSERT_EQ(help->HelpPage(), 3);

    struct {
        int calls = 0;
        bool visible = false, modal = false;
        QWidget* activeModal = nullptr;
        QPoint pos;
        int page = 0;
        QString number;
        TBtnStatus button = stHidden;
    } seen;
    // Runs inside the help window's modal loop: look, then press Esc as a user would. Should
    // the timer fire before the window is up (events processed on the way to the click), it
    // waits for the window.
    std::function<void()> lookAndPressEsc;
    lookAndPressEsc = [&] {
        if (!help->isVisible()) {
            QTimer::singleShot(10, help, lookAndPressEsc);
            return;
        }
        ++seen.calls;
        seen.visible = help->isVisible();
        seen.modal = help->isModal();
        seen.activeModal = QApplication::activeModalWidget();
        seen.pos = help->pos();
        seen.page = help->HelpPage();
        seen.number = help->pageNrDisplay->text();
        seen.button = Parts(form).WexArrayBtn1->GetBtnStatus(cbHelp);
        QTest::keyClick(help, Qt::Key_Escape);
    };
    QTimer::singleShot(0, help, lookAndPressEsc);
    // Should Esc not close the window, this does, so that the test fails instead of hanging.
    bool rescued = false;
    QTimer rescue;
    rescue.setInterval(5000);
    QObject::connect(&rescue, &QTimer::timeout, help, [&] {
        if (help->isVisible()) {
            rescued = true;
            help->reject();
        }
    });
    rescue.start();

    const QPoint button = Parts(form).WexArrayBtn1->mapTo(&form, Parts(form).WexArrayBtn1->GetBtnRect(cbHelp).center());
    QTest::mouseMove(form.windowHandle(), button);
    QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, button);  // returns when the window has closed
    QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, button);

    ASSERT_EQ(seen.calls, 1) << "the help window did not open";
    EXPECT_TRUE(seen.visible);
    EXPECT_TRUE(seen.modal);
    EXPECT_EQ(seen.activeModal, help);
    EXPECT_EQ(seen.pos, form.pos() + QPoint(20, 20));
    EXPECT_EQ(seen.page, 1);
    EXPECT_EQ(seen.number, QStringLiteral("1"));
    EXPECT_EQ(seen.button, stDown) << "the help button stays down while the window is open";

    EXPECT_FALSE(rescued) << "Esc did not close the window";
    EXPECT_FALSE(help->isVisible());
    EXPECT_EQ(help->result(), QDialog::Accepted);
    EXPECT_EQ(Parts(form).WexArrayBtn1->GetBtnStatus(cbHelp), stFlat);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // The button works again: a second press opens the window once more, at page 1.
    help->TurnPage(1);
    seen.calls = 0;
    QTimer::singleShot(0, help, lookAndPressEsc);
    QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, button);
    QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, button);
    EXPECT_EQ(seen.calls, 1);
    EXPECT_FALSE(rescued);
    EXPECT_EQ(seen.page, 1);
    EXPECT_EQ(Parts(form).WexArrayBtn1->GetBtnStatus(cbHelp), stFlat);
}

}  // namespace

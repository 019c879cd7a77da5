// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop brings along: a dark application palette leaves both windows as they were
// designed, and Qt's own dialogs speak Dutch once its translations are installed.

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <utility>

#include "support/Form1Parts.h"
#include "ui/BoardView.h"
#include "ui/QtTranslations.h"
#include "ui/Unit1.h"
#include "ui/helpUnit.h"

namespace {

// The main window and the help window, shown and grabbed. The board's texture differs from
// start to start, so the inside of the board view is painted over.
std::pair<QImage, QImage> GrabWindows()
{
    TForm1 form(50);
    form.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    Parts(form).infoForm->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(Parts(form).infoForm));
    QImage main = form.grab().toImage();
    const QImage help = Parts(form).infoForm->grab().toImage();
    Parts(form).infoForm->hide();
    const qreal ratio = main.devicePixelRatio();
    main.setDevicePixelRatio(1);
    const QRect board = Parts(form).PaintBox1->geometry();
    QPainter(&main).fillRect(QRectF(board.topLeft() * ratio, board.size() * ratio), Qt::black);
    return {main, help};
}

int DifferingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

TEST(Desktop, ADarkApplicationPaletteLeavesBothWindowsAsDesigned)
{
    const auto [mainLight, helpLight] = GrabWindows();

    const QPalette saved = QApplication::palette();
    QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, QColor(0xE0, 0xE0, 0xE0));
    dark.setColor(QPalette::Text, QColor(0xE0, 0xE0, 0xE0));
    dark.setColor(QPalette::ButtonText, QColor(0xE0, 0xE0, 0xE0));
    dark.setColor(QPalette::Base, QColor(0x18, 0x18, 0x18));
    QApplication::setPalette(dark);
    QWidget plain;
    EXPECT_EQ(plain.palette().color(QPalette::Window), QColor(0x20, 0x20, 0x20)) << "the dark palette is in force";
    const auto [mainDark, helpDark] = GrabWindows();
    QApplication::setPalette(saved);

    EXPECT_EQ(DifferingPixels(mainLight, mainDark), 0) << "main window";
    EXPECT_EQ(DifferingPixels(helpLight, helpDark), 0) << "help window";
}

TEST(Desktop, QtsOwnDialogButtonsSpeakDutch)
{
    QTranslator* translator = InstallDutchQtTranslations();
    ASSERT_NE(translator, nullptr) << "qtbase_nl is not installed (package qt6-translations-l10n)";
    const std::pair<QMessageBox::StandardButton, const char*> cases[] = {
        {QMessageBox::Cancel, "Annuleren"}, {QMessageBox::Save, "Opslaan"}, {QMessageBox::Open, "Openen"}};
    for (const auto& [button, text] : cases) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Zifferon"), QStringLiteral("?"), button);
        ASSERT_NE(box.button(button), nullptr);
        EXPECT_EQ(box.button(button)->text().remove(QLatin1Char('&')), QString::fromUtf8(text));
    }
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

}  // namespace

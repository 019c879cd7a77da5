// SPDX-License-Identifier: GPL-3.0-or-later
// No caption of the main window is cut, at the three published cell sizes and at the smaller
// and in-between ones that a screen's free area may ask for.

#include <QCheckBox>
#include <QFontMetrics>
#include <QPushButton>

#include <gtest/gtest.h>

#include "canvas/FontHeight.h"
#include "support/Form1Parts.h"
#include "ui/Unit1.h"

namespace {

TEST(CaptionFit, NoCaptionIsCutAtAnyCellSize)
{
    for (const int c : {MinCellSize, 30, 39, 40, 45, 50, 56, 58, 60}) {
        TForm1 form(c);
        const TForm1Parts parts(form);
        for (QAbstractButton* button :
             {static_cast<QAbstractButton*>(parts.printbtn), static_cast<QAbstractButton*>(parts.erasebtn),
              static_cast<QAbstractButton*>(parts.setupbtn), static_cast<QAbstractButton*>(parts.optionsbox)}) {
            EXPECT_LE(RequiredCaptionWidth(button), button->width()) << c << " " << button->text().toStdString();
            EXPECT_LE(button->geometry().right(), form.width()) << c;
        }
        // The arrays' captions: each line within its button's edges.
        const auto fits = [&](const TWexArrayBtn* bar, const QString& caption, int fontHeight) {
            const QFont font = FontOfHeight(ProgramFontFamily, fontHeight, true);  // bold: under the pointer
            for (const QString& line : caption.split(QLatin1Char('/')))
                EXPECT_LE(QFontMetrics(font).horizontalAdvance(line), bar->BtnWidth() - 2 * bar->BtnEdge())
                    << c << " " << line.toStdString();
        };
        for (int n = 0; n < CommandBtnCount; ++n) {
            const QString caption = QString::fromUtf8(CommandCaptions[n].data(), qsizetype(CommandCaptions[n].size()));
            fits(parts.WexArrayBtn1, caption, ScaleTrunc(c, caption.contains('/') ? 30 : 40));
        }
        for (int n = 0; n < AidBtnCount; ++n)
            fits(parts.WexArrayBtn2, QString::fromUtf8(AidCaptions[n].data(), qsizetype(AidCaptions[n].size())),
                 ScaleTrunc(form.Layout().AidBtnHeight, 50));
    }
}

}  // namespace

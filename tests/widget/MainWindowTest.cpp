#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include "ui/Unit1.h"

namespace {

bool HasPixelOf(const QImage& image, QRgb rgb)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF))
                return true;
    return false;
}

TEST(MainWindow, StartsWithTheWelcomeTextInBlackOnPaleGreen)
{
    TForm1 form(50);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Zifferon"));
    EXPECT_EQ(form.StaticText1->text(), QStringLiteral("welkom bij de Zifferon"));

    const QImage line = form.StaticText1->grab().toImage();
    // Inside the sunken border the background is $E0FFE0: red E0, green FF, blue E0.
    EXPECT_EQ(line.pixel(line.width() - 5, line.height() / 2) & 0xFFFFFF, qRgb(0xE0, 0xFF, 0xE0) & 0xFFFFFF);
    EXPECT_TRUE(HasPixelOf(line, qRgb(0, 0, 0))) << "no black text pixel";
}

TEST(MainWindow, CellSizeFollowsTheScreenWidth)
{
    EXPECT_EQ(CellSizeForScreenWidth(800), 40);
    EXPECT_EQ(CellSizeForScreenWidth(1023), 40);
    EXPECT_EQ(CellSizeForScreenWidth(1024), 50);
    EXPECT_EQ(CellSizeForScreenWidth(1025), 60);
    EXPECT_EQ(CellSizeForScreenWidth(1920), 60);
}

TEST(MainWindow, HasAFixedClientSizeFromTheCellSize)
{
    const struct {
        int c, w, h;
    } cases[] = {{40, 625, 485}, {50, 766, 596}, {60, 915, 707}};
    for (const auto& c : cases) {
        TForm1 form(c.c);
        EXPECT_EQ(form.size(), QSize(c.w, c.h)) << c.c;
        EXPECT_EQ(form.minimumSize(), form.maximumSize()) << c.c;
    }
}

}  // namespace

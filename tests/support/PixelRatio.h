// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device pixel ratio the widget tests run at: ZIFFERON_TEST_RATIO, which WidgetTestMain turns
// into Qt's scale factor (1 when unset). A test written for ratio 1 (exact pixel positions, or
// where the offscreen pointer lands) starts with SKIP_UNLESS_PIXEL_RATIO_1("why") and skips
// itself at any other ratio; RatioTest checks the drawing at the other ratio.

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

inline QByteArray TestPixelRatio()
{
    const QByteArray ratio = qgetenv("ZIFFERON_TEST_RATIO");
    return ratio.isEmpty() ? QByteArray("1") : ratio;
}

// The empty branch keeps an `else` after the macro from binding to its `if`.
#define SKIP_UNLESS_PIXEL_RATIO_1(why)                                                                      \
    if (TestPixelRatio() == "1") {                                                                          \
    } else                                                                                                  \
        GTEST_SKIP() << "written for pixel ratio 1, running at " << TestPixelRatio().constData() << ": " \
                     << (why)

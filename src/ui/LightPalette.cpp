// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LightPalette.h"

#include <QStyle>
#include <QStyleFactory>

#include <memory>

QPalette LightPalette()
{
    static const QPalette palette = [] {
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        return fusion ? fusion->standardPalette() : QPalette(QColor(0xEF, 0xEF, 0xEF));
    }();
    return palette;
}

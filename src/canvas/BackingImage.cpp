// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/BackingImage.h"

#include <QPaintDevice>

#include <cmath>
#include <cstring>

int DeviceEdge(int v, qreal ratio)
{
    return ratio == 1 ? v : int(std::floor(v * ratio + 0.5));
}

QRect DeviceRect(const QRect& logical, qreal ratio)
{
    if (ratio == 1)
        return logical;
    const int left = DeviceEdge(logical.left(), ratio), top = DeviceEdge(logical.top(), ratio);
    const int right = DeviceEdge(logical.left() + logical.width(), ratio);
    const int bottom = DeviceEdge(logical.top() + logical.height(), ratio);
    return QRect(left, top, right - left, bottom - top);
}

QImage DeviceImage(QSize logicalSize, qreal ratio, QImage::Format format)
{
    QImage image(int(std::ceil(logicalSize.width() * ratio - 1e-9)), int(std::ceil(logicalSize.height() * ratio - 1e-9)),
                 format);
    image.setDevicePixelRatio(ratio);
    return image;
}

void PutPixels(QImage& dst, QPoint at, const QImage& src)
{
    const QImage same = src.format() == dst.format() ? src : src.convertToFormat(dst.format());
    const qsizetype bytes = qsizetype(same.width()) * (same.depth() / 8);
    for (int row = 0; row < same.height(); ++row)
        std::memcpy(dst.scanLine(at.y() + row) + at.x() * (dst.depth() / 8), same.constScanLine(row), bytes);
}

qreal PainterRatio(const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    return device ? device->devicePixelRatio() : 1;
}

void FillRectExact(QPainter& painter, const QRect& r, const QColor& color)
{
    const qreal ratio = PainterRatio(painter);
    if (ratio == 1) {
        painter.fillRect(r, color);
        return;
    }
    // Device edges divided back by the ratio: the painter multiplies them out to whole pixels.
    const QRect d = DeviceRect(r, ratio);
    painter.fillRect(QRectF(d.left() / ratio, d.top() / ratio, d.width() / ratio, d.height() / ratio), color);
}

bool TBackingImage::Fit(QSize logicalSize, qreal ratio, const QColor& fill)
{
    if (!image_.isNull() && logicalSize == logicalSize_ && ratio == ratio_)
        return false;
    logicalSize_ = logicalSize;
    ratio_ = ratio;
    image_ = DeviceImage(logicalSize, ratio);
    image_.fill(fill);
    return true;
}

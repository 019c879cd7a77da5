// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/BackingImage.h"

#include <QPaintDevice>

#include <cmath>
#include <cstring>

int DeviceEdge(int v, qreal ratio, int origin)
{
    if (ratio == 1)
        return v;
    return int(std::floor((origin + v) * ratio + 0.5)) - int(std::floor(origin * ratio + 0.5));
}

QRect DeviceRect(const QRect& logical, qreal ratio, QPoint origin)
{
    if (ratio == 1)
        return logical;
    const int left = DeviceEdge(logical.left(), ratio, origin.x());
    const int top = DeviceEdge(logical.top(), ratio, origin.y());
    const int right = DeviceEdge(logical.left() + logical.width(), ratio, origin.x());
    const int bottom = DeviceEdge(logical.top() + logical.height(), ratio, origin.y());
    return QRect(left, top, right - left, bottom - top);
}

QPoint DeviceOrigin(qreal ratio, QPoint windowPos)
{
    return ratio == std::round(ratio) ? QPoint() : windowPos;
}

QImage DeviceImage(QSize logicalSize, qreal ratio, QImage::Format format, QPoint origin)
{
    QImage image(int(std::ceil(logicalSize.width() * ratio - 1e-9)), int(std::ceil(logicalSize.height() * ratio - 1e-9)),
                 format);
    image.setDevicePixelRatio(ratio);
    image.setOffset(origin);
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
    const QPaintDevice* device = painter.device();
    const QPoint origin =
        device && device->devType() == QInternal::Image ? static_cast<const QImage*>(device)->offset() : QPoint();
    // Device edges divided back by the ratio: the painter multiplies them out to whole pixels.
    const QRect d = DeviceRect(r, ratio, origin);
    painter.fillRect(QRectF(d.left() / ratio, d.top() / ratio, d.width() / ratio, d.height() / ratio), color);
}

bool TBackingImage::Fit(QSize logicalSize, qreal ratio, const QColor& fill, QPoint origin)
{
    if (!image_.isNull() && logicalSize == logicalSize_ && ratio == ratio_ && origin == image_.offset())
        return false;
    logicalSize_ = logicalSize;
    ratio_ = ratio;
    image_ = DeviceImage(logicalSize, ratio, QImage::Format_RGB32, origin);
    image_.fill(fill);
    return true;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures at a device pixel ratio. On a scaled desktop (ratio 1.25, 1.5, 2, 3) a widget's
// backing image holds size x ratio device pixels and carries the ratio (setDevicePixelRatio),
// so that a painter on it draws in the same logical coordinates as at ratio 1 while lines scale
// and text is rasterised at full resolution. At ratio 1 it is a plain image of the logical size.
//
// Logical edges map to device edges by one rule, DeviceEdge (v x ratio, rounded half up, counted
// from the window's own origin), so that rectangles drawn by FillRectExact and rectangles copied
// pixel for pixel (DeviceRect) cover the same device pixels, neighbouring rectangles tile without
// gap or overlap, and a widget's pixels meet the window's device pixels where Qt puts them. At a
// whole ratio k every edge lands at exactly k times its ratio-1 position.
//
// An image's origin (its logical position in its window, which matters only at a fractional
// ratio) is kept as the image's offset(); DeviceOrigin gives the value to keep.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>

/* ratio > 0; origin: the logical position of coordinate 0 in the window */
int DeviceEdge(int v, qreal ratio, int origin = 0);
QRect DeviceRect(const QRect& logical, qreal ratio, QPoint origin = {});

// The origin to keep for a widget at windowPos: windowPos at a fractional ratio, else (0, 0).
QPoint DeviceOrigin(qreal ratio, QPoint windowPos);

// An image of a logical size at a ratio: ceil(size x ratio) device pixels, the ratio set, the
// origin kept as its offset().
QImage DeviceImage(QSize logicalSize, qreal ratio, QImage::Format format = QImage::Format_RGB32,
                   QPoint origin = {});

// Copies all of src pixel for pixel into dst with its top-left at device pixel at.
void PutPixels(QImage& dst, QPoint at, const QImage& src);

// The ratio a painter draws at: that of its device, 1 without one.
qreal PainterRatio(const QPainter& painter);

// Fills the device pixels of DeviceRect(r) on the painter's device (r in the painter's logical
// coordinates, without a transformation of its own). At ratio 1 this is fillRect(r).
void FillRectExact(QPainter& painter, const QRect& r, const QColor& color);

// A widget's backing image, kept at the widget's current ratio.
class TBackingImage {
public:
    // Makes the image anew when the logical size, the ratio or the origin (see DeviceOrigin)
    // differs from the last call; true if it did (the new image is filled with fill).
    bool Fit(QSize logicalSize, qreal ratio, const QColor& fill, QPoint origin = {});

    QImage& Image() { return image_; }
    const QImage& Image() const { return image_; }
    QSize LogicalSize() const { return logicalSize_; }
    qreal Ratio() const { return ratio_; }
    QRect DeviceRect(const QRect& logical) const { return ::DeviceRect(logical, ratio_, image_.offset()); }

private:
    QImage image_;
    QSize logicalSize_;
    qreal ratio_ = 1;
};

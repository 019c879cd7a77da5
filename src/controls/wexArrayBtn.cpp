// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/wexArrayBtn.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPaintEvent>

#include <algorithm>
#include <cmath>
#include <utility>

#include "canvas/QtColor.h"
#include "canvas/VclCanvas.h"
#include "controls/wexArrayBtnAccessible.h"

namespace {

int Byte(int v) { return std::clamp(v, 0, 255); }

// A rectangle with rounded corners: the box runs from (x0, y0) to (x1, y1) in continuous
// coordinates and its corners are quarter ellipses of the radii rx, ry.
struct TRoundedBox {
    double x0, y0, x1, y1, rx, ry;
};

// The pixels of row y whose centres lie inside the box: [first, end), empty if none. Row by
// row, so the result does not depend on a rasteriser's rounding.
std::pair<int, int> RowSpan(const TRoundedBox& b, int y)
{
    if (b.x1 <= b.x0 || b.y1 <= b.y0)
        return {0, 0};
    const double rx = std::clamp(b.rx, 0.0, (b.x1 - b.x0) / 2);
    const double ry = std::clamp(b.ry, 0.0, (b.y1 - b.y0) / 2);
    const double yc = y + 0.5;
    if (yc < b.y0 || yc > b.y1)
        return {0, 0};
    double d = 0;  // how far the row lies inside a corner band
    if (yc < b.y0 + ry)
        d = b.y0 + ry - yc;
    else if (yc > b.y1 - ry)
        d = yc - (b.y1 - ry);
    double left = b.x0, right = b.x1;
    if (d > 0) {
        if (d >= ry)
            return {0, 0};
        const double halfWidth = rx * std::sqrt(1 - (d / ry) * (d / ry));
        left = b.x0 + rx - halfWidth;
        right = b.x1 - rx + halfWidth;
    }
    const int first = int(std::ceil(left - 0.5));
    const int end = int(std::ceil(right - 0.5));  // first pixel whose centre is not inside
    return {first, std::max(first, end)};
}

int FirstRow(const TRoundedBox& b) { return int(std::ceil(b.y0 - 0.5)); }

void FillRoundedBox(QPainter& painter, const TRoundedBox& b, const QColor& color)
{
    for (int y = FirstRow(b); y + 0.5 < b.y1; ++y) {
        const auto [first, end] = RowSpan(b, y);
        if (end > first)
            FillRectExact(painter, QRect(first, y, end - first, 1), color);
    }
}

// The pixels inside outer but not inside inner.
void FillRoundedRing(QPainter& painter, const TRoundedBox& outer, const TRoundedBox& inner, const QColor& color)
{
    for (int y = FirstRow(outer); y + 0.5 < outer.y1; ++y) {
        const auto [first, end] = RowSpan(outer, y);
        const auto [holeFirst, holeEnd] = RowSpan(inner, y);
        if (holeEnd <= holeFirst) {
            if (end > first)
                FillRectExact(painter, QRect(first, y, end - first, 1), color);
            continue;
        }
        if (holeFirst > first)
            FillRectExact(painter, QRect(first, y, holeFirst - first, 1), color);
        if (end > holeEnd)
            FillRectExact(painter, QRect(holeEnd, y, end - holeEnd, 1), color);
    }
}

struct TLookColors {
    TColor face, first, second;  // first: top and left edges; second: bottom and right
};

TLookColors ColorsOfLook(const TBtnColors& scheme, TBtnStatus look)
{
    switch (look) {
    case stDown:
        return {scheme.DownFace, scheme.DarkEdge, scheme.LightEdge};
    case stHI:
        return {scheme.UpFace, scheme.LightEdge, scheme.DarkEdge};
    default:
        return {scheme.UpFace, scheme.UpEdge, scheme.UpEdge};
    }
}

}  // namespace

// Keeps canvas_ active on the backing image for the length of one drawing operation; nested
// operations (an owner's handler that changes another button) share the outer one's painter.
class TWexArrayBtn::CanvasScope {
public:
    explicit CanvasScope(TWexArrayBtn& control) : control_(control), owns_(!control.canvas_.isActive())
    {
        if (owns_)
            control_.canvas_.begin(&control_.backing_.Image());
    }
    ~CanvasScope()
    {
        if (owns_ && control_.canvas_.isActive())
            control_.canvas_.end();
    }
    CanvasScope(const CanvasScope&) = delete;
    CanvasScope& operator=(const CanvasScope&) = delete;

private:
    TWexArrayBtn& control_;
    bool owns_;
};

TWexArrayBtn::TWexArrayBtn(QWidget* parent) : QWidget(parent)
{
    static const bool accessible = (QAccessible::installFactory(&TWexArrayBtnAccessible::Factory), true);
    Q_UNUSED(accessible);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    canvasFont_ = font();
    canvasTextColor_ = QGuiApplication::palette().color(QPalette::WindowText);
    ResetButtons();
    FitSize();
}

// --- properties -------------------------------------------------------------------------------

void TWexArrayBtn::SetBorder(int v)
{
    border_ = Byte(v);
    FitSize();
}

void TWexArrayBtn::SetBtnHeight(int v)
{
    btnHeight_ = std::max(Byte(v), 10);
    FitSize();
}

void TWexArrayBtn::SetBtnSpacing(int v)
{
    btnSpacing_ = Byte(v);
    FitSize();
}

void TWexArrayBtn::SetBtnWidth(int v)
{
    btnWidth_ = std::max(Byte(v), 10);
    FitSize();
}

void TWexArrayBtn::SetBtnEdge(int v)
{
    btnEdge_ = std::clamp(Byte(v), 1, 2);
    RedrawButtons();
}

void TWexArrayBtn::SetBtnShape(TBtnShape shape)
{
    btnShape_ = shape;
    Invalidate();
}

void TWexArrayBtn::SetRows(int v)
{
    v = std::clamp(Byte(v), 1, MaxBtns);
    if (v * columns_ > MaxBtns)
        columns_ = 1;
    rows_ = v;
    ResetButtons();
    FitSize();
}

void TWexArrayBtn::SetColumns(int v)
{
    v = std::clamp(Byte(v), 1, MaxBtns);
    if (v * rows_ > MaxBtns)
        rows_ = 1;
    columns_ = v;
    ResetButtons();
    FitSize();
}

QColor TWexArrayBtn::Color() const
{
    return color_.isValid() ? color_ : palette().color(QPalette::Window);
}

void TWexArrayBtn::SetColor(const QColor& color)
{
    color_ = color;
    Invalidate();
}

void TWexArrayBtn::FitSize()
{
    rows_ = std::max(rows_, 1);
    columns_ = std::max(columns_, 1);
    resize((btnWidth_ + btnSpacing_) * columns_ - btnSpacing_ + 2 * border_,
           (btnHeight_ + btnSpacing_) * rows_ - btnSpacing_ + 2 * border_);
    EnsureImage();
}

void TWexArrayBtn::SetColors(const TBtnColors& scheme)
{
    colorScheme_ = &scheme;
    Invalidate();
}

// --- the state bytes --------------------------------------------------------------------------

void TWexArrayBtn::Store(int BtnNr, TBtnStatus status)
{
    const TBtnStatus before = Stored(BtnNr);
    BtnState[BtnNr] = std::uint8_t((BtnState[BtnNr] & 0x3F) | (status << 6));
    if (before != status && QAccessible::isActive())
        AnnounceStatus(BtnNr, before, status);
}

void TWexArrayBtn::SetBtnMode(int BtnNr, TBtnMode mode)
{
    if (IsButton(BtnNr) && mode <= bmToggle)
        BtnState[BtnNr] = std::uint8_t((BtnState[BtnNr] & 0xCF) | (mode << 4));
}

TBtnMode TWexArrayBtn::GetBtnMode(int BtnNr) const
{
    return IsButton(BtnNr) ? TBtnMode((BtnState[BtnNr] >> 4) & 3) : bmPush;
}

void TWexArrayBtn::SetBtnStatus(int BtnNr, TBtnStatus status)
{
    if (IsButton(BtnNr) && status <= stDown)
        Store(BtnNr, status);
}

TBtnStatus TWexArrayBtn::GetBtnStatus(int BtnNr) const
{
    return IsButton(BtnNr) ? Stored(BtnNr) : stHidden;
}

void TWexArrayBtn::SetBtnGroup(int BtnNr, int group)
{
    if (IsButton(BtnNr) && group >= 0 && group <= 15)
        BtnState[BtnNr] = std::uint8_t((BtnState[BtnNr] & 0xF0) | group);
}

int TWexArrayBtn::GetBtnGroup(int BtnNr) const
{
    return IsButton(BtnNr) ? BtnState[BtnNr] & 0x0F : 0;
}

void TWexArrayBtn::ResetButtons()
{
    for (int n = 0; n <= MaxBtns; ++n)
        BtnState[n] = IsButton(n) ? 0x50 : 0;  // stFlat, bmLatch, group 0
}

void TWexArrayBtn::HideBtn(int BtnNr)
{
    if (!IsButton(BtnNr) || Stored(BtnNr) == stHidden)
        return;
    Store(BtnNr, stHidden);
    if (hoverBtn_ == BtnNr)
        SetHover(NoBtn);
    DrawBtn(BtnNr, stHidden);
}

void TWexArrayBtn::ShowBtn(int BtnNr)
{
    if (!IsButton(BtnNr) || Stored(BtnNr) != stHidden)
        return;
    Store(BtnNr, stFlat);
    DrawBtn(BtnNr, stFlat);
}

void TWexArrayBtn::ReleaseBtn(int BtnNr)
{
    if (!IsButton(BtnNr) || Stored(BtnNr) != stDown)
        return;
    Store(BtnNr, stFlat);
    DrawBtn(BtnNr, stFlat);
}

QRect TWexArrayBtn::GetBtnRect(int BtnNr) const
{
    const int left = (BtnNr % columns_) * (btnWidth_ + btnSpacing_) + border_;
    const int top = (BtnNr / columns_) * (btnHeight_ + btnSpacing_) + border_;
    return QRect(left, top, btnWidth_, btnHeight_);
}

// --- drawing ----------------------------------------------------------------------------------

// The backing image follows the control's size, its device pixel ratio (a move to a screen of
// another ratio makes it anew and repaints everything) and, at a fractional ratio, its place.
void TWexArrayBtn::EnsureImage()
{
    const qreal ratio = devicePixelRatioF();
    const QPoint origin = DeviceOrigin(ratio, mapTo(window(), QPoint()));
    if (!backing_.Image().isNull() && backing_.LogicalSize() == size() && backing_.Ratio() == ratio &&
        backing_.Image().offset() == origin)
        return;
    if (canvas_.isActive())
        canvas_.end();
    backing_.Fit(size(), ratio, Color(), origin);
    Invalidate();
}

void TWexArrayBtn::Invalidate()
{
    paintPending_ = true;
    update();
}

// One button in the given look, straight into the backing image. The 3D shape is a filled face
// with BtnEdge rings of lines, light or dark on the top-left and the other on the bottom-right.
// The flat shape is a rounded rectangle one pixel in from the top-left, outlined BtnEdge pixels
// wide (inward) in the first edge colour; the pixels of the button outside it stay as they are.
void TWexArrayBtn::DrawBtn(int BtnNr, TBtnStatus look)
{
    if (!IsButton(BtnNr))
        return;
    EnsureImage();
    const QRect r = GetBtnRect(BtnNr);
    {
        CanvasScope scope(*this);
        QPainter& p = canvas_;
        if (!inPaint_)
            update(r);
        if (look == stHidden) {
            FillRectExact(p, r, Color());
            return;
        }
        const TLookColors colors = ColorsOfLook(*colorScheme_, look);
        const QColor face = ToQColor(colors.face);
        const QColor first = ToQColor(colors.first);
        const QColor second = ToQColor(colors.second);
        const int left = r.x(), top = r.y(), right = r.x() + r.width(), bottom = r.y() + r.height();
        if (btnShape_ == bs3D) {
            FillRectExact(p, r, face);
            TPenChain pen(p);
            for (int i = 0; i < btnEdge_; ++i) {
                pen.SetColor(first);
                pen.MoveTo(right - 1 - i, top + i);
                pen.LineTo(left + i, top + i);
                pen.LineTo(left + i, bottom - 1 - i);
                pen.SetColor(second);
                pen.LineTo(right - 1 - i, bottom - 1 - i);
                pen.LineTo(right - 1 - i, top + i);
            }
        } else {
            const int corner = std::clamp(btnHeight_ / 2, 10, 40);  // width and height of the corner ellipses
            const double radius = corner / 2.0;
            FillRoundedBox(p, {double(left + 1), double(top + 1), double(right), double(bottom), radius, radius},
                           first);
            FillRoundedBox(p,
                           {double(left + 1 + btnEdge_), double(top + 1 + btnEdge_), double(right - btnEdge_),
                            double(bottom - btnEdge_), radius - btnEdge_, radius - btnEdge_},
                           face);
        }
        if (isSignalConnected(QMetaMethod::fromSignal(&TWexArrayBtn::BtnPaint))) {
            p.setFont(canvasFont_);
            p.setPen(canvasTextColor_);
            p.setBrush(face);
            p.setBackground(face);
            p.setBackgroundMode(Qt::OpaqueMode);
            emit BtnPaint(this, BtnNr, look);
            if (canvas_.isActive())
                canvasFont_ = canvas_.font();
        }
        // The owner's handler may have had the screen brought up to date meanwhile (a status
        // line repainted at once): the mark asks for its own update.
        if (BtnNr == focusBtn_ && canvas_.isActive()) {
            DrawFocusMark(BtnNr);
            if (!inPaint_)
                update(r);
        }
    }
}

// Two pixels wide, one pixel inside the button's edges: rounded like the outline in the flat
// shape, square inside the bevel in the 3D shape.
void TWexArrayBtn::DrawFocusMark(int BtnNr)
{
    const QRect r = GetBtnRect(BtnNr);
    const int inset = btnEdge_ + 1, width = 2;
    if (btnShape_ == bs3D) {
        const QRect outer = r.adjusted(inset, inset, -inset, -inset);
        const QRect inner = outer.adjusted(width, width, -width, -width);
        FillRectExact(canvas_, QRect(outer.left(), outer.top(), outer.width(), width), focusColor_);
        FillRectExact(canvas_, QRect(outer.left(), inner.bottom() + 1, outer.width(), width), focusColor_);
        FillRectExact(canvas_, QRect(outer.left(), inner.top(), width, inner.height()), focusColor_);
        FillRectExact(canvas_, QRect(inner.right() + 1, inner.top(), width, inner.height()), focusColor_);
        return;
    }
    const double radius = std::clamp(btnHeight_ / 2, 10, 40) / 2.0;
    const double left = r.left() + 1, top = r.top() + 1, right = r.left() + r.width(), bottom = r.top() + r.height();
    const TRoundedBox outer{left + inset, top + inset, right - inset, bottom - inset, radius - inset, radius - inset};
    const TRoundedBox inner{outer.x0 + width, outer.y0 + width, outer.x1 - width, outer.y1 - width,
                            outer.rx - width, outer.ry - width};
    FillRoundedRing(canvas_, outer, inner, focusColor_);
}

void TWexArrayBtn::SetFocusBtn(int BtnNr)
{
    if (!IsButton(BtnNr))
        BtnNr = NoBtn;
    if (BtnNr == focusBtn_)
        return;
    const int old = focusBtn_;
    focusBtn_ = BtnNr;
    if (IsButton(old) && Stored(old) != stHidden)
        DrawBtn(old, old == hoverBtn_ && Stored(old) == stFlat ? stHI : Stored(old));
    if (IsButton(BtnNr) && Stored(BtnNr) != stHidden)
        DrawBtn(BtnNr, BtnNr == hoverBtn_ && Stored(BtnNr) == stFlat ? stHI : Stored(BtnNr));
}

void TWexArrayBtn::SetBtnName(int BtnNr, const QString& name)
{
    if (IsButton(BtnNr))
        names_[BtnNr] = name;
}

QString TWexArrayBtn::BtnName(int BtnNr) const
{
    return IsButton(BtnNr) ? names_[BtnNr] : QString();
}

void TWexArrayBtn::SetBtnDescription(int BtnNr, const QString& description)
{
    if (!IsButton(BtnNr) || descriptions_[BtnNr] == description)
        return;
    descriptions_[BtnNr] = description;
    AnnounceDescription(BtnNr);
}

QString TWexArrayBtn::BtnDescription(int BtnNr) const
{
    return IsButton(BtnNr) ? descriptions_[BtnNr] : QString();
}

void TWexArrayBtn::RedrawButtons()
{
    for (int n = 0; n < rows_ * columns_; ++n)
        DrawBtn(n, Stored(n));
}

void TWexArrayBtn::Paint()
{
    SetHover(NoBtn);
    EnsureImage();
    {
        CanvasScope scope(*this);
        FillRectExact(canvas_, rect(), Color());
        if (border_ > 0) {
            const int w = width(), h = height();
            TPenChain pen(canvas_);
            pen.SetColor(ToQColor(btnShape_ == bs3D ? colorScheme_->LightEdge : colorScheme_->UpEdge));
            pen.MoveTo(w - 1, 0);
            pen.LineTo(0, 0);
            pen.LineTo(0, h - 1);
            pen.SetColor(ToQColor(colorScheme_->UpEdge));
            pen.LineTo(w - 1, h - 1);
            pen.LineTo(w - 1, 0);
        }
        for (int n = 0; n < rows_ * columns_; ++n)
            if (Stored(n) != stHidden)
                DrawBtn(n, Stored(n));
    }
}

void TWexArrayBtn::paintEvent(QPaintEvent* event)
{
    EnsureImage();
    if (paintPending_) {
        paintPending_ = false;
        inPaint_ = true;
        Paint();
        inPaint_ = false;
    }
    // Qt clips to the region asked for; the image's device pixels land one to one.
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.drawImage(QPoint(0, 0), backing_.Image());
}

void TWexArrayBtn::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    EnsureImage();
}

void TWexArrayBtn::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && !color_.isValid())
        Invalidate();
}

// --- the pointer ------------------------------------------------------------------------------

// The cursor follows HoverBtn: a hand over a button, the arrow elsewhere.
void TWexArrayBtn::SetHover(int BtnNr)
{
    hoverBtn_ = BtnNr;
    setCursor(BtnNr == NoBtn ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

// Hit test: the pointer is on a button only inside its edges; the edges themselves, the gaps
// between buttons and the border belong to no button, and neither does a hidden button.
void TWexArrayBtn::MouseMove(int x, int y)
{
    const int dx = x - border_, dy = y - border_;
    const int px = btnWidth_ + btnSpacing_, py = btnHeight_ + btnSpacing_;
    const int mx = dx % px, my = dy % py;  // negative for negative offsets, which never hit
    int hit = NoBtn;
    if (dx < columns_ * px && dy < rows_ * py && btnEdge_ < mx && mx < btnWidth_ - btnEdge_ && btnEdge_ < my &&
        my < btnHeight_ - btnEdge_) {
        hit = (dy / py) * columns_ + dx / px;
        if (Stored(hit) == stHidden)
            hit = NoBtn;
    }
    if (hit == hoverBtn_)
        return;
    setCursor(hit == NoBtn ? Qt::ArrowCursor : Qt::PointingHandCursor);
    // A highlight is only ever drawn on an up button, so only an up button loses one.
    if (IsButton(hoverBtn_) && Stored(hoverBtn_) == stFlat)
        DrawBtn(hoverBtn_, stFlat);
    if (hit != NoBtn && Stored(hit) != stDown)
        DrawBtn(hit, stHI);
    hoverBtn_ = hit;
}

// A press acts on the button last found by MouseMove; there is no new hit test.
void TWexArrayBtn::MouseDown(Qt::MouseButton button)
{
    pressedBtn_ = NoBtn;
    const int n = hoverBtn_;
    if (n == NoBtn || Stored(n) == stHidden)
        return;
    const TBtnStatus s = Stored(n);
    if (s == stFlat) {
        Store(n, stDown);
        DrawBtn(n, stDown);
        ReleaseGroup(n);
        emit BtnChange(this, n, stDown, button);
    }
    if (hoverBtn_ != n)  // the owner's handler hid it or repainted the control
        return;
    switch (GetBtnMode(n)) {
    case bmPush:
        pressedBtn_ = n;
        break;
    case bmToggle:
        if (s == stDown)
            pressedBtn_ = n;
        break;
    case bmLatch:
        break;
    }
}

// The other down buttons of the group come up, without events of their own.
void TWexArrayBtn::ReleaseGroup(int BtnNr)
{
    const int group = GetBtnGroup(BtnNr);
    for (int i = 0; i < rows_ * columns_; ++i) {
        if (i != BtnNr && GetBtnGroup(i) == group && Stored(i) == stDown) {
            Store(i, stFlat);
            DrawBtn(i, stFlat);
        }
    }
}

// The release counts wherever the pointer is. PressedBtn keeps its value until the next press.
void TWexArrayBtn::MouseUp(Qt::MouseButton button)
{
    const int n = pressedBtn_;
    if (!IsButton(n) || Stored(n) == stHidden)
        return;
    Store(n, stFlat);
    DrawBtn(n, stFlat);
    emit BtnChange(this, n, stFlat, button);
}

void TWexArrayBtn::ClickBtn(int BtnNr)
{
    if (!IsButton(BtnNr) || Stored(BtnNr) == stHidden)
        return;
    const TBtnStatus s = Stored(BtnNr);
    if (s == stFlat) {
        Store(BtnNr, stDown);
        DrawBtn(BtnNr, stDown);
        ReleaseGroup(BtnNr);
        emit BtnChange(this, BtnNr, stDown, Qt::NoButton);
    }
    const TBtnMode mode = GetBtnMode(BtnNr);
    const bool comesUp = mode == bmPush || (mode == bmToggle && s == stDown);
    if (!comesUp || Stored(BtnNr) == stHidden)  // the owner's handler may have hidden it
        return;
    Store(BtnNr, stFlat);
    DrawBtn(BtnNr, stFlat);
    emit BtnChange(this, BtnNr, stFlat, Qt::NoButton);
}

void TWexArrayBtn::MouseEnter()
{
    emit Enter(this);
}

void TWexArrayBtn::MouseLeave()
{
    if (hoverBtn_ != NoBtn) {
        if (IsButton(hoverBtn_) && Stored(hoverBtn_) == stFlat)
            DrawBtn(hoverBtn_, stFlat);
        SetHover(NoBtn);
    }
    emit Leave(this);
}

void TWexArrayBtn::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    MouseMove(pos.x(), pos.y());
}

// The second press of a double click arrives as a double-click event, which QWidget passes here.
void TWexArrayBtn::mousePressEvent(QMouseEvent* event)
{
    MouseDown(event->button());
}

void TWexArrayBtn::mouseReleaseEvent(QMouseEvent* event)
{
    MouseUp(event->button());
}

void TWexArrayBtn::enterEvent(QEnterEvent*)
{
    MouseEnter();
}

void TWexArrayBtn::leaveEvent(QEvent*)
{
    MouseLeave();
}

// --- assistive technology ---------------------------------------------------------------------

void TWexArrayBtn::AnnounceStatus(int BtnNr, TBtnStatus before, TBtnStatus after)
{
    QAccessibleInterface* button = TWexArrayBtnAccessible::ButtonOf(this, BtnNr);
    if (!button)
        return;
    if (before == stHidden || after == stHidden) {
        QAccessibleEvent event(button, after == stHidden ? QAccessible::ObjectHide : QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&event);
    }
    if ((before == stDown) != (after == stDown)) {
        QAccessible::State changed;
        changed.pressed = true;
        changed.checked = true;
        QAccessibleStateChangeEvent event(button, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void TWexArrayBtn::AnnounceDescription(int BtnNr)
{
    if (!QAccessible::isActive() || Stored(BtnNr) == stHidden)
        return;
    if (QAccessibleInterface* button = TWexArrayBtnAccessible::ButtonOf(this, BtnNr)) {
        QAccessibleEvent event(button, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

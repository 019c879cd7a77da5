// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TWexArrayBtn: a grid of up to 48 buttons in one rectangle that tracks them itself.
//
// Every button has a stored status (hidden, up, down), a mode (push, latch, toggle) and a group
// number; buttons of one group release each other like radio buttons. The control draws faces
// and edges in one of two shapes with a five-colour scheme, highlights the button under the
// pointer, shows a hand over an active button and announces every status change with the
// signal BtnChange. It draws no captions: after drawing a button it emits BtnPaint, in whose
// handler the owner writes on Canvas() (a painter on the control's backing image), placing text
// with GetBtnRect(). Connect BtnPaint directly (Qt::DirectConnection, or automatic within the
// control's thread): a queued handler would run when Canvas() is no longer active.
//
// Drawing is immediate: a change of one button is painted into the backing image at once and
// only that rectangle is copied to the screen. The full Paint (frame and all buttons, which also
// drops the highlight) runs on the first show, after a size change and after Invalidate().
//
// Buttons are numbered row by row from 0. Operations taking a button number ignore numbers that
// are not below Rows() * Columns(); the getters return 0 (stHidden, bmPush, group 0) for them.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>

#include "canvas/BackingImage.h"
#include "rules/ButtonTypes.h"
#include "rules/Types.h"

// The colours of a button array, each $00BBGGRR.
struct TBtnColors {
    TColor UpFace;     // face of an up and of a highlighted button
    TColor DownFace;   // face of a down button
    TColor UpEdge;     // both edges of an up button; bottom-right of the frame (all of it when flat)
    TColor LightEdge;  // top-left of a highlighted button, bottom-right of a down one, top-left of the 3D frame
    TColor DarkEdge;   // bottom-right of a highlighted button, top-left of a down one
};

// Silver buttons with grey edges, near white when down.
inline constexpr TBtnColors DefaultBtnColors{0xC0C0C0, 0xF0F0F0, 0x808080, 0xFFFFFF, 0x202020};

class TWexArrayBtn : public QWidget {
    Q_OBJECT
public:
    static constexpr int MaxBtns = 48;
    static constexpr int NoBtn = 48;  // "no button" in HoverBtn and PressedBtn

    // Two rows of two up latch buttons of 40 x 30, 5 apart, in a border of 10: 105 x 85 pixels.
    explicit TWexArrayBtn(QWidget* parent = nullptr);

    // Properties. Setters take a byte (values are first confined to 0..255), clamp as noted and
    // resize the control to fit (FitSize) where the layout changes.
    int Border() const { return border_; }
    void SetBorder(int v);
    int BtnHeight() const { return btnHeight_; }
    void SetBtnHeight(int v);  // at least 10
    int BtnSpacing() const { return btnSpacing_; }
    void SetBtnSpacing(int v);
    int BtnWidth() const { return btnWidth_; }
    void SetBtnWidth(int v);  // at least 10
    int BtnEdge() const { return btnEdge_; }
    void SetBtnEdge(int v);  // 1..2; redraws every button at once
    TBtnShape BtnShape() const { return btnShape_; }
    void SetBtnShape(TBtnShape shape);  // full repaint later
    int Rows() const { return rows_; }
    void SetRows(int v);  // 1..48; Columns becomes 1 if there would be more than 48 buttons; ResetButtons
    int Columns() const { return columns_; }
    void SetColumns(int v);  // the mirror image of SetRows

    // Background of the control. Until set it follows the parent's window colour; an invalid
    // colour returns to that.
    QColor Color() const;
    void SetColor(const QColor& color);

    // Width and height from the button layout; the position stays.
    void FitSize();

    // The colour scheme is held by reference: the record must outlive the control, and changing
    // its contents changes the looks at the next drawing. Full repaint later.
    void SetColors(const TBtnColors& scheme);
    void SetColors(const TBtnColors&&) = delete;
    const TBtnColors& Colors() const { return *colorScheme_; }

    // The state byte of a button, fields replaced without drawing or events.
    void SetBtnMode(int BtnNr, TBtnMode mode);  // bmPush, bmLatch or bmToggle
    TBtnMode GetBtnMode(int BtnNr) const;
    void SetBtnStatus(int BtnNr, TBtnStatus status);  // stHidden, stFlat or stDown
    TBtnStatus GetBtnStatus(int BtnNr) const;         // never stHI
    void SetBtnGroup(int BtnNr, int group);           // 0..15
    int GetBtnGroup(int BtnNr) const;

    // Every button up, latch, group 0; the numbers beyond the buttons hidden. No drawing.
    void ResetButtons();
    // Drawn at once, without change events.
    void HideBtn(int BtnNr);     // any status -> stHidden; the button is erased
    void ShowBtn(int BtnNr);     // stHidden -> stFlat
    void ReleaseBtn(int BtnNr);  // stDown -> stFlat
    // As a mouse click on the button, for a keyboard shortcut: its press and at once its
    // release, with the looks and change events of a click (the mouse button is Qt::NoButton).
    // A hidden button, or a latched one that is down, does nothing, as under the mouse.
    void ClickBtn(int BtnNr);

    // Button rectangle in control coordinates.
    QRect GetBtnRect(int BtnNr) const;

    // The keyboard focus mark: a ring just inside the button's edges, drawn over the button
    // in every look but hidden. NoBtn for none. The owner keeps which control has the focus.
    void SetFocusBtn(int BtnNr);
    int FocusBtn() const { return focusBtn_; }

    // What assistive technology reads of a button: its name and its description. The control
    // is a container of push buttons there (wexArrayBtnAccessible), and it announces their
    // showing, hiding and going down or up.
    void SetBtnName(int BtnNr, const QString& name);
    QString BtnName(int BtnNr) const;
    void SetBtnDescription(int BtnNr, const QString& description);
    QString BtnDescription(int BtnNr) const;

    // Every button drawn in its stored status (hidden ones erased), at once.
    void RedrawButtons();
    // Asks for the full Paint at the next paint event.
    void Invalidate();

    int HoverBtn() const { return hoverBtn_; }      // the button under the pointer, or NoBtn
    int PressedBtn() const { return pressedBtn_; }  // the button whose release is awaited, or NoBtn

    // The drawing surface, for the owner's BtnPaint handler. On entry it holds the drawing font, a pen
    // in the text colour, and brush and opaque text background in the button's face colour.
    // Font changes the owner makes on it stay for the next call; pen and brush do not.
    QPainter& Canvas() { return canvas_; }
    // The drawing font: the control's font at construction; later changes of font() do not reach it.
    QFont& CanvasFont() { return canvasFont_; }
    QColor CanvasTextColor() const { return canvasTextColor_; }
    void SetCanvasTextColor(const QColor& color) { canvasTextColor_ = color; }

signals:
    // A button's stored status changed by the mouse or ClickBtn: (sender, button number, new
    // status, the mouse button that caused it).
    void BtnChange(TWexArrayBtn* sender, int BtnNr, TBtnStatus status, Qt::MouseButton button);
    // A button was just drawn with this look; Canvas() is active while the handlers run.
    void BtnPaint(TWexArrayBtn* sender, int BtnNr, TBtnStatus look);
    void Enter(TWexArrayBtn* sender);  // the pointer entered the control
    void Leave(TWexArrayBtn* sender);  // the pointer left the control

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    class CanvasScope;

    // The platform's handlers in the control's own terms.
    void Paint();
    void MouseMove(int x, int y);
    void MouseDown(Qt::MouseButton button);
    void MouseUp(Qt::MouseButton button);
    void MouseEnter();
    void MouseLeave();

    void DrawBtn(int BtnNr, TBtnStatus look);
    void DrawFocusMark(int BtnNr);
    void AnnounceStatus(int BtnNr, TBtnStatus before, TBtnStatus after);
    void AnnounceDescription(int BtnNr);
    void ReleaseGroup(int BtnNr);
    void SetHover(int BtnNr);
    void EnsureImage();

    bool IsButton(int BtnNr) const { return BtnNr >= 0 && BtnNr < rows_ * columns_; }
    TBtnStatus Stored(int BtnNr) const { return TBtnStatus(BtnState[BtnNr] >> 6); }
    void Store(int BtnNr, TBtnStatus status);

    // One byte per button number 0..48; entry NoBtn is always 0, so NoBtn reads as hidden.
    //
    //   bit   7 6  |  5 4  |  3 2 1 0
    //       status |  mode |  group
    std::array<std::uint8_t, MaxBtns + 1> BtnState{};

    int border_ = 10;
    int btnHeight_ = 30;
    int btnSpacing_ = 5;
    int btnWidth_ = 40;
    int btnEdge_ = 1;
    TBtnShape btnShape_ = bs3D;
    int rows_ = 2;
    int columns_ = 2;
    QColor color_;  // invalid: the parent's window colour
    const TBtnColors* colorScheme_ = &DefaultBtnColors;

    int hoverBtn_ = NoBtn;
    int pressedBtn_ = NoBtn;
    int focusBtn_ = NoBtn;
    const QColor focusColor_{0x00, 0x00, 0x80};  // navy
    std::array<QString, MaxBtns> names_;
    std::array<QString, MaxBtns> descriptions_;

    TBackingImage backing_;  // what the control shows, at the control's device pixel ratio
    QPainter canvas_;        // active on the backing image while the control draws
    QFont canvasFont_;
    QColor canvasTextColor_;
    bool paintPending_ = true;  // the full Paint is due at the next paint event
    bool inPaint_ = false;
};

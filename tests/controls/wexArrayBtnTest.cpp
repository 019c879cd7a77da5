// SPDX-License-Identifier: GPL-3.0-or-later
// The button array under real Qt mouse routing: the pointer is driven through the top-level
// window, so enter, leave and the mouse grab of a held button behave as on a desktop.

#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "controls/wexArrayBtn.h"
#include "canvas/QtColor.h"
#include "support/PixelRatio.h"

namespace {

using Log = std::vector<std::string>;

const QColor Background(0x12, 0x34, 0x56);  // the host window's colour, which the control takes

std::string Name(TBtnStatus s)
{
    switch (s) {
    case stHidden:
        return "stHidden";
    case stFlat:
        return "stFlat";
    case stDown:
        return "stDown";
    case stHI:
        return "stHI";
    }
    return "?";
}

std::string Name(Qt::MouseButton b)
{
    return b == Qt::LeftButton ? "left" : b == Qt::RightButton ? "right" : "other";
}

QRgb Rgb(TColor c) { return ToQColor(c).rgb() & 0xFFFFFF; }
QRgb Rgb(const QColor& c) { return c.rgb() & 0xFFFFFF; }

// One control at (60, 60) in a shown window whose colour is Background. Every event of the
// control goes to `log` as a line; Press and Release add a line of their own first, so a log
// shows at which moment an event came.
class Rig {
public:
    explicit Rig(const std::function<void(TWexArrayBtn&)>& setup = {})
    {
        QPalette pal = host.palette();
        pal.setColor(QPalette::Window, Background);
        host.setPalette(pal);
        host.resize(400, 300);
        ctrl = new TWexArrayBtn(&host);
        ctrl->move(60, 60);
        // One log for all events, so that it shows their order.
        QObject::connect(ctrl, &TWexArrayBtn::BtnPaint, ctrl, [this](TWexArrayBtn* sender, int n, TBtnStatus look) {
            EXPECT_EQ(sender, ctrl);
            log.push_back("paint " + std::to_string(n) + " " + Name(look));
        });
        QObject::connect(ctrl, &TWexArrayBtn::BtnChange, ctrl,
                         [this](TWexArrayBtn* sender, int n, TBtnStatus status, Qt::MouseButton button) {
                             EXPECT_EQ(sender, ctrl);
                             log.push_back("change " + std::to_string(n) + " " + Name(status) + " " + Name(button));
                         });
        QObject::connect(ctrl, &TWexArrayBtn::Enter, ctrl, [this] { log.push_back("enter"); });
        QObject::connect(ctrl, &TWexArrayBtn::Leave, ctrl, [this] { log.push_back("leave"); });
        if (setup)
            setup(*ctrl);
        host.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&host));
        ctrl->repaint();
        MoveHost(QPoint(5, 5));  // the pointer starts on the window, off the control
        log.clear();
    }
    ~Rig()
    {
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton})
            if (held_ & b)
                Release(b);
    }

    void MoveHost(QPoint p)
    {
        pos_ = p;
        QTest::mouseMove(host.windowHandle(), p);
    }
    void Move(QPoint p) { MoveHost(ctrl->mapTo(&host, p)); }  // control coordinates
    void MoveToBtn(int n) { Move(ctrl->GetBtnRect(n).center()); }
    void Press(Qt::MouseButton b = Qt::LeftButton)
    {
        log.push_back("press");
        held_ |= b;
        QTest::mousePress(host.windowHandle(), b, {}, pos_);
    }
    void Release(Qt::MouseButton b = Qt::LeftButton)
    {
        log.push_back("release");
        held_ &= ~b;
        QTest::mouseRelease(host.windowHandle(), b, {}, pos_);
    }
    void Click(Qt::MouseButton b = Qt::LeftButton)
    {
        Press(b);
        Release(b);
    }
    // Two clicks close enough for Qt to report a double click as well.
    void DoubleClick(Qt::MouseButton b = Qt::LeftButton)
    {
        log.push_back("double click");
        QTest::mouseDClick(host.windowHandle(), b, {}, pos_);
    }
    // The full repaint the platform asks for.
    void Repaint()
    {
        ctrl->Invalidate();
        ctrl->repaint();
    }
    QImage Shown() { return ctrl->grab().toImage(); }
    QRgb Pixel(int x, int y) { return Shown().pixel(x, y) & 0xFFFFFF; }
    // What the window really shows once pending updates are flushed, without a fresh rendering.
    QRgb ScreenPixel(int x, int y)
    {
        QCoreApplication::processEvents();
        const QPoint p = ctrl->mapTo(&host, QPoint(x, y));
        return host.screen()->grabWindow(host.winId()).toImage().pixel(p) & 0xFFFFFF;
    }

    QWidget host;
    TWexArrayBtn* ctrl;
    Log log;

private:
    QPoint pos_;
    Qt::MouseButtons held_;
};

TEST(WexArrayBtn, ANewControlHasFourUpLatchButtonsIn105By85)
{
    SKIP_UNLESS_PIXEL_RATIO_1("exact pixels of the buttons");
    Rig rig;
    TWexArrayBtn& b = *rig.ctrl;
    EXPECT_EQ(b.size(), QSize(105, 85));
    EXPECT_EQ(b.Rows(), 2);
    EXPECT_EQ(b.Columns(), 2);
    EXPECT_EQ(b.BtnShape(), bs3D);
    EXPECT_EQ(b.BtnEdge(), 1);
    EXPECT_EQ(b.Color(), Background);
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(b.GetBtnStatus(n), stFlat) << n;
        EXPECT_EQ(b.GetBtnMode(n), bmLatch) << n;
        EXPECT_EQ(b.GetBtnGroup(n), 0) << n;
    }
    EXPECT_EQ(b.GetBtnStatus(4), stHidden);
    EXPECT_EQ(b.GetBtnStatus(TWexArrayBtn::NoBtn), stHidden);
    EXPECT_EQ(b.GetBtnRect(0), QRect(10, 10, 40, 30));
    EXPECT_EQ(b.GetBtnRect(3), QRect(55, 45, 40, 30));
    EXPECT_EQ(b.HoverBtn(), TWexArrayBtn::NoBtn);
    EXPECT_EQ(b.PressedBtn(), TWexArrayBtn::NoBtn);

    // Four up buttons in the 3D shape with the default colours, in a light/grey frame.
    const QImage img = rig.Shown();
    auto px = [&](int x, int y) { return img.pixel(x, y) & 0xFFFFFF; };
    for (int n = 0; n < 4; ++n) {
        const QRect r = b.GetBtnRect(n);
        EXPECT_EQ(px(r.center().x(), r.center().y()), Rgb(DefaultBtnColors.UpFace)) << n;
        EXPECT_EQ(px(r.left(), r.top()), Rgb(DefaultBtnColors.UpEdge)) << n;
        EXPECT_EQ(px(r.right(), r.bottom()), Rgb(DefaultBtnColors.UpEdge)) << n;
    }
    EXPECT_EQ(px(0, 0), Rgb(DefaultBtnColors.LightEdge));
    EXPECT_EQ(px(104, 0), Rgb(DefaultBtnColors.LightEdge));
    EXPECT_EQ(px(0, 84), Rgb(DefaultBtnColors.UpEdge));
    EXPECT_EQ(px(104, 84), Rgb(DefaultBtnColors.UpEdge));
    EXPECT_EQ(px(104, 1), Rgb(DefaultBtnColors.UpEdge));
    EXPECT_EQ(px(5, 5), Rgb(Background));
    EXPECT_EQ(px(52, 20), Rgb(Background));  // the gap between buttons 0 and 1
}

TEST(WexArrayBtn, SettersClampAndFitTheSize)
{
    struct Case {
        const char* what;
        std::function<void(TWexArrayBtn&)> set;
        int rows, columns, width, height, edge;
        QSize size;
    };
    const Case cases[] = {
        {"Rows 0", [](TWexArrayBtn& b) { b.SetRows(0); }, 1, 2, 40, 30, 1, {105, 50}},
        {"Rows 60", [](TWexArrayBtn& b) { b.SetRows(60); }, 48, 1, 40, 30, 1, {60, 48 * 35 - 5 + 20}},
        {"Rows 300 is a byte too large", [](TWexArrayBtn& b) { b.SetRows(300); }, 48, 1, 40, 30, 1,
         {60, 48 * 35 - 5 + 20}},
        {"Columns 8, Rows 7", [](TWexArrayBtn& b) { b.SetColumns(8); b.SetRows(7); }, 7, 1, 40, 30, 1,
         {60, 7 * 35 - 5 + 20}},
        {"Columns 0", [](TWexArrayBtn& b) { b.SetColumns(0); }, 2, 1, 40, 30, 1, {60, 85}},
        {"Columns 30", [](TWexArrayBtn& b) { b.SetColumns(30); }, 1, 30, 40, 30, 1, {30 * 45 - 5 + 20, 50}},
        {"Rows 6, Columns 8", [](TWexArrayBtn& b) { b.SetRows(6); b.SetColumns(8); }, 6, 8, 40, 30, 1,
         {8 * 45 - 5 + 20, 6 * 35 - 5 + 20}},
        {"BtnWidth 5", [](TWexArrayBtn& b) { b.SetBtnWidth(5); }, 2, 2, 10, 30, 1, {45, 85}},
        {"BtnHeight 0", [](TWexArrayBtn& b) { b.SetBtnHeight(0); }, 2, 2, 40, 10, 1, {105, 45}},
        {"BtnEdge 0", [](TWexArrayBtn& b) { b.SetBtnEdge(0); }, 2, 2, 40, 30, 1, {105, 85}},
        {"BtnEdge 3", [](TWexArrayBtn& b) { b.SetBtnEdge(3); }, 2, 2, 40, 30, 2, {105, 85}},
        // The three arrays of the main window at cell size 50.
        {"command bar",
         [](TWexArrayBtn& b) {
             b.SetRows(1);
             b.SetColumns(8);
             b.SetBorder(0);
             b.SetBtnWidth(87);
             b.SetBtnHeight(50);
         },
         1, 8, 87, 50, 1, {731, 50}},
        {"aid column",
         [](TWexArrayBtn& b) {
             b.SetColumns(1);
             b.SetBorder(0);
             b.SetRows(6);
             b.SetBtnHeight(35);
             b.SetBtnWidth(150);
         },
         6, 1, 150, 35, 1, {150, 235}},
        {"print slots",
         [](TWexArrayBtn& b) {
             b.SetRows(2);
             b.SetColumns(1);
             b.SetBorder(0);
             b.SetBtnWidth(50);
             b.SetBtnHeight(50);
         },
         2, 1, 50, 50, 1, {50, 105}},
    };
    for (const Case& c : cases) {
        TWexArrayBtn b;
        c.set(b);
        EXPECT_EQ(b.Rows(), c.rows) << c.what;
        EXPECT_EQ(b.Columns(), c.columns) << c.what;
        EXPECT_EQ(b.BtnWidth(), c.width) << c.what;
        EXPECT_EQ(b.BtnHeight(), c.height) << c.what;
        EXPECT_EQ(b.BtnEdge(), c.edge) << c.what;
        EXPECT_EQ(b.size(), c.size) << c.what;
    }
}

TEST(WexArrayBtn, StateFieldsAreIndependentAndResetWithTheLayout)
{
    TWexArrayBtn b;
    b.SetBtnMode(3, bmToggle);
    b.SetBtnGroup(3, 15);
    b.SetBtnStatus(3, stDown);
    EXPECT_EQ(b.GetBtnMode(3), bmToggle);
    EXPECT_EQ(b.GetBtnGroup(3), 15);
    EXPECT_EQ(b.GetBtnStatus(3), stDown);
    b.SetBtnMode(3, bmPush);
    b.SetBtnGroup(3, 0);
    EXPECT_EQ(b.GetBtnStatus(3), stDown);
    b.SetBtnStatus(3, stHidden);
    EXPECT_EQ(b.GetBtnMode(3), bmPush);
    EXPECT_EQ(b.GetBtnGroup(3), 0);
    EXPECT_EQ(b.GetBtnStatus(2), stFlat) << "a neighbour changed";
    EXPECT_EQ(b.GetBtnMode(2), bmLatch) << "a neighbour changed";

    // A change of the layout gives every button $50 again and hides the rest.
    b.SetBtnGroup(0, 4);
    b.SetRows(3);
    for (int n = 0; n < 6; ++n) {
        EXPECT_EQ(b.GetBtnStatus(n), stFlat) << n;
        EXPECT_EQ(b.GetBtnMode(n), bmLatch) << n;
        EXPECT_EQ(b.GetBtnGroup(n), 0) << n;
    }
    EXPECT_EQ(b.GetBtnStatus(6), stHidden);

    // Values outside their fields, and numbers that are no button, change nothing.
    b.SetBtnGroup(1, 16);
    b.SetBtnStatus(1, stHI);
    b.SetBtnMode(1, TBtnMode(3));
    EXPECT_EQ(b.GetBtnGroup(1), 0);
    EXPECT_EQ(b.GetBtnStatus(1), stFlat);
    EXPECT_EQ(b.GetBtnMode(1), bmLatch);
    b.SetBtnStatus(6, stFlat);
    b.ShowBtn(TWexArrayBtn::NoBtn);
    b.SetBtnStatus(200, stDown);
    EXPECT_EQ(b.GetBtnStatus(6), stHidden);
    EXPECT_EQ(b.GetBtnStatus(TWexArrayBtn::NoBtn), stHidden);
}

// One row of two buttons, 40 x 30, 5 apart, no border, edge 1: the edges and the gap belong to
// no button.
TEST(WexArrayBtn, HitTestLeavesEdgesAndGapsToNoButton)
{
    Rig rig([](TWexArrayBtn& b) {
        b.SetRows(1);
        b.SetBorder(0);
    });
    constexpr int No = TWexArrayBtn::NoBtn;
    const struct {
        int x, y, btn;
    } cases[] = {
        {20, 15, 0}, {0, 15, No},  {1, 15, No},  {2, 15, 0},   {38, 15, 0},  {39, 15, No}, {40, 15, No},
        {41, 15, No}, {43, 15, No}, {44, 15, No}, {45, 15, No}, {46, 15, No}, {47, 15, 1},  {83, 15, 1},
        {84, 15, No}, {20, 1, No},  {20, 2, 0},   {20, 28, 0},  {20, 29, No}, {66, 28, 1},  {66, 0, No},
    };
    for (const auto& c : cases) {
        rig.Move(QPoint(c.x, c.y));
        EXPECT_EQ(rig.ctrl->HoverBtn(), c.btn) << c.x << "," << c.y;
        EXPECT_EQ(rig.ctrl->cursor().shape(), c.btn == No ? Qt::ArrowCursor : Qt::PointingHandCursor)
            << c.x << "," << c.y;
    }

    // With a border the pointer left of and above the first button is at a negative offset.
    rig.ctrl->SetBorder(10);
    rig.ctrl->repaint();  // the new size repaints the control, which would drop the hover
    for (QPoint p : {QPoint(9, 25), QPoint(25, 9), QPoint(5, 5)}) {
        rig.Move(QPoint(25, 25));
        ASSERT_EQ(rig.ctrl->HoverBtn(), 0);
        rig.Move(p);
        EXPECT_EQ(rig.ctrl->HoverBtn(), No) << p.x() << "," << p.y();
    }
}

TEST(WexArrayBtn, TheHighlightFollowsThePointerAndSkipsDownButtons)
{
    SKIP_UNLESS_PIXEL_RATIO_1("exact pixels of the buttons");
    Rig rig([](TWexArrayBtn& b) { b.SetBtnStatus(1, stDown); });
    const QRect r0 = rig.ctrl->GetBtnRect(0);
    rig.MoveToBtn(0);
    EXPECT_EQ(rig.ScreenPixel(r0.left(), r0.top()), Rgb(DefaultBtnColors.LightEdge));
    EXPECT_EQ(rig.ScreenPixel(r0.right(), r0.bottom()), Rgb(DefaultBtnColors.DarkEdge));
    rig.Move(QPoint(r0.center().x() + 5, r0.center().y()));  // still on button 0: nothing new
    rig.MoveToBtn(1);  // a down button: no highlight, but a hand
    EXPECT_EQ(rig.ctrl->cursor().shape(), Qt::PointingHandCursor);
    rig.MoveToBtn(2);
    rig.Move(QPoint(52, 20));  // the gap
    EXPECT_EQ(rig.log, (Log{"enter", "paint 0 stHI", "paint 0 stFlat", "paint 2 stHI", "paint 2 stFlat"}));
    EXPECT_EQ(rig.ScreenPixel(r0.left(), r0.top()), Rgb(DefaultBtnColors.UpEdge));
    EXPECT_EQ(rig.ctrl->cursor().shape(), Qt::ArrowCursor);
}

struct SequenceCase {
    const char* what;
    std::function<void(TWexArrayBtn&)> setup;
    std::function<void(Rig&)> script;
    Log expected;
    std::vector<TBtnStatus> after;  // stored status of buttons 0..3 at the end
};

// The pointer enters at button n: enter and the highlight come first in every log below.
const SequenceCase sequenceCases[] = {
    {"push: an event at the press and one at the release",
     [](TWexArrayBtn& b) { b.SetBtnMode(0, bmPush); },
     [](Rig& r) {
         r.MoveToBtn(0);
         r.Click();
     },
     {"enter", "paint 0 stHI", "press", "paint 0 stDown", "change 0 stDown left", "release", "paint 0 stFlat",
      "change 0 stFlat left"},
     {stFlat, stFlat, stFlat, stFlat}},
    {"push with the right mouse button",
     [](TWexArrayBtn& b) { b.SetBtnMode(3, bmPush); },
     [](Rig& r) {
         r.MoveToBtn(3);
         r.Click(Qt::RightButton);
     },
     {"enter", "paint 3 stHI", "press", "paint 3 stDown", "change 3 stDown right", "release", "paint 3 stFlat",
      "change 3 stFlat right"},
     {stFlat, stFlat, stFlat, stFlat}},
    {"a double click is two clicks",
     [](TWexArrayBtn& b) { b.SetBtnMode(0, bmPush); },
     [](Rig& r) {
         r.MoveToBtn(0);
         r.DoubleClick();
     },
     {"enter", "paint 0 stHI", "double click", "paint 0 stDown", "change 0 stDown left", "paint 0 stFlat",
      "change 0 stFlat left", "paint 0 stDown", "change 0 stDown left", "paint 0 stFlat", "change 0 stFlat left"},
     {stFlat, stFlat, stFlat, stFlat}},
    {"latch: stays down; a press on the down button does nothing",
     {},
     [](Rig& r) {
         r.MoveToBtn(0);
         r.Click();
         r.Click();
         r.MoveToBtn(1);
         r.MoveToBtn(0);
         r.Click();
     },
     {"enter", "paint 0 stHI", "press", "paint 0 stDown", "change 0 stDown left", "release", "press", "release",
      "paint 1 stHI", "paint 1 stFlat", "press", "release"},
     {stDown, stFlat, stFlat, stFlat}},
    {"toggle: down at the first press, up at the second release",
     [](TWexArrayBtn& b) { b.SetBtnMode(2, bmToggle); },
     [](Rig& r) {
         r.MoveToBtn(2);
         r.Click();
         r.Press();
         r.Release();
     },
     {"enter", "paint 2 stHI", "press", "paint 2 stDown", "change 2 stDown left", "release", "press", "release",
      "paint 2 stFlat", "change 2 stFlat left"},
     {stFlat, stFlat, stFlat, stFlat}},
    {"a press releases the down buttons of its group, whatever their mode, without their events",
     [](TWexArrayBtn& b) {
         b.SetBtnMode(1, bmPush);
         b.SetBtnMode(3, bmToggle);
         b.SetBtnStatus(3, stDown);
         b.SetBtnGroup(2, 1);
         b.SetBtnStatus(2, stDown);
     },
     [](Rig& r) {
         r.MoveToBtn(0);
         r.Press();
         r.MoveToBtn(1);  // moving while held: 0 is down, so only 1 lights up
         r.Release();
         r.Press();
     },
     {"enter", "paint 0 stHI", "press", "paint 0 stDown", "paint 3 stFlat", "change 0 stDown left", "paint 1 stHI",
      "release", "press", "paint 1 stDown", "paint 0 stFlat", "change 1 stDown left"},
     {stFlat, stDown, stDown, stFlat}},
    {"push released outside the control still comes up with its event",
     [](TWexArrayBtn& b) {
         b.SetBtnMode(0, bmPush);
         b.SetBorder(0);
     },
     [](Rig& r) {
         r.MoveToBtn(0);
         r.Press();
         r.Move(QPoint(-43, 15));  // a negative offset that a floored remainder would put on a button
         EXPECT_EQ(r.ctrl->HoverBtn(), TWexArrayBtn::NoBtn);
         r.Move(QPoint(200, 120));
         r.Release();
     },
     {"enter", "paint 0 stHI", "press", "paint 0 stDown", "change 0 stDown left", "release", "paint 0 stFlat",
      "change 0 stFlat left", "leave"},
     {stFlat, stFlat, stFlat, stFlat}},
    {"a press after a repaint without movement does nothing",
     [](TWexArrayBtn& b) { b.SetBtnMode(1, bmPush); },
     [](Rig& r) {
         r.MoveToBtn(1);
         r.Repaint();
         EXPECT_EQ(r.ctrl->cursor().shape(), Qt::ArrowCursor);
         r.Click();
     },
     {"enter", "paint 1 stHI", "paint 0 stFlat", "paint 1 stFlat", "paint 2 stFlat", "paint 3 stFlat", "press",
      "release"},
     {stFlat, stFlat, stFlat, stFlat}},
    {"a hidden button ignores the pointer",
     [](TWexArrayBtn& b) {
         b.SetBtnMode(1, bmPush);
         b.HideBtn(1);
     },
     [](Rig& r) {
         r.MoveToBtn(1);
         EXPECT_EQ(r.ctrl->HoverBtn(), TWexArrayBtn::NoBtn);
         EXPECT_EQ(r.ctrl->cursor().shape(), Qt::ArrowCursor);
         r.Click();
     },
     {"enter", "press", "release"},
     {stFlat, stHidden, stFlat, stFlat}},
    {"hiding the button under the pointer drops it from the hover",
     {},
     [](Rig& r) {
         r.MoveToBtn(1);
         r.ctrl->HideBtn(1);
         EXPECT_EQ(r.ctrl->HoverBtn(), TWexArrayBtn::NoBtn);
         EXPECT_EQ(r.ctrl->cursor().shape(), Qt::ArrowCursor);
         r.Click();
         r.ctrl->ShowBtn(1);
         r.ctrl->ReleaseBtn(1);  // not down: nothing
     },
     {"enter", "paint 1 stHI", "press", "release", "paint 1 stFlat"},
     {stFlat, stFlat, stFlat, stFlat}},
    {"leaving removes the highlight before the leave event; a down button keeps its look",
     {},
     [](Rig& r) {
         r.MoveToBtn(0);
         r.MoveHost(QPoint(5, 5));
         r.MoveToBtn(1);
         r.Click();
         r.MoveHost(QPoint(5, 5));
     },
     {"enter", "paint 0 stHI", "paint 0 stFlat", "leave", "enter", "paint 1 stHI", "press", "paint 1 stDown",
      "change 1 stDown left", "release", "leave"},
     {stFlat, stDown, stFlat, stFlat}},
};

TEST(WexArrayBtn, EventSequencesPerModeUnderRealMouseEvents)
{
    for (const SequenceCase& c : sequenceCases) {
        SCOPED_TRACE(c.what);
        Rig rig(c.setup);
        c.script(rig);
        EXPECT_EQ(rig.log, c.expected);
        for (int n = 0; n < 4; ++n)
            EXPECT_EQ(rig.ctrl->GetBtnStatus(n), c.after[n]) << "button " << n;
    }
}

// An owner that hides its push button while handling the press: the release must not bring the
// hidden button back.
TEST(WexArrayBtn, AReleaseDoesNotShowAButtonHiddenMeanwhile)
{
    Rig rig([](TWexArrayBtn& b) { b.SetBtnMode(0, bmPush); });
    rig.MoveToBtn(0);
    rig.Press();
    rig.ctrl->HideBtn(0);
    rig.Release();
    EXPECT_EQ(rig.ctrl->GetBtnStatus(0), stHidden);
    EXPECT_EQ(rig.log, (Log{"enter", "paint 0 stHI", "press", "paint 0 stDown", "change 0 stDown left", "release"}));
    EXPECT_EQ(rig.Pixel(rig.ctrl->GetBtnRect(0).center().x(), rig.ctrl->GetBtnRect(0).center().y()), Rgb(Background));
}

// ClickBtn, the click of a keyboard shortcut, sends the change events that two mouse clicks on
// the same button send and leaves the same statuses, in every mode: push, latch (radio group 0
// with button 3), toggle. A hidden button takes no click.
TEST(WexArrayBtn, ClickBtnActsAsAMouseClick)
{
    const auto setup = [](TWexArrayBtn& b) {
        b.SetBtnMode(0, bmPush);
        b.SetBtnMode(2, bmToggle);
        b.SetBtnGroup(2, 1);
    };
    const auto changes = [](const Log& log) {
        Log kept;
        for (const std::string& line : log)
            if (line.rfind("change", 0) == 0)
                kept.push_back(line.substr(0, line.rfind(' ')));  // without the mouse button
        return kept;
    };
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        Rig mouse(setup), keyboard(setup);
        mouse.MoveToBtn(3);
        mouse.Click();
        keyboard.ctrl->ClickBtn(3);
        mouse.MoveToBtn(n);
        for (int i = 0; i < 2; ++i) {
            mouse.Click();
            keyboard.ctrl->ClickBtn(n);
        }
        EXPECT_EQ(changes(keyboard.log), changes(mouse.log));
        for (int b = 0; b < 4; ++b)
            EXPECT_EQ(keyboard.ctrl->GetBtnStatus(b), mouse.ctrl->GetBtnStatus(b)) << "button " << b;
    }
    Rig rig;
    rig.ctrl->HideBtn(1);
    rig.ctrl->ClickBtn(1);
    rig.ctrl->ClickBtn(48);
    EXPECT_EQ(rig.log, Log{});
    EXPECT_EQ(rig.ctrl->GetBtnStatus(1), stHidden);
}

// The pixels of each look in the 3D shape with two rings, against the colour scheme: the first
// colour on top and left (also the top-right corner), the second on bottom and right (also the
// bottom-left corner), the face inside.
TEST(WexArrayBtn, BevelledLooksFollowTheScheme)
{
    SKIP_UNLESS_PIXEL_RATIO_1("exact pixels of the buttons");
    const TBtnColors& s = DefaultBtnColors;
    Rig rig([](TWexArrayBtn& b) {
        b.SetBtnEdge(2);
        b.SetBtnStatus(1, stDown);
        b.HideBtn(3);
    });
    rig.MoveToBtn(2);  // highlighted
    const struct {
        int btn;
        TColor face, first, second;
    } looks[] = {
        {0, s.UpFace, s.UpEdge, s.UpEdge},
        {1, s.DownFace, s.DarkEdge, s.LightEdge},
        {2, s.UpFace, s.LightEdge, s.DarkEdge},
    };
    const QImage img = rig.Shown();
    auto px = [&](int x, int y) { return img.pixel(x, y) & 0xFFFFFF; };
    for (const auto& l : looks) {
        const QRect r = rig.ctrl->GetBtnRect(l.btn);
        const int L = r.left(), T = r.top(), R = r.right() + 1, B = r.bottom() + 1;
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(px(L + i, T + i), Rgb(l.first)) << l.btn << " ring " << i;
            EXPECT_EQ(px(R - 1 - i, T + i), Rgb(l.first)) << l.btn << " ring " << i;
            EXPECT_EQ(px(L + 10, T + i), Rgb(l.first)) << l.btn << " ring " << i;
            EXPECT_EQ(px(L + i, T + 10), Rgb(l.first)) << l.btn << " ring " << i;
            EXPECT_EQ(px(L + i, B - 1 - i), Rgb(l.second)) << l.btn << " ring " << i;
            EXPECT_EQ(px(R - 1 - i, B - 1 - i), Rgb(l.second)) << l.btn << " ring " << i;
            EXPECT_EQ(px(L + 10, B - 1 - i), Rgb(l.second)) << l.btn << " ring " << i;
            EXPECT_EQ(px(R - 1 - i, T + 10), Rgb(l.second)) << l.btn << " ring " << i;
        }
        EXPECT_EQ(px(L + 2, T + 2), Rgb(l.face)) << l.btn;
        EXPECT_EQ(px(R - 3, B - 3), Rgb(l.face)) << l.btn;
        EXPECT_EQ(px(r.center().x(), r.center().y()), Rgb(l.face)) << l.btn;
        EXPECT_EQ(px(L - 1, T + 10), Rgb(Background)) << l.btn;
        EXPECT_EQ(px(R, T + 10), Rgb(Background)) << l.btn;
    }
    const QRect hidden = rig.ctrl->GetBtnRect(3);
    EXPECT_EQ(px(hidden.left(), hidden.top()), Rgb(Background));
    EXPECT_EQ(px(hidden.center().x(), hidden.center().y()), Rgb(Background));
}

// The flat shape: an outline one pixel in from the top-left in the first edge colour only, the
// button's outermost left column and top row and the corners outside the outline untouched.
TEST(WexArrayBtn, FlatLooksUseTheFirstEdgeColourAndRoundCorners)
{
    SKIP_UNLESS_PIXEL_RATIO_1("exact pixels of the buttons");
    const TBtnColors& s = DefaultBtnColors;
    for (int edge : {1, 2}) {
        SCOPED_TRACE(edge);
        Rig rig([edge](TWexArrayBtn& b) {
            b.SetBtnShape(bsFlat);
            b.SetBtnEdge(edge);
            b.SetBtnStatus(1, stDown);
        });
        rig.MoveToBtn(2);
        const struct {
            int btn;
            TColor face, edge;
        } looks[] = {{0, s.UpFace, s.UpEdge}, {1, s.DownFace, s.DarkEdge}, {2, s.UpFace, s.LightEdge}};
        const QImage img = rig.Shown();
        auto px = [&](int x, int y) { return img.pixel(x, y) & 0xFFFFFF; };
        for (const auto& l : looks) {
            const QRect r = rig.ctrl->GetBtnRect(l.btn);
            const int L = r.left(), T = r.top(), R = r.right() + 1, B = r.bottom() + 1;
            const int midX = r.center().x(), midY = r.center().y();
            for (int i = 1; i <= edge; ++i) {
                EXPECT_EQ(px(L + i, midY), Rgb(l.edge)) << l.btn;
                EXPECT_EQ(px(midX, T + i), Rgb(l.edge)) << l.btn;
                EXPECT_EQ(px(R - i, midY), Rgb(l.edge)) << l.btn;
                EXPECT_EQ(px(midX, B - i), Rgb(l.edge)) << l.btn;
            }
            EXPECT_EQ(px(L + edge + 1, midY), Rgb(l.face)) << l.btn;
            EXPECT_EQ(px(R - edge - 1, midY), Rgb(l.face)) << l.btn;
            EXPECT_EQ(px(midX, midY), Rgb(l.face)) << l.btn;
            EXPECT_EQ(px(L, midY), Rgb(Background)) << l.btn;
            EXPECT_EQ(px(midX, T), Rgb(Background)) << l.btn;
            EXPECT_EQ(px(L + 1, T + 1), Rgb(Background)) << l.btn;
            EXPECT_EQ(px(R - 1, B - 1), Rgb(Background)) << l.btn;
        }
    }
}

// Corner ellipses are BtnHeight div 2 wide, but 10 at least and 40 at most.
TEST(WexArrayBtn, FlatCornerSizeIsClampedTo10Through40)
{
    SKIP_UNLESS_PIXEL_RATIO_1("exact pixels of the buttons");
    const struct {
        int height;
        QPoint probe;  // relative to the button's top-left
        bool inside;   // drawn for the clamped corner size; the unclamped size would say the opposite
    } cases[] = {
        {12, {1, 2}, false},  // corner 10, not 6
        {100, {7, 7}, true},  // corner 40, not 50
    };
    for (const auto& c : cases) {
        Rig rig([&](TWexArrayBtn& b) {
            b.SetBtnShape(bsFlat);
            b.SetBtnHeight(c.height);
            b.SetBtnWidth(120);
        });
        const QPoint p = rig.ctrl->GetBtnRect(0).topLeft() + c.probe;
        const QRgb got = rig.Pixel(p.x(), p.y());
        if (c.inside)
            EXPECT_EQ(got, Rgb(DefaultBtnColors.UpEdge)) << c.height;
        else
            EXPECT_EQ(got, Rgb(Background)) << c.height;
    }
}

TEST(WexArrayBtn, StoredChangesDrawNothingAndShapeOrSchemeRepaintLater)
{
    SKIP_UNLESS_PIXEL_RATIO_1("exact pixels of the buttons");
    TBtnColors scheme{0x0000FF, 0x00FF00, 0xFF0000, 0xFFFF00, 0x00FFFF};
    Rig rig;
    const QPoint c0 = rig.ctrl->GetBtnRect(0).center();
    const QPoint c1 = rig.ctrl->GetBtnRect(1).center();
    const QImage before = rig.Shown();

    rig.ctrl->SetBtnStatus(0, stDown);
    rig.ctrl->SetBtnMode(0, bmToggle);
    rig.ctrl->ResetButtons();
    rig.ctrl->SetBtnStatus(0, stDown);
    EXPECT_EQ(rig.Shown(), before) << "a stored change was drawn";

    rig.ctrl->SetBtnShape(bsFlat);
    rig.ctrl->SetBtnShape(bs3D);
    rig.ctrl->SetColors(scheme);
    EXPECT_TRUE(rig.log.empty()) << "drawn at once";
    rig.ctrl->repaint();  // the paint event the requests asked for
    EXPECT_EQ(rig.log, (Log{"paint 0 stDown", "paint 1 stFlat", "paint 2 stFlat", "paint 3 stFlat"}));
    EXPECT_EQ(rig.Pixel(c0.x(), c0.y()), Rgb(scheme.DownFace));
    EXPECT_EQ(rig.Pixel(c1.x(), c1.y()), Rgb(scheme.UpFace));
    EXPECT_EQ(rig.Pixel(0, 0), Rgb(scheme.LightEdge));

    // The scheme is the caller's record: a change shows at the next drawing of a button.
    scheme.UpFace = 0x808000;
    rig.MoveToBtn(1);
    rig.MoveHost(QPoint(5, 5));
    EXPECT_EQ(rig.Pixel(c1.x(), c1.y()), Rgb(scheme.UpFace));
    EXPECT_EQ(rig.Pixel(rig.ctrl->GetBtnRect(2).center().x(), rig.ctrl->GetBtnRect(2).center().y()), Rgb(0x0000FF));
}

TEST(WexArrayBtn, BtnEdgeRedrawsEveryButtonAtOnce)
{
    SKIP_UNLESS_PIXEL_RATIO_1("exact pixels of the buttons");
    Rig rig([](TWexArrayBtn& b) { b.HideBtn(1); });
    rig.ctrl->SetBtnEdge(2);
    EXPECT_EQ(rig.log, (Log{"paint 0 stFlat", "paint 2 stFlat", "paint 3 stFlat"}));
    const QRect r = rig.ctrl->GetBtnRect(0);
    EXPECT_EQ(rig.Pixel(r.left() + 1, r.top() + 10), Rgb(DefaultBtnColors.UpEdge));
}

// The owner draws on the control's surface in its BtnPaint handler: the painter carries the drawing font,
// the text colour and the face colour as opaque text background; font changes stay.
TEST(WexArrayBtn, TheOwnerDrawsCaptionsOnTheCanvas)
{
    SKIP_UNLESS_PIXEL_RATIO_1("exact pixels of the buttons");
    std::vector<int> fontSizes;
    Rig rig;
    TWexArrayBtn& b = *rig.ctrl;
    b.CanvasFont().setPixelSize(11);
    b.setFont(QFont(QStringLiteral("Serif"), 30));  // the control's font does not reach the drawing font
    QObject::disconnect(&b, &TWexArrayBtn::BtnPaint, nullptr, nullptr);  // the rig's log
    QObject::connect(&b, &TWexArrayBtn::BtnPaint, &b, [&](TWexArrayBtn* sender, int n, TBtnStatus look) {
        QPainter& p = sender->Canvas();
        ASSERT_TRUE(p.isActive());
        fontSizes.push_back(p.font().pixelSize());
        EXPECT_EQ(p.pen().color(), sender->CanvasTextColor());
        EXPECT_EQ(p.backgroundMode(), Qt::OpaqueMode);
        const TColor face = look == stDown ? DefaultBtnColors.DownFace : DefaultBtnColors.UpFace;
        EXPECT_EQ(Rgb(p.background().color()), Rgb(face));
        QFont f = p.font();
        f.setPixelSize(f.pixelSize() + 1);
        p.setFont(f);
        p.fillRect(QRect(sender->GetBtnRect(n).center(), QSize(3, 3)), Qt::red);
    });
    rig.Repaint();
    EXPECT_EQ(fontSizes, (std::vector<int>{11, 12, 13, 14}));
    EXPECT_EQ(b.CanvasFont().pixelSize(), 15);
    for (int n = 0; n < 4; ++n) {
        const QPoint c = b.GetBtnRect(n).center();
        EXPECT_EQ(rig.Pixel(c.x() + 1, c.y() + 1), qRgb(255, 0, 0) & 0xFFFFFF) << n;
    }
}

}  // namespace

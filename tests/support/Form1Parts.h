// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's elements, for tests: Parts(form).WexArrayBtn1 and so on. A snapshot of
// the pointers; the window owns them.

#include "support/Form1Parts.h"
#include "ui/Announcer.h"
#include "ui/Unit1.h"

struct TForm1Parts {
    explicit TForm1Parts(const TForm1& form)
        : WexArrayBtn1(form.WexArrayBtn1), PaintBox1(form.PaintBox1), StaticText1(form.StaticText1),
          WexArrayBtn2(form.WexArrayBtn2), Timer1(form.Timer1), WexArrayBtn3(form.WexArrayBtn3),
          Label1(form.Label1), Image1(form.Image1), wexmoorlabel(form.wexmoorlabel), printbtn(form.printbtn),
          erasebtn(form.erasebtn), optionsbox(form.optionsbox), setupbtn(form.setupbtn), infoForm(form.infoForm),
          newPuzzle(form.newPuzzle), explanationWindow(form.explanationWindow),
          announcer(form.announcer_.get())
    {
    }

    TWexArrayBtn* WexArrayBtn1;
    TBoardView* PaintBox1;
    QLabel* StaticText1;
    TWexArrayBtn* WexArrayBtn2;
    QTimer* Timer1;
    TWexArrayBtn* WexArrayBtn3;
    QLabel* Label1;
    QLabel* Image1;
    TLinkLabel* wexmoorlabel;
    QPushButton* printbtn;
    QPushButton* erasebtn;
    QCheckBox* optionsbox;
    QPushButton* setupbtn;
    TinfoForm* infoForm;
    TNewPuzzle* newPuzzle;
    TExplanationWindow* explanationWindow;
    TAnnouncer* announcer;  // speaks the status line's messages
};

inline TForm1Parts Parts(const TForm1& form) { return TForm1Parts(form); }

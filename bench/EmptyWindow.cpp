// SPDX-License-Identifier: GPL-3.0-or-later
// The reference for the start-up figures (bench/startup.sh): an empty Qt 6 widget window of the
// main window's size at cell size 50, which ends as soon as it has been painted once.

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {

class TEmptyWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!painted_)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        painted_ = true;
    }

private:
    bool painted_ = false;
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    TEmptyWindow window;
    window.setWindowTitle(QStringLiteral("leeg"));
    window.setFixedSize(766, 596);
    window.show();
    return QApplication::exec();
}

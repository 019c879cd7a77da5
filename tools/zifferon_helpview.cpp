// SPDX-License-Identifier: GPL-3.0-or-later
// zifferon_helpview [--cell 40|50|60] [--grab DIR]: shows the help window as the program
// does; with --grab, saves each page as DIR/help-c<cell>-p<page>.png and ends.

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QStringList>
#include <cstdio>

#include "ui/helpUnit.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    int cellSize = 50;
    QString grabDir;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--cell") && i + 1 < args.size())
            cellSize = args[++i].toInt();
        else if (args[i] == QLatin1String("--grab") && i + 1 < args.size())
            grabDir = args[++i];
        else {
            std::fprintf(stderr, "usage: zifferon_helpview [--cell 40|50|60] [--grab DIR]\n");
            return 2;
        }
    }
    if (cellSize != 40 && cellSize != 50 && cellSize != 60) {
        std::fprintf(stderr, "the cell size is 40, 50 or 60\n");
        return 2;
    }

    TinfoForm form(cellSize);
    if (grabDir.isEmpty()) {
        form.ShowHelpWindow(QPoint(40, 40));
        return 0;
    }
    QDir().mkpath(grabDir);
    form.GoToFirstPage();
    for (int page = 1; page <= form.HelpPageCount(); ++page) {
        if (page > 1)
            form.TurnPage(1);
        const QString file = QDir(grabDir).filePath(
            QStringLiteral("help-c%1-p%2.png").arg(cellSize).arg(page, 2, 10, QLatin1Char('0')));
        if (!form.grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
        std::printf("%s\n", qPrintable(file));
    }
    return 0;
}

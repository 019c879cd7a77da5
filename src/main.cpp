#include <QApplication>
#include <QFile>
#include <QStringList>

#include <string>

#include "ui/QtTranslations.h"
#include "ui/Unit1.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zifferon"));
    InstallDutchQtTranslations();
    // The first argument, if any, names a puzzle file to open at the first paint; it is
    // passed on as the bytes of a local path.
    const QStringList arguments = QApplication::arguments();
    const std::string commandLineFile = arguments.size() > 1 ? QFile::encodeName(arguments.at(1)).toStdString() : "";
    TForm1 form(0, commandLineFile);
    form.show();
    return QApplication::exec();
}

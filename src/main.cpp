#include <QApplication>

#include "ui/Unit1.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zifferon"));
    TForm1 form;
    form.show();
    return QApplication::exec();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PagePrinter.h"

#include <cmath>

#include <QFileDialog>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinterInfo>

#include "game/StatusLine.h"
#include "print/PrintPage.h"
#include "print/PrintSlots.h"
#include "platform/PlatformServices.h"

namespace {

constexpr int Resolution = 300;

// Left and right margins in points that leave 8 inches of a paper's width at 300 and at
// 600 dpi. Letter and Legal are 612 points wide: a quarter inch each side. A4 is 595 points
// wide and needs 19 points of margin. Qt takes whole points and converts the printable
// rectangle to pixels by rounding its edges; of the splits of 19 points, 7 + 12 is the most
// even one that gives exactly 2400 and 4800 pixels.
constexpr int LetterWidth = 612, A4Width = 595;
constexpr double LetterSide = 18.0;
constexpr double A4Left = 7.0, A4Right = 12.0;

}  // namespace

QString TPagePrinter::AskPdfFileName(QWidget* parent)
{
    QFileDialog dialog(parent, QStringLiteral("printer pagina als PDF bewaren"),
                       DialogStartFolder(),
                       QStringLiteral("PDF bestanden (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(QStringLiteral("sudoku.pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool FitPageMargins(QPrinter& printer)
{
    QPageLayout layout = printer.pageLayout();
    if (layout.orientation() != QPageLayout::Portrait)
        return false;
    double left = 0, right = 0;
    switch (layout.pageSize().sizePoints().width()) {
    case LetterWidth:
        left = right = LetterSide;
        break;
    case A4Width:
        left = A4Left;
        right = A4Right;
        break;
    default:
        return false;
    }
    // Top and bottom: the least the printer allows, in whole points as Qt uses them.
    layout.setUnits(QPageLayout::Point);
    const QMarginsF least = layout.minimumMargins();
    return printer.setPageMargins(QMarginsF(left, std::ceil(least.top()), right, std::ceil(least.bottom())),
                                  QPageLayout::Point);
}

QString TPagePrinter::DefaultPrinterName()
{
    return QPrinterInfo::defaultPrinterName();
}

TPagePrinter::TPagePrinter() = default;

TPagePrinter::TPagePrinter(const QString& printerName) : printerName_(printerName) {}

TPagePrinter::~TPagePrinter() = default;

QPrinter& TPagePrinter::Printer()
{
    if (printer_)
        return *printer_;
    const QString name = printerName_ ? *printerName_ : DefaultPrinterName();
    printer_ = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(name), QPrinter::HighResolution);
    // Without a name Qt would fall back to the system's default printer; we mean none.
    if (name.isEmpty())
        printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setResolution(Resolution);
    printer_->setDocName(QStringLiteral("Sudoku puzzels"));
    FitPageMargins(*printer_);
    return *printer_;
}

bool TPagePrinter::HasDestination()
{
    const QPrinter& printer = Printer();
    if (!printer.outputFileName().isEmpty())
        return true;
    return printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty();
}

void TPagePrinter::setupbtnClick(QWidget* parent)
{
    QPrintDialog dialog(&Printer(), parent);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    dialog.exec();
}

void TPagePrinter::printbtnClick(TStatusLine& status, const TPrintSlots& printSlots, bool slot1Down,
                                 bool slot2Down, bool printOptions, QWidget* parent)
{
    QPrinter& printer = Printer();
    FitPageMargins(printer);
    const int scale = PageScale(printer.width());
    if (scale == 0) {
        status.ShowStatus(scError, "onbekend pafina formaat");
        return;
    }
    if (!slot1Down && !slot2Down)
        return;
    const bool askFile = !HasDestination();
    if (askFile) {
        const QString fileName = AskPdfFileName(parent);
        if (fileName.isEmpty())
            return;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(fileName);
    }

    status.ShowStatus(scInfo, "Sudoku puzzels naar printer zenden...");
    QPainter canvas;
    if (!canvas.begin(&printer)) {
        // A file that cannot be written is not kept: the next print asks again.
        if (askFile) {
            printer.setOutputFileName(QString());
            printer.setOutputFormat(QPrinter::PdfFormat);
        }
        status.ShowStatus(scError, "afdrukken mislukt");
        return;
    }
    if (slot1Down)
        PrintSlot(canvas, printSlots[1], 1, scale, printOptions);
    if (slot2Down)
        PrintSlot(canvas, printSlots[2], 2, scale, printOptions);
    PrintFooter(canvas, scale, printer.height());
    if (!canvas.end()) {
        status.ShowStatus(scError, "afdrukken mislukt");
        return;
    }
    status.ShowStatus(scInfo, "Sudoku puzzels naar printer gezonden");
}

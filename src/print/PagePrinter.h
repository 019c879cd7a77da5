// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's printer: the QPrinter that "printer setup" chooses and "druk af" prints the
// page on. The main window owns one and passes in what its print controls show. The QPrinter
// is made when it is first needed: until then nothing of Qt's printing is loaded (the print
// system's plugin, which talks to the print server), so the window starts without it.
//
// The printer works at 300 dpi. Before each print the left and right margins of Letter-wide
// and A4 paper in portrait are set so that the printable width is exactly 8 inches: 2400
// device pixels, or 4800 when the printer has turned the resolution to 600 dpi. Top and
// bottom margins are the smallest the printer allows, which leaves the page as tall as it
// can be. Any other paper keeps its margins; its width is then refused when printing.
//
// With no printer installed and nothing chosen in the set-up dialog, the first print asks
// for a PDF file and prints there; that file stays the destination until the set-up dialog
// chooses another.

#include <memory>
#include <optional>

#include <QPrinter>
#include <QString>

class QWidget;
class TStatusLine;
struct TPrintSlots;

class TPagePrinter {
public:
    // The system's default printer, asked for when the printer is made.
    TPagePrinter();
    /* printerName: the printer to use; empty as when none is installed */
    explicit TPagePrinter(const QString& printerName);
    virtual ~TPagePrinter();

    TPagePrinter(const TPagePrinter&) = delete;
    TPagePrinter& operator=(const TPagePrinter&) = delete;

    // "printer setup": Qt's print dialog on this printer, where the user picks a printer or a
    // PDF file and the paper. Its outcome is not inspected.
    void setupbtnClick(QWidget* parent);

    // "druk af": prints the slots whose buttons are down (slot1Down, slot2Down) and the footer
    // on one page, with the candidates of the empty cells when printOptions (the "opties
    // afdrukken" box) is checked, and reports in the status line. parent: for the dialogs.
    void printbtnClick(TStatusLine& status, const TPrintSlots& printSlots, bool slot1Down, bool slot2Down,
                       bool printOptions, QWidget* parent);

    // The printer, made on the first call.
    QPrinter& Printer();
    bool PrinterMade() const { return printer_ != nullptr; }

    static QString DefaultPrinterName();

protected:
    // Asks for the name of a PDF file to print to; an empty name when the user cancels.
    // A save dialog; tests answer it themselves.
    virtual QString AskPdfFileName(QWidget* parent);

private:
    bool HasDestination();

    std::optional<QString> printerName_;  // nullopt: the default printer
    std::unique_ptr<QPrinter> printer_;
};

// Sets the margins described above on the printer's current paper; false when the paper is
// not one of them or the printer does not allow such margins.
bool FitPageMargins(QPrinter& printer);

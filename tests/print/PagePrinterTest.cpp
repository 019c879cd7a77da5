// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QPrintDialog>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include "game/StatusLine.h"
#include "print/PagePrinter.h"
#include "print/PrintSlots.h"
#include "support/Boards.h"
#include "support/RecordingHost.h"
#include "PagePixels.h"

namespace {

using namespace pagepixels;

const std::string Sending = "SetStatusLine(Sudoku puzzels naar printer zenden...,$000000)";
const std::string Sent = "SetStatusLine(Sudoku puzzels naar printer gezonden,$000000)";
const std::string Failed = "SetStatusLine(afdrukken mislukt,$0000FF)";
const std::string UnknownFormat = "SetStatusLine(onbekend pafina formaat,$0000FF)";

// The first page of a PDF as the printer would put it on paper, without antialiasing.
QImage RenderPdf(const QString& pdf, int dpi)
{
    QImageReader::setAllocationLimit(512);  // MiB; a Letter page at 600 dpi needs 135
    const QString base = pdf + QStringLiteral("-page");
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-aa"), QStringLiteral("no"),
                    QStringLiteral("-aaVector"), QStringLiteral("no"), QStringLiteral("-singlefile"),
                    QStringLiteral("-png"), pdf, base});
    if (!pdftoppm.waitForFinished(120000) || pdftoppm.exitCode() != 0)
        return {};
    return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// As on a machine without a printer; the test answers the question for a PDF file.
class AnsweringPrinter : public TPagePrinter {
public:
    AnsweringPrinter() : TPagePrinter(QString()) {}
    int asked = 0;
    QString answer;

protected:
    QString AskPdfFileName(QWidget*) override
    {
        ++asked;
        return answer;
    }
};

class PagePrinterTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        FillSlot(printSlots[1], BoardFromRows(EasyPuzzle));  // slot 2 stays empty
    }

    void Print(bool slot1Down = true, bool slot2Down = true, bool printOptions = true)
    {
        printer.printbtnClick(status, printSlots, slot1Down, slot2Down, printOptions, nullptr);
    }

    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir;
    RecordingHost host;
    TStatusLine status{host};
    TPrintSlots printSlots;
    AnsweringPrinter printer;
    int& asked = printer.asked;
    QString& answer = printer.answer;
};

TEST_F(PagePrinterTest, PrintsBothSlotsWithCandidatesAndTheFooterOnPaper)
{
    const struct {
        QPageSize::PageSizeId paper;
        int dpi, scale, paperWidth, left;  // paper width and left margin in pixels at dpi
    } cases[] = {
        {QPageSize::Letter, 300, 1, 2550, 75},
        {QPageSize::A4, 300, 1, 2480, 29},
        {QPageSize::Letter, 600, 2, 5100, 150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QPageSize(c.paper).name().toStdString() + " at " + std::to_string(c.dpi));
        const QString pdf = Path("page.pdf");
        printer.Printer().setPageSize(QPageSize(c.paper));
        printer.Printer().setResolution(c.dpi);
        printer.Printer().setOutputFileName(pdf);
        host.ClearLog();
        Print();
        EXPECT_EQ(host.log, (std::vector<std::string>{Sending, Sent}));
        EXPECT_EQ(asked, 0);

        const QImage paper = RenderPdf(pdf, c.dpi);
        ASSERT_FALSE(paper.isNull()) << "pdftoppm (poppler-utils) could not render the page";
        EXPECT_EQ(paper.width(), c.paperWidth);
        const int s = c.scale, x0 = c.left, y0 = 0;  // the printable area starts at the paper's top
        const int top[3] = {0, y0 + 100 * s, y0 + 1700 * s}, left = x0 + 450 * s;
        const auto cell = [&](int n, int x, int y) {
            return QRect(left + 167 * s * (x - 1), top[n] + 167 * s * (y - 1), 167 * s, 167 * s);
        };
        for (int n = 1; n <= 2; ++n) {
            // A spot clear of digits and candidates in the middle cell of every group.
            for (int k = 0; k <= 2; ++k)
                for (int j = 0; j <= 2; ++j) {
                    const QRect middle = cell(n, 3 * k + 2, 3 * j + 2);
                    EXPECT_EQ(Rgb(paper, middle.left() + 45 * s, middle.top() + 50 * s),
                              (j + k) % 2 == 0 ? Yellow : White)
                        << "slot " << n << " group " << k << "," << j;
                }
        }
        // Slot 2 is empty: rows and columns through it meet nothing but lines.
        const auto runs = GridLineRuns(s);
        EXPECT_EQ(BlackRuns(paper, true, top[2] + 50 * s, left - 20 * s, left + 1520 * s, left), runs);
        EXPECT_EQ(BlackRuns(paper, false, left + 45 * s, top[2] - 20 * s, top[2] + 1520 * s, top[2]), runs);

        const QRect given = cell(1, 1, 1).adjusted(6 * s, 6 * s, -6 * s, -6 * s);   // holds 5
        const QRect open = cell(1, 3, 1).adjusted(6 * s, 6 * s, -6 * s, -6 * s);    // 1, 2, 4
        EXPECT_FALSE(InkBox(paper, given, Black).isNull());
        EXPECT_TRUE(InkBox(paper, given, Grey).isNull());
        EXPECT_TRUE(InkBox(paper, open, Black).isNull());
        EXPECT_FALSE(InkBox(paper, open, Grey).isNull());

        const QRect footer = InkBox(paper, paper.rect(), Blue);
        EXPECT_TRUE(QRect(x0 + 200 * s, paper.height() - 50 * s, 1200 * s, 45 * s).contains(footer))
            << footer.x() << "," << footer.y() << " " << footer.width() << "x" << footer.height();
        EXPECT_GT(footer.width(), 600 * s);
    }
}

TEST_F(PagePrinterTest, PrintsOnlyTheSlotsDownAndNoCandidatesWithoutTheBox)
{
    printer.Printer().setPageSize(QPageSize(QPageSize::Letter));
    printer.Printer().setOutputFileName(Path("bottom.pdf"));
    Print(false, true, false);  // the bottom slot is empty: only its grid
    const QImage paper = RenderPdf(Path("bottom.pdf"), 300);
    ASSERT_FALSE(paper.isNull());
    EXPECT_TRUE(InkBox(paper, QRect(0, 0, paper.width(), 1650), Black).isNull()) << "no top grid";
    EXPECT_EQ(InkBox(paper, QRect(0, 1650, paper.width(), 1600), Black), QRect(75 + 447, 1697, 1507, 1507))
        << "the bottom grid, from its outer group lines to its tenth cell lines";
    EXPECT_TRUE(InkBox(paper, paper.rect(), Grey).isNull()) << "no candidates";
}

TEST_F(PagePrinterTest, RefusesAPageOfAnyOtherWidth)
{
    const struct {
        QPageSize::PageSizeId paper;
        QPageLayout::Orientation orientation;
    } cases[] = {{QPageSize::A5, QPageLayout::Portrait}, {QPageSize::A3, QPageLayout::Portrait},
                 {QPageSize::Letter, QPageLayout::Landscape}};
    for (const auto& c : cases) {
        printer.Printer().setPageSize(QPageSize(c.paper));
        printer.Printer().setPageOrientation(c.orientation);
        printer.Printer().setOutputFileName(Path("refused.pdf"));
        host.ClearLog();
        Print();
        EXPECT_EQ(host.log, std::vector<std::string>{UnknownFormat}) << QPageSize(c.paper).name().toStdString();
        EXPECT_FALSE(QFileInfo::exists(Path("refused.pdf")));
    }
}

TEST_F(PagePrinterTest, MarginsLeaveEightInchesOfLetterLegalAndA4)
{
    const struct {
        QPageSize::PageSizeId paper;
        int dpi, width;
    } cases[] = {{QPageSize::Letter, 300, 2400}, {QPageSize::Legal, 300, 2400}, {QPageSize::A4, 300, 2400},
                 {QPageSize::Letter, 600, 4800}, {QPageSize::A4, 600, 4800}};
    for (const auto& c : cases) {
        QPrinter& p = printer.Printer();
        p.setPageSize(QPageSize(c.paper));
        p.setResolution(c.dpi);
        p.setPageMargins(QMarginsF(50, 50, 50, 50), QPageLayout::Point);
        EXPECT_TRUE(FitPageMargins(p));
        EXPECT_EQ(p.width(), c.width) << QPageSize(c.paper).name().toStdString() << " at " << c.dpi;
        EXPECT_EQ(p.pageLayout().paintRectPixels(c.dpi).top(), 0) << "a PDF has no least margin";
    }
}

TEST_F(PagePrinterTest, DoesNothingWithoutASlotDown)
{
    Print(false, false);
    EXPECT_TRUE(host.log.empty());
    EXPECT_EQ(asked, 0);
}

TEST_F(PagePrinterTest, WithoutAPrinterAsksOnceForAPdfFile)
{
    answer.clear();  // the user cancels: nothing happens
    Print();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(host.log.empty());

    answer = Path("chosen.pdf");
    Print();
    Print();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(host.log, (std::vector<std::string>{Sending, Sent, Sending, Sent}));
    EXPECT_TRUE(QFileInfo(answer).size() > 0);
}

TEST_F(PagePrinterTest, ReportsAPrintThatCouldNotStartAndAsksAgain)
{
    answer = Path("no-such-folder/page.pdf");
    Print();
    EXPECT_EQ(host.log, (std::vector<std::string>{Sending, Failed}));

    // The file that failed is forgotten: the next print asks again.
    answer = Path("page.pdf");
    Print();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(host.log.back(), Sent);
}

TEST_F(PagePrinterTest, SetupOpensThePrintDialog)
{
    bool sawDialog = false;
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            sawDialog = dialog->printer() == &printer.Printer();
            dialog->reject();
        }
    });
    printer.setupbtnClick(nullptr);
    EXPECT_TRUE(sawDialog);
    // Cancelled: still no destination, so printing asks for a file.
    answer = Path("after-setup.pdf");
    Print();
    EXPECT_EQ(asked, 1);
}

}  // namespace

// The printing path itself, without the recording handler of the tests: the
// receipt's fixed-pitch font and a machine without a printer.
#include "platform/ui/Printer.h"
#include "tests/support/TestMain.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPrinterInfo>

class PrinterTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fixedPitchNamesGiveAnInstalledMonospaceFont_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Courier New") << "Courier New";
        // A family that is not installed must still resolve to some installed fixed-pitch family,
        // so the font has to fall back rather than keep the missing name.
        QTest::newRow("a fixed-pitch name nobody installed") << "Courier Sarvel Nonexistent";
    }
    void fixedPitchNamesGiveAnInstalledMonospaceFont()
    {
        QFETCH(QString, name);
        gui::PrintJob job{name, 10, false, 3, {}};
        // Both weights go through the same lookup; the bold flag must survive the fallback.
        for (bool bold : {false, true}) {
            const QFont f = gui::PrintFont(job, bold);
            const QFontInfo info(f);
            QVERIFY2(QFontDatabase::hasFamily(info.family()), qPrintable(info.family()));
            QCOMPARE(info.bold(), bold);
            QCOMPARE(f.pointSizeF(), 10.0);
            // Columns line up: every character takes the same width.
            const QFontMetricsF fm(f);
            // Ten narrow glyphs and ten wide glyphs advance equally only in a monospace font.
            QCOMPARE(fm.horizontalAdvance(QStringLiteral("iiiiiiiiii")), fm.horizontalAdvance(QStringLiteral("WWWWWWWWWW")));
        }
    }

    void withoutAPrinterNothingIsPrinted()
    {
        // Clearing the handler makes PrintLines take the real printing path.
        gui::setPrinterHandler({});
        // With a default printer, the job would actually print, so the test only runs without one.
        if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("this machine has a default printer");
        gui::PrintJob job{QStringLiteral("Courier New"), 10, false, 3, {QStringLiteral("a"), QStringLiteral("b")}};
        QVERIFY(!gui::PrintLines(job));
    }
};

SARVEL_TEST_MAIN(PrinterTest)
#include "test_printer.moc"

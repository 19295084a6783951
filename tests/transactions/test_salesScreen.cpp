// What the cashier reads: the sale total (and the purchase total) shown
// whole, however large, in the window's Bookman at its design size while it
// fits and smaller when it does not; and a sale whose receipt did not come
// out (no printer, or a printer that failed) is stored and said so.
#include "core/Angka.h"
#include "masterdata/fDaftarBarang.h"
#include "masterdata/fDaftarCustomer.h"
#include "platform/ui/FitLabel.h"
#include "shell/fUtama.h"
#include "tests/masterdata/MasterData.h"
#include "tests/support/Fixture.h"
#include "tests/support/TestMain.h"
#include "transactions/fSales.h"
#include "transactions/fSupply.h"

#include <QImage>

namespace {

fSales& bukaPenjualan(test::Fixture& fx)
{
    fUtama& w = test::mainWindow(fx, {QStringLiteral("Transaksi Penjualan Produk")});
    w.ui.mBarangKeluar->trigger();
    if (!fSales::exists()) qFatal("the sales window did not open");
    return fSales::instance();
}

void tekan(fSales& f, Qt::Key key)
{
    QWidget* w = f.focusWidget();
    QTest::keyClick(w ? w : &f, key);
}

// A line of one product (found by name in the lookup) and its quantity.
void tambahBaris(test::Fixture& fx, fSales& f, const QString& nama, const QString& qty)
{
    fx.whenShown<fDaftarBarang>([nama](fDaftarBarang& d) {
        QTest::keyClicks(d.ui.Text1, nama);
        QTest::keyClick(d.ui.ListView1, Qt::Key_Return);
    });
    tekan(f, Qt::Key_F3);
    QTest::keyClicks(f.ui.Text5, qty);
    QTest::keyClick(f.ui.Text5, Qt::Key_Return);
}

void pilihPelanggan(test::Fixture& fx, fSales& f)
{
    fx.whenShown<fDaftarCustomer>([](fDaftarCustomer& d) { QTest::keyClick(d.ui.ListView1, Qt::Key_Return); });
    tekan(f, Qt::Key_F2);
}

qint64 isiBarang(test::Fixture& fx, const QString& nama, qint64 harga, double stok)
{
    fx.db().execute("Insert Into Barang (nm_barang, id_kategori, id_satuan, stok, harga_beli, harga_jual) "
                    "Values (?, 1, 1, ?, 0, ?)",
                    {nama, stok, harga});
    return fx.db().lastInsertId();
}

// Where the label's drawing left ink: every column and row holding a pixel
// other than the background.
QRect Tinta(QWidget* w)
{
    const QImage img = w->grab().toImage();
    const QRgb latar = img.pixel(0, 0);
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != latar) r |= QRect(x, y, 1, 1);
    return r;
}

// The whole text is drawn inside the label: as wide as the text's own ink,
// clear of the left, top and bottom edges (a cut text runs into the edge it
// is cut at), and in the label's own font family.
void Utuh(gui::FitLabel* l)
{
    const QFont f = l->shownFont();
    QCOMPARE(f.family(), l->font().family());
    const QFontMetricsF fm(f);
    QVERIFY2(fm.horizontalAdvance(l->text()) <= l->textRect().width(), qPrintable(l->text()));
    const QRect ink = Tinta(l);
    QVERIFY2(!ink.isEmpty(), qPrintable(l->text()));
    const qreal lebarTinta = fm.tightBoundingRect(l->text()).width();
    QVERIFY2(ink.left() > 0 && ink.top() > 0 && ink.bottom() < l->height() - 1 && ink.width() >= lebarTinta - 2,
             qPrintable(QStringLiteral("%1: ink %2,%3 %4x%5 in %6x%7")
                            .arg(l->text()).arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())
                            .arg(l->width()).arg(l->height())));
}

}  // namespace

class TestSalesScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theSaleTotalIsShownWhole()
    {
        test::Fixture fx;
        test::addKategori(fx, "Umum");
        test::addSatuan(fx, "pcs");
        isiBarang(fx, "Emas Batangan", 999999999999, 5);
        isiBarang(fx, "Sabun Mandi", 15000, 5);
        fSales& f = bukaPenjualan(fx);
        auto* l = qobject_cast<gui::FitLabel*>(f.ui.Label10);
        QVERIFY(l);
        const qreal desain = l->font().pointSizeF();
        QCOMPARE(desain, 72.0);

        // The empty sale's total fits at the design size.
        QCOMPARE(l->text(), QStringLiteral("Rp. 0,-"));
        QCOMPARE(l->shownFont().pointSizeF(), desain);
        Utuh(l);

        tambahBaris(fx, f, "Sabun", "2");
        QCOMPARE(l->text(), QStringLiteral("Rp. 30.000,-"));
        Utuh(l);
        tambahBaris(fx, f, "Emas", "1");
        QCOMPARE(l->text(), QStringLiteral("Rp. 1.000.000.029.999,-"));
        Utuh(l);
        QVERIFY(l->shownFont().pointSizeF() < desain);

        // The largest total a till shows, on its own.
        f.ui.ListView1->selectRow(0);
        QTest::keyClick(f.ui.ListView1, Qt::Key_Return);
        tekan(f, Qt::Key_F5);
        QCOMPARE(l->text(), QStringLiteral("Rp. 999.999.999.999,-"));
        Utuh(l);

        // Back to a small total: the design size again.
        tekan(f, Qt::Key_F8);
        QCOMPARE(l->shownFont().pointSizeF(), desain);
    }

    void thePurchaseTotalIsShownWhole()
    {
        test::Fixture fx;
        fSupply& f = fSupply::instance();
        f.showStandalone();
        auto* l = qobject_cast<gui::FitLabel*>(f.ui.Label10);
        QVERIFY(l);
        for (qint64 total : {qint64(0), qint64(30000), qint64(1250000), qint64(999999999999)}) {
            l->setText(Angka::Rupiah(total));
            Utuh(l);
        }
    }

    // No printer, or a printer that fails: the sale is stored, the stock
    // lowered, and after the save's message the cashier is told that no
    // receipt came out. With a working printer nothing more is said.
    void aReceiptThatDidNotPrintIsTold_data()
    {
        QTest::addColumn<QString>("printer");
        QTest::newRow("no printer") << "none";
        QTest::newRow("printer fails") << "fails";
        QTest::newRow("printer works") << "works";
    }

    void aReceiptThatDidNotPrintIsTold()
    {
        QFETCH(QString, printer);
        test::Fixture fx;
        test::addKategori(fx, "Umum");
        test::addSatuan(fx, "pcs");
        const qint64 sabun = isiBarang(fx, "Sabun Mandi", 15000, 5);
        fx.db().execute("Insert Into Customer (nm_customer) Values ('Not Member')");
        int dicoba = 0;
        if (printer == "none") fx.printerPresent = false;
        if (printer == "fails")
            gui::setPrinterHandler([&dicoba](const gui::PrintJob&) {
                ++dicoba;   // the job reached the printer, which failed
                return false;
            });

        fSales& f = bukaPenjualan(fx);
        pilihPelanggan(fx, f);
        tambahBaris(fx, f, "Sabun", "2");
        tekan(f, Qt::Key_F6);
        QTest::keyClicks(f.ui.Text7, "50000");
        fx.answerYes();
        QTest::keyClick(f.ui.Text7, Qt::Key_Return);

        QStringList diharap{"Simpan Data Penjualan?", "Data telah disimpan!"};
        if (printer != "works") diharap << fSales::kNotaTidakTercetak;
        QCOMPARE(fx.messageTexts(), diharap);
        if (printer != "works") {
            QCOMPARE(fx.messages[2].title, QStringLiteral("Perhatian!"));
            QCOMPARE(fx.messages[2].icon, gui::Icon::Exclamation);
        }
        QCOMPARE(dicoba, printer == "fails" ? 1 : 0);
        QCOMPARE(fx.printed.size(), size_t(printer == "works" ? 1 : 0));
        QCOMPARE(fx.count("Sales"), qint64(1));
        QCOMPARE(fx.count("Detail_Sales"), qint64(1));
        QCOMPARE(fx.db().scalar("Select stok From Barang Where id_barang = ?", {sabun}), qint64(3));
        QCOMPARE(f.ui.ListView1->count(), 0);
        QCOMPARE(test::focusName(&f), QStringLiteral("Command2"));
    }
};

SARVEL_TEST_MAIN(TestSalesScreen)
#include "test_salesScreen.moc"

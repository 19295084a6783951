// The daily sales summary and the monthly trend window, shown directly (no
// menu or window opens them) and driven with keys and clicks.
#include "core/Module1.h"
#include "reports/transactions/fMonthlyTrend.h"
#include "reports/transactions/fReportDailySales.h"
#include "tests/reports/Laporan.h"
#include "tests/reports/Toko.h"
#include "tests/support/TestMain.h"

#include <QLocale>

using namespace test;

namespace {

using Daftar = QList<QStringList>;

// Five sales over two Aprils and a May; one sale's customer row is gone, one
// sale has no lines, one line's product has lost its category.
struct Penjualan : TokoLaporan {
    explicit Penjualan(Fixture& f) : TokoLaporan(f)
    {
        sales(1, "J-1", "2024-04-10 09:00:00", budi, 30300, 50000);
        sales(2, "J-2", "2024-04-10 00:00:00", ani, 12500, 12500);
        sales(3, "J-3", "2023-04-22 18:00:00", budi, 7000, 7000);
        sales(kBesar, "J-4", "2024-04-11 10:00:00", 777, 1000, 1000);
        sales(kBesar + 1, "J-5", "2024-05-01 12:00:00", budi, 0, 0);
        detailSales(1, kopi, 2, 10000, 20000);
        detailSales(1, gula, 0.5, 20000, 10000);
        detailSales(1, yatim, 1, 300, 300);
        detailSales(2, kopi, 1, 10000, 12500);   // a stored line total unlike quantity x price
        detailSales(3, teh, 7, 1000, 7000);
        detailSales(kBesar, teh, 1, 1000, 1000);
    }
};

const QStringList kJ1 = {"J-1", "10/04/2024 09:00:00", "Budi", "30300", "1"};
const QStringList kJ2 = {"J-2", "10/04/2024", "Ani", "12500", "2"};
const QStringList kJ3 = {"J-3", "22/04/2023 18:00:00", "Budi", "7000", "3"};
const QStringList kJ5 = {"J-5", "01/05/2024 12:00:00", "Budi", "0", QString::number(kBesar + 1)};

fReportDailySales& buka()
{
    fReportDailySales& f = fReportDailySales::instance();
    f.showStandalone();
    return f;
}

}  // namespace

class FReportDailySalesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensWithEverySale()
    {
        Fixture fx;
        Penjualan p(fx);
        fReportDailySales& f = buka();
        auto& ui = f.ui;
        QCOMPARE(f.windowTitle(), QStringLiteral("Report Daily Sales"));
        QVERIFY(f.isWindow() && !f.subWindow());
        QVERIFY(f.windowState() & Qt::WindowMaximized);
        QCOMPARE(focusName(&f), QStringLiteral("Command3"));
        QCOMPARE(ui.Frame2->title(), QStringLiteral("[ Seleksi Data ]"));
        QCOMPARE(ui.Frame3->title(), QStringLiteral("[ Daftar Sales ]"));
        QCOMPARE(ui.Frame4->title(), QStringLiteral("[ Detail Sales ]"));
        QCOMPARE(ui.Label6->text(), QStringLiteral("Total Pendapatan"));
        QCOMPARE(ui.Label2->text(), QStringLiteral("Total Detail Pendapatan"));
        QVERIFY(ui.Label6->font().bold() && ui.Text1->font().bold() && !ui.Label3->font().bold());
        QCOMPARE(kolom(ui.ListView1), (QStringList{"Nomer Nota 2500 L", "Tanggal Sales 2000 L", "Nama Customer 3000 L",
                                                   "Total Harga 1500 L", "KdSales 0 L"}));
        QCOMPARE(kolom(ui.ListView2), (QStringList{"Nama Barang 3000 L", "Kategori 2000 L", "Satuan 2000 L",
                                                   "Qty Barang 1500 L", "Total Harga 2000 L"}));
        QCOMPARE(ui.Combo1->currentIndex(), -1);
        QCOMPARE(ui.Combo1->count(), 2);
        QCOMPARE(ui.DTPicker1->date(), QDate::currentDate());

        // The sale without a customer is summed, not listed.
        QCOMPARE(semuaBaris(ui.ListView1), (Daftar{kJ1, kJ2, kJ3, kJ5}));
        QCOMPARE(ui.Text2->text(), QStringLiteral("Rp. 50.800,-"));
        // Revenue is quantity x price; the product without a category drops out.
        QCOMPARE(semuaBaris(ui.ListView2), (Daftar{{"Kopi", "Minuman", "Pcs", "3", "30000"},
                                                   {"Teh", "Minuman", "Pcs", "8", "8000"},
                                                   {"Gula", "Sembako", "Kg", "0,5", "10000"}}));
        // The all-time detail total adds the stored line totals, every line.
        QCOMPARE(ui.Text1->text(), QStringLiteral("Rp. 50.800,-"));
        QVERIFY(fx.messages.empty());

        QTest::keyClick(ui.ListView1, Qt::Key_Escape);
        QVERIFY(!fReportDailySales::exists());
    }

    void opensEmpty()
    {
        Fixture fx;
        TokoLaporan toko(fx);
        toko.sales(1, "J-1", "2024-04-10 09:00:00", toko.budi, 100, 100);   // a sale without lines
        fReportDailySales& f = buka();
        QCOMPARE(f.ui.ListView1->count(), 1);
        QCOMPARE(f.ui.Text2->text(), QStringLiteral("Rp. 100,-"));
        QCOMPARE(f.ui.ListView2->count(), 0);
        QVERIFY(f.ui.Text1->text().isEmpty());
        fx.db().execute("Delete From Sales");
        f.unload();
        fReportDailySales& g = buka();
        QCOMPARE(g.ui.ListView1->count(), 0);
        QVERIFY(g.ui.Text2->text().isEmpty());
        QVERIFY(g.ui.Text1->text().isEmpty());
    }

    void search_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QDate>("tanggal");
        QTest::addColumn<Daftar>("sales");
        QTest::addColumn<QString>("total");
        QTest::addColumn<Daftar>("ringkasan");
        QTest::addColumn<QString>("totalDetail");
        // The day's detail total is the revenue of the listed products (40.000),
        // not the stored line totals (42.800).
        QTest::newRow("a day") << 0 << QDate(2024, 4, 10) << Daftar{kJ1, kJ2} << "Rp. 42.800,-"
                               << Daftar{{"Kopi", "Minuman", "Pcs", "3", "30000"}, {"Gula", "Sembako", "Kg", "0,5", "10000"}}
                               << "Rp. 40.000,-";
        QTest::newRow("a day whose sale has no customer") << 0 << QDate(2024, 4, 11) << Daftar{} << "Rp. 1.000,-"
                                                          << Daftar{{"Teh", "Minuman", "Pcs", "1", "1000"}}
                                                          << "Rp. 1.000,-";
        QTest::newRow("a day whose sales add up to zero, without lines")
            << 0 << QDate(2024, 5, 1) << Daftar{kJ5} << "Rp. 0,-" << Daftar{} << "";
        QTest::newRow("a day without sales") << 0 << QDate(2024, 4, 12) << Daftar{} << "" << Daftar{} << "";
        QTest::newRow("April of every year") << 1 << QDate(2025, 4, 30) << Daftar{kJ1, kJ2, kJ3} << "Rp. 50.800,-"
                                             << Daftar{} << "";
        QTest::newRow("May, summing to zero") << 1 << QDate(2024, 5, 15) << Daftar{kJ5} << "Rp. 0,-" << Daftar{} << "";
        QTest::newRow("a month without sales") << 1 << QDate(2024, 6, 1) << Daftar{} << "" << Daftar{} << "";
    }
    void search()
    {
        QFETCH(int, mode);
        QFETCH(QDate, tanggal);
        QFETCH(Daftar, sales);
        QFETCH(QString, total);
        QFETCH(Daftar, ringkasan);
        QFETCH(QString, totalDetail);
        Fixture fx;
        Penjualan p(fx);
        fReportDailySales& f = buka();
        auto& ui = f.ui;
        pilihMode(ui.Combo1, mode);
        ui.DTPicker1->setDate(tanggal);
        QCOMPARE(ui.ListView1->count(), 4);   // choosing alone changes nothing
        QTest::mouseClick(ui.Command1, Qt::LeftButton);
        QCOMPARE(semuaBaris(ui.ListView1), sales);
        QCOMPARE(ui.Text2->text(), total);
        QCOMPARE(semuaBaris(ui.ListView2), ringkasan);
        QCOMPARE(ui.Text1->text(), totalDetail);
        QCOMPARE(focusName(&f), QStringLiteral("Combo1"));
        QVERIFY(fx.messages.empty());
        QVERIFY(!Module1::koneksi.isOpen());
    }

    void searchWithoutModeEmptiesAndRefuses()
    {
        Fixture fx;
        Penjualan p(fx);
        fReportDailySales& f = buka();
        QTest::mouseClick(f.ui.Command1, Qt::LeftButton);
        QCOMPARE(fx.messages.size(), size_t(1));
        QCOMPARE(fx.messages[0].text, QStringLiteral("Kategori Pencarian Belum Diisi!"));
        QCOMPARE(fx.messages[0].icon, gui::Icon::Information);
        QCOMPARE(fx.messages[0].title, QStringLiteral("Informasi"));
        QCOMPARE(focusName(&f), QStringLiteral("Combo1"));
        QCOMPARE(f.ui.ListView1->count() + f.ui.ListView2->count(), 0);
        QVERIFY(f.ui.Text1->text().isEmpty() && f.ui.Text2->text().isEmpty());
    }

    void modeSetsThePickerFormat()
    {
        Fixture fx;
        fReportDailySales& f = buka();
        auto* picker = f.ui.DTPicker1;
        picker->setDate(QDate(2024, 4, 10));
        const QLocale id(QLocale::Indonesian, QLocale::Indonesia);
        pilihMode(f.ui.Combo1, 1);
        QCOMPARE(picker->displayFormat(), QStringLiteral("MMMM"));
        QCOMPARE(picker->text(), QStringLiteral("April"));
        pilihMode(f.ui.Combo1, 0);
        QCOMPARE(picker->displayFormat(), id.dateFormat(QLocale::LongFormat));
        QCOMPARE(picker->text(), id.toString(QDate(2024, 4, 10), QLocale::LongFormat));
        QVERIFY(picker->text().contains(QStringLiteral("April 2024")));
    }

    void monthlyTrendDoesNothingButClose()
    {
        Fixture fx;
        fMonthlyTrend& f = fMonthlyTrend::instance();
        f.showStandalone();
        auto& ui = f.ui;
        QCOMPARE(f.windowTitle(), QStringLiteral("Monthly Trend Of Food Cost"));
        QVERIFY(f.isWindow() && !f.subWindow());
        QVERIFY(f.windowState() & Qt::WindowMaximized);
        QCOMPARE(focusName(&f), QStringLiteral("DTPicker1"));
        QCOMPARE(ui.Frame2->title(), QStringLiteral("[ Seleksi Data ]"));
        QCOMPARE(ui.DTPicker1->date(), QDate(2009, 1, 10));
        QCOMPARE(ui.DTPicker1->text(), QStringLiteral("Januari 2009"));

        auto tidakBerubah = [&] {
            QCOMPARE(ui.ListView1->listModel()->columnCount(), 0);
            QCOMPARE(ui.ListView1->count(), 0);
            QVERIFY(fx.messages.empty());
            QVERIFY(fx.shown.size() <= 1);
            QVERIFY(!f.isUnloaded());
        };
        QTest::mouseClick(ui.Command1, Qt::LeftButton);
        tidakBerubah();
        QTest::mouseClick(ui.Command3, Qt::LeftButton);
        tidakBerubah();
        ui.DTPicker1->setFocus();
        QTest::keyClick(ui.DTPicker1, Qt::Key_Up);   // another month or year
        QVERIFY(ui.DTPicker1->date() != QDate(2009, 1, 10));
        tidakBerubah();

        QTest::keyClick(ui.DTPicker1, Qt::Key_Escape);
        QVERIFY(!fMonthlyTrend::exists());
        QCOMPARE(fMonthlyTrend::instance().ui.DTPicker1->date(), QDate(2009, 1, 10));
    }
};

SARVEL_TEST_MAIN(FReportDailySalesTest)
#include "test_fReportDailySales.moc"

// The purchase report's prints as the user meets them: "C&etak!" in each
// search mode, the preview that opens (what its pages show, read from the
// runtime's pagination), and what is left open afterwards.
#include "platform/report/DataReport.h"
#include "platform/report/DeBarang.h"
#include "tests/reports/LaporanPembelian.h"
#include "tests/support/TestMain.h"

#include <QDateTimeEdit>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPainter>

using namespace test;

namespace {

const QString kDaftar = QStringLiteral("CetakDaftarPembelian");
const QString kNota = QStringLiteral("CetakPembelianByNota");

void cetak(fReportPembelianProduk& f)
{
    QTest::mouseClick(f.ui.Command3, Qt::LeftButton);
}

void cari(fReportPembelianProduk& f, int mode, const QString& kata = QString())
{
    pilihMode(f.ui.Combo1, mode);
    QTest::keyClicks(f.ui.Text1, kata);
    QTest::mouseClick(f.ui.Command1, Qt::LeftButton);
}

// Every text on every page of what the preview shows.
QStringList teks(const rpt::Pagination& p)
{
    QStringList out;
    for (int i = 0; i < p.pageCount(); ++i)
        for (const rpt::PlacedItem& it : p.page(i).items)
            if (it.kind == rpt::PlacedItem::Text) out << it.text;
    return out;
}

// The texts of one column of the detail rows: the items placed at that text
// box's left edge and width, in its font and alignment.
QStringList kolomCetak(const rpt::Pagination& p, const QString& kontrol)
{
    const rpt::Control* c = p.design().detail().control(kontrol);
    const double kiri = p.design().margins + c->left;
    QStringList out;
    for (int i = 0; i < p.pageCount(); ++i)
        for (const rpt::PlacedItem& it : p.page(i).items)
            if (it.kind == rpt::PlacedItem::Text && qAbs(it.rect.left() - kiri) < 1 &&
                qAbs(it.rect.width() - c->width) < 1 && it.font == c->font && it.align == c->align)
                out << it.text;
    return out;
}

// The texts placed where a control of a section sits (same left edge and
// width), top to bottom, on one page.
QStringList diKontrol(const rpt::Pagination& p, int page, const QString& section, const QString& kontrol)
{
    const rpt::Control* c = p.design().section(section)->control(kontrol);
    const double kiri = p.design().margins + c->left;
    std::vector<std::pair<double, QString>> hits;
    for (const rpt::PlacedItem& it : p.page(page).items)
        if (it.kind == rpt::PlacedItem::Text && qAbs(it.rect.left() - kiri) < 1 && qAbs(it.rect.width() - c->width) < 1)
            hits.emplace_back(it.rect.top(), it.text);
    std::sort(hits.begin(), hits.end());
    QStringList out;
    for (const auto& h : hits) out << h.second;
    return out;
}

// After every print the recordsets and the shared connection are closed.
void semuaTertutup()
{
    QVERIFY(!rpt::DeBarang().rsDaftarPembelian.isOpen());
    QVERIFY(!rpt::DeBarang().rsDetailPembelian.isOpen());
    QVERIFY(!Module1::koneksi.isOpen());
}

}  // namespace

class CetakLaporanPembelianTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dispatchRefusesWhatHasNothingToPrint_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("kata");
        QTest::addColumn<QString>("pesan");
        QTest::addColumn<QString>("fokus");
        const QString diPrint = QStringLiteral("Tidak ada data yang akan di print!");
        QTest::newRow("no mode") << -1 << ""
                                 << "Anda harus memilih kategori pencarian untuk melakukan cetak laporan..."
                                 << "Combo1";
        QTest::newRow("all, empty list") << 0 << "" << diPrint << "Combo1";
        QTest::newRow("supplier, empty list") << 1 << "zzz" << diPrint << "Text1";
        QTest::newRow("invoice, nothing double-clicked") << 2 << "N-001" << diPrint << "Text1";
        QTest::newRow("period, empty list") << 3 << "" << "Tidak ada data yang akan dicetak!" << "Combo1";
    }

    void dispatchRefusesWhatHasNothingToPrint()
    {
        QFETCH(int, mode);
        QFETCH(QString, kata);
        QFETCH(QString, pesan);
        QFETCH(QString, fokus);
        Fixture fx;
        TokoLaporan toko(fx);
        fReportPembelianProduk& f = bukaLaporan(fx);
        if (mode == 0) fx.db().execute("Delete From Supply");
        if (mode >= 0) cari(f, mode, kata);
        if (mode == 3) QCOMPARE(f.ui.ListView1->count(), 0);   // today has no purchase
        cetak(f);
        QCOMPARE(fx.messageTexts(), QStringList{pesan});
        QCOMPARE(fx.messages.back().icon, gui::Icon::Information);
        QCOMPARE(fx.messages.back().title, QStringLiteral("Informasi"));
        QCOMPARE(focusName(&f), fokus);
        QVERIFY(!rpt::Report(kDaftar).isShown());
        QVERIFY(!rpt::Report(kNota).isShown());
        semuaTertutup();
    }

    void printAllAndBySupplier()
    {
        Fixture fx;
        TokoLaporan toko(fx);
        fReportPembelianProduk& f = bukaLaporan(fx);
        cari(f, 0);
        cetak(f);
        QVERIFY(fx.messages.empty());
        auto& r = rpt::Report(kDaftar);
        QVERIFY(r.isShown());
        QCOMPARE(r.preview()->windowTitle(), QStringLiteral("Cetak Daftar Pembelian Produk"));
        QVERIFY(r.preview()->isMaximized());
        const rpt::Pagination* p = r.pagination();
        QCOMPARE(p->orientation(), QPageLayout::Landscape);
        QCOMPARE(p->rows()->rowCount(), 3);
        QCOMPARE(kolomCetak(*p, "Text2"), (QStringList{"N-001", "N-002", "O'Brien-7"}));
        QCOMPARE(kolomCetak(*p, "Text1"), (QStringList{"02 Mei 2024", "02 Mei 2024", "03 Mei 2024"}));
        QCOMPARE(kolomCetak(*p, "Text3"), (QStringList{"CV Sumber", "PT Makmur", "UD Sumber Jaya"}));
        QCOMPARE(kolomCetak(*p, "Text5"), (QStringList{"1.250.000", "0", "300.000"}));
        QCOMPARE(kolomCetak(*p, "Text4"), (QStringList{"1.250.000", "0", "0"}));
        QCOMPARE(kolomCetak(*p, "Text6"), (QStringList{"0", "0", "300.000"}));
        QVERIFY(teks(*p).contains("Daftar Pembelian Produk"));
        semuaTertutup();
        // The user is back in the report window and prints by supplier; the
        // open preview shows the new rows.
        cari(f, 1, "sumber");
        cetak(f);
        QCOMPARE(r.pagination()->rows()->rowCount(), 2);
        QCOMPARE(kolomCetak(*r.pagination(), "Text2"), (QStringList{"N-001", "O'Brien-7"}));
        semuaTertutup();
        // Printing from the preview.
        r.preview()->print();
        QCOMPARE(fx.reportPrints.size(), size_t(1));
        QCOMPARE(fx.reportPrints[0].orientation, QPageLayout::Landscape);
        // Closing the preview closes what is left; nothing is said.
        r.closePreview();
        QVERIFY(!r.isShown());
        QVERIFY(fx.messages.empty());
        semuaTertutup();
    }

    void printAllWhenPurchasesWereEmptiedMeanwhile()
    {
        Fixture fx;
        TokoLaporan toko(fx);
        fReportPembelianProduk& f = bukaLaporan(fx);
        cari(f, 0);
        fx.db().execute("Delete From Supply");
        cetak(f);
        QVERIFY(!rpt::Report(kDaftar).isShown());
        QVERIFY(fx.messages.empty());
        semuaTertutup();
    }

    void periodPrintThenAllShowsTheDesignsOwnCaptions()
    {
        Fixture fx;
        TokoLaporan toko(fx);
        fReportPembelianProduk& f = bukaLaporan(fx);
        pilihMode(f.ui.Combo1, 3);
        f.ui.DTPicker1->setDate(QDate(2024, 5, 1));
        f.ui.DTPicker2->setDate(QDate(2024, 5, 2));
        QTest::mouseClick(f.ui.Command1, Qt::LeftButton);
        QCOMPARE(f.ui.ListView1->count(), 2);
        // The print covers the pickers as they stand now, not the listed days.
        f.ui.DTPicker2->setDate(QDate(2024, 5, 3));
        cetak(f);
        auto& r = rpt::Report(kDaftar);
        const rpt::Pagination* p = r.pagination();
        QCOMPARE(kolomCetak(*p, "Text2"), (QStringList{"N-001", "N-002", "O'Brien-7"}));
        const QStringList t = teks(*p);
        for (const char* s : {"Daftar Pembelian Produk Per Periode", "Dari Tanggal", "Sampai Tanggal", "01 Mei 2024",
                              "03 Mei 2024"})
            QVERIFY2(t.contains(QString::fromUtf8(s)), s);
        // "dari" and the page count of the page header are hidden; the page
        // footer still numbers the pages.
        QCOMPARE(diKontrol(*p, 0, "Section2", "Label6"), QStringList{});
        QCOMPARE(diKontrol(*p, 0, "Section2", "Label7"), QStringList{});
        QCOMPARE(diKontrol(*p, 0, "Section3", "Label15"), QStringList{"dari"});
        QCOMPARE(diKontrol(*p, 0, "Section2", "Label1"), QStringList{"Dari Tanggal"});
        QCOMPARE(diKontrol(*p, 0, "Section2", "Label2"), (QStringList{"01 Mei 2024", "03 Mei 2024"}));
        semuaTertutup();

        // A start after the end goes into the query unchanged: an empty report.
        f.ui.DTPicker1->setDate(QDate(2024, 6, 1));
        cetak(f);
        QCOMPARE(r.pagination()->rows()->rowCount(), 0);
        QVERIFY(fx.messages.empty());

        // All purchases while that preview is open: the design's own captions.
        pilihMode(f.ui.Combo1, 0);
        QTest::mouseClick(f.ui.Command1, Qt::LeftButton);
        cetak(f);
        const QStringList t2 = teks(*r.pagination());
        QVERIFY(t2.contains("Daftar Pembelian Produk"));
        QVERIFY(t2.contains("Tanggal "));
        QVERIFY(t2.contains("Halaman"));
        QCOMPARE(diKontrol(*r.pagination(), 0, "Section2", "Label6"), QStringList{"dari"});
        QCOMPARE(diKontrol(*r.pagination(), 0, "Section2", "Label7"), QStringList{"1"});
        QCOMPARE(diKontrol(*r.pagination(), 0, "Section2", "Label1"), QStringList{"Tanggal "});
        QVERIFY(!t2.contains("Dari Tanggal"));
        semuaTertutup();
    }

    void perInvoicePrintTakesTheDoubleClickedPurchase()
    {
        Fixture fx;
        TokoLaporan toko(fx);
        // A second purchase stored under the same number by another supplier.
        TokoLaporan::pembelian(fx, 9, "N-001", "2024-07-01 08:00:00", toko.makmur, 777, 700, 77);
        TokoLaporan::baris(fx, 9, toko.teh, 7, 111, 777);
        fReportPembelianProduk& f = bukaLaporan(fx);
        cari(f, 2, "N-001");
        QCOMPARE(kolom(f.ui.ListView1, 6), (QStringList{"3", "9"}));
        dobelKlik(f.ui.ListView1, 1);
        cetak(f);
        QVERIFY(fx.messages.empty());
        auto& r = rpt::Report(kNota);
        QVERIFY(r.isShown());
        QCOMPARE(r.preview()->windowTitle(), QStringLiteral("Cetak Detail Pembelian Per Nota"));
        const rpt::Pagination* p = r.pagination();
        QCOMPARE(p->orientation(), QPageLayout::Landscape);
        QCOMPARE(diKontrol(*p, 0, "Section2", "Label22"), (QStringList{"N-001", "01 Juli 2024", "PT Makmur"}));
        QCOMPARE(diKontrol(*p, 0, "Section2", "Label25"), (QStringList{"Rp. 777,-", "Rp. 700,-", "Rp. 77,-"}));
        QCOMPARE(kolomCetak(*p, "Text1"), QStringList{"Teh"});
        QCOMPARE(kolomCetak(*p, "Text5"), QStringList{"7"});
        QCOMPARE(kolomCetak(*p, "Text4"), QStringList{"111"});
        QCOMPARE(kolomCetak(*p, "Text6"), QStringList{"777"});
        QCOMPARE(diKontrol(*p, p->pageCount() - 1, "Section5", "Label28"), QStringList{"Rp. 777"});
        semuaTertutup();

        // One million two hundred and fifty thousand: 1.250.000 in the lines'
        // sum, Rp. 1.250.000,- in the header, Rp. 1.250.000 in the footer.
        dobelKlik(f.ui.ListView1, 0);
        cetak(f);
        p = r.pagination();
        QCOMPARE(diKontrol(*p, 0, "Section2", "Label22"), (QStringList{"N-001", "02 Mei 2024", "CV Sumber"}));
        QCOMPARE(diKontrol(*p, 0, "Section2", "Label25"),
                 (QStringList{"Rp. 1.250.000,-", "Rp. 1.250.000,-", "Rp. 0,-"}));
        QCOMPARE(kolomCetak(*p, "Text1"), (QStringList{"Kopi", "Teh"}));
        QCOMPARE(kolomCetak(*p, "Text5"), (QStringList{"10", "2,5"}));
        QCOMPARE(kolomCetak(*p, "Text4"), (QStringList{"100.000", "100.000"}));
        QCOMPARE(kolomCetak(*p, "Text6"), (QStringList{"1.000.000", "250.000"}));
        QCOMPARE(diKontrol(*p, p->pageCount() - 1, "Section5", "Label28"), QStringList{"Rp. 1.250.000"});
        semuaTertutup();

        // The mode switched to "Nomer Nota" after a supplier search: the keyword
        // names no invoice, the print still shows the double-clicked purchase.
        cari(f, 1, "Sumber");
        dobelKlik(f.ui.ListView1, 1);
        QCOMPARE(f.idSupply, kKunciBesar);
        pilihMode(f.ui.Combo1, 2);
        cetak(f);
        QCOMPARE(diKontrol(*r.pagination(), 0, "Section2", "Label22"),
                 (QStringList{"O'Brien-7", "03 Mei 2024", "UD Sumber Jaya"}));
        QCOMPARE(kolomCetak(*r.pagination(), "Text1"), QStringList{"Kopi"});
        QVERIFY(fx.messages.empty());
        semuaTertutup();
    }

    // Amounts stored with decimals (data from elsewhere) print rounded as the
    // list shows them, in the header and in the footer's sum of the lines.
    void perInvoicePrintRoundsAmountsNotWhole()
    {
        Fixture fx;
        TokoLaporan toko(fx);
        TokoLaporan::pembelian(fx, 9, "N-077", "2024-07-01 08:00:00", toko.makmur, 0, 0, 0);
        fx.db().execute("Update Supply Set total_tagihan = 777.5, sudah_bayar = 699.5, kurang_bayar = 77.5 "
                        "Where id_supply = 9");
        TokoLaporan::baris(fx, 9, toko.teh, 7, 111, 0);
        TokoLaporan::baris(fx, 9, toko.kopi, 1, 0, 0);
        fx.db().execute("Update Detail_Supply Set total_harga = 776.5 Where id_supply = 9 And id_barang = ?", {toko.teh});
        fx.db().execute("Update Detail_Supply Set total_harga = 1.25 Where id_supply = 9 And id_barang = ?", {toko.kopi});
        fReportPembelianProduk& f = bukaLaporan(fx);
        cari(f, 2, "N-077");
        dobelKlik(f.ui.ListView1, 0);
        QCOMPARE(f.ui.Text3->text(), QStringLiteral("Rp. 778,-"));
        cetak(f);
        QVERIFY(fx.messages.empty());
        const rpt::Pagination* p = rpt::Report(kNota).pagination();
        QCOMPARE(diKontrol(*p, 0, "Section2", "Label25"), (QStringList{"Rp. 778,-", "Rp. 700,-", "Rp. 78,-"}));
        QCOMPARE(diKontrol(*p, p->pageCount() - 1, "Section5", "Label28"), QStringList{"Rp. 778"});
        semuaTertutup();
    }

    // Another workstation changes the double-clicked purchase before it is
    // printed: nothing is printed under the figures the window still shows
    // (lines of 1.000.000 under a footer of Rp. 1.250.000); the user is told
    // to choose it again, and then header, lines and total agree.
    void perInvoicePrintRefusesAPurchaseChangedSinceTheDoubleClick_data()
    {
        QTest::addColumn<QString>("perubahan");
        QTest::addColumn<QString>("footer");   // after choosing it again; empty: it is gone
        QTest::newRow("a line deleted") << "Delete From Detail_Supply Where id_supply = 3 And jumlah_barang = 2.5"
                                        << "Rp. 1.000.000";
        QTest::newRow("a line's total") << "Update Detail_Supply Set total_harga = 900000 Where jumlah_barang = 10"
                                        << "Rp. 1.150.000";
        QTest::newRow("paid amounts") << "Update Supply Set sudah_bayar = 0, kurang_bayar = 1250000 Where id_supply = 3"
                                      << "Rp. 1.250.000";
        QTest::newRow("supplier renamed") << "Update Supplier Set nm_supplier = 'CV Sumber Baru' Where nm_supplier = "
                                             "'CV Sumber'"
                                          << "Rp. 1.250.000";
        QTest::newRow("purchase gone") << "Delete From Supply Where id_supply = 3" << "";
    }

    void perInvoicePrintRefusesAPurchaseChangedSinceTheDoubleClick()
    {
        QFETCH(QString, perubahan);
        QFETCH(QString, footer);
        Fixture fx;
        TokoLaporan toko(fx);
        fReportPembelianProduk& f = bukaLaporan(fx);
        cari(f, 2, "N-001");
        dobelKlik(f.ui.ListView1, 0);
        QCOMPARE(f.ui.Text3->text(), QStringLiteral("Rp. 1.250.000,-"));
        fx.db().execute(perubahan.toUtf8().constData());
        cetak(f);
        QCOMPARE(fx.messageTexts(),
                 QStringList{"Data pembelian ini telah diubah, atau database telah diganti. Tampilkan lagi data "
                             "pembelian, klik dua kali datanya, lalu cetak lagi."});
        QCOMPARE(fx.messages[0].icon, gui::Icon::Exclamation);
        QCOMPARE(focusName(&f), QStringLiteral("Command1"));
        QVERIFY(!rpt::Report(kNota).isShown());
        semuaTertutup();

        QTest::mouseClick(f.ui.Command1, Qt::LeftButton);
        if (footer.isEmpty()) {
            QCOMPARE(f.ui.ListView1->count(), 0);
            return;
        }
        dobelKlik(f.ui.ListView1, 0);
        cetak(f);
        QCOMPARE(fx.messages.size(), size_t(1));
        const rpt::Pagination* p = rpt::Report(kNota).pagination();
        QVERIFY(p);
        qint64 jumlah = 0;
        for (const QString& t : kolomCetak(*p, "Text6")) jumlah += QString(t).remove('.').toLongLong();
        QCOMPARE(QStringLiteral("Rp. ") + laporan::Jumlah0(jumlah), footer);
        QCOMPARE(diKontrol(*p, p->pageCount() - 1, "Section5", "Label28"), QStringList{footer});
        QCOMPARE(f.ui.Text3->text(), footer + ",-");
        semuaTertutup();
    }

    // The preview as the user sees it: each design's page rendered, its
    // headings over their columns, amounts right-aligned, every text within
    // the landscape page's margins and within its own box.
    void previewPagesLineUpAndFitTheLandscapePage()
    {
        Fixture fx;
        TokoLaporan toko(fx);
        fReportPembelianProduk& f = bukaLaporan(fx);
        cari(f, 0);
        cetak(f);
        dobelKlik(f.ui.ListView1, 0);
        pilihMode(f.ui.Combo1, 2);
        cetak(f);
        struct Kolom {
            const char* judul;
            const char* isi;
        };
        const std::pair<QString, std::vector<Kolom>> desain[] = {
            {kDaftar, {{"Label10", "Text2"}, {"Label13", "Text1"}, {"Label14", "Text3"}, {"Label3", "Text5"},
                       {"Label8", "Text4"}, {"Label9", "Text6"}}},
            {kNota, {{"Label10", "Text1"}, {"Label13", "Text2"}, {"Label14", "Text3"}, {"Label3", "Text4"},
                     {"Label8", "Text5"}, {"Label9", "Text6"}}},
        };
        // One pixel of this image is one twip: text widths in twips.
        QImage ukur(1, 1, QImage::Format_RGB32);
        ukur.setDotsPerMeterX(int(1440 / 0.0254 + 0.5));
        ukur.setDotsPerMeterY(int(1440 / 0.0254 + 0.5));
        for (const auto& [nama, kolom] : desain) {
            const rpt::Pagination* p = rpt::Report(nama).pagination();
            QVERIFY(p);
            const rpt::Design& d = p->design();
            // Wider than a portrait A4 page with its margins, within a landscape one.
            QVERIFY(d.reportWidth + 2 * d.margins > 11906);
            QCOMPARE(p->orientation(), QPageLayout::Landscape);
            const QSizeF kertas = p->paperTwips();
            QVERIFY(kertas.width() > kertas.height());
            for (const Kolom& k : kolom) {
                const rpt::Control* judul = d.pageHeader().control(k.judul);
                const rpt::Control* isi = d.detail().control(k.isi);
                QVERIFY(judul && isi);
                QVERIFY(judul->font.bold);
                QCOMPARE(judul->align, isi->align);
                if (isi->align == Qt::AlignRight)
                    QCOMPARE(isi->left + isi->width, judul->left + judul->width);
                else
                    QCOMPARE(isi->left, judul->left);
            }
            for (const char* jumlah : {"Text4", "Text6"}) QCOMPARE(d.detail().control(jumlah)->align, Qt::AlignRight);
            for (int i = 0; i < p->pageCount(); ++i) {
                for (const rpt::PlacedItem& it : p->page(i).items) {
                    QVERIFY2(it.rect.left() >= d.margins - 1 && it.rect.right() <= kertas.width() - d.margins + 1,
                             qPrintable(it.text));
                    QVERIFY2(it.rect.bottom() <= kertas.height() - d.margins + 1, qPrintable(it.text));
                    if (it.kind != rpt::PlacedItem::Text) continue;
                    const QFontMetricsF fm(rpt::ReportFont(it.font), &ukur);
                    QVERIFY2(fm.horizontalAdvance(it.text) <= it.rect.width() + 15, qPrintable(it.text));
                }
            }
            // Rendered as the preview draws it: nothing painted in the right margin.
            const double skala = 0.05;
            QImage img(int(kertas.width() * skala), int(kertas.height() * skala), QImage::Format_RGB32);
            img.fill(Qt::white);
            {
                QPainter pt(&img);
                rpt::Render(pt, p->page(0), skala);
            }
            const int batas = int((kertas.width() - d.margins) * skala) + 2;
            bool adaIsi = false;
            for (int y = 0; y < img.height(); ++y) {
                for (int x = 0; x < img.width(); ++x) {
                    if (img.pixel(x, y) == qRgb(255, 255, 255)) continue;
                    adaIsi = true;
                    QVERIFY2(x <= batas, qPrintable(nama));
                }
            }
            QVERIFY(adaIsi);
        }
    }
};

SARVEL_TEST_MAIN(CetakLaporanPembelianTest)
#include "test_cetakLaporanPembelian.moc"

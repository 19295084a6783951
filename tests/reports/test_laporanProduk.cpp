// The five product lists of the report menu, driven through the real windows
// as a table over the five: the full list (orphan products never listed), the
// count line, the name search (no category chosen, no match, a quote typed as
// text), the reset on leaving and coming back, and the prints: what each
// print button does with an empty list or keyword, which rows reach the
// preview, the outside component's calls, and the printed pages; a search
// that fails; the stock list's spreadsheet export, and what it refuses.
#include "core/FileProgram.h"
#include "core/Home.h"
#include "platform/report/DataReport.h"
#include "platform/report/DeBarang.h"
#include "platform/ui/KomponenEksternal.h"
#include "reports/products/fReportDataBarang.h"
#include "reports/products/fReportHargaBeliBarang.h"
#include "reports/products/fReportHargaJualProduk.h"
#include "reports/products/fReportHargaNStok.h"
#include "reports/products/fReportStokBarang.h"
#include "shell/fUtama.h"
#include "tests/masterdata/MasterData.h"
#include "tests/reports/Xlsx.h"
#include "tests/support/GantiDatabase.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <functional>
#include <map>

using namespace Module1;

namespace {

// One product list as the tests drive it.
struct Jendela {
    gui::Form* form;
    QComboBox* combo;
    QLineEdit* kataKunci;
    gui::ListView* daftar;
    QLabel* jumlah;
    QPushButton* cari;
    QPushButton* cetak;
};

template <class F>
Jendela jendela(F& f, QLabel* jumlah)
{
    return {&f, f.ui.Combo1, f.ui.Text1, f.ui.ListView1, jumlah, f.ui.Command1, f.ui.Command3};
}

struct Laporan {
    const char* nama;
    const char* akses;
    QAction* (*menu)(fUtama&);
    std::function<Jendela()> buka;   // the instance, once the menu opened it
    bool (*ada)();
    const char* judul;
    const char* item;
    const char* akhiran;
    const char* desain;
    const char* judulPreview;
    QStringList angka;               // the number cells of "Kopi" (beli 1.250.000, jual 0, stok 7)
    const char* kolomNama;           // the design's field for the name
};

const std::vector<Laporan>& laporan()
{
    static const std::vector<Laporan> t = {
        {"fReportDataBarang", "Report Daftar Produk", [](fUtama& w) { return w.ui.mDaftarProduk; },
         [] { auto& f = fReportDataBarang::instance(); return jendela(f, f.ui.Label3); },
         [] { return fReportDataBarang::exists(); }, "Report Daftar Barang", "Nama Barang", " record.",
         "CetakDaftarProduk", "Cetak Daftar Produk", {}, "nm_barang"},
        {"fReportHargaBeliBarang", "Report Daftar Harga Beli Produk", [](fUtama& w) { return w.ui.mDaftarHargaBeli; },
         [] { auto& f = fReportHargaBeliBarang::instance(); return jendela(f, f.ui.Label5); },
         [] { return fReportHargaBeliBarang::exists(); }, "Daftar Harga Beli Produk", "Nama Produk", " Record.",
         "CetakHargaBeliProduk", "Cetak Harga Beli Produk", {"1.250.000"}, "Nm_Barang"},
        {"fReportStokBarang", "Report Daftar Stok Produk", [](fUtama& w) { return w.ui.mDaftarStok; },
         [] { auto& f = fReportStokBarang::instance(); return jendela(f, f.ui.Label5); },
         [] { return fReportStokBarang::exists(); }, "Report Stok Barang", "Nama Barang", " Record.",
         "CetakStokProduk", "Cetak Stok Produk", {"7"}, "nm_barang"},
        {"fReportHargaNStok", "Report Harga dan Stok Produk", [](fUtama& w) { return w.ui.mDaftarHargaDanStok; },
         [] { auto& f = fReportHargaNStok::instance(); return jendela(f, f.ui.Label3); },
         [] { return fReportHargaNStok::exists(); }, "Report Harga dan Stok Produk", "Nama Produk", " record.",
         "CetakHargaDanStokProduk", "Cetak Harga dan Stok Barang", {"1.250.000", "0", "7"}, "nm_barang"},
        {"fReportHargaJualProduk", "Report Daftar Harga Jual Produk", [](fUtama& w) { return w.ui.mDaftarHargaJual; },
         [] { auto& f = fReportHargaJualProduk::instance(); return jendela(f, f.ui.Label5); },
         [] { return fReportHargaJualProduk::exists(); }, "Daftar Harga Jual Produk", "Nama Produk", " Record.",
         "CetakHargaJualProduk", "Cetak Harga Jual Produk", {"0"}, "nm_barang"},
    };
    return t;
}

QStringList semuaAkses()
{
    QStringList a;
    for (const Laporan& l : laporan()) a << l.akses;
    return a;
}

qint64 addProduk(test::Fixture& fx, const QString& nama, qint64 k, qint64 s, qint64 beli, qint64 jual, double stok)
{
    fx.db().execute("Insert Into Barang (nm_barang, id_kategori, id_satuan, stok, harga_beli, harga_jual) "
                    "Values (?, ?, ?, ?, ?, ?)",
                    {nama, k, s, stok, beli, jual});
    return fx.db().lastInsertId();
}

// Three listed products, one whose unit is gone and one whose category is gone.
struct Toko {
    qint64 kopi, teh, oneil;
    explicit Toko(test::Fixture& fx)
    {
        const qint64 k = test::addKategori(fx, "Minuman");
        const qint64 s = test::addSatuan(fx, "Pcs");
        kopi = addProduk(fx, "Kopi", k, s, 1250000, 0, 7);
        addProduk(fx, "Tanpa Satuan", k, 999, 1, 1, 1);
        teh = addProduk(fx, "Teh", k, s, 3000, 3500, 0);
        addProduk(fx, "Tanpa Kategori", 999, s, 1, 1, 1);
        oneil = addProduk(fx, "Susu O'Neil", k, s, 100, 200, 2);
    }
};

// Opens a product list through its menu item, as the signed-in user.
Jendela buka(test::Fixture& fx, const Laporan& l)
{
    fUtama& w = fUtama::existing() && idUser != 0 ? fUtama::instance() : test::mainWindow(fx, semuaAkses());
    l.menu(w)->trigger();
    if (!l.ada()) qFatal("%s did not open", l.nama);
    return l.buka();
}

void cari(const Jendela& j, int kategori, const QString& kata)
{
    j.combo->setCurrentIndex(kategori);
    test::retype(j.kataKunci, kata);
    QTest::keyClick(j.kataKunci, Qt::Key_Return);
}

QString teksJumlah(const Laporan& l, int n)
{
    return QStringLiteral("Jumlah record = ") + QString::number(n) + QString::fromLatin1(l.akhiran);
}

// The texts of a printed page, in drawing order.
QStringList teksHalaman(const rpt::Pagination& p, int halaman)
{
    QStringList out;
    for (const rpt::PlacedItem& it : p.page(halaman).items)
        if (it.kind == rpt::PlacedItem::Text) out << it.text;
    return out;
}

}  // namespace

class LaporanProdukTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { rpt::CloseAllPreviews(); }

    void listsSearchesAndResetsOnReturn()
    {
        for (const Laporan& l : laporan()) {
            test::Fixture fx;
            Toko toko(fx);
            const Jendela j = buka(fx, l);
            const QString nama = QString::fromLatin1(l.nama);

            QCOMPARE(j.form->windowTitle(), QString::fromLatin1(l.judul));
            QVERIFY2(j.form->subWindow() && j.form->subWindow()->isMaximized(), l.nama);
            QCOMPARE(j.combo->count(), 1);
            QCOMPARE(j.combo->itemText(0), QString::fromLatin1(l.item));
            QCOMPARE(j.combo->currentIndex(), -1);
            // Orphan products are neither listed nor counted; the id column is hidden.
            QCOMPARE(test::column(j.daftar), (QStringList{"Kopi", "Teh", "Susu O'Neil"}));
            QStringList sel;
            for (int c = 3; c < 3 + l.angka.size(); ++c) sel << j.daftar->text(0, c);
            QCOMPARE(sel, l.angka);
            const int idKolom = 3 + int(l.angka.size());
            QCOMPARE(j.daftar->text(0, idKolom), QString::number(toko.kopi));
            QVERIFY(j.daftar->isColumnHidden(idKolom));
            QCOMPARE(j.jumlah->text(), teksJumlah(l, 3));

            // No category: told, focus on the category, list unchanged.
            cari(j, -1, QStringLiteral("Teh"));
            QCOMPARE(fx.messageTexts(), QStringList{"Kategori Pencarian Belum Diisi!"});
            QCOMPARE(fx.messages.back().title, QStringLiteral("Informasi"));
            QCOMPARE(test::focusName(j.form), QStringLiteral("Combo1"));
            QCOMPARE(j.daftar->count(), 3);

            // A quote is plain text; the keyword stays selected for the next search.
            cari(j, 0, QStringLiteral("o'n"));
            QCOMPARE(test::column(j.daftar), QStringList{"Susu O'Neil"});
            QCOMPARE(j.jumlah->text(), teksJumlah(l, 1));
            QCOMPARE(test::focusName(j.form), QStringLiteral("Text1"));
            QCOMPARE(j.kataKunci->selectedText(), QStringLiteral("o'n"));

            cari(j, 0, QStringLiteral("Roti"));
            QCOMPARE(j.daftar->count(), 0);
            QCOMPARE(j.jumlah->text(), teksJumlah(l, 0));

            // Leaving for another window and coming back lists everything again.
            cari(j, 0, QStringLiteral("Teh"));
            const Laporan& lain = &l == &laporan()[0] ? laporan()[1] : laporan()[0];
            buka(fx, lain);
            fUtama::instance().ui.mdiArea->setActiveSubWindow(j.form->subWindow());
            QCOMPARE(j.combo->currentIndex(), -1);
            QVERIFY(j.kataKunci->text().isEmpty());
            QCOMPARE(j.daftar->count(), 3);
            QVERIFY2(fx.messages.size() == 1, qPrintable(nama));

            QTest::keyClick(j.kataKunci, Qt::Key_Escape);
            QVERIFY2(!l.ada(), l.nama);
        }
    }

    // Another database put in use (each list meets one of the three ways):
    // the list and its count empty at once, a page drawn included; coming
    // back to the window lists the new database's products only.
    void anotherDatabaseNeverMixesIn()
    {
        const test::CaraGanti cara[] = {test::CaraGanti::Restore, test::CaraGanti::Lokasi, test::CaraGanti::Reset};
        for (size_t i = 0; i < laporan().size(); ++i) {
            const Laporan& l = laporan()[i];
            test::Fixture fx;
            Toko toko(fx);
            const QString lain = test::buatDatabaseLain(fx, QStringLiteral("lain.db"), [&toko](db::Connection& c) {
                c.execute("Insert Into Kategori (id_kategori, nm_kategori) Values (1, 'K')");
                c.execute("Insert Into Satuan (id_satuan, nm_satuan) Values (1, 'S')");
                c.execute("Insert Into Barang (id_barang, nm_barang, id_kategori, id_satuan) Values (?, 'Baru', 1, 1)",
                          {toko.teh});
            });
            const Jendela j = buka(fx, l);
            QCOMPARE(j.daftar->count(), 3);
            test::drawRows(j.daftar, 0);

            // The list is not the active window: it is not read again when the
            // dialog closes.
            test::pergiKeJendelaLain();
            test::gantiDatabase(fx, cara[i % 3], lain);
            QVERIFY(!QTest::currentTestFailed());
            test::drawRows(j.daftar, 0);
            QCOMPARE(j.daftar->count(), 0);
            QCOMPARE(j.jumlah->text(), teksJumlah(l, 0));

            test::kembali(*j.form);
            QCOMPARE(test::column(j.daftar), cara[i % 3] == test::CaraGanti::Reset ? QStringList() : QStringList{"Baru"});
            QTest::keyClick(j.kataKunci, Qt::Key_Escape);
        }
    }

    void emptyTableShowsCountZero()
    {
        for (const Laporan& l : laporan()) {
            test::Fixture fx;
            const Jendela j = buka(fx, l);
            QCOMPARE(j.daftar->count(), 0);
            QCOMPARE(j.jumlah->text(), teksJumlah(l, 0));
        }
    }

    // A search that fails is told and leaves the list empty with a count of
    // 0, never a partial list whose count looks complete.
    void aFailedSearchIsToldAndListsNothing()
    {
        test::Fixture fx;
        Toko toko(fx);
        const Jendela j = buka(fx, laporan()[2]);
        QCOMPARE(j.daftar->count(), 3);
        fx.db().execute("Drop Table Satuan");
        cari(j, 0, QStringLiteral("Teh"));
        QCOMPARE(fx.messages.size(), size_t(1));
        QVERIFY2(fx.lastMessage().startsWith(QStringLiteral("Nomor Error : ")), qPrintable(fx.lastMessage()));
        QCOMPARE(j.daftar->count(), 0);
        QCOMPARE(j.jumlah->text(), teksJumlah(laporan()[2], 0));
    }

    // The count line always counts what the list shows: a read that fails,
    // when the rows are drawn (the database gone from where db.txt points) or
    // when the window lists them again on its activation, is told once and
    // leaves an empty list and a count of 0.
    void aFailedReadIsToldOnceAndLeavesACountOfZero()
    {
        for (const Laporan& l : laporan()) {
            {
                test::Fixture fx;
                const qint64 k = test::addKategori(fx, "Minuman");
                const qint64 s = test::addSatuan(fx, "Pcs");
                {
                    db::Transaction t(fx.db());
                    for (int i = 0; i < 600; ++i) addProduk(fx, QStringLiteral("Produk %1").arg(i), k, s, 1, 1, 1);
                    t.commit();
                }
                const Jendela j = buka(fx, l);
                QApplication::processEvents();
                QCOMPARE(j.daftar->count(), 600);
                fx.moveDbAway();
                test::drawRows(j.daftar, 300);
                QCOMPARE(fx.messages.size(), size_t(1));
                QVERIFY2(fx.lastMessage().startsWith(QStringLiteral("File Database tidak ditemukan di ")),
                         qPrintable(fx.lastMessage()));
                QCOMPARE(j.daftar->count(), 0);
                QCOMPARE(j.jumlah->text(), teksJumlah(l, 0));
            }
            gui::Form::destroyAll();

            test::Fixture fx;
            Toko toko(fx);
            const Jendela j = buka(fx, l);
            QCOMPARE(j.jumlah->text(), teksJumlah(l, 3));
            buka(fx, &l == &laporan()[0] ? laporan()[1] : laporan()[0]);
            fx.db().execute("Drop Table Satuan");
            fUtama::instance().ui.mdiArea->setActiveSubWindow(j.form->subWindow());
            QCOMPARE(fx.messages.size(), size_t(1));
            QVERIFY2(fx.lastMessage().startsWith(QStringLiteral("Nomor Error : ")), qPrintable(fx.lastMessage()));
            QCOMPARE(j.daftar->count(), 0);
            QCOMPARE(j.jumlah->text(), teksJumlah(l, 0));
            gui::Form::destroyAll();
        }
    }

    // A name search ignores case for every letter and takes a keyword of any
    // length the box takes: the list, its count and the print alike.
    void searchIgnoresCaseOfEveryLetterAtAnyLength()
    {
        const QString panjang(30000, QChar(0xC9));   // "É" 30,000 times
        for (const Laporan& l : laporan()) {
            test::Fixture fx;
            Toko toko(fx);
            const qint64 k = fx.db().scalar("Select id_kategori From Kategori");
            const qint64 s = fx.db().scalar("Select id_satuan From Satuan");
            addProduk(fx, QStringLiteral("CAFÉ ÉNAK"), k, s, 1, 1, 1);
            addProduk(fx, panjang, k, s, 1, 1, 1);
            const Jendela j = buka(fx, l);
            rpt::DataReport& r = rpt::Report(QString::fromLatin1(l.desain));
            const std::pair<QString, QString> kasus[] = {{QStringLiteral("café"), QStringLiteral("CAFÉ ÉNAK")},
                                                         {panjang.toLower(), panjang},
                                                         {panjang.toLower() + QStringLiteral("x"), QString()}};
            for (const auto& [kata, nama] : kasus) {
                j.combo->setCurrentIndex(0);
                j.kataKunci->selectAll();
                j.kataKunci->insert(kata);   // pasted
                QTest::keyClick(j.kataKunci, Qt::Key_Return);
                const QStringList harapan = nama.isEmpty() ? QStringList() : QStringList{nama};
                QCOMPARE(test::column(j.daftar), harapan);
                QCOMPARE(j.jumlah->text(), teksJumlah(l, int(harapan.size())));
                if (harapan.isEmpty()) continue;
                QTest::mouseClick(j.cetak, Qt::LeftButton);
                QVERIFY2(r.isShown(), l.desain);
                const auto baris = r.pagination()->rows();
                QCOMPARE(baris->rowCount(), qint64(1));
                QCOMPARE(baris->value(0, baris->column(QString::fromLatin1(l.kolomNama))), nama);
                rpt::CloseAllPreviews();
            }
            QVERIFY2(fx.messages.empty(), qPrintable(fx.messageTexts().join('|')));
            QTest::keyClick(j.kataKunci, Qt::Key_Escape);
        }
    }

    // Amounts that are not whole (data from elsewhere) are rounded, half away
    // from zero, in the list as in the print.
    void amountsAreRoundedInTheListAsInThePrint()
    {
        const std::map<QByteArray, QStringList> harapan = {{"fReportDataBarang", {}},
                                                           {"fReportHargaBeliBarang", {"1.000"}},
                                                           {"fReportStokBarang", {"4"}},
                                                           {"fReportHargaNStok", {"1.000", "1.501", "4"}},
                                                           {"fReportHargaJualProduk", {"1.501"}}};
        for (const Laporan& l : laporan()) {
            test::Fixture fx;
            const qint64 k = test::addKategori(fx, "Minuman");
            const qint64 s = test::addSatuan(fx, "Pcs");
            fx.db().execute("Insert Into Barang (nm_barang, id_kategori, id_satuan, stok, harga_beli, harga_jual) "
                            "Values ('Kopi', ?, ?, 4, 999.5, 1500.75)",
                            {k, s});
            const Jendela j = buka(fx, l);
            const QStringList& angka = harapan.at(l.nama);
            QStringList sel;
            for (int c = 3; c < 3 + angka.size(); ++c) sel << j.daftar->text(0, c);
            QCOMPARE(sel, angka);

            QTest::mouseClick(j.cetak, Qt::LeftButton);
            rpt::DataReport& r = rpt::Report(QString::fromLatin1(l.desain));
            QVERIFY2(r.isShown(), l.desain);
            const QStringList teks = teksHalaman(*r.pagination(), 0);
            for (const QString& a : angka) QVERIFY2(teks.contains(a), qPrintable(a + " | " + teks.join('|')));
            QTest::keyClick(j.kataKunci, Qt::Key_Escape);
        }
    }

    void withoutTheRightItStaysShut()
    {
        test::Fixture fx;
        fUtama& w = test::mainWindow(fx, {QStringLiteral("Data Produk")});
        for (const Laporan& l : laporan()) l.menu(w)->trigger();
        QCOMPARE(fx.messageTexts(), QStringList(5, "Anda tidak diijinkan untuk mengakses menu ini!"));
        QVERIFY(w.ui.mdiArea->subWindowList().isEmpty());
    }

    // Every print of every list: all products, then the last name search;
    // orphans are never printed, the pages are landscape, and the page number
    // stands twice on every page (header and footer).
    void printsAllAndTheSearch()
    {
        for (const Laporan& l : laporan()) {
            test::Fixture fx;
            Toko toko(fx);
            std::vector<int> panggilan;
            gui::KomponenEksternal::setPengamat([&](int m) { panggilan.push_back(m); });
            const Jendela j = buka(fx, l);
            rpt::DataReport& r = rpt::Report(QString::fromLatin1(l.desain));

            QTest::mouseClick(j.cetak, Qt::LeftButton);
            QVERIFY2(r.isShown(), l.desain);
            QCOMPARE(r.caption(), QString::fromLatin1(l.judulPreview));
            const rpt::Pagination* p = r.pagination();
            QCOMPARE(p->rows()->rowCount(), qint64(3));
            const int kolomNama = p->rows()->column(QString::fromLatin1(l.kolomNama));
            QCOMPARE(p->rows()->value(2, kolomNama), QStringLiteral("Susu O'Neil"));
            QCOMPARE(p->orientation(), QPageLayout::Landscape);
            QCOMPARE(p->pageCount(), 1);
            const QStringList teks = teksHalaman(*p, 0);
            QCOMPARE(teks.count(QStringLiteral("Halaman")), 2);
            QCOMPARE(teks.count(QStringLiteral("1")), 4);   // page 1 of 1, twice
            QVERIFY2(teks.contains(QStringLiteral("Kopi")), l.desain);
            QVERIFY(!rpt::DeBarang().byCommand(r.design().command).isOpen());

            cari(j, 0, QStringLiteral("Te"));
            QTest::mouseClick(j.cetak, Qt::LeftButton);
            QCOMPARE(r.pagination()->rows()->rowCount(), qint64(1));
            QCOMPARE(r.pagination()->rows()->value(0, kolomNama), QStringLiteral("Teh"));

            // The outside component: the purchase-price and stock lists call it
            // before every print; the purchase-price list once more on closing.
            const bool komponen = QByteArray(l.nama) == "fReportHargaBeliBarang" ||
                                  QByteArray(l.nama) == "fReportStokBarang";
            QCOMPARE(panggilan, (komponen ? std::vector<int>{1, 1} : std::vector<int>{}));
            QTest::keyClick(j.kataKunci, Qt::Key_Escape);
            if (QByteArray(l.nama) == "fReportHargaBeliBarang") QCOMPARE(panggilan, (std::vector<int>{1, 1, 2}));
            gui::KomponenEksternal::setPengamat({});
            QVERIFY2(fx.messages.empty(), qPrintable(fx.messageTexts().join('|')));
        }
    }

    // What each print button does when there is nothing to print.
    void printRefusals()
    {
        for (const Laporan& l : laporan()) {
            test::Fixture fx;
            Toko toko(fx);
            const Jendela j = buka(fx, l);
            rpt::DataReport& r = rpt::Report(QString::fromLatin1(l.desain));
            const QByteArray nama(l.nama);

            // A search that found nothing.
            cari(j, 0, QStringLiteral("Roti"));
            QTest::mouseClick(j.cetak, Qt::LeftButton);
            QVERIFY2(!r.isShown(), l.nama);
            if (nama == "fReportStokBarang")
                QCOMPARE(fx.messageTexts(), QStringList{"Daftar stok barang masih kosong. Tidak ada data yang akan dicetak..."});
            else
                QVERIFY2(fx.messages.empty(), l.nama);
            if (nama == "fReportDataBarang") QCOMPARE(test::focusName(j.form), QStringLiteral("Text1"));

            // The name category with an empty keyword.
            fx.messages.clear();
            cari(j, 0, QString());
            j.kataKunci->clear();
            QTest::mouseClick(j.cetak, Qt::LeftButton);
            if (nama == "fReportDataBarang") {
                QCOMPARE(fx.messageTexts(), QStringList{"Anda belum melakukan pencarian berdasar nama supplier"});
                QCOMPARE(test::focusName(j.form), QStringLiteral("Text1"));
                QVERIFY(!r.isShown());
            }
            QTest::keyClick(j.kataKunci, Qt::Key_Escape);
        }
    }

    // The stock list's spreadsheet export (no button offers it): all products
    // or the name search, names kept as text, the stock a number, orphans left
    // out; nothing found writes no file.
    void stockListExport()
    {
        test::Fixture fx;
        Toko toko(fx);
        const qint64 k = test::addKategori(fx, "=HYPERLINK(\"x\")");
        const qint64 s = test::addSatuan(fx, "Kg");
        addProduk(fx, "=1+1", k, s, 0, 0, 2.5);
        fReportStokBarang& f = fReportStokBarang::instance();
        f.showStandalone();
        const QString folder = fx.home() + QStringLiteral("/ekspor");
        QVERIFY(QDir().mkpath(folder));
        const QString semua = folder + QStringLiteral("/stok.xlsx");
        QVERIFY(f.EksporExcelSemua(semua));
        const test::Sheet sh = test::readSheet(semua);
        QVERIFY(sh.ok);
        QCOMPARE(sh.text("A1"), QStringLiteral("Laporan Stok Barang"));
        QCOMPARE((QStringList{sh.text("A3"), sh.text("B3"), sh.text("C3"), sh.text("D3")}),
                 (QStringList{"Nama Barang", "Kategori", "Satuan", "Stok Barang"}));
        QCOMPARE((QStringList{sh.text("A4"), sh.text("B4"), sh.text("C4"), sh.text("D4")}),
                 (QStringList{"Kopi", "Minuman", "Pcs", "7"}));
        QCOMPARE(sh.type("D4"), QStringLiteral("n"));
        QCOMPARE(sh.text("A6"), QStringLiteral("Susu O'Neil"));
        QCOMPARE((QStringList{sh.text("A7"), sh.text("B7"), sh.text("D7")}),
                 (QStringList{"=1+1", "=HYPERLINK(\"x\")", "2.5"}));
        QVERIFY(sh.type("A7") != QLatin1String("f") && sh.type("B7") != QLatin1String("f"));
        QVERIFY(sh.text("A8").isEmpty());
        QCOMPARE(sh.widths.value(1), test::storedWidth(40));
        QCOMPARE(sh.widths.value(4), test::storedWidth(20));

        f.polaCari = QStringLiteral("%Teh%");
        const QString cari = folder + QStringLiteral("/cari.xlsx");
        QVERIFY(f.EksporExcelCari(cari));
        const test::Sheet sc = test::readSheet(cari);
        QCOMPARE(sc.text("A4"), QStringLiteral("Teh"));
        QVERIFY(sc.text("A5").isEmpty());

        f.polaCari = QStringLiteral("%Roti%");
        const QString kosong = folder + QStringLiteral("/kosong.xlsx");
        QVERIFY(f.EksporExcelCari(kosong));
        QVERIFY(!QFile::exists(kosong));
        QVERIFY(fx.messages.empty());
    }

    // A read that fails, or a target that is one of the program's own files:
    // told, false, nothing written, and nothing thrown out of the export.
    void stockListExportRefusals_data()
    {
        QTest::addColumn<bool>("cari");
        QTest::addColumn<QString>("tujuan");   // {home}: the program's folder
        QTest::addColumn<QString>("pesan");    // its start; {tujuan}: the target
        QTest::newRow("all: a read that fails") << false << "{home}/ekspor/stok.xlsx" << "Nomor Error : ";
        QTest::newRow("search: a read that fails") << true << "{home}/ekspor/stok.xlsx" << "Nomor Error : ";
        QTest::newRow("all: onto db.key") << false << "{home}/db.key" << "{teks}";
        QTest::newRow("search: onto the database") << true << "{home}/sarvel.db" << "{teks}";
    }
    void stockListExportRefusals()
    {
        QFETCH(bool, cari);
        QFETCH(QString, tujuan);
        QFETCH(QString, pesan);
        test::Fixture fx;
        Toko toko(fx);
        QVERIFY(QDir().mkpath(fx.home() + QStringLiteral("/ekspor")));
        tujuan.replace(QStringLiteral("{home}"), fx.home());
        pesan.replace(QStringLiteral("{teks}"),
                      FileProgram::Teks() + QLatin1Char('\r') + QDir::toNativeSeparators(tujuan));
        if (pesan.startsWith(QStringLiteral("Nomor Error"))) fx.db().execute("Drop Table Satuan");
        fx.closeDb();
        const QByteArray kunci = Home::databasePassword();
        QFile db(fx.dbPath());
        QVERIFY(db.open(QIODevice::ReadOnly));
        const QByteArray data = db.readAll();
        db.close();

        fReportStokBarang& f = fReportStokBarang::instance();
        f.polaCari = QStringLiteral("%");
        QString err;
        QVERIFY(!(cari ? f.EksporExcelCari(tujuan, &err) : f.EksporExcelSemua(tujuan, &err)));
        QCOMPARE(fx.messages.size(), size_t(1));
        QVERIFY2(fx.lastMessage().startsWith(pesan), qPrintable(fx.lastMessage()));
        QVERIFY(err.isEmpty());
        QVERIFY(!koneksi.isOpen());
        QVERIFY(!QFile::exists(fx.home() + QStringLiteral("/ekspor/stok.xlsx")));
        QCOMPARE(Home::databasePassword(), kunci);
        QVERIFY(db.open(QIODevice::ReadOnly));
        QCOMPARE(db.readAll(), data);
    }
};

SARVEL_TEST_MAIN(LaporanProdukTest)
#include "test_laporanProduk.moc"

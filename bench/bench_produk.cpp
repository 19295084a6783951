// The master-data product lists on a large shop's database (100,000
// products by default):
// - the product, price and opening-stock windows and the product lookup,
//   each opened to its first screen painted (the product window's list
//   stands at its end), beside the bare count of the products and one screen
//   of its rows on a connection of their own; the heap the open window holds,
//   beside the same window on an empty database; any screen of its list
//   reached (scrolled to and painted);
// - the product window's full list (the click on "&Refresh" to the filled
//   list, events processed) and a name search (Enter in the name box to the
//   filled list), each beside the bare SQLCipher query that fetches the same
//   rows: open the file, step over every row reading its fields, close; and
//   the same query on a connection kept open. The runs alternate window and
//   bare query, so a busy machine slows both alike; the figures are medians.
//   Each search starts from the full list and each full list from a search
//   result, as a user alternates them.
//
// - type-ahead in the product window's full list (a key typed into the list,
//   events processed): Home, then a letter no product starts with ("z"), a
//   letter the next products start with ("m"), and a letter only a product
//   far down the list starts with (for it, the product at nine tenths of the
//   list is given a name starting with "Zaitun" while it is measured, and
//   its name back after); beside the same keys typed into a list holding its
//   rows (addRows of the same names).
//
//   bench_produk [runs] [products] [folder]
// A folder that already holds a filled database is used as it is (and kept),
// so the generation runs once.
#include "bench/IsiToko.h"
#include "bench/UkurDaftar.h"
#include "core/Home.h"
#include "core/Module1.h"
#include "core/Pesan.h"
#include "core/Setup.h"
#include "masterdata/fDaftarBarang.h"
#include "masterdata/fHarga.h"
#include "masterdata/fStokAwal.h"
#include "masterdata/fBarang.h"
#include "platform/ui/Application.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MsgBox.h"

#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QThread>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using bench::median;
using bench::timeMs;

const char* const kDaftar =
    "Select B.id_barang, B.nm_barang, K.nm_kategori, S.nm_satuan From Barang B, Kategori K, Satuan S"
    " Where B.id_kategori = K.id_kategori And B.id_satuan = S.id_satuan Order By B.id_barang";
const char* const kCari =
    "Select B.id_barang, B.nm_barang, K.nm_kategori, S.nm_satuan From Barang B, Kategori K, Satuan S"
    " Where B.id_kategori = K.id_kategori And B.id_satuan = S.id_satuan And B.nm_barang Like ?"
    " Order By B.id_barang";

// The bare query: every row stepped over and its fields read as SQLite gives
// them; the number of rows.
qint64 bare(sqlite3* h, const char* sql, const QByteArray& pola)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, sql, -1, &st, nullptr);
    if (!pola.isEmpty()) sqlite3_bind_text(st, 1, pola.constData(), int(pola.size()), SQLITE_STATIC);
    qint64 rows = 0, bytes = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        bytes += sqlite3_column_int64(st, 0);
        for (int c = 1; c < 4; ++c) {
            sqlite3_column_text(st, c);
            bytes += sqlite3_column_bytes(st, c);
        }
        ++rows;
    }
    sqlite3_finalize(st);
    if (bytes == 0) std::fprintf(stderr, "nothing read\n");
    return rows;
}

void enter(QWidget* w)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

void tekan(QWidget* w, int key, const QString& teks = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, teks);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, teks);
    QApplication::sendEvent(w, &release);
}

// Home, then the letter typed, runs times: the median ms of the letter (to
// the list repainted), and the row it landed on. The first letter starts a
// new search; the same letter again looks for it from the row after the
// current one, which after Home is the same search.
std::pair<double, int> ketikDariAwal(gui::ListView* lv, char huruf, int runs)
{
    QThread::msleep(unsigned(QApplication::keyboardInputInterval() + 50));
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        tekan(lv, Qt::Key_Home);
        QApplication::processEvents();
        ms.push_back(timeMs([&] {
            tekan(lv, Qt::Key_A + (huruf - 'a'), QString(QLatin1Char(huruf)));
            QApplication::processEvents();
        }));
    }
    return {median(ms), lv->selectedRow()};
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    gui::Application app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const int produk = argc > 2 ? std::max(1, std::atoi(argv[2])) : 100000;
    Pesan::InstallErrorReporter();
    gui::setMsgBoxHandler([](const gui::MsgBoxCall& c) {
        std::fprintf(stderr, "message: %s\n", qPrintable(c.text));
        return gui::Answer::No;
    });

    QTemporaryDir dir, kosong;
    Setup::layOutHome(kosong.path());
    const double genS = bench::SiapkanFolder(argc > 3 ? QString::fromLocal8Bit(argv[3]) : dir.path(), produk);
    const QByteArray path = QFile::encodeName(Home::defaultDatabasePath());
    Module1::BukaKoneksi();
    const qint64 nBarang = Module1::koneksi.scalar("Select count(*) From Barang");
    Module1::TutupKoneksi();
    std::printf("database: %lld products, %.0f MB%s\n", nBarang, double(QFile(path).size()) / 1e6,
                genS > 0 ? qPrintable(QStringLiteral(" (generated in %1 s)").arg(genS, 0, 'f', 1)) : "");

    // ---- each window opened to its first screen, and the heap it holds
    {
        const auto layar = [](const char* angka, bool akhir) {
            return "Select B.id_barang, B.nm_barang, K.nm_kategori, S.nm_satuan" + QByteArray(angka) +
                   " From Barang B Inner Join Kategori K On K.id_kategori = B.id_kategori"
                   " Inner Join Satuan S On S.id_satuan = B.id_satuan Order By B.id_barang" +
                   (akhir ? " Desc" : "") + " Limit 40";
        };
        const std::vector<bench::JendelaDaftar> buka = {
            {"fBarang", [] { return &fBarang::instance(); },
             [](gui::Form* f) { return static_cast<fBarang*>(f)->ui.ListView1; }, layar("", true)},
            {"fHarga", [] { return &fHarga::instance(); },
             [](gui::Form* f) { return static_cast<fHarga*>(f)->ui.ListView1; },
             layar(", B.harga_beli, B.harga_jual", false)},
            {"fStokAwal", [] { return &fStokAwal::instance(); },
             [](gui::Form* f) { return static_cast<fStokAwal*>(f)->ui.ListView1; }, layar(", B.stok", false)},
            {"fDaftarBarang", [] { return &fDaftarBarang::instance(); },
             [](gui::Form* f) { return static_cast<fDaftarBarang*>(f)->ui.ListView1; },
             layar(", B.stok, B.harga_beli, B.harga_jual", false)},
        };
        std::printf("\nopened to the first screen, runs %d (medians)\n", runs);
        bench::CetakKeteranganBuka();
        bench::CetakJudulBuka();
        for (const bench::JendelaDaftar& j : buka) bench::CetakBuka(j, bench::UkurBuka(j, runs, kosong.path()));
        std::printf("\n");
    }
    const QByteArray key = bench::kunciMentah();
    const QByteArray kata = bench::KataCari(0).toUtf8();
    const QByteArray pola = "%" + kata + "%";

    fBarang& f = fBarang::instance();
    f.resize(900, 700);
    f.showStandalone();   // loads and fills the list once
    QApplication::processEvents();
    const int semua = f.ui.ListView1->count();

    std::vector<double> winList, winCari, bareList, bareCari, warmList, warmCari, ratioList, ratioCari;
    qint64 n1 = 0, n2 = 0;
    int ketemu = 0;
    sqlite3* warm = bench::bukaMentah(path, key);
    for (int i = 0; i < runs; ++i) {
        winList.push_back(timeMs([&] {
            f.ui.Command3->click();
            QApplication::processEvents();
        }));
        bareList.push_back(timeMs([&] {
            sqlite3* h = bench::bukaMentah(path, key);
            n1 = bare(h, kDaftar, {});
            sqlite3_close(h);
        }));
        warmList.push_back(timeMs([&] { bare(warm, kDaftar, {}); }));
        f.ui.Text1->setText(QString::fromUtf8(kata));
        winCari.push_back(timeMs([&] {
            enter(f.ui.Text1);
            QApplication::processEvents();
        }));
        ketemu = f.ui.ListView1->count();
        bareCari.push_back(timeMs([&] {
            sqlite3* h = bench::bukaMentah(path, key);
            n2 = bare(h, kCari, pola);
            sqlite3_close(h);
        }));
        warmCari.push_back(timeMs([&] { bare(warm, kCari, pola); }));
        ratioList.push_back(winList.back() / bareList.back());
        ratioCari.push_back(winCari.back() / bareCari.back());
    }
    sqlite3_close(warm);

    std::printf("runs %d, search for \"%s\"\n", runs, kata.constData());
    std::printf("                                   full list     search\n");
    std::printf("rows listed                        %9d  %9d\n", semua, ketemu);
    std::printf("bare query rows                    %9lld  %9lld\n", n1, n2);
    std::printf("window, click to filled list (ms)  %9.1f  %9.1f\n", median(winList), median(winCari));
    std::printf("bare query, open+step+close (ms)   %9.1f  %9.1f\n", median(bareList), median(bareCari));
    std::printf("bare query, open connection (ms)   %9.1f  %9.1f\n", median(warmList), median(warmCari));
    std::printf("window / bare, run by run          %9.2f  %9.2f\n", median(ratioList), median(ratioCari));
    std::printf("window / bare, open connection     %9.2f  %9.2f\n", median(winList) / median(warmList),
                median(winCari) / median(warmCari));

    // ---- type-ahead: the window's full list beside a list holding its rows
    f.ui.Command3->click();
    QApplication::processEvents();
    gui::ListView* daftar = f.ui.ListView1;
    daftar->setFocus();
    const int jauh = daftar->count() * 9 / 10;
    const qint64 idJauh = daftar->key(jauh);
    QString namaJauh;
    std::vector<gui::ListModel::Row> baris;
    {
        Module1::BukaKoneksi();
        namaJauh = Module1::koneksi.query("Select nm_barang From Barang Where id_barang = ?", {idJauh})(0).toString();
        baris.reserve(size_t(daftar->count()));
        db::Statement st = Module1::koneksi.prepare("Select id_barang, nm_barang From Barang Order By id_barang");
        int r = 0;
        while (st.step() && r < daftar->count())
            if (st.columnInt64(0) == daftar->key(r)) {
                baris.push_back({{st.columnText(1)}, 1});
                ++r;
            }
        Module1::TutupKoneksi();
    }
    gui::ListView semuaBaris;
    semuaBaris.setColumns({{QStringLiteral("Nama"), 4000}});
    semuaBaris.resize(daftar->size());
    semuaBaris.addRows(std::move(baris));
    semuaBaris.show();
    QApplication::processEvents();

    std::printf("\ntype-ahead, runs %d (medians): Home, then the letter, to the list repainted\n", runs);
    std::printf("                                   list by keys      list of rows\n");
    std::printf("                                   ms      row       ms      row\n");
    const auto cetak = [&](const char* judul, char huruf) {
        const auto [msKunci, barisKunci] = ketikDariAwal(daftar, huruf, runs);
        const auto [msBaris, barisBaris] = ketikDariAwal(&semuaBaris, huruf, runs);
        std::printf("%-30s %8.2f %8d %8.2f %8d%s\n", judul, msKunci, barisKunci, msBaris, barisBaris,
                    barisKunci == barisBaris ? "" : "  (rows differ)");
    };
    cetak("\"z\": no product", 'z');
    cetak("\"m\": the next products", 'm');
    {
        const QString nama = QStringLiteral("Zaitun ") + namaJauh;
        db::Connection c;
        Module1::BukaKoneksiDiam(c);
        c.execute("Update Barang Set nm_barang = ? Where id_barang = ?", {nama, idJauh});
        semuaBaris.setText(jauh, 0, nama);
        cetak(qPrintable(QStringLiteral("\"z\": one product, row %1").arg(jauh)), 'z');
        c.execute("Update Barang Set nm_barang = ? Where id_barang = ?", {namaJauh, idJauh});
    }
    f.unload();
    return 0;
}

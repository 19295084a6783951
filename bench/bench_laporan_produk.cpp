// The five product lists of the report menu on a large shop's database
// (100,000 products by default):
// - each window opened (its activation lists every product) to its first
//   screen painted, beside the bare count of the products and one screen of
//   its rows on a connection of their own; the heap the open window holds,
//   beside the same window on an empty database; any screen of its list
//   reached (scrolled to and painted);
// - each window's full list again (its activation, from the other window
//   active to the filled list, events processed) beside the bare SQLCipher
//   query that fetches every row on an open connection;
// - the print of every product: the click to the first page drawn, then
//   pages reached at random (laid out and drawn), and the memory the preview
//   adds.
// The runs alternate window and bare query, so a busy machine slows both
// alike; the figures are medians.
//
//   bench_laporan_produk [runs] [products] [folder] [daftar]
// A folder that already holds a filled database is used as it is (and kept),
// so the generation runs once; "daftar" stops before the prints.
#include "bench/IsiToko.h"
#include "bench/UkurDaftar.h"
#include "core/Home.h"
#include "core/Module1.h"
#include "core/Pesan.h"
#include "core/Setup.h"
#include "platform/report/DataReport.h"
#include "platform/ui/Application.h"
#include "platform/ui/MsgBox.h"
#include "reports/products/fReportDataBarang.h"
#include "reports/products/fReportHargaBeliBarang.h"
#include "reports/products/fReportHargaJualProduk.h"
#include "reports/products/fReportHargaNStok.h"
#include "reports/products/fReportStokBarang.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstring>
#include <memory>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using bench::median;
using bench::timeMs;

qint64 bare(sqlite3* h, const QByteArray& sql)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, sql.constData(), -1, &st, nullptr);
    qint64 rows = 0, bytes = 0;
    const int n = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < n; ++c) {
            sqlite3_column_text(st, c);
            bytes += sqlite3_column_bytes(st, c);
        }
        ++rows;
    }
    sqlite3_finalize(st);
    if (bytes == 0) std::fprintf(stderr, "nothing read\n");
    return rows;
}

struct Jendela {
    const char* nama;
    gui::Form* form;
    gui::ListView* daftar;
    QPushButton* cetak;
    const char* desain;
    QByteArray angka;   // the number columns the list reads
};

template <class F>
Jendela jendela(const char* nama, const char* desain, const char* angka)
{
    F& f = F::instance();
    return {nama, &f, f.ui.ListView1, f.ui.Command3, desain, angka};
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    gui::Application app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    const int produk = argc > 2 ? std::max(1, std::atoi(argv[2])) : 100000;
    const bool daftarSaja = argc > 4 && std::strcmp(argv[4], "daftar") == 0;
    Pesan::InstallErrorReporter();
    gui::setMsgBoxHandler([](const gui::MsgBoxCall& c) {
        std::fprintf(stderr, "message: %s\n", qPrintable(c.text));
        return gui::Answer::No;
    });

    QTemporaryDir tmp, kosong;
    Setup::layOutHome(kosong.path());
    const double genS = bench::SiapkanFolder(argc > 3 ? QString::fromLocal8Bit(argv[3]) : tmp.path(), produk);
    const QByteArray path = QFile::encodeName(Home::defaultDatabasePath());
    Module1::BukaKoneksi();
    const qint64 nBarang = Module1::koneksi.scalar("Select count(*) From Barang");
    Module1::TutupKoneksi();
    std::printf("database: %lld products, %.0f MB%s\n", nBarang, double(QFile(path).size()) / 1e6,
                genS > 0 ? qPrintable(QStringLiteral(" (generated in %1 s)").arg(genS, 0, 'f', 1)) : "");

    // ---- each window opened to its first screen, and the heap it holds
    {
        const auto daftar = [](const char* angka) {
            return "Select B.id_barang, B.nm_barang, K.nm_kategori, S.nm_satuan" + QByteArray(angka) +
                   " From Barang B Inner Join Kategori K On K.id_kategori = B.id_kategori"
                   " Inner Join Satuan S On S.id_satuan = B.id_satuan Order By B.id_barang Limit 40";
        };
        const auto lv = [](auto* f) { return f->ui.ListView1; };
        const std::vector<bench::JendelaDaftar> buka = {
            {"fReportDataBarang", [] { return &fReportDataBarang::instance(); },
             [lv](gui::Form* f) { return lv(static_cast<fReportDataBarang*>(f)); }, daftar("")},
            {"fReportHargaBeliBarang", [] { return &fReportHargaBeliBarang::instance(); },
             [lv](gui::Form* f) { return lv(static_cast<fReportHargaBeliBarang*>(f)); }, daftar(", B.harga_beli")},
            {"fReportStokBarang", [] { return &fReportStokBarang::instance(); },
             [lv](gui::Form* f) { return lv(static_cast<fReportStokBarang*>(f)); }, daftar(", B.stok")},
            {"fReportHargaNStok", [] { return &fReportHargaNStok::instance(); },
             [lv](gui::Form* f) { return lv(static_cast<fReportHargaNStok*>(f)); },
             daftar(", B.harga_beli, B.harga_jual, B.stok")},
            {"fReportHargaJualProduk", [] { return &fReportHargaJualProduk::instance(); },
             [lv](gui::Form* f) { return lv(static_cast<fReportHargaJualProduk*>(f)); }, daftar(", B.harga_jual")},
        };
        std::printf("\nopened to the first screen, runs %d (medians)\n", runs);
        bench::CetakKeteranganBuka();
        bench::CetakJudulBuka();
        for (const bench::JendelaDaftar& j : buka) bench::CetakBuka(j, bench::UkurBuka(j, runs, kosong.path()));
    }
    sqlite3* h = bench::bukaMentah(path, bench::kunciMentah());

    std::vector<Jendela> semua = {
        jendela<fReportDataBarang>("fReportDataBarang", "CetakDaftarProduk", ""),
        jendela<fReportHargaBeliBarang>("fReportHargaBeliBarang", "CetakHargaBeliProduk", ", B.harga_beli"),
        jendela<fReportStokBarang>("fReportStokBarang", "CetakStokProduk", ", B.stok"),
        jendela<fReportHargaNStok>("fReportHargaNStok", "CetakHargaDanStokProduk", ", B.harga_beli, B.harga_jual, B.stok"),
        jendela<fReportHargaJualProduk>("fReportHargaJualProduk", "CetakHargaJualProduk", ", B.harga_jual"),
    };
    for (Jendela& j : semua) {
        j.form->resize(900, 600);
        j.form->showStandalone();
    }
    QApplication::processEvents();

    std::printf("\nfull list on activation (runs %d), beside every row read bare on an open connection\n", runs);
    std::printf("%-24s %8s %10s %10s %7s\n", "window", "rows", "list ms", "bare ms", "ratio");
    for (size_t i = 0; i < semua.size(); ++i) {
        Jendela& j = semua[i];
        gui::Form* lain = semua[(i + 1) % semua.size()].form;
        const QByteArray sql = "Select B.id_barang, B.nm_barang, K.nm_kategori, S.nm_satuan" + j.angka +
                               " From Barang B Inner Join Kategori K On K.id_kategori = B.id_kategori"
                               " Inner Join Satuan S On S.id_satuan = B.id_satuan Order By B.id_barang";
        std::vector<double> win, raw, ratio;
        qint64 n = 0;
        for (int r = 0; r < runs; ++r) {
            gui::Form::setActiveForm(lain);
            win.push_back(timeMs([&] {
                gui::Form::setActiveForm(j.form);
                QApplication::processEvents();
            }));
            raw.push_back(timeMs([&] { n = bare(h, sql); }));
            ratio.push_back(win.back() / raw.back());
        }
        std::printf("%-24s %8d %10.1f %10.1f %7.2f\n", j.nama, j.daftar->count(), median(win), median(raw),
                    median(ratio));
        if (n != j.daftar->count()) std::printf("  (bare query gave %lld rows)\n", n);
    }

    if (daftarSaja) {
        sqlite3_close(h);
        for (Jendela& j : semua) j.form->unload();
        return 0;
    }
    std::printf("\nprint of every product: click to first page drawn; random pages laid out and drawn\n");
    std::printf("%-24s %7s %10s %12s %12s %10s\n", "design", "pages", "first ms", "page med ms", "page max ms",
                "added MB");
    QImage kanvas(1123, 794, QImage::Format_ARGB32_Premultiplied);
    for (Jendela& j : semua) {
        gui::Form::setActiveForm(j.form);
        QApplication::processEvents();
        const double rss0 = bench::rssMB();
        rpt::DataReport& r = rpt::Report(QString::fromLatin1(j.desain));
        const double pertama = timeMs([&] {
            j.cetak->click();
            QApplication::processEvents();
        });
        const rpt::Pagination* p = r.pagination();
        std::vector<double> halaman;
        auto* acak = QRandomGenerator::global();
        for (int k = 0; k < 50 && p; ++k) {
            const int idx = int(acak->bounded(p->pageCount()));
            halaman.push_back(timeMs([&] {
                kanvas.fill(Qt::white);
                QPainter pt(&kanvas);
                rpt::Render(pt, p->page(idx), 1123.0 / p->paperTwips().width());
            }));
        }
        const double maks = halaman.empty() ? 0 : *std::max_element(halaman.begin(), halaman.end());
        std::printf("%-24s %7d %10.1f %12.2f %12.2f %10.1f\n", j.desain, p ? p->pageCount() : 0, pertama,
                    halaman.empty() ? 0 : median(halaman), maks, bench::rssMB() - rss0);
        r.closePreview();
        QApplication::processEvents();
    }
    sqlite3_close(h);
    for (Jendela& j : semua) j.form->unload();
    return 0;
}

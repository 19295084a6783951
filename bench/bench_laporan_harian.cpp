// The payables report and the daily sales summary on a large shop's database
// (100,000 purchases, a sales history of `sales` sales):
// - opening the payables report (every list and total it fills on loading)
//   beside the same statements run bare on SQLCipher, one statement each, on
//   a connection kept open;
// - the daily summary opened to its first screen painted (both lists and both
//   totals), beside the bare statements that give the same screen (the
//   opening's counts, the totals, one screen of each list); the heap the open
//   window holds beside the same window on an empty database; any screen of
//   either list reached (scrolled to and painted);
// - its search by day (the day of the last sale) and by month (that month of
//   every year), to the first screen painted, beside the same queries run
//   bare (whole lists). Runs alternate window and bare statements; the
//   figures are medians.
// - the longest statement of the summary's opening and searches (how long
//   one of them holds the database), the page reads of its lists included.
// - two tills storing sales (bench/Kasir.h), first alone, then while the
//   summary opens and searches by month, and, for comparison, while its
//   opening statements run bare (each in one statement): the longest save
//   begun meanwhile.
// - the sales report's period search over the last year, with the date index
//   and without it.
//
//   bench_laporan_harian [runs] [sales] [folder] [tanpa-indeks]
// A folder that already holds a filled database is used as it is (and kept),
// so the slow generation runs once. A kept database made before the date index
// gets it, as a new one has it; with "tanpa-indeks" the index is dropped
// instead, to time the windows as on such a database.
#include "bench/IsiPembelian.h"
#include "bench/IsiPenjualan.h"
#include "bench/IsiToko.h"
#include "bench/Kasir.h"
#include "bench/UkurDaftar.h"
#include "core/Home.h"
#include "core/Module1.h"
#include "core/Pesan.h"
#include "core/Tanggal.h"
#include "platform/ui/Application.h"
#include "platform/ui/MsgBox.h"
#include "reports/transactions/fReportDailySales.h"
#include "reports/transactions/fReportHutang.h"
#include "reports/transactions/fReportPenjualanProduk.h"

#include <QFile>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

namespace {

using bench::Clock;
using bench::median;
using bench::timeMs;

// Steps over every row of sql, reading every field; binds the given texts.
qint64 langkah(sqlite3* h, const char* sql, const std::vector<QByteArray>& params = {})
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, sql, -1, &st, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(h));
        return 0;
    }
    for (size_t i = 0; i < params.size(); ++i)
        sqlite3_bind_text(st, int(i + 1), params[i].constData(), int(params[i].size()), SQLITE_TRANSIENT);
    qint64 rows = 0;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(st); ++c) sqlite3_column_text(st, c);
        ++rows;
    }
    if (rc != SQLITE_DONE) std::fprintf(stderr, "step: %s\n", sqlite3_errmsg(h));
    sqlite3_finalize(st);
    return rows;
}

const char* const kRingkasan =
    "Select B.nm_barang, K.nm_kategori, T.nm_satuan, M.qty, M.total_pendapatan From "
    "(Select I.id_barang, Sum(I.cacah_jual) As qty, Sum(I.total) As total_pendapatan From "
    "(Select D.id_barang, D.cacah_jual, D.cacah_jual * D.harga_satuan As total %1) I Group By I.id_barang) M "
    "Inner Join Barang B On B.id_barang = M.id_barang Inner Join Kategori K On K.id_kategori = B.id_kategori "
    "Inner Join Satuan T On T.id_satuan = B.id_satuan";

const char* const kDaftarSales = "Select S.id_sales, S.no_nota, S.tgl_jual, C.nm_customer, S.total_harga From Sales S "
                                 "Inner Join Customer C On C.id_customer = S.id_customer ";

void bareHutang(sqlite3* h)
{
    langkah(h, "Select count(*) From Supply Where kurang_bayar <> 0");
    langkah(h, "Select S1.id_supply, S1.no_nota, S1.tgl_nota, S2.nm_supplier, S1.total_tagihan, S1.sudah_bayar, "
               "S1.kurang_bayar From Supply S1 Inner Join Supplier S2 On S2.id_supplier = S1.id_supplier "
               "Where S1.kurang_bayar <> 0 Order By S1.id_supply");
    langkah(h, "Select count(*) From Supply Where kurang_bayar <> 0");
    langkah(h, "Select Sum(kurang_bayar) From Supply");
}

// The daily summary's opening, each list and total one statement; with
// batas " Limit 40", its first screen: the opening's counts, the totals and
// one screen of each list (the per-product summary's first screen needs every
// line added up).
void bareHarian(sqlite3* h, const QByteArray& batas = {})
{
    langkah(h, "Select count(*) From Sales");
    langkah(h, (QByteArray(kDaftarSales) + "Order By S.id_sales" + batas).constData());
    langkah(h, "Select Sum(total_harga) From Sales");
    langkah(h, "Select count(*) From Detail_Sales");
    langkah(h, (QString::fromLatin1(kRingkasan).arg(QStringLiteral("From Detail_Sales D Inner Join Sales S On S.id_sales = D.id_sales")) +
                " Order By B.id_barang" + QString::fromLatin1(batas))
                   .toLatin1()
                   .constData());
    langkah(h, "Select Sum(total_harga) From Detail_Sales");
}

// A day: counted once, then the list, the total, the summary and its total.
void bareHari(sqlite3* h, const QByteArray& awal, const QByteArray& akhir)
{
    const QByteArray ringkasan =
        QString::fromLatin1(kRingkasan)
            .arg(QStringLiteral("From Sales S Cross Join Detail_Sales D On D.id_sales = S.id_sales "
                                "Where S.tgl_jual Between ? And ?"))
            .toLatin1();
    langkah(h, "Select count(*) From Sales Where tgl_jual Between ? And ?", {awal, akhir});
    langkah(h, (QByteArray(kDaftarSales) + "Where S.tgl_jual Between ? And ? Order By S.id_sales").constData(),
            {awal, akhir});
    langkah(h, "Select Sum(total_harga) From Sales Where tgl_jual Between ? And ?", {awal, akhir});
    langkah(h, (ringkasan + " Order By B.id_barang").constData(), {awal, akhir});
    langkah(h, ("Select Sum(R.total_pendapatan) From (" + ringkasan + ") R").constData(), {awal, akhir});
}

// A month of every year: counted once, then the list and the total.
void bareBulan(sqlite3* h, const QByteArray& bulan)
{
    const char* filter = "Cast(strftime('%m', S.tgl_jual) As Integer) = Cast(? As Integer)";
    langkah(h, (QByteArray("Select count(*) From Sales S Where ") + filter).constData(), {bulan});
    langkah(h, (QByteArray(kDaftarSales) + "Where " + filter + " Order By S.id_sales").constData(), {bulan});
    langkah(h, (QByteArray("Select Sum(S.total_harga) From Sales S Where ") + filter).constData(), {bulan});
}

// The statements the program runs on the connections it opens (recorded
// while `catat` is set): their text and how long each took from its first
// step to its end, which is how long it held the database.
struct Pernyataan {
    QString sql;
    double ms;
};
std::atomic<std::vector<Pernyataan>*> catat{nullptr};

int jejak(unsigned, void*, void* p, void* x)
{
    if (std::vector<Pernyataan>* c = catat)
        c->push_back({QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(p))),
                      double(*static_cast<sqlite3_int64*>(x)) / 1e6});
    return 0;
}

int pasangJejak(sqlite3* db, char**, const void*)
{
    sqlite3_trace_v2(db, SQLITE_TRACE_PROFILE, &jejak, nullptr);
    return SQLITE_OK;
}

// The longest statement of an operation run `runs` times, as "ms (of the
// statements one run takes): the start of its text".
QString terlama(const std::vector<Pernyataan>& p, int runs)
{
    const auto m = std::max_element(p.begin(), p.end(), [](const auto& a, const auto& b) { return a.ms < b.ms; });
    if (m == p.end()) return QStringLiteral("none");
    return QStringLiteral("%1 ms (of %2 statements): %3")
        .arg(m->ms, 0, 'f', 1)
        .arg(p.size() / size_t(runs))
        .arg(m->sql.left(110));
}

bool adaIndeks(sqlite3* h)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, "Select count(*) From sqlite_master Where type = 'index' And name = 'Sales_tgl'", -1, &st,
                       nullptr);
    const bool ada = sqlite3_step(st) == SQLITE_ROW && sqlite3_column_int(st, 0) > 0;
    sqlite3_finalize(st);
    return ada;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    gui::Application app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const int sales = argc > 2 ? std::max(1, std::atoi(argv[2])) : 200000;
    const bool tanpaIndeks = argc > 4 && std::strcmp(argv[4], "tanpa-indeks") == 0;
    Pesan::InstallErrorReporter();
    gui::setMsgBoxHandler([](const gui::MsgBoxCall& c) {
        std::fprintf(stderr, "message: %s\n", qPrintable(c.text));
        return gui::Answer::Ok;
    });

    const bench::Folder folder(argc > 3 ? argv[3] : nullptr);
    const QString& dir = folder.path();
    const double genS = bench::BukaAtauBuat(dir, [&](db::Connection& c) {
        bench::IsiPembelian(c, 100000);
        bench::IsiPenjualan(c, sales);
    });

    Module1::BukaKoneksi();   // the first opening derives and keeps the raw key, as in the program
    Module1::TutupKoneksi();
    const QByteArray path = QFile::encodeName(Home::defaultDatabasePath());
    const QByteArray key = bench::kunciMentah();
    sqlite3* w = bench::bukaMentah(path, key);
    const auto aturIndeks = [&](bool ada) {
        if (adaIndeks(w) == ada) return 0.0;
        return timeMs([&] {
            sqlite3_exec(w, ada ? "Create Index Sales_tgl On Sales (tgl_jual)" : "Drop Index Sales_tgl", nullptr,
                         nullptr, nullptr);
        });
    };
    const bool indeksSemula = adaIndeks(w);
    const double indeksMs = aturIndeks(!tanpaIndeks);
    qint64 nSales = 0;
    {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(w, "Select count(*) From Sales", -1, &st, nullptr);
        if (sqlite3_step(st) == SQLITE_ROW) nSales = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
    }

    // The busiest day of the history: the one of the last sale; its month.
    QByteArray hari;
    {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(w, "Select tgl_jual From Sales Order By id_sales Desc Limit 1", -1, &st, nullptr);
        if (sqlite3_step(st) == SQLITE_ROW) hari = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
    }
    const QDate tanggal = Tanggal::FromDb(QString::fromLatin1(hari)).date();
    const QByteArray awal = Tanggal::DayStart(tanggal).toLatin1(), akhir = Tanggal::DayEnd(tanggal).toLatin1();
    const QByteArray bulan = QByteArray::number(tanggal.month());

    std::printf("database: %lld sales, %.0f MB%s; date index %s\n", nSales,
                double(QFile(Home::defaultDatabasePath()).size()) / 1e6,
                genS > 0 ? qPrintable(QStringLiteral(" (generated in %1 s)").arg(genS, 0, 'f', 1)) : "",
                tanpaIndeks ? (indeksSemula ? qPrintable(QStringLiteral("dropped for this run (%1 ms)").arg(indeksMs, 0, 'f', 0))
                                            : "absent")
                            : (indeksSemula ? "present"
                                            : qPrintable(QStringLiteral("added to the kept database (%1 ms)").arg(indeksMs, 0, 'f', 0))));

    // The statements of the summary's openings, day searches and month
    // searches: the longest is the longest a till's save waits for them.
    std::vector<Pernyataan> pBuka, pHari, pBulan;
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&pasangJejak));

    // ---- opening and searching, window beside bare
    // The summary as the program shows it: loaded, shown (maximised) and
    // painted, its lists reading the rows of their first screen.
    const auto bukaHarian = [] {
        fReportDailySales& f = fReportDailySales::instance();
        f.showStandalone();
        QApplication::processEvents();
        return &f;
    };
    const auto tutupHarian = [] {
        if (fReportDailySales::exists()) fReportDailySales::existing()->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    };
    // The same window on an empty database (once to warm up, then measured):
    // the heap it holds without rows.
    double heapKosong = 0, kosongMs = 0;
    {
        const bench::TokoKosong kosong;
        for (int i = 0; i < 2; ++i) {
            const double h0 = bench::heapMB();
            kosongMs = timeMs([&] { bukaHarian(); });
            heapKosong = bench::heapMB() - h0;
            tutupHarian();
        }
    }
    std::vector<double> hutang, bareH, harian, bareD, heap, rss, cari, bareC, cariBulan, bareB;
    int barisHutang = 0, barisSales = 0, barisRingkasan = 0, barisHari = 0, barisRingkasanHari = 0, barisBulan = 0;
    QString totalSemua, totalDetailSemua, totalHari, totalDetailHari, totalBulan;
    for (int i = 0; i < runs; ++i) {
        hutang.push_back(timeMs([&] {
            fReportHutang& f = fReportHutang::instance();
            f.load();
            barisHutang = f.ui.ListView1->count();
            f.discard();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }));
        bareH.push_back(timeMs([&] { bareHutang(w); }));
        tutupHarian();
        const double h0 = bench::heapMB(), r0 = bench::rssMB();
        fReportDailySales* f = nullptr;
        catat = &pBuka;
        harian.push_back(timeMs([&] { f = bukaHarian(); }));
        catat = nullptr;
        heap.push_back(bench::heapMB() - h0);
        rss.push_back(bench::rssMB() - r0);
        barisSales = f->ui.ListView1->count();
        barisRingkasan = f->ui.ListView2->count();
        totalSemua = f->ui.Text2->text();
        totalDetailSemua = f->ui.Text1->text();
        bareD.push_back(timeMs([&] { bareHarian(w, " Limit 40"); }));
    }
    fReportDailySales& f = *bukaHarian();
    // Any screen of either list reached: scrolled to a row and painted.
    const auto layar = [](gui::ListView* lv) { return bench::UkurLayar(lv, lv->count() - 1); };
    const std::vector<double> layarSales = layar(f.ui.ListView1), layarRingkasan = layar(f.ui.ListView2);
    const auto maks = [](const std::vector<double>& v) { return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end()); };
    const auto pilih = [&](int mode) {
        f.ui.Combo1->setCurrentIndex(mode);
        f.Combo1_Click();
        f.ui.DTPicker1->setDate(tanggal);
    };
    const auto klikCari = [&] {
        f.ui.Command1->click();
        QApplication::processEvents();
    };
    for (int i = 0; i < runs; ++i) {
        pilih(0);
        catat = &pHari;
        cari.push_back(timeMs(klikCari));
        catat = nullptr;
        barisHari = f.ui.ListView1->count();
        barisRingkasanHari = f.ui.ListView2->count();
        totalHari = f.ui.Text2->text();
        totalDetailHari = f.ui.Text1->text();
        bareC.push_back(timeMs([&] { bareHari(w, awal, akhir); }));
        pilih(1);
        catat = &pBulan;
        cariBulan.push_back(timeMs(klikCari));
        catat = nullptr;
        barisBulan = f.ui.ListView1->count();
        totalBulan = f.ui.Text2->text();
        bareB.push_back(timeMs([&] { bareBulan(w, bulan); }));
    }

    std::printf("runs %d; medians\n", runs);
    std::printf("payables: %d unpaid listed; window load %.1f ms, bare %.1f ms, ratio %.2f\n", barisHutang,
                median(hutang), median(bareH), median(hutang) / median(bareH));
    std::printf("daily summary opened to its first screen: %d sales, %d products, totals %s / %s; window %.1f ms "
                "(on an empty database %.1f ms), bare first screen %.1f ms, ratio %.2f\n",
                barisSales, barisRingkasan, qPrintable(totalSemua), qPrintable(totalDetailSemua), median(harian),
                kosongMs, median(bareD), median(harian) / median(bareD));
    std::printf("  heap held by the open window %.1f MiB (on an empty database %.1f MiB: %.1f MiB above it); "
                "resident +%.0f MiB\n",
                median(heap), heapKosong, median(heap) - heapKosong, median(rss));
    std::printf("  any screen reached: sales list %.1f ms median, %.1f ms max; per-product list %.1f ms median, "
                "%.1f ms max\n",
                median(layarSales), maks(layarSales), median(layarRingkasan), maks(layarRingkasan));
    std::printf("day search (%s): %d sales, %d products, totals %s / %s; window %.1f ms, bare %.1f ms, ratio %.2f\n",
                hari.constData(), barisHari, barisRingkasanHari, qPrintable(totalHari), qPrintable(totalDetailHari),
                median(cari), median(bareC), median(cari) / median(bareC));
    std::printf("month search (month %s of every year): %d sales, total %s; window %.1f ms, bare %.1f ms, ratio %.2f\n",
                bulan.constData(), barisBulan, qPrintable(totalBulan), median(cariBulan), median(bareB),
                median(cariBulan) / median(bareB));
    std::printf("longest statement: opening %s\n  day search %s\n  month search %s\n", qPrintable(terlama(pBuka, runs)),
                qPrintable(terlama(pHari, runs)), qPrintable(terlama(pBulan, runs)));
    std::fflush(stdout);

    // ---- two tills storing sales while the summary reads
    {
        bench::Kasir a(path, key, 1), b(path, key, 2);
        const Clock::time_point sendiri0 = Clock::now();
        std::this_thread::sleep_for(std::chrono::milliseconds(3000));
        const Clock::time_point sendiri1 = Clock::now();
        std::vector<bench::Kasir::Masa> masaBuka, masaBulan, masaBare;
        std::vector<double> bukaMs, bulanMs, bareMs;
        const auto jeda = [] { std::this_thread::sleep_for(std::chrono::milliseconds(500)); };
        for (int i = 0; i < runs; ++i) {
            tutupHarian();
            bukaMs.push_back(bench::Kasir::ukur(masaBuka, [&] { bukaHarian(); }));
            jeda();
            fReportDailySales& g = fReportDailySales::instance();
            g.ui.Combo1->setCurrentIndex(1);
            g.Combo1_Click();
            g.ui.DTPicker1->setDate(tanggal);
            bulanMs.push_back(bench::Kasir::ukur(masaBulan, [&] {
                g.ui.Command1->click();
                QApplication::processEvents();
            }));
            jeda();
            bareMs.push_back(bench::Kasir::ukur(masaBare, [&] { bareHarian(w); }));
            jeda();
        }
        a.berhenti();
        b.berhenti();
        const std::vector<const bench::Kasir*> kasir{&a, &b};
        std::printf("two tills storing sales (%d runs of each read):\n", runs);
        std::printf("  sales stored %zu, failed %d%s\n", a.jumlah() + b.jumlah(), a.gagal() + b.gagal(),
                    a.gagal() + b.gagal() ? qPrintable(QStringLiteral(" (") + a.pesanGagal() + b.pesanGagal() + ')') : "");
        std::printf("  longest save begun with the tills alone %.1f ms, while the summary opened %.1f ms (opening "
                    "%.0f ms), while it searched a month %.1f ms (search %.0f ms)\n",
                    bench::Kasir::terlama(kasir, {{sendiri0, sendiri1}}), bench::Kasir::terlama(kasir, masaBuka),
                    median(bukaMs), bench::Kasir::terlama(kasir, masaBulan), median(bulanMs));
        std::printf("  for comparison, the opening's statements run bare, each in one statement: %.0f ms, longest "
                    "save begun meanwhile %.1f ms\n",
                    median(bareMs), bench::Kasir::terlama(kasir, masaBare));
        bench::Kasir::hapusJualan(path, key);
    }
    tutupHarian();

    // ---- the sales report's period search over the last year, with and without the date index
    {
        fReportPenjualanProduk& p = fReportPenjualanProduk::instance();
        p.load();
        p.ui.Combo1->setCurrentIndex(3);
        p.Combo1_Click();
        p.ui.DTPicker1->setDate(tanggal.addYears(-1));
        p.ui.DTPicker2->setDate(tanggal);
        std::vector<double> dengan, tanpa;
        const bool semula = adaIndeks(w);
        for (bool ada : {true, false}) {
            aturIndeks(ada);
            for (int i = 0; i < runs; ++i)
                (ada ? dengan : tanpa).push_back(timeMs([&] { p.ui.Command1->click(); }));
        }
        aturIndeks(semula);
        std::printf("sales report, period of the last year: %d sales listed, total %s; %.0f ms with the date index, "
                    "%.0f ms without (ratio %.2f)\n",
                    p.ui.ListView1->count(), qPrintable(p.ui.Text2->text()), median(dengan), median(tanpa),
                    median(dengan) / median(tanpa));
        p.unload();
    }
    if (tanpaIndeks && indeksSemula) aturIndeks(true);
    sqlite3_close(w);
    return 0;
}

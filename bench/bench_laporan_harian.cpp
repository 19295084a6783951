// The payables report and the daily sales summary on a large shop's database
// (100,000 purchases, a sales history of `sales` sales): opening each window
// (every list and total it fills on loading) and the daily summary's search
// by day, beside the same queries run bare on SQLCipher on a connection kept
// open. Runs alternate window and bare queries; the figures are medians.
//
//   bench_laporan_harian [runs] [sales]
#include "bench/IsiPembelian.h"
#include "bench/IsiPenjualan.h"
#include "bench/IsiToko.h"
#include "core/Home.h"
#include "core/Module1.h"
#include "core/Pesan.h"
#include "core/Tanggal.h"
#include "platform/db/KeyCache.h"
#include "platform/ui/Application.h"
#include "platform/ui/MsgBox.h"
#include "reports/transactions/fReportDailySales.h"
#include "reports/transactions/fReportHutang.h"

#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double timeMs(const std::function<void()>& op)
{
    const auto a = Clock::now();
    op();
    return std::chrono::duration<double, std::milli>(Clock::now() - a).count();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Steps over every row of sql, reading every field; binds the given texts.
qint64 langkah(sqlite3* h, const char* sql, const std::vector<QByteArray>& params = {})
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, sql, -1, &st, nullptr);
    for (size_t i = 0; i < params.size(); ++i)
        sqlite3_bind_text(st, int(i + 1), params[i].constData(), int(params[i].size()), SQLITE_TRANSIENT);
    qint64 rows = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(st); ++c) sqlite3_column_text(st, c);
        ++rows;
    }
    sqlite3_finalize(st);
    return rows;
}

const char* const kRingkasan =
    "Select B.nm_barang, K.nm_kategori, T.nm_satuan, M.qty, M.total_pendapatan From "
    "(Select I.id_barang, Sum(I.cacah_jual) As qty, Sum(I.total) As total_pendapatan From "
    "(Select D.id_barang, D.cacah_jual, D.cacah_jual * D.harga_satuan As total %1) I Group By I.id_barang) M "
    "Inner Join Barang B On B.id_barang = M.id_barang Inner Join Kategori K On K.id_kategori = B.id_kategori "
    "Inner Join Satuan T On T.id_satuan = B.id_satuan";

void bareHutang(sqlite3* h)
{
    langkah(h, "Select count(*) From Supply Where kurang_bayar <> 0");
    langkah(h, "Select S1.id_supply, S1.no_nota, S1.tgl_nota, S2.nm_supplier, S1.total_tagihan, S1.sudah_bayar, "
               "S1.kurang_bayar From Supply S1 Inner Join Supplier S2 On S2.id_supplier = S1.id_supplier "
               "Where S1.kurang_bayar <> 0 Order By S1.id_supply");
    langkah(h, "Select count(*) From Supply Where kurang_bayar <> 0");
    langkah(h, "Select Sum(kurang_bayar) From Supply");
}

void bareHarian(sqlite3* h)
{
    langkah(h, "Select count(*) From Sales");
    langkah(h, "Select S.id_sales, S.no_nota, S.tgl_jual, C.nm_customer, S.total_harga From Sales S "
               "Inner Join Customer C On C.id_customer = S.id_customer Order By S.id_sales");
    langkah(h, "Select Sum(total_harga) From Sales");
    langkah(h, "Select count(*) From Detail_Sales");
    langkah(h, (QString::fromLatin1(kRingkasan).arg(QStringLiteral("From Detail_Sales D Inner Join Sales S On S.id_sales = D.id_sales")) +
                " Order By B.id_barang")
                   .toLatin1()
                   .constData());
    langkah(h, "Select Sum(total_harga) From Detail_Sales");
}

void bareHari(sqlite3* h, const QByteArray& awal, const QByteArray& akhir)
{
    const char* hitung = "Select count(*) From Sales Where tgl_jual Between ? And ?";
    const QByteArray ringkasan =
        QString::fromLatin1(kRingkasan)
            .arg(QStringLiteral("From Sales S Cross Join Detail_Sales D On D.id_sales = S.id_sales "
                                "Where S.tgl_jual Between ? And ?"))
            .toLatin1();
    langkah(h, hitung, {awal, akhir});
    langkah(h, "Select S.id_sales, S.no_nota, S.tgl_jual, C.nm_customer, S.total_harga From Sales S "
               "Inner Join Customer C On C.id_customer = S.id_customer Where S.tgl_jual Between ? And ? "
               "Order By S.id_sales", {awal, akhir});
    langkah(h, "Select Sum(total_harga) From Sales Where tgl_jual Between ? And ?", {awal, akhir});
    langkah(h, (ringkasan + " Order By B.id_barang").constData(), {awal, akhir});
    langkah(h, ("Select Sum(R.total_pendapatan) From (" + ringkasan + ") R").constData(), {awal, akhir});
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    gui::Application app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const int sales = argc > 2 ? std::max(1, std::atoi(argv[2])) : 200000;
    Pesan::InstallErrorReporter();
    gui::setMsgBoxHandler([](const gui::MsgBoxCall& c) {
        std::fprintf(stderr, "message: %s\n", qPrintable(c.text));
        return gui::Answer::Ok;
    });

    QTemporaryDir dir;
    const double genS = timeMs([&] {
        bench::SiapkanToko(dir.path());
        db::Connection c;
        c.open(Home::defaultDatabasePath(), Home::databasePassword());
        bench::IsiPembelian(c, 100000);
        bench::IsiPenjualan(c, sales);
    }) / 1000;

    Module1::BukaKoneksi();
    Module1::TutupKoneksi();
    QByteArray salt;
    {
        QFile f(Home::defaultDatabasePath());
        f.open(QIODevice::ReadOnly);
        salt = f.read(16);
    }
    const QByteArray key = db::KeyCache::rawKey(salt, Home::databasePassword());
    sqlite3* w = nullptr;
    sqlite3_open_v2(QFile::encodeName(Home::defaultDatabasePath()).constData(), &w, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_key(w, key.constData(), int(key.size()));

    // The busiest day of the history: the one of the last sale.
    QByteArray hari;
    {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(w, "Select tgl_jual From Sales Order By id_sales Desc Limit 1", -1, &st, nullptr);
        if (sqlite3_step(st) == SQLITE_ROW) hari = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
    }
    const QDate tanggal = Tanggal::FromDb(QString::fromLatin1(hari)).date();
    const QByteArray awal = Tanggal::DayStart(tanggal).toLatin1(), akhir = Tanggal::DayEnd(tanggal).toLatin1();

    std::vector<double> hutang, bareH, harian, bareD, cari, bareC;
    int barisHutang = 0, barisSales = 0, barisRingkasan = 0, barisHari = 0;
    for (int i = 0; i < runs; ++i) {
        hutang.push_back(timeMs([&] {
            fReportHutang& f = fReportHutang::instance();
            f.load();
            barisHutang = f.ui.ListView1->count();
            f.discard();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }));
        bareH.push_back(timeMs([&] { bareHutang(w); }));
        harian.push_back(timeMs([&] {
            fReportDailySales& f = fReportDailySales::instance();
            f.load();
            barisSales = f.ui.ListView1->count();
            barisRingkasan = f.ui.ListView2->count();
            f.discard();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }));
        bareD.push_back(timeMs([&] { bareHarian(w); }));
    }
    fReportDailySales& f = fReportDailySales::instance();
    f.load();
    f.ui.Combo1->setCurrentIndex(0);
    f.Combo1_Click();
    f.ui.DTPicker1->setDate(tanggal);
    for (int i = 0; i < runs; ++i) {
        cari.push_back(timeMs([&] { f.ui.Command1->click(); }));
        barisHari = f.ui.ListView1->count();
        bareC.push_back(timeMs([&] { bareHari(w, awal, akhir); }));
    }
    sqlite3_close(w);

    std::printf("generator (large shop, 100,000 purchases, %d sales): %.1f s; runs %d\n", sales, genS, runs);
    std::printf("payables: %d unpaid listed; window load %.1f ms, bare %.1f ms, ratio %.2f\n", barisHutang,
                median(hutang), median(bareH), median(hutang) / median(bareH));
    std::printf("daily summary: %d sales, %d products; window load %.1f ms, bare %.1f ms, ratio %.2f\n", barisSales,
                barisRingkasan, median(harian), median(bareD), median(harian) / median(bareD));
    std::printf("day search (%s): %d sales; window %.1f ms, bare %.1f ms, ratio %.2f\n", hari.constData(), barisHari,
                median(cari), median(bareC), median(cari) / median(bareC));
    f.unload();
    return 0;
}

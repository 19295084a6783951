/*
 * Runs a till on its own thread that keeps saving small sales through a bare SQLCipher connection.
 * Each save is timed, so a benchmark can see how long writes waited while other work used the
 * database. The constructor starts the thread and berhenti stops and joins it. After that, the
 * recorded durations and start times are complete. ukur records the spans in which measured work
 * ran, terlama matches save start times against those spans, and hapusJualan removes the tills'
 * rows afterwards.
 */
#include "bench/Kasir.h"

#include "bench/Ukur.h"

#include <sqlite3.h>

#include <algorithm>
#include <random>

namespace bench {

namespace {

bool exec(sqlite3* h, const char* sql)
{
    return sqlite3_exec(h, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Resets right after stepping, so the statement can be bound and run again on the next save; only
// SQLITE_DONE counts as success.
bool langkah(sqlite3_stmt* st)
{
    const int rc = sqlite3_step(st);
    sqlite3_reset(st);
    return rc == SQLITE_DONE;
}

}  // namespace

// The thread starts here in the initializer. thread_ is declared last, so jalan_ and the vectors
// it writes already exist when it begins.
Kasir::Kasir(const QByteArray& path, const QByteArray& key, int nomor)
    : thread_([this, path, key, nomor] { jalankan(path, key, nomor); })
{
}

Kasir::~Kasir()
{
    // Joining here keeps the thread from writing into members that are being destroyed.
    berhenti();
}

void Kasir::berhenti()
{
    jalan_ = false;
    // joinable() turns a second call, such as the destructor's after an explicit berhenti, into a
    // no-op.
    if (thread_.joinable()) thread_.join();
}

void Kasir::jalankan(QByteArray path, QByteArray key, int nomor)
{
    sqlite3* h = bukaMentah(path, key);
    sqlite3_stmt* jual = nullptr;
    sqlite3_stmt* rinci = nullptr;
    sqlite3_stmt* stok = nullptr;
    sqlite3_prepare_v2(h,
                       "Insert Into Sales (no_nota, tgl_jual, id_customer, total_harga, total_bayar) "
                       "Values (?, '2026-01-01 10:00:00', 1, 5000, 5000)",
                       -1, &jual, nullptr);
    sqlite3_prepare_v2(h,
                       "Insert Into Detail_Sales (id_sales, id_barang, cacah_jual, harga_satuan, total_harga) "
                       "Values (?, ?, 1, 1000, 1000)",
                       -1, &rinci, nullptr);
    sqlite3_prepare_v2(h, "Update Barang Set stok = stok - 1 Where id_barang = ?", -1, &stok, nullptr);
    // Seeded with the till number, so each till draws its own product ids and the same ones on
    // every run.
    std::mt19937 r{unsigned(nomor)};
    int urut = 0;
    while (jalan_) {
        const QByteArray nota = QStringLiteral("K%1-%2").arg(nomor).arg(++urut).toUtf8();
        // The clock starts before BEGIN IMMEDIATE, so time spent waiting for the write lock counts
        // in the save's duration.
        const auto a = Clock::now();
        // IMMEDIATE takes the write lock at the start, so a save waits here up to the busy
        // timeout, or fails before writing anything.
        bool ok = exec(h, "BEGIN IMMEDIATE");
        if (ok) {
            sqlite3_bind_text(jual, 1, nota.constData(), int(nota.size()), SQLITE_TRANSIENT);
            ok = langkah(jual);
            const sqlite3_int64 id = sqlite3_last_insert_rowid(h);
            for (int i = 0; ok && i < 5; ++i) {
                sqlite3_bind_int64(rinci, 1, id);
                sqlite3_bind_int64(rinci, 2, 1 + sqlite3_int64(r() % 1000));
                ok = langkah(rinci);
            }
            for (int i = 0; ok && i < 5; ++i) {
                // Stock is lowered on five ids drawn afresh, not on the products of the lines just
                // written.
                sqlite3_bind_int64(stok, 1, 1 + sqlite3_int64(r() % 1000));
                ok = langkah(stok);
            }
            ok = ok && exec(h, "COMMIT");
            // Any failed step or COMMIT rolls back, so a save is stored whole or not at all.
            if (!ok) exec(h, "ROLLBACK");
        }
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - a).count();
        if (!ok) {
            ++gagal_;
            pesanGagal_ = QString::fromUtf8(sqlite3_errmsg(h));
        }
        // Failed saves are recorded too, at the same index in both vectors, so simpan_[i] is the
        // duration of the save begun at mulai_[i].
        simpan_.push_back(ms);
        mulai_.push_back(a);
        // The 20 ms pause limits one till to about 50 saves a second.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    sqlite3_finalize(jual);
    sqlite3_finalize(rinci);
    sqlite3_finalize(stok);
    sqlite3_close(h);
}

double Kasir::ukur(std::vector<Masa>& masa, const std::function<void()>& op)
{
    const auto a = Clock::now();
    op();
    const auto b = Clock::now();
    masa.push_back({a, b});
    return std::chrono::duration<double, std::milli>(b - a).count();
}

double Kasir::terlama(const std::vector<const Kasir*>& kasir, const std::vector<Masa>& masa)
{
    double m = 0;
    // A save counts when its start lies inside a span, endpoints included; with no match the
    // result is 0.
    for (const Kasir* k : kasir)
        for (size_t i = 0; i < k->mulai_.size(); ++i)
            for (const auto& [awal, akhir] : masa)
                if (k->mulai_[i] >= awal && k->mulai_[i] <= akhir) m = std::max(m, k->simpan_[i]);
    return m;
}

void Kasir::hapusJualan(const QByteArray& path, const QByteArray& key)
{
    sqlite3* h = bukaMentah(path, key);
    exec(h, "BEGIN IMMEDIATE");
    // Lines go first, while their Sales rows still exist for the subquery. The pattern needs K and
    // a digit, which the all-digit invoice numbers of the generated sales never start with.
    exec(h, "Delete From Detail_Sales Where id_sales In (Select id_sales From Sales Where no_nota Glob 'K[0-9]*-*')");
    exec(h, "Delete From Sales Where no_nota Glob 'K[0-9]*-*'");
    exec(h, "COMMIT");
    sqlite3_close(h);
}

}  // namespace bench

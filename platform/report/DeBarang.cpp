#include "platform/report/DeBarang.h"

#include "core/Pesan.h"
#include "platform/db/Database.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

namespace rpt {

namespace {

struct CommandQuery {
    const char* command;
    const char* sql;
};

// The select lists are the columns the designs read by name.
const CommandQuery kQueries[] = {
    {"DaftarProduk",
     "SELECT Barang.id_barang, Barang.nm_barang, Kategori.nm_kategori, Satuan.nm_satuan "
     "FROM (Barang INNER JOIN Kategori ON Barang.id_kategori = Kategori.id_kategori) "
     "INNER JOIN Satuan ON Barang.id_satuan = Satuan.id_satuan ORDER BY Barang.id_barang"},
    {"HargaBeliProduk",
     "SELECT Barang.id_barang, Barang.nm_barang, Kategori.nm_kategori, Satuan.nm_satuan, Barang.harga_beli "
     "FROM (Barang INNER JOIN Kategori ON Barang.id_kategori = Kategori.id_kategori) "
     "INNER JOIN Satuan ON Barang.id_satuan = Satuan.id_satuan ORDER BY Barang.id_barang"},
    {"HargaDanStokProduk",
     "SELECT Barang.id_barang, Barang.nm_barang, Kategori.nm_kategori, Satuan.nm_satuan, Barang.harga_beli, "
     "Barang.harga_jual, Barang.stok "
     "FROM (Barang INNER JOIN Kategori ON Barang.id_kategori = Kategori.id_kategori) "
     "INNER JOIN Satuan ON Barang.id_satuan = Satuan.id_satuan ORDER BY Barang.id_barang"},
    {"StokProduk",
     "SELECT Barang.nm_barang, Kategori.nm_kategori, Satuan.nm_satuan, Barang.stok "
     "FROM (Barang INNER JOIN Kategori ON Barang.id_kategori = Kategori.id_kategori) "
     "INNER JOIN Satuan ON Barang.id_satuan = Satuan.id_satuan ORDER BY Barang.id_barang"},
    {"HargaJualProduk",
     "SELECT Barang.id_barang, Barang.nm_barang, Kategori.nm_kategori, Satuan.nm_satuan, Barang.harga_jual "
     "FROM (Barang INNER JOIN Kategori ON Barang.id_kategori = Kategori.id_kategori) "
     "INNER JOIN Satuan ON Barang.id_satuan = Satuan.id_satuan ORDER BY Barang.id_barang"},
    {"DaftarPembelian",
     "SELECT Supply.id_supply, Supply.no_nota, Supply.tgl_nota, Supplier.nm_supplier, Supply.total_tagihan, "
     "Supply.sudah_bayar, Supply.kurang_bayar "
     "FROM Supply INNER JOIN Supplier ON Supply.id_supplier = Supplier.id_supplier ORDER BY Supply.id_supply"},
    {"DetailPembelian",
     "SELECT Barang.nm_barang, Kategori.nm_kategori, Satuan.nm_satuan, Detail_Supply.jumlah_barang, "
     "Detail_Supply.harga_satuan, Detail_Supply.total_harga "
     "FROM ((Detail_Supply INNER JOIN Barang ON Detail_Supply.id_barang = Barang.id_barang) "
     "INNER JOIN Kategori ON Barang.id_kategori = Kategori.id_kategori) "
     "INNER JOIN Satuan ON Barang.id_satuan = Satuan.id_satuan ORDER BY Detail_Supply.id_barang"},
    {"DaftarPenjualan",
     "SELECT Sales.id_sales, Sales.no_nota, Sales.tgl_jual, Customer.nm_customer, Sales.total_harga, "
     "Sales.total_bayar, Sales.total_bayar - Sales.total_harga AS angsul "
     "FROM Sales INNER JOIN Customer ON Sales.id_customer = Customer.id_customer ORDER BY Sales.id_sales"},
    {"DetailPenjualan",
     "SELECT Barang.nm_barang, Kategori.nm_kategori, Satuan.nm_satuan, Detail_Sales.cacah_jual, "
     "Detail_Sales.harga_satuan, Detail_Sales.total_harga "
     "FROM ((Detail_Sales INNER JOIN Barang ON Detail_Sales.id_barang = Barang.id_barang) "
     "INNER JOIN Kategori ON Barang.id_kategori = Kategori.id_kategori) "
     "INNER JOIN Satuan ON Barang.id_satuan = Satuan.id_satuan ORDER BY Detail_Sales.id_barang"},
};

[[noreturn]] void fail(sqlite3* h, int rc)
{
    throw db::Error(db::errorNumberFor(rc), QString::fromUtf8(sqlite3_errmsg(h)), rc);
}

}  // namespace

namespace {

[[noreturn]] void closedError()
{
    throw db::Error(db::ErrorNumber::ObjectClosed,
                    QStringLiteral("Operation is not allowed when the object is closed."));
}

// Runs sql with params on c and copies its rows after those of into (made
// with the query's columns when null; else the columns must be the same).
// The statement is finished before it returns. Returns the rows read.
qint64 readRows(db::Connection& c, const QString& sql, const QVariantList& params, std::shared_ptr<Rows>& into)
{
    if (!c.isOpen()) closedError();
    sqlite3* h = c.handle();
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(h, text.constData(), int(text.size()), &st, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(st);
        fail(h, rc);
    }
    // The statement is finished on every path: its read lock ends with it.
    struct Finish {
        sqlite3_stmt* st;
        ~Finish() { sqlite3_finalize(st); }
    } finish{st};
    if (!st) throw db::Error(db::ErrorNumber::StatementError, QStringLiteral("empty statement"));
    if (params.size() != sqlite3_bind_parameter_count(st))
        throw db::Error(db::ErrorNumber::StatementError, QStringLiteral("wrong number of parameters"));
    for (int i = 0; i < params.size(); ++i) db::bindParameter(h, st, i + 1, params[i]);

    const int n = sqlite3_column_count(st);
    QStringList columns;
    // Only a column that may hold decimals is asked for its value's type.
    std::vector<char> mayBeReal(size_t(n), 0);
    for (int i = 0; i < n; ++i) {
        columns << QString::fromUtf8(sqlite3_column_name(st, i));
        const char* decl = sqlite3_column_decltype(st, i);
        mayBeReal[size_t(i)] = !decl || !(sqlite3_stricmp(decl, "INTEGER") == 0 || sqlite3_stricmp(decl, "TEXT") == 0);
    }
    if (!into) {
        into = std::make_shared<Rows>(columns);
    } else {
        bool same = columns.size() == into->columnCount();
        for (int i = 0; same && i < n; ++i) same = columns[i].compare(into->columns()[i], Qt::CaseInsensitive) == 0;
        if (!same)
            throw db::Error(db::ErrorNumber::StatementError,
                            QStringLiteral("the added rows' columns differ: ") + columns.join(QLatin1Char(',')));
    }
    Rows& rows = *into;
    qint64 count = 0;
    char buf[40];
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        for (int i = 0; i < n; ++i) {
            if (mayBeReal[size_t(i)] && sqlite3_column_type(st, i) == SQLITE_FLOAT) {
                // A whole number prints without decimals, as the value's text does.
                const double d = sqlite3_column_double(st, i);
                int len;
                if (std::floor(d) == d && std::fabs(d) < 9.0e15) len = std::snprintf(buf, sizeof buf, "%.0f", d);
                else len = std::snprintf(buf, sizeof buf, "%.15g", d);
                rows.appendCell(buf, len);
                continue;
            }
            // Null gives the empty text.
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
            rows.appendCell(t, t ? sqlite3_column_bytes(st, i) : 0);
        }
        ++count;
    }
    if (rc != SQLITE_DONE) fail(h, rc);
    return count;
}

}  // namespace

void Recordset::open(db::Connection& c, const QString& sql, const QVariantList& params)
{
    close();
    source_ = sql;
    std::shared_ptr<Rows> rows;
    readRows(c, sql, params, rows);
    rows->finish();
    rows_ = rows;
    filling_ = std::move(rows);
    open_ = true;
}

void Recordset::append(db::Connection& c, const QString& sql, const QVariantList& params)
{
    if (!open_) closedError();
    // A preview pages the rows it was given; they do not change under it.
    if (rows_.use_count() > 2) throw std::logic_error("rows added after the recordset's rows were handed out");
    try {
        readRows(c, sql, params, filling_);
    } catch (...) {
        close();
        throw;
    }
}

namespace {

// The first range of a sliced read, and the bounds of every later one. At
// most kMaxKeys: a range of keys that gave no row may take little time,
// the next one, where every key gives a row, must not take much more.
constexpr qint64 kFirstKeys = 1000;
constexpr qint64 kMinKeys = 16;
constexpr qint64 kMaxKeys = 5000;
// The same for counting the keys there are: a key costs much less there.
constexpr qint64 kFirstCountKeys = 20000;
constexpr qint64 kMaxCountKeys = 1000000;

db::Statement prepared(db::Connection& c, const QString& sql)
{
    return c.prepare(sql.toUtf8().constData());
}

// Goes through the keys first..last of a table in ranges, each handed to
// `range` (which returns the rows it found there), each range its own
// statement. A range spans as many keys as the last one would have gone
// through in kSliceMs (at most twice as many or a quarter as many as it had,
// between kMinKeys and maxKeys), or fixedKeys when above zero. After a range
// without rows the next one starts at the next key a row holds, so a gap in
// the keys is stepped over at once.
void walkKeys(db::Connection& c, const QString& table, const QString& key, qint64 first, qint64 last,
              qint64 keys, qint64 maxKeys, qint64 fixedKeys, const std::function<qint64(qint64, qint64)>& range)
{
    using Clock = std::chrono::steady_clock;
    if (fixedKeys > 0) keys = fixedKeys;
    db::Statement next = prepared(c, QStringLiteral("Select min(%2) From %1 Where %2 > ?").arg(table, key));
    for (qint64 lo = first;;) {
        // lo + keys - 1, without passing the last key (nor overflowing).
        const qint64 hi = quint64(last) - quint64(lo) < quint64(keys) ? last : lo + (keys - 1);
        const auto t0 = Clock::now();
        const qint64 n = range(lo, hi);
        if (hi == last) return;
        if (fixedKeys <= 0) {
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            const double factor = std::clamp(double(Recordset::kSliceMs) / std::max(ms, 0.25), 0.25, 2.0);
            keys = std::clamp(qint64(double(keys) * factor), kMinKeys, maxKeys);
        }
        if (n > 0) {
            lo = hi + 1;
            continue;
        }
        next.bind(1, hi);
        const bool ada = next.step() && !next.isNull(0);
        lo = ada ? next.columnInt64(0) : 0;
        next.reset();
        if (!ada || lo > last) return;
    }
}

// The rows of a table whose keys lie in first..last, counted range by range.
qint64 countKeys(db::Connection& c, const QString& table, const QString& key, qint64 first, qint64 last)
{
    db::Statement st = prepared(c, QStringLiteral("Select count(*) From %1 Where %2 >= ? And %2 <= ?").arg(table, key));
    qint64 sum = 0;
    walkKeys(c, table, key, first, last, kFirstCountKeys, kMaxCountKeys, 0, [&](qint64 lo, qint64 hi) {
        st.bind(1, lo);
        st.bind(2, hi);
        const qint64 n = st.step() ? st.columnInt64(0) : 0;
        st.reset();
        sum += n;
        return n;
    });
    return sum;
}

}  // namespace

bool Recordset::openSliced(db::Connection& c, const SliceKey& from, const QString& sql, const QVariantList& params,
                           qint64 fixedKeys)
{
    close();
    source_ = sql;
    const QString table = QString::fromLatin1(from.table);
    const QString key = QString::fromLatin1(from.key);

    // The first and last key there are, and how many rows lie between them:
    // the rows there when the read begins.
    qint64 first = 0, last = 0;
    bool any = false;
    {
        db::Statement st =
            prepared(c, QStringLiteral("Select (Select min(%2) From %1), (Select max(%2) From %1)").arg(table, key));
        st.step();
        any = !st.isNull(0);
        first = st.columnInt64(0);
        last = st.columnInt64(1);
    }
    const qint64 there = any ? countKeys(c, table, key, first, last) : 0;

    std::shared_ptr<Rows> rows;
    if (!any) {
        // An empty range: the query's columns, no rows.
        readRows(c, sql, params + QVariantList{qint64(1), qint64(0)}, rows);
    } else {
        walkKeys(c, table, key, first, last, kFirstKeys, kMaxKeys, fixedKeys, [&](qint64 lo, qint64 hi) {
            return readRows(c, sql, params + QVariantList{lo, hi}, rows);
        });
    }

    // Rows there at the start that are gone now: the list read is not the
    // list that was asked for.
    if (any && countKeys(c, table, key, first, last) != there) {
        Pesan::Info(Pesan::kDataBerubah, QStringLiteral("Informasi"));
        return false;
    }
    // The spare room is given back once, when the whole list is read.
    rows->finish();
    rows_ = rows;
    filling_ = std::move(rows);
    open_ = true;
    return true;
}

void Recordset::close()
{
    // The rows stay with any preview that shows them; the recordset lets go.
    if (!open_) return;
    open_ = false;
    filling_.reset();
    rows_ = std::make_shared<Rows>();
}

std::array<Recordset*, 9> DeBarangT::all()
{
    return {&rsDaftarProduk, &rsHargaBeliProduk, &rsHargaDanStokProduk, &rsStokProduk, &rsHargaJualProduk,
            &rsDaftarPembelian, &rsDetailPembelian, &rsDaftarPenjualan, &rsDetailPenjualan};
}

void DeBarangT::closeAll()
{
    for (Recordset* r : all()) r->close();
}

Recordset& DeBarangT::byCommand(const QString& name)
{
    for (Recordset* r : all())
        if (r->command().compare(name, Qt::CaseInsensitive) == 0) return *r;
    throw std::out_of_range("no such command: " + name.toStdString());
}

DeBarangT& DeBarang()
{
    static DeBarangT d;
    return d;
}

QString DefaultQuery(const QString& command)
{
    for (const CommandQuery& q : kQueries)
        if (command.compare(QLatin1String(q.command), Qt::CaseInsensitive) == 0) return QString::fromLatin1(q.sql);
    return QString();
}

}  // namespace rpt

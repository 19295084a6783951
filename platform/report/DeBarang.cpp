#include "platform/report/DeBarang.h"

#include "platform/db/Database.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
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
// The statement is finished before it returns. Returns the rows read; the
// first column of the last one as an integer in lastKey.
qint64 readRows(db::Connection& c, const QString& sql, const QVariantList& params, std::shared_ptr<Rows>& into,
                qint64* lastKey = nullptr)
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
        if (lastKey && n > 0) *lastKey = sqlite3_column_int64(st, 0);
    }
    if (rc != SQLITE_DONE) fail(h, rc);
    return count;
}

}  // namespace

void Recordset::open(db::Connection& c, const QString& sql, const QVariantList& params)
{
    close();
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

void Recordset::openSliced(db::Connection& c, const QString& sql, const QVariantList& params, qint64 sliceRows)
{
    close();
    if (sliceRows < 1) throw std::invalid_argument("a slice holds at least one row");
    std::shared_ptr<Rows> rows;
    qint64 last = std::numeric_limits<qint64>::min();
    for (;;) {
        const qint64 before = last;
        const qint64 n = readRows(c, sql, params + QVariantList{last, sliceRows}, rows, &last);
        if (n < sliceRows) break;
        // A key that does not grow would read the same slice for ever.
        if (last <= before)
            throw db::Error(db::ErrorNumber::StatementError, QStringLiteral("the slices' key does not grow"));
    }
    // The spare room is given back once, when the whole list is read.
    rows->finish();
    rows_ = rows;
    filling_ = std::move(rows);
    open_ = true;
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

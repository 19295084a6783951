// The data environment of the reports: nine commands, each with a recordset
// that a print opens with its own query on the shared connection just before it
// shows the design bound to the command, and closes right after. A recordset
// copies every row of its query and keeps no statement, so the database is
// read-locked only while the query runs. There is no connection of its own:
// every print reads the database that db.txt names.
#pragma once

#include "platform/report/Rows.h"

#include <QString>
#include <QVariantList>

#include <array>
#include <memory>

namespace db {
class Connection;
}

namespace rpt {

class Recordset {
public:
    explicit Recordset(QString command = QString()) : command_(std::move(command)) {}
    const QString& command() const { return command_; }

    bool isOpen() const { return open_; }
    // Runs sql with its values bound as parameters on an open connection,
    // copies every row and finishes the statement. Throws db::Error (the
    // recordset then stays closed).
    void open(db::Connection& c, const QString& sql, const QVariantList& params = {});
    // Adds the rows of another query with the same columns (their number and
    // names) to the open recordset, after the rows it holds; its own
    // statement, finished before it returns. The rows must not have been
    // handed to a print yet (std::logic_error). Throws db::Error when the
    // recordset is closed, the query fails or its columns differ; the
    // recordset is then closed, so no part of a list is ever printed.
    void append(db::Connection& c, const QString& sql, const QVariantList& params = {});
    // Opens a long list read by the integer key of the table it is read from
    // (`from`), in ranges of that key, each range its own statement, so the
    // database's read lock is let go between them and a till that stores
    // meanwhile waits for one range at most. sql ends in "key >= ? And
    // key <= ? Order By key": after params come the first and last key of a
    // range. Each range spans about as many keys as the last one read in
    // kSliceMs (5,000 at most), so every statement
    // is short whatever a row costs (a filter that keeps few rows, a slow
    // workstation, a database on a network share); fixedKeys > 0 gives every
    // range that many keys instead. Keys that no row holds are stepped over
    // (after a range without rows, the next starts at the next key). The read
    // covers the rows there when it begins (keys up to the largest then);
    // the rows and their order are those of the query with that bound and
    // without the ranges.
    // Returns false when rows of `from` that were there when the read began
    // are gone at its end (another workstation deleted them meanwhile; they
    // are counted, in key ranges as short, before and after the read): the
    // list would be partial, so the user is told that the data changed while
    // printing and the recordset stays closed. Throws as open.
    struct SliceKey {
        const char* table;
        const char* key;
    };
    static constexpr qint64 kSliceMs = 20;
    [[nodiscard]] bool openSliced(db::Connection& c, const SliceKey& from, const QString& sql,
                                  const QVariantList& params = {}, qint64 fixedKeys = 0);
    // The query of the last open (the recordset's source), also once closed.
    const QString& source() const { return source_; }
    // Closing a closed recordset does nothing.
    void close();
    // The rows of the last open; empty rows (the command's columns unknown)
    // when it was never opened. A preview keeps its own reference.
    std::shared_ptr<const Rows> rows() const { return rows_; }

private:
    QString command_;
    QString source_;
    bool open_ = false;
    std::shared_ptr<const Rows> rows_ = std::make_shared<Rows>();
    std::shared_ptr<Rows> filling_;   // rows_ while rows may still be added
};

struct DeBarangT {
    Recordset rsDaftarProduk{QStringLiteral("DaftarProduk")};
    Recordset rsHargaBeliProduk{QStringLiteral("HargaBeliProduk")};
    Recordset rsHargaDanStokProduk{QStringLiteral("HargaDanStokProduk")};
    Recordset rsStokProduk{QStringLiteral("StokProduk")};
    Recordset rsHargaJualProduk{QStringLiteral("HargaJualProduk")};
    Recordset rsDaftarPembelian{QStringLiteral("DaftarPembelian")};
    Recordset rsDetailPembelian{QStringLiteral("DetailPembelian")};
    Recordset rsDaftarPenjualan{QStringLiteral("DaftarPenjualan")};
    Recordset rsDetailPenjualan{QStringLiteral("DetailPenjualan")};

    // By command name ("DaftarPembelian"), without regard to case; throws
    // std::out_of_range for a name that is not one of the nine.
    Recordset& byCommand(const QString& name);
    void closeAll();

private:
    std::array<Recordset*, 9> all();
};

// The one instance, made on first use; it lives until the program ends.
DeBarangT& DeBarang();

// A command's stored default query: its select list is the column contract of
// the design bound to it. Empty for an unknown command.
QString DefaultQuery(const QString& command);

}  // namespace rpt

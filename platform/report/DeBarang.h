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
    // Opens a long list read by its key in slices, each slice its own
    // statement, so the database's read lock is let go between slices and a
    // till that stores meanwhile waits for one slice at most. sql's first
    // column is the integer key and it ends in "key > ? Order By key Limit ?":
    // after params come the last key read (at first the smallest there is)
    // and sliceRows. A slice shorter than sliceRows is the last. The rows and
    // their order are those of the query without the slicing. Throws as open.
    static constexpr qint64 kSliceRows = 20000;
    void openSliced(db::Connection& c, const QString& sql, const QVariantList& params = {},
                    qint64 sliceRows = kSliceRows);
    // Closing a closed recordset does nothing.
    void close();
    // The rows of the last open; empty rows (the command's columns unknown)
    // when it was never opened. A preview keeps its own reference.
    std::shared_ptr<const Rows> rows() const { return rows_; }

private:
    QString command_;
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

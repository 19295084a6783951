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
    // Closing a closed recordset does nothing.
    void close();
    // The rows of the last open; empty rows (the command's columns unknown)
    // when it was never opened. A preview keeps its own reference.
    std::shared_ptr<const Rows> rows() const { return rows_; }

private:
    QString command_;
    bool open_ = false;
    std::shared_ptr<const Rows> rows_ = std::make_shared<Rows>();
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

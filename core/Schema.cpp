/*
 * Holds the SQL script that builds the twelve tables and their indexes, the list of those table
 * names, and the check that an open database holds every one of them. createDatabase hands the
 * script to db::Connection::create to make a new encrypted file. kScript and tableNames must name
 * the same tables, because hasAllTables compares against the list, not the script.
 */
#include "core/Schema.h"

#include "platform/db/Database.h"

namespace Schema {

// Names that users type or search are COLLATE NOCASE: product, category, unit, supplier, customer,
// note number, user name and access name. Equality, ordering and the indexes on them therefore
// ignore ASCII letter case. Money columns are NOT NULL DEFAULT 0, so a row inserted without them
// sums as zero. The detail, price and access tables have no key of their own and link to the
// others through id columns. The indexes serve name searches, note numbers, details by header,
// sales by customer and date, prices by product and date, and rights by user.
const char* const kScript = R"SQL(
CREATE TABLE Kategori (
  id_kategori  INTEGER PRIMARY KEY AUTOINCREMENT,
  nm_kategori  TEXT COLLATE NOCASE,
  Keterangan   TEXT
);
CREATE TABLE Satuan (
  id_satuan    INTEGER PRIMARY KEY AUTOINCREMENT,
  nm_satuan    TEXT COLLATE NOCASE,
  Keterangan   TEXT
);
CREATE TABLE Barang (
  id_barang    INTEGER PRIMARY KEY AUTOINCREMENT,
  nm_barang    TEXT COLLATE NOCASE,
  id_kategori  INTEGER,
  id_satuan    INTEGER,
  stok         NUMERIC NOT NULL DEFAULT 0,
  harga_beli   INTEGER NOT NULL DEFAULT 0,
  harga_jual   INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE Supplier (
  id_supplier  INTEGER PRIMARY KEY AUTOINCREMENT,
  nm_supplier  TEXT COLLATE NOCASE,
  Alamat       TEXT,
  Kota         TEXT,
  Kode_Pos     TEXT,
  Telepon      TEXT
);
CREATE TABLE Customer (
  id_customer  INTEGER PRIMARY KEY AUTOINCREMENT,
  nm_customer  TEXT COLLATE NOCASE,
  Alamat       TEXT,
  Kota         TEXT,
  Kode_Pos     TEXT,
  Telepon      TEXT
);
CREATE TABLE Supply (
  id_supply     INTEGER PRIMARY KEY AUTOINCREMENT,
  no_nota       TEXT COLLATE NOCASE,
  tgl_nota      TEXT,
  id_supplier   INTEGER,
  total_tagihan INTEGER NOT NULL DEFAULT 0,
  sudah_bayar   INTEGER NOT NULL DEFAULT 0,
  kurang_bayar  INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE Detail_Supply (
  id_supply     INTEGER,
  id_barang     INTEGER,
  jumlah_barang NUMERIC NOT NULL DEFAULT 0,
  harga_satuan  INTEGER NOT NULL DEFAULT 0,
  total_harga   INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE Sales (
  id_sales     INTEGER PRIMARY KEY AUTOINCREMENT,
  no_nota      TEXT COLLATE NOCASE,
  tgl_jual     TEXT,
  id_customer  INTEGER,
  total_harga  INTEGER NOT NULL DEFAULT 0,
  total_bayar  INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE Detail_Sales (
  id_sales     INTEGER,
  id_barang    INTEGER,
  cacah_jual   NUMERIC NOT NULL DEFAULT 0,
  harga_satuan INTEGER NOT NULL DEFAULT 0,
  total_harga  INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE Harga (
  id_barang    INTEGER,
  tgl_update   TEXT,
  harga_jual   INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE Pengguna (
  Id_User      INTEGER PRIMARY KEY AUTOINCREMENT,
  Nm_User      TEXT COLLATE NOCASE,
  Password     TEXT
);
CREATE TABLE Akses (
  Id_User      INTEGER,
  Akses        TEXT COLLATE NOCASE
);
CREATE INDEX Barang_nm ON Barang (nm_barang);
CREATE INDEX Kategori_nm ON Kategori (nm_kategori);
CREATE INDEX Satuan_nm ON Satuan (nm_satuan);
CREATE INDEX Supplier_nm ON Supplier (nm_supplier);
CREATE INDEX Customer_nm ON Customer (nm_customer);
CREATE INDEX Supply_nota ON Supply (no_nota);
CREATE INDEX Detail_Supply_supply ON Detail_Supply (id_supply);
CREATE INDEX Sales_nota ON Sales (no_nota);
CREATE INDEX Sales_customer ON Sales (id_customer);
CREATE INDEX Sales_tgl ON Sales (tgl_jual);
CREATE INDEX Detail_Sales_sales ON Detail_Sales (id_sales);
CREATE INDEX Harga_barang ON Harga (id_barang, tgl_update);
CREATE INDEX Pengguna_nm ON Pengguna (Nm_User);
CREATE INDEX Akses_user ON Akses (Id_User, Akses);
)SQL";

QStringList tableNames()
{
    return {QStringLiteral("Kategori"), QStringLiteral("Satuan"),   QStringLiteral("Barang"),
            QStringLiteral("Supplier"), QStringLiteral("Customer"), QStringLiteral("Supply"),
            QStringLiteral("Detail_Supply"), QStringLiteral("Sales"), QStringLiteral("Detail_Sales"),
            QStringLiteral("Harga"),    QStringLiteral("Pengguna"), QStringLiteral("Akses")};
}

bool hasAllTables(db::Connection& c)
{
    QStringList ada;
    // Every table in sqlite_master is read, including sqlite_sequence, which AUTOINCREMENT
    // creates; it is only an extra name here.
    for (db::Recordset r = c.query("Select name From sqlite_master Where type = 'table'"); !r.eof(); r.moveNext())
        ada << r.fields(0).toString();
    // A table stored as "barang" counts as Barang, as SQLite treats table names. Extra tables are
    // ignored, and the first missing name returns false.
    for (const QString& tabel : tableNames())
        if (!ada.contains(tabel, Qt::CaseInsensitive)) return false;
    return true;
}

void createDatabase(const QString& path, const QByteArray& password)
{
    db::Connection::create(path, password, kScript);
}

}  // namespace Schema

// The shop's trading partners: tables Supplier and Customer have the same
// shape (key, name, address, city, post code, telephone), and the supplier and
// customer windows are twins over them. This is what the twins share: the
// statements over either table and the reading of its rows into list rows.
#pragma once

#include "masterdata/UbahRekaman.h"
#include "platform/db/Database.h"
#include "platform/ui/ListView.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace Mitra {

struct Tabel {
    const char* nama;        // the table: "Supplier"
    const char* kunci;       // its key: "id_supplier"
    const char* kolomNama;   // its name column: "nm_supplier"
};

inline constexpr Tabel kSupplier{"Supplier", "id_supplier", "nm_supplier"};
inline constexpr Tabel kCustomer{"Customer", "id_customer", "nm_customer"};

// The statements over one table. Only the fixed names of Tabel become SQL
// text; every value (name, texts, id, search pattern) is a parameter.
struct Perintah {
    explicit Perintah(const Tabel& t);
    QByteArray hitungSemua;   // count of every row
    QByteArray ambilSemua;    // every row: key, name, Alamat, Kota, Kode_Pos, Telepon
    QByteArray hitungCari;    // count of the rows whose name is LIKE ?
    QByteArray ambilCari;     // those rows, as ambilSemua
    QByteArray hitungNama;    // count of the rows whose name equals ? (any letter case, any script)
    QByteArray tambah;        // insert: name, Alamat, Kota, Kode_Pos, Telepon
    UbahRekaman::Tabel rekaman;   // table and key: a loaded row is read and changed by its key
    QByteArrayList ditulis;       // what a change writes: those five columns
};

// The list columns: name, Alamat, Kota, Kode_Pos, Telepon (left-aligned), then
// the hidden id. The editors make Kota, Kode Pos and Telepon 3000 twips wide,
// the lookups 2000.
std::vector<gui::Column> Kolom(const QString& judulNama, const QString& judulId, int lebarKecil);

// The list row of a record of ambilSemua / ambilCari: the name as item text,
// the four texts as sub-items 1 to 4, the key as decimal text in sub-item 5.
// A column without a value gives an empty cell.
gui::ListModel::Row Baris(const db::Statement& r);

}  // namespace Mitra

// Two databases whose keys name other records, for the sales and purchase
// windows: what is entered in the one in use (A) must never be stored into
// the one put in use after it (B).
#pragma once

#include "tests/support/GantiDatabase.h"

#include <QDate>

namespace test {

// A: category 1 "Minuman", unit 1 "Pcs"; products 1 "Kopi Kapal" (stock 5,
// sold at 1.000.000), 2 "Teh", 3 "Gula", 4 "Beras"; customer 1 "Budi";
// supplier 1 "CV Sumber"; purchase 1 "RQ-1" of supplier 1 with one line
// (2 of product 2); one sale, whose number runs on to 8.
inline void isiDatabaseA(db::Connection& c)
{
    c.execute("Insert Into Kategori (id_kategori, nm_kategori) Values (1, 'Minuman')");
    c.execute("Insert Into Satuan (id_satuan, nm_satuan) Values (1, 'Pcs')");
    c.execute("Insert Into Barang (id_barang, nm_barang, id_kategori, id_satuan, stok, harga_beli, harga_jual) Values "
              "(1, 'Kopi Kapal', 1, 1, 5, 900, 1000000), (2, 'Teh', 1, 1, 8, 500, 700), "
              "(3, 'Gula', 1, 1, 8, 500, 700), (4, 'Beras', 1, 1, 40, 9000, 11000)");
    c.execute("Insert Into Customer (id_customer, nm_customer, Alamat) Values (1, 'Budi', 'Jl. A')");
    c.execute("Insert Into Supplier (id_supplier, nm_supplier, Alamat) Values (1, 'CV Sumber', 'Jl. A')");
    c.execute("Insert Into Supply (id_supply, no_nota, tgl_nota, id_supplier, total_tagihan, sudah_bayar, kurang_bayar) "
              "Values (1, 'RQ-1', '2024-08-01 12:00:00', 1, 2000, 2000, 0)");
    c.execute("Insert Into Detail_Supply (id_supply, id_barang, jumlah_barang, harga_satuan, total_harga) "
              "Values (1, 2, 2, 1000, 2000)");
    c.execute("Insert Into Sales (id_sales, no_nota, tgl_jual, id_customer, total_harga, total_bayar) "
              "Values (1, '010820247', '2024-08-01 12:00:00', 1, 700, 700)");
}

// B: the same keys for other records: category 1 "Sembako", unit 1 "Liter";
// products 1 "Minyak Goreng" (stock 10, bought at 15.000), 2 "Sabun",
// 3 "Garam", 4 "Tepung"; customer 1 "Siti"; supplier 1 "PT Lain"; purchase
// 1 stored as A's is, column for column (as after a restore of a backup);
// one sale, whose number runs on to 42.
inline void isiDatabaseB(db::Connection& c)
{
    c.execute("Insert Into Kategori (id_kategori, nm_kategori) Values (1, 'Sembako')");
    c.execute("Insert Into Satuan (id_satuan, nm_satuan) Values (1, 'Liter')");
    c.execute("Insert Into Barang (id_barang, nm_barang, id_kategori, id_satuan, stok, harga_beli, harga_jual) Values "
              "(1, 'Minyak Goreng', 1, 1, 10, 15000, 20000), (2, 'Sabun', 1, 1, 6, 3000, 4000), "
              "(3, 'Garam', 1, 1, 6, 2000, 2500), (4, 'Tepung', 1, 1, 6, 8000, 9000)");
    c.execute("Insert Into Customer (id_customer, nm_customer, Alamat) Values (1, 'Siti', 'Jl. B')");
    c.execute("Insert Into Supplier (id_supplier, nm_supplier, Alamat) Values (1, 'PT Lain', 'Jl. B')");
    c.execute("Insert Into Supply (id_supply, no_nota, tgl_nota, id_supplier, total_tagihan, sudah_bayar, kurang_bayar) "
              "Values (1, 'RQ-1', '2024-08-01 12:00:00', 1, 2000, 2000, 0)");
    c.execute("Insert Into Detail_Supply (id_supply, id_barang, jumlah_barang, harga_satuan, total_harga) "
              "Values (1, 2, 2, 1000, 2000)");
    c.execute("Insert Into Sales (id_sales, no_nota, tgl_jual, id_customer, total_harga, total_bayar) "
              "Values (1, '0108202441', '2024-08-01 12:00:00', 1, 2500, 2500)");
}

// Puts B in use the given way, kabar as gantiDatabase takes it, and returns
// the path of B's file. A reset empties A, and B's rows are then added by
// another till, so that the keys exist again.
inline QString gantiKeB(Fixture& fx, CaraGanti cara, int kabar)
{
    if (cara == CaraGanti::Reset) {
        gantiDatabase(fx, cara, QString(), kabar);
        isiDatabaseB(fx.db());
        fx.closeDb();
        return fx.dbPath();
    }
    const QString b = buatDatabaseLain(fx, QStringLiteral("b.db"), isiDatabaseB);
    gantiDatabase(fx, cara, b, kabar);
    return cara == CaraGanti::Lokasi ? b : fx.dbPath();
}

// The number the sales window proposes today for this running number.
inline QString notaHariIni(const QString& urut)
{
    return QDate::currentDate().toString(QStringLiteral("ddMMyyyy")) + urut;
}

}  // namespace test

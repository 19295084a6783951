// A small shop for the report tests: categories, units, products, suppliers
// and customers with keys beyond 32 bits, and helpers that store purchases,
// sales and their lines directly in the database file.
#pragma once

#include "tests/support/Fixture.h"

#include <QString>

namespace test {

constexpr qint64 kBesar = 5'000'000'000;   // keys beyond 32 bits

// Fills the lookup tables once in the constructor; the helpers below then insert purchases, sales
// and their lines with caller-chosen keys and store every amount exactly as passed, so consistent
// totals are up to the caller.
struct TokoLaporan {
    // Products: kopi (Minuman, Pcs), teh (Minuman, Pcs), gula (Sembako, Kg),
    // yatim (a product whose category row is gone).
    qint64 minuman = kBesar + 1, sembako = kBesar + 2, pcs = kBesar + 3, kg = kBesar + 4;
    qint64 kopi = kBesar + 10, teh = kBesar + 11, gula = kBesar + 12, yatim = kBesar + 13;
    // The supplier keys; jahat's name begins with "=" like a spreadsheet formula, so exports can
    // be checked on how such a text is written.
    qint64 sumber = kBesar + 20, makmur = kBesar + 21, jahat = kBesar + 22;
    qint64 budi = kBesar + 30, ani = kBesar + 31;
    // Held by reference: the Fixture must outlive this object, and every insert goes through its
    // database.
    Fixture& fx;

    explicit TokoLaporan(Fixture& f) : fx(f)
    {
        auto& d = fx.db();
        d.execute("Insert Into Kategori (id_kategori, nm_kategori) Values (?, 'Minuman'), (?, 'Sembako')",
                  {minuman, sembako});
        d.execute("Insert Into Satuan (id_satuan, nm_satuan) Values (?, 'Pcs'), (?, 'Kg')", {pcs, kg});
        const char* barang = "Insert Into Barang (id_barang, nm_barang, id_kategori, id_satuan) Values (?, ?, ?, ?)";
        d.execute(barang, {kopi, "Kopi", minuman, pcs});
        d.execute(barang, {teh, "Teh", minuman, pcs});
        d.execute(barang, {gula, "Gula", sembako, kg});
        // Category 999 is not among the category keys inserted here, so this product points at a
        // category row that this setup never creates.
        d.execute(barang, {yatim, "Yatim", 999, pcs});
        const char* supplier = "Insert Into Supplier (id_supplier, nm_supplier) Values (?, ?)";
        d.execute(supplier, {sumber, "CV Sumber"});
        d.execute(supplier, {makmur, "PT Makmur"});
        d.execute(supplier, {jahat, "=HYPERLINK(\"http://x\",\"klik\")"});
        const char* customer = "Insert Into Customer (id_customer, nm_customer) Values (?, ?)";
        d.execute(customer, {budi, "Budi"});
        d.execute(customer, {ani, "Ani"});
    }

    // The outstanding amount is stored as passed, not computed from tagihan minus bayar, so a test
    // can store figures that disagree.
    void supply(qint64 id, const QString& nota, const QString& tgl, qint64 idSupplier, qint64 tagihan, qint64 bayar,
                qint64 kurang)
    {
        fx.db().execute("Insert Into Supply (id_supply, no_nota, tgl_nota, id_supplier, total_tagihan, sudah_bayar, "
                        "kurang_bayar) Values (?, ?, ?, ?, ?, ?, ?)",
                        {id, nota, tgl, idSupplier, tagihan, bayar, kurang});
    }
    // The quantity is a QVariant so that fractional quantities such as 2.5 can be stored next to
    // whole ones; the line total is not checked against qty times harga.
    void detailSupply(qint64 id, qint64 barang, const QVariant& qty, qint64 harga, qint64 total)
    {
        fx.db().execute("Insert Into Detail_Supply (id_supply, id_barang, jumlah_barang, harga_satuan, total_harga) "
                        "Values (?, ?, ?, ?, ?)",
                        {id, barang, qty, harga, total});
    }
    // Only the total and the paid amount are stored for a sale; there is no column for what is
    // still owed.
    void sales(qint64 id, const QString& nota, const QString& tgl, qint64 idCustomer, qint64 total, qint64 bayar)
    {
        fx.db().execute("Insert Into Sales (id_sales, no_nota, tgl_jual, id_customer, total_harga, total_bayar) "
                        "Values (?, ?, ?, ?, ?, ?)",
                        {id, nota, tgl, idCustomer, total, bayar});
    }
    // Same shape as detailSupply, with the quantity stored under cacah_jual.
    void detailSales(qint64 id, qint64 barang, const QVariant& qty, qint64 harga, qint64 total)
    {
        fx.db().execute("Insert Into Detail_Sales (id_sales, id_barang, cacah_jual, harga_satuan, total_harga) "
                        "Values (?, ?, ?, ?, ?)",
                        {id, barang, qty, harga, total});
    }
};

}  // namespace test

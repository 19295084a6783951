// What the sales report tests share: a small shop with sales (one under a key
// beyond 32 bits, two under one invoice number, one paid exactly and without
// lines, one whose customer row is gone), and the report opened through the
// main window's menu.
#pragma once

#include "reports/transactions/fReportPenjualanProduk.h"
#include "tests/reports/LaporanPembelian.h"

namespace test {

//   id 3           010520241  2024-05-02 09:05:00  Budi Santoso   1.250.000, paid 1.300.000; Kopi 10, Teh 5
//   id 5           010520242  2024-05-02 00:00:00  Ani            75.000 paid exactly; no lines
//   id 5000000000  NOTA-DUP   2024-05-03 23:59:59  Warung D'Jaya  300.000 paid exactly; Kopi 3
//   id 7           NOTA-DUP   2024-06-01 10:00:00  Budi Santoso   20.000, paid 0
//   id 9           010620249  2024-06-01 11:00:00  (customer gone) 500
// and the customer "Toko Kosong" without sales.
struct TokoPenjualan {
    qint64 budi = 0, ani = 0, djaya = 0, kosong = 0;
    qint64 kopi = 0, teh = 0;

    explicit TokoPenjualan(Fixture& fx)
    {
        auto& d = fx.db();
        d.execute("Insert Into Kategori (nm_kategori) Values ('Minuman')");
        d.execute("Insert Into Satuan (nm_satuan) Values ('Pcs')");
        budi = customer(fx, "Budi Santoso");
        ani = customer(fx, "Ani");
        djaya = customer(fx, "Warung D'Jaya");
        kosong = customer(fx, "Toko Kosong");
        // Teh first by name, Kopi first by key: the lines go by key.
        d.execute("Insert Into Barang (nm_barang, id_kategori, id_satuan) Values ('Kopi', 1, 1)");
        kopi = d.lastInsertId();
        teh = kKunciBesar + 1;
        d.execute("Insert Into Barang (id_barang, nm_barang, id_kategori, id_satuan) Values (?, 'Teh', 1, 1)", {teh});
        penjualan(fx, 3, "010520241", "2024-05-02 09:05:00", budi, 1250000, 1300000);
        penjualan(fx, 5, "010520242", "2024-05-02 00:00:00", ani, 75000, 75000);
        penjualan(fx, kKunciBesar, "NOTA-DUP", "2024-05-03 23:59:59", djaya, 300000, 300000);
        penjualan(fx, 7, "NOTA-DUP", "2024-06-01 10:00:00", budi, 20000, 0);
        penjualan(fx, 9, "010620249", "2024-06-01 11:00:00", 999, 500, 500);
        baris(fx, 3, teh, 5, 50000, 250000);
        baris(fx, 3, kopi, 10, 100000, 1000000);
        baris(fx, kKunciBesar, kopi, 3, 100000, 300000);
    }

    static qint64 customer(Fixture& fx, const QString& nama)
    {
        fx.db().execute("Insert Into Customer (nm_customer) Values (?)", {nama});
        return fx.db().lastInsertId();
    }
    static void penjualan(Fixture& fx, qint64 id, const QString& nota, const QString& tgl, qint64 idCustomer,
                          qint64 total, qint64 bayar)
    {
        fx.db().execute("Insert Into Sales (id_sales, no_nota, tgl_jual, id_customer, total_harga, total_bayar) "
                        "Values (?, ?, ?, ?, ?, ?)",
                        {id, nota, tgl, idCustomer, total, bayar});
    }
    static void baris(Fixture& fx, qint64 idSales, qint64 idBarang, double qty, qint64 harga, qint64 total)
    {
        fx.db().execute("Insert Into Detail_Sales (id_sales, id_barang, cacah_jual, harga_satuan, total_harga) "
                        "Values (?, ?, ?, ?, ?)",
                        {idSales, idBarang, qty, harga, total});
    }
};

// The sales report as "Laporan Penjualan Produk" opens it for a user who
// holds its right.
inline fReportPenjualanProduk& bukaPenjualan(Fixture& fx)
{
    fUtama& w = bukaUtama(fx, {QStringLiteral("Report Penjualan Produk")});
    w.ui.mLapSales->trigger();
    if (!fReportPenjualanProduk::exists()) qFatal("the sales report did not open");
    return fReportPenjualanProduk::instance();
}

// The row of the list whose hidden key is id; -1 when none.
inline int barisKunci(const gui::ListView* lv, qint64 id)
{
    const int kunci = int(lv->listModel()->columns().size()) - 1;
    for (int r = 0; r < lv->count(); ++r)
        if (lv->text(r, kunci) == QString::number(id)) return r;
    return -1;
}

}  // namespace test

// What the purchase report tests share: a small shop with purchases (one of
// them under a key beyond 32 bits, one whose supplier row is gone, one without
// lines), the report opened through the main window's menu, and the search
// driven with keys.
#pragma once

#include "core/Module1.h"
#include "reports/transactions/fReportPembelianProduk.h"
#include "shell/fUtama.h"
#include "tests/support/Fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace test {

constexpr qint64 kKunciBesar = 5'000'000'000;

//   id 3           N-001      2024-05-02 09:05:00  CV Sumber       1.250.000 paid in full; Kopi 10, Teh 2,5
//   id 5           N-002      2024-05-02 00:00:00  PT Makmur       0, no lines
//   id 5000000000  O'Brien-7  2024-05-03 23:59:59  UD Sumber Jaya  300.000, nothing paid; Kopi 3
//   id 7           N-009      2024-06-01 10:00:00  (supplier gone) 500
// and the supplier "Toko Kosong" without purchases.
struct TokoLaporan {
    qint64 sumber = 0, makmur = 0, sumberJaya = 0, kosong = 0;
    qint64 kopi = 0, teh = 0;

    explicit TokoLaporan(Fixture& fx)
    {
        auto& d = fx.db();
        d.execute("Insert Into Kategori (nm_kategori) Values ('Minuman')");
        d.execute("Insert Into Satuan (nm_satuan) Values ('Pcs')");
        sumber = supplier(fx, "CV Sumber");
        makmur = supplier(fx, "PT Makmur");
        sumberJaya = supplier(fx, "UD Sumber Jaya");
        kosong = supplier(fx, "Toko Kosong");
        d.execute("Insert Into Barang (nm_barang, id_kategori, id_satuan) Values ('Kopi', 1, 1)");
        kopi = d.lastInsertId();
        d.execute("Insert Into Barang (id_barang, nm_barang, id_kategori, id_satuan) Values (?, 'Teh', 1, 1)",
                  {kKunciBesar + 1});
        teh = kKunciBesar + 1;
        pembelian(fx, 3, "N-001", "2024-05-02 09:05:00", sumber, 1250000, 1250000, 0);
        pembelian(fx, 5, "N-002", "2024-05-02 00:00:00", makmur, 0, 0, 0);
        pembelian(fx, kKunciBesar, "O'Brien-7", "2024-05-03 23:59:59", sumberJaya, 300000, 0, 300000);
        pembelian(fx, 7, "N-009", "2024-06-01 10:00:00", 999, 500, 0, 500);
        baris(fx, 3, kopi, 10, 100000, 1000000);
        baris(fx, 3, teh, 2.5, 100000, 250000);
        baris(fx, kKunciBesar, kopi, 3, 100000, 300000);
    }

    static qint64 supplier(Fixture& fx, const QString& nama)
    {
        fx.db().execute("Insert Into Supplier (nm_supplier) Values (?)", {nama});
        return fx.db().lastInsertId();
    }
    static void pembelian(Fixture& fx, qint64 id, const QString& nota, const QString& tgl, qint64 idSupplier,
                          qint64 total, qint64 sudah, qint64 kurang)
    {
        fx.db().execute("Insert Into Supply (id_supply, no_nota, tgl_nota, id_supplier, total_tagihan, sudah_bayar, "
                        "kurang_bayar) Values (?, ?, ?, ?, ?, ?, ?)",
                        {id, nota, tgl, idSupplier, total, sudah, kurang});
    }
    static void baris(Fixture& fx, qint64 idSupply, qint64 idBarang, double qty, qint64 harga, qint64 total)
    {
        fx.db().execute("Insert Into Detail_Supply (id_supply, id_barang, jumlah_barang, harga_satuan, total_harga) "
                        "Values (?, ?, ?, ?, ?)",
                        {idSupply, idBarang, qty, harga, total});
    }
};

inline fUtama& bukaUtama(Fixture& fx, const QStringList& rights)
{
    fx.signIn(fx.addUser(QStringLiteral("Admin"), QStringLiteral("1"), rights, false), QStringLiteral("Admin"));
    fUtama& w = fUtama::instance();
    w.show();
    w.activateWindow();
    if (!QTest::qWaitForWindowActive(&w)) qWarning("the main window is not active");
    return w;
}

// The purchase report as "Laporan Pembelian" opens it for a user who holds
// its right (and these others).
inline fReportPembelianProduk& bukaLaporan(Fixture& fx, const QStringList& rightsLain = {})
{
    fUtama& w = bukaUtama(fx, QStringList{QStringLiteral("Report Pembelian Produk")} + rightsLain);
    w.ui.mLapSupply->trigger();
    if (!fReportPembelianProduk::exists()) qFatal("the purchase report did not open");
    return fReportPembelianProduk::instance();
}

// Picks a search mode in Combo1 with the arrow keys, as a user does.
inline void pilihMode(QComboBox* c, int index)
{
    c->setFocus();
    if (c->currentIndex() == index) {
        // Away and back, so the pick is announced.
        QTest::keyClick(c, index > 0 ? Qt::Key_Up : Qt::Key_Down);
    }
    while (c->currentIndex() < index) QTest::keyClick(c, Qt::Key_Down);
    while (c->currentIndex() > index) QTest::keyClick(c, Qt::Key_Up);
}

inline QStringList kolom(const gui::ListView* lv, int col)
{
    QStringList out;
    for (int r = 0; r < lv->count(); ++r) out << lv->text(r, col);
    return out;
}

inline QStringList baris(const gui::ListView* lv, int r)
{
    QStringList out;
    for (int c = 0; c < int(lv->listModel()->columns().size()); ++c) out << lv->text(r, c);
    return out;
}

inline void dobelKlik(gui::ListView* lv, int row)
{
    const QRect rect = lv->visualRect(lv->listModel()->index(row, 0));
    QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(lv->viewport(), Qt::LeftButton, {}, rect.center());
}

}  // namespace test

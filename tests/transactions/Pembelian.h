// What the purchase tests share: a small shop in the database, the purchase
// window opened through the main window's menu, lines entered with keys
// through the real supplier and product lookups, and the stock and prices read
// back from the database file.
#pragma once

#include "core/Module1.h"
#include "masterdata/fDaftarBarang.h"
#include "masterdata/fDaftarSupplier.h"
#include "shell/fUtama.h"
#include "tests/support/Fixture.h"
#include "transactions/fSupply.h"

#include <QApplication>
#include <QTest>

namespace test {

// Two suppliers and four products with their opening stock and purchase price:
//   Kopi 10 (beli 900), Teh 2,5 (beli 0), Gula 0 (beli 12.000), Beras 40 (beli 9.000)
struct TokoPembelian {
    qint64 sumber = 0, makmur = 0;
    qint64 kopi = 0, teh = 0, gula = 0, beras = 0;

    explicit TokoPembelian(Fixture& fx)
    {
        auto& d = fx.db();
        d.execute("Insert Into Kategori (nm_kategori) Values ('Minuman'), ('Sembako')");
        d.execute("Insert Into Satuan (nm_satuan) Values ('Pcs'), ('Kg')");
        d.execute("Insert Into Supplier (nm_supplier, Alamat, Kota, Kode_Pos, Telepon) "
                  "Values ('CV Sumber', 'Jl. A', 'Solo', '1', '2')");
        sumber = d.lastInsertId();
        d.execute("Insert Into Supplier (nm_supplier, Alamat, Kota, Kode_Pos, Telepon) "
                  "Values ('PT Makmur', 'Jl. B', 'Solo', '1', '2')");
        makmur = d.lastInsertId();
        kopi = barang(fx, "Kopi", 1, 1, 10, 900);
        teh = barang(fx, "Teh", 1, 1, 2.5, 0);
        gula = barang(fx, "Gula", 2, 2, 0, 12000);
        beras = barang(fx, "Beras", 2, 2, 40, 9000);
    }

    static qint64 barang(Fixture& fx, const QString& nama, qint64 kat, qint64 sat, double stok, qint64 beli)
    {
        fx.db().execute("Insert Into Barang (nm_barang, id_kategori, id_satuan, stok, harga_beli, harga_jual) "
                        "Values (?, ?, ?, ?, ?, 0)",
                        {nama, kat, sat, stok, beli});
        return fx.db().lastInsertId();
    }
};

inline double stok(Fixture& fx, qint64 id)
{
    return fx.db().query("Select stok From Barang Where id_barang = ?", {id}).fields(0).toDouble();
}

inline qint64 hargaBeli(Fixture& fx, qint64 id)
{
    return fx.db().query("Select harga_beli From Barang Where id_barang = ?", {id}).fields(0).toInt64();
}

// The lines of a stored purchase in the order stored: "id qty unit total".
inline QStringList detail(Fixture& fx, qint64 idSupply)
{
    db::Recordset r = fx.db().query("Select id_barang, jumlah_barang, harga_satuan, total_harga From Detail_Supply "
                                    "Where id_supply = ? Order By rowid",
                                    {idSupply});
    QStringList out;
    for (; !r.eof(); r.moveNext())
        out << QStringLiteral("%1 %2 %3 %4").arg(r(0).toInt64()).arg(r(1).toDouble()).arg(r(2).toInt64()).arg(r(3).toInt64());
    return out;
}

// The purchase window as the menu item "Pembelian Produk" opens it, for a
// user holding these rights.
inline fSupply& bukaSupply(Fixture& fx, const QStringList& rightsLain = {})
{
    // Signed in directly: the password is never asked, so it is stored as typed
    // (hashing it would only slow every test down).
    fx.signIn(fx.addUser(QStringLiteral("Kasir"), QStringLiteral("1"),
                         QStringList{QStringLiteral("Transaksi Pembelian Produk")} + rightsLain, false),
              QStringLiteral("Kasir"));
    fUtama& w = fUtama::instance();
    w.show();
    w.activateWindow();
    if (!QTest::qWaitForWindowActive(&w)) qWarning("the main window is not active");
    w.ui.mSupply->trigger();
    if (!fSupply::exists()) qFatal("the purchase window did not open");
    return fSupply::instance();
}

// A key pressed where the purchase window has its focus.
inline void tekan(fSupply& f, Qt::Key key)
{
    QWidget* w = f.focusWidget();
    QTest::keyClick(w ? w : static_cast<QWidget*>(&f), key);
}

// F2, then the supplier found by its name and handed back with Enter.
inline void pilihSupplier(Fixture& fx, fSupply& f, const QString& nama)
{
    fx.whenShown<fDaftarSupplier>([nama](fDaftarSupplier& d) {
        QTest::keyClicks(d.ui.Text1, nama);
        QTest::keyClick(d.ui.Text1, Qt::Key_Return);
        QTest::keyClick(d.ui.ListView1, Qt::Key_Return);
    });
    tekan(f, Qt::Key_F2);
}

// F3, then the product found by its name and handed back with Enter.
inline void pilihProduk(Fixture& fx, fSupply& f, const QString& nama)
{
    fx.whenShown<fDaftarBarang>([nama](fDaftarBarang& d) {
        QTest::keyClicks(d.ui.Text1, nama);
        QTest::keyClick(d.ui.Text1, Qt::Key_Return);
        QTest::keyClick(d.ui.ListView1, Qt::Key_Return);
    });
    tekan(f, Qt::Key_F3);
}

// One line by the keyboard: product, quantity, Enter, line total, Enter (the
// unit price), Enter on "&Tambah [F4]".
inline void tambahBaris(Fixture& fx, fSupply& f, const QString& nama, const QString& jumlah, const QString& totalBaris)
{
    pilihProduk(fx, f, nama);
    QTest::keyClicks(f.ui.Text5, jumlah);
    QTest::keyClick(f.ui.Text5, Qt::Key_Return);
    QTest::keyClicks(f.ui.Text9, totalBaris);
    QTest::keyClick(f.ui.Text9, Qt::Key_Return);
    tekan(f, Qt::Key_Return);
}

// A whole purchase typed in: invoice number, supplier, lines; not yet saved.
struct BarisBeli {
    QString nama, jumlah, totalBaris;
};
inline void isiPembelian(Fixture& fx, fSupply& f, const QString& nota, const QString& supplier,
                         const std::vector<BarisBeli>& baris)
{
    f.ui.Text1->setFocus();
    f.ui.Text1->selectAll();
    QTest::keyClicks(f.ui.Text1, nota);
    pilihSupplier(fx, f, supplier);
    for (const BarisBeli& b : baris) tambahBaris(fx, f, b.nama, b.jumlah, b.totalBaris);
}

// F6, the amount paid, Enter: the save.
inline void bayar(fSupply& f, const QString& jumlah)
{
    tekan(f, Qt::Key_F6);
    QTest::keyClicks(f.ui.Text3, jumlah);
    QTest::keyClick(f.ui.Text3, Qt::Key_Return);
}

// One column of the purchase list.
inline QStringList kolom(const gui::ListView* lv, int col)
{
    QStringList out;
    for (int r = 0; r < lv->count(); ++r) out << lv->text(r, col);
    return out;
}

inline void klikBaris(gui::ListView* lv, int row)
{
    QTest::mouseClick(lv->viewport(), Qt::LeftButton, Qt::NoModifier,
                      lv->visualRect(lv->listModel()->index(row, 0)).center());
}

}  // namespace test

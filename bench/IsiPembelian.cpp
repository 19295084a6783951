/*
 * Generates purchase invoices into Supply and Detail_Supply in one transaction, then applies their
 * effect on Barang in a single pass at the end. Each invoice header is inserted with zero amounts
 * first, so its row id can key the lines. It is then updated with the summed total and the
 * payment. Per-product quantities and the latest unit price are gathered in an ordered map while
 * the invoices are written, so each product's stock row is updated once rather than once per line.
 * Every value comes from one seeded generator, so adding or moving a draw changes all data after
 * it.
 */
#include "bench/IsiPembelian.h"

#include "core/Tanggal.h"
#include "platform/db/Database.h"

#include <QDateTime>
#include <QString>

#include <map>
#include <random>
#include <set>

namespace bench {

void IsiPembelian(db::Connection& c, int jumlah)
{
    std::mt19937_64 r(20240601);
    db::Transaction t(c);
    const qint64 barang = c.scalar("Select max(id_barang) From Barang");
    const qint64 supplier = c.scalar("Select max(id_supplier) From Supplier");
    // Nothing is written when either table is empty, since the random ids below are drawn from 1
    // up to these maxima.
    if (barang == 0 || supplier == 0) return;

    db::Statement kepala = c.prepare(
        "Insert Into Supply (no_nota, tgl_nota, id_supplier, total_tagihan, sudah_bayar, kurang_bayar) "
        "Values (?, ?, ?, ?, ?, ?)");
    db::Statement ubahKepala = c.prepare("Update Supply Set total_tagihan = ?, sudah_bayar = ?, kurang_bayar = ? "
                                         "Where id_supply = ?");
    db::Statement baris = c.prepare(
        "Insert Into Detail_Supply (id_supply, id_barang, jumlah_barang, harga_satuan, total_harga) "
        "Values (?, ?, ?, ?, ?)");

    struct Akhir {
        qint64 jumlah = 0;
        qint64 harga = 0;
    };
    std::map<qint64, Akhir> perBarang;
    const QDateTime mulai = QDateTime::currentDateTime().addYears(-3);
    // Three years of 365 days is 94,608,000 seconds; with 100,000 invoices each slot lies 946
    // seconds after the previous one, plus up to 3,599 seconds drawn below.
    const qint64 rentang = 3 * 365 * 24 * 3600;
    for (int i = 0; i < jumlah; ++i) {
        // Dated in the order stored, as a shop enters its invoices.
        const QDateTime tgl = mulai.addSecs(rentang / jumlah * i + qint64(r() % 3600));
        kepala.execute({QStringLiteral("PB-%1").arg(i + 1, 6, 10, QLatin1Char('0')), Tanggal::ToDb(tgl),
                        qint64(1 + r() % quint64(supplier)), 0, 0, 0});
        const qint64 id = c.lastInsertId();

        // A set keeps the 1 to 20 products distinct and yields them in ascending id order, which
        // is the order the lines are inserted in.
        std::set<qint64> dipilih;
        const int n = 1 + int(r() % 20);
        while (int(dipilih.size()) < n) dipilih.insert(qint64(1 + r() % quint64(barang)));
        qint64 total = 0;
        for (qint64 b : dipilih) {
            const qint64 q = 1 + qint64(r() % 48);
            const qint64 satuan = 500 + qint64(r() % 2000) * 50;
            const qint64 totalBaris = q * satuan;
            baris.execute({id, b, q, satuan, totalBaris});
            total += totalBaris;
            Akhir& a = perBarang[b];
            a.jumlah += q;
            // Overwritten each time, so the price left is the one from the latest invoice holding
            // the product.
            a.harga = satuan;
        }
        // Seven draws in ten pay in full; otherwise the total is divided by 1 to 4, so a 10,000
        // invoice is paid 10,000, 5,000, 3,333 or 2,500, and the rest goes to kurang_bayar.
        const qint64 bayar = r() % 10 < 7 ? total : total / qint64(1 + r() % 4);
        ubahKepala.execute({total, bayar, total - bayar, id});
    }

    db::Statement stok = c.prepare("Update Barang Set stok = stok + ?, harga_beli = ? Where id_barang = ?");
    for (const auto& [id, a] : perBarang) stok.execute({a.jumlah, a.harga, id});
    t.commit();
}

}  // namespace bench

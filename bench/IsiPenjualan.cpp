/*
 * Generates a sales history into Sales and Detail_Sales in one transaction, drawing products from
 * an in-memory copy of Barang's ids and selling prices. Sales are spaced evenly over the three
 * years up to yesterday evening. Each has 1 to 10 lines priced at the product's harga_jual, and
 * the header total is the sum of those lines. Stock is not touched, and the fixed seed makes every
 * run write the same rows.
 */
#include "bench/IsiPenjualan.h"

#include "platform/db/Database.h"

#include <QDateTime>

#include <random>
#include <vector>

namespace bench {

long long IsiPenjualan(db::Connection& c, int jumlah)
{
    std::mt19937_64 r(20240502);
    db::Transaction t(c);

    std::vector<qint64> barang;
    std::vector<qint64> harga;
    {
        // Scoped by the braces, so this select statement is gone before the insert statements are
        // prepared.
        db::Statement st = c.prepare("Select id_barang, harga_jual From Barang Order By id_barang");
        while (st.step()) {
            barang.push_back(st.columnInt64(0));
            harga.push_back(st.columnInt64(1));
        }
    }
    const qint64 pelanggan = c.scalar("Select max(id_customer) From Customer");
    if (barang.empty() || pelanggan == 0) return 0;

    db::Statement jual = c.prepare(
        "Insert Into Sales (no_nota, tgl_jual, id_customer, total_harga, total_bayar) Values (?, ?, ?, ?, ?)");
    db::Statement rinci = c.prepare(
        "Insert Into Detail_Sales (id_sales, id_barang, cacah_jual, harga_satuan, total_harga) Values (?, ?, ?, ?, ?)");

    const QDateTime akhir(QDate::currentDate().addDays(-1), QTime(21, 0));
    const QDateTime awal = akhir.addYears(-3);
    const qint64 rentang = awal.secsTo(akhir);
    long long baris = 0;
    for (int i = 0; i < jumlah; ++i) {
        // Multiplying before dividing keeps the spacing exact: sale i of 1,000 lands i thousandths
        // of the way through the range. max(1, jumlah) keeps the divisor nonzero.
        const QDateTime kapan = awal.addSecs(rentang * i / std::max(1, jumlah));
        // The suffix is i + 1 without padding, so the date digits are followed by 1, 2, ..., 10,
        // ... and the count never restarts across days.
        const QString nota = kapan.toString(QStringLiteral("ddMMyyyy")) + QString::number(i + 1);
        const int n = 1 + int(r() % 10);
        qint64 total = 0;
        struct Baris {
            qint64 id, qty, harga;
        };
        // Ten slots, the most lines n can ask for.
        Baris isi[10];
        for (int b = 0; b < n; ++b) {
            // A product stands once in a sale, as in the window.
            size_t k;
            bool ada;
            // A duplicate is redrawn only while the shop has more products than lines wanted;
            // otherwise it is kept, so the loop always ends.
            do {
                k = size_t(r() % barang.size());
                ada = false;
                for (int a = 0; a < b; ++a) ada = ada || isi[a].id == barang[k];
            } while (ada && barang.size() > size_t(n));
            isi[b] = {barang[k], qint64(1 + r() % 5), harga[k]};
            total += isi[b].qty * isi[b].harga;
        }
        // The customer hands over the exact total, or 5,000 or 10,000 more.
        const qint64 bayar = total + qint64(r() % 3) * 5000;
        jual.execute({nota, kapan.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                      qint64(1 + r() % quint64(pelanggan)), total, bayar});
        const qint64 id = c.lastInsertId();
        for (int b = 0; b < n; ++b)
            rinci.execute({id, isi[b].id, isi[b].qty, isi[b].harga, isi[b].qty * isi[b].harga});
        baris += n;
    }
    t.commit();
    return baris;
}

}  // namespace bench

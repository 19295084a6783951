#include "core/DaftarKunci.h"

#include "core/Module1.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace DaftarKunci {

namespace {

// "(?, ?, ...)" for n keys.
QByteArray tempatKunci(size_t n)
{
    QByteArray s;
    s.reserve(qsizetype(n * 3 + 2));
    s += '(';
    for (size_t i = 0; i < n; ++i) s += i ? ", ?" : "?";
    s += ')';
    return s;
}

}  // namespace

gui::ListModel::FetchRows Halaman(const QByteArray& sql, BuatBaris baris, const QVariantList& param)
{
    const qsizetype di = sql.indexOf("{kunci}");
    const QByteArray depan = di < 0 ? sql : sql.left(di);
    const QByteArray belakang = di < 0 ? QByteArray() : sql.mid(di + 7);
    const quint64 generasi = Module1::GenerasiDatabase();
    QString lokasi;
    try {
        Module1::BacaFileDb();
        lokasi = Module1::lokasiDatabase;
    } catch (const db::Error&) {
        // No db.txt to read: the first page's opening tells why.
    }
    return [depan, belakang, baris = std::move(baris), param, generasi, lokasi](const std::vector<qint64>& keys,
                                                                              const gui::ListModel::RowSink& put) {
        if (Module1::GenerasiDatabase() != generasi) throw gui::FetchError("database diganti", {});
        db::Connection c;
        try {
            Module1::BukaKoneksiDiam(c);
        } catch (const db::Error& e) {
            auto salah = std::make_shared<db::Error>(e);
            throw gui::FetchError(e.what(), [salah] { Module1::PesanGagalBuka(*salah); });
        }
        if (Module1::lokasiDatabase != lokasi) throw gui::FetchError("database lain", {});
        const QByteArray teks = depan + tempatKunci(keys.size()) + belakang;
        db::Statement st = c.prepare(teks.constData());
        int i = 1;
        for (const QVariant& v : param) st.bind(i++, v);
        for (qint64 k : keys) st.bind(i++, k);
        while (st.step()) put(st.columnInt64(0), baris(st));
    };
}

void PerIrisan(const char* sqlIrisan, const QVariantList& param, const BacaBaris& baca, qint64 irisan)
{
    qint64 terakhir = std::numeric_limits<qint64>::min();
    for (qint64 dibaca = irisan; dibaca == irisan;) {
        dibaca = 0;
        db::Statement st = Module1::koneksi.prepare(sqlIrisan);
        int i = 1;
        for (const QVariant& v : param) st.bind(i++, v);
        st.bind(i++, terakhir);
        st.bind(i, irisan);
        while (st.step()) {
            terakhir = st.columnInt64(0);
            baca(terakhir, st);
            ++dibaca;
        }
    }
}

void Himpunan::siap()
{
    bit_.clear();
    if (urut_.empty() || urut_.front() < 0) return;
    // At most 64 bits a key, and never more than 8 MB.
    const qint64 terbesar = urut_.back();
    if (terbesar / 64 > qint64(urut_.size()) + 1024 || terbesar >= (qint64(1) << 26)) return;
    bit_.assign(size_t(terbesar) + 1, false);
    for (qint64 k : urut_) bit_[size_t(k)] = true;
}

bool Himpunan::ada(qint64 k) const
{
    if (!bit_.empty()) return k >= 0 && size_t(k) < bit_.size() && bit_[size_t(k)];
    return std::binary_search(urut_.begin(), urut_.end(), k);
}

}  // namespace DaftarKunci

#include "core/DaftarKunci.h"

#include "core/Module1.h"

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
    return [depan, belakang, baris = std::move(baris), param](const std::vector<qint64>& keys,
                                                              const gui::ListModel::RowSink& put) {
        db::Connection c;
        try {
            Module1::BukaKoneksiDiam(c);
        } catch (const db::Error& e) {
            auto salah = std::make_shared<db::Error>(e);
            throw gui::FetchError(e.what(), [salah] { Module1::PesanGagalBuka(*salah); });
        }
        const QByteArray teks = depan + tempatKunci(keys.size()) + belakang;
        db::Statement st = c.prepare(teks.constData());
        int i = 1;
        for (const QVariant& v : param) st.bind(i++, v);
        for (qint64 k : keys) st.bind(i++, k);
        while (st.step()) put(st.columnInt64(0), baris(st));
    };
}

void PerIrisan(const char* sqlIrisan, const QVariantList& param, const std::function<void(const db::Statement&)>& baca,
               qint64 irisan)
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
            baca(st);
            terakhir = st.columnInt64(0);
            ++dibaca;
        }
    }
}

}  // namespace DaftarKunci

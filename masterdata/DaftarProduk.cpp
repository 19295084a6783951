#include "masterdata/DaftarProduk.h"

#include "core/DaftarKunci.h"
#include "core/Module1.h"
#include "core/Pesan.h"
#include "platform/ui/Handlers.h"

#include <QLabel>
#include <QLineEdit>

using namespace Module1;

DaftarProduk::DaftarProduk(gui::ListView* list, QLabel* label, const char* kolomLain, BuatBaris buatBaris,
                           QString petunjuk, bool gulirKeAkhir)
    : list_(list),
      label_(label),
      kolomLain_(kolomLain),
      buatBaris_(std::move(buatBaris)),
      petunjuk_(std::move(petunjuk)),
      gulirKeAkhir_(gulirKeAkhir)
{
    // A list that could not read its rows has emptied itself: its count goes
    // with it.
    gui::on(list_, &gui::ListView::keysDropped, [this] { TulisKosong(); });
    list_->setTypeAheadFinder(Awalan());
}

gui::ListModel::FindByPrefix DaftarProduk::Awalan()
{
    return DaftarKunci::Awalan("Barang", "id_barang", "nm_barang");
}

QString DaftarProduk::TeksJumlahRecord(qint64 jumlah, const QString& petunjuk)
{
    return QStringLiteral("Jumlah Record = ") + (jumlah >= 0 ? QStringLiteral(" ") : QString()) +
           QString::number(jumlah) + QStringLiteral(" Record. ") + petunjuk;
}

DaftarProduk::Kunci DaftarProduk::BacaKunci(const QString* pola)
{
    // Whether a product's category and unit rows exist is looked up among
    // their keys, read first (a shop has a few hundred), which costs far less
    // than a lookup in the database for every product. A key that is not an
    // integer matches no row, as in a join.
    DaftarKunci::Himpunan kategori, satuan;
    DaftarKunci::PerIrisan("Select id_kategori From Kategori Where id_kategori > ? Order By id_kategori Limit ?", {},
                           [&](qint64 k, const db::Statement&) { kategori.tambah(k); });
    DaftarKunci::PerIrisan("Select id_satuan From Satuan Where id_satuan > ? Order By id_satuan Limit ?", {},
                           [&](qint64 k, const db::Statement&) { satuan.tambah(k); });
    kategori.siap();
    satuan.siap();
    const auto ada = [](const DaftarKunci::Himpunan& h, const QVariant& k) {
        return k.typeId() == QMetaType::LongLong && h.ada(k.toLongLong());
    };

    // The slices are bounded by the products they read, not by those they
    // find, so a search that finds few holds the database for one slice at
    // most too.
    Kunci d;
    const auto baca = [&](qint64 id, const db::Statement& st) {
        if (pola && st.columnInt64(3) == 0) return;
        ++d.jumlah;
        if (ada(kategori, st.column(1)) && ada(satuan, st.column(2))) d.kunci.push_back(id);
    };
    if (pola)
        DaftarKunci::PerIrisan("Select id_barang, id_kategori, id_satuan, nm_barang Like ? From Barang "
                               "Where id_barang > ? Order By id_barang Limit ?",
                               {*pola}, baca);
    else
        DaftarKunci::PerIrisan("Select id_barang, id_kategori, id_satuan From Barang "
                               "Where id_barang > ? Order By id_barang Limit ?",
                               {}, baca);
    return d;
}

namespace {

// The listed products of the keys "{kunci}": B.id_barang, B.nm_barang,
// K.nm_kategori, S.nm_satuan, kolomLain, then the columns tambahan of B.
QByteArray sqlProduk(const char* kolomLain, const QByteArrayList& tambahan = {})
{
    // The product first: the page's keys reach it by its key, then its
    // category and unit by theirs.
    QByteArray sql = "Select B.id_barang, B.nm_barang, K.nm_kategori, S.nm_satuan";
    if (kolomLain && *kolomLain) sql += QByteArray(", ") + kolomLain;
    for (const QByteArray& k : tambahan) sql += ", B." + k;
    sql += " From Barang B"
           " Cross Join Kategori K On K.id_kategori = B.id_kategori"
           " Cross Join Satuan S On S.id_satuan = B.id_satuan"
           " Where B.id_barang In {kunci}";
    return sql;
}

gui::ListModel::Row barisProduk(const db::Statement& st, const DaftarProduk::BuatBaris& buatBaris)
{
    DaftarProduk::Baris b;
    b.id = st.columnInt64(0);
    b.nama = st.columnText(1);
    b.kategori = st.columnText(2);
    b.satuan = st.columnText(3);
    b.kolom = &st;
    return buatBaris(b);
}

}  // namespace

gui::ListModel::FetchRows DaftarProduk::Halaman(const char* kolomLain, BuatBaris buatBaris)
{
    return DaftarKunci::Halaman(sqlProduk(kolomLain), [buatBaris = std::move(buatBaris)](const db::Statement& st) {
        return barisProduk(st, buatBaris);
    });
}

// The list's page query for one key, the columns to be kept after the
// window's own.
std::optional<DaftarProduk::Produk> DaftarProduk::Baca(qint64 id, const QByteArrayList& ditulis) const
{
    const QByteArray sql = sqlProduk(kolomLain_, ditulis).replace("{kunci}", "(?)");
    if (!BukaKoneksi()) return std::nullopt;
    std::optional<Produk> p;
    try {
        db::Statement st = koneksi.prepare(sql.constData());
        st.bind(1, id);
        if (st.step()) {
            p.emplace();
            p->baris = barisProduk(st, buatBaris_);
            const int pertama = st.columnCount() - int(ditulis.size());
            for (int i = 0; i < int(ditulis.size()); ++i) p->tersimpan.append(st.columnStored(pertama + i));
        }
    } catch (...) {
        TutupKoneksi();
        throw;
    }
    TutupKoneksi();
    return p;
}

void DaftarProduk::TulisKosong()
{
    if (!label_) return;
    label_->setText(cari_ ? QStringLiteral("0 Record.") : TeksJumlahRecord(0, petunjuk_));
    label_->adjustSize();
}

// Fills the emptied list and writes the count under it; nothing found leaves
// the list empty and the label as it was. A failed read leaves the count at 0.
qint64 DaftarProduk::Isi(const QString* pola)
{
    cari_ = pola != nullptr;
    if (!BukaKoneksi()) {
        TulisKosong();
        return 0;
    }
    Kunci d;
    try {
        d = BacaKunci(pola);
    } catch (...) {
        TutupKoneksi();
        TulisKosong();
        throw;
    }
    TutupKoneksi();
    if (d.jumlah == 0) return 0;

    list_->setKeys(std::move(d.kunci), Halaman(kolomLain_, buatBaris_), gulirKeAkhir_ && pola == nullptr);
    if (label_) {
        label_->setText(TeksJumlahRecord(d.jumlah, petunjuk_));
        label_->adjustSize();
    }
    return d.jumlah;
}

qint64 DaftarProduk::Tampil(bool diTempat)
{
    const gui::ListView::Place tempat = diTempat ? list_->place() : gui::ListView::Place();
    list_->clear();
    const qint64 n = Isi(nullptr);
    list_->restorePlace(tempat);
    return n;
}

qint64 DaftarProduk::Cari(QLineEdit* kotak)
{
    if (label_) {
        label_->setText(QStringLiteral("0 Record."));
        label_->adjustSize();
    }
    list_->clear();
    const QString pola = QStringLiteral("%") + kotak->text() + QStringLiteral("%");
    try {
        return Isi(&pola);
    } catch (const db::Error& e) {
        if (Pesan::ShowSearchError(e)) kotak->setFocus();
        return 0;
    }
}

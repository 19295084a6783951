#include "masterdata/DaftarProduk.h"

#include "core/Module1.h"
#include "core/Pesan.h"

#include <QHash>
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
}

QString DaftarProduk::TeksJumlahRecord(qint64 jumlah, const QString& petunjuk)
{
    return QStringLiteral("Jumlah Record = ") + (jumlah >= 0 ? QStringLiteral(" ") : QString()) +
           QString::number(jumlah) + QStringLiteral(" Record. ") + petunjuk;
}

DaftarProduk::Hasil DaftarProduk::Baca(const QString* pola, const char* kolomLain, const BuatBaris& buatBaris)
{
    // One pass counts and lists: the outer joins keep every product for the
    // count, and a product without its category or unit row is not listed,
    // exactly as a count of Barang beside an inner join would give.
    QByteArray sql = "Select B.id_barang, B.nm_barang, K.nm_kategori, S.nm_satuan";
    if (kolomLain && *kolomLain) sql += QByteArray(", ") + kolomLain;
    sql += ", K.id_kategori, S.id_satuan"
           " From Barang B"
           " Left Join Kategori K On K.id_kategori = B.id_kategori"
           " Left Join Satuan S On S.id_satuan = B.id_satuan";
    if (pola) sql += " Where B.nm_barang Like ?";
    sql += " Order By B.id_barang";

    db::Statement st = koneksi.prepare(sql.constData());
    if (pola) st.bind(1, *pola);
    const int posIdKategori = st.columnCount() - 2;
    const int posIdSatuan = st.columnCount() - 1;

    Hasil d;
    QHash<qint64, QString> kategori;
    QHash<qint64, QString> satuan;
    const auto nama = [&st](QHash<qint64, QString>& bersama, qint64 id, int pos) -> const QString& {
        auto it = bersama.find(id);
        if (it == bersama.end()) it = bersama.insert(id, st.columnText(pos));
        return *it;
    };
    Baris b;
    b.kolom = &st;
    while (st.step()) {
        ++d.jumlah;
        if (st.isNull(posIdKategori) || st.isNull(posIdSatuan)) continue;
        b.id = st.columnInt64(0);
        b.nama = st.columnText(1);
        b.kategori = nama(kategori, st.columnInt64(posIdKategori), 2);
        b.satuan = nama(satuan, st.columnInt64(posIdSatuan), 3);
        d.baris.push_back(buatBaris(b));
    }
    return d;
}

// Fills the emptied list and writes the count under it; nothing found leaves
// the list empty and the label as it was.
qint64 DaftarProduk::Isi(const QString* pola)
{
    if (!BukaKoneksi()) return 0;
    Hasil d;
    try {
        d = Baca(pola, kolomLain_, buatBaris_);
    } catch (...) {
        TutupKoneksi();
        throw;
    }
    TutupKoneksi();
    if (d.jumlah == 0) return 0;

    list_->addRows(std::move(d.baris), gulirKeAkhir_ && pola == nullptr);
    label_->setText(TeksJumlahRecord(d.jumlah, petunjuk_));
    label_->adjustSize();
    return d.jumlah;
}

qint64 DaftarProduk::Tampil()
{
    list_->clear();
    return Isi(nullptr);
}

qint64 DaftarProduk::Cari(QLineEdit* kotak)
{
    label_->setText(QStringLiteral("0 Record."));
    label_->adjustSize();
    list_->clear();
    const QString pola = QStringLiteral("%") + kotak->text() + QStringLiteral("%");
    try {
        return Isi(&pola);
    } catch (const db::Error& e) {
        if (Pesan::ShowSearchError(e)) kotak->setFocus();
        return 0;
    }
}

/*
 * Stores a product's changed columns only while its Barang row still exists and still holds the
 * values kept at load time. BilaTetap works inside a caller's transaction and throws; Simpan gives
 * it its own connection and transaction and shows any database error.
 */
#include "masterdata/UbahProduk.h"

#include "core/Module1.h"
#include "core/Pesan.h"

using namespace Module1;

namespace UbahProduk {

Hasil BilaTetap(qint64 id, const QByteArrayList& kolom, const QVariantList& lama, const QVariantList& baru)
{
    // Counting the key first tells a deleted product (Hilang) apart from a changed one (Berubah).
    if (koneksi.scalar("Select count(*) From Barang Where id_barang = ?", {id}) == 0) return Hasil::Hilang;

    // "Is" matches a stored null too; "Collate Binary" sees a name's letter
    // case, which the column's own collation would not.
    QByteArray set, syarat;
    for (const QByteArray& k : kolom) {
        set += (set.isEmpty() ? "" : ", ") + k + " = ?";
        syarat += " And " + k + " Is ? Collate Binary";
    }
    const QByteArray sql = "Update Barang Set " + set + " Where id_barang = ?" + syarat;
    db::Statement st = koneksi.prepare(sql.constData());
    int i = 1;
    for (const QVariant& v : baru) st.bind(i++, v);
    st.bind(i++, id);
    for (const QVariant& v : lama) st.bind(i++, v);
    st.step();
    // changes() counts the rows the Update touched, so zero means a column no longer matched lama:
    // 'Gula' loaded and 'gula' stored now.
    return koneksi.scalar("Select changes()") == 0 ? Hasil::Berubah : Hasil::Tersimpan;
}

Hasil Simpan(qint64 id, const QByteArrayList& kolom, const QVariantList& lama, const QVariantList& baru)
{
    if (!BukaKoneksi()) return Hasil::Gagal;
    Hasil h = Hasil::Gagal;
    try {
        db::Transaction t(koneksi);
        h = BilaTetap(id, kolom, lama, baru);
        t.commit();
    } catch (const db::Error& e) {
        TutupKoneksi();
        Pesan::ShowError(e);
        return Hasil::Gagal;
    }
    TutupKoneksi();
    return h;
}

}  // namespace UbahProduk

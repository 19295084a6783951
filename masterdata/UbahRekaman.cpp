/*
 * Reads a record's columns by key and stores a change to them only while the stored values still
 * equal those read, so a change made by another workstation after the load is kept. Baca and
 * BilaTetap work on an already open connection and throw; Muat and Simpan open and close it
 * themselves and show database errors. Tanggapi turns a save's result into the editor's next
 * steps.
 */
#include "masterdata/UbahRekaman.h"

#include "core/Module1.h"
#include "core/Pesan.h"

using namespace Module1;

namespace UbahRekaman {

std::optional<Rekaman> Baca(const Tabel& t, qint64 id, const QByteArrayList& kolom)
{
    const QByteArray sql =
        "Select " + kolom.join(", ") + " From " + QByteArray(t.nama) + " Where " + QByteArray(t.kunci) + " = ?";
    db::Statement st = koneksi.prepare(sql.constData());
    st.bind(1, id);
    if (!st.step()) return std::nullopt;
    Rekaman r;
    for (int i = 0; i < int(kolom.size()); ++i) {
        r.nilai.append(st.column(i));
        r.tersimpan.append(st.columnStored(i));
    }
    return r;
}

std::optional<Rekaman> Muat(const Tabel& t, qint64 id, const QByteArrayList& kolom)
{
    if (!BukaKoneksi()) return std::nullopt;
    std::optional<Rekaman> v;
    try {
        v = Baca(t, id, kolom);
    } catch (const db::Error& e) {
        TutupKoneksi();
        Pesan::ShowError(e);
        return std::nullopt;
    }
    TutupKoneksi();
    return v;
}

Hasil BilaTetap(const Tabel& t, qint64 id, const QByteArrayList& kolom, const QVariantList& lama,
                const QVariantList& baru)
{
    const QByteArray tabel(t.nama), kunci(t.kunci);
    if (koneksi.scalar(("Select count(*) From " + tabel + " Where " + kunci + " = ?").constData(), {id}) == 0)
        return Hasil::Hilang;

    // "Is" matches a stored null too; "Collate Binary" sees a name's letter
    // case, which the column's own collation would not.
    QByteArray set, syarat;
    for (const QByteArray& k : kolom) {
        set += (set.isEmpty() ? "" : ", ") + k + " = ?";
        syarat += " And " + k + " Is ? Collate Binary";
    }
    // For table T with key k and kolom {a, b}, this builds "Update T Set a = ?, b = ? Where k = ?
    // And a Is ? Collate Binary And b Is ? Collate Binary". The binds below follow that order:
    // baru, then id, then lama.
    const QByteArray sql = "Update " + tabel + " Set " + set + " Where " + kunci + " = ?" + syarat;
    db::Statement st = koneksi.prepare(sql.constData());
    int i = 1;
    for (const QVariant& v : baru) st.bind(i++, v);
    st.bind(i++, id);
    for (const QVariant& v : lama) st.bind(i++, v);
    st.step();
    // Zero rows changed after the key was found means some column no longer held its loaded value.
    return koneksi.scalar("Select changes()") == 0 ? Hasil::Berubah : Hasil::Tersimpan;
}

Hasil Simpan(const Tabel& t, qint64 id, const QByteArrayList& kolom, const QVariantList& lama,
             const QVariantList& baru)
{
    if (!BukaKoneksi()) return Hasil::Gagal;
    Hasil h = Hasil::Gagal;
    try {
        db::Transaction tr(koneksi);
        h = BilaTetap(t, id, kolom, lama, baru);
        tr.commit();
    } catch (const db::Error& e) {
        TutupKoneksi();
        Pesan::ShowError(e);
        return Hasil::Gagal;
    }
    TutupKoneksi();
    return h;
}

QString PesanBerubah(const QString& data)
{
    return data + QStringLiteral(" ini telah diubah di komputer lain. Data yang tersimpan sekarang ditampilkan; "
                                 "ubah lagi bila perlu, lalu simpan.");
}

void Tanggapi(Hasil h, const QString& data, const std::function<void()>& kosongkanDanTampil,
              const std::function<void()>& muatLagi)
{
    switch (h) {
    case Hasil::Tersimpan:
        kosongkanDanTampil();
        break;
    case Hasil::Berubah:
        // Kept as another workstation stored it after the load: shown, in
        // the boxes and in the list, to be changed from there.
        Pesan::Warn(PesanBerubah(data));
        // The boxes are emptied before the reload, because the other order would clear the stored
        // values just loaded into them.
        kosongkanDanTampil();
        muatLagi();
        break;
    case Hasil::Hilang:
    // The typed text stays in the boxes. For Gagal, Simpan or Muat has already shown the message.
    case Hasil::Gagal:
        break;
    }
}

}  // namespace UbahRekaman

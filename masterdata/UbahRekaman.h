// A change of a master-data record (a product, category, unit, supplier or
// customer) loaded into a window's boxes that never writes over what another
// workstation stored after the load: the window loads the record by its key
// from what is stored now (not from a list's cells, which may be hours old),
// keeps the stored values of the columns it writes, and the update is made
// only while the record still holds them.
//
//   // loaded: auto v = UbahRekaman::Muat(kTabel, id, kKolom); show v->nilai; dimuat_ = v->tersimpan;
//   switch (UbahRekaman::Simpan(kTabel, id, kKolom, dimuat_, {nama, keterangan})) { ... }
//
// Only the fixed names of Tabel and kolom become SQL text; every value is a
// parameter.
#pragma once

#include <QByteArrayList>
#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

namespace UbahRekaman {

struct Tabel {
    const char* nama;    // the table: "Supplier"
    const char* kunci;   // its key: "id_supplier"
};

enum class Hasil {
    Tersimpan,   // stored
    Hilang,      // the record is gone: nothing stored
    Berubah,     // another workstation changed one of the columns meanwhile: nothing stored
    Gagal,       // the database did not open or the update failed, and the user has been told
};

// The columns of a record as read, one value for each column, twice: nilai
// to be shown (a text as a QString), tersimpan to be kept for BilaTetap's
// lama (a text as its stored bytes, db::StoredText). A text that does not
// come back from a QString as it is stored (a leading byte-order mark, bytes
// that are not UTF-8) is then still found unchanged.
struct Rekaman {
    QVariantList nilai;
    QVariantList tersimpan;
};

// On the open shared connection (koneksi): the stored values of the columns
// kolom of record id; none when it is gone. Errors are thrown.
std::optional<Rekaman> Baca(const Tabel& t, qint64 id, const QByteArrayList& kolom);

// Baca as a read of its own: the shared connection opened and closed. None
// when the record is gone, and when the opening or the read failed (the user
// has been told).
std::optional<Rekaman> Muat(const Tabel& t, qint64 id, const QByteArrayList& kolom);

// Inside the caller's transaction on the open shared connection: writes baru
// into the columns kolom of record id when the record is there and those
// columns still hold lama (Baca's tersimpan), compared exactly (a name
// changed only in its letter case is changed). Returns Tersimpan, Hilang or
// Berubah; errors are thrown.
Hasil BilaTetap(const Tabel& t, qint64 id, const QByteArrayList& kolom, const QVariantList& lama,
                const QVariantList& baru);

// BilaTetap as a save of its own: the shared connection opened and closed,
// one transaction; a failed opening or update is told (Gagal).
Hasil Simpan(const Tabel& t, qint64 id, const QByteArrayList& kolom, const QVariantList& lama,
             const QVariantList& baru);

// What the user is told for Berubah: data ("Data kategori") + " ini telah
// diubah di komputer lain. ..."; the window then shows the stored values.
QString PesanBerubah(const QString& data);

// What an editor of names does with the result of its Simpan: stored, the
// boxes are emptied and the list read again (kosongkanDanTampil); changed by
// another workstation, the user is told (PesanBerubah(data)), the list read
// again and the stored record loaded into the boxes (muatLagi); gone or
// failed, nothing more (the boxes keep what was typed).
void Tanggapi(Hasil h, const QString& data, const std::function<void()>& kosongkanDanTampil,
              const std::function<void()>& muatLagi);

}  // namespace UbahRekaman

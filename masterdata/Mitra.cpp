/*
 * Builds the statements of Supplier and Customer by putting a Tabel's fixed names into templates,
 * and defines the partner list's columns and how a record becomes a list row.
 */
#include "masterdata/Mitra.h"

namespace Mitra {

namespace {

// Puts the table's names into a statement: {T} table, {K} key, {N} name column.
QByteArray sql(const Tabel& t, const char* teks)
{
    // Each placeholder is replaced everywhere it occurs; for kSupplier, "Select count(*) From {T}"
    // becomes "Select count(*) From Supplier".
    QByteArray s(teks);
    s.replace("{T}", t.nama);
    s.replace("{K}", t.kunci);
    s.replace("{N}", t.kolomNama);
    return s;
}

}  // namespace

Perintah::Perintah(const Tabel& t)
    : hitungSemua(sql(t, "Select count(*) From {T}")),
      ambilSemua(sql(t, "Select {K}, {N}, Alamat, Kota, Kode_Pos, Telepon From {T} Order By {K}")),
      hitungCari(sql(t, "Select count(*) From {T} Where {N} Like ?")),
      ambilCari(sql(t, "Select {K}, {N}, Alamat, Kota, Kode_Pos, Telepon From {T} Where {N} Like ? Order By {K}")),
      hitungNama(sql(t, "Select count(*) From {T} Where {N} = ? Collate FoldCase")),
      tambah(sql(t, "Insert Into {T} ({N}, Alamat, Kota, Kode_Pos, Telepon) Values (?, ?, ?, ?, ?)")),
      rekaman{t.nama, t.kunci},
      ditulis{t.kolomNama, "Alamat", "Kota", "Kode_Pos", "Telepon"}
{
}

std::vector<gui::Column> Kolom(const QString& judulNama, const QString& judulId, int lebarKecil)
{
    // The id column's width of 0 keeps it out of sight while its cell still holds the key that a
    // double-click reads.
    return {
        {judulNama, 3000, Qt::AlignLeft},
        {QStringLiteral("Alamat"), 3000, Qt::AlignLeft},
        {QStringLiteral("Kota"), lebarKecil, Qt::AlignLeft},
        {QStringLiteral("Kode Pos"), lebarKecil, Qt::AlignLeft},
        {QStringLiteral("Telepon"), lebarKecil, Qt::AlignLeft},
        {judulId, 0, Qt::AlignLeft},
    };
}

gui::ListModel::Row Baris(const db::Statement& r)
{
    // Fields 1 to 5 fill the visible cells, and field 0, the key, goes last as decimal text, in
    // the hidden id column of Kolom.
    return {QStringList{r.columnText(1), r.columnText(2), r.columnText(3), r.columnText(4), r.columnText(5),
                        QString::number(r.columnInt64(0))},
            1};
}

}  // namespace Mitra

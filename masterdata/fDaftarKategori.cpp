/*
 * Sets up the category lookup on the shared DaftarNama list and, on a choice, writes the
 * category's id and name into the product editor.
 */
#include "masterdata/fDaftarKategori.h"

#include "masterdata/fBarang.h"

namespace {

const TeksDaftarNama kTeks{NamaKeterangan::kKategori, QStringLiteral("Kategori"), QStringLiteral("ID Kategori"), 5};

}  // namespace

fDaftarKategori::fDaftarKategori() : DaftarNama(kTeks) {}

void fDaftarKategori::Serahkan(qint64 id, const QString& nama)
{
    fBarang& f = fBarang::instance();
    f.idKategori = id;
    f.ui.Text2->setText(nama);
}

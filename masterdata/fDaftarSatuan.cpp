/*
 * Sets up the unit lookup on the shared DaftarNama list and, on a choice, writes the unit's id and
 * name into the product editor.
 */
#include "masterdata/fDaftarSatuan.h"

#include "masterdata/fBarang.h"

namespace {

const TeksDaftarNama kTeks{NamaKeterangan::kSatuan, QStringLiteral("Nama Satuan"), QStringLiteral("Kode Satuan"), 1};

}  // namespace

fDaftarSatuan::fDaftarSatuan() : DaftarNama(kTeks) {}

void fDaftarSatuan::Serahkan(qint64 id, const QString& nama)
{
    fBarang& f = fBarang::instance();
    f.idSatuan = id;
    f.ui.Text3->setText(nama);
}

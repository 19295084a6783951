#include "masterdata/fDaftarSupplier.h"

#include "transactions/fSupply.h"

namespace {

// The search box has the focus at opening; Enter there searches and moves on
// to the list, where a second Enter hands the selected row back.
const TeksDaftarMitra kTeks{
    Mitra::kSupplier,
    QStringLiteral("Nama Supplier"),
    QStringLiteral("ID Supplier"),
    false,
    true,
};

}  // namespace

fDaftarSupplier::fDaftarSupplier() : DaftarMitra(kTeks) {}

void fDaftarSupplier::Serahkan(qint64 id, const QString& nama)
{
    fSupply* f = fSupply::existing();
    if (!f) return;
    f->idSupplier = id;
    f->ui.Text2->setText(nama);
}

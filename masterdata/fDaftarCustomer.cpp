#include "masterdata/fDaftarCustomer.h"

#include "transactions/fSales.h"

namespace {

// The list has the focus at opening, so Enter at once hands back the first
// customer; Enter in the search box searches and leaves the focus there.
const TeksDaftarMitra kTeks{
    Mitra::kCustomer,
    QStringLiteral("Nama Pelanggan"),
    QStringLiteral("ID Customer"),
    true,
    false,
};

}  // namespace

fDaftarCustomer::fDaftarCustomer() : DaftarMitra(kTeks) {}

void fDaftarCustomer::Serahkan(qint64 id, const QString& nama)
{
    fSales* f = fSales::existing();
    if (!f) return;
    f->idCustomer = id;
    f->ui.Text2->setText(nama);
}

// The prints of the purchase report: what the search mode is about, shown as
// a preview from which the user prints.
#include "core/Module1.h"
#include "core/Pesan.h"
#include "reports/transactions/fReportPembelianProduk.h"

using namespace Module1;

namespace {

const QString kInformasi = QStringLiteral("Informasi");

}  // namespace

// By the search mode: the print it needs and the list that must hold rows.
void fReportPembelianProduk::CetakLaporan()
{
    const QString kosong = QStringLiteral("Tidak ada data yang akan di print!");
    switch (modeCari()) {
    case 0:
        if (ui.ListView1->count() == 0) {
            Pesan::Info(kosong, kInformasi);
            ui.Combo1->setFocus();
            return;
        }
        CetakSemua();
        return;
    case 1:
        if (ui.ListView1->count() == 0) {
            Pesan::Info(kosong, kInformasi);
            ui.Text1->setFocus();
            return;
        }
        CetakPerSupplier();
        return;
    case 2:
        if (ui.ListView2->count() == 0) {
            Pesan::Info(kosong, kInformasi);
            ui.Text1->setFocus();
            return;
        }
        CetakPerNota();
        return;
    case 3:
        if (ui.ListView1->count() == 0) {
            Pesan::Info(QStringLiteral("Tidak ada data yang akan dicetak!"), kInformasi);
            ui.Combo1->setFocus();
            return;
        }
        CetakPerPeriode();
        return;
    default:
        Pesan::Info(QStringLiteral("Anda harus memilih kategori pencarian untuk melakukan cetak laporan..."), kInformasi);
        ui.Combo1->setFocus();
        return;
    }
}

void fReportPembelianProduk::CetakSemua() {}
void fReportPembelianProduk::CetakPerSupplier() {}
void fReportPembelianProduk::CetakPerNota() {}
void fReportPembelianProduk::CetakPerPeriode() {}

// The prints of the purchase report: what the search mode is about, shown as
// a preview from which the user prints.
#include "core/Module1.h"
#include "core/Pesan.h"
#include "core/Tanggal.h"
#include "platform/report/DataReport.h"
#include "platform/report/DeBarang.h"
#include "reports/transactions/fReportPembelianProduk.h"

using namespace Module1;

namespace {

const QString kInformasi = QStringLiteral("Informasi");
const QString kDaftar = QStringLiteral("CetakDaftarPembelian");

const rpt::Recordset::SliceKey kPembelian{"Supply", "id_supply"};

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

// Every purchase.
void fReportPembelianProduk::CetakSemua()
{
    laporan::Koneksi k;
    if (!k.buka) return;
    if (laporan::Hitung("Select count(*) From Supply") == 0) return;
    laporan::BukaCetak rs(rpt::DeBarang().rsDaftarPembelian, kPembelian,
                          QLatin1String(kPilihDaftar) +
                              QLatin1String("Where S1.id_supply >= ? And S1.id_supply <= ? Order By S1.id_supply"));
    if (!rs.terbuka) return;
    auto& r = rpt::Report(kDaftar);
    r.setLandscape();
    r.Show();
}

// The purchases of the suppliers whose name matches the search.
void fReportPembelianProduk::CetakPerSupplier()
{
    laporan::Koneksi k;
    if (!k.buka) return;
    if (laporan::Hitung("Select count(*) From Supplier Where nm_supplier Like ?", {polaCari}) == 0) return;
    laporan::BukaCetak rs(rpt::DeBarang().rsDaftarPembelian, kPembelian,
                          QLatin1String(kPilihDaftar) +
                              QLatin1String("Where S2.nm_supplier Like ? And S1.id_supply >= ? And S1.id_supply <= ? "
                                            "Order By S1.id_supply"),
                          {polaCari});
    if (!rs.terbuka) return;
    laporan::Tampilkan(rpt::Report(kDaftar));
}

// The double-clicked purchase: its header, its lines and their total read
// again in one read, and printed only while they are still what the window
// shows (another workstation may have changed the purchase since).
void fReportPembelianProduk::CetakPerNota()
{
    // Quantities as the shop writes them: 2,5.
    CetakNota(QStringLiteral("CetakPembelianByNota"), rpt::DeBarang().rsDetailPembelian, idSupply, kKepalaNota,
              QStringLiteral("Select B.nm_barang, K.nm_kategori, S.nm_satuan, "
                             "Replace(Cast(D.jumlah_barang As Text), '.', ',') As jumlah_barang, D.harga_satuan, "
                             "D.total_harga From Detail_Supply D Inner Join Barang B On B.id_barang = D.id_barang "
                             "Inner Join Kategori K On K.id_kategori = B.id_kategori "
                             "Inner Join Satuan S On S.id_satuan = B.id_satuan "
                             "Where D.id_supply = ? Order By D.id_barang"),
              "Select Sum(total_harga) From Detail_Supply Where id_supply = ?", QStringLiteral("pembelian"));
}

// The purchases of the pickers' period as they stand now.
void fReportPembelianProduk::CetakPerPeriode()
{
    laporan::Koneksi k;
    if (!k.buka) return;
    // "+": the period is tested on each purchase of a range, never looked up
    // through an index on tgl_nota.
    laporan::BukaCetak rs(rpt::DeBarang().rsDaftarPembelian, kPembelian,
                          QLatin1String(kPilihDaftar) +
                              QLatin1String("Where +S1.tgl_nota Between ? And ? And S1.id_supply >= ? And "
                                            "S1.id_supply <= ? Order By S1.id_supply"),
                          {Tanggal::DayStart(ui.DTPicker1->date()), Tanggal::DayEnd(ui.DTPicker2->date())});
    if (!rs.terbuka) return;
    auto& r = rpt::Report(kDaftar);
    JudulPeriode(r, QStringLiteral("Daftar Pembelian Produk Per Periode"));
    laporan::Tampilkan(r);
}

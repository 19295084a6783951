// The prints of the purchase report: what the search mode is about, shown as
// a preview from which the user prints.
#include "core/Angka.h"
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
const QString kSection2 = QStringLiteral("Section2");

// A print's recordset is closed again on every way out of the print.
struct TutupSetelahCetak {
    rpt::Recordset& rs;
    ~TutupSetelahCetak() { rs.close(); }
};

// Opens the command's recordset afresh with the print's query.
rpt::Recordset& buka(rpt::Recordset& rs, const QString& sql, const QVariantList& params = {})
{
    if (rs.isOpen()) rs.close();
    rs.open(koneksi, sql, params);
    return rs;
}

// The same for a list that can hold every purchase: read by the purchases'
// key in ranges (sql ends in "id_supply >= ? And id_supply <= ? Order By
// id_supply"), so a save that comes meanwhile waits for one short range at
// most. False when purchases were deleted elsewhere while they were read: the
// user has been told, and nothing is to be shown.
bool bukaPerIrisan(rpt::Recordset& rs, const QString& sql, const QVariantList& params = {})
{
    if (rs.isOpen()) rs.close();
    return rs.openSliced(koneksi, {"Supply", "id_supply"}, sql, params);
}

QString rupiah0(qint64 v)
{
    return QStringLiteral("Rp. ") + Angka::Format(v, QStringLiteral("###,###,##0")) + QStringLiteral(",-");
}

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
    auto& rs = rpt::DeBarang().rsDaftarPembelian;
    TutupSetelahCetak tutup{rs};
    if (!bukaPerIrisan(rs, QLatin1String(kPilihDaftar) +
                               QLatin1String("Where S1.id_supply >= ? And S1.id_supply <= ? Order By S1.id_supply")))
        return;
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
    auto& rs = rpt::DeBarang().rsDaftarPembelian;
    TutupSetelahCetak tutup{rs};
    if (!bukaPerIrisan(rs,
                       QLatin1String(kPilihDaftar) +
                           QLatin1String("Where S2.nm_supplier Like ? And S1.id_supply >= ? And S1.id_supply <= ? "
                                         "Order By S1.id_supply"),
                       {polaCari}))
        return;
    auto& r = rpt::Report(kDaftar);
    r.setLandscape();
    r.Show();
    r.Refresh();
}

// The double-clicked purchase: its header, its lines and their total read
// again in one read, and printed only while they are still what the window
// shows (another workstation may have changed the purchase since).
void fReportPembelianProduk::CetakPerNota()
{
    laporan::Koneksi k;
    if (!k.buka) return;
    QString kepala, nota, tanggal, supplier;
    qint64 tagihan = 0, sudah = 0, kurang = 0;
    auto& rs = rpt::DeBarang().rsDetailPembelian;
    TutupSetelahCetak tutup{rs};
    db::ReadTransaction baca(koneksi);
    {
        db::Statement st = laporan::Siapkan(kKepalaNota, {idSupply});
        if (idSupply != 0 && st.step()) {
            kepala = laporan::TeksBaris(st);
            nota = st.columnText(0);
            tanggal = laporan::TanggalPanjang(st.columnText(1));
            supplier = st.columnText(2);
            tagihan = st.columnInt64(3);
            sudah = st.columnInt64(4);
            kurang = st.columnInt64(5);
        }
    }
    // Quantities as the shop writes them: 2,5.
    buka(rs,
         QStringLiteral("Select B.nm_barang, K.nm_kategori, S.nm_satuan, "
                        "Replace(Cast(D.jumlah_barang As Text), '.', ',') As jumlah_barang, D.harga_satuan, "
                        "D.total_harga From Detail_Supply D Inner Join Barang B On B.id_barang = D.id_barang "
                        "Inner Join Kategori K On K.id_kategori = B.id_kategori "
                        "Inner Join Satuan S On S.id_satuan = B.id_satuan "
                        "Where D.id_supply = ? Order By D.id_barang"),
         {idSupply});
    const qint64 total = laporan::Hitung("Select Sum(total_harga) From Detail_Supply Where id_supply = ?", {idSupply});
    baca.end();
    if (!NotaMasihSama(kepala, rs.rows()->rowCount(), total, QStringLiteral("pembelian"))) return;

    auto& r = rpt::Report(QStringLiteral("CetakPembelianByNota"));
    r.setCaption(kSection2, QStringLiteral("Label22"), nota);
    r.setCaption(kSection2, QStringLiteral("Label23"), tanggal);
    r.setCaption(kSection2, QStringLiteral("Label24"), supplier);
    r.setCaption(kSection2, QStringLiteral("Label25"), rupiah0(tagihan));
    r.setCaption(kSection2, QStringLiteral("Label26"), rupiah0(sudah));
    r.setCaption(kSection2, QStringLiteral("Label27"), rupiah0(kurang));
    r.setCaption(QStringLiteral("Section5"), QStringLiteral("Label28"), QStringLiteral("Rp. ") + laporan::Jumlah0(total));
    r.setLandscape();
    r.Show();
    r.Refresh();
}

// The purchases of the pickers' period as they stand now.
void fReportPembelianProduk::CetakPerPeriode()
{
    laporan::Koneksi k;
    if (!k.buka) return;
    auto& rs = rpt::DeBarang().rsDaftarPembelian;
    TutupSetelahCetak tutup{rs};
    // "+": the period is tested on each purchase of a range, never looked up
    // through an index on tgl_nota.
    if (!bukaPerIrisan(rs,
                       QLatin1String(kPilihDaftar) +
                           QLatin1String("Where +S1.tgl_nota Between ? And ? And S1.id_supply >= ? And S1.id_supply <= ? "
                                         "Order By S1.id_supply"),
                       {Tanggal::DayStart(ui.DTPicker1->date()), Tanggal::DayEnd(ui.DTPicker2->date())}))
        return;
    auto& r = rpt::Report(kDaftar);
    r.setCaption(kSection2, QStringLiteral("Label16"), QStringLiteral("Daftar Pembelian Produk Per Periode"));
    r.setCaption(kSection2, QStringLiteral("Label1"), QStringLiteral("Dari Tanggal"));
    r.setCaption(kSection2, QStringLiteral("Label4"), QStringLiteral("Sampai Tanggal"));
    r.setCaption(kSection2, QStringLiteral("Label2"), laporan::TanggalPanjang(ui.DTPicker1->date()));
    r.setCaption(kSection2, QStringLiteral("Label5"), laporan::TanggalPanjang(ui.DTPicker2->date()));
    r.setVisible(kSection2, QStringLiteral("Label6"), false);
    r.setVisible(kSection2, QStringLiteral("Label7"), false);
    r.setLandscape();
    r.Show();
    r.Refresh();
}

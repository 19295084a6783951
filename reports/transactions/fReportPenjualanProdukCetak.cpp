// The prints of the sales report: what the search mode is about, shown as a
// landscape preview from which the user prints.
#include "core/Module1.h"
#include "core/Pesan.h"
#include "core/Tanggal.h"
#include "platform/report/DataReport.h"
#include "platform/report/DeBarang.h"
#include "reports/transactions/fReportPenjualanProduk.h"

#include <array>
#include <optional>

using namespace Module1;

namespace {

const QString kInformasi = QStringLiteral("Informasi");

const rpt::Recordset::SliceKey kPenjualan{"Sales", "id_sales"};

// A customer search whose customers have at most this many sales is read
// through the customer index by one statement: a short one. Beyond it, every
// sale is gone through by key in ranges.
constexpr qint64 kPelangganLewatIndeks = 2000;

// The sales list's columns for the list design, with this filter and order.
QString DaftarCetak(const char* sisa, const char* pilih = fReportPenjualanProduk::kPilihCetak)
{
    return QString::fromUtf8(pilih) + QString::fromUtf8(sisa);
}

}  // namespace

// By the search mode: the print it needs and the list that must hold rows.
void fReportPenjualanProduk::CetakLaporan()
{
    const auto tolak = [this](const QString& pesan, QWidget* fokus) {
        Pesan::Info(pesan, kInformasi);
        fokus->setFocus();
    };
    switch (modeCari()) {
    case 0:
        if (ui.ListView1->count() == 0) return tolak(QStringLiteral("Tidak ada data yang akan di cetak"), ui.Combo1);
        CetakSemua();
        return;
    case 1:
        if (ui.ListView1->count() == 0) return tolak(QStringLiteral("Tidak ada data yang akan di cetak!"), ui.Text1);
        CetakPerPelanggan();
        return;
    case 2:
        // The lines of a double-clicked sale; without them there is nothing
        // to print (a sale forgotten since is for the print to tell).
        if (ui.ListView2->count() == 0)
            return tolak(QStringLiteral("Tidak ada data yang akan di cetak!"), ui.Text1);
        CetakPerNota();
        return;
    case 3:
        if (ui.ListView1->count() == 0) return tolak(QStringLiteral("Tidak ada data yang akan dicetak!"), ui.Combo1);
        CetakPerPeriode();
        return;
    default:
        tolak(QStringLiteral("Untuk mencetak, anda harus memilih kategori pencarian!"), ui.Combo1);
        return;
    }
}

void fReportPenjualanProduk::CetakSemua()
{
    laporan::Koneksi k;
    if (!k.buka) return;
    laporan::BukaCetak rs(rpt::DeBarang().rsDaftarPenjualan, kPenjualan,
                          DaftarCetak("Where S.id_sales >= ? And S.id_sales <= ? Order By S.id_sales"), {});
    if (!rs.terbuka) return;
    laporan::Tampilkan(rpt::Report(QStringLiteral("CetakDaftarPenjualan")));
}

// The sales of the matching customers. Few: from those customers on, through
// the customer index. Many: from the sales by key, each sale's customer by its
// key; a range read at a time stays short however few of its sales match.
void fReportPenjualanProduk::CetakPerPelanggan()
{
    laporan::Koneksi k;
    if (!k.buka) return;
    const bool sedikit =
        laporan::Hitung("Select count(*) From (Select 1 From Customer C Cross Join Sales S On S.id_customer = C.id_customer "
                        "Where C.nm_customer Like ? Limit ?)",
                        {polaCari, kPelangganLewatIndeks + 1}) <= kPelangganLewatIndeks;
    auto& rsDaftar = rpt::DeBarang().rsDaftarPenjualan;
    std::optional<laporan::BukaCetak> rs;
    if (sedikit) {
        rs.emplace(rsDaftar,
                   DaftarCetak("Where C.nm_customer Like ? Order By S.id_sales", fReportPenjualanProduk::kPilihCetakPerPelanggan),
                   QVariantList{polaCari});
    } else {
        rs.emplace(rsDaftar, kPenjualan,
                   DaftarCetak("Where C.nm_customer Like ? And S.id_sales >= ? And S.id_sales <= ? Order By S.id_sales"),
                   QVariantList{polaCari});
    }
    if (!rs->terbuka) return;
    laporan::Tampilkan(rpt::Report(QStringLiteral("CetakDaftarPenjualan")));
}

// One sale with its lines: header, lines and total all of the sale last
// double-clicked, whichever row of the list is selected now, read again in
// one read and printed only while they are still what the window shows.
void fReportPenjualanProduk::CetakPerNota()
{
    CetakNota(QStringLiteral("CetakPenjualanByNota"), rpt::DeBarang().rsDetailPenjualan, idSales, kKepalaNota,
              QStringLiteral("Select B.nm_barang, K.nm_kategori, T.nm_satuan, D.cacah_jual, D.harga_satuan, D.total_harga "
                             "From Detail_Sales D Inner Join Barang B On B.id_barang = D.id_barang "
                             "Inner Join Kategori K On K.id_kategori = B.id_kategori "
                             "Inner Join Satuan T On T.id_satuan = B.id_satuan Where D.id_sales = ? Order By D.id_barang"),
              "Select Sum(total_harga) From Detail_Sales Where id_sales = ?", QStringLiteral("penjualan"));
}

// The pickers' days as they are now, also when they differ from the listed
// period; a first day after the last prints an empty list.
void fReportPenjualanProduk::CetakPerPeriode()
{
    laporan::Koneksi k;
    if (!k.buka) return;
    // "+": the period is tested on each sale of a range, never looked up
    // through an index on tgl_jual (which would read the period's sales one
    // by one, in date order, for every range).
    laporan::BukaCetak rs(rpt::DeBarang().rsDaftarPenjualan, kPenjualan,
                          DaftarCetak("Where +S.tgl_jual Between ? And ? And S.id_sales >= ? And S.id_sales <= ? "
                                      "Order By S.id_sales"),
                          {Tanggal::DayStart(ui.DTPicker1->date()), Tanggal::DayEnd(ui.DTPicker2->date())});
    if (!rs.terbuka) return;
    rpt::DataReport& r = rpt::Report(QStringLiteral("CetakDaftarPenjualan"));
    JudulPeriode(r, QStringLiteral("Daftar Penjualan Produk Per Periode"));
    laporan::Tampilkan(r);
}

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
const QString kSection2 = QStringLiteral("Section2");

// "Rp. 1.250.000,-"
QString RupiahNota(qint64 v)
{
    return QStringLiteral("Rp. ") + laporan::Jumlah0(v) + QStringLiteral(",-");
}

// A command's recordset, open for one print: closed again on every way out.
// A list that can hold every sale is read by the sales' key in ranges (sql
// then ends in "id_sales >= ? And id_sales <= ? Order By id_sales"), so a till
// that stores a sale while it is read waits for one short range at most.
class BukaRecordset {
public:
    BukaRecordset(rpt::Recordset& rs, const QString& sql, const QVariantList& params) : rs_(rs)
    {
        if (rs_.isOpen()) rs_.close();
        rs_.open(koneksi, sql, params);
    }
    BukaRecordset(rpt::Recordset& rs, const rpt::Recordset::SliceKey& dari, const QString& sql,
                  const QVariantList& params)
        : rs_(rs)
    {
        if (rs_.isOpen()) rs_.close();
        terbuka = rs_.openSliced(koneksi, dari, sql, params);
    }
    ~BukaRecordset() { rs_.close(); }
    BukaRecordset(const BukaRecordset&) = delete;
    BukaRecordset& operator=(const BukaRecordset&) = delete;

    // False when sales were deleted elsewhere while they were read: the user
    // has been told, and nothing is to be shown.
    bool terbuka = true;

private:
    rpt::Recordset& rs_;
};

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

// Landscape, the maximised preview, then its pages read again.
void Tampilkan(rpt::DataReport& r)
{
    r.setLandscape();
    r.Show();
    r.Refresh();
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
    BukaRecordset rs(rpt::DeBarang().rsDaftarPenjualan, kPenjualan,
                     DaftarCetak("Where S.id_sales >= ? And S.id_sales <= ? Order By S.id_sales"), {});
    if (!rs.terbuka) return;
    Tampilkan(rpt::Report(QStringLiteral("CetakDaftarPenjualan")));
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
    std::optional<BukaRecordset> rs;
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
    Tampilkan(rpt::Report(QStringLiteral("CetakDaftarPenjualan")));
}

// One sale with its lines: header, lines and total all of the sale last
// double-clicked, whichever row of the list is selected now, read again in
// one read and printed only while they are still what the window shows.
void fReportPenjualanProduk::CetakPerNota()
{
    laporan::Koneksi k;
    if (!k.buka) return;
    QString kepala, nota, tanggal, customer;
    qint64 harga = 0, bayar = 0, kembali = 0;
    db::ReadTransaction baca(koneksi);
    {
        db::Statement st = laporan::Siapkan(kKepalaNota, {idSales});
        if (idSales != 0 && st.step()) {
            kepala = laporan::TeksBaris(st);
            nota = st.columnText(0);
            tanggal = laporan::TanggalPanjang(st.columnText(1));
            customer = st.columnText(2);
            harga = st.columnInt64(3);
            bayar = st.columnInt64(4);
            kembali = st.columnInt64(5);
        }
    }
    BukaRecordset rs(rpt::DeBarang().rsDetailPenjualan,
                     QStringLiteral("Select B.nm_barang, K.nm_kategori, T.nm_satuan, D.cacah_jual, D.harga_satuan, D.total_harga "
                     "From Detail_Sales D Inner Join Barang B On B.id_barang = D.id_barang "
                     "Inner Join Kategori K On K.id_kategori = B.id_kategori "
                     "Inner Join Satuan T On T.id_satuan = B.id_satuan Where D.id_sales = ? Order By D.id_barang"),
                     {idSales});
    const qint64 total = laporan::Hitung("Select Sum(total_harga) From Detail_Sales Where id_sales = ?", {idSales});
    baca.end();
    if (!NotaMasihSama(kepala, rpt::DeBarang().rsDetailPenjualan.rows()->rowCount(), total,
                       QStringLiteral("penjualan")))
        return;
    rpt::DataReport& r = rpt::Report(QStringLiteral("CetakPenjualanByNota"));
    r.setCaption(kSection2, QStringLiteral("Label22"), nota);
    r.setCaption(kSection2, QStringLiteral("Label23"), tanggal);
    r.setCaption(kSection2, QStringLiteral("Label24"), customer);
    r.setCaption(kSection2, QStringLiteral("Label25"), RupiahNota(harga));
    r.setCaption(kSection2, QStringLiteral("Label26"), RupiahNota(bayar));
    r.setCaption(kSection2, QStringLiteral("Label27"), RupiahNota(kembali));
    r.setCaption(QStringLiteral("Section5"), QStringLiteral("Label28"), QStringLiteral("Rp. ") + laporan::Jumlah0(total));
    Tampilkan(r);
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
    BukaRecordset rs(rpt::DeBarang().rsDaftarPenjualan, kPenjualan,
                     DaftarCetak("Where +S.tgl_jual Between ? And ? And S.id_sales >= ? And S.id_sales <= ? "
                                 "Order By S.id_sales"),
                     {Tanggal::DayStart(ui.DTPicker1->date()), Tanggal::DayEnd(ui.DTPicker2->date())});
    if (!rs.terbuka) return;
    rpt::DataReport& r = rpt::Report(QStringLiteral("CetakDaftarPenjualan"));
    r.setCaption(kSection2, QStringLiteral("Label16"), QStringLiteral("Daftar Penjualan Produk Per Periode"));
    r.setCaption(kSection2, QStringLiteral("Label1"), QStringLiteral("Dari Tanggal"));
    r.setCaption(kSection2, QStringLiteral("Label4"), QStringLiteral("Sampai Tanggal"));
    r.setCaption(kSection2, QStringLiteral("Label2"), laporan::TanggalPanjang(ui.DTPicker1->date()));
    r.setCaption(kSection2, QStringLiteral("Label5"), laporan::TanggalPanjang(ui.DTPicker2->date()));
    r.setVisible(kSection2, QStringLiteral("Label6"), false);
    r.setVisible(kSection2, QStringLiteral("Label7"), false);
    Tampilkan(r);
}

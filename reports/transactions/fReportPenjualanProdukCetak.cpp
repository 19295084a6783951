// The prints of the sales report: what the search mode is about, shown as a
// landscape preview from which the user prints.
#include "core/Module1.h"
#include "core/Pesan.h"
#include "core/Tanggal.h"
#include "platform/report/DataReport.h"
#include "platform/report/DeBarang.h"
#include "reports/transactions/fReportPenjualanProduk.h"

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
// A list that can hold every sale is read by key in slices (sql then ends in
// "id_sales > ? Order By id_sales Limit ?"), so a till that stores a sale
// while it is read waits for one slice at most.
class BukaRecordset {
public:
    enum Baca { Sekaligus, PerIrisan };
    BukaRecordset(rpt::Recordset& rs, const QString& sql, const QVariantList& params, Baca baca = Sekaligus)
        : rs_(rs)
    {
        if (rs_.isOpen()) rs_.close();
        if (baca == PerIrisan) rs_.openSliced(koneksi, sql, params);
        else rs_.open(koneksi, sql, params);
    }
    ~BukaRecordset() { rs_.close(); }
    BukaRecordset(const BukaRecordset&) = delete;
    BukaRecordset& operator=(const BukaRecordset&) = delete;

private:
    rpt::Recordset& rs_;
};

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
    BukaRecordset rs(rpt::DeBarang().rsDaftarPenjualan, DaftarCetak("Where S.id_sales > ? Order By S.id_sales Limit ?"), {},
                     BukaRecordset::PerIrisan);
    Tampilkan(rpt::Report(QStringLiteral("CetakDaftarPenjualan")));
}

void fReportPenjualanProduk::CetakPerPelanggan()
{
    laporan::Koneksi k;
    if (!k.buka) return;
    // One statement from the matching customers on: read by key slices
    // through the customer index, every slice would look up the remaining
    // sales again.
    BukaRecordset rs(rpt::DeBarang().rsDaftarPenjualan, DaftarCetak("Where C.nm_customer Like ? Order By S.id_sales", fReportPenjualanProduk::kPilihCetakPerPelanggan), {polaCari});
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
    BukaRecordset rs(rpt::DeBarang().rsDaftarPenjualan,
                     DaftarCetak("Where S.tgl_jual Between ? And ? And S.id_sales > ? Order By S.id_sales Limit ?"),
                     {Tanggal::DayStart(ui.DTPicker1->date()), Tanggal::DayEnd(ui.DTPicker2->date())},
                     BukaRecordset::PerIrisan);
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

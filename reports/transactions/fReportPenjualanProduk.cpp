#include "reports/transactions/fReportPenjualanProduk.h"

#include "core/Angka.h"
#include "core/DaftarKunci.h"
#include "core/Module1.h"
#include "core/Tanggal.h"
#include "platform/ui/Application.h"
#include "platform/ui/Handlers.h"
#include "reports/TataLetak.h"

#include <QMdiSubWindow>
#include <QStyle>

using namespace Module1;

namespace {

// Key, number, date, customer, total, payment and change of every sale whose
// customer row exists.
#define PILIH_DAFTAR                                                                                  \
    "Select S.id_sales, S.no_nota, S.tgl_jual, C.nm_customer, S.total_harga, S.total_bayar, "          \
    "S.total_bayar - S.total_harga As angsul From Sales S Inner Join Customer C On C.id_customer = S.id_customer "

// The same for the list prints, with tgl_jual as the list shows it: the date
// as dd/MM/yyyy, then the time unless it is midnight; text that is not a
// stored date is printed as it is.
#define KOLOM_CETAK                                                                                       \
    "Select S.id_sales, S.no_nota, Case When S.tgl_jual Glob '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]*' " \
    "Then substr(S.tgl_jual, 9, 2) || '/' || substr(S.tgl_jual, 6, 2) || '/' || substr(S.tgl_jual, 1, 4) || " \
    "Case When length(S.tgl_jual) >= 19 And substr(S.tgl_jual, 12, 8) <> '00:00:00' "                       \
    "Then ' ' || substr(S.tgl_jual, 12, 8) Else '' End Else S.tgl_jual End As tgl_jual, "                    \
    "C.nm_customer, S.total_harga, S.total_bayar, S.total_bayar - S.total_harga As angsul "

// A search's one pass over the sales, by key slices (DaftarKunci::PerIrisan):
// every row gives id_sales, total_harga, whether the sale meets the search
// and id_customer. The slices are bounded by the sales they read, not by the
// sales they find, so a search that finds few still holds the database for
// one slice at most. Whether the customer row exists (the list leaves out a
// sale without one) is looked up among the customers' keys read before the
// pass, which costs far less than a lookup in the database for every sale.
#define IRISAN_PENJUALAN(cocok) \
    "Select id_sales, total_harga, " cocok ", id_customer From Sales Where id_sales > ? Order By id_sales Limit ?"

// A name that few customers share: from those customers through the customer
// index, each slice the next sales of theirs by key.
#define IRISAN_PER_PELANGGAN_INDEKS                                                                          \
    "Select S.id_sales, S.total_harga, 1, S.id_customer From Customer C Cross Join Sales S On S.id_customer = " \
    "C.id_customer Where C.nm_customer Like ? And S.id_sales > ? Order By S.id_sales Limit ?"

// The customer index serves a search whose customers are at most this share
// of all customers; past it, reading their sales one by one through the index
// costs more than reading every sale in key order.
constexpr qint64 kBagianIndeksPelanggan = 64;

gui::ListModel::Row barisPenjualan(const db::Statement& st)
{
    return {QStringList{st.columnText(1), laporan::TanggalUmum(st.columnText(2)), st.columnText(3),
                        laporan::Jumlah(Angka::Bulat(st.column(4))), laporan::Jumlah(Angka::Bulat(st.column(5))),
                        laporan::Jumlah0(Angka::Bulat(st.column(6))), QString::number(st.columnInt64(0))},
            2};
}

gui::ListModel::Row barisDetail(const db::Statement& st)
{
    return {QStringList{st.columnText(1), st.columnText(2), st.columnText(3),
                        Angka::Plain(st.column(4).toDouble()), laporan::Jumlah0(Angka::Bulat(st.column(5))),
                        laporan::Jumlah0(Angka::Bulat(st.column(6))), QString::number(st.columnInt64(0))},
            1};
}

}  // namespace

const char* const fReportPenjualanProduk::kPilihDaftar = PILIH_DAFTAR;
// The list prints read the sales by key, each sale's customer by its key (the
// cross join keeps that order also when a print filters on the customer).
const char* const fReportPenjualanProduk::kPilihCetak =
    KOLOM_CETAK "From Sales S Cross Join Customer C On C.id_customer = S.id_customer ";
const char* const fReportPenjualanProduk::kPilihCetakPerPelanggan =
    KOLOM_CETAK "From Customer C Cross Join Sales S On S.id_customer = C.id_customer ";
const char* const fReportPenjualanProduk::kKepalaNota =
    "Select S.no_nota, S.tgl_jual, C.nm_customer, S.total_harga, S.total_bayar, S.total_bayar - S.total_harga "
    "From Sales S Inner Join Customer C On C.id_customer = S.id_customer Where S.id_sales = ?";

fReportPenjualanProduk::fReportPenjualanProduk() : LaporanTransaksi(static_cast<gui::Form&>(*this))
{
    ui.setupUi(this);
    setCancelButton(ui.Command2);
    // Image 1 and image 2 of the window's image list.
    const QIcon satu = style()->standardIcon(QStyle::SP_FileIcon);
    const QIcon dua = style()->standardIcon(QStyle::SP_FileDialogDetailedView);
    ui.ListView1->setIcons({satu, dua});
    ui.ListView2->setIcons({satu, dua});
    ui.ListView1->setTypeAheadFinder(DaftarKunci::Awalan("Sales", "id_sales", "no_nota"));
    const QLocale indonesia(QLocale::Indonesian, QLocale::Indonesia);
    ui.DTPicker1->setLocale(indonesia);
    ui.DTPicker2->setLocale(indonesia);

    Kontrol k;
    k.Combo1 = ui.Combo1;
    k.Text1 = ui.Text1;
    k.Command1 = ui.Command1;
    k.DTPicker1 = ui.DTPicker1;
    k.DTPicker2 = ui.DTPicker2;
    k.ListView1 = ui.ListView1;
    k.ListView2 = ui.ListView2;
    k.Text2 = ui.Text2;
    k.Text3 = ui.Text3;
    laporan::TotalTerbaca(ui.Text2);
    laporan::TotalTerbaca(ui.Text3);
    k.Label8 = ui.Label8;
    k.Command2 = ui.Command2;
    Aturan a;
    a.mode = {
        {QStringLiteral("Tampilkan Semua"), Masukan::Tidak, [this] { TampilData(); }},
        {QStringLiteral("Nama Pelanggan"), Masukan::KataKunci, [this] { CariPerPelanggan(); }},
        {QStringLiteral("Nomer Nota"), Masukan::KataKunci, [this] { CariPerNota(); }},
        {QStringLiteral("Periode"), Masukan::Periode, [this] { CariPerPeriode(); }},
    };
    a.labelJumlah = QStringLiteral("Jumlah record data penjualan = ");
    a.labelKosong = QStringLiteral("Jumlah record data penjualan = 0 record.");
    a.pickerDenganJam = true;
    a.fokusPilihSemua = ui.Command1;
    a.fokusCariSemua = ui.Command1;
    pasang(k, std::move(a));

    // C&etak!
    gui::on(ui.Command3, &QPushButton::clicked, [this] { Command3_Click(); });
}

void fReportPenjualanProduk::Form_Load()
{
    AturKolom();
    Bersihkan();
    TampilData();
    ui.Combo1->setFocus();
}

// Coming back to the window changes nothing in it; only its first showing
// maximises it in the main window.
void fReportPenjualanProduk::Form_Activate()
{
    if (!dimaksimalkan_ && subWindow()) {
        dimaksimalkan_ = true;
        subWindow()->showMaximized();
    }
}

void fReportPenjualanProduk::Form_Resize()
{
    const tata::Tepi tepi{345, 525, 705, 1050, 5460, 6180};
    tata::Jalankan(*this, tata::LangkahEmpatFrame(tata::EmpatFrameDari(ui, tepi), tata::UrutanEmpat::LebarDulu));
}

void fReportPenjualanProduk::AturKolom()
{
    ui.ListView1->setColumns({
        {QStringLiteral("Nomer Nota"), 2500, Qt::AlignLeft},
        {QStringLiteral("Tanggal Penjualan"), 2000, Qt::AlignLeft},
        {QStringLiteral("Nama Pelanggan"), 3000, Qt::AlignLeft},
        {QStringLiteral("Total Harga"), 1500, Qt::AlignRight},
        {QStringLiteral("Total Bayar"), 1500, Qt::AlignRight},
        {QStringLiteral("Uang Kembali"), 1500, Qt::AlignRight},
        {QStringLiteral("KdSales"), 0, Qt::AlignLeft},
    });
    ui.ListView2->setColumns({
        {QStringLiteral("Nama Produk"), 6000, Qt::AlignLeft},
        {QStringLiteral("Kategori"), 2000, Qt::AlignLeft},
        {QStringLiteral("Satuan"), 2000, Qt::AlignLeft},
        {QStringLiteral("Qty Jual"), 1500, Qt::AlignRight},
        {QStringLiteral("Harga Satuan"), 2000, Qt::AlignRight},
        {QStringLiteral("Total Harga"), 2000, Qt::AlignRight},
        {QStringLiteral("id_sales"), 0, Qt::AlignLeft},
    });
}

void fReportPenjualanProduk::LupakanPilihan()
{
    idSales = 0;
}

void fReportPenjualanProduk::BersihkanNota()
{
    noNota.clear();
    tglJual = QString();
    namaCustomer = QString();
    totalHarga = QString();
    totalBayar = QString();
}

// ---- the sales list

// ListView1, its count line and the total box from one pass of sqlIrisan
// (its values param) by key slices: the keys of the listed sales into the
// list, whose rows are read when drawn; the sum of the sales that meet the
// search into the total box, when any does. With pola (the customer search)
// a sale meets the search when its customer's name matches pola. A search
// that finds few sales (sedikit) asks whether each one's customer row exists
// in its fourth column instead of reading every customer's key. The three
// always go together: a read that fails leaves the list empty, the count at
// 0 and no total, and is told; a sum past the range of an amount is told as
// the database tells a sum that overflows, with the list and its count as
// read.
void fReportPenjualanProduk::IsiPerIrisan(const char* sqlIrisan, QVariantList param, const QString* pola, bool sedikit)
{
    IsiDaftarDanTotal(
        [&](std::vector<qint64>& kunci, laporan::Total& total) {
            // The customers a listed sale may have (those of the name), by key.
            DaftarKunci::Himpunan pelanggan;
            const auto baca = [&](qint64 k, const db::Statement&) { pelanggan.tambah(k); };
            if (pola)
                DaftarKunci::PerIrisan("Select id_customer From Customer Where nm_customer Like ? And id_customer > ? "
                                       "Order By id_customer Limit ?",
                                       {*pola}, baca);
            else if (!sedikit)
                DaftarKunci::PerIrisan("Select id_customer From Customer Where id_customer > ? Order By id_customer "
                                       "Limit ?",
                                       {}, baca);
            pelanggan.siap();
            if (pola && pelanggan.ukuran() > 0 &&
                qint64(pelanggan.ukuran()) * kBagianIndeksPelanggan <= laporan::Hitung("Select count(*) From Customer") &&
                laporan::Hitung("Select Exists (Select 1 From sqlite_master Where type = 'index' And "
                                "name = 'Sales_customer')") != 0) {
                sqlIrisan = IRISAN_PER_PELANGGAN_INDEKS;
                param = {*pola};
            }
            if (!pola || pelanggan.ukuran() > 0)
                DaftarKunci::PerIrisan(sqlIrisan, param, [&](qint64 id, const db::Statement& st) {
                    const bool ada = sedikit ? st.columnInt64(3) != 0 : pelanggan.ada(st.columnInt64(3));
                    if (pola ? !ada : st.columnInt64(2) == 0) return;
                    total.tambah(st.column(1));
                    if (ada) kunci.push_back(id);
                });
        },
        DaftarKunci::Halaman(PILIH_DAFTAR "Where S.id_sales In {kunci}", barisPenjualan));
}

// The lists and their totals: all sales (the total counts the sales without
// a customer row too), by customer name, by invoice number, by period.
void fReportPenjualanProduk::TampilData()
{
    IsiPerIrisan(IRISAN_PENJUALAN("1"), {});
}

// A name that many customers share reads every sale in key order.
void fReportPenjualanProduk::CariPerPelanggan()
{
    IsiPerIrisan(IRISAN_PENJUALAN("1"), {}, &polaCari);
}

void fReportPenjualanProduk::CariPerNota()
{
    IsiPerIrisan("Select S.id_sales, S.total_harga, 1, Exists (Select 1 From Customer C Where C.id_customer = "
                 "S.id_customer) From Sales S Where S.no_nota = ? And S.id_sales > ? Order By S.id_sales Limit ?",
                 {kataKunci}, nullptr, true);
}

// The count line follows every search, the period's too, so it always
// counts what the list shows.
bool fReportPenjualanProduk::CariPerPeriode()
{
    if (!PeriksaPeriode()) return false;
    IsiPerIrisan(IRISAN_PENJUALAN("tgl_jual Between ? And ?"), {awalPeriode(), akhirPeriode()});
    return true;
}

// ---- the double-clicked sale

void fReportPenjualanProduk::PilihNota(qint64 id)
{
    idSales = id;
    AmbilDataNota();
    TampilDetailNota();
    TotalDetailNota();
}

void fReportPenjualanProduk::AmbilDataNota()
{
    laporan::Koneksi k;
    if (!k.buka) return;
    if (laporan::Hitung("Select count(*) From Sales Where id_sales = ?", {idSales}) == 0) return;
    db::Statement st = laporan::Siapkan(kKepalaNota, {idSales});
    if (!st.step()) return;
    kepalaNota = laporan::TeksBaris(st);
    noNota = st.columnText(0);
    const QDateTime tgl = Tanggal::FromDb(st.columnText(1));
    tglJual = tgl.isValid() ? QVariant(tgl) : QVariant(st.columnText(1));
    namaCustomer = st.columnText(2);
    totalHarga = st.columnInt64(3);
    totalBayar = st.columnInt64(4);
}

void fReportPenjualanProduk::TampilDetailNota()
{
    IsiDetail("Select count(*) From Detail_Sales Where id_sales = ?", {idSales},
              "Select D.id_sales, B.nm_barang, K.nm_kategori, T.nm_satuan, D.cacah_jual, D.harga_satuan, "
              "D.total_harga From Detail_Sales D Inner Join Sales S On S.id_sales = D.id_sales "
              "Inner Join Barang B On B.id_barang = D.id_barang "
              "Inner Join Kategori K On K.id_kategori = B.id_kategori "
              "Inner Join Satuan T On T.id_satuan = B.id_satuan Where D.id_sales = ? Order By D.id_barang",
              {idSales}, barisDetail);
}

void fReportPenjualanProduk::TotalDetailNota()
{
    ui.Text3->clear();
    totalDetail.clear();
    laporan::Koneksi k;
    if (!k.buka) return;
    if (laporan::Hitung("Select count(*) From Detail_Sales Where id_sales = ?", {idSales}) == 0) return;
    const qint64 jumlah = laporan::Hitung("Select Sum(total_harga) From Detail_Sales Where id_sales = ?", {idSales});
    totalDetail = QStringLiteral("Rp. ") + laporan::Jumlah0(jumlah);
    ui.Text3->setText(totalDetail + QStringLiteral(",-"));
}

// C&etak!
void fReportPenjualanProduk::Command3_Click()
{
    CetakLaporan();
}
#include "reports/transactions/fReportPenjualanProduk.h"

#include "core/Angka.h"
#include "core/Module1.h"
#include "core/Tanggal.h"
#include "platform/ui/Handlers.h"
#include "reports/TataLetak.h"

#include <QMdiSubWindow>
#include <QStyle>

#include <limits>
#include <optional>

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

// The customer search starts from the matching customers and reaches their
// sales through the customer index, instead of reading every sale (the cross
// join fixes that order of the two tables).
#define PILIH_PER_PELANGGAN                                                                           \
    "Select S.id_sales, S.no_nota, S.tgl_jual, C.nm_customer, S.total_harga, S.total_bayar, "          \
    "S.total_bayar - S.total_harga As angsul From Customer C Cross Join Sales S On S.id_customer = C.id_customer "

// Rows of a list that can hold every sale are read by key in slices of this
// many, each slice its own statement: the database's read lock is let go
// between slices, so a till that stores a sale meanwhile waits for one slice
// at most, not for the whole list.
constexpr qint64 kIrisan = 10000;
// A sum over every sale runs the same way, in larger slices.
constexpr qint64 kIrisanJumlah = 25000;

gui::ListModel::Row barisPenjualan(const db::Statement& st)
{
    return {QStringList{st.columnText(1), laporan::TanggalUmum(st.columnText(2)), st.columnText(3),
                        laporan::Jumlah(st.columnInt64(4)), laporan::Jumlah(st.columnInt64(5)),
                        laporan::Jumlah0(st.columnInt64(6)), QString::number(st.columnInt64(0))},
            2};
}

gui::ListModel::Row barisDetail(const db::Statement& st)
{
    return {QStringList{st.columnText(1), st.columnText(2), st.columnText(3),
                        Angka::Plain(st.column(4).toDouble()), laporan::Jumlah0(st.columnInt64(5)),
                        laporan::Jumlah0(st.columnInt64(6)), QString::number(st.columnInt64(0))},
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

fReportPenjualanProduk::fReportPenjualanProduk() : LaporanTransaksi(static_cast<gui::Form&>(*this))
{
    ui.setupUi(this);
    setCancelButton(ui.Command2);
    // Image 1 and image 2 of the window's image list.
    const QIcon satu = style()->standardIcon(QStyle::SP_FileIcon);
    const QIcon dua = style()->standardIcon(QStyle::SP_FileDialogDetailedView);
    ui.ListView1->setIcons({satu, dua});
    ui.ListView2->setIcons({satu, dua});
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
        {QStringLiteral("Tampilkan Semua"), Masukan::Tidak, [this] { TampilData(); TotalSemua(); }},
        {QStringLiteral("Nama Pelanggan"), Masukan::KataKunci, [this] { CariPerPelanggan(); TotalPerPelanggan(); }},
        {QStringLiteral("Nomer Nota"), Masukan::KataKunci, [this] { CariPerNota(); TotalPerNota(); }},
        {QStringLiteral("Periode"), Masukan::Periode, [this] { if (CariPerPeriode()) TotalPerPeriode(); }},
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
    TotalSemua();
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

// ListView1 emptied and, when the test counts rows, filled by key slices of
// sqlIrisan (its filter's values, then the last key read and the slice size,
// ordered by key); then the count line.
void fReportPenjualanProduk::IsiPerIrisan(const char* sqlUji, const QVariantList& paramUji, const char* sqlIrisan,
                                          const QVariantList& param)
{
    ui.ListView1->clear();
    std::vector<gui::ListModel::Row> rows;
    {
        laporan::Koneksi k;
        const qint64 n = k.buka ? laporan::Hitung(sqlUji, paramUji) : 0;
        if (n > 0) {
            qint64 terakhir = std::numeric_limits<qint64>::min();
            for (qint64 dibaca = kIrisan; dibaca == kIrisan;) {
                dibaca = 0;
                db::Statement st = laporan::Siapkan(sqlIrisan, param + QVariantList{terakhir, kIrisan});
                while (st.step()) {
                    rows.push_back(barisPenjualan(st));
                    terakhir = st.columnInt64(0);
                    ++dibaca;
                }
            }
        }
    }
    if (!rows.empty()) ui.ListView1->addRows(std::move(rows));
    SetLabelJumlah();
}

// The sum of total_harga of the sales that meet syarat (a condition on
// tgl_jual or total_harga with its values in param), read by key in slices,
// each its own statement; nothing when no sale meets it. On an open
// connection.
std::optional<qint64> fReportPenjualanProduk::JumlahPerIrisan(const char* syarat, const QVariantList& param)
{
    const QByteArray sql = QByteArray("Select Sum(Case When ") + syarat + " Then total_harga End), Sum(Case When " +
                           syarat +
                           " Then 1 Else 0 End), max(id_sales), count(*) From (Select id_sales, tgl_jual, total_harga "
                           "From Sales Where id_sales > ? Order By id_sales Limit ?)";
    qint64 jumlah = 0, cocok = 0;
    qint64 terakhir = std::numeric_limits<qint64>::min();
    for (qint64 dibaca = kIrisanJumlah; dibaca == kIrisanJumlah;) {
        db::Statement st = laporan::Siapkan(sql.constData(), param + param + QVariantList{terakhir, kIrisanJumlah});
        if (!st.step()) break;
        dibaca = st.columnInt64(3);
        if (dibaca == 0) break;
        jumlah += st.columnInt64(0);
        cocok += st.columnInt64(1);
        terakhir = st.columnInt64(2);
    }
    if (cocok == 0) return std::nullopt;
    return jumlah;
}

void fReportPenjualanProduk::TampilData()
{
    IsiPerIrisan("Select Exists (Select 1 From Sales)", {},
                 PILIH_DAFTAR "Where S.id_sales > ? Order By S.id_sales Limit ?", {});
}

void fReportPenjualanProduk::CariPerPelanggan()
{
    IsiDaftar("Select count(*) From Customer Where nm_customer Like ?", {polaCari},
              PILIH_PER_PELANGGAN "Where C.nm_customer Like ? Order By S.id_sales", {polaCari}, barisPenjualan);
}

void fReportPenjualanProduk::CariPerNota()
{
    IsiDaftar("Select count(*) From Sales Where no_nota = ?", {kataKunci},
              PILIH_DAFTAR "Where S.no_nota = ? Order By S.id_sales", {kataKunci}, barisPenjualan);
}

// The count line follows every search, the period's too, so it always
// counts what the list shows.
bool fReportPenjualanProduk::CariPerPeriode()
{
    if (!PeriksaPeriode()) return false;
    const QVariantList periode{awalPeriode(), akhirPeriode()};
    IsiPerIrisan("Select Exists (Select 1 From Sales Where tgl_jual Between ? And ?)", periode,
                 PILIH_DAFTAR "Where S.tgl_jual Between ? And ? And S.id_sales > ? Order By S.id_sales Limit ?",
                 periode);
    return true;
}

// ---- totals

void fReportPenjualanProduk::TotalSemua()
{
    ui.Text2->clear();
    laporan::Koneksi k;
    if (!k.buka || laporan::Hitung("Select Exists (Select 1 From Sales)") == 0) return;
    if (const auto jumlah = JumlahPerIrisan("1", {})) ui.Text2->setText(Angka::Rupiah(*jumlah));
}

void fReportPenjualanProduk::TotalPerPelanggan()
{
    IsiTotal("Select count(*) From Customer C Cross Join Sales S On S.id_customer = C.id_customer "
             "Where C.nm_customer Like ?",
             {polaCari},
             "Select Sum(S.total_harga) From Customer C Cross Join Sales S On S.id_customer = C.id_customer "
             "Where C.nm_customer Like ?",
             {polaCari});
}

void fReportPenjualanProduk::TotalPerNota()
{
    IsiTotal("Select count(*) From Sales Where no_nota = ?", {kataKunci},
             "Select Sum(total_harga) From Sales Where no_nota = ?", {kataKunci});
}

void fReportPenjualanProduk::TotalPerPeriode()
{
    ui.Text2->clear();
    const QVariantList periode{awalPeriode(), akhirPeriode()};
    laporan::Koneksi k;
    if (!k.buka || laporan::Hitung("Select Exists (Select 1 From Sales Where tgl_jual Between ? And ?)", periode) == 0)
        return;
    if (const auto jumlah = JumlahPerIrisan("tgl_jual Between ? And ?", periode))
        ui.Text2->setText(Angka::Rupiah(*jumlah));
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
    db::Statement st = laporan::Siapkan(
        "Select S.no_nota, S.tgl_jual, C.nm_customer, S.total_harga, S.total_bayar From Sales S "
        "Inner Join Customer C On C.id_customer = S.id_customer Where S.id_sales = ?",
        {idSales});
    if (!st.step()) return;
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
#include "reports/transactions/fReportDailySales.h"

#include "core/Angka.h"
#include "core/Module1.h"
#include "core/Pesan.h"
#include "core/Tanggal.h"
#include "platform/ui/Appearance.h"
#include "platform/ui/Handlers.h"
#include "reports/transactions/IkonLaporan.h"
#include "reports/TataLetak.h"
#include "reports/transactions/LaporanTransaksi.h"

#include <QDateTime>
#include <QLocale>

using namespace Module1;

namespace {

enum Mode { kTanggal = 0, kBulan = 1 };

// The sales whose customer row exists; a filter is put after the join.
const char* const kDaftarSales =
    "Select S.id_sales, S.no_nota, S.tgl_jual, C.nm_customer, S.total_harga From Sales S "
    "Inner Join Customer C On C.id_customer = S.id_customer";
const char* const kFilterHari = " Where S.tgl_jual Between ? And ?";
const char* const kFilterBulan = " Where Cast(strftime('%m', S.tgl_jual) As Integer) = ?";

// The per-product summary: the lines with their sale grouped by product,
// revenue = quantity x unit price; products whose category or unit row is
// gone drop out. For one day the day's sales are found first and their lines
// through the lines' sale index (Cross Join keeps that order), rather than
// every line of the history being looked at.
QByteArray ringkasan(bool perHari)
{
    const char* baris = perHari ? "From Sales S Cross Join Detail_Sales D On D.id_sales = S.id_sales"
                                : "From Detail_Sales D Inner Join Sales S On S.id_sales = D.id_sales";
    return QByteArray("Select B.nm_barang, K.nm_kategori, T.nm_satuan, M.qty, M.total_pendapatan From "
                      "(Select I.id_barang, Sum(I.cacah_jual) As qty, Sum(I.total) As total_pendapatan From "
                      "(Select S.id_sales, S.tgl_jual, D.id_barang, D.cacah_jual, D.harga_satuan, "
                      "D.cacah_jual * D.harga_satuan As total ") +
           baris + (perHari ? kFilterHari : "") +
           ") I Group By I.id_barang) M Inner Join Barang B On B.id_barang = M.id_barang "
           "Inner Join Kategori K On K.id_kategori = B.id_kategori Inner Join Satuan T On T.id_satuan = B.id_satuan";
}

// A number as the lists show it: plain, without grouping.
QString angka(const QVariant& v)
{
    if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int) return QString::number(v.toLongLong());
    return Angka::Plain(v.toDouble());
}

QString rupiah(double v)
{
    return Angka::Rupiah(Angka::RoundHalfAway(v));
}

const char* const kHitungHari = "Select count(*) From Sales Where tgl_jual Between ? And ?";
const char* const kHitungBulan = "Select count(*) From Sales Where Cast(strftime('%m', tgl_jual) As Integer) = ?";

// A sum into a total box; a sum over nothing leaves the box empty.
void tulisJumlah(QLineEdit* box, const char* sql, const QVariantList& params = {})
{
    db::Statement st = laporan::Siapkan(sql, params);
    if (st.step() && !st.isNull(0)) box->setText(rupiah(st.column(0).toDouble()));
}

}  // namespace

fReportDailySales::fReportDailySales()
{
    ui.setupUi(this);
    setCancelButton(ui.Command2);
    setWindowState(Qt::WindowMaximized);
    const QIcon keranjang = IkonLaporan::Keranjang();
    setWindowIcon(keranjang);
    ui.ListView1->setIcons({keranjang, IkonLaporan::Halaman()});
    ui.ListView2->setIcons({keranjang, IkonLaporan::Halaman()});
    ui.DTPicker1->setLocale(QLocale(QLocale::Indonesian, QLocale::Indonesia));
    QFont tebal = gui::FormFont();
    tebal.setWeight(QFont::Bold);
    for (QWidget* w : {static_cast<QWidget*>(ui.Label6), static_cast<QWidget*>(ui.Text2),
                       static_cast<QWidget*>(ui.Label2), static_cast<QWidget*>(ui.Text1)})
        w->setFont(tebal);
    laporan::TotalTerbaca(ui.Text2);
    laporan::TotalTerbaca(ui.Text1);

    gui::on(ui.Combo1, &QComboBox::activated, [this] { Combo1_Click(); });
    gui::on(ui.Command1, &QPushButton::clicked, [this] { Command1_Click(); });
    gui::on(ui.Command2, &QPushButton::clicked, [this] { Command2_Click(); });
    // "Cetak!" has no action.
    ui.Command3->setFocus();
}

void fReportDailySales::Form_Load()
{
    AturKolom();
    Bersihkan();
    TampilData();
    TotalSemua();
    TampilDetailSemua();
    TotalDetailSemua();
}

void fReportDailySales::AturKolom()
{
    ui.ListView1->setColumns({
        {QStringLiteral("Nomer Nota"), 2500, Qt::AlignLeft},
        {QStringLiteral("Tanggal Sales"), 2000, Qt::AlignLeft},
        {QStringLiteral("Nama Customer"), 3000, Qt::AlignLeft},
        {QStringLiteral("Total Harga"), 1500, Qt::AlignLeft},
        {QStringLiteral("KdSales"), 0, Qt::AlignLeft},
    });
    ui.ListView2->setColumns({
        {QStringLiteral("Nama Barang"), 3000, Qt::AlignLeft},
        {QStringLiteral("Kategori"), 2000, Qt::AlignLeft},
        {QStringLiteral("Satuan"), 2000, Qt::AlignLeft},
        {QStringLiteral("Qty Barang"), 1500, Qt::AlignLeft},
        {QStringLiteral("Total Harga"), 2000, Qt::AlignLeft},
    });
}

void fReportDailySales::Bersihkan()
{
    ui.Combo1->clear();
    ui.Combo1->addItems({QStringLiteral("Tanggal"), QStringLiteral("Bulan")});
    ui.Combo1->setCurrentIndex(-1);
    ui.Text1->clear();
    ui.Text2->clear();
    const QDateTime sekarang = QDateTime::currentDateTime();
    ui.DTPicker1->setDateTime(sekarang);
    tanggalAwal = Tanggal::ToDb(sekarang);
    tanggalAkhir = tanggalAwal;
    ui.ListView1->clear();
    ui.ListView2->clear();
}

// "Tanggal" or "Bulan" picked
void fReportDailySales::Combo1_Click()
{
    switch (ui.Combo1->currentIndex()) {
    case kTanggal:
        ui.DTPicker1->setDisplayFormat(ui.DTPicker1->locale().dateFormat(QLocale::LongFormat));
        break;
    case kBulan:
        ui.DTPicker1->setDisplayFormat(QStringLiteral("MMMM"));
        break;
    default:
        break;
    }
}

// "&Cari!"
void fReportDailySales::Command1_Click()
{
    ui.ListView1->clear();
    ui.ListView2->clear();
    ui.Text2->clear();
    ui.Text1->clear();
    switch (ui.Combo1->currentIndex()) {
    case kTanggal:
        CariPerHari();
        TotalPerHari();
        TampilDetailPerHari();
        TotalDetailPerHari();
        ui.Combo1->setFocus();
        break;
    case kBulan:
        CariPerBulan();
        TotalPerBulan();
        ui.Combo1->setFocus();
        break;
    default:
        Pesan::Info(QStringLiteral("Kategori Pencarian Belum Diisi!"), QStringLiteral("Informasi"));
        ui.Combo1->setFocus();
        break;
    }
}

// "&Keluar"
void fReportDailySales::Command2_Click()
{
    unload();
}

// Fills a list from a statement already bound.
static void isiSales(gui::ListView* lv, db::Statement& st)
{
    std::vector<gui::ListModel::Row> rows;
    while (st.step()) {
        rows.push_back({QStringList{st.columnText(1), laporan::TanggalUmum(st.columnText(2)), st.columnText(3),
                                    angka(st.column(4)), QString::number(st.columnInt64(0))},
                        2});
    }
    if (!rows.empty()) lv->addRows(std::move(rows));
}

static void isiRingkasan(gui::ListView* lv, db::Statement& st)
{
    std::vector<gui::ListModel::Row> rows;
    while (st.step()) {
        rows.push_back(
            {QStringList{st.columnText(0), st.columnText(1), st.columnText(2), angka(st.column(3)), angka(st.column(4))},
             2});
    }
    if (!rows.empty()) lv->addRows(std::move(rows));
}

void fReportDailySales::TampilData()
{
    ui.ListView1->clear();
    laporan::Koneksi k;
    if (!k.buka || laporan::Hitung("Select count(*) From Sales") == 0) return;
    db::Statement st = laporan::Siapkan((QByteArray(kDaftarSales) + " Order By S.id_sales").constData());
    isiSales(ui.ListView1, st);
}

void fReportDailySales::TotalSemua()
{
    ui.Text2->clear();
    laporan::Koneksi k;
    if (!k.buka || laporan::Hitung("Select count(*) From Sales") == 0) return;
    tulisJumlah(ui.Text2, "Select Sum(total_harga) From Sales");
}

void fReportDailySales::TampilDetailSemua()
{
    ui.ListView2->clear();
    laporan::Koneksi k;
    if (!k.buka || laporan::Hitung("Select count(*) From Detail_Sales") == 0) return;
    db::Statement st = laporan::Siapkan((ringkasan(false) + " Order By B.id_barang").constData());
    isiRingkasan(ui.ListView2, st);
}

// The stored line totals of every line, without any join.
void fReportDailySales::TotalDetailSemua()
{
    ui.Text1->clear();
    laporan::Koneksi k;
    if (!k.buka || laporan::Hitung("Select count(*) From Detail_Sales") == 0) return;
    tulisJumlah(ui.Text1, "Select Sum(total_harga) From Detail_Sales");
}

// The picker's day as its first and last moment.
void fReportDailySales::BatasHari()
{
    const QDate hari = ui.DTPicker1->date();
    tanggalAwal = Tanggal::DayStart(hari);
    tanggalAkhir = Tanggal::DayEnd(hari);
}

void fReportDailySales::CariPerHari()
{
    ui.ListView1->clear();
    BatasHari();
    laporan::Koneksi k;
    if (!k.buka || laporan::Hitung(kHitungHari, {tanggalAwal, tanggalAkhir}) == 0) return;
    db::Statement st = laporan::Siapkan((QByteArray(kDaftarSales) + kFilterHari + " Order By S.id_sales").constData(),
                                        {tanggalAwal, tanggalAkhir});
    isiSales(ui.ListView1, st);
}

// Reads the day that CariPerHari set.
void fReportDailySales::TotalPerHari()
{
    ui.Text2->clear();
    laporan::Koneksi k;
    if (!k.buka || laporan::Hitung(kHitungHari, {tanggalAwal, tanggalAkhir}) == 0) return;
    tulisJumlah(ui.Text2, "Select Sum(total_harga) From Sales Where tgl_jual Between ? And ?",
                {tanggalAwal, tanggalAkhir});
}

void fReportDailySales::TampilDetailPerHari()
{
    ui.ListView2->clear();
    BatasHari();
    laporan::Koneksi k;
    if (!k.buka || laporan::Hitung(kHitungHari, {tanggalAwal, tanggalAkhir}) == 0) return;
    db::Statement st =
        laporan::Siapkan((ringkasan(true) + " Order By B.id_barang").constData(), {tanggalAwal, tanggalAkhir});
    isiRingkasan(ui.ListView2, st);
}

// The day's revenue over the summary's rows; reads the day that an earlier
// procedure set.
void fReportDailySales::TotalDetailPerHari()
{
    ui.Text1->clear();
    laporan::Koneksi k;
    if (!k.buka || laporan::Hitung(kHitungHari, {tanggalAwal, tanggalAkhir}) == 0) return;
    const QByteArray sql = "Select Sum(R.total_pendapatan) From (" + ringkasan(true) + ") R";
    tulisJumlah(ui.Text1, sql.constData(), {tanggalAwal, tanggalAkhir});
}

void fReportDailySales::CariPerBulan()
{
    ui.ListView1->clear();
    tanggalAwal = ui.DTPicker1->date().toString(QStringLiteral("MM"));
    const int bulan = tanggalAwal.toInt();
    laporan::Koneksi k;
    if (!k.buka || laporan::Hitung(kHitungBulan, {bulan}) == 0) return;
    db::Statement st =
        laporan::Siapkan((QByteArray(kDaftarSales) + kFilterBulan + " Order By S.id_sales").constData(), {bulan});
    isiSales(ui.ListView1, st);
}

void fReportDailySales::TotalPerBulan()
{
    ui.Text2->clear();
    tanggalAwal = ui.DTPicker1->date().toString(QStringLiteral("MM"));
    const int bulan = tanggalAwal.toInt();
    laporan::Koneksi k;
    if (!k.buka || laporan::Hitung(kHitungBulan, {bulan}) == 0) return;
    tulisJumlah(ui.Text2, "Select Sum(total_harga) From Sales Where Cast(strftime('%m', tgl_jual) As Integer) = ?",
                {bulan});
}

// Frames and lists follow the window's size; the per-product list takes
// the extra height; the totals end 90 twips inside their frames.
void fReportDailySales::Form_Resize()
{
    tata::EmpatFrame k = tata::EmpatFrameDari(ui, {200, 375, 555, 1095, 5640, 6375});
    k.TotalBawah = ui.Text1;
    k.LabelBawah = ui.Label2;
    tata::Jalankan(*this, tata::LangkahEmpatFrame(k, tata::UrutanEmpat::Harian));
}

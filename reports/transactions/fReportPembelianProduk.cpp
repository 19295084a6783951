#include "reports/transactions/fReportPembelianProduk.h"

#include "core/Angka.h"
#include "core/Module1.h"
#include "core/Tanggal.h"
#include "platform/ui/Handlers.h"
#include "reports/TataLetak.h"

#include <QMdiSubWindow>
#include <QStyle>

using namespace Module1;

namespace {

// The purchase list's select list: key, number, date, supplier and the three
// amounts of every purchase whose supplier row exists.
#define PILIH_DAFTAR                                                                                  \
    "Select S1.id_supply, S1.no_nota, S1.tgl_nota, S2.nm_supplier, S1.total_tagihan, S1.sudah_bayar, " \
    "S1.kurang_bayar From Supply S1 Inner Join Supplier S2 On S2.id_supplier = S1.id_supplier "

gui::ListModel::Row barisPembelian(const db::Statement& st)
{
    return {QStringList{st.columnText(1), laporan::TanggalPanjang(st.columnText(2)), st.columnText(3),
                        laporan::Jumlah(Angka::Bulat(st.column(4))), laporan::Jumlah(Angka::Bulat(st.column(5))),
                        laporan::Jumlah(Angka::Bulat(st.column(6))), QString::number(st.columnInt64(0))},
            1};
}

gui::ListModel::Row barisDetail(const db::Statement& st)
{
    return {QStringList{st.columnText(1), st.columnText(2), st.columnText(3),
                        Angka::Plain(st.column(4).toDouble()), laporan::Jumlah(Angka::Bulat(st.column(5))),
                        laporan::Jumlah(Angka::Bulat(st.column(6))), QString::number(st.columnInt64(0))},
            2};
}

}  // namespace

const char* const fReportPembelianProduk::kPilihDaftar = PILIH_DAFTAR;
const char* const fReportPembelianProduk::kKepalaNota =
    "Select S1.no_nota, S1.tgl_nota, S2.nm_supplier, S1.total_tagihan, S1.sudah_bayar, S1.kurang_bayar "
    "From Supply S1 Inner Join Supplier S2 On S2.id_supplier = S1.id_supplier Where S1.id_supply = ?";

fReportPembelianProduk::fReportPembelianProduk() : LaporanTransaksi(static_cast<gui::Form&>(*this))
{
    ui.setupUi(this);
    setCancelButton(ui.Command2);
    // Image 1 (small) and image 2 (large) of the window's image list.
    const QIcon kecil = style()->standardIcon(QStyle::SP_FileIcon);
    const QIcon besar = style()->standardIcon(QStyle::SP_FileDialogDetailedView);
    ui.ListView1->setIcons({kecil, besar});
    ui.ListView2->setIcons({kecil, besar});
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
        {QStringLiteral("Nama Supplier"), Masukan::KataKunci, [this] { CariPerSupplier(); TotalPerSupplier(); }},
        {QStringLiteral("Nomer Nota"), Masukan::KataKunci, [this] { CariPerNota(); TotalPerNota(); }},
        {QStringLiteral("Periode"), Masukan::Periode, [this] { if (CariPerPeriode()) TotalPerPeriode(); }},
    };
    a.labelJumlah = QStringLiteral("Jumlah record data pembelian = ");
    a.labelKosong = QStringLiteral("Jumlah record = 0 record");
    pasang(k, std::move(a));

    // C&etak!
    gui::on(ui.Command3, &QPushButton::clicked, [this] { Command3_Click(); });
}

void fReportPembelianProduk::Form_Load()
{
    AturKolom();
    Bersihkan();
}

void fReportPembelianProduk::Form_Activate()
{
    // A report window opens maximised in the main window.
    if (!dimaksimalkan_ && subWindow()) {
        dimaksimalkan_ = true;
        subWindow()->showMaximized();
    }
    ui.DTPicker1->setEnabled(false);
    ui.DTPicker2->setEnabled(false);
    Bersihkan();
    TampilData();
    TotalSemua();
    ui.Combo1->setFocus();
}

void fReportPembelianProduk::Form_Resize()
{
    const tata::Tepi tepi{345, 525, 705, 1065, 5475, 6195};
    tata::Jalankan(*this, tata::LangkahEmpatFrame(tata::EmpatFrameDari(ui, tepi), tata::UrutanEmpat::LebarDulu));
}

void fReportPembelianProduk::AturKolom()
{
    ui.ListView1->setColumns({
        {QStringLiteral("Nomer Nota"), 2500, Qt::AlignLeft},
        {QStringLiteral("Tanggal Supply"), 2000, Qt::AlignHCenter},
        {QStringLiteral("Nama Supplier"), 3000, Qt::AlignLeft},
        {QStringLiteral("Total Tagihan"), 1500, Qt::AlignRight},
        {QStringLiteral("Sudah Bayar"), 1500, Qt::AlignRight},
        {QStringLiteral("Kurang Bayar"), 1500, Qt::AlignRight},
        {QStringLiteral("KdSupply"), 0, Qt::AlignLeft},
    });
    ui.ListView2->setColumns({
        {QStringLiteral("Nama Produk"), 6000, Qt::AlignLeft},
        {QStringLiteral("Kategori"), 2000, Qt::AlignLeft},
        {QStringLiteral("Satuan"), 2000, Qt::AlignLeft},
        {QStringLiteral("Qty Produk"), 2000, Qt::AlignHCenter},
        {QStringLiteral("Harga Beli Satuan"), 2000, Qt::AlignRight},
        {QStringLiteral("Total Harga"), 2000, Qt::AlignRight},
        {QStringLiteral("ID Supply"), 0, Qt::AlignLeft},
    });
}

void fReportPembelianProduk::LupakanPilihan()
{
    idSupply = 0;
}

void fReportPembelianProduk::BersihkanNota()
{
    noNota.clear();
    tglNota = QString();
    namaSupplier = QString();
    totalTagihan = QString();
    sudahBayar = QString();
    kurangBayar.clear();
}

// ---- the purchase list

void fReportPembelianProduk::TampilData()
{
    IsiDaftar(nullptr, {}, PILIH_DAFTAR "Order By S1.id_supply", {}, barisPembelian);
}

void fReportPembelianProduk::CariPerSupplier()
{
    IsiDaftar("Select count(*) From Supplier Where nm_supplier Like ?", {polaCari},
              PILIH_DAFTAR "Where S2.nm_supplier Like ? Order By S1.id_supply", {polaCari}, barisPembelian);
}

void fReportPembelianProduk::CariPerNota()
{
    IsiDaftar("Select count(*) From Supply Where no_nota = ?", {kataKunci},
              PILIH_DAFTAR "Where S1.no_nota = ? Order By S1.id_supply", {kataKunci}, barisPembelian);
}

bool fReportPembelianProduk::CariPerPeriode()
{
    if (!PeriksaPeriode()) return false;
    const QVariantList periode{awalPeriode(), akhirPeriode()};
    IsiDaftar("Select count(*) From Supply Where tgl_nota Between ? And ?", periode,
              PILIH_DAFTAR "Where S1.tgl_nota Between ? And ? Order By S1.id_supply", periode, barisPembelian,
              false);
    return true;
}

// ---- totals

void fReportPembelianProduk::TotalSemua()
{
    IsiTotal("Select Exists (Select 1 From Supply)", {}, "Select Sum(total_tagihan) From Supply", {});
}

void fReportPembelianProduk::TotalPerSupplier()
{
    IsiTotal("Select count(*) From Supplier Where nm_supplier Like ?", {polaCari},
             "Select Sum(S1.total_tagihan) From Supply S1 Inner Join Supplier S2 On S2.id_supplier = S1.id_supplier "
             "Where S2.nm_supplier Like ?",
             {polaCari});
}

// One invoice's amount, not a sum: the first purchase stored under the number.
void fReportPembelianProduk::TotalPerNota()
{
    IsiTotal("Select count(*) From Supply Where no_nota = ? And total_tagihan Is Not Null", {kataKunci},
             "Select total_tagihan From Supply Where no_nota = ? And total_tagihan Is Not Null "
             "Order By id_supply Limit 1",
             {kataKunci});
}

void fReportPembelianProduk::TotalPerPeriode()
{
    const QVariantList periode{awalPeriode(), akhirPeriode()};
    IsiTotal("Select Exists (Select 1 From Supply Where tgl_nota Between ? And ?)", periode,
             "Select Sum(total_tagihan) From Supply Where tgl_nota Between ? And ?", periode);
}

// ---- the double-clicked purchase

void fReportPembelianProduk::PilihNota(qint64 id)
{
    idSupply = id;
    AmbilDataNota();
    TampilDetailNota();
    TotalDetailNota();
}

void fReportPembelianProduk::AmbilDataNota()
{
    laporan::Koneksi k;
    if (!k.buka) return;
    if (laporan::Hitung("Select count(*) From Supply S1 Inner Join Supplier S2 On S2.id_supplier = S1.id_supplier "
                        "Where S1.id_supply = ?",
                        {idSupply}) == 0)
        return;
    db::Statement st = laporan::Siapkan(kKepalaNota, {idSupply});
    if (!st.step()) return;
    kepalaNota = laporan::TeksBaris(st);
    noNota = st.columnText(0);
    const QDateTime tgl = Tanggal::FromDb(st.columnText(1));
    tglNota = tgl.isValid() ? QVariant(tgl) : QVariant(st.columnText(1));
    namaSupplier = st.columnText(2);
    totalTagihan = st.columnInt64(3);
    sudahBayar = st.columnInt64(4);
    kurangBayar = QString::number(st.columnInt64(5));
}

void fReportPembelianProduk::TampilDetailNota()
{
    IsiDetail("Select count(*) From Detail_Supply Where id_supply = ?", {idSupply},
              "Select D.id_supply, B.nm_barang, K.nm_kategori, S.nm_satuan, D.jumlah_barang, D.harga_satuan, "
              "D.total_harga From Detail_Supply D Inner Join Barang B On B.id_barang = D.id_barang "
              "Inner Join Kategori K On K.id_kategori = B.id_kategori "
              "Inner Join Satuan S On S.id_satuan = B.id_satuan Where D.id_supply = ? Order By D.rowid",
              {idSupply}, barisDetail);
}

void fReportPembelianProduk::TotalDetailNota()
{
    ui.Text3->clear();
    totalDetail.clear();
    laporan::Koneksi k;
    if (!k.buka) return;
    if (laporan::Hitung("Select count(*) From Detail_Supply Where id_supply = ?", {idSupply}) == 0) return;
    const qint64 jumlah = laporan::Hitung("Select Sum(total_harga) From Detail_Supply Where id_supply = ?", {idSupply});
    ui.Text3->setText(Angka::Rupiah(jumlah));
    totalDetail = QStringLiteral("Rp. ") + laporan::Jumlah0(jumlah);
}

// ---- printing

// C&etak!
void fReportPembelianProduk::Command3_Click()
{
    CetakLaporan();
}

#include "reports/transactions/fReportPembelianProduk.h"

#include "core/Angka.h"
#include "core/DaftarKunci.h"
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

// A search's one pass over the purchases, by key slices
// (DaftarKunci::PerIrisan): every row gives id_supply, total_tagihan, whether
// the purchase meets the search and id_supplier. The slices are bounded by
// the purchases they read, not by those they find, so a search that finds few
// still holds the database for one slice at most.
#define IRISAN_PEMBELIAN(cocok)                                                                         \
    "Select id_supply, total_tagihan, " cocok ", id_supplier From Supply Where id_supply > ? "          \
    "Order By id_supply Limit ?"

// The purchases a search lists and adds up, from one pass of sqlIrisan (its
// values param). Without pola every purchase that meets the search counts in
// the total and is listed when its supplier row exists; with pola (the
// supplier search) a purchase meets it when its supplier's name matches pola.
// Whether a supplier row exists is looked up among the suppliers' keys read
// before the pass, which costs far less than a lookup for every purchase.
void bacaPembelian(const char* sqlIrisan, const QVariantList& param, const QString* pola, std::vector<qint64>& kunci,
                   laporan::Total& total)
{
    DaftarKunci::Himpunan supplier;
    const auto baca = [&](qint64 k, const db::Statement&) { supplier.tambah(k); };
    if (pola)
        DaftarKunci::PerIrisan("Select id_supplier From Supplier Where nm_supplier Like ? And id_supplier > ? "
                               "Order By id_supplier Limit ?",
                               {*pola}, baca);
    else
        DaftarKunci::PerIrisan("Select id_supplier From Supplier Where id_supplier > ? Order By id_supplier Limit ?",
                               {}, baca);
    supplier.siap();
    if (pola && supplier.ukuran() == 0) return;
    DaftarKunci::PerIrisan(sqlIrisan, param, [&](qint64 id, const db::Statement& st) {
        const bool ada = supplier.ada(st.columnInt64(3));
        if (pola ? !ada : st.columnInt64(2) == 0) return;
        total.tambah(st.column(1));
        if (ada) kunci.push_back(id);
    });
}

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
    ui.ListView1->setTypeAheadFinder(DaftarKunci::Awalan("Supply", "id_supply", "no_nota"));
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
        {QStringLiteral("Nama Supplier"), Masukan::KataKunci, [this] { CariPerSupplier(); }},
        {QStringLiteral("Nomer Nota"), Masukan::KataKunci, [this] { CariPerNota(); }},
        {QStringLiteral("Periode"), Masukan::Periode, [this] { CariPerPeriode(); }},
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
    // Every purchase again, where the user was in the list: the row under a
    // click that made the window active stays under it.
    const gui::ListView::Place tempat = ui.ListView1->place();
    Bersihkan();
    TampilData();
    ui.ListView1->restorePlace(tempat);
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

// The purchase list, its count line and the total from one pass (baca);
// the rows are read by key when drawn.
void fReportPembelianProduk::IsiPembelian(const BacaDaftar& baca, bool setLabel)
{
    IsiDaftarDanTotal(baca, DaftarKunci::Halaman(PILIH_DAFTAR "Where S1.id_supply In {kunci}", barisPembelian),
                      setLabel);
}

// Every purchase; the total counts those whose supplier row is gone too.
void fReportPembelianProduk::TampilData()
{
    IsiPembelian([](std::vector<qint64>& kunci, laporan::Total& total) {
        bacaPembelian(IRISAN_PEMBELIAN("1"), {}, nullptr, kunci, total);
    });
}

// The purchases of the suppliers whose name matches, and their sum.
void fReportPembelianProduk::CariPerSupplier()
{
    IsiPembelian([this](std::vector<qint64>& kunci, laporan::Total& total) {
        bacaPembelian(IRISAN_PEMBELIAN("1"), {}, &polaCari, kunci, total);
    });
}

// The purchases under the invoice number; the total is one invoice's amount,
// not a sum: that of the first purchase stored under the number.
void fReportPembelianProduk::CariPerNota()
{
    IsiPembelian([this](std::vector<qint64>& kunci, laporan::Total& total) {
        DaftarKunci::PerIrisan("Select S1.id_supply, S1.total_tagihan, Exists (Select 1 From Supplier S2 Where "
                               "S2.id_supplier = S1.id_supplier) From Supply S1 Where S1.no_nota = ? And "
                               "S1.id_supply > ? Order By S1.id_supply Limit ?",
                               {kataKunci}, [&](qint64 id, const db::Statement& st) {
                                   if (!total.ada()) total.tambah(st.column(1));
                                   if (st.columnInt64(2) != 0) kunci.push_back(id);
                               });
    });
}

// The purchases dated within the period and their sum; the count line stays
// as the last listing left it.
bool fReportPembelianProduk::CariPerPeriode()
{
    if (!PeriksaPeriode()) return false;
    const QVariantList periode{awalPeriode(), akhirPeriode()};
    IsiPembelian(
        [&periode](std::vector<qint64>& kunci, laporan::Total& total) {
            bacaPembelian(IRISAN_PEMBELIAN("tgl_nota Between ? And ?"), periode, nullptr, kunci, total);
        },
        false);
    return true;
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

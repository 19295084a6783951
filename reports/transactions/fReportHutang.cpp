#include "reports/transactions/fReportHutang.h"

#include "core/Angka.h"
#include "core/DaftarKunci.h"
#include "core/Module1.h"
#include "core/Pesan.h"
#include "platform/ui/Appearance.h"
#include "platform/ui/Application.h"
#include "platform/ui/Handlers.h"
#include "reports/transactions/IkonLaporan.h"
#include "reports/TataLetak.h"
#include "reports/transactions/LaporanTransaksi.h"

#include <QDate>

using namespace Module1;

namespace {

enum Mode { kSemua = 0, kNamaSupplier = 1, kNomerNota = 2, kPeriode = 3 };

// The rows of the unpaid list, by their keys (id_supply).
const char* const kBarisHutang =
    "Select S1.id_supply, S1.no_nota, S1.tgl_nota, S2.nm_supplier, S1.total_tagihan, S1.sudah_bayar, "
    "S1.kurang_bayar From Supply S1 Inner Join Supplier S2 On S2.id_supplier = S1.id_supplier "
    "Where S1.id_supply In {kunci}";

// A pass over every purchase by key slices (DaftarKunci::PerIrisan): each row
// gives id_supply, kurang_bayar, whether the purchase is one the search adds
// up, and id_supplier. The slices are bounded by the purchases they read, not
// by the unpaid ones they find, so the database is held for one slice at most.
#define IRISAN_HUTANG(cocok)                                                                            \
    "Select id_supply, kurang_bayar, " cocok ", id_supplier From Supply Where id_supply > ? "           \
    "Order By id_supply Limit ?"

QString jumlah(const db::Statement& st, int pos)
{
    return laporan::Jumlah(Angka::Bulat(st.column(pos)));
}

gui::ListModel::Row barisHutang(const db::Statement& st)
{
    return {QStringList{st.columnText(1), laporan::TanggalUmum(st.columnText(2)), st.columnText(3), jumlah(st, 4),
                        jumlah(st, 5), jumlah(st, 6), QString::number(st.columnInt64(0))},
            2};
}

}  // namespace

fReportHutang::fReportHutang()
{
    ui.setupUi(this);
    setCancelButton(ui.Command2);
    setWindowState(Qt::WindowMaximized);
    const QIcon keranjang = IkonLaporan::Keranjang();
    setWindowIcon(keranjang);
    ui.ListView1->setIcons({keranjang, IkonLaporan::Halaman()});
    ui.ListView2->setIcons({keranjang, IkonLaporan::Halaman()});
    ui.ListView1->setTypeAheadFinder(DaftarKunci::Awalan("Supply", "id_supply", "no_nota"));
    QFont tebal = gui::FormFont();
    tebal.setWeight(QFont::Bold);
    for (QWidget* w : {static_cast<QWidget*>(ui.Label6), static_cast<QWidget*>(ui.Text2),
                       static_cast<QWidget*>(ui.Label7), static_cast<QWidget*>(ui.Text3),
                       static_cast<QWidget*>(ui.Label3)})
        w->setFont(tebal);
    laporan::TotalTerbaca(ui.Text2);
    laporan::TotalTerbaca(ui.Text3);

    gui::on(ui.Combo1, &QComboBox::activated, [this] { Combo1_Click(); });
    gui::on(ui.Command1, &QPushButton::clicked, [this] { Command1_Click(); });
    gui::on(ui.ListView1, &gui::ListView::dblClick, [this] { ListView1_DblClick(); });
    // A list that could not read its rows has emptied itself: its sum goes with it.
    gui::on(ui.ListView1, &gui::ListView::keysDropped, [this] { ui.Text2->clear(); });
    gui::on(ui.Command2, &QPushButton::clicked, [this] { Command2_Click(); });
    // "Cetak!" has no action.
}

void fReportHutang::Form_Load()
{
    AturKolom();
    Bersihkan();
    TampilData();
}

void fReportHutang::AturKolom()
{
    ui.ListView1->setColumns({
        {QStringLiteral("Nomer Nota"), 2500, Qt::AlignLeft},
        {QStringLiteral("Tanggal Supply"), 2000, Qt::AlignLeft},
        {QStringLiteral("Nama Supplier"), 3000, Qt::AlignLeft},
        {QStringLiteral("Total Tagihan"), 1500, Qt::AlignRight},
        {QStringLiteral("Sudah Bayar"), 1500, Qt::AlignRight},
        {QStringLiteral("Kurang Bayar"), 1500, Qt::AlignRight},
        {QStringLiteral("KdSupply"), 0, Qt::AlignLeft},
    });
    ui.ListView2->setColumns({
        {QStringLiteral("Nama Barang"), 3000, Qt::AlignLeft},
        {QStringLiteral("Kategori"), 2000, Qt::AlignLeft},
        {QStringLiteral("Satuan"), 2000, Qt::AlignLeft},
        {QStringLiteral("Qty Barang"), 2000, Qt::AlignHCenter},
        {QStringLiteral("Harga Beli Satuan"), 2000, Qt::AlignRight},
        {QStringLiteral("Total Harga"), 2000, Qt::AlignRight},
        {QStringLiteral("ID Supply"), 0, Qt::AlignLeft},
    });
}

void fReportHutang::Bersihkan()
{
    ui.Combo1->clear();
    ui.Combo1->addItems({QStringLiteral("Tampilkan Semua"), QStringLiteral("Nama Supplier"),
                         QStringLiteral("Nomer Nota"), QStringLiteral("Periode")});
    polaCari.clear();
    ui.Combo1->setCurrentIndex(-1);
    ui.Text1->clear();
    ui.Text2->clear();
    ui.Text3->clear();
    ui.DTPicker1->setDate(QDate::currentDate());
    ui.DTPicker2->setDate(QDate::currentDate());
    ui.ListView1->clear();
    ui.ListView2->clear();
}

// ListView1 and the total box from one pass of sqlIrisan (its values param):
// the purchases the search adds up are those still owed (kurang_bayar not 0)
// that meet it; their amounts owed make the sum, and those of them whose
// supplier row exists are listed (their rows read when drawn). Whether a
// supplier row exists is looked up among the suppliers' keys read before the
// pass. The list and its sum always go together: a read that fails leaves
// both empty and is told; a sum past the range of an amount is told as the
// database tells a sum that overflows, with the list as read.
void fReportHutang::IsiDaftarDanTotal(const char* sqlIrisan, const QVariantList& param)
{
    ui.ListView1->clear();
    ui.Text2->clear();
    std::vector<qint64> kunci;
    laporan::Total total;
    try {
        laporan::Koneksi k;
        if (k.buka) {
            DaftarKunci::Himpunan supplier;
            DaftarKunci::PerIrisan("Select id_supplier From Supplier Where id_supplier > ? Order By id_supplier "
                                   "Limit ?",
                                   {}, [&](qint64 id, const db::Statement&) { supplier.tambah(id); });
            supplier.siap();
            DaftarKunci::PerIrisan(sqlIrisan, param, [&](qint64 id, const db::Statement& st) {
                if (st.columnInt64(2) == 0) return;
                total.tambah(st.column(1));
                if (supplier.ada(st.columnInt64(3))) kunci.push_back(id);
            });
        }
    } catch (const db::Error& e) {
        gui::Application::reportError(e);
        return;
    }
    ui.ListView1->setKeys(std::move(kunci), DaftarKunci::Halaman(kBarisHutang, barisHutang));
    total.tampilkan(ui.Text2);
}

// Every unpaid purchase, and the sum still owed (that of the purchases whose
// supplier row is gone too).
void fReportHutang::TampilData()
{
    IsiDaftarDanTotal(IRISAN_HUTANG("kurang_bayar <> 0"), {});
}

// The unpaid purchases of the one supplier whose name contains the keyword,
// with that supplier's sum owed; refused when no supplier or several match.
void fReportHutang::CariPerSupplier()
{
    ui.ListView1->clear();
    qint64 n = 0, idSupplier = 0;
    {
        laporan::Koneksi k;
        if (!k.buka) return;
        n = laporan::Hitung("Select count(*) From Supplier Where nm_supplier Like ?", {polaCari});
        if (n == 1) idSupplier = laporan::Hitung("Select id_supplier From Supplier Where nm_supplier Like ?", {polaCari});
    }
    if (n == 0) {
        Pesan::Notice(QStringLiteral("Kami tidak menemukan data Nama Supplier ") + ui.Text1->text() +
                      QStringLiteral(". Silahkan melakukan pencarian kembali."));
        ui.Text1->setFocus();
        return;
    }
    if (n > 1) {
        Pesan::Notice(QStringLiteral("Hasil pencarian lebih dari 1 (satu) data supplier. ") +
                      QStringLiteral("Kami tidak bisa mencari Total Tagihan bila hasil pencarian berdasar nama "
                                     "lebih dari satu. ") +
                      QStringLiteral("Silahkan melakukan pencarian kembali. "));
        ui.Text1->setFocus();
        return;
    }
    IsiDaftarDanTotal(IRISAN_HUTANG("kurang_bayar <> 0 And id_supplier = ?"), {idSupplier});
}

// A mode picked
void fReportHutang::Combo1_Click()
{
    const int mode = ui.Combo1->currentIndex();
    ui.Text1->clear();
    ui.Text1->setEnabled(mode == kNamaSupplier || mode == kNomerNota);
    ui.DTPicker1->setDate(QDate::currentDate());
    ui.DTPicker2->setDate(QDate::currentDate());
    ui.DTPicker1->setEnabled(mode == kPeriode);
    ui.DTPicker2->setEnabled(mode == kPeriode);
    if (mode == kNamaSupplier || mode == kNomerNota)
        ui.Text1->setFocus();
    else if (mode == kPeriode)
        ui.DTPicker1->setFocus();
}

// "&Cari!"
void fReportHutang::Command1_Click()
{
    idSupply = 0;
    ui.ListView2->clear();
    ui.Text2->clear();
    ui.Text3->clear();
    polaCari = QStringLiteral("%") + ui.Text1->text() + QStringLiteral("%");
    switch (ui.Combo1->currentIndex()) {
    case kSemua:
        TampilData();
        break;
    case kNamaSupplier:
        CariPerSupplier();
        ui.Text1->setFocus();
        ui.Text1->selectAll();
        break;
    case kNomerNota:
        // Offered, but it filters nothing: the keyword box gets the focus back.
        ui.Text1->setFocus();
        ui.Text1->selectAll();
        break;
    case kPeriode:
        ui.DTPicker1->setFocus();
        break;
    default:
        Pesan::Info(QStringLiteral("Kategori Pencarian Belum Diisi!"), QStringLiteral("Informasi"));
        ui.Combo1->setFocus();
        break;
    }
}

// Double-click on the unpaid list
void fReportHutang::ListView1_DblClick()
{
    ui.ListView2->clear();
    const int r = ui.ListView1->selectedRow();
    if (ui.ListView1->count() == 0 || r < 0) return;
    idSupply = ui.ListView1->key(r);
    TampilDetailNota();
    TotalDetailNota();
}

void fReportHutang::TampilDetailNota()
{
    laporan::Koneksi k;
    if (!k.buka || laporan::Hitung("Select count(*) From Detail_Supply Where id_supply = ?", {idSupply}) == 0) return;
    db::Statement st = laporan::Siapkan(
        "Select D.id_supply, B.nm_barang, K.nm_kategori, S.nm_satuan, D.jumlah_barang, D.harga_satuan, "
        "D.total_harga From Detail_Supply D Inner Join Barang B On B.id_barang = D.id_barang "
        "Inner Join Kategori K On K.id_kategori = B.id_kategori "
        "Inner Join Satuan S On S.id_satuan = B.id_satuan Where D.id_supply = ? Order By D.rowid",
        {idSupply});
    std::vector<gui::ListModel::Row> rows;
    while (st.step()) {
        rows.push_back({QStringList{st.columnText(1), st.columnText(2), st.columnText(3),
                                    Angka::Plain(st.column(4).toDouble()), jumlah(st, 5), jumlah(st, 6),
                                    QString::number(st.columnInt64(0))},
                        1});
    }
    if (!rows.empty()) ui.ListView2->addRows(std::move(rows));
}

void fReportHutang::TotalDetailNota()
{
    ui.Text3->clear();
    laporan::Koneksi k;
    if (!k.buka || laporan::Hitung("Select count(*) From Detail_Supply Where id_supply = ?", {idSupply}) == 0) return;
    ui.Text3->setText(
        Angka::Rupiah(laporan::Hitung("Select Sum(total_harga) From Detail_Supply Where id_supply = ?", {idSupply})));
}

void fReportHutang::LupakanDatabase()
{
    idSupply = 0;
    ui.ListView1->clear();
    ui.ListView2->clear();
    ui.Text2->clear();
    ui.Text3->clear();
}

// "&Keluar"
void fReportHutang::Command2_Click()
{
    unload();
}

// Frames and lists follow the window's size; the detail list takes the
// extra height; buttons and totals follow the edges just sized.
void fReportHutang::Form_Resize()
{
    const tata::Tepi tepi{200, 375, 555, 1095, 5640, 6315};
    tata::Jalankan(*this, tata::LangkahEmpatFrame(tata::EmpatFrameDari(ui, tepi), tata::UrutanEmpat::TinggiFrame));
}

#include "masterdata/fStokAwal.h"

#include "core/Angka.h"
#include "core/Module1.h"
#include "core/Pesan.h"
#include "masterdata/fBarang.h"
#include "platform/ui/Handlers.h"
#include "platform/ui/Input.h"

#include <QMdiSubWindow>
#include <QStyle>

using namespace Module1;

namespace {

// The list's columns, by position.
enum Kolom { kNama, kKategori, kSatuan, kStok, kId };

constexpr int kPanjangStok = 4;   // characters the stock box takes by typing

// The column a save writes.
const QByteArrayList kDitulis = {"stok"};

const QString kPetunjuk = QStringLiteral("Klik dobel pada Daftar Produk untuk mengubah data.");

// One list row: name, category, unit, the stock as a plain number ("," before
// decimals, "0" for none; field 4 of the product list's query), the hidden id.
gui::ListModel::Row barisStok(const DaftarProduk::Baris& b)
{
    return {{b.nama, b.kategori, b.satuan, Angka::Plain(b.kolom->column(4).toDouble()), QString::number(b.id)},
            1,
            QColor()};
}

}  // namespace

fStokAwal::fStokAwal()
{
    ui.setupUi(this);
    setCancelButton(ui.Command4);

    QStyle* s = style();
    ui.Picture1->setPixmap(s->standardIcon(QStyle::SP_DirIcon).pixmap(64, 64));
    ui.Command3->setIcon(s->standardIcon(QStyle::SP_FileDialogContentsView));
    ui.ListView1->setIcons({s->standardIcon(QStyle::SP_FileIcon)});
    daftar_.emplace(ui.ListView1, ui.Label5, "B.stok", barisStok, kPetunjuk);

    // A typed "." becomes ","; the limit holds for typing only, so a longer
    // stock loaded from the list stays whole.
    gui::FilterChars(ui.Text6, gui::rules::digitsAndComma, kPanjangStok);

    gui::on(ui.Command1, &QPushButton::clicked, [this] { Command1_Click(); });
    gui::on(ui.Command2, &QPushButton::clicked, [this] { Command2_Click(); });
    gui::on(ui.Command3, &QPushButton::clicked, [this] { Command3_Click(); });
    gui::on(ui.Command4, &QPushButton::clicked, [this] { Command4_Click(); });
    gui::on(ui.ListView1, &gui::ListView::dblClick, [this] { ListView1_DblClick(); });
    gui::on(ui.ListView1, &gui::ListView::enterPressed, [this] { ListView1_DblClick(); });
    gui::OnEnter(ui.Text1, [this] {
        CariData();
        ui.ListView1->setFocus();
    });
    gui::OnEnter(ui.Text6, [this] { Command1_Click(); });
}

void fStokAwal::Form_Load()
{
    AturKolom();
    Bersihkan();
    ui.Text1->setFocus();
}

// The list is read again whenever the window becomes active, so stock and
// names changed in other windows show; the boxes keep their state.
void fStokAwal::Form_Activate()
{
    // Read again where the user is: the selected product stays selected and
    // the row under a click that made the window active stays under it, so
    // the row the click meets is the one the user saw.
    TampilData(true);
}

void fStokAwal::AturKolom()
{
    ui.ListView1->setColumns({
        {QStringLiteral("Nama Produk"), 5000, Qt::AlignLeft},
        {QStringLiteral("Kategori"), 1500, Qt::AlignLeft},
        {QStringLiteral("Satuan"), 1500, Qt::AlignLeft},
        {QStringLiteral("Stok Barang"), 1500, Qt::AlignRight},
        {QStringLiteral("ID_Barang"), 0, Qt::AlignLeft},
    });
}

void fStokAwal::Bersihkan()
{
    ui.Text1->clear();
    ui.Text3->clear();
    ui.Text4->clear();
    ui.Text6->setText(QStringLiteral("0"));
    idBarang = 0;
    stokLama = QStringLiteral("0");
    ui.Label5->clear();
}

void fStokAwal::TampilData(bool diTempat)
{
    jumlahRecord = daftar_->Tampil(diTempat);
}

void fStokAwal::CariData()
{
    jumlahRecord = daftar_->Cari(ui.Text1);
}

void fStokAwal::ListView1_DblClick()
{
    const int r = ui.ListView1->selectedRow();
    MuatBarang(ui.ListView1->count() == 0 || r < 0 ? 0 : ui.ListView1->key(r));
}

// Loads product id (0: none) from its stored record, not from the list's
// cells (a page drawn earlier may be older than what another workstation
// stored), with the texts its row would show. A product that is gone loads
// nothing, as none.
void fStokAwal::MuatBarang(qint64 id)
{
    idBarang = 0;
    stokLama = QStringLiteral("0");
    ui.Text6->setText(QStringLiteral("0"));
    if (id == 0) return;
    const auto p = daftar_->Baca(id, kDitulis);
    if (!p) return;

    const QStringList& sel = p->baris.cells;
    ui.Text1->setText(sel[kNama]);
    ui.Text3->setText(sel[kKategori]);
    ui.Text4->setText(sel[kSatuan]);
    ui.Text6->setText(sel[kStok]);
    idBarang = id;
    stokLama = sel[kStok];
    stokDimuat = p->tersimpan;
    ui.Text6->setFocus();
    ui.Text6->selectAll();   // typing replaces it
}

void fStokAwal::Command1_Click()
{
    if (ui.Text6->text().isEmpty()) ui.Text6->setText(QStringLiteral("0"));
    if (idBarang == 0) {
        Pesan::Notice(QStringLiteral("Tidak ada data barang yang akan diubah..."));
        ui.Text1->setFocus();
        return;
    }
    // The box takes digits and commas in any order: "," or "1,2,3" is no
    // number and must not reach the database.
    const auto stok = Angka::ParseNumber(ui.Text6->text());
    if (!stok) {
        Pesan::Notice(QStringLiteral("Stok Awal harus berupa angka! Gunakan koma untuk desimal, misalnya 2,5."));
        ui.Text6->setFocus();
        ui.Text6->selectAll();
        return;
    }

    const QString satuan = ui.Text4->text();
    const QString tanya = QStringLiteral("Anda yakin ingin mengubah stok: ") + ui.Text1->text() + QStringLiteral(" = ") +
                          stokLama + QStringLiteral(" ") + satuan + QStringLiteral(", menjadi: ") + ui.Text6->text() +
                          QStringLiteral(" ") + satuan + QStringLiteral("? ");
    if (!Pesan::Ask(tanya)) {
        Command2_Click();
        return;
    }
    // A stock changed meanwhile is loaded again, selected.
    if (UbahStok(*stok) != UbahProduk::Hasil::Berubah) ui.Text1->setFocus();
}

// Overwrites the stock of the loaded product while it is still the one
// loaded. A product that is gone changes nothing and says nothing; a failed
// update is told and the boxes keep what was typed. A stock another
// workstation stored after the load is kept: the user is told and sees it,
// in the box and in the list.
UbahProduk::Hasil fStokAwal::UbahStok(double stok)
{
    const UbahProduk::Hasil hasil = UbahProduk::Simpan(idBarang, kDitulis, stokDimuat, {stok});
    if (hasil == UbahProduk::Hasil::Berubah) {
        Pesan::Warn(QStringLiteral("Stok produk ini telah diubah di komputer lain. Stok yang tersimpan sekarang "
                                   "ditampilkan; ubah lagi bila perlu, lalu simpan."));
        TampilData(true);
        MuatBarang(idBarang);
    }
    if (hasil != UbahProduk::Hasil::Tersimpan) return hasil;
    Bersihkan();
    TampilData();
    return hasil;
}

void fStokAwal::Command2_Click()
{
    Bersihkan();
    TampilData();
    ui.Text1->setFocus();
}

// Opens the product editor beside this window (or tells why not) and starts
// afresh here; coming back reloads the list again.
void fStokAwal::Command3_Click()
{
    modeForm.clear();
    namaAkses = QStringLiteral("Data Produk");
    CekAkses(&fBarang::instance());
    Bersihkan();
    TampilData();
}

void fStokAwal::Command4_Click()
{
    unload();
}

// Keeps the frames, the list and the button under them filling the window.
// Sizes follow the window's outer size in twips; a size that would come out
// negative (a very small window) is left as it is and the next step runs.
void fStokAwal::Form_Resize()
{
    if (isMinimizedForm()) return;
    const int W = outerWidthTwips();
    const int H = outerHeightTwips();

    setWidthTwips(ui.Frame1, W - 360);
    setWidthTwips(ui.Frame2, W - 540);
    setWidthTwips(ui.ListView1, W - 720);

    setHeightTwips(ui.Frame1, H - 1110);
    setHeightTwips(ui.Frame2, H - 3405);
    setHeightTwips(ui.ListView1, H - 3675);

    ui.Command4->move(gui::Twips(gui::ToTwips(ui.Frame1->x()) + gui::ToTwips(ui.Frame1->width()) - gui::ToTwips(ui.Command4->width())),
                      gui::Twips(gui::ToTwips(ui.Frame1->y()) + gui::ToTwips(ui.Frame1->height()) + 75));
    ui.Label5->move(ui.Label5->x(), gui::Twips(gui::ToTwips(ui.Command4->y()) + 45));
}

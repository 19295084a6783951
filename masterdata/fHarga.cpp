#include "masterdata/fHarga.h"

#include "core/Angka.h"
#include "core/Module1.h"
#include "core/Pesan.h"
#include "masterdata/fBarang.h"
#include "platform/ui/Handlers.h"
#include "platform/ui/Input.h"

#include <QDate>
#include <QLocale>
#include <QMdiSubWindow>
#include <QStyle>

#include <limits>

using namespace Module1;

namespace {

// The list's columns, by position.
enum Kolom { kNama, kKategori, kSatuan, kHargaBeli, kHargaJual, kRugiLaba, kProsentase, kId };

// Prices in the list and in the price boxes: grouped by thousands, whole
// rupiah; the mask gives an empty text for zero, so zero is written "0".
const QString kMask = QStringLiteral("#,#");
constexpr int kPanjangHarga = 10;   // characters a price box takes by typing

// The columns a save writes.
const QByteArrayList kDitulis = {"harga_beli", "harga_jual"};

qint64 selisih(qint64 a, qint64 b)
{
    qint64 d = 0;
    if (__builtin_sub_overflow(a, b, &d)) return a > b ? std::numeric_limits<qint64>::max()
                                                       : std::numeric_limits<qint64>::min();
    return d;
}

// The margin as a whole percentage of the purchase price. Without a purchase
// price a selling price counts as a margin of 100 % (a negative one as -100 %).
qint64 prosentase(qint64 beli, qint64 jual, qint64 laba)
{
    if (beli == 0) return jual > 0 ? 100 : (jual < 0 ? -100 : 0);
    return Angka::CIntPersen(laba, beli);
}

// The text colour of a row, from its prices: brown for a selling price without
// a purchase price, dark blue for a loss, dark red for no margin; otherwise
// the list's own colour.
QColor warnaBaris(qint64 beli, qint64 jual, qint64 laba)
{
    if (beli == 0 && jual > 0) return QColor(128, 64, 0);
    if (laba < 0) return QColor(0, 0, 64);
    if (laba == 0) return QColor(128, 0, 0);
    return QColor();
}

// One list row: name, category, unit, the two prices, the margin and its
// percentage, then the hidden id. The prices follow the category and unit
// (fields 4 and 5 of the product list's query).
gui::ListModel::Row barisHarga(const DaftarProduk::Baris& b)
{
    const qint64 beli = b.kolom->columnInt64(4);
    const qint64 jual = b.kolom->columnInt64(5);
    const qint64 laba = selisih(jual, beli);
    return {{b.nama, b.kategori, b.satuan, Angka::FormatOrZero(beli, kMask), Angka::FormatOrZero(jual, kMask),
             Angka::FormatOrZero(laba, kMask),
             Angka::FormatOrZero(prosentase(beli, jual, laba), kMask) + QStringLiteral(" %"),
             QString::number(b.id)},
            1,
            warnaBaris(beli, jual, laba)};
}

// Today as "Senin, 05 Januari 2026".
QString tanggalSekarang()
{
    return QLocale(QLocale::Indonesian, QLocale::Indonesia)
        .toString(QDate::currentDate(), QStringLiteral("dddd, dd MMMM yyyy"));
}

// A price box must hold a whole number of rupiah ("12500" or "12.500"): the
// dots may be typed anywhere, so "1.2.3" or "." can reach the save.
bool bacaHarga(QLineEdit* box, const QString& nama, qint64& harga)
{
    const auto v = Angka::ParseWhole(box->text());
    if (v) {
        harga = *v;
        return true;
    }
    Pesan::Info(nama + QStringLiteral(" tidak valid! Tulis angka rupiah tanpa desimal, misalnya 12500 atau 12.500."),
                QStringLiteral("Informasi"));
    box->setFocus();
    box->selectAll();
    return false;
}

}  // namespace

fHarga::fHarga()
{
    ui.setupUi(this);
    setCancelButton(ui.Command4);

    QStyle* s = style();
    ui.Picture1->setPixmap(s->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(64, 64));
    ui.Command3->setIcon(s->standardIcon(QStyle::SP_FileDialogContentsView));
    ui.ListView1->setIcons({s->standardIcon(QStyle::SP_FileIcon)});
    daftar_.emplace(ui.ListView1, ui.Label5, "B.harga_beli, B.harga_jual", barisHarga);

    gui::FilterChars(ui.Text6, gui::rules::digitsAndDot, kPanjangHarga);
    gui::FilterChars(ui.Text2, gui::rules::digitsAndDot, kPanjangHarga);

    gui::on(ui.Command1, &QPushButton::clicked, [this] { Command1_Click(); });
    gui::on(ui.Command3, &QPushButton::clicked, [this] { Command3_Click(); });
    gui::on(ui.Command4, &QPushButton::clicked, [this] { Command4_Click(); });
    gui::on(ui.Command5, &QPushButton::clicked, [this] { Command5_Click(); });
    gui::on(ui.ListView1, &gui::ListView::dblClick, [this] { ListView1_DblClick(); });
    gui::on(ui.ListView1, &gui::ListView::enterPressed, [this] {
        ListView1_DblClick();
        ui.Text6->setFocus();
        ui.Text6->selectAll();
    });
    gui::OnEnter(ui.Text1, [this] {
        CariData();
        ui.ListView1->setFocus();
    });
    gui::OnEnter(ui.Text6, [this] {
        ui.Text2->setFocus();
        ui.Text2->selectAll();
    });
    gui::OnEnter(ui.Text2, [this] { Command1_Click(); });
}

void fHarga::Form_Load()
{
    AturKolom();
    Bersihkan();
}

// Every activation starts afresh: a change made meanwhile in another window
// (a new product, a purchase price set by a purchase) shows.
void fHarga::Form_Activate()
{
    // Read again where the user is: the selected product stays selected and
    // the row under a click that made the window active stays under it, so
    // the row the click meets is the one the user saw.
    const gui::ListView::Place tempat = ui.ListView1->place();
    Command5_Click();
    ui.ListView1->restorePlace(tempat);
}

void fHarga::AturKolom()
{
    ui.ListView1->setColumns({
        {QStringLiteral("Nama Produk"), 5000, Qt::AlignLeft},
        {QStringLiteral("Kategori"), 2000, Qt::AlignHCenter},
        {QStringLiteral("Satuan"), 1500, Qt::AlignHCenter},
        {QStringLiteral("Harga Beli"), 1500, Qt::AlignRight},
        {QStringLiteral("Harga Jual"), 1500, Qt::AlignRight},
        {QStringLiteral("Rugi/Laba"), 1500, Qt::AlignRight},
        {QStringLiteral("Prosentase R/L"), 1500, Qt::AlignHCenter},
        {QStringLiteral("ID_Barang"), 0, Qt::AlignLeft},
    });
}

void fHarga::Bersihkan()
{
    ui.Text1->clear();
    ui.Text3->clear();
    ui.Text4->clear();
    ui.Text6->setText(QStringLiteral("0"));
    ui.Text2->setText(QStringLiteral("0"));
    ui.Text7->setText(tanggalSekarang());
    ui.ListView1->clear();
    idBarang = 0;
    ui.Label5->clear();
}

void fHarga::TampilData(bool diTempat)
{
    jumlahRecord = daftar_->Tampil(diTempat);
}

void fHarga::CariData()
{
    jumlahRecord = daftar_->Cari(ui.Text1);
}

void fHarga::ListView1_DblClick()
{
    const int r = ui.ListView1->selectedRow();
    MuatBarang(ui.ListView1->count() == 0 || r < 0 ? 0 : ui.ListView1->key(r));
}

// Loads product id (0: none) from its stored record, not from the list's
// cells (a page drawn earlier may be older than what another workstation
// stored), with the texts its row would show. A product that is gone loads
// nothing, as none.
void fHarga::MuatBarang(qint64 id)
{
    idBarang = 0;
    ui.Text6->setText(QStringLiteral("0"));
    ui.Text2->setText(QStringLiteral("0"));
    if (id == 0) return;
    const auto p = daftar_->Baca(id, kDitulis);
    if (!p) return;
    // The price texts as listed ("12.500"), whole whatever their length: the
    // boxes limit only what is typed.
    const QStringList& sel = p->baris.cells;
    ui.Text1->setText(sel[kNama]);
    ui.Text3->setText(sel[kKategori]);
    ui.Text4->setText(sel[kSatuan]);
    ui.Text6->setText(sel[kHargaBeli]);
    ui.Text2->setText(sel[kHargaJual]);
    idBarang = id;
    hargaDimuat = p->tersimpan;
    ui.Text6->setFocus();
    ui.Text6->selectAll();
}

void fHarga::Command1_Click()
{
    if (ui.Text6->text().isEmpty()) ui.Text6->setText(QStringLiteral("0"));
    if (ui.Text2->text().isEmpty()) ui.Text2->setText(QStringLiteral("0"));
    if (idBarang == 0) {
        ui.Text1->setFocus();
        return;
    }
    qint64 beli = 0;
    qint64 jual = 0;
    if (!bacaHarga(ui.Text6, QStringLiteral("Harga Beli"), beli)) return;
    if (!bacaHarga(ui.Text2, QStringLiteral("Harga Jual"), jual)) return;

    if (!Pesan::Ask(QStringLiteral("Anda yakin ingin mengubah Harga?"))) {
        Command5_Click();
        return;
    }
    // Prices changed meanwhile are loaded again, the purchase price selected.
    if (SimpanHarga(beli, jual) != UbahProduk::Hasil::Berubah) ui.Text1->setFocus();
}

// Overwrites both prices of the loaded product while they are still the ones
// loaded. A product that is gone changes nothing and says nothing; a failed
// update is told and the boxes keep what was typed, so the user sees nothing
// was stored. Prices another workstation stored after the load are kept:
// the user is told and sees them, in the boxes and in the list.
UbahProduk::Hasil fHarga::SimpanHarga(qint64 hargaBeli, qint64 hargaJual)
{
    const UbahProduk::Hasil hasil = UbahProduk::Simpan(idBarang, kDitulis, hargaDimuat, {hargaBeli, hargaJual});
    if (hasil == UbahProduk::Hasil::Berubah) {
        Pesan::Warn(QStringLiteral("Harga produk ini telah diubah di komputer lain. Harga yang tersimpan sekarang "
                                   "ditampilkan; ubah lagi bila perlu, lalu simpan."));
        TampilData(true);
        MuatBarang(idBarang);
    }
    if (hasil != UbahProduk::Hasil::Tersimpan) return hasil;
    Bersihkan();
    TampilData();
    return hasil;
}

void fHarga::Command3_Click()
{
    modeForm.clear();
    namaAkses = QStringLiteral("Data Produk");
    CekAkses(&fBarang::instance());
    Bersihkan();
}

void fHarga::Command4_Click()
{
    unload();
}

void fHarga::Command5_Click()
{
    Bersihkan();
    TampilData();
    ui.Text1->setFocus();
}

// Keeps the frames, the list and the button under them filling the window.
// Sizes follow the window's outer size in twips; a size that would come out
// negative (a very small window) is left as it is and the next step runs.
void fHarga::Form_Resize()
{
    if (isMinimizedForm()) return;
    const int W = outerWidthTwips();
    const int H = outerHeightTwips();

    setWidthTwips(ui.Frame1, W - 390);
    setWidthTwips(ui.Frame2, W - 570);
    setWidthTwips(ui.ListView1, W - 750);

    setHeightTwips(ui.Frame1, H - 1155);
    setHeightTwips(ui.Frame2, H - 4140);
    setHeightTwips(ui.ListView1, H - 4425);

    ui.Command4->move(gui::Twips(gui::ToTwips(ui.Frame1->x()) + gui::ToTwips(ui.Frame1->width()) - gui::ToTwips(ui.Command4->width())),
                      gui::Twips(gui::ToTwips(ui.Frame1->y()) + gui::ToTwips(ui.Frame1->height()) + 75));
    ui.Label5->move(ui.Label5->x(), gui::Twips(gui::ToTwips(ui.Command4->y()) + gui::ToTwips(ui.Frame1->y())));
}

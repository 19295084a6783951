/*
 * Shares one add-and-change editor and one pick-from-list lookup between the Kategori and Satuan
 * tables, each driven by a Tabel of statements and columns. TampilData reads every row of a table
 * through the shared connection and recordset into a list view, showing the icon the window's
 * texts name from the set Gambar makes. The editor adds a row only when no row holds its name, and
 * changes a loaded row through UbahRekaman; the lookup hands the picked row's id and name to
 * Serahkan and closes.
 */
#include "masterdata/NamaKeterangan.h"

#include "core/Module1.h"
#include "core/Pesan.h"
#include "masterdata/TambahNama.h"
#include "masterdata/fDaftarKategori.h"
#include "masterdata/fDaftarSatuan.h"
#include "masterdata/fKategori.h"
#include "masterdata/fSatuan.h"
#include "platform/ui/Handlers.h"
#include "platform/ui/Input.h"

#include <QStyle>

using namespace Module1;

namespace NamaKeterangan {

// Only the fixed table and column names are SQL text; the name and Keterangan of an insert, and
// the name of the duplicate check, are parameters. Select * is read by position, so the table's
// columns must stand in the order key, name, Keterangan.
const Tabel kKategori{
    {"Kategori", "id_kategori"},
    {"nm_kategori", "Keterangan"},
    "Select count(*) From Kategori",
    "Select * From Kategori",
    "Select count(*) From Kategori Where nm_kategori = ? Collate FoldCase",
    "Insert Into Kategori (nm_kategori, Keterangan) Values (?, ?)",
};

const Tabel kSatuan{
    {"Satuan", "id_satuan"},
    {"nm_satuan", "Keterangan"},
    "Select count(*) From Satuan",
    "Select * From Satuan",
    "Select count(*) From Satuan Where nm_satuan = ? Collate FoldCase",
    "Insert Into Satuan (nm_satuan, Keterangan) Values (?, ?)",
};

std::vector<gui::Column> Kolom(const QString& judulNama, const QString& judulId)
{
    // The id column is 0 wide, so it stays out of sight while it keeps the key that a double-click
    // reads as column 2.
    return {{judulNama, 3000}, {QStringLiteral("Keterangan"), 5000}, {judulId, 0}};
}

void TampilData(gui::ListView* list, const Tabel& t, int ikon, bool gulirKeAkhir)
{
    if (!BukaKoneksi()) return;
    std::vector<gui::ListModel::Row> baris;
    try {
        rs = koneksi.query(t.hitung);
        // A count of 0 skips the row query and leaves baris empty.
        if (rs.fields(0).toInt64() != 0) {
            rs = koneksi.query(t.semua);
            for (rs.moveFirst(); !rs.eof(); rs.moveNext())
                baris.push_back({{rs.fields(1).toString(), rs.fields(2).toString(), rs.fields(0).toString()}, ikon});
        }
    } catch (...) {
        // The connection is closed before a read error is thrown on to the caller.
        TutupKoneksi();
        throw;
    }
    TutupKoneksi();
    // Rows are added only after the connection is closed; gulirKeAkhir decides whether the list
    // stands at its last row or its first.
    list->addRows(std::move(baris), gulirKeAkhir);
}

QList<QIcon> Gambar(QWidget* w)
{
    QStyle* s = w->style();
    // The ikon of a table's texts is an index into this list of seven icons.
    return {s->standardIcon(QStyle::SP_FileIcon),
            s->standardIcon(QStyle::SP_DirIcon),
            s->standardIcon(QStyle::SP_DirOpenIcon),
            s->standardIcon(QStyle::SP_DriveHDIcon),
            s->standardIcon(QStyle::SP_FileDialogDetailedView),
            s->standardIcon(QStyle::SP_FileDialogInfoView),
            s->standardIcon(QStyle::SP_FileDialogContentsView)};
}

}  // namespace NamaKeterangan

// ---------------------------------------------------------------- editor

template <class Self, class UiT>
EditorNama<Self, UiT>::EditorNama(const TeksEditorNama& teks) : teks_(teks)
{
    ui.setupUi(this);
    this->setCancelButton(ui.Command2);
    ui.Picture1->setPixmap(this->style()->standardIcon(QStyle::SP_DirIcon).pixmap(48, 48));
    ui.ListView1->setIcons(NamaKeterangan::Gambar(this));

    gui::on(ui.Command1, &QPushButton::clicked, [this] { Command1_Click(); });
    gui::on(ui.Command2, &QPushButton::clicked, [this] { Command2_Click(); });
    gui::on(ui.ListView1, &gui::ListView::dblClick, [this] { ListView1_DblClick(); });
    gui::OnEnter(ui.Text1, [this] { ui.Text2->setFocus(); });
    gui::OnEnter(ui.Text2, [this] { Command1_Click(); });
}

template <class Self, class UiT>
void EditorNama<Self, UiT>::Form_Load()
{
    AturKolom();
    Bersihkan();
    TampilData();
}

template <class Self, class UiT>
void EditorNama<Self, UiT>::AturKolom()
{
    ui.ListView1->setColumns(NamaKeterangan::Kolom(teks_.judulNama, teks_.judulId));
}

template <class Self, class UiT>
void EditorNama<Self, UiT>::Bersihkan()
{
    idDimuat() = 0;
    ui.Text1->clear();
    ui.Text2->clear();
    ui.ListView1->clear();
}

// Every row in the order the table gives them; the list stands scrolled to
// its last row.
template <class Self, class UiT>
void EditorNama<Self, UiT>::TampilData()
{
    NamaKeterangan::TampilData(ui.ListView1, teks_.tabel, teks_.ikon, true);
}

template <class Self, class UiT>
void EditorNama<Self, UiT>::ListView1_DblClick()
{
    // The id and boxes are emptied first, so a double-click that selects nothing, or that picks a
    // row that is gone, leaves a new row to be typed. Column 2 is the hidden id column of Kolom.
    idDimuat() = 0;
    ui.Text1->clear();
    ui.Text2->clear();
    const int r = ui.ListView1->selectedRow();
    if (ui.ListView1->count() == 0 || r < 0) return;
    Muat(ui.ListView1->text(r, 2).toLongLong());
}

// Loads row id from what is stored now, not from the list's cells (another
// workstation may have changed it since the list was read). A row that is
// gone loads nothing, as none.
template <class Self, class UiT>
void EditorNama<Self, UiT>::Muat(qint64 id)
{
    const auto v = UbahRekaman::Muat(teks_.tabel.rekaman, id, teks_.tabel.ditulis);
    if (!v) return;
    // The stored values are kept for Simpan, which stores a change only while the row still holds
    // what was loaded.
    dimuat_ = v->tersimpan;
    idDimuat() = id;
    ui.Text1->setText(v->nilai[0].toString());
    // Keterangan is set as plain text and read back with toPlainText for a save.
    ui.Text2->setPlainText(v->nilai[1].toString());
}

template <class Self, class UiT>
void EditorNama<Self, UiT>::Command1_Click()
{
    // Only a box with no characters at all is empty: a name of blanks is kept.
    if (ui.Text1->text().isEmpty()) {
        Pesan::Info(teks_.pesanKosong, QStringLiteral("Info"));
        ui.Text1->setFocus();
        return;
    }
    if (idDimuat() != 0)
        UbahData();
    else
        TambahData();
    ui.Text1->setFocus();
}

template <class Self, class UiT>
void EditorNama<Self, UiT>::TambahData()
{
    const QString nama = ui.Text1->text();
    const HasilTambah hasil =
        TambahBilaNamaBaru(teks_.tabel.hitungNama, nama, teks_.tabel.tambah, {nama, ui.Text2->toPlainText()});
    // TidakTerbuka means the connection did not open; nothing more is said here.
    if (hasil == HasilTambah::TidakTerbuka) return;
    if (hasil == HasilTambah::SudahAda) {
        Pesan::Info(teks_.pesanAda + nama + teks_.pesanAdaAkhir, QStringLiteral("Informasi"));
        ui.Text1->setFocus();
        return;
    }
    // After an add, the boxes and the list are emptied and every row is reread, so the new row
    // shows among them.
    Bersihkan();
    TampilData();
}

// A change may give the row any name, also one another row holds. A row that
// is gone changes nothing and says nothing, and the boxes keep what was
// typed; so does a failed save, which is told.
template <class Self, class UiT>
void EditorNama<Self, UiT>::UbahData()
{
    const qint64 id = idDimuat();
    const UbahRekaman::Hasil h = UbahRekaman::Simpan(teks_.tabel.rekaman, id, teks_.tabel.ditulis, dimuat_,
                                                     {ui.Text1->text(), ui.Text2->toPlainText()});
    // Tanggapi is handed two actions: one empties the boxes and rereads the list, and the other
    // reloads row id from what is stored.
    UbahRekaman::Tanggapi(
        h, teks_.data,
        [this] {
            Bersihkan();
            TampilData();
        },
        [this, id] { Muat(id); });
}

template <class Self, class UiT>
void EditorNama<Self, UiT>::Command2_Click()
{
    this->unload();
}

// ---------------------------------------------------------------- lookup

template <class Self, class UiT>
DaftarNama<Self, UiT>::DaftarNama(const TeksDaftarNama& teks) : teks_(teks)
{
    ui.setupUi(this);
    this->setCancelButton(ui.Command2);
    ui.ListView1->setIcons(NamaKeterangan::Gambar(this));

    gui::on(ui.Command2, &QPushButton::clicked, [this] { Command2_Click(); });
    gui::on(ui.ListView1, &gui::ListView::dblClick, [this] { ListView1_DblClick(); });
    // Enter on the list picks the row, as a double-click does.
    gui::on(ui.ListView1, &gui::ListView::enterPressed, [this] { ListView1_DblClick(); });
}

// Columns, an empty list, then every row in the table's order; the list shows
// its first rows.
template <class Self, class UiT>
void DaftarNama<Self, UiT>::Form_Load()
{
    ui.ListView1->setColumns(NamaKeterangan::Kolom(teks_.judulNama, teks_.judulId));
    ui.ListView1->clear();
    // false: unlike the editor, the lookup's list stands at its first rows.
    NamaKeterangan::TampilData(ui.ListView1, teks_.tabel, teks_.ikon, false);
}

template <class Self, class UiT>
void DaftarNama<Self, UiT>::ListView1_DblClick()
{
    const int r = ui.ListView1->selectedRow();
    if (ui.ListView1->count() == 0 || r < 0) return;
    // The hidden column 2 gives the id and column 0 gives the name; the window closes only after
    // Serahkan has them.
    Serahkan(ui.ListView1->text(r, 2).toLongLong(), ui.ListView1->text(r, 0));
    this->unload();
}

template <class Self, class UiT>
void DaftarNama<Self, UiT>::Command2_Click()
{
    this->unload();
}

// Instantiated here for the category and unit editors and their lookups, so the template bodies
// need not be in a header.
template class EditorNama<fKategori, Ui::fKategori>;
template class EditorNama<fSatuan, Ui::fSatuan>;
template class DaftarNama<fDaftarKategori, Ui::fDaftarKategori>;
template class DaftarNama<fDaftarSatuan, Ui::fDaftarSatuan>;

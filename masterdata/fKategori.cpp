#include "masterdata/fKategori.h"

#include "core/Module1.h"
#include "core/Pesan.h"
#include "platform/ui/Handlers.h"
#include "platform/ui/Input.h"

#include <QStyle>

using namespace Module1;

fKategori::fKategori()
{
    ui.setupUi(this);
    setCancelButton(ui.Command2);

    QStyle* s = style();
    ui.Picture1->setPixmap(s->standardIcon(QStyle::SP_DirIcon).pixmap(48, 48));
    // The window's image list; the rows show image 7.
    ui.ListView1->setIcons({s->standardIcon(QStyle::SP_FileIcon), s->standardIcon(QStyle::SP_DirIcon),
                            s->standardIcon(QStyle::SP_DirOpenIcon), s->standardIcon(QStyle::SP_DriveHDIcon),
                            s->standardIcon(QStyle::SP_FileDialogDetailedView),
                            s->standardIcon(QStyle::SP_FileDialogInfoView),
                            s->standardIcon(QStyle::SP_FileDialogContentsView)});

    gui::on(ui.Command1, &QPushButton::clicked, [this] { Command1_Click(); });
    gui::on(ui.Command2, &QPushButton::clicked, [this] { Command2_Click(); });
    gui::on(ui.ListView1, &gui::ListView::dblClick, [this] { ListView1_DblClick(); });
    gui::on(ui.ListView1, &gui::ListView::enterPressed, [this] { ListView1_DblClick(); });
    gui::OnEnter(ui.Text1, [this] { ui.Text2->setFocus(); });
    gui::OnEnter(ui.Text2, [this] { Command1_Click(); });
}

void fKategori::Form_Load()
{
    AturKolom();
    Bersihkan();
    TampilData();
}

void fKategori::AturKolom()
{
    ui.ListView1->setColumns({
        {QStringLiteral("Kategori"), 3000},
        {QStringLiteral("Keterangan"), 5000},
        {QStringLiteral("ID Kategori"), 0},
    });
}

void fKategori::Bersihkan()
{
    idKategori = 0;
    ui.Text1->clear();
    ui.Text2->clear();
    ui.ListView1->clear();
}

// Every category in the order the table gives them; the list stands scrolled
// to its last row.
void fKategori::TampilData()
{
    if (!BukaKoneksi()) return;
    std::vector<gui::ListModel::Row> baris;
    try {
        rs = koneksi.query("Select count(*) From Kategori");
        if (rs.fields(0).toInt64() != 0) {
            rs = koneksi.query("Select * From Kategori");
            for (rs.moveFirst(); !rs.eof(); rs.moveNext())
                baris.push_back({{rs.fields(1).toString(), rs.fields(2).toString(), rs.fields(0).toString()}, 7});
        }
    } catch (...) {
        TutupKoneksi();
        throw;
    }
    TutupKoneksi();
    ui.ListView1->addRows(std::move(baris), true);
}

void fKategori::ListView1_DblClick()
{
    idKategori = 0;
    ui.Text1->clear();
    ui.Text2->clear();
    const int r = ui.ListView1->selectedRow();
    if (ui.ListView1->count() == 0 || r < 0) return;
    idKategori = ui.ListView1->text(r, 2).toLongLong();
    ui.Text1->setText(ui.ListView1->text(r, 0));
    ui.Text2->setPlainText(ui.ListView1->text(r, 1));
}

void fKategori::Command1_Click()
{
    if (ui.Text1->text().isEmpty()) {
        Pesan::Info(QStringLiteral("Nama Kategori Harus Diisi!"), QStringLiteral("Info"));
        ui.Text1->setFocus();
        return;
    }
    if (idKategori != 0)
        UbahData();
    else
        TambahData();
    ui.Text1->setFocus();
}

// The name test and the insert hold the write lock together, so two
// workstations cannot add the same name at once.
void fKategori::TambahData()
{
    const QString nama = ui.Text1->text();
    if (!BukaKoneksi()) return;
    bool ada = false;
    try {
        db::Transaction t(koneksi);
        rs = koneksi.query("Select count(*) From Kategori Where nm_kategori = ?", {nama});
        ada = rs.fields(0).toInt64() != 0;
        if (!ada) {
            koneksi.execute("Insert Into Kategori (nm_kategori, Keterangan) Values (?, ?)",
                            {nama, ui.Text2->toPlainText()});
            t.commit();
        }
    } catch (...) {
        TutupKoneksi();
        throw;
    }
    TutupKoneksi();
    if (ada) {
        Pesan::Info(QStringLiteral("Kategori ") + nama + QStringLiteral(" sudah ada! Masukkan Kategori yang lain!"),
                    QStringLiteral("Informasi"));
        ui.Text1->setFocus();
        return;
    }
    Bersihkan();
    TampilData();
}

void fKategori::UbahData()
{
    if (!BukaKoneksi()) return;
    bool masihAda = false;
    try {
        db::Transaction t(koneksi);
        rs = koneksi.query("Select count(*) From Kategori Where id_kategori = ?", {idKategori});
        masihAda = rs.fields(0).toInt64() != 0;
        if (masihAda) {
            koneksi.execute("Update Kategori Set nm_kategori = ?, Keterangan = ? Where id_kategori = ?",
                            {ui.Text1->text(), ui.Text2->toPlainText(), idKategori});
            t.commit();
        }
    } catch (...) {
        TutupKoneksi();
        throw;
    }
    TutupKoneksi();
    if (!masihAda) return;   // the row is gone: nothing to change
    Bersihkan();
    TampilData();
}

void fKategori::Command2_Click()
{
    unload();
}

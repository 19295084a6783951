#include "masterdata/EditorMitra.h"

#include "core/Module1.h"
#include "core/Pesan.h"
#include "masterdata/IsiDaftar.h"
#include "masterdata/TambahNama.h"
#include "masterdata/UbahRekaman.h"
#include "masterdata/fCustomer.h"
#include "masterdata/fSupplier.h"
#include "platform/ui/Handlers.h"
#include "platform/ui/Input.h"

#include <QStyle>

using namespace Module1;

template <class Self, class UiT>
EditorMitra<Self, UiT>::EditorMitra(const TeksEditorMitra& teks) : teks_(teks), sql_(teks.tabel)
{
    ui.setupUi(this);
    this->setCancelButton(ui.Command2);
    ui.Picture1->setPixmap(this->style()->standardIcon(QStyle::SP_DirHomeIcon).pixmap(128, 128));
    ui.ListView1->setIcons({this->style()->standardIcon(QStyle::SP_FileIcon)});

    gui::on(ui.Command1, &QPushButton::clicked, [this] { Command1_Click(); });
    gui::on(ui.Command2, &QPushButton::clicked, [this] { Command2_Click(); });
    gui::on(ui.ListView1, &gui::ListView::dblClick, [this] { ListView1_DblClick(); });
    // Enter moves from box to box; in the last box it saves.
    gui::OnEnter(ui.Text1, [this] { ui.Text2->setFocus(); });
    gui::OnEnter(ui.Text2, [this] { ui.Text3->setFocus(); });
    gui::OnEnter(ui.Text3, [this] { ui.Text4->setFocus(); });
    gui::OnEnter(ui.Text4, [this] { ui.Text5->setFocus(); });
    gui::OnEnter(ui.Text5, [this] { Command1_Click(); });
}

template <class Self, class UiT>
void EditorMitra<Self, UiT>::Form_Load()
{
    AturKolom();
    Bersihkan();
    TampilData();
    ui.Text1->setFocus();
}

template <class Self, class UiT>
void EditorMitra<Self, UiT>::AturKolom()
{
    ui.ListView1->setColumns(Mitra::Kolom(teks_.judulNama, teks_.judulId, 3000));
}

template <class Self, class UiT>
void EditorMitra<Self, UiT>::Bersihkan()
{
    idDimuat() = 0;
    ui.Text1->clear();
    ui.Text2->clear();
    ui.Text3->clear();
    ui.Text4->clear();
    ui.Text5->clear();
    ui.ListView1->clear();
}

template <class Self, class UiT>
void EditorMitra<Self, UiT>::TampilData()
{
    IsiDaftar::Semua(ui.ListView1, sql_.hitungSemua.constData(), sql_.ambilSemua.constData(), Mitra::Baris);
}

template <class Self, class UiT>
void EditorMitra<Self, UiT>::ListView1_DblClick()
{
    ui.Text1->clear();
    ui.Text2->clear();
    ui.Text3->clear();
    ui.Text4->clear();
    ui.Text5->clear();
    const int row = ui.ListView1->selectedRow();
    if (row < 0) return;
    Muat(ui.ListView1->text(row, 5).toLongLong());
}

// Loads row id from what is stored now, not from the list's cells (another
// workstation may have changed it since the list was read). A row that is
// gone loads nothing, as none: a save then adds.
template <class Self, class UiT>
void EditorMitra<Self, UiT>::Muat(qint64 id)
{
    idDimuat() = 0;
    const auto v = UbahRekaman::Muat(sql_.rekaman, id, sql_.ditulis);
    if (!v) return;
    dimuat_ = v->tersimpan;
    idDimuat() = id;
    ui.Text1->setText(v->nilai[0].toString());
    ui.Text2->setText(v->nilai[1].toString());
    ui.Text3->setText(v->nilai[2].toString());
    ui.Text4->setText(v->nilai[3].toString());
    ui.Text5->setText(v->nilai[4].toString());
    isiDimuat_ = IsiKotak();
    ui.Text1->setFocus();
}

template <class Self, class UiT>
QStringList EditorMitra<Self, UiT>::IsiKotak() const
{
    return {ui.Text1->text(), ui.Text2->text(), ui.Text3->text(), ui.Text4->text(), ui.Text5->text()};
}

// Another database is in use: a loaded row was one of the database before
// (its key names another row, or none, in this one). It is forgotten with the
// boxes, as a new row starts; a change typed into them is named in the notice
// the dialog shows after its own message. A new row being typed is kept. The
// list is read from the database in use.
template <class Self, class UiT>
void EditorMitra<Self, UiT>::LupakanDatabase()
{
    if (idDimuat() != 0) {
        if (IsiKotak() != isiDimuat_) IsianDikosongkan(teks_.isian);
        Bersihkan();
    } else {
        ui.ListView1->clear();
    }
    if (this->isLoaded() && !this->isUnloaded()) TampilData();
}

template <class Self, class UiT>
void EditorMitra<Self, UiT>::Command1_Click()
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
void EditorMitra<Self, UiT>::TambahData()
{
    const QString nama = ui.Text1->text();
    HasilTambah hasil;
    try {
        hasil = TambahBilaNamaBaru(sql_.hitungNama.constData(), nama, sql_.tambah.constData(),
                                   {nama, ui.Text2->text(), ui.Text3->text(), ui.Text4->text(), ui.Text5->text()});
    } catch (const db::Error& e) {
        Pesan::ShowError(e);
        return;
    }
    if (hasil == HasilTambah::TidakTerbuka) return;
    if (hasil == HasilTambah::SudahAda) {
        Pesan::Info(teks_.pesanAdaAwal + nama + teks_.pesanAdaAkhir, QStringLiteral("Informasi"));
        ui.Text1->setFocus();
        return;
    }
    Bersihkan();
    TampilData();
}

// A change keeps or takes any name, also one another row holds. A row that is
// gone (another workstation) changes nothing and says nothing, and the boxes
// keep what was typed; so does a failed save, which is told.
template <class Self, class UiT>
void EditorMitra<Self, UiT>::UbahData()
{
    const qint64 id = idDimuat();
    const QVariantList baru{ui.Text1->text(), ui.Text2->text(), ui.Text3->text(), ui.Text4->text(), ui.Text5->text()};
    const UbahRekaman::Hasil h = UbahRekaman::Simpan(sql_.rekaman, id, sql_.ditulis, dimuat_, baru);
    UbahRekaman::Tanggapi(
        h, teks_.data,
        [this] {
            Bersihkan();
            TampilData();
        },
        [this, id] { Muat(id); });
}

template <class Self, class UiT>
void EditorMitra<Self, UiT>::Command2_Click()
{
    this->unload();
}

template <class Self, class UiT>
void EditorMitra<Self, UiT>::Form_Resize()
{
    // The rules count in twips from the window's outer size, with the frame
    // and caption the window had where they were made: our own frame is
    // thinner, and counting it would clip the boxes at the designed size. So
    // the designed size gives back the designed layout. A size that would
    // come out negative (a very small or minimised window) is left as it was.
    const int W = this->width() * 15 + teks_.rangkaLebar;
    const int H = this->height() * 15 + teks_.rangkaTinggi;
    gui::Form::setWidthTwips(ui.Frame1, W - teks_.kurangLebar);
    gui::Form::setWidthTwips(ui.Frame2, W - teks_.kurangLebar - 180);
    gui::Form::setWidthTwips(ui.ListView1, W - teks_.kurangLebar - 360);
    gui::Form::setHeightTwips(ui.Frame1, H - teks_.kurangTinggi);
    gui::Form::setHeightTwips(ui.Frame2, H - 3675);
    gui::Form::setHeightTwips(ui.ListView1, H - 4035);
    ui.Command2->move(ui.Frame1->x() + ui.Frame1->width() - ui.Command2->width(),
                      ui.Frame1->y() + ui.Frame1->height() + gui::Twips(75));
    ui.Label3->move(ui.Label3->x(), ui.Command2->y());
}

template class EditorMitra<fSupplier, Ui::fSupplier>;
template class EditorMitra<fCustomer, Ui::fCustomer>;

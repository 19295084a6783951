/*
 * Builds the shared lookup window for the two lookups instantiated at the end. The constructor
 * sets up the form and wires the button, the list and Enter in the search box. Form_Load sets the
 * columns, clears, then lists the whole table. A search refills the list from the typed name.
 * Choosing a row hands its id and name to Serahkan and unloads the window. The statements come
 * from Mitra::Perintah, built from the table named in the texts.
 */
#include "masterdata/DaftarMitra.h"

#include "masterdata/IsiDaftar.h"
#include "masterdata/fDaftarCustomer.h"
#include "masterdata/fDaftarSupplier.h"
#include "platform/ui/Handlers.h"
#include "platform/ui/Input.h"

#include <QStyle>

template <class Self, class UiT>
DaftarMitra<Self, UiT>::DaftarMitra(const TeksDaftarMitra& teks) : teks_(teks), sql_(teks.tabel)
{
    ui.setupUi(this);
    this->setFixedSize(this->size());
    ui.Picture1->setPixmap(this->style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(64, 64));
    ui.ListView1->setIcons({this->style()->standardIcon(QStyle::SP_FileIcon)});

    gui::on(ui.Command1, &QPushButton::clicked, [this] { Command1_Click(); });
    gui::on(ui.ListView1, &gui::ListView::dblClick, [this] { ListView1_DblClick(); });
    gui::on(ui.ListView1, &gui::ListView::enterPressed, [this] { ListView1_DblClick(); });
    // Enter runs the search first, and only then moves the focus to the list when enterKeDaftar is
    // set.
    gui::OnEnter(ui.Text1, [this] {
        Command1_Click();
        if (teks_.enterKeDaftar) ui.ListView1->setFocus();
    });
}

template <class Self, class UiT>
void DaftarMitra<Self, UiT>::Form_Load()
{
    AturKolom();
    Bersihkan();
    TampilData();
    if (teks_.mulaiDiDaftar)
        ui.ListView1->setFocus();
    else
        ui.Text1->setFocus();
}

template <class Self, class UiT>
void DaftarMitra<Self, UiT>::AturKolom()
{
    ui.ListView1->setColumns(Mitra::Kolom(teks_.judulNama, teks_.judulId, 2000));
}

template <class Self, class UiT>
void DaftarMitra<Self, UiT>::Bersihkan()
{
    ui.Text1->clear();
    ui.ListView1->clear();
}

template <class Self, class UiT>
void DaftarMitra<Self, UiT>::TampilData()
{
    IsiDaftar::Semua(ui.ListView1, sql_.hitungSemua.constData(), sql_.ambilSemua.constData(), Mitra::Baris);
}

template <class Self, class UiT>
void DaftarMitra<Self, UiT>::Command1_Click()
{
    IsiDaftar::Cari(ui.ListView1, sql_.hitungCari.constData(), sql_.ambilCari.constData(), ui.Text1->text(),
                    Mitra::Baris, ui.Text1);
}

template <class Self, class UiT>
void DaftarMitra<Self, UiT>::ListView1_DblClick()
{
    const int row = ui.ListView1->selectedRow();
    // With no selected row (-1) nothing is handed back and the window stays open.
    if (row < 0) return;
    // The id is read as text from column 5 and converted with toLongLong; column 0 holds the name.
    Serahkan(ui.ListView1->text(row, 5).toLongLong(), ui.ListView1->text(row, 0));
    this->unload();
}

// The template body lives in this file, so only these two instantiations exist.
template class DaftarMitra<fDaftarSupplier, Ui::fDaftarSupplier>;
template class DaftarMitra<fDaftarCustomer, Ui::fDaftarCustomer>;

// The supplier lookup fDaftarSupplier and the customer lookup fDaftarCustomer
// are one window over two tables: each lists the rows of its table, narrows
// them by a name search ("&Cari!" or Enter in the search box) and, on a
// double-click or Enter on a row, writes that row's id and name into the
// window that asked and closes. It has no cancel button: the close box closes
// it without a choice, and Esc does nothing. DaftarMitra is that window; the
// two lookups are thin named classes that give it their table, texts, focus
// rules and the hand-back.
#pragma once

#include "masterdata/Mitra.h"
#include "platform/ui/Form.h"

#include <QString>

// What tells the two lookups apart.
struct TeksDaftarMitra {
    Mitra::Tabel tabel;
    QString judulNama;       // first column: "Nama Supplier"
    QString judulId;         // hidden id column: "ID Supplier"
    bool mulaiDiDaftar;      // the list, not the search box, has the focus at opening
    bool enterKeDaftar;      // Enter in the search box moves the focus to the list
};

template <class Self, class UiT>
class DaftarMitra : public gui::FormT<Self> {
public:
    void Command1_Click();      // "&Cari!": the search
    void ListView1_DblClick();  // the hand-back of the selected row

    UiT ui;

protected:
    explicit DaftarMitra(const TeksDaftarMitra& teks);
    void Form_Load() override;
    // Writes the chosen row into the asking window.
    virtual void Serahkan(qint64 id, const QString& nama) = 0;

private:
    void AturKolom();
    void Bersihkan();
    void TampilData();

    const TeksDaftarMitra& teks_;
    const Mitra::Perintah sql_;
};

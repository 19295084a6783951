// Tables Kategori and Satuan have one shape (key, name, Keterangan), and the
// windows over them are twins: the category and unit editors (fKategori,
// fSatuan) and the category and unit lookups (fDaftarKategori, fDaftarSatuan).
// EditorNama and DaftarNama are those windows; the named windows are thin
// classes that give them their table, texts and hand-back.
#pragma once

#include "masterdata/UbahRekaman.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListView.h"

#include <QString>

#include <vector>

namespace NamaKeterangan {

// The statements over one table. Only these fixed texts become SQL; every
// value (name, description, id) is a parameter.
struct Tabel {
    UbahRekaman::Tabel rekaman;   // table and key: a loaded row is read and changed by its key
    QByteArrayList ditulis;       // what a change writes: name, Keterangan
    const char* hitung;           // count of every row
    const char* semua;            // every row: key, name, Keterangan, in the table's order
    const char* hitungNama;       // count of the rows whose name equals ? (any letter case, any script)
    const char* tambah;           // insert: name, Keterangan
};

extern const Tabel kKategori;
extern const Tabel kSatuan;

// The list columns: name 3000, "Keterangan" 5000, the hidden id.
std::vector<gui::Column> Kolom(const QString& judulNama, const QString& judulId);

// Fills list with every row of the table (name, Keterangan, id), each with
// image ikon; gulirKeAkhir leaves the list scrolled to its last row.
void TampilData(gui::ListView* list, const Tabel& t, int ikon, bool gulirKeAkhir);

// The window's image list: seven pictures (the rows use image 1, 5 or 7).
QList<QIcon> Gambar(QWidget* w);

}  // namespace NamaKeterangan

// What tells the category and unit editors apart.
struct TeksEditorNama {
    const NamaKeterangan::Tabel& tabel;
    QString judulNama;      // first column: "Kategori"
    QString judulId;        // hidden id column: "ID Kategori"
    int ikon;               // the rows' image
    QString pesanKosong;    // saving without a name
    QString pesanAda;       // name in use: pesanAda + name + pesanAdaAkhir
    QString pesanAdaAkhir;
    QString data;           // the row in the message of a change made meanwhile: "Data kategori"
};

// The editor: lists every row, adds one (refusing a name in use) and changes
// the name and description of the row loaded by a double-click. Nothing is
// deleted. Name, Enter, description, Enter saves. A double-click loads the
// row as it is stored now, and a change is stored only while the row still
// holds what was loaded: another workstation's change meanwhile is kept, told
// and shown (UbahRekaman).
template <class Self, class UiT>
class EditorNama : public gui::FormT<Self> {
public:
    void Command1_Click();      // "&Simpan", Enter in Text2
    void Command2_Click();      // "&Keluar", Esc
    void ListView1_DblClick();  // loads the selected row

    UiT ui;

protected:
    explicit EditorNama(const TeksEditorNama& teks);
    void Form_Load() override;
    // The id of the row loaded from the list (idKategori, idSatuan); 0 while
    // none is loaded, and a save then adds.
    virtual qint64& idDimuat() = 0;

private:
    void AturKolom();
    void Bersihkan();
    void TampilData();
    void TambahData();
    void UbahData();
    void Muat(qint64 id);

    const TeksEditorNama& teks_;
    QVariantList dimuat_;   // the loaded row's name and Keterangan as stored when loaded
};

// What tells the category and unit lookups apart.
struct TeksDaftarNama {
    const NamaKeterangan::Tabel& tabel;
    QString judulNama;
    QString judulId;
    int ikon;
};

// The lookup: lists every row; a double-click or Enter on one hands it to the
// product editor (Serahkan) and closes the lookup.
template <class Self, class UiT>
class DaftarNama : public gui::FormT<Self> {
public:
    void Command2_Click();      // "&Keluar", Esc: closes, nothing handed back
    void ListView1_DblClick();  // the hand-back

    UiT ui;

protected:
    explicit DaftarNama(const TeksDaftarNama& teks);
    void Form_Load() override;
    // Writes the chosen row into the product editor.
    virtual void Serahkan(qint64 id, const QString& nama) = 0;

private:
    const TeksDaftarNama& teks_;
};

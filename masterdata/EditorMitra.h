// The supplier editor fSupplier and the customer editor fCustomer are one
// window over two tables: each lists every row of its table, adds a row
// (refusing a name in use) and changes a row picked from the list by a
// double-click; neither deletes. EditorMitra is that window; the two editors
// are thin named classes that give it their table, texts and layout.
//
// The editors are modeless and their list may be hours old: a double-click
// loads the row as it is stored now, and a change is stored only while the
// row still holds what was loaded (UbahRekaman). When this workstation puts
// another database in use, the list shows the rows of the database in use and
// the loaded row is forgotten with its boxes; when the user had changed them,
// the one notice of entries emptied names it (Module1::IsianDikosongkan). A
// new row being typed holds no key and keeps its boxes: a save adds it to the
// database in use.
#pragma once

#include "core/Module1.h"
#include "masterdata/Mitra.h"
#include "platform/ui/Form.h"

#include <QString>
#include <QStringList>

// What tells the two editors apart.
struct TeksEditorMitra {
    Mitra::Tabel tabel;
    QString judulNama;        // first column: "Nama Supplier"
    QString judulId;          // hidden id column: "ID Supplier"
    QString pesanKosong;      // saving without a name
    QString pesanAdaAwal;     // name in use: pesanAdaAwal + name + pesanAdaAkhir
    QString pesanAdaAkhir;
    QString data;             // the row in the message of a change made meanwhile: "Data supplier"
    QString isian;            // a changed row emptied by a change of database, in its notice: "Supplier"
    int kurangLebar;          // Frame1 width = outer width - kurangLebar (twips)
    int kurangTinggi;         // Frame1 height = outer height - kurangTinggi (twips)
    int rangkaLebar;          // outer width - client width the rules were made for (twips)
    int rangkaTinggi;         // outer height - client height the rules were made for (twips)
};

template <class Self, class UiT>
class EditorMitra : public gui::FormT<Self> {
public:
    void Command1_Click();      // "&Simpan", Enter in Text5: adds or changes
    void Command2_Click();      // "&Keluar", Esc: closes without a question
    void ListView1_DblClick();  // loads the selected row into the boxes

    UiT ui;

protected:
    explicit EditorMitra(const TeksEditorMitra& teks);
    void Form_Load() override;
    void Form_Resize() override;
    // The id of the row loaded from the list (idSupplier, idCustomer); 0 while
    // no row is loaded, and a save then adds a new row.
    virtual qint64& idDimuat() = 0;

private:
    void AturKolom();
    void Bersihkan();
    void TampilData();
    void TambahData();
    void UbahData();
    void Muat(qint64 id);
    void LupakanDatabase();
    QStringList IsiKotak() const;

    const TeksEditorMitra& teks_;
    const Mitra::Perintah sql_;
    QVariantList dimuat_;   // the loaded row's five texts as stored when loaded
    QStringList isiDimuat_;  // the boxes' texts as the load filled them
    Module1::SaatDatabaseDiganti lupakan_{[this] { LupakanDatabase(); }};
};

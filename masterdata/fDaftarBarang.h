// The product lookup of the purchase and sales windows. It lists the products
// with their category, unit, stock and prices, narrows the list while the user
// types a name, and hands the chosen product back into the window that asked:
// formAktif says which ("Supply" or "Sales"); the asking window sets it just
// before it shows the lookup and empties it afterwards.
#pragma once

#include "masterdata/DaftarProduk.h"
#include "platform/ui/Form.h"
#include "ui_fDaftarBarang.h"

#include <optional>

class fDaftarBarang : public gui::FormT<fDaftarBarang> {
    Q_OBJECT
public:
    fDaftarBarang();

    void Command2_Click();      // "&Keluar", Esc: closes without a choice
    void Text1_Change();        // every change of the search text searches
    void ListView1_DblClick();  // the hand-back of the selected row (also Enter on the list)

    Ui::fDaftarBarang ui;

protected:
    void Form_Load() override;

private:
    void AturKolom();
    void Bersihkan();
    void TampilData();
    void CariData();

    std::optional<DaftarProduk> daftar_;   // the list (no count line)
};

// The rights editor: the thirty access names as a check-list for one user,
// ticked where the user holds the right; saving replaces the user's rights by
// the ticked names. Opened by the user-management window for the user named
// in fUser::Jebakan, which it reads while it loads.
#pragma once

#include "platform/ui/Form.h"
#include "ui_fProperti.h"

class fProperti : public gui::FormT<fProperti> {
    Q_OBJECT
public:
    fProperti();

    void Check1_Click();     // "Centang Semua"
    void Command2_Click();   // "&Simpan"
    void Command1_Click();   // "&Batal"

    Ui::fProperti ui;

protected:
    void Form_Load() override;

private:
    enum class Cari { Ada, TidakAda, Gagal };

    void IsiNama();
    void IsiDaftarAkses();
    Cari CariIdUser();
    void TandaiAkses();
    void CentangSemua();
    void HapusCentang();
    bool SimpanAkses();

    qint64 idUserAkses = 0;   // Id_User of the user being edited
};

// The database-location dialog: shows the database file the program uses and
// writes a new path into db.txt, which takes effect at the next operation.
// Only a file that opens as this program's database with this workstation's
// password setting is saved.
#pragma once

#include "platform/ui/Form.h"
#include "ui_fClient_Server.h"

class fClient_Server : public gui::FormT<fClient_Server> {
    Q_OBJECT
public:
    fClient_Server();

    void TampilLokasi();
    void SimpanLokasi();
    void Command1_Click();   // browse
    void Command2_Click();   // "&Keluar"
    void Command3_Click();   // "&Simpan"
    void Command4_Click();   // "&Default"

    Ui::fClient_Server ui;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
};

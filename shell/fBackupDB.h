// Backup: copies the database file as a whole to a file the user chooses.
#pragma once

#include "platform/ui/Form.h"
#include "ui_fBackupDB.h"

class fBackupDB : public gui::FormT<fBackupDB> {
    Q_OBJECT
public:
    fBackupDB();

    void Command1_Click();   // "&Keluar"
    void Command2_Click();   // "&Backup ke..."

    Ui::fBackupDB ui;

protected:
    void Form_Load() override;
};

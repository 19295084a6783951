// Restore: puts a backup copy in place of the database file, after checking
// that it is a sound database this program opens.
#pragma once

#include "platform/ui/Form.h"
#include "ui_fRestoreDB.h"

class fRestoreDB : public gui::FormT<fRestoreDB> {
    Q_OBJECT
public:
    fRestoreDB();

    void Command1_Click();   // "Restore ke..."
    void Command2_Click();   // "&Keluar"
    void Command3_Click();   // browse for the backup file

    Ui::fRestoreDB ui;

protected:
    void Form_Load() override;
};

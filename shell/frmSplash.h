// The about window.
#pragma once

#include "platform/ui/Form.h"
#include "ui_frmSplash.h"

// Passes itself as FormT's argument; fUtama reaches it through frmSplash::instance().
class frmSplash : public gui::FormT<frmSplash> {
    Q_OBJECT
public:
    frmSplash();
    void Command1_Click();

    Ui::frmSplash ui;
};

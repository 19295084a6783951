// The monthly trend window: a month picker, an empty list and three buttons,
// of which only "&Keluar" acts. It reads and writes no data.
#pragma once

#include "platform/ui/Form.h"
#include "ui_fMonthlyTrend.h"

class fMonthlyTrend : public gui::FormT<fMonthlyTrend> {
    Q_OBJECT
public:
    fMonthlyTrend();

    void Command2_Click();   // "&Keluar", Esc

    Ui::fMonthlyTrend ui;

protected:
    void Form_Resize() override;
};

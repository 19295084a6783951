/*
 * Builds the about window, kept on top, showing a standard computer icon; Command1 closes it
 * through unload.
 */
#include "shell/frmSplash.h"

#include "platform/ui/Handlers.h"

#include <QStyle>

frmSplash::frmSplash()
{
    ui.setupUi(this);
    setTopmost(true);
    setCancelButton(ui.Command1);
    ui.Image1->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(64, 64));
    gui::on(ui.Command1, &QPushButton::clicked, [this] { Command1_Click(); });
}

void frmSplash::Command1_Click()
{
    unload();
}

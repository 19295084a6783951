#include "reports/transactions/fMonthlyTrend.h"

#include "platform/ui/Handlers.h"
#include "reports/transactions/IkonLaporan.h"

#include <QLocale>

fMonthlyTrend::fMonthlyTrend()
{
    ui.setupUi(this);
    setCancelButton(ui.Command2);
    setWindowState(Qt::WindowMaximized);
    const QIcon keranjang = IkonLaporan::Keranjang();
    setWindowIcon(keranjang);
    ui.ListView1->setIcons({keranjang, IkonLaporan::Halaman()});
    ui.DTPicker1->setLocale(QLocale(QLocale::Indonesian, QLocale::Indonesia));
    gui::on(ui.Command2, &QPushButton::clicked, [this] { Command2_Click(); });
    // "&Cari!", "Cetak!", the picker and the list have no handlers.
    ui.DTPicker1->setFocus();
}

// "&Keluar"
void fMonthlyTrend::Command2_Click()
{
    unload();
}

void fMonthlyTrend::Form_Resize()
{
}

#include "reports/transactions/fMonthlyTrend.h"

#include "platform/ui/Handlers.h"
#include "reports/TataLetak.h"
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

// The frames and the list follow the window's size; the list takes the
// extra height; the buttons and the hint line follow the bottom edge.
void fMonthlyTrend::Form_Resize()
{
    tata::SatuDaftar k;
    k.Frame1 = ui.Frame1;
    k.Frame2 = ui.Frame2;
    k.Frame3 = ui.Frame3;
    k.ListView1 = ui.ListView1;
    k.Command2 = ui.Command2;
    k.Command3 = ui.Command3;
    k.Label = ui.Label3;
    k.a1 = 210;
    k.a2 = 390;
    k.a3 = 570;
    k.b1 = 1110;
    k.b2 = 2595;
    k.b3 = 2910;
    tata::Jalankan(*this, tata::LangkahSatuDaftar(k));
}

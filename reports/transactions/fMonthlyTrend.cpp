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
    const tata::Tepi tepi{210, 390, 570, 1110, 2595, 2910};
    tata::Jalankan(*this, tata::LangkahSatuDaftar(tata::SatuDaftarDari(ui, ui.Label3, tepi)));
}

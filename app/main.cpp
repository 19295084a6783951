// Sarvel POS: point of sale and stock for one shop.
#include "core/Pesan.h"
#include "platform/ui/Application.h"
#include "shell/fUtama.h"

int main(int argc, char** argv)
{
    gui::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sarvel POS"));
    Pesan::InstallErrorReporter();

    fUtama& w = fUtama::instance();
    w.MDIForm_Load();
    w.show();
    return app.exec();
}

#include "platform/ui/Application.h"

#include "platform/ui/Appearance.h"
#include "platform/ui/MsgBox.h"

namespace gui {

namespace {
Application::ErrorReporter g_reporter;
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    setStyle(MakeFormStyle());
    setFont(FormFont());
    setWindowIcon(ProgramIcon());
}

bool Application::notify(QObject* receiver, QEvent* e)
{
    try {
        return QApplication::notify(receiver, e);
    } catch (const std::exception& ex) {
        reportError(ex);
    }
    return false;
}

void Application::setErrorReporter(ErrorReporter r)
{
    g_reporter = std::move(r);
}

void Application::reportError(const std::exception& e)
{
    if (g_reporter) {
        g_reporter(e);
        return;
    }
    MsgBox(QString::fromUtf8(e.what()));
}

}  // namespace gui

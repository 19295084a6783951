#include "platform/ui/Application.h"

#include "platform/db/Database.h"
#include "platform/ui/Appearance.h"
#include "platform/ui/Handlers.h"
#include "platform/ui/MsgBox.h"

#include <QThread>

#include <vector>

namespace gui {

namespace {
Application::ErrorReporter g_reporter;

// The handlers running now, innermost last: each with the event loop level it
// runs in and its action.
struct Running {
    int loopLevel;
    quint64 action;
};
std::vector<Running> g_running;
quint64 g_lastAction = 0;
}  // namespace

ActionScope::ActionScope()
{
    const int level = QThread::currentThread()->loopLevel();
    if (g_running.empty() || level > g_running.back().loopLevel)
        g_running.push_back({level, ++g_lastAction});
    else
        g_running.push_back(g_running.back());
}

ActionScope::~ActionScope()
{
    g_running.pop_back();
}

quint64 actionId()
{
    return g_running.empty() ? 0 : g_running.back().action;
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    // Before any font is made: every family the program names resolves by
    // the font table, never by the machine's own fallback.
    InstallFontTable();
    setStyle(MakeFormStyle());
    setFont(FormFont());
    setWindowIcon(ProgramIcon());
    // While a statement waits for another workstation's lock (up to the busy
    // timeout) the program shows the wait cursor instead of looking frozen.
    db::setBusyListener([](bool waiting) {
        if (waiting)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });
}

Application::~Application()
{
    db::setBusyListener(nullptr);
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

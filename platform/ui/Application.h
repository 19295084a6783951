// The program's QApplication. An unexpected database error that escapes a
// window's handler is shown to the user as "Nomor Error : ..." instead of
// ending the program. While a statement waits for a lock held by another
// workstation, the wait cursor shows.
#pragma once

#include <QApplication>

#include <functional>

namespace gui {

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    ~Application() override;
    bool notify(QObject* receiver, QEvent* e) override;

    // What to do with an error that escaped a handler (set by the core layer).
    using ErrorReporter = std::function<void(const std::exception&)>;
    static void setErrorReporter(ErrorReporter r);
    static void reportError(const std::exception& e);
};

}  // namespace gui

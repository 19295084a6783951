// Window handlers run inside Qt's event dispatch, which must never see a C++
// exception. Every handler therefore runs through guarded(): an error that
// escapes it is reported to the user (Application::reportError) and the event
// ends there, as an unhandled error ends one event handler.
#pragma once

#include "platform/ui/Application.h"

#include <QObject>

#include <exception>
#include <functional>
#include <utility>

namespace gui {

// One user action: a handler that Qt's event dispatch runs (a click, a key,
// a menu item), with every handler it runs in turn (the window it loads, the
// search after a click). A handler run from a modal window's own event loop
// starts an action of its own. actionId() names the action now running, 0
// outside any; procedures use it to tell the user a thing once per action.
quint64 actionId();

class ActionScope {
public:
    ActionScope();
    ~ActionScope();
    ActionScope(const ActionScope&) = delete;
    ActionScope& operator=(const ActionScope&) = delete;
};

template <class F>
void guarded(F&& fn)
{
    ActionScope action;
    try {
        std::forward<F>(fn)();
    } catch (const std::exception& e) {
        Application::reportError(e);
    }
}

// Connects a signal to a handler that runs guarded; the signal's arguments are
// passed on when the handler takes them.
template <class Sender, class Signal, class F>
QMetaObject::Connection on(Sender* sender, Signal signal, F handler)
{
    return QObject::connect(sender, signal, sender, [handler](auto&&... args) {
        guarded([&] {
            if constexpr (std::is_invocable_v<F, decltype(args)...>)
                handler(std::forward<decltype(args)>(args)...);
            else
                handler();
        });
    });
}

}  // namespace gui

// Every message box of the program goes through MsgBox, and every file dialog
// through OpenFileDialog / SaveFileDialog. Tests install a handler that answers
// and records them instead of showing anything.
#pragma once

#include <QString>

#include <functional>

namespace gui {

enum class Icon { None, Information, Exclamation, Question, Critical };
enum class Buttons { Ok, YesNo };
enum class Answer { Ok, Yes, No };

struct MsgBoxCall {
    QString text;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    QString title;
};

// Shows a message box and returns the user's answer. A box without icon has
// an empty title unless one is given. A carriage return in text starts a line.
Answer MsgBox(const QString& text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
              const QString& title = QString());

using MsgBoxHandler = std::function<Answer(const MsgBoxCall&)>;
// Replaces the real box (tests); an empty handler restores it.
void setMsgBoxHandler(MsgBoxHandler handler);

// File dialogs. filter uses the "Description|pattern" form; the result is the
// chosen full path, or an empty text when the user cancelled.
struct FileDialogCall {
    bool save = false;
    QString filter;
    QString initialDir;
};
QString OpenFileDialog(const QString& filter, const QString& initialDir = QString());
// The save dialog asks nothing when an existing file is chosen.
QString SaveFileDialog(const QString& filter, const QString& initialDir = QString());

using FileDialogHandler = std::function<QString(const FileDialogCall&)>;
void setFileDialogHandler(FileDialogHandler handler);

}  // namespace gui

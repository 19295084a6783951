/*
 * Shows the program's message boxes and file dialogs with Qt, unless a handler has been installed.
 * Each handler lives in a function-local static, and each public entry checks it first, so an
 * installed handler answers without any window opening. The open and save dialogs share one
 * routine that differs only in accept mode and file mode.
 */
#include "platform/ui/MsgBox.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace gui {

namespace {

MsgBoxHandler& msgHandler()
{
    // A function-local static is built on first use, whatever the order in which other files'
    // statics are initialized.
    static MsgBoxHandler h;
    return h;
}

FileDialogHandler& fileHandler()
{
    static FileDialogHandler h;
    return h;
}

QMessageBox::Icon qtIcon(Icon i)
{
    switch (i) {
    case Icon::Information: return QMessageBox::Information;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Critical: return QMessageBox::Critical;
    // None falls out of the switch to NoIcon below.
    case Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

// "Database Sarvel POS|*.db" becomes "Database Sarvel POS (*.db)".
QString qtFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // The parts are taken in pairs: "A|*.a|B|*.b" gives "A (*.a);;B (*.b)". A trailing description
    // with no pattern, as in "A|*.a|B", is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2)
        out << parts[i] + QStringLiteral(" (") + parts[i + 1] + QStringLiteral(")");
    return out.join(QStringLiteral(";;"));
}

QString fileDialog(bool save, const QString& filter, const QString& initialDir)
{
    if (fileHandler()) return fileHandler()(FileDialogCall{save, filter, initialDir});
    QFileDialog d(QApplication::activeWindow(), QString(), initialDir, qtFilter(filter));
    d.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    d.setOption(QFileDialog::DontConfirmOverwrite, true);
    // A cancel, or an accept with no selected file, both give an empty string.
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return QString();
    return d.selectedFiles().constFirst();
}

}  // namespace

Answer MsgBox(const QString& text, Buttons buttons, Icon icon, const QString& title)
{
    if (msgHandler()) return msgHandler()(MsgBoxCall{text, buttons, icon, title});

    QString shown = text;
    // CRLF is replaced before lone CR, so "a\r\nb" gets one line break rather than two.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(qtIcon(icon), title, shown,
                    buttons == Buttons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    const int r = box.exec();
    // Closing a YesNo box any way other than Yes gives No. An Ok box always answers Ok.
    if (buttons == Buttons::YesNo) return r == QMessageBox::Yes ? Answer::Yes : Answer::No;
    return Answer::Ok;
}

void setMsgBoxHandler(MsgBoxHandler handler)
{
    msgHandler() = std::move(handler);
}

QString OpenFileDialog(const QString& filter, const QString& initialDir)
{
    return fileDialog(false, filter, initialDir);
}

QString SaveFileDialog(const QString& filter, const QString& initialDir)
{
    return fileDialog(true, filter, initialDir);
}

void setFileDialogHandler(FileDialogHandler handler)
{
    fileHandler() = std::move(handler);
}

}  // namespace gui

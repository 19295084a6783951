/*
 * Shows the program's message boxes through gui::MsgBox and turns database errors into them. A
 * busy database gets one fixed information box; other errors get a numbered text.
 * InstallErrorReporter sends exceptions that escape window handlers along the same path.
 */
#include "core/Pesan.h"

#include "platform/db/Database.h"
#include "platform/ui/Application.h"

namespace Pesan {

void Info(const QString& text, const QString& title)
{
    gui::MsgBox(text, gui::Buttons::Ok, gui::Icon::Information, title);
}

void Warn(const QString& text, const QString& title)
{
    gui::MsgBox(text, gui::Buttons::Ok, gui::Icon::Exclamation, title);
}

void Notice(const QString& text)
{
    gui::MsgBox(text);
}

bool Ask(const QString& text, const QString& title)
{
    return gui::MsgBox(text, gui::Buttons::YesNo, gui::Icon::None, title) == gui::Answer::Yes;
}

QString ErrorText(int number, const QString& description, const QString& label)
{
    // Example: number 5 and description "x" give "Nomor Error : 5", a CR, then "Deskripsi Error :
    // x".
    return QStringLiteral("Nomor Error : ") + QString::number(number) + QLatin1Char('\r') + label + description;
}

void DatabaseSibuk()
{
    Info(kDatabaseSibuk, QStringLiteral("Informasi"));
}

void ShowError(const db::Error& e, const QString& label)
{
    // A lock held by another workstation is shown by its own message, not by its number.
    if (db::isBusy(e)) {
        DatabaseSibuk();
        return;
    }
    Notice(ErrorText(e.number(), e.description(), label));
}

bool ShowSearchError(const db::Error& e)
{
    if (db::isBusy(e)) {
        DatabaseSibuk();
        return false;
    }
    switch (e.number()) {
    case db::ErrorNumber::Unspecified:
        Notice(QStringLiteral("Database tidak ada!"));
        return false;
    case db::ErrorNumber::MultipleStep:
        Notice(QStringLiteral("Jangan memasukkan karakter aneh!"));
        return true;
    default:
        ShowError(e);
        return false;
    }
}

void InstallErrorReporter()
{
    gui::Application::setErrorReporter([](const std::exception& e) {
        // A db::Error goes through ShowError; any other exception is shown with number 0 and the
        // text of what().
        if (const auto* d = dynamic_cast<const db::Error*>(&e)) {
            ShowError(*d);
            return;
        }
        Notice(ErrorText(0, QString::fromUtf8(e.what())));
    });
}

}  // namespace Pesan

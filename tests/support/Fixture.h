// What every test of the program stands on: a fresh home folder in a temporary
// directory (db.txt, the password setting and a database with the twelve empty
// tables), the shared state reset, and message boxes, file dialogs, the printer
// and the showing of windows answered and recorded instead of shown.
#pragma once

#include "platform/db/Database.h"
#include "platform/report/Preview.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Printer.h"

#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace test {

class Fixture {
public:
    Fixture();
    ~Fixture();
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;

    // ---- the home folder and its database
    QString home() const;
    QString dbPath() const;
    // A connection of the test's own to the database file (for seeding and
    // for reading back what the windows stored).
    db::Connection& db();
    void closeDb();
    // Closes the test's connection and damages the database file's middle
    // pages (16 bytes every KiB over 30% to 70% of the file): reads that
    // reach them fail with "database disk image is malformed".
    void damageDb();
    // Points db.txt at a database that is not there: every later opening of
    // the program's connection fails with "File Database tidak ditemukan di …".
    void moveDbAway();
    qint64 count(const QString& table, const QString& where = QString());
    // Writes db.txt as given, byte for byte.
    void writeDbTxt(const QByteArray& content);

    // Adds a user (password stored hashed, or as typed with hashed = false)
    // with these rights; returns the new Id_User.
    qint64 addUser(const QString& name, const QString& password, const QStringList& rights = {},
                   bool hashed = true);
    // Signs a user in as the sign-in dialog would.
    void signIn(qint64 id, const QString& name);

    // ---- message boxes
    // Answers for the Yes/No questions, in order. A question with no answer
    // left is answered No and noted in unansweredQuestions.
    std::deque<gui::Answer> answers;
    std::vector<gui::MsgBoxCall> messages;
    QStringList unansweredQuestions;
    QStringList messageTexts() const;
    QString lastMessage() const;
    void answerYes(int n = 1);
    void answerNo(int n = 1);

    // ---- file dialogs: answered from fileAnswers in order ("" = cancelled)
    std::deque<QString> fileAnswers;
    std::vector<gui::FileDialogCall> fileDialogs;

    // ---- the printer
    bool printerPresent = true;
    std::vector<gui::PrintJob> printed;
    // Prints asked for from a report preview (the print dialog is not shown).
    std::vector<rpt::PrintCall> reportPrints;

    // ---- windows: run fn once, when the next window of type T is shown
    // (for a modal window, before its caller starts waiting for it).
    template <class T>
    void whenShown(std::function<void(T&)> fn)
    {
        pending_.push_back([fn](gui::Form* f) {
            if (auto* t = dynamic_cast<T*>(f)) {
                fn(*t);
                return true;
            }
            return false;
        });
    }
    // Windows shown so far, by objectName.
    QStringList shown;

private:
    void onShown(gui::Form* f);

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<db::Connection> db_;
    std::vector<std::function<bool(gui::Form*)>> pending_;
};

// The objectName of the control that holds (or, in a window that is not
// active, will get) the focus of window.
QString focusName(QWidget* window);

// Draws the rows of a list from row (its last rows when row is -1), as the
// screen would after scrolling there, and handles what that posts.
void drawRows(gui::ListView* lv, int row = -1);

// Type-ahead: one key (a letter, or a code point beyond the BMP) typed into
// each of these lists, as a new search (past the keyboard input interval) or
// added to the text typed so far; the interval is set for it.
void typeAhead(const std::vector<QWidget*>& lists, const QString& key, bool newSearch);
// The keys of a text, one per code point.
QStringList keysOf(const QString& text);
// Puts the keyboard input interval back as it was when made.
class KeyboardInterval {
public:
    KeyboardInterval();
    ~KeyboardInterval();
    KeyboardInterval(const KeyboardInterval&) = delete;
    KeyboardInterval& operator=(const KeyboardInterval&) = delete;

private:
    int was_;
};

}  // namespace test

/*
 * Builds each test's world. The constructor lays out a home folder in a temporary directory,
 * clears the Module1 globals, and installs handlers that answer message boxes, file dialogs,
 * printing and report prints from the fixture's queues while recording each call. The destructor
 * closes windows and previews, deletes the main window, resets those handlers to empty ones,
 * closes the test's connection and clears the globals again. Every shown window passes through
 * onShown, which runs at most one waiting whenShown callback. The free helpers below drive list
 * drawing and keyboard type-ahead.
 */
#include "tests/support/Fixture.h"

#include "core/Home.h"
#include "core/Module1.h"
#include "core/Password.h"
#include "core/Pesan.h"
#include "core/Setup.h"
#include "platform/report/DataReport.h"
#include "platform/report/DeBarang.h"
#include "shell/fUtama.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>

namespace test {

namespace {

// Runs both when a Fixture is made and when it ends, so no connection, recordset or signed-in user
// carries over between tests.
void resetSharedState()
{
    Module1::TutupKoneksi();
    Module1::rs = db::Recordset();
    Module1::lokasiDatabase.clear();
    Module1::formAktif.clear();
    Module1::idUser = 0;
    Module1::namaUser.clear();
    Module1::namaAkses.clear();
    Module1::modeForm.clear();
}

}  // namespace

Fixture::Fixture() : dir_(std::make_unique<QTemporaryDir>())
{
    Setup::layOutHome(dir_->path());
    Home::setDir(dir_->path());
    resetSharedState();
    Pesan::InstallErrorReporter();

    // A box with only Ok is answered Ok without using a queued answer; any other box takes the
    // front of answers, or No when the queue is empty.
    gui::setMsgBoxHandler([this](const gui::MsgBoxCall& c) {
        messages.push_back(c);
        if (c.buttons == gui::Buttons::Ok) return gui::Answer::Ok;
        if (answers.empty()) {
            unansweredQuestions << c.text;
            return gui::Answer::No;
        }
        const gui::Answer a = answers.front();
        answers.pop_front();
        return a;
    });
    gui::setFileDialogHandler([this](const gui::FileDialogCall& c) {
        fileDialogs.push_back(c);
        if (fileAnswers.empty()) return QString();
        QString a = fileAnswers.front();
        fileAnswers.pop_front();
        return a;
    });
    // With printerPresent false the job is not recorded and the caller gets false.
    gui::setPrinterHandler([this](const gui::PrintJob& job) {
        if (!printerPresent) return false;
        printed.push_back(job);
        return true;
    });
    rpt::setPrintHandler([this](const rpt::PrintCall& c, const rpt::Pagination&) { reportPrints.push_back(c); });
    gui::Form::setShowHook([this](gui::Form* f) { onShown(f); });
}

Fixture::~Fixture()
{
    gui::Form::setShowHook({});
    gui::Form::destroyAll();
    rpt::CloseAllPreviews();
    rpt::DeBarang().closeAll();
    delete fUtama::existing();
    // Objects left for deferred deletion are destroyed here, while the handlers and the test
    // connection still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    gui::setMsgBoxHandler({});
    gui::setFileDialogHandler({});
    gui::setPrinterHandler({});
    rpt::setPrintHandler({});
    closeDb();
    resetSharedState();
}

void Fixture::onShown(gui::Form* f)
{
    shown << f->objectName();
    // A callback that does not match this window goes back at its own index, so i moves on to the
    // next one. For example, with [A for T1, B for T2] and a T2 shown, A is tried and put back,
    // then B runs and the loop ends.
    for (size_t i = 0; i < pending_.size(); ++i) {
        // Taken out before it runs: the handler may show further windows.
        auto fn = pending_[i];
        pending_.erase(pending_.begin() + long(i));
        // The callback may close or delete the window, so it is watched through a QPointer.
        QPointer<gui::Form> alive(f);
        if (fn(f)) {
            // A check that failed inside the handler must not leave a modal
            // window waiting for a click that never comes.
            if (QTest::currentTestFailed() && alive && !alive->isUnloaded()) alive->discard();
            return;
        }
        pending_.insert(pending_.begin() + long(i), fn);
    }
}

QString Fixture::home() const
{
    return dir_->path();
}

QString Fixture::dbPath() const
{
    return Home::defaultDatabasePath();
}

db::Connection& Fixture::db()
{
    // Opened lazily; after closeDb the next call opens a fresh connection.
    if (!db_) {
        db_ = std::make_unique<db::Connection>();
        db_->open(dbPath(), Home::databasePassword());
    }
    return *db_;
}

void Fixture::closeDb()
{
    db_.reset();
}

void Fixture::moveDbAway()
{
    writeDbTxt(QFile::encodeName(home() + QStringLiteral("/pindah/sarvel.db")));
}

void Fixture::damageDb()
{
    closeDb();
    QFile file(dbPath());
    QVERIFY(file.open(QIODevice::ReadWrite));
    // For a 102400-byte file, at runs from 30720 while below 71680 in 1024 steps, giving 40
    // writes, each 100 bytes past a step.
    for (qint64 at = file.size() * 3 / 10; at < file.size() * 7 / 10; at += 1024) {
        file.seek(at + 100);
        file.write(QByteArray(16, 'Z'));
    }
}

qint64 Fixture::count(const QString& table, const QString& where)
{
    // table and where are put into the SQL text as given.
    const QByteArray sql = ("Select count(*) From " + table + (where.isEmpty() ? QString() : " Where " + where)).toUtf8();
    return db().scalar(sql.constData());
}

void Fixture::writeDbTxt(const QByteArray& content)
{
    QFile f(Home::dbTxtPath());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

qint64 Fixture::addUser(const QString& name, const QString& password, const QStringList& rights, bool hashed)
{
    db().execute("Insert Into Pengguna (Nm_User, Password) Values (?, ?)",
                 {name, hashed ? Password::hash(password) : password});
    const qint64 id = db().lastInsertId();
    for (const QString& r : rights) db().execute("Insert Into Akses (Id_User, Akses) Values (?, ?)", {id, r});
    return id;
}

void Fixture::signIn(qint64 id, const QString& name)
{
    Module1::idUser = id;
    Module1::namaUser = name;
}

QString focusName(QWidget* window)
{
    QWidget* w = window->focusWidget();
    return w ? w->objectName() : QString();
}

void drawRows(gui::ListView* lv, int row)
{
    if (row < 0)
        lv->scrollToBottom();
    else
        lv->scrollTo(lv->listModel()->index(row, 0), QAbstractItemView::PositionAtTop);
    lv->viewport()->repaint();
    lv->viewport()->repaint();
    QApplication::processEvents();
}

void typeAhead(const std::vector<QWidget*>& lists, const QString& key, bool newSearch)
{
    // An interval of 0 makes each key start a new search. The 3 ms sleep makes sure the interval
    // has passed; the very long interval appends to the text typed so far.
    QApplication::setKeyboardInputInterval(newSearch ? 0 : 1000000);
    if (newSearch) QTest::qSleep(3);
    const QChar c = key.at(0);
    // ASCII letters map to their key codes ('c' becomes Key_A + 2, which is Key_C); any other
    // character is sent as Key_unknown, with only the event text carrying it.
    const int code = c.unicode() < 128 && c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : Qt::Key_unknown;
    for (QWidget* w : lists) {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, key);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, key);
        QApplication::sendEvent(w, &release);
    }
}

QStringList keysOf(const QString& text)
{
    QStringList out;
    // toUcs4 keeps a surrogate pair together as one key.
    for (char32_t c : text.toUcs4()) out << QString::fromUcs4(&c, 1);
    return out;
}

// The interval is saved at construction and put back by the destructor.
KeyboardInterval::KeyboardInterval() : was_(QApplication::keyboardInputInterval()) {}

KeyboardInterval::~KeyboardInterval()
{
    QApplication::setKeyboardInputInterval(was_);
}

QStringList Fixture::messageTexts() const
{
    QStringList out;
    for (const auto& m : messages) out << m.text;
    return out;
}

QString Fixture::lastMessage() const
{
    return messages.empty() ? QString() : messages.back().text;
}

void Fixture::answerYes(int n)
{
    for (int i = 0; i < n; ++i) answers.push_back(gui::Answer::Yes);
}

void Fixture::answerNo(int n)
{
    for (int i = 0; i < n; ++i) answers.push_back(gui::Answer::No);
}

}  // namespace test

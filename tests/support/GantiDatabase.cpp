/*
 * Drives the program's own database windows from tests and checks the messages they end with. It
 * also snapshots a database file for comparison, builds rows for data-driven tests, and moves the
 * active child window away and back. gantiDatabase closes the fixture's connection and queues the
 * answer the chosen window will ask for. It then registers a callback that presses the window's
 * buttons once it is shown, opens it modally and counts what was reported. pergiKeJendelaLain and
 * kembali form a pair: the second closes the window the first opened.
 */
#include "tests/support/GantiDatabase.h"

#include "core/Home.h"
#include "core/Schema.h"
#include "reports/transactions/fMonthlyTrend.h"
#include "shell/fClient_Server.h"
#include "shell/fResetDB.h"
#include "shell/fRestoreDB.h"

#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTest>

#include <utility>

namespace test {

// The file is created with the home's password before it is opened, so isi writes into a database
// that already has the schema; with an empty isi the file stays as created.
QString buatDatabaseLain(Fixture& fx, const QString& nama, const std::function<void(db::Connection&)>& isi)
{
    const QString path = fx.home() + QLatin1Char('/') + nama;
    Schema::createDatabase(path, Home::databasePassword());
    db::Connection c;
    c.open(path, Home::databasePassword());
    if (isi) isi(c);
    return path;
}

void gantiDatabase(Fixture& fx, CaraGanti cara, const QString& lain, int kabar)
{
    // Closed before the window runs, so fx.db() next opens the database in use afterwards instead
    // of keeping the old one.
    fx.closeDb();
    // Messages shown before this call are left out of the count checked at the end.
    const size_t sebelum = fx.messages.size();
    QString pesan;
    switch (cara) {
    case CaraGanti::Restore:
        fx.fileAnswers.push_back(lain);
        // showModal returns only when the window closes, so its buttons are pressed from this
        // callback once it is shown; the queued path answers its file question.
        fx.whenShown<fRestoreDB>([](fRestoreDB& f) {
            f.ui.Command3->click();
            f.ui.Command1->click();
            f.ui.Command2->click();
        });
        fRestoreDB::instance().showModal();
        pesan = QStringLiteral("Restore Database Berhasil...");
        break;
    case CaraGanti::Lokasi:
        fx.fileAnswers.push_back(lain);
        fx.whenShown<fClient_Server>([](fClient_Server& f) {
            f.ui.Command1->click();
            f.ui.Command3->click();
            f.ui.Command2->click();
        });
        fClient_Server::instance().showModal();
        pesan = QStringLiteral("Lokasi Database Server telah disimpan.");
        break;
    case CaraGanti::Reset:
        // The queued yes answers the reset's question, which is why akhir lies one message further
        // on for a reset.
        fx.answerYes();
        fx.whenShown<fResetDB>([](fResetDB& f) {
            QTest::mouseClick(f.ui.Option1, Qt::LeftButton, {}, QPoint(8, f.ui.Option1->height() / 2));
            QTest::mouseClick(f.ui.Command7, Qt::LeftButton);
            // Command1 is pressed only when the window is still loaded after Command7.
            if (!f.isUnloaded()) f.ui.Command1->click();
        });
        fResetDB::instance().showModal();
        pesan = QStringLiteral("Reset Seluruh Database Berhasil...");
        break;
    }
    // The reset asks first; the dialog's own message, then the notices.
    const size_t akhir = sebelum + (cara == CaraGanti::Reset ? 1 : 0);
    const QString semua = fx.messageTexts().join(QStringLiteral(" | "));
    // Example: a reset with kabar 1 and no earlier messages gives akhir 1, so exactly three
    // messages must exist: the question, the closing message and the notice. All texts are joined
    // into the failure message.
    QVERIFY2(fx.messages.size() == akhir + 1 + size_t(kabar), qPrintable(semua));
    QVERIFY2(fx.messages[akhir].text == pesan, qPrintable(semua));
}

}  // namespace test

namespace test {

QStringList isiSemuaTabel(const QString& path)
{
    QStringList baris;
    db::Connection c;
    c.open(path, Home::databasePassword());
    QStringList tabel = Schema::tableNames();
    // sqlite_sequence holds the AUTOINCREMENT counters, so a snapshot also differs when a key was
    // used even if its row was later deleted.
    tabel << QStringLiteral("sqlite_sequence");
    for (const QString& t : tabel) {
        const QByteArray sql = QStringLiteral("Select * From %1 Order By rowid").arg(t).toUtf8();
        db::Statement st = c.prepare(sql.constData());
        while (st.step()) {
            QStringList sel{t};
            for (int i = 0; i < st.columnCount(); ++i)
                sel << (st.isNull(i) ? QStringLiteral("NULL") : st.columnText(i));
            baris << sel.join(QLatin1Char('|'));
        }
    }
    return baris;
}

namespace {

const std::pair<const char*, CaraGanti> kCara[] = {
    {"restore", CaraGanti::Restore},
    {"Setting Database Server", CaraGanti::Lokasi},
    {"reset", CaraGanti::Reset},
};

}  // namespace

void barisCaraGanti()
{
    QTest::addColumn<int>("cara");
    for (const auto& [nama, cara] : kCara) QTest::newRow(nama) << int(cara);
}

void barisCaraGanti(const QStringList& kasus)
{
    QTest::addColumn<int>("kasus");
    QTest::addColumn<int>("cara");
    for (int k = 0; k < kasus.size(); ++k)
        for (const auto& [nama, cara] : kCara)
            QTest::addRow("%s, %s", qPrintable(kasus[k]), nama) << k << int(cara);
}

void pergiKeJendelaLain()
{
    fMonthlyTrend& lain = fMonthlyTrend::instance();
    lain.showModeless();
    gui::Form::mdiArea()->setActiveSubWindow(lain.subWindow());
    QVERIFY(gui::Form::activeForm() == &lain);
}

void kembali(gui::Form& f)
{
    gui::Form::mdiArea()->setActiveSubWindow(f.subWindow());
    QVERIFY(gui::Form::activeForm() == &f);
    // The other window is unloaded only if it still exists, so kembali also works when it was
    // already closed.
    if (fMonthlyTrend::exists()) fMonthlyTrend::instance().unload();
}

void pergiLaluKembali(gui::Form& f)
{
    pergiKeJendelaLain();
    kembali(f);
}

}  // namespace test

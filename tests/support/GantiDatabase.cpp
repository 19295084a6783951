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

namespace test {

QString buatDatabaseLain(Fixture& fx, const QString& nama, const std::function<void(db::Connection&)>& isi)
{
    const QString path = fx.home() + QLatin1Char('/') + nama;
    Schema::createDatabase(path, Home::databasePassword());
    db::Connection c;
    c.open(path, Home::databasePassword());
    if (isi) isi(c);
    return path;
}

void gantiDatabase(Fixture& fx, CaraGanti cara, const QString& lain)
{
    fx.closeDb();
    const size_t sebelum = fx.messages.size();
    QString pesan;
    switch (cara) {
    case CaraGanti::Restore:
        fx.fileAnswers.push_back(lain);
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
        fx.answerYes();
        fx.whenShown<fResetDB>([](fResetDB& f) {
            QTest::mouseClick(f.ui.Option1, Qt::LeftButton, {}, QPoint(8, f.ui.Option1->height() / 2));
            QTest::mouseClick(f.ui.Command7, Qt::LeftButton);
            if (!f.isUnloaded()) f.ui.Command1->click();
        });
        fResetDB::instance().showModal();
        pesan = QStringLiteral("Reset Seluruh Database Berhasil...");
        break;
    }
    QVERIFY2(fx.messages.size() == sebelum + 1 || (cara == CaraGanti::Reset && fx.messages.size() == sebelum + 2),
             qPrintable(fx.messageTexts().join(QStringLiteral(" | "))));
    QVERIFY2(fx.messageTexts().contains(pesan), qPrintable(fx.messageTexts().join(QStringLiteral(" | "))));
}

}  // namespace test

namespace test {

QStringList isiSemuaTabel(const QString& path)
{
    QStringList baris;
    db::Connection c;
    c.open(path, Home::databasePassword());
    QStringList tabel = Schema::tableNames();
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

void barisCaraGanti()
{
    QTest::addColumn<int>("cara");
    QTest::newRow("restore") << int(CaraGanti::Restore);
    QTest::newRow("Setting Database Server") << int(CaraGanti::Lokasi);
    QTest::newRow("reset") << int(CaraGanti::Reset);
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
    if (fMonthlyTrend::exists()) fMonthlyTrend::instance().unload();
}

void pergiLaluKembali(gui::Form& f)
{
    pergiKeJendelaLain();
    kembali(f);
}

}  // namespace test

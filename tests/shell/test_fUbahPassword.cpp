// The password change of the signed-in user, driven through the real windows.
#include "core/Module1.h"
#include "core/Password.h"
#include "shell/fLogin.h"
#include "shell/fUbahPassword.h"
#include "shell/fUtama.h"
#include "tests/support/Fixture.h"
#include "tests/support/TestMain.h"

using namespace Module1;

namespace {

// Reads the Password column straight from Pengguna for one id, so a test sees what was really
// written (plain text or hash) and not what any window shows.
QString storedPassword(test::Fixture& fx, qint64 id)
{
    return fx.db().query("Select Password From Pengguna Where Id_User = ?", {id}).fields(0).toString();
}

// Presses Return after each box as a user would; the last Return submits the sign-in, so callers
// check its message right after this returns.
void typeLogin(fLogin& f, const QString& name, const QString& password)
{
    QTest::keyClicks(f.ui.Text1, name);
    QTest::keyClick(f.ui.Text1, Qt::Key_Return);
    QTest::keyClicks(f.ui.Text2, password);
    QTest::keyClick(f.ui.Text2, Qt::Key_Return);
}

}  // namespace

class FUbahPasswordTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row is a change the window refuses. "who" says how the session is set up: "ok" signs in
    // as the stored user, "name-gone" keeps the right id under the name Hantu, "id-gone" keeps the
    // name under an id that is not stored.
    void refusals_data()
    {
        QTest::addColumn<QString>("who");   // how the signed-in user stands in Pengguna
        QTest::addColumn<QString>("oldPw");
        QTest::addColumn<QString>("newPw");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("focus");   // "Command1": the focus stays on the clicked button
        const QString info = QStringLiteral("Informasi");
        QTest::newRow("all empty") << "ok" << "" << "" << "" << "Anda belum mengisi password lama anda!" << info << "Text3";
        QTest::newRow("no new password") << "ok" << "teks" << "" << "b" << "Password harus diisi!" << info << "Text1";
        QTest::newRow("no confirmation") << "ok" << "teks" << "b" << "" << "Password harus diisi!" << info << "Text2";
        // The old password is wrong and the new pair also differs, yet the message is about the
        // old one: the old password is checked before the new and confirmation are compared.
        QTest::newRow("wrong old, before the comparison")
            << "ok" << "salah" << "baru" << "lain" << "Password lama salah!" << info << "Text3";
        QTest::newRow("old in other case") << "ok" << "TEKS" << "baru" << "baru" << "Password lama salah!" << info << "Text3";
        QTest::newRow("confirmation in other case")
            << "ok" << "teks" << "Baru" << "baru" << "Password tidak sama!" << "Information" << "Text1";
        QTest::newRow("name no longer stored")
            << "name-gone" << "teks" << "baru" << "baru" << "User Hantu tidak ada." << info << "Command1";
        // An empty title here also means no icon, as derived below.
        QTest::newRow("id no longer stored") << "id-gone" << "teks" << "baru" << "baru" << "Data Tidak Ada" << "" << "Command1";
    }
    void refusals()
    {
        QFETCH(QString, who);
        QFETCH(QString, oldPw);
        QFETCH(QString, newPw);
        QFETCH(QString, confirm);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QString, focus);
        test::Fixture fx;
        const qint64 id = fx.addUser("Lama", "teks", {"Ubah Password"}, false);
        fx.signIn(who == "id-gone" ? id + 10 : id, who == "name-gone" ? "Hantu" : "Lama");

        // The callback is registered before showModal blocks; it runs while the window is open and
        // must close it with Escape so that showModal returns.
        fx.whenShown<fUbahPassword>([&](fUbahPassword& f) {
            QCOMPARE(f.windowTitle(), QStringLiteral("Ganti Password"));
            QTest::keyClicks(f.ui.Text3, oldPw);
            QTest::keyClicks(f.ui.Text1, newPw);
            QTest::keyClicks(f.ui.Text2, confirm);
            QTest::mouseClick(f.ui.Command1, Qt::LeftButton);
            QCOMPARE(fx.messageTexts(), QStringList{message});
            QCOMPARE(fx.messages[0].title, title);
            // The icon follows the title: an empty title ("id no longer stored") is shown with no
            // icon, any other with Information.
            QCOMPARE(fx.messages[0].icon, title.isEmpty() ? gui::Icon::None : gui::Icon::Information);
            QCOMPARE(test::focusName(&f), focus);
            QCOMPARE(f.ui.Text3->text(), oldPw);   // the boxes keep their text
            QCOMPARE(f.ui.Text2->text(), confirm);
            QVERIFY(f.isVisible());
            QTest::keyClick(f.ui.Text1, Qt::Key_Escape);   // "&Keluar"
        });
        fUbahPassword::instance().showModal();
        // After Escape the window is gone, the stored password is still "teks", and the connection
        // is closed again even though the change was refused.
        QVERIFY(!fUbahPassword::exists());
        QCOMPARE(storedPassword(fx, id), QStringLiteral("teks"));
        QVERIFY(!koneksi.isOpen());
    }

    void plainPasswordChangedToHash()
    {
        test::Fixture fx;
        // Stored as typed by an older file; the user signed in before the
        // file was taken over, so the sign-in has not rehashed it.
        const qint64 id = fx.addUser("Lama", "teks", {"Ubah Password"}, false);
        fx.signIn(id, "Lama");
        fUtama& w = fUtama::instance();

        // Read inside the callback because the window no longer exists once trigger returns.
        bool modal = false;
        fx.whenShown<fUbahPassword>([&](fUbahPassword& f) {
            modal = f.isShownModal();
            QTest::keyClicks(f.ui.Text3, "teks");
            QTest::keyClick(f.ui.Text3, Qt::Key_Return);
            QTest::keyClicks(f.ui.Text1, "Baru-1");
            QTest::keyClick(f.ui.Text1, Qt::Key_Return);
            QTest::keyClicks(f.ui.Text2, "Baru-1");
            QTest::keyClick(f.ui.Text2, Qt::Key_Return);   // Enter changes as "&Ganti" does
        });
        w.ui.mPassword->trigger();
        QVERIFY(modal);
        QVERIFY(!fUbahPassword::exists());
        QCOMPARE(fx.messageTexts(), QStringList{"Password untuk user Lama telah diubah!"});
        QCOMPARE(fx.messages[0].title, QStringLiteral("Informasi"));
        QCOMPARE(fx.messages[0].icon, gui::Icon::Information);
        const QString stored = storedPassword(fx, id);
        // The plain "teks" is replaced by a hash, not by the new password as typed; matches
        // confirms that the hash is of "Baru-1".
        QVERIFY(Password::isHash(stored));
        QVERIFY(Password::matches("Baru-1", stored));
        QCOMPARE(idUser, id);   // still signed in
        QCOMPARE(namaUser, QStringLiteral("Lama"));

        // The next sign-in takes only the new password.
        fx.messages.clear();
        // The old password is refused first; clearing Text2 and typing the new one then signs in.
        // The single message counted at 349 shows that the successful sign-in says nothing.
        fx.whenShown<fLogin>([&](fLogin& f) {
            typeLogin(f, "Lama", "teks");
            QCOMPARE(fx.lastMessage(), QStringLiteral("Password salah!"));
            f.ui.Text2->clear();
            QTest::keyClicks(f.ui.Text2, "Baru-1");
            QTest::keyClick(f.ui.Text2, Qt::Key_Return);
        });
        // The menu handler is called directly; the callback above answers the login window it
        // opens.
        w.mLogin_Click();
        QCOMPARE(idUser, id);
        QCOMPARE(fx.messages.size(), size_t(1));
    }
};

SARVEL_TEST_MAIN(FUbahPasswordTest)
#include "test_fUbahPassword.moc"

// Enter on a focused button presses it, once, in every window (the form base
// does it): Enter and the keypad's Enter, never for a held key, never for a
// disabled button; a window that takes Enter before its controls keeps it.
// And the product window's keyboard road: after the unit is picked the focus
// is on "&Simpan", and Enter saves.
#include "masterdata/fBarang.h"
#include "masterdata/fDaftarKategori.h"
#include "masterdata/fDaftarSatuan.h"
#include "platform/ui/Form.h"
#include "tests/masterdata/MasterData.h"
#include "tests/support/Fixture.h"
#include "tests/support/TestMain.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

class Jendela : public gui::FormT<Jendela> {
public:
    Jendela()
    {
        tombol = new QPushButton(QStringLiteral("&Simpan"), this);
        alat = new QToolButton(this);
        kotak = new QLineEdit(this);
        kotak->move(0, 40);
        setKeyPreview(true);
    }
    QPushButton* tombol;
    QToolButton* alat;
    QLineEdit* kotak;
    bool ambilEnter = false;   // the window gives Enter a meaning of its own
    int enterDiambil = 0;

protected:
    bool Form_KeyDown(QKeyEvent* e) override
    {
        if (ambilEnter && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
            ++enterDiambil;
            return true;
        }
        return false;
    }
};

void kirim(QWidget* w, int key, Qt::KeyboardModifiers mod = Qt::NoModifier, bool ulang = false)
{
    QKeyEvent tekan(QEvent::KeyPress, key, mod, QString(QLatin1Char('\r')), ulang);
    QApplication::sendEvent(w, &tekan);
    QKeyEvent lepas(QEvent::KeyRelease, key, mod, QString(QLatin1Char('\r')), ulang);
    QApplication::sendEvent(w, &lepas);
}

}  // namespace

class TestFormKeys : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void enterPressesTheFocusedButtonOnce()
    {
        test::Fixture fx;
        Jendela& j = Jendela::instance();
        j.showStandalone();
        QSignalSpy tombol(j.tombol, &QPushButton::clicked), alat(j.alat, &QToolButton::clicked);

        j.tombol->setFocus();
        kirim(j.tombol, Qt::Key_Return);
        QCOMPARE(tombol.count(), 1);
        kirim(j.tombol, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(tombol.count(), 2);
        // A held key repeats its press events: the button is pressed once.
        kirim(j.tombol, Qt::Key_Return, Qt::NoModifier, true);
        QCOMPARE(tombol.count(), 2);
        j.alat->setFocus();
        kirim(j.alat, Qt::Key_Return);
        QCOMPARE(alat.count(), 1);
        QCOMPARE(tombol.count(), 2);

        // Disabled: nothing. Enter in a box is not a button's.
        j.tombol->setFocus();
        j.tombol->setEnabled(false);
        kirim(j.tombol, Qt::Key_Return);
        j.tombol->setEnabled(true);
        j.kotak->setFocus();
        kirim(j.kotak, Qt::Key_Return);
        QCOMPARE(tombol.count(), 2);

        // A window that gives Enter its own meaning keeps it.
        j.ambilEnter = true;
        j.tombol->setFocus();
        kirim(j.tombol, Qt::Key_Return);
        QCOMPARE(tombol.count(), 2);
        QCOMPARE(j.enterDiambil, 1);
    }

    void enterOnSimpanSavesTheProduct()
    {
        test::Fixture fx;
        test::addKategori(fx, "Makanan");
        test::addSatuan(fx, "Pcs");
        fBarang& f = test::openProductWindow(fx);
        f.ui.Text1->setText(QStringLiteral("Gula Pasir"));
        fx.whenShown<fDaftarKategori>([](fDaftarKategori& d) { QTest::keyClick(d.ui.ListView1, Qt::Key_Return); });
        QTest::mouseClick(f.ui.Command4, Qt::LeftButton);
        fx.whenShown<fDaftarSatuan>([](fDaftarSatuan& d) { QTest::keyClick(d.ui.ListView1, Qt::Key_Return); });
        QTest::keyClick(f.ui.Command5, Qt::Key_Return);   // the unit button, by Enter too
        QCOMPARE(test::focusName(&f), QStringLiteral("Command1"));

        QTest::keyClick(f.ui.Command1, Qt::Key_Return);
        QCOMPARE(fx.count("Barang", "nm_barang = 'Gula Pasir'"), qint64(1));
    }
};

SARVEL_TEST_MAIN(TestFormKeys)
#include "test_formKeys.moc"

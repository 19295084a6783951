// What the master-data tests share: rows put straight into the database, the
// product window opened through the main window's menu, and the list reads
// and clicks of a list view.
#pragma once

#include "core/Module1.h"
#include "masterdata/fBarang.h"
#include "platform/ui/ListView.h"
#include "shell/fUtama.h"
#include "tests/support/Fixture.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

namespace test {

inline qint64 addKategori(Fixture& fx, const QString& nama, const QString& keterangan = QString())
{
    fx.db().execute("Insert Into Kategori (nm_kategori, Keterangan) Values (?, ?)", {nama, keterangan});
    return fx.db().lastInsertId();
}

inline qint64 addSatuan(Fixture& fx, const QString& nama, const QString& keterangan = QString())
{
    fx.db().execute("Insert Into Satuan (nm_satuan, Keterangan) Values (?, ?)", {nama, keterangan});
    return fx.db().lastInsertId();
}

inline qint64 addBarang(Fixture& fx, const QString& nama, qint64 idKategori, qint64 idSatuan)
{
    fx.db().execute("Insert Into Barang (nm_barang, id_kategori, id_satuan, stok, harga_beli, harga_jual) "
                    "Values (?, ?, ?, 7, 1000, 1200)",
                    {nama, idKategori, idSatuan});
    return fx.db().lastInsertId();
}

// Signs a user with these rights in and shows the main window.
inline fUtama& mainWindow(Fixture& fx, const QStringList& rights)
{
    fx.signIn(fx.addUser(QStringLiteral("Kasir"), QStringLiteral("1"), rights), QStringLiteral("Kasir"));
    fUtama& w = fUtama::instance();
    w.show();
    w.activateWindow();
    if (!QTest::qWaitForWindowActive(&w)) qWarning("the main window is not active");
    return w;
}

// The product window as the menu item "Data Produk" opens it.
inline fBarang& openProductWindow(Fixture& fx, const QStringList& moreRights = {})
{
    fUtama& w = mainWindow(fx, QStringList{QStringLiteral("Data Produk")} + moreRights);
    w.ui.mDataProduk->trigger();
    if (!fBarang::exists()) qFatal("the product window did not open");
    return fBarang::instance();
}

// One column of every row of a list.
inline QStringList column(const gui::ListView* lv, int col = 0)
{
    QStringList out;
    for (int r = 0; r < lv->count(); ++r) out << lv->text(r, col);
    return out;
}

// Types over the whole text of a box, as a user who selected it would.
inline void retype(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
    else
        QTest::keyClicks(box, text);
}

inline QStringList captions(const gui::ListView* lv)
{
    QStringList out;
    for (const gui::Column& c : lv->listModel()->columns()) out << c.caption;
    return out;
}

// A double-click on a row (or on the empty list when it has no rows).
inline void doubleClickRow(gui::ListView* lv, int row = 0)
{
    const QPoint p = row < lv->count() ? lv->visualRect(lv->listModel()->index(row, 0)).center() : QPoint(5, 5);
    QTest::mouseDClick(lv->viewport(), Qt::LeftButton, Qt::NoModifier, p);
}

// n products "Produk 00001", "Produk 00002", ... of one category and unit,
// in the order of their keys.
inline void addManyBarang(Fixture& fx, int n, qint64 idKategori, qint64 idSatuan)
{
    fx.db().execute("With Recursive N(i) As (Select 1 Union All Select i + 1 From N Where i < ?) "
                    "Insert Into Barang (nm_barang, id_kategori, id_satuan, stok, harga_beli, harga_jual) "
                    "Select printf('Produk %05d', i), ?, ?, 5, 1005, 1200 From N",
                    {n, idKategori, idSatuan});
}

// A double-click on a row as the user sees it, the mouse pointer moved over
// it first; when the list's window is not the active one, the press makes
// it active before the list gets the click.
inline void doubleClickSeenRow(gui::ListView* lv, int row)
{
    const QPoint p = lv->visualRect(lv->listModel()->index(row, 0)).center();
    QCursor::setPos(lv->viewport()->mapToGlobal(p));
    QTest::mouseDClick(lv->viewport(), Qt::LeftButton, Qt::NoModifier, p);
}

// Types text into box key by key as a keyboard of its script would, any
// letter (QTest::keyClicks takes Latin-1 only).
inline void typeText(QWidget* box, const QString& text)
{
    for (const QString& key : keysOf(text)) {
        const QChar c = key.at(0);
        const int code = c.unicode() == ' ' ? Qt::Key_Space : c.unicode() < 128 && c.isLetter()
                                                                  ? Qt::Key_A + (c.toUpper().unicode() - 'A')
                                                                  : Qt::Key_unknown;
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, key);
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, key);
        QApplication::sendEvent(box, &release);
    }
}

// A name stored (column "tersimpan"), then another typed into a window
// ("diketik"): whether the window takes it for the name in use ("dipakai").
// Letter case never makes a name new, in any script, exactly as the name
// search ignores it; anything else does, a trailing blank too. One row of
// each case for each of jendela (column "jendela"), named "jendela: case".
inline void barisHurufBesarKecil(const QStringList& jendela)
{
    QTest::addColumn<QString>("jendela");
    QTest::addColumn<QString>("tersimpan");
    QTest::addColumn<QString>("diketik");
    QTest::addColumn<bool>("dipakai");
    const struct {
        const char* kasus;
        const char* tersimpan;
        const char* diketik;
        bool dipakai;
    } kasus[] = {
        {"ascii", "Kopi Susu", "KOPI SUSU", true},
        {"latin accents", "café susu", "CAFÉ SUSU", true},
        {"cyrillic", "молоко", "МОЛОКО", true},
        {"greek final sigma", "ΟΔΟΣ", "οδος", true},
        {"trailing blank", "café susu", "CAFÉ SUSU ", false},
        {"sharp s is not ss", "straße", "STRASSE", false},
        {"other letter", "cafe susu", "CAFÉ SUSU", false},
    };
    for (const QString& j : jendela)
        for (const auto& k : kasus)
            QTest::addRow("%s: %s", qPrintable(j), k.kasus)
                << j << QString::fromUtf8(k.tersimpan) << QString::fromUtf8(k.diketik) << k.dipakai;
}

// A text another program stored that a QString does not give back as it is
// (column "tersimpan", its bytes): a leading U+FEFF, a byte that is not
// UTF-8. "lain": what another till stores over it after a window loaded it,
// shown in the boxes as the text before; empty: nothing. One row of each case
// for each of jendela ("jendela") and each column of kolom ("kolom").
inline void barisTeksTersimpan(const QStringList& jendela, const QStringList& kolom)
{
    QTest::addColumn<QString>("jendela");
    QTest::addColumn<QString>("kolom");
    QTest::addColumn<QByteArray>("tersimpan");
    QTest::addColumn<QByteArray>("lain");
    const struct {
        const char* kasus;
        QByteArray tersimpan, lain;
    } kasus[] = {
        {"leading U+FEFF", "\xEF\xBB\xBFKopi", {}},
        {"not UTF-8", "Ko\xFFpi", {}},
        {"U+FEFF dropped by another till", "\xEF\xBB\xBFKopi", "Kopi"},
        {"another byte that is not UTF-8 stored by another till", "Ko\xFFpi", "Ko\xFEpi"},
    };
    for (const QString& j : jendela)
        for (const QString& c : kolom)
            for (const auto& k : kasus)
                QTest::addRow("%s: %s: %s", qPrintable(j), qPrintable(c), k.kasus) << j << c << k.tersimpan << k.lain;
}

// Column kolom of row id of tabel (key kunci) written as TEXT of these bytes,
// whatever they are, as another program may store it; and read back as its
// stored bytes.
inline void tulisBytes(Fixture& fx, const QString& tabel, const QString& kunci, const QString& kolom, qint64 id,
                       const QByteArray& bytes)
{
    const QByteArray sql =
        ("Update " + tabel + " Set " + kolom + " = CAST(? AS TEXT) Where " + kunci + " = ?").toUtf8();
    fx.db().execute(sql.constData(), {bytes, id});
}

inline QByteArray bacaBytes(Fixture& fx, const QString& tabel, const QString& kunci, const QString& kolom, qint64 id)
{
    const QByteArray sql = ("Select CAST(" + kolom + " AS BLOB) From " + tabel + " Where " + kunci + " = ?").toUtf8();
    return fx.db().query(sql.constData(), {id}).fields(0).value().toByteArray();
}

inline void clickRow(gui::ListView* lv, int row)
{
    QTest::mouseClick(lv->viewport(), Qt::LeftButton, Qt::NoModifier,
                      lv->visualRect(lv->listModel()->index(row, 0)).center());
}

}  // namespace test

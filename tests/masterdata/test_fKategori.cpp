// The category and unit editors, twins that differ only in their table and
// texts: every case runs on both, through the main window's menu items.
#include "masterdata/fKategori.h"
#include "masterdata/fSatuan.h"
#include "tests/masterdata/MasterData.h"
#include "tests/support/TestMain.h"

#include <QScrollBar>

using namespace Module1;
using test::column;

namespace {

// What tells the two windows apart.
struct Twin {
    QString akses;            // the access name
    QString table, idColumn, nameColumn;
    QString caption, label1, frame2;
    QStringList columns;
    int icon;
    QString word;             // "Kategori" / "Satuan" in the messages
    QAction* (*item)(fUtama&);
    qint64 (*add)(test::Fixture&, const QString&, const QString&);
    QString diubahLain;       // a change another workstation stored meanwhile
};

const Twin kKategori{"Data Kategori", "Kategori", "id_kategori", "nm_kategori", "Data Kategori", "Kategori Produk",
                     "[ Data Kategori ]", {"Kategori", "Keterangan", "ID Kategori"}, 7, "Kategori",
                     [](fUtama& w) { return w.ui.mKategori; }, test::addKategori,
                     "Data kategori ini telah diubah di komputer lain. Data yang tersimpan sekarang ditampilkan; "
                     "ubah lagi bila perlu, lalu simpan."};
const Twin kSatuan{"Data Satuan", "Satuan", "id_satuan", "nm_satuan", "Data Satuan", "Nama Satuan",
                   "[ Data Satuan ]", {"Satuan", "Keterangan", "ID Satuan"}, 1, "Satuan",
                   [](fUtama& w) { return w.ui.mSatuan; }, test::addSatuan,
                   "Data satuan ini telah diubah di komputer lain. Data yang tersimpan sekarang ditampilkan; "
                   "ubah lagi bila perlu, lalu simpan."};

// Opens the editor through its menu item and runs fn in it while it is shown
// modal; fn closes it, or it is closed after fn.
template <class F>
void withEditor(test::Fixture& fx, const Twin& t, std::function<void(F&)> fn)
{
    fUtama& w = test::mainWindow(fx, {t.akses});
    bool shown = false;
    fx.whenShown<F>([&](F& f) {
        shown = true;
        QVERIFY(f.isShownModal());
        fn(f);
        if (!f.isUnloaded()) QTest::keyClick(f.ui.Text1, Qt::Key_Escape);
    });
    t.item(w)->trigger();
    QVERIFY(shown);
    QVERIFY(!F::exists());
}

QString stored(test::Fixture& fx, const Twin& t, qint64 id, int field)
{
    const QByteArray sql = ("Select " + t.nameColumn + ", Keterangan From " + t.table + " Where " + t.idColumn + " = ?").toUtf8();
    return fx.db().query(sql.constData(), {id}).fields(field).toString();
}

template <class F>
void addByKeys(const Twin& t)
{
    test::Fixture fx;
    const qint64 first = t.add(fx, "Lama", "");
    withEditor<F>(fx, t, [&](F& f) {
        QCOMPARE(f.windowTitle(), t.caption);
        QCOMPARE(f.ui.Label1->text(), t.label1);
        QCOMPARE(f.ui.Frame2->title(), t.frame2);
        QCOMPARE(test::captions(f.ui.ListView1), t.columns);
        QVERIFY(f.ui.ListView1->isColumnHidden(2));
        QCOMPARE(column(f.ui.ListView1), QStringList{"Lama"});
        QCOMPARE(f.ui.ListView1->text(0, 2), QString::number(first));
        QCOMPARE(f.ui.ListView1->listModel()->row(0).icon, t.icon);

        // Name, Enter, description, Enter.
        QTest::keyClicks(f.ui.Text1, "Baru");
        QTest::keyClick(f.ui.Text1, Qt::Key_Return);
        QCOMPARE(test::focusName(&f), QStringLiteral("Text2"));
        QTest::keyClicks(f.ui.Text2, "dari 'toko'");
        QTest::keyClick(f.ui.Text2, Qt::Key_Return);
        QVERIFY(fx.messages.empty());
        QCOMPARE(column(f.ui.ListView1), (QStringList{"Lama", "Baru"}));
        QCOMPARE(column(f.ui.ListView1, 1), (QStringList{"", "dari 'toko'"}));
        QVERIFY(f.ui.Text1->text().isEmpty() && f.ui.Text2->toPlainText().isEmpty());
        QCOMPARE(test::focusName(&f), QStringLiteral("Text1"));
    });
    QCOMPARE(fx.count(t.table), qint64(2));
    QCOMPARE(stored(fx, t, first + 1, 0), QStringLiteral("Baru"));
    QCOMPARE(stored(fx, t, first + 1, 1), QStringLiteral("dari 'toko'"));
}

template <class F>
void refusals(const Twin& t)
{
    test::Fixture fx;
    t.add(fx, "Makanan", "");
    withEditor<F>(fx, t, [&](F& f) {
        // No name: Enter in the description box says so.
        f.ui.Text2->setFocus();
        QTest::keyClick(f.ui.Text2, Qt::Key_Return);
        QCOMPARE(fx.messageTexts(), QStringList{"Nama " + t.word + " Harus Diisi!"});
        QCOMPARE(fx.messages[0].title, QStringLiteral("Info"));
        QCOMPARE(fx.messages[0].icon, gui::Icon::Information);
        QCOMPARE(test::focusName(&f), QStringLiteral("Text1"));

        // A name in use, in another letter case.
        fx.messages.clear();
        QTest::keyClicks(f.ui.Text1, "MAKANAN");
        QTest::keyClicks(f.ui.Text2, "x");
        f.ui.Command1->click();
        QCOMPARE(fx.messageTexts(), QStringList{t.word + " MAKANAN sudah ada! Masukkan " + t.word + " yang lain!"});
        QCOMPARE(fx.messages[0].title, QStringLiteral("Informasi"));
        QCOMPARE(f.ui.Text1->text(), QStringLiteral("MAKANAN"));
        QCOMPARE(f.ui.Text2->toPlainText(), QStringLiteral("x"));
        QCOMPARE(test::focusName(&f), QStringLiteral("Text1"));
    });
    QCOMPARE(fx.count(t.table), qint64(1));
}

template <class F>
void changes(const Twin& t)
{
    test::Fixture fx;
    const qint64 a = t.add(fx, "Makanan", "ringan");
    const qint64 b = t.add(fx, "Minuman", "dingin");
    withEditor<F>(fx, t, [&](F& f) {
        // A change may take another row's name; there is no question.
        test::doubleClickRow(f.ui.ListView1, 1);
        QCOMPARE(f.ui.Text1->text(), QStringLiteral("Minuman"));
        QCOMPARE(f.ui.Text2->toPlainText(), QStringLiteral("dingin"));
        f.ui.Text1->setText("Makanan");
        f.ui.Command1->click();
        QVERIFY(fx.messages.empty());
        QCOMPARE(column(f.ui.ListView1), (QStringList{"Makanan", "Makanan"}));
        QVERIFY(f.ui.Text1->text().isEmpty());

        // Enter on a row loads nothing: only a double-click does.
        f.ui.ListView1->selectRow(0);
        QTest::keyClick(f.ui.ListView1, Qt::Key_Return);
        QVERIFY(f.ui.Text1->text().isEmpty() && f.ui.Text2->toPlainText().isEmpty());

        // Loaded and saved unchanged: stored again, boxes emptied.
        test::doubleClickRow(f.ui.ListView1, 0);
        QCOMPARE(f.ui.Text2->toPlainText(), QStringLiteral("ringan"));
        f.ui.Command1->click();
        QVERIFY(fx.messages.empty() && f.ui.Text1->text().isEmpty());

        // A row that has gone meanwhile: nothing happens, nothing is said.
        test::doubleClickRow(f.ui.ListView1, 0);
        const QByteArray del = ("Delete From " + t.table + " Where " + t.idColumn + " = ?").toUtf8();
        fx.db().execute(del.constData(), {a});
        f.ui.Text1->setText("Roti");
        f.ui.Command1->click();
        QVERIFY(fx.messages.empty());
        QCOMPARE(f.ui.Text1->text(), QStringLiteral("Roti"));
        QCOMPARE(fx.count(t.table), qint64(1));
    });
    QCOMPARE(stored(fx, t, b, 0), QStringLiteral("Makanan"));
    QCOMPARE(fx.count(t.table), qint64(1));
}

// A name added beside a stored one: refused as in use or stored, as
// test::barisHurufBesarKecil says.
template <class F>
void nameInAnotherLetterCase(const Twin& t, const QString& tersimpan, const QString& diketik, bool dipakai)
{
    test::Fixture fx;
    t.add(fx, tersimpan, "");
    withEditor<F>(fx, t, [&](F& f) {
        test::typeText(f.ui.Text1, diketik);
        QTest::keyClick(f.ui.Text1, Qt::Key_Return);
        QTest::keyClick(f.ui.Text2, Qt::Key_Return);
        const QStringList pesan{t.word + " " + diketik + " sudah ada! Masukkan " + t.word + " yang lain!"};
        QCOMPARE(fx.messageTexts(), dipakai ? pesan : QStringList{});
        QCOMPARE(f.ui.Text1->text(), dipakai ? diketik : QString());
        QCOMPARE(column(f.ui.ListView1), dipakai ? QStringList{tersimpan} : (QStringList{tersimpan, diketik}));
    });
    QCOMPARE(fx.count(t.table), qint64(dipakai ? 1 : 2));
}

// Another till changes the row this one changes: before the double-click,
// the row loads as stored then; after it, the save stores nothing, says so
// and shows the stored row, and a save from there stores.
template <class F>
void changeKeepsWhatAnotherTillStored(const Twin& t, const QString& kapan, const QString& nama,
                                      const QString& keterangan)
{
    test::Fixture fx;
    const qint64 a = t.add(fx, "Makanan", "ringan");
    t.add(fx, "Minuman", "dingin");
    const QByteArray ubah =
        ("Update " + t.table + " Set " + t.nameColumn + " = ?, Keterangan = ? Where " + t.idColumn + " = ?").toUtf8();
    const auto tillLain = [&] { fx.db().execute(ubah.constData(), {nama, keterangan, a}); };
    withEditor<F>(fx, t, [&](F& f) {
        if (kapan == "before the double-click") {
            tillLain();
            test::doubleClickRow(f.ui.ListView1, 0);
            QCOMPARE(f.ui.Text1->text(), nama);
            QCOMPARE(f.ui.Text2->toPlainText(), keterangan);
        } else {
            test::doubleClickRow(f.ui.ListView1, 0);
            QCOMPARE(f.ui.Text2->toPlainText(), QStringLiteral("ringan"));
            tillLain();
            f.ui.Text1->setText("Makanan Ringan");
            f.ui.Command1->click();
            QCOMPARE(fx.messageTexts(), QStringList{t.diubahLain});
            QCOMPARE(fx.messages[0].icon, gui::Icon::Exclamation);
            QCOMPARE(stored(fx, t, a, 0), nama);
            QCOMPARE(stored(fx, t, a, 1), keterangan);
            // Still loaded, with the stored row, in the boxes and in the list.
            QCOMPARE(f.ui.Text1->text(), nama);
            QCOMPARE(f.ui.Text2->toPlainText(), keterangan);
            QCOMPARE(column(f.ui.ListView1), (QStringList{nama, "Minuman"}));
            QCOMPARE(column(f.ui.ListView1, 1), (QStringList{keterangan, "dingin"}));
            fx.messages.clear();
        }
        f.ui.Text1->setText("Makanan Ringan");
        f.ui.Command1->click();
        QVERIFY(fx.messages.empty());
        QVERIFY(f.ui.Text1->text().isEmpty());
    });
    QCOMPARE(stored(fx, t, a, 0), QStringLiteral("Makanan Ringan"));
    QCOMPARE(stored(fx, t, a, 1), keterangan);
    QCOMPARE(fx.count(t.table), qint64(2));
}

// A row holding a text another program stored, which a QString does not give
// back as it is (test::barisTeksTersimpan): loaded, it shows the text as
// read; changed and saved, it stores what the boxes hold and says nothing.
// Changed by another till after the load (lain), even to a text that shows
// the same, the save stores nothing, says so and loads the stored row, and a
// save from there stores.
template <class F>
void changeOfATextNotAsRead(const Twin& t, const QString& kolom, const QByteArray& tersimpan, const QByteArray& lain)
{
    test::Fixture fx;
    const qint64 a = t.add(fx, "Makanan", "ringan");
    const QString k = kolom == "nama" ? t.nameColumn : kolom;
    const int isian = kolom == "nama" ? 0 : 1;
    test::tulisBytes(fx, t.table, t.idColumn, k, a, tersimpan);
    const auto kotak = [](F& f) { return QStringList{f.ui.Text1->text(), f.ui.Text2->toPlainText()}; };
    QStringList disimpan;
    withEditor<F>(fx, t, [&](F& f) {
        test::doubleClickRow(f.ui.ListView1, 0);
        QCOMPARE(kotak(f)[isian], QString::fromUtf8(tersimpan));
        if (!lain.isEmpty()) {
            test::tulisBytes(fx, t.table, t.idColumn, k, a, lain);
            f.ui.Text2->setPlainText("manis");
            f.ui.Command1->click();
            QCOMPARE(fx.messageTexts(), QStringList{t.diubahLain});
            QCOMPARE(test::bacaBytes(fx, t.table, t.idColumn, k, a), lain);
            QCOMPARE(kotak(f)[isian], QString::fromUtf8(lain));
            fx.messages.clear();
        }
        f.ui.Text2->setPlainText("manis");
        disimpan = kotak(f);
        f.ui.Command1->click();
        QVERIFY(fx.messages.empty());
        QVERIFY(f.ui.Text1->text().isEmpty());
    });
    QCOMPARE((QStringList{stored(fx, t, a, 0), stored(fx, t, a, 1)}), disimpan);
    QCOMPARE(fx.count(t.table), qint64(1));
}

template <class F>
void emptyAndLongLists(const Twin& t)
{
    test::Fixture fx;
    withEditor<F>(fx, t, [&](F& f) {
        // An empty table: an empty list, on which a double-click empties the boxes.
        QCOMPARE(f.ui.ListView1->count(), 0);
        f.ui.Text1->setText("Roti");
        f.ui.Text2->setPlainText("tawar");
        test::doubleClickRow(f.ui.ListView1);
        QVERIFY(f.ui.Text1->text().isEmpty() && f.ui.Text2->toPlainText().isEmpty());
    });
    QCOMPARE(fx.count(t.table), qint64(0));
    for (int i = 0; i < 40; ++i) t.add(fx, QStringLiteral("Nama %1").arg(i), "");
    withEditor<F>(fx, t, [&](F& f) {
        QScrollBar* bar = f.ui.ListView1->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());
        QCOMPARE(f.ui.ListView1->selectedRow(), 0);
    });
}

}  // namespace

class FKategoriTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void addByKeys()
    {
        ::addByKeys<fKategori>(kKategori);
        ::addByKeys<fSatuan>(kSatuan);
    }
    void refusals()
    {
        ::refusals<fKategori>(kKategori);
        ::refusals<fSatuan>(kSatuan);
    }
    void changes()
    {
        ::changes<fKategori>(kKategori);
        ::changes<fSatuan>(kSatuan);
    }
    void nameInAnotherLetterCase_data() { test::barisHurufBesarKecil({"Kategori", "Satuan"}); }
    void nameInAnotherLetterCase()
    {
        QFETCH(QString, jendela);
        QFETCH(QString, tersimpan);
        QFETCH(QString, diketik);
        QFETCH(bool, dipakai);
        if (jendela == "Kategori")
            ::nameInAnotherLetterCase<fKategori>(kKategori, tersimpan, diketik, dipakai);
        else
            ::nameInAnotherLetterCase<fSatuan>(kSatuan, tersimpan, diketik, dipakai);
    }
    void changeKeepsWhatAnotherTillStored_data()
    {
        QTest::addColumn<QString>("jendela");
        QTest::addColumn<QString>("kapan");
        QTest::addColumn<QString>("nama");         // what the other till stores
        QTest::addColumn<QString>("keterangan");
        for (const char* j : {"Kategori", "Satuan"}) {
            QTest::addRow("%s: description, after the load", j) << j << "after the load" << "Makanan" << "ringan dan berat";
            QTest::addRow("%s: letter case of the name, after the load", j)
                << j << "after the load" << "MAKANAN" << "ringan";
            QTest::addRow("%s: description, before the double-click", j)
                << j << "before the double-click" << "Makanan" << "ringan dan berat";
        }
    }
    void changeKeepsWhatAnotherTillStored()
    {
        QFETCH(QString, jendela);
        QFETCH(QString, kapan);
        QFETCH(QString, nama);
        QFETCH(QString, keterangan);
        if (jendela == "Kategori")
            ::changeKeepsWhatAnotherTillStored<fKategori>(kKategori, kapan, nama, keterangan);
        else
            ::changeKeepsWhatAnotherTillStored<fSatuan>(kSatuan, kapan, nama, keterangan);
    }
    void changeOfATextNotAsRead_data() { test::barisTeksTersimpan({"Kategori", "Satuan"}, {"nama", "Keterangan"}); }
    void changeOfATextNotAsRead()
    {
        QFETCH(QString, jendela);
        QFETCH(QString, kolom);
        QFETCH(QByteArray, tersimpan);
        QFETCH(QByteArray, lain);
        if (jendela == "Kategori")
            ::changeOfATextNotAsRead<fKategori>(kKategori, kolom, tersimpan, lain);
        else
            ::changeOfATextNotAsRead<fSatuan>(kSatuan, kolom, tersimpan, lain);
    }
    void emptyAndLongLists()
    {
        ::emptyAndLongLists<fKategori>(kKategori);
        ::emptyAndLongLists<fSatuan>(kSatuan);
    }
};

SARVEL_TEST_MAIN(FKategoriTest)
#include "test_fKategori.moc"

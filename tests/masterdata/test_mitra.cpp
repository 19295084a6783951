// The supplier and customer editors and their lookups, driven through the real
// windows. The two editors are twins, and so are the two lookups: each test
// runs for both (data rows "Supplier" and "Customer").
#include "core/Module1.h"
#include "masterdata/fCustomer.h"
#include "masterdata/fDaftarCustomer.h"
#include "masterdata/fDaftarSupplier.h"
#include "masterdata/fSupplier.h"
#include "shell/fUtama.h"
#include "tests/masterdata/MasterData.h"
#include "tests/support/Fixture.h"
#include "tests/support/GantiDatabase.h"
#include "tests/support/TestMain.h"
#include "transactions/fSales.h"
#include "transactions/fSupply.h"

#include <QHeaderView>
#include <QMdiSubWindow>
#include <QToolBar>

using namespace Module1;

namespace {

// What tells the twins apart, as the user sees it.
struct Kembar {
    QString tabel, kunci, kolomNama;
    QString judulEditor, judulDaftar, akses;
    QString judulNama, idEditor, idDaftar;
    QString pesanKosong, pesanAdaAwal, pesanAdaAkhir;
    QString diubahLain;   // a change another workstation stored meanwhile
};

const QString kDiubahLainAkhir = QStringLiteral(" ini telah diubah di komputer lain. Data yang tersimpan sekarang "
                                                "ditampilkan; ubah lagi bila perlu, lalu simpan.");

const Kembar kSupplier{"Supplier", "id_supplier", "nm_supplier",
                       "Data Supplier", "Daftar Supplier", "Data Supplier",
                       "Nama Supplier", "ID Supplier", "ID Supplier",
                       "Nama Supplier Harus Diisi!", "Nama Supplier ", " sudah ada! Masukkan Nama Supplier yang lain!",
                       "Data supplier" + kDiubahLainAkhir};
const Kembar kCustomer{"Customer", "id_customer", "nm_customer",
                       "Data Pelanggan", "Daftar Pelanggan", "Data Kustomer",
                       "Nama Pelanggan", "ID Pelanggan", "ID Customer",
                       "Nama Pelanggan Harus Diisi!", "Nama Customer ", " sudah ada! Masukkan Nama Pelanggan yang lain!",
                       "Data pelanggan" + kDiubahLainAkhir};

void addKembar()
{
    QTest::addColumn<QString>("tabel");
    QTest::newRow("Supplier") << "Supplier";
    QTest::newRow("Customer") << "Customer";
}

// Runs body<Editor, Lookup, AskingWindow>(twin) for the twin of the current data row.
template <class F>
void untukKembar(F body)
{
    QFETCH(QString, tabel);
    if (tabel == QLatin1String("Supplier"))
        body.template operator()<fSupplier, fDaftarSupplier, fSupply>(kSupplier);
    else
        body.template operator()<fCustomer, fDaftarCustomer, fSales>(kCustomer);
}

// The id the lookup hands back into the asking window.
qint64 idMitra(const fSupply& f)
{
    return f.idSupplier;
}
qint64 idMitra(const fSales& f)
{
    return f.idCustomer;
}

qint64 tambahMitra(test::Fixture& fx, const Kembar& k, qint64 id, const QVariant& nama, const QString& kota = "Kota")
{
    const QByteArray sql = ("Insert Into " + k.tabel + " (" + k.kunci + ", " + k.kolomNama +
                            ", Alamat, Kota, Kode_Pos, Telepon) Values (?, ?, ?, ?, ?, ?)").toUtf8();
    fx.db().execute(sql.constData(), {id, nama, "Jl. " + nama.toString(), kota, "12345", "021"});
    return id;
}

// Every row of the table in key order: name | Alamat | Kota | Kode_Pos | Telepon,
// a missing value shown as <null>.
QStringList isiTabel(test::Fixture& fx, const Kembar& k)
{
    const QByteArray sql = ("Select " + k.kolomNama + ", Alamat, Kota, Kode_Pos, Telepon From " + k.tabel +
                            " Order By " + k.kunci).toUtf8();
    db::Recordset r = fx.db().query(sql.constData());
    QStringList out;
    for (; !r.eof(); r.moveNext()) {
        QStringList f;
        for (int i = 0; i < 5; ++i) f << (r(i).isNull() ? QStringLiteral("<null>") : r(i).toString());
        out << f.join(" | ");
    }
    return out;
}

QStringList kolom(gui::ListView* lv, int col)
{
    QStringList out;
    for (int r = 0; r < lv->count(); ++r) out << lv->text(r, col);
    return out;
}

void dobelKlik(gui::ListView* lv, int row)
{
    const QRect r = lv->visualRect(lv->model()->index(row, 0));
    QVERIFY(r.isValid());
    QTest::mouseDClick(lv->viewport(), Qt::LeftButton, {}, r.center());
}

// A double-click on the list below its last row.
void dobelKlikKosong(gui::ListView* lv)
{
    QTest::mouseDClick(lv->viewport(), Qt::LeftButton, {}, QPoint(5, lv->viewport()->height() - 3));
}

template <class W>
W& bukaEditor()
{
    W& w = W::instance();
    w.showModeless();
    return w;
}

}  // namespace

class MitraTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // ------------------------------------------------------------ editors

    void addByKeyboardThenChange_data() { addKembar(); }
    void addByKeyboardThenChange()
    {
        untukKembar([]<class W, class D, class A>(const Kembar& k) {
            test::Fixture fx;
            tambahMitra(fx, k, 1, "Toko Lama");
            W& w = bukaEditor<W>();

            QCOMPARE(w.windowTitle(), k.judulEditor);
            QCOMPARE(test::focusName(&w), QStringLiteral("Text1"));
            auto* lv = w.ui.ListView1;
            QCOMPARE(lv->count(), 1);
            QCOMPARE(lv->selectedRow(), 0);
            const auto& cols = lv->listModel()->columns();
            QCOMPARE(cols.size(), size_t(6));
            QCOMPARE(cols[0].caption, k.judulNama);
            QCOMPARE(cols[5].caption, k.idEditor);
            QCOMPARE(cols[2].twips, 3000);
            QVERIFY(lv->isColumnHidden(5));

            // Enter moves from box to box and saves from the last one; the
            // city and post code stay empty; special characters go in as typed.
            QTest::keyClicks(w.ui.Text1, "Toko 'Maju' 100%_");
            QTest::keyClick(w.ui.Text1, Qt::Key_Return);
            QCOMPARE(test::focusName(&w), QStringLiteral("Text2"));
            QTest::keyClicks(w.ui.Text2, "Jl. \"Mawar\" No. 5");
            QTest::keyClick(w.ui.Text2, Qt::Key_Return);
            QTest::keyClick(w.ui.Text3, Qt::Key_Return);
            QTest::keyClick(w.ui.Text4, Qt::Key_Return);
            QCOMPARE(test::focusName(&w), QStringLiteral("Text5"));
            QVERIFY(fx.count(k.tabel) == 1);   // Enter before the last box saves nothing
            QTest::keyClicks(w.ui.Text5, "0812-333");
            QTest::keyClick(w.ui.Text5, Qt::Key_Return);

            QVERIFY(fx.messages.empty());
            QCOMPARE(isiTabel(fx, k), (QStringList{"Toko Lama | Jl. Toko Lama | Kota | 12345 | 021",
                                                   "Toko 'Maju' 100%_ | Jl. \"Mawar\" No. 5 |  |  | 0812-333"}));
            for (QLineEdit* t : {w.ui.Text1, w.ui.Text2, w.ui.Text3, w.ui.Text4, w.ui.Text5}) QVERIFY(t->text().isEmpty());
            QCOMPARE(kolom(lv, 0), (QStringList{"Toko Lama", "Toko 'Maju' 100%_"}));
            QCOMPARE(kolom(lv, 2), (QStringList{"Kota", ""}));
            QCOMPARE(lv->text(1, 5), QStringLiteral("2"));
            QCOMPARE(lv->selectedRow(), 0);
            QCOMPARE(test::focusName(&w), QStringLiteral("Text1"));

            // A double-click loads the row; a change may take the name of another row.
            dobelKlik(lv, 1);
            QCOMPARE(w.ui.Text1->text(), QStringLiteral("Toko 'Maju' 100%_"));
            QCOMPARE(w.ui.Text2->text(), QStringLiteral("Jl. \"Mawar\" No. 5"));
            QCOMPARE(w.ui.Text5->text(), QStringLiteral("0812-333"));
            QCOMPARE(test::focusName(&w), QStringLiteral("Text1"));
            w.ui.Text1->setText("TOKO LAMA");
            w.ui.Text3->setText("Bandung");
            QTest::mouseClick(w.ui.Command1, Qt::LeftButton);
            QVERIFY(fx.messages.empty());
            QCOMPARE(isiTabel(fx, k), (QStringList{"Toko Lama | Jl. Toko Lama | Kota | 12345 | 021",
                                                   "TOKO LAMA | Jl. \"Mawar\" No. 5 | Bandung |  | 0812-333"}));
            QCOMPARE(kolom(lv, 0), (QStringList{"Toko Lama", "TOKO LAMA"}));
            QVERIFY(w.ui.Text1->text().isEmpty());

            // A row changed while keeping its name; after that a save adds again.
            dobelKlik(lv, 0);
            w.ui.Text4->setText("40111");
            QTest::mouseClick(w.ui.Command1, Qt::LeftButton);
            QCOMPARE(isiTabel(fx, k).first(), QStringLiteral("Toko Lama | Jl. Toko Lama | Kota | 40111 | 021"));
            w.ui.Text1->setText("Baru");
            QTest::mouseClick(w.ui.Command1, Qt::LeftButton);
            QCOMPARE(fx.count(k.tabel), qint64(3));
            QVERIFY(fx.messages.empty());

            // Esc closes the window without a question.
            QTest::keyClick(w.ui.Text2, Qt::Key_Escape);
            QVERIFY(!W::exists());
            QVERIFY(fx.messages.empty());
        });
    }

    void refusals_data() { addKembar(); }
    void refusals()
    {
        untukKembar([]<class W, class D, class A>(const Kembar& k) {
            test::Fixture fx;
            tambahMitra(fx, k, 1, "Toko Lama");
            W& w = bukaEditor<W>();

            // No name at all.
            w.ui.Text2->setText("Jl. Kenanga");
            w.ui.Text2->setFocus();
            QTest::mouseClick(w.ui.Command1, Qt::LeftButton);
            QCOMPARE(fx.messageTexts(), QStringList{k.pesanKosong});
            QCOMPARE(fx.messages[0].title, QStringLiteral("Info"));
            QCOMPARE(fx.messages[0].icon, gui::Icon::Information);
            QCOMPARE(test::focusName(&w), QStringLiteral("Text1"));
            QCOMPARE(fx.count(k.tabel), qint64(1));

            // A name in use, in another letter case: refused, the boxes keep their texts.
            fx.messages.clear();
            QTest::keyClicks(w.ui.Text1, "tOKO lama");
            QTest::keyClick(w.ui.Text5, Qt::Key_Return);
            QCOMPARE(fx.messageTexts(), QStringList{k.pesanAdaAwal + "tOKO lama" + k.pesanAdaAkhir});
            QCOMPARE(fx.messages[0].title, QStringLiteral("Informasi"));
            QCOMPARE(fx.messages[0].icon, gui::Icon::Information);
            QCOMPARE(test::focusName(&w), QStringLiteral("Text1"));
            QCOMPARE(w.ui.Text1->text(), QStringLiteral("tOKO lama"));
            QCOMPARE(w.ui.Text2->text(), QStringLiteral("Jl. Kenanga"));
            QCOMPARE(fx.count(k.tabel), qint64(1));
            QCOMPARE(w.ui.ListView1->count(), 1);

            // A name of blanks is a name.
            fx.messages.clear();
            w.ui.Text1->setText("   ");
            QTest::mouseClick(w.ui.Command1, Qt::LeftButton);
            QVERIFY(fx.messages.empty());
            QCOMPARE(isiTabel(fx, k).last(), QStringLiteral("    | Jl. Kenanga |  |  | "));
        });
    }

    void changeReachesLargeIdsAndGoneRows_data() { addKembar(); }
    void changeReachesLargeIdsAndGoneRows()
    {
        untukKembar([]<class W, class D, class A>(const Kembar& k) {
            test::Fixture fx;
            const qint64 besar = 5'000'000'000;
            tambahMitra(fx, k, 40000, "Pertama");
            tambahMitra(fx, k, besar, "Kedua");
            W& w = bukaEditor<W>();
            auto* lv = w.ui.ListView1;
            QCOMPARE(kolom(lv, 5), (QStringList{"40000", "5000000000"}));

            // The id read back from the list reaches the row, whatever its size.
            dobelKlik(lv, 1);
            w.ui.Text3->setText("Medan");
            QTest::mouseClick(w.ui.Command1, Qt::LeftButton);
            QCOMPARE(isiTabel(fx, k).last(), QStringLiteral("Kedua | Jl. Kedua | Medan | 12345 | 021"));
            QCOMPARE(fx.count(k.tabel), qint64(2));

            // The loaded row is deleted meanwhile: the save does nothing and says nothing.
            dobelKlik(lv, 0);
            const QByteArray del = ("Delete From " + k.tabel + " Where " + k.kunci + " = 40000").toUtf8();
            fx.db().execute(del.constData());
            w.ui.Text1->setText("Ganti");
            QTest::mouseClick(w.ui.Command1, Qt::LeftButton);
            QVERIFY(fx.messages.empty());
            QCOMPARE(fx.count(k.tabel), qint64(1));
            QCOMPARE(w.ui.Text1->text(), QStringLiteral("Ganti"));
            QCOMPARE(w.ui.Text2->text(), QStringLiteral("Jl. Pertama"));
            QCOMPARE(lv->count(), 2);   // the list is refilled only by a completed save

            // Enter on a row loads nothing; only a double-click does.
            w.ui.Text1->clear();
            lv->setFocus();
            QTest::keyClick(lv, Qt::Key_Down);
            QTest::keyClick(lv, Qt::Key_Return);
            QVERIFY(w.ui.Text1->text().isEmpty());
        });
    }

    // A name added beside a stored one: refused as in use or stored, as
    // test::barisHurufBesarKecil says.
    void nameInAnotherLetterCase_data() { test::barisHurufBesarKecil({"Supplier", "Customer"}); }
    void nameInAnotherLetterCase()
    {
        QFETCH(QString, jendela);
        QFETCH(QString, tersimpan);
        QFETCH(QString, diketik);
        QFETCH(bool, dipakai);
        const auto jalankan = [&]<class W>(const Kembar& k) {
            test::Fixture fx;
            tambahMitra(fx, k, 1, tersimpan);
            W& w = bukaEditor<W>();
            test::typeText(w.ui.Text1, diketik);
            QTest::mouseClick(w.ui.Command1, Qt::LeftButton);
            QCOMPARE(fx.messageTexts(), dipakai ? QStringList{k.pesanAdaAwal + diketik + k.pesanAdaAkhir} : QStringList{});
            QCOMPARE(w.ui.Text1->text(), dipakai ? diketik : QString());
            QCOMPARE(kolom(w.ui.ListView1, 0), dipakai ? QStringList{tersimpan} : (QStringList{tersimpan, diketik}));
            QCOMPARE(fx.count(k.tabel), qint64(dipakai ? 1 : 2));
        };
        if (jendela == "Supplier")
            jalankan.operator()<fSupplier>(kSupplier);
        else
            jalankan.operator()<fCustomer>(kCustomer);
    }

    // Another till changes the telephone of the row this one changes the
    // address of: changed before the double-click, the row loads as stored
    // then; after it, the save stores nothing, says so and shows the stored
    // row, and a save from there stores.
    void changeKeepsWhatAnotherTillStored_data()
    {
        QTest::addColumn<QString>("tabel");
        QTest::addColumn<bool>("setelahDimuat");
        for (const char* t : {"Supplier", "Customer"}) {
            QTest::addRow("%s: after the load", t) << t << true;
            QTest::addRow("%s: after the list was read, before the double-click", t) << t << false;
        }
    }
    void changeKeepsWhatAnotherTillStored()
    {
        QFETCH(bool, setelahDimuat);
        untukKembar([&]<class W, class D, class A>(const Kembar& k) {
            test::Fixture fx;
            tambahMitra(fx, k, 1, "Toko Lama");
            tambahMitra(fx, k, 2, "Toko Dua");
            const QByteArray telepon = ("Update " + k.tabel + " Set Telepon = ? Where " + k.kunci + " = 1").toUtf8();
            fx.db().execute(telepon.constData(), {"0271-111"});
            W& w = bukaEditor<W>();
            auto* lv = w.ui.ListView1;
            const auto tillLain = [&] { fx.db().execute(telepon.constData(), {"0271-999"}); };

            if (setelahDimuat) {
                dobelKlik(lv, 0);
                QCOMPARE(w.ui.Text5->text(), QStringLiteral("0271-111"));
                tillLain();
                w.ui.Text2->setText("Jl. Baru");
                QTest::mouseClick(w.ui.Command1, Qt::LeftButton);
                QCOMPARE(fx.messageTexts(), QStringList{k.diubahLain});
                QCOMPARE(fx.messages[0].icon, gui::Icon::Exclamation);
                QCOMPARE(isiTabel(fx, k).first(), QStringLiteral("Toko Lama | Jl. Toko Lama | Kota | 12345 | 0271-999"));
                // Still loaded, with the stored row, in the boxes and in the list.
                QCOMPARE(w.ui.Text2->text(), QStringLiteral("Jl. Toko Lama"));
                QCOMPARE(w.ui.Text5->text(), QStringLiteral("0271-999"));
                QCOMPARE(kolom(lv, 4), (QStringList{"0271-999", "021"}));
                fx.messages.clear();
            } else {
                tillLain();
                dobelKlik(lv, 0);
                QCOMPARE(w.ui.Text5->text(), QStringLiteral("0271-999"));
            }
            w.ui.Text2->setText("Jl. Baru");
            QTest::mouseClick(w.ui.Command1, Qt::LeftButton);
            QVERIFY(fx.messages.empty());
            QCOMPARE(isiTabel(fx, k), (QStringList{"Toko Lama | Jl. Baru | Kota | 12345 | 0271-999",
                                                   "Toko Dua | Jl. Toko Dua | Kota | 12345 | 021"}));
            QVERIFY(w.ui.Text1->text().isEmpty());
        });
    }

    // A row holding a text another program stored, which a QString does not
    // give back as it is (test::barisTeksTersimpan): loaded, it shows the
    // text as read; changed and saved, it stores what the boxes hold and says
    // nothing. Changed by another till after the load (lain), even to a text
    // that shows the same, the save stores nothing, says so and loads the
    // stored row, and a save from there stores.
    void changeOfATextNotAsRead_data() { test::barisTeksTersimpan({"Supplier", "Customer"}, {"nama", "Kota"}); }
    void changeOfATextNotAsRead()
    {
        QFETCH(QString, jendela);
        QFETCH(QString, kolom);
        QFETCH(QByteArray, tersimpan);
        QFETCH(QByteArray, lain);
        const auto jalankan = [&]<class W>(const Kembar& k) {
            test::Fixture fx;
            tambahMitra(fx, k, 1, "Toko Lama");
            const QString nmKolom = kolom == "nama" ? k.kolomNama : kolom;
            test::tulisBytes(fx, k.tabel, k.kunci, nmKolom, 1, tersimpan);
            W& w = bukaEditor<W>();
            QLineEdit* isian = kolom == "nama" ? w.ui.Text1 : w.ui.Text3;
            dobelKlik(w.ui.ListView1, 0);
            QCOMPARE(isian->text(), QString::fromUtf8(tersimpan));
            if (!lain.isEmpty()) {
                test::tulisBytes(fx, k.tabel, k.kunci, nmKolom, 1, lain);
                w.ui.Text5->setText("0271-999");
                QTest::mouseClick(w.ui.Command1, Qt::LeftButton);
                QCOMPARE(fx.messageTexts(), QStringList{k.diubahLain});
                QCOMPARE(test::bacaBytes(fx, k.tabel, k.kunci, nmKolom, 1), lain);
                QCOMPARE(isian->text(), QString::fromUtf8(lain));
                QCOMPARE(w.ui.Text5->text(), QStringLiteral("021"));
                fx.messages.clear();
            }
            w.ui.Text5->setText("0271-999");
            QStringList disimpan;
            for (QLineEdit* t : {w.ui.Text1, w.ui.Text2, w.ui.Text3, w.ui.Text4, w.ui.Text5}) disimpan << t->text();
            QTest::mouseClick(w.ui.Command1, Qt::LeftButton);
            QVERIFY(fx.messages.empty());
            QCOMPARE(isiTabel(fx, k), QStringList{disimpan.join(" | ")});
            QVERIFY(w.ui.Text1->text().isEmpty());
        };
        if (jendela == "Supplier")
            jalankan.operator()<fSupplier>(kSupplier);
        else
            jalankan.operator()<fCustomer>(kCustomer);
    }

    // Another database put in use (the three ways) while a row of the one
    // before is loaded, whose key names another row in the new one: the row
    // is forgotten with the boxes, the list shows the new database's rows,
    // and a save adds a row there and changes none.
    void anotherDatabaseForgetsTheLoadedRow_data() { test::barisCaraGanti(); }
    void anotherDatabaseForgetsTheLoadedRow()
    {
        QFETCH(int, cara);
        const auto jalankan = [&]<class W>(const Kembar& k, const QString& namaA, const QString& namaB) {
            test::Fixture fx;
            tambahMitra(fx, k, 1, namaA);
            const QString lain = test::buatDatabaseLain(fx, QStringLiteral("lain.db"), [&](db::Connection& c) {
                const QByteArray sql = ("Insert Into " + k.tabel + " (" + k.kunci + ", " + k.kolomNama +
                                        ", Alamat, Kota) Values (?, ?, ?, 'Solo')").toUtf8();
                c.execute(sql.constData(), {1, namaB, "Jl. Slamet Riyadi"});
                c.execute(sql.constData(), {2, "Kedua di B", ""});
            });
            W& w = bukaEditor<W>();
            auto* lv = w.ui.ListView1;
            dobelKlik(lv, 0);
            QCOMPARE(w.ui.Text1->text(), namaA);

            test::gantiDatabase(fx, test::CaraGanti(cara), lain);
            if (QTest::currentTestFailed()) return;
            fx.messages.clear();
            for (QLineEdit* t : {w.ui.Text1, w.ui.Text2, w.ui.Text3, w.ui.Text4, w.ui.Text5})
                QVERIFY(t->text().isEmpty());
            const bool reset = test::CaraGanti(cara) == test::CaraGanti::Reset;
            QCOMPARE(kolom(lv, 0), reset ? QStringList{} : (QStringList{namaB, "Kedua di B"}));
            const QString dipakai = test::CaraGanti(cara) == test::CaraGanti::Lokasi ? lain : fx.dbPath();
            if (reset) {
                // The emptied database gets a row from another till.
                const QByteArray sql = ("Insert Into " + k.tabel + " (" + k.kolomNama + ") Values (?)").toUtf8();
                fx.db().execute(sql.constData(), {namaB});
                fx.closeDb();
            }

            const QStringList sebelum = test::isiSemuaTabel(dipakai);
            QTest::keyClicks(w.ui.Text1, "Toko Baru");
            QTest::mouseClick(w.ui.Command1, Qt::LeftButton);
            QVERIFY(fx.messages.empty());
            // Every row stored before is there as it was; the one row more is the new one.
            const auto tanpaUrutan = [](QStringList baris) {
                baris.removeIf([](const QString& b) { return b.startsWith("sqlite_sequence|"); });
                return baris;
            };
            QStringList tambahan = tanpaUrutan(test::isiSemuaTabel(dipakai));
            for (const QString& b : tanpaUrutan(sebelum)) QVERIFY2(tambahan.removeOne(b), qPrintable(b));
            QCOMPARE(tambahan.size(), qsizetype(1));
            QVERIFY2(tambahan[0].startsWith(k.tabel + "|") && tambahan[0].endsWith("|Toko Baru||||"),
                     qPrintable(tambahan[0]));
            QCOMPARE(kolom(lv, 0).last(), QStringLiteral("Toko Baru"));
        };
        jalankan.operator()<fSupplier>(kSupplier, "CV Sumber", "PT Lain");
        if (QTest::currentTestFailed()) return;
        jalankan.operator()<fCustomer>(kCustomer, "Budi", "Siti");
    }

    // What the user typed when another database is put in use: a new row
    // being typed holds no key and stays, to be added to the database in
    // use; a loaded row whose boxes were changed is emptied and named in the
    // one notice; one changed and changed back goes without a word.
    void anotherDatabaseAndWhatWasTyped_data()
    {
        test::barisCaraGanti({"new row typed", "loaded row changed", "loaded row changed back"});
    }
    void anotherDatabaseAndWhatWasTyped()
    {
        QFETCH(int, kasus);
        QFETCH(int, cara);
        const auto jalankan = [&]<class W>(const Kembar& k, const QString& isian) {
            test::Fixture fx;
            tambahMitra(fx, k, 1, "Di A");
            const QString lain = test::buatDatabaseLain(fx, QStringLiteral("lain.db"), [&](db::Connection& c) {
                c.execute(("Insert Into " + k.tabel + " (" + k.kunci + ", " + k.kolomNama + ") Values (7, 'Di B')")
                              .toUtf8()
                              .constData());
            });
            W& w = bukaEditor<W>();
            const QList<QLineEdit*> kotak{w.ui.Text1, w.ui.Text2, w.ui.Text3, w.ui.Text4, w.ui.Text5};
            if (kasus == 0) {
                QTest::keyClicks(w.ui.Text1, "Toko Baru");
                QTest::keyClicks(w.ui.Text2, "Jl. Baru");
            } else {
                dobelKlik(w.ui.ListView1, 0);
                QCOMPARE(w.ui.Text2->text(), QStringLiteral("Jl. Di A"));
                QTest::keyClicks(w.ui.Text2, " 9");
                if (kasus == 2) {
                    QTest::keyClick(w.ui.Text2, Qt::Key_Backspace);
                    QTest::keyClick(w.ui.Text2, Qt::Key_Backspace);
                }
            }

            test::gantiDatabase(fx, test::CaraGanti(cara), lain, kasus == 1 ? 1 : 0);
            if (QTest::currentTestFailed()) return;
            if (kasus == 1)
                QCOMPARE(fx.lastMessage(), "Data " + isian +
                                               " yang sedang diisi belum disimpan dan telah dikosongkan. "
                                               "Silahkan isi kembali.");
            const bool reset = test::CaraGanti(cara) == test::CaraGanti::Reset;
            QCOMPARE(kolom(w.ui.ListView1, 0), reset ? QStringList{} : QStringList{"Di B"});
            if (kasus != 0) {
                for (QLineEdit* t : kotak) QVERIFY(t->text().isEmpty());
                return;
            }
            QCOMPARE(w.ui.Text1->text(), QStringLiteral("Toko Baru"));
            QCOMPARE(w.ui.Text2->text(), QStringLiteral("Jl. Baru"));
            fx.messages.clear();
            QTest::mouseClick(w.ui.Command1, Qt::LeftButton);
            QVERIFY2(fx.messages.empty(), qPrintable(fx.messageTexts().join(" | ")));
            QCOMPARE(kolom(w.ui.ListView1, 0).last(), QStringLiteral("Toko Baru"));
            if (test::CaraGanti(cara) == test::CaraGanti::Lokasi) return;   // the database in use is lain
            QStringList harap = reset ? QStringList{} : QStringList{"Di B | <null> | <null> | <null> | <null>"};
            harap << "Toko Baru | Jl. Baru |  |  | ";
            QCOMPARE(isiTabel(fx, k), harap);
        };
        jalankan.operator()<fSupplier>(kSupplier, "Supplier");
        if (QTest::currentTestFailed()) return;
        jalankan.operator()<fCustomer>(kCustomer, "Pelanggan");
    }

    void doubleClickOnEmptyListEmptiesBoxes_data() { addKembar(); }
    void doubleClickOnEmptyListEmptiesBoxes()
    {
        untukKembar([]<class W, class D, class A>(const Kembar& k) {
            test::Fixture fx;
            W& w = bukaEditor<W>();
            QCOMPARE(w.ui.ListView1->count(), 0);
            w.ui.Text1->setText("Nama");
            w.ui.Text4->setText("123");
            dobelKlikKosong(w.ui.ListView1);
            QVERIFY(w.ui.Text1->text().isEmpty());
            QVERIFY(w.ui.Text4->text().isEmpty());
            // Still adding: the next save makes a new row.
            w.ui.Text1->setText("Satu");
            QTest::mouseClick(w.ui.Command1, Qt::LeftButton);
            QCOMPARE(isiTabel(fx, k), QStringList{"Satu |  |  |  | "});
        });
    }

    void layoutFollowsTheWindow()
    {
        test::Fixture fx;
        fSupplier& w = bukaEditor<fSupplier>();
        // At the designed size the rules give back the designed layout.
        QCOMPARE(w.size(), QSize(553, 348));
        QCOMPARE(w.ui.Frame1->geometry(), QRect(3, 3, 547, 310));
        QCOMPARE(w.ui.Frame2->size(), QSize(535, 145));
        QCOMPARE(w.ui.ListView1->size(), QSize(523, 121));
        QCOMPARE(w.ui.Command2->pos(), QPoint(470, 318));
        w.resize(900, 600);
        const int lebarDaftar = w.ui.ListView1->width();
        QVERIFY(lebarDaftar > 700);
        QCOMPARE(w.ui.Frame2->width() - w.ui.ListView1->width(), gui::Twips(180));
        QCOMPARE(w.ui.Command2->x() + w.ui.Command2->width(), w.ui.Frame1->x() + w.ui.Frame1->width());
        QCOMPARE(w.ui.Command2->y(), w.ui.Frame1->y() + w.ui.Frame1->height() + gui::Twips(75));
        QCOMPARE(w.ui.Label3->y(), w.ui.Command2->y());
        // Too small for the layout: the sizes that would be negative stay.
        w.resize(20, 20);
        QCOMPARE(w.ui.ListView1->width(), lebarDaftar);
    }

    void menuAndToolbarOpenTheEditors()
    {
        test::Fixture fx;
        const qint64 id = fx.addUser("Budi", "1", {"Data Supplier"});
        fx.signIn(id, "Budi");
        fUtama& u = fUtama::instance();
        u.show();

        u.ui.mSupplier->trigger();
        QVERIFY(fSupplier::exists());
        QVERIFY(fSupplier::instance().subWindow() != nullptr);   // a child of the main window
        QVERIFY(fSupplier::instance().isVisible());
        QCOMPARE(fSupplier::instance().size(), QSize(553, 348));   // the child window opens at the designed size
        QVERIFY(!fSupplier::instance().isShownModal());
        QCOMPARE(modeForm, QString());

        // No right "Data Kustomer": the toolbar's "Pelanggan" is refused.
        u.ui.ButtonPelanggan->trigger();
        QCOMPARE(fx.messageTexts(), QStringList{"Anda tidak diijinkan untuk mengakses menu ini!"});
        QVERIFY(!fCustomer::exists() || !fCustomer::instance().isVisible());

        fx.db().execute("Insert Into Akses (Id_User, Akses) Values (?, 'Data Kustomer')", {id});
        u.ui.ButtonPelanggan->trigger();
        QVERIFY(fCustomer::instance().isVisible());
        QCOMPARE(fCustomer::instance().windowTitle(), QStringLiteral("Data Pelanggan"));
        QCOMPARE(u.ui.mdiArea->subWindowList().size(), 2);
    }

    // ------------------------------------------------------------ lookups

    void lookupListsAndSearches_data() { addKembar(); }
    void lookupListsAndSearches()
    {
        untukKembar([]<class W, class D, class A>(const Kembar& k) {
            test::Fixture fx;
            tambahMitra(fx, k, 1, "Toko Abadi");
            tambahMitra(fx, k, 2, "CV Maju_Jaya");
            tambahMitra(fx, k, 3, "O'Brien 100%");
            tambahMitra(fx, k, 4, QVariant());   // a row without a name
            tambahMitra(fx, k, 5, "Majujaya");

            fx.whenShown<D>([&](D& d) {
                auto* lv = d.ui.ListView1;
                QCOMPARE(d.windowTitle(), k.judulDaftar);
                QCOMPARE(kolom(lv, 0), (QStringList{"Toko Abadi", "CV Maju_Jaya", "O'Brien 100%", "", "Majujaya"}));
                QCOMPARE(lv->selectedRow(), 0);
                const auto& cols = lv->listModel()->columns();
                QCOMPARE(cols[0].caption, k.judulNama);
                QCOMPARE(cols[5].caption, k.idDaftar);
                QCOMPARE(cols[1].twips, 3000);
                QCOMPARE(cols[2].twips, 2000);
                QVERIFY(lv->isColumnHidden(5));

                const struct {
                    const char* kata;
                    QStringList hasil;
                } kasus[] = {
                    {"abadi", {"Toko Abadi"}},                                  // any letter case, anywhere
                    {"maju_", {"CV Maju_Jaya", "Majujaya"}},                    // "_" is any one character
                    {"maju%jaya", {"CV Maju_Jaya", "Majujaya"}},                // "%" any run
                    {"'", {"O'Brien 100%"}},                                    // a quote is plain text
                    {"100%", {"O'Brien 100%"}},
                    {"", {"Toko Abadi", "CV Maju_Jaya", "O'Brien 100%", "Majujaya"}},   // every named row
                    {"zzz", {}},
                };
                for (const auto& c : kasus) {
                    d.ui.Text1->setText(QString::fromUtf8(c.kata));
                    QTest::mouseClick(d.ui.Command1, Qt::LeftButton);
                    QCOMPARE(kolom(lv, 0), c.hasil);
                    QCOMPARE(lv->selectedRow(), c.hasil.isEmpty() ? -1 : 0);
                }
                QVERIFY(fx.messages.empty());

                // Nothing listed: a double-click or Enter changes nothing.
                dobelKlikKosong(lv);
                lv->setFocus();
                QTest::keyClick(lv, Qt::Key_Return);
                // Esc does nothing here.
                QTest::keyClick(d.ui.Text1, Qt::Key_Escape);
                QTest::keyClick(lv, Qt::Key_Escape);
                QVERIFY(d.isVisible());
                QVERIFY(!d.isUnloaded());
                d.unload();   // the close box
            });
            D::instance().showModal();
            QVERIFY(!D::exists());
            QVERIFY(fx.messages.empty());
        });
    }

    void lookupHandsBack_data()
    {
        QTest::addColumn<QString>("tabel");
        QTest::addColumn<QString>("cara");
        QTest::addColumn<QString>("nama");   // handed back; empty: nothing
        for (const char* t : {"Supplier", "Customer"}) {
            QTest::addRow("%s: Enter at opening", t) << t << "enter at opening" << "Pertama";
            QTest::addRow("%s: search, Enter", t) << t << "search, enter" << "Kedua";
            QTest::addRow("%s: double-click", t) << t << "double-click" << "Kedua";
            QTest::addRow("%s: close box", t) << t << "close box" << "";
        }
    }
    void lookupHandsBack()
    {
        QFETCH(QString, cara);
        QFETCH(QString, nama);
        untukKembar([&]<class W, class D, class A>(const Kembar& k) {
            test::Fixture fx;
            const qint64 besar = 5'000'000'000;
            tambahMitra(fx, k, 1, "Pertama");
            tambahMitra(fx, k, besar, "Kedua");
            A& minta = A::instance();
            minta.showModeless();

            fx.whenShown<D>([&](D& d) {
                auto* lv = d.ui.ListView1;
                const bool supplier = k.tabel == QLatin1String("Supplier");
                QCOMPARE(test::focusName(&d), supplier ? QStringLiteral("Text1") : QStringLiteral("ListView1"));
                if (cara == "enter at opening") {
                    // Supplier: the first Enter searches (every row) and moves to
                    // the list; customer: the list has the focus already.
                    if (supplier) {
                        QTest::keyClick(d.ui.Text1, Qt::Key_Return);
                        QVERIFY(!d.isUnloaded());
                        QCOMPARE(test::focusName(&d), QStringLiteral("ListView1"));
                    }
                    QTest::keyClick(lv, Qt::Key_Return);
                } else if (cara == "search, enter") {
                    d.ui.Text1->setFocus();
                    QTest::keyClicks(d.ui.Text1, "KEDUA");
                    QTest::keyClick(d.ui.Text1, Qt::Key_Return);
                    QCOMPARE(kolom(lv, 0), QStringList{"Kedua"});
                    QCOMPARE(test::focusName(&d), supplier ? QStringLiteral("ListView1") : QStringLiteral("Text1"));
                    QVERIFY(!d.isUnloaded());
                    QTest::keyClick(lv, Qt::Key_Return);
                } else if (cara == "double-click") {
                    dobelKlik(lv, 1);
                } else {
                    d.unload();
                }
            });
            D::instance().showModal();

            QVERIFY(!D::exists());
            QVERIFY(fx.messages.empty());
            QCOMPARE(minta.ui.Text2->text(), nama);
            QCOMPARE(idMitra(minta), nama.isEmpty() ? 0 : nama == "Pertama" ? 1 : besar);
        });
    }

    void lookupSearchErrorIsReported()
    {
        test::Fixture fx;
        tambahMitra(fx, kSupplier, 1, "Toko");
        fx.whenShown<fDaftarSupplier>([&](fDaftarSupplier& d) {
            fx.db().execute("Drop Table Supplier");   // the search's table is gone
            d.ui.Text1->setText(QStringLiteral("Toko"));
            QTest::mouseClick(d.ui.Command1, Qt::LeftButton);
            QCOMPARE(fx.messages.size(), size_t(1));
            QVERIFY2(fx.messages[0].text.startsWith("Nomor Error : -2147217900\rDeskripsi Error : "),
                     qPrintable(fx.messages[0].text));
            QCOMPARE(fx.messages[0].title, QString());
            QCOMPARE(fx.messages[0].icon, gui::Icon::None);
            QCOMPARE(d.ui.ListView1->count(), 0);
            QVERIFY(d.isVisible());
            d.unload();
        });
        fDaftarSupplier::instance().showModal();
    }
};

SARVEL_TEST_MAIN(MitraTest)
#include "test_mitra.moc"

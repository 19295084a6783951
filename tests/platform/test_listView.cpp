// A list filled by keys: it reads the rows it draws or is asked for, a page
// at a time, and nothing else; it keeps what a list of rows does (selection,
// scrolling to the end, icons, colours, hidden columns); and a fetch that
// fails is told once, never in a loop, with the list emptied. Type-ahead in
// it lands where QTreeView's own search lands in a list holding the same
// rows, reading the rest of one page and the rows its finder names.
#include "core/Pesan.h"
#include "platform/ui/ListView.h"
#include "tests/support/Fixture.h"
#include "tests/support/TestMain.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>

#include <algorithm>
#include <map>
#include <set>
#include <random>

using namespace test;

namespace {

constexpr qint64 kDasar = 5000000000;   // keys beyond 32 bits

std::vector<qint64> kunciDari(int n)
{
    std::vector<qint64> k;
    for (int i = 0; i < n; ++i) k.push_back(kDasar + 3 * qint64(i));
    return k;
}

// Rows for the keys asked, in reverse order; every seventh key has no row;
// the keys the fetch was asked for, call by call, in calls.
gui::ListModel::FetchRows ambil(std::vector<std::vector<qint64>>& calls)
{
    return [&calls](const std::vector<qint64>& keys, const gui::ListModel::RowSink& put) {
        calls.push_back(keys);
        for (auto it = keys.rbegin(); it != keys.rend(); ++it) {
            const qint64 k = *it;
            if ((k - kDasar) / 3 % 7 == 6) continue;
            put(k, gui::ListModel::Row{{QStringLiteral("baris %1").arg(k), QStringLiteral("x"), QString::number(k)},
                                       k % 2 ? 2 : 1, k % 2 ? QColor(Qt::red) : QColor()});
        }
    };
}

void siapkan(gui::ListView& lv)
{
    lv.setColumns({{QStringLiteral("Nama"), 2000}, {QStringLiteral("Lain"), 1000}, {QStringLiteral("Kunci"), 0}});
    const QIcon satu = lv.style()->standardIcon(QStyle::SP_FileIcon);
    const QIcon dua = lv.style()->standardIcon(QStyle::SP_DirIcon);
    lv.setIcons({satu, dua});
    lv.resize(400, 300);
}

void tampil(gui::ListView& lv)
{
    lv.show();
    QVERIFY(QTest::qWaitForWindowExposed(&lv));
    QApplication::processEvents();
}

// A table in memory standing for the database behind a list filled by keys:
// its rows by key; the fetch gives a row's name first (none for the keys in
// tanpaBaris), the finder every row from a key on (more than match: the list
// compares). Each counts what it is asked.
struct Tabel {
    std::map<qint64, QString> nama;
    std::set<qint64> tanpaBaris;
    std::vector<std::vector<qint64>> ambilan;
    int pencarian = 0;

    gui::ListModel::FetchRows ambil()
    {
        return [this](const std::vector<qint64>& keys, const gui::ListModel::RowSink& put) {
            ambilan.push_back(keys);
            for (qint64 k : keys) {
                const auto it = nama.find(k);
                if (it != nama.end() && !tanpaBaris.count(k))
                    put(k, gui::ListModel::Row{{it->second, QStringLiteral("x"), QString::number(k)}, 1});
            }
        };
    }
    gui::ListModel::FindByPrefix cari()
    {
        return [this](const QString&, qint64 from, int limit) {
            ++pencarian;
            std::vector<gui::ListModel::PrefixMatch> out;
            for (auto it = nama.lower_bound(from); it != nama.end() && int(out.size()) < limit; ++it)
                out.push_back({it->first, it->second});
            return out;
        };
    }
    size_t kunciDiambil() const
    {
        size_t n = 0;
        for (const auto& a : ambilan) n += a.size();
        return n;
    }
};

}  // namespace

class ListViewTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsOnlyTheRowsItDrawsOrIsAskedFor()
    {
        Fixture fx;
        std::vector<std::vector<qint64>> calls;
        const std::vector<qint64> kunci = kunciDari(10000);
        gui::ListView lv;
        siapkan(lv);
        lv.setKeys(kunci, ambil(calls));
        tampil(lv);

        // The first screen: the first page, once, however often it is painted.
        QCOMPARE(lv.count(), 10000);
        QCOMPARE(lv.selectedRow(), 0);
        lv.viewport()->repaint();
        QCOMPARE(calls.size(), size_t(1));
        QCOMPARE(calls[0], std::vector<qint64>(kunci.begin(), kunci.begin() + gui::ListModel::kPageRows));
        QVERIFY(lv.isColumnHidden(2));

        // A row read far down: its page only; its cells, icon and colour as
        // the fetch gave them, whatever the order it gave them in.
        const int r = 9003;
        QCOMPARE(lv.text(r, 0), QStringLiteral("baris %1").arg(kunci[r]));
        QCOMPARE(lv.text(r, 2), QString::number(kunci[r]));
        QCOMPARE(lv.key(r), kunci[r]);
        const QModelIndex i = lv.listModel()->index(r, 0);
        QCOMPARE(lv.listModel()->data(i, Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
        QVERIFY(!lv.listModel()->data(i, Qt::DecorationRole).value<QIcon>().isNull());
        QCOMPARE(lv.text(r + 1, 0), QStringLiteral("baris %1").arg(kunci[r + 1]));
        QCOMPARE(calls.size(), size_t(2));
        QCOMPARE(calls[1].front(), kunci[size_t(r / gui::ListModel::kPageRows * gui::ListModel::kPageRows)]);
        // A key the fetch found no row for: empty cells, the list goes on.
        QCOMPARE(lv.text(6, 0), QString());
        QCOMPARE(lv.text(7, 0), QStringLiteral("baris %1").arg(kunci[7]));

        // Filled again, scrolled to its end: the last rows are read, not the
        // ones scrolled past (the first row gives the rows' height).
        calls.clear();
        lv.setKeys(kunci, ambil(calls), true);
        QApplication::processEvents();
        lv.viewport()->repaint();
        QCOMPARE(lv.verticalScrollBar()->value(), lv.verticalScrollBar()->maximum());
        QCOMPARE(lv.selectedRow(), 0);
        QVERIFY(!calls.empty());
        QVERIFY(calls.size() <= 3);
        for (const auto& c : calls) QVERIFY(c.front() == kunci[0] || c.back() >= kunci[9000]);

        // Rows added afterwards replace the keys: a list of rows again.
        lv.addRows({gui::ListModel::Row{{QStringLiteral("satu")}, 1}});
        QCOMPARE(lv.count(), 1);
        QCOMPARE(lv.text(0, 0), QStringLiteral("satu"));
        QVERIFY(fx.messages.empty());
    }

    // Keys of a database no longer in use: every list filled by keys empties
    // itself without a word and says so; a list of rows stays.
    void dropAllKeysEmptiesEveryListOfKeys()
    {
        Fixture fx;
        std::vector<std::vector<qint64>> calls;
        gui::ListView kunci, baris;
        siapkan(kunci);
        kunci.setKeys(kunciDari(600), ambil(calls));
        QCOMPARE(kunci.text(0, 0), QStringLiteral("baris %1").arg(kDasar));
        baris.addRows({gui::ListModel::Row{{QStringLiteral("satu")}, 1}});
        QSignalSpy buangKunci(&kunci, &gui::ListView::keysDropped), buangBaris(&baris, &gui::ListView::keysDropped);

        gui::ListModel::dropAllKeys();
        QCOMPARE(kunci.count(), 0);
        QCOMPARE(buangKunci.count(), 1);
        QCOMPARE(baris.count(), 1);
        QCOMPARE(buangBaris.count(), 0);
        QApplication::processEvents();
        QCOMPARE(calls.size(), size_t(1));
        QVERIFY(fx.messages.empty());
    }

    void aFailedFetchIsToldOnceAndEmptiesTheList_data()
    {
        QTest::addColumn<bool>("caraSendiri");   // a FetchError with its own telling
        QTest::newRow("database error") << false;
        QTest::newRow("error told its own way") << true;
    }
    void aFailedFetchIsToldOnceAndEmptiesTheList()
    {
        QFETCH(bool, caraSendiri);
        Fixture fx;
        int ambilan = 0;
        gui::ListView lv;
        siapkan(lv);
        QSignalSpy gagal(&lv, &gui::ListView::keysDropped);
        lv.setKeys(kunciDari(1000), [&](const std::vector<qint64>&, const gui::ListModel::RowSink&) {
            ++ambilan;
            if (caraSendiri) throw gui::FetchError("gagal", [] { Pesan::Notice(QStringLiteral("Sendiri")); });
            throw db::Error(db::ErrorNumber::Unspecified, QStringLiteral("database disk image is malformed"), 11);
        });
        tampil(lv);
        // Painted again and read before the list has emptied itself: no new
        // fetch, no new message.
        lv.viewport()->repaint();
        QCOMPARE(lv.text(500, 0), QString());
        QApplication::processEvents();
        lv.viewport()->repaint();
        QApplication::processEvents();

        QCOMPARE(ambilan, 1);
        QCOMPARE(fx.messageTexts(),
                 QStringList{caraSendiri ? QStringLiteral("Sendiri")
                                         : Pesan::ErrorText(db::ErrorNumber::Unspecified,
                                                            QStringLiteral("database disk image is malformed"))});
        QCOMPARE(lv.count(), 0);
        QCOMPARE(gagal.count(), 1);

        // A new fill reads again.
        std::vector<std::vector<qint64>> calls;
        lv.setKeys(kunciDari(3), ambil(calls));
        QCOMPARE(lv.text(2, 0), QStringLiteral("baris %1").arg(kDasar + 6));
        QApplication::processEvents();
        QCOMPARE(lv.count(), 3);
        QCOMPARE(fx.messages.size(), size_t(1));
    }

    // A random walk of typing (new searches and keys added within the
    // interval, one key repeated, letters in both cases, the Kelvin sign,
    // the long s, é and É, rows moved to, no current row) in a list filled
    // by keys with a finder and in a list holding the same rows: after every
    // key the same row is current and selected. The table holds rows the
    // list does not (the finder names them too) and list rows the fetch
    // gives no row for (empty cells, as the list of rows holds them).
    void typeAheadLandsWhereQtsOwnSearchLands()
    {
        Fixture fx;
        KeyboardInterval interval;
        const QStringList huruf = {QStringLiteral("a"),      QStringLiteral("A"), QStringLiteral("b"),
                                   QStringLiteral("k"),      QStringLiteral("K"), QStringLiteral("\u212A"),
                                   QStringLiteral("s"),      QStringLiteral("S"), QStringLiteral("\u017F"),
                                   QStringLiteral("\u00E9"), QStringLiteral("\u00C9"), QStringLiteral("e"),
                                   QStringLiteral(" ")};
        std::mt19937 acak(20240611);
        const auto pilih = [&](int n) { return int(acak() % unsigned(n)); };
        Tabel t;
        std::vector<qint64> kunci;
        std::vector<gui::ListModel::Row> baris;
        for (int i = 0; i < 900; ++i) {
            const qint64 k = kDasar + 2 * qint64(i);
            QString nama;
            for (int n = 1 + pilih(4); n > 0; --n) nama += huruf[pilih(int(huruf.size()))];
            t.nama[k] = nama;
            if (i % 11 == 5) continue;   // in the table, not in the list
            if (i % 13 == 7) t.tanpaBaris.insert(k);
            kunci.push_back(k);
            baris.push_back({{t.tanpaBaris.count(k) ? QString() : nama}, 1});
        }
        gui::ListView diKunci, diBaris;
        siapkan(diKunci);
        siapkan(diBaris);
        diKunci.setTypeAheadFinder(t.cari());
        diKunci.setKeys(kunci, t.ambil());
        diBaris.addRows(std::move(baris));
        tampil(diKunci);
        tampil(diBaris);
        QSignalSpy dipilih(&diKunci, &gui::ListView::itemClicked);

        QString terakhir = huruf[0];
        int pindah = 0;
        for (int langkah = 0; langkah < 400; ++langkah) {
            const int r = pilih(20);
            if (r < 2) {
                const int ke = pilih(diKunci.count());
                diKunci.selectRow(ke);
                diBaris.selectRow(ke);
            } else if (r == 2) {
                diKunci.setCurrentIndex(QModelIndex());
                diBaris.setCurrentIndex(QModelIndex());
            } else {
                if (r >= 8) terakhir = huruf[pilih(int(huruf.size()))];
                const int sebelum = diKunci.selectedRow();
                typeAhead({&diKunci, &diBaris}, terakhir, r < 14);
                if (diKunci.selectedRow() != sebelum) ++pindah;
            }
            QVERIFY2(diKunci.selectedRow() == diBaris.selectedRow() &&
                         diKunci.currentIndex().row() == diBaris.currentIndex().row(),
                     qPrintable(QStringLiteral("step %1: row %2, rows list %3")
                                    .arg(langkah)
                                    .arg(diKunci.selectedRow())
                                    .arg(diBaris.selectedRow())));
        }
        // The walk moved often, and every move was told as a pick.
        QVERIFY(pindah > 100);
        QCOMPARE(dipilih.count(), pindah);
        QVERIFY(t.pencarian > 0);
    }

    // A long list: type-ahead reads the rest of the current row's page and
    // the rows the finder names, never every page; it compares the first
    // column as read now; a text no row starts with leaves the selection.
    void typeAheadReadsOnlyWhatItCompares()
    {
        Fixture fx;
        KeyboardInterval interval;
        Tabel t;
        const std::vector<qint64> kunci = kunciDari(20000);
        for (qint64 k : kunci) t.nama[k] = QStringLiteral("baris %1").arg(k);
        t.nama[kunci[15000]] = QStringLiteral("\u00C9clair");
        t.nama[kunci[17000]] = QStringLiteral("\u212Aelvin");
        gui::ListView lv;
        siapkan(lv);
        // The finder names the rows whose first letter folds as the text's.
        lv.setTypeAheadFinder([&t](const QString& awalan, qint64 from, int limit) {
            ++t.pencarian;
            std::vector<gui::ListModel::PrefixMatch> out;
            for (auto it = t.nama.lower_bound(from); it != t.nama.end() && int(out.size()) < limit; ++it)
                if (it->second.left(1).compare(awalan.left(1), Qt::CaseInsensitive) == 0)
                    out.push_back({it->first, it->second});
            return out;
        });
        lv.setKeys(kunci, t.ambil());
        tampil(lv);
        lv.setFocus();

        const auto ketikDi = [&](const QString& teks) {
            t.ambilan.clear();
            for (int i = 0; i < teks.size(); ++i) typeAhead({&lv}, teks.mid(i, 1), i == 0);
        };
        ketikDi(QStringLiteral("\u00E9c"));
        QCOMPARE(lv.selectedRow(), 15000);
        // The rest of the first page, then the row the finder named.
        QVERIFY(t.kunciDiambil() < size_t(3 * gui::ListModel::kPageRows));
        QApplication::processEvents();

        // No row starts with it: the selection stays.
        ketikDi(QStringLiteral("z"));
        QCOMPARE(lv.selectedRow(), 15000);
        QVERIFY(t.kunciDiambil() <= size_t(gui::ListModel::kPageRows));

        // "k" finds the Kelvin sign; the rows renamed meanwhile are compared
        // as they read now.
        ketikDi(QStringLiteral("k"));
        QCOMPARE(lv.selectedRow(), 17000);
        t.nama[kunci[17000]] = QStringLiteral("lain");
        t.nama[kunci[17003]] = QStringLiteral("kopi");
        ketikDi(QStringLiteral("k"));
        QCOMPARE(lv.selectedRow(), 17003);
        ketikDi(QStringLiteral("\u00E9"));
        QCOMPARE(lv.selectedRow(), 15000);
        QVERIFY(fx.messages.empty());
    }

    // A finder that fails fails the list as a failed page does: emptied,
    // told once.
    void aFailedTypeAheadReadIsToldOnce()
    {
        Fixture fx;
        KeyboardInterval interval;
        Tabel t;
        for (qint64 k : kunciDari(1000)) t.nama[k] = QStringLiteral("baris");
        gui::ListView lv;
        siapkan(lv);
        QSignalSpy gagal(&lv, &gui::ListView::keysDropped);
        lv.setTypeAheadFinder([](const QString&, qint64, int) -> std::vector<gui::ListModel::PrefixMatch> {
            throw db::Error(db::ErrorNumber::Unspecified, QStringLiteral("database disk image is malformed"), 11);
        });
        lv.setKeys(kunciDari(1000), t.ambil());
        tampil(lv);
        typeAhead({&lv}, QStringLiteral("z"), true);
        typeAhead({&lv}, QStringLiteral("y"), false);
        QApplication::processEvents();
        QCOMPARE(lv.count(), 0);
        QCOMPARE(gagal.count(), 1);
        QCOMPARE(fx.messageTexts(), QStringList{Pesan::ErrorText(db::ErrorNumber::Unspecified,
                                                                 QStringLiteral("database disk image is malformed"))});
    }

    // Keys not in ascending order (or no finder): QTreeView's own search,
    // which reads its way through the list.
    void typeAheadInAListNotInKeyOrderSearchesRowByRow()
    {
        Fixture fx;
        KeyboardInterval interval;
        Tabel t;
        std::vector<qint64> kunci = kunciDari(600);
        std::reverse(kunci.begin(), kunci.end());
        for (qint64 k : kunci) t.nama[k] = QStringLiteral("baris");
        t.nama[kunci[400]] = QStringLiteral("Zaitun");
        gui::ListView lv;
        siapkan(lv);
        lv.setTypeAheadFinder(t.cari());
        lv.setKeys(kunci, t.ambil());
        tampil(lv);
        typeAhead({&lv}, QStringLiteral("z"), true);
        QCOMPARE(lv.selectedRow(), 400);
        QCOMPARE(t.pencarian, 0);
    }
};

SARVEL_TEST_MAIN(ListViewTest)
#include "test_listView.moc"

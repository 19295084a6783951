// A list filled by keys: it reads the rows it draws or is asked for, a page
// at a time, and nothing else; it keeps what a list of rows does (selection,
// scrolling to the end, icons, colours, hidden columns); and a fetch that
// fails is told once, never in a loop, with the list emptied.
#include "core/Pesan.h"
#include "platform/ui/ListView.h"
#include "tests/support/Fixture.h"
#include "tests/support/TestMain.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>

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
};

SARVEL_TEST_MAIN(ListViewTest)
#include "test_listView.moc"

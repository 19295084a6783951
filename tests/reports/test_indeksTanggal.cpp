// The date index of the sales (Sales_tgl) that a new database gets, and the
// sales report's period list and print beside it: their key slices must still
// be read by key, not through the date index (by the date index every slice
// would look up and sort the whole period again).
#include "platform/report/DataReport.h"
#include "tests/reports/LaporanPenjualan.h"
#include "tests/reports/Pernyataan.h"
#include "tests/support/TestMain.h"

using namespace test;

class IndeksTanggalTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void periodSlicesOfTheSalesReportGoByKey()
    {
        Fixture fx;
        TokoPenjualan toko(fx);
        QCOMPARE(fx.count(QStringLiteral("sqlite_master"),
                          QStringLiteral("type = 'index' And name = 'Sales_tgl' And tbl_name = 'Sales' "
                                         "And sql Like '%(tgl_jual)'")),
                 qint64(1));

        fReportPenjualanProduk& f = bukaPenjualan(fx);
        pilihMode(f.ui.Combo1, 3);
        f.ui.DTPicker1->setDate(QDate(2024, 5, 1));
        f.ui.DTPicker2->setDate(QDate(2024, 6, 30));
        CatatPernyataan catat;
        QTest::mouseClick(f.ui.Command1, Qt::LeftButton);
        QCOMPARE(f.ui.ListView1->count(), 4);
        QTest::mouseClick(f.ui.Command3, Qt::LeftButton);
        QVERIFY(fx.messages.empty());
        rpt::CloseAllPreviews();

        // The period's slices: the statements that read sales of the period
        // by a slice size.
        const auto irisan = catat.yang({QStringLiteral("tgl_jual"), QStringLiteral("Limit")});
        QVERIFY(!irisan.empty());
        QStringList lewatIndeks;
        for (const auto& st : irisan) {
            const QString rencana = CatatPernyataan::rencana(fx.db(), st.sql).join('\n');
            qInfo("%s\n  %s", qPrintable(st.sql), qPrintable(QString(rencana).replace('\n', "\n  ")));
            if (rencana.contains(QStringLiteral("Sales_tgl")) ||
                !rencana.contains(QStringLiteral("USING INTEGER PRIMARY KEY (rowid>?)")))
                lewatIndeks << st.sql;
        }
        QVERIFY2(lewatIndeks.isEmpty(), qPrintable(lewatIndeks.join('\n')));
    }
};

SARVEL_TEST_MAIN(IndeksTanggalTest)
#include "test_indeksTanggal.moc"

// Number forms: masks, rounding and the reading of typed amounts.
#include "core/Angka.h"
#include "tests/support/TestMain.h"

#include <QVariant>

class AngkaTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives a value, a mask and the exact text Format must return: digits grouped in
    // threes with dots, and fractions rounded half away from zero.
    void masks_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("text");
        const QString m9 = QStringLiteral("###,###,###");
        // Without a 0 in the mask a zero comes out empty; a 0 in the mask forces that digit, as
        // the next two rows show.
        QTest::newRow("zero is empty") << 0.0 << m9 << QString();
        QTest::newRow("zero with 0 mask") << 0.0 << QStringLiteral("###,###,##0") << QStringLiteral("0");
        QTest::newRow("zero #.##0") << 0.0 << QStringLiteral("#.##0") << QStringLiteral("0");
        QTest::newRow("zero #,#") << 0.0 << QStringLiteral("#,#") << QString();
        QTest::newRow("thousands") << 1500.0 << m9 << QStringLiteral("1.500");
        // The mask's digit count is no limit: thirteen digits come out in full, still grouped in
        // threes.
        QTest::newRow("more digits than mask") << 1234567890123.0 << m9 << QStringLiteral("1.234.567.890.123");
        QTest::newRow("negative") << -1500.0 << m9 << QStringLiteral("-1.500");
        QTest::newRow("half away up") << 2.5 << m9 << QStringLiteral("3");
        QTest::newRow("half away down") << -2.5 << m9 << QStringLiteral("-3");
        // 0.4 rounds to 0, so it prints empty just as a zero does.
        QTest::newRow("rounds to zero") << 0.4 << m9 << QString();
        // 1000/3 is 333.33..., which rounds to 333.
        QTest::newRow("unit price 1000/3") << 1000.0 / 3 << m9 << QStringLiteral("333");
        // Whether the mask separates with a comma or a dot, the output groups with dots.
        QTest::newRow("#,# groups") << 12000.0 << QStringLiteral("#,#") << QStringLiteral("12.000");
        QTest::newRow("#.##0 groups") << 1500.0 << QStringLiteral("#.##0") << QStringLiteral("1.500");
        QTest::newRow("wide mask") << 1000000000.0 << QStringLiteral("###,###,###,###") << QStringLiteral("1.000.000.000");
    }
    // QTest runs this once per row of masks_data, fetching the columns by name.
    void masks()
    {
        QFETCH(double, value);
        QFETCH(QString, mask);
        QFETCH(QString, text);
        QCOMPARE(Angka::Format(value, mask), text);
    }

    // 9007199254740993 is 2^53+1, which a double cannot hold, so the text matches only if Format
    // keeps the integer exact; the minimum checks the sign with the largest magnitude.
    void largestAmountsAreExact()
    {
        QCOMPARE(Angka::Format(qint64(9007199254740993), QStringLiteral("###,###,###")),
                 QStringLiteral("9.007.199.254.740.993"));
        QCOMPARE(Angka::Format(std::numeric_limits<qint64>::min(), QStringLiteral("#,#")),
                 QStringLiteral("-9.223.372.036.854.775.808"));
    }

    // Rupiah adds "Rp. " before and ",-" after, and shows 0 as "0" where the bare mask gives empty
    // text; FormatOrZero does the same for a given mask.
    void rupiahAndZero()
    {
        QCOMPARE(Angka::Rupiah(0), QStringLiteral("Rp. 0,-"));
        QCOMPARE(Angka::Rupiah(1000), QStringLiteral("Rp. 1.000,-"));
        QCOMPARE(Angka::FormatOrZero(0.0, QStringLiteral("###,###,###")), QStringLiteral("0"));
    }

    void rounding()
    {
        // CInt: half to even; masks: half away from zero.
        QCOMPARE(Angka::CInt(2.5), qint64(2));
        QCOMPARE(Angka::CInt(3.5), qint64(4));
        QCOMPARE(Angka::CInt(-2.5), qint64(-2));
        QCOMPARE(Angka::CInt(2.6), qint64(3));
        QCOMPARE(Angka::RoundHalfAway(2.5), qint64(3));
        QCOMPARE(Angka::RoundHalfAway(-2.5), qint64(-3));
        // A value beyond the qint64 range is clamped to its maximum instead of overflowing.
        QCOMPARE(Angka::RoundHalfAway(1e30), std::numeric_limits<qint64>::max());
        // A stored amount: integers exact, anything else rounded as a mask rounds.
        QCOMPARE(Angka::Bulat(QVariant(qlonglong(9007199254740993))), qint64(9007199254740993));
        QCOMPARE(Angka::Bulat(QVariant(1500.75)), qint64(1501));
        QCOMPARE(Angka::Bulat(QVariant(-2.5)), qint64(-3));
        // A numeric string is read and then rounded half away: "1500.5" gives 1501; an empty
        // QVariant gives 0.
        QCOMPARE(Angka::Bulat(QVariant(QStringLiteral("1500.5"))), qint64(1501));
        QCOMPARE(Angka::Bulat(QVariant()), qint64(0));
    }

    // CIntPersen gives bagian as a percentage of dasar, rounded half to even: 25 of 200 is 12.5
    // and gives 12, while 75 of 200 is 37.5 and gives 38.
    void percentage_data()
    {
        QTest::addColumn<qint64>("bagian");
        QTest::addColumn<qint64>("dasar");
        QTest::addColumn<qint64>("persen");
        QTest::newRow("a quarter") << qint64(500) << qint64(2000) << qint64(25);
        QTest::newRow("half to even, down") << qint64(25) << qint64(200) << qint64(12);
        QTest::newRow("half to even, up") << qint64(75) << qint64(200) << qint64(38);
        QTest::newRow("negative half to even") << qint64(-25) << qint64(200) << qint64(-12);
        // 33/200 is exactly 16.5, so half to even gives 16.
        QTest::newRow("16,5 exactly") << qint64(33) << qint64(200) << qint64(16);
        QTest::newRow("below a half") << qint64(4) << qint64(1000) << qint64(0);
        // -2000 of 12000 is -16.67, which rounds to -17.
        QTest::newRow("above a half, negative") << qint64(-2000) << qint64(12000) << qint64(-17);
        // The sign follows the quotient: a positive part over a negative base gives -12.
        QTest::newRow("negative base") << qint64(25) << qint64(-200) << qint64(-12);
        // 399 of 1 is 39900, more than a 16-bit signed integer holds, so the result has to stay in
        // 64 bits.
        QTest::newRow("beyond 16 bits") << qint64(399) << qint64(1) << qint64(39900);
        // The true result, 100 times the part, lies beyond qint64; the expected value is the
        // range's limit, on both ends.
        QTest::newRow("largest amounts")
            << std::numeric_limits<qint64>::max() << qint64(1) << std::numeric_limits<qint64>::max();
        QTest::newRow("smallest amounts")
            << std::numeric_limits<qint64>::min() << qint64(1) << std::numeric_limits<qint64>::min();
        // The ratio is 1, so the answer is 100, even though the part times 100 would overflow.
        QTest::newRow("huge over huge")
            << std::numeric_limits<qint64>::max() << std::numeric_limits<qint64>::max() << qint64(100);
    }
    void percentage()
    {
        QFETCH(qint64, bagian);
        QFETCH(qint64, dasar);
        QFETCH(qint64, persen);
        QCOMPARE(Angka::CIntPersen(bagian, dasar), persen);
    }

    // Plain writes no group separators and uses a decimal comma: 1500 stays "1500", and 2.5
    // becomes "2,5".
    void plain()
    {
        QCOMPARE(Angka::Plain(1500), QStringLiteral("1500"));
        QCOMPARE(Angka::Plain(2.5), QStringLiteral("2,5"));
        QCOMPARE(Angka::Plain(-3), QStringLiteral("-3"));
    }

    // ParseNumber reads dots as thousands separators and a comma as the decimal mark, and returns
    // no value on malformed text.
    void parseNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << "1500" << true << 1500.0;
        QTest::newRow("grouped") << "1.500" << true << 1500.0;
        QTest::newRow("grouped decimals") << "1.500,25" << true << 1500.25;
        QTest::newRow("decimal comma") << "2,5" << true << 2.5;
        // Either side of the comma may be empty, but not both: "," alone fails below.
        QTest::newRow("trailing comma") << "5," << true << 5.0;
        QTest::newRow("leading comma") << ",5" << true << 0.5;
        QTest::newRow("negative") << "-3" << true << -3.0;
        QTest::newRow("zeros") << "00" << true << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("comma only") << "," << false << 0.0;
        QTest::newRow("dot only") << "." << false << 0.0;
        // Each group after a dot must have exactly three digits, so "1.2.3", "12.34" and "1.5000"
        // all fail.
        QTest::newRow("bad groups") << "1.2.3" << false << 0.0;
        QTest::newRow("double dot") << "1..5" << false << 0.0;
        QTest::newRow("two commas") << "1,2,3" << false << 0.0;
        QTest::newRow("short group") << "12.34" << false << 0.0;
        QTest::newRow("long group") << "1.5000" << false << 0.0;
        QTest::newRow("letters") << "abc" << false << 0.0;
        // Leading whitespace is not skipped: " 15" fails.
        QTest::newRow("space") << " 15" << false << 0.0;
    }
    void parseNumber()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        const auto v = Angka::ParseNumber(text);
        QCOMPARE(v.has_value(), ok);
        // The value is compared only when parsing succeeded.
        if (ok) QCOMPARE(*v, value);
    }

    // ParseWhole accepts the same grouping but no decimal comma, and fails above the qint64
    // maximum.
    void parseWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("value");
        QTest::newRow("plain") << "1500" << true << qint64(1500);
        QTest::newRow("grouped") << "1.500" << true << qint64(1500);
        QTest::newRow("millions") << "12.000.000" << true << qint64(12000000);
        QTest::newRow("zero") << "0" << true << qint64(0);
        QTest::newRow("double zero") << "00" << true << qint64(0);
        QTest::newRow("largest") << "9223372036854775807" << true << std::numeric_limits<qint64>::max();
        // One past the qint64 maximum fails instead of wrapping around.
        QTest::newRow("too large") << "9223372036854775808" << false << qint64(0);
        QTest::newRow("decimal") << "1,5" << false << qint64(0);
        QTest::newRow("dot") << "." << false << qint64(0);
        QTest::newRow("bad groups") << "1.2.3" << false << qint64(0);
        QTest::newRow("empty") << "" << false << qint64(0);
    }
    void parseWhole()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(qint64, value);
        const auto v = Angka::ParseWhole(text);
        QCOMPARE(v.has_value(), ok);
        if (ok) QCOMPARE(*v, value);
    }
};

SARVEL_TEST_MAIN(AngkaTest)
#include "test_angka.moc"

// The character rules of text boxes: what a user types or pastes passes the
// box's rule and typing limit; text the program sets is left as it is.
#include "platform/ui/Input.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

class InputTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void typedAndPastedTextPassTheRule_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pasted");   // pasted at the end, after typing
        QTest::addColumn<QString>("result");
        QTest::newRow("digits") << "digits" << 0 << "" << "1a 2" << "x3-4" << "1234";
        QTest::newRow("digits after program text") << "digits" << 0 << "0" << "5b" << "" << "05";
        QTest::newRow("no space") << "noSpace" << 0 << "" << "A B" << " C D " << "ABCD";
        QTest::newRow("dot becomes comma") << "comma" << 0 << "" << "1.5" << "2.x" << "1,52,";
        QTest::newRow("limit: a paste too long is refused") << "digits" << 4 << "" << "12" << "345" << "12";
        QTest::newRow("limit: a filtered paste may fit") << "digits" << 4 << "" << "12" << "3-x4" << "1234";
    }
    void typedAndPastedTextPassTheRule()
    {
        QFETCH(QString, rule);
        QFETCH(int, limit);
        QFETCH(QString, start);
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        QFETCH(QString, result);
        QLineEdit box;
        gui::FilterChars(&box, rule == "digits"    ? gui::rules::digits
                               : rule == "noSpace" ? gui::rules::noSpace
                                                   : gui::rules::digitsAndComma,
                         limit);
        box.setText(start);
        box.show();
        box.setFocus();
        box.end(false);
        QTest::keyClicks(&box, typed);
        if (!pasted.isEmpty()) {
            QApplication::clipboard()->setText(pasted);
            QTest::keySequence(&box, QKeySequence::Paste);
        }
        QCOMPARE(box.text(), result);
    }

    void programTextIsLeftAsItIs()
    {
        QLineEdit box;
        gui::FilterChars(&box, gui::rules::digits, 3);
        box.show();
        QTest::keyClicks(&box, "12");
        box.setText("A 12345");
        QCOMPARE(box.text(), QStringLiteral("A 12345"));
        // Typing on after it: the rule holds for what is typed, the longer text stays.
        box.end(false);
        QTest::keyClicks(&box, "x");
        QCOMPARE(box.text(), QStringLiteral("A 12345"));
        box.selectAll();
        QTest::keyClicks(&box, "9z8");
        QCOMPARE(box.text(), QStringLiteral("98"));
    }
};

SARVEL_TEST_MAIN(InputTest)
#include "test_input.moc"

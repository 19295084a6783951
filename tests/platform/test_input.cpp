// Text-box behaviours: the characters a box takes by typing and pasting, the
// typing limit, and text set by the program, which is left as it is.
#include "platform/ui/Input.h"
#include "tests/support/TestMain.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

class InputTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void typedAndPasted_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("digits") << "digits" << "a1 -2.,3" << "123";
        QTest::newRow("digits and dot") << "dot" << "a1.2,-3" << "1.23";
        QTest::newRow("dot becomes comma") << "comma" << "1.5,x" << "1,5,";
    }
    void typedAndPasted()
    {
        QFETCH(QString, rule);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        const gui::CharRule r = rule == "digits" ? gui::CharRule(gui::rules::digits)
                                : rule == "dot"  ? gui::CharRule(gui::rules::digitsAndDot)
                                                 : gui::CharRule(gui::rules::digitsAndComma);
        QLineEdit box;
        gui::FilterChars(&box, r);
        box.show();
        QTest::keyClicks(&box, typed);
        QCOMPARE(box.text(), shown);

        // Pasted in the middle: only the pasted part is filtered.
        box.setText("[]");
        box.setCursorPosition(1);
        QGuiApplication::clipboard()->setText(typed);
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box.text(), "[" + shown + "]");
        QCOMPARE(box.cursorPosition(), 1 + int(shown.size()));
    }

    void limitHoldsForTypingOnly()
    {
        QLineEdit box;
        gui::FilterChars(&box, gui::rules::digitsAndComma, 4);
        box.show();
        QTest::keyClicks(&box, "123456");
        QCOMPARE(box.text(), QStringLiteral("1234"));
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClicks(&box, ".");
        QCOMPARE(box.text(), QStringLiteral("123,"));

        // Set by the program: whole, other characters included.
        box.setText("-12345,75");
        QCOMPARE(box.text(), QStringLiteral("-12345,75"));
        box.end(false);
        QTest::keyClicks(&box, "9");   // typing cannot make it longer
        QCOMPARE(box.text(), QStringLiteral("-12345,75"));
        QTest::keyClick(&box, Qt::Key_Backspace);   // but can shorten it
        QCOMPARE(box.text(), QStringLiteral("-12345,7"));
        box.selectAll();
        QTest::keyClicks(&box, "20");
        QCOMPARE(box.text(), QStringLiteral("20"));
    }

    void limitWithoutRule()
    {
        QLineEdit box;
        gui::LimitTyping(&box, 3);
        box.show();
        QTest::keyClicks(&box, "a b c");
        QCOMPARE(box.text(), QStringLiteral("a b"));
        box.setText("panjang sekali");
        QCOMPARE(box.text(), QStringLiteral("panjang sekali"));
    }
};

SARVEL_TEST_MAIN(InputTest)
#include "test_input.moc"

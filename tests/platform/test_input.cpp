// Character rules and typing limits of text boxes: what the user types or
// pastes is filtered, what the program sets is left as it is.
#include "platform/ui/Input.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

class InputTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row feeds one typing or paste into a box with one rule, then compares the whole text.
    void typedAndPastedTextPassTheRule_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("before");   // set by the program, all selected when "sel:" leads
        QTest::addColumn<QString>("typed");    // "paste:" leads a pasted text
        QTest::addColumn<QString>("after");
        QTest::newRow("typed, digits") << "digits" << "" << "1a.,2 3" << "123";
        // Only digits of "Rp 1.500,-" pass: 1500.
        QTest::newRow("pasted, digits") << "digits" << "" << "paste:Rp 1.500,-" << "1500";
        // setText leaves the cursor at the end of "12", so the filtered "3" lands after it: 123.
        QTest::newRow("pasted at the cursor") << "digits" << "12" << "paste:x3" << "123";
        QTest::newRow("over a selection") << "digits" << "sel:0" << "7" << "7";
        // A key the rule drops is dropped whole and does not delete the selected text.
        QTest::newRow("a dropped key leaves the selection") << "digits" << "sel:0" << "a" << "0";
        QTest::newRow("a dropped paste leaves the selection") << "digits" << "sel:0" << "paste:abc" << "0";
        QTest::newRow("typed point becomes comma") << "comma" << "" << "2.5x" << "2,5";
        // Under digitsAndDot, commas and letters fall away: 1,5.0a becomes 15.0.
        QTest::newRow("point and digits") << "dot" << "" << "1,5.0a" << "15.0";
        QTest::newRow("no space") << "nospace" << "" << "a b-c" << "ab-c";
    }
    void typedAndPastedTextPassTheRule()
    {
        QFETCH(QString, rule);
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        QLineEdit box;
        gui::FilterChars(&box, rule == "digits" ? gui::rules::digits
                               : rule == "comma" ? gui::rules::digitsAndComma
                               : rule == "dot"   ? gui::rules::digitsAndDot
                                                 : gui::rules::noSpace);
        const bool select = before.startsWith("sel:");
        box.setText(select ? before.mid(4) : before);
        // Selecting all makes the typed or pasted text replace what the program set.
        if (select) box.selectAll();
        if (typed.startsWith("paste:")) {
            QApplication::clipboard()->setText(typed.mid(6));
            box.paste();
        } else {
            QTest::keyClicks(&box, typed);
        }
        QCOMPARE(box.text(), after);
    }

    void pasteInTheMiddleKeepsTheCursorAfterIt()
    {
        QLineEdit box;
        gui::FilterChars(&box, gui::rules::digits);
        box.show();
        box.setText("[]");
        box.setCursorPosition(1);
        QApplication::clipboard()->setText("a1 -2.,3");
        // "a1 -2.,3" filters to "123", inserted at 1: "[123]". The cursor ends at 1 + 3 = 4.
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box.text(), QStringLiteral("[123]"));
        QCOMPARE(box.cursorPosition(), 4);
    }

    void limitHoldsForTypingOnly()
    {
        QLineEdit box;
        // A limit of 4 characters on top of the rule.
        gui::FilterChars(&box, gui::rules::digitsAndComma, 4);
        box.show();
        QTest::keyClicks(&box, "123456");
        QCOMPARE(box.text(), QStringLiteral("1234"));
        QTest::keyClick(&box, Qt::Key_Backspace);
        // Under digitsAndComma a typed point becomes a comma, and the box has room for it after
        // the backspace.
        QTest::keyClicks(&box, ".");
        QCOMPARE(box.text(), QStringLiteral("123,"));

        // Set by the program: whole, other characters included.
        box.setText("-12345,75");
        QCOMPARE(box.text(), QStringLiteral("-12345,75"));
        // Moves the cursor to the end without selecting.
        box.end(false);
        // The text is already 9 characters, over the limit of 4, so a typed character is refused.
        QTest::keyClicks(&box, "9");   // typing cannot make it longer
        QCOMPARE(box.text(), QStringLiteral("-12345,75"));
        QTest::keyClick(&box, Qt::Key_Backspace);   // but can shorten it
        QCOMPARE(box.text(), QStringLiteral("-12345,7"));
        box.selectAll();
        // Replacing the selection with 2 characters stays within the limit.
        QTest::keyClicks(&box, "20");
        QCOMPARE(box.text(), QStringLiteral("20"));
    }

    void limitWithoutRule()
    {
        QLineEdit box;
        gui::LimitTyping(&box, 3);
        box.show();
        // With no rule only length counts: the first three characters, space included.
        QTest::keyClicks(&box, "a b c");
        QCOMPARE(box.text(), QStringLiteral("a b"));
        box.setText("panjang sekali");
        QCOMPARE(box.text(), QStringLiteral("panjang sekali"));
    }
    void pasteAndTheTypingLimit()
    {
        // A paste that would go over the limit is refused whole; filtered
        // down to fit, it is taken.
        QLineEdit box;
        gui::FilterChars(&box, gui::rules::digits, 4);
        QTest::keyClicks(&box, "12");
        QApplication::clipboard()->setText("345");
        box.paste();
        // "345" would make 5 characters against a limit of 4, so nothing is pasted.
        QCOMPARE(box.text(), QStringLiteral("12"));
        QApplication::clipboard()->setText("3-x4");
        box.paste();
        // "3-x4" filters to "34", making 4 characters, so it fits.
        QCOMPARE(box.text(), QStringLiteral("1234"));
    }

    void programTextStaysAsSet()
    {
        QLineEdit box;
        gui::FilterChars(&box, gui::rules::digits, 3);
        // The program's text keeps its minus and points despite the digits rule and the limit of
        // 3.
        box.setText("-1.030.000");
        QCOMPARE(box.text(), QStringLiteral("-1.030.000"));
        QTest::keyClick(&box, Qt::Key_End);
        QTest::keyClick(&box, Qt::Key_Backspace);   // shorter: allowed
        QCOMPARE(box.text(), QStringLiteral("-1.030.00"));
        // After the backspace the text is still longer than 3, so typing adds nothing.
        QTest::keyClicks(&box, "5");                 // longer than 3: refused
        QCOMPARE(box.text(), QStringLiteral("-1.030.00"));
        box.clear();
        QTest::keyClicks(&box, "12345");
        // Typed into an empty box, the limit stops at 3 digits.
        QCOMPARE(box.text(), QStringLiteral("123"));
    }
};

SARVEL_TEST_MAIN(InputTest)
#include "test_input.moc"

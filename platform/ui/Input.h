// Small behaviours of text boxes that many windows share: which characters a
// box takes (typed or pasted alike), a typing limit, Enter, and selecting the
// whole text when the box gets the focus.
#pragma once

#include <QChar>

#include <functional>

class QLineEdit;
class QWidget;

namespace gui {

// Maps a typed character to the one the box takes, or to QChar() to drop it.
using CharRule = std::function<QChar(QChar)>;

namespace rules {
QChar digits(QChar c);              // 0-9
QChar digitsAndDot(QChar c);        // 0-9 and "."
QChar digitsAndComma(QChar c);      // 0-9 and ","; a typed "." becomes ","
QChar noSpace(QChar c);             // everything but the space
}  // namespace rules

// Applies rule to every character that reaches box by typing or pasting; text
// set by the program is left as it is. maxTyped > 0 keeps typing from making
// the text longer than that (a longer text set by the program stays whole).
void FilterChars(QLineEdit* box, CharRule rule, int maxTyped = 0);
void LimitTyping(QLineEdit* box, int maxTyped);

// Runs handler when Enter is pressed in w; the key goes no further.
void OnEnter(QWidget* w, std::function<void()> handler);

// Selects the whole text of box whenever it gets the focus.
void SelectAllOnFocus(QLineEdit* box);

// Whether an amount or quantity box holds what the user typed: a text other
// than the empty one and the "0" the windows start such a box with.
bool NumberTyped(const QLineEdit* box);

}  // namespace gui

#include "platform/ui/Input.h"

#include "platform/ui/Handlers.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QValidator>

namespace gui {

namespace rules {

QChar digits(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c : QChar();
}

QChar digitsAndDot(QChar c)
{
    return c == QLatin1Char('.') ? c : digits(c);
}

QChar digitsAndComma(QChar c)
{
    if (c == QLatin1Char('.') || c == QLatin1Char(',')) return QLatin1Char(',');
    return digits(c);
}

QChar noSpace(QChar c)
{
    return c == QLatin1Char(' ') ? QChar() : c;
}

}  // namespace rules

namespace {

// Filters only what an edit of the user inserts: the part of the new text
// between what it shares with the text before the edit at the front and at the
// back. QLineEdit runs the validator on the text already changed, so the text
// before the edit is kept here: every change of the text, the program's
// included, passes the validator. Text the program sets comes with no undo
// history (setText clears it) and is left as it is.
class InsertFilter : public QValidator {
public:
    InsertFilter(QLineEdit* box, CharRule rule, int maxTyped)
        : QValidator(box), box_(box), rule_(std::move(rule)), max_(maxTyped), before_(box->text())
    {
        // Also when a change does not pass through the validator.
        connect(box, &QLineEdit::textChanged, this, [this](const QString& t) { before_ = t; });
    }

    void setMax(int m) { max_ = m; }

    State validate(QString& input, int& pos) const override
    {
        if (!box_ || !box_->isUndoAvailable()) {
            before_ = input;
            return Acceptable;
        }
        const QString old = before_;
        if (rule_) {
            qsizetype front = 0;
            const qsizetype limit = std::min(old.size(), input.size());
            while (front < limit && old[front] == input[front]) ++front;
            qsizetype back = 0;
            while (back < limit - front && old[old.size() - 1 - back] == input[input.size() - 1 - back]) ++back;
            const qsizetype end = input.size() - back;
            QString kept;
            int removedBeforePos = 0;
            for (qsizetype i = front; i < end; ++i) {
                const QChar c = rule_(input[i]);
                if (c.isNull()) {
                    if (i < pos) ++removedBeforePos;
                } else {
                    kept.append(c);
                }
            }
            // Nothing of what was typed or pasted passes: the edit does not
            // happen at all (a selection it would have replaced stays).
            if (end > front && kept.isEmpty()) return Invalid;
            input = input.left(front) + kept + input.mid(end);
            pos = std::max(0, pos - removedBeforePos);
        }
        if (max_ > 0 && input.size() > max_ && input.size() > old.size()) return Invalid;
        before_ = input;
        return Acceptable;
    }

private:
    QPointer<QLineEdit> box_;
    CharRule rule_;
    int max_;
    mutable QString before_;   // the text before the edit being validated
};

class EnterFilter : public QObject {
public:
    EnterFilter(QWidget* w, std::function<void()> h) : QObject(w), handler_(std::move(h)) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                guarded(handler_);
                return true;
            }
        }
        return false;
    }

private:
    std::function<void()> handler_;
};

class SelectAllFilter : public QObject {
public:
    explicit SelectAllFilter(QLineEdit* box) : QObject(box), box_(box) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn) {
            // After the click that gave the focus has placed the cursor.
            QTimer::singleShot(0, box_, [b = box_] { if (b && b->hasFocus()) b->selectAll(); });
            box_->selectAll();
        }
        return false;
    }

private:
    QPointer<QLineEdit> box_;
};

}  // namespace

void FilterChars(QLineEdit* box, CharRule rule, int maxTyped)
{
    box->setMaxLength(32767);
    box->setValidator(new InsertFilter(box, std::move(rule), maxTyped));
}

void LimitTyping(QLineEdit* box, int maxTyped)
{
    if (auto* f = dynamic_cast<const InsertFilter*>(box->validator())) {
        const_cast<InsertFilter*>(f)->setMax(maxTyped);
        return;
    }
    FilterChars(box, CharRule(), maxTyped);
}

void OnEnter(QWidget* w, std::function<void()> handler)
{
    w->installEventFilter(new EnterFilter(w, std::move(handler)));
}

void SelectAllOnFocus(QLineEdit* box)
{
    box->installEventFilter(new SelectAllFilter(box));
}

bool NumberTyped(const QLineEdit* box)
{
    return !box->text().isEmpty() && box->text() != QStringLiteral("0");
}

}  // namespace gui

// A one-line label that always shows its whole text: in its own font when the
// text fits its width, else in the largest smaller size of the same font that
// fits. Nothing is ever cut (a total the cashier reads must be whole).
#pragma once

#include <QLabel>
#include <QStyle>

namespace gui {

class FitLabel : public QLabel {
    Q_OBJECT
public:
    explicit FitLabel(QWidget* parent = nullptr);

    // The font the text is drawn in now.
    QFont shownFont() const;
    // The space the text is drawn in.
    QRect textRect() const;

protected:
    void paintEvent(QPaintEvent* e) override;
};

}  // namespace gui

// What the report window tests share: picking a search mode with the keys,
// double-clicking a list row, reading list rows and column definitions.
#pragma once

#include "platform/ui/ListView.h"

#include <QComboBox>
#include <QStringList>
#include <QTest>

namespace test {

// Picks item n of a pick-only combo box with the arrow keys, as a user does.
inline void pilihMode(QComboBox* c, int n)
{
    c->setFocus();
    for (int guard = 0; c->currentIndex() != n && guard < 20; ++guard)
        QTest::keyClick(c, c->currentIndex() < n ? Qt::Key_Down : Qt::Key_Up);
}

inline void dobelKlik(gui::ListView* lv, int row)
{
    QTest::mouseDClick(lv->viewport(), Qt::LeftButton, {}, lv->visualRect(lv->listModel()->index(row, 0)).center());
}

inline QStringList baris(const gui::ListView* lv, int r)
{
    QStringList out;
    for (int c = 0; c < int(lv->listModel()->columns().size()); ++c) out << lv->text(r, c);
    return out;
}

inline QList<QStringList> semuaBaris(const gui::ListView* lv)
{
    QList<QStringList> out;
    for (int r = 0; r < lv->count(); ++r) out << baris(lv, r);
    return out;
}

// The columns as "caption width align" (align L, C or R).
inline QStringList kolom(const gui::ListView* lv)
{
    QStringList out;
    for (const auto& c : lv->listModel()->columns()) {
        const QChar a = c.align & Qt::AlignRight ? 'R' : c.align & Qt::AlignHCenter ? 'C' : 'L';
        out << QStringLiteral("%1 %2 %3").arg(c.caption).arg(c.twips).arg(a);
    }
    return out;
}

}  // namespace test

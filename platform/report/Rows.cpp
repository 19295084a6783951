#include "platform/report/Rows.h"

#include <stdexcept>

namespace rpt {

Rows::Rows(QStringList columns) : columns_(std::move(columns)) {}

int Rows::column(const QString& name) const
{
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

qint64 Rows::rowCount() const
{
    return columns_.isEmpty() ? 0 : qint64(ends_.size() / size_t(columns_.size()));
}

QString Rows::value(qint64 row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return QString();
    const size_t i = size_t(row) * size_t(columns_.size()) + size_t(column);
    const size_t begin = i == 0 ? 0 : ends_[i - 1];
    return QString::fromUtf8(pool_.data() + begin, qsizetype(ends_[i] - begin));
}

void Rows::appendCell(const char* utf8, int bytes)
{
    if (pool_.size() + size_t(bytes) > UINT32_MAX) throw std::length_error("report rows too large");
    if (bytes > 0) pool_.append(utf8, size_t(bytes));
    ends_.push_back(uint32_t(pool_.size()));
}

void Rows::appendCell(const QString& text)
{
    const QByteArray b = text.toUtf8();
    appendCell(b.constData(), int(b.size()));
}

void Rows::reserve(qint64 rows)
{
    ends_.reserve(size_t(rows) * size_t(columns_.size()));
}

size_t Rows::bytes() const
{
    return pool_.capacity() + ends_.capacity() * sizeof(uint32_t);
}

}  // namespace rpt

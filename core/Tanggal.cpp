#include "core/Tanggal.h"

namespace Tanggal {

namespace {
const QString kFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
}

QString ToDb(const QDateTime& t)
{
    return t.toString(kFormat);
}

QDateTime FromDb(const QString& text)
{
    return QDateTime::fromString(text, kFormat);
}

QString DayStart(const QDate& d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00");
}

QString DayEnd(const QDate& d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 23:59:59");
}

}  // namespace Tanggal

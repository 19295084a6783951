// Dates and times as the database stores them: ISO text "yyyy-MM-dd HH:mm:ss",
// which sorts and compares as text. A period covers whole days.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace Tanggal {

QString ToDb(const QDateTime& t);
QDateTime FromDb(const QString& text);
QString DayStart(const QDate& d);   // "yyyy-MM-dd 00:00:00"
QString DayEnd(const QDate& d);     // "yyyy-MM-dd 23:59:59"

}  // namespace Tanggal

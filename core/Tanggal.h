// Dates and times as the database stores them: ISO text "yyyy-MM-dd HH:mm:ss",
// which sorts and compares as text. A period covers whole days.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace Tanggal {

QString ToDb(const QDateTime& t);
// Reads a stored date and time. Besides the form ToDb writes it takes the
// forms older and imported data hold: "/" in place of "-" ("yyyy/MM/dd"),
// one-digit months, days and hours, "T" between date and time, the time
// without seconds or with a fraction of a second, the date alone (midnight),
// and the Indonesian "dd/MM/yyyy" with or without a time. Anything else (a
// time zone, a day number, an impossible date) gives an invalid QDateTime.
QDateTime FromDb(const QString& text);
QString DayStart(const QDate& d);   // "yyyy-MM-dd 00:00:00"
QString DayEnd(const QDate& d);     // "yyyy-MM-dd 23:59:59"

// The Indonesian name of month 1 to 12 ("Januari" ... "Desember").
const QString& NamaBulan(int bulan);
// "dd MMMM yyyy" with the Indonesian month name ("05 Mei 2024"); empty for
// an invalid date.
QString Panjang(const QDate& d);

}  // namespace Tanggal

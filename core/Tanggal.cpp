/*
 * Converts between QDateTime and the ISO text the database stores. Older shapes of stored dates
 * are read through two regular expressions that share one optional time part. susun builds the
 * result from the captured numbers and rejects impossible dates and times. The file also gives the
 * day bounds used by period filters and long Indonesian dates.
 */
#include "core/Tanggal.h"

#include <QRegularExpression>

namespace Tanggal {

namespace {
const QString kFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// The time of day after the date: "H:mm", "H:mm:ss" or "H:mm:ss.f...", after
// a blank or a "T".
const QString kJam = QStringLiteral(R"((?:[ T](\d{1,2}):(\d{2})(?::(\d{2})(?:\.(\d{1,9}))?)?)?)");

QDateTime susun(int y, int m, int d, const QRegularExpressionMatch& t, int pertama)
{
    const QDate tgl(y, m, d);
    if (!tgl.isValid()) return {};
    // When no time is captured, the date alone gives midnight.
    if (!t.hasCaptured(pertama)) return QDateTime(tgl, QTime(0, 0));
    const int jam = t.captured(pertama).toInt();
    const int menit = t.captured(pertama + 1).toInt();
    const int detik = t.hasCaptured(pertama + 2) ? t.captured(pertama + 2).toInt() : 0;
    // The fraction is cut or padded to three digits of milliseconds: ".5" gives 500, ".123456"
    // gives 123.
    const int mili = t.hasCaptured(pertama + 3) ? t.captured(pertama + 3).left(3).leftJustified(3, QLatin1Char('0')).toInt() : 0;
    const QTime waktu(jam, menit, detik, mili);
    // An hour of 24 or a minute of 60 makes the QTime invalid, and so the result is invalid.
    if (!waktu.isValid()) return {};
    return QDateTime(tgl, waktu);
}

}  // namespace

QString ToDb(const QDateTime& t)
{
    return t.toString(kFormat);
}

QDateTime FromDb(const QString& text)
{
    // The exact stored form is tried first, on the untrimmed text.
    const QDateTime d = QDateTime::fromString(text, kFormat);
    if (d.isValid()) return d;

    // \2 requires the same separator twice: "2024/05/03" and "2024-5-3" match, "2024-05/03" does
    // not.
    static const QRegularExpression tahunDulu(QStringLiteral(R"(^(\d{4})([-/])(\d{1,2})\2(\d{1,2}))") + kJam +
                                              QStringLiteral("$"));
    static const QRegularExpression hariDulu(QStringLiteral(R"(^(\d{1,2})/(\d{1,2})/(\d{4}))") + kJam +
                                             QStringLiteral("$"));
    const QString t = text.trimmed();
    if (const auto m = tahunDulu.match(t); m.hasMatch())
        return susun(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(4).toInt(), m, 5);
    if (const auto m = hariDulu.match(t); m.hasMatch())
        return susun(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt(), m, 4);
    return {};
}

QString DayStart(const QDate& d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00");
}

QString DayEnd(const QDate& d)
{
    // ToDb writes whole seconds, so every time it writes for the day sorts as text between
    // DayStart and this bound.
    return d.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 23:59:59");
}

const QString& NamaBulan(int bulan)
{
    static const QString nama[12] = {
        QStringLiteral("Januari"), QStringLiteral("Februari"), QStringLiteral("Maret"),    QStringLiteral("April"),
        QStringLiteral("Mei"),     QStringLiteral("Juni"),     QStringLiteral("Juli"),     QStringLiteral("Agustus"),
        QStringLiteral("September"), QStringLiteral("Oktober"), QStringLiteral("November"), QStringLiteral("Desember")};
    // The index is bulan - 1: 1 gives Januari, 12 gives Desember.
    return nama[bulan - 1];
}

QString Panjang(const QDate& d)
{
    if (!d.isValid()) return QString();
    // The day is padded to two digits and the year to four: 5 May 2024 gives "05 Mei 2024".
    return QStringLiteral("%1 %2 %3")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(NamaBulan(d.month()))
        .arg(d.year(), 4, 10, QLatin1Char('0'));
}

}  // namespace Tanggal

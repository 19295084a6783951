/*
 * Formats, rounds and parses numbers in the Indonesian form. Every Format call builds its digits
 * with grouped, and the mask only decides what zero shows; the double overloads first round half
 * away from zero. The parsers match the text against a regular expression, drop the grouping dots,
 * and convert the rest with Qt's locale-independent conversion. Overflow is clamped when rounding
 * and rejected when parsing.
 */
#include "core/Angka.h"

#include <QRegularExpression>
#include <QVariant>

#include <cmath>
#include <limits>

namespace Angka {

namespace {

// Written back to front into one buffer: the report lists format millions
// of amounts.
QString grouped(qint64 v)
{
    // 32 chars is enough for the 19 digits of a qint64, its 6 dots and a sign.
    char buf[32];
    int pos = int(sizeof buf);
    // Work on the unsigned magnitude so the most negative value is safe.
    quint64 m = v < 0 ? quint64(0) - quint64(v) : quint64(v);
    int digits = 0;
    do {
        // A dot goes before every fourth, seventh, … digit: 1234567 is written
        // 7,6,5,'.',4,3,2,'.',1 and read forward as "1.234.567".
        if (digits > 0 && digits % 3 == 0) buf[--pos] = '.';
        buf[--pos] = char('0' + m % 10);
        m /= 10;
        ++digits;
    } while (m != 0);
    if (v < 0) buf[--pos] = '-';
    return QString::fromLatin1(buf + pos, qsizetype(sizeof buf) - pos);
}

bool showsZero(const QString& mask)
{
    return mask.endsWith(QLatin1Char('0'));
}

qint64 clampToInt64(double r)
{
    if (std::isnan(r)) return 0;
    // 2^63 and beyond cannot be converted to qint64 without undefined behaviour, so it is held at
    // the nearest end.
    if (r >= 9.2233720368547758e18) return std::numeric_limits<qint64>::max();
    if (r <= -9.2233720368547758e18) return std::numeric_limits<qint64>::min();
    return qint64(r);
}

}  // namespace

qint64 RoundHalfAway(double v)
{
    return clampToInt64(std::round(v));
}

qint64 Bulat(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::Short:
    case QMetaType::Bool:
        return v.toLongLong();
    default:
        return RoundHalfAway(v.toDouble());
    }
}

qint64 CInt(double v)
{
    return clampToInt64(std::nearbyint(v));   // the default rounding mode: half to even
}

qint64 CIntPersen(qint64 bagian, qint64 dasar)
{
    Q_ASSERT(dasar != 0);
    if (dasar == 0) return 0;
    // Done in 128 bits so bagian × 100 cannot overflow.
    __int128 n = __int128(bagian) * 100;
    __int128 d = dasar;
    // After making the divisor positive, the remainder carries the sign of n, and q is truncated
    // toward zero.
    if (d < 0) {
        n = -n;
        d = -d;
    }
    __int128 q = n / d;                      // toward zero
    const __int128 sisa = n % d;              // same sign as n
    const __int128 dua = (sisa < 0 ? -sisa : sisa) * 2;
    // 25 of 200: n=2500, q=12, sisa=100, dua=200 equals d and q is even, so 12 stays. 75 of 200:
    // q=37 is odd, so the result becomes 38.
    if (dua > d || (dua == d && q % 2 != 0)) q += n < 0 ? -1 : 1;
    if (q > std::numeric_limits<qint64>::max()) return std::numeric_limits<qint64>::max();
    if (q < std::numeric_limits<qint64>::min()) return std::numeric_limits<qint64>::min();
    return qint64(q);
}

QString Format(qint64 v, const QString& mask)
{
    if (v == 0) return showsZero(mask) ? QStringLiteral("0") : QString();
    return grouped(v);
}

QString Format(double v, const QString& mask)
{
    return Format(RoundHalfAway(v), mask);
}

QString FormatOrZero(qint64 v, const QString& mask)
{
    const QString s = Format(v, mask);
    return s.isEmpty() ? QStringLiteral("0") : s;
}

QString FormatOrZero(double v, const QString& mask)
{
    return FormatOrZero(RoundHalfAway(v), mask);
}

QString Rupiah(qint64 v)
{
    return QStringLiteral("Rp. ") + FormatOrZero(v, QStringLiteral("###,###,###")) + QStringLiteral(",-");
}

QString Plain(double v)
{
    // Whole values print without a fraction or exponent; the bound keeps the cast in range.
    if (std::floor(v) == v && std::fabs(v) < 9.0e18) return QString::number(qint64(v));
    QString s = QString::number(v, 'g', 15);
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

std::optional<double> ParseNumber(const QString& text)
{
    // Group 2 is either dotted groups of three or plain digits, possibly none. Group 3 is the
    // fraction after the comma.
    static const QRegularExpression re(
        QStringLiteral("^(-?)(\\d{1,3}(?:\\.\\d{3})+|\\d*)(?:,(\\d*))?$"));
    const auto m = re.match(text);
    if (!m.hasMatch()) return std::nullopt;
    QString whole = m.captured(2);
    const QString frac = m.captured(3);
    // Rejects "", "-" and "," alone.
    if (whole.isEmpty() && frac.isEmpty()) return std::nullopt;
    whole.remove(QLatin1Char('.'));
    bool ok = true;
    const QString plain = (whole.isEmpty() ? QStringLiteral("0") : whole) +
                          (frac.isEmpty() ? QString() : QStringLiteral(".") + frac);
    double v = plain.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return m.captured(1).isEmpty() ? v : -v;
}

std::optional<qint64> ParseWhole(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^(-?)(\\d{1,3}(?:\\.\\d{3})+|\\d+)$"));
    const auto m = re.match(text);
    if (!m.hasMatch()) return std::nullopt;
    QString digits = m.captured(2);
    digits.remove(QLatin1Char('.'));
    bool ok = false;
    // The sign is joined before converting, so qint64's minimum parses. A value out of range fails
    // toLongLong and gives nothing.
    const qint64 v = (m.captured(1) + digits).toLongLong(&ok);
    if (!ok) return std::nullopt;
    return v;
}

}  // namespace Angka

// Numbers as the shop sees them: Indonesian number forms ("." groups
// thousands, "," separates decimals) whatever the machine's own locale is.
//
// Rounding rules:
// - A format mask rounds to a whole number half away from zero:
//   Format(2.5, "###,###,###") is "3", Format(-2.5, ...) is "-3".
// - CInt rounds half to even ("banker's rounding"): CInt(2.5) is 2,
//   CInt(3.5) is 4, CInt(-2.5) is -2.
//
// Masks: every mask groups the whole number by three with "." and puts "-"
// before a negative number; all digits are shown, however many the mask has.
// A mask that ends in "0" ("###,###,##0", "#,##0", "#.##0") shows zero as
// "0"; the others ("###,###,###", "###,###,###,###", "#,#") give the empty
// text for zero, which is why windows write "0" or "Rp. 0,-" themselves
// where a zero must show (FormatOrZero).
#pragma once

#include <QString>

#include <optional>

class QVariant;

namespace Angka {

qint64 RoundHalfAway(double v);
// A stored amount as the whole number a mask shows: an integer as it is, any
// other value (a real number, a number as text) rounded half away from zero;
// Null is 0. The program stores whole rupiah, data from elsewhere may not.
qint64 Bulat(const QVariant& v);
qint64 CInt(double v);
// 100 × bagian ÷ dasar as a whole number, rounded as CInt rounds (half to
// even: 12,5 is 12, 37,5 is 38, -12,5 is -12). Worked out exactly on the whole
// numbers, so a half is a half (25 of 200 is 12, never 13 by a floating-point
// error) and no amount overflows; a result beyond 64 bits is held at the
// nearest end. dasar must not be 0.
qint64 CIntPersen(qint64 bagian, qint64 dasar);

QString Format(qint64 v, const QString& mask);
QString Format(double v, const QString& mask);
// As Format, but "0" where Format gives the empty text.
QString FormatOrZero(qint64 v, const QString& mask);
QString FormatOrZero(double v, const QString& mask);

// "Rp. " + Format(v, "###,###,###") + ",-"; zero gives "Rp. 0,-".
QString Rupiah(qint64 v);

// A number as plain text in the Indonesian form, without grouping:
// 1500 is "1500", 2.5 is "2,5".
QString Plain(double v);

// Reads an Indonesian number: "1500", "1.500", "1.500,25", "2,5", "-3".
// Grouping dots must stand between groups of three digits. Returns nothing for
// text that is not such a number ("", ",", ".", "1.2.3", "1..5", "1,2,3").
std::optional<double> ParseNumber(const QString& text);
// Reads a whole number of rupiah: "1500" or "1.500"; nothing for decimals,
// for text that is not a number and for a number too large for 64 bits.
std::optional<qint64> ParseWhole(const QString& text);

}  // namespace Angka

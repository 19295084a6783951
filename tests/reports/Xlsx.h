// Reads back what a written .xlsx holds, for the export tests: the file is a
// zip archive (read here with zlib, no outside tool), the cells are in
// xl/worksheets/sheet1.xml, texts in xl/sharedStrings.xml. Texts are read as
// spreadsheet programs read them: "_xHHHH_" is the character HHHH.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <zlib.h>

namespace test {

// One entry of a zip archive, inflated; empty when it is missing.
inline QByteArray zipEntry(const QString& zipPath, const QString& name)
{
    QFile f(zipPath);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray z = f.readAll();
    auto u16 = [&](qsizetype p) { return quint32(quint8(z[p])) | quint32(quint8(z[p + 1])) << 8; };
    auto u32 = [&](qsizetype p) { return u16(p) | u16(p + 2) << 16; };
    qsizetype eocd = -1;
    for (qsizetype p = z.size() - 22; p >= 0; --p)
        if (u32(p) == 0x06054b50) {
            eocd = p;
            break;
        }
    if (eocd < 0) return {};
    const quint32 entries = u16(eocd + 10);
    qsizetype p = u32(eocd + 16);
    for (quint32 i = 0; i < entries && u32(p) == 0x02014b50; ++i) {
        const quint32 method = u16(p + 10), packed = u32(p + 20), size = u32(p + 24);
        const quint32 nameLen = u16(p + 28), extraLen = u16(p + 30), commentLen = u16(p + 32);
        const qsizetype local = u32(p + 42);
        const QString entryName = QString::fromUtf8(z.mid(p + 46, nameLen));
        p += 46 + nameLen + extraLen + commentLen;
        if (entryName != name) continue;
        const qsizetype data = local + 30 + u16(local + 26) + u16(local + 28);
        const QByteArray raw = z.mid(data, packed);
        if (method == 0) return raw;
        QByteArray out(qsizetype(size), '\0');
        z_stream s{};
        if (inflateInit2(&s, -MAX_WBITS) != Z_OK) return {};
        s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.constData()));
        s.avail_in = uInt(raw.size());
        s.next_out = reinterpret_cast<Bytef*>(out.data());
        s.avail_out = uInt(out.size());
        const int rc = inflate(&s, Z_FINISH);
        inflateEnd(&s);
        return rc == Z_STREAM_END ? out : QByteArray();
    }
    return {};
}

// A text as a spreadsheet program shows it: every "_xHHHH_" (hex digits of
// either case) is the character of that code, read from left to right.
inline QString decodeEscapes(const QString& t)
{
    static const QRegularExpression escape(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
    QString out;
    qsizetype from = 0;
    for (auto it = escape.globalMatch(t); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += t.mid(from, m.capturedStart() - from) + QChar(m.captured(1).toUShort(nullptr, 16));
        from = m.capturedEnd();
    }
    return out + t.mid(from);
}

// The cells and column widths of the first worksheet.
struct Sheet {
    struct Cell {
        QString type;    // "s" shared text, "str"/"inlineStr" text, "n" number, "f" formula
        QString value;   // the text, or the number as written
    };
    QMap<QString, Cell> cells;        // by reference: "A1", "B3"
    QMap<int, double> widths;         // by column, 1 = A
    bool ok = false;

    QString text(const QString& ref) const { return cells.value(ref).value; }
    QString type(const QString& ref) const { return cells.value(ref).type; }
};

inline Sheet readSheet(const QString& path)
{
    Sheet sh;
    QStringList shared;
    {
        QXmlStreamReader x(zipEntry(path, QStringLiteral("xl/sharedStrings.xml")));
        QString cur;
        bool inSi = false;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("si")) {
                inSi = true;
                cur.clear();
            } else if (x.isStartElement() && x.name() == QLatin1String("t") && inSi) {
                cur += x.readElementText();
            } else if (x.isEndElement() && x.name() == QLatin1String("si")) {
                inSi = false;
                shared << decodeEscapes(cur);
            }
        }
    }
    const QByteArray xml = zipEntry(path, QStringLiteral("xl/worksheets/sheet1.xml"));
    if (xml.isEmpty()) return sh;
    QXmlStreamReader x(xml);
    QString ref;
    Sheet::Cell cell;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement()) {
            if (x.isEndElement() && x.name() == QLatin1String("c")) sh.cells.insert(ref, cell);
            continue;
        }
        const auto a = x.attributes();
        if (x.name() == QLatin1String("col")) {
            const int lo = a.value(QLatin1String("min")).toInt(), hi = a.value(QLatin1String("max")).toInt();
            for (int c = lo; c <= hi; ++c) sh.widths[c] = a.value(QLatin1String("width")).toDouble();
        } else if (x.name() == QLatin1String("c")) {
            ref = a.value(QLatin1String("r")).toString();
            cell = {a.hasAttribute(QLatin1String("t")) ? a.value(QLatin1String("t")).toString() : QStringLiteral("n"),
                    QString()};
        } else if (x.name() == QLatin1String("f")) {
            cell.type = QStringLiteral("f");
            cell.value = x.readElementText();
        } else if (x.name() == QLatin1String("v") && cell.type != QLatin1String("f")) {
            const QString v = x.readElementText();
            cell.value = cell.type == QLatin1String("s") ? shared.value(v.toInt()) : decodeEscapes(v);
        } else if (x.name() == QLatin1String("t")) {
            cell.value += decodeEscapes(x.readElementText());
        }
    }
    sh.ok = !x.hasError();
    return sh;
}

// A column width as written for a width set in character units (the
// spreadsheet stores the width plus its cell padding: 20 is 20.7109375).
inline double storedWidth(double chars)
{
    return double(int((chars * 7 + 5) / 7 * 256)) / 256;
}

}  // namespace test

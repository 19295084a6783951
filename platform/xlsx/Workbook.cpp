#include "platform/xlsx/Workbook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <cstdio>

namespace xlsx {

namespace {

bool isNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

}  // namespace

void Workbook::setText(int row, int col, const QString& text)
{
    cells_[{row, col}] = QVariant(text);
}

void Workbook::setNumber(int row, int col, double value)
{
    cells_[{row, col}] = QVariant(value);
}

void Workbook::setValue(int row, int col, const QVariant& value)
{
    if (isNumber(value))
        setNumber(row, col, value.toDouble());
    else
        setText(row, col, value.isNull() ? QString() : value.toString());
}

void Workbook::setColumnWidth(int col, double width)
{
    widths_[col] = width;
}

bool Workbook::save(const QString& path, QString* error) const
{
    auto fail = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };
    const QFileInfo target(path);
    // A free name beside the target for the file being written.
    QString temp;
    {
        QTemporaryFile t(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX"));
        if (!t.open()) return fail(t.errorString());
        temp = t.fileName();
        t.setAutoRemove(false);
    }
    const QByteArray tempName = QFile::encodeName(temp);

    lxw_workbook* book = workbook_new(tempName.constData());
    if (!book) {
        QFile::remove(temp);
        return fail(QStringLiteral("workbook"));
    }
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    lxw_error rc = sheet ? LXW_NO_ERROR : LXW_ERROR_MEMORY_MALLOC_FAILED;
    for (const auto& [col, width] : widths_) {
        if (rc != LXW_NO_ERROR) break;
        rc = worksheet_set_column(sheet, lxw_col_t(col - 1), lxw_col_t(col - 1), width, nullptr);
    }
    for (const auto& [pos, value] : cells_) {
        if (rc != LXW_NO_ERROR) break;
        const auto row = lxw_row_t(pos.first - 1);
        const auto col = lxw_col_t(pos.second - 1);
        if (value.typeId() == QMetaType::Double) {
            rc = worksheet_write_number(sheet, row, col, value.toDouble(), nullptr);
        } else {
            const QString text = value.toString();
            // An empty text leaves the cell empty, as assigning "" to a cell does.
            if (!text.isEmpty()) rc = worksheet_write_string(sheet, row, col, text.toUtf8().constData(), nullptr);
        }
    }
    if (rc != LXW_NO_ERROR) {
        // The workbook is still closed (and freed) before its file is dropped.
        workbook_close(book);
        QFile::remove(temp);
        return fail(QString::fromUtf8(lxw_strerror(rc)));
    }
    rc = workbook_close(book);
    if (rc != LXW_NO_ERROR) {
        QFile::remove(temp);
        return fail(QString::fromUtf8(lxw_strerror(rc)));
    }
    if (std::rename(tempName.constData(), QFile::encodeName(target.absoluteFilePath()).constData()) != 0) {
        QFile::remove(temp);
        return fail(QStringLiteral("rename"));
    }
    return true;
}

}  // namespace xlsx

#include "platform/xlsx/Workbook.h"

#include "platform/file/Disk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <xlsxwriter.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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

// A new, empty file of a free name in the target's folder, made as any new
// file of the user is (0666 less the umask, or what the folder's default ACL
// gives); replacing an existing file keeps that file's permissions. Empty
// when no file could be made (errno says why).
QByteArray newFileBeside(const QByteArray& target, const QByteArray& folder)
{
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray prefix = folder + "/." + target.mid(slash + 1) + '.';
    struct stat existing {};
    const bool replaces = ::stat(target.constData(), &existing) == 0 && S_ISREG(existing.st_mode);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = prefix + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return {};
        }
        if (replaces) ::fchmod(fd, existing.st_mode & 07777);
        ::close(fd);
        return name;
    }
    errno = EEXIST;
    return {};
}

// A text cell holds its text as stored. The file format writes a character
// it cannot hold as "_xHHHH_", so a text that itself reads like that (a name
// "A_x0041_B") would come back changed ("AAB"); its underscore is written as
// the format's escape of an underscore, "_x005F_".
QString escapeUnderscores(const QString& text)
{
    if (!text.contains(QLatin1Char('_'))) return text;
    static const QRegularExpression looksEscaped(QStringLiteral("_(?=[xX][0-9A-Fa-f]{4}_)"));
    QString out = text;
    out.replace(looksEscaped, QStringLiteral("_x005F_"));
    return out;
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
    const QByteArray targetName = QFile::encodeName(target.absoluteFilePath());
    const QByteArray folderName = QFile::encodeName(target.absolutePath());
    const QByteArray tempName = newFileBeside(targetName, folderName);
    if (tempName.isEmpty()) return fail(QString::fromLocal8Bit(std::strerror(errno)));
    const QString temp = QFile::decodeName(tempName);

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
            if (!text.isEmpty())
                rc = worksheet_write_string(sheet, row, col, escapeUnderscores(text).toUtf8().constData(), nullptr);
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
    // On disk before it takes the target's name, and the name on disk after.
    if (!disk::syncFile(tempName) || ::rename(tempName.constData(), targetName.constData()) != 0) {
        const QString why = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(temp);
        return fail(why);
    }
    disk::syncFolder(folderName);
    return true;
}

}  // namespace xlsx

/*
 * Fills a list view in two passes over the shared connection: a count on the shared recordset,
 * then, only when the count is not zero, a prepared statement whose rows the caller's reader turns
 * into list rows. Semua and Cari each open the connection, close it on success and before any
 * error message, and add rows only when some were read.
 */
#include "masterdata/IsiDaftar.h"

#include "core/Module1.h"
#include "core/Pesan.h"

#include <QWidget>

using namespace Module1;

namespace IsiDaftar {

namespace {

// Runs the count and, when it finds rows, the query; returns the rows read.
std::vector<gui::ListModel::Row> baca(const char* sqlHitung, const char* sqlAmbil, db::Params params, Pembaca pembaca)
{
    rs = koneksi.query(sqlHitung, params);
    const qint64 n = rs.fields(0).toInt64();
    if (n == 0) return {};
    std::vector<gui::ListModel::Row> rows;
    // The count sizes the vector in advance; the rows themselves come from the statement, bound to
    // the same parameters as the count.
    rows.reserve(size_t(n));
    db::Statement st = koneksi.prepare(sqlAmbil);
    st.bindAll(params);
    while (st.step()) rows.push_back(pembaca(st));
    return rows;
}

}  // namespace

void Semua(gui::ListView* list, const char* sqlHitung, const char* sqlAmbil, Pembaca pembaca)
{
    if (!BukaKoneksi()) return;
    std::vector<gui::ListModel::Row> rows;
    try {
        rows = baca(sqlHitung, sqlAmbil, {}, pembaca);
    } catch (const db::Error& e) {
        TutupKoneksi();
        Pesan::ShowError(e);
        return;
    }
    TutupKoneksi();
    if (!rows.empty()) list->addRows(std::move(rows));
}

QString Pola(const QString& kata)
{
    return QStringLiteral("%") + kata + QStringLiteral("%");
}

void Cari(gui::ListView* list, const char* sqlHitung, const char* sqlAmbil, const QString& kata, Pembaca pembaca,
          QWidget* kotakCari)
{
    list->clear();
    const QString pola = Pola(kata);
    if (!BukaKoneksi()) return;
    std::vector<gui::ListModel::Row> rows;
    try {
        rows = baca(sqlHitung, sqlAmbil, {pola}, pembaca);
    } catch (const db::Error& e) {
        TutupKoneksi();
        if (Pesan::ShowSearchError(e) && kotakCari) kotakCari->setFocus();
        return;
    }
    TutupKoneksi();
    if (!rows.empty()) list->addRows(std::move(rows));
}

}  // namespace IsiDaftar

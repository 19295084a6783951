// Filling the master-data lists from the database: the full list of a window
// and the name search of the lookups. Both count first and run the real query
// only when the count finds rows, then fill the list in one go (addRows). The
// rows are read straight from the statement, field by position, so a list of
// a hundred thousand products is not first copied into a recordset.
#pragma once

#include "platform/db/Database.h"
#include "platform/ui/ListView.h"

#include <QString>

#include <vector>

class QWidget;

namespace IsiDaftar {

// Turns the current record of a query into a list row, field by position.
using Pembaca = gui::ListModel::Row (*)(const db::Statement& r);

// Adds the rows of sqlAmbil to list when sqlHitung counts any. A failure is
// told to the user ("Nomor Error : ...") and leaves the list as it was.
void Semua(gui::ListView* list, const char* sqlHitung, const char* sqlAmbil, Pembaca baca);

// The search pattern: "%" + the keyword as typed + "%". The keyword is passed
// as a parameter, so a quote is plain text, while "%" and "_" typed by the
// user stay wildcards; an empty keyword matches every name that holds a text.
QString Pola(const QString& kata);

// The name search of the lookups: empties list, then counts (sqlHitung) and
// fetches (sqlAmbil) the rows whose name is LIKE Pola(kata); both statements
// take the pattern as their one parameter. Finding nothing leaves the list
// empty without a message. An error is told with the name searches' mapping
// (Pesan::ShowSearchError); for "Jangan memasukkan karakter aneh!" the focus
// goes back to kotakCari.
void Cari(gui::ListView* list, const char* sqlHitung, const char* sqlAmbil, const QString& kata, Pembaca baca,
          QWidget* kotakCari);

}  // namespace IsiDaftar

// The LIKE of every search of the program: "%" any run of characters, "_" one
// character, and letter case ignored for every letter, not only A to Z
// ("café" finds "CAFÉ ÉNAK", "σ" finds "Σ" and "ς").
//
// Each character is compared by its simple Unicode case folding, one
// character for one character, so "_" still stands for exactly one: "ẞ" finds
// "ß", but "ß" does not find "SS"; the Turkish dotted capital "İ" and the
// dotless "ı" match only themselves. Bytes that are not valid UTF-8 never
// stop a match: each such byte is one character that matches only the same
// byte (or "_").
//
// There is no limit on a pattern's length, and matching takes at most time in
// proportion to the pattern's length times the text's, never more, whatever
// "%" and "_" a keyword holds. An optional ESCAPE character makes the
// character after it plain (it must be a single character).
#pragma once

struct sqlite3;

namespace db {

// Makes like(pattern, text) and like(pattern, text, escape), and so the LIKE
// operator of every statement, this matcher on the connection h.
void registerLike(sqlite3* h);

// Makes the collation FOLDCASE on the connection h: two texts are equal when
// they are equal character for character with every character folded as
// like() folds it, so "x = ? Collate FoldCase" finds a name in any letter
// case of any script exactly where like(x, name-as-a-plain-pattern) would.
// Nothing else is ignored: a trailing blank makes another text. Texts are
// ordered by their folded characters.
void registerFoldCase(sqlite3* h);

}  // namespace db

// The stored form of a user's password: a salted one-way hash (argon2id, salt
// and parameters inside the stored text). A value that an older file holds as
// typed is still accepted, by exact comparison, until it is replaced.
#pragma once

#include <QString>

namespace Password {

QString hash(const QString& typed);
bool isHash(const QString& stored);
// The one acceptance test: the hash matches, or a value stored as typed
// equals the typed text exactly (letter case counts).
bool matches(const QString& typed, const QString& stored);

}  // namespace Password

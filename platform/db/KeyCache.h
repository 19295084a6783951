// Raw keys derived from a database password, kept per file salt.
//
// SQLCipher derives the page key from the passphrase and the 16-byte salt at the
// start of the file with PBKDF2, which is deliberately slow (tens of
// milliseconds). Every database operation of the program opens its own
// connection, so the derivation is done once per (salt, password) here and the
// connection is keyed with the raw key afterwards.
#pragma once

#include <QByteArray>

namespace db::KeyCache {

// Tells the cache which SQLCipher generation is linked ("3.4.1", "4.5.2"...),
// which fixes the derivation's hash and iteration count.
void setCipherVersion(const char* version);

// The raw key in SQLCipher's blob-literal form x'...' for this salt and
// password, or an empty array when raw keys are not in use.
QByteArray rawKey(const QByteArray& salt, const QByteArray& password);

// Stops using raw keys for the rest of the process (a library whose derivation
// differs from ours still works, only slower).
void disable();
// Whether raw keys are in use (false after a derivation that did not match).
bool enabled();

}  // namespace db::KeyCache

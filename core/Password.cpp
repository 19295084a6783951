/*
 * Turns a typed password into an argon2id hash string through libsodium, and checks a typed
 * password against a stored value. The stored value may be such a hash or, for older data, the
 * password text itself. The library is started on the first hash or check, and only once.
 */
#include "core/Password.h"

#include <sodium.h>

#include <stdexcept>

namespace Password {

namespace {

void init()
{
    // The static local runs sodium_init a single time. A failure is remembered, so every later
    // call throws again.
    static const bool ok = sodium_init() >= 0;
    if (!ok) throw std::runtime_error("libsodium could not start");
}

}  // namespace

QString hash(const QString& typed)
{
    init();
    const QByteArray pw = typed.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    // The salt, the limits and the hash are written into out as one NUL-terminated ASCII string; a
    // nonzero result is reported as lack of memory.
    if (crypto_pwhash_str_alg(out, pw.constData(), static_cast<unsigned long long>(pw.size()),
                              crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return QString::fromLatin1(out);
}

bool isHash(const QString& stored)
{
    return stored.startsWith(QLatin1String("$argon2id$")) || stored.startsWith(QLatin1String("$argon2i$"));
}

bool matches(const QString& typed, const QString& stored)
{
    // A value with an argon2 prefix is verified by libsodium, which reads the salt and limits from
    // it; any other value is compared as plain text.
    if (isHash(stored)) {
        init();
        const QByteArray s = stored.toLatin1();
        const QByteArray pw = typed.toUtf8();
        return crypto_pwhash_str_verify(s.constData(), pw.constData(),
                                        static_cast<unsigned long long>(pw.size())) == 0;
    }
    return typed == stored;
}

}  // namespace Password

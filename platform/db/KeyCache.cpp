/*
 * Derives and remembers SQLCipher raw keys so that opening a database can skip the passphrase's
 * slow derivation. rawKey runs PBKDF2 over the password with the file's 16-byte salt, using the
 * hash and iteration count chosen by setCipherVersion, and stores the result per (salt, password).
 * disable turns the cache off for the rest of the process and drops every key it holds.
 */
#include "platform/db/KeyCache.h"

#include <openssl/evp.h>

#include <map>
#include <utility>

namespace db::KeyCache {

namespace {

struct Kdf {
    const EVP_MD* (*md)() = EVP_sha1;
    int iterations = 64000;
};

Kdf g_kdf;
bool g_enabled = true;
std::map<std::pair<QByteArray, QByteArray>, QByteArray> g_keys;

}  // namespace

void setCipherVersion(const char* version)
{
    // SQLCipher 4 moved to PBKDF2-HMAC-SHA512 with 256,000 iterations.
    if (version && version[0] >= '4' && version[1] == '.') {
        g_kdf.md = EVP_sha512;
        g_kdf.iterations = 256000;
    }
}

QByteArray rawKey(const QByteArray& salt, const QByteArray& password)
{
    if (!g_enabled || salt.size() != 16) return {};
    auto key = std::make_pair(salt, password);
    auto it = g_keys.find(key);
    if (it != g_keys.end()) return it->second;

    unsigned char out[32];
    if (PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()),
                          g_kdf.iterations, g_kdf.md(), int(sizeof out), out) != 1)
        return {};
    // The 32 bytes become 64 hex digits in the x'…' form SQLCipher takes as a raw key.
    QByteArray literal = QByteArrayLiteral("x'") +
                         QByteArray(reinterpret_cast<const char*>(out), sizeof out).toHex() +
                         QByteArrayLiteral("'");
    g_keys.emplace(std::move(key), literal);
    return literal;
}

bool enabled()
{
    return g_enabled;
}

void disable()
{
    g_enabled = false;
    g_keys.clear();
}

}  // namespace db::KeyCache

#include "platform/db/Like.h"

#include <QChar>

#include <sqlite3.h>

#include <array>
#include <cstddef>
#include <new>
#include <vector>

namespace db {

namespace {

// A character that is not a Unicode code point: a byte that starts no valid
// UTF-8 sequence (kByte + the byte), and the two wildcards of a pattern.
constexpr char32_t kByte = 0x110000;
constexpr char32_t kAnyRun = 0x120000;   // "%"
constexpr char32_t kAnyOne = 0x120001;   // "_"
constexpr char32_t kNoEscape = 0x120002;

constexpr std::array<unsigned char, 128> makeAsciiFold()
{
    std::array<unsigned char, 128> t{};
    for (int i = 0; i < 128; ++i) t[size_t(i)] = (i >= 'A' && i <= 'Z') ? char(i + 32) : char(i);
    return t;
}
constexpr std::array<unsigned char, 128> kAsciiFold = makeAsciiFold();

// The character at s[i] (i < n) and its length in bytes. Only well-formed
// UTF-8 makes a code point (no overlong forms, no surrogates, nothing past
// U+10FFFF); any other byte is a character of its own.
inline int decode(const unsigned char* s, size_t n, size_t i, char32_t* c)
{
    const char32_t b0 = s[i];
    if (b0 < 0x80) {
        *c = b0;
        return 1;
    }
    const auto cont = [&](size_t k) { return i + k < n && (s[i + k] & 0xC0) == 0x80; };
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        if (cont(1)) {
            *c = ((b0 & 0x1F) << 6) | (s[i + 1] & 0x3F);
            return 2;
        }
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        if (cont(1) && cont(2)) {
            const char32_t v = ((b0 & 0x0F) << 12) | (char32_t(s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F);
            if (v >= 0x800 && (v < 0xD800 || v > 0xDFFF)) {
                *c = v;
                return 3;
            }
        }
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        if (cont(1) && cont(2) && cont(3)) {
            const char32_t v = ((b0 & 0x07) << 18) | (char32_t(s[i + 1] & 0x3F) << 12) |
                               (char32_t(s[i + 2] & 0x3F) << 6) | (s[i + 3] & 0x3F);
            if (v >= 0x10000 && v <= 0x10FFFF) {
                *c = v;
                return 4;
            }
        }
    }
    *c = kByte + b0;
    return 1;
}

inline char32_t fold(char32_t c)
{
    if (c < 0x80) return kAsciiFold[c];
    if (c >= kByte) return c;
    return QChar::toCaseFolded(c);
}

// The folded character at s[i] and its length; ASCII without decoding.
inline int readFolded(const unsigned char* s, size_t n, size_t i, char32_t* c)
{
    if (s[i] < 0x80) {
        *c = kAsciiFold[s[i]];
        return 1;
    }
    const int len = decode(s, n, i, c);
    *c = fold(*c);
    return len;
}

// A pattern made ready once per statement: its characters folded, "%" and
// "_" as wildcards, runs of "%" as one.
struct Pattern {
    std::vector<char32_t> tokens;
    size_t fixed = 0;           // tokens other than "%": the fewest characters a match needs
    bool matchesNothing = false;   // ends in an escape character with nothing after it
    char32_t escape = kNoEscape;
};

void compile(const unsigned char* p, size_t n, char32_t escape, Pattern* out)
{
    out->escape = escape;
    out->tokens.reserve(n);
    for (size_t i = 0; i < n;) {
        char32_t c;
        i += size_t(decode(p, n, i, &c));
        if (c == escape) {
            if (i >= n) {
                out->matchesNothing = true;
                return;
            }
            i += size_t(decode(p, n, i, &c));
            out->tokens.push_back(fold(c));
            ++out->fixed;
        } else if (c == '%') {
            if (out->tokens.empty() || out->tokens.back() != kAnyRun) out->tokens.push_back(kAnyRun);
        } else if (c == '_') {
            out->tokens.push_back(kAnyOne);
            ++out->fixed;
        } else {
            out->tokens.push_back(fold(c));
            ++out->fixed;
        }
    }
}

// Whether the text s (n bytes) matches the pattern. A mismatch after a "%"
// lets that "%" take one more character and tries the rest again from there;
// only the last "%" is ever retried (the pieces between two "%" are of fixed
// length, so the leftmost place of each is always the best), which bounds the
// work by the pattern's length times the text's.
bool matches(const Pattern& pat, const unsigned char* s, size_t n)
{
    if (pat.matchesNothing) return false;
    if (pat.fixed > n) return false;   // every character is at least one byte
    const char32_t* t = pat.tokens.data();
    const size_t m = pat.tokens.size();
    constexpr size_t kNone = size_t(-1);
    size_t ti = 0, si = 0;
    size_t runT = kNone, runS = 0;   // the token after the last "%", and where its try starts
    for (;;) {
        if (ti < m && t[ti] == kAnyRun) {
            if (++ti == m) return true;   // a final "%" takes the rest
            runT = ti;
            runS = si;
        }
        if (ti == runT) {
            // Skip at once what cannot start the piece after the "%": ASCII
            // bytes other than its first character (a non-ASCII character may
            // still fold to an ASCII one: "K" Kelvin sign, long "s").
            const char32_t want = t[ti];
            if (want < 0x80) {
                while (si < n && s[si] < 0x80 && kAsciiFold[s[si]] != want) ++si;
            } else if (want != kAnyOne) {
                while (si < n && s[si] < 0x80) ++si;
            }
            runS = si;
        }
        if (si >= n) break;
        if (ti < m) {
            char32_t c;
            const int len = readFolded(s, n, si, &c);
            if (t[ti] == kAnyOne || t[ti] == c) {
                ++ti;
                si += size_t(len);
                continue;
            }
        }
        if (runT == kNone) return false;
        char32_t skipped;
        runS += size_t(decode(s, n, runS, &skipped));
        si = runS;
        ti = runT;
    }
    while (ti < m && t[ti] == kAnyRun) ++ti;
    return ti == m;
}

void deletePattern(void* p)
{
    delete static_cast<Pattern*>(p);
}

void likeFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    char32_t escape = kNoEscape;
    if (argc == 3) {
        if (sqlite3_value_type(argv[2]) == SQLITE_NULL) return;
        const auto* e = sqlite3_value_text(argv[2]);
        const auto ne = size_t(sqlite3_value_bytes(argv[2]));
        if (!e) {
            sqlite3_result_error_nomem(ctx);
            return;
        }
        const int len = ne > 0 ? decode(e, ne, 0, &escape) : 0;
        if (ne == 0 || size_t(len) != ne) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
    }
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) return;

    // The pattern is usually a parameter, the same for every row: it is made
    // ready once and kept with the statement.
    auto* kept = static_cast<Pattern*>(sqlite3_get_auxdata(ctx, 0));
    Pattern* made = nullptr;
    if (!kept || kept->escape != escape) {
        const auto* p = sqlite3_value_text(argv[0]);
        const auto np = size_t(sqlite3_value_bytes(argv[0]));
        made = new (std::nothrow) Pattern;
        if (!p || !made) {
            delete made;
            sqlite3_result_error_nomem(ctx);
            return;
        }
        try {
            compile(p, np, escape, made);
        } catch (...) {
            delete made;
            sqlite3_result_error_nomem(ctx);
            return;
        }
    }
    const auto* s = sqlite3_value_text(argv[1]);
    const auto ns = size_t(sqlite3_value_bytes(argv[1]));
    if (!s) {
        delete made;
        sqlite3_result_error_nomem(ctx);
        return;
    }
    sqlite3_result_int(ctx, matches(made ? *made : *kept, s, ns) ? 1 : 0);
    // Last: SQLite may free the pattern at once (and so drop the one kept).
    if (made) sqlite3_set_auxdata(ctx, 0, made, deletePattern);
}

// The collation: the texts' folded characters compared one by one, as
// matches() compares a pattern without wildcards with a text.
int foldCaseCompare(void*, int na, const void* a, int nb, const void* b)
{
    const auto* s = static_cast<const unsigned char*>(a);
    const auto* t = static_cast<const unsigned char*>(b);
    const auto n = size_t(na);
    const auto m = size_t(nb);
    size_t i = 0, j = 0;
    while (i < n && j < m) {
        char32_t c, d;
        i += size_t(readFolded(s, n, i, &c));
        j += size_t(readFolded(t, m, j, &d));
        if (c != d) return c < d ? -1 : 1;
    }
    if (i < n) return 1;
    if (j < m) return -1;
    return 0;
}

}  // namespace

void registerFoldCase(sqlite3* h)
{
    sqlite3_create_collation(h, "FOLDCASE", SQLITE_UTF8, nullptr, foldCaseCompare);
}

void registerLike(sqlite3* h)
{
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_function(h, "like", 2, flags, nullptr, likeFunction, nullptr, nullptr);
    sqlite3_create_function(h, "like", 3, flags, nullptr, likeFunction, nullptr, nullptr);
}

}  // namespace db

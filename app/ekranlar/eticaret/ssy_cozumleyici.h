#pragma once

// A strict JSON reader over bytes that hands its events to a handler of nlohmann's event
// interface (null, boolean, number_integer, number_unsigned, number_float, string, key,
// start_object, end_object, start_array, end_array), the same events for the same text as
// nlohmann's sax_parse, and failing where it fails. nlohmann's lexer takes the text a character at
// a time, each one copied twice (the token and the text kept for its error message): over an
// answer of tens of megabytes that was most of the read. Here the plain runs of a text are
// appended whole and nothing is kept for a message no one reads.
//
// The text comes from a source with the bytes at hand [p, son) and doldur(), which moves p and son
// to the next bytes (false once the text has ended); bytes before p are never looked at again.

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace tarvix::ssy::cozumleme {

namespace ic {

// Bytes a text's plain run goes on over: printable ASCII other than the quote and the backslash.
struct DuzTablosu {
    bool duz[256] = {};
    constexpr DuzTablosu() {
        for (int c = 0x20; c < 0x80; ++c)
            duz[c] = c != '"' && c != '\\';
    }
};
inline constexpr DuzTablosu kDuz{};

template <class Kaynak> class Okuyucu {
public:
    explicit Okuyucu(Kaynak &k) : k_(k) {}

    // The next byte without taking it, -1 at the end.
    int bak() {
        if (k_.p == k_.son && !k_.doldur())
            return -1;
        return static_cast<unsigned char>(*k_.p);
    }
    int al() {
        const int c = bak();
        if (c >= 0)
            ++k_.p;
        return c;
    }
    void gec() { ++k_.p; }
    int bosluksuz() {
        for (;;) {
            while (k_.p != k_.son) {
                const char c = *k_.p;
                if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
                    return static_cast<unsigned char>(c);
                ++k_.p;
            }
            if (!k_.doldur())
                return -1;
        }
    }
    bool kelime(const char *kalan) {
        for (; *kalan; ++kalan)
            if (al() != static_cast<unsigned char>(*kalan))
                return false;
        return true;
    }

    // The text after its opening quote, unescaped into m; false on a text JSON does not allow.
    bool metin(std::string &m) {
        m.clear();
        for (;;) {
            if (k_.p == k_.son && !k_.doldur())
                return false;
            const char *s = k_.p;
            const char *const son = k_.son;
            while (s != son && kDuz.duz[static_cast<unsigned char>(*s)])
                ++s;
            m.append(k_.p, s);
            k_.p = s;
            if (s == son)
                continue;
            const auto c = static_cast<unsigned char>(*k_.p++);
            if (c == '"')
                return true;
            if (c == '\\') {
                if (!kacis(m))
                    return false;
            } else if (c < 0x80 || !utf8(c, m)) {
                // A control character, or bytes that are not UTF-8.
                return false;
            }
        }
    }

    // A number from its first byte; its text (for a fraction or an exponent, or an integer too
    // large for its type) in sayi.
    enum class Sayi { hata, isaretli, isaretsiz, kesirli };
    Sayi sayiOku(std::string &sayi, std::int64_t &i, std::uint64_t &u, double &d) {
        sayi.clear();
        const bool eksi = bak() == '-';
        if (eksi) {
            sayi.push_back('-');
            gec();
        }
        int c = bak();
        if (c == '0') {
            sayi.push_back('0');
            gec();
        } else if (c >= '1' && c <= '9') {
            rakamlar(sayi);
        } else {
            return Sayi::hata;
        }
        bool tam = true;
        if (bak() == '.') {
            sayi.push_back('.');
            gec();
            if (!rakamlar(sayi))
                return Sayi::hata;
            tam = false;
        }
        c = bak();
        if (c == 'e' || c == 'E') {
            sayi.push_back(char(c));
            gec();
            c = bak();
            if (c == '+' || c == '-') {
                sayi.push_back(char(c));
                gec();
            }
            if (!rakamlar(sayi))
                return Sayi::hata;
            tam = false;
        }
        char *bitis = nullptr;
        if (tam) {
            // Out of its type's range, an integer is read as a fraction, as nlohmann reads it.
            errno = 0;
            if (eksi) {
                const long long n = std::strtoll(sayi.c_str(), &bitis, 10);
                if (errno == 0 && bitis == sayi.c_str() + sayi.size()) {
                    i = n;
                    return Sayi::isaretli;
                }
            } else {
                const unsigned long long n = std::strtoull(sayi.c_str(), &bitis, 10);
                if (errno == 0 && bitis == sayi.c_str() + sayi.size()) {
                    u = n;
                    return Sayi::isaretsiz;
                }
            }
        }
        // strtod reads the decimal point of the C library's locale.
        const char nokta = *std::localeconv()->decimal_point;
        std::string yerel;
        const std::string *okunan = &sayi;
        if (nokta != '.' && sayi.find('.') != std::string::npos) {
            yerel = sayi;
            yerel[yerel.find('.')] = nokta;
            okunan = &yerel;
        }
        d = std::strtod(okunan->c_str(), &bitis);
        // A number too large for a double is refused, as nlohmann refuses it.
        return std::isfinite(d) ? Sayi::kesirli : Sayi::hata;
    }

private:
    bool rakamlar(std::string &sayi) {
        bool var = false;
        for (int c = bak(); c >= '0' && c <= '9'; c = bak()) {
            sayi.push_back(char(c));
            gec();
            var = true;
        }
        return var;
    }

    int onaltilik() {
        int n = 0;
        for (int i = 0; i < 4; ++i) {
            const int c = al();
            int h = 0;
            if (c >= '0' && c <= '9')
                h = c - '0';
            else if (c >= 'a' && c <= 'f')
                h = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                h = c - 'A' + 10;
            else
                return -1;
            n = n * 16 + h;
        }
        return n;
    }

    static void yaz(std::string &m, std::uint32_t kod) {
        if (kod < 0x80) {
            m.push_back(char(kod));
        } else if (kod < 0x800) {
            m.push_back(char(0xC0 | (kod >> 6)));
            m.push_back(char(0x80 | (kod & 0x3F)));
        } else if (kod < 0x10000) {
            m.push_back(char(0xE0 | (kod >> 12)));
            m.push_back(char(0x80 | ((kod >> 6) & 0x3F)));
            m.push_back(char(0x80 | (kod & 0x3F)));
        } else {
            m.push_back(char(0xF0 | (kod >> 18)));
            m.push_back(char(0x80 | ((kod >> 12) & 0x3F)));
            m.push_back(char(0x80 | ((kod >> 6) & 0x3F)));
            m.push_back(char(0x80 | (kod & 0x3F)));
        }
    }

    bool kacis(std::string &m) {
        switch (al()) {
        case '"':
            m.push_back('"');
            return true;
        case '\\':
            m.push_back('\\');
            return true;
        case '/':
            m.push_back('/');
            return true;
        case 'b':
            m.push_back('\b');
            return true;
        case 'f':
            m.push_back('\f');
            return true;
        case 'n':
            m.push_back('\n');
            return true;
        case 'r':
            m.push_back('\r');
            return true;
        case 't':
            m.push_back('\t');
            return true;
        case 'u': {
            const int ilk = onaltilik();
            if (ilk < 0)
                return false;
            if (ilk >= 0xDC00 && ilk <= 0xDFFF)
                return false;
            if (ilk >= 0xD800 && ilk <= 0xDBFF) {
                // A high surrogate is followed by its low one.
                if (al() != '\\' || al() != 'u')
                    return false;
                const int ikinci = onaltilik();
                if (ikinci < 0xDC00 || ikinci > 0xDFFF)
                    return false;
                yaz(m, 0x10000u + ((std::uint32_t(ilk) - 0xD800u) << 10) + (std::uint32_t(ikinci) - 0xDC00u));
                return true;
            }
            yaz(m, std::uint32_t(ilk));
            return true;
        }
        default:
            return false;
        }
    }

    // A character of several bytes from its first one, the well-formed sequences only (no
    // overlong forms, no surrogates, nothing past U+10FFFF).
    bool utf8(unsigned char ilk, std::string &m) {
        int kalan = 0;
        unsigned char alt = 0x80, ust = 0xBF;
        if (ilk >= 0xC2 && ilk <= 0xDF) {
            kalan = 1;
        } else if (ilk >= 0xE0 && ilk <= 0xEF) {
            kalan = 2;
            if (ilk == 0xE0)
                alt = 0xA0;
            else if (ilk == 0xED)
                ust = 0x9F;
        } else if (ilk >= 0xF0 && ilk <= 0xF4) {
            kalan = 3;
            if (ilk == 0xF0)
                alt = 0x90;
            else if (ilk == 0xF4)
                ust = 0x8F;
        } else {
            return false;
        }
        m.push_back(char(ilk));
        for (int i = 0; i < kalan; ++i) {
            const int c = al();
            if (c < alt || c > ust)
                return false;
            m.push_back(char(c));
            alt = 0x80;
            ust = 0xBF;
        }
        return true;
    }

    Kaynak &k_;
};

} // namespace ic

// Reads the whole text, one JSON value with nothing but white space after it (a byte order mark
// before it is passed over). False when the text is not that, or a handler said to stop.
template <class Kaynak, class Isleyici> bool oku(Kaynak &kaynak, Isleyici &is) {
    ic::Okuyucu<Kaynak> o(kaynak);
    if (o.bak() == 0xEF) {
        o.gec();
        if (o.al() != 0xBB || o.al() != 0xBF)
            return false;
    }
    // Each open container, true for an object.
    std::vector<bool> acik;
    std::string m, sayi;
    std::int64_t i = 0;
    std::uint64_t u = 0;
    double d = 0;
    int c = 0;

deger:
    c = o.bosluksuz();
    switch (c) {
    case '{':
        o.gec();
        if (!is.start_object(std::size_t(-1)))
            return false;
        if (o.bosluksuz() == '}') {
            o.gec();
            if (!is.end_object())
                return false;
            goto sonra;
        }
        acik.push_back(true);
        goto anahtar;
    case '[':
        o.gec();
        if (!is.start_array(std::size_t(-1)))
            return false;
        if (o.bosluksuz() == ']') {
            o.gec();
            if (!is.end_array())
                return false;
            goto sonra;
        }
        acik.push_back(false);
        goto deger;
    case '"':
        o.gec();
        if (!o.metin(m) || !is.string(m))
            return false;
        goto sonra;
    case 't':
        o.gec();
        if (!o.kelime("rue") || !is.boolean(true))
            return false;
        goto sonra;
    case 'f':
        o.gec();
        if (!o.kelime("alse") || !is.boolean(false))
            return false;
        goto sonra;
    case 'n':
        o.gec();
        if (!o.kelime("ull") || !is.null())
            return false;
        goto sonra;
    default:
        if (c != '-' && (c < '0' || c > '9'))
            return false;
        switch (o.sayiOku(sayi, i, u, d)) {
        case ic::Okuyucu<Kaynak>::Sayi::hata:
            return false;
        case ic::Okuyucu<Kaynak>::Sayi::isaretli:
            if (!is.number_integer(i))
                return false;
            break;
        case ic::Okuyucu<Kaynak>::Sayi::isaretsiz:
            if (!is.number_unsigned(u))
                return false;
            break;
        case ic::Okuyucu<Kaynak>::Sayi::kesirli:
            if (!is.number_float(d, sayi))
                return false;
            break;
        }
        goto sonra;
    }

anahtar:
    if (o.bosluksuz() != '"')
        return false;
    o.gec();
    if (!o.metin(m) || !is.key(m))
        return false;
    if (o.bosluksuz() != ':')
        return false;
    o.gec();
    goto deger;

sonra:
    if (acik.empty())
        return o.bosluksuz() < 0;
    c = o.bosluksuz();
    if (c == ',') {
        o.gec();
        if (acik.back())
            goto anahtar;
        goto deger;
    }
    if (c == (acik.back() ? '}' : ']')) {
        o.gec();
        const bool nesne = acik.back();
        acik.pop_back();
        if (!(nesne ? is.end_object() : is.end_array()))
            return false;
        goto sonra;
    }
    return false;
}

} // namespace tarvix::ssy::cozumleme

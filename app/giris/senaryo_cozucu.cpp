#include "app/giris/senaryo_cozucu.h"

#include "app/giris/giris_renkleri.h"

#include <algorithm>
#include <optional>

namespace tarvix {

namespace {

// Every search below is a plain forward scan that gives up as soon as a needed closing
// character is missing from the rest of the text: hostile markup (thousands of unclosed
// openings) must not make the reader quadratic.

using Konum = qsizetype;

bool bosluk(QChar c) {
    return c.isSpace() || c == QChar(0xFEFF);
}

Konum bosluklariAtla(const QString &m, Konum i) {
    while (i < m.size() && bosluk(m[i]))
        ++i;
    return i;
}

bool buradaMi(const QString &m, Konum i, QLatin1String parca) {
    return QStringView(m).mid(i).startsWith(parca);
}

// The text between the first `acilis` and the nearest `kapanis` after it.
std::optional<QString> arasi(const QString &m, QLatin1String acilis, QLatin1String kapanis) {
    const Konum bas = m.indexOf(acilis);
    if (bas < 0)
        return std::nullopt;
    const Konum ic = bas + acilis.size();
    const Konum son = m.indexOf(kapanis, ic);
    if (son < 0)
        return std::nullopt;
    return m.mid(ic, son - ic);
}

// A character reference's number, or nullopt when it names no character (above U+10FFFF or
// a surrogate half).
std::optional<char32_t> karakterKodu(QStringView rakamlar, int taban) {
    quint64 kod = 0;
    for (QChar c : rakamlar) {
        const char16_t u = c.unicode();
        const int rakam = u <= u'9' ? u - u'0' : (u | 0x20) - u'a' + 10;
        kod = kod * quint64(taban) + quint64(rakam);
        if (kod > 0x10FFFF)
            return std::nullopt;
    }
    if (kod >= 0xD800 && kod <= 0xDFFF)
        return std::nullopt;
    return char32_t(kod);
}

bool onaltiliRakam(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
}

bool onluRakam(QChar c) {
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// Every "&#x" (taban 16) or "&#" (taban 10), one or more ASCII digits of that base, then ";",
// left to right without overlap, becomes its character. A plain scan rather than a pattern: the
// slides are read at every start, and a pattern engine would bring its library and its compiled
// code into the login's memory for this alone.
QString sayisalVarliklariCoz(const QString &m, int taban) {
    const QLatin1String acilis = taban == 16 ? QLatin1String("&#x") : QLatin1String("&#");
    const auto rakam = taban == 16 ? onaltiliRakam : onluRakam;
    QString sonuc;
    Konum onceki = 0;
    Konum ara = 0;
    while (true) {
        const Konum bas = m.indexOf(acilis, ara);
        if (bas < 0)
            break;
        const Konum ilk = bas + acilis.size();
        Konum son = ilk;
        while (son < m.size() && rakam(m[son]))
            ++son;
        if (son == ilk || son >= m.size() || m[son] != u';') {
            ara = bas + 1;
            continue;
        }
        const std::optional<char32_t> kod = karakterKodu(QStringView(m).mid(ilk, son - ilk), taban);
        if (!kod)
            throw HtmlVarlikHatasi("geçersiz karakter kodu: " +
                                   m.mid(bas, son + 1 - bas).left(24).toStdString());
        sonuc += QStringView(m).mid(onceki, bas - onceki);
        sonuc += QString::fromUcs4(&*kod, 1);
        onceki = ara = son + 1;
    }
    if (onceki == 0)
        return m;
    sonuc += QStringView(m).mid(onceki);
    return sonuc;
}

// Entities in a fixed order, "&amp;" last so that "&amp;lt;" stays the text "&lt;".
QString cozHtml(const QString &m) {
    QString sonuc = sayisalVarliklariCoz(m, 16);
    sonuc = sayisalVarliklariCoz(sonuc, 10);
    sonuc.replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&apos;"), QLatin1String("'"))
        .replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&nbsp;"), QLatin1String(" "))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
    return sonuc;
}

// Every "<", one or more characters other than ">", then ">" becomes one space.
QString etiketleriSil(const QString &m) {
    QString sonuc;
    sonuc.reserve(m.size());
    Konum i = 0;
    while (i < m.size()) {
        const Konum ac = m.indexOf(u'<', i);
        if (ac < 0)
            break;
        const Konum kapa = m.indexOf(u'>', ac + 1);
        if (kapa < 0)
            break;
        if (kapa == ac + 1) { // "<>" is no tag
            sonuc += QStringView(m).mid(i, kapa + 1 - i);
            i = kapa + 1;
            continue;
        }
        sonuc += QStringView(m).mid(i, ac - i);
        sonuc += u' ';
        i = kapa + 1;
    }
    sonuc += QStringView(m).mid(i);
    return sonuc;
}

QString bosluklariTekle(const QString &m) {
    QString sonuc;
    sonuc.reserve(m.size());
    bool oncekiBosluk = false;
    for (QChar c : m) {
        if (bosluk(c)) {
            if (!oncekiBosluk)
                sonuc += u' ';
            oncekiBosluk = true;
        } else {
            sonuc += c;
            oncekiBosluk = false;
        }
    }
    return sonuc.trimmed();
}

QString temizle(const QString &parca) {
    return bosluklariTekle(cozHtml(etiketleriSil(parca)));
}

// "#", then 6 (or 3, each doubled) hexadecimal digits; anything else is the default blue.
QColor renk(const QString &metin) {
    QString hex = metin.trimmed();
    if (const Konum diyez = hex.indexOf(u'#'); diyez >= 0)
        hex.remove(diyez, 1);
    if (hex.size() == 3)
        hex = QString(hex[0]) + hex[0] + hex[1] + hex[1] + hex[2] + hex[2];
    // Six hexadecimal digits (a line break after them was let through too, and still is).
    const bool alti = (hex.size() == 6 || (hex.size() == 7 && hex[6] == u'\n')) &&
                      std::all_of(hex.cbegin(), hex.cbegin() + 6, onaltiliRakam);
    if (!alti)
        return QColor(GirisRenk::vurgu);
    return QColor::fromRgb(0xFF000000u | hex.toUInt(nullptr, 16));
}

// data-accent="…" anywhere in the block.
QString vurguRengiMetni(const QString &govde) {
    static const QLatin1String acilis("data-accent=\"");
    const Konum bas = govde.indexOf(acilis);
    if (bas < 0)
        return {};
    const Konum ic = bas + acilis.size();
    const Konum son = govde.indexOf(u'"', ic);
    return son < 0 ? QString() : govde.mid(ic, son - ic);
}

QList<QPair<QString, QString>> metrikleriOku(const QString &govde) {
    static const QLatin1String sayiAcilis("<div class=\"stat-num\">");
    static const QLatin1String etiketAcilis("<div class=\"stat-lbl\">");
    static const QLatin1String kapanis("</div>");
    QList<QPair<QString, QString>> sonuc;
    Konum i = 0;
    while (true) {
        const Konum bas = govde.indexOf(sayiAcilis, i);
        if (bas < 0)
            break;
        const Konum degerBasi = bas + sayiAcilis.size();
        // The value is the shortest text after which "</div>", whitespace and the caption's
        // opening follow: the first such place.
        Konum ara = degerBasi;
        Konum degerSonu = -1;
        Konum etiketBasi = -1;
        while (true) {
            const Konum k = govde.indexOf(kapanis, ara);
            if (k < 0)
                break;
            const Konum sonra = bosluklariAtla(govde, k + kapanis.size());
            if (buradaMi(govde, sonra, etiketAcilis)) {
                degerSonu = k;
                etiketBasi = sonra + etiketAcilis.size();
                break;
            }
            ara = k + 1;
        }
        if (degerSonu < 0)
            break; // no later figure can be complete either
        const Konum etiketSonu = govde.indexOf(kapanis, etiketBasi);
        if (etiketSonu < 0)
            break;
        sonuc.append({temizle(govde.mid(degerBasi, degerSonu - degerBasi)),
                      temizle(govde.mid(etiketBasi, etiketSonu - etiketBasi))});
        i = etiketSonu + kapanis.size();
    }
    return sonuc;
}

// <div class="brand-slide-media" …> <img src="…": the address, entities decoded only.
QString gorselOku(const QString &govde) {
    static const QLatin1String acilis("<div class=\"brand-slide-media\"");
    Konum i = 0;
    while (true) {
        const Konum bas = govde.indexOf(acilis, i);
        if (bas < 0)
            return {};
        const Konum etiketSonu = govde.indexOf(u'>', bas + acilis.size());
        if (etiketSonu < 0)
            return {};
        Konum k = bosluklariAtla(govde, etiketSonu + 1);
        if (buradaMi(govde, k, QLatin1String("<img"))) {
            const Konum bosluktan = k + 4;
            k = bosluklariAtla(govde, bosluktan);
            if (k > bosluktan && buradaMi(govde, k, QLatin1String("src=\""))) {
                const Konum ic = k + 5;
                const Konum son = govde.indexOf(u'"', ic);
                if (son < 0)
                    return {};
                return cozHtml(govde.mid(ic, son - ic));
            }
        }
        // Every opening before that ">" ends at it too, and would fail the same way.
        i = etiketSonu + 1;
    }
}

// brand-slide-media-fallback…" > <i class="…": the icon classes, entities decoded only.
QString ikonSinifiOku(const QString &govde) {
    static const QLatin1String isaret("brand-slide-media-fallback");
    static const QLatin1String ikonAcilis("<i class=\"");
    Konum i = 0;
    while (true) {
        const Konum bas = govde.indexOf(isaret, i);
        if (bas < 0)
            return {};
        const Konum tirnak = govde.indexOf(u'"', bas + isaret.size());
        if (tirnak < 0)
            return {};
        Konum k = bosluklariAtla(govde, tirnak + 1);
        if (k < govde.size() && govde[k] == u'>') {
            k = bosluklariAtla(govde, k + 1);
            if (buradaMi(govde, k, ikonAcilis)) {
                const Konum ic = k + ikonAcilis.size();
                const Konum son = govde.indexOf(u'"', ic);
                if (son < 0)
                    return {};
                return cozHtml(govde.mid(ic, son - ic));
            }
        }
        // Every mark before that quote reaches it too, and would fail the same way.
        i = tirnak + 1;
    }
}

// White space as a line break's tag may hold it: Unicode's, with the next-line control and the
// Mongolian vowel separator, as the pattern this replaced took it.
bool etiketBoslugu(QChar c) {
    return c.isSpace() || c.unicode() == 0x180E;
}

// The text before the first line break: "<br", white space, an optional "/", then ">".
QString ilkSatiri(const QString &m) {
    Konum ara = 0;
    while (true) {
        const Konum bas = m.indexOf(QLatin1String("<br"), ara);
        if (bas < 0)
            return m;
        Konum k = bas + 3;
        while (k < m.size() && etiketBoslugu(m[k]))
            ++k;
        if (k < m.size() && m[k] == u'/')
            ++k;
        if (k < m.size() && m[k] == u'>')
            return m.left(bas);
        ara = bas + 1;
    }
}

GirisSenaryosu blokOku(const QString &govde) {
    GirisSenaryosu s;
    s.renk = renk(vurguRengiMetni(govde));

    const QString slogan = arasi(govde, QLatin1String("<h1 class=\"brand-tagline\">"), QLatin1String("</h1>"))
                               .value_or(QString());
    s.baslik = temizle(ilkSatiri(slogan));
    if (s.baslik.isEmpty())
        s.baslik = QStringLiteral("Tarvix ERP");
    if (auto vurgu = arasi(slogan, QLatin1String("<span class=\"highlight\">"), QLatin1String("</span>")))
        s.vurgu = temizle(*vurgu);
    if (auto alt = arasi(govde, QLatin1String("<p class=\"brand-sub\">"), QLatin1String("</p>")))
        s.altMetin = temizle(*alt);
    s.metrikler = metrikleriOku(govde);
    s.gorsel = gorselOku(govde);
    s.ikonSinifi = ikonSinifiOku(govde);
    return s;
}

} // namespace

QList<GirisSenaryosu> senaryolariCoz(const QString &sayfa) {
    static const QLatin1String makale("<article");
    static const QLatin1String sinif("class=\"brand-slide");
    static const QLatin1String makaleSonu("</article>");
    QList<GirisSenaryosu> sonuc;
    Konum i = 0;
    while (true) {
        const Konum bas = sayfa.indexOf(makale, i);
        if (bas < 0)
            break;
        const Konum bosluktan = bas + makale.size();
        const Konum k = bosluklariAtla(sayfa, bosluktan);
        if (k == bosluktan || !buradaMi(sayfa, k, sinif)) {
            i = bas + 1;
            continue;
        }
        const Konum tirnak = sayfa.indexOf(u'"', k + sinif.size());
        if (tirnak < 0)
            break;
        const Konum son = sayfa.indexOf(makaleSonu, tirnak + 1);
        if (son < 0)
            break;
        sonuc.append(blokOku(sayfa.mid(tirnak + 1, son - tirnak - 1)));
        i = son + makaleSonu.size();
    }
    return sonuc;
}

} // namespace tarvix

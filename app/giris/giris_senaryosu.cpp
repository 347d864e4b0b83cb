/*
 * Turns the icon classes of a slide into a glyph and supplies the built-in slide. senaryoIkonu
 * splits the class list with siniflar, takes the first name that is not a style and searches
 * kIkonlar for it. An unknown or absent name ends in the chart-line glyph, so a caller gets
 * something to draw for any input.
 */
#include "app/giris/giris_senaryosu.h"

#include "app/giris/giris_renkleri.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QStringList>

namespace tarvix {

namespace {

struct IkonSatiri {
    const char *ad;
    Ikon ikon;
};

constexpr Ikon kGrafikCizgisi{0xF201, IkonStili::Dolu};

// The drawn style comes from this table, not from the class list: "fa-solid fa-building" still
// gives the Cizgi glyph.
constexpr IkonSatiri kIkonlar[] = {
    {"rocket", {0xF135, IkonStili::Dolu}},      {"chart-line", kGrafikCizgisi},
    {"store", {0xF54E, IkonStili::Dolu}},       {"file-invoice-dollar", {0xF571, IkonStili::Dolu}},
    {"user-shield", {0xF505, IkonStili::Dolu}}, {"layer-group", {0xF5FD, IkonStili::Dolu}},
    {"cubes", {0xF1B3, IkonStili::Dolu}},       {"boxes-stacked", {0xF468, IkonStili::Dolu}},
    {"warehouse", {0xF494, IkonStili::Dolu}},   {"truck-fast", {0xF48B, IkonStili::Dolu}},
    {"users", {0xF0C0, IkonStili::Dolu}},       {"shield-halved", {0xF3ED, IkonStili::Dolu}},
    {"chart-pie", {0xF200, IkonStili::Dolu}},   {"cart-shopping", {0xF07A, IkonStili::Dolu}},
    {"receipt", {0xF543, IkonStili::Dolu}},     {"building", {0xF1AD, IkonStili::Cizgi}},
};

// The class names: the parts between ASCII white space (space, tab to carriage return), read
// without a pattern engine, which the login would otherwise load for this alone.
QStringList siniflar(const QString &metin) {
    QStringList sonuc;
    qsizetype bas = -1;
    // The loop runs one step past the end, where a virtual space closes the last class. For
    // "fa-solid fa-rocket" (18 characters) i = 8 yields "fa-solid" and i = 18 yields "fa-rocket".
    // Runs of blanks add no empty parts, because bas stays -1 between classes.
    for (qsizetype i = 0; i <= metin.size(); ++i) {
        const char16_t u = i < metin.size() ? metin[i].unicode() : u' ';
        const bool bosluk = u == u' ' || (u >= 0x09 && u <= 0x0D);
        if (!bosluk && bas < 0)
            bas = i;
        else if (bosluk && bas >= 0) {
            sonuc.append(metin.mid(bas, i - bas));
            bas = -1;
        }
    }
    return sonuc;
}

} // namespace

Ikon senaryoIkonu(const QString &ikonSinifi) {
    static const QStringList stiller = {QStringLiteral("fa-solid"), QStringLiteral("fa-regular"),
                                        QStringLiteral("fa-brands"), QStringLiteral("fa-light")};
    QString ad;
    for (const QString &parca : siniflar(ikonSinifi)) {
        // The first match ends the search even when the table lacks it: "fa-fw fa-rocket" gives
        // "fw" and so the chart line, not the rocket.
        if (parca.startsWith(QLatin1String("fa-")) && !stiller.contains(parca)) {
            ad = parca.mid(3);
            break;
        }
    }
    for (const IkonSatiri &satir : kIkonlar)
        if (ad == QLatin1String(satir.ad))
            return satir.ikon;
    return kGrafikCizgisi;
}

Ikon GirisSenaryosu::ikon() const {
    return senaryoIkonu(ikonSinifi);
}

// The code is compared exactly, so "en-US" gets the Turkish slide. gorsel stays empty, which
// leaves the slide to its glyph; the rocket class must therefore keep its row in kIkonlar.
GirisSenaryosu varsayilanSenaryo(const QString &dil) {
    GirisSenaryosu s;
    s.renk = QColor(GirisRenk::vurgu);
    s.ikonSinifi = QStringLiteral("fa-solid fa-rocket");
    if (dil == u"en") {
        s.baslik = QStringLiteral("Move your business into the digital future.");
        s.vurgu = QStringLiteral("Manage inventory, accounts and sales from a single dashboard.");
        s.altMetin = QStringLiteral(
            "With Tarvix you can speed up operations, reduce errors and boost your team's performance.");
        // The figures are text, written the way each language writes them ("2,400+" here, "2.400+"
        // below), so a changed figure has to be edited in both branches.
        s.metrikler = {{QStringLiteral("2,400+"), QStringLiteral("Active Companies")},
                       {QStringLiteral("99.9%"), QStringLiteral("Uptime")},
                       {QStringLiteral("24/7"), QStringLiteral("Support")}};
    } else {
        s.baslik = QStringLiteral("İşletmenizi dijital geleceğe taşıyın.");
        s.vurgu = QStringLiteral("Stok, cari ve satış süreçlerini tek panelde yönetin.");
        s.altMetin = QStringLiteral(
            "Tarvix ile operasyonu hızlandırın, hata payını azaltın ve ekip performansını artırın.");
        s.metrikler = {{QStringLiteral("2.400+"), QStringLiteral("Aktif Firma")},
                       {QStringLiteral("99.9%"), QStringLiteral("Uptime")},
                       {QStringLiteral("7/24"), QStringLiteral("Destek")}};
    }
    return s;
}

} // namespace tarvix

/*
 * Keeps the routes and finds the one that fits a request, segment by segment. ekle notes each new
 * route under its method and shape, for replacing it, and under its segment count, for searching;
 * bul goes through the routes of the request's count and keeps the most specific. Both indexes
 * hold positions in kurallar_, so a route may be replaced in place, but removing or reordering
 * routes would make them point at the wrong ones.
 */
#include "demo_sunucu/demo_yonlendirici.h"

#include <QUrl>

namespace tarvix::demo {

namespace {

// A lone ":" has no name to capture under and counts as a fixed segment.
bool yakalayiciMi(const QString &parca) {
    return parca.startsWith(QLatin1Char(':')) && parca.size() > 1;
}

// The pattern with capture names left out: two patterns with the same shape reach the same paths.
QString bicim(const QStringList &parcalar) {
    // "urun/:id" and "urun/:no" both give "urun/:", while "urun/ara" stays as it is.
    QStringList sonuc;
    for (const QString &p : parcalar)
        sonuc.append(yakalayiciMi(p) ? QStringLiteral(":") : p);
    return sonuc.join(QLatin1Char('/'));
}

// A mismatch may come after some captures are already inserted, so bul tests with nullptr and
// fills the map for the winner alone.
bool eslesir(const QStringList &kalip, const QStringList &yol, QHash<QString, QString> *parametreler) {
    if (kalip.size() != yol.size())
        return false;
    for (qsizetype i = 0; i < kalip.size(); ++i) {
        if (yakalayiciMi(kalip[i])) {
            if (parametreler)
                parametreler->insert(kalip[i].mid(1), yol[i]);
        } else if (kalip[i] != yol[i]) {
            return false;
        }
    }
    return true;
}

// True when a is more specific than b: at the first segment where one captures and the other
// does not, a has the fixed one.
bool dahaBelirli(const QStringList &a, const QStringList &b) {
    for (qsizetype i = 0; i < a.size() && i < b.size(); ++i) {
        const bool aYakalar = yakalayiciMi(a[i]);
        const bool bYakalar = yakalayiciMi(b[i]);
        if (aYakalar != bYakalar)
            return !aYakalar;
    }
    // Same shape as far as compared: neither wins, and bul keeps the one it has.
    return false;
}

} // namespace

QStringList DemoYonlendirici::parcala(const QString &kodluYol) {
    QStringList sonuc;
    // Split first, decode after: "a%2Fb/c" gives "a/b" and "c", not three segments.
    for (const QString &p : kodluYol.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        sonuc.append(QUrl::fromPercentEncoding(p.toUtf8()));
    return sonuc;
}

void DemoYonlendirici::ekle(const QString &yontem, const QString &kalip, DemoIsleyici isleyici, Yetki yetki) {
    Kural kural;
    kural.yontem = yontem.toUpper();
    kural.kalip = kalip;
    kural.parcalar = kalip.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    kural.isleyici = std::move(isleyici);
    kural.yetki = yetki;

    const QString anahtar = kural.yontem + QLatin1Char(' ') + bicim(kural.parcalar);
    if (const auto bulunan = bicimdekiler_.constFind(anahtar); bulunan != bicimdekiler_.cend()) {
        // The same shape has the same segment count, so both indexes stay right.
        kurallar_[*bulunan] = std::move(kural);
        return;
    }
    // The size before push_back is the position the route is about to get.
    bicimdekiler_.insert(anahtar, kurallar_.size());
    boydakiler_[kural.parcalar.size()].push_back(kurallar_.size());
    kurallar_.push_back(std::move(kural));
}

DemoYonlendirici::Eslesme DemoYonlendirici::bul(const QString &yontem, const QStringList &parcalar) const {
    Eslesme sonuc;
    const QString buyukYontem = yontem.toUpper();
    // Only a pattern of as many segments can match.
    const auto boy = boydakiler_.constFind(parcalar.size());
    if (boy == boydakiler_.cend())
        return sonuc;
    for (const size_t sira : *boy) {
        const Kural &kural = kurallar_[sira];
        if (!eslesir(kural.parcalar, parcalar, nullptr))
            continue;
        if (kural.yontem != buyukYontem) {
            // A fit under another method counts only while nothing better is known; a later full
            // match replaces it.
            if (sonuc.sonuc == Eslesme::Sonuc::YolYok)
                sonuc.sonuc = Eslesme::Sonuc::YontemYok;
            continue;
        }
        if (!sonuc.kural || dahaBelirli(kural.parcalar, sonuc.kural->parcalar)) {
            sonuc.sonuc = Eslesme::Sonuc::Bulundu;
            // Points into the vector, so the result holds until the next ekle.
            sonuc.kural = &kural;
        }
    }
    if (sonuc.kural)
        eslesir(sonuc.kural->parcalar, parcalar, &sonuc.parametreler);
    return sonuc;
}

} // namespace tarvix::demo

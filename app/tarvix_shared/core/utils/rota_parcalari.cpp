/*
 * Splits route texts into a path and decoded query parameters, and reads single parameters as text
 * or numbers. ayristir and rotaYolu parse with the same tolerant QUrl reading, so they agree on
 * the path. The numeric readers build on each other: sorguTamSayisi narrows the result of
 * sorguSayisi, which relies on tamSayiOku and falls back to varsayilan.
 */
#include "app/tarvix_shared/core/utils/rota_parcalari.h"

#include <QUrl>

#include <limits>

namespace tarvix {

namespace {

QString formCozumu(QString parca) {
    // Blanks come first, while a literal plus is still encoded: "a%2Bb+c" becomes "a%2Bb c" and
    // then "a+b c".
    parca.replace(QLatin1Char('+'), QLatin1Char(' '));
    return QUrl::fromPercentEncoding(parca.toUtf8());
}

RotaParametreleri sorguAyristir(const QString &sorgu) {
    RotaParametreleri sonuc;
    const QStringList parcalar = sorgu.split(QLatin1Char('&'));
    for (const QString &parca : parcalar) {
        if (parca.isEmpty())
            continue;
        // Only the first "=" separates, so "a=b=c" gives the name "a" the value "b=c".
        const qsizetype esit = parca.indexOf(QLatin1Char('='));
        if (esit < 0)
            sonuc.insert(formCozumu(parca), QString());
        else if (esit > 0) // "=x" names nothing
            sonuc.insert(formCozumu(parca.left(esit)), formCozumu(parca.mid(esit + 1)));
    }
    return sonuc;
}

} // namespace

RotaParcalari RotaParcalari::ayristir(const QString &rota) {
    RotaParcalari sonuc{.metin = rota, .yol = rota, .sorgu = {}};
    // Tolerant, as routes are typed by hand and built from search texts with blanks and
    // Turkish letters; what is still not a URL (a broken port or host) is a path as a whole.
    const QUrl adres(rota, QUrl::TolerantMode);
    if (!adres.isValid())
        return sonuc;
    sonuc.yol = adres.path(QUrl::PrettyDecoded);
    // The query is split while still encoded: in "ad=A%26B" the "%26" turns into "&" inside the
    // value, after the split.
    if (adres.hasQuery())
        sonuc.sorgu = sorguAyristir(adres.query(QUrl::FullyEncoded));
    return sonuc;
}

QString rotaYolu(const QString &rota) {
    const QUrl adres(rota, QUrl::TolerantMode);
    return adres.isValid() ? adres.path(QUrl::PrettyDecoded) : rota;
}

std::optional<qint64> tamSayiOku(const QString &metin) {
    const QString kirpik = metin.trimmed();
    qsizetype i = 0;
    if (i < kirpik.size() && (kirpik[i] == u'+' || kirpik[i] == u'-'))
        ++i;
    // Catches empty or blank text and a lone sign.
    if (i == kirpik.size())
        return std::nullopt;
    for (qsizetype j = i; j < kirpik.size(); ++j)
        if (kirpik[j] < u'0' || kirpik[j] > u'9') // ASCII digits only, no other scripts' digits
            return std::nullopt;
    bool tamam = false;
    const qint64 deger = kirpik.toLongLong(&tamam, 10);
    return tamam ? std::optional<qint64>(deger) : std::nullopt;
}

QString sorguMetni(const RotaParametreleri &sorgu, const QString &ad) {
    return sorgu.value(ad);
}

qint64 sorguSayisi(const RotaParametreleri &sorgu, const QString &ad, qint64 varsayilan) {
    const auto it = sorgu.constFind(ad);
    if (it == sorgu.cend())
        return varsayilan;
    return tamSayiOku(*it).value_or(varsayilan);
}

int sorguTamSayisi(const RotaParametreleri &sorgu, const QString &ad, int varsayilan) {
    const qint64 deger = sorguSayisi(sorgu, ad, varsayilan);
    // Checked in 64 bits before narrowing: 2147483648 gives varsayilan instead of wrapping to a
    // negative int.
    if (deger < std::numeric_limits<int>::min() || deger > std::numeric_limits<int>::max())
        return varsayilan;
    return int(deger);
}

} // namespace tarvix

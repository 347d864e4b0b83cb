/*
 * Turns a request description into the URL it is sent to, and keeps its header list. A whole
 * http(s) address bypasses the base, while a path is joined to it; the extra query pairs are then
 * appended to whatever query is already there. ayniKaynak() compares two finished addresses.
 */
#include "app/tarvix_shared/core/api/http_istek.h"

namespace tarvix {

namespace {

bool tamAdresMi(const QString &yol) {
    return yol.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
           yol.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

// Everything but the unreserved characters, so that "+", "&", "=" and "#" reach the server as
// they were written.
QString kodla(const QString &metin) {
    return QString::fromLatin1(QUrl::toPercentEncoding(metin));
}

int varsayilanPort(const QString &sema) {
    return sema == QLatin1String("https") ? 443 : sema == QLatin1String("http") ? 80 : -1;
}

} // namespace

HttpParca HttpParca::alan(QString ad, const QString &deger) {
    return HttpParca{std::move(ad), deger.toUtf8(), std::nullopt, {}};
}

HttpParca HttpParca::dosya(QString ad, QString dosyaAdi, QByteArray veri, QByteArray icerikTuru) {
    return HttpParca{std::move(ad), std::move(veri), std::move(dosyaAdi), std::move(icerikTuru)};
}

QUrl HttpIstek::adres(const QUrl &taban) const {
    QUrl url;
    if (tamAdresMi(yol)) {
        url = QUrl(yol, QUrl::TolerantMode);
    } else {
        QString metin = taban.toString(QUrl::FullyEncoded);
        while (metin.endsWith(QLatin1Char('/')))
            metin.chop(1);
        if (!yol.isEmpty() && !yol.startsWith(QLatin1Char('/')))
            metin += QLatin1Char('/');
        url = QUrl(metin + yol, QUrl::TolerantMode);
    }
    if (!sorgu.isEmpty()) {
        // Starts from the path's own query, so "/menu?x=1" with the pair a, "b&c" becomes
        // "x=1&a=b%26c".
        QString metin = url.query(QUrl::FullyEncoded);
        for (const auto &[ad, deger] : sorgu) {
            if (!metin.isEmpty())
                metin += QLatin1Char('&');
            metin += kodla(ad) + QLatin1Char('=') + kodla(deger);
        }
        url.setQuery(metin, QUrl::TolerantMode);
    }
    return url;
}

QByteArray HttpIstek::baslik(QByteArrayView ad) const {
    for (const auto &[baslikAdi, deger] : basliklar)
        if (QByteArrayView(baslikAdi).compare(ad, Qt::CaseInsensitive) == 0)
            return deger;
    return {};
}

void HttpIstek::baslikKoy(const QByteArray &ad, const QByteArray &deger) {
    // Removes every match, not just the first, so one value remains; the new header goes to the
    // end of the list.
    basliklar.removeIf([&ad](const auto &baslik) {
        return QByteArrayView(baslik.first).compare(ad, Qt::CaseInsensitive) == 0;
    });
    basliklar.append({ad, deger});
}

bool ayniKaynak(const QUrl &a, const QUrl &b) {
    const QString sema = a.scheme().toLower();
    return !a.host().isEmpty() && sema == b.scheme().toLower() &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           a.port(varsayilanPort(sema)) == b.port(varsayilanPort(sema));
}

} // namespace tarvix

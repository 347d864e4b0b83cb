/*
 * Turns server addresses into absolute ones and compares the origins of two URLs, by text and URL
 * parts alone without any request.
 */
#include "app/ekranlar/ortak/dj_mutlak_url.h"

namespace tarvix {

QString djMutlakUrl(const QString &adres, const QUrl &webKoku) {
    const QString a = adres.trimmed();
    if (a.isEmpty())
        return {};
    const QString kucuk = a.left(8).toLower();
    if (kucuk.startsWith(QLatin1String("http://")) || kucuk.startsWith(QLatin1String("https://")) ||
        kucuk.startsWith(QLatin1String("data:")))
        return a;
    // "//host/x" names a host; "///x" names none and is a path.
    if (a.startsWith(QLatin1String("//")) && !a.startsWith(QLatin1String("///")))
        return QStringLiteral("https:") + a;
    QString kok =
        webKoku.toString(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo);
    while (kok.endsWith(u'/'))
        kok.chop(1);
    qsizetype bas = 0;
    while (bas < a.size() && a[bas] == u'/')
        ++bas;
    return kok + u'/' + a.mid(bas);
}

bool djAyniKaynak(const QUrl &a, const QUrl &b) {
    const auto varsayilan = [](const QUrl &u) {
        return u.port(u.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80);
    };
    // Checking a's host is enough, as b's must equal it.
    return a.isValid() && b.isValid() && !a.host().isEmpty() &&
           a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && varsayilan(a) == varsayilan(b);
}

} // namespace tarvix

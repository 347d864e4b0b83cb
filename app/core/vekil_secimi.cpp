#include "app/core/vekil_secimi.h"

#include "app/core/vekil_ayari.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

namespace tarvix {

namespace {

// "http://", "socks5://", "git+ssh://": a letter, then letters, digits, "+", "." or "-".
QString semaOnekiniAt(const QString &metin) {
    static const QRegularExpression onek(QStringLiteral("^[A-Za-z][A-Za-z0-9+.\\-]*://"));
    QString sonuc = metin;
    return sonuc.remove(onek);
}

// Digits only (no sign), and a port a connection can use.
bool gecerliPortMu(QStringView metin) {
    if (metin.isEmpty() || metin.size() > 5)
        return false;
    for (QChar c : metin)
        if (c < u'0' || c > u'9')
            return false;
    const int port = metin.toInt();
    return port >= 1 && port <= 65535;
}

// One proxy entry reduced to host:port: scheme and trailing slashes go, a missing port
// becomes 80. None for an entry with no host, a port that is no number (or out of range, which
// would otherwise wrap to some other port) or a stray ":".
std::optional<QString> hedefiDuzelt(const QString &metin) {
    QString t = semaOnekiniAt(metin.trimmed());
    while (t.endsWith(u'/'))
        t.chop(1);
    if (t.isEmpty())
        return std::nullopt;
    if (t.startsWith(u'[')) {
        const qsizetype kapanis = t.indexOf(QStringLiteral("]:"));
        if (kapanis < 0)
            return t + QStringLiteral(":80");
        return gecerliPortMu(QStringView(t).mid(kapanis + 2)) ? std::optional<QString>(t) : std::nullopt;
    }
    const QStringList parcalar = t.split(u':');
    if (parcalar.size() == 2 && !parcalar[0].isEmpty() && gecerliPortMu(parcalar[1]))
        return t;
    if (parcalar.size() == 1)
        return t + QStringLiteral(":80");
    return std::nullopt;
}

// "*" matches any run of characters, every other character only itself, over the whole
// text. Greedy with one back-track point: linear in practice, no regular expression built
// from user input.
bool kalipUyar(QStringView kalip, QStringView metin) {
    qsizetype k = 0, m = 0, yildiz = -1, yildizdanSonra = 0;
    while (m < metin.size()) {
        if (k < kalip.size() && kalip[k] == u'*') {
            yildiz = k++;
            yildizdanSonra = m;
        } else if (k < kalip.size() && kalip[k] == metin[m]) {
            ++k;
            ++m;
        } else if (yildiz >= 0) {
            k = yildiz + 1;
            m = ++yildizdanSonra;
        } else {
            return false;
        }
    }
    while (k < kalip.size() && kalip[k] == u'*')
        ++k;
    return k == kalip.size();
}

int varsayilanPort(const QString &sema) {
    if (sema == u"https" || sema == u"wss")
        return 443;
    if (sema == u"http" || sema == u"ws")
        return 80;
    return 0;
}

} // namespace

std::optional<QString> vekilHedefi(const QString &sunucu, const QString &sema) {
    QString s = sema.toLower();
    if (s == u"wss")
        s = QStringLiteral("https");
    else if (s == u"ws")
        s = QStringLiteral("http");

    static const QRegularExpression ayirici(QStringLiteral("[;\\s]+"));
    QStringList parcalar;
    for (const QString &parca : sunucu.split(ayirici, Qt::SkipEmptyParts))
        if (const QString p = parca.trimmed(); !p.isEmpty())
            parcalar.append(p);
    if (parcalar.isEmpty())
        return std::nullopt;

    const bool anahtarliVar =
        std::any_of(parcalar.cbegin(), parcalar.cend(), [](const QString &p) { return p.contains(u'='); });
    if (!anahtarliVar)
        return hedefiDuzelt(parcalar.first());

    for (const QString &parca : parcalar) {
        const qsizetype esittir = parca.indexOf(u'=');
        if (esittir <= 0)
            continue;
        if (parca.left(esittir).trimmed().toLower() == s)
            return hedefiDuzelt(parca.mid(esittir + 1));
    }
    return std::nullopt;
}

bool vekilAtlanirMi(const QString &host, int port, const QString &istisna) {
    QString h = host.trimmed().toLower();
    if (h.size() >= 2 && h.startsWith(u'[') && h.endsWith(u']'))
        h = h.mid(1, h.size() - 2);
    if (h.isEmpty() || h == u"localhost" || h == u"::1" || h.startsWith(QStringLiteral("127.")))
        return true;

    const QString hp = h + u':' + QString::number(port);
    for (const QString &ham : istisna.split(u';')) {
        const QString parca = ham.trimmed().toLower();
        if (parca.isEmpty())
            continue;
        if (parca == u"<local>") {
            if (!h.contains(u'.') && !h.contains(u':'))
                return true;
            continue;
        }
        const QString kalip = semaOnekiniAt(parca);
        if (kalipUyar(kalip, h) || kalipUyar(kalip, hp))
            return true;
    }
    return false;
}

QString vekilSec(const QUrl &adres, const VekilAyari &ayar) {
    static const QString dogrudan = QStringLiteral("DIRECT");
    if (!ayar.elleVekilVar())
        return dogrudan;
    const QString sema = adres.scheme().toLower();
    if (vekilAtlanirMi(adres.host(), adres.port(varsayilanPort(sema)), ayar.istisna))
        return dogrudan;
    if (const std::optional<QString> hedef = vekilHedefi(ayar.sunucu, sema))
        return QStringLiteral("PROXY ") + *hedef + QStringLiteral("; DIRECT");
    return dogrudan;
}

} // namespace tarvix

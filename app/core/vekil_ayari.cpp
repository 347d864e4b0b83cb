#include "app/core/vekil_ayari.h"

#include "app/core/vekil_secimi.h"

#include <QProcessEnvironment>
#include <QStringList>
#include <QUrl>

namespace tarvix {

namespace {

QString ortamDegeri(const QProcessEnvironment &ortam, const QString &kucuk, const QString &buyuk) {
    const QString deger = ortam.value(kucuk).trimmed();
    return deger.isEmpty() ? ortam.value(buyuk).trimmed() : deger;
}

// "http://ad:parola@vekil:3128/" → "http://vekil:3128/".
QString kimlikBilgisiniAt(const QString &adres) {
    const qsizetype semaSonu = adres.indexOf(QStringLiteral("://"));
    const qsizetype bas = semaSonu < 0 ? 0 : semaSonu + 3;
    qsizetype son = adres.indexOf(u'/', bas);
    if (son < 0)
        son = adres.size();
    const qsizetype at = adres.lastIndexOf(u'@', son - 1);
    if (at < bas)
        return adres;
    return adres.left(bas) + adres.mid(at + 1);
}

// The entries of a list separated by commas, semicolons or ASCII white space. Split by hand: the
// first regular expression of a process costs half a millisecond of start-up to compile.
QStringList girisler(const QString &liste) {
    QStringList sonuc;
    qsizetype bas = 0;
    for (qsizetype i = 0; i <= liste.size(); ++i) {
        const char16_t c = i < liste.size() ? liste.at(i).unicode() : u',';
        if (c == u',' || c == u';' || c == u' ' || (c >= u'\t' && c <= u'\r')) {
            if (i > bas)
                sonuc << liste.mid(bas, i - bas);
            bas = i + 1;
        }
    }
    return sonuc;
}

QString istisnaListesi(const QString &noProxy) {
    QStringList kaliplar;
    for (const QString &ham : girisler(noProxy)) {
        const QString giris = ham.trimmed();
        if (giris == u"*" || giris.startsWith(QStringLiteral("*.")))
            kaliplar << giris;
        else if (giris.startsWith(u'.'))
            kaliplar << u'*' + giris;
        else
            kaliplar << giris << QStringLiteral("*.") + giris;
    }
    return kaliplar.join(u';');
}

} // namespace

VekilAyari VekilAyari::ortamdan(const QProcessEnvironment &ortam) {
    const QString http =
        kimlikBilgisiniAt(ortamDegeri(ortam, QStringLiteral("http_proxy"), QStringLiteral("HTTP_PROXY")));
    const QString https =
        kimlikBilgisiniAt(ortamDegeri(ortam, QStringLiteral("https_proxy"), QStringLiteral("HTTPS_PROXY")));

    VekilAyari ayar;
    if (!http.isEmpty() && http == https) {
        ayar.sunucu = http;
    } else {
        QStringList girisler;
        if (!http.isEmpty())
            girisler << QStringLiteral("http=") + http;
        if (!https.isEmpty())
            girisler << QStringLiteral("https=") + https;
        ayar.sunucu = girisler.join(u';');
    }
    ayar.etkin = !ayar.sunucu.isEmpty();
    ayar.istisna = istisnaListesi(ortamDegeri(ortam, QStringLiteral("no_proxy"), QStringLiteral("NO_PROXY")));
    return ayar;
}

std::optional<VekilAyari> VekilAyari::kayittanOku() {
    return ortamdan(QProcessEnvironment::systemEnvironment());
}

QString VekilAyari::proxySec(const QUrl &adres) const {
    return vekilSec(adres, *this);
}

} // namespace tarvix

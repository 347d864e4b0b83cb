#include "app/ekranlar/cari/cari_detay_kurallari.h"

#include "app/core/tr_bicim.h"

#include <QUrlQuery>

#include <algorithm>
#include <cmath>

namespace tarvix {

namespace {

constexpr double kSifir = 0.004;

} // namespace

CariRisk CariRisk::hesapla(double bakiye, double limit) {
    CariRisk r;
    r.limit = limit;
    r.gosterilir = limit > 0 && bakiye > kSifir;
    // std::round takes halves away from zero.
    r.yuzde = r.gosterilir ? int(std::min(100.0, std::round(100.0 * bakiye / limit))) : 0;
    r.asildi = limit > 0 && bakiye > limit;
    return r;
}

QString cariBakiyeDurumu(std::optional<double> bakiye) {
    const double b = bakiye.value_or(0);
    if (b > kSifir)
        return QStringLiteral("alacak");
    if (b < -kSifir)
        return QStringLiteral("borc");
    return QStringLiteral("kapali");
}

QString cariWhatsappNumarasi(const QString &telefon) {
    QString rakamlar = yalnizRakam(telefon);
    // A national number written with its trunk zero ("0532…") or an international one with "00"
    // loses them first; only then is a bare national number given the country code.
    qsizetype i = 0;
    while (i < rakamlar.size() && rakamlar.at(i) == u'0')
        ++i;
    rakamlar = rakamlar.mid(i);
    if (rakamlar.size() == 10)
        rakamlar.prepend(QStringLiteral("90"));
    return rakamlar;
}

QUrl cariWhatsappAdresi(const QString &numara) {
    QUrl u;
    u.setScheme(QStringLiteral("https"));
    u.setHost(QStringLiteral("wa.me"));
    u.setPath(QLatin1Char('/') + yalnizRakam(numara));
    return u;
}

QUrl cariHaritaAdresi(const QString &adres) {
    QUrl u(QStringLiteral("https://www.google.com/maps/search/"));
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("api"), QStringLiteral("1"));
    // QUrlQuery keeps "+" and "%xx" of a value as they are; encoded here, the address reaches
    // the map as the user typed it.
    q.addQueryItem(QStringLiteral("query"), QString::fromLatin1(QUrl::toPercentEncoding(adres)));
    u.setQuery(q);
    return u;
}

QString cariWebAdresi(const QString &site) {
    const QString t = site.trimmed();
    for (const QLatin1String sema : {QLatin1String("http://"), QLatin1String("https://")})
        if (t.startsWith(sema, Qt::CaseInsensitive))
            return QString(sema) + t.mid(sema.size());
    return QStringLiteral("https://") + t;
}

int cariKpiSutunSayisi(int genislik) {
    return std::clamp((genislik + 12) / 192, 1, 5);
}

double cariKpiGenisligi(int genislik) {
    const int n = cariKpiSutunSayisi(genislik);
    return double(genislik - (n - 1) * 12) / n;
}

double cariVadesiGecen(const CariYaslandirma &y) {
    if (y.vadesiGecen >= 0)
        return y.vadesiGecen;
    return y.g1_30 + y.g31_60 + y.g61_90 + y.g90Ustu;
}

bool cariGecikmeVar(const CariYaslandirma &y) {
    return cariVadesiGecen(y) > kSifir;
}

} // namespace tarvix

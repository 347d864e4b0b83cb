/*
 * Decides whether a server's answer offers an update this program may take. guncellemeYanitiOku()
 * takes the JSON through a chain of checks, first the flags, then the version against the running
 * one, the address and the digest, and returns early when one rules the offer out. The version,
 * host and digest rules are separate functions, so kurulabilir() can put a stored offer through
 * the same address and digest tests again.
 */
#include "app/guncelleme/guncelleme_bilgisi.h"

#include "app/tarvix_shared/core/api/api_taban_url.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QRegularExpression>
#include <QUrl>

#ifndef TARVIX_GUNCELLEME_SUNUCULARI
#error "TARVIX_GUNCELLEME_SUNUCULARI is set by app/guncelleme/CMakeLists.txt"
#endif

namespace tarvix {

namespace {

// Splits a version into at least three numbers. A part that is not a plain non-negative number
// counts as 0 and missing ones are added: "1.x" gives 1, 0, 0.
QList<int> parcalar(const QString &surum) {
    QString metin = surum.trimmed();
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const QChar c = metin.at(i);
        if (c == u'+' || c == u'-' || c.isSpace()) {
            metin.truncate(i);
            break;
        }
    }
    QList<int> sonuc;
    for (const QString &parca : metin.split(u'.')) {
        bool tamam = false;
        const int sayi = parca.toInt(&tamam);
        sonuc << (tamam && sayi >= 0 ? sayi : 0);
    }
    // surumKarsilastir() reads indexes 0 to 2 unchecked and relies on this padding.
    while (sonuc.size() < 3)
        sonuc << 0;
    return sonuc;
}

QString metin(const Json &govde, std::string_view anahtar) {
    return azS(azAlan(govde, anahtar)).trimmed();
}

// The type is tested first because get<bool>() throws on other types; the string "true" and the
// number 1 count as false.
bool dogruMu(const Json &v) {
    return v.is_boolean() && v.get<bool>();
}

// An address with a user name or password is refused, since its text can look like one host and
// lead to another.
bool hostIzinli(const QUrl &url, const QStringList &hostlar) {
    const QString host = url.host();
    if (host.isEmpty() || !url.userInfo().isEmpty())
        return false;
    for (const QString &h : hostlar)
        if (host.compare(h, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

int surumKarsilastir(const QString &a, const QString &b) {
    const QList<int> x = parcalar(a);
    const QList<int> y = parcalar(b);
    // Parts are compared as numbers, so "1.10" beats "1.9": 1 equals 1, then 10 > 9 returns 1.
    for (int i = 0; i < 3; ++i)
        if (x[i] != y[i])
            return x[i] < y[i] ? -1 : 1;
    return 0;
}

bool ozetBicimindeMi(const QString &ozet) {
    static const QRegularExpression kBicim(QStringLiteral("^[0-9A-F]{64}$"));
    return kBicim.match(ozet).hasMatch();
}

QStringList izinliGuncellemeHostlari() {
    // Read once: the API address does not change during a run, and reading it logs a line.
    static const QStringList hostlar = [] {
        QStringList liste;
        for (const QString &h : QStringLiteral(TARVIX_GUNCELLEME_SUNUCULARI).split(u',', Qt::SkipEmptyParts))
            if (!h.trimmed().isEmpty())
                liste << h.trimmed();
        if (liste.isEmpty())
            liste << apiTabanUrl().host();
        return liste;
    }();
    return hostlar;
}

bool indirmeAdresiUygunMu(const QString &adres, const QStringList &hostlar) {
    // Case matters: the server writes its addresses in lower case, and a lenient reading here
    // would let through what the download's own checks then see differently.
    const bool https = adres.startsWith(QLatin1String("https://"));
    if (!https && !adres.startsWith(QLatin1String("http://")))
        return false;
    const QUrl url(adres, QUrl::StrictMode);
    if (!url.isValid() || !hostIzinli(url, hostlar))
        return false;
    return https || yerelHostMu(url.host());
}

bool tarayiciAdresiUygunMu(const QString &adres, const QStringList &hostlar) {
    if (!adres.startsWith(QLatin1String("https://")))
        return false;
    const QUrl url(adres, QUrl::StrictMode);
    return url.isValid() && hostIzinli(url, hostlar);
}

bool GuncellemeBilgisi::kurulabilir(const QStringList &hostlar) const {
    return guncellemeVar && indirmeAdresiUygunMu(indirmeAdresi, hostlar) && ozetBicimindeMi(ozet);
}

bool GuncellemeBilgisi::kurulabilir() const {
    return kurulabilir(izinliGuncellemeHostlari());
}

GuncellemeBilgisi GuncellemeBilgisi::zorunluOlarak() const {
    GuncellemeBilgisi kopya = *this;
    kopya.zorunlu = true;
    return kopya;
}

std::optional<GuncellemeBilgisi> guncellemeYanitiOku(const Json &govde, const QString &uygulamaSurumu,
                                                     const QStringList &hostlar) {
    if (!govde.is_object() || !dogruMu(azAlan(govde, "success")))
        return std::nullopt;
    const Json &data = azAlan(govde, "data");
    if (!data.is_object() || !dogruMu(azAlan(data, "update_available")))
        return GuncellemeBilgisi{};

    GuncellemeBilgisi bilgi;
    bilgi.surum = metin(data, "version");
    // An equal version is no offer either: the comparison gives 0.
    if (bilgi.surum.isEmpty() || surumKarsilastir(bilgi.surum, uygulamaSurumu) <= 0)
        return GuncellemeBilgisi{};
    bilgi.indirmeAdresi = metin(data, "download_url");
    // Even a mandatory update is dropped here when its address is not allowed.
    if (!indirmeAdresiUygunMu(bilgi.indirmeAdresi, hostlar))
        return GuncellemeBilgisi{};
    const QString enAz = metin(data, "min_version");
    // An update becomes mandatory by its flag or because the running version is below min_version:
    // running "1.2.0" with "1.3" gives -1.
    bilgi.zorunlu =
        dogruMu(azAlan(data, "mandatory")) || (!enAz.isEmpty() && surumKarsilastir(uygulamaSurumu, enAz) < 0);
    const QString ozet = metin(data, "sha256").toUpper();
    // A missing or malformed digest drops an optional offer. A mandatory one is kept with an empty
    // ozet, so it is still reported though kurulabilir() is false.
    if (ozetBicimindeMi(ozet))
        bilgi.ozet = ozet;
    else if (!bilgi.zorunlu)
        return GuncellemeBilgisi{};
    bilgi.dosyaBoyutu = std::max<qint64>(0, azI(azAlan(data, "size")));
    bilgi.notlar = metin(data, "notes");
    bilgi.guncellemeVar = true;
    return bilgi;
}

} // namespace tarvix

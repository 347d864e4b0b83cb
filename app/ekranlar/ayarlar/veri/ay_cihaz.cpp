/*
 * Turns the server's device answer into connection records and answers the questions a device list
 * asks of them. AyCihazListesi::json reads the connections, the active counts and the kinds from
 * one object, handing each connection to AyCihaz::json. The query methods work on the stored text
 * and change nothing. The current time is passed in, so the result depends on the arguments and
 * fields alone.
 */
#include "app/ekranlar/ayarlar/veri/ay_cihaz.h"

#include "app/core/tr_bicim.h"
#include "app/core/tr_okuyucular.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <nlohmann/json.hpp>

namespace tarvix {

AyCihaz AyCihaz::json(const Json &j) {
    AyCihaz c;
    c.tur = crS(azAlan(j, "tur"));
    c.id = crI(azAlan(j, "id"));
    c.cihaz = crS(azAlan(j, "cihaz"));
    c.platform = crS(azAlan(j, "platform"));
    c.detay = crS(azAlan(j, "detay"));
    // An absent or empty status leaves the default "aktif" standing, so such a connection can
    // still count as active.
    const QString durum = crS(azAlan(j, "durum"));
    if (!durum.isEmpty())
        c.durum = durum;
    c.sonGorulme = crS(azAlan(j, "last_seen_at"));
    c.sonIp = crS(azAlan(j, "last_ip"));
    c.kullanici = crS(azAlan(j, "kullanici"));
    c.eposta = crS(azAlan(j, "email"));
    c.buCihaz = crB(azAlan(j, "bu_cihaz"));
    return c;
}

bool AyCihaz::masaustu() const {
    const QString p = platform.toLower();
    return tur == u"mobil" && (p == u"windows" || p == u"macos" || p == u"linux");
}

bool AyCihaz::simdiAktif(const QDateTime &simdi) const {
    if (durum != u"aktif" || sonGorulme.isEmpty() || sonGorulme.startsWith(QLatin1String("0000")))
        return false;
    // ISO parsing is given a "T" between date and time: "2024-05-01 10:00:00" becomes
    // "2024-05-01T10:00:00". Text that already has it passes unchanged.
    QString metin = sonGorulme;
    const qsizetype bosluk = metin.indexOf(u' ');
    if (bosluk >= 0)
        metin[bosluk] = u'T';
    const QDateTime an = QDateTime::fromString(metin, Qt::ISODate);
    // Exactly 600 seconds ago still counts; 601 does not. Unreadable text gives an invalid time
    // and so false.
    return an.isValid() && an >= simdi.addSecs(-600);
}

bool AyCihaz::eslesir(const QString &sorgu) const {
    const QString q = crKucuk(sorgu.trimmed());
    if (q.isEmpty())
        return true;
    const QString metin = cihaz + u' ' + detay + u' ' + kullanici + u' ' + eposta + u' ' + sonIp;
    return crKucuk(metin).contains(q);
}

AyCihazListesi AyCihazListesi::json(const Json &j) {
    AyCihazListesi l;
    for (const Json &c : crL(azAlan(j, "baglantilar")))
        l.baglantilar.append(AyCihaz::json(c));
    const Json &sayilar = azAlan(j, "aktif_sayilar");
    if (sayilar.is_object())
        for (auto it = sayilar.begin(); it != sayilar.end(); ++it)
            l.aktifSayilar.insert(QString::fromStdString(it.key()), crI(it.value()));
    // A kind without a code is dropped, since turAdi looks kinds up by code; one without a name
    // shows its code.
    for (const Json &t : crL(azAlan(j, "turler"))) {
        const QString kod = crS(azAlan(t, "kod"));
        if (kod.isEmpty())
            continue;
        const QString ad = crS(azAlan(t, "ad"));
        l.turler.append({kod, ad.isEmpty() ? kod : ad});
    }
    if (l.turler.isEmpty())
        l.turler = {{QStringLiteral("mobil"), QStringLiteral("Tarvix Uygulaması")},
                    {QStringLiteral("eklenti"), QStringLiteral("Chrome Eklentisi")},
                    {QStringLiteral("yazici"), QStringLiteral("Yazıcı Ajanı")}};
    return l;
}

// The first match wins, and an unlisted code comes back as its own name.
QString AyCihazListesi::turAdi(const QString &kod) const {
    for (const auto &[k, ad] : turler)
        if (k == kod)
            return ad;
    return kod;
}

} // namespace tarvix

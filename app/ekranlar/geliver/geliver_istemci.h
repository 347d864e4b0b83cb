#pragma once

#include "app/ekranlar/geliver/geliver_veri.h"
#include "app/ekranlar/geliver/gl_sorgu.h"
#include "app/ekranlar/ortak/modul_aktarim.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>

namespace tarvix {

class HttpClient;
class Kapsayici;

// The time limits of the Geliver calls; tests shorten them.
struct GlSureler {
    std::chrono::milliseconds yazma{30000};
    std::chrono::milliseconds okuma{60000};
    std::chrono::milliseconds taslak{60000};
    std::chrono::milliseconds satinAl{90000};
    std::chrono::milliseconds senkron{120000};
};

// The client of the server's "/geliver/" endpoints, which speak to Geliver for the firm. Every
// failure is a GlHata; writes are never sent twice by the client.
class GeliverIstemci {
public:
    static constexpr bool kOturumaAit = true;
    // The right a refusal of the purchase or of the settings is remembered under in YetkiReddi.
    static inline const QString kSatinAlYetkisi = QStringLiteral("geliver.satin_al");
    static inline const QString kAyarYetkisi = QStringLiteral("geliver.ayar");

    explicit GeliverIstemci(Kapsayici &oturum);
    GeliverIstemci(HttpClient &client, GlSureler sureler = {}, Kapsayici *oturum = nullptr);

    QCoro::Task<GlAyarlar> ayarlar();
    QCoro::Task<GlAyarKayitSonucu> ayarKaydet(QString apiToken, QString orgId, QString gondericiAdresId);
    QCoro::Task<GlAyarKayitSonucu> baglantiTest();
    QCoro::Task<> pasifYap();
    QCoro::Task<GlOzet> ozet(GlYetki yedekYetki = {});
    QCoro::Task<GlSayfa> gonderiler(GlSorgu sorgu);
    QCoro::Task<GlDetay> gonderi(QString id, bool tazele);
    QCoro::Task<GlSenkronSonucu> senkronize();
    QCoro::Task<GlTaslakSonucu> taslak(Json govde);
    // The paid purchase, under the request id in the body and in "X-Istek-Kimligi". A 409 saying
    // the shipment was bought before, with its codes, is the earlier outcome (zatenAlinmis).
    QCoro::Task<GlSatinAlmaSonucu> satinAl(QString istekId, QString teklifId, QString siparisRef,
                                           QString gonderiId, double onayToplam);
    QCoro::Task<> iptal(QString gonderiId);
    QCoro::Task<QList<GlSehir>> sehirler();
    QCoro::Task<QList<GlIlce>> ilceler(QString sehirKodu);

    // The purchase's body, keys in the server's order.
    static Json satinAlGovdesi(const QString &istekId, const QString &teklifId, const QString &siparisRef,
                               const QString &gonderiId, double onayToplam);
    // The purchase of a stored body, under that id (a pending purchase sent again unchanged).
    QCoro::Task<GlSatinAlmaSonucu> satinAlGovdeyle(QString istekId, Json govde);

private:
    QCoro::Task<Json> getir(QString yol, QList<std::pair<QString, QString>> sorgu,
                            std::chrono::milliseconds sure);
    QCoro::Task<Json> yaz(QString yol, Json govde, std::chrono::milliseconds sure, QString kimlik = {},
                          int tur = 0);

    ModulAktarim aktarim_;
    GlSureler sureler_;
};

GeliverIstemci &geliverIstemciProvider(Kapsayici &oturum);

// The signed-in user's Geliver rights before the server's summary: seen with "ecommerce.view" or
// "cargo.view", "duzenle" with "ecommerce.edit" or "cargo.edit". Buying and the settings are held
// only when the summary grants them, never from a broad edit right.
GlOturumYetkisi geliverOturumYetkisi(Kapsayici &oturum);
GlOturumYetkisi geliverOturumYetkisiProvider(Kapsayici &oturum);

} // namespace tarvix

#pragma once

#include "app/ekranlar/kargo/etiket/etiket_sablonu.h"
#include "app/ekranlar/kargo/etiket/kargo_etiket_kayitlari.h"
#include "app/ekranlar/ortak/modul_aktarim.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace tarvix {

class HttpClient;
class Kapsayici;

// What a logo upload gave back.
struct LogoYuklemesi {
    QString logoUrl;
    QString logoYol;
    bool sterilize = false;
};

// One chunk of a printed report with the request id it goes under: made once for its items and
// sent again under the same id, so a server that recognises the id counts the prints once however
// often a lost answer makes the caller send it.
struct BasildiParcasi {
    QList<SiparisAnahtari> ogeler;
    QString kimlik;
};

// The one client of the shipping-label endpoints ("/kargo-etiket/…"), over the module transport:
// the envelope rule, every failure as the printing layer's BaskiHata, a right the server refused
// reported to the session's refused set. It keeps no state between calls and repeats no write.
class KargoEtiketIstemci {
public:
    static constexpr bool kOturumaAit = true;
    static constexpr int kBasildiParcasi = 500;
    static inline const QString kUcYok = QStringLiteral(
        "Kargo etiketi işlemleri sunucuda henüz etkin değil. Sunucu güncellendikten sonra yeniden deneyin.");
    using Bildirici = std::function<void(const QString &yetenek)>;

    explicit KargoEtiketIstemci(Kapsayici &oturum);
    explicit KargoEtiketIstemci(HttpClient &client, Bildirici yetkiReddedildi = {});

    QCoro::Task<SablonListesi> sablonlar();
    QCoro::Task<EtiketSablonu> sablonKaydet(EtiketSablonu sablon, QList<SablonAlani> alanTanimlari);
    // The new list, or none when the answer carried none.
    QCoro::Task<std::optional<QList<EtiketSablonu>>> sablonSil(qint64 id, QList<SablonAlani> alanTanimlari);
    QCoro::Task<std::optional<QList<EtiketSablonu>>> varsayilanYap(qint64 id,
                                                                   QList<SablonAlani> alanTanimlari);
    QCoro::Task<std::optional<EtiketSablonu>> durumDegistir(qint64 id, bool aktif,
                                                            QList<SablonAlani> alanTanimlari);
    QCoro::Task<LogoYuklemesi> logoYukle(QByteArray bayt, QString dosyaAdi);
    QCoro::Task<std::optional<EtiketSablonu>> logoSil(QString logoYol);

    QCoro::Task<OnizlemeVerisi> onizlemeVerisi();
    // Barcodes win over a channel with numbers; goruldu is shared by the pieces of one job and
    // grows only once the answer came.
    QCoro::Task<ManuelBaskiIsi> isAl(QList<QString> barkodlar, std::shared_ptr<QSet<QString>> goruldu,
                                     QString kanal, QList<QString> nolar, qint64 sablonId);
    // The items in chunks of 500, each under a new request id.
    static QList<BasildiParcasi> basildiParcalari(const QList<SiparisAnahtari> &ogeler);
    // Sends the chunks one after another; the first failure ends it (earlier chunks stay counted).
    QCoro::Task<BasildiSonucu> basildi(QList<BasildiParcasi> parcalar);
    QCoro::Task<BasildiSonucu> basildi(QList<SiparisAnahtari> ogeler);
    QCoro::Task<BasimHaritasi> basimlar(QString kanal, QList<QString> nolar);
    QCoro::Task<QList<BasimGecmisiSatiri>> basimGecmisi(QString kanal);
    QCoro::Task<YeniSiparisListesi> yeniSiparisler(QString kanal, bool basilmislar);

    // A logo path as an address on the API's host.
    QString mutlakAdres(const QString &metin) const;
    // The right a refusal of that request stands for.
    static QString yetenekIcin(const QString &yol, const QString &yontem);

private:
    QCoro::Task<Json> getir(QString yol, QList<std::pair<QString, QString>> sorgu);
    QCoro::Task<Json> yaz(QString yol, HttpGovde govde, std::chrono::milliseconds alim, QString kimlik = {},
                          std::optional<std::chrono::milliseconds> gonderim = {});
    QCoro::Task<Json> gonder(ModulIstegi istek);
    EtiketSablonu logoTamamla(EtiketSablonu s) const;
    std::optional<QList<EtiketSablonu>> listeOku(const Json &yanit,
                                                 const QList<SablonAlani> &alanTanimlari) const;

    ModulAktarim aktarim_;
};

// The label rights of the signed-in user.
struct KargoEtiketYetki {
    bool gorebilir = false;            // "orders.view"
    bool basabilir = false;            // "orders.edit"
    bool sablonDuzenleyebilir = false; // "ecommerce.edit"
    bool operator==(const KargoEtiketYetki &) const = default;
};

// The retry rule of the module's cached reads: 1 s, then 2 s; never for an answer below 500, a
// cancelled or unreadable answer, or a programming fault.
std::optional<std::chrono::milliseconds> kargoEtiketYenidenDene(int deneme, std::exception_ptr hata);

KargoEtiketIstemci &kargoEtiketIstemciProvider(Kapsayici &oturum);
// The user's rights less those the session's refused set holds; all false without a user.
KargoEtiketYetki kargoEtiketYetkiProvider(Kapsayici &oturum);

} // namespace tarvix

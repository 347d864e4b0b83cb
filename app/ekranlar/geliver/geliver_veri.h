#pragma once

// The records of the Geliver answers, each read from the envelope's "data" with the lenient
// readers (gl_okuyucu.h), so a missing or oddly typed key gives its default and never fails.

#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace tarvix {

// The rights of the server's "yetki" block: create and change shipments, buy offers, change the
// connection settings.
struct GlYetki {
    bool duzenle = false;
    bool satinAl = false;
    bool ayar = false;
    bool operator==(const GlYetki &) const = default;
};

// What the desktop knows of the signed-in user before the server has said anything.
struct GlOturumYetkisi {
    bool gorebilir = false;
    GlYetki yetki{};
    bool operator==(const GlOturumYetkisi &) const = default;
};

struct GlSehir {
    QString kod;
    QString ad;
};

struct GlIlce {
    qint64 id = 0;
    QString ad;
};

// The answer of a settings save and of the connection test.
struct GlAyarKayitSonucu {
    bool baglantiOk = false;
    QString mesaj;
    static GlAyarKayitSonucu json(const Json &m);
};

struct GlAdres {
    QString id, ad, sehir, ilce;
    // "Merkez Depo — İstanbul Kadıköy"; empty parts left out with their separators.
    QString etiket() const;
    static GlAdres json(const Json &m);
};

struct GlAyarlar {
    bool tokenVar = false;
    QString orgId;
    QString senderAddressId;
    bool kurulu = false;
    QString lastTestAt;
    QString lastTestStatus;
    QList<GlAdres> adresler;
    QString adresHata;
    QString tokenUrl;
    bool kayitVar() const { return tokenVar || !orgId.isEmpty() || !senderAddressId.isEmpty(); }
    static GlAyarlar json(const Json &m);
};

struct GlBakiye {
    double tutar = 0;
    double borc = 0;
    QString para = QStringLiteral("TRY");
    QString zaman;
    bool bayat = false;
    // None when the value is no object or its "tutar" cannot be read.
    static std::optional<GlBakiye> json(const Json &v);
};

struct GlRenkler {
    quint32 zemin, yazi, vurgu;
};

// A status group of shipments.
struct GlGrup {
    QString kod;
    QString ad;
    // The seven built-in groups, in order.
    static const QList<GlGrup> &gomulu();
    static QString adi(const QString &kod);
    static GlRenkler renk(const QString &kod);
    bool operator==(const GlGrup &) const = default;
};

// The glyph of a group: its code point and whether it is drawn in the regular style.
struct GlGrupIkonu {
    char16_t kod;
    bool duz;
};
GlGrupIkonu glGrupIkonu(const QString &kod);

struct GlOzet {
    bool kurulu = false;
    std::optional<GlBakiye> bakiye;
    QString sonSenkron;
    QString senkronDurumu;
    QMap<QString, qint64> grupSayilari;
    QList<GlGrup> gruplar;
    GlYetki yetki;
    QString bakiyeYukleUrl;
    static GlOzet json(const Json &m, const GlYetki &yedekYetki = {});
};

struct GlSatir {
    QString providerId, orderNo, siparisRef, statusCode, durumAd, grup, grupAdi, takipDetay, alici, sehir,
        takipKodu, takipUrl, firma, etiketUrl, barkod, hataMesaj, olusturma, senkron;
    double tutar = 0;
    bool iade = false;
    bool iptalEdilebilir = false;
    bool etiketVar() const { return etiketUrl.startsWith(QLatin1String("http")); }
    // The first of the tracking detail, the status name and code, unless it repeats the group.
    QString ayrinti() const;
    static GlSatir json(const Json &m);
};

struct GlSayfa {
    QList<GlSatir> satirlar;
    qint64 toplam = 0;
    qint64 adet = 30;
    QMap<QString, qint64> grupSayilari;
    static GlSayfa json(const Json &m);
};

struct GlTeklif {
    QString id, saglayici, servis, para = QStringLiteral("TRY"), sure;
    double kdvHaric = 0;
    double kdv = 0;
    double toplam = 0;
    bool enUcuz = false;
    bool bakiyeYeterli = true;
    QString firmaServis() const;
    static GlTeklif json(const Json &m, const QString &enUcuzId = {});
    // The offers of an answer, those without an id left out, cheapest first (a stable sort).
    static QList<GlTeklif> liste(const Json &v, const QString &enUcuzId);
};

struct GlUrun {
    QString ad, sku;
    qint64 adet = 1;
};

struct GlTakipOlayi {
    QString zaman, kod, aciklama, konum;
};

struct GlDetay {
    GlSatir satir;
    QString adres, telefon, eposta;
    QList<GlUrun> urunler;
    QList<GlTakipOlayi> olaylar;
    QString hamDurum;
    QList<GlTeklif> teklifler;
    std::optional<GlTeklif> teklif;
    static GlDetay json(const Json &m);
};

struct GlTaslakSonucu {
    QString shipmentId;
    QList<GlTeklif> teklifler;
    std::optional<GlBakiye> bakiye;
    static GlTaslakSonucu json(const Json &m);
};

struct GlSenkronSonucu {
    qint64 aynalanan = 0, tazelenen = 0, eslesen = 0;
    bool kisildi = false;
    QString sonSenkron;
    static GlSenkronSonucu json(const Json &m);
};

struct GlSatinAlmaSonucu {
    QString barkod, etiketUrl, takipKodu, firma;
    std::optional<double> odenen;
    std::optional<double> bakiyeSonra;
    bool tekrar = false;
    bool dogrulandi = false;
    bool zatenAlinmis = false;
    bool etiketVar() const { return etiketUrl.startsWith(QLatin1String("http")); }
    static GlSatinAlmaSonucu json(const Json &m, bool zatenAlinmis = false);
    // What the shipment shows of a purchase; none when it shows none.
    static std::optional<GlSatinAlmaSonucu> detaydan(const GlDetay &d);
};

} // namespace tarvix

#pragma once

#include "app/ekranlar/depo/doviz_sorgusu.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace tarvix {

// Currency code → rate, in the server's key order. A code whose value is null is there without a
// rate; a number is taken as it is, any other value read as text with "." as the decimal point
// (0 when it is no number: "41,2" reads 0).
class KurHaritasi {
public:
    using Oge = std::pair<QString, std::optional<double>>;

    static KurHaritasi oku(const Json &v);

    bool var(const QString &kod) const;
    // None when the code is missing or has no rate.
    std::optional<double> kur(const QString &kod) const;
    const QList<Oge> &ogeler() const { return ogeler_; }
    bool bos() const { return ogeler_.isEmpty(); }
    // The codes and rates as text, for a key that follows the saved settings.
    QString anahtar() const;
    bool operator==(const KurHaritasi &) const = default;

private:
    QList<Oge> ogeler_;
};

// One choice of the settings: the value sent back and its label, in the server's order.
struct DovizSecenegi {
    QString deger;
    QString ad;

    static DovizSecenegi fromJson(const Json &json);
    bool operator==(const DovizSecenegi &) const = default;
};

// The change the brake holds back for one code; a value that is missing or no number is none.
struct FrenDetayi {
    QString kod;
    std::optional<double> eski, yeni, degisim;
};

// The pricing settings.
struct DovizAyari {
    QString kurTuru;
    QString yuvarlama;
    QString frenDurumu; // "onay_bekliyor": a rate change waits for approval
    QString sonSenkronAt;
    QString sonSenkronOzet;
    double marjYuzde = 0;
    double frenEsikYuzde = 0; // 0: no brake
    KurHaritasi elleKurlar;   // a code that is there has its manual rate on, even without a rate
    bool otomatik = false;
    QList<FrenDetayi> frenDetay;

    static DovizAyari fromJson(const Json &json);
    bool frenBekliyor() const { return frenDurumu == u"onay_bekliyor"; }
};

// One row of the bulletin: a rate kind and its rate per code.
struct BultenSatiri {
    QString tur;
    QString ad;
    KurHaritasi kurlar;

    static BultenSatiri fromJson(const Json &json);
};

// One product priced in a foreign currency.
struct DovizliUrun {
    qint64 id = 0;
    QString ad, kod, barkod, paraBirimi, senkronAt, senkronHata, durum;
    double liste = 0;
    double kdvOrani = 0;
    std::optional<double> indirimli, hesapFiyat, hesapEski, sitede;
    bool kdvDahil = false;

    static DovizliUrun fromJson(const Json &json);
};

// One day of the rate history: its date and every other key as a rate.
struct DovizGecmisi {
    QString tarih;
    KurHaritasi kurlar;

    static DovizGecmisi fromJson(const Json &json);
};

// The whole currency page, the "data" of GET "/depo/doviz".
struct DovizSayfasi {
    QStringList kodlar;
    QList<DovizSecenegi> kurTurleri;
    QList<DovizSecenegi> yuvarlamalar;
    DovizAyari ayar;
    KurHaritasi kurlar;
    KurHaritasi tcmbSon;
    KurHaritasi tcmbOnce;
    QString bultenTarih;
    QString bultenNo;
    QList<BultenSatiri> bulten;
    Json ozet = Json::object();
    QList<DovizliUrun> satirlar;
    qint64 toplam = 0;
    int sayfa = 0;
    int adet = 0;
    QList<DovizGecmisi> gecmis; // newest first
    QString sonBasari, sonHata, sonDeneme;
    bool yazabilir = false;

    static DovizSayfasi fromJson(const Json &data);
    // The counter under the key of "ozet", 0 when missing.
    qint64 ozetSayi(const char *anahtar) const;
    // The products of one currency, "ozet"."kod".
    qint64 kodSayisi(const QString &kod) const;
    // The label of a rate kind, or the value itself when no kind has it.
    QString kurTuruAdi(const QString &deger) const;
};

// A product a price update would change: its name, the site's price now (none: never sent) and
// the new one.
struct OnizlemeOrnegi {
    QString ad;
    std::optional<double> eski;
    double yeni = 0;
};

// What "update now" would do.
struct DovizOnizleme {
    qint64 degisecek = 0;
    bool fren = false; // the brake holds the rates: nothing may be sent before approval
    QList<OnizlemeOrnegi> ornek;

    static DovizOnizleme fromJson(const Json &data);
};

} // namespace tarvix

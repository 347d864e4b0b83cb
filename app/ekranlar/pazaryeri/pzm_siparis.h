#pragma once

// The orders of a marketplace channel as the hub lists them: the row with its items, item finance,
// VAT breakdown, profit, label printing and action blocks, one page of rows, and the small row
// functions other screens share. Every reader is lenient and never throws.

#include "app/ekranlar/pazaryeri/pzm_izinler.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace tarvix {

// One action of an order (İşleme Al, label, invoice): open or not, and why.
struct PzmAksiyon {
    static inline const QString kBilgiYok = QStringLiteral("Sunucu bu işlem için bilgi göndermedi.");
    bool acik = false;
    QString neden = kBilgiYok;
    QString tur{};
    // False for the one "not sent" value (no block, or no object): screens let such an order
    // through and leave the decision to the server.
    bool gonderildi = false;
    // A value that is no object gives the closed action with kBilgiYok.
    static PzmAksiyon json(const Json &v);
    bool operator==(const PzmAksiyon &) const = default;
};

struct PzmAksiyonlar {
    PzmAksiyon islemeAl{}, etiket{}, fatura{};
    static PzmAksiyonlar json(const Json &v);
    bool operator==(const PzmAksiyonlar &) const = default;
};

struct PzmKdvDokumu {
    double satis = 0, alis = 0, komisyon = 0, kargo = 0, hizmet = 0;
    static std::optional<PzmKdvDokumu> oku(const Json &v);
    bool operator==(const PzmKdvDokumu &) const = default;
};

struct PzmKalemFinans {
    qint64 adet = 0, karAdet = 0, iadeAdet = 0, acikAdet = 0;
    double siparisFiyati = 0, komisyon = 0, komisyonOran = 0, birimMaliyet = 0, maliyet = 0, kdvOrani = 0,
           kdv = 0, kargo = 0, stopaj = 0, araKar = 0, netKar = 0;
    std::optional<double> hizmet{}, digerMasraf{};
    bool komisyonTahmini = false, komisyonYok = false, komisyonOranTahmini = false, kargoTahmini = false;
    double pazaryeriIndirim = 0;
    QString pazaryeriIndirimEtiket = QStringLiteral("Pazaryeri İndirimi");
    QString maliyetKaynak = QStringLiteral("yok");
    std::optional<PzmKdvDokumu> kdvDokumu{};
    // None unless a non-empty object.
    static std::optional<PzmKalemFinans> oku(const Json &v);
    bool operator==(const PzmKalemFinans &) const = default;
};

struct PzmSiparisKalemi {
    qint64 adet = 1; // below 1 reads 1
    QString baslik{}, barkod{}, sku{}, gorselUrl{};
    double fiyat = 0, indirim = 0, tutar = 0;
    std::optional<PzmKalemFinans> finans{};
    static PzmSiparisKalemi json(const Json &o);
    bool operator==(const PzmSiparisKalemi &) const = default;
};

struct PzmSatirKari {
    double netKar = 0, araKar = 0, karMarji = 0;
    QString karKalitesi = QStringLiteral("tahmini");
    bool karDisi = false, uyariVar = false;
    QString uyari{};
    static std::optional<PzmSatirKari> oku(const Json &v);
    bool operator==(const PzmSatirKari &) const = default;
};

// How often the order's label was printed and when last.
struct PzmBasim {
    qint64 sayi = 0;
    QString son{};
    static std::optional<PzmBasim> oku(const Json &v);
    bool operator==(const PzmBasim &) const = default;
};

struct PzmSiparisSatiri {
    QString siparisNo{}, tarih{}, musteri{};
    QString durum = QStringLiteral("bilinmiyor");
    QString durumEtiket{}, durumHam{};
    double tutar = 0;
    QString paraBirimi = QStringLiteral("TRY");
    QString kargoFirma{}, kargoTakip{}, kargoUrl{}, il{}, ilce{};
    bool bekliyor = false, kritik = false;
    QString faturaDurumu{}, faturaGecikme{};
    std::optional<PzmBasim> etiketBasildi{};
    PzmAksiyonlar aksiyonlar{};
    std::optional<PzmSatirKari> kar{};
    QString durumGrubu = QStringLiteral("diger");
    qint64 toplamAdet = 0;
    QList<PzmSiparisKalemi> kalemler{};
    std::optional<qint64> oncekiSiparis{};

    static PzmSiparisSatiri json(const Json &o);
    // The label, the built-in one, the raw status, else "Bilinmiyor".
    QString durumMetni() const;
    QString faturaGorunum() const;
    // The items' cargo, or none when an item has no finance (or there are none).
    std::optional<double> kalemKargoToplami() const;
    // District and city, joined by " / ".
    QString konum() const;
    bool operator==(const PzmSiparisSatiri &) const = default;
};

struct PzmSiparisListesi {
    QList<PzmSiparisSatiri> satirlar{};
    qint64 toplam = 0;
    qint64 sayfa = 1;
    bool dahaVar = false;
    QList<QString> kirpilanKanallar{};
    std::optional<PzmIzinler> izinler{};
    static PzmSiparisListesi json(const Json &veri, const PzmIzinler &yedek);
};

// The built-in label of a status key, or empty.
QString pzmDurumEtiketi(const QString &durum);
// The server's group when it is one of the seven, else from the status key.
QString pzmDurumGrubuCoz(const QString &grup, const QString &durum);
// A pending invoice shows its deadline state ("son_gun", "gecikmis").
QString pzmFaturaGorunum(const QString &durum, const QString &gecikme);
// The rows of a list (or of an object's values); rows without a number are left out.
QList<PzmSiparisSatiri> pzmSatirlarOku(const Json &v);
// How long since the date: "59 dk", "5 sa", "2 g", "1 g 1 sa"; empty for none or the future.
QString pzmBeklemeMetni(const QString &tarih, const QDateTime &simdi = QDateTime::currentDateTime());
// The web panel's page of one order; the channel's orders page without a number or such a page.
QString pzmWebDetayYolu(const QString &kanal, const QString &siparisNo);
// The first 100 code points.
QString pzmAramaKirp(const QString &metin);

} // namespace tarvix

#pragma once

// The web store's orders as the server sends them: the month panel's query, the panel with its
// totals, tab counts, statuses and rows, and one order in full with its lines, estimated profit
// and re-shipments. Immutable values read leniently; no reader fails.

#include "app/tarvix_shared/core/json_fwd.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

namespace tarvix {

// The month panel's query; the key of the panel cache.
struct SsPanelSorgu {
    int ay = 1;
    int yil = 2000;
    int sayfa = 1;
    int adet = 30;
    QString sekme{};
    QString durum{};
    QString arama{};

    // The month of bugun, page 1, 30 rows, no tab or status, that search text.
    static SsPanelSorgu buAy(const QString &arama, QDate bugun = QDate::currentDate());

    // The fields given replace the old ones; without a page the copy starts at page 1.
    struct Degisiklik {
        std::optional<int> ay{};
        std::optional<int> yil{};
        std::optional<QString> sekme{};
        std::optional<QString> durum{};
        std::optional<QString> arama{};
        std::optional<int> sayfa{};
        std::optional<int> adet{};
    };
    SsPanelSorgu kopya(const Degisiklik &d) const;

    // "ay", "yil", "sayfa", "adet", then "sekme", "durum" and the trimmed "arama" when not empty.
    QList<QPair<QString, QString>> parametreler() const;

    friend bool operator==(const SsPanelSorgu &, const SsPanelSorgu &) = default;
};
size_t qHash(const SsPanelSorgu &s, size_t tohum = 0);

struct SsKargoBilgi {
    QString secilen{};
    QString firma{};
    bool firmaGoster = false;

    static SsKargoBilgi oku(const Json &m);
};

struct SsPanelYg {
    QString ref{};
    QString sebepAd{};
    QString durumAd{};
    QString renk{};
    QString firma{};
    QString takipUrl{};

    static SsPanelYg oku(const Json &m);
};

struct SsPanelOzet {
    qint64 toplamSiparis = 0;
    qint64 iptalSiparis = 0;
    qint64 iadeSiparis = 0;
    qint64 komisyonOransiz = 0;
    double toplamCiro = 0;
    double ortalamaSepet = 0;
    double toplamPosKomisyon = 0;
    double toplamOdenen = 0;
    double toplamIade = 0;

    static SsPanelOzet oku(const Json &m);
};

struct SsPanelSatir {
    qint64 id = 0;
    QString siparisNo{};
    QString siparisTarih{};
    QString musteri{};
    QString eposta{};
    QString telefon{};
    QString sehir{};
    QString ilce{};
    QString odemeAd{};
    QString kargoTakip{};
    QString durumEtiket{};
    QString durumTur = QStringLiteral("approved");
    QString kargoDurum{};
    SsKargoBilgi kargoBilgi{};
    double araTutar = 0;
    double kdvTutar = 0;
    double kargoTutar = 0;
    double kargoGideri = 0;
    double ygKargoGideri = 0;
    double indirimTutar = 0;
    double toplamTutar = 0;
    std::optional<double> posOdenen{};
    double posIade = 0;
    double posKalan = 0;
    double posKomisyon = 0;
    double posOran = 0;
    bool posTamIade = false;
    QList<SsPanelYg> yenidenGonderimler{};

    // The carrier text the list's carrier filter groups by.
    QString kargoHam() const { return kargoBilgi.firma.isEmpty() ? kargoBilgi.secilen : kargoBilgi.firma; }

    static SsPanelSatir oku(const Json &m);
};

struct SsPanel {
    bool ayarli = false;
    bool kesildi = false;
    qint64 toplam = 0;
    int sayfa = 1;
    int sayfaSayisi = 1;
    QString ayEtiket{};
    QString siteUrl{};
    SsPanelOzet ozet{};
    QMap<QString, qint64> sekmeSayilari{};
    QList<QPair<QString, QString>> durumlar{}; // (id, label)
    QList<SsPanelSatir> satirlar{};

    // The "data" object of the panel's answer; "ayarli" missing or null reads as set up.
    static SsPanel oku(const Json &veri);
};

struct SsKar {
    bool bilinir = false;
    double netKar = 0;
    double karMarji = 0;
    double maliyet = 0;
    double komisyon = 0;
    double kargoGider = 0;
    qint64 maliyetiOlmayan = 0;
    double komisyonOran = 0;
    double ygKargo = 0;
    double ygMaliyet = 0;
    double stopaj = 0;
    double stopajOran = 0;
    bool komisyonTanimsiz = false;
    QString kargoGiderKaynak{};
    qint64 ygAdet = 0;
    std::optional<double> kdvFarki{};

    static SsKar oku(const Json &m);
};

struct SsKalem {
    qint64 id = 0;
    qint64 adet = 1;
    QString baslik{};
    QString stokKodu{};
    QString varyant{};
    double tutar = 0;

    static SsKalem oku(const Json &m);
};

struct SsYenidenGonderim {
    qint64 id = 0;
    QString ref{};
    QString sebepAd{};
    QString yontem{};
    QString firma{};
    QString kargoTakip{};
    QString durum{};
    QString durumAd{};
    QString takipUrl{};
    std::optional<double> kargoBedeli{};
    QList<QPair<QString, qint64>> kalemler{};
    QStringList bildirimler{};

    bool geliverEtiketli() const {
        return yontem == u"geliver" && (durum == u"kargoda" || durum == u"teslim");
    }
    bool iptal() const { return durum == u"iptal"; }

    static SsYenidenGonderim oku(const Json &m);
};

struct SsSatir {
    QString siparisNo{};
    QString siparisTarih{};
    QString musteri{};
    QString sehir{};
    QString kargoTakip{};
    QString durumAd{};
    QString odemeAd{};
    QString sekme{};
    double toplamTutar = 0;
    bool iptal = false;
    SsKargoBilgi kargoBilgi{};

    static SsSatir oku(const Json &m);
};

struct SsDetay {
    SsSatir satir{};
    QString telefon{};
    QString eposta{};
    QString ilce{};
    QString adres{};
    double araTutar = 0;
    double indirimTutar = 0;
    double kdvTutar = 0;
    double kargoTutar = 0;
    QList<SsKalem> kalemler{};
    std::optional<SsKar> kar{};
    QList<SsYenidenGonderim> yenidenGonderimler{};

    static SsDetay oku(const Json &veri);
};

} // namespace tarvix

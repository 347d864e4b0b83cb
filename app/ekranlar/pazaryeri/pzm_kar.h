#pragma once

// The profit board's records and its computing: one month day by day over the marketplace
// channels and the web store as the server sends it, summed over the chosen channels, averaged,
// compared with earlier periods and marked against the thresholds of this computer. Every
// function here is pure; the server alone derives one amount from another.

#include "app/tarvix_shared/core/json_fwd.h"

#include <QColor>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace tarvix {

// One amount row: the 13 amount keys the server may send, each present or absent.
class KpSatir {
public:
    static constexpr int kSayi = 13;
    // The keys in their fixed order; every sum walks this list.
    static const std::array<QString, kSayi> &anahtarlar();

    static KpSatir json(const Json &deger);
    // All 13 keys at 0.
    static KpSatir bos();

    double operator[](QStringView anahtar) const;
    bool var(QStringView anahtar) const;
    KpSatir arti(const KpSatir &diger) const;
    // "siparis" and "maliyet_eksik" rounded half away from zero.
    qint64 siparis() const;
    qint64 maliyetEksik() const;

private:
    std::array<double, kSayi> deger_{};
    std::array<bool, kSayi> var_{};
};

using KpKanalSatirlari = QHash<QString, KpSatir>;

struct KpKanal {
    QString kod{}, ad{};
    QColor renk{};
};

struct KpGun {
    QString gun{};
    KpKanalSatirlari kanallar{};
    std::optional<QDate> tarih{};
    QString etiket{}; // "07.03 Cum", or gun unchanged
    static KpGun json(const Json &o);
};

struct KpKarsilastirma {
    qint64 gunSayisi = 0;
    KpKanalSatirlari kanallar{};
};

struct KpPano {
    QList<KpKanal> kanallar{}; // the board's channel order everywhere
    QList<KpGun> gunler{};
    std::optional<KpKarsilastirma> onceki{}, onceki3{};
    QHash<QString, KpSatir> donemler{};
    bool gizli = false;

    QStringList tumKanallar() const;
    const KpKanal *kanal(const QString &kod) const;
    static KpPano json(const Json &veri);
};

// The threshold rule as typed; the file keeps the texts exactly.
struct KpEsikAyari {
    bool acik = true;
    QString alan = QStringLiteral("net_kar");
    QString esik = QStringLiteral("2000");
    QString bordo = QStringLiteral("1000");
    QString yesil = QStringLiteral("3000");
    bool yalniz = false;

    KpEsikAyari kopya(std::optional<bool> acik, std::optional<QString> alan = {},
                      std::optional<QString> esik = {}, std::optional<QString> bordo = {},
                      std::optional<QString> yesil = {}, std::optional<bool> yalniz = {}) const;
    static KpEsikAyari json(const Json &o);
    bool operator==(const KpEsikAyari &) const = default;
};

// The measures in picker order with their labels ("net_kar" → "Net kâr") and lower-case labels.
const QList<std::pair<QString, QString>> &kpOlcutler();
QString kpOlcutKucuk(const QString &alan);

struct KpSatirGorunumu {
    std::optional<QColor> zemin{}, etiketZemin{};
    bool koyu = false, kirmiziCizgi = false, altinda = false, bordo = false, yesil = false;
};

struct KpOrtalamaGorunumu {
    bool dolu = false;
    std::optional<QColor> kenar{}, zemin{};
};

// The thresholds as numbers; one is set only when finite.
class KpEsikler {
public:
    explicit KpEsikler(const KpEsikAyari &ayar);
    bool esikAcik() const;
    bool tonAcik() const;
    bool altinda(double x) const;
    KpSatirGorunumu satir(bool haftaSonu, double x) const;
    KpOrtalamaGorunumu ortalama(double x) const;

private:
    bool acik_;
    double esik_, bordo_, yesil_;
};

struct KpTabloSatiri {
    KpGun gun{};
    KpSatir satir{};
    KpSatirGorunumu gorunum{};
    QStringList kanallar{}; // empty when fewer than two channels are chosen
    bool bos() const { return satir.siparis() == 0; }
};

struct KpArtis {
    double yuzde = 0;
    int aci = 0;
    double oncekiOrtalama = 0;
    QString etiket{};
    QString yazi() const;
};

struct KpTablo {
    QString alan{};
    bool gizli = false, digerVar = false;
    QList<KpTabloSatiri> satirlar{};
    KpSatir toplam{};
    int gunSayisi = 0, altindaSayisi = 0, bordoSayisi = 0, yesilSayisi = 0;
    bool esikAcik = false;
    double ortalama = 0;
    std::optional<KpArtis> oncekiAy{}, onceki3Ay{};
    QString sayac() const;
};

struct KpCipToplami {
    double deger = 0;
    qint64 eksik = 0;
};

using KpSecim = std::optional<QStringList>; // none: all channels

QString kpAyMetni(const QDate &tarih);
QString kpAyKaydir(const QString &ay, int n, const QString &enSon);
QString kpAyEtiketi(const QString &ay);
double kpSayi(const QString &metin);
QColor kpRenk(const Json &deger);
QColor kpTonRenk(double t);
QColor kpTonKenar(double t);
KpKanalSatirlari kpKanalSatirlari(const Json &deger);
QStringList kpSeciliKanallar(const KpPano &pano, const KpSecim &secim);
KpSecim kpCipDokun(const KpPano &pano, const KpSecim &secim, const QString &kod);
QHash<QString, KpCipToplami> kpCipToplamlari(const KpPano &pano);
KpSatir kpBirlesik(const KpKanalSatirlari &satirlar, const QStringList &kodlar);
std::optional<KpArtis> kpArtis(const std::optional<KpKarsilastirma> &k, const QStringList &kodlar,
                               const QString &alan, const QString &etiket, double ortalama);
KpTablo kpTabloHesapla(const KpPano &pano, const KpSecim &secim, const KpEsikAyari &ayar);
QString kpEksikMetni(qint64 n);

} // namespace tarvix

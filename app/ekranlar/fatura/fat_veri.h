#pragma once

// The invoice list's records and the module's own lenient readers. The server has sent invoices in
// an older flat shape with English keys and a newer one with Turkish keys and nested objects, so
// every field is read from a fixed list of keys; nothing here ever fails on a missing key or a
// value of the wrong type.

#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace tarvix {

// An ordered map of currency code → amount (or the value as it came).
template <typename T> using FatParaHaritasi = QList<std::pair<QString, T>>;

// Upper case; empty, "TL" and "TRL" give "TRY".
QString fatParaBirimi(const Json &v);
// None for null or a blank text, else crI / crD.
std::optional<qint64> fatIn(const Json &v);
std::optional<double> fatDn(const Json &v);
// "giden" for "giden", "outgoing", "satis" in any case; "gelen" for anything else.
QString fatYon(const Json &v);
// The first n code points.
QString fatKirp(const QString &metin, int n);
// Currency block: normalised codes, "TRY" first, the others ascending; one source key per code.
FatParaHaritasi<Json> fatParaBlogu(const Json &v);
FatParaHaritasi<double> fatParaOku(const Json &v);
// "1.234,56 ₺ · 2,00 €"; bos for an empty map.
QString fatParaMetni(const FatParaHaritasi<double> &para, const QString &bos = QStringLiteral("—"));

struct FatKodEtiket {
    QString kod{};
    QString etiket{};
    bool operator==(const FatKodEtiket &) const = default;
};
QList<FatKodEtiket> fatKodEtiketOku(const Json &v, const QList<FatKodEtiket> &yedek);

struct FatAd {
    qint64 id = 0;
    QString ad{};
    QString vkn{}; // the account's tax number, where the server sends it
    static std::optional<FatAd> oku(const Json &v);
    bool operator==(const FatAd &) const = default;
};

// Whether a suggested account may stand ticked when "Cari bağla" opens: only when its tax number is
// the invoice's other party's. A suggestion by title alone ("Yıldız Un" for a "Yıldız Süt"
// invoice) is shown, never chosen for the user: one click would link every invoice of that tax
// number to the wrong account.
bool fatOneriSecilir(const std::optional<FatAd> &oneri, const QString &faturaVkn);

struct FatKisi {
    QString ad{};
    QString vkn{};
    static FatKisi json(const Json &v);
    // The other side as an invoice's answer names it ("karsi_taraf", "karsi_vkn"), each part
    // else taraf's own.
    static FatKisi karsiTaraf(const Json &v, const FatKisi &taraf);
    bool operator==(const FatKisi &) const = default;
};

struct FatDurumu {
    QString kod{};
    QString yanit{};
    QString gibKodu{};
    QString etiket{};
    QString ton{};
    static FatDurumu json(const Json &v, const QString &kod = {}, const QString &yanit = {},
                          const QString &gibKodu = {});
    bool operator==(const FatDurumu &) const = default;
};

struct FatIzinler {
    std::optional<bool> goruntule{};
    std::optional<bool> duzenle{};
    std::optional<bool> sil{};
    std::optional<bool> kes{};
    std::optional<bool> iptal{};
    std::optional<bool> onayla{};
    bool sahip = false;
    bool super = false;

    static FatIzinler json(const Json &v);
    bool bos() const;
    const FatIzinler &ya(const FatIzinler &diger) const { return bos() ? diger : *this; }
    bool operator==(const FatIzinler &) const = default;
};

struct FatSatirIptal {
    bool uygun = false;
    QString neden{};
    std::optional<qint64> kalanGun{};
    static std::optional<FatSatirIptal> oku(const Json &v);
    bool operator==(const FatSatirIptal &) const = default;
};

struct FatSatirBelge {
    bool var = false;
    bool uzak = false;
    bool xml = false;
    QString anahtar{};
    static FatSatirBelge json(const Json &v);
    bool operator==(const FatSatirBelge &) const = default;
};

struct FatSatirCari {
    qint64 id = 0;
    QString ad{};
    qint64 bagliId = 0;
    std::optional<FatAd> eslesen{};
    static FatSatirCari json(const Json &v);
    bool operator==(const FatSatirCari &) const = default;
};

struct FatSatirOnay {
    QString durum{};
    QString akis{};
    std::optional<FatAd> atanan{};
    static std::optional<FatSatirOnay> oku(const Json &v);
    bool operator==(const FatSatirOnay &) const = default;
};

struct FatSatir {
    qint64 id = 0;
    QString yon{};
    QString faturaNo{};
    QString tarih{};
    QString karsiTaraf{};
    QString paraBirimi{};
    QString durumKodu{};
    QString tip{};
    QString senaryo{};
    double toplam = 0;
    double odenecek = 0;
    bool yeniBicim = false;
    QString kaynak{};
    QString uuid{};
    QString zarf{};
    QString olusturma{};
    QString guncelleme{};
    QString karsiVkn{};
    FatKisi gonderen{};
    FatKisi alici{};
    std::optional<double> matrah{};
    std::optional<double> kdv{};
    FatDurumu durum{};
    bool gecersiz = false;
    std::optional<QString> gecersizNeden{};
    std::optional<FatSatirOnay> onay{};
    FatSatirCari cari{};
    QString stokTipi{};
    QString stokTipiAd{};
    QString notlar{};
    FatSatirBelge belge{};
    QString otomatikPazaryeri{};
    std::optional<FatSatirIptal> iptal{};

    static FatSatir json(const Json &v);
    QString gecersizEtiketi() const;
    bool manuel() const;
    bool operator==(const FatSatir &) const = default;
};

struct FatParaToplami {
    qint64 adet = 0;
    double toplam = 0;
    double odenecek = 0;
    double matrah = 0;
    double kdv = 0;
    static FatParaToplami json(const Json &v);
    bool operator==(const FatParaToplami &) const = default;
};

struct FatToplamlar {
    FatParaHaritasi<FatParaToplami> para{};
    qint64 gecersizAdet = 0;
    static std::optional<FatToplamlar> oku(const Json &v);
    bool operator==(const FatToplamlar &) const = default;
};

struct FatSayfa {
    QList<FatSatir> satirlar{};
    qint64 sayfa = 1;
    qint64 toplam = 0;
    qint64 sayfaSayisi = 1;
    bool sayfaSayisiVar = false;
    QList<std::pair<QString, qint64>> sayaclar{};
    bool sayaclarVar = false;
    std::optional<FatToplamlar> toplamlar{};
    FatIzinler izinler{};

    // sayfaBoyutu: the page size asked for (at least 1).
    static FatSayfa json(const Json &veri, int sayfaBoyutu);
    qint64 sayac(const QString &anahtar) const;
};

} // namespace tarvix

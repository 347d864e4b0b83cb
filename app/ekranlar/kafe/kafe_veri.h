#pragma once

// The cafe's lenient readers: every field is read through a list of Turkish and English alias
// keys, the first present one wins, and nothing ever fails (a missing or malformed value gives
// the default). Also the register, QR and kitchen-printer records and the close result.

#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QDateTime>
#include <QHashFunctions>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <string_view>

class QDebug;

namespace tarvix {

class Kapsayici;

using KfAnahtarlar = std::initializer_list<std::string_view>;

// ---- Alias readers ----

// The trimmed text of the first present, non-blank key; empty when none.
QString kfMetin(const Json &m, KfAnahtarlar anahtarlar);
// That value as a whole number (integers as they are, other numbers cut, text parsed); varsayilan
// when none or unreadable.
qint64 kfTam(const Json &m, KfAnahtarlar anahtarlar, qint64 varsayilan = 0);
// That value as a decimal (text in either notation); varsayilan when none.
double kfSayi(const Json &m, KfAnahtarlar anahtarlar, double varsayilan = 0.0);
// The first key present with a non-null value decides: true for true, 1, "1", "true", "active"
// or "aktif"; varsayilan when no key has a value.
bool kfBayrak(const Json &m, KfAnahtarlar anahtarlar, bool varsayilan = false);
// A map's "ad", "name" or "ad_soyad"; anything else its text.
QString kfAd(const Json &v);
// Null gives the empty text, anything else its text.
QString kfRev(const Json &v);
// The trimmed text as a whole number; 0 when it is none.
qint64 kfRevSayi(const QString &metin);
// The line's name without a trailing " (variant)".
QString kfKalemAdi(const QString &ad, const QString &varyant);
// A text split at ",", ";" and line breaks, or a list's texts (maps by their name keys); blanks
// dropped.
QStringList kfMetinler(const Json &v);
// An image address: whole http(s) addresses as they are, a path under the web panel's address.
QString kfGorsel(const Json &v);

// ---- Stations ----

// Where a product is prepared.
enum class KafeIstasyon { mutfak, bar, servis, kasa };
KafeIstasyon kafeIstasyonOku(const Json &v);
QString kafeIstasyonKelimesi(KafeIstasyon istasyon);
QString kafeIstasyonEtiketi(KafeIstasyon istasyon);
inline size_t qHash(KafeIstasyon istasyon, size_t seed = 0) noexcept {
    return ::qHash(int(istasyon), seed);
}

// The stations a kitchen display shows: its stored word (the settings file, the kitchen list's
// "ekran", element keys) and its label.
enum class KafeEkran { mutfak, bar, tumu };
QString kafeEkranKelimesi(KafeEkran ekran);
QString kafeEkranEtiketi(KafeEkran ekran);
// The text, trimmed and folded: "bar" bar; "all", "tumu", "hepsi" tumu; anything else mutfak.
KafeEkran kafeEkranOku(const Json &v);

// ---- The register setting ----

// The sentence telling why the cafe may not post to the till's register, by its reason word.
QString kfKasaPaylasimMetni(const QString &sebep);

struct KafeKasaSecenegi {
    qint64 id = 0;
    QString ad;
    bool varsayilan = false;
    bool aktif = true;
    bool finansHesabiVar = false;

    // None for a value that is no map or an entry whose id is below 1.
    static std::optional<KafeKasaSecenegi> json(const Json &m);
    bool operator==(const KafeKasaSecenegi &) const = default;
};

struct KafePaylasim {
    QString sebep;
    QString metin() const { return kfKasaPaylasimMetni(sebep); }

    static std::optional<KafePaylasim> json(const Json &v);
    bool operator==(const KafePaylasim &) const = default;
};

struct KafeAyarlar {
    std::optional<qint64> kasaId;
    std::optional<qint64> etkinKasaId;
    std::optional<KafePaylasim> paylasim;
    QList<KafeKasaSecenegi> kasalar;

    std::optional<KafeKasaSecenegi> etkinKasa() const;
    static KafeAyarlar json(const Json &m);
    bool operator==(const KafeAyarlar &) const = default;
};

// ---- QR ordering ----

enum class KafeQrMod { kapali, garsonOnayli, dogrudan };
// The mode whose server word equals the text exactly, else kapali.
KafeQrMod kafeQrModCoz(const QString &kelime);
QString kafeQrModKelimesi(KafeQrMod mod);
QString kafeQrModEtiketi(KafeQrMod mod);
// "KafeQrMod." and the value's name.
QString kafeQrModMetni(KafeQrMod mod);

struct KafeQrAyarlar {
    bool menuAktif = true;
    KafeQrMod mod = KafeQrMod::kapali;
    bool fiyatGoster = true;
    bool stoksuzlariGizle = false;
    QString temaRengi;
    QString logoUrl;
    QString kapakUrl;
    QString isletmeAdi;
    QString calismaSaatleri;
    QString wifiAdi;
    // The guest Wi-Fi password: shown to guests on the QR menu, but never written to a log.
    QString wifiSifre;
    QString instagramUrl;
    QString siparisNotu;

    static KafeQrAyarlar json(const Json &veri);
    bool operator==(const KafeQrAyarlar &) const = default;
};

// Debug output of the QR settings: the Wi-Fi password only as set or not.
QDebug operator<<(QDebug d, const KafeQrAyarlar &a);

// ---- Kitchen printers ----

struct KafeYaziciTanimi {
    KafeIstasyon istasyon = KafeIstasyon::mutfak;
    QString cihazAdi;
    bool buCihaz = false;
    QString sonGorulme;

    static KafeYaziciTanimi json(const Json &m);
    bool operator==(const KafeYaziciTanimi &) const = default;
};

struct KafeYaziciListesi {
    QList<KafeYaziciTanimi> yazicilar;
    QSet<KafeIstasyon> buCihazIstasyonlari;

    std::optional<KafeYaziciTanimi> istasyon(KafeIstasyon istasyon) const;
    static KafeYaziciListesi json(const Json &veri);
    bool operator==(const KafeYaziciListesi &) const = default;
};

// This computer's device id for kitchen printing, from the printing layer's device key.
QString kfCihazUid(const QString &cihazAnahtari);
// That id of this computer (the printing layer's key of this installation).
QString kfBuCihazUid(Kapsayici &kapsayici);

// ---- Closing a ticket ----

struct KafeKapatSonucu {
    QString odemeNo;
    double paraUstu = 0;
    qint64 satisId = 0;
    double toplam = 0;
    bool tekrar = false;
    QString odemeYontemi;
    Json fis = Json::object();
    bool zatenKapali = false;
    QStringList stokUyarilari;

    bool kimlikli() const { return !odemeNo.isEmpty() || satisId > 0; }
    bool ikram() const { return odemeYontemi == u"ikram"; }
    static KafeKapatSonucu json(const Json &veri);
    bool operator==(const KafeKapatSonucu &) const = default;
};

} // namespace tarvix

#pragma once

// The marketplace hub's channels: the server's registry ("/pazaryeri/yetenekler") read into
// records, the built-in table that fills every value the registry leaves out and stands in for it
// when it cannot be read, and the small channel functions the hub screens call. Every reader is
// lenient and never throws.

#include "app/ekranlar/pazaryeri/pzm_izinler.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QColor>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace tarvix {

// Optional readers: none for an absent value or a blank text; else the lenient integer, decimal
// (a comma read as the point) or flag.
std::optional<qint64> pzmIn(const Json &v);
std::optional<double> pzmDn(const Json &v);
std::optional<bool> pzmBn(const Json &v);
// The trimmed texts of a list, blank ones left out; empty for anything else.
QList<QString> pzmMetinler(const Json &v);

// A channel's colours; rgb is the primary colour written "r, g, b".
struct PzmTema {
    QColor primary, dark, soft, border;
    QString rgb{};

    // The grey theme of a channel the table lacks.
    static PzmTema gri();
    // "#f80", "ff8800" … (trimmed, one "#" dropped, three digits doubled); none otherwise.
    static std::optional<QColor> hexOku(const Json &v);
    // Each colour that reads, else the fallback's; "rgb" whenever it is a text.
    static PzmTema json(const Json &o, const PzmTema &yedek);
    bool operator==(const PzmTema &) const = default;
};

struct PzmSekme {
    QString anahtar{};
    QString etiket{};
    QString durum = QStringLiteral("yakinda"); // "acik", "yakinda" or "yetki_yok"
    QString neden{};
    QString webYolu{};
    bool ek = false;
    bool saltOkunur = false;
    std::optional<qint64> rozet{};

    static PzmSekme json(const Json &o);
    // The desktop has a body for the key.
    bool bilinen() const;
    bool acik() const { return durum == u"acik" && bilinen(); }
    bool yetkiYok() const { return durum == u"yetki_yok"; }
    bool yakinda() const { return !acik() && !yetkiYok(); }
    bool operator==(const PzmSekme &) const = default;
};

struct PzmEylemYetenegi {
    bool destek = false;
    QString neden{};
    bool operator==(const PzmEylemYetenegi &) const = default;
};

struct PzmEylemler {
    PzmEylemYetenegi islemeAl{};
    bool topluIslemeAl = false;
    qint64 azami = 100;
    QString etiketTuru = QStringLiteral("kargo_etiketi"); // or "ty_ortak_zpl"
    QString ortakEtiket = QStringLiteral("bilinmiyor");   // "acik", "kapali" or "bilinmiyor"
    PzmEylemYetenegi fatura{.destek = true};
    QString faturaYukleme{};
    PzmEylemYetenegi siparisCek{};
    qint64 cekimBeklemeSn = 60;
    bool soruDestek = false;

    // The "eylemler" object over the fallback (an empty object gives it unchanged).
    static PzmEylemler json(const Json &o, const PzmEylemler &yedek);
    // Common labels are printed as ZPL.
    bool zplOrtakEtiket() const { return etiketTuru == u"ty_ortak_zpl" && ortakEtiket != u"kapali"; }
    bool operator==(const PzmEylemler &) const = default;
};

using PzmSecenek = std::pair<QString, QString>; // key, label

struct PzmKanal {
    QString kod{};
    QString ad{}, baslik{}, altBaslik{}, kisa{};
    PzmTema tema = PzmTema::gri();
    bool entegrasyonAktif = true;
    std::optional<bool> otomatikCekim{};
    QString sonSenkron{};
    QList<PzmSekme> sekmeler{};
    PzmEylemler eylemler{};
    bool finansDestek = false;
    QString finansDogruluk = QStringLiteral("tahmini"); // "gercek", "kismi" or "tahmini"
    QList<PzmSecenek> durumSecenekleri{};
    QList<PzmSecenek> faturaSecenekleri{};
    bool sunucudan = false;
    // The registry's "web_yolu": text only, opened solely through siteyiAc.
    QString sunucuWebYolu{};

    // One entry of "kanallar", every missing value from pzmYedekKanal of its key.
    static PzmKanal json(const Json &o);
    const PzmSekme *sekme(const QString &anahtar) const;
    // The channel's web-panel root and a tab's web-panel path.
    QString webKoku() const;
    QString webYolu(const QString &anahtar) const;
    bool operator==(const PzmKanal &) const = default;
};

// The loaded registry: the rights of its answer and the channels in the server's order.
struct PzmYetenekler {
    PzmIzinler izinler{};
    QList<PzmKanal> kanallar{};

    // "kanallar" a list or an object of entries; an entry without a key is dropped, a later one
    // of the same key replaces the earlier one.
    static PzmYetenekler json(const Json &veri, const PzmIzinler &izinler);
    // The registry's channel, else the built-in one.
    PzmKanal kanal(const QString &kod) const;
};

// The built-in channel of any key (also an unknown or empty one).
PzmKanal pzmYedekKanal(const QString &kod);
// The channel with a coming-soon finance tab opened (a refused one stays refused).
PzmKanal pzmFinansSekmesiAcik(const PzmKanal &kanal);
// Exactly the six hub channels.
bool pzmGecerliKanal(const QString &kod);
// The built-in name; else the key; "Pazaryeri" for an empty key.
QString pzmKanalAdi(const QString &kod);
// The web-panel order page of the built-in table ("siparisler"), or "/" + key.
QString pzmSiparislerWebYolu(const QString &kod);
// The icon font's code point of a tab and whether it is drawn in the regular style.
struct PzmIkon {
    char16_t kod;
    bool duzenli;
};
PzmIkon pzmSekmeIkonu(const QString &anahtar);
// The resting and hover backgrounds of an order row of a status group.
std::pair<QColor, QColor> pzmSatirZemini(const QString &grup);
// The status options and labels, in order.
const QList<PzmSecenek> &pzmDurumSecenekleri();
// The label of an invoice-state key of the filters, or none.
std::optional<QString> pzmFaturaEtiketi(const QString &anahtar);

} // namespace tarvix

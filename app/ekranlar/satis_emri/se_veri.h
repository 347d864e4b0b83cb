#pragma once

// The sales orders' records as the server sends them, read leniently (a missing or unreadable
// value gives 0, the empty text, false or an empty collection), and the rules the three
// sales-order screens share: the quantity text, the date text, the status tones, the event labels
// and the preparation and return limits.

#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace tarvix {

namespace se {

// Text: null gives the empty text, any other value its plain text form (5 → "5").
QString metin(const Json &v);
// Integer: a number truncated, anything else parsed from its text form; unparsable 0.
qint64 tam(const Json &v);
// Decimal: a number as it is, anything else parsed from its text with "." as the only separator
// ("2,5" is unreadable and gives 0).
double ondalik(const Json &v);
// The value of a key of an object, or null.
const Json &al(const Json &v, const char *anahtar);

} // namespace se

// Comparisons against a limit allow this much.
inline constexpr double kSeTolerans = 0.00005;

// A typed quantity by the kit's one reader ("1.234,5" is 1234,5, "1.500" 1500, "2.5" 2,5); an
// empty or refused text counts 0.
double seGirilenMiktar(const QString &metin);

// The quantity text of every field and cell: 2 → "2", 2.5 → "2,5", 1.257 → "1,26", 2.999 → "3".
QString seAdet(double deger);
// "2025-03-07T14:05:33" → "07.03.2025 14:05"; any text not beginning with a date and time in that
// form is shown as it is.
QString seTarih(const QString &metin);

// The status pill's (background, text) colours of a status code; grey for an unknown one.
std::pair<QColor, QColor> seDurumRenk(const QString &durum);
// An event code's label, or the code itself.
QString seOlayEtiketi(const QString &olay);

struct SatisEmri {
    qint64 id = 0, teklifId = 0, eFaturaId = 0;
    QString satisNo{}, durum{}, durumEtiket{}, musteri{}, teklifNo{}, depoAd{}, faturaNo{}, hazirlandiAt{};
    double toplam = 0, rezerve = 0, hazirlanan = 0, iptalAdet = 0;

    static SatisEmri json(const Json &v);
    // Open for preparation: waiting for the warehouse or being prepared.
    bool acik() const { return durum == u"depo_bekliyor" || durum == u"hazirlaniyor"; }
    bool operator==(const SatisEmri &) const = default;
};

struct SatisEmriListesi {
    QList<SatisEmri> emirler{};
    QHash<QString, qint64> sayilar{};
    bool eFaturaAktif = false, kesebilir = false;

    static SatisEmriListesi json(const Json &v);
    // The sum of the counts of those status codes, a missing code counting 0.
    qint64 say(const QStringList &durumlar) const;
    bool operator==(const SatisEmriListesi &) const = default;
};

struct SatisEmriKalemi {
    qint64 id = 0;
    QString urunAdi{}, urunKodu{}, barkod{}, birim{};
    bool takipli = true;
    double miktar = 0, rezerve = 0, hazirlanan = 0, iptal = 0, iade = 0, eksik = 0, mevcut = 0;

    static SatisEmriKalemi json(const Json &v);
    // At most what may count as prepared: tracked stock up to what is prepared and reserved,
    // untracked up to what is asked for and not cancelled.
    double hazirlikSiniri() const { return takipli ? hazirlanan + rezerve : miktar - iptal; }
    // What may still come back after invoicing.
    double iadeSiniri() const { return hazirlanan - iade; }
    bool iadeEdilebilir() const { return iadeSiniri() > kSeTolerans; }
    bool operator==(const SatisEmriKalemi &) const = default;
};

struct SatisEmriOlayi {
    QString olay{}, urunAdi{}, kisi{}, aciklama{}, createdAt{};
    std::optional<double> miktar{};

    static SatisEmriOlayi json(const Json &v);
    bool operator==(const SatisEmriOlayi &) const = default;
};

struct SatisEmriDetay {
    SatisEmri emir{};
    QList<SatisEmriKalemi> kalemler{};
    QList<SatisEmriOlayi> olaylar{};
    bool yazabilir = false;

    static SatisEmriDetay json(const Json &v);
    // The user may edit, scan and save.
    bool duzenlenebilir() const { return yazabilir && emir.acik(); }
    bool operator==(const SatisEmriDetay &) const = default;
};

// ---- the preparation rules, without a window ----

// What one scan does: the line it counts on (none when the code is no line's), the field's new
// text (empty when it stays) and the message.
struct SeTarama {
    std::optional<qint64> kalemId{};
    QString yeniMetin{};
    QString mesaj{};
};
// A scanned code against the lines and their field values (by line id): the first line whose
// barcode or stock code is the code and that has room left, else the first such line.
SeTarama seTara(const QList<SatisEmriKalemi> &kalemler, const QHash<qint64, QString> &alanlar,
                const QString &kod);

// The save's check: the first line above its limit gives the message of "Miktar fazla";
// otherwise the targets, every line's id as text to its field value (absolute, not increments).
struct SeHedefler {
    std::optional<QString> hata{};
    Json hedefler = Json::object();
};
SeHedefler seHedefler(const QList<SatisEmriKalemi> &kalemler, const QHash<qint64, QString> &alanlar);

// The return window's check: an error text, or the quantities above 0 by line id as text.
struct SeIadeAdetleri {
    std::optional<QString> hata{};
    Json adetler = Json::object();
};
SeIadeAdetleri seIadeAdetleri(const QList<SatisEmriKalemi> &kalemler, const QHash<qint64, QString> &alanlar);

} // namespace tarvix

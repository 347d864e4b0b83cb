#pragma once

// The records of posting an incoming invoice to warehouse stock ("/fatura-stok/…"): the
// preparation of one invoice with its lines, the server's scored suggestions, the stock cards and
// the posting's result, and the body of one posted line. They have readers of their own, stricter
// than the invoice records' about numbers: a comma in a text is never a decimal point.

#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace tarvix {

// The lenient readers of these records. None of them fails.
namespace fs {
// A number cut to an integer; anything else as text parsed as an integer, 0 when it does not.
qint64 tam(const Json &v);
// A number; anything else as text parsed with a decimal point only ("1,5" gives 0).
double ondalik(const Json &v);
// Empty for a missing or null value, else the text form.
QString metin(const Json &v);
// True exactly for true, the number 1 and the text "1".
bool bayrak(const Json &v);
// The objects of a list, in order; anything else gives none.
QList<Json> liste(const Json &v);
} // namespace fs

struct FsKart {
    qint64 id = 0;
    QString ad{}, kod{}, barkod{}, birim{};
    double mevcut = 0;

    static FsKart json(const Json &v);
    // The second line: the code, the barcode when it differs, "mevcut <n> <unit>", joined by " · ".
    QString alt() const;
    bool operator==(const FsKart &) const = default;
};

struct FsOneri {
    QString karar{}; // "kart" or "stok_disi"
    std::optional<FsKart> kart{};
    qint64 skor = 0;
    qint64 kuralId = 0;
    double carpan = 1; // stock units per invoice unit; 1 when the server gives none above 0

    static FsOneri json(const Json &v);
    bool operator==(const FsOneri &) const = default;
};

// A stock movement written for a posted line: the card and the quantity that went in.
struct FsHareket {
    FsKart kart{};
    double miktar = 0;
    bool operator==(const FsHareket &) const = default;
};

struct FsKalem {
    qint64 id = 0;
    qint64 sira = 0;
    QString kod{}, ad{}, birim{};
    QString karar{}; // a processed line's recorded decision; "stok_disi" kept outside stock
    double miktar = 0, birimFiyat = 0;
    qint64 paketAdedi = 0; // the pack size found in the name
    bool islendi = false;
    bool elle = false;
    QList<FsHareket> hareketler{};
    QList<FsOneri> oneriler{}; // best first

    static FsKalem json(const Json &v);
    bool operator==(const FsKalem &) const = default;
};

struct FsDepo {
    qint64 id = 0;
    QString ad{};
    bool operator==(const FsDepo &) const = default;
};

struct FsHazirlik {
    qint64 faturaId = 0;
    qint64 varsayilanDepo = 0;
    QString faturaNo{}, tedarikci{}, paraBirimi{};
    QString durum{}; // "bekliyor", "kismi", "islendi", "stok_disi"
    QString islemZamani{}, islemNotu{};
    bool tl = true;
    bool gecersiz = false;
    bool otomatik = false;
    bool maliyetGuncelle = true;
    double net = 0;
    QList<FsKalem> kalemler{};
    QList<FsDepo> depolar{};

    static FsHazirlik json(const Json &veri);
    QList<FsKalem> bekleyenler() const;
    bool islenmis() const;
    bool geriAlinabilir() const;
    bool operator==(const FsHazirlik &) const = default;
};

// The answer of a posting: the server's message and the errors it reports for single lines.
struct FsSonuc {
    QString mesaj{};
    QStringList hatalar{};
    static FsSonuc json(const Json &zarf);
    bool operator==(const FsSonuc &) const = default;
};

// One element of the posting's "kalemler": karar "kart" (with kartId), "yeni" (a card named after
// the line) or "stok_disi". A multiplier not above 0 goes as the integer 1; score and rule only
// when above 0.
Json fsIsleKalemi(const FsKalem &kalem, const QString &karar, qint64 kartId, double carpan, qint64 skor,
                  qint64 kuralId);

} // namespace tarvix

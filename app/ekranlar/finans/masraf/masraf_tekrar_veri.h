#pragma once

// The recurring-expense templates: one template, the list with its summary, and the body of a
// new template that the expense form sends.

#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace tarvix {

struct MasrafTekrari {
    qint64 id = 0;
    qint64 gun = 0;
    qint64 olusan = 0;
    QString ad{};
    QString kalemAdi{};
    QString paraBirimi = QStringLiteral("TRY");
    QString periyot = QStringLiteral("aylik");
    QString periyotEtiket{};
    QString baslangic{};
    QString bitis{};
    QString sonrakiTarih{};
    QString odemeModu = QStringLiteral("odenecek"); // "odendi": created as paid
    QString hesapAdi{};
    QString sonHata{};
    double tutar = 0;
    std::optional<double> tahminiTl{};
    std::optional<qint64> vadeGun{};
    bool aktif = true;

    static MasrafTekrari json(const Json &o);
    bool dovizli() const { return paraBirimi != u"TRY"; }
    // "1.250,00 USD" for a foreign currency, else "1.250,00 ₺".
    QString tutarMetni() const;
    bool operator==(const MasrafTekrari &) const = default;
};

struct MasrafTekrarListesi {
    QList<MasrafTekrari> tekrarlar{};
    qint64 aktifAdet = 0;
    double aylikTahminiTl = 0;
    Json izinler = Json::object();

    static MasrafTekrarListesi json(const Json &veri);
};

// The template the expense form asks to create.
struct MasrafTekrarTaslagi {
    QString ad{};
    qint64 kalemId = 0;
    qint64 cariId = 0;
    QString paraBirimi = QStringLiteral("TRY");
    double tutar = 0;
    double kdvOrani = 0;
    QString periyot = QStringLiteral("aylik");
    QDate baslangic{};
    QDate bitis{}; // invalid: open-ended
    bool odendi = false;
    std::optional<qint64> vadeGun{};
    qint64 hesapId = 0;
    QString odemeYontemi{};

    // All thirteen keys in order: a paid template sends "vade_gun" as "" and its account, an
    // unpaid one its day count (or "") and account 0.
    Json govde() const;
};

} // namespace tarvix

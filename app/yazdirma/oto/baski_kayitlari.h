#pragma once

#include "app/tarvix_shared/core/json_fwd.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <nlohmann/json.hpp>

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace tarvix {

// The lenient readers of the automatic printing answers that differ from the shared core's (whose
// az… readers come along); none of them ever fails.
qint64 bsI(const Json &v, qint64 varsayilan = 0);
bool bsB(const Json &v);
// A server date or date-time ("2025-03-07", "2025-03-07 09:05:00", ISO with zone); none for a
// blank text, one that begins with "0000" or one that does not parse. A zoned value is held in
// UTC, one without a zone in local time.
std::optional<QDateTime> bsTarih(const QString &metin);
// "07.03.2025", with " 09:05" when the text carries a time; the text itself when it is no date,
// "—" when it is blank.
QString bsTarihSaat(const QString &metin);

// One order that waits for its shipping label.
struct BekleyenSiparis {
    QString kanal{};
    QString kanalAdi{};
    QString siparisNo{};
    QString tarih{};
    QString alici{};
    QString takipNo{};

    // "kanal|siparis_no"
    QString anahtar() const { return kanal + QLatin1Char('|') + siparisNo; }
    static BekleyenSiparis json(const Json &m);
    bool operator==(const BekleyenSiparis &) const = default;
};

// The firm's assigned label-printer computer.
struct YaziciCihaz {
    QString anahtar{};
    QString ad{};
    qint64 atayanId = 0;
    QString atayanAd{};
    QString atamaAt{};
    QString sonGorulme{};

    // None when the value is no object or its key is blank.
    static std::optional<YaziciCihaz> oku(const Json &v);
    // The name, else the computer name of the device key, else the key.
    QString gorunenAd() const;
    std::optional<QDateTime> sonGorulmeZamani() const { return bsTarih(sonGorulme); }
    bool operator==(const YaziciCihaz &) const = default;
};

size_t qHash(const YaziciCihaz &c, size_t tohum = 0);

// The answer of the waiting-orders call.
struct BekleyenListe {
    QList<BekleyenSiparis> yeni{};
    QList<BekleyenSiparis> birikmis{}; // arrived before automatic printing began
    bool aktif = false;
    qint64 yoklamaSn = 30;
    qint64 yeniToplam = 0;
    qint64 birikmisToplam = 0;
    std::optional<YaziciCihaz> yaziciCihaz{};
    bool buCihaz = false;
    bool otoYetki = false;
    bool yazdirabilir = false;

    static BekleyenListe json(const Json &m);
};

// The firm's settings of automatic printing.
struct BaskiAyarlari {
    bool aktif = false;
    QList<QString> kanallar{};
    qint64 geriGun = 7;
    QString baslangicAt{};
    QList<std::pair<QString, QString>> tumKanallar{}; // code → name, in the server's order
    bool yazabilir = false;
    Json sablon = Json::object();
    QList<QString> durumEslemesiYok{};
    std::optional<YaziciCihaz> yaziciCihaz{};
    bool otoYetki = false;
    bool buCihaz = false;

    static BaskiAyarlari json(const Json &m);
};

// One row of the automatic print history.
struct BaskiGecmisSatiri {
    QString kanal{};
    QString kanalAdi{};
    QString siparisNo{};
    QString durum{};
    QString cihaz{};
    QString hata{};
    QString guncelleme{};
    qint64 deneme = 0;
    bool kiraAktif = false;

    static BaskiGecmisSatiri json(const Json &m);
};

class EtiketSablonAyari;

// The label job of one leased order.
struct EtiketIsi {
    QList<Json> etiketler{};
    Json sablon = Json::object();
    QList<QString> uyarilar{};

    static EtiketIsi alYanitindan(const Json &veri);
    EtiketSablonAyari sablonAyari() const;
};

} // namespace tarvix

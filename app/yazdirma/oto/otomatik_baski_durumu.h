#pragma once

#include "app/tarvix_shared/core/json_fwd.h"
#include "app/yazdirma/oto/baski_kayitlari.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace tarvix {

enum class BaskiHataTuru { yok, ag, yetki, yazici };
enum class BaskiRozeti { gizli, hata, uyari, tamam, pasif };

// "BaskiHataTuru.ag", "BaskiRozeti.tamam": for the logs.
QString baskiHataTuruMetni(BaskiHataTuru t);
QString baskiRozetiMetni(BaskiRozeti r);

// What the automatic label printing of this computer is doing, replaced whole on every change:
// the tray, the top-bar badge and the automatic printing screen read it.
struct OtomatikBaskiDurumu {
    bool etkin = false;
    bool gorebilir = false;
    bool duzenleyebilir = false;
    bool buCihaz = false;
    bool otoYetki = false;
    bool yazdirabilir = false;
    std::optional<YaziciCihaz> yaziciCihaz{};
    bool firmaAktif = false;
    QString yazici{};
    QString cihazAnahtari{};
    std::optional<QDateTime> sonYoklama{};
    QList<BekleyenSiparis> yeni{};
    QList<BekleyenSiparis> birikmis{};
    qint64 toplamYeni = 0;
    qint64 toplamBirikmis = 0;
    bool birikmisOnayBekliyor = false;
    int onayIstegi = 0;
    bool basiyor = false;
    QString basilanSiparis{};
    int basilanSayisi = 0;
    std::optional<QDateTime> sonBaski{};
    BaskiHataTuru hataTuru = BaskiHataTuru::yok;
    QString sonHata{};
    std::optional<QDateTime> sonHataZamani{};
    Json sonSablon = Json::object();
    Json sonEtiket = Json::object();

    // Fields left unset keep their value; etkin, the rights and the device key never change. A
    // none for a time or a map is no change; yaziciCihaz alone can be cleared (an outer value
    // holding none).
    struct Degisiklik {
        std::optional<bool> buCihaz{};
        std::optional<bool> otoYetki{};
        std::optional<bool> yazdirabilir{};
        std::optional<std::optional<YaziciCihaz>> yaziciCihaz{};
        std::optional<bool> firmaAktif{};
        std::optional<QString> yazici{};
        std::optional<QDateTime> sonYoklama{};
        std::optional<QList<BekleyenSiparis>> yeni{};
        std::optional<QList<BekleyenSiparis>> birikmis{};
        std::optional<qint64> toplamYeni{};
        std::optional<qint64> toplamBirikmis{};
        std::optional<bool> birikmisOnayBekliyor{};
        std::optional<int> onayIstegi{};
        std::optional<bool> basiyor{};
        std::optional<QString> basilanSiparis{};
        std::optional<int> basilanSayisi{};
        std::optional<QDateTime> sonBaski{};
        std::optional<BaskiHataTuru> hataTuru{};
        std::optional<QString> sonHata{};
        std::optional<QDateTime> sonHataZamani{};
        std::optional<Json> sonSablon{};
        std::optional<Json> sonEtiket{};
    };
    OtomatikBaskiDurumu copyWith(const Degisiklik &d) const;

    bool hataVar() const { return hataTuru != BaskiHataTuru::yok && !sonHata.isEmpty(); }
    qint64 birikmisSayisi() const { return std::max<qint64>(toplamBirikmis, birikmis.size()); }
    qint64 bekleyenSayisi() const { return std::max<qint64>(toplamYeni, yeni.size()); }
    BaskiRozeti rozet() const;
    QString rozetMetni() const;
};

} // namespace tarvix

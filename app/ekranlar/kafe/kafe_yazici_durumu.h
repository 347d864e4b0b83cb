#pragma once

// What this computer's kitchen-ticket printing is doing, as the point of sale's header, the
// kitchen display and the printer dialog show it, and the warning it raises for a person.

#include <QDateTime>
#include <QString>

#include <optional>

namespace tarvix {

// The kind of the current printing problem.
enum class KafeYaziciHataTuru { yok, tanimsiz, yetki, etkinDegil, ag, yazici };
// "KafeYaziciHataTuru." and the value's name.
QString kafeYaziciHataTuruMetni(KafeYaziciHataTuru tur);

// An immutable status; aktif and yetkisiz are fixed when the service builds it, every other change
// is a copy.
struct KafeYaziciDurumu {
    bool aktif = false;    // this computer prints the signed-in company's tickets now
    bool yetkisiz = false; // a printer computer of the company, but the user lacks the kitchen right
    bool basiyor = false;
    bool baskaCihazda = false; // another computer holds the station's lease
    int basilanSayisi = 0;     // since the service was last built
    std::optional<QDateTime> sonBaski{};
    QString sonFis{}; // "İPTAL · " for cancellations, the table (or "Adisyon " + number), " · ", the ticket
    KafeYaziciHataTuru hataTuru = KafeYaziciHataTuru::yok;
    QString hata{};
    std::optional<QDateTime> sonYoklama{}; // the last check of the server or of the printer
    int bekleyenBaski = 0;                 // failed prints waiting to be taken again

    // Named values of a copy; an absent one keeps the old value. sonYoklama alone can be set
    // back to none, by giving an explicit none.
    struct Degisiklik {
        std::optional<int> basilanSayisi{};
        std::optional<bool> basiyor{};
        std::optional<bool> baskaCihazda{};
        std::optional<int> bekleyenBaski{};
        std::optional<QString> hata{};
        std::optional<KafeYaziciHataTuru> hataTuru{};
        std::optional<QDateTime> sonBaski{};
        std::optional<QString> sonFis{};
        std::optional<std::optional<QDateTime>> sonYoklama{};
    };
    KafeYaziciDurumu copyWith(const Degisiklik &d) const;

    bool hataVar() const { return hataTuru != KafeYaziciHataTuru::yok && !hata.isEmpty(); }
    // The one-line summary.
    QString ozet() const;
};

// One warning for a person: a persistent card of the notification centre.
struct KafeUyari {
    QString anahtar;
    QString baslik;
    QString govde;
    bool kalici = true;
};

} // namespace tarvix

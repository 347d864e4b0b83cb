#pragma once

// What the cafe's point of sale shows, as one immutable state its controller replaces after every
// read and write: the hall plan, the menu, the ticket of the selected table, the busy and loading
// flags, the last action error, an information message with its counter, the change marker and
// the server clock's offset. And the day's sales summary of the header.

#include "app/ekranlar/kafe/kafe_hata.h"
#include "app/ekranlar/kafe/kafe_masa.h"
#include "app/ekranlar/kafe/kafe_menu.h"

#include <QList>
#include <QString>

#include <chrono>
#include <optional>

namespace tarvix {

struct KafePosDurumu {
    bool yukleniyor = true;         // the halls are being loaded by the full load
    std::optional<KafeHata> hata{}; // of the last failed hall load
    MasaPlani plan{};
    std::optional<KafeMenu> menu{};
    std::optional<KafeHata> menuHata{};
    std::optional<KafeAdisyon> adisyon{}; // the open ticket of the selected table
    bool adisyonYukleniyor = false;       // a ticket read the user waits for
    bool islemde = false;                 // a ticket write is running
    QString islemHatasi{};                // the last failed action; empty: none
    KafeRev rev{};
    qint64 kategoriId = 0; // -1 favourites, -2 frequently added, 0 all, else a category
    QString arama{};
    QString bilgi{};
    int bilgiSayac = 0;                     // raised with every message, also a repeated one
    std::chrono::milliseconds saatFarki{0}; // the server's clock minus this computer's

    // A missing field keeps its value; for hata, menu, menuHata and adisyon an explicit none
    // clears it.
    struct Degisiklik {
        std::optional<bool> yukleniyor{};
        std::optional<std::optional<KafeHata>> hata{};
        std::optional<MasaPlani> plan{};
        std::optional<std::optional<KafeMenu>> menu{};
        std::optional<std::optional<KafeHata>> menuHata{};
        std::optional<std::optional<KafeAdisyon>> adisyon{};
        std::optional<bool> adisyonYukleniyor{};
        std::optional<bool> islemde{};
        std::optional<QString> islemHatasi{};
        std::optional<KafeRev> rev{};
        std::optional<qint64> kategoriId{};
        std::optional<QString> arama{};
        std::optional<QString> bilgi{};
        std::optional<int> bilgiSayac{};
        std::optional<std::chrono::milliseconds> saatFarki{};
    };
    KafePosDurumu copyWith(const Degisiklik &d) const;

    std::optional<KafeMasa> seciliMasa() const { return plan.seciliMasa(); }
    // The products offered for the category and the search; none while there is no menu.
    QList<KafeUrun> urunler() const;
};

// The day's sales of the header's turnover figure.
struct KafePosOzet {
    double ciro = 0;
    qint64 adisyon = 0;
    qint64 misafir = 0;

    static KafePosOzet json(const Json &veri);
    bool operator==(const KafePosOzet &) const = default;
};

} // namespace tarvix

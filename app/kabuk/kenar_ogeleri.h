#pragma once

#include "app/kabuk/ust_cubuk_ozeti.h"
#include "app/tarvix_shared/features/menu/sunucu_menu_agaci.h"

#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

// The sidebar's rules over data, apart from its widgets: which module a route belongs to, what
// is active, which rows the wide list and the rail hold, where a click leads and where the
// rail's pop-up goes.
namespace tarvix::kenar {

// The module key of the first non-separator sub item whose route is exactly this text; a
// module's own route does not count.
std::optional<QString> rotaninModulu(const SunucuMenuAgaci &menu, const QString &rota);

// A module with sub items is active when one of them (not a separator) has the route; one
// without sub items when its own route is the route.
bool modulAktif(const SunucuMenuModul &modul, const QString &rota);
bool altAktif(const SunucuMenuAlt &alt, const QString &rota);

// What a click on a row does.
struct Eylem {
    enum class Tur { git, modulTikla };
    Tur tur = Tur::git;
    QString rota{}; // for git

    bool operator==(const Eylem &) const = default;
};

// One entry of a module's folded-out sub list.
struct AltOge {
    bool ayrac = false;
    QString etiket{}; // a separator's caption, upper-cased
    int altIndeksi = -1;
    bool aktif = false;
    bool cipliListe = false; // some row of the same list shows a chip
    std::optional<MpBaglanti> baglanti{};
    std::optional<QString> hedef{}; // the route a click opens; none: no tap action

    bool operator==(const AltOge &) const = default;
};

// One row of the wide form.
struct GenisOge {
    enum class Tur { baslik, modul, altYuva };
    Tur tur = Tur::modul;
    QString baslik{};             // a group heading, upper-cased
    bool ilkBaslik = false;       // the first heading of the list has a smaller gap above it
    int modulIndeksi = -1;        // modul, altYuva
    bool aktif = false;           // modul
    bool genisletilmis = false;   // modul with sub items that is folded out; altYuva that is open
    std::optional<Eylem> eylem{}; // modul

    bool operator==(const GenisOge &) const = default;
};

// One row of the rail.
struct RayOge {
    enum class Tur { ayirici, modul };
    Tur tur = Tur::modul;
    int modulIndeksi = -1;
    bool aktif = false;
    std::optional<QString> hedef{}; // only an open module without sub items navigates

    bool operator==(const RayOge &) const = default;
};

// One entry of the rail's pop-up panel; it ignores the connection map.
struct AcilirOge {
    bool ayrac = false;
    QString etiket{}; // a separator's caption, upper-cased
    int altIndeksi = -1;
    bool aktif = false;
    std::optional<QString> hedef{};

    bool operator==(const AcilirOge &) const = default;
};

// The group heading of a module: the label of its group, else the group key itself.
QString grupBasligi(const SunucuMenuAgaci &menu, const QString &grup);

// The connection record of a sub item: only an open item has one, and only when the summary
// lists its key.
std::optional<MpBaglanti> baglanti(const SunucuMenuAlt &alt, const std::optional<UstCubukOzeti> &ozet);
// Where a click on a sub item of the wide list leads: a channel that is not connected goes to
// the e-commerce settings, an open item to its route, a closed one to its set-up route.
std::optional<QString> altHedef(const SunucuMenuAlt &alt, const std::optional<MpBaglanti> &baglanti);

QList<GenisOge> genisOgeler(const SunucuMenuAgaci &menu, const QString &rota,
                            const std::optional<QString> &genisletilen);
QList<AltOge> altListe(const SunucuMenuModul &modul, const QString &rota,
                       const std::optional<UstCubukOzeti> &ozet);
QList<RayOge> rayOgeleri(const SunucuMenuAgaci &menu, const QString &rota);
QList<AcilirOge> acilirOgeler(const SunucuMenuModul &modul, const QString &rota);

// Where the rail's pop-up goes, in window coordinates, for a rail row at satir in a window of
// that height. A module without sub items gets a label only (its top-left corner is given; its
// size follows its text); one with sub items a panel of fixed width whose height is at most
// enFazlaYukseklik.
struct AcilirYerlesim {
    bool yalnizEtiket = false;
    QPointF solUst;
    qreal genislik = 0;
    qreal enFazlaYukseklik = 0;
    qreal tahminiYukseklik = 0;

    bool operator==(const AcilirYerlesim &) const = default;
};

inline constexpr qreal kAcilirGenislik = 236;

AcilirYerlesim acilirYerlesim(const SunucuMenuModul &modul, const QRectF &satir, qreal pencereYuksekligi);

// A pop-up's rectangle moved, not resized, so that it lies inside sinir with pay pixels to spare
// at each edge. One too large for that keeps its top-left corner at the pay.
QRect sinirIcinde(const QRect &kutu, const QRect &sinir, int pay);

} // namespace tarvix::kenar

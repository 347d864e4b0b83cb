/*
 * Answers colour lookups from constant tables held in static storage, so a returned pointer stays
 * valid for the whole run and is never freed by the caller. String keys are matched exactly, case
 * included, by a scan over a short table. An unknown key gives nullptr from the brand lookups and
 * a neutral grey pair from the row tints, so callers must check the pointers but can use the tints
 * directly.
 */
#include "app/ekranlar/pazaryeri/pzm_renkler.h"

#include "app/core/tema.h"

#include <iterator>

namespace tarvix {

namespace {

// Within a row, rgb is primary written in decimal: #f27a1a is 242, 122, 26. Both have to change
// together, along with the same channel's colour in kSerit.
constexpr PzmYedekRenk kRenkler[] = {
    {"trendyol", "#f27a1a", "#ea580c", "#fff7ed", "#fed7aa", "242, 122, 26"},
    {"hepsiburada", "#ff6000", "#dd5100", "#fff7ed", "#fed7aa", "255, 96, 0"},
    {"n11", "#c026d3", "#a21caf", "#fdf4ff", "#f5d0fe", "192, 38, 211"},
    {"pttavm", "#2f1fc9", "#221592", "#eef2ff", "#c7d2fe", "47, 31, 201"},
    {"trendruum", "#ed312e", "#c41f1c", "#fef2f2", "#fecaca", "237, 49, 46"},
    {"pazarama", "#0d4bf0", "#0836bd", "#eff6ff", "#bfdbfe", "13, 75, 240"},
};

struct GrupZemini {
    const char *grup;
    QRgb durgun, uzerinde;
};

constexpr GrupZemini kZeminler[] = {
    {"yeni", 0xFFF3F9FF, 0xFFEAF4FF},    {"hazirlaniyor", 0xFFFFFDF2, 0xFFFFF7DF},
    {"kargoda", 0xFFF3FBF4, 0xFFEAF7EC}, {"teslim", 0xFFF1FBFC, 0xFFE7F7FA},
    {"iptal", 0xFFFFF5F6, 0xFFFFEDEF},   {"iade", 0xFFFFF3F8, 0xFFFCEAF2},
};

} // namespace

const PzmYedekRenk *pzmYedekRenk(const QString &kod) {
    for (const PzmYedekRenk &r : kRenkler)
        if (kod == QLatin1String(r.kod))
            return &r;
    return nullptr;
}

const PzmYedekRenk *pzmKanalEkraniRengi(const QString &kod) {
    // These two keys are absent from kRenkler, so pzmYedekRenk returns nullptr for them.
    static constexpr PzmYedekRenk kKanal[] = {
        {"idefix", "#0c45f5", "#0a35bd", "#eef3ff", "#c9d6fd", ""},
        {"shopier", "#6700ff", "#5000c7", "#f4eeff", "#dcc8ff", ""},
    };
    for (const PzmYedekRenk &r : kKanal)
        if (kod == QLatin1String(r.kod))
            return &r;
    return nullptr;
}

QColor pzmGriRenk(int sira) {
    static constexpr QRgb kGri[] = {Tema::Palet::gri500, Tema::Palet::gri600, Tema::Palet::gri100,
                                    Tema::Palet::gri300};
    // The mask keeps any index inside the four entries: 4 wraps to 0 and -1 becomes 3.
    return QColor::fromRgba(kGri[sira & 3]);
}

std::pair<QColor, QColor> pzmGrupZemini(const QString &grup) {
    for (const GrupZemini &z : kZeminler)
        if (grup == QLatin1String(z.grup))
            return {QColor::fromRgba(z.durgun), QColor::fromRgba(z.uzerinde)};
    // Both colours are equal here, so a row of an unknown group does not change under the pointer.
    return {QColor::fromRgba(Tema::Palet::gri50), QColor::fromRgba(Tema::Palet::gri50)};
}

const PzmSeritKanali *pzmSeritKanallari(int *adet) {
    static constexpr PzmSeritKanali kSerit[] = {
        {"trendyol", u"Trendyol", 0xFFF27A1A},
        {"hepsiburada", u"Hepsiburada", 0xFFFF6000},
        {"n11", u"n11", 0xFFC026D3},
        {"pttavm", u"PTT AVM", 0xFF2F1FC9},
        {"trendruum", u"Trendruum", 0xFFED312E},
        {"pazarama", u"Pazarama", 0xFF0D4BF0},
        {"shopier", u"Shopier", 0xFF6700FF},
        {"idefix", u"idefix", 0xFF0C45F5},
    };
    *adet = int(std::size(kSerit));
    // The count is written through adet unconditionally, so it must not be null; the array has no
    // end marker and the caller needs that count to walk it.
    return kSerit;
}

QColor pzmFinansRengi(PzmFinansRengi r) {
    switch (r) {
    case PzmFinansRengi::brut:
        return QColor(0x2F9E44);
    case PzmFinansRengi::oncekiAy:
        return QColor(0xADB5BD);
    case PzmFinansRengi::bordo:
        return QColor(0x7F1D1D);
    case PzmFinansRengi::turuncu:
        return QColor(0xF35F23);
    case PzmFinansRengi::haftaSonu:
        return QColor(0xFEF9C3);
    }
    // Reached only by a value outside the enum; the result is an invalid QColor.
    return {};
}

} // namespace tarvix

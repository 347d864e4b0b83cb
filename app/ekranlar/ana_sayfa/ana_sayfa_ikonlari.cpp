/*
 * Turns the class string stored with a shortcut into a glyph, and lists the names it knows. Both
 * public functions draw on one constant table: the lookup goes through a hash built from it at
 * first use, the list keeps the table's own order. An icon is therefore added in a single place
 * and shows up in both. Anything not found ends at the same fallback glyph.
 */
#include "app/ekranlar/ana_sayfa/ana_sayfa_ikonlari.h"

#include <QHash>

namespace tarvix {

namespace {

// Returned both when the string holds no usable class and when the class is not in the table.
constexpr Ikon kSimsek{0xf0e7};

// The icon names a shortcut may carry, as the web panel offers them, with their Font Awesome 6
// glyphs; the last six are of the brands face.
struct Ad {
    const char *ad;
    Ikon simge;
};

// The order of the rows is the order anaSayfaIkonAdlari() hands out. Names must be unique: the
// hash would keep only the last of two equal ones while the list would show both. They must also
// stay within Latin-1, as they are read with fromLatin1.
constexpr Ad kAdlar[] = {
    {"fa-house", Ikon{0xf015}},
    {"fa-gauge-high", Ikon{0xf3fd}},
    {"fa-link", Ikon{0xf0c1}},
    {"fa-star", Ikon{0xf005}},
    {"fa-bolt", Ikon{0xf0e7}},
    {"fa-bookmark", Ikon{0xf02e}},
    {"fa-file-invoice", Ikon{0xf570}},
    {"fa-file-invoice-dollar", Ikon{0xf571}},
    {"fa-file-circle-plus", Ikon{0xe494}},
    {"fa-file-signature", Ikon{0xf573}},
    {"fa-file-lines", Ikon{0xf0f6}},
    {"fa-receipt", Ikon{0xf543}},
    {"fa-cart-shopping", Ikon{0xf07a}},
    {"fa-bag-shopping", Ikon{0xf290}},
    {"fa-store", Ikon{0xf54e}},
    {"fa-boxes-stacked", Ikon{0xf468}},
    {"fa-box", Ikon{0xf466}},
    {"fa-box-open", Ikon{0xf49e}},
    {"fa-warehouse", Ikon{0xf494}},
    {"fa-truck", Ikon{0xf0d1}},
    {"fa-truck-fast", Ikon{0xf48b}},
    {"fa-dolly", Ikon{0xf472}},
    {"fa-barcode", Ikon{0xf02a}},
    {"fa-qrcode", Ikon{0xf029}},
    {"fa-user", Ikon{0xf007}},
    {"fa-users", Ikon{0xf0c0}},
    {"fa-user-plus", Ikon{0xf234}},
    {"fa-user-tie", Ikon{0xf508}},
    {"fa-address-book", Ikon{0xf2b9}},
    {"fa-id-card", Ikon{0xf2c2}},
    {"fa-hand-holding-dollar", Ikon{0xf4c0}},
    {"fa-money-bill-wave", Ikon{0xf53a}},
    {"fa-money-check-dollar", Ikon{0xf53d}},
    {"fa-credit-card", Ikon{0xf09d}},
    {"fa-wallet", Ikon{0xf555}},
    {"fa-coins", Ikon{0xf51e}},
    {"fa-piggy-bank", Ikon{0xf4d3}},
    {"fa-building-columns", Ikon{0xf19c}},
    {"fa-calculator", Ikon{0xf1ec}},
    {"fa-chart-line", Ikon{0xf201}},
    {"fa-chart-pie", Ikon{0xf200}},
    {"fa-chart-column", Ikon{0xe0e3}},
    {"fa-chart-simple", Ikon{0xe473}},
    {"fa-percent", Ikon{0x25}},
    {"fa-scale-balanced", Ikon{0xf24e}},
    {"fa-calendar-days", Ikon{0xf073}},
    {"fa-clock", Ikon{0xf017}},
    {"fa-bell", Ikon{0xf0a2}},
    {"fa-envelope", Ikon{0xf003}},
    {"fa-comments", Ikon{0xf086}},
    {"fa-headset", Ikon{0xf590}},
    {"fa-phone", Ikon{0xf095}},
    {"fa-paper-plane", Ikon{0xf1d8}},
    {"fa-share-nodes", Ikon{0xf1e0}},
    {"fa-gear", Ikon{0xf013}},
    {"fa-sliders", Ikon{0xf1de}},
    {"fa-wrench", Ikon{0xf0ad}},
    {"fa-screwdriver-wrench", Ikon{0xf7d9}},
    {"fa-toolbox", Ikon{0xf552}},
    {"fa-plug", Ikon{0xf1e6}},
    {"fa-globe", Ikon{0xf0ac}},
    {"fa-earth-europe", Ikon{0xf7a2}},
    {"fa-cloud", Ikon{0xf0c2}},
    {"fa-database", Ikon{0xf1c0}},
    {"fa-server", Ikon{0xf233}},
    {"fa-code", Ikon{0xf121}},
    {"fa-folder", Ikon{0xf07b}},
    {"fa-folder-open", Ikon{0xf07c}},
    {"fa-print", Ikon{0xf02f}},
    {"fa-tag", Ikon{0xf02b}},
    {"fa-tags", Ikon{0xf02c}},
    {"fa-ticket", Ikon{0xf145}},
    {"fa-clipboard-list", Ikon{0xf46d}},
    {"fa-clipboard-check", Ikon{0xf46c}},
    {"fa-list-check", Ikon{0xf0ae}},
    {"fa-magnifying-glass", Ikon{0xf002}},
    {"fa-filter", Ikon{0xf0b0}},
    {"fa-rotate", Ikon{0xf2f1}},
    {"fa-arrow-up-right-from-square", Ikon{0xf08e}},
    {"fa-circle-plus", Ikon{0xf055}},
    {"fa-circle-check", Ikon{0xf058}},
    {"fa-triangle-exclamation", Ikon{0xf071}},
    {"fa-lightbulb", Ikon{0xf0eb}},
    {"fa-rocket", Ikon{0xf135}},
    {"fa-industry", Ikon{0xf275}},
    {"fa-briefcase", Ikon{0xf0b1}},
    {"fa-building", Ikon{0xf0f7}},
    {"fa-whatsapp", Ikon{0xf232, IkonStili::Marka}},
    {"fa-instagram", Ikon{0xf16d, IkonStili::Marka}},
    {"fa-google", Ikon{0xf1a0, IkonStili::Marka}},
    {"fa-youtube", Ikon{0xf167, IkonStili::Marka}},
    {"fa-trello", Ikon{0xf181, IkonStili::Marka}},
    {"fa-slack", Ikon{0xf198, IkonStili::Marka}},
};

// Filled once, on the first call, and only read afterwards, so callers can share the reference.
const QHash<QString, Ikon> &tablo() {
    static const QHash<QString, Ikon> t = [] {
        QHash<QString, Ikon> h;
        for (const Ad &a : kAdlar)
            h.insert(QString::fromLatin1(a.ad), a.simge);
        return h;
    }();
    return t;
}

} // namespace

const QStringList &anaSayfaIkonAdlari() {
    // Read from the array and not from the hash, whose keys come in no fixed order.
    static const QStringList adlar = [] {
        QStringList l;
        for (const Ad &a : kAdlar)
            l << QString::fromLatin1(a.ad);
        return l;
    }();
    return adlar;
}

// For "fa-solid fa-house" the first part is a face and is passed over, the second is looked up.
// The face in the string has no effect on the result: the brands face comes from the table row, so
// "fa-whatsapp" alone is enough.
Ikon anaSayfaIkonu(const QString &siniflar) {
    // Empty parts are dropped, so doubled or trailing spaces do no harm, and an empty string gives
    // no parts and falls through to the bolt.
    for (const QString &parca : siniflar.split(u' ', Qt::SkipEmptyParts)) {
        if (!parca.startsWith(u"fa-") || parca == u"fa-solid" || parca == u"fa-brands")
            continue;
        // The first candidate settles the result, known or not; later classes are not tried.
        return tablo().value(parca, kSimsek);
    }
    return kSimsek;
}

} // namespace tarvix

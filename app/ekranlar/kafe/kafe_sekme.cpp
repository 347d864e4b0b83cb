/*
 * Holds the fixed facts about the cafe module's tabs: their names, icons and routes, the order of
 * the strip, who may see which tab, and how wide the header counts as. The functions keep no state
 * besides constant tables built on first use. Two of the tables are indexed by the integer value
 * of KafeSekme and one by that of KafeSeritOlcu, so a change of either enum has to be carried into
 * the tables here.
 */
#include "app/ekranlar/kafe/kafe_sekme.h"

#include "app/ekranlar/kafe/kafe_yetki.h"

#include <QDebug>

namespace tarvix {

const KafeSekmeBilgisi &kafeSekmeBilgisi(KafeSekme sekme) {
    // Font Awesome: cash register, utensils, calendar-check, chart-line, book-open, table cells,
    // qrcode.
    static const KafeSekmeBilgisi kBilgiler[] = {
        {QStringLiteral("kasa"), QStringLiteral("Kasa"), QStringLiteral("Kasa"), Ikon{0xF788},
         QStringLiteral("/zelpa-kafem")},
        {QStringLiteral("mutfak"), QStringLiteral("Mutfak"), QStringLiteral("Mutfak / Bar"), Ikon{0xF2E7},
         QStringLiteral("/zelpa-kafem/mutfak")},
        {QStringLiteral("rezervasyon"), QStringLiteral("Rezervasyon"), QStringLiteral("Rezervasyonlar"),
         Ikon{0xF274}, QStringLiteral("/zelpa-kafem/rezervasyonlar")},
        {QStringLiteral("raporlar"), QStringLiteral("Raporlar"), QStringLiteral("Raporlar"), Ikon{0xF201},
         QStringLiteral("/zelpa-kafem/raporlar")},
        {QStringLiteral("menu"), QStringLiteral("Menü"), QStringLiteral("Menü Yönetimi"), Ikon{0xF518},
         QStringLiteral("/zelpa-kafem/menu")},
        {QStringLiteral("salonlar"), QStringLiteral("Salonlar"), QStringLiteral("Salonlar & Masalar"),
         Ikon{0xF00A}, QStringLiteral("/zelpa-kafem/salonlar")},
        {QStringLiteral("qr"), QStringLiteral("QR"), QStringLiteral("QR Menü ve Sipariş"), Ikon{0xF029},
         QStringLiteral("/zelpa-kafem/qr-ayarlar")},
    };
    // The row is picked by position: mutfak has the value 1 and gets the second row. A new tab
    // needs its row at the same place as in the enum.
    return kBilgiler[int(sekme)];
}

const QList<KafeSekme> &kafeSekmeler() {
    static const QList<KafeSekme> kSekmeler = {KafeSekme::kasa,     KafeSekme::mutfak, KafeSekme::rezervasyon,
                                               KafeSekme::raporlar, KafeSekme::menu,   KafeSekme::salonlar,
                                               KafeSekme::qr};
    return kSekmeler;
}

// The rights are read from the struct handed in at each call, so a caller has to ask again when
// they change. Reports open for either of two rights; the menu and the halls need yonetici.
bool kafeSekmeGorunur(KafeSekme sekme, const KafeYetki &y) {
    switch (sekme) {
    case KafeSekme::kasa:
    case KafeSekme::rezervasyon:
        return y.gor;
    case KafeSekme::mutfak:
        return y.mutfak;
    case KafeSekme::raporlar:
        return y.raporlar || y.yonetici;
    case KafeSekme::menu:
    case KafeSekme::salonlar:
        return y.yonetici;
    case KafeSekme::qr:
        return y.qrYonetici;
    }
    // Reached only for a value that is no enumerator. The switch has no default, so a compiler can
    // warn about a tab added without a rule.
    return false;
}

// Both limits belong to the wider measure. A width of 1200 gives genis in the normal header but
// orta in the thin strip; 899 gives dar in both.
KafeSeritOlcu kafeSeritOlcusu(int genislik, bool ince) {
    const int genis = ince ? 1600 : 1200;
    const int orta = ince ? 1200 : 900;
    if (genislik >= genis)
        return KafeSeritOlcu::genis;
    return genislik >= orta ? KafeSeritOlcu::orta : KafeSeritOlcu::dar;
}

QDebug operator<<(QDebug d, KafeSekme sekme) {
    static const char *const adlar[] = {"kasa", "mutfak",   "rezervasyon", "raporlar",
                                        "menu", "salonlar", "qr"};
    // Puts the caller's spacing and quoting back on return, since nospace and noquote would
    // otherwise stay on for the rest of the stream.
    QDebugStateSaver koru(d);
    d.nospace().noquote() << "KafeSekme." << adlar[int(sekme)];
    return d;
}

QDebug operator<<(QDebug d, KafeSeritOlcu olcu) {
    static const char *const adlar[] = {"genis", "orta", "dar"};
    QDebugStateSaver koru(d);
    d.nospace().noquote() << "KafeSeritOlcu." << adlar[int(olcu)];
    return d;
}

} // namespace tarvix

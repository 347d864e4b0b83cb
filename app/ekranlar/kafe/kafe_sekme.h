#pragma once

// The cafe module's tabs, the header's measure and its live figures.

#include "app/ekranlar/kafe/kit/kf_palet.h"
#include "app/kit/ikon.h"

#include <QList>
#include <QString>

#include <optional>

class QDebug;

namespace tarvix {

struct KafeYetki;

// In declaration order, the order the tab strip shows them in.
enum class KafeSekme { kasa, mutfak, rezervasyon, raporlar, menu, salonlar, qr };

struct KafeSekmeBilgisi {
    QString anahtar; // in element keys: "kafe-sekme-" + it, "kafe-kabuk-" + it
    QString etiket;  // the tab's label
    QString baslik;  // the normal header's title
    Ikon simge;
    QString rota; // the route it opens (the cash tab's is chosen by the shell)
};

const KafeSekmeBilgisi &kafeSekmeBilgisi(KafeSekme sekme);
const QList<KafeSekme> &kafeSekmeler();
// Whether the user's cafe rights offer the tab.
bool kafeSekmeGorunur(KafeSekme sekme, const KafeYetki &yetki);

// The header's measure, widest first.
enum class KafeSeritOlcu { genis, orta, dar };
// The shell's measure for its width: in the thin strip 1600 and 1200, otherwise 1200 and 900.
KafeSeritOlcu kafeSeritOlcusu(int genislik, bool ince);

// One live figure of the header, formatted by the screen that owns it.
struct KafeKpi {
    QString etiket;
    QString deger;
    std::optional<KfTon> ton{};
    QString anahtar{}; // the value text's element key, e.g. "kafe-kpi-acik"
    QString ipucu{};   // tooltip; empty: none

    bool operator==(const KafeKpi &) const = default;
};

QDebug operator<<(QDebug d, KafeSekme sekme);    // "KafeSekme.mutfak"
QDebug operator<<(QDebug d, KafeSeritOlcu olcu); // "KafeSeritOlcu.genis"

} // namespace tarvix

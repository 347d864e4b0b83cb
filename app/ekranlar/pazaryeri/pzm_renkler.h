#pragma once

// The hub's colour data: each marketplace's brand colours and the status groups' row tints, data
// of the channel table rather than colours of the program's theme.

#include <QColor>
#include <QString>

#include <utility>

namespace tarvix {

// A theme colour word as the colour the painters and palettes take.
inline QColor pzmRenk(QRgb r) {
    return QColor::fromRgba(r);
}

struct PzmYedekRenk {
    const char *kod;
    const char *primary, *dark, *soft, *border, *rgb;
};

// The built-in colours of a channel key, or nullptr.
const PzmYedekRenk *pzmYedekRenk(const QString &kod);
// The colours of the channel screens of idefix and Shopier (kanal/), or nullptr.
const PzmYedekRenk *pzmKanalEkraniRengi(const QString &kod);
// The grey theme's four colours.
QColor pzmGriRenk(int sira);
std::pair<QColor, QColor> pzmGrupZemini(const QString &grup);

// The channel strip's eight marketplaces in order: key, label and brand colour.
struct PzmSeritKanali {
    const char *kod;
    const char16_t *etiket;
    QRgb renk;
};
const PzmSeritKanali *pzmSeritKanallari(int *adet);

// The finance screens' own data colours: the chart's gross bars and previous-month line, the
// profit board's claret rows, its orange marks and its weekend yellow.
enum class PzmFinansRengi { brut, oncekiAy, bordo, turuncu, haftaSonu };
QColor pzmFinansRengi(PzmFinansRengi r);

} // namespace tarvix

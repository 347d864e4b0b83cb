#pragma once

// What every staff screen is framed with: the module header with its ten tabs, the status card
// shown while the first load runs or after it failed, and the colours and counts the staff
// pills, badges and figure grids share.

#include "app/kit/dpx_sekme_seridi.h"

#include <QColor>
#include <QList>
#include <QString>

#include <exception>
#include <functional>
#include <optional>

class QWidget;

namespace tarvix {

class DpxModulBaslik;
class Kapsayici;

// The header's tabs in their order; each tab's target is its route.
QList<DpxSekme> personelSekmeleri();
// The staff header for the tab key (one no tab has highlights none) and the screen's actions;
// choosing another tab opens its route.
DpxModulBaslik *personelBasligi(Kapsayici &oturum, const QString &aktif, QList<QWidget *> eylemler,
                                QWidget *ust = nullptr);

// The signed-in user is the owner or a super admin.
bool personelSahipMi(Kapsayici &oturum);
// In place of a screen's content: the busy card with no error; for a server without the staff
// endpoints the card that opens the web panel's page; for a refused right of a user who is not
// the owner the no-permission card; else the error's text in red. "Tekrar dene" when a retry is
// given.
QWidget *personelDurumKarti(std::exception_ptr hata, bool sahip, std::function<void()> tekrarDene,
                            const QString &webYolu, QWidget *ust = nullptr);

struct PrRenk {
    QColor zemin;
    QColor yazi;
    bool operator==(const PrRenk &) const = default;
};
// A status pill's colours by the status's class.
PrRenk prDurumRengi(const QString &durum);
// A score badge's colours by its band, and its text ("—" without a score; one decimal unless whole).
PrRenk prPuanRengi(std::optional<double> puan);
QString prPuanMetni(std::optional<double> puan);
// An avatar's colour: the same name always the same.
QColor prAvatarRengi(const QString &ad);
// A figure grid's columns for the room, the tiles' least width and their number: never a last
// row of one tile when more than two columns would leave one.
int prKpiSutunSayisi(int genislik, int enAzGenislik, int adet);

} // namespace tarvix

#pragma once

// What the calendar screen loads: one period's events and holidays under its loading key, the
// upcoming events and the special days of the side column. Each is a family of cached reads of
// the session, reloaded when the calendar's refresh counter steps.

#include "app/ekranlar/takvim/ortak/tk_etkinlik.h"
#include "app/ekranlar/takvim/ortak/tk_tatil.h"
#include "app/tarvix_shared/core/providers/oturum_saglayicisi.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <exception>
#include <memory>

namespace tarvix {

class Kapsayici;

// Which period, with what: no event request at all (bos) when the categories allow no type.
struct TkYuklemeAnahtari {
    bool bos = false;
    QDateTime ilk;      // midnight of the first shown day
    QDateTime sonHaric; // midnight after the last
    bool tatil = true;
    QString turler; // sorted, joined by ","; "" for all types

    bool operator==(const TkYuklemeAnahtari &) const = default;
};
size_t qHash(const TkYuklemeAnahtari &a, size_t tohum = 0);

// One period's data; a failed holiday request keeps its error and fails nothing else.
struct TkTakvimVerisi {
    std::shared_ptr<const QList<TkEtkinlik>> etkinlikler = std::make_shared<QList<TkEtkinlik>>();
    QList<TkTatil> tatiller;
    std::exception_ptr tatilHatasi;
};

// The category keys a route's "event_type" opens with: all seven, or the one of a known type.
QSet<QString> tkIlkKategoriler(const QString &eventType);
// The types the selected categories load: (true, "") for none, (false, "") for all, else the
// sorted types joined by ",".
std::pair<bool, QString> tkTurSuzgeci(const QSet<QString> &kategoriler);

TARVIX_OTURUM_SAGLAYICISI(TakvimVeriSaglayici, takvimVeriProvider,
                          SaglayiciAilesi<TkYuklemeAnahtari, TkTakvimVerisi>);
TARVIX_OTURUM_SAGLAYICISI(TakvimYaklasanSaglayici, takvimYaklasanProvider,
                          SaglayiciAilesi<int, QList<TkEtkinlik>>);
TARVIX_OTURUM_SAGLAYICISI(TakvimOzelGunSaglayici, takvimOzelGunlerProvider,
                          SaglayiciAilesi<int, QList<TkOzelGun>>);

} // namespace tarvix

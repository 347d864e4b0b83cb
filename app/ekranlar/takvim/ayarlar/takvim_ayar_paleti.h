#pragma once

// The calendar settings' sections in the command palette: a row per section whose titles or
// settings' captions hold the query; opening one goes to the settings tab with that section in
// front. The section travels in a session value rather than in the route, so the tab's own route
// (and its leave guard) stays the same whichever section is shown.

#include "app/ekranlar/modul_kaydi.h"

#include <QObject>
#include <QString>

#include <optional>

namespace tarvix {

class TakvimAyarBolumuIstegi : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;
    explicit TakvimAyarBolumuIstegi(QObject *ust = nullptr) : QObject(ust) {}

    void iste(const QString &bolum);
    // The section asked for, once: taking it clears it.
    std::optional<QString> al();

Q_SIGNALS:
    void istendi();

private:
    std::optional<QString> bolum_;
};

// The rows for q (its case and Turkish letters as typed are ignored); the id is the section's
// place in the table, counted from 1.
QList<PaletSatiri> tkAyarPaletSatirlari(const QString &q);
PaletKaynagi tkAyarPaletKaynagi();

} // namespace tarvix

#pragma once

// The calendar settings' sections in the command palette: a row per section whose titles or
// settings' captions hold the query; opening one goes to the settings tab with that section in
// front. The section travels in a session value rather than in the route, so the tab's own route
// (and its leave guard) stays the same whichever section is shown. A move another screen's leave
// guard holds keeps the section only while the guard's question is open: refused, it goes, so the
// next opening of the tab does not jump to it.

#include "app/ekranlar/modul_kaydi.h"

#include <QObject>
#include <QString>

class QWidget;

#include <functional>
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
    bool bekliyor() const { return bolum_.has_value(); }
    // The move to the tab was held by a guard: the section waits for the guard's question open
    // over pencere's window (or any window) and goes when it closes unless the route then is the
    // tab's (gecti); with no question open it goes at once.
    void tutuldu(QWidget *pencere, std::function<bool()> gecti);

Q_SIGNALS:
    void istendi();

private:
    std::optional<QString> bolum_;
    quint64 nesil_ = 0; // each request's number: a question closing drops only its own
};

// The rows for q (its case and Turkish letters as typed are ignored); the id is the section's
// place in the table, counted from 1.
QList<PaletSatiri> tkAyarPaletSatirlari(const QString &q);
PaletKaynagi tkAyarPaletKaynagi();

} // namespace tarvix

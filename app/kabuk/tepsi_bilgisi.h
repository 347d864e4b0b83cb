#pragma once

#include "app/bildirim/pazaryeri/py_bildirim.h"
#include "app/bildirim/pazaryeri/py_tercih.h"

#include <QList>
#include <QString>

namespace tarvix {

// One unread reminder as the tray lists it: the texts the calendar gives for it and what opens it.
struct TepsiHatirlatmasi {
    qint64 id = 0;
    QString zaman{};  // when it starts, as the bell writes it ("Bugün 14:30"); empty when unknown
    QString baslik{}; // never blank: the calendar gives "Hatırlatma" for a blank title
    qint64 etkinlikId = 0;
    QString gun{}; // the reminder's day, yyyy-MM-dd; empty when unknown

    bool operator==(const TepsiHatirlatmasi &) const = default;
};

// What the tray shows of the signed-in user, handed over by the main shell on every change and
// replaced whole. The empty value stands for nobody signed in.
struct TepsiBilgisi {
    bool girisYapildi = false;
    bool hatirlatmaVar = false; // the reminder service runs for this user
    qint64 hatirlatmaSayisi = 0;
    QList<TepsiHatirlatmasi> hatirlatmalar{}; // unread, in the inbox's order
    bool etiketCihazi = false;                // this computer prints the firm's labels automatically
    QString yaziciRozeti{};                   // the automatic printing badge's text
    bool rozetHatali = false;                 // that badge shows an error
    qint64 mesajSayisi = 0;                   // unread team messages
    bool siparisVar = false;                  // the marketplace alert service runs for this user
    QList<PyBildirim> pyBildirimleri{};       // the alert service's list for the tray, newest first
    PyTercih pyTercihi{};

    // Alerts that are not customer questions, and the questions.
    qint64 pySiparis() const;
    qint64 pySoru() const;
    // Something waits for the user: the tray shows the attention icon (when signed in).
    bool dikkat() const;

    // Alerts compare by id and kind only: equal snapshots may still render differently, which is
    // why the tray compares what it renders.
    bool operator==(const TepsiBilgisi &) const = default;
};

} // namespace tarvix

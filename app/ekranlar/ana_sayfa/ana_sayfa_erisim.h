#pragma once

// What of the home page the signed-in user is offered. The quick actions and the in-app shortcuts
// follow the menu the server gave the user (already cut to their rights) and, for an action that
// writes, the right of that write as the session holds it (oturumHakki: granted and not refused in
// this sign-in). So nobody is handed a form they could never save nor a screen that would only
// refuse them; an outside shortcut is a web link and stays.

#include "app/ekranlar/ana_sayfa/ana_sayfa_veri.h"
#include "app/tarvix_shared/features/menu/sunucu_menu_agaci.h"

#include <QList>
#include <QString>

#include <functional>

namespace tarvix {

class Kapsayici;

struct AnaHizliEylem {
    QString etiket;
    QString rota; // the route it opens
    char32_t ikon = 0;
    // The menu entry that stands for its screen: the action is offered only while the user's menu
    // holds it.
    QString menuRotasi;
    // The right its write needs (empty for a screen that only shows): for the quote, whose new
    // document has no menu entry of its own, and so that a create the server refused in this
    // sign-in is not offered again before the menu's next refresh.
    QString yetki;
};

// The welcome header's quick actions, all of them, in their order.
const QList<AnaHizliEylem> &anaHizliEylemler();

// Whether the user's menu lets them open the in-app route: it holds an entry for the route (as a
// whole or its path); else, when the program's own menu has no entry for it either, it holds a
// page the route lies under ("/eticaret" for "/eticaret/siparisler"). A route the program's menu
// names but the user's does not is closed: the server left it out for this user.
bool anaMenudeAcik(const SunucuMenuAgaci &menu, const QString &rota);

// What is offered: indexes into anaHizliEylemler() and into the shortcuts handed in, in order.
struct AnaSunulanlar {
    QList<int> eylemler;
    QList<int> kisayollar;

    bool operator==(const AnaSunulanlar &) const = default;
};

using AnaHakSorgusu = std::function<bool(const QString &yetki)>;

AnaSunulanlar anaSunulanlar(const SunucuMenuAgaci &menu, const AnaHakSorgusu &hak,
                            const QList<AnaKisayol> &kisayollar);
// The session's: its menu (MenuDurumu) and its rights (oturumHakki).
AnaSunulanlar anaSunulanlar(Kapsayici &oturum, const QList<AnaKisayol> &kisayollar);

} // namespace tarvix

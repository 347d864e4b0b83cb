/*
 * Turns the reminder state kept for the tray into menu rows, a tooltip line and one action that
 * answers clicks. The rows and the action are tied together by string keys alone: what altMenu and
 * hatirlatmaTepsiKatkisi write as a key, eylem compares again on a click. The action owns copies
 * of the list and the callbacks, so a share is a snapshot that later changes do not touch.
 */
#include "app/ekranlar/takvim/tepsi_hatirlatma_katkisi.h"

#include "app/ekranlar/secili_rota.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

namespace {

const QString kTakvim = QStringLiteral("/takvim");

QList<TepsiOgesi> altMenu(const QList<TepsiHatirlatmasi> &liste) {
    QList<TepsiOgesi> ogeler;
    // first() needs a length within the list, hence the min: with a limit of eight, 3 reminders
    // give 3 rows and 12 give 8.
    for (const TepsiHatirlatmasi &h : liste.first(std::min(liste.size(), kTepsiAltMenuSiniri))) {
        const QString metin = h.zaman.isEmpty() ? h.baslik : h.zaman + QStringLiteral(" · ") + h.baslik;
        ogeler.append(tepsiOgesi(QStringLiteral("hat:") + QString::number(h.id), tepsiEtiketi(metin)));
    }
    // Without reminder rows there is nothing to part from the two fixed rows, so the separator is
    // left out.
    if (!liste.isEmpty())
        ogeler.append(tepsiAyirici());
    ogeler.append(tepsiOgesi(QStringLiteral("hat_tum"), QStringLiteral("Tümünü göster")));
    ogeler.append(tepsiOgesi(QStringLiteral("hat_oku"), QStringLiteral("Tümünü okundu say")));
    return ogeler;
}

QCoro::Task<> tumunuOku(std::function<QCoro::Task<>()> oku) {
    if (!oku)
        co_return;
    // The stored action passes its failures on; they end here as a log line, so awaiting the menu
    // action does not throw because of them.
    try {
        co_await oku();
    } catch (...) {
        tepsiLogla(QStringLiteral("hatırlatmalar okundu yapılamadı: ") +
                   tepsiHataMetni(std::current_exception()));
    }
}

// The parameters are taken by value because a coroutine keeps them in its own frame: the menu and
// its closure may be gone while an awaited action still runs. The loop's reference h stays valid
// for the same reason.
QCoro::Task<> eylem(QString anahtar, std::function<void()> oneGetir, QList<TepsiHatirlatmasi> liste,
                    TepsiHatirlatmalari::Eylemler e, std::function<void(const QString &)> git) {
    if (anahtar == u"takvim") {
        oneGetir();
        if (git)
            git(kTakvim);
    } else if (anahtar == u"hat_tum") {
        oneGetir();
        if (e.zilAc)
            e.zilAc();
    } else if (anahtar == u"hat_oku") {
        co_await tumunuOku(std::move(e.tumunuOku));
    } else {
        // A key shown twice opens the first reminder that carries it.
        for (const TepsiHatirlatmasi &h : liste) {
            // The key is rebuilt just as altMenu wrote it, so id 42 is found as "hat:42". A key
            // that matches no reminder, such as "hat_yok", runs through the loop and does nothing.
            if (anahtar != QStringLiteral("hat:") + QString::number(h.id))
                continue;
            if (e.ac)
                co_await e.ac(h);
            else if (git)
                git(kTakvim);
            co_return;
        }
    }
}

} // namespace

TepsiKatkisi hatirlatmaTepsiKatkisi(const TepsiHatirlatmalari::Durum &durum,
                                    TepsiHatirlatmalari::Eylemler eylemler,
                                    std::function<void(const QString &rota)> git) {
    TepsiKatkisi k;
    if (durum.sayi > 0)
        k.bekleyenler.append(QString::number(durum.sayi) + QStringLiteral(" okunmamış hatırlatma"));
    k.dikkat = durum.sayi > 0;
    if (durum.servisVar) {
        if (durum.sayi < 1) {
            k.ogeler.append(
                tepsiOgesi(QStringLiteral("hat_yok"), QStringLiteral("Okunmamış hatırlatma yok"), true));
        } else {
            // The title shows the full count and not the number of rows: with 12 unread it reads
            // "Hatırlatmalar (12)" above at most eight reminders.
            TepsiOgesi hat = tepsiOgesi(QStringLiteral("hat"), QStringLiteral("Hatırlatmalar (") +
                                                                   QString::number(durum.sayi) + u')');
            hat.tur = TepsiOgeTuru::altMenu;
            hat.altOgeler = altMenu(durum.liste);
            k.ogeler.append(hat);
        }
        k.ogeler.append(tepsiOgesi(QStringLiteral("takvim"), QStringLiteral("Takvimi aç")));
    }
    // The list is copied into the action, so a click is resolved against the reminders this menu
    // was built from, even if the inbox has changed since.
    k.eylem = [liste = durum.liste, eylemler = std::move(eylemler),
               git = std::move(git)](QString anahtar, std::function<void()> oneGetir) {
        return eylem(std::move(anahtar), std::move(oneGetir), liste, eylemler, git);
    };
    return k;
}

TepsiKatkisi hatirlatmaTepsiKatkisi(Kapsayici &oturum) {
    // The state and the actions are read once, at this call. After degisti a new share has to be
    // built for the tray to show the change.
    const TepsiHatirlatmalari &tepsi = oturum.al<TepsiHatirlatmalari>();
    Kapsayici *k = &oturum;
    return hatirlatmaTepsiKatkisi(tepsi.durum(), tepsi.eylemler(),
                                  [k](const QString &rota) { ekranaGit(*k, rota); });
}

} // namespace tarvix

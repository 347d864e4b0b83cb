/*
 * Shows today's event count on the calendar button and opens the mini calendar under it. The right
 * to see the calendar drives everything: with it the button is visible and watches the current
 * month in the shared month data, without it the button hides, closes its popup and lets the month
 * go. Changes to that month come back through degisti and refresh the badge.
 */
#include "app/ekranlar/takvim/ust/mini_takvim_dugmesi.h"

#include "app/core/tema.h"
#include "app/ekranlar/secili_rota.h"
#include "app/ekranlar/takvim/ust/mini_takvim_aylari.h"
#include "app/ekranlar/takvim/ust/mini_takvim_hesap.h"
#include "app/ekranlar/takvim/ust/mini_takvim_kaynagi.h"
#include "app/ekranlar/takvim/ust/mini_takvim_paneli.h"
#include "app/kit/dpx_kose_rozeti.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QLabel>

namespace tarvix {

MiniTakvimDugmesi::MiniTakvimDugmesi(Kapsayici &oturum, QWidget *ust)
    : MiniTakvimDugmesi(
          oturum.al<MiniTakvimAylari>(), oturum.al<MiniTakvimKaynagi>(),
          [k = &oturum](const QString &rota) { ekranaGit(*k, rota); }, ust) {}

MiniTakvimDugmesi::MiniTakvimDugmesi(MiniTakvimAylari &aylar, MiniTakvimKaynagi &kaynak, Git git,
                                     QWidget *ust)
    : DpxAcilirDugme({0xF073, IkonStili::Cizgi}, QStringLiteral("mini-takvim-acilir"), ust), aylar_(aylar),
      kaynak_(kaynak), git_(std::move(git)) {
    setObjectName(QStringLiteral("mini-takvim-dugme"));
    setToolTip(QStringLiteral("Takvim"));

    rozet_ = new DpxKoseRozeti(this, kare(), Tema::Palet::mavi600);
    rozet_->setObjectName(QStringLiteral("mini-takvim-rozet"));

    connect(&kaynak_, &MiniTakvimKaynagi::yetkiDegisti, this, &MiniTakvimDugmesi::yetkiGuncelle);
    connect(&aylar_, &MiniTakvimAylari::degisti, this, [this](QDate ay) {
        if (ay == izlenenAy_)
            rozetGuncelle();
    });
    yetkiGuncelle();
}

MiniTakvimDugmesi::~MiniTakvimDugmesi() {
    delete acilirNesnesi(); // its panel uses this button's members
    delete rozet_.data();
}

// The pointer may be null and the badge may be hidden; both count as no badge.
QLabel *MiniTakvimDugmesi::rozet() const {
    return rozet_ && !rozet_->isHidden() ? rozet_.data() : nullptr;
}

void MiniTakvimDugmesi::yetkiGuncelle() {
    const bool gorebilir = kaynak_.gorebilir();
    setVisible(gorebilir);
    if (!gorebilir) {
        kapat();
        if (izlenenAy_.isValid())
            aylar_.birak(izlenenAy_, this);
        izlenenAy_ = QDate();
    } else if (!izlenenAy_.isValid()) {
        // The first day of the month, which is also the form in which degisti names a month, so
        // the comparison in the constructor works. It is set before izle, because a first izle
        // emits degisti at once.
        izlenenAy_ = ayKaydir(QDate::currentDate(), 0);
        aylar_.izle(izlenenAy_, this);
    }
    rozetGuncelle();
}

void MiniTakvimDugmesi::rozetGuncelle() {
    // The day of this build: after midnight the next change of the data moves the badge on.
    const QDate bugun = QDate::currentDate();
    // On 1 April the watched 1 March no longer matches, so March is released and April is watched.
    if (izlenenAy_.isValid() && izlenenAy_ != ayKaydir(bugun, 0)) {
        aylar_.birak(izlenenAy_, this);
        // Set before izle: the degisti it may emit runs this method again, and the nested call
        // must find the months equal or it would switch once more.
        izlenenAy_ = ayKaydir(bugun, 0);
        aylar_.izle(izlenenAy_, this);
    }
    // A month not loaded yet, or a day without events, gives an empty list and so 0.
    rozetSayisi_ = izlenenAy_.isValid() ? int(aylar_.durum(bugun).veri.value(gunAnahtari(bugun)).size()) : 0;
    if (rozet_)
        rozet_->metinAyarla(miniTakvimRozetMetni(rozetSayisi_));
}

MiniTakvimPaneli *MiniTakvimDugmesi::panel() const {
    return acilir() ? panel_.data() : nullptr;
}

QWidget *MiniTakvimDugmesi::paneliKur(QWidget *acilir) {
    // The panel's close callback holds a guarded pointer and does nothing once the button is gone.
    QPointer<MiniTakvimDugmesi> ben(this);
    auto *panel = new MiniTakvimPaneli(
        aylar_, kaynak_, kaynak_.ekleyebilir(),
        [ben] {
            if (ben)
                ben->kapat();
        },
        git_, acilir);
    panel_ = panel;
    return panel;
}

} // namespace tarvix

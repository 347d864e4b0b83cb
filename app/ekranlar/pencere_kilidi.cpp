#include "app/ekranlar/pencere_kilidi.h"

#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_pencere_kilidi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QTimer>
#include <QWidget>

namespace tarvix {

PencereKilidi::PencereKilidi(Kapsayici &oturum) {
    // The route's own guard, so a move asked for by anyone, however it comes, stays behind the
    // lock; it goes with the session.
    oturum.al<SeciliRota>().bekciEkle(this, [this](const QString &) { return !kilitli(); });
}

bool PencereKilidi::kilitli() const {
    for (const QPointer<QWidget> &s : sahipler_)
        if (s)
            return true;
    return false;
}

void PencereKilidi::tut(QWidget *sahip) {
    if (!sahip)
        return;
    temizle();
    dpxPencereyiKilitle(sahip);
    if (sahipler_.contains(sahip))
        return;
    sahipler_.append(sahip);
    connect(sahip, &QObject::destroyed, this, [this] {
        // On the next turn: the holder goes with its page, and the shell that hears this must
        // not reach for widgets that go in the same breath.
        QTimer::singleShot(0, this, [this] {
            temizle();
            bildir();
        });
    });
    bildir();
}

void PencereKilidi::birak(QWidget *sahip) {
    if (!sahip)
        return;
    dpxPencereKilidiniBirak(sahip);
    if (sahipler_.removeAll(sahip) == 0)
        return;
    disconnect(sahip, &QObject::destroyed, this, nullptr);
    temizle();
    bildir();
}

void PencereKilidi::ayarla(QWidget *sahip, bool tutar) {
    if (tutar)
        tut(sahip);
    else
        birak(sahip);
}

void PencereKilidi::temizle() {
    sahipler_.removeIf([](const QPointer<QWidget> &s) { return s.isNull(); });
}

void PencereKilidi::bildir() {
    const bool simdi = kilitli();
    if (simdi == bildirilen_)
        return;
    bildirilen_ = simdi;
    Q_EMIT degisti(simdi);
}

PencereKilidi &pencereKilidiProvider(Kapsayici &oturum) {
    return oturum.al<PencereKilidi>();
}

} // namespace tarvix

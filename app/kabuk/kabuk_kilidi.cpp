#include "app/kabuk/kabuk_kilidi.h"

#include "app/ekranlar/pencere_kilidi.h"

#include <QLayout>
#include <QShortcut>
#include <QWidget>

namespace tarvix {

KabukKilidi::KabukKilidi(PencereKilidi &kilit, QWidget *kabuk, QList<QWidget *> parcalar,
                         QList<QShortcut *> tuslar, QObject *ust)
    : QObject(ust), kabuk_(kabuk) {
    for (QWidget *w : parcalar)
        parcalar_.append({w});
    for (QShortcut *k : tuslar)
        tuslar_.append(k);
    connect(&kilit, &PencereKilidi::degisti, this, &KabukKilidi::uygula);
    uygula(kilit.kilitli());
}

void KabukKilidi::uygula(bool kilitli) {
    if (kilitli == kilitli_)
        return;
    kilitli_ = kilitli;
    for (Parca &p : parcalar_) {
        if (!p.w)
            continue;
        if (kilitli) {
            p.gorunurdu = !p.w->isHidden();
            p.w->hide();
        } else if (p.gorunurdu) {
            p.w->show();
        }
    }
    for (const QPointer<QShortcut> &k : tuslar_)
        if (k)
            k->setEnabled(!kilitli);
    // Now rather than at the next turn: the locked screen and its cover take the whole window in
    // the frame that hides the parts.
    if (kabuk_ && kabuk_->layout())
        kabuk_->layout()->activate();
}

} // namespace tarvix

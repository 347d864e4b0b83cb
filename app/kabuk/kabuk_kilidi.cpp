#include "app/kabuk/kabuk_kilidi.h"

#include "app/ekranlar/pencere_kilidi.h"

#include <QShortcut>
#include <QWidget>

namespace tarvix {

KabukKilidi::KabukKilidi(PencereKilidi &kilit, QList<QWidget *> parcalar, QList<QShortcut *> tuslar,
                         QObject *ust)
    : QObject(ust) {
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
}

} // namespace tarvix

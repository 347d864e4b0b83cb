/*
 * Hands the header's measure down the widget tree: olcu walks up to the nearest scope and notes
 * the asking widget there, and ayarla later sends those widgets an event. The new values are
 * stored before the events go out, so a handler that asks again already reads them. Guarded
 * pointers let a destroyed widget be skipped.
 */
#include "app/ekranlar/kafe/kafe_kabuk_kapsami.h"

#include <QCoreApplication>

namespace tarvix {

KafeKabukKapsami::KafeKabukKapsami(KafeSeritOlcu olcu, bool ince, QWidget *ust)
    : QWidget(ust), olcu_(olcu), ince_(ince) {}

void KafeKabukKapsami::ayarla(KafeSeritOlcu olcu, bool ince) {
    if (olcu == olcu_ && ince == ince_)
        return;
    olcu_ = olcu;
    ince_ = ince;
    // A copy: a dependant may ask again while it is told.
    const QList<QPointer<QWidget>> bagimlilar = bagimlilar_;
    for (const QPointer<QWidget> &w : bagimlilar) {
        // One that moved under another scope depends on that one now.
        if (w && bul(w) == this) {
            QEvent olay(olayTuru());
            QCoreApplication::sendEvent(w, &olay);
        }
    }
}

KafeKabukKapsami *KafeKabukKapsami::bul(const QWidget *w) {
    for (const QWidget *p = w; p; p = p->parentWidget())
        if (auto *k = qobject_cast<KafeKabukKapsami *>(const_cast<QWidget *>(p)))
            return k;
    return nullptr;
}

KafeSeritOlcu KafeKabukKapsami::olcu(QWidget *w) {
    KafeKabukKapsami *k = bul(w);
    if (!k)
        return KafeSeritOlcu::genis;
    // Clears out destroyed widgets, so the list does not grow with each rebuilt header. The scope
    // itself is never listed as its own dependant.
    k->bagimlilar_.removeAll(nullptr);
    if (w != k && !k->bagimlilar_.contains(w))
        k->bagimlilar_.append(w);
    return k->olcu_;
}

QEvent::Type KafeKabukKapsami::olayTuru() {
    // Registered once per process, so sender and receivers compare the same type.
    static const QEvent::Type tur = QEvent::Type(QEvent::registerEventType());
    return tur;
}

} // namespace tarvix

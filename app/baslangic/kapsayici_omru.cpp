#include "app/baslangic/kapsayici_omru.h"

#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QPointer>
#include <QWidget>

namespace tarvix {

namespace {

// What the object deletes right after announcing its end, deleted a moment earlier. A child may
// take siblings with it, so each is looked at only if it still stands.
void cocuklariSil(QObject *nesne) {
    QList<QPointer<QObject>> cocuklar;
    for (QObject *cocuk : nesne->children())
        cocuklar.append(cocuk);
    for (const QPointer<QObject> &cocuk : cocuklar)
        delete cocuk.data();
}

} // namespace

void kapsayiciyiGorunumeBagla(QWidget *gorunum, Kapsayici *kapsayici) {
    QObject::connect(gorunum, &QObject::destroyed, [kapsayici](QObject *giden) {
        cocuklariSil(giden);
        delete kapsayici;
    });
}

} // namespace tarvix

/*
 * Chooses its view once, in the constructor, and has no way to switch it, so another section or
 * department needs a new screen. The department id reaches the positions view alone; the
 * departments view is built without it.
 */
#include "app/ekranlar/personel/organizasyon_ekrani.h"

#include "app/ekranlar/personel/departmanlar_gorunumu.h"
#include "app/ekranlar/personel/pozisyonlar_gorunumu.h"
#include "app/kit/dpx_duzen.h"

#include <QVBoxLayout>

namespace tarvix {

OrganizasyonEkrani::OrganizasyonEkrani(Kapsayici &oturum, const QString &bolum, qint64 departmanId,
                                       QWidget *ust)
    : QWidget(ust) {
    setObjectName(QStringLiteral("OrganizasyonEkrani"));
    auto *d = dpxDikeyDuzen(this);
    if (bolum == QLatin1String("pozisyonlar"))
        gorunum_ = new PozisyonlarGorunumu(oturum, departmanId, this);
    else
        gorunum_ = new DepartmanlarGorunumu(oturum, this);
    d->addWidget(gorunum_);
}

} // namespace tarvix

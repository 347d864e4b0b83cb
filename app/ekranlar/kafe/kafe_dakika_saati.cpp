/*
 * Holds a time value that a repeating timer renews through tik, which stores the new time before
 * emitting degisti, so listeners read the fresh one.
 */
#include "app/ekranlar/kafe/kafe_dakika_saati.h"

#include "app/ekranlar/kafe/kafe_yetki.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QTimer>

namespace tarvix {

KafeDakikaSaati::KafeDakikaSaati(Kapsayici &kapsayici)
    : KafeDakikaSaati(kafeYoklamaProvider(kapsayici).dakikaAraligi) {}

KafeDakikaSaati::KafeDakikaSaati(std::chrono::milliseconds aralik, QObject *ust)
    : QObject(ust), deger_(QDateTime::currentDateTime()) {
    // zamanlayici_ stays null here, which isliyor allows for; deger_ then moves only when tik is
    // called directly.
    if (aralik.count() <= 0)
        return;
    zamanlayici_ = new QTimer(this);
    zamanlayici_->setInterval(aralik);
    connect(zamanlayici_, &QTimer::timeout, this, &KafeDakikaSaati::tik);
    zamanlayici_->start();
}

bool KafeDakikaSaati::isliyor() const {
    return zamanlayici_ && zamanlayici_->isActive();
}

void KafeDakikaSaati::tik() {
    deger_ = QDateTime::currentDateTime();
    Q_EMIT degisti();
}

KafeDakikaSaati &kafeDakikaProvider(Kapsayici &kapsayici) {
    return kapsayici.al<KafeDakikaSaati>();
}

} // namespace tarvix

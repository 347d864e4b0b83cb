#include "app/baslangic/zelpa_masaustu.h"

#include "app/baslangic/guncelleme_katmani.h"
#include "app/core/tema.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"

#include <QApplication>
#include <QLocale>
#include <QVBoxLayout>

namespace tarvix {

void ZelpaMasaustu::tutucuDegisti() {
    kapi->yenile();
    katman->yenile();
}

ZelpaMasaustu zelpaMasaustuKur(QWidget *kok, Kapsayici &kapsayici, std::function<bool()> tutuluyor,
                               OturumKapisi::SayfaKurucu kurucu) {
    // The locale stays Turkish whatever the interface language: numbers and dates follow tr_TR;
    // the language setting chooses the program's own texts and those of Qt's standard dialogs.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    ikonYaziTipleriniYukle();
    if (auto *uygulama = qobject_cast<QApplication *>(QCoreApplication::instance()))
        temayiUygula(*uygulama);
    kok->setObjectName(QStringLiteral("ZelpaMasaustu"));
    kok->setWindowTitle(QStringLiteral("Tarvix"));
    auto *yerlesim = dpxDikeyDuzen(kok, 0);
    auto *kapi = new OturumKapisi(kapsayici.al<AuthNotifier>(), tutuluyor, std::move(kurucu));
    auto *katman = new GuncellemeKatmani(kapsayici, kapi, std::move(tutuluyor), kok);
    yerlesim->addWidget(katman);
    return {kapi, katman};
}

} // namespace tarvix

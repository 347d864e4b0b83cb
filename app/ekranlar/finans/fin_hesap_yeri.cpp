/*
 * Shows either a state note or room for an account picker, and rebuilds only when a signature
 * string changes. goster empties the area and draws the note itself, or returns true so that the
 * caller adds a picker, whose entries finHesapOgeleri builds.
 */
#include "app/ekranlar/finans/fin_hesap_yeri.h"

#include "app/core/tr_bicim.h"
#include "app/ekranlar/finans/fin_hata_metni.h"
#include "app/ekranlar/finans/fin_kit.h"
#include "app/ekranlar/finans/finans_yardim.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_mesgul_cizgisi.h"

#include <QLayout>
#include <QProgressBar>
#include <QVBoxLayout>

namespace tarvix {

QList<DpxSecenek<qint64>> finHesapOgeleri(const QList<FinHesapSecenegi> &hesaplar, qint64 secili,
                                          bool gerekli) {
    QList<DpxSecenek<qint64>> ogeler;
    // Id 0 stands for no account. Once a required account is chosen this entry is gone, so the
    // choice can be changed but not cleared.
    if (secili < 1 || !gerekli)
        ogeler.append({0, gerekli ? QStringLiteral("Hesap seçin") : QStringLiteral("Seçilmedi")});
    for (const FinHesapSecenegi &h : hesaplar)
        ogeler.append({h.id, h.ad + QStringLiteral(" · ") + finHesapTipEtiketi(h.tip) +
                                 (h.bakiye ? QStringLiteral(" — ") + crPara(*h.bakiye) : QString())});
    return ogeler;
}

FinHesapYeri::FinHesapYeri(Metinler metinler, int aralik, QWidget *ust)
    : QWidget(ust), metinler_(std::move(metinler)) {
    dpxDikeyDuzen(this, aralik);
}

bool FinHesapYeri::goster(const QString &hal, std::exception_ptr hata, const QString &seciciImzasi) {
    const QString imza = hal.isEmpty() ? seciciImzasi : hal;
    // State names and picker signatures share imza_, so a picker signature must be non-empty and
    // differ from the state names. True comes once per change: the caller must add the picker
    // then.
    if (imza == imza_)
        return false;
    imza_ = imza;
    finBosalt(this);
    QWidget *w = nullptr;
    if (hal == u"yukleniyor")
        w = dpxMesgulCizgisi(3, this);
    else if (hal == u"hata")
        w = new FinNot(metinler_.hataOneki + finHataMetni(hata), FinNotTuru::tehlike, {}, {}, this);
    else if (hal == u"yetki")
        w = new FinNot(metinler_.yetki, FinNotTuru::uyari, {}, {}, this);
    else if (hal == u"yok")
        w = new FinNot(
            QStringLiteral("Aktif kasa/banka hesabı yok. Önce Kasa & Banka ekranında bir hesap açın."),
            FinNotTuru::uyari, {}, {}, this);
    if (w)
        layout()->addWidget(w);
    return !w;
}

} // namespace tarvix

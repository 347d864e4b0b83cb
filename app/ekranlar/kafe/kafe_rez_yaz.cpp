/*
 * Asks the two questions kfRezYaz falls back on when its settings bring none, whether to force a
 * refused save and whether to repeat one of unknown outcome, and hands each answer back as a bool
 * for that loop to act on.
 */
#include "app/ekranlar/kafe/kafe_rez_yaz.h"

#include "app/ekranlar/kafe/kafe_pencereleri.h"
#include "app/ekranlar/kafe/kit/kf_dugmeler.h"
#include "app/ekranlar/kafe/kit/kf_kartlar.h"
#include "app/ekranlar/kafe/kit/kf_palet.h"
#include "app/kit/dpx_diyalog.h"

namespace tarvix {

// Every refusal other than KAPASITE_ASIMI gets the conflict heading, so a further forceable code
// would need its own case here.
QCoro::Task<bool> kafeRezZorlaSor(QWidget *baglam, KafeHata hata) {
    const bool kapasite = hata.kodMu(QStringLiteral("KAPASITE_ASIMI"));
    const QString baslik = kapasite ? QStringLiteral("Masa kapasitesi aşılıyor")
                                    : QStringLiteral("Bu masada yakın saatte rezervasyon var");
    const QString metin = kfRezHataMetni(hata) + QStringLiteral("\nYine de kaydedilsin mi?");
    const Ikon ikon = kapasite ? Ikon{0xF0C0} : Ikon{0xF017};
    co_return co_await kfOnayIste(baglam, baslik, metin, QStringLiteral("Yine de kaydet"), ikon);
}

QCoro::Task<bool> kafeRezBelirsizTekrarSor(QWidget *baglam) {
    auto *birak = new KfDugme({.etiket = QStringLiteral("Listeyi yenile"), .tur = KfDugmeTuru::ikincil});
    birak->setObjectName(QStringLiteral("rez-belirsiz-birak"));
    auto *tekrar = new KfDugme({.etiket = QStringLiteral("Aynı işlemle tekrar dene"), .simge = Ikon{0xF2F1}});
    tekrar->setObjectName(QStringLiteral("rez-belirsiz-tekrar"));
    auto *pencere = new KfPencere({.baslik = QStringLiteral("Sonuç belirsiz"),
                                   .altBaslik = KafeHata::kBelirsiz,
                                   .simge = Ikon{0xF071},
                                   .ton = kfTonUyari,
                                   .eylemler = {birak, tekrar},
                                   .enGenis = 460});
    pencere->setObjectName(QStringLiteral("rez-belirsiz"));
    // The window takes the buttons when it is built, so their actions, which need the window, can
    // only be set afterwards.
    birak->eylemAyarla([pencere] { dpxDiyalogKapat(pencere, false); });
    tekrar->eylemAyarla([pencere] { dpxDiyalogKapat(pencere, true); });
    DpxDiyalogAyari ayar;
    ayar.disariTiklaKapatir = false;
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, pencere, ayar);
    // A close without an answer counts as false; kfRezYaz then rethrows the error but leaves the
    // request id in hafiza for the same body.
    co_return sonuc.isValid() && sonuc.toBool();
}

} // namespace tarvix

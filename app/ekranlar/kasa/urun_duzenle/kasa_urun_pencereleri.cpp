/*
 * Opens the three product dialogs. Each function sets the window's title and width, creates the
 * form body with the till client from the container, and waits in ksFormGovdesiAc() until that
 * finishes. The first two pass its result on to the caller.
 */
#include "app/ekranlar/kasa/urun_yonetimi/kasa_urun_pencereleri.h"

#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/urun_duzenle/kasa_form_govdesi.h"
#include "app/ekranlar/kasa/urun_duzenle/kasa_hizli_ayar_penceresi.h"
#include "app/ekranlar/kasa/urun_duzenle/kasa_hizli_urun_penceresi.h"
#include "app/ekranlar/kasa/urun_duzenle/kasa_urun_duzenle_penceresi.h"
#include "app/kit/dpx_form_penceresi.h"

namespace tarvix {

QCoro::Task<bool> ksUrunDuzenleAc(QWidget *baglam, Kapsayici &kapsayici, KasaYonetimUrun urun,
                                  QString aciklama, bool sonraAc) {
    // The title is copied here, before the next statement moves urun away; swapping the two would
    // leave the window without its name.
    DpxFormPenceresi::Ayar ayar{.baslik = urun.ad, .enFazlaGenislik = 560};
    auto *govde = new KasaUrunDuzenlePenceresi(kasaIstemciProvider(kapsayici), std::move(urun),
                                               std::move(aciklama), sonraAc);
    const bool sonuc = co_await ksFormGovdesiAc(baglam, govde, std::move(ayar));
    co_return sonuc;
}

QCoro::Task<bool> ksHizliUrunAc(QWidget *baglam, Kapsayici &kapsayici, std::function<void()> listeYenile) {
    DpxFormPenceresi::Ayar ayar{.baslik = QStringLiteral("Hızlı ürün oluştur"),
                                .enFazlaGenislik = 600,
                                .birincilEtiket = QStringLiteral("Oluştur ve satışa aç")};
    // listeYenile may be empty: the body tests it before calling, which it does after a save with
    // an unclear outcome.
    auto *govde = new KasaHizliUrunPenceresi(kasaIstemciProvider(kapsayici), std::move(listeYenile));
    const bool sonuc = co_await ksFormGovdesiAc(baglam, govde, std::move(ayar));
    co_return sonuc;
}

QCoro::Task<> ksHizliAyarAc(QWidget *baglam, Kapsayici &kapsayici) {
    DpxFormPenceresi::Ayar ayar{.baslik = QStringLiteral("Hızlı ürün ayarları"), .enFazlaGenislik = 420};
    auto *govde = new KasaHizliAyarPenceresi(kasaIstemciProvider(kapsayici));
    // The result is dropped, so callers cannot tell from this whether the settings were saved.
    co_await ksFormGovdesiAc(baglam, govde, std::move(ayar));
}

} // namespace tarvix

#include "app/kabuk/tepsi_besleyici.h"

#include "app/bildirim/masaustu_yardimcilari.h"
#include "app/bildirim/pazaryeri/py_kutu.h"
#include "app/bildirim/pazaryeri/py_tercih_notifier.h"
#include "app/bildirim/pazaryeri/siparis_bildirim_servisi.h"
#include "app/kabuk/kabuk_durumu.h"
#include "app/kabuk/tepsi_hatirlatmalari.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/teams/teams_okunmamis.h"
#include "app/yazdirma/oto/otomatik_baski_servisi.h"

namespace tarvix {

TepsiBesleyici::TepsiBesleyici(Kapsayici &oturum, Tepsi &tepsi, QObject *ust)
    : TepsiOturumu(ust), oturum_(oturum), tepsi_(&tepsi) {
    connect(&oturum.al<TepsiHatirlatmalari>(), &TepsiHatirlatmalari::degisti, this,
            &TepsiBesleyici::guncelle);
    connect(&teamsOkunmamisProvider(oturum), &TeamsOkunmamis::degisti, this, &TepsiBesleyici::guncelle);
    connect(&oturum.al<SiparisBildirimServisiKaynagi>(), &SiparisBildirimServisiKaynagi::degisti, this,
            &TepsiBesleyici::guncelle);
    connect(&pyKutuProvider(oturum), &PyKutu::degisti, this, &TepsiBesleyici::guncelle);
    connect(&oturum.al<OtomatikBaskiKaynagi>(), &OtomatikBaskiKaynagi::degisti, this,
            &TepsiBesleyici::guncelle);
    connect(&pyTercihProvider(oturum), &PyTercihNotifier::degisti, this, &TepsiBesleyici::guncelle);
    tepsi.oturumAta(this);
    guncelle();
}

TepsiBesleyici::~TepsiBesleyici() {
    if (tepsi_) {
        tepsi_->guncelle(TepsiBilgisi{});
        tepsi_->oturumAta(nullptr);
    }
}

TepsiBilgisi TepsiBesleyici::bilgi() const {
    const TepsiHatirlatmalari::Durum &h = oturum_.al<TepsiHatirlatmalari>().durum();
    const OtomatikBaskiDurumu baski = oturum_.al<OtomatikBaskiKaynagi>().durum();
    return {.girisYapildi = true,
            .hatirlatmaVar = h.servisVar,
            .hatirlatmaSayisi = h.sayi,
            .hatirlatmalar = h.liste,
            .etiketCihazi = baski.buCihaz,
            .yaziciRozeti = baski.rozetMetni(),
            .rozetHatali = baski.rozet() == BaskiRozeti::hata,
            .mesajSayisi = teamsOkunmamisProvider(oturum_).deger(),
            .siparisVar = siparisBildirimServisiProvider(oturum_) != nullptr,
            .pyBildirimleri = pyKutuProvider(oturum_).bildirimler(),
            .pyTercihi = pyTercihProvider(oturum_).deger()};
}

void TepsiBesleyici::guncelle() {
    if (tepsi_)
        tepsi_->guncelle(bilgi());
}

void TepsiBesleyici::git(const QString &rota) {
    ekranaGit(oturum_, rota);
}

void TepsiBesleyici::teamsAc() {
    SagPanelDurumu &panel = oturum_.al<SagPanelDurumu>();
    if (panel.deger() != SagPanel::teams)
        panel.degistir(SagPanel::teams);
}

void TepsiBesleyici::zilAc() {
    if (const auto &zil = oturum_.al<TepsiHatirlatmalari>().eylemler().zilAc)
        zil();
}

QCoro::Task<> TepsiBesleyici::hatirlatmayiAc(TepsiHatirlatmasi hatirlatma) {
    const auto ac = oturum_.al<TepsiHatirlatmalari>().eylemler().ac;
    if (ac)
        co_await ac(std::move(hatirlatma));
    else
        git(QStringLiteral("/takvim"));
}

QCoro::Task<> TepsiBesleyici::pyAc(PyBildirim bildirim) {
    if (SiparisBildirimServisi *servis = siparisBildirimServisiProvider(oturum_))
        co_await servis->ac(std::move(bildirim));
    else
        co_await hatirlatmaPenceresiniOneGetir(oturum_);
}

QCoro::Task<> TepsiBesleyici::pyTumunuOku() {
    if (SiparisBildirimServisi *servis = siparisBildirimServisiProvider(oturum_))
        co_await servis->tumunuOku();
}

void TepsiBesleyici::pyTercihAyarla(PyTercih tercih) {
    pyTercihProvider(oturum_).ayarla(tercih);
}

QCoro::Task<> TepsiBesleyici::hatirlatmalariOku() {
    const auto oku = oturum_.al<TepsiHatirlatmalari>().eylemler().tumunuOku;
    if (oku)
        co_await oku();
}

} // namespace tarvix

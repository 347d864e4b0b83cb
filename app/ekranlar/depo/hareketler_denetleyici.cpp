/*
 * Joins the paged movement list with the filter options and the write right, which are watched
 * apart from the pages; a change in them is passed on as this object's own degisti.
 */
#include "app/ekranlar/depo/hareketler_denetleyici.h"

#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

HareketlerDenetleyici::HareketlerDenetleyici(Kapsayici &oturum, HareketSorgusu sorgu, QObject *ust)
    : SayfaliListe(hareketListesiProvider(oturum), std::move(sorgu), ust), oturum_(oturum),
      secenekler_(hareketSecenekleriProvider(oturum).izle(0)) {
    connect(&secenekler_.sinyal(), &SaglayiciSinyali::degisti, this, &HareketlerDenetleyici::degisti);
}

HareketlerDenetleyici::~HareketlerDenetleyici() = default;

const HareketSecenekleri *HareketlerDenetleyici::secenekler() const {
    const auto &d = secenekler_.durum();
    return d.deger ? &*d.deger : nullptr;
}

bool HareketlerDenetleyici::yazabilir() const {
    const HareketSecenekleri *s = secenekler();
    // While the options load, or after they failed, writing counts as not allowed.
    return s && s->yazabilir;
}

DpxSayfaHesabi HareketlerDenetleyici::hesapla(const HareketListesi &l) const {
    // An adet below 1 counts as 50; the page count is then replaced by the list's own.
    DpxSayfaHesabi h = DpxSayfaHesabi::hesapla(l.sayfa, l.toplam, l.adet < 1 ? 50 : l.adet);
    h.sayfaSayisi = l.sayfaSayisi();
    return h;
}

void HareketlerDenetleyici::temizle() {
    Q_EMIT aramaMetni(QString());
    filtrele(HareketSorgusu());
}

void HareketlerDenetleyici::tazele() {
    hareketSecenekleriProvider(oturum_).yenile(0);
    SayfaliListe::tazele();
}

} // namespace tarvix

/*
 * Derives a new point-of-sale state from an old one plus a set of changes, filters the menu by the
 * state's search and category, and reads the day's summary from JSON.
 */
#include "app/ekranlar/kafe/kafe_pos.h"

#include "app/ekranlar/kafe/kafe_veri.h"

namespace tarvix {

namespace {

// For a target that is itself optional, T is that optional: a given but empty value is still
// assigned and clears the target, while an absent one leaves it alone.
template <class T> void al(T &hedef, const std::optional<T> &yeni) {
    if (yeni)
        hedef = *yeni;
}

} // namespace

KafePosDurumu KafePosDurumu::copyWith(const Degisiklik &d) const {
    KafePosDurumu s = *this;
    al(s.yukleniyor, d.yukleniyor);
    al(s.hata, d.hata);
    al(s.plan, d.plan);
    al(s.menu, d.menu);
    al(s.menuHata, d.menuHata);
    al(s.adisyon, d.adisyon);
    al(s.adisyonYukleniyor, d.adisyonYukleniyor);
    al(s.islemde, d.islemde);
    al(s.islemHatasi, d.islemHatasi);
    al(s.rev, d.rev);
    al(s.kategoriId, d.kategoriId);
    al(s.arama, d.arama);
    al(s.bilgi, d.bilgi);
    al(s.bilgiSayac, d.bilgiSayac);
    al(s.saatFarki, d.saatFarki);
    return s;
}

QList<KafeUrun> KafePosDurumu::urunler() const {
    if (!menu)
        return {};
    return menu->satistakiler(arama, kategoriId);
}

KafePosOzet KafePosOzet::json(const Json &veri) {
    KafePosOzet o;
    o.ciro = kfSayi(veri, {"bugun_ciro", "today_revenue"});
    o.adisyon = kfTam(veri, {"bugun_adisyon", "today_orders"});
    o.misafir = kfTam(veri, {"bugun_misafir", "today_guests"});
    return o;
}

} // namespace tarvix

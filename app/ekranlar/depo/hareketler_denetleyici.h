#pragma once

#include "app/ekranlar/depo/depo_saglayicilar.h"
#include "app/ekranlar/ortak/sayfali_liste.h"

namespace tarvix {

class Kapsayici;

// The movement list without a window: the paged list over the session's movement pages (query,
// 300 ms search, the last page kept on screen while a newer one loads or after a reload failed)
// and the filter options with the write right. The route's query only seeds it; it is never
// written back.
class HareketlerDenetleyici : public SayfaliListe<HareketSorgusu, HareketListesi> {
    Q_OBJECT
public:
    HareketlerDenetleyici(Kapsayici &oturum, HareketSorgusu sorgu, QObject *ust = nullptr);
    ~HareketlerDenetleyici() override;

    // The filter options once they arrived; none while they load or after they failed.
    const HareketSecenekleri *secenekler() const;
    bool yazabilir() const;
    const std::optional<HareketListesi> &sonListe() const { return sonSayfa(); }

    // Every filter off and the search box emptied.
    void temizle();
    // The options and the current page.
    void tazele() override;

protected:
    DpxSayfaHesabi hesapla(const HareketListesi &l) const override;

private:
    Kapsayici &oturum_;
    HareketSecenekleriSaglayici::Izleme secenekler_;
};

} // namespace tarvix

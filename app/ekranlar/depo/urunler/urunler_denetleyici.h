#pragma once

#include "app/ekranlar/depo/urunler/urun_saglayicilar.h"
#include "app/ekranlar/ortak/sayfali_liste.h"

namespace tarvix {

class Kapsayici;

// The product list without a window: the paged list over the session's product pages (query,
// 300 ms search, the last page kept on screen while a newer one loads or after a reload failed),
// the header (counters, filter options, the write right, the summary panels), whether the user
// opened the advanced filters, and the matrix switch's busy flag. The route's query only seeds
// it; it is never written back.
class UrunlerDenetleyici : public SayfaliListe<UrunSorgusu, UrunListesi> {
    Q_OBJECT
public:
    UrunlerDenetleyici(Kapsayici &oturum, UrunSorgusu sorgu, QObject *ust = nullptr);
    ~UrunlerDenetleyici() override;

    Kapsayici &oturum() const { return oturum_; }
    // The header once it arrived; none while it loads for the first time or after it failed.
    const UrunBasligi *baslik() const;
    bool baslikYukleniyor() const;
    // Grows with every change of the header's state.
    int baslikSurumu() const { return baslikSurumu_; }
    // "yazabilir" of the header; false without one.
    bool yazabilir() const;
    const std::optional<UrunListesi> &sonListe() const { return sonSayfa(); }
    // The advanced filters show: opened by the user, or an advanced filter is on.
    bool gelismisGorunur() const { return gelismisAcik_ || sorgu().gelismisFiltre() > 0; }
    bool gelismisAcik() const { return gelismisAcik_; }
    bool matrisMesgul() const { return matrisMesgul_; }

    // Every filter off and the search box emptied; the page size stays.
    void temizle();
    void gelismisCevir();
    // The header and the current page.
    void tazele() override;
    // The header and every cached page (a card changed).
    void tumunuTazele();
    void sayfayiTazele();
    void sayfalariTazele();

    // The matrix switch: busy while it runs, every page reloaded after it; the failure is
    // thrown to the caller.
    QCoro::Task<> matrisAyarla(bool acik);

protected:
    DpxSayfaHesabi hesapla(const UrunListesi &l) const override;

private:
    Kapsayici &oturum_;
    int baslikSurumu_ = 0;
    bool gelismisAcik_ = false;
    bool matrisMesgul_ = false;
    UrunBasligiSaglayici::Izleme baslik_;
};

} // namespace tarvix

#pragma once

// "/teklif/gonderimler": every send of a quote document, page by page, read only. A row opens its
// document in the editor or its send screen; the pager goes back and forth by "devami_var".

#include "app/ekranlar/ortak/sayfali_liste.h"
#include "app/ekranlar/teklif/ek/tkl_gonderim_gecmisi.h"
#include "app/kit/dpx_liste_ekrani.h"
#include "app/kit/dpx_tablo_modeli.h"

namespace tarvix {

class DpxDugme;
class Kapsayici;

// The history's pages: the query is the page number, the arithmetic from "devami_var".
class TklGonderimGecmisiListesi final : public SayfaliListe<int, TklGonderimSayfasi> {
public:
    TklGonderimGecmisiListesi(Kapsayici &oturum, QObject *ust = nullptr);

protected:
    int sayfayla(const int &, int sayfa) const override { return std::max(1, sayfa); }
    qsizetype satirSayisi(const TklGonderimSayfasi &p) const override { return p.kayitlar.size(); }
    QList<qint64> kimlikler(const TklGonderimSayfasi &p) const override;
    DpxSayfaHesabi hesapla(const TklGonderimSayfasi &p) const override;
};

class TeklifGonderimGecmisiEkrani final : public DpxListeEkrani {
    Q_OBJECT
public:
    explicit TeklifGonderimGecmisiEkrani(Kapsayici &oturum, QWidget *ust = nullptr);

    TklGonderimGecmisiListesi &liste() const { return *liste_; }

    // The cells of one row; opening goes through the seam's link opener.
    static DpxSatir satir(Kapsayici &oturum, const TklGonderimKaydi &k);
    static QList<DpxSutun> sutunlar();

private:
    void ciz();

    Kapsayici &oturum_;
    TklGonderimGecmisiListesi *liste_;
    DpxDugme *yenile_;
    QList<qreal> olculenler_; // the columns' needs the table was last laid out for
};

} // namespace tarvix

#pragma once

// The Geliver shipments: the summary strip (balance, synchronisation, open drafts), group chips
// with counts, a search with a raw status filter, the paged table and one shipment's panel beside
// it on a wide window (in a dialog on a narrow one).

#include "app/ekranlar/geliver/geliver_detay_paneli.h"
#include "app/ekranlar/geliver/gl_sorgu.h"
#include "app/kit/dpx_liste_ekrani.h"

#include <QPointer>

class QLabel;
class QHBoxLayout;
class QVBoxLayout;

namespace tarvix {

class DpxDugme;
class DpxGirdi;
class GeliverDenetleyici;
class Kapsayici;

class GeliverEkrani : public DpxListeEkrani {
    Q_OBJECT
public:
    static constexpr int kGenisEsik = 1100;

    GeliverEkrani(Kapsayici &oturum, GlSorgu sorgu, QWidget *ust = nullptr);
    ~GeliverEkrani() override;

    GeliverDenetleyici *denetleyici() const { return denetleyici_; }
    GlDetayPaneli *panel() const { return panel_; }
    DpxGirdi *aramaKutusu() const { return arama_; }
    DpxGirdi *durumKutusu() const { return durum_; }
    // The body is wide enough for the panel beside the table.
    bool genis() const;

protected:
    void showEvent(QShowEvent *olay) override;
    void hideEvent(QHideEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;

private:
    void yenile();
    void basligiYenile();
    void bantlariYenile();
    void ozetiYenile();
    void cipleriYenile();
    void tabloyuYenile();
    void paneliYenile();
    void satiraTiklandi(int satir);
    void yeniGonderi();

    Kapsayici *oturum_;
    GeliverDenetleyici *denetleyici_;
    QString baslikAnahtari_;
    QWidget *bantlar_;
    QVBoxLayout *bantDuzeni_;
    QWidget *ozet_;
    QHBoxLayout *ozetDuzeni_;
    QWidget *cipler_;
    DpxGirdi *arama_;
    DpxGirdi *durum_;
    DpxDugme *gelismis_;
    DpxDugme *temizle_;
    QWidget *durumSatiri_;
    bool gelismisAcik_ = false;
    QPointer<GlDetayPaneli> panel_;
    QString panelId_;
    bool ilkYukleme_ = true;
};

} // namespace tarvix

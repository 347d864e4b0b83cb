#pragma once

#include "app/ekranlar/depo/depo_ekrani.h"
#include "app/ekranlar/depo/doviz/doviz_ayar_karti.h"
#include "app/ekranlar/depo/doviz_sorgusu.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QProgressBar;
class QVBoxLayout;

namespace tarvix {

class DovizDenetleyici;
class DovizUrunlerKarti;
class DpxDugme;
class DpxGirdi;
class Kapsayici;
class KurKartlari;
struct FiyatArayuzu;

// "/depo/doviz": the rates in use, the central bank's bulletin, the products priced in a foreign
// currency with their web-store prices, the rate history and the pricing settings, under the
// warehouse header. A user who may write fetches the bulletin again, sends the site prices after
// a preview, approves a rate change the brake holds, switches the automatic update and saves the
// settings. The route's query seeds the screen's; it is never written back.
class DepoDovizEkrani : public DepoEkrani {
    Q_OBJECT
public:
    static constexpr int kGenisEsik = 1100;

    DepoDovizEkrani(Kapsayici &oturum, DovizSorgusu sorgu, QWidget *ust = nullptr,
                    const FiyatArayuzu *arayuz = nullptr);
    ~DepoDovizEkrani() override;

    DovizDenetleyici &denetleyici() const { return *denetleyici_; }
    DpxGirdi *arama() const { return arama_; }
    DpxDugme *kurYenileDugmesi() const { return kurYenile_; }
    DpxDugme *guncelleDugmesi() const { return guncelle_; }
    DpxDugme *frenOnayDugmesi() const { return frenOnay_; }
    QWidget *frenSeridi() const { return frenSeridi_; }
    QWidget *hataSeridi() const { return hataSeridi_; }
    QWidget *hataKarti() const { return hataKarti_; }
    KurKartlari *kurKartlari() const { return kurKartlari_; }
    DovizUrunlerKarti *urunlerKarti() const { return urunler_; }
    DovizAyarKarti *ayarKarti() const { return ayar_; }
    bool genis() const { return genis_; }

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    void yenile();
    void basligiKur();
    void icerikKur();

    DovizDenetleyici *denetleyici_;
    int cizilenSurum_ = -1;
    std::optional<bool> baslikYazabilir_;
    bool genis_ = true;
    QWidget *baslik_ = nullptr;
    DpxDugme *kurYenile_ = nullptr;
    DpxDugme *guncelle_ = nullptr;
    QVBoxLayout *govdeDuzeni_;
    QWidget *govde_ = nullptr;
    DpxGirdi *arama_;
    QWidget *frenSeridi_ = nullptr;
    DpxDugme *frenOnay_ = nullptr;
    QWidget *hataSeridi_ = nullptr;
    QWidget *hataKarti_ = nullptr;
    KurKartlari *kurKartlari_ = nullptr;
    DovizUrunlerKarti *urunler_ = nullptr;
    QPointer<DovizAyarKarti> ayar_;
    QString ayarKimligi_;
};

} // namespace tarvix

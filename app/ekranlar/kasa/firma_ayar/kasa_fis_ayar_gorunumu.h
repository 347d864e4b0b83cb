#pragma once

#include "app/ekranlar/kasa/firma_ayar/kasa_ayar_durumu.h"
#include "app/ekranlar/kasa/firma_ayar/kasa_fis_ayari.h"
#include "app/kit/yuklenecek_gorsel.h"

class QLabel;

namespace tarvix {

class DpxDugme;
class DpxGirdi;
class DpxGorselAlani;
class DpxOnayKutusu;
template <class T> class DpxSecici;

// The company's receipt settings: texts, paper, logo, web address and QR, with a preview of
// the receipt. The logo is kept in the settings as a data URL and reaches the server only with
// "Kaydet".
class KasaFisAyarGorunumu : public KasaAyarDurumu {
    Q_OBJECT
public:
    explicit KasaFisAyarGorunumu(Kapsayici &kapsayici, QWidget *ust = nullptr);
    ~KasaFisAyarGorunumu() override;

    const KasaFisAyari &ayar() const { return ayar_; }
    // What the image picker hands over; an image over 48000 bytes is refused with a toast.
    void logoSecildi(const YuklenecekGorseller &gorseller);

protected:
    QWidget *formKur() override;
    QWidget *onizlemeKur() override;
    void doldur(const Json &ayarlar) override;
    Json degerler() const override;

private:
    void degisti();

    KasaFisAyari ayar_;
    DpxGirdi *baslik_ = nullptr;
    DpxGirdi *altYazi_ = nullptr;
    DpxGirdi *yasalNot_ = nullptr;
    DpxGirdi *kagit_ = nullptr;
    DpxGirdi *ustBosluk_ = nullptr;
    DpxGirdi *altBosluk_ = nullptr;
    DpxGirdi *logoBoyutu_ = nullptr;
    DpxGirdi *web_ = nullptr;
    DpxGirdi *qr_ = nullptr;
    DpxGirdi *qrBoyutu_ = nullptr;
    DpxSecici<QString> *zaman_ = nullptr;
    DpxOnayKutusu *otomatik_ = nullptr;
    DpxOnayKutusu *kdv_ = nullptr;
    DpxOnayKutusu *logoGoster_ = nullptr;
    DpxOnayKutusu *webGoster_ = nullptr;
    DpxOnayKutusu *qrGoster_ = nullptr;
    DpxGorselAlani *logoAlani_ = nullptr;
    QLabel *logoDurumu_ = nullptr;
    DpxDugme *logoKaldir_ = nullptr;
    QWidget *onizleme_ = nullptr;
};

} // namespace tarvix

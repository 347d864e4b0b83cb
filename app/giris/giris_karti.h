#pragma once

#include "app/giris/giris_akisi.h"

#include <QPointF>
#include <QPointer>
#include <QWidget>

#include <vector>

class QLabel;
class QLayout;
class QLineEdit;
class QVariantAnimation;

namespace tarvix {

class FlashKutusu;
class GirisDugmesi;
class GozDugmesi;
class Kapsayici;
class KoyuAlan;
class OnayKutusu;
class ParlakBaglanti;
class YerelAyar;

// The sign-in form of the login screen: e-mail, password, remember me, the sign-in button, the
// web panel's forgot-password and sign-up links, and a red error box after a failed attempt. It
// reports the start, the success (after its own success look) and the failure of an attempt to
// its owner; it never switches screens itself. Texts follow the interface language.
class GirisKarti : public QWidget {
    Q_OBJECT
public:
    static constexpr int kEnGenis = 440;

    GirisKarti(Kapsayici &kapsayici, GirisGeriCagrilari geriCagrilar, QWidget *ust = nullptr,
               GirisSureleri sureler = {}, YerelAyar *ayar = nullptr);
    ~GirisKarti() override;

    // While the screen's closing transition runs (or has run) the card stops tilting.
    void gecisEtkinAyarla(bool etkin);

    // Until the card is laid out it measures none of its texts (a size of no height), and its
    // entrance waits, so it stays fully transparent: laying out its texts (their fonts' set-up
    // and shaping) is most of the work of the login screen's first frame, which shows nothing of
    // the card. Its fields take the keys meanwhile. yerlesimeBasla lays it out and starts the
    // entrance; a card not held so lays itself out and enters from its construction on.
    void yerlesimiErtele();
    void yerlesimeBasla();
    bool yerlesimErtelendi() const { return yerlesimErtelendi_; }

    GirisAkisi &akis() const { return *akis_; }
    QLineEdit *epostaGirdisi() const;
    QLineEdit *sifreGirdisi() const;
    KoyuAlan *epostaAlani() const { return eposta_; }
    KoyuAlan *sifreAlani() const { return sifre_; }
    GirisDugmesi *dugme() const { return dugme_; }
    OnayKutusu *beniHatirlaKutusu() const { return beniHatirla_; }
    // The line telling that no keyring keeps the session here; shown while remember me is ticked.
    QWidget *saklanamazNotu() const { return saklanamazNotu_; }
    GozDugmesi *gozDugmesi() const { return goz_; }
    FlashKutusu *hataKutusu() const;
    // The card's sideways offset of the running shake, in pixels.
    qreal sallamaKaymasi() const;
    QPointF egim() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    class Govde;

    void gonder();
    void metinleriYenile();
    void durumuGoster();
    void hataKutusunuYenile();
    void yerlestir();
    void egimAyarla(QPointF hedef, int ms);

    Kapsayici &kapsayici_;
    GirisAkisi *akis_;
    Govde *govde_;
    QLabel *baslik_;
    QLabel *altBaslik_;
    KoyuAlan *eposta_;
    KoyuAlan *sifre_;
    GozDugmesi *goz_;
    OnayKutusu *beniHatirla_;
    ParlakBaglanti *sifremiUnuttum_;
    QWidget *saklanamazNotu_;
    GirisDugmesi *dugme_;
    QLabel *hesabinYokMu_;
    ParlakBaglanti *kayitOl_;
    QPointer<FlashKutusu> hataKutusu_;
    int gosterilenHata_ = 0;
    bool gecisEtkin_ = false;
    bool yerlesimErtelendi_ = false;
    std::vector<QPointer<QLayout>> bekleyenDuzenler_;

    QVariantAnimation *yuksel_;
    QVariantAnimation *salla_;
    QVariantAnimation *egim_;
    QPointF oncekiEgim_;
    QPointF hedefEgim_;
};

} // namespace tarvix

#pragma once

#include "app/giris/giris_akisi.h"

#include <QWidget>

class QLabel;
class QScrollArea;
class QVariantAnimation;

namespace tarvix {

class GecisSahnesi;
class GirisArkaPlan;
class GirisKarti;
class GirisUstEylemler;
class Kapsayici;
class MagazaRozetleri;

// The login screen: the brand panel on the left 46 % of the window, the login column on the
// rest (grid, ambient light, the card and the mobile-app block in a scrolling column, the
// language and accountant-portal actions at the top right), all on the animated dark background.
// It holds the session gate on itself through the hold flag from the start of a sign-in until
// it fails, or until the 1550 ms closing transition after a successful one has played.
// The card and the mobile-app block enter from full transparency, so the first frame shows
// neither. The card is built with the screen, so that its e-mail field takes the keys from that
// frame on, but laid out once that frame is out; the block, which enters after it, is built then
// (both also when asked for), which keeps their fonts and text layout off the way to the frame.
class GirisEkrani : public QWidget {
    Q_OBJECT
public:
    static constexpr int kGecisMs = 1550;
    static constexpr qreal kMarkaPayi = 0.46;
    // The card waits this long at most for the screen's first frame before it lays itself out.
    static constexpr int kIlkKareBeklemesiMs = 1000;
    static inline const QString kSurumSatiri =
        QStringLiteral("Tarvix Masaüstü · Sürüm " TARVIX_SURUM " (Beta)");

    explicit GirisEkrani(Kapsayici &kapsayici, QWidget *ust = nullptr);
    ~GirisEkrani() override;

    GirisKarti *kart() const;
    MagazaRozetleri *rozetler() const;
    GirisUstEylemler *ustEylemler() const { return ustEylemler_; }
    GecisSahnesi *sahne() const { return sahne_; }
    QWidget *markaKutusu() const { return markaKutusu_; }
    QWidget *authSutunu() const;
    QScrollArea *kaydirma() const { return kaydirma_; }
    // True from the start of the closing transition on.
    bool gecisEtkin() const;

protected:
    void resizeEvent(QResizeEvent *olay) override;
    void showEvent(QShowEvent *olay) override;
    void hideEvent(QHideEvent *olay) override;

private:
    class Satir;
    class AuthSutunu;

    void sutunuKur();
    void kartiYerlestir();
    void rozetleriKur();
    void gecisiBaslat();
    void gecisDegisti(qreal t);
    void metinleriYenile();

    Kapsayici &kapsayici_;
    GirisArkaPlan *arkaPlan_;
    Satir *satir_;
    QWidget *markaKutusu_;
    QLabel *surum_;
    AuthSutunu *authSutunu_;
    QScrollArea *kaydirma_;
    QWidget *sutun_;
    GirisGeriCagrilari geriCagrilar_;
    GirisKarti *kart_ = nullptr;
    MagazaRozetleri *rozetler_ = nullptr;
    bool odakVerildi_ = false;
    GirisUstEylemler *ustEylemler_;
    GecisSahnesi *sahne_;
    QVariantAnimation *gecis_;
};

} // namespace tarvix

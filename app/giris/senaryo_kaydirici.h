#pragma once

#include "app/giris/animasyon_saati.h"
#include "app/giris/giris_senaryosu.h"
#include "app/giris/slayt_olcegi.h"

#include <QList>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

namespace tarvix {

class NavDugme;
class NoktaSatiri;
class SenaryoSlayti;
class TokensizIstemci;

// The brand panel's slide scroller: one slide at a time, advancing by itself every 7 s (held
// while the pointer is over the picture box), with a progress bar, arrows and dots. With a single
// slide it is static: full bar, dimmed arrows, no ticker.
class SenaryoKaydirici : public QWidget {
    Q_OBJECT
public:
    static constexpr double kSlaytSuresiMs = 7000;

    struct Girdi {
        QList<GirisSenaryosu> senaryolar; // at least one
        QUrl sayfa;                       // relative picture addresses resolve against it
        QString metrikMetni;              // caption of a figure without one
        QString dil;
    };

    // saat: the time source of the ticker (tests); the widget's own clock otherwise.
    SenaryoKaydirici(Girdi girdi, QPointer<TokensizIstemci> istemci, QWidget *ust = nullptr,
                     AnimasyonSaati::Kaynak saat = {});
    ~SenaryoKaydirici() override;

    int adet() const { return int(slaytlar_.size()); }
    const QString &dil() const { return girdi_.dil; }
    // Same language and count: the content changes in place, the position stays.
    void girdiAyarla(Girdi girdi);

    bool coklu() const { return adet() > 1; }
    int indeks() const { return indeks_; }
    double ilerleme() const;
    bool duraklatildi() const { return duraklatildi_; }
    bool tickerCalisiyor() const { return saat_ && saat_->saat().calisiyor(); }

    // Moves to a slide (wrapping around); a manual move starts its 7 s afresh.
    void git(int hedef, bool yenidenBaslat = true);
    // The per-frame step with the ticker's time in milliseconds.
    void tik(qint64 simdi);

    int yukseklikIcin(int genislik) const;
    int yukseklikIcin(int genislik, SlaytOlcegi olcek) const;

    // The slides' scale, the same for all of them. sigdir gives the largest that keeps every
    // title whole (on three lines, or on four where three will not do) and the scroller within
    // the height, down to kEnKucukOlcek; the owner sets it.
    static constexpr double kEnKucukOlcek = 0.6;
    SlaytOlcegi sigdir(int genislik, int yukseklik) const;
    void olcekAyarla(SlaytOlcegi olcek);
    SlaytOlcegi olcek() const { return olcek_; }
    // The scroller's least height at a scale: the space kept while the slides load.
    static int enAzYukseklik(double oran);
    // The shown slide's picture box at rest, in the scroller's coordinates.
    QRect medyaKutusu() const;

    NavDugme *solDugme() const { return sol_; }
    NavDugme *sagDugme() const { return sag_; }
    NoktaSatiri *noktalar() const { return noktalar_; }
    SenaryoSlayti *slayt(int i) const { return slaytlar_[size_t(i)]; }

Q_SIGNALS:
    void medyaKutusuDegisti();

protected:
    void paintEvent(QPaintEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;
    void showEvent(QShowEvent *olay) override;
    void hideEvent(QHideEvent *olay) override;

private:
    void duraklat(bool duraklat);
    void yerlestir();
    QRectF cubukKutusu() const;
    int yiginYuksekligi(int genislik) const;
    int yiginYuksekligi(int genislik, SlaytOlcegi olcek) const;
    void cubuguGuncelle();

    Girdi girdi_;
    std::vector<SenaryoSlayti *> slaytlar_;
    NavDugme *sol_;
    NavDugme *sag_;
    NoktaSatiri *noktalar_;
    std::unique_ptr<KatmanSaati> saat_; // only with several slides; the screen's clock when shown in one
    int indeks_ = 0;
    double harcanan_ = 0;
    std::optional<qint64> damga_;
    bool duraklatildi_ = false;
    SlaytOlcegi olcek_;
    int cizilenDolu_ = -1;            // the bar's filled width as last painted, in pixels
    mutable int yiginGenisligi_ = -1; // the width yigin_ was measured for
    mutable int yigin_ = 0;           // height of the slide stack
};

} // namespace tarvix

#pragma once

#include "app/giris/giris_senaryosu.h"
#include "app/giris/slayt_olcegi.h"

#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>

class QPainter;
class QVariantAnimation;

namespace tarvix {

class TokensizIstemci;

// One slide of the brand panel's scroller: title (its second line in the accent gradient),
// paragraph, key figures and the picture box. Drawn once per width into a picture; the shown
// slide sits in place at full opacity, the others are shifted 24 px right and transparent, and a
// change animates over 550 ms. The pointer over the picture box pauses the scroller.
class SenaryoSlayti : public QWidget {
    Q_OBJECT
public:
    enum class Medya { ikon, yukleniyor, resim };

    struct Girdi {
        GirisSenaryosu senaryo;
        QString metrikMetni; // caption of a figure without one
        QString dil;         // capitals by the Turkish rule unless "en"
        QUrl sayfa;          // relative picture addresses resolve against it
    };

    SenaryoSlayti(Girdi girdi, QPointer<TokensizIstemci> istemci, std::function<void(bool)> duraklat,
                  QWidget *ust = nullptr);
    ~SenaryoSlayti() override;

    int yukseklikIcin(int genislik) const;
    int yukseklikIcin(int genislik, SlaytOlcegi olcek) const;
    // The scroller shrinks its slides to fit the panel.
    void olcekAyarla(SlaytOlcegi olcek);
    SlaytOlcegi olcek() const { return olcek_; }
    // Whether the title runs past its lines at this width and scale (and ends in "…").
    bool baslikKesilir(int genislik, SlaytOlcegi olcek) const;
    bool baslikKesildi() const;
    void gosterilenAyarla(bool gosterilen, bool animasyonlu = true);
    bool gosterilen() const { return hedef_ > 0.5; }
    double gorunurluk() const { return gorunurluk_; }
    // Replaces the content in place (the same position in the list, new text or picture).
    void girdiAyarla(Girdi girdi);

    // The picture box at rest, in the slide's coordinates.
    QRect medyaKutusu() const;
    Medya medya() const { return medya_; }

Q_SIGNALS:
    void medyaDegisti();

protected:
    void paintEvent(QPaintEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;
    void hideEvent(QHideEvent *olay) override;
    void mouseMoveEvent(QMouseEvent *olay) override;
    void leaveEvent(QEvent *olay) override;

private:
    struct Duzen;
    Duzen duzenle(int genislik) const;
    Duzen duzenle(int genislik, SlaytOlcegi olcek) const;
    void resmiHazirla();
    void slaytCiz(QPainter &p, const Duzen &d) const;
    void uzerindeAyarla(bool uzerinde);
    void gorseliBaslat();
    QCoro::Task<> gorselYukle(QPointer<TokensizIstemci> istemci, QUrl adres);

    Girdi girdi_;
    QPointer<TokensizIstemci> istemci_; // the pictures: no token
    std::function<void(bool)> duraklat_;
    Medya medya_ = Medya::ikon;
    QImage gorsel_;
    QPixmap resim_; // the whole slide at rest, for the current width
    mutable QRect medyaKutusu_;
    mutable int medyaGenisligi_ = -1; // the width medyaKutusu_ was laid out for
    int yukleme_ = 0;
    bool uzerinde_ = false;
    QVariantAnimation *gecis_;
    double gorunurluk_ = 0, baslangic_ = 0, hedef_ = 0;
    SlaytOlcegi olcek_;
};

} // namespace tarvix

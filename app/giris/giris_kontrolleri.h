#pragma once

// The small dark controls of the login card. Each gets its texts and callbacks from its owner and
// keeps only what it shows: hover, pressed and its animations.

#include "app/giris/giris_akisi.h"

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QVariantAnimation;

namespace tarvix {

class KayanDeger;
class ParlakBaglanti;

// The full-width sign-in button: idle (blue, caption and arrow), loading (spinner and caption),
// success (green, check mark drawing itself, caption). Only idle takes clicks.
class GirisDugmesi : public QWidget {
    Q_OBJECT
public:
    using Durum = GirisAkisi::Durum;

    explicit GirisDugmesi(std::function<void()> eylem, QWidget *ust = nullptr);

    void durumAyarla(Durum durum);
    void yaziAyarla(const QString &yazi);
    Durum durum() const { return durum_; }
    const QString &yazi() const { return yazi_; }
    bool basili() const { return basili_; }
    qreal olcek() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;
    void enterEvent(QEnterEvent *olay) override;
    void leaveEvent(QEvent *olay) override;
    void mousePressEvent(QMouseEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;

private:
    void basiliAyarla(bool basili);

    std::function<void()> eylem_;
    Durum durum_ = Durum::bosta;
    QString yazi_;
    bool uzerinde_ = false;
    bool basili_ = false;
    KayanDeger *hover_;
    KayanDeger *basari_;
    KayanDeger *olcek_;
    QVariantAnimation *isik_;
    QVariantAnimation *onay_;
    QVariantAnimation *donme_;
};

// The eye at the right end of the password field: open while the password is hidden, struck
// through while it is shown; it flips about its vertical axis on each click.
class GozDugmesi : public QWidget {
    Q_OBJECT
public:
    explicit GozDugmesi(std::function<void()> basildi, QWidget *ust = nullptr);
    void gosterimAyarla(bool sifreGorunur, const QString &ipucu);
    bool sifreGorunur() const { return gorunur_; }

    QSize sizeHint() const override { return {22, 22}; }

protected:
    void paintEvent(QPaintEvent *olay) override;
    void enterEvent(QEnterEvent *olay) override;
    void leaveEvent(QEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;

private:
    std::function<void()> basildi_;
    bool gorunur_ = false;
    KayanDeger *hover_;
    QVariantAnimation *cevir_;
};

// A labelled dark text field: the label, the box with its leading icon, the text and at its right
// end either the given button or the validity tick, then the error line while in error.
class KoyuAlan : public QWidget {
    Q_OBJECT
public:
    KoyuAlan(char32_t ikonKodu, bool ikonCizgi, QWidget *sondaki = nullptr, QWidget *ust = nullptr);

    QLineEdit *girdi() const { return girdi_; }
    void etiketAyarla(const QString &etiket);
    void ipucuAyarla(const QString &ipucu);
    void hataAyarla(bool hata, const QString &metin);
    void gecerliAyarla(bool gecerli);
    void maskeliAyarla(bool maskeli);
    void etkinAyarla(bool etkin);

    bool hatali() const { return hata_; }
    QString hataMetni() const;
    bool hataGorunur() const;

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    class Kutu;

    QLabel *etiket_;
    Kutu *kutu_;
    QLineEdit *girdi_;
    QLabel *hataEtiketi_;
    bool hata_ = false;
};

// A box and its label; a click on either asks for the opposite of the shown value.
class OnayKutusu : public QWidget {
    Q_OBJECT
public:
    explicit OnayKutusu(std::function<void(bool)> degisti, QWidget *ust = nullptr);
    void degerAyarla(bool deger);
    void yaziAyarla(const QString &yazi);
    bool deger() const { return deger_; }
    const QString &yazi() const { return yazi_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;
    void enterEvent(QEnterEvent *olay) override;
    void leaveEvent(QEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;

private:
    std::function<void(bool)> degisti_;
    bool deger_ = false;
    QString yazi_;
    KayanDeger *hover_;
    KayanDeger *dolu_;
    KayanDeger *tikBoyu_;
    KayanDeger *tikOpaklik_;
};

// A light-blue text link whose underline grows in from the left while hovered.
class ParlakBaglanti : public QWidget {
    Q_OBJECT
public:
    ParlakBaglanti(qreal boyut, bool kalin, std::function<void()> tiklandi, QWidget *ust = nullptr);
    void yaziAyarla(const QString &yazi);
    const QString &yazi() const { return yazi_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *olay) override;
    void enterEvent(QEnterEvent *olay) override;
    void leaveEvent(QEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;

private:
    QFont yaziTipi() const;

    qreal boyut_;
    bool kalin_;
    std::function<void()> tiklandi_;
    QString yazi_;
    KayanDeger *hover_;
    KayanDeger *cizgi_;
};

// The red error box above the form: title, an optional detail of at most three lines and an
// optional link. It fades in and slides down from 6 px above when made.
class FlashKutusu : public QWidget {
    Q_OBJECT
public:
    FlashKutusu(const QString &baslik, const std::optional<QString> &detay, const QString &baglantiYazisi,
                std::function<void()> baglanti, QWidget *ust = nullptr);

    void baglantiYazisiAyarla(const QString &yazi);
    QString baslik() const;
    // The lines the detail shows (empty without a detail).
    QStringList detaySatirlari() const;
    ParlakBaglanti *baglanti() const { return baglanti_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;

private:
    class Detay;

    void yerlestir();
    qreal kayma() const;

    QLabel *baslik_;
    Detay *detay_ = nullptr;
    ParlakBaglanti *baglanti_ = nullptr;
    QVariantAnimation *giris_;
};

} // namespace tarvix

#pragma once

// The painted pieces of the barcode station: its scan field with the flash and the focus ring,
// the movement-type buttons, the narrow rail, the save button and the product's picture.

#include "app/kit/dpx_girdi.h"
#include "app/kit/ikon.h"

#include <QImage>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QVariantAnimation;

namespace tarvix {

class DpxDonenSimge;
class IkonEtiketi;
class TokensizIstemci;

inline constexpr Ikon kIstasyonBarkodIkonu{0xf02a};
inline constexpr int kIstasyonAnimasyonu = 120; // ms of the field's and the buttons' changes

// Whether a text field holds the focus (the station then leaves it there at its first frame).
bool istasyonMetinAlaniOdakta();
// Keeps an element in view in the nearest scroll area, at the view's end, over 180 ms.
void istasyonKaydirarakGoster(QWidget *hedef);

// The scan field: the kit's field whose box turns light green while a rescan flashes.
class IstasyonBarkodGirdisi : public DpxGirdi {
public:
    using DpxGirdi::DpxGirdi;
    void parlamaAyarla(double t);

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    double parlama_ = 0;
};

// The frame around the scan field that draws its blue focus ring, 3 px wide; it never takes
// the focus itself.
class IstasyonOdakHalkasi : public QWidget {
public:
    IstasyonOdakHalkasi(IstasyonBarkodGirdisi *girdi, QWidget *ust);
    void parlamaAyarla(bool acik);

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;
    void paintEvent(QPaintEvent *olay) override;

private:
    static void oynat(QVariantAnimation *a, double hedef);

    IstasyonBarkodGirdisi *girdi_;
    QVariantAnimation *halka_;
    QVariantAnimation *parlama_;
    double parlamaHedefi_ = 0;
};

// "Mal Girişi" or "Mal Çıkışı": icon and bold label, green or red when selected.
class IstasyonTurDugmesi : public QWidget {
public:
    IstasyonTurDugmesi(Ikon simge, QString etiket, QRgb renk, QRgb zemin, std::function<void()> tikla,
                       QWidget *ust);
    void seciliAyarla(bool secili);
    bool secili() const { return secili_; }

protected:
    void paintEvent(QPaintEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;

private:
    Ikon simge_;
    QString etiket_;
    QRgb renk_;
    QRgb zemin_;
    std::function<void()> tikla_;
    bool secili_ = false;
    QVariantAnimation *gecis_;
};

// The narrow rail of a side-placed station: the barcode icon and "Hızlı İşlem" running upwards.
class IstasyonRayKarti : public QWidget {
public:
    IstasyonRayKarti(std::function<void()> tikla, QWidget *ust);

protected:
    void paintEvent(QPaintEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;

private:
    std::function<void()> tikla_;
};

// The save button: filled blue, faded while disabled; a spinner and "Kaydediliyor" while saving.
class IstasyonKaydetDugmesi : public QWidget {
public:
    IstasyonKaydetDugmesi(std::function<void()> tikla, QWidget *ust);
    void ayarla(const QString &etiket, bool etkin, bool mesgul);
    bool etkin() const { return etkin_; }
    QString etiket() const;

protected:
    void paintEvent(QPaintEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;

private:
    std::function<void()> tikla_;
    DpxDonenSimge *donen_;
    IkonEtiketi *simge_;
    QLabel *etiket_;
    bool etkin_ = true;
};

// The product's 40 px picture, through the tokenless client; a box icon without one.
class IstasyonUrunGorseli : public QWidget {
public:
    IstasyonUrunGorseli(const std::optional<QUrl> &adres, TokensizIstemci &gorseller, QWidget *ust);

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QImage resim_;
};

} // namespace tarvix

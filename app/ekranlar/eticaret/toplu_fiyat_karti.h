#pragma once

// One product of the bulk price screen: who it is, its current marketplace prices, the field for
// its new common price with the lowest price that loses nowhere, the send button, its web store
// row and one box per matched channel with the price and profit there. It keeps no state: it is
// drawn from the screen's state (yenile) and reports through its handlers.

#include "app/tarvix_shared/features/fiyat_yonetimi/toplu_fiyat_hesap.h"

#include <QFrame>

#include <functional>
#include <optional>

class QGridLayout;
class QHBoxLayout;
class QImage;
class QLabel;
class QVariantAnimation;

namespace tarvix {

class DpxAnahtar;
class DpxBaglanti;
class DpxDugme;
class DpxGirdi;

// A channel's box: its logo and name, the price, the profit in its tone, a waiting job or what the
// customer pays in a campaign, and its commission and shipping.
class TfPazaryeriKutusu : public QFrame {
    Q_OBJECT
public:
    TfPazaryeriKutusu(const PazaryeriOnizleme &o, bool maliyetli, bool gecerli, bool karGizli,
                      QWidget *ust = nullptr);
    QString karMetni() const;

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QColor serit_, zemin_, cerceve_;
    QLabel *kar_;
};

struct TfUrunKartiGirdisi {
    FiyatUrun urun{};
    QList<FiyatSutun> sutunlar{};
    std::optional<QString> taslak{};
    bool fiyatHakki = false;
    bool gonderiyor = false;
    bool karGizli = false;
    bool webDahil = false;
    bool yalnizSite = false;
};

struct TfUrunKartiIsleyicileri {
    std::function<void(const QString &)> yazildi{};
    std::function<void(const QString &)> oneriAlindi{}; // the suggestion's text, without "₺"
    std::function<void()> gonder{};
    std::function<void(bool)> web{}; // none: no web switch
};

class TfUrunKarti : public QFrame {
    Q_OBJECT
public:
    static constexpr int kKenarSuresiMs = 150;
    // From this width of the main row on, its four blocks stand in one row.
    static constexpr int kGenisSatir = 860;

    TfUrunKarti(TfUrunKartiIsleyicileri isleyiciler, QWidget *ust = nullptr);
    void yenile(const TfUrunKartiGirdisi &g);
    // The product's picture (null: the grey tile), cropped to fill the tile.
    void gorselAyarla(const QImage &resim);
    bool gorselVar() const;
    // The main row in one line (true) or the identity above the rest.
    bool genis() const { return genis_; }
    // The border between light grey (0) and blue (1), moving over 150 ms.
    qreal kenar() const { return kenar_; }
    QVariantAnimation *kenarAnimasyonu() const { return kenarAnimasyonu_; }

    DpxGirdi *fiyatAlani() const { return fiyat_; }
    DpxDugme *gonderDugmesi() const { return gonder_; }
    DpxBaglanti *oneriBaglantisi() const { return oneri_; }
    DpxAnahtar *webAnahtari() const { return webAnahtar_; }
    QLabel *mevcutFiyat() const { return mevcut_; }
    QLabel *mevcutAlt() const { return mevcutAlt_; }
    QLabel *not_() const { return not__; }
    QList<TfPazaryeriKutusu *> kutular() const { return kutular_; }
    // The channel boxes' columns at a width: floor((w + 8) / 158), 1 to 7.
    static int sutunSayisi(int genislik);
    // As narrow as the two-line arrangement allows: the one-line one must not hold the card wider
    // than the list, or the card never learns that it should take two lines.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *olay) override;
    void paintEvent(QPaintEvent *olay) override;

private:
    void kutulariDiz();
    void satiriDiz(bool genis);
    void kenarHedefi(bool mavi);

    TfUrunKartiIsleyicileri is_;
    TfUrunKartiGirdisi g_;
    QLabel *ad_, *alt_, *mevcut_, *mevcutAlt_, *kayip_, *web_, *not__, *eslesmeYok_;
    QWidget *kimlikBlok_, *mevcutBlok_, *yeniBlok_, *gonderBlok_, *webSatiri_, *kutuAlani_;
    QHBoxLayout *satir1_, *satir2_;
    QLabel *gorsel_;
    QVariantAnimation *kenarAnimasyonu_;
    qreal kenar_ = 0;
    bool genis_ = true;
    QGridLayout *kutuDuzeni_;
    DpxGirdi *fiyat_;
    DpxBaglanti *oneri_;
    DpxDugme *gonder_;
    DpxAnahtar *webAnahtar_;
    QLabel *webYazisi_;
    QList<TfPazaryeriKutusu *> kutular_;
    int sonSutun_ = 0;
};

} // namespace tarvix

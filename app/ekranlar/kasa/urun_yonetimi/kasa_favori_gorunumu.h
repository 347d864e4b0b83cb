#pragma once

#include "app/ekranlar/kasa/urun_yonetimi/kasa_favori_denetleyici.h"

#include <QWidget>

class QLabel;
class QStackedLayout;

namespace tarvix {

class DpxDugme;
class DpxGirdi;
class Kapsayici;
class KasaFavoriListesi;
struct KasaYetki;

// The favourites of the sale screen: products open for sale on the left, the favourites on the
// right; a click moves a product across, "Kaydet" saves the whole list in its order. Without the
// manage right it shows only a refusal.
class KasaFavoriGorunumu : public QWidget {
    Q_OBJECT
public:
    explicit KasaFavoriGorunumu(Kapsayici &kapsayici, QWidget *ust = nullptr);
    // With the warnings and toasts given (tests); the kit's otherwise.
    KasaFavoriGorunumu(Kapsayici &kapsayici, KasaFavoriSorulari sorular, QWidget *ust = nullptr);

    enum class Hal { yetkisiz, hataKarti, yukleniyor, duzenleyici };
    Hal hal() const { return hal_; }
    KasaFavoriDenetleyici *denetleyici() const { return denetleyici_; }
    KasaFavoriListesi *sol() const { return sol_; }
    KasaFavoriListesi *sag() const { return sag_; }
    QWidget *durumKarti() const { return kart_; }

private:
    void kur();
    QWidget *duzenleyiciKur();
    void yetkiUygula(const KasaYetki &yetki);
    void ciz();
    void kartKoy(QWidget *kart);

    Kapsayici &kapsayici_;
    KasaFavoriDenetleyici *denetleyici_ = nullptr;
    bool yetkili_ = false;
    bool basladi_ = false;
    Hal hal_ = Hal::yukleniyor;
    QStackedLayout *yigin_ = nullptr;
    QWidget *kart_ = nullptr;
    QWidget *bekleme_ = nullptr;
    QWidget *duzenleyici_ = nullptr;
    DpxGirdi *ara_ = nullptr;
    DpxDugme *kaydet_ = nullptr;
    QLabel *solBaslik_ = nullptr;
    QLabel *sagBaslik_ = nullptr;
    KasaFavoriListesi *sol_ = nullptr;
    KasaFavoriListesi *sag_ = nullptr;
};

} // namespace tarvix

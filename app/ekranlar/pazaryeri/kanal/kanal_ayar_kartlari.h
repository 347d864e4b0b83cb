/*
 * Each card widget holds a pointer to its settings controller and hands that controller out by
 * reference. The Shopier card is also given a callback, the kind ShopierAyarDenetleyici runs after
 * a successful dated fetch.
 */
#pragma once

// The order settings cards under the channel's order list: idefix's automatic fetch, and
// Shopier's fetch and profit assumptions with the dated fetch.

#include <QWidget>

#include <functional>

class QLabel;

namespace tarvix {

class DpxDugme;
class DpxGirdi;
class DpxOnayKutusu;
class IdefixAyarDenetleyici;
class Kapsayici;
class ShopierAyarDenetleyici;

class IdefixSiparisAyarKarti : public QWidget {
    Q_OBJECT
public:
    explicit IdefixSiparisAyarKarti(Kapsayici &oturum, QWidget *ust = nullptr);
    // Dereferences d_ unchecked, so the reference is good only while the controller lives.
    IdefixAyarDenetleyici &denetleyici() const { return *d_; }

private:
    void ciz();
    void kaydet();
    // None of these pointers has an initial value here, so the constructor must set them before
    // anything uses them.
    IdefixAyarDenetleyici *d_;
    QLabel *durum_, *not_;
    QWidget *icerik_;
    DpxOnayKutusu *oto_;
    DpxGirdi *aralik_;
    DpxDugme *yenile_, *kaydet_;
};

class ShopierSiparisAyarKarti : public QWidget {
    Q_OBJECT
public:
    ShopierSiparisAyarKarti(Kapsayici &oturum, std::function<void()> listeyiYenile, QWidget *ust = nullptr);
    ShopierAyarDenetleyici &denetleyici() const { return *d_; }

private:
    void ciz();
    void kaydet();
    void cek();
    ShopierAyarDenetleyici *d_;
    QLabel *durum_, *hata_, *formHata_, *belirsiz_;
    QWidget *icerik_, *cekimSatiri_;
    DpxDugme *durumYenile_, *cek_, *kaydet_;
    DpxOnayKutusu *oto_;
    DpxGirdi *bas_, *bit_, *aralik_, *komisyon_, *kargo_;
};

} // namespace tarvix

#pragma once

#include "app/ekranlar/kasa/gunsonu/kasa_gun_sonu_denetleyici.h"

#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QProgressBar;
class QStackedWidget;
class QVBoxLayout;

namespace tarvix {

class DpxDugme;
class Kapsayici;
class KasaYetkiNotifier;

// The day end of one till as a page: the figures of the chosen day, the cash count and the
// close card, and the card of a finished close with its Z report. A thin widget over
// KasaGunSonuDenetleyici; the till id is 0 when none is known, the name may be empty.
class KasaGunSonuGorunumu : public QWidget {
    Q_OBJECT
public:
    KasaGunSonuGorunumu(Kapsayici &kapsayici, qint64 kasaId, QString kasaAdi, QWidget *ust = nullptr);
    ~KasaGunSonuGorunumu() override;

    KasaGunSonuDenetleyici *denetleyici() const { return denetleyici_; }
    // What the view shows as a whole.
    enum class Kip { yetkiYok, bekliyor, hata, sayfa };
    Kip kip() const;
    // A count or note typed and not sent yet (the fields are emptied once the day is closed).
    bool girdiVar() const;

private:
    void kur();
    QWidget *kapatKartiKur();
    void yenile();
    void karolariCiz(const KasaGunSonu &ozet);
    void kullanicilariCiz(const KasaGunSonu &ozet, bool goster);
    void kapandiCiz(const std::optional<KasaKapanisSonucu> &sonuc);

    KasaYetkiNotifier *yetki_;
    KasaGunSonuDenetleyici *denetleyici_ = nullptr;

    QStackedWidget *yigin_ = nullptr;
    QWidget *yetkiKarti_ = nullptr;
    QWidget *bekliyor_ = nullptr;
    QWidget *hataYeri_ = nullptr;
    QWidget *hataKarti_ = nullptr;
    QWidget *sayfa_ = nullptr;

    QProgressBar *ilerleme_ = nullptr;
    QWidget *ilerlemeYeri_ = nullptr;
    QLabel *baslik_ = nullptr;
    QLabel *altBaslik_ = nullptr;
    DpxDugme *onceki_ = nullptr;
    DpxDugme *sonraki_ = nullptr;
    DpxDugme *yenileDugmesi_ = nullptr;
    QWidget *karolar_ = nullptr;
    QLabel *kendi_ = nullptr;
    QLabel *cekmece_ = nullptr;
    QWidget *kullanicilar_ = nullptr;
    QVBoxLayout *kullaniciDizisi_ = nullptr;
    QWidget *kapandi_ = nullptr;
    QVBoxLayout *kapandiDizisi_ = nullptr;
    QWidget *kapatKarti_ = nullptr;
    QLabel *bos_ = nullptr;
    QLabel *baski_ = nullptr;

    QLineEdit *sayilan_ = nullptr;
    QLineEdit *birakilan_ = nullptr;
    QLineEdit *acilis_ = nullptr;
    QLineEdit *not_ = nullptr;
    QLabel *beklenenIpucu_ = nullptr;
    QWidget *acilisKutusu_ = nullptr;
    QLabel *onizleme_ = nullptr;
    QLabel *hata_ = nullptr;
    QLabel *belirsiz_ = nullptr;
    QLabel *uyari_ = nullptr;
    DpxDugme *birak_ = nullptr;
    DpxDugme *tekrar_ = nullptr;
    DpxDugme *kapat_ = nullptr;

    std::optional<KasaGunSonu> cizilenOzet_;
    std::optional<QList<KasaGunSonuKullanicisi>> cizilenKullanicilar_;
    std::optional<KasaKapanisSonucu> cizilenSonuc_;
};

} // namespace tarvix

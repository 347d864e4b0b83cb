#pragma once

#include "app/ekranlar/kasa/cekirdek/ks_hata.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <qcoro/qcorotask.h>

#include <QWidget>

#include <optional>

class QStackedLayout;

namespace tarvix {

class DpxDugme;
class KasaIstemci;
class Kapsayici;

// The frame the company's receipt and label settings share: it asks for the till rights, loads
// the settings of its kind, and shows in this order the rights card, the error card, a spinner
// or the form with its "Kaydet" bar; a view 860 wide or more also shows the preview.
class KasaAyarDurumu : public QWidget {
    Q_OBJECT
public:
    enum class Gorunum { yetkisiz, hata, yukleniyor, form };
    static constexpr int kOnizlemeEsigi = 860;
    static constexpr int kOnizlemeGenisligi = 340;

    ~KasaAyarDurumu() override;

    Gorunum gorunum() const { return gorunum_; }
    bool yukleniyor() const { return yukleniyor_; }
    bool kaydediliyor() const { return kaydediliyor_; }
    bool onizlemeGorunur() const;
    const std::optional<KsHata> &hata() const { return hata_; }
    DpxDugme *kaydetDugmesi() const { return kaydet_; }

    QCoro::Task<> yukle();
    QCoro::Task<> kaydet();

Q_SIGNALS:
    // Every toast the view shows, also for tests.
    void bildirildi(const QString &mesaj, const QString &alt, bool hata);
    void yuklemeBitti();
    void kaydetmeBitti();

protected:
    KasaAyarDurumu(Kapsayici &kapsayici, QString tur, QString webYolu, QWidget *ust);
    // Builds the pages and starts the first load; the subclass calls it at the end of its
    // constructor.
    void baslat();

    virtual QWidget *formKur() = 0;
    virtual QWidget *onizlemeKur() = 0;
    virtual void doldur(const Json &ayarlar) = 0;
    virtual Json degerler() const = 0;

    void bildir(const QString &mesaj, const QString &alt = {}, bool hata = false);
    KasaIstemci &istemci() const { return istemci_; }

private:
    void gorunumGuncelle();
    QWidget *formSayfasiKur();

    Kapsayici &kapsayici_;
    KasaIstemci &istemci_;
    QString tur_;
    QString webYolu_;
    QStackedLayout *yigin_ = nullptr;
    QWidget *kart_ = nullptr;
    QWidget *bekleme_ = nullptr;
    QWidget *formSayfasi_ = nullptr;
    QWidget *onizlemeAlani_ = nullptr;
    DpxDugme *kaydet_ = nullptr;
    Gorunum gorunum_ = Gorunum::yukleniyor;
    std::optional<KsHata> hata_;
    bool yukleniyor_ = false;
    bool kaydediliyor_ = false;
    bool yetkili_ = false;
    quint64 yuklemeNo_ = 0;
};

} // namespace tarvix

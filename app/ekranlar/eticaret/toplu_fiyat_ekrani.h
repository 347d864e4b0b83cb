#pragma once

// "Toplu Fiyat Yönetimi" ("/eticaret/toplu-fiyat", "/eticaret/pazaryeri-fiyat"): one new price per
// product for all its channels. The module header with its two tabs, the toolbar (search, filter,
// the site's prices, the queue, the legend), the bands, the product cards with paging, and the
// change bar; the channel settings dialog. The logic is the controller's (TopluFiyatDenetleyici).

#include "app/ekranlar/eticaret/tf_denetleyici.h"
#include "app/ekranlar/eticaret/toplu_fiyat_karti.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

class QLabel;
class QVBoxLayout;
class QScrollArea;

namespace tarvix {

class DpxDugme;
class DpxGirdi;
class DpxFormDurumu;
class DpxFormPenceresi;
class DpxSayfalama;
class TfUrunKarti;
template <class T> class DpxMiniSecim;

// "Kanal ayarları": commission and shipping per channel; only changed values are sent.
class TfKanalAyarPenceresi : public QWidget {
    Q_OBJECT
public:
    TfKanalAyarPenceresi(TopluFiyatDenetleyici *d, QList<FiyatSutun> sutunlar, QWidget *ust = nullptr);
    // Shows the dialog; true when any channel was saved.
    static QCoro::Task<bool> ac(QWidget *baglam, TopluFiyatDenetleyici *d, QList<FiyatSutun> sutunlar);
    void kaydet();
    DpxGirdi *komisyonAlani(const QString &kod) const { return komisyon_.value(kod); }
    DpxGirdi *kargoAlani(const QString &kod) const { return kargo_.value(kod); }
    QLabel *hataYazisi() const { return hata_; }
    // The save's state is the window's once the body is in one.
    void pencereAyarla(DpxFormPenceresi *p);

private:
    friend QCoro::Task<> tfAyarKaydet(QPointer<TfKanalAyarPenceresi> p);
    QPointer<TopluFiyatDenetleyici> d_;
    QList<FiyatSutun> sutunlar_;
    QHash<QString, DpxGirdi *> komisyon_, kargo_;
    QLabel *hata_;
    // The editor's state (busy while the save goes): the body's own until a window gives its.
    QPointer<DpxFormDurumu> durum_;
};

class TopluFiyatEkrani : public QWidget {
    Q_OBJECT
public:
    explicit TopluFiyatEkrani(Kapsayici &oturum, QWidget *ust = nullptr);
    ~TopluFiyatEkrani() override;

    TopluFiyatDenetleyici *denetleyici() const { return d_; }
    QList<TfUrunKarti *> kartlar() const { return kartlar_; }
    TfUrunKarti *kart(qint64 urun) const;
    QWidget *degisiklikCubugu() const { return cubuk_; }
    QLabel *cubukBasligi() const { return cubukBaslik_; }
    DpxDugme *gonderDugmesi() const { return gonder_; }
    QLabel *yenidenYuklemeBandi() const { return yenidenHata_; }

    // The send of these products after its confirmation (a card's button, Enter, the change bar).
    void gonder(QList<qint64> urunler);

private:
    void ciz();
    void kartlariKur();
    void kartiYenile(TfUrunKarti *k, const FiyatUrun &u);
    TfUrunKartiGirdisi girdi(const FiyatUrun &u) const;

    Kapsayici &oturum_;
    TopluFiyatDenetleyici *d_;
    DpxDugme *ayarDugmesi_, *yenileDugmesi_;
    DpxGirdi *arama_;
    DpxMiniSecim<QString> *filtre_;
    DpxDugme *webHapi_;
    QLabel *kuyruk_, *lejant_, *karGizliBandi_, *taramaBandi_, *yenidenHata_, *ilerleme_;
    QWidget *webBaglantilari_;
    QWidget *bekleme_, *hataKutusu_;
    QLabel *hataYazisi_, *bos_;
    QScrollArea *kaydirma_;
    QWidget *liste_;
    QVBoxLayout *listeDuzeni_;
    DpxSayfalama *sayfalama_;
    QWidget *cubuk_;
    QLabel *cubukBaslik_, *cubukAlt_;
    DpxDugme *gonder_, *temizle_;
    QList<TfUrunKarti *> kartlar_;
    QHash<TfUrunKarti *, qint64> kartUrunleri_;
};

} // namespace tarvix

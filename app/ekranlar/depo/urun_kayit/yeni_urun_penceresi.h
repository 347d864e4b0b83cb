#pragma once

#include "app/ekranlar/depo/urun_kayit/yeni_urun_denetleyici.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QLabel;
class QStackedWidget;

namespace tarvix {

class DpxDugme;
class DpxGirdi;
class DpxGorselAlani;
class DpxOneriGirdisi;
class DpxPill;
class Kapsayici;
class UrunOlculeri;
template <class T> class DpxSecici;

// What the opener hands the wizard.
struct YeniUrunSecenekleri {
    QString barkod{};                 // a scanned barcode the new card carries
    UrunOnerileri oneriler{};         // category and brand suggestions
    std::function<void()> belirsiz{}; // the create's answer was lost: the opener reloads its list
};

// "Yeni Ürün / Stok Kaydı": the new card's id after a save, none when closed without one.
QCoro::Task<std::optional<qint64>> yeniUrunPenceresi(QWidget *baglam, Kapsayici &oturum,
                                                     YeniUrunSecenekleri secenekler = {});

// The wizard's box, a thin view over its controller (public for tests).
class YeniUrunPenceresi : public QWidget {
    Q_OBJECT
public:
    YeniUrunPenceresi(Kapsayici &oturum, YeniUrunSecenekleri secenekler, YeniUrunDenetleyici::Sorular sorular,
                      QWidget *ust = nullptr);
    ~YeniUrunPenceresi() override;

    YeniUrunDenetleyici &denetleyici() const { return *denetleyici_; }
    QList<QWidget *> tipDugmeleri() const { return tipler_; }
    DpxGirdi *ad() const { return ad_; }
    DpxGirdi *kod() const { return kod_; }
    DpxGirdi *barkod() const { return barkod_; }
    DpxGirdi *acilisMiktari() const { return miktar_; }
    DpxSecici<qint64> *depoSecici() const { return depo_; }
    DpxGirdi *depoYok() const { return depoYok_; }
    UrunOlculeri *olculer() const { return olculer_; }
    DpxGorselAlani *gorselAlani() const { return gorsel_; }
    DpxDugme *kaydetDugmesi() const { return kaydet_; }
    DpxDugme *geriDugmesi() const { return geri_; }
    QString tipMetni() const;
    // Something was picked, typed or added since the wizard opened (the warehouse the wizard
    // picks by itself aside).
    bool kirli() const;

    static constexpr int kEnFazlaGenislik = 820;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    void yenile();
    void kapat();
    void alanDegisti(const std::function<void(UrunKayitGirdisi &)> &degistir);
    QWidget *birinciAdim();
    QWidget *ikinciAdim(const YeniUrunSecenekleri &secenekler);

    YeniUrunDenetleyici *denetleyici_;
    UrunKayitGirdisi ilk_;
    QList<QWidget *> tipler_;
    QWidget *kapatDugmesi_ = nullptr;
    DpxPill *adim1_ = nullptr;
    DpxPill *adim2_ = nullptr;
    QLabel *tip_ = nullptr;
    QStackedWidget *adimlar_ = nullptr;
    DpxGirdi *ad_ = nullptr;
    DpxGirdi *kod_ = nullptr;
    DpxGirdi *barkod_ = nullptr;
    DpxGirdi *miktar_ = nullptr;
    DpxSecici<qint64> *depo_ = nullptr;
    DpxGirdi *depoYok_ = nullptr;
    UrunOlculeri *olculer_ = nullptr;
    DpxGorselAlani *gorsel_ = nullptr;
    DpxDugme *vazgec_ = nullptr;
    DpxDugme *geri_ = nullptr;
    DpxDugme *kaydet_ = nullptr;
};

} // namespace tarvix

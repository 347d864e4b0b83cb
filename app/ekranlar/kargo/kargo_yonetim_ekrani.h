#pragma once

#include "app/ekranlar/kargo/kargo_yonetim_tablosu.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QProgressBar;
class QStackedWidget;
class QVBoxLayout;

namespace tarvix {

class DpxDugme;
class DpxDurumAlani;
class FormBekcisi;
class KargoYonetimDenetleyici;
class KgKurallarKarti;
class KgUrunDesiKarti;
class Kapsayici;
class KyDenemeKarti;

// "Kargo Yönetimi" ("/kargo-yonetimi"): the web store's shipping rules, the store's card with its
// parcel settings, the desi price table (cells typed in place, pending until saved), the trial,
// export and import, over KargoYonetimDenetleyici. The parts are kept for the screen's life and
// drawn again only when their inputs changed, so a keystroke in a cell redraws that cell and the
// header's count.
class KargoYonetimEkrani : public QWidget {
    Q_OBJECT
public:
    explicit KargoYonetimEkrani(Kapsayici &oturum, QWidget *ust = nullptr);
    ~KargoYonetimEkrani() override;

    KargoYonetimDenetleyici *denetleyici() const { return d_; }
    // Out of line: the table's class is only declared here.
    KyFiyatTablosu *tablo() const;
    // The page's leave guard (unsaved desi cells or shipping rules).
    FormBekcisi *bekci() const { return bekci_; }

private:
    void yenile();
    void basligiYenile();
    void tabloKartiniYenile();
    void siteKartiniYenile();
    QWidget *icerik();
    void sutunMenusu(const QString &kod, const QPoint &yer);

    Kapsayici &oturum_;
    KargoYonetimDenetleyici *d_;
    FormBekcisi *bekci_ = nullptr;
    DpxDugme *disa_ = nullptr;
    DpxDugme *ice_ = nullptr;
    DpxDugme *cek_ = nullptr;
    DpxDugme *kaydet_ = nullptr;
    QProgressBar *ilerleme_ = nullptr;
    DpxDurumAlani *durum_ = nullptr;
    QPointer<QWidget> icerik_;
    QPointer<KgKurallarKarti> kurallar_;
    QPointer<QVBoxLayout> siteYeri_;
    QPointer<QWidget> siteKarti_;
    QPointer<KgUrunDesiKarti> urunDesi_;
    QPointer<DpxDugme> desiEkle_;
    QPointer<DpxDugme> sutunEkle_;
    QPointer<QStackedWidget> tabloYigini_;
    QPointer<KyFiyatTablosu> tablo_;
    QPointer<QWidget> gizliler_;
    QPointer<KyDenemeKarti> deneme_;
    quint64 cizilenSurum_ = ~quint64(0);
    QString siteImzasi_;
    bool veriVardi_ = false;
    QString sonHata_;
};

} // namespace tarvix

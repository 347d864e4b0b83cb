#pragma once

// The "Arşiv" tab: the filters, the page of packing records with its paging bar and the detail
// of the record clicked, with its parts and the switch that protects one.

#include "app/ekranlar/paketleme/pk_kayitlar.h"

#include <QPointer>
#include <QWidget>

#include <memory>

#include <qcoro/qcorotask.h>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTableWidget;

namespace tarvix {

class ArsivDenetleyici;
class DpxDugme;
class DpxPill;
class DpxSayfalama;
class PaketlemeIstemci;
class PaketVideoOynatici;
class VideoOynatmaTesisi;

// A record state's pill, the reason as its tooltip.
DpxPill *pkDurumPill(const QString &durum, const QString &neden = {}, QWidget *ust = nullptr);

class ArsivPaneli : public QWidget {
    Q_OBJECT
public:
    ArsivPaneli(PaketlemeIstemci &istemci, PaketlemeYetki yetki, QWidget *ust = nullptr);
    ~ArsivPaneli() override;

    void yenile();
    ArsivDenetleyici &denetleyici() const { return *denetleyici_; }
    QTableWidget *tablo() const { return tablo_; }
    // The playback facility of the players (tests and galleries give their own).
    void videoTesisiKoy(std::shared_ptr<VideoOynatmaTesisi> tesis) { tesis_ = std::move(tesis); }
    QWidget *detayPaneli() const { return detay_; }

private:
    void ciz();
    QCoro::Task<> tarihSor();
    void tabloyuDoldur();
    void detayiKur();

    ArsivDenetleyici *denetleyici_;
    PaketlemeYetki yetki_;
    PaketlemeIstemci &istemci_;
    std::shared_ptr<VideoOynatmaTesisi> tesis_;
    // Kept across rebuilds of the detail while the record and part stay the same.
    QPointer<PaketVideoOynatici> oynatici_;
    QLineEdit *ara_ = nullptr;
    QComboBox *durum_ = nullptr;
    QCheckBox *videolu_ = nullptr;
    DpxDugme *temizle_ = nullptr;
    DpxDugme *tarih1_ = nullptr;
    DpxDugme *tarih2_ = nullptr;
    QLabel *not_ = nullptr;
    QStackedWidget *liste_ = nullptr;
    QWidget *yukleniyor_ = nullptr;
    QWidget *bos_ = nullptr;
    QLabel *bosMetni_ = nullptr;
    QWidget *tabloSayfasi_ = nullptr;
    QTableWidget *tablo_ = nullptr;
    QWidget *sayfalama_ = nullptr;
    QLabel *aralik_ = nullptr;
    DpxSayfalama *sayfalayici_ = nullptr;
    QWidget *detay_ = nullptr;
    QWidget *detayAlani_ = nullptr;
    QString detayImzasi_;
};

} // namespace tarvix

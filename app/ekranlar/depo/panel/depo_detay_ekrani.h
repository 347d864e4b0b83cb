#pragma once

#include "app/ekranlar/depo/depo_ekrani.h"
#include "app/ekranlar/depo/panel/panel_saglayicilar.h"
#include "app/kit/dpx_hucre.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class QBoxLayout;
class QProgressBar;
class QVBoxLayout;

namespace tarvix {

class DpxDugme;
class DpxGirdi;
class DpxTablo;
class Kapsayici;

// The cells and lines of the detail, without a window.
// "Bu Depoda": the quantity and its unit, bold, red below zero.
DpxHucre detayMiktarHucresi(double miktar, const QString &birim);
// "Min": the minimum when above zero, else "—".
QString detayMinMetni(double minStok);
// The location line's text after its pin: the place or "Konum girilmemiş", then " · " and the
// address when there is one.
QString detayKonumMetni(const DepoDetayVerisi &v);
// "Negatif": green for none, red from one.
QRgb detayNegatifRengi(qint64 negatif);
// The route of "Tümü →": the movement list filtered to the warehouse.
QString detayHareketRotasi(qint64 depoId);

// "/depo/detay?id=": one warehouse's identity and contact, three figures, the products it holds
// with a search, and its latest movements. From here the user opens a product card, records a
// movement or goes back to the dashboard.
class DepoDetayEkrani : public DepoEkrani {
    Q_OBJECT
public:
    static constexpr int kYanYanaEsik = 992;

    DepoDetayEkrani(Kapsayici &oturum, qint64 depoId, QWidget *ust = nullptr);
    ~DepoDetayEkrani() override;

    qint64 depoId() const { return depoId_; }
    const QString &arama() const { return arama_; }
    const std::optional<DepoDetayVerisi> &sonVeri() const { return sonVeri_; }
    // The message of a failed first load, or empty.
    const QString &hataMetni() const { return hataMetni_; }

    DpxGirdi *aramaAlani() const { return aramaAlani_; }
    DpxDugme *stokHareketiDugmesi() const { return stokHareketi_; }
    DpxDugme *paneleDonDugmesi() const { return paneleDon_; }
    DpxTablo *stokTablosu() const { return stokTablosu_; }
    DpxTablo *hareketTablosu() const { return hareketTablosu_; }
    QWidget *stokKarti() const { return stokKarti_; }
    QWidget *hareketKarti() const { return hareketKarti_; }
    QWidget *kunye() const { return kunye_; }
    bool yanYana() const { return yanYana_; }

    // Applies the search field's text, trimmed: a new request for that search.
    void ara();
    void tazele();

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    void izle();
    void yenile();
    void basligiKur();
    void icerikKur();
    void yerlestir();
    QWidget *kunyeKur(const DepoDetayVerisi &v);
    QWidget *stoklarKur(const DepoDetayVerisi &v, const QString &arama);
    QWidget *hareketlerKur(const DepoDetayVerisi &v);
    QCoro::Task<> kartAc(qint64 kartId);
    QCoro::Task<> stokHareketiAc();

    qint64 depoId_;
    QString arama_;
    QString gosterilenArama_; // the search of the data on screen
    DepoDetaySaglayici::Izleme izleme_;
    QMetaObject::Connection bag_;
    std::optional<DepoDetayVerisi> sonVeri_;
    QString hataMetni_;
    std::optional<bool> baslikYazabilir_;
    QWidget *baslik_ = nullptr;
    DpxDugme *paneleDon_ = nullptr;
    DpxDugme *stokHareketi_ = nullptr;
    QVBoxLayout *durumDuzeni_;
    QWidget *durum_ = nullptr; // the spinner, the error block or the content
    DpxGirdi *aramaAlani_;
    QWidget *kunye_ = nullptr;
    QWidget *stokKarti_ = nullptr;
    QWidget *hareketKarti_ = nullptr;
    DpxTablo *stokTablosu_ = nullptr;
    DpxTablo *hareketTablosu_ = nullptr;
    QBoxLayout *cift_ = nullptr;
    bool yanYana_ = true;
};

} // namespace tarvix

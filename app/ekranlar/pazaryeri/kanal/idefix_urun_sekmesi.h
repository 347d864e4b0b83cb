#pragma once

// The "urunler" tab of the idefix channel screen: summary tiles, the product list with its
// search, filters, page size and pages, the stock-sending switch, the row actions (each asked
// first, one at a time) and the latest idefix operations; and the price window.

#include "app/ekranlar/pazaryeri/kanal/kanal_sekme_yerleri.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class QLabel;
class QVBoxLayout;

namespace tarvix {

class DpxBos;
class DpxDugme;
class DpxOnayKutusu;
class DpxSayfalama;
class DpxTablo;
class IdefixUrunDenetleyici;
class IdfGorselOnbellegi;
class Kapsayici;
class SarmaliDuzen;
struct IdfFiyat;
struct IdfUrunSatiri;
struct IdfYazim;

class IdefixUrunSekmesi : public QWidget {
    Q_OBJECT
public:
    explicit IdefixUrunSekmesi(Kapsayici &oturum, QWidget *ust = nullptr);
    ~IdefixUrunSekmesi() override;

    IdefixUrunDenetleyici &denetleyici() { return *d_; }
    // The submission windows; the page is read again when one answers true.
    void tekGonder(qint64 kartId, const QString &ad);
    void topluGonder();

private:
    void ciz();
    void eylem(const IdfUrunSatiri &s, int tur);
    void calistir(IdfYazim y, bool sor = true);
    void stokAyar(bool ac);

    Kapsayici &oturum_;
    IdefixUrunDenetleyici *d_;
    KanalSekmeIskeleti iskelet_;
    QWidget *cipler_, *kutular_, *acikBant_;
    QLabel *eski_, *ortam_, *senkronSatiri_, *stokMetni_;
    DpxBos *bos_;
    SarmaliDuzen *ciplerDuzeni_, *kutularDuzeni_;
    QVBoxLayout *acikDuzeni_;
    DpxDugme *senkron_, *toplu_;
    IdfGorselOnbellegi *gorseller_;
    DpxOnayKutusu *stokKutusu_;
    DpxTablo *tablo_, *islemler_;
    QWidget *islemKarti_;
    DpxSayfalama *sayfalama_;
};

// The price window: the sale price and, optionally, a list price; none when closed without
// "Devam".
QCoro::Task<std::optional<IdfFiyat>> idfFiyatPenceresi(QWidget *baglam, QString baslik,
                                                       std::optional<double> baslangic);

} // namespace tarvix

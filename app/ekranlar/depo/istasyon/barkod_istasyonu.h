#pragma once

#include "app/ekranlar/depo/istasyon/istasyon_denetleyici.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QLabel;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

namespace tarvix {

class DepoBelirsizBandi;
class DepoKisaEtiket;
class DepoKisaNot;
class DepoKutu;
class DpxDugme;
class DpxGirdi;
class DpxOnayKutusu;
class Kapsayici;
struct CariSecenegi;
struct FaturaSecenegi;
template <class T> class DpxMiniSecim;
template <class T> class DpxOtomatik;
template <class T> class DpxSecici;

// "Barkod ile Hızlı İşlem": the side panel the warehouse pages carry beside their content (or
// above it on narrow pages) through which a storekeeper scans goods in and out, or, handed a
// transfer, adds scanned products to it. A thin view over IstasyonDenetleyici; its display state
// (open, rail, closed) is the one shared state of every host.
class BarkodIstasyonu : public QWidget {
    Q_OBJECT
public:
    using YeniUrunAcici = std::function<QCoro::Task<std::optional<qint64>>(QWidget *baglam, QString barkod)>;

    struct Ayar {
        std::function<void()> kaydedildi{};  // the host's refresh, after every save or add
        std::function<void()> depoTanimla{}; // "Depo Tanımla" while the company has no warehouse
        bool ustte = false;                  // laid out above the host's content
        std::optional<TransferKipi> transfer{};
        // The new-product window for a barcode nobody has; the wizard when not given.
        YeniUrunAcici yeniUrun{};
    };

    BarkodIstasyonu(Kapsayici &oturum, Ayar ayar, QWidget *ust = nullptr);
    ~BarkodIstasyonu() override;

    IstasyonDenetleyici &denetleyici() const { return *denetleyici_; }
    void ustteAyarla(bool ustte);
    bool ustte() const { return ustte_; }
    void transferAyarla(std::optional<TransferKipi> transfer);

    // For tests and the benchmark.
    DpxGirdi *barkodAlani() const { return barkod_; }
    QWidget *sonucKutusu() const { return sonuc_; }
    QString sonucBasligi() const;
    QList<QWidget *> adaySatirlari() const { return adaySatirlari_; }
    QWidget *kaydetDugmesi() const { return kaydet_; }
    DpxGirdi *miktarAlani() const { return miktar_; }
    DpxGirdi *fiyatAlani() const { return fiyat_; }
    DpxGirdi *nedenAlani() const { return neden_; }
    QWidget *satirEditoru() const { return satir_; }
    // The open write's band under the line: "Kaydedilmiş" or the same line again.
    DepoBelirsizBandi *belirsizBandi() const { return bant_; }
    QWidget *baslikFormu() const { return form_; }
    DepoKutu *baslikOzetKutusu() const { return ozet_; }
    QLabel *uyariEtiketi() const { return uyari_; }
    QStringList sonSatirlari() const;
    QWidget *ray() const { return ray_; }
    QWidget *acikKart() const { return kart_; }
    DpxDugme *daraltDugmesi() const { return daralt_; }
    QString listeMetni() const;
    // How many times the result box was painted (the benchmark waits for the next one).
    int sonucBoyamasi() const { return sonucBoyamasi_; }

protected:
    void showEvent(QShowEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void kur();
    QWidget *rayKur();
    QWidget *kartKur();
    QWidget *govdeKur();
    QWidget *baslikKutusuKur();
    QWidget *girisGrubuKur();
    QWidget *cikisGrubuKur();
    QWidget *satirKur();
    void yenile();
    void listeYenile();
    void govdeYenile();
    void baslikYenile();
    void sonucYenile();
    void bulunduYenile(const DepoKarti &kart, const QString &stok);
    void satirYenile();
    void sonlarYenile();
    void yerlestir();
    void odakla(IstasyonDenetleyici::Odak odak);
    void gorunurYap(IstasyonDenetleyici::Hedef hedef);

    Kapsayici &oturum_;
    Ayar ayar_;
    bool ustte_;
    IstasyonDenetleyici *denetleyici_;
    QVBoxLayout *kok_ = nullptr;
    QWidget *ray_ = nullptr;
    QWidget *rayDugmesi_ = nullptr; // inline
    QWidget *rayKarti_ = nullptr;   // side
    QWidget *kart_ = nullptr;
    QWidget *kap_ = nullptr; // the card and the room under it
    bool gizlendi_ = false;
    bool ilkGosterim_ = false;
    QScrollArea *kaydirma_ = nullptr;
    QWidget *bosluk_ = nullptr; // under the card inline
    DpxDugme *daralt_ = nullptr;
    QStackedWidget *durumlar_ = nullptr;
    QLabel *listeHatasi_ = nullptr;
    QWidget *govde_ = nullptr;

    DpxGirdi *barkod_ = nullptr;
    QWidget *barkodDonen_ = nullptr;
    QWidget *turlar_ = nullptr;
    QWidget *girisDugmesi_ = nullptr;
    QWidget *cikisDugmesi_ = nullptr;
    DepoKutu *baslikKutusu_ = nullptr;
    DepoKutu *transferNotu_ = nullptr;
    QLabel *transferBaslik_ = nullptr;
    QLabel *transferMetin_ = nullptr;
    QWidget *form_ = nullptr;
    QLabel *formBaslik_ = nullptr;
    DepoKutu *ozet_ = nullptr;
    QLabel *ozetMetni_ = nullptr;
    QWidget *girisGrubu_ = nullptr;
    QWidget *cikisGrubu_ = nullptr;
    DpxOtomatik<CariSecenegi> *cari_ = nullptr;
    DpxMiniSecim<QString> *faturaModu_ = nullptr;
    DpxOtomatik<FaturaSecenegi> *fatura_ = nullptr;
    DpxGirdi *belgeNo_ = nullptr;
    DpxOnayKutusu *maliyet_ = nullptr;
    DpxGirdi *neden_ = nullptr;
    DpxGirdi *kime_ = nullptr;
    DpxSecici<qint64> *verilis_ = nullptr;
    DpxSecici<qint64> *proje_ = nullptr;
    DpxGirdi *teslim_ = nullptr;
    QLabel *tekDepo_ = nullptr;
    QWidget *tekDepoKutusu_ = nullptr;
    DpxSecici<qint64> *depo_ = nullptr;
    QList<IdAd> gosterilenYerler_, gosterilenProjeler_, gosterilenDepolar_;

    QWidget *sonuc_ = nullptr;
    QVBoxLayout *sonucDuzeni_ = nullptr;
    QWidget *sonucIcerik_ = nullptr;
    QString sonucAnahtari_;
    QList<QWidget *> adaySatirlari_;
    int sonucBoyamasi_ = 0;
    DepoKutu *bulundu_ = nullptr; // the found product's box, kept
    QWidget *bulunduPasif_ = nullptr;
    DepoKisaEtiket *bulunduAd_ = nullptr;
    DepoKisaEtiket *bulunduKodlar_ = nullptr;
    DepoKisaEtiket *bulunduStok_ = nullptr;
    QWidget *bulunduGorselYeri_ = nullptr;
    QWidget *bulunduGorsel_ = nullptr;
    std::optional<QUrl> bulunduGorselAdresi_;

    QWidget *satir_ = nullptr;
    DepoBelirsizBandi *bant_ = nullptr;
    DpxGirdi *miktar_ = nullptr;
    QLabel *birim_ = nullptr;
    QWidget *fiyatGrubu_ = nullptr;
    QLabel *fiyatBaslik_ = nullptr;
    DpxGirdi *fiyat_ = nullptr;
    DpxMiniSecim<bool> *kdv_ = nullptr;
    DepoKisaNot *fiyatNotu_ = nullptr;
    DepoKutu *uyariKutusu_ = nullptr;
    QLabel *uyari_ = nullptr;
    QWidget *kaydet_ = nullptr;
    QLabel *ipucu_ = nullptr;

    QWidget *sonlar_ = nullptr;
    QVBoxLayout *sonlarDuzeni_ = nullptr;
    QStringList gosterilenSonlar_;
};

} // namespace tarvix

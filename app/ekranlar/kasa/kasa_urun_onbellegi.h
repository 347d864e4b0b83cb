#pragma once

#include "app/ekranlar/kasa/cekirdek/kasa_kayitlari.h"
#include "app/ekranlar/kasa/cekirdek/ks_hata.h"
#include "app/ekranlar/kasa/kasa_urun.h"
#include "app/ekranlar/kasa/kasa_urun_listesi.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QTimer;

namespace tarvix {

class KasaIstemci;
class KasaUrunBlogu;
struct KasaBlokGorunumleri;
class KasaYerel;
struct KasaTaramaSonucu;
struct KasaUrunSayfasi;

// The sale screen's local copy of a company's sellable products, brought up to date from the
// server in full or as a delta since the last catalogue version, and written to the company's
// catalogue file at most once per interval. Only products open for sale are kept. The products
// live in a compact block in name order with its search index (KasaUrunBlogu), made by a worker
// when a sync or the file brings many; the few put since (a scan's answer, a small delta) are
// held whole beside it until the next sync folds them in.
class KasaUrunOnbellegi : public QObject {
    Q_OBJECT
public:
    // One page of the product list: the changed-since version (empty for a full listing) and
    // the page number. KasaIstemci::urunler in the program.
    using SayfaGetir = std::function<QCoro::Task<KasaUrunSayfasi>(QString degisenSonra, int sayfa)>;
    // The owner's receiver of the till start-up data: the payload, or the error of its load.
    using BaslangicAlici =
        std::function<void(const std::optional<KasaBaslangic> &, const std::optional<KsHata> &)>;

    static constexpr int kAramaDurak = 120; // the walk stops after this many hits
    static constexpr int kAramaSonuc = 60;

    struct Ayarlar {
        std::chrono::milliseconds diskAraligi{60000};
        // A delta is asked for only while the last complete full sync is younger than this.
        std::chrono::seconds tamYasi{86400};
        int enFazlaSayfa = 200;
        // Now; the wall clock unless a test moves its own.
        std::function<QDateTime()> saat;
    };

    KasaUrunOnbellegi(qint64 firma, SayfaGetir sayfaGetir, KasaYerel &yerel, Ayarlar ayarlar,
                      QObject *ust = nullptr);
    // Over the till client: its product pages, start-up data and scans.
    KasaUrunOnbellegi(qint64 firma, KasaIstemci &istemci, KasaYerel &yerel, Ayarlar ayarlar,
                      BaslangicAlici baslangicAlici, QObject *ust = nullptr);
    KasaUrunOnbellegi(qint64 firma, KasaIstemci &istemci, KasaYerel &yerel, QObject *ust = nullptr);
    ~KasaUrunOnbellegi() override;

    // The catalogue file first (listeners see it at once), then the start-up data and a sync
    // together; done when both are.
    QCoro::Task<> ac();
    // Brings the copy up to date; tam forces a full listing. A sync already running is shared.
    QCoro::Task<> senkron(bool tam = false);
    // Never fails: the payload or the error goes to the start-up receiver.
    QCoro::Task<> baslangicYukle();
    const std::optional<KasaBaslangic> &baslangic() const { return baslangic_; }

    // Barcode prefix hits first, then titles holding every word; at most kAramaSonuc.
    QList<KasaUrun> ara(const QString &metin) const;
    // Whether a search finds its index made: no worker is making the block, and the products held
    // beside it are few.
    bool aramaHazir() const { return !iscide_ && ek_.size() <= kEkSiniri; }
    // A product record the server sent outside a sync (a scan answer): kept when open for
    // sale, dropped when closed, ignored when kept out of the till.
    void isle(const KasaUrun &urun);
    // Asks the server about a cached product by its first barcode and applies the answer; a
    // product with no barcode, or whose barcode now names another, leaves the copy.
    QCoro::Task<> urunTazele(qint64 id);
    void cikar(qint64 id);

    // Category names by their folded form; the products of one in name order.
    const QStringList &kategoriler() const;
    const KasaUrunListesi &kategoride(const QString &ad) const;

    void pinTanimlandi() { pinTanimlandiMi_ = true; }
    bool pinTanimlandiMi() const { return pinTanimlandiMi_; }

    std::optional<KasaUrun> urun(qint64 id) const;
    int adet() const;
    bool bos() const { return adet() == 0; }
    // The products carrying exactly that barcode (trimmed), smaller ids first.
    QList<KasaUrun> barkodAdaylari(const QString &barkod) const;

    // All products in name order (folded keys by code value, then id).
    const KasaUrunListesi &tumu() const;
    // The favourites by their position, those without one (0) first, then by name.
    const KasaUrunListesi &favoriler() const;

    const QString &surum() const { return surum_; }
    const std::optional<QDateTime> &sonTam() const { return sonTam_; }
    bool tamGerekli() const { return tamGerekli_; }
    bool senkronda() const { return senkronda_; }
    const std::optional<KsHata> &hata() const { return hata_; }
    const std::optional<QDateTime> &sonBasari() const { return sonBasari_; }
    bool diskKirli() const { return diskKirli_; }
    bool diskBekliyor() const;

    // Puts the products of the catalogue file into an empty copy (those open for sale with an
    // id above 0), with its version and full-sync time.
    QCoro::Task<> dosyadanAc();
    // The copy goes: the disk write pending is made at once, then nothing more happens.
    void kapat();

Q_SIGNALS:
    void degisti();
    void senkronBitti();

private:
    qint64 firma_;
    SayfaGetir sayfaGetir_;
    std::function<QCoro::Task<KasaBaslangic>()> baslangicGetir_;
    std::function<QCoro::Task<KasaTaramaSonucu>(QString kod)> tara_;
    BaslangicAlici baslangicAlici_;
    KasaYerel &yerel_;
    Ayarlar ayarlar_;

    // At most this many products are held whole beside the block; a larger change is taken into
    // a new block by a worker.
    static constexpr qsizetype kEkSiniri = 1024;

    std::shared_ptr<const KasaUrunBlogu> blok_;
    std::vector<bool> blokDisi_; // places of blok_ replaced or removed since it was made
    qsizetype blokDisiAdet_ = 0;
    // Each product put since is a list of one, so a view and a scan hand out a shared copy.
    QHash<qint64, KasaUrunListesi::Tutamak> ek_;
    QHash<QString, QList<qint64>> ekBarkodlar_;   // barcode → those products by id
    mutable QHash<qint64, QString> ekAnahtarlar_; // their folded titles
    // While a worker makes a block, every change made meanwhile, made again on the new block:
    // the id and the product put, or none for a removal.
    std::optional<QList<std::pair<qint64, std::optional<KasaUrun>>>> aradakiler_;
    bool iscide_ = false;
    mutable std::optional<KasaUrunListesi> tumu_;
    mutable std::optional<KasaUrunListesi> favoriler_;
    mutable std::optional<QStringList> kategoriler_;
    mutable QHash<QString, KasaUrunListesi> kategoriListeleri_;
    // Replaced blocks and their views, waiting to be freed on the catalogue worker.
    QList<KasaUrunListesi> eskiler_;
    bool eskiBuyuk_ = false;
    // Units and categories recur across thousands of products: each text is held once.
    QSet<QString> ortakMetinler_;
    std::optional<KasaBaslangic> baslangic_;
    bool pinTanimlandiMi_ = false;

    QString surum_;
    std::optional<QDateTime> sonTam_;
    bool tamGerekli_ = false;
    bool senkronda_ = false;
    std::optional<KsHata> hata_;
    std::optional<QDateTime> sonBasari_;
    bool kapatildi_ = false;

    bool diskKirli_ = false;
    QDateTime sonDisk_;
    QTimer *diskZamanlayici_ = nullptr;

    QDateTime simdi() const;
    QCoro::Task<> senkronYap(bool tam);
    bool koy(const KasaUrun &urun);
    QString ortakMetin(const QString &metin);
    bool kaldir(qint64 id);
    bool blokta(qsizetype yer) const { return yer >= 0 && !blokDisi_[size_t(yer)]; }
    // A new block, with the views the worker made with it when given.
    void blokAyarla(std::shared_ptr<const KasaUrunBlogu> blok,
                    const KasaBlokGorunumleri *gorunumler = nullptr);
    void eskileriBirak();
    void memolariBirak();
    void ekBarkodlariSil(const KasaUrun &urun);
    void ekBarkodlariYaz(const KasaUrun &urun);
    const QString &ekAnahtari(const KasaUrun &urun) const;
    // The views are dropped unless they were made for the copy as it now is.
    void degistiIsaretle(bool gorunumlerGecerli = false);
    void diskPlanla();
    void diskeYaz();
    void bildir();
};

} // namespace tarvix

#pragma once

#include "app/ekranlar/depo/depo_hareketi.h"
#include "app/ekranlar/depo/depo_yazma_akisi.h"
#include "app/ekranlar/depo/istasyon/istasyon_sorulari.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QObject>

#include <qcoro/qcorotask.h>

namespace tarvix {

class IstasyonBasligi;
class IstasyonSatiri;
class Kapsayici;
class TaramaGirdisi;

// The station's writes: the chosen product's line saved as a movement (goods in or out) or added
// to the open transfer, each checked first, and a new issue place for the header; the last five
// saves. The movement and the transfer line are warehouse write flows under the pending keys
// "istasyon-hareket" and "istasyon-kalem": on disk before the send; an open outcome is read back
// (the latest movements, the transfer's history) and stays open until the user confirms it or
// sends the same line again under its id; another line waits until the open one is settled, and
// one a crash left is taken up and read back when the station opens.
class IstasyonYazimi : public QObject {
    Q_OBJECT
public:
    static constexpr int kSonlar = 5;
    static inline const QString kHareketAnahtari = QStringLiteral("istasyon-hareket");
    static inline const QString kKalemAnahtari = QStringLiteral("istasyon-kalem");
    using HareketAkisi = DepoYazmaAkisi<DepoHareketSonucu>;
    using KalemAkisi = DepoYazmaAkisi<Json>;

    IstasyonYazimi(Kapsayici &oturum, IstasyonBasligi &baslik, IstasyonSatiri &satir, TaramaGirdisi &tarama,
                   const IstasyonSorulari &sorular, QObject *ust = nullptr);
    ~IstasyonYazimi() override;

    bool kaydediliyor() const { return kaydediliyor_; }
    const QList<KayitliHareket> &sonlar() const { return sonlar_; }

    // The movement the save would send, keys in the order the server documents them.
    Json govde() const;

    // The save button, Enter in the quantity and price fields and Enter in an empty barcode
    // field; in transfer mode it adds the product to the transfer.
    QCoro::Task<> kaydet();
    QCoro::Task<> yeniVerilisYeri();

    // The open write: whether there is one and what the user can check; the user found it
    // stored; the same write again under its id.
    bool belirsiz() const;
    QString belirsizMetni() const;
    QCoro::Task<> kaydedildiSay();
    QCoro::Task<> yenidenGonder();
    HareketAkisi &hareketAkisi() const { return *hareketAkisi_; }
    KalemAkisi &kalemAkisi() const { return *kalemAkisi_; }

Q_SIGNALS:
    void degisti();
    void odakIstendi(tarvix::IstasyonOdak odak);
    void gorunurYapIstendi(tarvix::IstasyonHedef hedef);

private:
    QCoro::Task<> transfereEkle();
    // What a crash left open, taken up and read back.
    QCoro::Task<> bekleyenleriAl();
    // The open write of the other kind, or of this kind with another body, read back first; true
    // when the new one may go (never at once after the read-back settled the open one: the user
    // saves the line again, told that the earlier one is recorded).
    QCoro::Task<bool> oncekiSonuclandi(YazmaAkisiTemeli *akis, Json govde);
    // After a write's outcome: stored (the line cleared when it was the line on screen), open
    // (the band, the host reloads), refused (the message). False when the host's reload took the
    // station with it.
    bool sonucuIsle(YazmaAkisiTemeli *akis, const QString &ozet);
    // One line on its flow (movement or transfer line), once any open one is read back: busy
    // meanwhile, an open outcome read back at once, then the outcome handled with its summary.
    template <class Akis>
    QCoro::Task<> akistaYaz(Akis *akis, Json body, typename Akis::Gonderim gonderim, QString ozet);
    // A product ready (scanned, with what it needs) and a quantity above 0; else the message and
    // the focus where it is missing.
    bool satirHazir(bool urunHazir);
    // After a write that took: the line cleared and the scan field ready for the next product.
    void siradaki();
    void sonaEkle(const KayitliHareket &hareket);
    HareketAkisi::Gonderim hareketGonderimi(const Json &govde) const;
    KalemAkisi::Gonderim kalemGonderimi(const Json &govde) const;
    YazmaAkisiTemeli *acikAkis() const;

    Kapsayici &oturum_;
    IstasyonBasligi &baslik_;
    IstasyonSatiri &satir_;
    TaramaGirdisi &tarama_;
    const IstasyonSorulari &sorular_;
    bool kaydediliyor_ = false;
    bool geriYuklendi_ = false;
    QList<KayitliHareket> sonlar_;
    HareketAkisi *hareketAkisi_ = nullptr;
    KalemAkisi *kalemAkisi_ = nullptr;
};

} // namespace tarvix

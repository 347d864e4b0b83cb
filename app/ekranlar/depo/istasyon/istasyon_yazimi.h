#pragma once

#include "app/ekranlar/depo/depo_hareketi.h"
#include "app/ekranlar/depo/islem_kimligi.h"
#include "app/ekranlar/depo/istasyon/istasyon_sorulari.h"
#include "app/tarvix_shared/core/json.h"

#include <QObject>

#include <qcoro/qcorotask.h>

namespace tarvix {

class IstasyonBasligi;
class IstasyonSatiri;
class Kapsayici;
class TaramaGirdisi;

// The station's writes: the chosen product's line saved as a movement (goods in or out) or added
// to the open transfer, each checked first, and a new issue place for the header; the last five
// saves. A write keeps its operation id while what it would send stays the same, so "Kaydet"
// again after an answer that never came can only bring back the first answer.
class IstasyonYazimi : public QObject {
    Q_OBJECT
public:
    static constexpr int kSonlar = 5;

    IstasyonYazimi(Kapsayici &oturum, IstasyonBasligi &baslik, IstasyonSatiri &satir, TaramaGirdisi &tarama,
                   const IstasyonSorulari &sorular, QObject *ust = nullptr);

    bool kaydediliyor() const { return kaydediliyor_; }
    const QList<KayitliHareket> &sonlar() const { return sonlar_; }

    // The movement the save would send, keys in the order the server documents them.
    Json govde() const;

    // The save button, Enter in the quantity and price fields and Enter in an empty barcode
    // field; in transfer mode it adds the product to the transfer.
    QCoro::Task<> kaydet();
    QCoro::Task<> yeniVerilisYeri();

Q_SIGNALS:
    void degisti();
    void odakIstendi(tarvix::IstasyonOdak odak);
    void gorunurYapIstendi(tarvix::IstasyonHedef hedef);

private:
    QCoro::Task<> transfereEkle();
    // After a write that took: the line cleared and the scan field ready for the next product.
    void siradaki();
    // After a failed write: certain, it recorded nothing and its id goes; uncertain, the id stays
    // for the same write and the host reloads to show whether it took.
    void basarisiz(const std::exception_ptr &hata);
    void sonaEkle(const KayitliHareket &hareket);

    Kapsayici &oturum_;
    IstasyonBasligi &baslik_;
    IstasyonSatiri &satir_;
    TaramaGirdisi &tarama_;
    const IstasyonSorulari &sorular_;
    bool kaydediliyor_ = false;
    QList<KayitliHareket> sonlar_;
    DepoIslemKimligi kimlik_;
};

} // namespace tarvix

#pragma once

#include "app/ekranlar/depo/istasyon/istasyon_basligi.h"
#include "app/ekranlar/depo/istasyon/istasyon_satiri.h"
#include "app/ekranlar/depo/istasyon/istasyon_sorulari.h"
#include "app/ekranlar/depo/istasyon/istasyon_yazimi.h"
#include "app/ekranlar/ortak/tarama_girdisi.h"

#include <QObject>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>

namespace tarvix {

class Kapsayici;

// The barcode station without a window, put together from its parts: the scan field's input
// (TaramaGirdisi), the header every movement of a run shares (IstasyonBasligi), what a scan found
// and the chosen product's line (IstasyonSatiri) and the writes (IstasyonYazimi). It resolves a
// scanned code into one card, several candidates or nothing, and hands the window its focus and
// what to bring into view.
class IstasyonDenetleyici : public QObject {
    Q_OBJECT
public:
    using Sonuc = IstasyonSatiri::Sonuc;
    using Odak = IstasyonOdak;
    using Hedef = IstasyonHedef;
    using Sorular = IstasyonSorulari;

    static constexpr std::chrono::milliseconds kParlama{200}; // the field's flash on a rescan

    IstasyonDenetleyici(Kapsayici &oturum, std::optional<TransferKipi> transfer, Sorular sorular,
                        QObject *ust = nullptr);
    ~IstasyonDenetleyici() override;

    TaramaGirdisi &tarama() { return tarama_; }
    const TaramaGirdisi &tarama() const { return tarama_; }
    IstasyonBasligi &baslik() { return baslik_; }
    const IstasyonBasligi &baslik() const { return baslik_; }
    IstasyonSatiri &satir() { return satir_; }
    const IstasyonSatiri &satir() const { return satir_; }
    IstasyonYazimi &yazim() { return yazim_; }
    const IstasyonYazimi &yazim() const { return yazim_; }

    bool araniyor() const { return araniyor_; }
    bool parlama() const { return parlama_; }

    // A code read, or a candidate chosen by its card id: the chosen product scanned again is one
    // more of it; anything else is asked of the server.
    QCoro::Task<> ara(QString metin, std::optional<qint64> kartId = std::nullopt);
    // A card to choose: shown as the line, the scan field keeping the focus and the save button
    // brought into view.
    void urunuGoster(const DepoKarti &kart);
    QCoro::Task<> yeniUrunEkle();
    // Refuses goods out without a reason; true when it closed.
    bool baslikKapat();
    // The result box's stock line of the chosen product.
    QString stokSatiri() const { return satir_.stokSatiri(baslik_); }

Q_SIGNALS:
    void degisti();
    void odakIstendi(tarvix::IstasyonOdak odak);
    void gorunurYapIstendi(tarvix::IstasyonHedef hedef);

private:
    void istekGeldi();

    Kapsayici &oturum_;
    Sorular sorular_;
    // The parts, in the order they depend on each other; the writes go first when the station does.
    TaramaGirdisi tarama_;
    IstasyonBasligi baslik_;
    IstasyonSatiri satir_;
    IstasyonYazimi yazim_;

    int aramaSayaci_ = 0;
    bool araniyor_ = false;
    bool parlama_ = false;
    QString sonAranan_;
};

} // namespace tarvix

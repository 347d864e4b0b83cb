#pragma once

#include "app/ekranlar/depo/depo_saglayicilar.h"
#include "app/ekranlar/depo/istasyon/istasyon_durumu.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>

namespace tarvix {

class Kapsayici;

// The barcode station without a window: the scan field's text and its fast-typing detector, the
// resolve of a scanned code into one card, several candidates or nothing, the header every
// movement of a run shares, the line of the chosen product and its save (goods in or out) or
// its add to an open transfer, and the last five saves. A save keeps its operation id while what
// it would send stays the same, so "Kaydet" again after an answer that never came can only bring
// back the first answer.
class IstasyonDenetleyici : public QObject {
    Q_OBJECT
public:
    enum class Sonuc { yok, bulundu, bulunamadi, coklu };
    enum class Odak { barkod, miktar, neden };
    enum class Hedef { sonucKutusu, kaydetDugmesi };

    // What the station asks of its window; tests fill them with recordings.
    struct Sorular {
        std::function<void(const QString &mesaj, const QString &alt, bool hata)> bildirim;
        std::function<void(const QString &baslik, const QString &detay)> hata;
        std::function<QCoro::Task<std::optional<QString>>()> verilisYeriAdi;
        // The new-product window with the scanned barcode: the new card's id, none when closed.
        std::function<QCoro::Task<std::optional<qint64>>(QString barkod)> yeniUrun;
        // After each save, each line added to a transfer, a created product and a save whose
        // outcome is unknown: the host reloads what it shows.
        std::function<void()> kaydedildi;
    };

    // Milliseconds of a steady clock; tests put their own.
    using Saat = std::function<qint64()>;

    static constexpr std::chrono::milliseconds kHizliTus{40};  // keys closer than this are a scanner's
    static constexpr std::chrono::milliseconds kOtoArama{250}; // pause after a scanner's last key
    static constexpr std::chrono::milliseconds kParlama{200};  // the field's flash on a rescan
    static constexpr int kSonlar = 5;

    IstasyonDenetleyici(Kapsayici &oturum, std::optional<TransferKipi> transfer, Sorular sorular,
                        QObject *ust = nullptr);
    ~IstasyonDenetleyici() override;

    void saatAyarla(Saat saat) { saat_ = std::move(saat); }

    // The station lists are watched only while the panel is open, so every opening loads them.
    void listeleriIzle(bool izle);
    const SaglayiciDurumu<IstasyonListeleri> *listeDurumu() const;
    const IstasyonListeleri *listeler() const;
    void listeleriYenile();

    const std::optional<TransferKipi> &transfer() const { return transfer_; }
    void transferAyarla(std::optional<TransferKipi> transfer);
    // Goods in (not in transfer mode).
    bool giris() const { return !transfer_ && tip_ == u"giris"; }

    // ---- scanning
    const QString &barkodMetni() const { return barkodMetni_; }
    bool araniyor() const { return araniyor_; }
    bool parlama() const { return parlama_; }
    bool otoAramaBekliyor() const { return otoArama_.isActive(); }
    Sonuc sonuc() const { return sonuc_; }
    const std::optional<DepoKarti> &urun() const { return urun_; }
    const QList<DepoKarti> &adaylar() const { return adaylar_; }
    const QString &bulunamayan() const { return bulunamayan_; }

    // The user changed the field's text (typing or a scanner).
    void barkodDegisti(const QString &metin);
    void barkodEnter();
    QCoro::Task<> ara(QString metin, std::optional<qint64> kartId = std::nullopt);
    void urunuGoster(const DepoKarti &kart);
    void urunuTemizle();
    QCoro::Task<> yeniUrunEkle();

    // ---- the header
    const QString &tip() const { return tip_; }
    bool baslikAcik() const { return baslikAcik_; }
    const QString &cariMetni() const { return cariMetni_; }
    std::optional<qint64> cariId() const { return cariId_; }
    const QString &faturaModu() const { return faturaModu_; }
    const QString &faturaMetni() const { return faturaMetni_; }
    std::optional<qint64> eFaturaId() const { return eFaturaId_; }
    const QString &belgeNo() const { return belgeNo_; }
    bool maliyetGuncelle() const { return maliyetGuncelle_; }
    const QString &neden() const { return neden_; }
    const QString &kimeVerildi() const { return kimeVerildi_; }
    std::optional<qint64> verilisYeriId() const { return verilisYeriId_; }
    std::optional<qint64> projeId() const { return projeId_; }
    const QString &teslimAlan() const { return teslimAlan_; }

    void tipSec(const QString &tip);
    void baslikAc();
    // Refuses goods out without a reason; true when it closed.
    bool baslikKapat();
    void cariMetniDegisti(const QString &metin);
    void cariSec(const CariSecenegi &cari);
    void faturaModuSec(const QString &mod);
    void faturaMetniDegisti(const QString &metin);
    void faturaSec(const FaturaSecenegi &fatura);
    void belgeNoDegisti(const QString &metin);
    void maliyetGuncelleAyarla(bool evet);
    void nedenDegisti(const QString &metin);
    void kimeVerildiDegisti(const QString &metin);
    void verilisYeriSec(std::optional<qint64> id);
    void projeSec(std::optional<qint64> id);
    void teslimAlanDegisti(const QString &metin);
    QCoro::Task<> yeniVerilisYeri();

    // The warehouse in use: the chosen one when listed, else the first listed; none without any.
    std::optional<qint64> seciliDepo() const;
    void depoSec(std::optional<qint64> depoId);
    // Its name when there are two warehouses or more, else empty.
    QString depoAdi() const;
    // The warehouse whose stock is shown and moved: the transfer's exit warehouse in transfer mode.
    std::optional<qint64> stokDeposu() const;
    // The server's issue places, then those added here that it does not list.
    QList<IdAd> verilisYerleri() const;
    QString baslikOzeti() const;

    // ---- the line
    double miktar() const { return miktar_; }
    const QString &miktarMetni() const { return miktarMetni_; }
    const QString &fiyatMetni() const { return fiyatMetni_; }
    bool kdvDahil() const { return kdvDahil_; }
    const std::optional<QString> &uyari() const { return uyari_; }
    bool kaydediliyor() const { return kaydediliyor_; }
    const QList<KayitliHareket> &sonlar() const { return sonlar_; }

    void miktarAyarla(double miktar);
    void miktarMetniDegisti(const QString &metin);
    void fiyatMetniDegisti(const QString &metin);
    void kdvDahilAyarla(bool dahil);

    // The note under the purchase price: a plain part, a bold part and the rest.
    struct FiyatNotu {
        QString bas, kalin, son;
        QString metin() const { return bas + kalin + son; }
    };
    std::optional<FiyatNotu> fiyatNotu() const;
    // The result box's stock line of the chosen product.
    QString stokSatiri() const;
    // The movement the save would send, keys in the order the server documents them.
    Json govde() const;

    // The save button, Enter in the quantity and price fields and Enter in an empty barcode
    // field; in transfer mode it adds the product to the transfer.
    QCoro::Task<> kaydet();

Q_SIGNALS:
    void degisti();
    void odakIstendi(tarvix::IstasyonDenetleyici::Odak odak);
    void gorunurYapIstendi(tarvix::IstasyonDenetleyici::Hedef hedef);

private:
    qint64 simdi() const { return saat_(); }
    void istekGeldi();
    void uyariTemizle();
    void bildir(const QString &mesaj, const QString &alt = {}, bool hata = false);
    void sonaEkle(const KayitliHareket &hareket);
    QString satirOzeti(const DepoKarti &kart, double miktar) const;
    QString islemKimligi(const Json &govde);
    QCoro::Task<> transfereEkle();

    Kapsayici &oturum_;
    std::optional<TransferKipi> transfer_;
    Sorular sorular_;
    std::optional<qint64> firmaId_;
    IstasyonListeleriSaglayici::Izleme listeler_;
    QElapsedTimer kronometre_;
    Saat saat_;

    QString barkodMetni_;
    int aramaSayaci_ = 0;
    bool araniyor_ = false;
    bool parlama_ = false;
    QString sonAranan_;
    std::optional<qint64> sonDegisim_; // none: the first change counts as slow
    int hizliTus_ = 0;
    QTimer otoArama_;
    QString otoAramaMetni_;
    std::optional<qint64> sonTaramaEnter_;

    QString tip_ = QStringLiteral("giris");
    bool baslikAcik_ = true;
    QString cariMetni_;
    std::optional<qint64> cariId_;
    QString faturaModu_ = QStringLiteral("sec");
    QString faturaMetni_;
    std::optional<qint64> eFaturaId_;
    QString belgeNo_;
    bool maliyetGuncelle_ = true;
    QString neden_;
    QString kimeVerildi_;
    std::optional<qint64> verilisYeriId_;
    QList<IdAd> eklenenVerilisYerleri_;
    std::optional<qint64> projeId_;
    QString teslimAlan_;
    std::optional<qint64> depo_;

    Sonuc sonuc_ = Sonuc::yok;
    std::optional<DepoKarti> urun_;
    QList<DepoKarti> adaylar_;
    QString bulunamayan_;

    double miktar_ = 1;
    QString miktarMetni_ = QStringLiteral("1");
    QString fiyatMetni_;
    bool kdvDahil_ = false;
    bool uyariGosterildi_ = false;
    std::optional<QString> uyari_;
    bool kaydediliyor_ = false;
    QList<KayitliHareket> sonlar_;

    // The write whose answer never came: what it sent and under which id.
    std::optional<Json> bekleyenGovde_;
    QString bekleyenKimlik_;
};

} // namespace tarvix

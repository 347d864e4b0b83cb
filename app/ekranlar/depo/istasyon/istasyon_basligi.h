#pragma once

#include "app/ekranlar/depo/depo_saglayicilar.h"
#include "app/ekranlar/depo/istasyon/istasyon_durumu.h"

#include <QObject>

#include <optional>

namespace tarvix {

class Kapsayici;

// What every movement of a station run shares: the header filled once (goods in or out, the
// supplier and invoice of goods in, the reason and recipient of goods out, the warehouse), the
// station lists it chooses from, or, handed a transfer, the open transfer the scans go to.
class IstasyonBasligi : public QObject {
    Q_OBJECT
public:
    IstasyonBasligi(Kapsayici &oturum, std::optional<TransferKipi> transfer, QObject *ust = nullptr);

    // The station lists are watched only while the panel is open, so every opening loads them.
    void listeleriIzle(bool izle);
    const SaglayiciDurumu<IstasyonListeleri> *listeDurumu() const;
    const IstasyonListeleri *listeler() const;
    void listeleriYenile();

    const std::optional<TransferKipi> &transfer() const { return transfer_; }
    void transferAyarla(std::optional<TransferKipi> transfer);
    // Goods in (not in transfer mode).
    bool giris() const { return !transfer_ && tip_ == u"giris"; }

    const QString &tip() const { return tip_; }
    bool acik() const { return acik_; }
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
    void ac();
    // Goods out may not be scanned without a reason.
    bool nedenEksik() const { return !giris() && !transfer_ && neden_.trimmed().isEmpty(); }
    // Closes the form, unless a reason is missing; true when it closed.
    bool kapat();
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
    // A place just created on the server: chosen, and listed until the server lists it.
    void verilisYeriEkle(const IdAd &yer);
    void projeSec(std::optional<qint64> id);
    void teslimAlanDegisti(const QString &metin);

    // The warehouse in use: the chosen one when listed, else the first listed; none without any.
    std::optional<qint64> seciliDepo() const;
    void depoSec(std::optional<qint64> depoId);
    // Its name when there are two warehouses or more, else empty.
    QString depoAdi() const;
    // The warehouse whose stock is shown and moved: the transfer's exit warehouse in transfer mode.
    std::optional<qint64> stokDeposu() const;
    // The server's issue places, then those added here that it does not list.
    QList<IdAd> verilisYerleri() const;
    QString ozet() const;

Q_SIGNALS:
    void degisti();
    // The type or the warehouse changed: what a stock check was made against.
    void hareketDegisti();

private:
    Kapsayici &oturum_;
    std::optional<TransferKipi> transfer_;
    std::optional<qint64> firmaId_;
    IstasyonListeleriSaglayici::Izleme listeler_;

    QString tip_ = QStringLiteral("giris");
    bool acik_ = true;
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
};

} // namespace tarvix

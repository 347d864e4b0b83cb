#pragma once

#include "app/ekranlar/depo/depo_istemci.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace tarvix {

class HttpClient;
class Kapsayici;
struct KalemOzeti;
struct TransferDetayi;
struct TransferDurumSonucu;
struct TransferListesi;

// The transfers' client, per session: the cards and movements' calls (a transfer page scans
// cards) and the transfers' own, over the warehouse's transport.
class DepoTransferIstemci : public DepoIstemci {
public:
    static constexpr bool kOturumaAit = true;

    explicit DepoTransferIstemci(Kapsayici &kapsayici) : DepoIstemci(kapsayici) {}
    explicit DepoTransferIstemci(HttpClient &client) : DepoIstemci(client) {}

    // Transfers between warehouses. "durum" only when the
    // filter is not empty. A line's quantity goes as "2.0"; modes "ekle", "ayarla", "sil".
    QCoro::Task<TransferListesi> transferler(QString durum);
    QCoro::Task<TransferDetayi> transferDetay(qint64 id);
    // The new transfer's id.
    QCoro::Task<qint64> transferAc(QString aciklama, qint64 cikisDepoId, qint64 hedefDepoId, QString tarih,
                                   QString islemId = {});
    QCoro::Task<KalemOzeti> transferKalem(qint64 kartId, QString mod, qint64 transferId, double miktar,
                                          QString islemId = {});
    // Read whatever its status: done, or "need_confirm" with the short lines; with onayli the
    // same change is asked for although balances go negative ("negatif_onay" "1").
    QCoro::Task<TransferDurumSonucu> transferDurum(QString durum, qint64 id, bool onayli,
                                                   QString islemId = {});
    static Json transferDurumGovdesi(qint64 id, const QString &durum, bool onayli);
    QCoro::Task<TransferDurumSonucu> transferDurumGonder(Json govde, QString islemId);
};

DepoTransferIstemci &depoTransferIstemciProvider(Kapsayici &kapsayici);

} // namespace tarvix

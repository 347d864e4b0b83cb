// The transfers' operations, over the warehouse's transport.
#include "app/ekranlar/depo/depo_kayit_listesi.h"
#include "app/ekranlar/depo/transfer/depo_transfer_istemci.h"
#include "app/ekranlar/depo/depo_hata.h"

#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/depo/transfer/transfer_kayitlari.h"
#include "app/tarvix_shared/core/api/api_hata_turu.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

using namespace depo_oku;

namespace {

// Shown when a refusal brings no message of its own.
const QString kDurumGuncellenemedi = QStringLiteral("Durum güncellenemedi.");

Json acmaGovdesi(const QString &aciklama, qint64 cikis, qint64 hedef, const QString &tarih) {
    return Json{{"cikis_depo_id", cikis},
                {"hedef_depo_id", hedef},
                {"transfer_tarihi", tarih.toStdString()},
                {"aciklama", aciklama.toStdString()}};
}

// A raw answer: done, a request for confirmation, or a refusal thrown with its status.
TransferDurumSonucu durumSonucu(const Json &ham) {
    // Reads the answer in a fixed order: success first, then the request for confirmation, and
    // only then a refusal. The message is taken before the branches, so both returned results
    // carry it.
    TransferDurumSonucu sonuc;
    sonuc.mesaj = s(azAlan(ham, "message"));
    if (bayrak(azAlan(ham, "success"))) {
        sonuc.basarili = true;
        return sonuc;
    }
    const Json data = m(azAlan(ham, "data"));
    // Not a failure: the short lines are returned with basarili left unset, and the caller may ask
    // again with onayli.
    if (bayrak(azAlan(data, "need_confirm"))) {
        sonuc.eksikler = kayitlar<EksikKalem>(azAlan(data, "eksik"));
        return sonuc;
    }
    // Read by the warehouse's table: a refusal is certain, a 5xx open unless it says nothing was
    // written.
    const int durum = int(i(azAlan(ham, "_kod")));
    // A 409 without a message throws the fixed text with status 409. A 409 with a message, any 503
    // and an answer without a status go on to the table below.
    if (sonuc.mesaj.isEmpty() && durum > 0 && durum < 500)
        throw DepoHata(ModulHatasi(kDurumGuncellenemedi, durum, durumTuru(durum)));
    // The status travels as its own argument, so its key is taken out of a copy of the body; a
    // status of 0 is passed as none.
    Json govde = ham;
    govde.erase("_kod");
    throw DepoHata::yanittan(durum > 0 ? std::optional<int>(durum) : std::nullopt, govde, true,
                             DepoYazma::ham);
}

} // namespace

QCoro::Task<TransferListesi> DepoTransferIstemci::transferler(QString durum) {
    QString yol = QStringLiteral("/depo/transfer");
    Alanlar sorgu;
    if (!durum.isEmpty())
        sorgu.append({QStringLiteral("durum"), durum});
    const Json zarf = co_await al(std::move(yol), std::move(sorgu));
    co_return TransferListesi::fromJson(veri(zarf));
}

QCoro::Task<TransferDetayi> DepoTransferIstemci::transferDetay(qint64 id) {
    QString yol = QStringLiteral("/depo/transfer/detay");
    Alanlar sorgu{{QStringLiteral("id"), QString::number(id)}};
    const Json zarf = co_await al(std::move(yol), std::move(sorgu));
    co_return TransferDetayi::fromJson(veri(zarf));
}

QCoro::Task<qint64> DepoTransferIstemci::transferAc(QString aciklama, qint64 cikisDepoId, qint64 hedefDepoId,
                                                    QString tarih, QString islemId) {
    QString yol = QStringLiteral("/depo/transfer");
    Json govde = acmaGovdesi(aciklama, cikisDepoId, hedefDepoId, tarih);
    const Json zarf = co_await gonder(std::move(yol), std::move(govde), std::move(islemId));
    // Only the id is read from the answer; the rest of the transfer comes from transferDetay().
    co_return i(azAlan(veri(zarf), "id"));
}

QCoro::Task<KalemOzeti> DepoTransferIstemci::transferKalem(qint64 kartId, QString mod, qint64 transferId,
                                                           double miktar, QString islemId) {
    // The inherited call's result is parsed as it stands, without the veri() step the other calls
    // here take.
    const Json ozet = co_await transferKalemi(kartId, std::move(mod), transferId, miktar, std::move(islemId));
    co_return KalemOzeti::fromJson(ozet);
}

QCoro::Task<TransferDurumSonucu> DepoTransferIstemci::transferDurum(QString durum, qint64 id, bool onayli,
                                                                    QString islemId) {
    // Building and sending are separate, so a caller that keeps the body and its islemId can send
    // exactly the same request again.
    Json govde = transferDurumGovdesi(id, durum, onayli);
    const TransferDurumSonucu sonuc = co_await transferDurumGonder(std::move(govde), std::move(islemId));
    co_return sonuc;
}

Json DepoTransferIstemci::transferDurumGovdesi(qint64 id, const QString &durum, bool onayli) {
    Json g{{"id", id}, {"durum", durum.toStdString()}};
    // The key is left out entirely when not confirmed, not sent as "0".
    if (onayli)
        g["negatif_onay"] = "1";
    return g;
}

QCoro::Task<TransferDurumSonucu> DepoTransferIstemci::transferDurumGonder(Json govde, QString islemId) {
    QString yol = QStringLiteral("/depo/transfer-durum");
    // Sent through gonderHam() because a refused change must come back as a body: durumSonucu()
    // has to find "need_confirm" in it before deciding whether to throw.
    const Json ham = co_await gonderHam(std::move(yol), std::move(govde), std::move(islemId));
    co_return durumSonucu(ham);
}

// The container holds the client; callers borrow the reference and never delete it.
DepoTransferIstemci &depoTransferIstemciProvider(Kapsayici &kapsayici) {
    return kapsayici.al<DepoTransferIstemci>();
}

} // namespace tarvix

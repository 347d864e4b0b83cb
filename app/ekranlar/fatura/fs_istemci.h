#pragma once

// The client of posting incoming invoices to stock ("/fatura-stok/…") and the cached preparation
// the stock card shows. Every failure is a FatHata, so the invoice screens show it as any other.
// The three writes go with a request id in "X-Istek-Kimligi" (the body stays as the server knows
// it): they move stock, and an answer lost after sending must not turn a second press into a
// second posting. Such a write is uncertain after a time-out, a connection lost once the request
// went out, any 5xx or a reply that is no envelope.

#include "app/ekranlar/fatura/fs_veri.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/tarvix_shared/core/providers/oturum_saglayicisi.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

namespace tarvix {

class HttpClient;
class Kapsayici;

class FsIstemci {
public:
    static constexpr bool kOturumaAit = true;

    explicit FsIstemci(Kapsayici &kapsayici);
    // It only refers to the process's HTTP client: a copy stays usable after the session's own goes.
    explicit FsIstemci(HttpClient &istemci);

    // GET "/fatura-stok/hazirla" {"id"}.
    QCoro::Task<FsHazirlik> hazirla(qint64 faturaId) const;
    // GET "/fatura-stok/kart-ara" {"q": the trimmed text}; nothing is asked below 2 characters.
    QCoro::Task<QList<FsKart>> kartAra(QString metin) const;
    // POST "/fatura-stok/isle" {"fatura_id", "depo_id", "maliyet_guncelle", "kalemler"}.
    QCoro::Task<FsSonuc> isle(qint64 depoId, qint64 faturaId, QList<Json> kalemler, bool maliyetGuncelle,
                              QString kimlik) const;
    // The same with the body as isleGovdesi made it (a posting taken up from the pending file).
    QCoro::Task<FsSonuc> isle(Json govde, QString kimlik) const;
    // POST "/fatura-stok/geri-al" {"fatura_id"}: the server's message.
    QCoro::Task<QString> geriAl(qint64 faturaId, QString kimlik) const;
    // POST "/fatura-stok/stok-disi" {"fatura_id", "tedarikci_hepsi": 0}: the server's message.
    QCoro::Task<QString> stokDisi(qint64 faturaId, QString kimlik) const;

    // The body isle sends, as the request id's content key is made from it too.
    static Json isleGovdesi(qint64 depoId, qint64 faturaId, const QList<Json> &kalemler,
                            bool maliyetGuncelle);

private:
    QCoro::Task<Json> al(QString yol, QList<std::pair<QString, QString>> sorgu) const;
    QCoro::Task<Json> yaz(QString yol, Json govde, QString kimlik) const;

    ModulAktarim aktarim_;
};

FsIstemci &fsIstemciProvider(Kapsayici &kapsayici);

// The preparation of each watched invoice, per session. Every invoice refresh (fatTazele) reads
// it again, so the stock card follows F5 and every write of the invoice screens.
TARVIX_OTURUM_SAGLAYICISI(FsHazirlikSaglayici, fsHazirlikProvider, SaglayiciAilesi<qint64, FsHazirlik>);

} // namespace tarvix

#pragma once

#include "app/ekranlar/depo/depo_istemci.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace tarvix {

class HttpClient;
class Kapsayici;
struct SayimOkutma;
struct SayimSayfasi;
struct SayimSorgusu;

// The stock counts' client, per session: the cards and movements' calls the area uses too, and its own, over
// the warehouse's transport.
class DepoSayimIstemci : public DepoIstemci {
public:
    static constexpr bool kOturumaAit = true;

    explicit DepoSayimIstemci(Kapsayici &kapsayici) : DepoIstemci(kapsayici) {}
    explicit DepoSayimIstemci(HttpClient &client) : DepoIstemci(client) {}

    // Stock counts. A line is refused as a result for the codes
    // "COKLU", "URUN_YOK", "SAYIM_KAPALI" and "SAYIM_YOK"; any other refusal throws.
    struct SayimSatirIstegi {
        QString barkod{};
        std::optional<qint64> kartId{};
        double miktar = 1;
        QString mod = QStringLiteral("add"); // "add" adds to the counted quantity, "set" replaces it
    };
    QCoro::Task<SayimSayfasi> sayimSayfasi(SayimSorgusu sorgu);
    // The new count's id.
    QCoro::Task<qint64> sayimBaslat(QString sayimAdi, qint64 depoId, QString tarih, QString islemId = {});
    QCoro::Task<SayimOkutma> sayimSatir(qint64 sayimId, SayimSatirIstegi istek, QString islemId = {});
    // sayilmayan: "dokunma" or "sifirla". Both give the server's message.
    QCoro::Task<QString> sayimTamamla(QString sayilmayan, qint64 sayimId, QString islemId = {});
    QCoro::Task<QString> sayimIptal(qint64 sayimId, QString islemId = {});
    // A count's end as one write: completion with what to do with the products never scanned,
    // else cancellation; the write of such a body (a pending one sent again as it was); and what
    // the count says now: the server's note when it ended as the body asked, none while it is open.
    static Json sayimKapanisGovdesi(qint64 sayimId, std::optional<QString> sayilmayan);
    QCoro::Task<QString> sayimKapanisGonder(Json govde, QString islemId);
    QCoro::Task<std::optional<QString>> sayimKapanisiBul(Json govde);
};

DepoSayimIstemci &depoSayimIstemciProvider(Kapsayici &kapsayici);

} // namespace tarvix

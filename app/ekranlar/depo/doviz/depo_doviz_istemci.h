#pragma once

#include "app/ekranlar/depo/depo_istemci.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace tarvix {

class HttpClient;
class Kapsayici;
struct DovizOnizleme;
struct DovizSayfasi;
struct DovizSorgusu;

// The currency prices' client, per session: the cards and movements' calls the area uses too, and its own,
// over the warehouse's transport.
class DepoDovizIstemci : public DepoIstemci {
public:
    static constexpr bool kOturumaAit = true;

    explicit DepoDovizIstemci(Kapsayici &kapsayici) : DepoIstemci(kapsayici) {}
    explicit DepoDovizIstemci(HttpClient &client) : DepoIstemci(client) {}

    // Currency prices. Each write sets settings or sends the
    // current prices, so a repeat does no harm; each gives the server's message, empty without one.
    QCoro::Task<DovizSayfasi> dovizSayfasi(DovizSorgusu sorgu);
    QCoro::Task<QString> dovizAyarKaydet(Json ayarlar);
    QCoro::Task<QString> dovizOtomatik(bool acik);
    QCoro::Task<QString> dovizFrenOnay();
    QCoro::Task<DovizOnizleme> dovizOnizle();
    QCoro::Task<QString> dovizGuncelle();
    QCoro::Task<QString> dovizKurYenile();

private:
    // A currency write whose answer is the server's message.
    QCoro::Task<QString> mesajliYazma(QString yol, Json govde);
};

DepoDovizIstemci &depoDovizIstemciProvider(Kapsayici &kapsayici);

} // namespace tarvix

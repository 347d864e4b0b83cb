#pragma once

#include "app/ekranlar/kasa/cekirdek/kasa_aktarim.h"
#include "app/ekranlar/kasa/cekirdek/kasa_fis.h"
#include "app/ekranlar/kasa/cekirdek/kasa_kayitlari.h"
#include "app/ekranlar/kasa/cekirdek/kasa_oturum.h"
#include "app/ekranlar/kasa/kasa_satis_istegi.h"
#include "app/ekranlar/kasa/kasa_tarama.h"
#include "app/tarvix_shared/core/api/http_yanit.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace tarvix {

class HttpClient;
class Kapsayici;

// The till's client: its calls over the till's transport (KasaAktarim), which holds the time
// limits, the idempotency header and the error rules.
class KasaIstemci {
public:
    using Sorgu = KasaAktarim::Sorgu;
    using TokenOkuyucu = KasaAktarim::TokenOkuyucu;
    using OturumBittiIsleyici = KasaAktarim::OturumBittiIsleyici;

    static constexpr std::chrono::milliseconds kUrunSuresi{60000};
    static constexpr int kUrunAdedi = 1000;

    // Over the container's transport.
    explicit KasaIstemci(Kapsayici &kapsayici);
    explicit KasaIstemci(KasaAktarim &aktarim);
    // Over a transport of its own on that client.
    explicit KasaIstemci(HttpClient &client, TokenOkuyucu tokenOku = {},
                         OturumBittiIsleyici oturumBitti = {});
    ~KasaIstemci();

    KasaAktarim &aktarim() const { return aktarim_; }
    HttpClient &client() const { return aktarim_.client(); }
    void idempotentSureAyarla(std::chrono::milliseconds sure) { aktarim_.idempotentSureAyarla(sure); }
    const TokenOkuyucu &tokenOku() const { return aktarim_.tokenOku(); }
    const OturumBittiIsleyici &oturumBitti() const { return aktarim_.oturumBitti(); }

    QCoro::Task<KasaBaslangic> baslangic();
    // One page of products: changed since a version when one is given; "sayfa" only above 1.
    QCoro::Task<KasaUrunSayfasi> urunler(QString degisenSonra = {}, int sayfa = 1, QString arama = {});
    // The settings of a kind ("fis" or "barkod").
    QCoro::Task<Json> ayarOku(QString tur);
    // What the server knows of an idempotent write. The id is checked before any request.
    QCoro::Task<KasaIslemDurumu> islemDurumu(QString islemId);
    // Asks the server about a code the product cache cannot resolve; a not-found answer is a
    // result without product, not a failure.
    QCoro::Task<KasaTaramaSonucu> tara(QString barkod, bool stoktaAra = false);
    // The sale, POST "/kasa/complete", an idempotent write (KasaAktarim::idempotentYaz). A success that names
    // no sale (neither number nor id) is no proof of a recording: it fails as unclear.
    QCoro::Task<KasaSatisSonucu> tamamlaHam(Json govde);

private:
    std::unique_ptr<KasaAktarim> kendi_;
    KasaAktarim &aktarim_;
};

KasaIstemci &kasaIstemciProvider(Kapsayici &kapsayici);

// The status question of a sale: its result from the first answer, marked as a repeat.
QCoro::Task<std::optional<KasaSatisSonucu>> ksSatisSorgula(KasaIstemci &istemci, QString islemId);

} // namespace tarvix

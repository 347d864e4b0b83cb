#pragma once

#include "app/ekranlar/depo/depo_hareketi.h"
#include "app/ekranlar/depo/depo_istemci_temeli.h"
#include "app/ekranlar/depo/depo_karti.h"
#include "app/ekranlar/depo/hareket_sorgusu.h"
#include "app/kit/yuklenecek_gorsel.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>
#include <utility>

namespace tarvix {

class HttpClient;
class Kapsayici;

// The warehouse module's client of cards, movements and stations, an area client over the
// warehouse's transport (DepoIstemciTemeli): reads under "/depo/…", writes that each carry an operation
// id in "X-Istek-Kimligi" (a fresh one unless the caller keeps one for a retry), and lenient
// records. Every failure is a DepoHata; a write whose answer was lost is never sent again by the
// client: its error tells the user to check the latest movements.
class DepoIstemci : public DepoIstemciTemeli {
public:
    static constexpr bool kOturumaAit = true;

    explicit DepoIstemci(Kapsayici &kapsayici) : DepoIstemciTemeli(kapsayici) {}
    explicit DepoIstemci(HttpClient &client) : DepoIstemciTemeli(client) {}

    // Product cards.
    QCoro::Task<QList<DepoKarti>> kartAra(QString q);
    // With a card id only "kart_id" is sent, else "q".
    QCoro::Task<KartCozumu> kartCoz(QString metin, std::optional<qint64> kartId = std::nullopt);
    QCoro::Task<UrunKartiDetayi> urunKarti(qint64 id);
    QCoro::Task<QString> kartDurumu(bool aktif, qint64 kartId, QString islemId = {});
    QCoro::Task<QString> kartBilgiKaydet(Json govde, QString islemId = {});
    QCoro::Task<QString> kartAyarlarKaydet(QString birimMaliyet, qint64 kartId, int kdvOrani, QString minStok,
                                           QString paraBirimi, QString islemId = {});
    QCoro::Task<QString> urunGorsel(std::optional<YuklenecekGorsel> gorsel, qint64 kartId, bool sil,
                                    QString islemId = {});
    // The new card's id and the server's message.
    QCoro::Task<std::pair<qint64, QString>> urunKaydet(Alanlar alanlar, YuklenecekGorseller gorseller,
                                                       QString islemId = {});
    // The warehouse's id.
    QCoro::Task<qint64> depoKaydet(Json govde, QString islemId = {});

    // Movements.
    QCoro::Task<HareketListesi> hareketler(HareketSorgusu sorgu);
    QCoro::Task<HareketSecenekleri> hareketSecenekleri();
    QCoro::Task<DepoHareketSonucu> hareketKaydet(Json govde, QString islemId = {});
    // The movement recorded under that operation id among the latest ones, none when the server
    // has none; throws when the server's rows do not say which operation made them.
    QCoro::Task<std::optional<DepoHareketSonucu>> hareketBul(QString islemId);
    QCoro::Task<IstasyonListeleri> istasyon();
    QCoro::Task<IdAd> projeKaydet(QString ad, QString islemId = {});
    QCoro::Task<IdAd> verilisYeriKaydet(QString ad, QString islemId = {});
    QCoro::Task<QList<CariSecenegi>> cariAra(QString q);
    QCoro::Task<QList<FaturaSecenegi>> faturaAra(QString q);
    // A line of an open transfer, which the barcode station adds as well (the transfers' client
    // reads it as KalemOzeti): the summary object of the answer. A line's quantity goes as "2.0";
    // modes "ekle", "ayarla", "sil".
    QCoro::Task<Json> transferKalemi(qint64 kartId, QString mod, qint64 transferId, double miktar,
                                     QString islemId = {});
    // That write's body, and the write of a body made so (a pending one sent again as it was).
    static Json transferKalemGovdesi(qint64 kartId, const QString &mod, qint64 transferId, double miktar);
    QCoro::Task<Json> transferKalemiGonder(Json govde, QString islemId);
    // Whether the transfer's history holds a line or status write under that operation id (none
    // when it holds none); throws when the server's detail does not say.
    QCoro::Task<bool> transferIslemiVar(qint64 transferId, QString islemId);
};

DepoIstemci &depoIstemciProvider(Kapsayici &kapsayici);

} // namespace tarvix

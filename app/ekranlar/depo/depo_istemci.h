#pragma once

#include "app/ekranlar/depo/depo_hareketi.h"
#include "app/ekranlar/depo/depo_istemci_temeli.h"
#include "app/ekranlar/depo/depo_karti.h"
#include "app/ekranlar/depo/hareket_sorgusu.h"
#include "app/ekranlar/depo/urun_sorgusu.h"
#include "app/ekranlar/depo/urunler/urun_listesi.h"
#include "app/kit/yuklenecek_gorsel.h"
#include "app/tarvix_shared/core/json.h"

#include <QHash>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>
#include <utility>

namespace tarvix {

class HttpClient;
class Kapsayici;
struct DovizOnizleme;
struct DovizSayfasi;
struct DovizSorgusu;
struct FiyatGecmisi;
struct FiyatGeriAlOnizleme;
struct FiyatKartBilgisi;
struct FiyatOnizleme;
struct FiyatSayfasi;
struct FiyatSonucu;
struct KalemOzeti;
struct SayimOkutma;
struct SayimSayfasi;
struct SayimSorgusu;
struct TransferDetayi;
struct TransferDurumSonucu;
struct TransferListesi;
struct ZimmetAramaSonucu;
struct ZimmetSayfasi;
struct ZimmetSorgusu;
struct ZimmetVerSonucu;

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
    QCoro::Task<IstasyonListeleri> istasyon();
    QCoro::Task<IdAd> projeKaydet(QString ad, QString islemId = {});
    QCoro::Task<IdAd> verilisYeriKaydet(QString ad, QString islemId = {});
    QCoro::Task<QList<CariSecenegi>> cariAra(QString q);
    QCoro::Task<QList<FaturaSecenegi>> faturaAra(QString q);

    // The product list (depo_istemci_urunler.cpp): a page ("partial" 1), the header (10 rows and
    // the header data), the matrix switch, and one product's stock pushed to one marketplace as
    // a form; the push gives the marketplace's new stock, none when the answer has none.
    QCoro::Task<UrunListesi> urunler(UrunSorgusu sorgu);
    QCoro::Task<UrunBasligi> urunBasligi();
    QCoro::Task<QString> pazaryeriMatrisi(bool acik, QString islemId = {});
    QCoro::Task<std::optional<qint64>> pazaryeriStokGonder(MatrisHucresi hucre, qint64 stok,
                                                           QString islemId = {});

    // Price agreements (fiyat/depo_istemci_fiyat.cpp). A change map goes out as JSON text under
    // "degisiklik"; an apply or undo keeps its operation id while its body is the same and its
    // outcome unknown, so sending it again can only bring back the first answer.
    QCoro::Task<FiyatOnizleme> fiyatOnizle(Json degisiklik);
    QCoro::Task<FiyatSonucu> fiyatUygula(Json degisiklik, QString imza = {},
                                         std::optional<qint64> onayAdet = std::nullopt);
    QCoro::Task<FiyatGeriAlOnizleme> fiyatGeriAlOnizle(qint64 islemId);
    QCoro::Task<FiyatSonucu> fiyatGeriAl(qint64 islemId, QString imza);
    QCoro::Task<FiyatSayfasi> fiyatSayfa();
    // "sayfa" only above 1.
    QCoro::Task<FiyatGecmisi> fiyatGecmis(int sayfa);
    QCoro::Task<FiyatKartBilgisi> fiyatKart(qint64 kartId);

    // Transfers between warehouses (transfer/depo_istemci_transfer.cpp). "durum" only when the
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
    QCoro::Task<TransferDurumSonucu> transferDurum(QString durum, qint64 id, bool onayli, QString islemId = {});

    // Assets handed to people (zimmet/depo_istemci_zimmet.cpp). Handing out is read whatever its
    // status: done, or "need_confirm" with what the warehouse holds ("mevcut") and what was asked
    // for ("istenen"); with negatifOnay the same body goes again with "negatif_onay" "1". A return
    // sends "iade_depo_id" only above 0 and the notes only when not empty; a holder's return gives
    // how many lines came back.
    QCoro::Task<ZimmetSayfasi> zimmetSayfasi(ZimmetSorgusu sorgu);
    QCoro::Task<ZimmetVerSonucu> zimmetVer(Json govde, bool negatifOnay = false, QString islemId = {});
    QCoro::Task<QString> zimmetIade(std::optional<qint64> iadeDepoId, qint64 zimmetId, QString notlar = {},
                                    QString islemId = {});
    QCoro::Task<qint64> zimmetKisiIade(QString kisiAnahtar, QString islemId = {});
    QCoro::Task<ZimmetAramaSonucu> zimmetAra(QString q);

    // Stock counts (sayim/depo_istemci_sayim.cpp). A line is refused as a result for the codes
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

    // Currency prices (doviz/depo_istemci_doviz.cpp). Each write sets settings or sends the
    // current prices, so a repeat does no harm; each gives the server's message, empty without one.
    QCoro::Task<DovizSayfasi> dovizSayfasi(DovizSorgusu sorgu);
    QCoro::Task<QString> dovizAyarKaydet(Json ayarlar);
    QCoro::Task<QString> dovizOtomatik(bool acik);
    QCoro::Task<QString> dovizFrenOnay();
    QCoro::Task<DovizOnizleme> dovizOnizle();
    QCoro::Task<QString> dovizGuncelle();
    QCoro::Task<QString> dovizKurYenile();

protected:
    // The price writes' transport: a lost answer is the history-check text (kind network, no
    // status); an answer's failure keeps its status and kind. With kalici the operation id stays
    // for the same body while the outcome is open.
    QCoro::Task<Json> gonderFiyat(QString yol, Json govde, bool kalici = false);

private:
    // path and body → the id of a write whose outcome is open; shared with the calls under way.
    std::shared_ptr<QHash<QString, QString>> fiyatIslemKimlikleri_ =
        std::make_shared<QHash<QString, QString>>();
};

DepoIstemci &depoIstemciProvider(Kapsayici &kapsayici);

} // namespace tarvix

#pragma once

#include "app/ekranlar/depo/depo_hareketi.h"
#include "app/ekranlar/depo/depo_karti.h"
#include "app/ekranlar/depo/hareket_sorgusu.h"
#include "app/ekranlar/depo/urun_sorgusu.h"
#include "app/ekranlar/depo/urunler/urun_listesi.h"
#include "app/kit/yuklenecek_gorsel.h"
#include "app/tarvix_shared/core/api/http_istek.h"
#include "app/tarvix_shared/core/json.h"

#include <QHash>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <exception>
#include <optional>
#include <utility>

namespace tarvix {

class ApiException;
class HttpClient;
class HttpHatasi;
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

// The warehouse module's client over the shared HTTP client: reads under "/depo/…", writes that
// each carry an operation id in "X-Istek-Kimligi" (a fresh one unless the caller keeps one for
// a retry), and lenient records. Every failure is an ApiException with a text fit to show. A
// write whose answer was lost is never sent again by the client: its error (kind network, no
// status) tells the user to check the latest movements.
class DepoIstemci {
public:
    static constexpr bool kOturumaAit = true;
    using Alanlar = QList<std::pair<QString, QString>>;

    static inline const QString kYanitsizYazma =
        QStringLiteral("Sunucudan yanıt alınamadı. Kaydın düşüp düşmediğini son hareketlerden kontrol edin.");
    static inline const QString kYanitsizHam =
        QStringLiteral("Sunucudan yanıt alınamadı. İşlemin geçip geçmediğini listeden kontrol edin.");

    explicit DepoIstemci(Kapsayici &kapsayici);
    explicit DepoIstemci(HttpClient &client) : client_(client) {}

    HttpClient &client() const { return client_; }

    // The error of a write's transport failure: without an answer the uncertain text above.
    static ApiException yazmaHatasi(const HttpHatasi &hata);
    // Whether a write's failure left its outcome unknown (no answer came).
    static bool belirsiz(const ApiException &hata);
    // The same for a caught failure of any kind (false for one that is no ApiException).
    static bool belirsiz(const std::exception_ptr &hata);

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
    static inline const QString kYanitsizFiyat = QStringLiteral(
        "Sunucudan yanıt alınamadı. Değişikliğin uygulanıp uygulanmadığını İşlem Geçmişi'nden kontrol edin.");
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
    // The price writes' transport: a lost answer is the history-check text above (kind network,
    // no status); an answer's failure keeps its status and kind. With kalici the operation id
    // stays for the same body until an answer comes.
    QCoro::Task<Json> gonderFiyat(QString yol, Json govde, bool kalici = false);

    // The transport: each returns the whole envelope accepted by unwrapOrThrow.
    QCoro::Task<Json> al(QString yol, Alanlar sorgu = {});
    // A JSON body, or a URL-encoded form.
    QCoro::Task<Json> gonder(QString yol, HttpGovde govde, QString islemId = {});
    // The answer object with "_kod" (its status, 0 without one) whatever its status or
    // "success"; a body that is no object throws "Sunucudan geçersiz yanıt alındı.".
    QCoro::Task<Json> gonderHam(QString yol, Json govde, QString islemId = {});
    // Multipart: the text fields in order, then each file under dosyaAlani; 180 s to send.
    QCoro::Task<Json> gonderDosyali(QString yol, Alanlar alanlar, QString dosyaAlani,
                                    YuklenecekGorseller dosyalar, QString islemId = {});

    // Limits every request of this client starts from (the shared client's when unset).
    HttpSureleri sureler_{};

private:
    HttpClient &client_;
    QHash<QString, QString> fiyatIslemKimlikleri_; // path and body → the id of a write not answered yet
};

DepoIstemci &depoIstemciProvider(Kapsayici &kapsayici);

} // namespace tarvix

#pragma once

#include "app/ekranlar/kafe/kafe_masa.h"
#include "app/ekranlar/kafe/kafe_menu.h"
#include "app/ekranlar/kafe/kafe_mutfak.h"
#include "app/ekranlar/kafe/kafe_veri.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>
#include <utility>

namespace tarvix {

class HttpClient;
class Kapsayici;

// A ticket write's answer together with the kitchen tickets it printed.
struct KafeAdisyonVeFisler {
    KafeAdisyon adisyon;
    QList<qint64> fisIdleri;
};

// The line body of kalemEkle and masaKalem.
struct KafeKalemGirdisi {
    qint64 menuUrunId = 0;
    double adet = 1;
    qint64 varyantId = 0;
    QList<qint64> opsiyonIdleri{};
    QString not_{};
};

// The cafe's one way to the server, over the module transport: GET and POST under "/kafe/",
// every reply through the envelope, every failure a KafeHata. Each write carries the caller's
// request id in the body ("istek_id") and the header "X-Istek-Kimligi"; an invalid id sends
// nothing. Holds no state of its own.
class KafeIstemci {
public:
    using Sorgu = QList<std::pair<QString, QString>>;
    static constexpr std::chrono::milliseconds kSure{20000};

    explicit KafeIstemci(Kapsayici &kapsayici);
    explicit KafeIstemci(HttpClient &client);

    // The module transport under the cafe's rules (its limits, "success" exactly true, its
    // readings), which the cafe's other clients share.
    static ModulAktarim::Ayar aktarimAyari();
    const ModulAktarim &aktarim() const { return aktarim_; }

    // ---- Reads ----
    QCoro::Task<KafeSalonlar> salonlar();
    QCoro::Task<KafeMenu> menu();
    QCoro::Task<KafeMenu> menuYonetim();
    QCoro::Task<KafeAdisyon> adisyon(qint64 adisyonId);
    QCoro::Task<KafeRev> rev();
    QCoro::Task<Json> ozet();
    QCoro::Task<KafeAyarlar> ayarlar();
    QCoro::Task<KafeQrAyarlar> qrAyarlar();
    // The maps of "kodlar".
    QCoro::Task<QList<Json>> qrKodlar();
    // The data of the QR order queue.
    QCoro::Task<Json> qrKuyruk();
    QCoro::Task<KafeMutfakListesi> mutfak(QString rev, KafeEkran ekran = KafeEkran::tumu);
    QCoro::Task<KafeYaziciListesi> yazicilar(QString cihazUid);
    // The recipe line maps.
    QCoro::Task<QList<Json>> recete(qint64 menuUrunId);
    // sure: the receive limit, the client's own when none.
    QCoro::Task<Json> hamAl(QString yol, Sorgu sorgu = {},
                            std::optional<std::chrono::milliseconds> sure = {});

    // ---- Ticket writes ----
    QCoro::Task<KafeAdisyon> kalemEkle(qint64 adisyonId, QString istekId, KafeKalemGirdisi kalem);
    QCoro::Task<KafeAdisyon> masaKalem(qint64 masaId, QString istekId, KafeKalemGirdisi kalem);
    QCoro::Task<KafeAdisyon> kalemAdet(qint64 kalemId, QString istekId, double adet);
    QCoro::Task<KafeAdisyon> kalemIptal(qint64 kalemId, QString istekId, QString sebep,
                                        std::optional<double> adet = std::nullopt);
    QCoro::Task<KafeAdisyon> kalemIkram(qint64 kalemId, QString istekId);
    QCoro::Task<KafeAdisyon> indirim(qint64 adisyonId, QString istekId, std::optional<double> tutar,
                                     std::optional<double> oran, QString sebep);
    QCoro::Task<KafeAdisyon> misafir(qint64 adisyonId, qint64 misafir, QString istekId);
    QCoro::Task<KafeAdisyon> tasi(qint64 adisyonId, qint64 hedefMasaId, QString istekId);
    QCoro::Task<KafeAdisyon> birlestir(qint64 adisyonId, qint64 kaynakMasaId, QString istekId);
    QCoro::Task<> adisyonIptal(qint64 adisyonId, QString sebep, QString istekId);
    QCoro::Task<KafeAdisyonVeFisler> mutfagaGonder(qint64 adisyonId, QString istekId);
    // The close with the payment body; uncertain when the answer names neither payment nor sale.
    QCoro::Task<KafeKapatSonucu> kapatHam(qint64 adisyonId, Json govde, QString istekId);

    // ---- Other writes ----
    QCoro::Task<Json> kasaOturumuKapat(QString istekId, QString not_, double sayilanNakit);
    QCoro::Task<Json> hamYaz(QString yol, QString istekId);
    QCoro::Task<KafeAyarlar> ayarKaydet(QString istekId, std::optional<qint64> kasaId,
                                        bool kasaOlustur = false, QString kasaAdi = {});
    QCoro::Task<KafeQrAyarlar> qrAyarKaydet(Json degisenler, QString istekId);
    QCoro::Task<> qrKodDurum(qint64 kodId, QString durum, QString istekId);
    QCoro::Task<> qrKodYenile(qint64 kodId, QString istekId);
    QCoro::Task<> fisDurum(qint64 fisId, KafeKalemDurumu durum, QString istekId);
    QCoro::Task<> kalemDurum(qint64 kalemId, KafeKalemDurumu durum, QString istekId);
    QCoro::Task<> fisTekrar(qint64 fisId, QString istekId);
    QCoro::Task<> fisBasildi(qint64 fisId, QString cihazUid);
    // The next kitchen ticket to print, or none.
    QCoro::Task<std::optional<KafeMutfakFisi>> fisAl(QString cihazUid, qint64 fisId = 0);
    QCoro::Task<KafeYaziciListesi> yaziciAta(bool ata, QString cihazAdi, QString cihazUid,
                                             KafeIstasyon istasyon, QString istekId);
    QCoro::Task<KafeUrun> urunKaydet(Json govde, std::optional<qint64> urunId, QString istekId);
    QCoro::Task<KafeKategori> kategoriKaydet(Json govde, std::optional<qint64> kategoriId, QString istekId);
    // Each line map holds "stok_kart_id", "miktar", "birim", "fire_orani", "opsiyonel".
    QCoro::Task<QList<Json>> receteKaydet(qint64 menuUrunId, QList<Json> satirlar, QString istekId);
    QCoro::Task<QString> gorselYukle(qint64 menuUrunId, QString dosyaAdi, QByteArray veri, QString istekId);

    // ---- Menu, QR and hall writes ----
    QCoro::Task<> sirala(QString tur, QList<qint64> idler, QString istekId);
    QCoro::Task<> kategoriSil(qint64 kategoriId, QString istekId);
    QCoro::Task<> urunDurum(qint64 urunId, std::optional<bool> aktif, std::optional<bool> qrGoster,
                            QString istekId);
    QCoro::Task<> urunSil(qint64 urunId, QString istekId);
    QCoro::Task<> qrCagriDurum(qint64 cagriId, QString istekId, bool kapat);
    QCoro::Task<> qrReddet(qint64 siparisId, QString sebep, QString istekId);
    QCoro::Task<KafeAdisyonVeFisler> qrOnayla(qint64 siparisId, QString istekId, bool mutfaga);
    QCoro::Task<KafeSalon> salonKaydet(QString aciklama, QString ad, std::optional<qint64> salonId,
                                       QString istekId, std::optional<qint64> sira = std::nullopt);
    QCoro::Task<> salonSil(qint64 salonId, QString istekId);
    QCoro::Task<> masaSil(qint64 masaId, QString istekId);
    QCoro::Task<KafeMasa> masaKaydet(QString ad, std::optional<qint64> masaId, QString istekId,
                                     qint64 kapasite, QString kod, qint64 salonId);
    QCoro::Task<QList<KafeMasa>> masaToplu(qint64 adet, qint64 baslangic, QString istekId, qint64 kapasite,
                                           QString onek, qint64 salonId);

    // ---- The envelope ----
    // The envelope map, or throws the KafeHata of the reply.
    static Json zarf(int durum, const Json &govde, bool yazma = false);
    // The envelope's "data" as a map; empty when missing or no map.
    static Json veri(const Json &zarf);

private:
    QCoro::Task<Json> al(QString yol, Sorgu sorgu = {}, std::optional<std::chrono::milliseconds> sure = {});
    // al, its data read as the record T.
    template <class T>
    QCoro::Task<T> kayitAl(QString yol, Sorgu sorgu = {}, std::optional<std::chrono::milliseconds> sure = {});
    QCoro::Task<Json> yaz(QString yol, Json govde, QString istekId,
                          std::optional<std::chrono::milliseconds> sure = {});
    QCoro::Task<Json> yazCokParca(QString yol, HttpCokParca form, QString istekId,
                                  std::optional<std::chrono::milliseconds> sure);
    // Sends a write under its id, refused before any request when the id is invalid.
    QCoro::Task<Json> yazGovde(QString yol, HttpGovde govde, QString istekId,
                               std::optional<std::chrono::milliseconds> sure);
    QCoro::Task<KafeAdisyon> adisyonYaz(QString yol, Json govde, QString istekId);

    ModulAktarim aktarim_;
};

KafeIstemci &kafeIstemciProvider(Kapsayici &kapsayici);

} // namespace tarvix

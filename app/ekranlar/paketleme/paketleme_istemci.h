#pragma once

#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/ekranlar/paketleme/pk_arsiv.h"
#include "app/ekranlar/ortak/musteri_gecmisi.h"
#include "app/ekranlar/paketleme/pk_kayitlar.h"
#include "app/ekranlar/paketleme/pk_paketlenecek.h"
#include "app/ekranlar/paketleme/pk_video.h"
#include "app/ekranlar/paketleme/pk_video_adresi.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QByteArray>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>

namespace tarvix {

class HttpClient;
class Kapsayici;

// The given company settings of a save; an unset one is not sent.
struct PaketlemeAyarDegisimi {
    std::optional<bool> kameraKayit{};
    std::optional<qint64> kotaGb{};
    std::optional<bool> otoIslemeAl{};
    std::optional<bool> tekrarMusteri{};
    std::optional<bool> urunDogrulama{};
    std::optional<qint64> videoSaklamaGun{};
};

// The one client of the packing station's "/paketleme/" paths, over the module transport. Every
// failure is thrown as PaketlemeHata; a write ("X-Istek-Kimligi" on each) whose outcome is not
// known is marked belirsiz and never sent again here: the caller decides (the upload queue alone
// retries, reopening its video under the same client reference).
class PaketlemeIstemci {
public:
    static constexpr bool kOturumaAit = true;
    static inline const QString kBulunamadi = QStringLiteral("Bu barkodla eşleşen sipariş bulunamadı.");
    static inline const QString kZatenPaketli = QStringLiteral("Bu sipariş zaten paketlenmiş.");

    // The stored sign-in token, or none; only the video player's direct stream asks for it.
    using TokenOkuyucu = std::function<QCoro::Task<std::optional<QString>>()>;
    static inline const QString kVideoAdresiYok = QStringLiteral("Sunucu video adresi vermedi.");
    static inline const QString kOturumYok =
        QStringLiteral("Oturum bilgisi okunamadı; videoyu açmak için yeniden giriş yapın.");

    explicit PaketlemeIstemci(Kapsayici &kapsayici);
    explicit PaketlemeIstemci(HttpClient &client, TokenOkuyucu tokenOku = {});

    // "https://<API host>/api/mobile" (or the test server's), as the shared client sends to.
    QUrl apiTaban() const;

    QCoro::Task<PaketlemeOzet> ozet();
    QCoro::Task<SiparisBulSonucu> siparisBul(QString kod);
    // yeniden: the order is packed again after the user confirmed it.
    QCoro::Task<BaslatSonucu> baslat(PaketlemeSiparis siparis, QString kod, bool yeniden);
    QCoro::Task<UrunOkutSonucu> urunOkut(qint64 kayitId, QString barkod, QList<PaketlemeKalem> kalemler);
    QCoro::Task<BitirSonucu> bitir(qint64 kayitId);
    QCoro::Task<> rafaKoy(PaketlemeSiparis siparis, QString kod);
    // neden: "urun_bulunamadi", "stok_hazir_degil" or "diger" (anything else is sent as "diger").
    QCoro::Task<QString> sorun(qint64 kayitId, QString neden, QString not_);

    QCoro::Task<PaketlemeAyarlari> ayarKaydet(PaketlemeAyarDegisimi degisim);

    QCoro::Task<PkKayitSayfasi> kayitlar(PkKayitSorgusu sorgu);
    QCoro::Task<PaketlemeKaydi> kayit(qint64 id);
    QCoro::Task<bool> videoKoru(qint64 videoId, bool koru);

    // A time-limited address of a part (no headers); refused unless videoAdresiKabul allows it.
    QCoro::Task<VideoAdresi> videoUrl(qint64 videoId);
    // videoUrl for a part, falling back to the direct stream where the server lacks that route;
    // a record's older recording (videoId 0) always plays from the direct stream, whose headers
    // carry the session's token.
    QCoro::Task<VideoAdresi> videoKaynagi(qint64 kayitId, qint64 videoId);

    QCoro::Task<PaketlenecekListesi> paketlenecekler();
    // The buyer's earlier orders (same name, same delivery address) over all marketplaces.
    QCoro::Task<MusteriGecmisi> musteriGecmisi(QString kanal, QString siparisNo);

    QCoro::Task<VideoBaslatSonucu> videoBaslat(qint64 kayitId, QString cozunurluk, QString ref,
                                               QString kamera);
    QCoro::Task<ParcaSonucu> videoParca(qint64 videoId, qint64 offset, QByteArray bayt);
    QCoro::Task<VideoBitirSonucu> videoBitir(qint64 videoId, QString cozunurluk, QString sha256,
                                             qint64 sureSn, qint64 toplamBoyut);

    // The bodies as they go, for tests and the controller.
    static Json baslatGovdesi(const PaketlemeSiparis &siparis, const QString &kod, bool yeniden);
    static Json rafaKoyGovdesi(const PaketlemeSiparis &siparis, const QString &kod);
    static Json sorunGovdesi(qint64 kayitId, const QString &neden, const QString &not_);
    static Json ayarGovdesi(const PaketlemeAyarDegisimi &degisim);
    static Json videoBaslatGovdesi(qint64 kayitId, const QString &cozunurluk, const QString &ref,
                                   const QString &kamera);
    static Json videoBitirGovdesi(qint64 videoId, const QString &cozunurluk, const QString &sha256,
                                  qint64 sureSn, qint64 toplamBoyut);

    // The envelope check: the data object, or the answer's own fields when "data" is no object.
    static Json veri(const HttpYanit &yanit, bool yazma);

private:
    using Sorgu = QList<std::pair<QString, QString>>;
    using Sure = std::optional<std::chrono::milliseconds>;

    QCoro::Task<HttpYanit> gonder(QByteArray yontem, QString yol, HttpGovde govde, Sorgu sorgu, Sure zaman);
    // A GET, and a POST of that body (a JSON object or a multipart form); unset limits as gonder's.
    QCoro::Task<HttpYanit> oku(QString yol, Sorgu sorgu = Sorgu(), Sure zaman = std::nullopt);
    QCoro::Task<HttpYanit> yaz(QString yol, HttpGovde govde, Sure zaman = std::nullopt);

    ModulAktarim aktarim_;
    TokenOkuyucu tokenOku_;
};

} // namespace tarvix

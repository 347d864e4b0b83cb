#pragma once

#include "app/tarvix_shared/features/fiyat_yonetimi/toplu_fiyat_models.h"

#include <QList>
#include <QSet>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace tarvix {

class HttpClient;
class Kapsayici;
struct HttpYanit;

// One product's new common price.
struct FiyatKalemi {
    double fiyat = 0;
    qint64 urunId = 0;
    bool operator==(const FiyatKalemi &) const = default;
};

// The bulk price reads and writes over the shared HTTP client, one per session
// (Kapsayici::al<TopluFiyatRepository>, a new client gives a new one). Stateless. Every failure
// throws ApiException: no answer with the operation's own fallback text, a refused envelope as
// the server says.
class TopluFiyatRepository {
public:
    static inline const QString kListeAlinamadi = QStringLiteral("Fiyat listesi alınamadı.");
    static inline const QString kListeCozulemedi = QStringLiteral("Fiyat listesi çözülemedi.");
    static inline const QString kGonderilemedi = QStringLiteral("Fiyatlar gönderilemedi.");
    static inline const QString kAyarKaydedilemedi = QStringLiteral("Ayar kaydedilemedi.");
    static inline const QString kSiteAlinamadi = QStringLiteral("Site fiyatları alınamadı.");
    static inline const QString kBeklenmeyen = QStringLiteral("Sunucudan beklenmeyen yanıt alındı.");
    static inline const QString kListeYolu = QStringLiteral("/fiyat-yonetimi/liste");
    static inline const QString kTopluYolu = QStringLiteral("/fiyat-yonetimi/toplu");
    static inline const QString kAyarYolu = QStringLiteral("/fiyat-yonetimi/ayar");
    static inline const QString kWebTazeleYolu = QStringLiteral("/fiyat-yonetimi/web-tazele");
    static constexpr int kSayfaAdedi = 20;
    // Made with the session's container, so a new sign-in (and its client) gets a new one.
    static constexpr bool kOturumaAit = true;

    explicit TopluFiyatRepository(Kapsayici &kapsayici);
    explicit TopluFiyatRepository(HttpClient &client) : client_(client) {}

    // filtre: "", "farkli", "zarar" or "maliyetsiz".
    QCoro::Task<FiyatListe> liste(QString filtre, QString arama, int sayfa);
    // Queues the prices. istekKimligi goes as "X-Istek-Kimligi": the same one while the same set
    // is sent again after a lost answer, so the server queues it once.
    QCoro::Task<TopluSonuc> gonder(QList<FiyatKalemi> kalemler, QSet<qint64> webUrunleri,
                                   QString istekKimligi);
    QCoro::Task<void> ayarKaydet(QString kod, std::optional<double> komisyon, std::optional<double> kargo,
                                 QString istekKimligi);
    // Waits up to 180 s for the server to re-read the site's prices; zorla also when they are fresh.
    QCoro::Task<FiyatTazelemeSonucu> webTazele(bool zorla);

    // The body of a bulk send and the reading of its answer, for a caller that sends it on its own
    // write flow: a refused send whose "data" holds "sonuclar" still gives its results.
    static Json topluGovdesi(const QList<FiyatKalemi> &kalemler, const QSet<qint64> &webUrunleri);
    static TopluSonuc topluYanitiOku(const HttpYanit &yanit);
    static Json ayarGovdesi(const QString &kod, std::optional<double> komisyon, std::optional<double> kargo);

private:
    HttpClient &client_;
};

} // namespace tarvix

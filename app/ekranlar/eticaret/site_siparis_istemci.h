#pragma once

// The web store order client (per session, ssIstemciProvider) over the module transport: the
// month panel, one order's detail, and the re-shipment and shipping-expense writes under
// "/eticaret/site-yg/". Every failure is an EtHata; a refused right joins the session's
// YetkiReddi under its key before it is thrown. Each write carries the request id it is given in
// "X-Istek-Kimligi"; nothing is sent twice by the client. The cached reads that screens watch
// (ssPanelProvider, ssDetayProvider) do not retry and keep the old value while they reload.

#include "app/ekranlar/eticaret/site_siparis_veri.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/tarvix_shared/core/json_fwd.h"
#include "app/tarvix_shared/core/providers/oturum_saglayicisi.h"

#include <QMap>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace tarvix {

class HttpClient;
class Kapsayici;

// The store's request id of a write: "ss-", the time in base 36 and 12 random characters.
QString ssKimlikUret();

// The path and transport both order clients share.
class EtAktarim {
public:
    using ReddiBildir = std::function<void(const QString &anahtar)>;

    EtAktarim(HttpClient &istemci, ReddiBildir reddiBildir);

    // GET, the accepted envelope.
    QCoro::Task<Json> al(QString yol, QList<std::pair<QString, QString>> sorgu = {}) const;
    // GET, the answer whatever its status (a failure without one is thrown).
    QCoro::Task<HttpYanit> ham(QString yol, QList<std::pair<QString, QString>> sorgu) const;
    // POST of a JSON body under the request id, the accepted envelope.
    QCoro::Task<Json> gonder(QString yol, Json govde, QString kimlik) const;
    // Any request, the answer whatever its status (a failure without one is thrown).
    QCoro::Task<HttpYanit> hamIstek(ModulIstegi istek) const;
    [[noreturn]] void reddet(const HttpYanit &yanit, const ModulIstegi &istek) const;
    // Any request, the accepted envelope (a form post of stock synchronisation, its own limits).
    QCoro::Task<Json> zarf(ModulIstegi istek) const;
    // The failure of an answer that was not accepted.
    [[noreturn]] void reddet(const HttpYanit &yanit, QString yol) const;

    // "/eticaret/siparis/" + the number as one percent-encoded path segment.
    static QString siparisYolu(const QString &no);
    // The right a failed request named: every order route is "ecommerce.view" to read and
    // "ecommerce.edit" to write.
    static QString yetenekIcin(const QString &yontem);

private:
    ModulAktarim aktarim_;
};

// The manual shipping data of a re-shipment, texts as typed.
struct SsElleKargo {
    QString firma{};
    QString takip{};
    QString bedel{};
};

class SsIstemci {
public:
    static constexpr bool kOturumaAit = true;

    explicit SsIstemci(Kapsayici &oturum);
    SsIstemci(HttpClient &istemci, EtAktarim::ReddiBildir reddiBildir);

    // The month panel; a panel whose "ayarli" says the store is not set up is the empty panel,
    // whatever the envelope says.
    QCoro::Task<SsPanel> panel(SsPanelSorgu sorgu) const;
    QCoro::Task<SsDetay> detay(QString no) const;

    // The write bodies, keys in the server's order.
    static Json ygOlusturGovdesi(const QString &no, const QMap<qint64, qint64> &secim, const QString &sebep,
                                 const QString &aciklama, const std::optional<SsElleKargo> &elle);
    static Json ygElleGovdesi(qint64 id, const SsElleKargo &elle);
    static Json ygDurumGovdesi(qint64 id, const QString &durum, bool sms, bool eposta, bool bildirim);
    static Json giderKaydetGovdesi(const QString &no, const QString &tutar, const QString &aciklama,
                                   const QString &firma);

    // Each write sends a body made above under the request id; the envelope comes back.
    QCoro::Task<Json> ygOlustur(Json govde, QString kimlik) const;
    QCoro::Task<Json> ygElle(Json govde, QString kimlik) const;
    // The text "bildirim" of the answer's data.
    QCoro::Task<QString> ygDurum(Json govde, QString kimlik) const;
    QCoro::Task<Json> ygIptal(qint64 id, QString kimlik) const;
    QCoro::Task<Json> giderKaydet(Json govde, QString kimlik) const;
    QCoro::Task<Json> giderSil(QString no, QString kimlik) const;

    const EtAktarim &aktarim() const { return aktarim_; }

private:
    EtAktarim aktarim_;
};

SsIstemci &ssIstemciProvider(Kapsayici &oturum);

TARVIX_OTURUM_SAGLAYICISI(SsPanelSaglayici, ssPanelProvider, SaglayiciAilesi<SsPanelSorgu, SsPanel>);

TARVIX_OTURUM_SAGLAYICISI(SsDetaySaglayici, ssDetayProvider, SaglayiciAilesi<QString, SsDetay>);

} // namespace tarvix

#pragma once

#include "app/tarvix_shared/core/json_fwd.h"
#include "app/yazdirma/oto/baski_kayitlari.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

namespace tarvix {

class HttpClient;
class Kapsayici;
struct HttpIstek;

// The answer of a failure report: the attempts the server has counted, the order's state there,
// and whether it has given the order up.
struct BaskiHataYaniti {
    qint64 deneme = 0;
    QString durum{};
    bool kalici = false;
};

// The thin client of the automatic label printing endpoints ("/etiket-baski/…"). It sends what
// the caller gives, checks the envelope and throws every failure as a BaskiHata; nothing is
// retried here. A refusal of the user's right goes to the reporter, which the session's client
// hands to the refused-rights set.
class BaskiIstemci {
public:
    static constexpr bool kOturumaAit = true;
    using Bildirici = std::function<void(const QString &yetenek)>;

    explicit BaskiIstemci(Kapsayici &oturum);
    explicit BaskiIstemci(HttpClient &client, Bildirici bildirici = {});

    QCoro::Task<BekleyenListe> bekleyenler(QString cihaz = {});
    QCoro::Task<EtiketIsi> al(QString kanal, QString siparisNo, QString cihaz);
    QCoro::Task<> basildi(QString kanal, QString siparisNo, QString cihaz = {});
    QCoro::Task<BaskiHataYaniti> hata(QString kanal, QString siparisNo, QString mesaj, QString cihaz = {});
    QCoro::Task<qint64> atla(QList<BekleyenSiparis> siparisler);
    QCoro::Task<> tekrar(QString kanal, QString siparisNo);
    QCoro::Task<QList<BaskiGecmisSatiri>> gecmis();
    QCoro::Task<BaskiAyarlari> ayarlar(QString cihaz = {});
    QCoro::Task<BaskiAyarlari> ayarKaydet(std::optional<bool> aktif = {},
                                          std::optional<QList<QString>> kanallar = {},
                                          std::optional<int> geriGun = {});
    QCoro::Task<BaskiAyarlari> cihazAta(QString cihaz, QString cihazAdi);
    QCoro::Task<BaskiAyarlari> cihazBirak();

    // The right a refusal of this call stands for.
    static QString yetenekIcin(const QString &yol, const QString &yontem);

private:
    using Sorgu = QList<std::pair<QString, QString>>;

    QCoro::Task<Json> getir(QString yol, Sorgu sorgu);
    QCoro::Task<Json> yaz(QString yol, Json govde,
                          std::chrono::milliseconds zaman = std::chrono::seconds(30));
    // Sends a read or a write and hands back the envelope's data; every failure is thrown as a
    // BaskiHata, a refused right reported first.
    QCoro::Task<Json> gonder(HttpIstek istek, bool yazma);
    void bildir(const QString &yol, const QString &yontem, bool reddedildi) const;

    HttpClient &client_;
    Bildirici bildirici_;
};

// The three rights of automatic printing.
struct BaskiYetki {
    bool gorebilir = false;         // "orders.view"
    bool duzenleyebilir = false;    // "orders.edit"
    bool otomatikBasabilir = false; // "orders.auto_print"
    bool operator==(const BaskiYetki &) const = default;
};

BaskiIstemci &baskiIstemciProvider(Kapsayici &oturum);
// The signed-in user's rights less those the session's YetkiReddi holds; all false when nobody
// is signed in.
BaskiYetki baskiYetkiProvider(Kapsayici &oturum);

} // namespace tarvix

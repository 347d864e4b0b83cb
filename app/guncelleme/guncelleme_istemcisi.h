#pragma once

#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>

class QIODevice;
class QNetworkAccessManager;
class QNetworkReply;

namespace tarvix {

// One GET of the update service's client.
struct GuncellemeIstegi {
    QUrl adres;
    QByteArray kabul = QByteArrayLiteral("application/json");
    std::chrono::milliseconds baglanti{12000};
    std::chrono::milliseconds alim{20000}; // longest silence while the answer arrives
    qint64 enFazlaBayt = 1024 * 1024;
    QIODevice *hedef = nullptr;                   // set: the body goes here, not into govde
    std::function<void(qint64, qint64)> ilerleme; // received, total (-1 when unknown)
};

struct GuncellemeIstemciYaniti {
    int durum = 0;         // the HTTP status; 0 when none came
    bool basarili = false; // a 2xx answer came in whole, within the limits
    QByteArray govde;
};

// The update service's own client: no token, no desktop-version header, nothing of the signed-in
// session. It goes only to the allowed update hosts (https, plain http to this computer only),
// and follows a redirect only to such an address. Only a 2xx answer counts as success.
class GuncellemeIstemcisi : public QObject {
    Q_OBJECT
public:
    explicit GuncellemeIstemcisi(QStringList hostlar, QObject *ust = nullptr);
    ~GuncellemeIstemcisi() override;

    const QStringList &hostlar() const { return hostlar_; }
    // Never throws.
    QCoro::Task<GuncellemeIstemciYaniti> getir(GuncellemeIstegi istek);

private:
    QNetworkAccessManager *ag_;
    QStringList hostlar_;
    QSet<QNetworkReply *> yanitlar_;
    bool kapaniyor_ = false;
};

} // namespace tarvix

#pragma once

#include "app/bildirim/pazaryeri/py_bildirim.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <utility>

namespace tarvix {

class HttpClient;
class Kapsayici;

// The thin client of the company's marketplace alert list, "/notifications". It keeps nothing
// between calls; every call throws PyHata when it fails, and a read of several pages that fails
// half way gives nothing.
class PyIstemci {
public:
    static constexpr int kOkunmamisSayfaSiniri = 3;
    static constexpr int kImlecIstekSiniri = 5;
    static constexpr int kSayfaSiniri = 50;
    static constexpr int kVarsayilanSayfaBoyu = 20;
    static constexpr int kIstenenAdet = 50;

    explicit PyIstemci(Kapsayici &kapsayici);
    explicit PyIstemci(HttpClient &client);

    // Unread orders and questions not older than sinir, newest first, from at most 3 pages.
    QCoro::Task<PyOkunmamislar> okunmamislar(QDateTime sinir);
    // Unread orders and questions with an id above sonId, ascending, and the watermark to keep.
    // Works with both kinds of server: the one that pages by a cursor ("sonra_id" in its answer)
    // and the one that serves plain pages, newest first.
    QCoro::Task<PyYanit> yeniler(qint64 sonId);
    // The highest id of the first page of all alerts, read or not; 0 when it is empty.
    QCoro::Task<qint64> sonId();
    // Marks one alert read; one the server no longer has counts as done.
    QCoro::Task<> okundu(qint64 id);

private:
    using Sorgu = QList<std::pair<QString, QString>>;

    QCoro::Task<Json> al(Sorgu sorgu);

    HttpClient &client_;
};

PyIstemci &pyIstemciProvider(Kapsayici &kapsayici);

} // namespace tarvix

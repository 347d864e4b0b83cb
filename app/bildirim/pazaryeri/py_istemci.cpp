/*
 * Reads the alert list page by page and marks single alerts read. The reads go through al, which
 * checks the answer's envelope and returns its data object or throws; ogeler then leaves out
 * unusable items. Paged reads gather into locals and return them after the loop, so an error on a
 * later page discards what came before. The watermark from yeniler is the sonId for the next call,
 * and sonId can supply a first one.
 */
#include "app/bildirim/pazaryeri/py_istemci.h"

#include "app/bildirim/pazaryeri/py_hata.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QDebug>
#include <QSet>

#include <algorithm>
#include <map>

namespace tarvix {

namespace {

const QString kYol = QStringLiteral("/notifications");
const QString kTurler = PyBildirim::kSiparis + QLatin1Char(',') + PyBildirim::kSoru;

// The page's alerts: object items of "items" with an id of at least 1.
QList<PyBildirim> ogeler(const Json &veri) {
    QList<PyBildirim> sonuc;
    const Json &liste = azAlan(veri, "items");
    if (!liste.is_array())
        return sonuc;
    for (const Json &oge : liste) {
        if (!oge.is_object())
            continue;
        PyBildirim b = PyBildirim::fromJson(oge);
        if (b.id >= 1)
            sonuc << std::move(b);
    }
    return sonuc;
}

// A page shorter than this size is taken as the last one, so the server's own figure counts, not
// the number asked for: 20 items with per_page 20 are a full page even when 50 were requested.
qint64 sayfaBoyu(const Json &veri) {
    const qint64 boy = azI(azAlan(veri, "per_page"));
    return boy < 1 ? PyIstemci::kVarsayilanSayfaBoyu : boy;
}

} // namespace

PyIstemci::PyIstemci(Kapsayici &kapsayici) : PyIstemci(kapsayici.al<HttpClient>()) {}

PyIstemci::PyIstemci(HttpClient &client) : client_(client) {}

QCoro::Task<Json> PyIstemci::al(Sorgu sorgu) {
    HttpIstek istek{.yol = kYol, .sorgu = std::move(sorgu)};
    HttpYanit yanit;
    try {
        yanit = co_await client_.gonder(std::move(istek));
    } catch (const HttpHatasi &hata) {
        throw PyHata::aktarimdan(hata, PyHata::kOkumaYedegi);
    }
    const Json &govde = yanit.govde;
    if (yanit.durum == 200 && govde.is_object()) {
        const Json &basari = azAlan(govde, "success");
        const Json &veri = azAlan(govde, "data");
        // Only an explicit false in "success" refuses the answer; a missing or non-boolean value
        // passes as long as "data" is an object.
        if (!(basari.is_boolean() && !basari.get<bool>()) && veri.is_object()) {
            // Copied because veri points into yanit, which ends with this coroutine.
            Json sonuc = veri;
            co_return sonuc;
        }
    }
    throw PyHata::okumadan(yanit);
}

QCoro::Task<PyOkunmamislar> PyIstemci::okunmamislar(QDateTime sinir) {
    PyOkunmamislar sonuc;
    QSet<qint64> alinan;
    for (int sayfa = 1;; ++sayfa) {
        // Three full pages without an alert older than sinir lead here: the fourth is not
        // requested and the result is marked incomplete.
        if (sayfa > kOkunmamisSayfaSiniri) {
            sonuc.tam = false;
            break;
        }
        Sorgu sorgu{{QStringLiteral("unread"), QStringLiteral("1")},
                    {QStringLiteral("sayfa"), QString::number(sayfa)},
                    {QStringLiteral("tur"), kTurler}};
        const Json veri = co_await al(std::move(sorgu));
        const QList<PyBildirim> sayfadakiler = ogeler(veri);
        bool eskiVar = false;
        for (const PyBildirim &b : sayfadakiler) {
            // Taken before the filters, so old, read and unknown alerts count too. 0 can mean
            // "none yet" because ogeler admits ids from 1 up.
            sonuc.enKucukId = sonuc.enKucukId == 0 ? b.id : std::min(sonuc.enKucukId, b.id);
            // An old alert stops the paging after this page, but the rest of the page is still
            // examined. One whose date does not read is not treated as old.
            if (const std::optional<QDateTime> zaman = b.zaman(); zaman && *zaman < sinir) {
                eskiVar = true;
                continue;
            }
            // An alert arriving between two requests can push an item onto the next page; alinan
            // keeps it from being listed twice.
            if (b.okunmus || !b.bilinenTur() || alinan.contains(b.id))
                continue;
            alinan.insert(b.id);
            sonuc.bildirimler << b;
        }
        sonuc.tam = true;
        if (eskiVar || sayfadakiler.size() < sayfaBoyu(veri))
            break;
    }
    std::stable_sort(sonuc.bildirimler.begin(), sonuc.bildirimler.end(),
                     [](const PyBildirim &a, const PyBildirim &b) { return a.id > b.id; });
    co_return sonuc;
}

// The first request suits both kinds of server, carrying page 1 and the cursor together. Once an
// answer contains "sonra_id", the page stays 1, the cursor moves and the request limit falls from
// 50 to 5. The map keeps one alert per id and yields them in ascending order.
QCoro::Task<PyYanit> PyIstemci::yeniler(qint64 sonId) {
    std::map<qint64, PyBildirim> bulunan;
    qint64 imlec = sonId;
    qint64 filigran = sonId;
    bool imlecBicimi = false;
    for (int sayac = 1; sayac <= (imlecBicimi ? kImlecIstekSiniri : kSayfaSiniri); ++sayac) {
        Sorgu sorgu{{QStringLiteral("unread"), QStringLiteral("1")},
                    {QStringLiteral("sayfa"), QString::number(imlecBicimi ? 1 : sayac)},
                    {QStringLiteral("sonra_id"), QString::number(imlec)},
                    {QStringLiteral("tur"), kTurler},
                    {QStringLiteral("adet"), QString::number(kIstenenAdet)}};
        const Json veri = co_await al(std::move(sorgu));
        const QList<PyBildirim> sayfadakiler = ogeler(veri);
        if (veri.contains("sonra_id")) {
            // The next cursor is the highest of the current one, "son_id" and the page's ids, so
            // it cannot go back: cursor 100, "son_id" 140 and a highest id of 130 give 140.
            qint64 sonraki = std::max(imlec, azI(azAlan(veri, "son_id")));
            for (const PyBildirim &b : sayfadakiler) {
                if (b.id > sonId)
                    bulunan.insert_or_assign(b.id, b);
                sonraki = std::max(sonraki, b.id);
            }
            filigran = std::max(filigran, sonraki);
            const Json &daha = azAlan(veri, "daha_var");
            // A cursor that did not move would repeat the same request, so the loop ends even if
            // the server reports more.
            if (!(daha.is_boolean() && daha.get<bool>()) || sonraki <= imlec)
                break;
            imlecBicimi = true;
            imlec = sonraki;
        } else {
            // Plain pages come newest first, so one with nothing above sonId ends the search. A
            // read alert above it is not collected, yet it keeps the paging going and raises the
            // watermark.
            bool yeniVar = false;
            for (const PyBildirim &b : sayfadakiler) {
                if (b.id <= sonId)
                    continue;
                if (!b.okunmus)
                    bulunan.insert_or_assign(b.id, b);
                yeniVar = true;
                filigran = std::max(filigran, b.id);
            }
            if (!yeniVar || sayfadakiler.size() < sayfaBoyu(veri))
                break;
            if (sayac == kSayfaSiniri)
                qDebug().noquote() << QStringLiteral(
                    "[pazaryeri-bildirim] eski sunucu: 50 sayfa yeni bildirim — daha eskileri atlandı "
                    "(sunucu paketi yayınlanmalı)");
        }
    }
    PyYanit sonuc;
    sonuc.sonraId = filigran;
    // Unknown kinds are dropped only here, after raising the watermark, so the next call starts
    // beyond them.
    for (const auto &[id, b] : bulunan)
        if (b.bilinenTur())
            sonuc.bildirimler << b;
    co_return sonuc;
}

// Sends neither the unread nor the kind filter, so read alerts and other kinds count as well.
// Taking the maximum makes the order within the page irrelevant.
QCoro::Task<qint64> PyIstemci::sonId() {
    Sorgu sorgu{{QStringLiteral("sayfa"), QStringLiteral("1")}};
    const Json veri = co_await al(std::move(sorgu));
    qint64 enBuyuk = 0;
    for (const PyBildirim &b : ogeler(veri))
        enBuyuk = std::max(enBuyuk, b.id);
    co_return enBuyuk;
}

QCoro::Task<> PyIstemci::okundu(qint64 id) {
    HttpIstek istek{.yontem = QByteArrayLiteral("POST"),
                    .yol = kYol + QLatin1Char('/') + QString::number(id) + QStringLiteral("/read")};
    HttpYanit yanit;
    try {
        yanit = co_await client_.gonder(std::move(istek));
    } catch (const HttpHatasi &hata) {
        throw PyHata::aktarimdan(hata, PyHata::kOkunduYedegi);
    }
    if (yanit.durum == 404)
        co_return;
    // Only an object body with "success" false turns a 200 into an error; a body of another type
    // counts as done.
    if (yanit.durum == 200) {
        const Json &basari = azAlan(yanit.govde, "success");
        if (!(yanit.govde.is_object() && basari.is_boolean() && !basari.get<bool>()))
            co_return;
    }
    throw PyHata::okundudan(yanit);
}

PyIstemci &pyIstemciProvider(Kapsayici &kapsayici) {
    return kapsayici.al<PyIstemci>();
}

} // namespace tarvix

#include "app/teams/teams_okunmamis.h"

#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/ekranlar/ortak/modul_hatalari.h"
#include "app/teams/teams_hata.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <nlohmann/json.hpp>

#include <QPointer>

#include <algorithm>
#include <limits>

namespace tarvix {

TeamsOkunmamis::TeamsOkunmamis(Kapsayici &kapsayici) : kapsayici_(&kapsayici) {}

TeamsOkunmamis::~TeamsOkunmamis() {
    zamanlayiciyiDurdur();
}

void TeamsOkunmamis::ayarla(int sayi) {
    sayi = std::max(sayi, 0);
    if (sayi == sayi_)
        return;
    sayi_ = sayi;
    Q_EMIT degisti(sayi_);
}

QCoro::Task<> TeamsOkunmamis::yenile() {
    if (!kapsayici_)
        co_return;
    QPointer<TeamsOkunmamis> ben(this);
    try {
        // The shared client is taken afresh on each read: a new sign-in may have replaced it.
        static const auto okuyucu = std::make_shared<const ModulHatalari<teams::TeamsHata>>();
        const ModulAktarim aktarim(kapsayici_->al<HttpClient>(),
                                   {.hatalar = okuyucu, .zarf = ModulAktarim::ZarfKurali::yalnizBasari});
        ModulIstegi istek{.yol = kYol};
        const Json veri = co_await aktarim.veri(std::move(istek));
        if (!ben)
            co_return;
        const auto okunmamis = veri.find("unread");
        // Whole numbers only: a text or a fraction says nothing about a count.
        if (okunmamis == veri.end() || !okunmamis->is_number_integer())
            co_return;
        const qint64 sayi = okunmamis->get<qint64>();
        ben->ayarla(static_cast<int>(std::clamp<qint64>(sayi, 0, std::numeric_limits<int>::max())));
    } catch (const std::exception &) {
        // The next tick asks again; the badge keeps what it showed.
    }
}

void TeamsOkunmamis::zamanlayiciyiBaslat(QObject *sahip) {
    zamanlayiciyiDurdur();
    sahipBaglantisi_ = connect(sahip, &QObject::destroyed, this, &TeamsOkunmamis::zamanlayiciyiDurdur);
    auto tik = [this] {
        yenile();
    };
    if (kanca_.baslat) {
        kanca_.baslat(kAralikMs, tik);
    } else {
        zamanlayici_.setInterval(kAralikMs);
        disconnect(&zamanlayici_, &QTimer::timeout, this, nullptr);
        connect(&zamanlayici_, &QTimer::timeout, this, tik);
        zamanlayici_.start();
    }
    yenile();
}

void TeamsOkunmamis::zamanlayiciyiDurdur() {
    disconnect(sahipBaglantisi_);
    zamanlayici_.stop();
    if (kanca_.durdur)
        kanca_.durdur();
}

TeamsOkunmamis &teamsOkunmamisProvider(Kapsayici &kapsayici) {
    return kapsayici.al<TeamsOkunmamis>();
}

} // namespace tarvix

#pragma once

// What the chat view and panel tests share: a clock whose timers the test fires, the stand-in's
// own switches and a colleague who writes.

#include "app/teams/teams_saat.h"
#include "tests/destek/demo_oturumu.h"

#include <nlohmann/json.hpp>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSignalSpy>

#include <memory>
#include <vector>

namespace tarvix::test {

// The views' timers, fired by hand.
struct TeamsElleSaat {
    struct Zamanlayici {
        QPointer<QObject> sahip;
        int ms = 0;
        bool tekrar = false;
        std::function<void()> tik;
        bool durdu = false;
    };
    QDateTime simdi = QDateTime(QDate(2026, 3, 5), QTime(12, 0));
    qint64 ms = 0;
    std::shared_ptr<std::vector<std::shared_ptr<Zamanlayici>>> liste =
        std::make_shared<std::vector<std::shared_ptr<Zamanlayici>>>();

    teams::TeamsSaat saat() {
        teams::TeamsSaat s;
        s.simdi = [this] {
            return simdi;
        };
        s.ms = [this] {
            return ms;
        };
        auto l = liste;
        s.zamanla = [l](QObject *sahip, int ms, bool tekrar,
                        std::function<void()> tik) -> std::function<void()> {
            auto z = std::make_shared<Zamanlayici>(Zamanlayici{sahip, ms, tekrar, std::move(tik), false});
            l->push_back(z);
            return [z] {
                z->durdu = true;
            };
        };
        return s;
    }
    // The running timers of that interval.
    int bekleyen(int aralik) const {
        int n = 0;
        for (const auto &z : *liste)
            if (!z->durdu && z->sahip && z->ms == aralik)
                ++n;
        return n;
    }
    // Fires every running timer of that interval once; how many fired.
    int tetikle(int aralik) {
        const auto kopya = *liste;
        int n = 0;
        for (const auto &z : kopya) {
            if (z->durdu || !z->sahip || z->ms != aralik)
                continue;
            if (!z->tekrar)
                z->durdu = true;
            ++n;
            z->tik();
        }
        return n;
    }
};

// One request to the stand-in's own "/_demo/…" paths, without a token.
inline bool demoYaz(DemoOturumu &o, const QString &yol, const Json &govde) {
    QNetworkAccessManager ag;
    QNetworkRequest istek(QUrl(o.sunucu.apiAdresi().toString() + yol));
    istek.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    QNetworkReply *y = ag.post(istek, QByteArray::fromStdString(govde.dump()));
    QSignalSpy bitti(y, &QNetworkReply::finished);
    const bool tamam = bitti.wait(5000) && y->error() == QNetworkReply::NoError;
    y->deleteLater();
    return tamam;
}

inline int istekSayisi(const DemoOturumu &o, const QString &parca) {
    int n = 0;
    for (const QString &i : o.istekler)
        if (i.contains(parca))
            ++n;
    return n;
}

} // namespace tarvix::test

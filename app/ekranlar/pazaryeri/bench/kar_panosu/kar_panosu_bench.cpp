// The profit board after one keystroke in a threshold box: the month's table recomputed from the
// board (eight channels, 31 days, two earlier periods, every threshold set) and its view built and
// its visible part painted at 1400 × 700, as the screen does at every change. Median and worst of 300
// keystrokes, against the aim of one frame (16 ms).
//
//   QT_QPA_PLATFORM=offscreen build/bench/kar_panosu_bench
#include "app/core/tema.h"
#include "app/ekranlar/pazaryeri/pzm_kar.h"
#include "app/ekranlar/pazaryeri/pzm_kar_tablo.h"
#include "app/ekranlar/pazaryeri/bench/pzm_olcum.h"
#include "app/ekranlar/pazaryeri/bench/pzm_olcum_uygulamasi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>

using namespace tarvix;

namespace {

// Each key drawn from KpSatir::anahtarlar() gets a value from -500 up to just under 4500, so
// losses occur as well as gains. The two counts are set after the loop because they must be small
// whole numbers, 0 to 39 and 0 to 2, and would otherwise be overwritten.
Json satir(QRandomGenerator &r) {
    Json s = Json::object();
    for (const QString &a : KpSatir::anahtarlar())
        s[a.toStdString()] = r.bounded(5000.0) - 500;
    s["siparis"] = r.bounded(40);
    s["maliyet_eksik"] = r.bounded(3);
    return s;
}

// The fixed seed gives the same board on every run, so timings from two runs can be compared.
// Values depend on the order of the draws: adding a key, channel or day shifts all that follow.
KpPano pano() {
    QRandomGenerator r(42);
    Json kanallar = Json::object();
    for (int k = 0; k < 8; ++k)
        kanallar["k" + std::to_string(k)] = Json{{"ad", "Kanal " + std::to_string(k)}, {"renk", "#F27A1A"}};
    Json gunler = Json::array();
    for (int g = 1; g <= 31; ++g) {
        Json ks = Json::object();
        for (int k = 0; k < 8; ++k)
            ks["k" + std::to_string(k)] = satir(r);
        // The day is padded to two digits, so 5 becomes "2026-03-05", the same text main puts in
        // its set of open days.
        gunler.push_back(Json{{"gun", QStringLiteral("2026-03-%1").arg(g, 2, 10, QChar(u'0')).toStdString()},
                              {"kanallar", ks}});
    }
    // One set of rows serves both earlier periods; only their day counts, 28 and 90, differ.
    Json onceki = Json::object();
    for (int k = 0; k < 8; ++k)
        onceki["k" + std::to_string(k)] = satir(r);
    return KpPano::json(Json{{"kanallar", kanallar},
                             {"gunler", gunler},
                             {"onceki", {{"gun_sayisi", 28}, {"kanallar", onceki}}},
                             {"onceki3", {{"gun_sayisi", 90}, {"kanallar", onceki}}}});
}

} // namespace

int main(int argc, char **argv) {
    bench::PzmOlcumUygulamasi uygulama(argc, argv);
    const KpPano p = pano();
    QImage resim(1400, 1200, QImage::Format_ARGB32_Premultiplied);
    QList<double> sureler, hesap, yeniden;
    QSet<QString> acik{QStringLiteral("2026-03-05")};
    for (int i = 0; i < 300; ++i) {
        // One value moves from "2000" to "2299" over the rounds, so no round repeats the settings
        // of another.
        const KpEsikAyari ayar = KpEsikAyari().kopya(true, {}, QString::number(2000 + i),
                                                     QStringLiteral("1000"), QStringLiteral("3000"));
        QElapsedTimer t, ikinci;
        t.start();
        const KpTablo tablo = kpTabloHesapla(p, std::nullopt, ayar);
        // The timer keeps running here, so the full step recorded below includes this calculation.
        hesap << double(t.nsecsElapsed()) / 1e6;
        KpTabloGorunumu g(p, tablo, acik, {});
        g.resize(1400, g.height());
        QPainter boya(&resim);
        g.render(&boya, QPoint(), QRegion(0, 0, 1400, 700));
        // The painter must let go of the image before the second one opens on it, since a paint
        // device takes one active painter at a time.
        boya.end();
        sureler << double(t.nsecsElapsed()) / 1e6;
        ikinci.start();
        QPainter boya2(&resim);
        g.render(&boya2, QPoint(), QRegion(0, 0, 1400, 700));
        boya2.end();
        yeniden << double(ikinci.nsecsElapsed()) / 1e6;
    }
    std::sort(sureler.begin(), sureler.end());
    std::sort(hesap.begin(), hesap.end());
    std::sort(yeniden.begin(), yeniden.end());
    std::printf("yalniz yeniden boyama: medyan %.2f ms\n", yeniden[yeniden.size() / 2]);
    std::printf("tablonun hesabi: medyan %.2f ms\n", hesap[hesap.size() / 2]);
    // Only the worst full step decides the exit code; the two medians printed above are for
    // reading.
    const bool tamam =
        bench::hedefSatiriYaz("kar_panosu eşik tuşu", {sureler.begin(), sureler.end()}, 16, 30);
    return tamam ? 0 : 2;
}

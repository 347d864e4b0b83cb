// Bulk prices against the stand-in started with 50,000 warehouse products. It reports
// - a page of 20 cards (six channel boxes at most each) built, laid out and painted, against a
//   bare QWidget grid holding the same labels (the aim: within one frame, 16.7 ms, of it);
// - a keystroke in one card's price field: that card drawn again from its state and repainted
//   (the aim: one frame);
// - the common lowest price of every card of the page (at most 50 previews a card).
// Runs without a display: QT_QPA_PLATFORM=offscreen.
#include "app/ekranlar/eticaret/bench/et_olcum_oturumu.h"
#include "app/ekranlar/eticaret/tf_denetleyici.h"
#include "app/ekranlar/eticaret/toplu_fiyat_karti.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/tarvix_shared/features/fiyat_yonetimi/toplu_fiyat_hesap.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_sunucu_sureci.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "bench/olcum.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tarvix;
using namespace tarvix::bench;
using namespace tarvix::test;

namespace {

TfUrunKartiGirdisi girdi(const FiyatListe &l, const FiyatUrun &u, const std::optional<QString> &taslak) {
    return {.urun = u, .sutunlar = l.sutunlar, .taslak = taslak, .fiyatHakki = true, .karGizli = l.karGizli};
}

// The page's cards made, laid out and painted.
double sayfa(const FiyatListe &l, QWidget &kap) {
    QElapsedTimer saat;
    saat.start();
    auto *d = new QVBoxLayout(&kap);
    for (const FiyatUrun &u : l.items) {
        auto *k = new TfUrunKarti({.yazildi = [](const QString &) {
        }});
        d->addWidget(k);
        k->yenile(girdi(l, u, std::nullopt));
    }
    kap.resize(1352, 20 * 260);
    kap.show();
    d->activate();
    kap.repaint();
    return gecenMs(saat);
}

// The same labels in a bare grid, made and painted.
double yalin(const FiyatListe &l) {
    QWidget kap;
    QElapsedTimer saat;
    saat.start();
    auto *g = new QGridLayout(&kap);
    int satir = 0;
    for (const FiyatUrun &u : l.items) {
        g->addWidget(new QLabel(u.ad), satir, 0);
        g->addWidget(new QLabel(u.barkod), satir, 1);
        g->addWidget(new QLabel(QStringLiteral("ŞU ANKİ FİYAT")), satir, 2);
        g->addWidget(new QLabel(QStringLiteral("YENİ ORTAK FİYAT")), satir, 3);
        ++satir;
        int sutun = 0;
        for (const PazaryeriOnizleme &o : onizle(u, l.sutunlar, false, std::nullopt)) {
            auto *kutu = new QWidget;
            auto *kd = new QVBoxLayout(kutu);
            for (const QString &m : {o.sutun.label, tl(o.fiyat.value_or(0)), QStringLiteral("+0,00"),
                                     QStringLiteral("⏳"), QStringLiteral("komisyon")})
                kd->addWidget(new QLabel(m));
            g->addWidget(kutu, satir, sutun++);
        }
        ++satir;
    }
    kap.resize(1352, 20 * 260);
    kap.show();
    g->activate();
    kap.repaint();
    return gecenMs(saat);
}

} // namespace

int main(int argc, char **argv) {
    EtOlcumOturumu oturum(argc, argv);
    if (!oturum.kur({QStringLiteral("--depo-urun-sayisi"), QStringLiteral("50000")}, 180000,
                    QStringLiteral("fiyat@tarvix.local")))
        return 1;
    AuthOrtami &auth = oturum.auth();
    TopluFiyatDenetleyici d(auth.kapsayici);
    d.listeyiOku();
    kosulBekle([&] { return d.liste().has_value() && !d.yukleniyor(); }, 180000);
    if (!d.liste()) {
        std::fprintf(stderr, "no page\n");
        return 1;
    }
    const FiyatListe l = *d.liste();
    std::vector<double> kartlar, bare, tus, oneri;
    for (int i = 0; i < 7; ++i) {
        QWidget kap;
        kartlar.push_back(sayfa(l, kap));
        bare.push_back(yalin(l));
        auto *k = kap.findChild<TfUrunKarti *>();
        QElapsedTimer saat;
        saat.start();
        k->yenile(girdi(l, l.items.first(), QString::number(100 + i)));
        k->repaint();
        tus.push_back(gecenMs(saat));
        saat.restart();
        for (const FiyatUrun &u : l.items)
            ortakEnAzFiyat(u, l.sutunlar, true);
        oneri.push_back(gecenMs(saat));
    }
    std::printf("page of %lld cards over %lld products\n", qlonglong(l.items.size()), qlonglong(l.toplam));
    std::printf("cards built and painted %.1f ms; bare QWidget grid %.1f ms (within 16.7 ms of it)\n",
                ortanca(kartlar), ortanca(bare));
    std::printf("keystroke in one card %.1f ms (within 16.7 ms); lowest lossless price of the page %.2f ms\n",
                ortanca(tus), ortanca(oneri));
    const bool tamam = ortanca(kartlar) <= ortanca(bare) + 16.7 && ortanca(tus) < 16.7;
    return tamam ? 0 : 2;
}

#pragma once

// What the staff benches share: the stand-in with its 5,000 staff and the HR user signed in, the
// wait for pages read ahead, and a list screen's page turn and status filter timed against a bare
// table of the same rows' texts.

#include "app/core/yerel_ayar.h"
#include "app/ekranlar/ekran_coz.h"
#include "app/ekranlar/modul_kaydi.h"
#include "app/ekranlar/modul_listesi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "bench/ortak/kare_olcumu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/surecli_demo_oturumu.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace tarvix {
ModulKaydi personelKaydi();
}

namespace tarvix::bench {

// A staff bench's program: offscreen over a private data folder, its heading ("<baslik>, median of
// <kez>, <platform>") printed.
class PrOlcumUygulamasi {
public:
    PrOlcumUygulamasi(int &argc, char **argv, const char *baslik, int kez) : uygulama_(argc, argv) {
        std::printf("%s, median of %d, %s\n", baslik, kez, qPrintable(QGuiApplication::platformName()));
    }

private:
    // First: the platform is chosen before the application starts.
    struct Ekransiz {
        Ekransiz() { qputenv("QT_QPA_PLATFORM", "offscreen"); }
    } ekransiz_;
    QApplication uygulama_;
    test::GeciciVeriKlasoru gecici_;
};

// `olc` over the stand-in started with 5,000 staff, signed in as the HR user, the Turkish locale
// read; 1, said on stderr, when the stand-in did not start or the sign-in failed.
inline int prOlcumuCalistir(const std::function<int(Kapsayici &)> &olc) {
    test::SurecliDemoOturumu o;
    o.eposta = QStringLiteral("ik@tarvix.local");
    if (!o.kur({QStringLiteral("--personel-sayisi"), QStringLiteral("5000")}, 60000,
               [](Kapsayici &k) { modulListesiniKoy(k, {personelKaydi()}); }))
        return 1;
    YerelAyar::instance().yukle();
    return olc(o.auth->kapsayici);
}

// Whether every watched read came within `sure` ms.
template <class Izleme> bool prHepsiOkundu(const std::vector<Izleme> &izlemeler, int sure) {
    return QTest::qWaitFor(
        [&] {
            return std::all_of(izlemeler.begin(), izlemeler.end(),
                               [](const Izleme &i) { return i.durum().deger.has_value(); });
        },
        sure);
}

// The screen of `rota` at 1400 × 860, its first page read; null when it is another screen or the
// page did not come. `w` owns it.
template <class Ekran> Ekran *prListeEkrani(Kapsayici &k, const QString &rota, std::unique_ptr<QWidget> &w) {
    w.reset(ekranUret(k, rota));
    auto *e = qobject_cast<Ekran *>(w.get());
    if (!e)
        return nullptr;
    e->resize(1400, 860);
    e->show();
    auto &d = e->liste();
    if (!QTest::qWaitFor([&] { return d.sonSayfa() && !d.yukleniyor(); }, 30000))
        return nullptr;
    return e;
}

// A list screen's page turn (pages 2 to 6 in turn) and status filter (each of `durumlar` in turn),
// from the change until the window's frame is painted, each against the bare table given the
// same rows' texts (`satirMetni`, `sutun` columns). Six pages and the first page of each status
// are read once and watched first, so that every change finds its page at hand. The screen is
// saved to `resim` after its last turn. 1 when the pages did not come, 0 when both aims were met,
// else 2.
template <class Ekran, class Aile, class SatirMetni>
int prListeCevir(Ekran *e, Aile &aile, const QStringList &durumlar, int sutun, SatirMetni satirMetni,
                 const char *suzmeAdi, int kez, const QString &resim) {
    auto &d = e->liste();
    using Sorgu = std::decay_t<decltype(d.sorgu())>;
    std::vector<Sorgu> sayfalar, suzgecler;
    std::vector<typename Aile::Izleme> izlemeler;
    for (int s = 1; s <= 6; ++s)
        sayfalar.push_back(d.sorgu().kopya({.sayfa = s}));
    for (const QString &durum : durumlar)
        suzgecler.push_back(d.sorgu().kopya({.durum = durum}));
    for (const auto &q : sayfalar)
        izlemeler.push_back(aile.izle(q));
    for (const auto &q : suzgecler)
        izlemeler.push_back(aile.izle(q));
    if (!prHepsiOkundu(izlemeler, 60000))
        return 1;
    const auto metinler = [&](size_t i) {
        std::vector<QStringList> l;
        for (const auto &s : izlemeler[i].durum().deger->items)
            l.push_back(satirMetni(s));
        return l;
    };

    KareGozcusu gozcu(e);
    YalinTablo yalin(e->size(), sutun);
    std::vector<double> cevirme, cevirmeYalin, suzme, suzmeYalin;
    double cevirmeDuragi = 0, suzmeDuragi = 0;
    for (int i = 0; i < kez; ++i) {
        const size_t s = size_t(1 + i % 5);
        cevirme.push_back(
            duraginiTut(cevirmeDuragi, [&] { return yerlesene(gozcu, [&] { e->_filtrele(sayfalar[s]); }); }));
        cevirmeYalin.push_back(yalin.cevir(metinler(s)));
    }
    for (int i = 0; i < kez; ++i) {
        const size_t s = size_t(i) % suzgecler.size();
        suzme.push_back(
            duraginiTut(suzmeDuragi, [&] { return yerlesene(gozcu, [&] { e->_filtrele(suzgecler[s]); }); }));
        suzmeYalin.push_back(yalin.cevir(metinler(sayfalar.size() + s)));
    }
    if (!resim.isEmpty())
        e->grab().save(resim);
    bool tamam = oranSatiriYaz("page turn, 50 rows", cevirme, cevirmeYalin, cevirmeDuragi);
    tamam = oranSatiriYaz(suzmeAdi, suzme, suzmeYalin, suzmeDuragi) && tamam;
    return tamam ? 0 : 2;
}

} // namespace tarvix::bench

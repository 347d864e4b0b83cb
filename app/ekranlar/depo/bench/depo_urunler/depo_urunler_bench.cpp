// The product list against the stand-in started with 50,000 generated cards. For pages of 25
// and 100 rows it reports
// - the client's work once a page has arrived: decoding it, building the rows and painting the
//   screen (the part the client can make faster);
// - page turns at the start, the middle and the end, a search after its pause (a broad word and
//   one barcode) and a filter change, as the user waits for them, request included;
// - the stand-in's answer time for a page (a request without the screen);
// - the memory the process holds after 100 page turns, against the memory after the first page.
// Runs without a display: QT_QPA_PLATFORM=offscreen.
#include "app/core/yerel_ayar.h"
#include "app/ekranlar/depo/urunler/depo_urun_istemci.h"
#include "app/ekranlar/depo/urunler/depo_urunler_ekrani.h"
#include "app/ekranlar/depo/urunler/urunler_denetleyici.h"
#include "app/ekranlar/ekran_coz.h"
#include "app/ekranlar/modul_kaydi.h"
#include "app/ekranlar/modul_listesi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "tests/destek/surecli_demo_oturumu.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_sunucu_sureci.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "bench/olcum.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace tarvix {
ModulKaydi depoKaydi();
}

using namespace tarvix;
using namespace tarvix::bench;
using namespace tarvix::test;

namespace {

bool yuklendi(const DepoUrunlerEkrani &e) {
    return QTest::qWaitFor([&] { return e.denetleyici().sonListe() && !e.denetleyici().yukleniyor(); },
                           20000);
}

// Turns to the page and waits for it on screen; the time as the user waits.
double cevir(DepoUrunlerEkrani &e, const UrunSorgusu &sorgu) {
    QElapsedTimer saat;
    saat.start();
    e.denetleyici().filtrele(sorgu);
    if (!yuklendi(e))
        return -1;
    e.repaint();
    return gecenMs(saat);
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    SurecliDemoOturumu ortam;
    if (!ortam.kur({QStringLiteral("--depo-urun-sayisi"), QStringLiteral("50000")}, 60000,
                   [](Kapsayici &k) { modulListesiniKoy(k, {depoKaydi()}); }))
        return 1;
    AuthOrtami &auth = *ortam.auth;
    YerelAyar::instance().yukle();
    DepoUrunIstemci &istemci = depoUrunIstemciProvider(auth.kapsayici);

    for (int boyut : {25, 100}) {
        const QString rota = QStringLiteral("/depo/urunler?adet=") + QString::number(boyut);
        std::unique_ptr<QWidget> w(ekranUret(auth.kapsayici, rota));
        auto *e = qobject_cast<DepoUrunlerEkrani *>(w.get());
        if (!e)
            return 1;
        e->resize(1400, 860);
        e->show();
        if (!yuklendi(*e))
            return 1;
        UrunlerDenetleyici &d = e->denetleyici();
        const double ilkBellek = ayrilanMb();
        const qint64 toplam = d.sonListe()->toplam;
        const int sonSayfa = int((toplam + boyut - 1) / boyut);

        // Client work: decode the page as the client does, then draw it as its arrival does. The
        // stand-in's own time is the request's, measured apart.
        std::vector<double> cozme, cizim, sunucuSuresi;
        for (int i = 0; i < 15; ++i) {
            QElapsedTimer saat;
            saat.start();
            std::optional<UrunListesi> alinan = sinirliBekle<UrunListesi>(istemci.urunler(d.sorgu()), 20000);
            sunucuSuresi.push_back(gecenMs(saat));
            if (!alinan)
                return 1;
            Json items = Json::array();
            for (const UrunSatiri &u : alinan->items) {
                Json depolar = Json::array();
                for (const KartDepoBakiyesi &b : u.depolar)
                    depolar.push_back(
                        {{"depo_id", b.depoId}, {"depo_ad", b.depoAd.toStdString()}, {"miktar", b.miktar}});
                items.push_back({{"id", u.id},
                                 {"ad", u.ad.toStdString()},
                                 {"kod", u.kod.toStdString()},
                                 {"barkod", u.barkod.toStdString()},
                                 {"birim", u.birim.toStdString()},
                                 {"kategori", u.kategori.toStdString()},
                                 {"marka", u.marka.toStdString()},
                                 {"mevcut_miktar", u.mevcutMiktar},
                                 {"min_stok", u.minStok},
                                 {"birim_maliyet", u.birimMaliyet},
                                 {"pasif", u.pasif},
                                 {"gorsel", ""},
                                 {"depolar", depolar}});
            }
            const Json govde{{"items", items}, {"toplam", alinan->toplam}, {"sayfa", 1}, {"adet", boyut}};
            saat.restart();
            const UrunListesi cozulen = UrunListesi::fromJson(govde);
            cozme.push_back(gecenMs(saat));
            Q_UNUSED(cozulen);
            saat.restart();
            Q_EMIT d.degisti();
            e->repaint();
            cizim.push_back(gecenMs(saat));
        }

        // Page turns at the start, the middle and the end.
        std::vector<double> bas, orta, son;
        for (int i = 0; i < 5; ++i) {
            bas.push_back(cevir(*e, d.sorgu().kopya({.sayfa = 2 + i % 2})));
            orta.push_back(cevir(*e, d.sorgu().kopya({.sayfa = sonSayfa / 2 + i % 2})));
            son.push_back(cevir(*e, d.sorgu().kopya({.sayfa = sonSayfa - i % 2})));
        }
        // A filter change.
        std::vector<double> filtre;
        for (const char *durum : {"kritik", "var", "yok", ""})
            filtre.push_back(cevir(*e, d.sorgu().kopya({.durum = QString::fromLatin1(durum)})));
        // A search after its pause: a broad word, and one barcode.
        const QString barkod = d.sonListe()->items.isEmpty() ? QString() : d.sonListe()->items.first().barkod;
        std::vector<double> genis, tek;
        for (const QString &q : {QStringLiteral("yağ"), barkod, QStringLiteral("çay"), barkod}) {
            d.aramaDegisti(q);
            QTest::qWait(int(UrunlerDenetleyici::kAramaBeklemesi.count()) - 1);
            QElapsedTimer saat;
            saat.start();
            if (!QTest::qWaitFor([&] { return d.sorgu().q == q && !d.yukleniyor(); }, 20000))
                return 1;
            e->repaint();
            (q == barkod ? tek : genis).push_back(gecenMs(saat));
            d.aramaDegisti(QString());
            if (!QTest::qWaitFor([&] { return d.sorgu().q.isEmpty() && !d.yukleniyor(); }, 20000))
                return 1;
        }
        // The memory after 100 page turns.
        for (int i = 0; i < 100; ++i)
            if (cevir(*e, d.sorgu().kopya({.sayfa = 2 + i})) < 0)
                return 1;
        const double sonBellek = ayrilanMb();
        std::printf(
            "%3d rows: decode %.2f ms, build+paint %.2f ms (client %.2f ms); stand-in request %.1f ms; "
            "page turn start %.1f / middle %.1f / end %.1f ms; filter %.1f ms; search after pause: "
            "broad %.1f ms, barcode %.1f ms; memory %.1f MB after 1 page, %.1f MB after 100 turns\n",
            boyut, ortanca(cozme), ortanca(cizim), ortanca(cozme) + ortanca(cizim), ortanca(sunucuSuresi),
            ortanca(bas), ortanca(orta), ortanca(son), ortanca(filtre), ortanca(genis), ortanca(tek),
            ilkBellek, sonBellek);
        std::fflush(stdout);
    }
    return 0;
}

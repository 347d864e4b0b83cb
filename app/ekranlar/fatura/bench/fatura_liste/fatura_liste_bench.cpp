// The outgoing invoice list against the stand-in started with 34,000 invoices. It reports
// - the client's work once a page of 200 has arrived: decoding it and building and painting the
//   screen (the part the client can make faster);
// - a page turn (the next 200) and a filter change (another sort) as the user waits for them,
//   request included;
// - one frame of scrolling while 20,000 rows are loaded: the median and the worst of 300 jumps;
// - the memory the process holds per loaded row, after 20,000 rows, against after the first page.
// Runs without a display: QT_QPA_PLATFORM=offscreen.
#include "app/core/yerel_ayar.h"
#include "app/ekranlar/fatura/fat_hata_metni.h"
#include "app/ekranlar/fatura/fat_istemci.h"
#include "app/ekranlar/fatura/fat_liste_ekrani.h"
#include "app/ekranlar/fatura/fat_liste_tablosu.h"
#include "app/ekranlar/fatura/fat_veri.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/json.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "bench/olcum.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_sunucu_sureci.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/surecli_demo_oturumu.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tarvix;
using tarvix::bench::ayrilanBayt;
using tarvix::bench::enKotu;
using tarvix::bench::gecenMs;
using tarvix::bench::ortanca;
using namespace tarvix::test;

namespace {

bool bitti(const FatListeDenetleyici &d) {
    if (QTest::qWaitFor([&] { return d.yuklendi() && !d.sayfaYukleniyor(); }, 30000) && !d.ilkSayfaHatasi() &&
        !d.sonrakiHatasi())
        return true;
    std::fprintf(stderr, "the list did not load: %s\n",
                 qPrintable(fatHataMetni(d.ilkSayfaHatasi() ? d.ilkSayfaHatasi() : d.sonrakiHatasi())));
    return false;
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    SurecliDemoOturumu ortam;
    if (!ortam.kur({QStringLiteral("--fatura-sayisi"), QStringLiteral("34000")}, 60000))
        return 1;
    AuthOrtami &auth = *ortam.auth;
    YerelAyar::instance().yukle();

    const FatListeSorgusu sorgu = FatListeSorgusu::rotadan(
        QStringLiteral("giden"), {{QStringLiteral("donem"), QStringLiteral("tumu")}});
    FatListeEkrani ekran(auth.kapsayici, sorgu);
    ekran.resize(1400, 860);
    ekran.show();
    FatListeDenetleyici &d = ekran.denetleyici();
    if (!bitti(d))
        return 1;
    // The screen, its window's backing store and the caches of the first paint are not the rows':
    // rows are counted from the first page on.
    ekran.repaint();
    QApplication::processEvents();
    const double bellekOnce = ayrilanBayt();
    const qsizetype ilkSatirlar = d.satirlar().size();

    // Client work: the page's body decoded as the client does, then the screen drawn from it.
    HttpClient &istemci = auth.kapsayici.al<HttpClient>();
    QList<std::pair<QString, QString>> parametreler;
    const Json sunucuSorgusu = sorgu.sorgu(1, 200, true, true);
    for (const auto &[k, v] : sunucuSorgusu.items())
        parametreler.append({QString::fromStdString(k), v.is_string()
                                                            ? QString::fromStdString(v.get<std::string>())
                                                            : QString::fromStdString(v.dump())});
    HttpIstek istek{
        .yol = QStringLiteral("/faturalar"), .sorgu = parametreler, .yanitTuru = HttpYanitTuru::bayt};
    const std::optional<HttpYanit> yanit = sinirliBekle<HttpYanit>(istemci.gonder(std::move(istek)), 20000);
    if (!yanit) {
        std::fprintf(stderr, "the page's body did not come\n");
        return 1;
    }
    std::vector<double> cozme, cizim;
    for (int i = 0; i < 15; ++i) {
        QElapsedTimer saat;
        saat.start();
        const Json govde = jsonOku(yanit->bayt.toStdString());
        const FatSayfa s = FatSayfa::json(govde["data"], 200);
        cozme.push_back(gecenMs(saat));
        if (s.satirlar.size() != 200) {
            std::fprintf(stderr, "the page held %lld rows\n", qlonglong(s.satirlar.size()));
            return 1;
        }
        saat.restart();
        Q_EMIT d.degisti();
        ekran.repaint();
        cizim.push_back(gecenMs(saat));
    }

    // A page turn and a filter change, as the user waits for them.
    std::vector<double> cevirme, suzgec;
    for (int i = 0; i < 20; ++i) {
        QElapsedTimer saat;
        saat.start();
        d.sayfalariOku(true);
        if (!bitti(d))
            return 1;
        ekran.repaint();
        cevirme.push_back(gecenMs(saat));
    }
    const QStringList siralar{QStringLiteral("tarih_azalan"), QStringLiteral("tutar_azalan"),
                              QStringLiteral("no_artan"), QStringLiteral("olusturma_azalan")};
    for (int i = 0; i < 8; ++i) {
        QElapsedTimer saat;
        saat.start();
        d.sorguyaGec(d.sorgu().kopya({.siralama = siralar[i % siralar.size()]}));
        if (!bitti(d))
            return 1;
        ekran.repaint();
        suzgec.push_back(gecenMs(saat));
    }

    // 20,000 rows loaded, page by page.
    while (d.satirlar().size() < 20000 && d.dahaVar()) {
        d.sayfalariOku(true);
        if (!bitti(d))
            return 1;
    }
    const qsizetype yuklu = d.satirlar().size();
    QApplication::processEvents();
    const double bellekSonra = ayrilanBayt();

    // Scrolling: a jump anywhere in the list and the frame that shows it.
    FatListeTablosu *t = ekran.tablo();
    QScrollBar *dikey = t->dikey();
    std::vector<double> kaydirma;
    QRandomGenerator r(7);
    for (int i = 0; i < 300; ++i) {
        const int hedef = i % 3 == 0 ? dikey->value() + 40 * 3 : int(r.bounded(dikey->maximum() + 1));
        QElapsedTimer saat;
        saat.start();
        dikey->setValue(std::min(hedef, dikey->maximum()));
        t->kayan()->viewport()->repaint();
        t->sabit()->viewport()->repaint();
        kaydirma.push_back(gecenMs(saat));
    }

    std::printf("page of 200: decode %.2f ms, build+paint %.2f ms (client %.2f ms)\n", ortanca(cozme),
                ortanca(cizim), ortanca(cozme) + ortanca(cizim));
    std::printf("page turn %.1f ms; filter change %.1f ms (request included)\n", ortanca(cevirme),
                ortanca(suzgec));
    std::printf("scrolling %lld loaded rows: %.2f ms a frame (worst %.2f ms)\n", qlonglong(yuklu),
                ortanca(kaydirma), enKotu(kaydirma));
    std::printf("memory: %.1f MB for %lld rows more than the first page's, %.2f KiB a row\n",
                (bellekSonra - bellekOnce) / (1024.0 * 1024.0), qlonglong(yuklu - ilkSatirlar),
                (bellekSonra - bellekOnce) / 1024.0 / double(std::max<qsizetype>(1, yuklu - ilkSatirlar)));
    QStringList tablo;
    qint64 paket = 0;
    for (qsizetype i = 0; i < yuklu; ++i)
        paket += FatSatirlar::paketle(d.satirlar().at(i), tablo).size();
    std::printf("a packed row: %.0f bytes on average, %lld shared texts\n",
                double(paket) / double(std::max<qsizetype>(1, yuklu)), qlonglong(tablo.size()));
    std::fflush(stdout);
    return 0;
}

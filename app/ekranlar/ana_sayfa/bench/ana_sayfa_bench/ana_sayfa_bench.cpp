// The home dashboard at 1400 × 860 over the stand-in's answer with 500 rows in every stock tab,
// taken once from the stand-in and served from the scripted server, so that the server's own
// work stays out of the rounds. It reports, median and worst of five rounds:
// - ready: from making the screen until the first frame that shows its body, against the same
//   answer with its stock lists emptied (aim: within two frames of it);
// - a stock tab switched: from the switch to the next frame, against a bare QListView whose
//   model changes to the same tab's names (aim: within one frame of it);
// - a reload whose data did not change (the 120 s timer): the paints of the screen's widgets
//   until the answer has come and the event loop is idle (aim: 0).
// Runs without a display: QT_QPA_PLATFORM=offscreen.
#include "app/ekranlar/ana_sayfa/ana_sayfa_ekrani.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/api/http_yanit.h"
#include "bench/olcum.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/boyama_sayaci.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <nlohmann/json.hpp>

#include <QApplication>
#include <QListView>
#include <QStringListModel>
#include <QTest>
#include <QVBoxLayout>

#include <cstdio>

using namespace tarvix;
using namespace tarvix::bench;
using namespace tarvix::test;

namespace {

const QString kYol = QStringLiteral("/api/mobile/dashboard/ana-sayfa");

Json stokBosalt(Json veri) {
    for (auto &[ad, liste] : veri["data"]["stok_uyarilari"].items())
        liste = Json::array();
    return veri;
}

bool kareBekle(KareGozcusu &g, double sonra, int ms = 5000) {
    return kosulBekle([&] { return g.sonKare > sonra; }, ms);
}

// From making the screen to the first frame of its body.
double hazirOl(BetikliSunucu &sunucu, Kapsayici &k, const Json &govde) {
    sunucu.jsonYanitla("GET", kYol, 200, govde);
    QWidget pencere;
    auto *d = new QVBoxLayout(&pencere);
    d->setContentsMargins(0, 0, 0, 0);
    pencere.resize(1400, 860);
    pencere.show();
    KareGozcusu g(&pencere);
    QTest::qWait(50);
    const double t0 = simdi();
    auto *ekran = new AnaSayfaEkrani(k, &pencere);
    d->addWidget(ekran);
    double govdeAni = -1;
    kosulBekle([&] { return ekran->govde() != nullptr; }, 10000);
    govdeAni = simdi();
    kareBekle(g, govdeAni);
    return g.sonKare - t0;
}

QStringList adlar(const Json &liste) {
    QStringList l;
    for (const Json &u : liste)
        l << QString::fromStdString(u.value("ad", std::string()));
    return l;
}

void yaz(const char *ad, const std::vector<double> &v, const std::vector<double> &karsi, double pay) {
    const bool tamam = ortanca(v) <= ortanca(karsi) + pay && enKotu(v) <= enKotu(karsi) + pay;
    std::printf("%-28s ortanca %7.2f ms, en kötü %7.2f ms  |  karşılığı %7.2f / %7.2f ms  %s\n", ad,
                ortanca(v), enKotu(v), ortanca(karsi), enKotu(karsi), tamam ? "TAMAM" : "AŞTI");
}

} // namespace

int main(int argc, char *argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    GeciciVeriKlasoru gecici;

    // The stand-in's large answer, once.
    Json buyuk;
    {
        demo::DemoSunucuAyarlari a = DemoOturumu::sessizAyarlar();
        a.anaSayfaStokSatiri = 500;
        DemoOturumu d(a);
        if (!d.kur()) {
            std::fprintf(stderr, "ana_sayfa_bench: the stand-in did not start\n");
            return 1;
        }
        HttpIstek istek{.yol = QStringLiteral("/dashboard/ana-sayfa")};
        const HttpYanit yanit = bekle(d.auth->client->gonder(std::move(istek)));
        buyuk = yanit.govde;
    }
    if (!buyuk.is_object() || buyuk["data"]["stok_uyarilari"]["et_yok"].size() != 500) {
        std::fprintf(stderr, "ana_sayfa_bench: the large answer has no 500 rows\n");
        return 1;
    }
    const Json bos = stokBosalt(buyuk);

    BetikliSunucu sunucu;
    AuthOrtami auth(sunucu.url(QStringLiteral("/api/mobile")));
    Kapsayici &k = auth.kapsayici;

    std::vector<double> hazirBuyuk, hazirBos;
    for (int tur = 0; tur < 5; ++tur) {
        hazirBos.push_back(hazirOl(sunucu, k, bos));
        hazirBuyuk.push_back(hazirOl(sunucu, k, buyuk));
    }
    yaz("hazır (500 satır / boş)", hazirBuyuk, hazirBos, 2 * kKare);

    // A tab switched on the dashboard and on a bare list view.
    sunucu.jsonYanitla("GET", kYol, 200, buyuk);
    QWidget pencere;
    auto *d = new QVBoxLayout(&pencere);
    d->setContentsMargins(0, 0, 0, 0);
    pencere.resize(1400, 860);
    auto *ekran = new AnaSayfaEkrani(k, &pencere);
    d->addWidget(ekran);
    pencere.show();
    KareGozcusu g(&pencere);
    kosulBekle([&] { return ekran->govde() != nullptr; }, 10000);
    QTest::qWait(300);
    const QStringList sekmeler = {QStringLiteral("et_az"), QStringLiteral("dp_yok"), QStringLiteral("dp_az"),
                                  QStringLiteral("et_yok")};
    std::vector<double> sekme, cipla;
    for (int tur = 0; tur < 5; ++tur)
        for (const QString &s : sekmeler) {
            const double t0 = simdi();
            ekran->stokSekmesiSec(s);
            kareBekle(g, t0);
            sekme.push_back(g.sonKare - t0);
        }
    {
        QListView liste;
        QStringListModel model;
        liste.setModel(&model);
        liste.resize(420, 600);
        liste.show();
        KareGozcusu lg(&liste);
        QTest::qWait(100);
        const Json &su = buyuk["data"]["stok_uyarilari"];
        for (int tur = 0; tur < 5; ++tur)
            for (const QString &s : sekmeler) {
                const double t0 = simdi();
                model.setStringList(adlar(su[s.toStdString()]));
                kareBekle(lg, t0);
                cipla.push_back(lg.sonKare - t0);
            }
    }
    yaz("stok sekmesi / QListView", sekme, cipla, kKare);

    // The 120 s reload with the same answer.
    QTest::qWait(300);
    AgacBoyamaSayaci sayac(ekran);
    const int okumalar = sunucu.istekSayisi("GET", kYol);
    QMetaObject::invokeMethod(&ekran->zamanlayici(), "timeout");
    const bool okundu = kosulBekle([&] { return sunucu.istekSayisi("GET", kYol) > okumalar; }, 5000);
    QTest::qWait(500);
    if (!okundu) {
        std::fprintf(stderr, "ana_sayfa_bench: the timer read nothing again\n");
        return 1;
    }
    std::printf("%-28s %d boyama (hedef 0)  %s\n", "değişmeyen yenileme", sayac.boyamalar,
                sayac.boyamalar == 0 ? "TAMAM" : "AŞTI");
    return 0;
}

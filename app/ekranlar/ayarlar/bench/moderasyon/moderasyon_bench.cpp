// The outside-access pages as the user waits for them, against the stand-in's large set of 5,000
// reported team messages ("--moderasyon-kayit 5000", pages of the server's size, 20), at
// 1400 × 860, the event loop turning without naps:
//   - a page change of the moderation list, from the press until the frame that shows the new
//     page is painted, against a bare QTableView in a window of the same size that reads the same
//     page from the stand-in and shows its rows' texts: within one frame (16.7 ms) of it;
//   - the AI connections page with the stand-in's 200 changes and 200 security records, from the
//     document at hand until its first frame is painted, against the same page with both tables
//     empty: within two frames.
// Runs without a display: QT_QPA_PLATFORM=offscreen.
//   moderasyon_bench
#include "app/ekranlar/ayarlar/bench/ayarlar_bench_ortak.h"
#include "app/ekranlar/ayarlar/ekran/moderasyon_ekrani.h"
#include "app/ekranlar/ayarlar/ekran/yapay_zeka_ekrani.h"
#include "app/ekranlar/ortak/az_istemci.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "bench/ortak/kare_olcumu.h"
#include "tests/destek/bekle.h"

#include <QApplication>
#include <QScrollArea>
#include <QTest>

#include <cstdio>

using namespace tarvix;
using namespace tarvix::test;
using namespace tarvix::bench;

namespace {

std::vector<QStringList> metinler(const Json &sayfa) {
    std::vector<QStringList> s;
    for (const Json &k : azL(azAlan(sayfa, "kayitlar")))
        s.push_back({azS(azAlan(k, "created_at")),
                     azS(azAlan(k, "bildiren")) + QStringLiteral(" → ") + azS(azAlan(k, "bildirilen")),
                     azS(azAlan(k, "reason")),
                     azS(azAlan(k, "mesaj_metni")),
                     azS(azAlan(k, "durum")),
                     {}});
    return s;
}

// From the press until the frame that shows that page has been painted and the frames after it
// have settled (30 ms without one); -1 when the page never came.
double sayfaDegisimi(KareGozcusu &gozcu, ModerasyonEkrani &e, int sayfa) {
    const double bas = simdi();
    // The frames counted when the page arrived: the one after shows it.
    int geldigindeKare = -1;
    const ModerasyonListesi &l = e.liste();
    const QMetaObject::Connection baglanti = QObject::connect(&l, &SayfaliListeTemeli::degisti, &l, [&] {
        if (geldigindeKare < 0 && l.guncel() && !l.yukleniyor() && l.sonSayfa() &&
            l.sonSayfa()->sayfa == sayfa)
            geldigindeKare = gozcu.kareler;
    });
    e.liste().sayfayaGit(sayfa);
    double son = -1;
    while (simdi() - bas < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (geldigindeKare >= 0 && gozcu.kareler > geldigindeKare) {
            son = gozcu.sonKare - bas;
            if (simdi() - gozcu.sonKare > 30)
                break;
        }
    }
    QObject::disconnect(baglanti);
    return son;
}

int moderasyon(Kapsayici &k) {
    ModerasyonEkrani e(k, QStringLiteral("teams"), QString());
    e.resize(1400, 860);
    e.show();
    if (!QTest::qWaitFor([&] { return e.liste().sonSayfa().has_value() && !e.liste().yukleniyor(); }, 30000))
        return 1;
    const qint64 toplam = e.liste().sonSayfa()->toplam;
    const qint64 boyut = std::max<qint64>(1, e.liste().sonSayfa()->sayfaBoyutu);
    const int sayfalar = int((toplam + boyut - 1) / boyut);
    std::printf("%lld team reports, %lld a page, %d pages\n", qlonglong(toplam), qlonglong(boyut), sayfalar);
    if (sayfalar < 3)
        return 1;
    KareGozcusu gozcu(&e);
    YalinTablo yalin(e.size(), 6);
    AzIstemci &az = k.al<AzIstemci>();
    std::vector<double> ekran, cipliak;
    for (int i = 0; i < kTekrar; ++i) {
        // Pages all over the set, never the one shown.
        const int sayfa = 2 + (i * 37) % (sayfalar - 1);
        const double t = sayfaDegisimi(gozcu, e, sayfa);
        if (t < 0) {
            std::fprintf(stderr, "page %d never came\n", sayfa);
            return 1;
        }
        ekran.push_back(t);
        QElapsedTimer saat;
        saat.start();
        const Json veri =
            bekle(az.get(QStringLiteral("/moderasyon"), {{QStringLiteral("sekme"), QStringLiteral("teams")},
                                                         {QStringLiteral("sayfa"), QString::number(sayfa)}}),
                  20000);
        const double okuma = double(saat.nsecsElapsed()) / 1e6;
        cipliak.push_back(okuma + yalin.cevir(metinler(veri)));
    }
    satirYaz("moderation page change", ortanca(ekran), ortanca(cipliak), kBirKare, "bare QTableView");
    return 0;
}

// The page's own drawing made public for the measure; its first read is left alone.
class OlculenYapayZeka : public YapayZekaEkrani {
public:
    using YapayZekaEkrani::icerik;
    using YapayZekaEkrani::YapayZekaEkrani;
};

double yapayZekaCiz(OlculenYapayZeka &e, const Json &veri) {
    QScrollArea kap;
    kap.setWidgetResizable(true);
    kap.resize(1400, 860);
    kap.show();
    QCoreApplication::processEvents();
    KareGozcusu gozcu(&kap);
    return yerlesene(gozcu, [&] { kap.setWidget(e.icerik(veri)); });
}

int yapayZeka(Kapsayici &k) {
    const Json dolu = bekle(k.al<AzIstemci>().get(QStringLiteral("/yapay-zeka")), 20000);
    const qsizetype degisiklik = azL(azAlan(dolu, "degisiklikler")).size();
    const qsizetype kayit = azL(azAlan(dolu, "kayitlar")).size();
    std::printf("AI page: %lld changes, %lld security records\n", qlonglong(degisiklik), qlonglong(kayit));
    if (degisiklik < 200 || kayit < 200)
        return 1;
    Json bos = dolu;
    bos["degisiklikler"] = Json::array();
    bos["kayitlar"] = Json::array();
    OlculenYapayZeka e(k);
    std::vector<double> tam, yalin;
    for (int i = 0; i < kTekrar; ++i) {
        tam.push_back(yapayZekaCiz(e, dolu));
        yalin.push_back(yapayZekaCiz(e, bos));
    }
    satirYaz("AI page, 200 + 200 records", ortanca(tam), ortanca(yalin), 2 * kBirKare, "empty tables");
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    return surecOturumuylaOlc(argc, argv, "moderasyon: moderation over 5,000 reports and the AI page",
                              QStringList{QStringLiteral("--moderasyon-kayit"), QStringLiteral("5000")},
                              [](Kapsayici &k) {
                                  if (const int r = moderasyon(k))
                                      return r;
                                  return yapayZeka(k);
                              });
}

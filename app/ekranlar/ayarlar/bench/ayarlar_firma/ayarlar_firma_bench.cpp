// The company form as the owner waits for it, against the stand-in, at 1400 × 860, the event loop
// turning without naps:
//   - opening it with the company already read (another copy keeps the cached view), from its
//     making until its first settled frame, against a bare form of the same 21 labelled line
//     edits in a window of the same size: within two frames (33.3 ms) of it;
//   - a keystroke in a field until its frame, against a keystroke in the bare form: within one
//     frame.
// Runs without a display: QT_QPA_PLATFORM=offscreen.
//   ayarlar_firma_bench
#include "app/core/yerel_ayar.h"
#include "app/ekranlar/ayarlar/ekran/firma_bilgileri_ekrani.h"
#include "app/ekranlar/ayarlar/veri/ay_kayitlari.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "bench/ortak/kare_olcumu.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_sunucu_sureci.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <cstdio>

using namespace tarvix;
using namespace tarvix::test;
using namespace tarvix::bench;

namespace {

constexpr double kBirKare = 1000.0 / 60;
constexpr int kTekrar = 15;

void satirYaz(const char *ad, double olcum, double kiyas, double hedef) {
    const double fark = olcum - kiyas;
    std::printf("%-26s %7.2f ms   bare form %6.2f ms   difference %6.2f ms  [aim <= %.1f] %s\n", ad, olcum,
                kiyas, fark, hedef, fark <= hedef ? "met" : "NOT MET");
    std::fflush(stdout);
}

// The same fields without the frame: a label and a line edit each, three to a row.
QWidget *yalinForm(QWidget *ust) {
    auto *w = new QWidget(ust);
    auto *g = new QGridLayout(w);
    int i = 0;
    for (const AyFirmaAlani &a : ayFirmaAlanlari()) {
        g->addWidget(new QLabel(a.etiket), (i / 3) * 2, i % 3);
        auto *e = new QLineEdit(QStringLiteral("Değer %1").arg(i));
        e->setObjectName(a.anahtar);
        g->addWidget(e, (i / 3) * 2 + 1, i % 3);
        ++i;
    }
    w->resize(ust->size());
    w->show();
    return w;
}

int olc(Kapsayici &k) {
    FirmaBilgileriEkrani tutucu(k);
    if (!QTest::qWaitFor([&] { return tutucu.girdi(QStringLiteral("name")) != nullptr; }, 20000))
        return 1;
    QWidget kap;
    kap.resize(1400, 860);
    kap.show();
    KareGozcusu gozcu(&kap);
    std::vector<double> acilis, acilisYalin, tus, tusYalin;
    for (int i = 0; i < kTekrar; ++i) {
        FirmaBilgileriEkrani *e = nullptr;
        acilis.push_back(yerlesene(gozcu, [&] {
            e = new FirmaBilgileriEkrani(k, &kap);
            e->resize(kap.size());
            e->show();
        }));
        const QString metin = QStringLiteral("Bursa %1").arg(i);
        tus.push_back(yerlesene(gozcu, [&] { e->degerYaz(QStringLiteral("city"), metin); }));
        delete e;
        QWidget *y = nullptr;
        acilisYalin.push_back(yerlesene(gozcu, [&] { y = yalinForm(&kap); }));
        auto *sehir = y->findChild<QLineEdit *>(QStringLiteral("city"));
        tusYalin.push_back(yerlesene(gozcu, [&] { sehir->setText(metin); }));
        delete y;
    }
    satirYaz("company form opens", ortanca(acilis), ortanca(acilisYalin), 2 * kBirKare);
    satirYaz("keystroke in a field", ortanca(tus), ortanca(tusYalin), kBirKare);
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    GeciciVeriKlasoru gecici;
    std::printf("ayarlar_firma: the company form, median of %d, %s\n", kTekrar,
                qPrintable(QGuiApplication::platformName()));
    DemoSunucuSureci sunucu;
    if (!sunucu.baslat({}, 60000)) {
        std::fprintf(stderr, "stand-in did not start: %s\n", qPrintable(sunucu.hata()));
        return 1;
    }
    AuthOrtami auth(sunucu.apiAdresi());
    if (!bekle(auth.notifier().login(QStringLiteral("demo@tarvix.local"), QStringLiteral("Demo1234!")),
               20000)) {
        std::fprintf(stderr, "sign-in failed\n");
        return 1;
    }
    YerelAyar::instance().yukle();
    return olc(auth.kapsayici);
}

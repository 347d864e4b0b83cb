// The quote line grid over the stand-in (its own process) with its quote of 2,000 lines, at
// 1400 × 860. It reports, each against a bare QTableView over the same 2,000 rows' texts in a
// window of the same size in the same run (the aim: within one frame, 16.7 ms, median and worst
// of 100):
// - a committed cell edit: from the Enter that commits a typed price until the frame that shows
//   the row with its new value and its amount waiting ("…"); the bare table sets one cell;
// - a page-down scroll until its frame is painted;
// and, on its own, applying a line answer (`_sonucuUygula` with the saved line and the totals: the
// aim below a tenth of a frame), and the memory the process holds after 500 edits have been
// answered against after the load (the aim: within 10 %).
// Runs without a display: QT_QPA_PLATFORM=offscreen.
#include "app/ekranlar/teklif/editor/tkl_editor_denetcisi.h"
#include "app/ekranlar/teklif/izgara/teklif_kalem_izgarasi.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "tests/destek/surecli_demo_oturumu.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_sunucu_sureci.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "app/ekranlar/teklif/bench/kalemli_teklif_benchi.h"
#include "bench/olcum.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <vector>

using namespace tarvix;
using namespace tarvix::bench;
using namespace tarvix::test;

namespace {

constexpr int kTur = 100;
constexpr qint64 kBelge = 20001;

// From the change until the first frame after it has been painted; -1 when none came in 1 s.
double kareye(KareGozcusu &gozcu, const std::function<void()> &degistir) {
    const double bas = simdi();
    degistir();
    while (simdi() - bas < 1000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (gozcu.sonKare > bas)
            return gozcu.sonKare - bas;
    }
    return -1;
}

bool satirYaz(const char *ad, const std::vector<double> &izgara, const std::vector<double> &yalin) {
    const bool tamam = ortanca(izgara) - ortanca(yalin) <= kKare && enKotu(izgara) - enKotu(yalin) <= kKare;
    std::printf("%-22s ızgara %6.1f / %6.1f ms   yalın tablo %6.1f / %6.1f ms   %s\n", ad, ortanca(izgara),
                enKotu(izgara), ortanca(yalin), enKotu(yalin), tamam ? "karşılandı" : "KARŞILANMADI");
    return tamam;
}

int olc(Kapsayici &oturum) {
    TklDenetciSahibi d(TeklifEditorDenetcisi::olustur(oturum, kBelge));
    d->yukle();
    if (!bekleKadar([&] { return d->detay().has_value(); }, 20000) || d->detay()->kalemler.size() < 2000) {
        std::fprintf(stderr, "teklif yüklenmedi\n");
        return 1;
    }
    const QSize boyut(1400, 860);
    QWidget pencere;
    auto *duzen = new QVBoxLayout(&pencere);
    auto *izgara = new TeklifKalemIzgarasi(d.get(), false, &pencere);
    duzen->addWidget(izgara);
    duzen->addStretch(1);
    pencere.resize(boyut);
    pencere.show();
    KareGozcusu gozcu(&pencere);
    bekleKadar([] { return false; }, 300);

    // The bare table over the same rows' texts.
    const QList<TeklifKalem> kalemler = d->detay()->kalemler;
    QWidget yalinPencere;
    auto *yd = new QVBoxLayout(&yalinPencere);
    QTableView tablo;
    QStandardItemModel model(int(kalemler.size()), kTklSutunSayisi);
    for (int r = 0; r < kalemler.size(); ++r)
        for (int c = 0; c < kTklSutunSayisi; ++c)
            model.setData(model.index(r, c), tklHucreMetni(TklSutun(c), kalemler[r], std::nullopt));
    tablo.setModel(&model);
    tablo.verticalHeader()->hide();
    yd->addWidget(&tablo);
    yalinPencere.resize(boyut);
    yalinPencere.show();
    KareGozcusu yalinGozcu(&yalinPencere);
    bekleKadar([] { return false; }, 300);
    // After the bare table is made too: its 38,000 items are not the grid's.
    const double bellekOnce = ayrilanBayt();

    // A committed price: typed, then the Enter measured; the answers are awaited between turns.
    std::vector<double> duzenleme, yalinDuzenleme;
    for (int i = 0; i < kTur; ++i) {
        const int satir = i % 10;
        izgara->_sec(satir, TklSutun::fiyat);
        QCoreApplication::processEvents();
        QTest::keyClicks(izgara, QStringLiteral("1"));
        QTest::keyClicks(izgara->girdi(), QString::number(100 + i));
        QCoreApplication::processEvents();
        duzenleme.push_back(kareye(gozcu, [&] { QTest::keyClick(izgara->girdi(), Qt::Key_Return); }));
        bekleKadar([&] { return d->bekleyenYazma() == 0; }, 5000);
        yalinDuzenleme.push_back(kareye(yalinGozcu, [&] {
            model.setData(model.index(satir, int(TklSutun::fiyat)), QString::number(100 + i));
        }));
    }
    bekleKadar([] { return false; }, 300);
    const double bellekAra = ayrilanBayt();
    // Page down through the lines.
    std::vector<double> kaydirma, yalinKaydirma;
    for (int i = 0; i < kTur; ++i) {
        kaydirma.push_back(kareye(
            gozcu, [&] { izgara->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd); }));
        yalinKaydirma.push_back(kareye(yalinGozcu, [&] {
            tablo.verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
        }));
    }
    // Applying a line answer on its own (nothing to reload: the saved line and the totals).
    std::vector<double> uygulama_;
    const TeklifKalem k = d->detay()->kalemler[5];
    for (int i = 0; i < kTur; ++i) {
        TeklifKalemSonucu s;
        s.kalem = k.ile(Json{{"fiyat", 50 + i}, {"hesap", {{"net", 50 + i}}}});
        s.hesap = d->detay()->hesap;
        const double bas = simdi();
        d->_sonucuUygula(std::move(s));
        uygulama_.push_back(simdi() - bas);
    }
    // 400 more edits, answered, for 500 in all.
    for (int i = 0; i < 400; ++i)
        d->kalemGuncelle(d->detay()->kalemler[i % 50].id(), Json{{"miktar", 1 + i % 7}});
    const double yazmaBas = simdi();
    const bool bitti = bekleKadar([&] { return d->bekleyenYazma() == 0; }, 120000);
    std::printf("400 düzenleme %s: %.0f ms\n", bitti ? "yanıtlandı" : "BİTMEDİ", simdi() - yazmaBas);
    bekleKadar([] { return false; }, 300);
    const double bellekSonra = ayrilanBayt();

    bool tamam = true;
    tamam &= satirYaz("hücre düzenleme", duzenleme, yalinDuzenleme);
    tamam &= satirYaz("sayfa aşağı", kaydirma, yalinKaydirma);
    const bool uygulamaTamam = enKotu(uygulama_) <= kKare / 10;
    std::printf("%-22s %6.2f / %6.2f ms (hedef %.2f)   %s\n", "yanıt uygulama", ortanca(uygulama_),
                enKotu(uygulama_), kKare / 10, uygulamaTamam ? "karşılandı" : "KARŞILANMADI");
    const double artis = (bellekSonra - bellekOnce) / bellekOnce * 100;
    const bool bellekTamam = artis <= 10;
    std::printf("%-22s yüklü %.1f MiB, 100 düzenleme sonra %.1f, 500 sonra %.1f MiB (%+.1f %%)   %s\n",
                "bellek", bellekOnce / 1048576, bellekAra / 1048576, bellekSonra / 1048576, artis,
                bellekTamam ? "karşılandı" : "KARŞILANMADI");
    tamam = tamam && uygulamaTamam && bellekTamam;
    d.reset();
    return tamam ? 0 : 2;
}

} // namespace

int main(int argc, char **argv) {
    return kalemliTeklifBenchi(argc, argv, olc);
}

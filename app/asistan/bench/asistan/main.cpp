// The assistant's panel at 400 × 860 with a conversation of 200 messages (100 questions answered
// by the scripted server), then five more questions whose answers come 150 ms late. It reports,
// median and worst: from the answer reaching the conversation to the end of the next frame (aim:
// within one frame, 16.7 ms). Runs without a display: QT_QPA_PLATFORM=offscreen.
#include "app/asistan/asistan_durumu.h"
#include "app/asistan/asistan_paneli.h"
#include "bench/olcum.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <nlohmann/json.hpp>

#include <QApplication>
#include <QTest>

#include <cstdio>

using namespace tarvix;
using namespace tarvix::bench;
using namespace tarvix::test;

namespace {

const QString kYol = QStringLiteral("/api/mobile/asistan/chat");

// The number goes into the text, so each answer differs: 10 gives 10 orders and 3 waiting, the
// remainder by 7. The chips come in both forms, a bare label and a label with an address.
Json cevap(int i) {
    return {{"reply", QStringLiteral("Yanıt %1: bugün <b>%1</b> sipariş geldi.<br>Kargo bekleyen %2.")
                          .arg(i)
                          .arg(i % 7)
                          .toStdString()},
            {"chips", {"Kargo bekleyen", {{"label", "Siparişler"}, {"url", "/eticaret/siparisler"}}}}};
}

} // namespace

int main(int argc, char *argv[]) {
    // The platform is chosen when QApplication is constructed, so this must come first; a value
    // already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth(sunucu.url(QStringLiteral("/api/mobile")));
    // Scripted before the panel exists, because its constructor starts watching the summary.
    sunucu.zarfYanitla("GET", QStringLiteral("/api/mobile/asistan/ozet"), 200, true, QString(),
                       {{"gun", "Salı"}, {"tarih", "29.12.2026"}, {"kargosuz", 3}, {"bugun", 9}});

    AsistanSohbet &sohbet = asistanSohbetProvider(auth.kapsayici);
    // Declared after the server and the session it uses, so it is destroyed before them. It gets
    // no close action.
    AsistanPaneli panel(auth.kapsayici, {});
    panel.resize(400, 860);
    panel.show();
    KareGozcusu g(&panel);
    for (int i = 0; i < 100; ++i) {
        // One answer is scripted per question and awaited, so question and answer stay paired.
        sunucu.zarfYanitla("POST", kYol, 200, true, QString(), cevap(i));
        bekle(sohbet.gonder(QStringLiteral("Soru %1").arg(i)));
    }
    // Leaves time for the last 260 ms scroll to end before anything is measured.
    QTest::qWait(500);
    std::printf("sohbet: %lld mesaj, %d balon\n", qlonglong(sohbet.mesajlar().size()), panel.balonSayisi());

    double geldi = -1;
    // Only a change that finds the conversation no longer busy sets the time.
    QObject::connect(&sohbet, &AsistanSohbet::degisti, &panel, [&] {
        if (!sohbet.mesgul())
            geldi = simdi();
    });
    std::vector<double> sureler;
    for (int tur = 0; tur < 5; ++tur) {
        sunucu.yanitla("POST", kYol, Yanit::zarf(200, true, QString(), cevap(100 + tur)).gecikmeli(150));
        // Back to "not arrived"; the previous round's time would end the first wait at once.
        geldi = -1;
        QCoro::Task<> gorev = sohbet.gonder(QStringLiteral("Geç gelen %1").arg(tur));
        kosulBekle([&] { return geldi > 0; }, 5000);
        // Waits for a frame that ended after the answer: 1000.0 and 1009.5 give 9.5 ms.
        kosulBekle([&] { return g.sonKare > geldi; }, 5000);
        sureler.push_back(g.sonKare - geldi);
        // Lets the scroll run out, so its frames don't fall into the next round.
        QTest::qWait(400);
    }
    // Both the median and the worst must fit into a frame; the verdict is printed, not returned.
    const bool tamam = ortanca(sureler) <= kKare && enKotu(sureler) <= kKare;
    std::printf("yanıt eklenip çizilene dek: ortanca %6.2f ms, en kötü %6.2f ms (hedef %.1f ms)  %s\n",
                ortanca(sureler), enKotu(sureler), kKare, tamam ? "TAMAM" : "AŞTI");
    return 0;
}

// The QR queue panel holding 200 waiting orders of three lines and 50 open calls, 440x860: a
// changed queue (one more order) applied and painted, as the controller's reload does; median
// and worst of 30 (aim within one frame, 16 ms). Prints one human line and one "olcum" line.
// Runs without a display: QT_QPA_PLATFORM=offscreen.
#include "app/ekranlar/kafe/kafe_istemci.h"
#include "app/ekranlar/kafe/kafe_qr.h"
#include "app/ekranlar/kafe/kafe_qr_paneli.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tarvix;
using namespace tarvix::test;

namespace {

// Builds one complete queue state from scratch. ekSiparis is added to the 200 base orders, so
// durum(0) holds 200 orders and durum(2) holds 202, while the calls stay at 50.
KafeQrDurumu durum(int ekSiparis) {
    KafeQrDurumu d;
    d.yuklendi = true;
    d.panelAcik = true;
    d.kuyruk.mod = KafeQrMod::garsonOnayli;
    const QDateTime simdi = QDateTime::currentDateTime();
    for (int i = 0; i < 200 + ekSiparis; ++i) {
        KafeQrSiparis s;
        s.id = i + 1;
        s.no = QStringLiteral("QR-%1").arg(i + 1);
        s.durum = QStringLiteral("pending_waiter");
        // The 200 base orders share 30 tables, so a table has six or seven of them: i = 0, 30, 60
        // and so on up to 180 fall on table 100.
        s.masaId = 100 + i % 30;
        s.masaAdi = QStringLiteral("B%1").arg(i % 30);
        s.salonAdi = QStringLiteral("Bahçe");
        s.toplam = 170;
        // Creation times run from now back to eight minutes ago, so the orders do not share one
        // waiting time.
        s.olusturma = simdi.addSecs(-60 * (i % 9));
        s.kalemler = {{QStringLiteral("Çay"), 2, 40},
                      {QStringLiteral("Kaşarlı Tost"), 1, 130},
                      {QStringLiteral("Su"), 1, 15, QString(), QStringLiteral("soğuk")}};
        d.kuyruk.siparisler << s;
    }
    for (int i = 0; i < 50; ++i) {
        KafeQrCagri c;
        c.id = i + 1;
        // A call whose i divides by 3 becomes "hesap", the rest "garson": 17 and 33 of the 50.
        c.tur = i % 3 ? QStringLiteral("garson") : QStringLiteral("hesap");
        c.durum = QStringLiteral("acik");
        c.masaId = 1 + i;
        c.masaAdi = QStringLiteral("S%1").arg(i + 1);
        c.salonAdi = QStringLiteral("Salon");
        c.olusturma = simdi.addSecs(-60 * (i % 5));
        d.kuyruk.cagrilar << c;
    }
    return d;
}

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    GeciciVeriKlasoru gecici;
    AuthOrtami auth(QUrl(QStringLiteral("http://127.0.0.1:9/api/mobile")));
    KafeIstemci istemci(*auth.client);
    KafeQrDenetleyici qr(istemci);
    // The base state goes in before the panel exists, so the first measured pass already brings a
    // change, from 200 orders to 201.
    qr.ayarla(durum(0));
    KafeYetki yetki;
    yetki.garson = true;
    KafeQrPaneli panel({.qr = qr, .yetki = [yetki] {
                            return yetki;
                        }});
    panel.resize(440, 860);
    panel.show();
    if (!QTest::qWaitForWindowExposed(&panel))
        return 1;
    std::vector<double> sureler;
    for (int i = 0; i < 30; ++i) {
        QElapsedTimer saat;
        saat.start();
        // The count alternates between 201 and 202, so no pass applies a queue of the same length
        // as the one before. Building the state runs inside the timed span too.
        qr.ayarla(durum(1 + i % 2));
        // repaint() paints before it returns, whereas update() would leave the painting to the
        // event loop, after the clock is read.
        panel.repaint();
        sureler.push_back(double(saat.nsecsElapsed()) / 1e6);
        // Events left over from the pass run after its time is taken, so they do not count towards
        // it.
        QCoreApplication::processEvents();
    }
    std::sort(sureler.begin(), sureler.end());
    // With 30 samples this is index 15, the upper of the two middle values.
    const double ortanca = sureler[sureler.size() / 2];
    const double enCok = sureler.back();
    std::printf("QR paneli, 200 sipariş ve 50 çağrı: değişen kuyruk uygulanıp çizildi: ortanca %.1f ms, en "
                "çok %.1f ms "
                "(hedef 16 ms)\n",
                ortanca, enCok);
    std::printf("olcum kafe_qr_paneli ortanca_ms=%.2f en_cok_ms=%.2f\n", ortanca, enCok);
    return 0;
}

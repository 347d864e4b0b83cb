// The idefix returns and questions tabs over the scripted server with long lists (60 returns of two
// rows and 60 questions and order messages, or the count given as the first argument), each in a
// scrolling area as the channel screen holds it, 1400 × 860:
// - a read from the answer to the painted cards (the list's answer changed each time, so the
//   cards are built anew), twenty times;
// - the questions read again with an unchanged answer, which keeps the cards and their fields;
// - forty keystrokes in an answer field of the last card.
// Aims: a rebuilt list within a few frames (50 ms), an unchanged reload and a keystroke within one
// frame (16 ms). Runs without a display: QT_QPA_PLATFORM=offscreen. IDF_AYRINTI=1 splits a read
// into drawing and painting, IDF_YALIN=1 times the questions' read without a tab,
// IDF_YALNIZ_SORULAR=1 leaves the returns out.
#include "app/core/tema.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_iade_denetleyici.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_iade_soru_denetleyici.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_iade_soru_ekrani.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_soru_sekmesi.h"
#include "app/ekranlar/pazaryeri/bench/pzm_olcum.h"
#include "app/ekranlar/pazaryeri/bench/pzm_olcum_uygulamasi.h"
#include "bench/olcum.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/betikli_sunucu.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace tarvix;
using namespace tarvix::test;

namespace {

const QString kApi = QStringLiteral("/api/mobile");
int kAdet = 60;

Json iadeler(int tur) {
    static const char *durumlar[] = {"ready", "in_cargo", "waiting_vendor_approve", "approved", "decline"};
    Json l = Json::array();
    for (int i = 0; i < kAdet; ++i) {
        Json kalemler = Json::array();
        for (int k = 0; k < 2; ++k)
            kalemler.push_back({{"satir_id", std::to_string(i * 2 + k)},
                                {"durum", durumlar[(i + k) % 5]},
                                {"baslik", "Ayçiçek Yağı 5 L"},
                                {"barkod", "86900001000" + std::to_string(k)},
                                {"tutar", 149.9},
                                {"stok_esli", true},
                                {"musteri_sebep", "Ürün hasarlı geldi"},
                                {"musteri_not", "Kutusu açılmadan gönderildi."}});
        l.push_back({{"order_number", "IDF-" + std::to_string(260000 + i)},
                     {"claim_id", "CLM-" + std::to_string(tur) + "-" + std::to_string(i)},
                     {"musteri_ad", "Ayşe Yılmaz"},
                     {"iade_tarih", "2026-03-02 12:00:00"},
                     {"kargo_firma", "Yurtiçi Kargo"},
                     {"kargo_takip_no", std::to_string(7300400000 + i)},
                     {"kalemler", kalemler}});
    }
    return Json{{"success", true},
                {"data",
                 {{"yazabilir", true},
                  {"ozet", {{"bekleyen", 120}, {"yolda", 240}, {"onaylanan", 120}, {"reddedilen", 120}}},
                  {"son_senkron", "2026-03-02 10:00:00"},
                  {"iadeler", l}}}};
}

Json sorular(int tur) {
    Json l = Json::array();
    for (int i = 0; i < kAdet; ++i) {
        const bool siparis = i % 3 == 2;
        Json q{{"tur", siparis ? "siparis" : "urun"},
               {"soru_id", std::to_string(i)},
               {"cevaplandi", i % 4 == 3},
               {"soru", "Son kullanma tarihi ne zaman? (" + std::to_string(tur) + ")"},
               {"soru_tarih", "2026-03-02 09:00:00"},
               {"musteri_ad", "Mehmet D."},
               {"cevap", i % 4 == 3 ? "Merhaba, en az 12 ay vardır." : ""}};
        if (siparis) {
            q["order_number"] = "IDF-" + std::to_string(260000 + i);
            q["konu"] = "Kargo durumu";
        } else {
            q["urun_ad"] = "Baldo Pirinç 2,5 kg";
        }
        l.push_back(q);
    }
    return Json{{"success", true},
                {"data",
                 {{"yazabilir", true},
                  {"ozet", {{"urun", 200}, {"siparis", 100}, {"bekleyen", 225}}},
                  {"son_senkron", "2026-03-02 10:00:00"},
                  {"sorular", l}}}};
}

// What the answer left queued (the new widgets' showing, the layouts) is carried out before the
// paint, so its cost is counted where it arises.
void boya(QScrollArea &alan) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    alan.viewport()->repaint();
}

std::unique_ptr<QScrollArea> alanda(QWidget *sekme) {
    auto alan = std::make_unique<QScrollArea>();
    alan->setWidgetResizable(true);
    alan->setWidget(sekme);
    alan->resize(1400, 860);
    alan->show();
    return alan;
}

} // namespace

int main(int argc, char **argv) {
    bool tamam = true;
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    bench::PzmOlcumUygulamasi uygulama(argc, argv);
    if (argc > 1)
        kAdet = std::max(1, QString::fromLocal8Bit(argv[1]).toInt());
    BetikliSunucu sunucu;
    AuthOrtami auth(sunucu.url(kApi));
    std::printf("idefix iadeleri ve soruları: %d iade (2 satır), %d soru, 1400 × 860\n", kAdet, kAdet);

    sunucu.jsonYanitla("GET", kApi + QStringLiteral("/kanal-idefix/iadeler"), 200, iadeler(0));
    if (!qEnvironmentVariableIsSet("IDF_YALNIZ_SORULAR")) {
        auto *sekme = new IdefixIadelerSekmesi(auth.kapsayici);
        auto alan = alanda(sekme);
        IdefixIadeDenetleyici &d = sekme->denetleyici();
        bench::bekleKadar([&] { return d.veri() && !d.yukleniyor(); }, 10000);
        std::vector<double> okuma;
        for (int i = 1; i <= 20; ++i) {
            sunucu.jsonYanitla("GET", kApi + QStringLiteral("/kanal-idefix/iadeler"), 200, iadeler(i));
            QElapsedTimer t;
            t.start();
            QCoro::Task<> y = d.yukle();
            bench::bekleKadar([&] { return !d.yukleniyor(); }, 10000);
            boya(*alan);
            okuma.push_back(bench::gecenMs(t));
        }
        tamam &= bench::hedefSatiriYaz("iadeler: yanıttan boyanmış kartlara", okuma, 50, 40);
    }

    sunucu.jsonYanitla("GET", kApi + QStringLiteral("/kanal-idefix/sorular"), 200, sorular(0));
    if (qEnvironmentVariableIsSet("IDF_YALIN")) {
        IdefixSoruDenetleyici y(auth.kapsayici);
        for (int i = 0; i < 5; ++i) {
            QElapsedTimer t;
            t.start();
            QCoro::Task<> g = y.yukle();
            bench::bekleKadar([&] { return !y.yukleniyor(); }, 10000);
            std::printf("  yalın okuma %.2f ms\n", bench::gecenMs(t));
        }
    }
    auto *sekme = new IdefixSorularSekmesi(auth.kapsayici);
    auto alan = alanda(sekme);
    IdefixSoruDenetleyici &d = sekme->denetleyici();
    bench::bekleKadar([&] { return d.veri() && !d.yukleniyor(); }, 10000);
    std::vector<double> yeni, ayni, tus;
    for (int i = 1; i <= 20; ++i) {
        sunucu.jsonYanitla("GET", kApi + QStringLiteral("/kanal-idefix/sorular"), 200, sorular(i));
        QElapsedTimer t;
        t.start();
        QCoro::Task<> y = d.yukle();
        bench::bekleKadar([&] { return !d.yukleniyor(); }, 10000);
        boya(*alan);
        yeni.push_back(bench::gecenMs(t));
        if (qEnvironmentVariableIsSet("IDF_AYRINTI")) {
            QElapsedTimer u;
            u.start();
            Q_EMIT d.degisti();
            const double c = bench::gecenMs(u);
            u.restart();
            boya(*alan);
            std::printf("  ciz %.2f ms, boya %.2f ms\n", c, bench::gecenMs(u));
        }
        // The same answer again: the cards stay, only the states are set.
        t.restart();
        QCoro::Task<> z = d.yukle();
        bench::bekleKadar([&] { return !d.yukleniyor(); }, 10000);
        const double okundu = bench::gecenMs(t);
        boya(*alan);
        ayni.push_back(bench::gecenMs(t));
        if (qEnvironmentVariableIsSet("IDF_AYRINTI"))
            std::printf("  değişmeyen: okuma %.2f ms, boyama %.2f ms\n", okundu, bench::gecenMs(t) - okundu);
    }
    tamam &= bench::hedefSatiriYaz("sorular: yanıttan boyanmış kartlara", yeni, 50, 40);
    tamam &= bench::hedefSatiriYaz("sorular: değişmeyen yanıt", ayni, 16, 40);

    QList<QPlainTextEdit *> alanlar = sekme->findChildren<QPlainTextEdit *>();
    if (alanlar.isEmpty()) {
        std::fprintf(stderr, "no answer field\n");
        return 1;
    }
    QPlainTextEdit *son = alanlar.back();
    alan->ensureWidgetVisible(son);
    son->setFocus();
    QCoreApplication::processEvents();
    for (int i = -3; i < 40; ++i) {
        QElapsedTimer t;
        t.start();
        QTest::keyClick(son, char('a' + (i + 3) % 26));
        boya(*alan);
        if (i >= 0)
            tus.push_back(bench::gecenMs(t));
    }
    tamam &= bench::hedefSatiriYaz("sorular: yanıt alanında bir tuş", tus, 16, 40);
    return tamam ? 0 : 2;
}

// What the sale screen's lookups cost with 100,000 products in the till's cache: barkodAdaylari
// for scanned codes (hits and misses, nanoseconds), and ara for Turkish queries of one to three
// words as they grow key by key (microseconds, every prefix of each query is one keystroke).
// Prints the median and the worst of each. The aim: no keystroke's search holds the UI thread for
// a frame (16 ms); a miss ends the run with 2. Runs without a display or a server.
#include "app/ekranlar/kasa/cekirdek/kasa_kayitlari.h"
#include "app/ekranlar/kasa/cekirdek/kasa_yerel_depo.h"
#include "app/ekranlar/kasa/kasa_urun_onbellegi.h"
#include "app/ekranlar/kasa/kasa_yerel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <qcoro/qcorotask.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tarvix;

namespace {

constexpr int kUrun = 100000;

// Nothing is kept: the benchmark measures memory, not the disk.
class BosDepo final : public KasaYerelDepo {
public:
    QCoro::Task<KasaOkuma> okuma(QString) override { co_return KasaOkuma{}; }
    QCoro::Task<bool> yaz(QString, Json, bool) override { co_return true; }
};

QString barkod(int i) {
    return QStringLiteral("869%1").arg(i, 10, 10, QLatin1Char('0'));
}

Json katalog() {
    const char *markalar[] = {"Pınar",  "Sütaş", "Ülker",   "Eti",        "Torku",  "Şölen",
                              "Yörsan", "Tukaş", "Tat",     "Dr. Oetker", "Çaykur", "Doğuş",
                              "Öncü",   "Tariş", "Kızılay", "Uludağ"};
    const char *urunler[] = {"Süt",        "Tam Yağlı Süt", "Beyaz Peynir", "Kaşar Peyniri", "Yoğurt",
                             "Ayran",      "Bisküvi",       "Çikolata",     "Gofret",        "Salça",
                             "Zeytinyağı", "Ayçiçek Yağı",  "Makarna",      "Pirinç",        "Mercimek",
                             "Şeker",      "Çay",           "Kahve",        "Maden Suyu",    "Gazoz",
                             "Sucuk",      "Kıyma",         "Deterjan",     "Şampuan",       "Diş Macunu"};
    const char *olculer[] = {"1 L", "500 ml", "200 g", "1 kg", "5 kg", "330 ml", "750 g", "12'li"};
    QRandomGenerator r(26);
    Json items = Json::array();
    for (int i = 1; i <= kUrun; ++i) {
        const QString ad = QStringLiteral("%1 %2 %3 %4")
                               .arg(QString::fromUtf8(markalar[r.bounded(16)]))
                               .arg(QString::fromUtf8(urunler[r.bounded(25)]))
                               .arg(QString::fromUtf8(olculer[r.bounded(8)]))
                               .arg(i % 97);
        Json u{{"id", i},
               {"title", ad.toStdString()},
               {"barcode", barkod(i).toStdString()},
               {"price", 10 + i % 300}};
        if (i % 10 == 0)
            u["barcodes"] = Json::array({barkod(kUrun + i).toStdString()});
        items.push_back(std::move(u));
    }
    return Json{{"items", std::move(items)}, {"surum", "1"}, {"devam", false}};
}

QCoro::Task<KasaUrunSayfasi> sayfa(const Json *veri) {
    co_return KasaUrunSayfasi::json(*veri);
}

struct Olcum {
    std::vector<double> sureler;
    void ekle(double d) { sureler.push_back(d); }
    void yaz(const char *ad, const char *birim) {
        std::sort(sureler.begin(), sureler.end());
        std::printf("%-44s median %9.3f %s   worst %9.3f %s   (%zu runs)\n", ad, sureler[sureler.size() / 2],
                    birim, sureler.back(), birim, sureler.size());
    }
    double enKotu() const { return sureler.empty() ? 0 : *std::max_element(sureler.begin(), sureler.end()); }
};

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    BosDepo depo;
    KasaYerel yerel(depo);
    const Json veri = katalog();
    KasaUrunOnbellegi onbellek(
        1, [&veri](QString, int) { return sayfa(&veri); }, yerel, KasaUrunOnbellegi::Ayarlar{});
    QElapsedTimer t;
    t.start();
    QCoro::Task<> senkron = onbellek.senkron(true);
    QCoro::waitFor(senkron);
    std::printf("%d products loaded in %lld ms\n", onbellek.adet(), t.elapsed());
    t.restart();
    onbellek.tumu();
    std::printf("name order built in %lld ms (once per change)\n", t.elapsed());
    t.restart();
    onbellek.ara(QStringLiteral("x"));
    std::printf("search memo built in %lld ms (with the first search after a change)\n\n", t.elapsed());

    // barkodAdaylari: a million lookups of scanned codes, timed in batches of 1000.
    Olcum isabet, iska;
    QRandomGenerator r(7);
    qsizetype toplam = 0;
    for (int tur = 0; tur < 1000; ++tur) {
        QStringList kodlar, yoklar;
        for (int i = 0; i < 1000; ++i) {
            kodlar << barkod(1 + int(r.bounded(kUrun)));
            yoklar << QStringLiteral("868%1").arg(r.bounded(kUrun), 10, 10, QLatin1Char('0'));
        }
        QElapsedTimer s;
        s.start();
        for (const QString &k : std::as_const(kodlar))
            toplam += onbellek.barkodAdaylari(k).size();
        isabet.ekle(double(s.nsecsElapsed()) / kodlar.size());
        s.restart();
        for (const QString &k : std::as_const(yoklar))
            toplam += onbellek.barkodAdaylari(k).size();
        iska.ekle(double(s.nsecsElapsed()) / yoklar.size());
    }
    isabet.yaz("barkodAdaylari, known code (per lookup)", "ns");
    iska.yaz("barkodAdaylari, unknown code (per lookup)", "ns");
    std::printf("\n");

    // ara: every prefix of each query, as the cashier types it.
    const char *sorgular[] = {"süt",         "peynir",       "beyaz peynir",   "tam yağlı süt",
                              "pınar süt 1", "çikolata 12",  "şampuan 500 ml", "869000001",
                              "kahve",       "zeytinyağı 1", "olmayan ürün",   "ülker gofret 750"};
    Olcum hepsi;
    for (const char *sorgu : sorgular) {
        const QString q = QString::fromUtf8(sorgu);
        Olcum bu;
        for (int tekrar = 0; tekrar < 5; ++tekrar)
            for (int n = 1; n <= q.size(); ++n) {
                const QString yazilan = q.left(n);
                QElapsedTimer s;
                s.start();
                toplam += onbellek.ara(yazilan).size();
                const double us = double(s.nsecsElapsed()) / 1000.0;
                bu.ekle(us);
                hepsi.ekle(us);
            }
        bu.yaz(QStringLiteral("ara \"%1\" (per keystroke)").arg(q).toUtf8().constData(), "us");
    }
    hepsi.yaz("ara, all keystrokes", "us");
    // A keystroke's search runs on the UI thread: its worst must stay within a frame.
    constexpr double kKareUs = 16000;
    const bool tamam = hepsi.enKotu() <= kKareUs;
    std::printf("ara, worst keystroke %.0f us   [aim: <= %.0f us] %s\n", hepsi.enKotu(), kKareUs,
                tamam ? "met" : "NOT MET");
    std::printf("\n(checksum %lld)\n", qint64(toplam));
    return tamam ? 0 : 2;
}

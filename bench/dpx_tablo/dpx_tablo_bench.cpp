// The kit table on a long list (100,000 stock movements), the way a screen keeps them: compact
// records as they came from the server, the cells of a row made when the row is first shown.
// Reports the records' own memory, the table's memory per row beyond them (after every row has
// been shown once), the time until the rows are ready (set and first paint), and scrolling page
// by page, by the wheel and to the end. For comparison, the same rows all made up front as
// cells. Runs without a display.
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "bench/olcum.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <vector>

using namespace tarvix;
using namespace tarvix::bench;

namespace {

constexpr int kSatir = 100000;

// Bytes the process holds from malloc now.
double ayrilan() {
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks) + double(m.hblkhd);
}

struct Ozet {
    double ortalama = 0;
    double p95 = 0;
    double enCok = 0;
};

Ozet ozetle(std::vector<double> sureler) {
    Ozet o;
    if (sureler.empty())
        return o;
    std::sort(sureler.begin(), sureler.end());
    for (double s : sureler)
        o.ortalama += s;
    o.ortalama /= double(sureler.size());
    o.p95 = sureler[std::min(sureler.size() - 1, size_t(double(sureler.size()) * 0.95))];
    o.enCok = sureler.back();
    return o;
}

// A stock movement as the server sends it: names and codes as texts, the rest as numbers.
struct Hareket {
    int gun, ay, saat, dakika;
    QString urun;
    QString kod;
    int tip;
    int miktar, once, sonra;
    QString depo;
    QString kullanici;
};

const char *const kTipler[] = {"giris", "cikis", "transfer", "sayim", "fire", "iade", "uretim_giris"};

std::vector<Hareket> kayitlar() {
    std::vector<Hareket> liste;
    liste.reserve(kSatir);
    const QString depo = QStringLiteral("Merkez Depo");
    QList<QString> kullanicilar;
    for (int k = 0; k < 17; ++k)
        kullanicilar << QStringLiteral("kullanici%1").arg(k);
    for (int i = 0; i < kSatir; ++i)
        liste.push_back({1 + i % 28, 1 + i % 12, i % 24, i % 60,
                         QStringLiteral("Ürün %1 kalem uzun bir ürün adı").arg(i),
                         QStringLiteral("KOD-%1").arg(i, 6, 10, QLatin1Char('0')), i % 7, i % 500, i % 900,
                         i % 900 + i % 7, depo, kullanicilar[i % 17]});
    return liste;
}

// The screen's row: date with the time below, product with its code below, type pill, amount,
// before → after, warehouse, user.
DpxSatir satir(const Hareket &h) {
    static const DpxYaziStili kalin = [] {
        DpxYaziStili s;
        s.agirlik = QFont::Bold;
        return s;
    }();
    static const DpxYaziStili gri = [] {
        DpxYaziStili s;
        s.boyut = 11.2;
        s.renk = QColor(0xFF94A3B8);
        return s;
    }();
    static const DpxYaziStili urun = [] {
        DpxYaziStili s;
        s.agirlik = QFont::DemiBold;
        s.renk = QColor(0xFF0F172A);
        s.enFazlaSatir = 2;
        return s;
    }();
    DpxSatir s;
    s.reserve(7);
    s << DpxHucre::satirlar({{DpxParca::metin(QStringLiteral("%1.%2.2024")
                                                  .arg(h.gun, 2, 10, QLatin1Char('0'))
                                                  .arg(h.ay, 2, 10, QLatin1Char('0')))},
                             {DpxParca::metin(QStringLiteral("%1:%2")
                                                  .arg(h.saat, 2, 10, QLatin1Char('0'))
                                                  .arg(h.dakika, 2, 10, QLatin1Char('0')),
                                              gri)}});
    s << DpxHucre::satirlar({{DpxParca::metin(h.urun, urun)}, {DpxParca::metin(h.kod, gri)}});
    s << DpxHucre::pill(DpxPill::hareketTipi(QString::fromLatin1(kTipler[h.tip])));
    s << DpxHucre::metin(QStringLiteral("%1 adet").arg(h.miktar), kalin);
    s << DpxHucre(QStringLiteral("%1 → %2").arg(h.once).arg(h.sonra));
    s << DpxHucre(h.depo);
    s << DpxHucre(h.kullanici);
    return s;
}

QList<DpxSutun> sutunlar() {
    return {DpxSutun::sabit(QStringLiteral("Tarih"), 86),
            DpxSutun::esnek(QStringLiteral("Ürün"), 26),
            DpxSutun::sabit(QStringLiteral("Tip"), 112),
            DpxSutun::sabit(QStringLiteral("Miktar"), 96, true),
            DpxSutun::sabit(QStringLiteral("Önce → Sonra"), 112, true),
            DpxSutun::esnek(QStringLiteral("Depo"), 14),
            DpxSutun::esnek(QStringLiteral("Kullanıcı"), 13)};
}

// One frame of the table: the pending layout work, then the view painted into the window's
// backing store, as the event loop would do it.
void ciz(DpxTablo &tablo) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    tablo.viewport()->repaint();
}

std::unique_ptr<DpxTablo> yeniTablo() {
    auto tablo = std::make_unique<DpxTablo>(sutunlar(), 1080);
    tablo->kendiKaydirirAyarla(true);
    tablo->resize(1280, 800);
    tablo->show();
    QCoreApplication::processEvents();
    return tablo;
}

} // namespace

int main(int argc, char *argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    // Fonts, the icon font and the pill look are loaded once per process: not the table's cost.
    ikonYaziTipi(IkonStili::Dolu, 12);
    {
        auto isinma = yeniTablo();
        isinma->satirlariAyarla({satir({1, 1, 1, 1, QStringLiteral("a"), QStringLiteral("b"), 0, 1, 1, 1,
                                        QStringLiteral("c"), QStringLiteral("d")})});
        ciz(*isinma);
    }

    const double bellek0 = ayrilan();
    QElapsedTimer saat;
    saat.start();
    const std::vector<Hareket> veri = kayitlar();
    const double veriMs = gecenMs(saat);
    const double veriBayt = ayrilan() - bellek0;

    auto tablo = yeniTablo();
    const double bellek1 = ayrilan();
    saat.restart();
    tablo->satirKurucuAyarla(kSatir, [&veri](int i) { return satir(veri[size_t(i)]); });
    const double kurmaMs = gecenMs(saat);
    ciz(*tablo);
    const double hazirMs = gecenMs(saat);
    saat.restart();
    ciz(*tablo);
    const double ikinciBoyamaMs = gecenMs(saat);

    QScrollBar *dikey = tablo->verticalScrollBar();
    std::vector<double> sayfa;
    int adim = 0;
    // Every row shown once: page by page to the end (the range grows as rows are measured).
    while (dikey->value() < dikey->maximum() && adim < 20000) {
        saat.restart();
        dikey->setValue(dikey->value() + dikey->pageStep());
        ciz(*tablo);
        sayfa.push_back(gecenMs(saat));
        ++adim;
    }
    dikey->setValue(dikey->maximum() / 2);
    std::vector<double> tekerlek;
    for (int i = 0; i < 300; ++i) {
        saat.restart();
        dikey->setValue(dikey->value() + 3 * dikey->singleStep());
        ciz(*tablo);
        tekerlek.push_back(gecenMs(saat));
    }
    saat.restart();
    dikey->setValue(0);
    ciz(*tablo);
    const double basaMs = gecenMs(saat);
    const double tabloBayt = ayrilan() - bellek1;

    // The same rows made up front as cells, as a list.
    const double bellek2 = ayrilan();
    saat.restart();
    QList<DpxSatir> hucreler;
    hucreler.reserve(kSatir);
    for (const Hareket &h : veri)
        hucreler << satir(h);
    const double hucreMs = gecenMs(saat);
    auto eski = yeniTablo();
    QElapsedTimer eskiSaat;
    eskiSaat.start();
    eski->satirlariAyarla(std::move(hucreler));
    ciz(*eski);
    const double eskiHazirMs = gecenMs(eskiSaat);
    const double eskiBayt = ayrilan() - bellek2;

    const Ozet s = ozetle(sayfa);
    const Ozet t = ozetle(tekerlek);
    std::printf("dpx_tablo: %d satır, %s\n", kSatir, qPrintable(QGuiApplication::platformName()));
    std::printf("kayitlar: %.1f ms, %.0f bayt/satır (verinin kendisi)\n", veriMs, veriBayt / kSatir);
    std::printf("satırlar hazır (ayar + ilk boyama): %.2f ms (ayar %.2f ms), ikinci boyama %.2f ms  [hedef "
                "en çok 100 ms]\n",
                hazirMs, kurmaMs, ikinciBoyamaMs);
    std::printf("tablonun verinin ötesindeki belleği, her satır bir kez gösterildikten sonra: %.0f "
                "bayt/satır  [hedef en çok 512]\n",
                tabloBayt / kSatir);
    std::printf("sayfa kaydırma ms: ortalama %.2f p95 %.2f en_cok %.2f (%zu adım, sonuna dek)\n", s.ortalama,
                s.p95, s.enCok, sayfa.size());
    std::printf("tekerlek kaydırma ms: ortalama %.2f p95 %.2f en_cok %.2f (%zu adım)\n", t.ortalama, t.p95,
                t.enCok, tekerlek.size());
    std::printf("başa atlama ms: %.2f\n", basaMs);
    std::printf(
        "karşılaştırma, bütün hücreler önceden kurulmuş: kurma %.1f ms + hazır %.1f ms, %.0f bayt/satır\n",
        hucreMs, eskiHazirMs, eskiBayt / kSatir);
    std::fflush(stdout);
    return 0;
}

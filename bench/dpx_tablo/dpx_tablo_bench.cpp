// Times the kit table on a long list: building the rows and the model, the first paint, and
// scrolling page by page and row by row. Runs without a display.
#include "app/ekranlar/depo/dpx_pill.h"
#include "app/ekranlar/depo/dpx_tablo.h"
#include "app/ekranlar/depo/ikon_yazi_tipi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tarvix;

namespace {

constexpr int kSatir = 100000;

double ms(const QElapsedTimer &saat) {
    return saat.nsecsElapsed() / 1e6;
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

// A stock-movement list as the warehouse screens show it: date, product with its code below,
// type pill, amount, before → after, warehouse, user.
QList<DpxSatir> satirlar() {
    static const char *tipler[] = {"giris", "cikis", "transfer", "sayim", "fire", "iade", "uretim_giris"};
    DpxYaziStili kalin;
    kalin.agirlik = QFont::Bold;
    DpxYaziStili gri;
    gri.boyut = 11.2;
    gri.renk = QColor(0xFF94A3B8);
    DpxYaziStili urun;
    urun.agirlik = QFont::DemiBold;
    urun.renk = QColor(0xFF0F172A);
    urun.enFazlaSatir = 2;
    QList<DpxSatir> liste;
    liste.reserve(kSatir);
    for (int i = 0; i < kSatir; ++i) {
        DpxSatir s;
        s.reserve(7);
        s << DpxHucre::satirlar({{DpxParca::metin(QStringLiteral("%1.%2.2024")
                                                      .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                                                      .arg(1 + i % 12, 2, 10, QLatin1Char('0')))},
                                 {DpxParca::metin(QStringLiteral("%1:%2")
                                                      .arg(i % 24, 2, 10, QLatin1Char('0'))
                                                      .arg(i % 60, 2, 10, QLatin1Char('0')),
                                                  gri)}});
        s << DpxHucre::satirlar(
            {{DpxParca::metin(QStringLiteral("Ürün %1 kalem uzun bir ürün adı").arg(i), urun)},
             {DpxParca::metin(QStringLiteral("KOD-%1").arg(i, 6, 10, QLatin1Char('0')), gri)}});
        s << DpxHucre::pill(DpxPill::hareketTipi(QString::fromLatin1(tipler[i % 7])));
        s << DpxHucre::metin(QStringLiteral("%1 adet").arg(i % 500), kalin);
        s << DpxHucre(QStringLiteral("%1 → %2").arg(i % 900).arg(i % 900 + i % 7));
        s << DpxHucre(QStringLiteral("Merkez Depo"));
        s << DpxHucre(QStringLiteral("kullanici%1").arg(i % 17));
        liste << s;
    }
    return liste;
}

// The same texts without the table's cells: what formatting them costs on its own.
QList<QStringList> yalnizMetinler() {
    QList<QStringList> liste;
    liste.reserve(kSatir);
    for (int i = 0; i < kSatir; ++i) {
        liste << QStringList{
            QStringLiteral("%1.%2.2024")
                .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                .arg(1 + i % 12, 2, 10, QLatin1Char('0')),
            QStringLiteral("%1:%2").arg(i % 24, 2, 10, QLatin1Char('0')).arg(i % 60, 2, 10, QLatin1Char('0')),
            QStringLiteral("Ürün %1 kalem uzun bir ürün adı").arg(i),
            QStringLiteral("KOD-%1").arg(i, 6, 10, QLatin1Char('0')),
            QStringLiteral("%1 adet").arg(i % 500),
            QStringLiteral("%1 → %2").arg(i % 900).arg(i % 900 + i % 7),
            QStringLiteral("Merkez Depo"),
            QStringLiteral("kullanici%1").arg(i % 17)};
    }
    return liste;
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
// backing store and flushed, as the event loop would do it.
void ciz(DpxTablo &tablo, QImage &) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    tablo.viewport()->repaint();
}

} // namespace

int main(int argc, char *argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);

    QElapsedTimer saat;
    saat.start();
    const qsizetype metinSayisi = yalnizMetinler().size();
    const double metinMs = ms(saat);
    saat.restart();
    QList<DpxSatir> veri = satirlar();
    const double satirMs = ms(saat);

    // The icon font is loaded once per process, by whichever kit element draws an icon first.
    saat.restart();
    ikonYaziTipi(IkonStili::Dolu, 12);
    const double yaziTipiMs = ms(saat);

    DpxTablo tablo(sutunlar(), 1080);
    tablo.kendiKaydirirAyarla(true);
    tablo.resize(1280, 800);
    tablo.show();
    QCoreApplication::processEvents();

    saat.restart();
    tablo.satirlariAyarla(std::move(veri));
    const double modelMs = ms(saat);

    QImage kare(tablo.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    kare.fill(Qt::white);
    saat.restart();
    ciz(tablo, kare);
    const double ilkBoyamaMs = ms(saat);
    saat.restart();
    ciz(tablo, kare);
    const double ikinciBoyamaMs = ms(saat);

    QScrollBar *dikey = tablo.verticalScrollBar();
    std::vector<double> sayfa;
    for (int i = 0; i < 300 && dikey->value() < dikey->maximum(); ++i) {
        saat.restart();
        dikey->setValue(dikey->value() + dikey->pageStep());
        ciz(tablo, kare);
        sayfa.push_back(ms(saat));
    }
    // The wheel: three rows at a time, from a point deep in the list.
    dikey->setValue(dikey->maximum() / 2);
    std::vector<double> tekerlek;
    for (int i = 0; i < 300; ++i) {
        saat.restart();
        dikey->setValue(dikey->value() + 3 * dikey->singleStep());
        ciz(tablo, kare);
        tekerlek.push_back(ms(saat));
    }
    // A jump to the end (the scroll bar dragged down).
    saat.restart();
    dikey->setValue(dikey->maximum());
    ciz(tablo, kare);
    const double sonaMs = ms(saat);

    // The rest of the rows are measured in slices between events.
    std::vector<double> dilimler;
    QElapsedTimer toplamOlcum;
    toplamOlcum.start();
    while (tablo.olcumSuruyor()) {
        saat.restart();
        QCoreApplication::processEvents();
        dilimler.push_back(ms(saat));
    }
    const double olcumMs = ms(toplamOlcum);

    // A resize to a narrower window: the table keeps its minimum width and re-lays its rows.
    saat.restart();
    tablo.resize(900, 800);
    QCoreApplication::processEvents();
    ciz(tablo, kare);
    const double boyutMs = ms(saat);

    std::vector<double> daraltmaDilimleri;
    while (tablo.olcumSuruyor()) {
        saat.restart();
        QCoreApplication::processEvents();
        daraltmaDilimleri.push_back(ms(saat));
    }
    const Ozet s = ozetle(sayfa);
    const Ozet d = ozetle(dilimler);
    const Ozet dd = ozetle(daraltmaDilimleri);
    const Ozet t = ozetle(tekerlek);
    std::printf("satir_sayisi %d\n", kSatir);
    std::printf("yalniz_metinler_ms %.1f (%lld satir)\n", metinMs, static_cast<long long>(metinSayisi));
    std::printf("satirlari_kurma_ms %.1f\n", satirMs);
    std::printf("modeli_kurma_ms %.2f\n", modelMs);
    std::printf("ikon_yazi_tipi_yukleme_ms %.2f\n", yaziTipiMs);
    std::printf("ilk_boyama_ms %.2f, ikinci_boyama_ms %.2f\n", ilkBoyamaMs, ikinciBoyamaMs);
    std::printf("sayfa_kaydirma_ms ortalama %.2f p95 %.2f en_cok %.2f (%zu adim)\n", s.ortalama, s.p95,
                s.enCok, sayfa.size());
    std::printf("tekerlek_kaydirma_ms ortalama %.2f p95 %.2f en_cok %.2f (%zu adim)\n", t.ortalama, t.p95,
                t.enCok, tekerlek.size());
    std::printf("sona_atlama_ms %.2f\n", sonaMs);
    std::printf("arka_planda_olcum_ms %.1f (%zu dilim, dilim ortalama %.2f p95 %.2f en_cok %.2f)\n", olcumMs,
                dilimler.size(), d.ortalama, d.p95, d.enCok);
    std::printf("daraltma_ms %.2f (sonra %zu dilim, dilim en_cok %.2f)\n", boyutMs, daraltmaDilimleri.size(),
                dd.enCok);
    std::fflush(stdout);
    return 0;
}

// What drawing one shipping label costs, in milliseconds (median, p95 and most of 30 runs): a
// template label with logo and an address long enough to force the left column's shrink steps,
// at 203 and 300 dpi; an official carrier image fitted to the label; and the black-and-white
// (dithering) pass over a whole 799 × 1199 page. The logo is served by the program itself and
// cached after the first label, as during a print run. Runs without a display.
#include "app/yazdirma/etiket/etiket_cizici.h"
#include "app/yazdirma/etiket/etiket_logolari.h"
#include "bench/ortak/tekrar_olcumu.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPainter>

#include <qcoro/qcorotask.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

using namespace tarvix;
using bench::tekrarla;
using bench::TekrarOlcumu;

namespace {

constexpr int kTekrar = 30;

QByteArray logoSvg() {
    return QByteArrayLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='160' height='64'>"
                             "<defs><linearGradient id='g'><stop offset='0' stop-color='#000'/>"
                             "<stop offset='1' stop-color='#999'/></linearGradient></defs>"
                             "<rect x='4' y='4' width='56' height='56' rx='8' fill='url(#g)'/>"
                             "<text x='68' y='42' font-size='26' font-weight='bold'>TVX</text></svg>");
}

// Takes the place of the network download in EtiketLogolari and ignores the address it is given,
// so the logo_url in the sample data only has to be non-empty. It finishes without suspending.
QCoro::Task<std::optional<QByteArray>> logoVer(QString) {
    co_return logoSvg();
}

// Stores the result before asking the loop to quit, because bitir reads sonuc as soon as exec
// returns. Both pointers refer to locals of bitir, which stays in its frame until then.
template <class T> QCoro::Task<> izle(QCoro::Task<T> gorev, std::optional<T> *sonuc, QEventLoop *dongu) {
    sonuc->emplace(co_await gorev);
    dongu->quit();
}

// Runs a coroutine to its end from ordinary code. A task that finishes at once has already called
// quit on a loop that was not running, which has no effect, so exec would then wait without end;
// the test of sonuc skips it.
template <class T> T bitir(QCoro::Task<T> gorev) {
    std::optional<T> sonuc;
    QEventLoop dongu;
    QCoro::Task<> is = izle<T>(std::move(gorev), &sonuc, &dongu);
    if (!sonuc)
        dongu.exec();
    return std::move(*sonuc);
}

void yaz(const char *ad, const TekrarOlcumu &o, const char *hedef = "") {
    std::printf("%-44s ortanca %7.2f ms  p95 %7.2f  en_cok %7.2f%s\n", ad, o.ortanca, o.p95, o.enCok, hedef);
}

// There is no resmi_png here, so ciz takes the template path, which needs a takip_no that is not
// blank.
Json sablonVerisi() {
    const QString adres =
        QStringLiteral("Moda Caddesi Bahariye Sokak No: 12 Daire 4, arka bahçedeki müstakil ev, "
                       "zil çalışmıyor, lütfen arayın; ")
            .repeated(6);
    return Json{{"takip_no", "7312345678901"},
                {"siparis_no", "SP-2026-004512"},
                {"kargo_firma", "Hızlı Kargo"},
                {"sube", "Kadıköy Şube"},
                {"ad_soyad", "Ayşe Yılmaz"},
                {"adres", adres.toStdString()},
                {"mahalle", "Caferağa Mah."},
                {"ilce_il", "Kadıköy / İstanbul"},
                {"posta_kodu", "34710"},
                {"telefon", "0555 000 00 00"},
                {"lokasyon_kodu", "IST-34-KDK-07"},
                {"pazaryeri_adi", "Pazaryeri"},
                {"firma_adi", "Tarvix iç giyim"},
                {"logo_url", "https://logo.tarvix.local/logo.svg"},
                {"hediye_paketi", true}};
}

// Builds a carrier image of bars and text lines. At 1200 × 1800 it is about 1.5 times the 203 dpi
// page, so resmiCiz goes through its shrinking branch with a scale of about 0.67.
QString resmiGorselBase64() {
    QImage resim(1200, 1800, QImage::Format_RGB32);
    resim.fill(Qt::white);
    {
        QPainter p(&resim);
        // Bars start every 9 pixels and are 4, 5 or 6 wide: x = 40 gives 40 / 9 = 4 and 4 % 3 = 1,
        // so 5 pixels.
        for (int x = 40; x < 1160; x += 9)
            p.fillRect(QRect(x, 200, 4 + (x / 9) % 3, 360), Qt::black);
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(60);
        p.setFont(f);
        for (int y = 700; y < 1750; y += 80)
            p.drawText(60, y, QStringLiteral("ALICI ADRES SATIRI %1").arg(y));
    }
    QByteArray bayt;
    QBuffer tampon(&bayt);
    tampon.open(QIODevice::WriteOnly);
    resim.save(&tampon, "PNG");
    return QString::fromLatin1(bayt.toBase64());
}

} // namespace

int main(int argc, char *argv[]) {
    // Qt reads the platform name when the application object is built, so it has to be set before
    // that; a value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    EtiketLogolari::indiriciAyarla(&logoVer);

    const Json veri = sablonVerisi();
    const Json sablon = {{"en_mm", 100}, {"boy_mm", 150}, {"yazi_pt", 16}, {"alanlar", Json::object()}};
    std::printf("etiket_cizimi: %d tekrar, %s\n", kTekrar, qPrintable(QGuiApplication::platformName()));

    QElapsedTimer ilk;
    ilk.start();
    // The first label is timed apart because it alone fetches and decodes the logo; the runs below
    // find it in the cache.
    bitir(EtiketCizici::ciz(veri, sablon, 203));
    std::printf("%-44s %7.2f ms (logo indirilip çözülür)\n", "ilk şablon etiketi, 203 dpi",
                double(ilk.nsecsElapsed()) / 1e6);

    yaz("şablon etiketi, logolu, küçülen adres, 203 dpi",
        tekrarla(kTekrar, [&] { bitir(EtiketCizici::ciz(veri, sablon, 203)); }),
        "  [hedef 100 ms'nin epey altı]");
    yaz("şablon etiketi, logolu, küçülen adres, 300 dpi",
        tekrarla(kTekrar, [&] { bitir(EtiketCizici::ciz(veri, sablon, 300)); }));

    // The PNG is decoded anew in each run, so this figure covers decoding as well as scaling.
    const Json resmi = {{"takip_no", "HK1"}, {"resmi_png", resmiGorselBase64().toStdString()}};
    yaz("resmi görsel (1200 × 1800 PNG), 203 dpi",
        tekrarla(kTekrar, [&] { bitir(EtiketCizici::ciz(resmi, sablon, 203)); }));

    const QImage sayfa = bitir(EtiketCizici::ciz(veri, sablon, 203));
    yaz("siyah-beyaz geçişi, 799 × 1199 sayfa",
        tekrarla(kTekrar, [&] { EtiketLogolari::logoHazirla(sayfa, 799, 1199); }));
    return 0;
}

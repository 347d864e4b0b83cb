// Demo shipping labels drawn by the label renderer at 203 dpi, a thermal printer's usual
// resolution: a template label with the firm's logo, a carrier's official label image fitted to
// the label, and the printer test page. With "--png-klasoru DIR" they are written to DIR as
// etiket.png, resmi.png and test_sayfasi.png; without it they are shown side by side. The logo
// comes from the tool itself, not from the network.
#include "app/yazdirma/etiket/code128.h"
#include "app/yazdirma/etiket/etiket_cizici.h"
#include "app/yazdirma/etiket/etiket_cizim_hatasi.h"
#include "app/yazdirma/etiket/etiket_logolari.h"
#include "tests/destek/galeri.h"

#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>

#include <qcoro/qcorotask.h>

#include <cstdio>
#include <optional>

using namespace tarvix;

namespace {

constexpr int kDpi = 203;

// The firm's logo: a parcel mark in two shades, so the dithering has something to do.
QByteArray logoSvg() {
    return QByteArrayLiteral(
        "<svg xmlns='http://www.w3.org/2000/svg' width='160' height='64' viewBox='0 0 160 64'>"
        "<defs><linearGradient id='g' x1='0' y1='0' x2='1' y2='1'>"
        "<stop offset='0' stop-color='#111'/><stop offset='1' stop-color='#888'/></linearGradient></defs>"
        "<path d='M32 4 L58 17 L58 47 L32 60 L6 47 L6 17 Z' fill='url(#g)'/>"
        "<path d='M6 17 L32 30 L58 17 M32 30 L32 60' stroke='#fff' stroke-width='3' fill='none'/>"
        "<text x='68' y='42' font-family='Arial' font-weight='bold' font-size='26' fill='#222'>TVX</text>"
        "</svg>");
}

QCoro::Task<std::optional<QByteArray>> logoVer(QString) {
    co_return logoSvg();
}

// A carrier's own label as the carrier's system would send it: 800 × 1200 px (4 × 6 in at
// 200 dpi), a little larger than the label, so it is fitted.
QImage resmiEtiketGorseli() {
    QImage resim(800, 1200, QImage::Format_RGB32);
    resim.fill(Qt::white);
    QPainter p(&resim);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QColor siyah(0, 0, 0);
    p.fillRect(QRect(0, 0, 800, 6), siyah);
    p.fillRect(QRect(0, 1194, 800, 6), siyah);
    p.fillRect(QRect(0, 0, 6, 1200), siyah);
    p.fillRect(QRect(794, 0, 6, 1200), siyah);
    p.fillRect(QRect(6, 6, 788, 130), siyah);
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(72);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(30, 6, 740, 130), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("HIZLI KARGO"));
    font.setPixelSize(40);
    p.setFont(font);
    p.drawText(QRect(30, 6, 740, 130), Qt::AlignVCenter | Qt::AlignRight, QStringLiteral("B2"));

    const QString gonderi = QStringLiteral("HK4455667788");
    const QList<int> moduller = Code128::moduller(gonderi);
    const int m = 4;
    const int x0 = (800 - Code128::toplamModul(moduller) * m) / 2;
    for (const Code128::Cubuk &c : Code128::cubuklar(moduller))
        p.fillRect(QRect(x0 + c.bas * m, 180, (c.son - c.bas) * m, 220), siyah);
    p.setPen(siyah);
    font.setPixelSize(36);
    p.setFont(font);
    p.drawText(QRect(0, 410, 800, 50), Qt::AlignHCenter, gonderi);

    p.fillRect(QRect(6, 480, 788, 4), siyah);
    font.setPixelSize(28);
    p.setFont(font);
    p.drawText(QRect(30, 500, 740, 40), Qt::AlignLeft, QStringLiteral("ALICI"));
    font.setBold(false);
    font.setPixelSize(34);
    p.setFont(font);
    p.drawText(
        QRect(30, 545, 740, 300), Qt::AlignLeft | Qt::TextWordWrap,
        QStringLiteral(
            "Ayşe Yılmaz\nCaferağa Mah. Moda Cad. No: 12/4\n34710 Kadıköy / İstanbul\n0555 000 00 00"));
    p.fillRect(QRect(6, 860, 788, 4), siyah);
    font.setPixelSize(26);
    p.setFont(font);
    p.drawText(
        QRect(30, 880, 740, 200), Qt::AlignLeft | Qt::TextWordWrap,
        QStringLiteral("GÖNDERİCİ: Tarvix İç Giyim Ltd. Şti.\nDesi: 2   Parça: 1/1   Ödeme: Gönderici"));
    font.setBold(true);
    font.setPixelSize(120);
    p.setFont(font);
    p.drawText(QRect(30, 1010, 740, 170), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("IST-34"));
    return resim;
}

QString base64Png(const QImage &resim) {
    QByteArray bayt;
    QBuffer tampon(&bayt);
    tampon.open(QIODevice::WriteOnly);
    resim.save(&tampon, "PNG");
    return QString::fromLatin1(bayt.toBase64());
}

Json sablonEtiketVerisi() {
    return Json{
        {"takip_no", "1234567"},
        {"siparis_no", "SP-2026-004512"},
        {"kargo_firma", "Hızlı Kargo"},
        {"sube", "Kadıköy Şube"},
        {"ad_soyad", "Ayşe Yılmaz"},
        {"adres", "Moda Caddesi Bahariye Sokak No: 12 Daire 4, Zil: Yılmaz (akşam 18:00'den sonra teslim)"},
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

Json sablon() {
    return Json{{"en_mm", 100},      {"boy_mm", 150},
                {"yazi_pt", 11},     {"kalin", true},
                {"logo_boy_mm", 12}, {"logo_konum", "sol_ust"},
                {"barkod_en", 78},   {"alanlar", {{"posta_kodu", true}, {"telefon", true}}}};
}

template <class T>
QCoro::Task<> izle(QCoro::Task<T> gorev, std::optional<T> *sonuc, std::exception_ptr *hata,
                   QEventLoop *dongu) {
    try {
        sonuc->emplace(co_await gorev);
    } catch (...) {
        *hata = std::current_exception();
    }
    dongu->quit();
}

// Runs the event loop until the task has ended; its exception is thrown here.
template <class T> T bitir(QCoro::Task<T> gorev) {
    std::optional<T> sonuc;
    std::exception_ptr hata;
    QEventLoop dongu;
    QCoro::Task<> is = izle<T>(std::move(gorev), &sonuc, &hata, &dongu);
    if (!sonuc && !hata)
        dongu.exec();
    if (hata)
        std::rethrow_exception(hata);
    return std::move(*sonuc);
}

struct Etiketler {
    QImage sablonlu;
    QImage resmi;
    QImage testSayfasi;
};

Etiketler ciz() {
    EtiketLogolari::indiriciAyarla(&logoVer);
    Etiketler e;
    e.sablonlu = bitir(EtiketCizici::ciz(sablonEtiketVerisi(), sablon(), kDpi));
    const Json resmi = {
        {"takip_no", "HK4455667788"},
        {"siparis_no", "SP-2026-004513"},
        {"resmi_png",
         (QStringLiteral("data:image/png;base64,") + base64Png(resmiEtiketGorseli())).toStdString()}};
    e.resmi = bitir(EtiketCizici::ciz(resmi, Json{{"en_mm", 100}, {"boy_mm", 150}}, kDpi));
    e.testSayfasi =
        bitir(EtiketCizici::testSayfasi(kDpi, QStringLiteral("Etiket Yazıcısı (Depo)"), 150, 100));
    return e;
}

} // namespace

int main(int argc, char *argv[]) {
    const QString klasor = test::pngKlasoruOku(argc, argv);
    QApplication uygulama(argc, argv);

    Etiketler etiketler;
    try {
        etiketler = ciz();
    } catch (const EtiketCizimHatasi &hata) {
        std::fprintf(stderr, "%s\n", hata.what());
        return 1;
    }

    if (!klasor.isEmpty()) {
        QDir().mkpath(klasor);
        const QDir dizin(klasor);
        const bool tamam = etiketler.sablonlu.save(dizin.filePath(QStringLiteral("etiket.png"))) &&
                           etiketler.resmi.save(dizin.filePath(QStringLiteral("resmi.png"))) &&
                           etiketler.testSayfasi.save(dizin.filePath(QStringLiteral("test_sayfasi.png")));
        if (!tamam) {
            std::fprintf(stderr, "PNG yazılamadı: %s\n", qPrintable(klasor));
            return 1;
        }
        std::printf("%s\n", qPrintable(dizin.absolutePath()));
        return 0;
    }

    QScrollArea alan;
    auto *icerik = new QWidget;
    auto *dizilim = new QHBoxLayout(icerik);
    for (const QImage &resim : {etiketler.sablonlu, etiketler.resmi, etiketler.testSayfasi}) {
        auto *etiket = new QLabel;
        etiket->setPixmap(QPixmap::fromImage(resim.scaledToHeight(900, Qt::SmoothTransformation)));
        dizilim->addWidget(etiket);
    }
    alan.setWidget(icerik);
    alan.setWindowTitle(QStringLiteral("Tarvix etiket galerisi (203 dpi)"));
    alan.resize(1600, 960);
    alan.show();
    return uygulama.exec();
}

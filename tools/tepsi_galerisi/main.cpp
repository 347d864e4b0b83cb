// The tray's gallery: the plain and the attention icon at tray sizes, and the context menu of
// sample snapshots as the tray shows it. "--png-klasoru DIR" draws them into DIR and exits.
#include "app/bildirim/pazaryeri/py_tepsi_katkisi.h"
#include "app/core/tema.h"
#include "app/ekranlar/takvim/tepsi_hatirlatma_katkisi.h"
#include "app/kabuk/qt_tepsi_simgesi.h"
#include "app/kabuk/teams_tepsi_katkisi.h"
#include "app/kabuk/tepsi_ikonu.h"
#include "app/kabuk/tepsi_menusu.h"

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QMenu>
#include <QPainter>

#include <cstdio>

using namespace tarvix;

namespace {

// Written paths go to stdout and failures to stderr, so the output lists just the files that were
// saved.
bool kaydet(const QImage &resim, const QDir &klasor, const QString &ad) {
    const QString yol = klasor.filePath(ad);
    if (!resim.save(yol)) {
        std::fprintf(stderr, "yazılamadı: %s\n", qPrintable(yol));
        return false;
    }
    std::printf("%s\n", qPrintable(yol));
    return true;
}

// Six sizes give 16 + 80 * 6 = 496 px of width; the four rows of 80 give 320 px of height.
QImage ikonlar() {
    const QList<int> boyutlar{16, 22, 24, 32, 48, 64};
    const int genislik = 16 + 80 * int(boyutlar.size());
    // Rows: plain and attention on a light panel, then both on a dark one.
    QImage resim(genislik, 4 * 80, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&resim);
    const QList<QColor> zeminler{QColor(0xF3, 0xF4, 0xF6), QColor(0x1F, 0x29, 0x37)};
    for (int satir = 0; satir < 4; ++satir) {
        // satir / 2 picks the background and satir % 2 the icon: rows 0 and 1 are light, 2 and 3
        // dark, and the odd ones carry the attention icon.
        p.fillRect(0, satir * 80, genislik, 80, zeminler[satir / 2]);
        int x = 16;
        for (const int boyut : boyutlar) {
            // Each 80 px step is a 64 px slot and a 16 px gap, with the icon centred in the slot
            // and in the row. In the first column the 16 px icon lands at x = 16 + 24 = 40, 32 px
            // below the row's top; a 64 px one fills its slot.
            p.drawImage(x + (64 - boyut) / 2, satir * 80 + (80 - boyut) / 2,
                        tepsiResmi(satir % 2 == 1, boyut));
            x += 80;
        }
    }
    return resim;
}

// The menu is never popped up, so the style and the size it would get on showing are applied by
// hand before the grab.
QImage menuResmi(QMenu *menu) {
    menu->ensurePolished();
    menu->adjustSize();
    return menu->grab().toImage();
}

// The menu and each submenu beside it, as a user opening them one after another sees them.
QImage menuVeAltlari(const QList<TepsiOgesi> &ogeler) {
    // The caller owns the menu built here. It is deleted only at the end, as the submenus are
    // reached through its actions; the pictures are separate copies by then. Just one level of
    // submenus is drawn.
    QMenu *menu = QtTepsiSimgesi::menuKur(ogeler);
    QList<QImage> resimler{menuResmi(menu)};
    for (QAction *eylem : menu->actions())
        if (QMenu *alt = eylem->menu())
            resimler.append(menuResmi(alt));
    int genislik = 0, yukseklik = 0;
    for (const QImage &r : resimler) {
        // A grabbed image counts device pixels, while the layout here is in logical ones: 300 px
        // at a ratio of 2 takes 150, plus a 12 px gap.
        genislik += r.width() / r.devicePixelRatio() + 12;
        yukseklik = std::max<int>(yukseklik, r.height() / r.devicePixelRatio());
    }
    // The extra 12 is the left margin, and 24 is 12 above and 12 below. Pictures 200 and 150 wide
    // give 212 + 162 + 12 = 386.
    QImage sonuc(genislik + 12, yukseklik + 24, QImage::Format_ARGB32_Premultiplied);
    sonuc.fill(QColor(0xCB, 0xD5, 0xE1));
    QPainter p(&sonuc);
    int x = 12;
    for (const QImage &r : resimler) {
        // drawImage() at a point honours the image's pixel ratio, so the width drawn agrees with
        // the step below.
        p.drawImage(QPoint(x, 12), r);
        x += r.width() / r.devicePixelRatio() + 12;
    }
    delete menu;
    return sonuc;
}

// Signed in, with the reminders, the marketplace alerts and the team messages each showing.
TepsiBilgisi ornek() {
    // sayi is set by hand and has to agree with the length of liste. The entries cover an
    // ampersand, which Qt menus read as a shortcut mark unless doubled, an empty time and an
    // overlong title.
    const TepsiHatirlatmalari::Durum hatirlatmalar{
        .servisVar = true,
        .sayi = 3,
        .liste = {
            {.id = 41,
             .zaman = QStringLiteral("Bugün 14:30"),
             .baslik = QStringLiteral("Müşteri toplantısı")},
            {.id = 42,
             .zaman = QStringLiteral("Yarın 09:00"),
             .baslik = QStringLiteral("Tedarikçi & banka ödemeleri")},
            {.id = 43,
             .zaman = QString(),
             .baslik = QStringLiteral(
                 "Çok uzun bir hatırlatma başlığı, menüde altmış dört karakterden sonra kesilir")},
        }};
    const auto uyari = [](qint64 id, const QString &tur, const char *kod, const QString &ref,
                          const QString &govde) {
        PyBildirim p;
        p.id = id;
        p.tur = tur;
        p.pazaryeriKodu = QString::fromLatin1(kod);
        p.referansId = ref;
        p.govde = govde;
        // The minute comes from the id, padded to two digits: 58 gives 10:58 and 61 would give
        // 10:01. The alerts below therefore run from newest to oldest.
        p.olusturma = QStringLiteral("2026-12-17 10:%1:00").arg(id % 60, 2, 10, QLatin1Char('0'));
        return p;
    };
    const QList<PyBildirim> uyarilar{
        uyari(58, PyBildirim::kSiparis, "trendyol", QStringLiteral("10293847"), {}),
        uyari(57, PyBildirim::kSoru, "hepsiburada", {},
              QStringLiteral("Bu kupa bulaşık makinesine girer mi?")),
        uyari(56, PyBildirim::kSiparis, "n11", QStringLiteral("55120"), {})};
    // Handlers are left empty except tercih, which answers that both orders and questions are
    // wanted, the two kinds present in uyarilar.
    return {.girisYapildi = true,
            .katkilar = {hatirlatmaTepsiKatkisi(hatirlatmalar, {}, {}),
                         pyTepsiKatkisi(true, uyarilar,
                                        {.tercih =
                                             [] {
                                                 return PyTercih{.siparis = true, .soru = true};
                                             }}),
                         teamsTepsiKatkisi(2, {})}};
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication uygulama(argc, argv);
    temayiUygula(uygulama);
    QCommandLineParser ayristirici;
    ayristirici.addOption({QStringLiteral("png-klasoru"), QStringLiteral("Resimlerin yazılacağı klasör."),
                           QStringLiteral("DIR")});
    // Needs the application object for its arguments. An unknown option prints an error and ends
    // the program here.
    ayristirici.process(uygulama);
    const QString klasorYolu = ayristirici.value(QStringLiteral("png-klasoru"));
    // A missing and an empty folder are treated alike. Exit code 2 means wrong usage; 1 means that
    // the folder or a picture could not be written.
    if (klasorYolu.isEmpty()) {
        std::fprintf(stderr, "kullanım: tepsi_galerisi --png-klasoru DIR\n");
        return 2;
    }
    QDir klasor(klasorYolu);
    // "." stands for the folder itself, which is made along with its parents; one that already
    // exists counts as success.
    if (!klasor.mkpath(QStringLiteral(".")))
        return 1;
    bool tamam = kaydet(ikonlar(), klasor, QStringLiteral("tepsi_ikonlari.png"));
    // &= still evaluates its right side after a failure, unlike &&, so the remaining pictures are
    // written. This one uses a default snapshot and default options, the next the full sample with
    // both options on.
    tamam &= kaydet(menuVeAltlari(tepsiMenusu({}, {})), klasor, QStringLiteral("tepsi_menu_oturum_yok.png"));
    tamam &= kaydet(menuVeAltlari(tepsiMenusu(ornek(), {.arkaPlan = true, .otoBaslat = true})), klasor,
                    QStringLiteral("tepsi_menu_oturum.png"));
    return tamam ? 0 : 1;
}

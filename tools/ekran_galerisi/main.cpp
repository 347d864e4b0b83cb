// The module screens of given routes over the stand-in's data, for looking at a screen without the
// shell around it: the stand-in server runs in the process, a demo user signs in, every module's
// record is in the container, and each route's screen is drawn in a window of the page's colour
// at 1100×700 and 1400×860 once its reads have settled ("<route as a name>_<W>x<H>.png"), and
// the bottom of its scrolling page beside it ("…_alt.png"), where the pager of a long list stands.
// With "--kabukta" each screen gets the room the shell leaves it in such a window (the wide
// sidebar, the top and bottom bars taken off), the width at which a user meets it.
//
// "--tasma" draws nothing: it prints, for each route and room, what of the screen a user cannot
// reach: a screen whose least size exceeds the room ("oda"), a scrolled page wider than its view
// ("sayfa"), a shown widget ending beyond the right edge of its shown parent ("kesik") and a
// one-line label or a button narrower than its text ("dar"), leaving out what lies in a strip or
// area that scrolls sideways on purpose (its arrows or bar reach it); last, a strip with no bar
// wider than its view that a plain wheel does not move ("şerit"), to be looked at.
// With "--sekmeler" it also chooses each tab of the kit's tab strips in turn and looks the screen
// over again, then the routes those tabs lead to that were not given. It exits 1 when it found any.
//
// "--sunucu" gives the stand-in its switches as its own command line takes them (e.g.
// "--pazaryeri-eski-sunucu"), for the screens of a server without a module. "--boyut WxH" draws
// at that window size only (the user's guide takes one picture a screen).
//
//   ekran_galerisi --png-klasoru DIR [--kullanici N] [--kabukta] [--boyut WxH] [--sunucu ANAHTAR]...
//                  ROTA...
//   ekran_galerisi --tasma|--sekmeler [--kullanici N] [--kabukta] [--boyut WxH] [--sunucu ANAHTAR]...
//                  ROTA...
#include "app/core/tema.h"
#include "app/ekranlar/ekran_coz.h"
#include "app/ekranlar/modul_listesi.h"
#include "app/ekranlar/moduller.h"
#include "app/ekranlar/secili_rota.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/komut_satiri.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/galeri.h"
#include "tests/destek/kabuk_odasi.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cstdio>
#include <memory>

using namespace tarvix;
using namespace tarvix::test;

namespace {

// "/depo/hareketler?sayfa=2" → "depo_hareketler_sayfa_2".
QString dosyaAdi(const QString &rota) {
    QString ad = rota;
    ad.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
    return ad.mid(ad.startsWith(u'_') ? 1 : 0).chopped(ad.endsWith(u'_') ? 1 : 0);
}

// "DpxKart#ad «Metin»": what a finding names.
QString tanim(const QWidget *w) {
    QString t = QString::fromLatin1(w->metaObject()->className()).remove(QStringLiteral("tarvix::"));
    if (!w->objectName().isEmpty())
        t += u'#' + w->objectName();
    QString metin;
    if (const auto *l = qobject_cast<const QLabel *>(w))
        metin = l->text();
    else if (const auto *b = qobject_cast<const QAbstractButton *>(w))
        metin = b->text();
    if (!metin.isEmpty())
        t += QStringLiteral(" «%1»").arg(metin.left(40).simplified());
    return t;
}

// The object names of the widget's ancestors up to the screen, for finding it in the code.
QString yolu(const QWidget *w, const QWidget *ekran) {
    QStringList parcalar;
    for (const QWidget *u = w->parentWidget(); u && u != ekran; u = u->parentWidget())
        if (!u->objectName().isEmpty() && !u->objectName().startsWith(u"qt_"))
            parcalar.prepend(u->objectName());
    return parcalar.join(u'/');
}

// True where the widget lies in something that scrolls sideways on purpose, a list or table, or
// the inside of a standard control (a box's pop-up, a field's buttons): what lies past its edge
// there is reached by its own bar or arrows, or is the control's own business.
bool kasitliKayar(const QWidget *w, const QWidget *ekran) {
    for (const QWidget *u = w->parentWidget(); u && u != ekran->parentWidget(); u = u->parentWidget()) {
        if (const auto *k = qobject_cast<const QAbstractScrollArea *>(u)) {
            if (k->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
                return true;
            // A strip scrolled by its own arrows (no bar either way).
            if (k->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
                return true;
            if (qobject_cast<const QAbstractItemView *>(u))
                return true;
        }
        if (u->inherits("tarvix::DpxSekmeSeridi") || qobject_cast<const QComboBox *>(u) ||
            qobject_cast<const QAbstractSpinBox *>(u) || qobject_cast<const QLineEdit *>(u))
            return true;
    }
    return false;
}

// Whether a wheel turned over the strip (down, or up at its end) moves it sideways (put back
// after).
bool tekerlekKaydirir(const QScrollArea &k) {
    QScrollBar *cubuk = k.horizontalScrollBar();
    const int once = cubuk->value();
    const QPointF yer(4, 4);
    const int adim = once < cubuk->maximum() ? -120 : 120;
    QWheelEvent olay(yer, k.viewport()->mapToGlobal(yer), QPoint(), QPoint(0, adim), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(k.viewport(), &olay);
    const bool kaydi = cubuk->value() != once;
    cubuk->setValue(once);
    return kaydi;
}

// What of the shown screen a user cannot reach at its size: pages wider than their view, widgets
// ending past their parent's right edge (only the outermost of a cut chain) and texts drawn cut.
QStringList tasanlar(QWidget *ekran) {
    QStringList bulgular;
    for (const QScrollArea *k : ekran->findChildren<QScrollArea *>()) {
        if (!k->isVisible() || !k->widget() || kasitliKayar(k->widget(), ekran))
            continue;
        if (const QString t = sayfaTasiyor(*k); !t.isEmpty())
            bulgular << QStringLiteral("sayfa %1 [%2]: %3").arg(tanim(k), yolu(k, ekran), t);
    }
    // A strip with no bar either way reaches its ends only by what its owner gives it (arrows,
    // the wheel, a drag): one a plain wheel does not move is listed apart, for a look at the
    // picture, unless it is the kit's tabs (they show arrows).
    QStringList seritler;
    for (const QScrollArea *k : ekran->findChildren<QScrollArea *>()) {
        if (!k->isVisible() || !k->widget() || k->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff ||
            k->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff || kasitliKayar(k, ekran) ||
            (k->parentWidget() && k->parentWidget()->inherits("tarvix::DpxSekmeSeridi")))
            continue;
        const int en = k->widget()->width();
        if (en <= k->viewport()->width() || tekerlekKaydirir(*k))
            continue;
        seritler << QStringLiteral("şerit %1 [%2]: %3 > %4, tekerlek kaydırmıyor")
                        .arg(tanim(k), yolu(k, ekran))
                        .arg(en)
                        .arg(k->viewport()->width());
    }
    QList<const QWidget *> kesikler;
    const auto altinda = [&](const QWidget *w) {
        for (const QWidget *u = w->parentWidget(); u; u = u->parentWidget())
            if (kesikler.contains(u))
                return true;
        return false;
    };
    QList<QWidget *> hepsi{ekran};
    hepsi += ekran->findChildren<QWidget *>();
    for (const QWidget *w : std::as_const(hepsi)) {
        const QWidget *ust = w->parentWidget();
        if (!ust || !w->isVisible() || w->isWindow() || w->width() <= 0 || w->height() <= 0)
            continue;
        // The page of a scroll area is the page check's.
        if (ust->parentWidget() && qobject_cast<const QAbstractScrollArea *>(ust->parentWidget()))
            continue;
        const int sag = w->x() + w->width();
        if (sag <= ust->width() || kasitliKayar(w, ekran) || altinda(w))
            continue;
        kesikler << w;
        bulgular << QStringLiteral("kesik %1 [%2]: %3 > %4 (%5)")
                        .arg(tanim(w), yolu(w, ekran))
                        .arg(sag)
                        .arg(ust->width())
                        .arg(tanim(ust));
    }
    // A one-line label or a button given less than its least width draws its text cut, with no
    // way to read the rest (the kit's shortening labels say so by their ellipsis and tooltip).
    for (const QWidget *w : std::as_const(hepsi)) {
        if (!w->isVisible() || kasitliKayar(w, ekran) || altinda(w) || kesikler.contains(w))
            continue;
        const auto *l = qobject_cast<const QLabel *>(w);
        const auto *b = qobject_cast<const QAbstractButton *>(w);
        const bool yazili =
            (l && !l->wordWrap() && !l->text().isEmpty() && !w->inherits("tarvix::KesilenEtiket")) ||
            (b && !b->text().isEmpty());
        if (!yazili)
            continue;
        if (const int en = w->minimumSizeHint().width(); w->width() + 1 < en)
            bulgular << QStringLiteral("dar %1 [%2]: %3 < %4")
                            .arg(tanim(w), yolu(w, ekran))
                            .arg(w->width())
                            .arg(en);
    }
    return bulgular + seritler;
}

struct Galeri : DemoOturumu {
    explicit Galeri(demo::DemoSunucuAyarlari ayarlar) : DemoOturumu(std::move(ayarlar)) {}

    int istekSayisi = 0;

    bool hazirla(qint64 kullanici) {
        QObject::connect(&sunucu, &demo::DemoSunucu::istekIslendi, &sunucu, [this] { ++istekSayisi; });
        if (!kur(kullanici))
            return false;
        modulListesiniKoy(auth->kapsayici, moduller());
        return true;
    }

    // Runs the event loop until no request came for a while (at most ms).
    void yatisinca(int ms) {
        QElapsedTimer sure;
        sure.start();
        int son = -1;
        while (sure.elapsed() < ms) {
            son = istekSayisi;
            test::olayBekle(700);
            if (istekSayisi == son)
                return;
        }
    }

    // The screen of the route in a window of the page's colour, shown and settled.
    std::unique_ptr<QWidget> ac(const QString &rota, QSize boyut, QWidget *&ekran) {
        oturum->al<SeciliRota>().git(rota);
        auto pencere = std::make_unique<QWidget>();
        QPalette palet = pencere->palette();
        palet.setColor(QPalette::Window, QColor::fromRgba(Tema::sayfaArkaPlani));
        pencere->setPalette(palet);
        pencere->setAutoFillBackground(true);
        auto *d = new QVBoxLayout(pencere.get());
        d->setContentsMargins(0, 0, 0, 0);
        ekran = ekranUret(*oturum, rota, pencere.get());
        if (!ekran) {
            std::fprintf(stderr, "ekran_galerisi: %s için ekran yok\n", qPrintable(rota));
            return nullptr;
        }
        d->addWidget(ekran);
        pencere->resize(boyut);
        pencere->show();
        yatisinca(8000);
        test::olayBekle(300);
        return pencere;
    }

    // Prints what of the route's screen is cut at that size; false when anything is (or no screen).
    // What of the shown screen is cut (tasanlar), and whether its least size exceeds the room.
    static QStringList odadaTasanlar(const QWidget &pencere, QWidget *ekran, QSize boyut) {
        QStringList bulgular = tasanlar(ekran);
        // A screen whose least size exceeds the room grows its window here; the shell's room
        // does not grow, so its right or bottom part would be cut there.
        if (pencere.width() > boyut.width() || pencere.height() > boyut.height())
            bulgular.prepend(QStringLiteral("oda %1: en az %2x%3 > %4x%5")
                                 .arg(tanim(ekran))
                                 .arg(ekran->minimumSizeHint().width())
                                 .arg(ekran->minimumSizeHint().height())
                                 .arg(boyut.width())
                                 .arg(boyut.height()));
        return bulgular;
    }

    static void yaz(const QString &nerede, QSize boyut, const QStringList &bulgular) {
        for (const QString &b : bulgular)
            std::printf("%s %dx%d: %s\n", qPrintable(nerede), boyut.width(), boyut.height(), qPrintable(b));
        std::fflush(stdout);
    }

    // Prints what of the route's screen is cut at that size; false when anything is (or no screen).
    bool tasmaBul(const QString &rota, QSize boyut) {
        QWidget *ekran = nullptr;
        const std::unique_ptr<QWidget> pencere = ac(rota, boyut, ekran);
        if (!pencere)
            return false;
        const QStringList bulgular = odadaTasanlar(*pencere, ekran, boyut);
        yaz(rota, boyut, bulgular);
        return bulgular.isEmpty();
    }

    // The tabs of the kit's tab strips on the route's screen, each chosen on a screen opened
    // afresh: a tab that stays on the route is looked over as tasmaBul does ("ROTA › sekme:…"),
    // one that goes to another route adds that route to yeniRotalar. A strip met before at this
    // size (the same tabs: a module's header on each of its routes) is not walked again.
    bool sekmeleriDolas(const QString &rota, QSize boyut) {
        QStringList sekmeler;
        {
            QWidget *ekran = nullptr;
            const std::unique_ptr<QWidget> pencere = ac(rota, boyut, ekran);
            if (!pencere)
                return false;
            for (const QWidget *serit : ekran->findChildren<QWidget *>()) {
                if (!serit->inherits("tarvix::DpxSekmeSeridi") || !serit->isVisible())
                    continue;
                QStringList adlar;
                for (const QAbstractButton *b : serit->findChildren<QAbstractButton *>())
                    if (b->objectName().startsWith(u"sekme:"))
                        adlar << b->objectName();
                const QString anahtar =
                    QStringLiteral("%1x%2 ").arg(boyut.width()).arg(boyut.height()) + adlar.join(u',');
                if (!gorulenSeritler.contains(anahtar)) {
                    gorulenSeritler.insert(anahtar);
                    sekmeler += adlar;
                }
            }
        }
        bool temiz = true;
        for (const QString &ad : std::as_const(sekmeler)) {
            QWidget *ekran = nullptr;
            const std::unique_ptr<QWidget> pencere = ac(rota, boyut, ekran);
            auto *dugme = pencere ? ekran->findChild<QAbstractButton *>(ad) : nullptr;
            if (!dugme || !dugme->isVisible())
                continue;
            dugme->click();
            yatisinca(8000);
            test::olayBekle(300);
            if (const QString simdi = oturum->al<SeciliRota>().deger(); simdi != rota) {
                if (!yeniRotalar.contains(simdi))
                    yeniRotalar << simdi;
                continue;
            }
            const QStringList bulgular = odadaTasanlar(*pencere, ekran, boyut);
            yaz(rota + QStringLiteral(" › ") + ad, boyut, bulgular);
            temiz = temiz && bulgular.isEmpty();
        }
        return temiz;
    }

    QSet<QString> gorulenSeritler;
    QStringList yeniRotalar;

    bool ciz(const QString &rota, QSize boyut, const QString &klasor) {
        QWidget *ekran = nullptr;
        const std::unique_ptr<QWidget> pencere = ac(rota, boyut, ekran);
        if (!pencere)
            return false;
        const QString yol = QDir(klasor).filePath(
            dosyaAdi(rota) + QStringLiteral("_%1x%2.png").arg(boyut.width()).arg(boyut.height()));
        if (!pencere->grab().save(yol)) {
            std::fprintf(stderr, "ekran_galerisi: yazılamadı: %s\n", qPrintable(yol));
            return false;
        }
        std::printf("%s\n", qPrintable(yol));
        // The foot of the tallest scrolling page of the screen.
        QWidget *tam = nullptr;
        for (QScrollArea *k : ekran->findChildren<QScrollArea *>())
            if (k->widget() && k->isVisible() && (!tam || k->widget()->height() > tam->height()))
                tam = k->widget();
        if (tam && tam->height() > boyut.height()) {
            const int yukseklik = boyut.height() / 2;
            const QString altYol = yol.chopped(4) + QStringLiteral("_alt.png");
            if (!tam->grab(QRect(0, tam->height() - yukseklik, tam->width(), yukseklik)).save(altYol))
                return false;
            std::printf("%s\n", qPrintable(altYol));
        }
        // The kit's pager, wherever it stands.
        for (QWidget *w : ekran->findChildren<QWidget *>())
            if (w->inherits("tarvix::DpxSayfalama") && w->isVisible()) {
                const QString sayfalamaYolu = yol.chopped(4) + QStringLiteral("_sayfalama.png");
                if (w->grab().save(sayfalamaYolu))
                    std::printf("%s\n", qPrintable(sayfalamaYolu));
                break;
            }
        return true;
    }
};

} // namespace

int main(int argc, char *argv[]) {
    QString klasor;
    qint64 kullanici = 1;
    QStringList rotalar;
    bool kabukta = false;
    bool tasma = false;
    bool sekmeler = false;
    QList<QSize> pencereler{QSize(1100, 700), QSize(1400, 860)};
    QStringList sunucuAnahtarlari{QStringLiteral("tarvix-demo-sunucu")};
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a == u"--png-klasoru" && i + 1 < argc)
            klasor = QString::fromLocal8Bit(argv[++i]);
        else if (a == u"--kabukta")
            kabukta = true;
        else if (a == u"--tasma")
            tasma = true;
        else if (a == u"--sekmeler")
            sekmeler = tasma = true;
        else if (a == u"--sunucu" && i + 1 < argc)
            sunucuAnahtarlari << QString::fromLocal8Bit(argv[++i]);
        else if (a == u"--boyut" && i + 1 < argc) {
            const QStringList wh = QString::fromLocal8Bit(argv[++i]).split(u'x');
            const QSize boyut = wh.size() == 2 ? QSize(wh[0].toInt(), wh[1].toInt()) : QSize();
            if (boyut.width() < 400 || boyut.height() < 300) {
                std::fprintf(stderr, "ekran_galerisi: --boyut GENİŞLİKxYÜKSEKLİK (en az 400x300)\n");
                return 2;
            }
            pencereler = {boyut};
        } else if (a == u"--kullanici" && i + 1 < argc)
            kullanici = QString::fromLocal8Bit(argv[++i]).toLongLong();
        else
            rotalar << a;
    }
    if ((klasor.isEmpty() && !tasma) || rotalar.isEmpty()) {
        std::fprintf(
            stderr,
            "kullanım: ekran_galerisi --png-klasoru DIR [--kullanici N] [--kabukta] [--boyut WxH] "
            "[--sunucu ANAHTAR]... ROTA...\n"
            "         ekran_galerisi --tasma|--sekmeler [--kullanici N] [--kabukta] [--boyut WxH] ROTA...\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    temayiUygula(uygulama);
    if (!tasma)
        QDir().mkpath(klasor);
    demo::KomutSatiri sunucu = demo::komutSatiriniCoz(sunucuAnahtarlari);
    if (sunucu.sonuc != demo::KomutSatiri::Sonuc::Calistir) {
        std::fprintf(stderr, "ekran_galerisi: --sunucu: %s\n", qPrintable(sunucu.metin));
        return 2;
    }
    sunucu.ayarlar.gunluk = false;
    Galeri g(std::move(sunucu.ayarlar));
    if (!g.hazirla(kullanici)) {
        std::fprintf(stderr, "ekran_galerisi: demo sunucusu ya da oturum açılmadı\n");
        return 1;
    }
    bool tamam = true;
    // The wide sidebar (216 px), the top bar (56 px) and the bottom bar (48 px).
    const QSize kabuk = kabukta ? QSize(216, 56 + 48) : QSize(0, 0);
    for (const QSize pencere : std::as_const(pencereler))
        for (const QString &rota : rotalar)
            tamam =
                (tasma ? g.tasmaBul(rota, pencere - kabuk) : g.ciz(rota, pencere - kabuk, klasor)) && tamam;
    // The tabs' own states, and the routes they lead to that were not asked for.
    if (sekmeler) {
        for (const QSize pencere : std::as_const(pencereler))
            for (const QString &rota : rotalar)
                tamam = g.sekmeleriDolas(rota, pencere - kabuk) && tamam;
        for (const QString &rota : std::as_const(g.yeniRotalar))
            if (!rotalar.contains(rota)) {
                std::fprintf(stderr, "ekran_galerisi: sekmeyle açılan rota: %s\n", qPrintable(rota));
                for (const QSize pencere : std::as_const(pencereler))
                    tamam = g.tasmaBul(rota, pencere - kabuk) && tamam;
            }
    }
    return tamam ? 0 : 1;
}

// The team workspace's gallery: the shared display elements in a panel as wide as the docked one
// and in the wide panel, the person picker, and the confirm and rename dialogs, over sample data.
// "--png-klasoru DIR" draws each at 1100×700 and 1400×860 offscreen and exits.
#include "app/core/tema.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/ikon_etiketi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/teams/teams_favori_dugmesi.h"
#include "app/teams/teams_kisi_secici.h"
#include "app/teams/teams_ogeler.h"
#include "app/teams/teams_ortak.h"
#include "app/teams/teams_provider.h"
#include "tests/destek/galeri.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <cstdio>
#include <functional>

using namespace tarvix;
using namespace tarvix::teams;

namespace {

// A click on a check box, as the pointer gives it.
void tikla(QWidget *w) {
    // The point is 8 px in from the left edge and halfway down, in the widget's own coordinates.
    // Mouse events carry a global position as well, so it is mapped from the same point.
    const QPointF yer(8, w->height() / 2.0);
    const QPointF genel = w->mapToGlobal(yer);
    // sendEvent delivers at once and does not take the event over, so the event can live on the
    // stack and the press is fully handled before the release is built.
    QMouseEvent bas(QEvent::MouseButtonPress, yer, genel, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &bas);
    // The held-buttons argument describes the state after the event: left for the press, none for
    // the release.
    QMouseEvent birak(QEvent::MouseButtonRelease, yer, genel, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &birak);
}

// The names are UTF-8 literals with Turkish letters, hence fromUtf8 and not fromLatin1. Fields not
// set here keep their defaults.
TeamsContact kisi(qint64 id, const char *ad, const char *soyad, const char *eposta) {
    TeamsContact k;
    k.id = id;
    k.firstName = QString::fromUtf8(ad);
    k.lastName = QString::fromUtf8(soyad);
    k.email = QString::fromUtf8(eposta);
    return k;
}

// The order matters: panel() takes the first five entries by index, while the dialogs refer to
// people by id. The entries differ on purpose in shape: 5005 starts with a dotless small ı, 5006
// has only an e-mail, 5007 has long names.
const QList<TeamsContact> &kisiler() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const QList<TeamsContact> liste{
        kisi(5001, "Ayşe", "Kaya", "ayse.kaya@anadolugida.local"),
        kisi(5002, "Burak", "Demir", "burak.demir@anadolugida.local"),
        kisi(5003, "İrem", "Yıldız", "irem.yildiz@anadolugida.local"),
        kisi(5004, "Ömer", "Şahin", "omer.sahin@anadolugida.local"),
        kisi(5005, "ılgaz", "Öztürk", "ilgaz.ozturk@anadolugida.local"),
        kisi(5006, "", "", "destek@anadolugida.local"),
        kisi(5007, "Zeynep Nur", "Karaca Uzunoğulları", "zeynep.karaca.uzunogullari@anadolugida.local"),
        kisi(5008, "Mert", "Arslan", "mert.arslan@anadolugida.local"),
    };
    return liste;
}

// The single favourite, project 1, matches the favourite button in the first header of panel().
// The button for meeting 4 has no entry here, so the sample holds both a marked and an unmarked
// target.
TeamsBootstrap ornekBootstrap() {
    TeamsBootstrap b;
    b.contacts = kisiler();
    TeamsFavorite f;
    f.targetType = QStringLiteral("project");
    f.targetId = 1;
    b.favorites << f;
    return b;
}

// Plain text keeps Qt from guessing at rich text, so a name with markup characters shows as
// written.
QLabel *etiket(const QString &metin, QWidget *ust) {
    auto *l = new QLabel(metin, ust);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// One row of a list: an element, a name and a trailing element.
QWidget *satir(QWidget *onde, const QString &ad, QWidget *sonda, QWidget *ust) {
    // Callers create onde and sonda without a parent; the row adopts them and deletes them with
    // itself. sonda may be null, onde may not.
    auto *w = new QWidget(ust);
    auto *s = new QHBoxLayout(w);
    s->setContentsMargins(12, 4, 12, 4);
    s->setSpacing(10);
    onde->setParent(w);
    s->addWidget(onde);
    // The stretch gives the name all the spare width, which pushes the trailing element to the
    // right edge.
    s->addWidget(etiket(ad, w), 1);
    if (sonda) {
        sonda->setParent(w);
        s->addWidget(sonda);
    }
    return w;
}

// A panel of the elements, as the views put them together.
QWidget *panel(Kapsayici &oturum, int genislik, QWidget *ust) {
    auto *p = new QWidget(ust);
    p->setObjectName(QStringLiteral("teamsPaneli"));
    // A plain child QWidget does not paint its Window colour by itself, so without this the
    // window's grey would show through the white set below.
    p->setAutoFillBackground(true);
    QPalette renk = p->palette();
    renk.setColor(QPalette::Window, QColor::fromRgba(Tema::Palet::beyaz));
    p->setPalette(renk);
    p->setFixedWidth(genislik);
    auto *d = new QVBoxLayout(p);
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(0);

    // The empty callbacks let the buttons be drawn as usable ones while a click on them does
    // nothing.
    auto *ekle = new DpxDugme({.simge = Ikon{0xf234}, .eylem = [] {}, .ipucu = QStringLiteral("Üye ekle")});
    d->addWidget(new TeamsGorunumBasligi(
        {.onde = new TeamsAvatar(QStringLiteral("Yeni Depo Açılışı"), 1, true, 36),
         .baslik = QStringLiteral("Yeni Depo Açılışı ve Sevkiyat Planlaması, İkinci Aşama"),
         .altBaslik = QStringLiteral("8 üye · 3 bölüm · ERP: PRJ-302"),
         .geri = [] {},
         .eylemler = {new TeamsFavoriDugmesi(oturum, QStringLiteral("project"), 1), ekle}},
        p));
    d->addWidget(
        new TeamsGorunumBasligi({.onde = new TeamsToplantiIkonu(36, false),
                                 .baslik = QStringLiteral("Haftalık değerlendirme"),
                                 .eylemler = {new TeamsFavoriDugmesi(oturum, QStringLiteral("meeting"), 4)}},
                                p));

    d->addWidget(
        new TeamsBolumBasligi(QStringLiteral("Kişiler"),
                              new DpxDugme({.simge = Ikon{0xf067}, .eylem = [] {}, .ic = {6, 4, 6, 4}}), p));
    // Both arrays are read in step with the first five contacts. A count of 0 gives no badge:
    // Burak (i = 1) is busy without one, and the fifth person is online with 100, next to the 99
    // two rows above.
    const char *const durumlar[] = {"online", "busy", "working", "offline", "online"};
    const qint64 sayilar[] = {3, 0, 99, 0, 100};
    for (int i = 0; i < 5; ++i) {
        const TeamsContact &k = kisiler().at(i);
        d->addWidget(satir(new TeamsAvatar(k.fullName(), k.id, false, 32, QString::fromLatin1(durumlar[i])),
                           k.fullName(), sayilar[i] > 0 ? new TeamsRozet(sayilar[i]) : nullptr, p));
    }
    d->addWidget(new TeamsBolumBasligi(QStringLiteral("Toplantılar"), nullptr, p));
    const char *const yanitlar[] = {"accepted", "declined", "invited"};
    // Only the last row passes true to the meeting icon, together with the title about last week's
    // count; the first two share the other title and differ in their answer.
    for (int i = 0; i < 3; ++i)
        d->addWidget(
            satir(new TeamsToplantiIkonu(32, i == 2),
                  i == 2 ? QStringLiteral("Geçen haftanın sayımı") : QStringLiteral("Kampanya planı"),
                  new TeamsDurumCipi(QString::fromLatin1(yanitlar[i])), p));
    d->addWidget(new TeamsBolumBasligi(QStringLiteral("Dosyalar"), nullptr, p));
    auto *dosyalar = new QWidget(p);
    auto *ds = new QHBoxLayout(dosyalar);
    ds->setContentsMargins(12, 4, 12, 4);
    for (const char *ad :
         {"rapor.PDF", "teklif.docx", "liste.xlsx", "sunum.pptx", "yedek.zip", "not.txt", "x.gz"})
        ds->addWidget(new IkonEtiketi(dosyaIkonu(QString::fromLatin1(ad)), 20,
                                      QColor::fromRgba(Tema::Palet::gri500), dosyalar));
    // Takes up the space on the right so that the icons stay together at the left.
    ds->addStretch(1);
    d->addWidget(dosyalar);
    // Created without a parent, since addLayout() below hands it to the panel's layout. The
    // stretch of 1 given there lets this bottom row take the remaining height, so the sections
    // above keep their natural size.
    auto *alt = new QHBoxLayout;
    alt->addWidget(new TeamsBos(Ikon{0xf0c0}, QStringLiteral("Henüz grup yok."), p));
    alt->addWidget(new TeamsHataGorunumu(
        QStringLiteral("Proje yüklenemedi: Sunucuya bağlanılamadı."), [] {}, p));
    d->addLayout(alt, 1);
    return p;
}

// One window with its own containers. oturum is constructed from surec, and members are built in
// the order they are declared, so surec has to stay above it.
struct Sahne {
    QWidget pencere;
    Kapsayici surec;
    Kapsayici oturum{surec, nullptr};

    explicit Sahne(QSize boyut) {
        // The bootstrap comes from a coroutine that returns the sample data straight away,
        // ignoring its argument, so no server is asked. It is put in place in the constructor,
        // before any panel can be built on oturum.
        oturum.koy(std::make_unique<TeamsBootstrapSaglayici>(
            [](int) -> QCoro::Task<TeamsBootstrap> { co_return ornekBootstrap(); }));
        pencere.setObjectName(QStringLiteral("teamsGalerisi"));
        QPalette p = pencere.palette();
        p.setColor(QPalette::Window, QColor::fromRgba(Tema::Palet::gri100));
        pencere.setPalette(p);
        pencere.setAutoFillBackground(true);
        pencere.resize(boyut);
    }
};

// The image format follows from the suffix of ad. A failure is reported and returned, and the
// caller decides whether to go on.
bool yaz(QWidget &pencere, const QString &klasor, const QString &ad) {
    const QString yol = QDir(klasor).filePath(ad);
    if (!pencere.grab().save(yol)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(yol));
        return false;
    }
    return true;
}

// Draws five pictures for each of the two sizes, ten in all: one of the elements and four of
// dialogs. A failed write does not stop the rest; it only turns the exit code into 1.
int resimler(const QString &klasor) {
    QDir().mkpath(klasor);
    bool tamam = true;
    for (const QSize boyut : {QSize(1100, 700), QSize(1400, 860)}) {
        // For the first size this gives "_1100x700.png", so the element picture becomes
        // teams_ogeler_1100x700.png.
        const QString ek = QStringLiteral("_%1x%2.png").arg(boyut.width()).arg(boyut.height());
        {
            // The docked panel (420) and the wide one (760) side by side, with a message bar.
            Sahne s(boyut);
            auto *d = new QHBoxLayout(&s.pencere);
            d->setContentsMargins(0, 0, 0, 0);
            d->setSpacing(12);
            d->addWidget(panel(s.oturum, 420, &s.pencere));
            // 432 is the first panel plus the 12 px gap. At 1100 the second panel gets min(760,
            // 668) = 668 and just fits; at 1400 it gets min(760, 968) = 760.
            d->addWidget(panel(s.oturum, std::min(760, boyut.width() - 432), &s.pencere));
            d->addStretch(1);
            s.pencere.show();
            test::olayBekle(50);
            // The message is raised over a window that is already shown, and the longer wait after
            // it comes before the picture is taken.
            bildir(&s.pencere, QStringLiteral("Favori güncellenemedi: Sunucuya bağlanılamadı."));
            test::olayBekle(400);
            tamam &= yaz(s.pencere, klasor, QStringLiteral("teams_ogeler") + ek);
        }
        // Each entry opens one dialog over the window it is given. adlar names the pictures by the
        // same index, and the loop below runs to 4, so a new dialog needs a change in all three
        // places.
        const std::function<void(QWidget *)> diyaloglar[] = {
            [](QWidget *w) {
                // This has to return with the dialog still open, because the next lines look for
                // its box on the topmost layer and tick people in it. If the box is not found, the
                // picture is still taken, without ticks.
                kisiSec(w, QStringLiteral("Üye ekle"), {5004}, kisiler());
                auto *k = DpxDiyalogKatmani::enUstteki(w);
                auto *d = k ? qobject_cast<KisiSecDialog *>(k->kutu()) : nullptr;
                if (!d)
                    return;
                // Two people ticked, in the order B, A.
                for (const qint64 id : {5002, 5001})
                    if (auto *r = d->findChild<QWidget *>(QStringLiteral("kisi_%1").arg(id)))
                        if (auto *kutu = r->findChild<QWidget *>(QStringLiteral("sec")))
                            tikla(kutu);
            },
            [](QWidget *w) {
                // The list names all eight people of kisiler(), where the first dialog names just
                // 5004.
                kisiSec(w, QStringLiteral("Katılımcı ekle"), {5001, 5002, 5003, 5004, 5005, 5006, 5007, 5008},
                        kisiler());
            },
            [](QWidget *w) {
                onayIste(w, QStringLiteral("Proje arşivlensin mi?"),
                         QStringLiteral("Proje ve bölümlerinin sohbetleri salt okunur olur."),
                         QStringLiteral("Arşivle"));
            },
            [](QWidget *w) { metinSor(w, QStringLiteral("Yeni Depo Açılışı")); },
        };
        const char *const adlar[] = {"teams_kisi_sec", "teams_kisi_sec_bos", "teams_onay",
                                     "teams_yeniden_adlandir"};
        for (int i = 0; i < 4; ++i) {
            // A fresh scene for each dialog: the window and whatever was opened over it go away at
            // the end of the pass, so no dialog shows in the next picture.
            Sahne s(boyut);
            auto *d = new QHBoxLayout(&s.pencere);
            d->setContentsMargins(0, 0, 0, 0);
            d->addWidget(panel(s.oturum, 420, &s.pencere));
            d->addStretch(1);
            s.pencere.show();
            test::olayBekle(50);
            diyaloglar[i](&s.pencere);
            test::olayBekle(300);
            tamam &= yaz(s.pencere, klasor, QString::fromLatin1(adlar[i]) + ek);
        }
    }
    return tamam ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[]) {
    // Read before QApplication exists, as its constructor picks the platform plugin and removes
    // the arguments it knows from argv.
    const QString klasor = test::pngKlasoruOku(argc, argv);
    QApplication uygulama(argc, argv);
    temayiUygula(uygulama);
    if (!klasor.isEmpty())
        return resimler(klasor);

    // Without a folder the same panels open in a live window. The scene is on main's stack and
    // outlives exec(), so the widgets and containers last as long as the event loop.
    Sahne s(QSize(1400, 860));
    auto *d = new QHBoxLayout(&s.pencere);
    d->addWidget(panel(s.oturum, 420, &s.pencere));
    d->addWidget(panel(s.oturum, 760, &s.pencere));
    d->addStretch(1);
    s.pencere.setWindowTitle(QStringLiteral("Tarvix ekip galerisi"));
    s.pencere.show();
    return uygulama.exec();
}

// The cafe module's frame: the thin strip's and the band's layouts, the header buttons by measure,
// the tabs by rights, the waiter mode and its memory, the shell over a signed-in session, and the
// cafe routes.
#include "app/ekranlar/hazirlanan_ekran.h"
#include "app/ekranlar/kafe/kafe_baslik.h"
#include "app/ekranlar/kafe/kafe_baslik_dugmesi.h"
#include "app/ekranlar/kafe/kafe_kabuk.h"
#include "app/ekranlar/kafe/kafe_kasa_kipi.h"
#include "app/ekranlar/kafe/kafe_kds_ekrani.h"
#include "app/ekranlar/kafe/kafe_menu_ekrani.h"
#include "app/ekranlar/kafe/kafe_qr_ayar_ekrani.h"
#include "app/ekranlar/kafe/kafe_pos_ekrani.h"
#include "app/ekranlar/kafe/kafe_rapor_ekrani.h"
#include "app/ekranlar/kafe/kafe_rezervasyon_ekrani.h"
#include "app/ekranlar/kafe/kafe_salon_ekrani.h"
#include "app/ekranlar/kafe/kafe_rotalari.h"
#include "app/ekranlar/kafe/kafe_yetki.h"
#include "app/ekranlar/kafe/kit/kf_dugmeler.h"
#include "app/ekranlar/kafe/kit/kf_yazi.h"
#include "app/ekranlar/secili_rota.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/mobile_user.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/tiklama.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace kafe_kabuk_testi {

// A child of a fixed size hint, as the strips measure their children.
class Kutu : public QWidget {
public:
    // The hint is the one width a test names. The default height of 32 is that of a KPI chip here,
    // while tabs and buttons pass 44, so the centring checks meet two different heights.
    Kutu(int genislik, int yukseklik = 32) : boyut_(genislik, yukseklik) {}
    QSize sizeHint() const override { return boyut_; }
    // A minimum width of 0 lets a layout squeeze the box below its hint. The rows where tabs or
    // KPIs get less than they ask for depend on this.
    QSize minimumSizeHint() const override { return QSize(0, boyut_.height()); }

private:
    QSize boyut_;
};

// Counts what its scope tells it.
class Bagimli : public QWidget {
public:
    using QWidget::QWidget;
    // Starts at 0 and is never reset, so tests compare the running total after each change of
    // scope.
    int sayac = 0;

protected:
    // Counts the scope's own event type and still passes it on to QWidget, so the widget handles
    // every event as it would without the counter.
    bool event(QEvent *olay) override {
        if (olay->type() == KafeKabukKapsami::olayTuru())
            ++sayac;
        return QWidget::event(olay);
    }
};

// Builds a user holding exactly the given rights. They are passed without the module prefix, which
// is added here, so "view" is stored as "zelpa_kafem.view". The module itself is present for every
// user made this way, which leaves the rights and the owner flag as the only things that vary.
MobileUser kullanici(QStringList izinler, bool sahip = false) {
    MobileUser k;
    k.id = 9;
    k.companyId = 1;
    k.granular = true;
    k.isOwner = sahip;
    k.modules = {QStringLiteral("zelpa_kafem")};
    for (const QString &i : izinler)
        k.permissions.insert(QStringLiteral("zelpa_kafem.") + i);
    return k;
}

// Turns tabs into their string keys in the same order, so a failed comparison prints readable
// names and a wrong order fails as well as a wrong set.
QStringList anahtarlar(const QList<KafeSekme> &sekmeler) {
    QStringList l;
    for (KafeSekme s : sekmeler)
        l << kafeSekmeBilgisi(s).anahtar;
    return l;
}

// Returns factories, not widgets, because the wide thin strip builds the same actions once for
// each of its three groups and a widget can sit in only one parent. The first button is secondary
// and has a shortcut, the second is primary, so a group's count of labelled buttons tells the
// measures apart: 2, 1 or 0.
QList<KafeEylemUretici> eylemler() {
    return {[] {
                return new KafeBaslikDugmesi({.simge = Ikon{0xF021},
                                              .etiket = QStringLiteral("Yenile"),
                                              .eylem = [] {},
                                              .kisayol = QStringLiteral("F5")});
            },
            [] {
                return new KafeBaslikDugmesi({.simge = Ikon{0xF788},
                                              .etiket = QStringLiteral("Kasa / Z"),
                                              .eylem = [] {},
                                              .birincil = true});
            }};
}

// A session against the stand-in, signed in as the cafe's cashier and waiter (user 22).
struct KabukOrtami : DemoOturumu {
    // Builds a shell on the shared session. The caller owns it and can drop it at a chosen moment,
    // which the test of the dropped waiter screen needs. It must go before the session it refers
    // to.
    std::unique_ptr<KafeKabuk> kabuk(KafeKabuk::Ayar ayar) {
        return std::make_unique<KafeKabuk>(*oturum, std::move(ayar));
    }
    // The session's current route, read afresh on each call, so it shows where the last click led.
    QString rota() { return oturum->al<SeciliRota>().deger(); }
};

class TstKafeKabuk : public QObject {
    Q_OBJECT
    // One session for the shell and the routes: cashier and waiter, no reports right (user 22).
    std::unique_ptr<KabukOrtami> o_;

private Q_SLOTS:
    void initTestCase() {
        o_ = std::make_unique<KabukOrtami>();
        // When this check fails, Qt Test runs none of the test functions, so the later ones can
        // use the session without checking it.
        QVERIFY(o_->kur(22));
    }
    // Ends the shared session once the last test function has run. The shells and screens built on
    // it are locals of their tests and are gone by then.
    void cleanupTestCase() { o_.reset(); }

    // ---- The thin strip's layout ----
    void seritYerlesim_data() {
        QTest::addColumn<int>("genislik");
        QTest::addColumn<QList<int>>("kpiler");
        QTest::addColumn<QList<int>>("eylemler"); // the groups, widest first
        QTest::addColumn<int>("secilen");         // the group shown; -1 none
        QTest::addColumn<int>("gorunenKpi");
        QTest::addColumn<QList<int>>("konumlar"); // x of brand, tabs, the visible KPIs, the group
        // Brand 100 and tabs 300 throughout; gap 12.
        QTest::newRow("hepsi sığar") << 1000 << QList<int>{80, 80} << QList<int>{300, 200, 100} << 0 << 2
                                     << QList<int>{0, 112, 528, 608, 700};
        // The widest group that leaves room for every KPI wins. Tabs end at 412, so KPIs may start
        // at 424. Group 300 would begin at 500 and leave 64 up to its gap, too little for 160.
        // Group 200 begins at 600 and leaves 164, so the KPIs stand at 428 and 508, ending 12
        // before it.
        QTest::newRow("orta grup") << 800 << QList<int>{80, 80} << QList<int>{300, 200, 100} << 1 << 2
                                   << QList<int>{0, 112, 428, 508, 600};
        // No group leaves room for both KPIs, so the narrowest is taken and the KPIs give way. It
        // begins at 500, and the 64 between 424 and 488 cannot hold even one chip of 80.
        QTest::newRow("hiçbiri sığmaz: dar ve kpi yok")
            << 600 << QList<int>{80, 80} << QList<int>{300, 200, 100} << 2 << 0 << QList<int>{0, 112, 500};
        // The group keeps its full 100 at the right edge and the tabs pay for it: between 112 and
        // 388 they have 276 instead of the 300 they ask for.
        QTest::newRow("sekmeler daralır")
            << 500 << QList<int>{80, 80} << QList<int>{300, 200, 100} << 2 << 0 << QList<int>{0, 112, 400};
        // With a single group there is nothing narrower to fall back on, so KPIs drop out one at a
        // time. The group begins at 640, the space from 424 to 628 is 204, and two chips of 100
        // fit.
        QTest::newRow("sondaki kpi gizlenir") << 740 << QList<int>{100, 100, 100} << QList<int>{100} << 0 << 2
                                              << QList<int>{0, 112, 428, 528, 640};
        // 100 px less than the row before: the space from 424 to 528 is 104, which holds one chip,
        // set against the group's gap at 428.
        QTest::newRow("tek kpi kalır")
            << 640 << QList<int>{100, 100, 100} << QList<int>{100} << 0 << 1 << QList<int>{0, 112, 428, 540};
        // Without a group the KPIs run to the right edge itself with no gap after them: three
        // chips of 100 in 850 start at 550.
        QTest::newRow("eylemsiz sağ kenara") << 850 << QList<int>{100, 100, 100} << QList<int>{} << -1 << 3
                                             << QList<int>{0, 112, 550, 650, 750};
    }
    void seritYerlesim() {
        QFETCH(int, genislik);
        QFETCH(QList<int>, kpiler);
        QFETCH(QList<int>, eylemler);
        QFETCH(int, secilen);
        QFETCH(int, gorunenKpi);
        QFETCH(QList<int>, konumlar);
        QWidget ust;
        auto *y = new kafe::SeritYerlesim(12, &ust);
        y->ekle(new Kutu(100));
        y->ekle(new Kutu(300, 44), kafe::Rol::sekme);
        for (int k : kpiler)
            y->ekle(new Kutu(k), kafe::Rol::kpi);
        for (int e : eylemler)
            y->ekle(new Kutu(e, 44), kafe::Rol::eylem);
        QCOMPARE(y->parcalar().first().rol, kafe::Rol::marka); // a new child starts as the brand
        ust.resize(genislik, 56);
        // The geometry is set directly, so the row is laid out at once without showing a window.
        y->setGeometry(QRect(0, 0, genislik, 56));
        QList<int> xler;
        int goruneKpi = 0;
        // Stays -1 when no group is visible, which is what the row without actions expects.
        int gosterilen = -1;
        int e = 0;
        for (const kafe::SeritYerlesim::Parca &p : y->parcalar()) {
            // The widget's hidden state must agree with the layout's own flag. isHidden is asked,
            // not isVisible, because the parent is never shown and isVisible would be false for
            // every child.
            QCOMPARE(p.w->isHidden(), !p.gorunur);
            if (p.rol == kafe::Rol::eylem) {
                // Records the index among the groups, not among all children, to match the row's
                // widest-first list. A second visible group would also add an extra x and fail the
                // last comparison.
                if (p.gorunur)
                    gosterilen = e;
                ++e;
            }
            if (p.rol == kafe::Rol::kpi && p.gorunur)
                ++goruneKpi;
            if (p.gorunur) {
                // Hidden parts are left out, so the number of positions changes with the row: five
                // when all KPIs fit beside a group, three when none does.
                xler << p.konum.x();
                // In a height of 56 a chip of 32 starts at y 12 and a button of 44 at y 6.
                QCOMPARE(p.konum.y(), (56 - p.w->height()) / 2); // centred
            }
        }
        // The group comes last in the children; its x stands last in the row's order too.
        QCOMPARE(gosterilen, secilen);
        QCOMPARE(goruneKpi, gorunenKpi);
        QList<int> beklenen = konumlar;
        QCOMPARE(xler, beklenen);
    }

    // Setting a role or gap to the value it already has must not lay the row out again, while a
    // real change must do so exactly once and at once.
    void seritYenidenDizer() {
        QWidget ust;
        auto *y = new kafe::SeritYerlesim(12, &ust);
        auto *kpi = new Kutu(50);
        y->ekle(new Kutu(100));
        y->ekle(kpi, kafe::Rol::kpi);
        ust.resize(600, 56);
        y->setGeometry(QRect(0, 0, 600, 56));
        // Taken as a baseline because adding children and setting the geometry may already have
        // counted; the checks below look only at the difference.
        const int once = y->yerlesimSayisi();
        y->rolAyarla(kpi, kafe::Rol::kpi);
        y->boslukAyarla(12);
        QCOMPARE(y->yerlesimSayisi(), once);
        y->rolAyarla(kpi, kafe::Rol::eylem);
        QCOMPARE(y->yerlesimSayisi(), once + 1);
        // The chip of 50 now ends at the right edge of 600.
        QCOMPARE(y->parcalar().at(1).konum.x(), 550); // now the group, flush right
        y->boslukAyarla(20);
        QCOMPARE(y->yerlesimSayisi(), once + 2);
    }

    // ---- The normal header's band ----
    void seritDuzeni_data() {
        QTest::addColumn<bool>("dar");
        QTest::addColumn<int>("genislik");
        QTest::addColumn<int>("sag");             // -1: no right slot
        QTest::addColumn<QList<int>>("beklenen"); // x, width of left, KPI and right slots
        // Slots are filled from the right: 200 puts the right slot at 1000, the KPIs end 16 before
        // it and start at 684. The left slot gets its full 400, which is under the cap of 560.
        QTest::newRow("geniş") << false << 1200 << 200 << QList<int>{0, 400, 684, 300, 1000, 200};
        // The cap of 320 cuts the left slot down from 400. The KPIs then have only the space from
        // 336 to 584, so they get 248 of their 300.
        QTest::newRow("dar sol 320") << true << 800 << 200 << QList<int>{0, 320, 336, 248, 600, 200};
        // Actions wider than the band take all of it, 500 of the 600 they ask for, and the other
        // two slots fall to width 0. The KPI slot's x of -16 is simply the right slot's 0 less the
        // gap, and with no width it shows nothing.
        QTest::newRow("eylemler tüm genişlikte") << true << 500 << 600 << QList<int>{0, 0, -16, 0, 0, 500};
        // With no right slot there is no gap to keep on that side, so the KPIs end at the band's
        // edge: 900 less 300 is 600.
        QTest::newRow("eylemsiz kpi sağa") << false << 900 << -1 << QList<int>{0, 400, 600, 300, -1, -1};
    }
    void seritDuzeni() {
        QFETCH(bool, dar);
        QFETCH(int, genislik);
        QFETCH(int, sag);
        QFETCH(QList<int>, beklenen);
        QWidget ust;
        auto *d = new kafe::SeritDuzeni(dar ? 320 : 560, 16, &ust);
        auto *sol = new Kutu(400, 44);
        auto *kpi = new Kutu(300);
        Kutu *sagKutu = sag >= 0 ? new Kutu(sag, 44) : nullptr;
        d->yerlestir(kafe::Yer::sol, sol);
        d->yerlestir(kafe::Yer::kpi, kpi);
        if (sagKutu)
            d->yerlestir(kafe::Yer::sag, sagKutu);
        d->setGeometry(QRect(0, 0, genislik, 76));
        QList<int> gelen{sol->x(), sol->width(), kpi->x(), kpi->width()};
        // A missing right slot is written as -1, so every row compares a list of six numbers.
        gelen << (sagKutu ? sagKutu->x() : -1) << (sagKutu ? sagKutu->width() : -1);
        QCOMPARE(gelen, beklenen);
        // Every slot is centred on its own height: 44 in 76 starts at 16, 32 starts at 22. This
        // holds for slots squeezed to width 0 too.
        QCOMPARE(sol->y(), (76 - 44) / 2);
        QCOMPARE(kpi->y(), (76 - 32) / 2);
    }

    void normalBaslik() {
        for (const bool dar : {true, false}) {
            kafe::NormalBaslik b({.sekme = KafeSekme::salonlar,
                                  .baslik = QStringLiteral("Salonlar & Masalar"),
                                  .olcu = dar ? KafeSeritOlcu::dar : KafeSeritOlcu::genis});
            QCOMPARE(b.objectName(), QStringLiteral("kafe-kabuk-baslik"));
            // The cap on the left slot comes from the header's measure. It is the same number the
            // layout test above passes in by hand.
            QCOMPARE(b.bant()->solEnGenis(), dar ? 320 : 560);
            QCOMPARE(b.baslik()->metin(), QStringLiteral("Salonlar & Masalar"));
        }
    }

    // The KPI strip narrower than its chips shows the last ones whole at its right end and none
    // cut at its left ("yen 9"); wide enough, all of them.
    void kpiSeridiButunHaplar_data() {
        QTest::addColumn<int>("eksik"); // px the strip lacks for every chip
        QTest::addColumn<int>("gorunen");
        QTest::newRow("sığar") << 0 << 4;
        // A strip 30 short would cut into the first chip, so that chip has to disappear entirely
        // and three remain.
        QTest::newRow("birinci yarım kalırdı") << 30 << 3;
        QTest::newRow("iki yarım kalırdı") << 200 << 2;
    }
    void kpiSeridiButunHaplar() {
        QFETCH(int, eksik);
        QFETCH(int, gorunen);
        QWidget ust;
        auto *serit = new kafe::KpiSeridi({{QStringLiteral("Bekleyen"), QStringLiteral("9")},
                                           {QStringLiteral("Geciken"), QStringLiteral("2")},
                                           {QStringLiteral("Misafir"), QStringLiteral("37")},
                                           {QStringLiteral("Sıradaki"), QStringLiteral("16:20 Levent")}},
                                          &ust);
        // The full width is asked of the strip, not written as a number, because the chips' text
        // width depends on the font. Each row then states only how much is missing.
        const int tam = serit->sizeHint().width();
        serit->setGeometry(0, 0, tam - eksik, 32);
        ust.resize(tam, 40);
        ust.show();
        // The scroll range settles through layout and events, so the window is really shown before
        // anything is measured.
        QVERIFY(QTest::qWaitForWindowExposed(&ust));
        auto *alan = serit->findChild<QScrollArea *>();
        QVERIFY(alan);
        // The strip must come to rest at its far right end. It may get there over several turns of
        // the event loop, hence the retrying comparison.
        QTRY_COMPARE(alan->horizontalScrollBar()->value(), alan->horizontalScrollBar()->maximum());
        // The viewport is mapped into the strip's coordinates, and so is each chip below, so the
        // scroll offset is already included when their rectangles are compared.
        const QRect pencere(alan->viewport()->mapTo(serit, QPoint()), alan->viewport()->size());
        // QRect's right is x plus width minus 1, so a viewport flush with the strip's end gives
        // width minus 1.
        QCOMPARE(pencere.right(), serit->width() - 1);
        int butun = 0;
        for (kafe::KpiHap *h : serit->haplar()) {
            const QRect r(h->mapTo(serit, QPoint()), h->size());
            // A chip lies either wholly inside the window or wholly outside it. One that both
            // touches the window and sticks out is cut, and its label is printed as the failure.
            QVERIFY2(pencere.contains(r) || !pencere.intersects(r), qPrintable(h->kpi().etiket));
            butun += pencere.contains(r);
        }
        QCOMPARE(butun, gorunen);
        // The last chip has to be among the whole ones; counting alone would also accept a strip
        // showing its first chips.
        QVERIFY(pencere.contains(
            QRect(serit->haplar().last()->mapTo(serit, QPoint()), serit->haplar().last()->size())));
    }

    // ---- Header buttons ----
    void baslikDugmesi_data() {
        QTest::addColumn<int>("olcu"); // -1: outside any shell
        QTest::addColumn<bool>("birincil");
        QTest::addColumn<bool>("koru");
        QTest::addColumn<QString>("ipucu");
        QTest::addColumn<bool>("etiketli");
        QTest::addColumn<QString>("beklenenIpucu");
        // At the middle measure a plain button shrinks to its icon. The tooltip still carries the
        // label and the shortcut, so nothing is lost with the text.
        QTest::newRow("orta simge") << int(KafeSeritOlcu::orta) << false << false << "" << false
                                    << "Yenile (F5)";
        QTest::newRow("geniş etiketli")
            << int(KafeSeritOlcu::genis) << false << false << "" << true << "Yenile (F5)";
        // The middle measure has two exceptions that keep the label: a button told to protect it,
        // and, in the next row, a primary one.
        QTest::newRow("orta koru") << int(KafeSeritOlcu::orta) << false << true << "" << true
                                   << "Yenile (F5)";
        QTest::newRow("orta birincil")
            << int(KafeSeritOlcu::orta) << true << false << "" << true << "Yenile (F5)";
        // At the narrow measure neither exception counts. The button is both primary and
        // protected, yet becomes an icon, and being primary then shows only as a border.
        QTest::newRow("dar birincil kenarlı simge")
            << int(KafeSeritOlcu::dar) << true << true << "" << false << "Yenile (F5)";
        // With no scope above it the button behaves as at the wide measure, so it is usable
        // outside a shell.
        QTest::newRow("kabuksuz geniş") << -1 << false << false << "" << true << "Yenile (F5)";
        // A tooltip given by the caller replaces the composed one whole; the shortcut is not added
        // to it.
        QTest::newRow("verilen ipucu")
            << int(KafeSeritOlcu::dar) << false << false << "Listeyi tazele" << false << "Listeyi tazele";
    }
    void baslikDugmesi() {
        QFETCH(int, olcu);
        QFETCH(bool, birincil);
        QFETCH(bool, koru);
        QFETCH(QString, ipucu);
        QFETCH(bool, etiketli);
        QFETCH(QString, beklenenIpucu);
        // The scope is built for every row, but with -1 the button is not placed in it, so its
        // value has no effect there.
        KafeKabukKapsami kapsam(olcu < 0 ? KafeSeritOlcu::genis : KafeSeritOlcu(olcu), false);
        auto *d = new KafeBaslikDugmesi({.simge = Ikon{0xF021},
                                         .etiket = QStringLiteral("Yenile"),
                                         .eylem = [] {},
                                         .kisayol = QStringLiteral("F5"),
                                         .birincil = birincil,
                                         .etiketiKoru = koru,
                                         .ipucu = ipucu},
                                        olcu < 0 ? nullptr : &kapsam);
        // Only the button without a parent is owned here. Otherwise the pointer stays null,
        // because the scope deletes its own child and a second owner would delete it twice.
        std::unique_ptr<KafeBaslikDugmesi> sahipsiz(olcu < 0 ? d : nullptr);
        QCOMPARE(d->etiketli(), etiketli);
        QCOMPARE(d->ipucu(), beklenenIpucu);
        // The inner button is a different class in each form, so the check goes by type and not
        // only by the flag.
        if (etiketli) {
            QVERIFY(qobject_cast<kafe::EtiketliBaslikDugmesi *>(d->dugme()));
            QCOMPARE(d->dugme()->toolTip(), beklenenIpucu);
        } else {
            auto *ikon = qobject_cast<KfIkonDugme *>(d->dugme());
            QVERIFY(ikon);
            QCOMPARE(ikon->size(), QSize(44, 44));
            QCOMPARE(ikon->toolTip(), beklenenIpucu);
            QCOMPARE(ikon->ayar().kenarli, birincil);
        }
    }

    // A change of scope reaches the widgets below it directly, with no turn of the event loop, and
    // stops at a nested scope. A header button that hears of it rebuilds itself in the new form.
    void kapsamDegisince() {
        KafeKabukKapsami kapsam(KafeSeritOlcu::genis, false);
        auto *bagimli = new Bagimli(&kapsam);
        // The inner scope hangs under the outer one, so its child has two scopes above it and must
        // take the nearer.
        auto *ic = new KafeKabukKapsami(KafeSeritOlcu::dar, true, &kapsam);
        auto *icBagimli = new Bagimli(ic);
        QCOMPARE(KafeKabukKapsami::olcu(bagimli), KafeSeritOlcu::genis);
        QCOMPARE(KafeKabukKapsami::olcu(icBagimli), KafeSeritOlcu::dar); // the nearest scope
        kapsam.ayarla(KafeSeritOlcu::genis, false);
        QCOMPARE(bagimli->sayac, 0); // the same values tell nobody
        kapsam.ayarla(KafeSeritOlcu::orta, false);
        QCOMPARE(bagimli->sayac, 1);
        QCOMPARE(icBagimli->sayac, 0); // it hangs on the inner scope
        kapsam.ayarla(KafeSeritOlcu::genis, false);
        QCOMPARE(bagimli->sayac, 2);

        auto *satir = new QWidget(&kapsam);
        auto *d = new QHBoxLayout(satir);
        // Given a count and a key for its badge, so the badge can be found by name and counted
        // after each rebuild.
        auto *dugme = new KafeBaslikDugmesi({.simge = Ikon{0xF021},
                                             .etiket = QStringLiteral("Yenile"),
                                             .eylem = [] {},
                                             .sayi = 3,
                                             .sayiAnahtari = QStringLiteral("kafe-yenile-sayi")});
        d->addWidget(dugme); // built before it had a scope: it reads the one it lands in
        QVERIFY(dugme->etiketli());
        kapsam.ayarla(KafeSeritOlcu::dar, false);
        QVERIFY(!dugme->etiketli());
        // Changing form must carry the badge over, and the old one must not be findable beside it
        // even before pending deletions have run.
        QCOMPARE(kapsam.findChildren<KfSayiRozeti *>(QStringLiteral("kafe-yenile-sayi")).size(), 1);
        kapsam.ayarla(KafeSeritOlcu::dar, true); // the thin flag alone tells too, and nothing changes
        QVERIFY(!dugme->etiketli());
        kapsam.ayarla(KafeSeritOlcu::genis, true);
        QVERIFY(dugme->etiketli());
        // Deletions put off with deleteLater wait for the event loop, to which this test does not
        // return. Running them here shows that clearing away the old forms leaves the current
        // badge in place.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(kapsam.findChildren<KfSayiRozeti *>(QStringLiteral("kafe-yenile-sayi")).size(), 1);
    }

    void inceSerit() {
        // A wide strip builds its actions once for each measure, widest first, and the row layout
        // picks the group that fits. A narrow strip builds just the narrow group, since nothing
        // wider could be chosen.
        kafe::InceSerit genis(KafeSeritOlcu::genis, nullptr,
                              {{QStringLiteral("Açık adisyon"), QStringLiteral("6")}}, eylemler());
        QCOMPARE(genis.objectName(), QStringLiteral("kafe-kabuk-serit"));
        QCOMPARE(genis.height(), 56);
        QCOMPARE(genis.eylemGruplari().size(), 3);
        QList<KafeSeritOlcu> olculer;
        QList<int> etiketliler;
        for (QWidget *g : genis.eylemGruplari()) {
            // Each group is itself a scope marked thin, so its buttons take their form from the
            // group and not from the shell around the strip.
            auto *k = qobject_cast<KafeKabukKapsami *>(g);
            QVERIFY(k && k->ince());
            olculer << k->olcuDegeri();
            int n = 0;
            for (KafeBaslikDugmesi *d : g->findChildren<KafeBaslikDugmesi *>())
                n += d->etiketli() ? 1 : 0;
            etiketliler << n;
        }
        QCOMPARE(olculer,
                 (QList<KafeSeritOlcu>{KafeSeritOlcu::genis, KafeSeritOlcu::orta, KafeSeritOlcu::dar}));
        QCOMPARE(etiketliler, (QList<int>{2, 1, 0})); // at orta only the primary keeps its label
        QVERIFY(genis.findChild<QWidget *>(QStringLiteral("kafe-marka-adi")));

        kafe::InceSerit dar(KafeSeritOlcu::dar, nullptr, {}, eylemler());
        QCOMPARE(dar.eylemGruplari().size(), 1);
        QVERIFY(!dar.findChild<QWidget *>(QStringLiteral("kafe-marka-adi")));
        // The mark itself stays at the narrow measure; only the name beside it is dropped.
        QVERIFY(!qobject_cast<kafe::Marka *>(dar.findChild<kafe::Marka *>())->adGoster());
    }

    // ---- Tabs by rights ----
    void gorunur_data() {
        QTest::addColumn<QStringList>("izinler");
        QTest::addColumn<bool>("sahip");
        QTest::addColumn<QStringList>("sekmeler");
        QTest::newRow("garson") << QStringList{"view", "waiter"} << false
                                << QStringList{"kasa", "rezervasyon"};
        // The cashier's right adds no tab to the waiter's: both see the same two, and the
        // difference between them lies in the mode of the cash tab.
        QTest::newRow("kafe kasiyeri")
            << QStringList{"view", "waiter", "cashier"} << false << QStringList{"kasa", "rezervasyon"};
        QTest::newRow("mutfak") << QStringList{"view", "kitchen"} << false
                                << QStringList{"kasa", "mutfak", "rezervasyon"};
        // The kitchen right alone is enough for the cash and reservation tabs; the view right is
        // not needed for them.
        QTest::newRow("yalnız mutfak")
            << QStringList{"kitchen"} << false << QStringList{"kasa", "mutfak", "rezervasyon"};
        // Managing opens reports, menu and halls, but neither the kitchen nor the QR tab, which
        // hang on rights of their own.
        QTest::newRow("yalnız yönetici")
            << QStringList{"manage"} << false
            << QStringList{"kasa", "rezervasyon", "raporlar", "menu", "salonlar"};
        // Reports alone gives one tab and not the cash tab, so code must not assume that the cash
        // tab is there for everybody.
        QTest::newRow("yalnız raporlar") << QStringList{"reports"} << false << QStringList{"raporlar"};
        QTest::newRow("yalnız qr") << QStringList{"qr_manage"} << false << QStringList{"qr"};
        // An owner sees every tab without holding a single permission.
        QTest::newRow("sahip") << QStringList{} << true
                               << QStringList{"kasa", "mutfak",   "rezervasyon", "raporlar",
                                              "menu", "salonlar", "qr"};
        QTest::newRow("hiçbiri") << QStringList{} << false << QStringList{};
    }
    void gorunur() {
        QFETCH(QStringList, izinler);
        QFETCH(bool, sahip);
        QFETCH(QStringList, sekmeler);
        const MobileUser k = kullanici(izinler, sahip);
        const KafeYetki y = KafeYetki::kullanicidan(&k);
        QList<KafeSekme> offered;
        // Filters the full list without sorting it, so the expected lists also fix the order in
        // which tabs stand.
        for (KafeSekme s : kafeSekmeler())
            if (kafeSekmeGorunur(s, y))
                offered << s;
        QCOMPARE(anahtarlar(offered), sekmeler);
    }

    void garsonKipi_data() {
        QTest::addColumn<int>("sekme");
        QTest::addColumn<bool>("garson");
        QTest::addColumn<int>("hatirlanan"); // -1 none
        QTest::addColumn<bool>("kasiyer");
        QTest::addColumn<bool>("garsonHakki");
        QTest::addColumn<bool>("beklenen");
        // On the cash tab the screen's own flag decides. Here it says waiter although the cashier
        // mode is remembered and the user holds only the cashier's right.
        QTest::newRow("kasa sekmesi bayrağı") << int(KafeSekme::kasa) << true << 0 << true << false << true;
        QTest::newRow("kasa sekmesi kasiyer") << int(KafeSekme::kasa) << false << 1 << false << true << false;
        // On other tabs the flag is ignored and the remembered mode decides, even over the
        // cashier's right.
        QTest::newRow("hatırlanan garson") << int(KafeSekme::raporlar) << false << 1 << true << true << true;
        QTest::newRow("hatırlanan kasiyer") << int(KafeSekme::menu) << false << 0 << false << true << false;
        // With nothing remembered the rights decide, and a user holding both counts as a cashier.
        QTest::newRow("hatırlanmadan kasiyer")
            << int(KafeSekme::raporlar) << false << -1 << true << true << false;
        QTest::newRow("hatırlanmadan garson")
            << int(KafeSekme::mutfak) << false << -1 << false << true << true;
        // With neither right the answer is false, the cashier's mode.
        QTest::newRow("hatırlanmadan hiçbiri")
            << int(KafeSekme::mutfak) << false << -1 << false << false << false;
    }
    void garsonKipi() {
        QFETCH(int, sekme);
        QFETCH(bool, garson);
        QFETCH(int, hatirlanan);
        QFETCH(bool, kasiyer);
        QFETCH(bool, garsonHakki);
        QFETCH(bool, beklenen);
        KafeYetki y;
        y.kasiyer = kasiyer;
        y.garson = garsonHakki;
        // Three states are needed: nothing remembered is not the same as cashier remembered, since
        // only the former falls back on the rights.
        const std::optional<bool> h = hatirlanan < 0 ? std::nullopt : std::optional<bool>(hatirlanan == 1);
        QCOMPARE(KafeKabuk::garsonKipiHesapla(KafeSekme(sekme), garson, h, y), beklenen);
    }

    void olculerVeRotalar() {
        // The lower bound belongs to the wider measure: 1600 is wide, 1599 is middle. The thin
        // strip changes at 1600 and 1200, the normal band at 1200 and 900, so a width of 1200 is
        // middle in one and wide in the other.
        QCOMPARE(kafeSeritOlcusu(1600, true), KafeSeritOlcu::genis);
        QCOMPARE(kafeSeritOlcusu(1599, true), KafeSeritOlcu::orta);
        QCOMPARE(kafeSeritOlcusu(1200, true), KafeSeritOlcu::orta);
        QCOMPARE(kafeSeritOlcusu(1199, true), KafeSeritOlcu::dar);
        QCOMPARE(kafeSeritOlcusu(1200, false), KafeSeritOlcu::genis);
        QCOMPARE(kafeSeritOlcusu(900, false), KafeSeritOlcu::orta);
        QCOMPARE(kafeSeritOlcusu(899, false), KafeSeritOlcu::dar);
        // The cash tab is the one whose address depends on the mode, so the flag is passed both
        // ways here and as false for the rest.
        QCOMPARE(KafeKabuk::sekmeRotasi(KafeSekme::kasa, true), QStringLiteral("/zelpa-kafem/garson"));
        QCOMPARE(KafeKabuk::sekmeRotasi(KafeSekme::kasa, false), QStringLiteral("/zelpa-kafem"));
        // Every other tab leads to a path of the cafe's routes.
        for (KafeSekme s : kafeSekmeler())
            QVERIFY(kafeEkraniUret(RotaParcalari::ayristir(KafeKabuk::sekmeRotasi(s, false))));
    }

    // ---- The shell over a session ----
    void kabuk() {
        KabukOrtami &o = *o_;
        // The reports screen is opened by a user without the reports right, to see what the shell
        // does with a current tab that the rights alone would not offer.
        auto raporlar = o.kabuk({.sekme = KafeSekme::raporlar, .govde = new QWidget, .eylemler = eylemler()});
        raporlar->resize(1000, 700);
        raporlar->show();
        QCOMPARE(raporlar->objectName(), QStringLiteral("kafe-kabuk-raporlar"));
        // The rights give cash and reservations; the current tab is listed besides, so the open
        // screen never lacks its own tab.
        QCOMPARE(anahtarlar(raporlar->sekmeler()), (QStringList{"kasa", "rezervasyon", "raporlar"}));
        // 1000 lies between the normal band's 900 and 1200.
        QCOMPARE(raporlar->olcuDegeri(), KafeSeritOlcu::orta);
        QVERIFY(!raporlar->garsonKipi()); // a cashier, nothing remembered
        auto *baslik = raporlar->findChild<kafe::NormalBaslik *>();
        QVERIFY(baslik);
        QCOMPARE(baslik->baslik()->metin(), QStringLiteral("Raporlar"));
        // The current tab does nothing; the cash tab opens the cashier's point of sale.
        o.oturum->al<SeciliRota>().git(QStringLiteral("/zelpa-kafem/raporlar"));
        QVERIFY(tiklandi(raporlar->findChild<kafe::Sekme *>(QStringLiteral("kafe-sekme-raporlar")),
                         Qt::LeftButton));
        QCOMPARE(o.rota(), QStringLiteral("/zelpa-kafem/raporlar"));
        QVERIFY(
            tiklandi(raporlar->findChild<kafe::Sekme *>(QStringLiteral("kafe-sekme-kasa")), Qt::LeftButton));
        QCOMPARE(o.rota(), QStringLiteral("/zelpa-kafem"));

        // A waiter's point of sale dropped in the turn it was built remembers nothing.
        o.kabuk({.sekme = KafeSekme::kasa, .inceSerit = true, .garson = true}).reset();
        // Lets the event loop run, so a write still pending from the dropped shell would have its
        // chance to land before the check.
        QTest::qWait(20);
        QCOMPARE(kafeKasaKipiProvider(*o.oturum).deger(), std::nullopt);

        // Shown, it remembers waiter mode after the frame, and the other screens follow.
        auto kasa =
            o.kabuk({.sekme = KafeSekme::kasa, .govde = new QWidget, .inceSerit = true, .garson = true});
        kasa->resize(1300, 800);
        kasa->show();
        // Still empty straight after show: the mode is stored in a later turn, so code that reads
        // it in the same turn gets the old value.
        QCOMPARE(kafeKasaKipiProvider(*o.oturum).deger(), std::nullopt);
        QTRY_COMPARE(kafeKasaKipiProvider(*o.oturum).deger(), std::optional<bool>(true));
        QCOMPARE(kasa->objectName(), QStringLiteral("kafe-kabuk-kasa"));
        QVERIFY(kasa->findChild<kafe::InceSerit *>());
        QCOMPARE(kasa->olcuDegeri(), KafeSeritOlcu::orta);
        // The reports shell was built before the mode was stored and follows it without being
        // rebuilt by its owner. The remembered waiter mode now overrides the cashier's right that
        // decided earlier.
        QVERIFY(raporlar->garsonKipi());
        // Looked up again, since the earlier pointer need not survive a change of label, icon and
        // target.
        auto *garsonSekmesi = raporlar->findChild<kafe::Sekme *>(QStringLiteral("kafe-sekme-kasa"));
        QVERIFY(garsonSekmesi);
        QCOMPARE(garsonSekmesi->ayar().etiket, QStringLiteral("Garson"));
        QCOMPARE(garsonSekmesi->ayar().simge, (Ikon{0xF508}));
        QTest::mouseClick(garsonSekmesi, Qt::LeftButton);
        QCOMPARE(o.rota(), QStringLiteral("/zelpa-kafem/garson"));
        // Changing the mode of a shell that is already open updates the memory too, again in a
        // later turn.
        kasa->sekmeAyarla(KafeSekme::kasa, false);
        QTRY_COMPARE(kafeKasaKipiProvider(*o.oturum).deger(), std::optional<bool>(false));

        // Sizes follow the width across the thresholds.
        kasa->resize(1700, 800);
        QCOMPARE(kasa->olcuDegeri(), KafeSeritOlcu::genis);
        kasa->resize(1100, 800);
        QCOMPARE(kasa->olcuDegeri(), KafeSeritOlcu::dar);
        // 1250 is wide for the normal band, though the thin strip would call it middle; each shell
        // uses the thresholds of its own header.
        raporlar->resize(1250, 700);
        QCOMPARE(raporlar->olcuDegeri(), KafeSeritOlcu::genis);
        raporlar->resize(880, 700);
        QCOMPARE(raporlar->olcuDegeri(), KafeSeritOlcu::dar);

        // The next sign-in starts with no remembered mode; the process keeps none.
        Kapsayici sonraki(o.auth->kapsayici, nullptr);
        // A fresh container on the same parent as the session's stands for the next sign-in and
        // must start empty although the first session still remembers a mode.
        QCOMPARE(kafeKasaKipiProvider(sonraki).deger(), std::nullopt);
        // The mode lives in the session's container. Found in the parent, it would pass from one
        // user to the next.
        QVERIFY(!o.auth->kapsayici.bul<KafeKasaKipi>());
    }

    // ---- Routes ----
    void rotalar_data() {
        QTest::addColumn<QString>("rota");
        QTest::addColumn<QString>("ekran"); // "": not the cafe's
        QTest::addColumn<QString>("anahtar");
        QTest::newRow("kasa") << "/zelpa-kafem"
                              << "KafePosEkrani"
                              << "kafe-pos-kasa";
        // The query plays no part in choosing the screen. The object name expected here also tells
        // the two point of sale modes apart.
        QTest::newRow("garson sorgulu") << "/zelpa-kafem/garson?masa=3"
                                        << "KafePosEkrani"
                                        << "kafe-pos-garson";
        QTest::newRow("mutfak") << "/zelpa-kafem/mutfak"
                                << "KafeKdsEkrani"
                                << "";
        QTest::newRow("menü") << "/zelpa-kafem/menu"
                              << "KafeMenuEkrani"
                              << "";
        // The menu and QR screens each answer to two paths, and both must build the same class.
        QTest::newRow("menü yönetimi") << "/zelpa-kafem/menu-yonetimi"
                                       << "KafeMenuEkrani"
                                       << "";
        QTest::newRow("salonlar") << "/zelpa-kafem/salonlar"
                                  << "KafeSalonEkrani"
                                  << "";
        QTest::newRow("qr ayarlar") << "/zelpa-kafem/qr-ayarlar"
                                    << "KafeQrAyarEkrani"
                                    << "";
        QTest::newRow("qr yönetim") << "/zelpa-kafem/qr-yonetim"
                                    << "KafeQrAyarEkrani"
                                    << "";
        QTest::newRow("raporlar") << "/zelpa-kafem/raporlar"
                                  << "KafeRaporEkrani"
                                  << "";
        QTest::newRow("rezervasyonlar") << "/zelpa-kafem/rezervasyonlar"
                                        << "KafeRezervasyonEkrani"
                                        << "";
        // Matching is exact: a trailing slash is not forgiven and yields no screen.
        QTest::newRow("sondaki eğik çizgi") << "/zelpa-kafem/"
                                            << ""
                                            << "";
        QTest::newRow("tabloda yok") << "/zelpa-kafem/ayarlar"
                                     << ""
                                     << "";
        // The module's name has to match as a whole path segment, not as a leading piece of text.
        QTest::newRow("önek değil") << "/zelpa-kafemx"
                                    << ""
                                    << "";
    }
    void rotalar() {
        QFETCH(QString, rota);
        QFETCH(QString, ekran);
        QFETCH(QString, anahtar);
        const EkranKurucu kurucu = kafeEkraniUret(RotaParcalari::ayristir(rota));
        // An address that is not the cafe's gives an empty builder, which tests as false. It must
        // not be called, so the test returns before building.
        QCOMPARE(bool(kurucu), !ekran.isEmpty());
        if (ekran.isEmpty())
            return;
        // Built without a parent, so the test owns the screen and deletes it before the session
        // ends.
        std::unique_ptr<QWidget> w(kurucu.kur(*o_->oturum, nullptr));
        // A finished screen is not marked as a placeholder and is recognised by its class. The
        // same pair of checks repeats below for each kind.
        if (ekran == u"KafeKdsEkrani") {
            QVERIFY(!kurucu.yerTutucu);
            QVERIFY(qobject_cast<KafeKdsEkrani *>(w.get()));
            return;
        }
        if (ekran == u"KafeMenuEkrani") {
            QVERIFY(!kurucu.yerTutucu);
            QVERIFY(qobject_cast<KafeMenuEkrani *>(w.get()));
            return;
        }
        if (ekran == u"KafeQrAyarEkrani") {
            QVERIFY(!kurucu.yerTutucu);
            QVERIFY(qobject_cast<KafeQrAyarEkrani *>(w.get()));
            return;
        }
        if (ekran == u"KafePosEkrani") {
            QVERIFY(!kurucu.yerTutucu);
            auto *pos = qobject_cast<KafePosEkrani *>(w.get());
            QVERIFY(pos);
            QCOMPARE(pos->objectName(), anahtar);
            // The mode must come from the path: an expected name ending in garson demands waiter
            // mode, the one ending in kasa demands that it be off.
            QCOMPARE(pos->garsonKipi(), anahtar.endsWith(u"garson"));
            return;
        }
        if (ekran == u"KafeRaporEkrani") {
            QVERIFY(!kurucu.yerTutucu);
            QVERIFY(qobject_cast<KafeRaporEkrani *>(w.get()));
            return;
        }
        if (ekran == u"KafeSalonEkrani" || ekran == u"KafeRezervasyonEkrani") {
            QVERIFY(!kurucu.yerTutucu);
            QVERIFY(qobject_cast<KafeSalonEkrani *>(w.get()) ||
                    qobject_cast<KafeRezervasyonEkrani *>(w.get()));
            return;
        }
        QVERIFY(kurucu.yerTutucu); // the screens not written yet: the resolver says so
        auto *yer = qobject_cast<HazirlananEkran *>(w.get());
        QVERIFY(yer);
        QCOMPARE(yer->ekranTuru(), ekran);
        QCOMPARE(yer->modul(), QStringLiteral("Zelpa Kafe"));
        QCOMPARE(yer->objectName(), anahtar);
    }
};

} // namespace kafe_kabuk_testi

#include "tests/destek/test_kaydi.h"
// The test class carries Q_OBJECT inside a .cpp, so its meta-object code has to be pulled in by
// the include after this line; without it the program does not link.
QTEST_MAIN(kafe_kabuk_testi::TstKafeKabuk)
#include "tst_kafe_kabuk.moc"

// The accounting home and the declaration screen's looks offscreen against the stand-in: the
// cards by the user's rights (no VAT request without the report right), the shortcuts that open
// their routes, and the list, the trash and both dialogs at 1100×700 and 1400×860 with nothing of
// the header or the toolbar past the right edge and nothing of the page against the left one (saved as
// PNGs when TARVIX_EKRAN_KLASORU names a folder).
#include "app/core/tema.h"
#include "app/ekranlar/ekran_tablosu.h"
#include "app/ekranlar/modul_kaydi.h"
#include "app/ekranlar/modul_listesi.h"
#include "app/ekranlar/muhasebe/ana/muhasebe_ekrani.h"
#include "app/ekranlar/muhasebe/beyanname/beyannameler_ekrani.h"
#include "app/ekranlar/muhasebe/beyanname/bm_pencereler.h"
#include "app/ekranlar/muhasebe/muhasebe_istemci.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_istemci.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_okuyucular.h"
#include "app/ekranlar/muhasebe/raporlar/rp_veri.h"
#include "app/ekranlar/muhasebe/vergi/vergi_devir_ekrani.h"
#include "app/ekranlar/muhasebe/muhasebe_saglayicilar.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_modul_baslik.h"
#include "app/kit/dpx_pencere.h"
#include "app/kit/toast_yuvasi.h"
#include "tests/destek/ayrilma_sorusu.h"
#include "tests/ekranlar/muhasebe/mh_kenarlar.h"
#include "tests/ekranlar/muhasebe/mh_pencere_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/tablo_sigar.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollArea>
#include <QtTest>

#include <functional>
#include <limits>

using namespace tarvix;
using namespace tarvix::test;

namespace tarvix {
ModulKaydi muhasebeKaydi();
}

namespace tst_muhasebe_ekrani {

namespace {

// 110 holds every accounting right, 70 (the accountant) no tax settings, 71 only reports, 111 only
// reads the declarations.
constexpr qint64 kMali = 110, kMuhasebeci = 70, kRaporOkuyucu = 71, kOkuyucu = 111;

struct DemoSaati {
    DemoSaati() {
        rpSaatAyarla([] { return demo::demoSimdi(); });
    }
    ~DemoSaati() { rpSaatAyarla({}); }
};

std::unique_ptr<QWidget> ekran(DemoOturumu &d, const QString &rota) {
    EkranTablosu t;
    muhasebeKaydi().rotalar(t);
    const EkranKurucu kurucu = t.coz(RotaParcalari::ayristir(rota));
    return std::unique_ptr<QWidget>(kurucu ? kurucu.kur(*d.oturum, nullptr) : nullptr);
}

void kaydet(QWidget *w, const QString &ad) {
    const QString klasor = qEnvironmentVariable("TARVIX_EKRAN_KLASORU");
    if (!klasor.isEmpty())
        w->grab().save(QDir(klasor).filePath(ad + QStringLiteral(".png")));
}

// Every visible widget lies inside the screen's width.
void tasmaYok(QWidget *w) {
    for (QWidget *c : w->findChildren<QWidget *>()) {
        if (!c->isVisibleTo(w) || c->objectName().isEmpty() || c->objectName() == u"mhTablo")
            continue;
        const QPoint sag = c->mapTo(w, QPoint(c->width(), 0));
        QVERIFY2(sag.x() <= w->width() + 1, qPrintable(QStringLiteral("%1 %2 > %3 (en az %4)")
                                                           .arg(c->objectName())
                                                           .arg(sag.x())
                                                           .arg(w->width())
                                                           .arg(c->minimumSizeHint().width())));
    }
}

// The page under the header stands 18 px in from the screen's left, as the other modules' pages do:
// nothing of it lies against the sidebar.
void kenardanIceride(QWidget *w) {
    QScrollArea *sayfa = nullptr;
    for (QScrollArea *a : w->findChildren<QScrollArea *>())
        if (a->isVisibleTo(w) && a->widget() && (!sayfa || a->height() > sayfa->height()))
            sayfa = a;
    QVERIFY(sayfa);
    // What a user reads or presses and the cards and bands around it: the containers that hold the
    // margins stand at 0 themselves.
    int enSol = std::numeric_limits<int>::max();
    QString ad;
    for (QWidget *c : sayfa->widget()->findChildren<QWidget *>()) {
        const bool gorunen = qobject_cast<QLabel *>(c) || qobject_cast<QAbstractButton *>(c) ||
                             qobject_cast<QComboBox *>(c) || qobject_cast<QLineEdit *>(c) ||
                             qobject_cast<QFrame *>(c);
        if (gorunen && c->isVisibleTo(w) && c->mapTo(w, QPoint()).x() < enSol) {
            enSol = c->mapTo(w, QPoint()).x();
            ad = QString::fromLatin1(c->metaObject()->className()) + u' ' + c->objectName();
        }
    }
    QVERIFY2(enSol >= 18, qPrintable(QStringLiteral("%1 at %2").arg(ad).arg(enSol)));
}

bool yuklendi(QWidget *w) {
    return QTest::qWaitFor(
        [w] {
            const auto cubuklar = w->findChildren<QProgressBar *>();
            const bool yukleniyor = std::any_of(cubuklar.begin(), cubuklar.end(),
                                                [w](QProgressBar *b) { return b->isVisibleTo(w); });
            auto *e = qobject_cast<BeyannamelerEkrani *>(w);
            auto *v = qobject_cast<VergiDevirEkrani *>(w);
            return !yukleniyor && (!e || (e->yanit() && e->cerceve()->hal() == RpVeriHali::deger)) &&
                   (!v || (v->yanit() && v->cerceve()->hal() == RpVeriHali::deger));
        },
        10000);
}

} // namespace

class TstMuhasebeEkrani : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The program's font and style before any widget: the tables are measured and laid out in
    // the widths a user meets (the kit keeps its fonts from their first use).
    void initTestCase() { temayiUygula(*static_cast<QApplication *>(QCoreApplication::instance())); }

    // The cards follow the rights: the accountant has no report right, so no VAT request goes.
    void kartlarYetkiyle_data() {
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<bool>("kdv");
        QTest::addColumn<bool>("beyanname");
        QTest::newRow("tüm yetkiler") << kMali << true << true;
        QTest::newRow("muhasebeci") << kMuhasebeci << true << true;
        QTest::newRow("raporsuz muhasebe okuyucu") << kOkuyucu << false << true;
        QTest::newRow("rapor okuyucu") << kRaporOkuyucu << true << false;
    }
    void kartlarYetkiyle() {
        QFETCH(qint64, kullanici);
        QFETCH(bool, kdv);
        QFETCH(bool, beyanname);
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kullanici));
        const DemoSaati saat;
        const std::unique_ptr<QWidget> w = ekran(d, QStringLiteral("/muhasebe"));
        QVERIFY(qobject_cast<MuhasebeEkrani *>(w.get()));
        w->resize(1100, 700);
        w->show();
        QVERIFY(yuklendi(w.get()));
        QCOMPARE(bool(w->findChild<QWidget *>(QStringLiteral("mhKdvOzeti"))), kdv);
        QCOMPARE(bool(w->findChild<QWidget *>(QStringLiteral("mhBeyannameOzeti"))), beyanname);
        QCOMPARE(w->findChildren<QWidget *>(QStringLiteral("mhKapaliOzet")).size(),
                 int(!kdv) + int(!beyanname));
        const QDate bugun = demo::demoBugun();
        QCOMPARE(rpKdvProvider(*d.oturum).yuklemeSayisi(RpKdvSecimi{bugun.year(), bugun.month()}),
                 kdv ? 1 : 0);
        QCOMPARE(mhBeyannameProvider(*d.oturum).yuklemeSayisi(false), beyanname ? 1 : 0);
        if (beyanname) {
            // The nearest open declaration of the stand-in is overdue.
            auto *yakin = w->findChild<QLabel *>(QStringLiteral("mhEnYakin"));
            QVERIFY(yakin && yakin->text().startsWith(QStringLiteral("En yakın: ")));
        }
        tasmaYok(w.get());
    }

    // Every shortcut opens its route in the program.
    void kisayollar() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kMali));
        modulListesiniKoy(*d.oturum, {muhasebeKaydi()});
        const std::unique_ptr<QWidget> w = ekran(d, QStringLiteral("/muhasebe"));
        const auto l = w->findChildren<MhKisayol *>();
        QCOMPARE(l.size(), 13);
        for (MhKisayol *k : l) {
            // Only the module's own routes are screens in this program; the others go to the web.
            if (!k->rota().startsWith(QStringLiteral("/muhasebe")) &&
                (!k->rota().startsWith(QStringLiteral("/raporlar")) ||
                 k->rota().contains(QStringLiteral("pazaryeri"))))
                continue;
            k->ac();
            QCOMPARE(d.oturum->al<SeciliRota>().deger(), k->rota());
        }
    }

    // At the width the shell leaves at 1100 px, the tiles' texts that do not fit end in "…"
    // within the tile (the whole text its tooltip), and a closed card's text stands inside the
    // card's margins, not against its edge.
    void kisayolVeKapaliOzetSigar() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kRaporOkuyucu));
        const DemoSaati saat;
        const std::unique_ptr<QWidget> w = ekran(d, QStringLiteral("/muhasebe"));
        QVERIFY(w);
        w->resize(885, 700);
        w->show();
        QVERIFY(yuklendi(w.get()));
        int kesik = 0;
        for (const MhKisayol *k : w->findChildren<MhKisayol *>())
            for (const QLabel *l : k->findChildren<QLabel *>(QStringLiteral("mhKisalan"))) {
                const QString m = l->text();
                QVERIFY2(l->fontMetrics().horizontalAdvance(m) <= l->contentsRect().width(), qPrintable(m));
                if (m != l->toolTip()) {
                    QVERIFY(m.endsWith(u'…'));
                    QVERIFY(l->toolTip().startsWith(m.chopped(1)));
                    ++kesik;
                }
            }
        QVERIFY(kesik > 0);
        const auto *kapali = w->findChild<QWidget *>(QStringLiteral("mhKapaliOzet"));
        QVERIFY(kapali);
        bool bulundu = false;
        for (const QLabel *l : kapali->findChildren<QLabel *>())
            if (l->text() == u"Beyanname özeti için muhasebe yetkisi gerekir.") {
                QVERIFY(l->mapTo(kapali, QPoint()).x() >= 12);
                bulundu = true;
            }
        QVERIFY(bulundu);
    }

    void gorunumler_data() {
        QTest::addColumn<QString>("rota");
        QTest::addColumn<QSize>("boyut");
        QTest::addColumn<QString>("ad");
        for (const QSize s : {QSize(1100, 700), QSize(1400, 860)}) {
            const QString b = QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
            QTest::newRow(qPrintable(QStringLiteral("ana ") + b))
                << "/muhasebe" << s << QStringLiteral("ana-") + b;
            QTest::newRow(qPrintable(QStringLiteral("liste ") + b))
                << "/muhasebe/beyannameler" << s << QStringLiteral("liste-") + b;
            QTest::newRow(qPrintable(QStringLiteral("çöp ") + b))
                << "/muhasebe/beyannameler?cop=1" << s << QStringLiteral("cop-") + b;
            QTest::newRow(qPrintable(QStringLiteral("devir ") + b))
                << "/muhasebe/vergiler/acilis-devir" << s << QStringLiteral("devir-") + b;
        }
    }
    void gorunumler() {
        QFETCH(QString, rota);
        QFETCH(QSize, boyut);
        QFETCH(QString, ad);
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kMali));
        const DemoSaati saat;
        const std::unique_ptr<QWidget> w = ekran(d, rota);
        // The shell's sidebar takes about 240 of the window.
        w->resize(boyut.width() - 240, boyut.height() - 60);
        w->show();
        QVERIFY(yuklendi(w.get()));
        QTest::qWait(50);
        tasmaYok(w.get());
        kenardanIceride(w.get());
        kaydet(w.get(), ad);
    }

    // In the room the shell leaves beside its sidebar and between its bars, the module header
    // keeps the page's margins, as every other module's does: its left and right gaps are those
    // of the cards below it, with the page's scroll bar shown or not.
    void baslikSayfaKenarlarinda_data() {
        QTest::addColumn<QString>("rota");
        QTest::addColumn<QSize>("boyut");
        for (const QSize s : {QSize(1100, 700), QSize(1400, 860)})
            for (const char *rota :
                 {"/muhasebe", "/muhasebe/beyannameler", "/muhasebe/vergiler/acilis-devir"})
                QTest::addRow("%s %dx%d", rota, s.width(), s.height()) << QString::fromLatin1(rota) << s;
    }
    void baslikSayfaKenarlarinda() {
        QFETCH(QString, rota);
        QFETCH(QSize, boyut);
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kMali));
        const DemoSaati saat;
        const std::unique_ptr<QWidget> w = ekran(d, rota);
        QVERIFY(w);
        // The shell's sidebar is 216 px wide, its top and bottom bars 104 px together.
        w->resize(boyut - QSize(216, 104));
        w->show();
        QVERIFY(yuklendi(w.get()));
        QTest::qWait(50);
        const std::optional<MhKenarlar> k = mhKenarlar(w.get());
        QVERIFY(k);
        QCOMPARE(k->baslikSol, 18);
        QCOMPARE(k->baslikSol, k->kartSol);
        QCOMPARE(k->baslikSag, k->kartSag);
        // Below the top edge as far as from the sidebar.
        QCOMPARE(k->baslik->mapTo(w.get(), QPoint()).y(), 18);
    }

    // Newest year first, then the highest month, an annual record after its year's months.
    void devirSirasi() {
        const auto devir = [](qint64 id, int yil, std::optional<int> ay, bool aktif = true) {
            MhVergiDevir d;
            d.id = id;
            d.yil = yil;
            d.ay = ay;
            d.aktif = aktif;
            d.vergi = QStringLiteral("kdv");
            return d;
        };
        const QList<MhVergiDevir> l{devir(1, 2026, std::nullopt), devir(2, 2025, 12), devir(3, 2026, 3),
                                    devir(4, 2024, 1, false)};
        QList<qint64> idler;
        for (const MhVergiDevir &d : mhDevirSatirlari(l, false, {}))
            idler << d.id;
        QCOMPARE(idler, (QList<qint64>{3, 1, 2}));
        QCOMPARE(mhDevirSatirlari(l, true, {}).size(), 4);
        QVERIFY(mhDevirSatirlari(l, true, QStringLiteral("gelir_vergisi")).isEmpty());
    }

    // The kind's change moves the type; a block's word decides the edit right.
    void devirTipiVeHak() {
        QCOMPARE(mhDevirTipi({}, QStringLiteral("gelir_vergisi"), QStringLiteral("devreden_kdv")),
                 QStringLiteral("gecmis_yil_zarari"));
        QCOMPARE(mhDevirTipi({}, QStringLiteral("kdv"), QStringLiteral("gecmis_yil_zarari")),
                 QStringLiteral("devreden_kdv"));
        QCOMPARE(mhDevirTipi({}, QStringLiteral("kdv"), QStringLiteral("kdv_borcu")),
                 QStringLiteral("kdv_borcu"));
        RpIzinler iz;
        QVERIFY(!mhDevirDuzenlenir(false, iz));
        iz.degerler.insert(QStringLiteral("yonet"), true);
        QVERIFY(mhDevirDuzenlenir(false, iz));
    }

    // The declaration and the carry-over windows ask before typed input goes: Esc shows the
    // leave question, its "Vazgeç" keeps the window and the text, agreeing closes it with nothing
    // sent; an untouched window closes on Esc at once.
    void pencereKapanisiSorar_data() {
        QTest::addColumn<bool>("beyanname"); // else the carry-over window
        QTest::addColumn<bool>("yaz");
        QTest::newRow("beyanname, başlık yazılmış") << true << true;
        QTest::newRow("beyanname, dokunulmamış") << true << false;
        QTest::newRow("devir, tutar yazılmış") << false << true;
        QTest::newRow("devir, dokunulmamış") << false << false;
    }
    void pencereKapanisiSorar() {
        QFETCH(bool, beyanname);
        QFETCH(bool, yaz);
        MhPencereOrtami o;
        QVERIFY(o.kur(kMali));
        QWidget *form = nullptr;
        std::function<QString()> yazilan;
        if (beyanname) {
            auto *f = o.ac<MhBeyannameFormu>(
                [](QWidget *b, Kapsayici &k) { return mhBeyannameFormu(b, k, std::nullopt, MhEtiketler()); });
            QVERIFY(f);
            if (yaz)
                f->baslikYaz(QStringLiteral("Kasım KDV"));
            yazilan = [f] {
                return f->baslik();
            };
            form = f;
        } else {
            auto *f = o.ac<MhDevirFormu>([](QWidget *b, Kapsayici &k) {
                return mhDevirPenceresi(b, k, std::nullopt, MhVergiTurleri());
            });
            QVERIFY(f);
            if (yaz)
                f->tutarYaz(QStringLiteral("1.250,00"));
            yazilan = [f] {
                return f->findChild<DpxGirdi *>(QStringLiteral("mhDevirTutar"))->metin();
            };
            form = f;
        }
        QTest::keyClick(form, Qt::Key_Escape);
        if (yaz) {
            QTRY_VERIFY(gorunenSoru(&o.ana));
            QVERIFY(soruyaBas(&o.ana, "vazgec"));
            QTRY_VERIFY(!gorunenSoru(&o.ana));
            QVERIFY(!o.sonuc && form->isVisible());
            QCOMPARE(yazilan(), beyanname ? QStringLiteral("Kasım KDV") : QStringLiteral("1.250,00"));
            // The question's own close ends on the next turns of the loop.
            QTest::qWait(200);
            QTest::keyClick(form, Qt::Key_Escape);
            QTRY_VERIFY(gorunenSoru(&o.ana));
            QVERIFY(soruyaBas(&o.ana, "onay"));
        }
        QTRY_VERIFY(o.sonuc.has_value());
        QVERIFY(!*o.sonuc);
        QVERIFY(o.yazmadi());
    }

    // The dialog's defaults and checks: a new record on "kdv"/"devreden_kdv" this year; an old
    // year stays offered; an empty amount is refused before anything is sent; the VAT debt note.
    void devirFormu() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kMali));
        const QDate bugun(2026, 5, 10);
        MhDevirFormu yeni(*d.oturum, {}, std::nullopt, bugun);
        QCOMPARE(yeni.vergi(), QStringLiteral("kdv"));
        QCOMPARE(yeni.tip(), QStringLiteral("devreden_kdv"));
        QCOMPARE(yeni.yillar().first(), QStringLiteral("2027"));
        QVERIFY(!bekle(yeni.kaydet()));
        QCOMPARE(yeni.hata(QStringLiteral("tutar")), QStringLiteral("Tutar sıfırdan büyük olmalı."));
        QCOMPARE(mhVergiDevirProvider(*d.oturum).yuklemeSayisi(0), 0);
        yeni.tipSec(QStringLiteral("kdv_borcu"));
        QVERIFY(yeni.borcNotu());
        MhVergiDevir eski;
        eski.id = 5;
        eski.vergi = QStringLiteral("kdv");
        eski.tip = QStringLiteral("devreden_kdv");
        eski.yil = 2010;
        MhDevirFormu duzenle(*d.oturum, {}, eski, bugun);
        const QStringList y = duzenle.yillar();
        QCOMPARE(y.size(), 13);
        QCOMPARE(y.at(11), QStringLiteral("2016"));
        QCOMPARE(y.last(), QStringLiteral("2010"));
    }

    // The accountant sees the list with the lock band and no "Yeni Kayıt"; the user with the tax
    // right passivates and activates a record, and the list is read again each time.
    void devirEkrani() {
        {
            DemoOturumu d(DemoOturumu::ogleAyarlari());
            QVERIFY(d.kur(kMuhasebeci));
            const std::unique_ptr<QWidget> w = ekran(d, QStringLiteral("/muhasebe/vergiler/acilis-devir"));
            auto *v = qobject_cast<VergiDevirEkrani *>(w.get());
            QVERIFY(v);
            QVERIFY(yuklendi(w.get()));
            QVERIFY(!v->duzenlenir());
            QVERIFY(!v->satirlar().isEmpty());
            QVERIFY(!w->findChild<QWidget *>(QStringLiteral("mhYeniKayit")));
            QVERIFY(w->findChild<QWidget *>(QStringLiteral("mhKilitBandi")));
        }
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kMali));
        const std::unique_ptr<QWidget> w = ekran(d, QStringLiteral("/muhasebe/vergiler/acilis-devir"));
        auto *v = qobject_cast<VergiDevirEkrani *>(w.get());
        QVERIFY(yuklendi(w.get()));
        QVERIFY(v->duzenlenir());
        QVERIFY(w->findChild<QWidget *>(QStringLiteral("mhYeniKayit")));
        const MhVergiDevir ilk = v->satirlar().first();
        MhVergiDevirSaglayici &s = mhVergiDevirProvider(*d.oturum);
        const auto bul = [&](qint64 id) {
            for (const MhVergiDevir &x : v->yanit()->devirler)
                if (x.id == id)
                    return x;
            return MhVergiDevir{};
        };
        bekle(v->durumDegistir(ilk, false, false));
        QVERIFY(QTest::qWaitFor([&] { return !bul(ilk.id).aktif; }, 5000));
        QCOMPARE(s.yuklemeSayisi(0), 2);
        v->pasifleriGoster(true);
        bekle(v->durumDegistir(bul(ilk.id), true, false));
        QVERIFY(QTest::qWaitFor([&] { return bul(ilk.id).aktif; }, 5000));
        QCOMPARE(s.yuklemeSayisi(0), 3);
    }

    // A record's passivation and activation on the row action, against the stand-in that
    // answers an id it has seen as it did the first time: a press whose reply was lost shows
    // the failure box, and the second press goes under the same id, so the toast is the write's
    // own (a fresh id would be told the record was already so); a clean press changes the row
    // and toasts.
    void devirSatirEylemi_data() {
        QTest::addColumn<bool>("aktif");
        QTest::addColumn<bool>("dusen");
        QTest::newRow("pasifleştir, yanıt düştü") << false << true;
        QTest::newRow("pasifleştir, temiz") << false << false;
        QTest::newRow("etkinleştir, yanıt düştü") << true << true;
        QTest::newRow("etkinleştir, temiz") << true << false;
    }
    void devirSatirEylemi() {
        QFETCH(bool, aktif);
        QFETCH(bool, dusen);
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kMali));
        const std::unique_ptr<QWidget> w = ekran(d, QStringLiteral("/muhasebe/vergiler/acilis-devir"));
        auto *v = qobject_cast<VergiDevirEkrani *>(w.get());
        QVERIFY(v);
        w->resize(1400, 860);
        w->show();
        QVERIFY(yuklendi(w.get()));
        v->pasifleriGoster(true);
        const auto bul = [&](qint64 id) {
            for (const MhVergiDevir &x : v->yanit()->devirler)
                if (x.id == id)
                    return x;
            return MhVergiDevir{};
        };
        MhVergiDevir x = v->satirlar().first();
        QVERIFY(x.aktif);
        if (aktif) {
            bekle(muhasebeIstemciProvider(*d.oturum).vergiDevirPasifle(x.id, mhIstekKimligi()));
            rpTazele(*d.oturum);
            QVERIFY(QTest::qWaitFor([&] { return !bul(x.id).aktif; }, 5000));
            x = bul(x.id);
        }
        const QString yol =
            QStringLiteral("/muhasebe/vergi-devir/%1/%2").arg(x.id).arg(aktif ? "aktifle" : "pasifle");
        const QString istek = QStringLiteral("POST /api/mobile") + yol;
        QSet<quint64> eskiler;
        for (const ToastYuvasi::Toast &t : ToastYuvasi::ornek().liste())
            eskiler.insert(t.anahtar);
        const QString mesaj =
            aktif ? QStringLiteral("Kayıt etkinleştirildi.") : QStringLiteral("Kayıt pasifleştirildi.");
        const auto bildirimler = [&] {
            QStringList l;
            for (const ToastYuvasi::Toast &t : ToastYuvasi::ornek().liste())
                if (!eskiler.contains(t.anahtar))
                    l << t.mesaj;
            return l;
        };
        if (dusen) {
            QString hata;
            QVERIFY2(d.sunucu.anahtarlar().guncelle(
                         Json{{"yaz_ve_dusur", true}, {"yol_oneki", yol.toStdString()}, {"kalan", 1}}, &hata),
                     qPrintable(hata));
            QCoro::Task<> ilk = v->durumDegistir(x, aktif, false);
            QTRY_VERIFY(DpxDiyalogKatmani::enUstteki(w.get()));
            QVERIFY(!v->isleniyor(x.id));
            QVERIFY(bildirimler().isEmpty());
            QTest::keyClick(DpxDiyalogKatmani::enUstteki(w.get()), Qt::Key_Escape);
            QTRY_VERIFY(ilk.isReady());
        }
        bekle(v->durumDegistir(x, aktif, false));
        QVERIFY(!DpxDiyalogKatmani::enUstteki(w.get()));
        QCOMPARE(int(d.istekler.count(istek)), dusen ? 2 : 1);
        QCOMPARE(bildirimler(), QStringList{mesaj});
        // The row shows what the server now holds: the list was read again.
        QVERIFY(QTest::qWaitFor([&] { return bul(x.id).aktif == aktif; }, 5000));
    }

    // The carry-overs in the room the shell leaves a 1100×700 window and a 1400×860 one: the
    // table does not scroll sideways, so the row buttons are in view, the period, amount, date
    // and state are drawn whole, and every caption reads on one line (the header is as tall as
    // a one-line one).
    void devirTablosuSigar_data() {
        QTest::addColumn<QSize>("boyut");
        QTest::newRow("1100×700") << QSize(884, 596);
        QTest::newRow("1400×860") << QSize(1184, 756);
    }
    void devirTablosuSigar() {
        QFETCH(QSize, boyut);
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kMali));
        const std::unique_ptr<QWidget> w = ekran(d, QStringLiteral("/muhasebe/vergiler/acilis-devir"));
        QVERIFY(w);
        w->resize(boyut);
        w->show();
        QVERIFY(yuklendi(w.get()));
        DpxTablo *t = nullptr;
        QTRY_VERIFY((t = w->findChild<DpxTablo *>(QStringLiteral("mhDevirTablosu"))) && t->isVisible() &&
                    t->tabloModeli()->veriSatiriSayisi() > 0);
        QTest::qWait(50);
        const QString sigmiyor = tabloSigmiyor(*t, 40, {2, 3, 6, 7});
        QVERIFY2(sigmiyor.isEmpty(), qPrintable(sigmiyor));
        QVERIFY(!basligiIkiSatir(*t));
    }

    void pencereler() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kMali));
        const DemoSaati saat;
        const MhBeyannameListesi l = bekle(muhasebeIstemciProvider(*d.oturum).beyannameler(false));
        const auto acik = std::find_if(l.beyannameler.begin(), l.beyannameler.end(),
                                       [](const MhBeyanname &b) { return b.acik() && b.tutar; });
        QVERIFY(acik != l.beyannameler.end());
        auto *form = new MhBeyannameFormu(*d.oturum, std::nullopt, {}, demo::demoBugun());
        DpxPencere yukle(
            {.baslik = QStringLiteral("Beyanname Yükle"), .govde = form, .birincilEtiket = "Yükle"});
        form->turSec(QStringLiteral("kdv"));
        QVERIFY(!bekle(form->kaydet()));
        yukle.resize(560, yukle.heightForWidth(560));
        yukle.show();
        QTest::qWait(30);
        kaydet(&yukle, QStringLiteral("form-yeni"));
        auto *odeme = new MhOdendiPenceresi(*d.oturum, *acik, true, l.hesaplar, demo::demoBugun());
        DpxPencere op({.baslik = QStringLiteral("Ödendi olarak işaretle"),
                       .govde = odeme,
                       .enFazlaGenislik = 460,
                       .birincilEtiket = "Ödendi"});
        odeme->hesabaIsleAyarla(true);
        op.resize(460, op.heightForWidth(460));
        op.show();
        QTest::qWait(30);
        kaydet(&op, QStringLiteral("odeme"));
        QVERIFY(odeme->hesapBolumu());
    }
};

} // namespace tst_muhasebe_ekrani

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_muhasebe_ekrani::TstMuhasebeEkrani)
#include "tst_muhasebe_ekrani.moc"

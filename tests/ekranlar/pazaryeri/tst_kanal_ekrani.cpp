// The channel screen and the idefix order window offscreen on the scripted server: the first
// requests of each channel, the badges with their cap, a tab body made once and kept, the fetch
// button only for a writer, and the order window's action row by the server's flags and right.
#include "app/ekranlar/pazaryeri/kanal/idefix_islemleri.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_siparis_detay.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_siparis_denetleyici.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_siparis_ekrani.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_sekme_seridi.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/ayrilma_sorusu.h"
#include "tests/destek/betikli_sunucu.h"

#include <QStackedWidget>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kanal_ekrani {

namespace {

// The session's base address and the scripted paths are both built from this prefix; if they
// differed, requests would miss their answers and sayi would count 0.
const QString kApi = QStringLiteral("/api/mobile");

// sunucu must stay above auth, whose initializer asks it for its address; members are built in the
// order they are declared.
struct Ortam {
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    QString yol(const QString &alt) const { return kApi + alt; }
    // Counts requests by their whole path and ignores the method, so reads by the screen and by a
    // tab body on the same path add up in one number.
    int sayi(const QString &alt) const {
        int n = 0;
        for (const AlinanIstek &i : sunucu.istekler())
            n += i.yol == kApi + alt;
        return n;
    }
    // Scripts a valid but empty order list in which only the write right varies. It has to be
    // called before the screen is made, since the screen asks for the list by itself.
    void liste(bool yazabilir) {
        sunucu.jsonYanitla("GET", yol("/kanal-siparis"), 200,
                           Json{{"success", true},
                                {"data",
                                 {{"gruplar", Json::object()},
                                  {"siparisler", Json::array()},
                                  {"sayfa_boyutu", 20},
                                  {"toplam", 0},
                                  {"yazabilir", yazabilir}}}});
    }
};

// Names of the order window's buttons that are not hidden, judged relative to w. The result is
// sorted, so it does not depend on the order of the children, and the expected lists must be in
// alphabetical order too.
QStringList dugmeler(QWidget *w) {
    QStringList l;
    for (DpxDugme *b : w->findChildren<DpxDugme *>())
        if (b->objectName().startsWith(QStringLiteral("ids-")) && b->isVisibleTo(w))
            l << b->objectName();
    l.sort();
    return l;
}

} // namespace

// Each run has its own scripted server, so request counts start at zero and can be compared
// exactly.
class TstKanalEkrani : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void idefixAcilis() {
        Ortam o;
        o.liste(true);
        // The two counts take the badge's edges: 120 is above the cap and 0 should give no badge.
        o.sunucu.zarfYanitla("GET", o.yol("/kanal-idefix/iadeler"), 200, true, "",
                             {{"ozet", {{"bekleyen", 120}}}});
        o.sunucu.zarfYanitla("GET", o.yol("/kanal-idefix/sorular"), 200, true, "",
                             {{"ozet", {{"bekleyen", 0}}}});
        KanalSiparisEkrani e(o.auth.kapsayici, QStringLiteral("idefix"), QStringLiteral("idefix"));
        e.resize(1100, 700);
        e.show();
        QTRY_VERIFY(!e.denetleyici().yukleniyor());
        // The end of the list load says nothing about the badges, so their arrival is awaited
        // before the requests are counted.
        QTRY_COMPARE(e.denetleyici().iadeSayisi(), 120);
        QCOMPARE(o.sayi(QStringLiteral("/kanal-siparis")), 1);
        QCOMPARE(o.sayi(QStringLiteral("/kanal-idefix/sorular")), 1);
        auto *serit = e.findChild<DpxSekmeSeridi *>(QStringLiteral("ks-sekmeler"));
        QVERIFY(serit);
        QCOMPARE(serit->sekmeler().size(), 6);
        // 120 passes the cap and reads 99+. The tab after it must hold no badge value at all, not
        // the text 0.
        QTRY_COMPARE(serit->sekmeler().at(4).rozet.value_or(QString()), QStringLiteral("99+"));
        QVERIFY(!serit->sekmeler().at(5).rozet);
        // The fetch is offered only on the orders tab.
        auto *cek = e.findChild<DpxDugme *>(QStringLiteral("ks-cek"));
        // The right was granted by liste(true), so the button is hidden here only because idefix
        // does not open on the orders tab.
        QVERIFY(cek && !cek->isVisibleTo(&e));
        e.denetleyici().sekmeSec(QStringLiteral("iadeler"));
        // Looked up straight after the selection with no wait: the body must exist once sekmeSec
        // returns. The pointer is kept to recognise the same body later.
        QWidget *iadeler = e.findChild<QWidget *>(QStringLiteral("ks-govde-iadeler"));
        QVERIFY(iadeler);
        e.denetleyici().sekmeSec(QStringLiteral("siparisler"));
        QVERIFY(cek->isVisibleTo(&e));
        // Leaving the tab hides the body without deleting it.
        QVERIFY(!iadeler->isVisibleTo(&e));
        e.denetleyici().sekmeSec(QStringLiteral("iadeler"));
        // One child of this name and the same pointer as before together show that coming back
        // neither added nor replaced a body.
        QCOMPARE(e.findChildren<QWidget *>(QStringLiteral("ks-govde-iadeler")).size(), 1);
        QCOMPARE(e.findChild<QWidget *>(QStringLiteral("ks-govde-iadeler")), iadeler);
        // The badge's reads and the returns body's own first read: the kept body reads once.
        QTRY_COMPARE(o.sayi(QStringLiteral("/kanal-idefix/iadeler")), 5);
    }

    void shopierIzleyici() {
        Ortam o;
        o.liste(false);
        KanalSiparisEkrani e(o.auth.kapsayici, QStringLiteral("shopier"), QStringLiteral("Shopier"));
        e.show();
        QTRY_VERIFY(!e.denetleyici().yukleniyor());
        // Shopier opens on the orders tab, so the hidden fetch button in the next check is due to
        // the lacking right and not to the tab. Refresh needs no right and stays.
        QCOMPARE(e.denetleyici().sekme(), QStringLiteral("siparisler"));
        QVERIFY(!e.findChild<DpxDugme *>(QStringLiteral("ks-cek"))->isVisibleTo(&e));
        QVERIFY(e.findChild<DpxDugme *>(QStringLiteral("ks-yenile"))->isVisibleTo(&e));
        QCOMPARE(o.sayi(QStringLiteral("/kanal-idefix/iadeler")), 0);
    }

    // Without the right only the label link can show; with it and every flag false only
    // "Yenile"; a flag that is not the boolean true hides its button.
    void eylemSatiri_data() {
        QTest::addColumn<bool>("yetki");
        QTest::addColumn<QString>("aksiyon");
        QTest::addColumn<QStringList>("beklenen");
        const QString hepsi =
            QStringLiteral(R"({"isleme_al":true,"kargo":true,"alt_kargo":true,"teslim":true,)"
                           R"("desi":true,"bol":true,"tedarik":true,"iade_olustur":true,"etiket":true})");
        // Every flag is true in this row, so whatever disappears does so for want of the right
        // alone.
        QTest::newRow("yetkisiz") << false << hepsi << QStringList{"ids-etiket-panel", "ids-kapat"};
        QTest::newRow("bayraksız") << true << QStringLiteral("{}") << QStringList{"ids-kapat", "ids-yenile"};
        // The text "true" and the number 1 must not count as set, while desi with a real true
        // keeps its button and shows that the flags were read.
        QTest::newRow("metin ve sayı bayrak")
            << true << QStringLiteral(R"({"isleme_al":"true","kargo":1,"desi":true})")
            << QStringList{"ids-desi-ac", "ids-kapat", "ids-yenile"};
        // Nine flags give nine buttons; with close and refresh, which depend on no flag, that
        // makes eleven.
        QTest::newRow("hepsi") << true << hepsi
                               << QStringList{"ids-alt",          "ids-bol",        "ids-desi-ac",
                                              "ids-etiket-panel", "ids-iade-panel", "ids-isleme",
                                              "ids-kapat",        "ids-kargo",      "ids-tedarik",
                                              "ids-teslim",       "ids-yenile"};
    }
    void eylemSatiri() {
        QFETCH(bool, yetki);
        QFETCH(QString, aksiyon);
        QFETCH(QStringList, beklenen);
        Ortam o;
        o.sunucu.zarfYanitla("GET", o.yol("/kanal-idefix/siparis/detay"), 200, true, "",
                             {{"siparis", {{"siparis_no", "7001"}, {"siparis_tarih", "2025-03-04"}}},
                              {"aksiyon", Json::parse(aksiyon.toStdString())},
                              {"yetki", {{"islem", yetki}}}});
        IdefixSiparisDetay d(o.auth.kapsayici, QStringLiteral("7001"), {});
        d.show();
        QTRY_VERIFY(d.denetleyici().veri().has_value());
        QCOMPARE(dugmeler(&d), beklenen);
    }

    // An order's operation forms in the editor frame: a tracking number typed, or the default
    // parcel count changed, is asked about before Esc or × drops it; untouched each goes at once
    // and the order's lock with it.
    void formKapanisi_data() {
        QTest::addColumn<QString>("islem");
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("yol");
        const QList<std::pair<const char *, const char *>> formlar{{"kargo-bildir", "ids-takip-no"},
                                                                   {"desi-koli", "ids-koli"}};
        // Two forms, two ways of closing, typed or untouched: eight rows. An empty metin marks the
        // untouched case, and "2" differs from the parcel count the form starts with.
        for (const auto &[islem, alan] : formlar)
            for (const char *yol : {"esc", "kapat"}) {
                QTest::addRow("%s, yazılı, %s", islem, yol)
                    << QString::fromLatin1(islem) << QString::fromLatin1(alan) << QStringLiteral("2")
                    << QString::fromLatin1(yol);
                QTest::addRow("%s, boş, %s", islem, yol)
                    << QString::fromLatin1(islem) << QString::fromLatin1(alan) << QString()
                    << QString::fromLatin1(yol);
            }
    }
    void formKapanisi() {
        QFETCH(QString, islem);
        QFETCH(QString, alan);
        QFETCH(QString, metin);
        QFETCH(QString, yol);
        Ortam o;
        o.sunucu.zarfYanitla("GET", o.yol("/kanal-idefix/siparis/detay"), 200, true, "",
                             {{"siparis", {{"siparis_no", "7001"}, {"siparis_tarih", "2025-03-04"}}},
                              {"aksiyon", Json::object()},
                              {"yetki", {{"islem", true}}}});
        IdefixSiparisDetay d(o.auth.kapsayici, QStringLiteral("7001"), {});
        d.resize(1100, 760);
        d.show();
        // The closing keys and clicks need a window that is really on screen, so exposure is
        // awaited first.
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QTRY_VERIFY(d.denetleyici().veri().has_value());
        d.formAc(islem);
        DpxFormPenceresi *p = nullptr;
        // The search is repeated on each try, since the form may appear only after events have
        // run; p keeps the last one found.
        QTRY_VERIFY((p = d.findChild<DpxFormPenceresi *>()) && p->isVisible());
        auto *girdi = p->findChild<DpxGirdi *>(alan);
        QVERIFY(girdi);
        // The guarded pointer turns null when the form is deleted, so the lambda below can ask
        // whether it is gone without touching a dead object. Closed therefore means destroyed, not
        // merely hidden.
        QPointer<DpxFormPenceresi> acik(p);
        // The helper returns the description of what went wrong, and an empty text when the
        // closing went as expected.
        const QString hata = pencereKapanisiniDene(&d, p, girdi->alan(), metin, yol, [&] { return !acik; });
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
        // The lock may be released slightly after the form is gone, so it is awaited; a lock left
        // behind would keep the order busy.
        QTRY_VERIFY(!d.denetleyici().mesgul());
    }
};

} // namespace tst_kanal_ekrani

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_kanal_ekrani::TstKanalEkrani)
#include "tst_kanal_ekrani.moc"

// The production windows offscreen against the scripted server, with the questions they ask
// recorded: the recipe window's and the order window's buttons by rights, state and offered
// moves, which writes keep the window open, the confirmations per target, the record dialog's
// start values, reversed records and the history's length; the editor's checks in their order and
// the bodies of the editor and the new-order window; an open write sent again or let go alike in
// both windows.
#include "app/ekranlar/ortak/belirsiz_bant.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/ekranlar/uretim/uretim_formlari.h"
#include "app/ekranlar/uretim/uretim_istemci.h"
#include "app/ekranlar/uretim/uretim_pencereleri.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_tablo_modeli.h"
#include "app/kit/toast_yuvasi.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/meta_tipleri.h"
#include "tests/destek/tiklama.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_uretim_pencereleri {

namespace {

// Ends in a slash; the scripted routes and the request counts are both built from it, so they
// can't drift apart.
const QString kApi = QStringLiteral("/api/mobile/uretim/");

// The server is declared before auth and auth before oturum, because each is built from the one
// before it. Windows in the tests are declared after the Ortam and so are destroyed before it,
// while the session and the recorded lists still exist.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    Kapsayici oturum{auth.kapsayici, nullptr};
    // The questions asked: "title|confirm|first point|danger", and the error dialogs "title|text".
    QStringList sorulan;
    QStringList hatalar;
    // The answer to each confirmation, read when the question is asked, so a test can decline
    // first and then accept with the same window.
    bool cevap = true;

    Ortam() { oturum.koy(std::make_unique<UrIstemci>(*auth.client)); }

    // The rights come from a route of their own, not with the record. A window can therefore show
    // its record before it knows the rights, and tests that read buttons need a second wait for
    // them.
    void ozet(const Json &yetki) {
        sunucu.zarfYanitla("GET", kApi + QStringLiteral("ozet"), 200, true, {}, Json{{"yetki", yetki}});
    }
    // Replaces the dialogs, which would otherwise wait for a user, by answers given at once. The
    // lambdas hold a pointer to this object, so it must outlive the window that gets them.
    UrSorular sorular() {
        // Not a coroutine itself: it builds the text and hands it on to soru(). The static
        // function takes what it needs as parameters, which live in the coroutine's own frame, so
        // it does not depend on the lambda's captures.
        return {.onay = [this](QWidget *, QString b, QString o, DpxOnayAyari a) -> QCoro::Task<bool> {
                    // value(0) gives an empty text when a question has no points, so the recorded
                    // line still has four parts.
                    return soru(this, b + u'|' + o + u'|' + a.maddeler.value(0) + u'|' +
                                          QString::number(a.tehlike));
                },
                .hata = [this](QWidget *, QString b, QString m) -> QCoro::Task<> {
                    return hata(this, b + u'|' + m);
                }};
    }
    static QCoro::Task<bool> soru(Ortam *o, QString s) {
        o->sorulan << s;
        co_return o->cevap;
    }
    static QCoro::Task<> hata(Ortam *o, QString s) {
        o->hatalar << s;
        co_return;
    }
};

// A right that is not listed is missing from the object, not false, so the windows must treat a
// missing key as not given.
Json yetkiler(const QStringList &haklar) {
    Json y = Json::object();
    for (const QString &h : haklar)
        y[h.toStdString()] = true;
    return y;
}

// Keeps the order of the window's actions, so a comparison checks the order of the buttons too.
// Actions that are not buttons are skipped.
QStringList etiketler(const UrPencere &p) {
    QStringList l;
    for (QWidget *w : p.eylemler())
        if (auto *d = qobject_cast<DpxDugme *>(w))
            l << d->etiket();
    return l;
}

// bos is the title shown before the record arrives. A changed title together with at least one
// action means that the record is drawn, but it does not say that the rights are in.
bool hazir(const UrPencere &p, const QString &bos) {
    return QTest::qWaitFor([&] { return p.baslik() != bos && !p.eylemler().isEmpty(); }, 5000);
}

// A recipe detail whose current version has the id 4, the id the tests open. surum sets how many
// versions there are: 1 gives the single id 4, and 2 gives the ids 1 and 4.
Json recete(const QString &durum, int surum = 1) {
    Json versiyonlar = Json::array();
    // Only the last version gets the id 4 and the others take their number as id, so the ids stay
    // unique for a surum of up to 4.
    for (int v = 1; v <= surum; ++v)
        versiyonlar.push_back({{"id", v == surum ? 4 : v}, {"version", v}, {"status", "passive"}});
    return Json{{"bom",
                 {{"id", 4},
                  {"stock_card_id", 7},
                  {"version", surum},
                  {"status", durum.toStdString()},
                  {"urun_ad", "Ekmek"},
                  {"urun_kod", "EK-1"}}},
                {"kalemler", Json::array({{{"component_stock_card_id", 8},
                                           {"kart_ad", ""},
                                           {"kart_var", false},
                                           {"quantity", 2},
                                           {"scrap_percentage", 0},
                                           {"kart_birim_maliyet", 0}}})},
                {"versiyonlar", versiyonlar},
                {"agac", {{"ok", false}}}};
}

// An order detail with the moves the server offers. The window takes its buttons from that list,
// so an empty one means that no change of state is possible. The defaults leave 10 - 2 = 8 to
// produce.
Json emir(const QString &durum, const QStringList &gecisler, double plan = 10, double uretilen = 2) {
    Json g = Json::array();
    for (const QString &h : gecisler)
        g.push_back(h.toStdString());
    return Json{{"emir",
                 {{"id", 9},
                  {"order_number", "UE-9"},
                  {"urun_ad", "Ekmek"},
                  {"status", durum.toStdString()},
                  {"planned_quantity", plan},
                  {"produced_quantity", uretilen},
                  {"unit", "adet"}}},
                {"gecisler", g}};
}

// A record dialog closed without saving. It is a coroutine so that it has the type the window
// waits for, and its arguments are not used.
QCoro::Task<std::optional<UrKayitGirdisi>> kayitYok(QWidget *, QString, QString, UrKayitGirdisi) {
    co_return std::nullopt;
}

} // namespace

// The tests call the windows' own methods, such as gecis() or kaydet(), and wait for them with
// bekle(), then compare the questions asked, the requests received and the state left behind.
// Where a test sets sorular, it does so before the first action, or a real dialog would open.
class TstUretimPencereleri : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void receteDugmeleri_data() {
        QTest::addColumn<QStringList>("haklar");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QStringList>("dugmeler");
        // The two rights most rows share; the third row adds order_manage, and the last one has
        // only bom_activate.
        const QStringList yonetAktif{QStringLiteral("bom_manage"), QStringLiteral("bom_activate")};
        QTest::newRow("hak yok") << QStringList{} << "draft" << QStringList{"Panelde aç"};
        // Only a draft can be edited and deleted. The active and passive rows offer a new version
        // in place of those two.
        QTest::newRow("taslak") << yonetAktif << "draft"
                                << QStringList{"Panelde aç", "Düzenle", "Aktifleştir", "Sil"};
        // The button for a new order needs both an active recipe and order_manage.
        QTest::newRow("aktif, emir yönetimiyle")
            << (yonetAktif + QStringList{QStringLiteral("order_manage")}) << "active"
            << QStringList{"Panelde aç", "Yeni versiyon", "Pasife al", "Üretim emri aç"};
        QTest::newRow("pasif") << yonetAktif << "passive"
                               << QStringList{"Panelde aç", "Yeni versiyon", "Aktifleştir"};
        // Without bom_manage the new version is missing as well, so only the change of state is
        // left next to the panel button.
        QTest::newRow("yalnız aktifleştirme, aktif") << QStringList{QStringLiteral("bom_activate")}
                                                     << "active" << QStringList{"Panelde aç", "Pasife al"};
    }
    void receteDugmeleri() {
        QFETCH(QStringList, haklar);
        QFETCH(QString, durum);
        Ortam o;
        o.ozet(yetkiler(haklar));
        o.sunucu.zarfYanitla("GET", kApi + QStringLiteral("recete"), 200, true, {}, recete(durum));
        UrRecetePenceresi p(o.oturum, 4);
        QVERIFY(hazir(p, QStringLiteral("Reçete")));
        // "Panelde aç" needs no right and is there first, so more than one button means that the
        // rights have arrived. Without rights nothing more will come and the wait ends at once.
        QVERIFY(QTest::qWaitFor([&] { return etiketler(p).size() > 1 || haklar.isEmpty(); }, 3000));
        QTEST(etiketler(p), "dugmeler");
        QCOMPARE(p.baslik(), QStringLiteral("Ekmek · v1"));
    }

    // "Aktifleştir" asks, sends the state under a request id, keeps the window open with the new
    // state read again, and the window's close then reports the change.
    void aktiflestirAcikKalir() {
        Ortam o;
        o.ozet(yetkiler({QStringLiteral("bom_manage"), QStringLiteral("bom_activate")}));
        // The replies are used in order: the first read gives the draft, and the read after the
        // write gives the active recipe. A window that did not read again would keep its old
        // buttons.
        o.sunucu.yanitla("GET", kApi + QStringLiteral("recete"),
                         QList<Yanit>{Yanit::zarf(200, true, {}, recete(QStringLiteral("draft"))),
                                      Yanit::zarf(200, true, {}, recete(QStringLiteral("active")))});
        o.sunucu.zarfYanitla("POST", kApi + QStringLiteral("recete-durum"), 200, true, QString(),
                             Json::object());
        QWidget ev;
        ev.resize(1100, 700);
        ev.show();
        // The coroutine below writes to these through pointers after this line has passed, so the
        // test has to wait for bitti before they go out of scope.
        bool bitti = false, sonuc = false;
        // Started but not awaited, since it ends only when the window closes. All it needs comes
        // in as parameters: the lambda object is gone after this statement, and captures read
        // later would dangle.
        [](QWidget *ev, Kapsayici &k, bool *bitti, bool *sonuc) -> QCoro::Task<> {
            *sonuc = co_await urReceteDetayPenceresi(ev, k, 4);
            *bitti = true;
        }(&ev, o.oturum, &bitti, &sonuc);
        UrRecetePenceresi *p = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&] {
                // The window is made inside the call, so it is found as the content of the topmost
                // dialog layer. The cast keeps the wait going until that content really is the
                // recipe window, and it sets p on the way.
                DpxDiyalogKatmani *k = DpxDiyalogKatmani::enUstteki(&ev);
                return k && (p = qobject_cast<UrRecetePenceresi *>(k->kutu()));
            },
            3000));
        // Set after the window has opened but before anything is asked.
        p->sorular = o.sorular();
        QVERIFY(hazir(*p, QStringLiteral("Reçete")));
        // hazir() is not enough here, because the button appears only once the rights are in.
        QVERIFY(QTest::qWaitFor([&] { return etiketler(*p).contains(QStringLiteral("Aktifleştir")); }, 3000));
        bekle(p->aktiflestir());
        // The closing 0 says that the question is not marked as dangerous.
        QCOMPARE(o.sorulan,
                 QStringList{"Reçete aktifleştirilsin mi?|Aktifleştir|Ürünün önceki aktif reçetesi pasife "
                             "alınır.|0"});
        const AlinanIstek i = o.sunucu.istekler("POST", kApi + QStringLiteral("recete-durum")).value(0);
        // The body holds just the id and the new state; the request id travels in a header.
        QCOMPARE(i.json(), (Json{{"id", 4}, {"durum", "active"}}));
        QVERIFY(modulIslemIdGecerli(QString::fromLatin1(i.baslik("X-Istek-Kimligi"))));
        // The button can change only after the second read, so this also proves that the record
        // was read again.
        QVERIFY(QTest::qWaitFor([&] { return etiketler(*p).contains(QStringLiteral("Pasife al")); }, 3000));
        // A successful write must not close the window; only kapat() below ends the waiting call,
        // which then returns true.
        QVERIFY(!bitti);
        QVERIFY(p->degisti());
        p->kapat();
        QVERIFY(QTest::qWaitFor([&] { return bitti; }, 3000));
        QVERIFY(sonuc);
    }

    // Both detail windows settle an open write alike: letting it go reads the record again, and
    // the same write sent again shows the server's message.
    void acikYazma_data() {
        QTest::addColumn<bool>("receteMi");
        QTest::newRow("recete") << true;
        QTest::newRow("emir") << false;
    }
    void acikYazma() {
        QFETCH(bool, receteMi);
        Ortam o;
        o.ozet(yetkiler({QStringLiteral("bom_manage"), QStringLiteral("bom_activate"),
                         QStringLiteral("production_order_manage")}));
        const QString okuma = kApi + (receteMi ? QStringLiteral("recete") : QStringLiteral("emir"));
        // The two windows write to different routes, but everything after this line is the same
        // for both.
        const QString yazma =
            kApi + (receteMi ? QStringLiteral("recete-durum") : QStringLiteral("emir-kontrol"));
        o.sunucu.zarfYanitla("GET", okuma, 200, true, {},
                             receteMi ? recete(QStringLiteral("active"))
                                      : emir(QStringLiteral("planned"), {}));
        const QString mesaj = QStringLiteral("Sunucunun mesajı");
        // Three sends, three replies: the first 500 leaves the write open, the success settles the
        // repeat, and the second 500 opens another write for the part where it is let go.
        o.sunucu.yanitla("POST", yazma,
                         QList<Yanit>{Yanit::zarf(500, false, QStringLiteral("Sunucu hatası")),
                                      Yanit::zarf(200, true, mesaj, Json::object()),
                                      Yanit::zarf(500, false, QStringLiteral("Sunucu hatası"))});
        QWidget ev;
        ev.resize(1100, 700);
        ev.show();
        // Held by its base type so that one test drives both windows. ev is its parent but is
        // declared earlier, so p is destroyed first and takes itself off the parent's list; it is
        // not deleted twice.
        std::unique_ptr<UrYazmaPenceresi> p;
        if (receteMi)
            p = std::make_unique<UrRecetePenceresi>(o.oturum, 4, &ev);
        else
            p = std::make_unique<UrEmirPenceresi>(o.oturum, 9, &ev);
        p->sorular = o.sorular();
        p->show();
        QVERIFY(hazir(*p, receteMi ? QStringLiteral("Reçete") : QStringLiteral("Üretim emri")));
        // The write is the only step that differs by type. The static_cast is sound because only
        // these two windows are built above.
        const auto yaz = [&] {
            if (auto *r = qobject_cast<UrRecetePenceresi *>(p.get()))
                bekle(r->pasifeAl());
            else
                bekle(static_cast<UrEmirPenceresi *>(p.get())->kontrol());
        };
        yaz();
        // A 500 does not tell whether the write was stored, so it has to stay open and not count
        // as refused.
        QVERIFY(p->acikYazma());
        // Sent again: stored under the same request id, with the server's text.
        bekle(p->yenidenGonder());
        QVERIFY(!p->acikYazma());
        const QList<AlinanIstek> yazilan = o.sunucu.istekler("POST", yazma);
        QCOMPARE(yazilan.size(), 2);
        // The repeat must carry the first request's id; under a new id it would be a different
        // write for the server.
        QCOMPARE(yazilan.last().baslik("X-Istek-Kimligi"), yazilan.first().baslik("X-Istek-Kimligi"));
        // Tested first, because last() on an empty list is not allowed.
        QVERIFY(!ToastYuvasi::ornek().liste().isEmpty());
        QCOMPARE(ToastYuvasi::ornek().liste().last().mesaj, mesaj);
        QVERIFY(p->degisti());
        // Another open write let go: the record is read again.
        yaz();
        QVERIFY(p->acikYazma());
        // Counted just before letting go, so the reads of the steps above do not count as the new
        // one.
        const qsizetype okunan = o.sunucu.istekler("GET", okuma).size();
        bekle(p->vazgec());
        QVERIFY(!p->acikYazma());
        // Waited for, since vazgec() may end before the read has reached the server.
        QTRY_VERIFY(o.sunucu.istekler("GET", okuma).size() > okunan);
    }

    void emirDugmeleri_data() {
        QTest::addColumn<QStringList>("haklar");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QStringList>("gecisler");
        QTest::addColumn<QStringList>("dugmeler");
        // The buttons are the offered moves the rights allow. "cancelled" is offered here but
        // needs order_manage, which the next row has, so it is left out.
        QTest::newRow("üretimde, yalnız yürütme")
            << QStringList{QStringLiteral("order_execute")} << "in_progress"
            << QStringList{"paused", "quality_control", "completed", "cancelled"}
            << QStringList{"Panelde aç", "Üretim kaydı", "Duraklat", "Kalite kontrole al", "Tamamla"};
        // "material_waiting" has no text of its own and appears under its raw name, so a move the
        // program does not know can still be used. The draft state with this right also gives
        // "Sil".
        QTest::newRow("taslak, yönetim; tabloda olmayan hedef")
            << QStringList{QStringLiteral("order_manage")} << "draft"
            << QStringList{"planned", "material_waiting", "cancelled"}
            << QStringList{"Panelde aç", "Planla", "material_waiting", "İptal et", "Sil"};
        // order_release covers the release alone; the move back to "planned" is offered but not
        // shown.
        QTest::newRow("hazır, yalnız serbest bırakma")
            << QStringList{QStringLiteral("order_release")} << "ready" << QStringList{"released", "planned"}
            << QStringList{"Panelde aç", "Serbest bırak"};
        // "ready" is offered but gets no button of its own; the window shows the material check
        // and the way back to draft.
        QTest::newRow("planlandı, yönetim")
            << QStringList{QStringLiteral("order_manage")} << "planned" << QStringList{"ready", "draft"}
            << QStringList{"Panelde aç", "Malzeme kontrolü", "Taslağa al"};
        // A completed order offers no moves, so even two rights leave only the panel button.
        QTest::newRow("tamamlandı") << QStringList{QStringLiteral("order_manage"),
                                                   QStringLiteral("order_execute")}
                                    << "completed" << QStringList{} << QStringList{"Panelde aç"};
    }
    void emirDugmeleri() {
        QFETCH(QStringList, haklar);
        QFETCH(QString, durum);
        QFETCH(QStringList, gecisler);
        Ortam o;
        o.ozet(yetkiler(haklar));
        o.sunucu.zarfYanitla("GET", kApi + QStringLiteral("emir"), 200, true, {}, emir(durum, gecisler));
        UrEmirPenceresi p(o.oturum, 9);
        QVERIFY(hazir(p, QStringLiteral("Üretim emri")));
        QFETCH(QStringList, dugmeler);
        // The wait looks only at the number of buttons, because the rights may arrive after the
        // order. The comparison below then names the label that differs.
        QVERIFY(QTest::qWaitFor([&] { return etiketler(p).size() == dugmeler.size(); }, 3000));
        QCOMPARE(etiketler(p), dugmeler);
        QCOMPARE(p.baslik(), QStringLiteral("UE-9 · Ekmek"));
    }

    void gecisOnayi_data() {
        QTest::addColumn<QString>("hedef");
        QTest::addColumn<QString>("soru");
        QTest::newRow("tamamla") << "completed"
                                 << "Tamamla?|Tamamla|Emir kapanır; kalan rezervasyonlar bırakılır.|0";
        // The only move here marked as dangerous, seen in the closing 1.
        QTest::newRow("iptal, tehlikeli")
            << "cancelled"
            << "İptal et?|İptal et|Rezervasyonlar bırakılır; üretilmiş miktar geri "
               "alınmaz.|1";
        QTest::newRow("başla")
            << "in_progress"
            << "Üretime başla?|Üretime başla|Ayara göre malzemeler üretim alanına sevk edilir / "
               "rezerve edilir.|0";
        // An empty question means that the move is sent without asking.
        QTest::newRow("duraklat sormaz") << "paused"
                                         << "";
    }
    void gecisOnayi() {
        QFETCH(QString, hedef);
        QFETCH(QString, soru);
        Ortam o;
        o.ozet(yetkiler({QStringLiteral("order_manage"), QStringLiteral("order_execute")}));
        // The only move offered is the one under test, so the order allows it in every row.
        o.sunucu.zarfYanitla("GET", kApi + QStringLiteral("emir"), 200, true, {},
                             emir(QStringLiteral("in_progress"), {hedef}));
        o.sunucu.zarfYanitla("POST", kApi + QStringLiteral("emir-durum"), 200, true, QStringLiteral("Tamam"),
                             Json::object());
        UrEmirPenceresi p(o.oturum, 9);
        p.sorular = o.sorular();
        QVERIFY(hazir(p, QStringLiteral("Üretim emri")));
        // Declined: nothing goes.
        o.cevap = false;
        bekle(p.gecis(hedef));
        // With "no" as the standing answer, a move that asks sends nothing. Pausing does not ask,
        // so its one request goes out in spite of the answer.
        QCOMPARE(o.sunucu.istekSayisi("POST", kApi + QStringLiteral("emir-durum")), soru.isEmpty() ? 1 : 0);
        QCOMPARE(o.sorulan, soru.isEmpty() ? QStringList{} : QStringList{soru});
        if (soru.isEmpty())
            return;
        // The same window is used again: a declined question must not block a later try.
        o.cevap = true;
        bekle(p.gecis(hedef));
        // Taken straight after gecis() ends, while the write is the newest request; any read sent
        // after it would take its place here.
        const AlinanIstek i = o.sunucu.sonIstek();
        QCOMPARE(i.json(), (Json{{"id", 9}, {"hedef", hedef.toStdString()}}));
        QVERIFY(p.degisti());
    }

    void kayitBaslangici_data() {
        QTest::addColumn<double>("plan");
        QTest::addColumn<double>("uretilen");
        QTest::addColumn<QString>("saglam");
        // The dialog starts with what is left: 10 - 2.5 = 7.5, written with a decimal comma.
        QTest::newRow("kalan") << 10.0 << 2.5 << "7,5";
        // 10 - 12 would give -2; an order produced beyond its plan starts at 0.
        QTest::newRow("fazla üretilmiş") << 10.0 << 12.0 << "0";
    }
    void kayitBaslangici() {
        QFETCH(double, plan);
        QFETCH(double, uretilen);
        Ortam o;
        o.ozet(yetkiler({QStringLiteral("order_execute")}));
        o.sunucu.zarfYanitla("GET", kApi + QStringLiteral("emir"), 200, true, {},
                             emir(QStringLiteral("in_progress"), {}, plan, uretilen));
        UrEmirPenceresi p(o.oturum, 9);
        // Stays empty if the dialog is never asked for, so the test can tell that apart from wrong
        // start values.
        std::optional<UrKayitGirdisi> gorulen;
        QString baslik, birim;
        // Takes the place of the record dialog: it keeps what the window passed in and then
        // answers as a dialog closed without saving. The captured locals are still alive, because
        // the call happens inside the bekle() below.
        p.kayitSor = [&](QWidget *, QString b, QString br, UrKayitGirdisi g) {
            gorulen = g;
            baslik = b;
            birim = br;
            return kayitYok(nullptr, {}, {}, {});
        };
        QVERIFY(hazir(p, QStringLiteral("Üretim emri")));
        bekle(p.uretimKaydi());
        QVERIFY(gorulen);
        QTEST(gorulen->saglam, "saglam");
        QCOMPARE(gorulen->hatali, QStringLiteral("0"));
        QCOMPARE(baslik, QStringLiteral("Üretim kaydı · UE-9"));
        QCOMPARE(birim, QStringLiteral("adet"));
        // Closed without "Kaydet": nothing is sent.
        QCOMPARE(o.sunucu.istekSayisi("POST", kApi + QStringLiteral("emir-uretim-kaydi")), 0);
    }

    void kayitlarVeGecmis() {
        // The order is completed, yet its records can still be undone with order_reverse, so the
        // undo does not hang on the order's state.
        Ortam o;
        o.ozet(yetkiler({QStringLiteral("order_reverse")}));
        Json d = emir(QStringLiteral("completed"), {});
        // The records come in different forms: reversal as the text "1" or as any text in
        // "reversed_at", and the good quantity under "good_quantity" or "saglam". All of them must
        // give the same line.
        d["kayitlar"] = Json::array(
            {{{"id", 1}, {"created_at", "2026-01-02"}, {"good_quantity", 5}, {"reversed", "1"}},
             {{"id", 2}, {"created_at", "2026-01-03"}, {"saglam", 4}, {"reversed_at", "x"}},
             {{"id", 3}, {"created_at", "2026-01-04"}, {"good_quantity", 2}, {"kullanici", "Ali"}}});
        Json loglar = Json::array();
        // More entries than the window shows, and with numbers as messages, so the reader must
        // also accept a message that is not text.
        for (int i = 0; i < 40; ++i)
            loglar.push_back({{"created_at", "t"}, {"message", i}});
        d["loglar"] = loglar;
        o.sunucu.zarfYanitla("GET", kApi + QStringLiteral("emir"), 200, true, {}, d);
        UrEmirPenceresi p(o.oturum, 9);
        QVERIFY(hazir(p, QStringLiteral("Üretim emri")));
        // The undo right comes with the summary, which may answer after the order: the window draws
        // its records again then, so the rows are read once both are in.
        QStringList metinler;
        int geriAl = 0;
        const auto oku = [&] {
            metinler.clear();
            geriAl = 0;
            // Looked up on every try: the window draws its records again when the rights arrive,
            // and a pointer kept from before could be dead.
            DpxTablo *t = p.govde()->findChild<DpxTablo *>(QStringLiteral("urKayitlar"));
            if (!t)
                return false;
            for (int i = 0; i < t->tabloModeli()->veriSatiriSayisi(); ++i) {
                const QList<DpxHucreSatiri> satirlar = t->tabloModeli()->hucre(i, 0).satirlar();
                // The first part of a line is its text. std::get throws if that part is of another
                // kind, which would fail the test.
                metinler << std::get<DpxParca::Metin>(satirlar[0][0].icerik).metin;
                // Parts after the text are counted as undo actions, so a line without one adds 1 -
                // 1 = 0.
                geriAl += int(satirlar[0].size()) - 1;
            }
            // Ends the wait only once an undo is there, which needs both the order and the rights.
            return geriAl > 0;
        };
        QVERIFY(QTest::qWaitFor(oku, 5000));
        QCOMPARE(metinler, (QStringList{"2026-01-02 · sağlam 5 · hatalı 0 · GERİ ALINDI",
                                        "2026-01-03 · sağlam 4 · hatalı 0 · GERİ ALINDI",
                                        "2026-01-04 · sağlam 2 · hatalı 0 · Ali"}));
        // Only the record not reversed offers its undo.
        QCOMPARE(geriAl, 1);
        // The history is cut: of the 40 entries sent, 15 are shown.
        QCOMPARE(p.govde()->findChildren<QLabel *>(QStringLiteral("urLog")).size(), 15);
    }

    void editorDenetimleri_data() {
        QTest::addColumn<bool>("urunVar");
        QTest::addColumn<QStringList>("satirlar"); // "kart:miktar:opsiyonel", "" for an empty row
        QTest::addColumn<QString>("cikti");
        QTest::addColumn<QString>("hata");
        // An untouched row is no error, so the first thing missing is the product.
        QTest::newRow("ürün yok, satır boş") << false << QStringList{""} << "1"
                                             << "Ürün seçilmedi";
        QTest::newRow("ürün var, satır boş") << true << QStringList{""} << "1"
                                             << "Malzeme yok";
        // The rows are checked before the product, which is missing here as well. Blank rows are
        // skipped but still counted, so the message names row 3, the one the user sees.
        QTest::newRow("üçüncü satır sıfır, önceki boşlar") << false << QStringList{"", "", "8:0:0"} << "1"
                                                           << "3. satır|Miktar sıfırdan büyük olmalı.";
        // An optional component does not count as material, so a recipe made only of those is
        // refused.
        QTest::newRow("yalnız opsiyonel") << true << QStringList{"8:1:1"} << "1"
                                          << "Malzeme yok";
        // The output is checked last: product and rows are in order here, and only then is the
        // empty field reported.
        QTest::newRow("çıktı boş, en son") << true << QStringList{"8:1:0"} << ""
                                           << "Çıktı miktarı";
        // Both the row and the output are wrong. Only one message may come, and the row's goes
        // first.
        QTest::newRow("çıktı sıfır, satır da bozuk: satır önce") << true << QStringList{"8:0:0"} << "0"
                                                                 << "1. satır|Miktar sıfırdan büyük olmalı.";
    }
    void editorDenetimleri() {
        QFETCH(bool, urunVar);
        QFETCH(QStringList, satirlar);
        QFETCH(QString, cikti);
        QFETCH(QString, hata);
        Ortam o;
        UrEditorGovdesi e(o.oturum, std::nullopt);
        e.sorular = o.sorular();
        if (urunVar)
            e.urunSec(UrKart{.id = 7, .ad = QStringLiteral("Ekmek"), .kod = QStringLiteral("EK")});
        // Starts at 1 because a new editor already has one empty row.
        for (int i = 1; i < satirlar.size(); ++i)
            e.satirEkle();
        for (int i = 0; i < satirlar.size(); ++i) {
            const QStringList p = satirlar[i].split(u':');
            // An empty text splits into a single part, so the row stays untouched.
            if (p.size() < 3)
                continue;
            e.bilesenSec(
                i,
                UrKart{.id = p[0].toLongLong(), .ad = QStringLiteral("Un"), .birim = QStringLiteral("kg")});
            e.satirlar()[i].miktar->setMetin(p[1]);
            e.satirlar()[i].opsiyonel->setDeger(p[2] == u"1");
        }
        e.ciktiAlani()->setMetin(cikti);
        bekle(e.kaydet());
        QCOMPARE(o.hatalar.size(), 1);
        // Only the start is compared, because a title may be followed by "|" and a longer text.
        QVERIFY2(o.hatalar[0].startsWith(hata), qPrintable(o.hatalar[0]));
        QCOMPARE(o.sunucu.istekSayisi("POST", kApi + QStringLiteral("recete-kaydet")), 0);
    }

    void editorGovdesi() {
        Ortam o;
        o.sunucu.zarfYanitla("POST", kApi + QStringLiteral("recete-kaydet"), 200, true, {}, Json{{"id", 12}});
        UrEditorGovdesi e(o.oturum, std::nullopt);
        e.sorular = o.sorular();
        // Set before the product is chosen, because choosing it is what replaces a blank name.
        e.adAlani()->setMetin(QStringLiteral("   "));
        e.urunSec(UrKart{.id = 7, .ad = QStringLiteral("Ekmek"), .kod = QStringLiteral("EK")});
        // A blank name takes the product's; a chosen component fills only an empty unit.
        QCOMPARE(e.adAlani()->metin(), QStringLiteral("Ekmek"));
        // Typed before the component is chosen, so the component's "kg" must not overwrite it. The
        // second row has no unit yet and takes "kg".
        e.satirlar()[0].birim->setMetin(QStringLiteral("gr"));
        e.bilesenSec(0, UrKart{.id = 8, .ad = QStringLiteral("Un"), .birim = QStringLiteral("kg")});
        QCOMPARE(e.satirlar()[0].birim->metin(), QStringLiteral("gr"));
        // The dot groups thousands and the comma starts the decimals, so the body below has
        // 1250.5.
        e.satirlar()[0].miktar->setMetin(QStringLiteral("1.250,5"));
        e.satirEkle();
        e.bilesenSec(1, UrKart{.id = 9, .ad = QStringLiteral("Tuz"), .birim = QStringLiteral("kg")});
        e.satirlar()[1].miktar->setMetin(QStringLiteral("1,5"));
        e.satirlar()[1].fire->setMetin(QStringLiteral("2,5"));
        e.ciktiAlani()->setMetin(QStringLiteral("10"));
        bekle(e.kaydet());
        QVERIFY2(o.hatalar.isEmpty(), qPrintable(o.hatalar.join(u';')));
        const AlinanIstek i = o.sunucu.sonIstek();
        // Compared as text because Json's own == treats 10 and 10.0 as equal, while dump() keeps
        // them apart. A new recipe also has no "id" in its body, unlike the saved one in
        // editorMevcut().
        QCOMPARE(i.json().dump(), (Json{{"stock_card_id", 7},
                                        {"name", "Ekmek"},
                                        {"output_quantity", 10.0},
                                        {"notes", ""},
                                        {"kalemler", Json::array({{{"component_stock_card_id", 8},
                                                                   {"quantity", 1250.5},
                                                                   {"unit", "gr"},
                                                                   {"scrap_percentage", 0.0},
                                                                   {"is_optional", false}},
                                                                  {{"component_stock_card_id", 9},
                                                                   {"quantity", 1.5},
                                                                   {"unit", "kg"},
                                                                   {"scrap_percentage", 2.5},
                                                                   {"is_optional", false}}})}})
                                      .dump());
        QVERIFY(i.baslikVar("X-Istek-Kimligi"));
    }

    void editorMevcut() {
        Ortam o;
        o.sunucu.zarfYanitla("POST", kApi + QStringLiteral("recete-kaydet"), 200, true, {}, Json::object());
        // Two versions, with the draft being the one with id 4; the save must name that id so that
        // it changes this recipe.
        UrReceteDetay d = UrReceteDetay::json(recete(QStringLiteral("draft"), 2));
        // recete() leaves the component's name empty, so the row gets one here.
        d.kalemler[0].kartAd = QStringLiteral("Un");
        UrEditorGovdesi e(o.oturum, d);
        e.sorular = o.sorular();
        QCOMPARE(e.satirlar().size(), 1);
        QCOMPARE(e.satirlar()[0].miktar->metin(), QStringLiteral("2"));
        // A saved recipe keeps its product: the button to change it is missing, and the direct
        // call below has no effect either.
        QVERIFY(!e.findChild<QWidget *>(QStringLiteral("urDegistir")));
        e.urunDegistir();
        QVERIFY(e.urun());
        bekle(e.kaydet());
        // value() gives 0 when the key is missing, so a body without an id fails here.
        QCOMPARE(o.sunucu.sonIstek().json().value("id", 0), 4);
    }

    void emirGovdeleri_data() {
        QTest::addColumn<QString>("miktar");
        QTest::addColumn<bool>("altEmir");
        QTest::addColumn<Json>("govde");
        QTest::addColumn<QString>("hata"); // with no body: the refusal
        // The priority is 2 although nobody chose one; that is the "Normal"
        // oncelikVarsayilanlari() finds preselected.
        QTest::newRow("varsayılanlar")
            << "2,5" << true
            << Json{{"kart_id", 7}, {"miktar", 2.5}, {"alt_emir", true}, {"oncelik", 2}, {"not", ""}} << "";
        // With no comma in the text the dot is a thousands mark: 1234, not 1.234.
        QTest::newRow("alt emirsiz, binlik noktası")
            << "1.234" << false
            << Json{{"kart_id", 7}, {"miktar", 1234.0}, {"alt_emir", false}, {"oncelik", 2}, {"not", ""}}
            << "";
        // An empty Json stands for a refused form; the test then compares the message and expects
        // no request.
        QTest::newRow("sıfır") << "0" << true << Json() << "Ürün seçin ve sıfırdan büyük miktar girin.";
        QTest::newRow("sayı değil")
            << "abc" << true << Json()
            << "“abc” okunamadı: yalnız rakam, binlik için nokta, ondalık için virgül yazın "
               "(ör. 1.250,50).";
    }
    void emirGovdeleri() {
        QFETCH(QString, miktar);
        QFETCH(bool, altEmir);
        QFETCH(Json, govde);
        Ortam o;
        o.sunucu.zarfYanitla("POST", kApi + QStringLiteral("emir-olustur"), 200, true, {}, Json{{"id", 3}});
        // The product id and name are given, so a row needs only a quantity to be complete.
        UrEmirOlusturGovdesi e(o.oturum, 7, QStringLiteral("Ekmek"));
        e.sorular = o.sorular();
        // Opened from a recipe: the product stands fixed, the quantity starts at 1.
        QVERIFY(!e.findChild<QWidget *>(QStringLiteral("urDegistir")));
        QCOMPARE(e.miktarAlani()->metin(), QStringLiteral("1"));
        e.miktarAlani()->setMetin(miktar);
        e.altEmirKutusu()->setDeger(altEmir);
        bekle(e.kaydet());
        if (govde.is_null()) {
            QFETCH(QString, hata);
            // Zero and unreadable text share the title and differ in the message after it.
            // Comparing the whole list also proves that only one error was shown.
            QCOMPARE(o.hatalar, QStringList{QStringLiteral("Eksik bilgi|") + hata});
            QCOMPARE(o.sunucu.istekSayisi("POST", kApi + QStringLiteral("emir-olustur")), 0);
            return;
        }
        // Compared as text so that 1234.0 and 1234 count as different.
        QCOMPARE(o.sunucu.sonIstek().json().dump(), govde.dump());
    }

    // A second press while the list the read-back needs is still being read sends nothing: the
    // form is busy from the first press, one order goes and no error is shown.
    void ikinciBasisOncesiOkunurken() {
        Ortam o;
        o.sunucu.zarfYanitla("POST", kApi + QStringLiteral("emir-olustur"), 200, true, {}, Json{{"id", 3}});
        o.sunucu.yanitla(
            "GET", kApi + QStringLiteral("emirler"),
            Yanit::zarf(200, true, QString(), Json{{"rows", Json::array()}, {"total", 0}}).gecikmeli(300));
        UrEmirOlusturGovdesi e(o.oturum, 7, QStringLiteral("Ekmek"));
        e.sorular = o.sorular();
        // The task runs up to its first wait before the call returns, so the form is already busy
        // on the next line. It is kept in a variable, not awaited, to leave room for the second
        // press.
        QCoro::Task<> ilk = e.kaydet();
        QVERIFY(e.mesgul());
        bekle(e.kaydet());
        // Moved, because a task can't be copied. Only after this has the first press finished.
        bekle(std::move(ilk));
        QVERIFY(!e.mesgul());
        // One list read as well as one order: the second press must stop before it asks the server
        // anything.
        QCOMPARE(o.sunucu.istekSayisi("GET", kApi + QStringLiteral("emirler")), 1);
        QCOMPARE(o.sunucu.istekSayisi("POST", kApi + QStringLiteral("emir-olustur")), 1);
        QVERIFY(o.hatalar.isEmpty());
    }

    // the ones it had before the send, of that product and quantity — the write is settled as
    // stored, the band never offers to let it go. Not there yet, the band stays; "Kaydedilmemiş,
    // vazgeç" reads the list again first, and an order that shows by then is settled as stored,
    // never dropped for a second one to be made.
    void yeniEmirListedenKapanir_data() {
        QTest::addColumn<bool>("hemenListede");
        QTest::newRow("hemen listede") << true;
        QTest::newRow("vazgeçerken listede") << false;
    }
    void yeniEmirListedenKapanir() {
        QFETCH(bool, hemenListede);
        Ortam o;
        // The connection is dropped without a reply, so the form can't know whether the order was
        // stored.
        o.sunucu.yanitla("POST", kApi + QStringLiteral("emir-olustur"), Yanit::dusur());
        // Same product and quantity as the new order, so these alone can't tell the two apart; the
        // form must remember that id 5 was there before the send.
        const Json eski{{"id", 5}, {"order_number", "UE-5"}, {"urun_ad", "Ekmek"}, {"planned_quantity", 2.5}};
        const Json yeni{{"id", 6}, {"order_number", "UE-6"}, {"urun_ad", "Ekmek"}, {"planned_quantity", 2.5}};
        const auto liste = [](const Json &satirlar) {
            return Yanit::zarf(200, true, QString(), Json{{"rows", satirlar}, {"total", satirlar.size()}});
        };
        // Before the send: an order of the same quantity already there; then the new one shows.
        QList<Yanit> okumalar{liste(Json::array({eski}))};
        // This extra reply answers the read after the lost send: nothing new yet. The last reply
        // is then left for the read that letting go starts.
        if (!hemenListede)
            okumalar << liste(Json::array({eski}));
        okumalar << liste(Json::array({yeni, eski}));
        o.sunucu.yanitla("GET", kApi + QStringLiteral("emirler"), okumalar);
        UrEmirOlusturGovdesi e(o.oturum, 7, QStringLiteral("Ekmek"));
        e.sorular = o.sorular();
        e.miktarAlani()->setMetin(QStringLiteral("2,5"));
        bekle(e.kaydet());
        auto *bant = e.findChild<BelirsizBant *>(QStringLiteral("urBelirsiz"));
        QVERIFY(bant);
        if (!hemenListede) {
            QVERIFY(e.yazici()->belirsiz());
            // isHidden() is used because the form is never shown, and isVisible() would be false
            // in any case.
            QVERIFY(!bant->isHidden());
            QVERIFY(bant->metin().contains(QStringLiteral("emir")));
            QVERIFY(tiklandi(bant->dugme(QStringLiteral("urVazgec"))));
            // The click starts a list read, so the write is settled only after a while.
            QTRY_VERIFY(!e.yazici()->belirsiz());
        }
        QCOMPARE(e.yazici()->akis().asama(), YazmaAsamasi::basarili);
        QVERIFY(e.yazici()->akis().kayitBulundu());
        // The result names the order that was found, 6, and not the older one that looks the same.
        QCOMPARE(e.yazici()->sonuc()->veri.value("id", 0), 6);
        QVERIFY(bant->isHidden());
        // Settling by the list must not send the order again.
        QCOMPARE(o.sunucu.istekSayisi("POST", kApi + QStringLiteral("emir-olustur")), 1);
        QVERIFY(o.hatalar.isEmpty());
    }

    // The recipe editor's open save speaks of the recipe, not of an order.
    void editorBandiReceteyiAnar() {
        Ortam o;
        // Dropping the reply is what leaves the save open and brings up the band.
        o.sunucu.yanitla("POST", kApi + QStringLiteral("recete-kaydet"), Yanit::dusur());
        UrEditorGovdesi e(o.oturum, std::nullopt);
        e.sorular = o.sorular();
        e.urunSec(UrKart{.id = 7, .ad = QStringLiteral("Ekmek"), .kod = QStringLiteral("EK-1")});
        e.bilesenSec(0, UrKart{.id = 8, .ad = QStringLiteral("Un"), .birim = QStringLiteral("kg")});
        e.satirlar()[0].miktar->setMetin(QStringLiteral("2"));
        bekle(e.kaydet());
        QVERIFY(e.yazici()->belirsiz());
        auto *bant = e.findChild<BelirsizBant *>(QStringLiteral("urBelirsiz"));
        QVERIFY(bant && !bant->isHidden());
        QVERIFY(bant->metin().contains(QStringLiteral("reçete")));
        // Both forms use a band of the same object name, so the wrong word would show that it got
        // the other form's text.
        QVERIFY(!bant->metin().contains(QStringLiteral("emir")));
    }

    // A quantity field shows, once it loses the focus, the value it will send.
    void miktarOkunusu_data() {
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QString>("gorunen");
        QTest::newRow("virgülsüz nokta binliktir") << "1.234"
                                                   << "1234";
        // Two readings are possible, 1.5 or a mistyped thousands dot, so the field leaves the text
        // alone and does not settle on one.
        QTest::newRow("nokta ve bir rakam sorulur, yazıldığı gibi kalır") << "1.5"
                                                                          << "1.5";
        QTest::newRow("binlik ve virgül") << "1.250,5"
                                          << "1250,5";
        // The text is written again from the value, so the closing zero goes.
        QTest::newRow("virgül") << "2,50"
                                << "2,5";
        QTest::newRow("okunmayan yazıldığı gibi kalır") << "1,2,3"
                                                        << "1,2,3";
        QTest::newRow("boş kalır") << ""
                                   << "";
    }
    void miktarOkunusu() {
        QFETCH(QString, yazilan);
        // The field comes without a parent, so the test has to own it.
        std::unique_ptr<DpxGirdi> g(urMiktarGirdisi(QString()));
        g->setMetin(yazilan);
        // No window is shown and no real focus exists, so the event is sent by hand. sendEvent()
        // returns only after it has been handled, and the new text can be read at once.
        QFocusEvent cikis(QEvent::FocusOut);
        QApplication::sendEvent(g->alan(), &cikis);
        QTEST(g->metin(), "gorunen");
        // The new text must read as the same value: "1.234" becomes "1234", and both are 1234. For
        // text that can't be read, both readings must fail alike.
        QCOMPARE(urMiktarOku(g->metin()), urMiktarOku(yazilan));
    }

    void oncelikVarsayilanlari() {
        Ortam o;
        // Opened without a product, so the product search is there, which the form opened from a
        // recipe does not need.
        UrEmirOlusturGovdesi e(o.oturum, 0, {});
        QStringList l;
        for (int i = 0; i < e.oncelikSecici()->count(); ++i)
            l << e.oncelikSecici()->itemText(i);
        // The order matters: "Normal" is the second entry, in line with the priority 2 that
        // emirGovdeleri() expects in the body.
        QCOMPARE(l, (QStringList{"Düşük", "Normal", "Yüksek", "Acil"}));
        QCOMPARE(e.oncelikSecici()->currentText(), QStringLiteral("Normal"));
        QVERIFY(e.findChild<QWidget *>(QStringLiteral("urUrunAra")));
        // An active recipe id of 0 means that the card has none. No order can be made for it, so
        // only card 2 stays.
        const QList<UrKart> s = UrEmirOlusturGovdesi::aktifReceteliler(
            {UrKart{.id = 1, .aktifReceteId = 0}, UrKart{.id = 2, .aktifReceteId = 5}});
        QCOMPARE(s.size(), 1);
        QCOMPARE(s[0].id, 2);
    }
};

} // namespace tst_uretim_pencereleri

#include "tests/destek/test_kaydi.h"
// Widgets are created here, so the run needs a full application object, unlike the tests of the
// readers.
QTEST_MAIN(tst_uretim_pencereleri::TstUretimPencereleri)
#include "tst_uretim_pencereleri.moc"

// The hub screen offscreen on the scripted server: what shows for a loaded, refused, missing and
// loading registry; a tab keeps its state while others show; F5 reads the registry and every
// watched read once; a failing summary shows its failure, never zeros as figures.
#include "app/core/tema.h"
#include "app/ekranlar/kanal_baglantilari.h"
#include "app/ekranlar/menu_durumu.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/pazaryeri/pazaryeri_merkezi_ekrani.h"
#include "app/ekranlar/pazaryeri/pzm_ana_sayfa.h"
#include "app/ekranlar/pazaryeri/pzm_baslik.h"
#include "app/ekranlar/pazaryeri/pzm_cekim_dugmesi.h"
#include "app/ekranlar/pazaryeri/pzm_gorunumler.h"
#include "app/ekranlar/pazaryeri/pzm_hata.h"
#include "app/ekranlar/pazaryeri/pzm_ozet_bolumleri.h"
#include "app/ekranlar/pazaryeri/pzm_sip_denetleyici.h"
#include "app/ekranlar/pazaryeri/pzm_sip_sekme.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_sekme_seridi.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/tiklama.h"

#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_pazaryeri_merkez {

namespace {

// Drives the marketplace hub screen against a scripted server and checks what it draws, which
// requests it sends and where its clicks lead. A typical test builds an Ortam, replaces a default
// answer if it needs another, then calls ac() and polls, because replies arrive through the event
// loop. Answers are scripted before the screen or tab that reads them exists, so the first request
// already finds them. Two tests build the home tab alone with a fixed day, and two call plain
// functions with no server. sekmeDurumuKalir swaps a static body factory and darAlan applies a
// program-wide look, so those two reach beyond their own objects.
const QString kYetenek = QStringLiteral("/api/mobile/pazaryeri/yetenekler");
// The month summary of the home tab; tests count requests on this path to tell one shared read
// from several.
const QString kOzet = QStringLiteral("/api/mobile/pazaryeri/trendyol/ana-sayfa-ozeti");
// Handed to the home tabs that are built directly. It makes June 2025 the current month, so
// 2025-06 is the first month read and the next-month arrow starts disabled.
const QDate kBugun(2025, 6, 15);

// One channel whose tabs cover the states under test: three open, "finans" without the right,
// "reklam" coming soon under its own label. The badge of 120 lies above the two-digit limit, so
// the pill has to shorten it. The text is parsed anew on a call, so a test may change its copy, as
// zplMenusu does.
Json kayit() {
    return Json::parse(R"({"kanallar":[{"kod":"trendyol","sekmeler":[
        {"anahtar":"anasayfa","durum":"acik"},{"anahtar":"siparisler","durum":"acik","rozet":120},
        {"anahtar":"urunler","durum":"acik"},{"anahtar":"finans","durum":"yetki_yok"},
        {"anahtar":"reklam","durum":"yakinda","etiket":"Reklam Analizi","ek":true}],
        "eylemler":{"siparis_cek":{"destek":true,"bekleme_sn":60}}}],
        "izinler":{"goruntule":true,"siparis_goruntule":true,"siparis_duzenle":true}})");
}

// The figures agree with one another: today's 100 less yesterday's 50 is the difference of 50. The
// 2 overdue and 1 last-day invoices come back in the label that aylarVeSayimlar checks.
Json ozet() {
    return Json::parse(R"({"ay":"2025-06","sayim":{"toplam":12,"yeni":3},"fatura":{"bekleyen":3,"gecikmis":2,
        "son_gun":1},"bugun":{"siparis":2,"ciro":100},"dun":{"siparis":1,"ciro":50},"ciro_fark":50,"kar_gor":false})");
}

// The order of the members matters: they are built top to bottom and destroyed bottom to top. The
// server is there before auth takes its address, and the screen, declared last, goes before the
// container it was given.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    // The container takes ownership of the object; this is a plain reference to it. It is
    // registered here so that it is in place before ac() builds the screen.
    YetkiReddi &ret = auth.kapsayici.koy(std::make_unique<YetkiReddi>());
    std::unique_ptr<PazaryeriMerkeziEkrani> ekran;

    // Defaults for the good case. A test scripts the same path again to replace one, and that
    // later answer is the one its screen gets.
    Ortam() {
        sunucu.zarfYanitla("GET", kYetenek, 200, true, {}, kayit());
        sunucu.zarfYanitla("GET", kOzet, 200, true, {}, ozet());
    }
    // Turns a route text into the screen's arguments. The result of pzmRotaCoz is dereferenced
    // unchecked, so the route must be one it resolves. The returned reference lasts until the next
    // ac() or the end of the Ortam, since a new screen replaces the old one.
    PazaryeriMerkeziEkrani &ac(const QString &rota = QStringLiteral("/trendyol")) {
        ekran = std::make_unique<PazaryeriMerkeziEkrani>(auth.kapsayici,
                                                         *pzmRotaCoz(RotaParcalari::ayristir(rota)));
        ekran->resize(1400, 860);
        ekran->show();
        return *ekran;
    }
    // Waits up to five seconds for at least this many GETs. Since more also pass, a test that
    // needs an exact number compares istekSayisi afterwards, as f5 does.
    bool istekBekle(const QString &yol, int adet) {
        return QTest::qWaitFor([&] { return sunucu.istekSayisi("GET", yol) >= adet; }, 5000);
    }
};

// Gives an empty text for a null card or one with no DpxBos below it, so it can be polled before
// the expected card is up. findChild looks at descendants, not at the card itself.
QString kartBasligi(QWidget *kart) {
    auto *d = kart ? kart->findChild<DpxBos *>() : nullptr;
    return d ? d->baslik() : QString();
}

} // namespace

// Qt Test runs the private slots in the order they are declared and feeds a slot the rows of its
// "_data" namesake. Tests that count requests make their own Ortam, so the counts start at zero.
// The order matters at the end: darAlan changes the look of the whole program and must stay last.
class TstPazaryeriMerkez : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The loaded registry: the channel's pills in its order, the home tab with its summaries.
    void yuklendi() {
        Ortam o;
        PazaryeriMerkeziEkrani &e = o.ac();
        // The body stays null until the registry's reply has been handled, so this wait is the
        // sign that the screen has loaded.
        QVERIFY(QTest::qWaitFor([&] { return e.sekmeGovdesi(QStringLiteral("anasayfa")) != nullptr; }, 5000));
        QVERIFY(!e.kart());
        // Tabs that cannot be opened keep their pill and their place: "finans" and "reklam" are
        // listed with the open ones.
        QCOMPARE(e.sekmeSeridi()->anahtarlar(),
                 QList<QString>({"anasayfa", "siparisler", "urunler", "finans", "reklam"}));
        const QList<DpxSekme> &pills = e.sekmeSeridi()->serit()->sekmeler();
        // The registry says 120; a count that large is shown as "99+". The next two pills carry a
        // word for their state instead of a count.
        QCOMPARE(pills.at(1).rozet, QStringLiteral("99+"));
        QCOMPARE(pills.at(3).rozet, QStringLiteral("YETKİ"));
        QCOMPARE(pills.at(4).rozet, QStringLiteral("YAKINDA"));
        // A band would mean that the built-in channel is shown in place of the registry's.
        QVERIFY(!e.bant());
        auto *ana = qobject_cast<PzmAnaSayfaSekmesi *>(e.sekmeGovdesi(QStringLiteral("anasayfa")));
        QVERIFY(ana);
        QVERIFY(QTest::qWaitFor(
            [&] {
                // The button is looked up anew at each poll and may be missing at first, hence the
                // null check. Its number label is taken as present once the button is.
                auto *s = ana->findChild<QPushButton *>(QStringLiteral("pzm-durum-toplam"));
                return s && s->findChild<QLabel *>(QStringLiteral("sayi"))->text() == u"12";
            },
            5000));
        // Both sections share the one read.
        QCOMPARE(o.sunucu.istekSayisi("GET", kOzet), 1);
        QVERIFY(e.baslik()->cekim()->isEnabled());
    }

    // The header's menu offers the ZPL printer set-up only on a channel whose labels come as ZPL.
    void zplMenusu_data() {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<bool>("var");
        QTest::newRow("ortak ZPL") << "ty_ortak_zpl" << true;
        QTest::newRow("kargo etiketi") << "kargo_etiketi" << false;
    }
    // The registry's answer is replaced before ac(), because the header's menu depends on the
    // label kind ("tur") that the registry gives for the channel.
    void zplMenusu() {
        QFETCH(QString, tur);
        QFETCH(bool, var);
        Ortam o;
        Json k = kayit();
        // Adds the label action to the first channel, the one ac() opens; the two rows differ in
        // "tur" alone, with "destek" true in both.
        k["kanallar"][0]["eylemler"]["etiket"] = {{"destek", true}, {"tur", tur.toStdString()}};
        o.sunucu.zarfYanitla("GET", kYetenek, 200, true, {}, k);
        PazaryeriMerkeziEkrani &e = o.ac();
        QVERIFY(QTest::qWaitFor([&] { return e.sekmeGovdesi(QStringLiteral("anasayfa")) != nullptr; }, 5000));
        QStringList etiketler;
        for (const QAction *a : e.baslik()->menu()->actions())
            etiketler << a->text();
        // Expected in both rows. It proves that the menu has been filled, so the row without the
        // ZPL entry cannot pass on an empty menu.
        QVERIFY(etiketler.contains(QStringLiteral("Yenile (F5)")));
        QCOMPARE(etiketler.contains(QStringLiteral("ZPL etiket yazıcısı…")), var);
    }

    // Esc with the focus on the header (outside the orders list) clears the orders' selection,
    // as the bulk bar's "Seçimi temizle (Esc)" says.
    void escBasliktanSecimiTemizler() {
        Ortam o;
        Json items = Json::array();
        for (int i = 0; i < 3; ++i)
            items.push_back(
                Json{{"siparis_no", QStringLiteral("x-%1").arg(i).toStdString()}, {"durum", "yeni"}});
        // Three rows with a total of 3 and no further page, so the list is complete after one read
        // and selecting all must give exactly 3.
        o.sunucu.jsonYanitla(
            "GET", QStringLiteral("/api/mobile/pazaryeri/trendyol/siparisler"), 200,
            Json{{"success", true},
                 {"data", {{"items", items}, {"total", 3}, {"page", 1}, {"has_more", false}}}});
        o.sunucu.jsonYanitla("GET", QStringLiteral("/api/mobile/pazaryeri/trendyol/siparis-ozeti"), 200,
                             Json{{"success", true}, {"data", Json::object()}});
        PazaryeriMerkeziEkrani &e = o.ac(QStringLiteral("/trendyol?sekme=siparisler"));
        // Filled in by the polling lambda below, since the orders tab is built only after the
        // registry has arrived; it is valid once the wait succeeds.
        PzmSiparislerSekmesi *s = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&] {
                s = e.findChild<PzmSiparislerSekmesi *>();
                return s && s->denetleyici().satirlar().size() == 3;
            },
            5000));
        s->denetleyici().tumunuSec(true);
        QCOMPARE(s->denetleyici().secim().size(), 3);
        // The pull button belongs to the header, not to the orders list, so a key handler on the
        // list alone would not see this Esc.
        QWidget *cek = e.baslik()->cekim();
        cek->setFocus();
        QTest::keyClick(cek, Qt::Key_Escape);
        QVERIFY(s->denetleyici().secim().isEmpty());
    }

    // Refused for the view right: no pills, the refusal card, the pull disabled with its reason.
    void reddedildi() {
        Ortam o;
        // The right named in the data decides the outcome: "marketplace.view" closes the whole
        // screen, while a 403 naming "orders.view" leads to the band tested in bant().
        o.sunucu.zarfYanitla("GET", kYetenek, 403, false, QStringLiteral("Pazaryeri için yetkiniz yok."),
                             Json{{"yetenek", "marketplace.view"}});
        PazaryeriMerkeziEkrani &e = o.ac();
        // Waits for a title and not merely for a card, because a card is already up while the
        // registry loads.
        QVERIFY(QTest::qWaitFor([&] { return !kartBasligi(e.kart()).isEmpty(); }, 5000));
        QCOMPARE(kartBasligi(e.kart()), QStringLiteral("Bu bölüm için yetkiniz yok"));
        // isHidden() tells that the strip itself was hidden, whatever the state of its parents.
        QVERIFY(e.sekmeSeridi()->isHidden());
        QVERIFY(!e.baslik()->cekim()->isEnabled());
        // The expected text comes from the helper that words missing rights, so this checks which
        // right is named and not a second copy of the wording.
        QCOMPARE(e.baslik()->cekim()->toolTip(), PzmHata::yetkiMetni(QStringLiteral("marketplace.view")));
        QVERIFY(!e.sekmeGovdesi(QStringLiteral("anasayfa")));
    }

    // Missing on the server, or failing otherwise: the built-in channel under a notice band.
    void bant_data() {
        // The expected text is only the start of the band's text. In the second row it ends inside
        // the bracket, after the reason, so whatever follows is left open.
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<QString>("bas");
        QTest::newRow("rota yok") << 404 << QByteArray("<html>404</html>")
                                  << "Pazaryeri Merkezi sunucuda henüz etkin değil";
        // The body has its own message, yet the band is expected to word the reason from the named
        // right, "orders.view", and not to repeat that message.
        QTest::newRow("başka hak")
            << 403
            << QByteArray(
                   R"({"success":false,"message":"Sipariş yetkisi yok.","data":{"yetenek":"orders.view"}})")
            << QStringLiteral("Yetenek bilgisi alınamadı (") +
                   PzmHata::yetkiMetni(QStringLiteral("orders.view"));
    }
    void bant() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(QString, bas);
        Ortam o;
        // The content type follows the first character of the body: "<" is sent as HTML, anything
        // else as JSON. A new row must keep to these two shapes.
        o.sunucu.yanitla("GET", kYetenek, durum, govde,
                         govde.startsWith('<') ? Basliklar{{"Content-Type", "text/html"}} : jsonBasliklari());
        PazaryeriMerkeziEkrani &e = o.ac();
        QVERIFY(QTest::qWaitFor([&] { return e.bant() != nullptr; }, 5000));
        QVERIFY2(e.bant()->metin().startsWith(bas), qPrintable(e.bant()->metin()));
        QVERIFY(e.sekmeSeridi()->isVisible());
        // The registry gave no usable channel, so these pills come from the built-in one; its
        // first tab is the home tab, and its body is built as usual.
        QCOMPARE(e.sekmeSeridi()->anahtarlar().first(), QStringLiteral("anasayfa"));
        QVERIFY(e.sekmeGovdesi(QStringLiteral("anasayfa")));
    }

    void yukleniyor() {
        Ortam o;
        // The delay of 400 ms keeps the loading state up long enough for the checks that follow
        // ac() without a wait.
        o.sunucu.yanitla("GET", kYetenek, Yanit::zarf(200, true, {}, kayit()).gecikmeli(400));
        PazaryeriMerkeziEkrani &e = o.ac();
        QVERIFY(e.kart());
        // The state card may be the card itself or sit inside it; both are tried because findChild
        // does not test the object it is called on.
        QVERIFY(e.kart()->findChild<DpxDurumKarti *>() || qobject_cast<DpxDurumKarti *>(e.kart()));
        QVERIFY(!e.sekmeGovdesi(QStringLiteral("anasayfa")));
        QVERIFY(QTest::qWaitFor([&] { return e.sekmeGovdesi(QStringLiteral("anasayfa")) != nullptr; }, 5000));
        QVERIFY(!e.kart());
    }

    // A tab's body is built once and keeps its state while coming-soon, refused and other tabs show.
    void sekmeDurumuKalir() {
        // The body factory is static and shared by all screens of the process. It is kept here and
        // put back at the end, because the replacement holds yapilan by reference and must not
        // outlive this function.
        PazaryeriMerkeziEkrani::GovdeYapici eski = PazaryeriMerkeziEkrani::_sekmeGovdesi();
        int yapilan = 0;
        // "urunler" gets a line edit, whose text makes lost state visible, and the counter shows
        // how often it is built. Keys other than the two handled here go to the real factory.
        PazaryeriMerkeziEkrani::_sekmeGovdesi() = [&](PazaryeriMerkeziEkrani &e, const QString &a,
                                                      const PzmKanal &k, const PzmIzinler &i) -> QWidget * {
            if (a == u"urunler") {
                ++yapilan;
                return new QLineEdit;
            }
            if (a == u"siparisler")
                return nullptr; // stands for a tab whose body has not landed
            return eski(e, a, k, i);
        };
        Ortam o;
        // The tab is named as a path segment here; "?sekme=" in the escBasliktanSecimiTemizler
        // test opens a tab as well.
        PazaryeriMerkeziEkrani &e = o.ac(QStringLiteral("/trendyol/urunler"));
        QVERIFY(QTest::qWaitFor([&] { return e.sekmeGovdesi(QStringLiteral("urunler")) != nullptr; }, 5000));
        auto *girdi = qobject_cast<QLineEdit *>(e.sekmeGovdesi(QStringLiteral("urunler")));
        QVERIFY(girdi);
        girdi->setText(QStringLiteral("arama"));
        e._sekmeSec(QStringLiteral("reklam"));
        // The name on the card is the registry's "etiket" for this tab, followed by the
        // coming-soon wording.
        QCOMPARE(kartBasligi(e.kart()), QStringLiteral("Reklam Analizi · yakında"));
        e._sekmeSec(QStringLiteral("finans"));
        // The registry marks this tab "yetki_yok", so choosing it shows a refusal card in place of
        // a body.
        QCOMPARE(kartBasligi(e.kart()), QStringLiteral("Kâr/maliyet için yetki gerekir"));
        e._sekmeSec(QStringLiteral("anasayfa"));
        QVERIFY(!e.kart());
        // A known tab whose body has not landed shows the coming-soon card.
        e._sekmeSec(QStringLiteral("siparisler"));
        QCOMPARE(kartBasligi(e.kart()), QStringLiteral("Siparişler · yakında"));
        e._sekmeSec(QStringLiteral("urunler"));
        // The same pointer and the same text after four other tabs: the body was hidden and shown
        // again, not rebuilt. The counter below would also catch a second body built and thrown
        // away.
        QCOMPARE(e.sekmeGovdesi(QStringLiteral("urunler")), girdi);
        QCOMPARE(girdi->text(), QStringLiteral("arama"));
        QCOMPARE(yapilan, 1);
        // Choosing the open tab again does nothing.
        e._sekmeSec(QStringLiteral("urunler"));
        QVERIFY(!e.kart());
        // A jump to the orders counts, whatever tab was open.
        e._siparislereGit(PzmSiparisSorgusu{}, QStringLiteral("77"));
        // The orders tab is already open at this second jump, so a plain tab change would do
        // nothing. The counter still goes from 1 to 2, and the order to open changes from 77 to
        // 78.
        e._siparislereGit(PzmSiparisSorgusu{}, QStringLiteral("78"));
        QCOMPARE(e.siparisSurumu(), 2);
        QCOMPARE(e.siparisAc(), QStringLiteral("78"));
        QCOMPARE(e.sekme(), QStringLiteral("siparisler"));
        PazaryeriMerkeziEkrani::_sekmeGovdesi() = eski;
    }

    // F5 reads the registry and every watched read once more.
    void f5() {
        Ortam o;
        PazaryeriMerkeziEkrani &e = o.ac();
        // The first summary read must be out before F5 is pressed; otherwise the counts could not
        // tell the refresh from the initial load.
        QVERIFY(o.istekBekle(kOzet, 1));
        QCOMPARE(o.sunucu.istekSayisi("GET", kYetenek), 1);
        e.activateWindow();
        QTest::keyClick(&e, Qt::Key_F5);
        QVERIFY(o.istekBekle(kYetenek, 2));
        QVERIFY(o.istekBekle(kOzet, 2));
        // istekBekle returns as soon as the second read is seen. This pause gives a stray third
        // one time to arrive before the exact counts are compared.
        QTest::qWait(100);
        QCOMPARE(o.sunucu.istekSayisi("GET", kYetenek), 2);
        QCOMPARE(o.sunucu.istekSayisi("GET", kOzet), 2);
    }

    // A 5xx JSON body without "success" shows the failure in both sections, never zeros.
    void ozetHatasi() {
        Ortam o;
        // The body has the shape of a summary with a total of 0. Reading it without regard to the
        // status would put a believable zero on the screen.
        o.sunucu.jsonYanitla("GET", kOzet, 503, Json{{"sayim", {{"toplam", 0}}}});
        // The built-in channel lets the tab be built directly, with no screen and no registry
        // read.
        PzmKanal k = pzmYedekKanal(QStringLiteral("trendyol"));
        PzmAnaSayfaSekmesi ana(
            o.auth.kapsayici, k, PzmIzinler{}, [](const PzmSiparisSorgusu &, const QString &) {},
            [] { return kBugun; });
        ana.resize(1200, 800);
        ana.show();
        auto *hata = ana.findChild<QLabel *>(QStringLiteral("pzm-ozet-hata"));
        // The label exists from the start and is merely invisible, so a missing label is told
        // apart from a failure that has not been shown yet.
        QVERIFY(hata);
        QVERIFY(QTest::qWaitFor([&] { return hata->isVisible(); }, 5000));
        // The words appear twice because a fixed lead is followed by the reason, and the reason
        // for an answer without a message is that same sentence.
        QCOMPARE(hata->text(), QStringLiteral("Özet alınamadı: Özet alınamadı."));
        QVERIFY(ana.findChild<QLabel *>(QStringLiteral("pzm-gun-hata"))->isVisible());
        // The button still exists but is not visible, so no count can be read from it after the
        // failure.
        QVERIFY(!ana.findChild<QPushButton *>(QStringLiteral("pzm-durum-toplam"))->isVisible());
        // The month arrows and the invoice card stay usable.
        QVERIFY(ana.findChild<QAbstractButton *>(QStringLiteral("pzm-onceki-ay"))->isEnabled());
        // The shown month is that of kBugun, June 2025, and there is no stepping past the current
        // month.
        QVERIFY(!ana.findChild<QAbstractButton *>(QStringLiteral("pzm-sonraki-ay"))->isEnabled());
    }

    // The month arrows read the other month; a tapped count opens the orders of the shown month.
    void aylarVeSayimlar() {
        Ortam o;
        PzmKanal k = pzmYedekKanal(QStringLiteral("trendyol"));
        // Collects the query of each jump to the orders; the order number passed beside it is not
        // looked at.
        QList<PzmSiparisSorgusu> gidilen;
        PzmAnaSayfaSekmesi ana(
            o.auth.kapsayici, k, PzmIzinler{},
            [&](const PzmSiparisSorgusu &s, const QString &) { gidilen << s; }, [] { return kBugun; });
        ana.resize(1200, 800);
        ana.show();
        QVERIFY(o.istekBekle(kOzet, 1));
        // The first read names its month outright: kBugun in June 2025 gives "2025-06", and one
        // step back gives "2025-05" below.
        QCOMPARE(o.sunucu.istekler("GET", kOzet).last().sorguDegeri(QStringLiteral("ay")),
                 QStringLiteral("2025-06"));
        QVERIFY(tiklandi(ana.findChild<QAbstractButton *>(QStringLiteral("pzm-onceki-ay"))));
        QVERIFY(o.istekBekle(kOzet, 2));
        QCOMPARE(o.sunucu.istekler("GET", kOzet).last().sorguDegeri(QStringLiteral("ay")),
                 QStringLiteral("2025-05"));
        QCOMPARE(ana.ay(), QStringLiteral("2025-05"));
        QVERIFY(ana.findChild<QAbstractButton *>(QStringLiteral("pzm-sonraki-ay"))->isEnabled());
        // The count buttons have to be visible before they can be tapped, so the test waits until
        // the summary for May has been drawn.
        QVERIFY(QTest::qWaitFor(
            [&] { return ana.findChild<QPushButton *>(QStringLiteral("pzm-durum-yeni"))->isVisible(); },
            5000));
        QVERIFY(tiklandi(ana.findChild<QPushButton *>(QStringLiteral("pzm-durum-yeni"))));
        QVERIFY(tiklandi(ana.findChild<QPushButton *>(QStringLiteral("pzm-fatura-son-gun"))));
        QCOMPARE(gidilen.size(), 2);
        QCOMPARE(gidilen.at(0).durum, QStringLiteral("yeni"));
        // The tapped count carries the shown month as a range of days: "2025-05" becomes 1 May to
        // 31 May, not the month of kBugun.
        QCOMPARE(gidilen.at(0).ozelBas, QDate(2025, 5, 1));
        QCOMPARE(gidilen.at(0).ozelBit, QDate(2025, 5, 31));
        // With 2 overdue and 1 on the last day, the tap leads to the overdue orders, the figure
        // that the label also puts first.
        QCOMPARE(gidilen.at(1).fatura, QStringLiteral("gecikmis"));
        QCOMPARE(ana.findChild<QPushButton *>(QStringLiteral("pzm-fatura-son-gun"))
                     ->findChild<QLabel *>(QStringLiteral("etiket"))
                     ->text(),
                 QStringLiteral("2 gecikmiş · 1 son gün"));
    }

    // Pictures load only over https, or over http from the API's own host.
    void gorselAdresi_data() {
        QTest::addColumn<QString>("adres");
        QTest::addColumn<bool>("izinli");
        QTest::newRow("https") << "https://cdn.example.com/a.jpg" << true;
        QTest::newRow("api http") << "http://127.0.0.1:8080/kasa-gorsel/a.png" << true;
        QTest::newRow("başka port") << "http://127.0.0.1:9090/a.png" << false;
        QTest::newRow("başka http") << "http://cdn.example.com/a.jpg" << false;
        QTest::newRow("dosya") << "file:///etc/passwd" << false;
        QTest::newRow("göreli") << "/kasa-gorsel/a.png" << false;
        QTest::newRow("boş") << "" << false;
    }
    void gorselAdresi() {
        QFETCH(QString, adres);
        // The API address has the path "/api/mobile", while the allowed picture lies under
        // "/kasa-gorsel", so the path plays no part in the decision.
        QTEST(PzmGorsel::izinli(QUrl(adres), QUrl(QStringLiteral("http://127.0.0.1:8080/api/mobile"))),
              "izinli");
    }

    // The strip opens the target's same tab only when that tab is open there.
    void kanalGecisi() {
        // Stands for a registry that has not been read. With no knowledge of the target's tabs the
        // route names just the channel.
        const std::optional<PzmYetenekler> yok;
        QCOMPARE(pzmKanalGecisi(QStringLiteral("n11"), QStringLiteral("finans"), yok),
                 QStringLiteral("/n11"));
        QCOMPARE(pzmKanalGecisi(QStringLiteral("shopier"), QStringLiteral("finans"), yok),
                 QStringLiteral("/shopier"));
        // In this registry "urunler" is open and is kept, "reklam" is coming soon and "sorular" is
        // not listed; both of the latter fall back to the channel's plain route.
        const PzmYetenekler y = PzmYetenekler::json(kayit(), PzmIzinler{});
        QCOMPARE(pzmKanalGecisi(QStringLiteral("trendyol"), QStringLiteral("urunler"), y),
                 QStringLiteral("/trendyol?sekme=urunler"));
        QCOMPARE(pzmKanalGecisi(QStringLiteral("trendyol"), QStringLiteral("reklam"), y),
                 QStringLiteral("/trendyol"));
        QCOMPARE(pzmKanalGecisi(QStringLiteral("trendyol"), QStringLiteral("sorular"), y),
                 QStringLiteral("/trendyol"));
    }

    // In the room the shell leaves a 1100×700 window (and a 1400×860 one) the screen keeps the
    // given width, every channel of the strip is in view, and the header's actions stand apart
    // (the auto-pull chip never over "Şimdi çek"), on the title's line or under it.
    // The day cards' expenses keep their minus, and a day without them shows 0,00 ₺, not -0,00 ₺.
    void giderlerinIsareti() {
        Ortam o;
        Json oz = ozet();
        oz["kar_gor"] = true;
        // The amounts add up: commission 12.5 and cost 40 make the expenses of 52.5, and 100 less
        // 52.5 leaves the profit of 47.5. The server sends expenses as positive numbers; the minus
        // is put on for display.
        oz["bugun"] = Json{{"siparis", 2}, {"ciro", 100},   {"net_kar", 47.5},     {"komisyon", 12.5},
                           {"kargo", 0.0}, {"maliyet", 40}, {"gider_toplam", 52.5}};
        // Two ways to a negative zero: a plain 0 turned negative for display, and -0.001, which
        // rounds to zero at two decimals but keeps its sign.
        oz["dun"] = Json{{"siparis", 0},    {"ciro", 0},    {"komisyon", 0},
                         {"kargo", -0.001}, {"maliyet", 0}, {"gider_toplam", 0}};
        o.sunucu.zarfYanitla("GET", kOzet, 200, true, {}, oz);
        PazaryeriMerkeziEkrani &e = o.ac();
        PzmAnaSayfaSekmesi *ana = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&] {
                ana = qobject_cast<PzmAnaSayfaSekmesi *>(e.sekmeGovdesi(QStringLiteral("anasayfa")));
                return ana && ana->findChild<QWidget *>(QStringLiteral("pzm-gun-kar"));
            },
            5000));
        QWidget *gun = ana->findChild<QWidget *>(QStringLiteral("pzm-gun-kar"));
        QStringList metinler;
        // The labels are collected afresh at each poll, since the texts may change when the
        // summary arrives. The last collection is the one checked below.
        QVERIFY(QTest::qWaitFor(
            [&] {
                metinler.clear();
                for (QLabel *l : gun->findChildren<QLabel *>())
                    metinler << l->text();
                return metinler.contains(QStringLiteral("-12,50 ₺"));
            },
            5000));
        QVERIFY2(metinler.contains(QStringLiteral("-52,50 ₺")), qPrintable(metinler.join(u'|')));
        QVERIFY2(metinler.contains(QStringLiteral("0,00 ₺")), qPrintable(metinler.join(u'|')));
        for (const QString &m : std::as_const(metinler))
            QVERIFY2(!m.startsWith(QLatin1String("-0,00")), qPrintable(metinler.join(u'|')));
    }
    // The strip reads each channel's state from the tables the sidebar draws, the menu and the
    // connected channels: a channel whose entry waits for its setup, or that is not connected, is
    // drawn apart and opens the settings page, as its sidebar entry does; a set-up one opens its
    // own page.
    void seritKurulumDurumu() {
        Ortam o;
        // Builds one menu entry. A closed one needs its set-up and names the settings page as the
        // place to go; an open one has an empty set-up route. The key "et-" plus the code is what
        // the connection table uses further down.
        const auto alt = [](const char *kod, bool acik) {
            return Json{{"anahtar", std::string("et-") + kod},
                        {"etiket", kod},
                        {"rota", std::string("/") + kod},
                        {"acik", acik},
                        {"kurulum_gerekli", !acik},
                        {"kurulum_rota", acik ? "" : "/ayarlar/e-ticaret"},
                        {"pazaryeri", kod}};
        };
        // Just three channels are in the menu. "n11" is left out on purpose of the checks below: a
        // channel unknown to the menu is drawn as set up.
        const Json modul = {
            {"anahtar", "eticaret"},
            {"etiket", "E-Ticaret"},
            {"rota", "/eticaret"},
            {"acik", true},
            {"altlar", Json::array({alt("trendyol", true), alt("trendruum", false), alt("pttavm", true)})}};
        o.sunucu.zarfYanitla("GET", QStringLiteral("/api/mobile/menu"), 200, true, QString(),
                             Json{{"moduller", Json::array({modul})}, {"surum", "1"}});
        // Registered before ac(), so that the strip can find the menu's state when the screen is
        // built. The user is set before yenile() reads the menu.
        MenuDurumu &menu =
            o.auth.kapsayici.koy(std::make_unique<MenuDurumu>(*o.auth.client, o.gecici.veriKlasoru()));
        menu.kullaniciAyarla(MenuKimligi{1, 1});
        SeciliRota &rota = o.auth.kapsayici.al<SeciliRota>();
        KanalBaglantilari &baglantilar = o.auth.kapsayici.al<KanalBaglantilari>();
        PazaryeriMerkeziEkrani &e = o.ac();
        auto *serit = e.findChild<PzmKanalSeridi *>();
        QVERIFY(serit);
        auto *trendruum = serit->findChild<QToolButton *>(QStringLiteral("pzm-kanal-trendruum"));
        auto *n11 = serit->findChild<QToolButton *>(QStringLiteral("pzm-kanal-n11"));
        auto *ptt = serit->findChild<QToolButton *>(QStringLiteral("pzm-kanal-pttavm"));
        QVERIFY(trendruum && n11 && ptt);
        // The look before the menu is known, kept to prove that the strip redraws itself and was
        // not simply built in the right state.
        const QString onceki = trendruum->styleSheet();
        // The menu arrives after the strip was drawn: the strip follows it.
        bekle(menu.yenile());
        QVERIFY(trendruum->styleSheet() != onceki);
        QVERIFY(trendruum->text().startsWith(u'○'));
        QVERIFY(trendruum->toolTip().contains(QStringLiteral("Kurulum gerekli")));
        QVERIFY(n11->text().startsWith(u'●'));
        QVERIFY(n11->toolTip().isEmpty());
        QVERIFY(ptt->text().startsWith(u'●'));
        // "pttavm" is open in the menu but not connected, so this second table alone turns its
        // mark. The check follows at once, which requires the strip to update within the call.
        baglantilar.ayarla({{QStringLiteral("et-pttavm"), false}, {QStringLiteral("et-trendyol"), true}});
        QVERIFY(ptt->text().startsWith(u'○'));
        QVERIFY(ptt->toolTip().contains(QStringLiteral("Bağlı değil")));
        trendruum->click();
        QCOMPARE(rota.deger(), QStringLiteral("/ayarlar/e-ticaret"));
        // Moves the route away from the settings page; without this the next check would pass even
        // if the second click did nothing.
        rota.git(QStringLiteral("/trendyol"));
        ptt->click();
        QCOMPARE(rota.deger(), QStringLiteral("/ayarlar/e-ticaret"));
        n11->click();
        // Only the beginning is compared, which leaves room for a tab behind the channel.
        QVERIFY2(rota.deger().startsWith(QStringLiteral("/n11")), qPrintable(rota.deger()));
    }
    void darAlan_data() {
        // Both widths are the window's less 216 for the shell: 1100 - 216 = 884 and 1400 - 216 =
        // 1184.
        QTest::addColumn<int>("genislik");
        QTest::newRow("1100×700") << 884;
        QTest::newRow("1400×860") << 1184;
    }
    void darAlan() {
        QFETCH(int, genislik);
        // The program's font and style, the widths a user meets (the last test of the class: the
        // look stays for the rest of the run).
        temayiUygula(*static_cast<QApplication *>(QCoreApplication::instance()));
        Ortam o;
        PazaryeriMerkeziEkrani &e = o.ac();
        e.resize(genislik, 700);
        QVERIFY(QTest::qWaitFor([&] { return e.sekmeGovdesi(QStringLiteral("anasayfa")) != nullptr; }, 5000));
        QTest::qWait(50);
        // A top-level widget cannot be made narrower than its layout's minimum, so a header or
        // strip that needs more room shows up here as a larger width.
        QCOMPARE(e.width(), genislik);
        auto *serit = e.findChild<PzmKanalSeridi *>();
        QVERIFY(serit);
        const QRect seritAlani = serit->rect();
        int kanal = 0;
        for (QToolButton *d : serit->findChildren<QToolButton *>())
            if (d->objectName().startsWith(QLatin1String("pzm-kanal-"))) {
                ++kanal;
                // The button's place is converted to the strip's coordinates, since its direct
                // parent may be an inner widget. contains() asks for the whole button, so a partly
                // cut one fails.
                const QRect r(d->mapTo(serit, QPoint()), d->size());
                QVERIFY2(seritAlani.contains(r), qPrintable(d->objectName()));
            }
        // Guards the loop above, which would pass without checking anything if no button had the
        // expected name. A channel added to the strip changes this number.
        QCOMPARE(kanal, 8);
        QWidget *otomatik = e.findChild<QWidget *>(QStringLiteral("pzm-otomatik"));
        QVERIFY(otomatik);
        QWidget *baslik = e.baslik();
        // Both rectangles are converted to the header's coordinates; rectangles taken from
        // different parents could not be compared.
        const QRect cip(otomatik->mapTo(baslik, QPoint()), otomatik->size());
        const QRect cekim(e.baslik()->cekim()->mapTo(baslik, QPoint()), e.baslik()->cekim()->size());
        QVERIFY(!cip.intersects(cekim));
        QVERIFY(baslik->rect().contains(cekim));
    }
};

} // namespace tst_pazaryeri_merkez

#include "tests/destek/test_kaydi.h"
// The .moc file included after this line is needed because a class with Q_OBJECT is defined in a
// .cpp file.
QTEST_MAIN(tst_pazaryeri_merkez::TstPazaryeriMerkez)
#include "tst_pazaryeri_merkez.moc"

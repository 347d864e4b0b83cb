// The Geliver screens offscreen against the stand-in: the route's query in the first request and
// the boxes, the search pause, the refresh tick by hand, the side panel across the width
// threshold; what an edit-only user is offered; the settings' token never shown, logged or
// answered; the new shipment's field reading and the draft question; the purchase dialog's keys.
#include "app/core/tema.h"
#include "app/ekranlar/geliver/geliver_ayarlar_ekrani.h"
#include "app/ekranlar/geliver/geliver_denetleyici.h"
#include "app/ekranlar/geliver/geliver_ekrani.h"
#include "app/ekranlar/geliver/geliver_istemci.h"
#include "app/ekranlar/geliver/geliver_ortak.h"
#include "app/ekranlar/geliver/geliver_satin_al_onayi.h"
#include "app/ekranlar/geliver/geliver_yeni_gonderi_penceresi.h"
#include "app/ekranlar/geliver/gl_hata.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_tablo.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/tiklama.h"
#include "tests/destek/yakalanan_hata.h"

#include <QLineEdit>
#include <QTimer>
#include <QLabel>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_geliver_ekrani {

namespace {

// The user id that sadeceDuzenleyen hands to DemoOturumu::kur; the other tests call kur with its
// default. That test first checks that this session can view and edit but can neither buy nor
// reach the settings, so changed demo rights fail there before any screen is judged.
constexpr qint64 kSadeceDuzenleyen = 14;

// Picks the shipment list calls out of the session's request log by substring, so an entry counts
// whatever query follows the path. rotaIlkIstek compares the size of the result, which makes one
// superfluous load visible as a wrong count.
QStringList listeIstekleri(const DemoOturumu &d) {
    QStringList l;
    for (const QString &i : d.istekler)
        if (i.contains(QLatin1String("/geliver/gonderiler")))
            l << i;
    return l;
}

// Needs page, summary and idle state together, because the page may be there while the summary is
// still on its way. It returns at once when everything is already loaded, so a load that has not
// started yet is not waited for; callers that expect one let the event loop run first. Gives up
// after 10 seconds with false.
bool bekleYuklendi(GeliverDenetleyici *d) {
    return QTest::qWaitFor([d] { return d->sayfa() && d->ozet() && !d->yukleniyor(); }, 10000);
}

// Kept outside the test because a Qt message handler is a plain function pointer and cannot carry
// a capture. The list outlives a test, so tokenHicGorunmez clears it before installing the
// handler.
QStringList gunlukSatirlari;
void gunlukTutucu(QtMsgType, const QMessageLogContext &, const QString &m) {
    gunlukSatirlari << m;
}

} // namespace

// Tests that need a server build their own DemoOturumu, so purchases, drafts and the request log
// of one do not reach the next. What they do share is process-wide: the captured log lines, the Qt
// message handler and, from the last test on, the application's theme. Qt Test runs the slots in
// declaration order, so a test added after the themed one would be measured with other fonts. A
// slot ending in _data fills the rows for the slot of the same name.
class TstGeliverEkrani : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The route's query is the screen's first and only request; a page past the end loads the
    // last page instead.
    void rotaIlkIstek_data() {
        // istek is the number of list calls expected and sonSayfa the page the screen ends on.
        // "teslim 2" asks for a page that exists: one call, still page 2. "sondan öte" asks for
        // page 5 of a group that has a single page: the first call finds that out, the second
        // loads page 1, hence 2 calls.
        QTest::addColumn<QString>("grup");
        QTest::addColumn<QString>("q");
        QTest::addColumn<int>("sayfa");
        QTest::addColumn<int>("istek");
        QTest::addColumn<int>("sonSayfa");
        QTest::newRow("teslim 2") << "teslim"
                                  << "" << 2 << 1 << 2;
        QTest::newRow("arama") << ""
                               << "Ali" << 1 << 1 << 1;
        QTest::newRow("sondan öte") << "yolda"
                                    << "" << 5 << 2 << 1;
    }
    void rotaIlkIstek() {
        QFETCH(QString, grup);
        QFETCH(QString, q);
        QFETCH(int, sayfa);
        QFETCH(int, istek);
        QFETCH(int, sonSayfa);
        DemoOturumu d;
        QVERIFY(d.kur());
        GlSorgu s;
        s.grup = grup;
        s.q = q;
        s.sayfa = sayfa;
        GeliverEkrani ekran(*d.oturum, s);
        ekran.resize(1400, 860);
        ekran.show();
        QVERIFY(bekleYuklendi(ekran.denetleyici()));
        // The first wait can end between the answer for a page past the end and the load that
        // corrects it. These 50 ms give such a follow-up, or an unwanted second load, time to
        // start, and the second wait then sees it through before the calls are counted.
        QTest::qWait(50);
        QVERIFY(bekleYuklendi(ekran.denetleyici()));
        QCOMPARE(ekran.aramaKutusu()->metin(), q);
        // The prefilled text started no search of its own.
        QVERIFY(!ekran.denetleyici()->aramaBekliyor());
        QCOMPARE(listeIstekleri(d).size(), istek);
        QCOMPARE(ekran.denetleyici()->sorgu().sayfa, sonSayfa);
        QCOMPARE(ekran.denetleyici()->sorgu().grup, grup);
        // An empty list would satisfy the page and group checks as well; the rows prove that the
        // page arrived at holds shipments.
        QVERIFY(!ekran.denetleyici()->sayfa()->satirlar.isEmpty());
    }

    void aramaBeklemesi_data() {
        QTest::addColumn<QStringList>("yazilanlar");
        QTest::addColumn<int>("yeniYukleme");
        // The screen starts with an empty search, and yeniYukleme counts the loads after the
        // first. Typing "al", "ali" and then clearing ends where it began: 0 loads. "a", "ay",
        // "ayş" are three changes but one pause: 1 load. Two blanks mean the same search as an
        // empty text: 0 loads.
        QTest::newRow("yazıp silmek") << QStringList{"al", "ali", ""} << 0;
        QTest::newRow("yeni arama") << QStringList{"a", "ay", "ayş"} << 1;
        QTest::newRow("boşluklar aynı arama") << QStringList{"  "} << 0;
    }
    void aramaBeklemesi() {
        QFETCH(QStringList, yazilanlar);
        QFETCH(int, yeniYukleme);
        DemoOturumu d;
        QVERIFY(d.kur());
        GeliverEkrani ekran(*d.oturum, GlSorgu{});
        ekran.show();
        GeliverDenetleyici *dn = ekran.denetleyici();
        QVERIFY(bekleYuklendi(dn));
        // Taken after the first load has finished, so the difference at the end holds only what
        // the typing caused.
        const int once = dn->yuklemeSayisi();
        for (const QString &y : yazilanlar)
            dn->aramaDegisti(y);
        // The texts above are fed in without returning to the event loop, so the pause cannot run
        // out between two of them. The wait is the controller's own pause plus 150 ms of slack; a
        // shorter one would end before the search starts and make the rows expecting 0 pass for
        // the wrong reason.
        QTest::qWait(GeliverDenetleyici::kAramaBeklemesiMs + 150);
        QVERIFY(bekleYuklendi(dn));
        QCOMPARE(dn->yuklemeSayisi() - once, yeniYukleme);
    }

    void tazelemeTiki() {
        DemoOturumu d;
        QVERIFY(d.kur());
        GeliverEkrani ekran(*d.oturum, GlSorgu{});
        ekran.show();
        GeliverDenetleyici *dn = ekran.denetleyici();
        QVERIFY(dn->tazelemeZamanlayici()->isActive());
        QVERIFY(bekleYuklendi(dn));
        // The timer is not waited for: the tick is called directly, and the load counter must rise
        // before the call returns. The second tick follows with no event loop in between, so the
        // first load is certainly still running and the counter has to stay at once + 1.
        int once = dn->yuklemeSayisi();
        dn->tazelemeTiki();
        QCOMPARE(dn->yuklemeSayisi(), once + 1);
        // A tick while a load runs does nothing.
        dn->tazelemeTiki();
        QCOMPARE(dn->yuklemeSayisi(), once + 1);
        QVERIFY(bekleYuklendi(dn));
        // The timer follows visibility: it stops on hide and starts again on show, so a screen
        // nobody sees sends no periodic requests.
        ekran.hide();
        QVERIFY(!dn->tazelemeZamanlayici()->isActive());
        ekran.show();
        QVERIFY(dn->tazelemeZamanlayici()->isActive());
    }

    void yanPanelGenislikle() {
        DemoOturumu d;
        QVERIFY(d.kur());
        GeliverEkrani ekran(*d.oturum, GlSorgu{});
        ekran.resize(1300, 800);
        ekran.show();
        GeliverDenetleyici *dn = ekran.denetleyici();
        QVERIFY(bekleYuklendi(dn));
        const QString id = dn->sayfa()->satirlar.first().providerId;
        // At 1300 px the selection opens the panel within the call itself, hence the plain check.
        // After a resize or a second selection the panel may go or come later, so those checks
        // poll.
        dn->satirSec(id);
        QVERIFY(ekran.panel());
        ekran.resize(1000, 800);
        QTRY_VERIFY(!ekran.panel());
        ekran.resize(1300, 800);
        QTRY_VERIFY(ekran.panel());
        // Narrowing to 1000 px removes the panel but must not drop the selection; otherwise
        // widening again would have nothing to show. The threshold lies somewhere between the two
        // widths.
        QCOMPARE(dn->seciliId(), id);
        // The selected row again closes it.
        dn->satirSec(id);
        QTRY_VERIFY(!ekran.panel());
    }

    // Buying and the settings come only from the server's summary; an edit-only user gets none,
    // and the stand-in refuses the purchase itself.
    void sadeceDuzenleyen() {
        DemoOturumu d;
        QVERIFY(d.kur(kSadeceDuzenleyen));
        const GlOturumYetkisi o = geliverOturumYetkisi(*d.oturum);
        QVERIFY(o.gorebilir && o.yetki.duzenle && !o.yetki.satinAl && !o.yetki.ayar);
        GeliverIstemci &istemci = geliverIstemciProvider(*d.oturum);
        // The request is handed full rights on purpose. The summary still comes back with editing
        // only, which shows that the server's answer decides and not what the caller passed in.
        const GlOzet ozet = bekle(istemci.ozet(GlYetki{.duzenle = true, .satinAl = true, .ayar = true}));
        QVERIFY(ozet.yetki.duzenle && !ozet.yetki.satinAl && !ozet.yetki.ayar);
        GlSorgu s;
        s.grup = QStringLiteral("teklif");
        const GlSayfa sayfa = bekle(istemci.gonderiler(s));
        QVERIFY(!sayfa.satirlar.isEmpty());
        const GlDetay detay = bekle(istemci.gonderi(sayfa.satirlar.first().providerId, false));
        QVERIFY(!detay.teklifler.isEmpty());
        // hatasi and istisna turn the expected failure into a value, so an empty h means that the
        // purchase went through. The 403 must also not count as belirsiz: a refusal is a definite
        // answer, unlike a lost reply, after which the purchase may or may not exist.
        const std::optional<GlHata> h = istisna<GlHata>(
            bekle(hatasi(istemci.satinAl(glIstekIdUret(), detay.teklifler.first().id, {},
                                         detay.satir.providerId, detay.teklifler.first().toplam))));
        QVERIFY(h);
        QCOMPARE(h->kod(), std::optional<int>(403));
        QVERIFY(!h->belirsiz());

        GeliverEkrani ekran(*d.oturum, s);
        ekran.resize(1400, 860);
        ekran.show();
        QVERIFY(bekleYuklendi(ekran.denetleyici()));
        QVERIFY(!ekran.denetleyici()->yetki().satinAl);
        ekran.denetleyici()->satirSec(detay.satir.providerId);
        QVERIFY(ekran.panel());
        QTRY_VERIFY(ekran.panel()->detay());
        const QList<DpxDugme *> secler =
            ekran.panel()->findChildren<DpxDugme *>(QStringLiteral("teklifDugmesi"));
        // The offer buttons are still drawn for this user, just without an action. The list must
        // not be empty, or the loop below would check nothing and pass.
        QVERIFY(!secler.isEmpty());
        for (DpxDugme *b : secler)
            QVERIFY(!b->eylemVar());

        GeliverAyarlarEkrani ayarlar(*d.oturum);
        ayarlar.show();
        // Waits for the rights first: before they arrive ayarlar() is empty for any user, and the
        // last check would prove nothing.
        QTRY_VERIFY(ayarlar.yetki());
        QVERIFY(!ayarlar.yetki()->ayar);
        QVERIFY(!ayarlar.ayarlar());
    }

    // Saves a recognisable token and then looks for it in the places it could leak to: the
    // settings answer, the log lines and the recorded requests. The field itself must mask its
    // text and be empty after the save, while tokenVar tells that a token is stored.
    void tokenHicGorunmez() {
        DemoOturumu d;
        QVERIFY(d.kur());
        const QString token = QStringLiteral("gizli-token-8812");
        gunlukSatirlari.clear();
        QtMessageHandler onceki = qInstallMessageHandler(gunlukTutucu);
        GeliverAyarlarEkrani ekran(*d.oturum);
        ekran.show();
        QTRY_VERIFY(ekran.ayarlar());
        QCOMPARE(ekran.tokenGirdisi()->alan()->echoMode(), QLineEdit::Password);
        ekran.tokenGirdisi()->setMetin(token);
        bekle(ekran.kaydet());
        QTRY_VERIFY(ekran.eylem().isEmpty());
        QCOMPARE(ekran.sonuc(), GeliverAyarlarEkrani::Sonuc::basari);
        QCOMPARE(ekran.tokenGirdisi()->metin(), QString());
        QVERIFY(ekran.ayarlar()->tokenVar);
        // Asks for the settings through the plain client, past the screen's own parsing, and
        // searches the whole dumped body. A token returned under a field the screen ignores would
        // be found too.
        const HttpYanit y =
            bekle(d.auth->client->gonder(HttpIstek{.yol = QStringLiteral("/geliver/ayarlar")}));
        // Put back before the searches so that their own messages reach the normal output again;
        // until here gunlukTutucu stores the lines and prints none.
        qInstallMessageHandler(onceki);
        QVERIFY(!QString::fromStdString(y.govde.dump()).contains(token));
        for (const QString &s : gunlukSatirlari)
            QVERIFY2(!s.contains(token), qPrintable(s));
        for (const QString &s : d.istekler)
            QVERIFY(!s.contains(token));
    }

    // The API key's note spans the card in the room the shell leaves a 1100 px window, instead
    // of three squeezed columns beside the panel link.
    void tokenNotuGenis() {
        DemoOturumu d;
        QVERIFY(d.kur());
        GeliverAyarlarEkrani ekran(*d.oturum);
        ekran.resize(884, 596);
        ekran.show();
        QTRY_VERIFY(ekran.ayarlar());
        // The underscore is needed because not is an operator keyword in C++. The label is found
        // by its text, so the lookup depends on the wording of the note, and it is repeated until
        // the visible label exists.
        QLabel *not_ = nullptr;
        QTRY_VERIFY([&] {
            for (QLabel *l : ekran.findChildren<QLabel *>())
                if (l->isVisible() && l->text().contains(u"Güvenlik gereği"))
                    not_ = l;
            return not_ != nullptr;
        }());
        const QWidget *alan = ekran.tokenGirdisi();
        // Two signs of a squeezed note are ruled out: it must reach at least nine tenths of the
        // token field's width and stay below three text lines in height.
        QVERIFY(not_->width() >= alan->width() * 9 / 10);
        QVERIFY(not_->height() < 3 * not_->fontMetrics().height());
    }

    void alanOkuma_data() {
        // One text goes through both readers. olcu is what glOlcu gives with "1" as fallback,
        // tutar what glSiparisTutari gives as a whole amount. "1,2,3", the empty text and "-2" are
        // rejected, giving the fallback and 0, while "0" is a valid measure and stays "0". "2,5"
        // reads as 2.5 and rounds to 3, so halves go up and not to the even 2. "3,0" loses its
        // trailing zero, and in "1.500" the dot separates thousands: 1500.
        QTest::addColumn<QString>("girdi");
        QTest::addColumn<QString>("olcu");
        QTest::addColumn<qint64>("tutar");
        QTest::newRow("1,2,3") << "1,2,3"
                               << "1" << qint64(0);
        QTest::newRow("0") << "0"
                           << "0" << qint64(0);
        QTest::newRow("2,5") << "2,5"
                             << "2.5" << qint64(3);
        QTest::newRow("3,0") << "3,0"
                             << "3" << qint64(3);
        QTest::newRow("99,5") << "99,5"
                              << "99.5" << qint64(100);
        QTest::newRow("boş") << ""
                             << "1" << qint64(0);
        QTest::newRow("eksi") << "-2"
                              << "1" << qint64(0);
        QTest::newRow("binlik noktası") << "1.500"
                                        << "1500" << qint64(1500);
    }
    void alanOkuma() {
        QFETCH(QString, girdi);
        QTEST(glOlcu(girdi, QStringLiteral("1")), "olcu");
        QTEST(glSiparisTutari(girdi), "tutar");
    }

    void taslakGovdesi() {
        GlYeniGonderiDegerleri v;
        // glEksikAlan names only the first missing field, in form order, and returns an empty text
        // once nothing is missing. The values are filled in step by step so that the name moves
        // from the recipient to the city and then to the district.
        QCOMPARE(glEksikAlan(v), QStringLiteral("Alıcı adı"));
        v.alici = QStringLiteral(" Ali ");
        v.telefon = QStringLiteral("0532");
        v.adres = QStringLiteral("Cad.");
        QCOMPARE(glEksikAlan(v), QStringLiteral("Şehir"));
        v.sehir = GlSehir{QStringLiteral("34"), QStringLiteral("İstanbul")};
        QCOMPARE(glEksikAlan(v), QStringLiteral("İlçe"));
        v.ilce = GlIlce{3401, QStringLiteral("Kadıköy")};
        QCOMPARE(glEksikAlan(v), QString());
        v.siparisNo = QStringLiteral("   ");
        v.agirlik = QStringLiteral("2,5");
        const Json g = glTaslakGovdesi(v);
        // Optional texts are not treated alike: an order number of blanks is left out of the body,
        // while an empty e-mail is sent as an empty text. The default "x" in the next check tells
        // a present empty value from an absent key.
        QVERIFY(!g.contains("siparis_no"));
        QCOMPARE(g.value("alici_eposta", "x"), "");
        QCOMPARE(g.value("alici_ad", ""), "Ali");
        QCOMPARE(g.value("agirlik", ""), "2.5");
        QCOMPARE(g.value("ilce_id", 0), 3401);
        QVERIFY(g["urunler"].is_array() && g["urunler"].empty());
        // Pins the key order of the body. Sorted by name, "agirlik" would come before "alici_ad",
        // so this holds only while the keys keep the order in which they were inserted.
        QCOMPARE(g.begin().key(), "alici_ad");
    }

    // The form's refusal stands under its last fields, below the fold of the dialog's fixed
    // height: after the press it is in view, whole.
    void eksikAlanGorunur() {
        DemoOturumu d;
        QVERIFY(d.kur());
        GlYeniGonderiPenceresi p(*d.oturum, GlYetki{.duzenle = true, .satinAl = true, .ayar = true});
        p.show();
        // The city field appears only once the form has been built, so the tests of this window
        // wait for it before touching the inputs.
        QTRY_VERIFY(p.findChild<QWidget *>(QStringLiteral("sehir")));
        auto *bant = p.findChild<QWidget *>(QStringLiteral("formBandi"));
        QVERIFY(bant);
        bekle(p.teklifAl());
        QCOMPARE(p.formHatasi(), QStringLiteral("Eksik alan: Alıcı adı"));
        // visibleRegion is clipped by the parent widgets, so a band scrolled only halfway into
        // view gives a smaller rectangle than its own. Equality means all of it can be seen;
        // polling leaves room for the scrolling to settle.
        QTRY_COMPARE(bant->visibleRegion().boundingRect(), bant->rect());
    }

    // The draft question: stay keeps the offers, keep leaves the draft, cancel removes it.
    void taslakSorusu_data() {
        // The decision travels as an int because a test column needs a type known to Qt's
        // meta-type system, and is cast back where the question is answered. ayrilir is whether
        // the window may be left, grup where the draft stands on the server afterwards.
        QTest::addColumn<int>("karar");
        QTest::addColumn<bool>("ayrilir");
        QTest::addColumn<QString>("grup");
        QTest::newRow("kal") << int(GlTaslakKarari::kal) << false << "teklif";
        QTest::newRow("kalsın") << int(GlTaslakKarari::taslakKalsin) << true << "teklif";
        QTest::newRow("iptal") << int(GlTaslakKarari::iptalEt) << true << "iptal";
    }
    void taslakSorusu() {
        QFETCH(int, karar);
        QFETCH(bool, ayrilir);
        QFETCH(QString, grup);
        DemoOturumu d;
        QVERIFY(d.kur());
        GlYeniGonderiPenceresi p(*d.oturum, GlYetki{.duzenle = true, .satinAl = true, .ayar = true});
        p.show();
        QTRY_VERIFY(!p.degerler().sehir && p.findChild<QWidget *>(QStringLiteral("sehir")));
        p.girdi(QStringLiteral("alici"))->setMetin(QStringLiteral("Ali Veli"));
        p.girdi(QStringLiteral("telefon"))->setMetin(QStringLiteral("5321112233"));
        p.girdi(QStringLiteral("adres"))->setMetin(QStringLiteral("Cad. 1"));
        bekle(p.sehirSec(QStringLiteral("34")));
        bekle(p.teklifAl());
        // Choosing a city does not choose a district. The first attempt is therefore refused and
        // creates no draft; only the one after ilceSec reaches step 2, where the draft and its id
        // exist.
        QCOMPARE(p.formHatasi(), QStringLiteral("Eksik alan: İlçe"));
        p.ilceSec(3401);
        bekle(p.teklifAl());
        QCOMPARE(p.adim(), 2);
        QVERIFY(p.degisti());
        const QString id = p.taslak()->shipmentId;
        // Replaces the dialog that would ask the user. The inner coroutine receives the decision
        // as a parameter, since parameters are copied into the coroutine's frame; a capture would
        // live in the temporary lambda, which may be gone before the coroutine resumes.
        p.taslakSorusu = [karar]() -> QCoro::Task<GlTaslakKarari> {
            return [](int k) -> QCoro::Task<GlTaslakKarari> {
                co_return GlTaslakKarari(k);
            }(karar);
        };
        QCOMPARE(bekle(p.taslakKarari()), ayrilir);
        // The result is read back from the server and not from the window: staying and keeping
        // both leave the shipment in "teklif", and only cancelling moves it to "iptal".
        const GlDetay detay = bekle(geliverIstemciProvider(*d.oturum).gonderi(id, false));
        QCOMPARE(detay.satir.grup, grup);
    }

    // Enter never buys, Escape never closes while sending.
    void onayTuslari() {
        DemoOturumu d;
        QVERIFY(d.kur());
        GlSorgu s;
        s.grup = QStringLiteral("teklif");
        GeliverIstemci &istemci = geliverIstemciProvider(*d.oturum);
        const GlSayfa sayfa = bekle(istemci.gonderiler(s));
        const GlDetay detay = bekle(istemci.gonderi(sayfa.satirlar.first().providerId, false));
        QWidget pencere;
        pencere.resize(1100, 700);
        pencere.show();
        auto *kutu = new GlSatinAlOnayi(*d.oturum,
                                        {.gonderiId = detay.satir.providerId,
                                         .teklif = detay.teklifler.first(),
                                         .alici = detay.satir.alici,
                                         .yer = detay.satir.sehir,
                                         .siparisRef = {}},
                                        &pencere);
        kutu->show();
        QTRY_VERIFY(!kutu->bakiyeMetni().startsWith(QStringLiteral("yükleniyor")));
        // Gives the approval and checks that the pay button is live before any key is sent. With a
        // disabled button the keys would do nothing anyway, and the test would pass without
        // showing that Enter is ignored.
        kutu->akis().onayla(true);
        QVERIFY(kutu->odeDugmesi()->eylemVar());
        for (QWidget *w : {static_cast<QWidget *>(kutu->odeDugmesi()),
                           static_cast<QWidget *>(kutu->onayKutusu()), static_cast<QWidget *>(kutu)}) {
            QTest::keyClick(w, Qt::Key_Return);
            QTest::keyClick(w, Qt::Key_Enter);
        }
        QTest::qWait(100);
        QCOMPARE(kutu->akis().deneme(), 0);
        QCOMPARE(kutu->akis().asama(), GlSatinAlmaAsamasi::bekliyor);
        // Not awaited on purpose: the flow must be in its sending state as soon as the call
        // returns, with closing refused and the cancel button without action. Once the answer
        // arrives the box can be closed again.
        kutu->akis().gonder();
        QVERIFY(!kutu->akis().kapatilabilir());
        QVERIFY(!kutu->vazgecDugmesi()->eylemVar());
        QTRY_COMPARE(kutu->akis().asama(), GlSatinAlmaAsamasi::basarili);
        QVERIFY(kutu->akis().kapatilabilir());
    }

    // A purchase of offer B answered with a lost reply (stored on the stand-in), then the box of
    // offer A for the same shipment: it checks B by itself, says B was bought, shows no balance
    // after paying A and pays nothing for A; the stand-in got one purchase, B's. Pictures of the box at both
    // window sizes.
    void baskaTeklifinAlimiGosterilir() {
        DemoOturumu d;
        QVERIFY(d.kur());
        GlSorgu s;
        s.grup = QStringLiteral("teklif");
        GeliverIstemci &istemci = geliverIstemciProvider(*d.oturum);
        const GlSayfa sayfa = bekle(istemci.gonderiler(s));
        std::optional<GlDetay> detay;
        // Two offers for the same shipment are needed, so the shipments are opened one after
        // another until one has them. The references a and b below point into detay, which must
        // not be reassigned after this loop.
        for (const GlSatir &r : sayfa.satirlar) {
            GlDetay g = bekle(istemci.gonderi(r.providerId, false));
            if (g.teklifler.size() >= 2) {
                detay = std::move(g);
                break;
            }
        }
        QVERIFY(detay);
        const auto kutu = [&](QWidget *ust, const GlTeklif &t) {
            return new GlSatinAlOnayi(*d.oturum,
                                      {.gonderiId = detay->satir.providerId,
                                       .teklif = t,
                                       .alici = detay->satir.alici,
                                       .yer = detay->satir.sehir,
                                       .siparisRef = {}},
                                      ust);
        };
        const GlTeklif &a = detay->teklifler.at(0);
        const GlTeklif &b = detay->teklifler.at(1);
        QString hata;
        QVERIFY2(d.sunucu.anahtarlar().guncelle(
                     Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/geliver/satin-al"}, {"kalan", 1}}, &hata),
                 qPrintable(hata));
        {
            // The inner scope destroys the first box and its window before the box for offer A
            // opens. The lost reply leaves the flow at belirsiz and not at a failure, because the
            // payment may have gone through.
            QWidget pencere;
            GlSatinAlOnayi *kb = kutu(&pencere, b);
            kb->akis().onayla(true);
            bekle(kb->akis().gonder());
            QCOMPARE(kb->akis().asama(), GlSatinAlmaAsamasi::belirsiz);
        }
        const auto satinAlmalar = [&d] {
            return std::count_if(d.istekler.cbegin(), d.istekler.cend(), [](const QString &i) {
                // Counts only POST entries that end in the purchase path itself, so a call to a
                // longer path below it is not taken for another payment.
                return i.startsWith(u"POST") && i.endsWith(u"/geliver/satin-al");
            });
        };
        QCOMPARE(satinAlmalar(), 1);
        QWidget pencere;
        pencere.resize(1100, 700);
        pencere.show();
        GlSatinAlOnayi *ka = kutu(&pencere, a);
        ka->show();
        QTRY_VERIFY(ka->akis().alinanBaskaTeklif().has_value());
        QCOMPARE(ka->akis().asama(), GlSatinAlmaAsamasi::basarili);
        QCOMPARE(ka->akis().alinanBaskaTeklif()->value("offer_id", ""), b.id.toStdString());
        QVERIFY(ka->durumBandi()->isVisible());
        QVERIFY(ka->durumBandi()->metin().contains(QStringLiteral("Bu teklif için ödeme yapılmadı")));
        // Nothing is paid for A: no balance after paying it is shown.
        QWidget *sonra = ka->findChild<QWidget *>(QStringLiteral("islemSonrasi"));
        QVERIFY(sonra);
        QVERIFY(!sonra->isVisible());
        for (const QSize boyut : {QSize(1100, 700), QSize(1400, 860)}) {
            pencere.resize(boyut);
            ka->move((boyut.width() - ka->width()) / 2, 40);
            QTest::qWait(50);
            // Pictures are written only when the environment variable names a folder; an ordinary
            // run leaves no files behind.
            if (const QByteArray yer = qgetenv("GL_RESIM_KLASORU"); !yer.isEmpty())
                pencere.grab().save(QString::fromLocal8Bit(yer) +
                                    QStringLiteral("/baska_teklif_%1.png").arg(boyut.width()));
        }
        // Approves and sends once more although the box already reports success for B. The count
        // must stay at 1: a finished flow sends no second purchase, even when asked directly.
        ka->akis().onayla(true);
        bekle(ka->akis().gonder());
        QCOMPARE(satinAlmalar(), 1);
    }

    // In the room the shell leaves a 1100×700 window (and a 1400×860 one) the shipments table
    // needs no sideways scroll: its last column, the print and open buttons, stays in view.
    void gonderiTablosuSigar_data() {
        QTest::addColumn<QSize>("boyut");
        // The sizes are what remains of the window after 216 px in width and 104 px in height:
        // 1100 - 216 = 884 and 700 - 104 = 596, likewise 1400 - 216 = 1184 and 860 - 104 = 756.
        QTest::newRow("1100×700") << QSize(884, 596);
        QTest::newRow("1400×860") << QSize(1184, 756);
    }
    void gonderiTablosuSigar() {
        QFETCH(QSize, boyut);
        DemoOturumu d;
        QVERIFY(d.kur());
        GeliverEkrani ekran(*d.oturum, GlSorgu{});
        ekran.resize(boyut);
        ekran.show();
        QVERIFY(bekleYuklendi(ekran.denetleyici()));
        QTest::qWait(50);
        DpxTablo *tablo = nullptr;
        // The screen may hold more than one table, so the visible one with rows is taken; an empty
        // or hidden table would say nothing about whether the columns fit.
        for (DpxTablo *t : ekran.findChildren<DpxTablo *>())
            if (t->isVisible() && t->model() && t->model()->rowCount() > 0)
                tablo = t;
        QVERIFY(tablo);
        QVERIFY2(
            tablo->enAzGenislik() <= tablo->viewport()->width(),
            qPrintable(QStringLiteral("%1 > %2").arg(tablo->enAzGenislik()).arg(tablo->viewport()->width())));
    }

    // An offer the balance does not cover, in the detail panel's room and the new shipment
    // window's: the company, both marks, the amount and "Bakiye Yükle" stand whole inside the card.
    void yetersizTeklifKartiSigar_data() {
        QTest::addColumn<int>("genislik");
        QTest::newRow("detay paneli") << 340;
        QTest::newRow("yeni gönderi") << 560;
    }
    void yetersizTeklifKartiSigar() {
        QFETCH(int, genislik);
        // The program's font and style (the last test of the class: the look stays for the rest).
        temayiUygula(*static_cast<QApplication *>(QCoreApplication::instance()));
        GlTeklif t;
        t.id = QStringLiteral("t1");
        t.saglayici = QStringLiteral("Yurtiçi Kargo");
        t.servis = QStringLiteral("Standart Teslimat");
        t.sure = QStringLiteral("1-3 iş günü");
        // The amounts agree with each other, 1040.46 + 208.09 = 1248.55, and the balance of 120
        // given below is short of the total, in line with bakiyeYeterli being false.
        t.kdvHaric = 1040.46;
        t.kdv = 208.09;
        t.toplam = 1248.55;
        t.enUcuz = true;
        t.bakiyeYeterli = false;
        QWidget kap;
        auto *d = new QVBoxLayout(&kap);
        d->setContentsMargins(0, 0, 0, 0);
        auto *kart = new GlTeklifKarti(
            t, GlBakiye{.tutar = 120}, true, [] {}, [] {});
        d->addWidget(kart);
        kap.resize(genislik, kap.sizeHint().height());
        kap.show();
        QTest::qWait(30);
        // The height depends on the width because texts wrap, so it is set again once the card has
        // been laid out at its final width. heightForWidth is not positive when the layout has no
        // such dependency, and then the current height stays.
        kap.resize(genislik, kap.heightForWidth(genislik) > 0 ? kap.heightForWidth(genislik) : kap.height());
        QTest::qWait(30);
        if (const QByteArray yer = qgetenv("GL_RESIM_KLASORU"); !yer.isEmpty())
            kap.grab().save(QString::fromLocal8Bit(yer) +
                            QStringLiteral("/yetersiz_teklif_%1.png").arg(genislik));
        QCOMPARE(kart->width(), genislik);
        const QRect ic = kart->rect();
        QStringList pilller;
        for (DpxPill *p : kart->findChildren<DpxPill *>()) {
            pilller << p->veri().metin;
            // Two separate conditions: a width of at least the size hint means the text is not
            // cut, and the rectangle mapped into the card means the mark does not stick out of it.
            // The amount and the button are held to the same pair.
            QVERIFY2(p->width() >= p->sizeHint().width(), qPrintable(p->veri().metin));
            QVERIFY(ic.contains(QRect(p->mapTo(kart, QPoint()), p->size())));
        }
        QCOMPARE(pilller, (QStringList{QStringLiteral("En Ucuz"), QStringLiteral("Bakiye Yetersiz")}));
        auto *tutar = kart->findChild<QLabel *>(QStringLiteral("tutar"));
        QVERIFY(tutar->width() >= tutar->sizeHint().width());
        QVERIFY(ic.contains(QRect(tutar->mapTo(kart, QPoint()), tutar->size())));
        DpxDugme *dugme = kart->dugme();
        QCOMPARE(dugme->etiket(), QStringLiteral("Bakiye Yükle"));
        QVERIFY(dugme->width() >= dugme->sizeHint().width());
        QVERIFY(ic.contains(QRect(dugme->mapTo(kart, QPoint()), dugme->size())));
    }
};

} // namespace tst_geliver_ekrani

#include "tests/destek/test_kaydi.h"
// The class name is qualified because the macro stands outside the namespace. The moc file is
// included after it because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(tst_geliver_ekrani::TstGeliverEkrani)
#include "tst_geliver_ekrani.moc"

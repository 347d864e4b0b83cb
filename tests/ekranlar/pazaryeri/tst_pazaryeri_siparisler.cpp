// The orders tab's controller on the scripted server: the request of each filter, the newest load
// winning, pages, the search pause, reloads, the keys; and the month summary's read.
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/pazaryeri/pzm_ana_ozet.h"
#include "app/ekranlar/pazaryeri/pzm_istemci.h"
#include "app/ekranlar/pazaryeri/pzm_sip_denetleyici.h"
#include "app/ekranlar/pazaryeri/pzm_sip_ozet.h"
#include "app/ekranlar/pazaryeri/pzm_sip_sutun.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/test_kaydi.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/yakalanan_hata.h"

#include <QSignalSpy>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_pazaryeri_siparisler {

namespace {

const QString kApi = QStringLiteral("/api/mobile");
// A fixed today makes the expected dates literal. The default window in the tests runs from
// 2025-02-13, 29 days back, to 2025-03-15, the day after today, so it covers 30 days with today
// included.
const QDate kBugun(2025, 3, 14);

// The path alone, without a query string. The answers are scripted per path, and the tests read
// the parameters from the received request.
QString sayfaYolu(const QString &kanal) {
    return kApi + QStringLiteral("/pazaryeri/") + kanal + QStringLiteral("/siparisler");
}

// A column store in memory.
class BellekDeposu : public PzmSutunDeposu {
public:
    QHash<QString, QStringList> degerler;
    // Counts the calls to yaz, so a test can tell that a change was refused and not merely stored
    // with the same value.
    int yazma = 0;
    // A key that was never stored gives nullopt, which differs from a stored empty list.
    std::optional<QStringList> oku(const QString &a) const override {
        if (!degerler.contains(a))
            return std::nullopt;
        return degerler.value(a);
    }
    void yaz(const QString &a, const QStringList &l) override {
        degerler[a] = l;
        ++yazma;
    }
};

// A page of orders "<prefix>-<n>": toplam in all, 100 a page.
Json sayfa(const QString &onek, int sayfaNo, int toplam, int ilk = -1) {
    Json items = Json::array();
    // Without ilk a page starts at its natural row, so page 2 starts at 100. An ilk of 95 shifts
    // the same page to rows 95 to 194, which makes it overlap the page before by five rows.
    const int bas = ilk >= 0 ? ilk : (sayfaNo - 1) * 100;
    // The end is cut at toplam: 3 orders in all give rows 0 to 2 on page 1. A start at or past
    // toplam gives an empty array.
    for (int i = bas; i < std::min(toplam, bas + 100); ++i)
        items.push_back(Json{{"siparis_no", QStringLiteral("%1-%2").arg(onek).arg(i).toStdString()},
                             {"tarih", "2025-03-10T10:00:00"}});
    // has_more is strict: with 250 orders page 1 gives 100 < 250, so more follow, while exactly
    // 100 orders would end on page 1. A shifted start counts too: 95 + 100 < 250 still promises
    // another page.
    return Json{
        {"success", true},
        {"data", {{"items", items}, {"total", toplam}, {"page", sayfaNo}, {"has_more", bas + 100 < toplam}}}};
}

QCoro::Task<> hemen(std::chrono::milliseconds) {
    co_return;
}

// One test's whole world. The order of the members matters: auth takes its address from sunucu,
// and ret and yetenek are put into auth's container, so each must come after what it uses. A
// controller works on that container and must go before the Ortam does, which is why the tests
// declare it after.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    // The container owns the object and the member is only a reference to it. It has to be in
    // place before a controller is built on the container.
    YetkiReddi &ret = auth.kapsayici.koy(std::make_unique<YetkiReddi>());
    PzmYetenekTazeleme &yetenek = auth.kapsayici.koy(std::make_unique<PzmYetenekTazeleme>());
    // Shared with the controller, so a test can fill the store before the start and read
    // afterwards what was written.
    std::shared_ptr<BellekDeposu> depo = std::make_shared<BellekDeposu>();

    std::unique_ptr<PzmSiparislerDenetleyici> denetleyici(const QString &kanal = QStringLiteral("trendyol"),
                                                          PzmSiparisSorgusu sorgu = {},
                                                          QString acilacak = {}) {
        PzmSiparislerAyari ayar;
        // Both clocks are pinned to kBugun, so the dates in a request do not depend on the day the
        // test runs.
        ayar.bugun = [] {
            return kBugun;
        };
        ayar.simdi = [] {
            return QDateTime(kBugun, QTime(12, 0));
        };
        ayar.bekle = hemen;
        ayar.depo = depo;
        return std::make_unique<PzmSiparislerDenetleyici>(
            auth.kapsayici, kanal, PzmIzinler{}, std::move(sorgu), std::move(acilacak), std::move(ayar));
    }
    // Pages of n orders, named after the request's status (or "x").
    void sayfalar(const QString &kanal, int n) {
        // The answer is computed for each request, so one registration serves every filter and
        // page of the channel. The status becomes the prefix of the order numbers, which lets a
        // test see from a row which query it came from. n is captured by value because the handler
        // outlives this call.
        sunucu.isle("GET", sayfaYolu(kanal), [n](const AlinanIstek &i) {
            const QString d = i.sorguDegeri(QStringLiteral("durum"));
            return Yanit::json(200, sayfa(d.isEmpty() ? QStringLiteral("x") : d,
                                          i.sorguDegeri(QStringLiteral("sayfa")).toInt(), n));
        });
    }
    // Waits until neither a first page nor a next page is loading, and gives false after 5
    // seconds. It is also true when nothing has started yet, so a load that begins later needs a
    // wait of its own first.
    bool yuklendi(const PzmSiparislerDenetleyici &d) {
        return kosulBekle([&] { return !d.yukleniyor() && !d.dahaYukleniyor(); }, 5000);
    }
};

} // namespace

// Each test slot builds its own Ortam, so no scripted answer, request count or stored column
// passes from one to the next. A slot with a matching _data slot runs once for each of its rows,
// each time with a fresh Ortam.
class TstPazaryeriSiparisler : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Route and filter changes → the parameters of the request, per channel.
    void istekParametreleri_data() {
        QTest::addColumn<QString>("kanal");
        QTest::addColumn<QString>("eylem");
        QTest::addColumn<QString>("beklenen"); // "key=value" pairs that must be there; "-key" must not
        // The route gives only the status and the invoice filter; the sort order, page, size and
        // the 30-day window are the defaults that go with them.
        QTest::newRow("rota trendyol son gün")
            << "trendyol"
            << "rota"
            << "durum=yeni fatura=son_gun sirala=tarih_azalan sayfa=1 adet=100 "
               "bas=2025-02-13 bit=2025-03-15";
        // The same route on another channel: rotadan gets the channel and leaves out the invoice
        // filter here, so the parameter must be absent, not empty.
        QTest::newRow("rota n11 son gün düşer") << "n11"
                                                << "rota"
                                                << "durum=yeni -fatura";
        // A chosen month replaces the default window. The end is the first day of the next month,
        // as bit is the day after the last one covered.
        QTest::newRow("ay seçildi") << "n11"
                                    << "ay"
                                    << "bas=2025-02-01 bit=2025-03-01";
        // The text is cut before it is trimmed: 2 spaces and 150 letters are cut to 100
        // characters, and trimming the 2 spaces for the request leaves 98 letters.
        QTest::newRow("arama kırpılır, kırpılan gider")
            << "pazarama"
            << "arama" << QStringLiteral("q=") + QString(98, u'a');
        QTest::newRow("bekleyen ve sıralama") << "hepsiburada"
                                              << "bekleyen"
                                              << "bekleyen=1 sirala=tutar_azalan";
        // All dates means that both bounds are left out of the request, not sent empty.
        QTest::newRow("tümü tarihsiz") << "pttavm"
                                       << "tumu"
                                       << "-bas -bit";
        // Clearing removes the status and the invoice filter that the route had set, but the
        // request still carries the default date window.
        QTest::newRow("temizle") << "trendyol"
                                 << "temizle"
                                 << "-durum -fatura -q bas=2025-02-13";
    }
    void istekParametreleri() {
        QFETCH(QString, kanal);
        QFETCH(QString, eylem);
        QFETCH(QString, beklenen);
        Ortam o;
        o.sayfalar(kanal, 3);
        // Every row starts from this route, so the clearing row has filters to remove and the
        // channel rows differ only in what the channel accepts.
        RotaParametreleri rota{{QStringLiteral("durum"), QStringLiteral("yeni")},
                               {QStringLiteral("fatura"), QStringLiteral("son_gun")}};
        auto d = o.denetleyici(kanal, PzmSiparisSorgusu::rotadan(rota, kanal));
        d->baslat();
        QVERIFY(o.yuklendi(*d));
        if (eylem != u"rota") {
            if (eylem == u"ay")
                d->ayDegisti(QStringLiteral("2025-02"));
            else if (eylem == u"arama") {
                // The returned text is what the field may keep: cut to 100 characters with its
                // leading spaces still there. Trimming applies to the request only.
                QCOMPARE(d->aramaDegisti(QStringLiteral("  ") + QString(150, u'a')).size(), 100);
                // The search is sent only after its pause. Without this wait the idle check below
                // would pass before the second request had begun.
                QVERIFY(kosulBekle([&] { return o.sunucu.istekSayisi() == 2; }, 3000));
            } else if (eylem == u"bekleyen")
                d->suz(d->sorgu().kopya({.sirala = QStringLiteral("tutar_azalan"), .bekleyen = true}));
            else if (eylem == u"tumu")
                d->suz(d->sorgu().kopya({.tarih = QStringLiteral("tumu")}));
            else if (eylem == u"temizle")
                d->suzgecleriTemizle();
            QVERIFY(o.yuklendi(*d));
            // The first load and exactly one more: a change of filter must not send twice.
            QCOMPARE(o.sunucu.istekSayisi(), 2);
        }
        const AlinanIstek son = o.sunucu.sonIstek();
        for (const QString &parca : beklenen.split(u' ', Qt::SkipEmptyParts)) {
            // A leading minus asks for absence. The check is for the key itself, since an empty
            // value would read the same as a missing one.
            if (parca.startsWith(u'-')) {
                QVERIFY2(!son.sorgu.hasQueryItem(parca.mid(1)), qPrintable(parca));
                continue;
            }
            // The value is everything after the first equals sign, so a value that holds one
            // itself stays whole.
            const QString ad = parca.section(u'=', 0, 0), deger = parca.section(u'=', 1);
            QCOMPARE(son.sorguDegeri(ad), deger);
        }
    }

    // An answer for an older query changes nothing; the newest load wins.
    void eskiYanit() {
        Ortam o;
        o.sunucu.isle("GET", sayfaYolu(QStringLiteral("trendyol")), [](const AlinanIstek &i) {
            const QString d = i.sorguDegeri(QStringLiteral("durum"));
            const Yanit y = Yanit::json(200, sayfa(d.isEmpty() ? QStringLiteral("x") : d, 1, 3));
            // Only "yeni" is held back for 400 ms, so the older request is answered after the
            // newer one.
            return d == u"yeni" ? y.gecikmeli(400) : y;
        });
        auto d = o.denetleyici();
        d->baslat();
        QVERIFY(o.yuklendi(*d));
        // The two changes follow each other without a return to the event loop, so the first load
        // is still open when the second replaces it.
        d->suz(d->sorgu().kopya({.durum = QStringLiteral("yeni")}));
        d->suz(d->sorgu().kopya({.durum = QStringLiteral("iptal")}));
        QVERIFY(o.yuklendi(*d));
        QCOMPARE(d->satirlar().first().siparisNo, QStringLiteral("iptal-0"));
        // The three are the first load, "yeni" and "iptal". This shows that the old request really
        // went out; otherwise the wait below would prove nothing.
        QVERIFY(o.sunucu.istekBekle(3, 2000));
        QTest::qWait(600); // the late answer of "yeni" arrives and is dropped
        QCOMPARE(d->satirlar().first().siparisNo, QStringLiteral("iptal-0"));
        QVERIFY(!d->yukleniyor());
    }

    // A failed next page keeps the rows and the more-pages flag; a page that repeats rows adds only
    // new ones; the cursor within the last five rows loads the next page.
    void sonrakiSayfa() {
        Ortam o;
        const QString yol = sayfaYolu(QStringLiteral("trendyol"));
        // The answers are used in order: a full first page, a failure for the next page, then page
        // 2 starting at row 95 instead of 100.
        o.sunucu.yanitla("GET", yol,
                         QList<Yanit>{Yanit::json(200, sayfa(QStringLiteral("x"), 1, 250)),
                                      Yanit::zarf(404, false, QStringLiteral("Yok")),
                                      Yanit::json(200, sayfa(QStringLiteral("x"), 2, 250, 95))});
        auto d = o.denetleyici();
        QSignalSpy bildirim(d.get(), &PzmSiparislerDenetleyici::bildir);
        d->baslat();
        QVERIFY(o.yuklendi(*d));
        QCOMPARE(d->satirlar().size(), 100);
        d->dahaYukle();
        QVERIFY(o.yuklendi(*d));
        QCOMPARE(d->satirlar().size(), 100);
        QVERIFY(d->dahaVar());
        QCOMPARE(bildirim.size(), 1);
        QCOMPARE(bildirim[0][0].toString(), QStringLiteral("Sonraki sayfa alınamadı"));
        // The cursor on the fifth-last row asks for the page again.
        for (int i = 0; i < 95; ++i)
            d->tus(Qt::Key_Down, {}, PzmSiparislerDenetleyici::Odak::liste);
        // The first press only places the cursor on row 0, so 95 presses end on row 94. With 100
        // rows that is just outside the last five, and no request may have gone yet.
        QCOMPARE(d->imlec(), 94);
        QCOMPARE(o.sunucu.istekSayisi(), 2);
        // Row 95 is the first of the last five. The earlier failure does not block this load, and
        // the same page is asked for again.
        d->tus(Qt::Key_Down, {}, PzmSiparislerDenetleyici::Odak::liste);
        QVERIFY(o.yuklendi(*d));
        QCOMPARE(o.sunucu.istekSayisi(), 3);
        // 100 rows on screen plus 100 received, less the 5 repeated ones, make 195.
        QCOMPARE(d->satirlar().size(), 195); // rows 95..99 came again
        QCOMPARE(d->satirlar().last().siparisNo, QStringLiteral("x-194"));
        // The failed try did not move the page number on; otherwise this would be 3 and a page of
        // orders would be skipped.
        QCOMPARE(d->sayfa(), 2);
    }

    // Typing and deleting within the pause sends nothing; typing and waiting sends once.
    void aramaBeklemesi() {
        Ortam o;
        o.sayfalar(QStringLiteral("trendyol"), 3);
        auto d = o.denetleyici();
        d->baslat();
        QVERIFY(o.yuklendi(*d));
        d->aramaDegisti(QStringLiteral("a"));
        d->aramaDegisti(QStringLiteral("ab"));
        // The text is back at what the list already shows, so the pending search has nothing new
        // to ask.
        d->aramaDegisti(QString());
        QTest::qWait(PzmSiparislerDenetleyici::kAramaBeklemesi + 200);
        QCOMPARE(o.sunucu.istekSayisi(), 1);
        d->aramaDegisti(QStringLiteral("a"));
        d->aramaDegisti(QStringLiteral("ab "));
        QVERIFY(o.sunucu.istekBekle(2, 2000));
        // One more full pause after the request has arrived, to catch a second send for the
        // earlier "a".
        QTest::qWait(PzmSiparislerDenetleyici::kAramaBeklemesi);
        QCOMPARE(o.sunucu.istekSayisi(), 2);
        QCOMPARE(o.sunucu.sonIstek().sorguDegeri(QStringLiteral("q")), QStringLiteral("ab"));
    }

    // A silent reload keeps only listed selections, pulls the cursor onto the new last row, and a
    // failure with rows on screen keeps them with a toast; with none it is only the error.
    void sessizYenileme() {
        Ortam o;
        const QString yol = sayfaYolu(QStringLiteral("trendyol"));
        // Five rows, then three, then a failure. The loads at the end of the test need a failing
        // answer as well.
        o.sunucu.yanitla("GET", yol,
                         QList<Yanit>{Yanit::json(200, sayfa(QStringLiteral("x"), 1, 5)),
                                      Yanit::json(200, sayfa(QStringLiteral("x"), 1, 3)),
                                      Yanit::zarf(404, false, QStringLiteral("Yok"))});
        auto d = o.denetleyici();
        QSignalSpy bildirim(d.get(), &PzmSiparislerDenetleyici::bildir);
        d->baslat();
        QVERIFY(o.yuklendi(*d));
        d->secimDegis(QStringLiteral("x-1"));
        d->secimDegis(QStringLiteral("x-4"));
        // A step back without a cursor lands on the last row, here 4, which the next reload takes
        // away.
        d->imlecTasi(-1);
        QCOMPARE(d->imlec(), 4);
        pzmTazele(o.auth.kapsayici);
        QVERIFY(kosulBekle([&] { return d->satirlar().size() == 3; }, 3000));
        // Only x-0 to x-2 are left, so x-4 drops out of the selection and the cursor goes from 4
        // to 2.
        QCOMPARE(d->secim(), QList<QString>{QStringLiteral("x-1")});
        QCOMPARE(d->imlec(), 2);
        pzmTazele(o.auth.kapsayici);
        QVERIFY(kosulBekle([&] { return bildirim.size() == 1; }, 3000));
        QCOMPARE(bildirim[0][0].toString(), QStringLiteral("Liste yenilenemedi"));
        QCOMPARE(d->satirlar().size(), 3);
        // The error is kept beside the rows, so the toast is not the only trace of the failed
        // reload.
        QVERIFY(d->hata());
        // With nothing on screen the failure is the state card's, not a toast.
        d->suz(d->sorgu().kopya({.durum = QStringLiteral("iade")}));
        QVERIFY(o.yuklendi(*d));
        // A new filter does not keep the old rows when its load fails, unlike a silent reload, as
        // they would belong to another query.
        QVERIFY(d->satirlar().isEmpty());
        pzmTazele(o.auth.kapsayici);
        // Nothing visible is expected to change, so there is no condition to wait for; the fixed
        // wait gives the reload time to fail.
        QTest::qWait(300);
        QVERIFY(o.yuklendi(*d));
        QCOMPARE(bildirim.size(), 1);
        QVERIFY(d->hata());
    }

    // The keys: focus place, selection, width and open order → effect.
    void tuslar_data() {
        QTest::addColumn<int>("tus");
        QTest::addColumn<int>("mod");
        QTest::addColumn<int>("odak");
        QTest::addColumn<bool>("secimVar");
        QTest::addColumn<bool>("dar");
        QTest::addColumn<int>("imlec");
        QTest::addColumn<bool>("islendi");
        QTest::addColumn<QString>("sonuc"); // imlec:N secim:N acik:NO|- odak:ara|liste|detay|-
        using O = PzmSiparislerDenetleyici::Odak;
        const int ctrl = int(Qt::ControlModifier);
        QTest::newRow("ctrl+f her yerde") << int(Qt::Key_F) << ctrl << int(O::detay) << false << false << -1
                                          << true << "imlec:-1 secim:0 acik:x-1 odak:ara";
        QTest::newRow("aşağı imleçsiz ilk") << int(Qt::Key_Down) << 0 << int(O::liste) << false << false << -1
                                            << true << "imlec:0 secim:0 acik:x-1 odak:-";
        QTest::newRow("yukarı imleçsiz son") << int(Qt::Key_Up) << 0 << int(O::kok) << false << false << -1
                                             << true << "imlec:4 secim:0 acik:x-1 odak:-";
        // The cursor stops at the first row and does not wrap to the last, yet the key counts as
        // handled.
        QTest::newRow("yukarı ilkte kalır") << int(Qt::Key_Up) << 0 << int(O::liste) << false << false << 0
                                            << true << "imlec:0 secim:0 acik:x-1 odak:-";
        // In a text field the arrow is reported as not handled, so the field can use it.
        QTest::newRow("aşağı aramada alanın") << int(Qt::Key_Down) << 0 << int(O::metin) << false << false
                                              << -1 << false << "imlec:-1 secim:0 acik:x-1 odak:-";
        QTest::newRow("boşluk imleçte seçer") << int(Qt::Key_Space) << 0 << int(O::liste) << false << false
                                              << 2 << true << "imlec:2 secim:1 acik:x-1 odak:-";
        QTest::newRow("boşluk imleçsiz geçer") << int(Qt::Key_Space) << 0 << int(O::liste) << false << false
                                               << -1 << false << "imlec:-1 secim:0 acik:x-1 odak:-";
        QTest::newRow("enter imleci açar") << int(Qt::Key_Return) << 0 << int(O::liste) << false << false << 3
                                           << true << "imlec:3 secim:0 acik:x-3 odak:detay";
        QTest::newRow("enter imleçsiz açığa") << int(Qt::Key_Enter) << 0 << int(O::kok) << false << false
                                              << -1 << true << "imlec:-1 secim:0 acik:x-1 odak:detay";
        // Escape undoes one thing at a time. Here both a selection and a narrow open order are
        // present, and only the selection goes; the next row shows the order closing once nothing
        // is selected.
        QTest::newRow("esc seçimi boşaltır") << int(Qt::Key_Escape) << 0 << int(O::liste) << true << true
                                             << -1 << true << "imlec:-1 secim:0 acik:x-1 odak:-";
        QTest::newRow("esc dar açığı kapatır") << int(Qt::Key_Escape) << 0 << int(O::liste) << false << true
                                               << -1 << true << "imlec:-1 secim:0 acik:- odak:liste";
        QTest::newRow("esc geniş metinde listeye")
            << int(Qt::Key_Escape) << 0 << int(O::metin) << false << false << -1 << true
            << "imlec:-1 secim:0 acik:x-1 odak:liste";
        // With nothing left to undo the key is not handled, so it can pass on to others.
        QTest::newRow("esc geniş listede geçer")
            << int(Qt::Key_Escape) << 0 << int(O::liste) << false << false << -1 << false
            << "imlec:-1 secim:0 acik:x-1 odak:-";
    }
    void tuslar() {
        QFETCH(int, tus);
        QFETCH(int, mod);
        QFETCH(int, odak);
        QFETCH(bool, secimVar);
        QFETCH(bool, dar);
        QFETCH(int, imlec);
        QFETCH(bool, islendi);
        QFETCH(QString, sonuc);
        Ortam o;
        o.sayfalar(QStringLiteral("trendyol"), 5);
        auto d = o.denetleyici(QStringLiteral("trendyol"), {}, QStringLiteral("x-1"));
        d->baslat();
        QVERIFY(o.yuklendi(*d));
        d->genislikAyarla(dar ? 1000 : 1400);
        QCOMPARE(d->dar(), dar);
        if (secimVar)
            d->secimDegis(QStringLiteral("x-0"));
        // The first step goes from no cursor to row 0, so row 3 takes four steps and -1 takes
        // none.
        for (int i = 0; i <= imlec; ++i)
            d->imlecTasi(+1);
        QString istenen = QStringLiteral("-");
        // Connected only after the load and the set-up, so just the focus asked for by the key
        // under test is recorded; "-" means none was asked for.
        connect(d.get(), &PzmSiparislerDenetleyici::odakIste, this,
                [&](PzmSiparislerDenetleyici::OdakIstegi y) {
                    istenen = y == PzmSiparislerDenetleyici::OdakIstegi::ara     ? QStringLiteral("ara")
                              : y == PzmSiparislerDenetleyici::OdakIstegi::liste ? QStringLiteral("liste")
                                                                                 : QStringLiteral("detay");
                });
        // The state is read right after the key, before the cursor's pause can open another order.
        // That is why the rows with a cursor on 0 or 2 still expect x-1 open, while Enter opens
        // x-3 without waiting.
        QCOMPARE(d->tus(tus, Qt::KeyboardModifiers(mod), PzmSiparislerDenetleyici::Odak(odak)), islendi);
        const QString gorulen = QStringLiteral("imlec:%1 secim:%2 acik:%3 odak:%4")
                                    .arg(d->imlec())
                                    .arg(d->secim().size())
                                    .arg(d->acik().value_or(QStringLiteral("-")), istenen);
        QCOMPARE(gorulen, sonuc);
    }

    // The cursor opens its order after the pause; the stored columns and view are read at start,
    // and a change is written.
    void imlecVeSutunlar() {
        Ortam o;
        o.sayfalar(QStringLiteral("n11"), 5);
        // "x" is not a known column and must be dropped on reading. The view lies in the same
        // store under a key of its own, beside the channel's.
        o.depo->degerler[QStringLiteral("n11")] = {QStringLiteral("tutar"), QStringLiteral("x")};
        o.depo->degerler[PzmSutunDeposu::kGorunumAnahtari] = {QStringLiteral("kompakt")};
        auto d = o.denetleyici(QStringLiteral("n11"));
        QVERIFY(!d->acik());
        d->baslat();
        QCOMPARE(d->sutunlar(), QStringList{QStringLiteral("tutar")});
        QCOMPARE(d->gorunum(), QStringLiteral("kompakt"));
        QVERIFY(o.yuklendi(*d));
        d->imlecTasi(+1);
        d->imlecTasi(+1);
        // The second step comes within the pause, so x-0 is passed over and only x-1, where the
        // cursor rests, gets opened.
        QVERIFY(!d->acik());
        QVERIFY(kosulBekle([&] { return d->acik().has_value(); }, 1000));
        QCOMPARE(*d->acik(), QStringLiteral("x-1"));
        // An empty choice is refused and not written, so the table cannot be stored without
        // columns.
        d->sutunlarDegisti({});
        QCOMPARE(o.depo->yazma, 0);
        d->sutunlarDegisti({QStringLiteral("durum"), QStringLiteral("tutar")});
        d->gorunumDegis(QStringLiteral("web"));
        QCOMPARE(o.depo->degerler[QStringLiteral("n11")], (QStringList{"durum", "tutar"}));
        QCOMPARE(o.depo->degerler[PzmSutunDeposu::kGorunumAnahtari], QStringList{QStringLiteral("web")});
    }

    // The summary read: a failing status is a failure even without "success"; its message shows.
    void ozetOkuma_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<QString>("hata"); // empty: a summary
        // The body looks like a plain summary with no failure flag, so the status alone must
        // decide. Without a message the general text is shown.
        QTest::newRow("400 success yok")
            << 400 << QByteArray(R"({"sayim":{"toplam_siparis":0}})") << "Özet alınamadı.";
        QTest::newRow("422 mesajlı") << 422 << QByteArray(R"({"message":"Ay geçersiz"})") << "Ay geçersiz";
        QTest::newRow("200 success false")
            << 200 << QByteArray(R"({"success":false,"message":"Kapalı"})") << "Kapalı";
        // A good status with a body that is not JSON is a failure too, with the general text.
        QTest::newRow("200 html") << 200 << QByteArray("<html/>") << "Özet alınamadı.";
        QTest::newRow("200 data") << 200
                                  << QByteArray(R"({"success":true,"data":{"sayim":{"toplam_siparis":7}}})")
                                  << "";
        // The summary is accepted bare as well as wrapped in "data"; both rows must give the same
        // count of 7.
        QTest::newRow("200 düz") << 200 << QByteArray(R"({"sayim":{"toplam_siparis":7}})") << "";
    }
    void ozetOkuma() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(QString, hata);
        Ortam o;
        o.sunucu.yanitla("GET", kApi + QStringLiteral("/pazaryeri/trendyol/siparis-ozeti"), durum, govde);
        PzmIstemci &c = pzmIstemciProvider(o.auth.kapsayici);
        const PzmOzetSorgusu s{QStringLiteral("trendyol"), QStringLiteral("2025-03"), QStringLiteral("ali"),
                               QStringLiteral("teslim")};
        auto gorev = c.siparisOzeti(s);
        std::exception_ptr hataPtr;
        std::optional<PzmSiparisOzeti> z;
        // The failure is kept as a pointer because pzmOzetHata takes one, and so that the
        // request's parameters are checked for failing rows too.
        try {
            z = bekle(std::move(gorev));
        } catch (...) {
            hataPtr = std::current_exception();
        }
        const AlinanIstek i = o.sunucu.sonIstek();
        QCOMPARE(i.sorguDegeri(QStringLiteral("ay")), QStringLiteral("2025-03"));
        QCOMPARE(i.sorguDegeri(QStringLiteral("q")), QStringLiteral("ali"));
        QCOMPARE(i.sorguDegeri(QStringLiteral("durum")), QStringLiteral("teslim"));
        if (hata.isEmpty()) {
            QVERIFY(z);
            QCOMPARE(PzmSiparisOzeti::sayi(z->sayim, "toplam_siparis"), 7);
        } else {
            QVERIFY(hataPtr);
            QCOMPARE(pzmOzetHata(hataPtr), hata);
        }
    }
};

} // namespace tst_pazaryeri_siparisler

// The moc file has to be included below because the class with Q_OBJECT is defined in this source
// file and not in a header.
QTEST_MAIN(tst_pazaryeri_siparisler::TstPazaryeriSiparisler)
#include "tst_pazaryeri_siparisler.moc"

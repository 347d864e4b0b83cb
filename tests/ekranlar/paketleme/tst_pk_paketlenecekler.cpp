// The to-be-packed card on the scripted server (when it loads, what a failure shows, the busy
// rule of a row click, the rows' pictures and pills) and the open package's repeat-customer badge.
#include "app/ekranlar/ortak/tekrar_musteri.h"
#include "app/ekranlar/paketleme/paketleme_istemci.h"
#include "app/ekranlar/paketleme/pk_paketlenecekler.h"
#include "app/ekranlar/paketleme/pk_parcalar.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_pill.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/meta_tipleri.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/tiklama.h"

#include <QLabel>
#include <QToolButton>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_pk_paketlenecekler {

namespace {

// Full paths as the server sees them, with the /api/mobile base that Ortam gives to the auth
// environment. A change of the base there needs the same change here.
const QString kListe = QStringLiteral("/api/mobile/paketleme/paketlenecekler");
const QString kGecmis = QStringLiteral("/api/mobile/paketleme/musteri-gecmisi");

// Builds one order row for the server's list. The fields of ek are written last, so they can
// replace the basic ones as well as add to them.
Json oge(const char *no, Json ek = Json::object()) {
    Json o{{"pazaryeri", "trendyol"}, {"kanal_adi", "Trendyol"}, {"siparis_no", no}, {"alici", "Ayşe"}};
    for (auto it = ek.begin(); it != ek.end(); ++it)
        o[it.key()] = it.value();
    return o;
}

// One scripted server, a client bound to it and the card. The order of the members matters: auth
// needs the server's address and istemci needs auth's client, and kart comes last so that it is
// destroyed first, while the things it uses still exist. The card's callback holds this, so an
// Ortam must not be copied or moved once ac() has run.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    PaketlemeIstemci istemci{*auth.client};
    QStringList secilen;
    std::unique_ptr<PaketleneceklerKarti> kart;

    // Sets the server's answer for the list. A negative toplam stands for the number of rows;
    // another value lets the total differ from the rows, as with an empty list and a total of 5.
    void liste(Json ogeler, qint64 toplam = -1) {
        // The size must be read before ogeler is moved into the answer below.
        const qint64 t = toplam < 0 ? qint64(ogeler.size()) : toplam;
        sunucu.zarfYanitla("GET", kListe, 200, true, QString(),
                           {{"toplam", t}, {"ogeler", std::move(ogeler)}});
    }
    int istek() const { return sunucu.istekSayisi("GET", kListe); }
    // Shown, the first load answered.
    void ac() {
        kart = std::make_unique<PaketleneceklerKarti>(
            PaketleneceklerGirdisi{.oturum = auth.kapsayici,
                                   .istemci = istemci,
                                   .sec = [this](QString no) { secilen << no; },
                                   .aralik = std::chrono::hours(1)});
        kart->resize(420, 600);
        kart->show();
        beklet();
    }
    // Waits in the event loop until no load is running. If the time runs out, the macro leaves
    // only this function; the test is marked as failed, but its next lines still run.
    void beklet() { QTRY_VERIFY(!kart->yukleniyor()); }
    // Searches the children anew on each call, so it gives the rows as they are after the latest
    // load. Pointers from before a load should not be kept.
    QList<QWidget *> satirlar() const {
        return kart->findChildren<QWidget *>(QStringLiteral("pkPaketlenecek"));
    }
};

} // namespace

// Each test builds its own Ortam, so answers, request counts and chosen orders do not carry over.
// The usual course is to script an answer, open the card, act on it, wait with beklet() and then
// compare the server's request count or the card's children.
class TstPkPaketlenecekler : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function and each data row, which keeps debug output of
    // the logging categories off throughout.
    void init() { QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false")); }

    // A tick while a package is open sends nothing; its end, a new key and "Yenile" load; a
    // second load while one runs is not sent.
    void yuklemeKurallari() {
        Ortam o;
        o.liste(Json::array({oge("A1")}));
        o.ac();
        QCOMPARE(o.istek(), 1);
        QCOMPARE(o.kart->baslik(), QStringLiteral("Paketlenecekler · 1"));
        o.kart->anahtarAyarla(0);
        QCOMPARE(o.istek(), 1); // the first key is no change
        o.kart->mesgulAyarla(true);
        o.kart->tik();
        // That nothing was sent can only be seen by waiting: a wrongly sent request gets 50 ms to
        // reach the server before the count is compared.
        QTest::qWait(50);
        QCOMPARE(o.istek(), 1);
        // Leaving the busy state loads by itself, with no tick needed, which makes the second
        // request.
        o.kart->mesgulAyarla(false);
        o.beklet();
        QCOMPARE(o.istek(), 2);
        o.kart->tik();
        o.beklet();
        QCOMPARE(o.istek(), 3);
        // The value is 218, and what matters is only that it differs from the 0 set before.
        o.kart->anahtarAyarla(31 * 7 + 1);
        o.beklet();
        QCOMPARE(o.istek(), 4);
        // The delay of 150 ms keeps the load running while the calls below try to start another
        // one.
        o.sunucu.yanitla(
            "GET", kListe,
            Yanit::zarf(200, true, QString(), {{"toplam", 0}, {"ogeler", Json::array()}}).gecikmeli(150));
        // The card is made busy again to show that the refresh button loads even then, unlike a
        // tick.
        o.kart->mesgulAyarla(true);
        QVERIFY(tiklandi(o.kart->findChild<QToolButton *>(QStringLiteral("pkPaketlenecekYenile"))));
        QVERIFY(o.kart->yukleniyor());
        // Neither this call nor the tick may send anything, because the button's load is still
        // waiting for its answer. One request in all is added, from 4 to 5.
        o.kart->yukle();
        o.kart->tik();
        o.beklet();
        QCOMPARE(o.istek(), 5);
    }

    // The first failure shows its text in red; a later one keeps the rows and shows nothing; the
    // next success clears it. An empty list with a total shows the empty block and the total.
    void hatalarVeBosListe() {
        Ortam o;
        o.sunucu.zarfYanitla("GET", kListe, 500, false, QStringLiteral("Veritabanı meşgul"), Json());
        o.ac();
        // The label is found by its object name and exists only while there is an error to show;
        // further down it must be gone from the children, not just hidden.
        QLabel *hata = o.kart->findChild<QLabel *>(QStringLiteral("pkPaketlenecekHata"));
        QVERIFY(hata);
        QVERIFY(hata->text().contains(QStringLiteral("Veritabanı meşgul")));
        o.liste(Json::array({oge("A1"), oge("A2")}));
        o.kart->yukle();
        o.beklet();
        QCOMPARE(o.satirlar().size(), 2);
        o.sunucu.zarfYanitla("GET", kListe, 500, false, QStringLiteral("Veritabanı meşgul"), Json());
        o.kart->yukle();
        o.beklet();
        // The card still knows about the later failure through hata(), but with rows on screen it
        // makes no label for it.
        QVERIFY(!o.kart->hata().isEmpty());
        QCOMPARE(o.satirlar().size(), 2);
        QVERIFY(!o.kart->findChild<QLabel *>(QStringLiteral("pkPaketlenecekHata")));
        // No rows but a total of 5: the title takes the server's total and not the row count.
        o.liste(Json::array(), 5);
        o.kart->yukle();
        o.beklet();
        QVERIFY(o.kart->hata().isEmpty());
        QVERIFY(o.satirlar().isEmpty());
        QVERIFY(o.kart->findChild<DpxBos *>());
        QCOMPARE(o.kart->baslik(), QStringLiteral("Paketlenecekler · 5"));
    }

    // A row click chooses its order, but not while a package is open; the repeat badge is there
    // either way.
    void satirTiklamasi() {
        Ortam o;
        o.liste(Json::array({oge("A1", {{"tekrar_sayisi", 2}}), oge("A2")}));
        o.ac();
        QCOMPARE(o.satirlar().size(), 2);
        QVERIFY(tiklandi(o.satirlar()[1]));
        QCOMPARE(o.secilen, QStringList{QStringLiteral("A2")});
        o.kart->mesgulAyarla(true);
        // The click itself is still delivered to the row while the card is busy, so tiklandi is
        // true; only the callback is held back, and secilen keeps its one entry.
        QVERIFY(tiklandi(o.satirlar()[0]));
        QCOMPARE(o.secilen.size(), 1);
        auto *rozet = o.satirlar()[0]->findChild<TekrarMusteriRozeti *>();
        QVERIFY(rozet);
        QCOMPARE(rozet->metin(), TekrarMusteriRozeti::metin(2));
        // The second order has no tekrar_sayisi, which reads as 0, so no badge is made for it.
        QVERIFY(!o.satirlar()[1]->findChild<TekrarMusteriRozeti *>());
    }

    void satirGorunumu_data() {
        QTest::addColumn<Json>("ek");
        QTest::addColumn<QList<int>>("resimler");
        QTest::addColumn<QString>("fazla");
        // QFETCH finds a column by its name, so the spelling "pilller" must be the same here and
        // in satirGorunumu().
        QTest::addColumn<QStringList>("pilller");
        const Json r1 = Json::array({{{"url", ""}}});
        const Json r3 = Json::array({{{"url", ""}}, {{"url", ""}}, {{"url", ""}}});
        // Without a picture the row still has one picture place of the large size, 44 wide, as it
        // does with a single picture.
        QTest::newRow("resimsiz") << Json::object() << QList<int>{44} << QString() << QStringList{"Trendyol"};
        QTest::newRow("bir resim") << Json{{"gorseller", r1}} << QList<int>{44} << QString()
                                   << QStringList{"Trendyol"};
        // With several pictures each is 28 wide. The order has 5 items and 3 are shown, so the
        // label reads 5 - 3 = "+2".
        QTest::newRow("üç resim beş kalem") << Json{{"gorseller", r3}, {"kalem_sayisi", 5}}
                                            << QList<int>{28, 28, 28} << "+2" << QStringList{"Trendyol"};
        // Fewer items than pictures would give a negative rest, so no label is shown.
        QTest::newRow("üç resim iki kalem") << Json{{"gorseller", r3}, {"kalem_sayisi", 2}}
                                            << QList<int>{28, 28, 28} << QString() << QStringList{"Trendyol"};
        // Pins the order of the pills as well as their texts: channel, abroad with the country,
        // gift, then the packing state.
        QTest::newRow("yurt dışı yarım hediye")
            << Json{{"yurt_disi", true},
                    {"yurt_disi_ulke", "Almanya"},
                    {"paketleme", "devam"},
                    {"hediye_paketi", 1}}
            << QList<int>{44} << QString()
            << QStringList{"Trendyol", "YURT DIŞI · Almanya", "HEDİYE", "YARIM"};
        // Without a country the separator goes too, and the pill is just "YURT DIŞI".
        QTest::newRow("sorunlu, ülkesiz")
            << Json{{"yurt_disi", "1"}, {"paketleme", "sorunlu"}} << QList<int>{44} << QString()
            << QStringList{"Trendyol", "YURT DIŞI", "SORUNLU"};
    }
    void satirGorunumu() {
        QFETCH(Json, ek);
        QFETCH(QList<int>, resimler);
        QFETCH(QString, fazla);
        QFETCH(QStringList, pilller);
        Ortam o;
        o.liste(Json::array({oge("A1", ek)}));
        o.ac();
        QCOMPARE(o.satirlar().size(), 1);
        QWidget *s = o.satirlar()[0];
        // Widths are collected in the order findChildren returns them, so the number of pictures
        // and their sizes are checked in one comparison.
        QList<int> boyutlar;
        for (const PkKucukGorsel *g : s->findChildren<PkKucukGorsel *>())
            boyutlar << g->width();
        QCOMPARE(boyutlar, resimler);
        const QLabel *f = s->findChild<QLabel *>(QStringLiteral("pkFazlaKalem"));
        // A missing label reads as an empty text, which is how the table states that there is
        // none.
        QCOMPARE(f ? f->text() : QString(), fazla);
        QStringList metinler;
        for (const DpxPill *p : s->findChildren<DpxPill *>())
            metinler << p->veri().metin;
        QCOMPARE(metinler, pilller);
    }

    void kanalVeKargo_data() {
        QTest::addColumn<QString>("girdi");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("trendyol") << "trendyol"
                                  << "#f27a1a";
        // The colour lookup depends on case: "Trendyol" gets the same grey as an unknown channel,
        // so callers must pass the lower-case key.
        QTest::newRow("büyük harf") << "Trendyol"
                                    << "#475569";
        QTest::newRow("bilinmeyen") << "amazon"
                                    << "#475569";
        QTest::newRow("idefix") << "idefix"
                                << "#e11d48";
        // The prefix "k:" sends the row to the carrier's short name instead of the colour. A
        // closing "Marketplace" is removed in any case, with the blanks before it; in the next row
        // the word stands at the front and stays.
        QTest::newRow("kargo sonu") << "k:Trendyol Express  MARKETPLACE"
                                    << "Trendyol Express";
        QTest::newRow("kargo içinde") << "k:Marketplace Kargo"
                                      << "Marketplace Kargo";
    }
    void kanalVeKargo() {
        QFETCH(QString, girdi);
        if (girdi.startsWith(QLatin1String("k:")))
            QTEST(pkKargoKisaAdi(girdi.mid(2)), "beklenen");
        else
            QTEST(pkKanalRengi(girdi).name(), "beklenen");
    }

    // The badge shows only an open history with earlier orders; a failure shows nothing; another
    // order forgets the old history at once, and a late answer for it is dropped.
    void okutulanRozet_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<Json>("veri");
        QTest::addColumn<bool>("rozet");
        QTest::newRow("iki önceki") << 200 << Json{{"acik", true}, {"toplam", 2}} << true;
        QTest::newRow("kapalı") << 200 << Json{{"acik", false}, {"toplam", 2}} << false;
        QTest::newRow("sıfır") << 200 << Json{{"acik", true}, {"toplam", 0}} << false;
        QTest::newRow("hata") << 500 << Json() << false;
    }
    void okutulanRozet() {
        QFETCH(int, durum);
        QFETCH(Json, veri);
        QFETCH(bool, rozet);
        Ortam o;
        o.sunucu.zarfYanitla("GET", kGecmis, durum, durum == 200, QString(), veri);
        OkutulanTekrarRozeti r(o.istemci, QStringLiteral("trendyol"), QStringLiteral("A1"));
        r.show();
        // Waits until the request has reached the server, not until its answer has been handled.
        // As three of the four rows end with nothing shown, there is no visible change to wait
        // for, hence the fixed 30 ms that follow.
        QTRY_COMPARE(o.sunucu.istekSayisi("GET", kGecmis), 1);
        QTest::qWait(30);
        QCOMPARE(r.rozetVar(), rozet);
        QCOMPARE(o.sunucu.sonIstek().sorguDegeri(QStringLiteral("siparis_no")), QStringLiteral("A1"));
        // Only the row with a badge goes on to the change of order.
        if (!rozet)
            return;
        QCOMPARE(r.findChild<TekrarMusteriRozeti *>()->metin(), TekrarMusteriRozeti::metin(2));
        // The answer is held back for 100 ms so that the order can be changed again while the
        // first request is still open.
        o.sunucu.yanitla("GET", kGecmis,
                         Yanit::zarf(200, true, QString(), {{"acik", true}, {"toplam", 4}}).gecikmeli(100));
        r.siparisAyarla(QStringLiteral("n11"), QStringLiteral("B2"));
        // Checked with no return to the event loop, so the old badge has to be gone within
        // siparisAyarla itself and not when the new answer comes.
        QVERIFY(!r.rozetVar());
        // B3 is set while the answer for B2 is still on its way. Both requests reach the server,
        // which with the one for A1 makes three.
        r.siparisAyarla(QStringLiteral("n11"), QStringLiteral("B3"));
        QTRY_VERIFY(r.rozetVar());
        QCOMPARE(o.sunucu.istekSayisi("GET", kGecmis), 3);
        QCOMPARE(o.sunucu.sonIstek().sorguDegeri(QStringLiteral("siparis_no")), QStringLiteral("B3"));
        // 150 ms are longer than the 100 ms delay, so the answer for B2 has had time to arrive
        // before the history is read a last time.
        QTest::qWait(150);
        QCOMPARE(r.gecmis()->toplam, qint64(4));
    }
};

} // namespace tst_pk_paketlenecekler

#include "tests/destek/test_kaydi.h"
// The card and the badge are widgets, so this class needs the main that creates a GUI application,
// not the guiless one.
QTEST_MAIN(tst_pk_paketlenecekler::TstPkPaketlenecekler)
#include "tst_pk_paketlenecekler.moc"

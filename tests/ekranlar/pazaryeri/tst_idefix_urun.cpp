// The idefix products tab without a window, on the scripted server: each write's path and body,
// the outcome table of the channel screens for a plain write and for a price write on the
// uncertain-write flow, the busy flag, the reload after a success only, the page query and the
// latest read; and the rows' badges and buttons, the price window's checks and the paging text.
#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/ekranlar/ortak/yazma_akisi_temeli.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_gunluk_grafik.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_urun_denetleyici.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_urun_sekmesi.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_urun_veri.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/ayrilma_sorusu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"

#include <QPainter>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

// QTest columns hold their values in a QVariant, so the outcome enum must be a known metatype
// before sonucTablosu_data declares a column of it. The macro has to stand at global scope, which
// is why it comes before the test namespace opens.
Q_DECLARE_METATYPE(tarvix::KanalSonuc)

namespace tst_idefix_urun {

namespace {

// The auth environment is given the server address with this prefix, while the write paths in the
// controller's types leave it out. Scripted answers and request lookups therefore add it
// themselves; an answer registered without it would not match.
const QString kApi = QStringLiteral("/api/mobile");
const QString kUrunler = QStringLiteral("/kanal-idefix/urunler");

// Members are built in this order and torn down in reverse. auth needs the server's address and
// bekleyen needs the folder's path, so sunucu must stay above auth and klasor above bekleyen.
struct Ortam {
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    QTemporaryDir klasor;
    // The store of open writes gets its own temporary folder in each Ortam, so a write left open
    // by one test or data row is not found by the next.
    std::shared_ptr<BekleyenYazmalar> bekleyen =
        std::make_shared<BekleyenYazmalar>(QStringLiteral("pazaryeri"), 1, 1, klasor.path());
    // Takes the recorded requests for one path in order of arrival. The match is on the path
    // alone: the query is not part of it, so page reads with different filters count together, and
    // the method is not looked at either.
    QList<AlinanIstek> istekler(const QString &alt) const {
        QList<AlinanIstek> l;
        for (const AlinanIstek &i : sunucu.istekler())
            if (i.yol == kApi + alt)
                l << i;
        return l;
    }
    // One call is enough for a whole test, because the same answer serves the first load and the
    // reload after a successful write.
    void sayfa(const Json &veri) {
        sunucu.jsonYanitla("GET", kApi + kUrunler, 200, Json{{"success", true}, {"data", veri}});
    }
};

// The default row is matched to card 12 and is in the inventory. Barcode 8690001 and card 12
// return in the expected bodies below, so a change here has to be made there too.
Json satir(const char *barkod = "8690001", qint64 kart = 12) {
    return Json{{"barkod", barkod},          {"stok_kart_id", kart}, {"envanterde", true},
                {"baslik", "Termos 500 ml"}, {"fiyat", 99.9},        {"depo", 7}};
}

// The page holds one row whatever toplam says. That lets sonOkumaSayilir use toplam as a mark that
// tells which answer the controller kept.
Json sayfaVerisi(qint64 toplam = 1) {
    return Json{{"yazabilir", true}, {"satirlar", Json::array({satir()})},
                {"toplam", toplam},  {"adet", 50},
                {"sayfa", 1},        {"stok_gonder", true}};
}

IdfUrunSatiri ornek() {
    return IdfUrunSatiri::fromJson(satir());
}

} // namespace

namespace {

// The price window over ekran with a price of 46,81; kapandi once the opener has its answer.
QCoro::Task<> fiyatAc(QWidget *ekran, std::optional<IdfFiyat> *sonuc, bool *kapandi) {
    // The two pointers lead to locals of the calling test, which must outlive this coroutine.
    // kapandi is set after the result is stored, so a test that has seen it turn true can read
    // sonuc as final.
    QCoro::Task<std::optional<IdfFiyat>> t = idfFiyatPenceresi(ekran, QStringLiteral("Termos"), 46.81);
    *sonuc = co_await std::move(t);
    *kapandi = true;
}

} // namespace

// The class keeps no state of its own: each test builds its own environment or window. QtTest
// calls a slot ending in _data first and then runs the slot of the same name once for every row.
class TstIdefixUrun : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each action's path and body (every value a text), and a request id in the channel
    // screens' form on each of them.
    void yazimGovdeleri_data() {
        // yazim is an index into the yazimlar array in the test below. The rows and that array
        // must keep the same order, or a body is checked against another action.
        QTest::addColumn<int>("yazim");
        QTest::addColumn<QString>("yol");
        QTest::addColumn<QByteArray>("govde");
        QTest::addRow("eşle") << 0 << "/kanal-idefix/urun/esle"
                              << QByteArray(R"({"stok_ara":"STK-7","barkod":"8690001"})");
        // The row holds the card id as the number 12, but the body must carry it as the text "12".
        QTest::addRow("kaldır") << 1 << "/kanal-idefix/urun/esleme-kaldir"
                                << QByteArray(R"({"stok_kart_id":"12"})");
        QTest::addRow("onay") << 2 << "/kanal-idefix/urun/eslesme-karari"
                              << QByteArray(R"({"barkod":"8690001","karar":"onay"})");
        QTest::addRow("red") << 3 << "/kanal-idefix/urun/eslesme-karari"
                             << QByteArray(R"({"barkod":"8690001","karar":"red"})");
        QTest::addRow("satışa aç") << 4 << "/kanal-idefix/urun/satis"
                                   << QByteArray(R"({"stok_kart_id":"12","durum":"1"})");
        QTest::addRow("satışa kapat")
            << 5 << "/kanal-idefix/urun/satis" << QByteArray(R"({"stok_kart_id":"12","durum":"0"})");
        // Without a list price the key is left out altogether. The price 12.5 goes out with a
        // point and two decimals, as "12.50".
        QTest::addRow("fiyat") << 6 << "/kanal-idefix/urun/fiyat"
                               << QByteArray(R"({"stok_kart_id":"12","satis_fiyat":"12.50"})");
        // A list price of 0 is a value and not a missing one, so it is sent as "0.00". This row
        // and the one before it keep the two cases apart.
        QTest::addRow("fiyat ve liste")
            << 7 << "/kanal-idefix/urun/fiyat"
            << QByteArray(R"({"stok_kart_id":"12","satis_fiyat":"12.50","liste_fiyat":"0.00"})");
        QTest::addRow("stok aç") << 8 << "/kanal-idefix/stok/ayar" << QByteArray(R"({"stok_gonder":"1"})");
        QTest::addRow("stok durdur") << 9 << "/kanal-idefix/stok/ayar"
                                     << QByteArray(R"({"stok_gonder":"0"})");
        // The sync write has no fields, yet its body is still an empty JSON object that can be
        // parsed.
        QTest::addRow("senkron") << 10 << "/kanal-idefix/urun/senkron" << QByteArray("{}");
    }
    void yazimGovdeleri() {
        QFETCH(int, yazim);
        QFETCH(QString, yol);
        QFETCH(QByteArray, govde);
        const IdfUrunSatiri s = ornek();
        // The builders run in the order of the yazim column. The spaces around STK-7 show that the
        // match write trims the typed stock code, as the expected body has none.
        const IdfYazim yazimlar[] = {idfEsleYazimi(s, QStringLiteral("  STK-7 ")),
                                     idfKaldirYazimi(s),
                                     idfKararYazimi(s, true),
                                     idfKararYazimi(s, false),
                                     idfSatisYazimi(s, true),
                                     idfSatisYazimi(s, false),
                                     idfFiyatYazimi(s, {std::nullopt, 12.5}),
                                     idfFiyatYazimi(s, {0.0, 12.5}),
                                     idfStokAyarYazimi(true),
                                     idfStokAyarYazimi(false),
                                     idfSenkronYazimi()};
        Ortam o;
        o.sayfa(sayfaVerisi());
        // Only the path under test gets a scripted success, so a write sent to a different path
        // would not bring back this outcome.
        o.sunucu.zarfYanitla("POST", kApi + yol, 200, true, QStringLiteral("Tamam"));
        IdefixUrunDenetleyici d(o.auth.kapsayici, nullptr, o.bekleyen);
        QVERIFY(bekle(d.yukle()));
        const std::optional<KanalYazimSonucu> r = bekle(d.yaz(yazimlar[yazim]));
        // An empty optional means that the write was turned away before it was sent, as the busy
        // test below shows. It has to be ruled out before the result is read.
        QVERIFY(r);
        QVERIFY2(r->sonuc == KanalSonuc::tamam, qPrintable(r->metin));
        const QList<AlinanIstek> l = o.istekler(yol);
        QCOMPARE(l.size(), 1);
        // Both sides are compared as parsed JSON, so key order and spacing do not matter but types
        // do: the number 12 would not equal the text "12".
        QCOMPARE(l.front().json(), Json::parse(govde.toStdString()));
        // Only the prefix is fixed; the rest of the id differs from write to write.
        QVERIFY(QString::fromLatin1(l.front().baslik("X-Istek-Kimligi")).startsWith(u"pzm-"));
    }

    // The outcome table for a plain write and for a price write on the flow: a success reads the
    // page again and shows the server's text (or the fixed one); a refusal below 500 shows its
    // text; a lost answer, a 5xx or an unreadable 200 is open. Nothing but a success reads again,
    // and nothing is sent a second time.
    void sonucTablosu_data() {
        QTest::addColumn<bool>("fiyat");
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        // When dusur is set the server drops the connection instead of answering, and the status
        // and body columns of that row are not used.
        QTest::addColumn<bool>("dusur");
        QTest::addColumn<KanalSonuc>("sonuc");
        QTest::addColumn<QString>("metin");
        const QString belirsiz = IdefixUrunDenetleyici::kBelirsizMetin;
        // Both kinds of write must give the same outcome and text for the same answer. What sets
        // them apart is checked in the test body: only the price write stays in the list of open
        // writes.
        for (const bool fiyat : {false, true}) {
            const char *ad = fiyat ? "fiyat" : "eşle";
            QTest::addRow("%s başarı", ad)
                << fiyat << 200 << QByteArray(R"({"success":true,"message":"Eşlendi"})") << false
                << KanalSonuc::tamam << "Eşlendi";
            QTest::addRow("%s mesajsız başarı", ad) << fiyat << 200 << QByteArray(R"({"success":true})")
                                                    << false << KanalSonuc::tamam << "İşlem tamamlandı.";
            // The status alone does not make a success. A 200 whose body says success false is a
            // refusal, and the server's reason is shown.
            QTest::addRow("%s 200 ret", ad)
                << fiyat << 200 << QByteArray(R"({"success":false,"message":"Kart bulunamadı"})") << false
                << KanalSonuc::hata << "Kart bulunamadı";
            QTest::addRow("%s 422", ad)
                << fiyat << 422 << QByteArray(R"({"success":false,"message":"Geçersiz"})") << false
                << KanalSonuc::hata << "Geçersiz";
            // The body is readable and says success false, but the status decides here: after a
            // 5xx the write may or may not have been carried out, so it counts as uncertain and
            // not as refused.
            QTest::addRow("%s 502", ad) << fiyat << 502 << QByteArray(R"({"success":false})") << false
                                        << KanalSonuc::belirsiz << belirsiz;
            QTest::addRow("%s düştü", ad)
                << fiyat << 0 << QByteArray() << true << KanalSonuc::belirsiz << belirsiz;
            // A 200 with a page that is not JSON says nothing about the write itself, so it can be
            // taken neither as done nor as refused.
            QTest::addRow("%s okunamaz 200", ad)
                << fiyat << 200 << QByteArray("<html>ok</html>") << false << KanalSonuc::belirsiz << belirsiz;
        }
    }
    void sonucTablosu() {
        QFETCH(bool, fiyat);
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(bool, dusur);
        QFETCH(KanalSonuc, sonuc);
        QFETCH(QString, metin);
        Ortam o;
        o.sayfa(sayfaVerisi());
        const IdfYazim y = fiyat ? idfFiyatYazimi(ornek(), {std::nullopt, 10}) : idfEsleYazimi(ornek(), "K1");
        // The answer is registered under the path of the write itself, so the same lines serve
        // both the match write and the price write.
        o.sunucu.yanitla("POST", kApi + y.yol, dusur ? Yanit::dusur() : Yanit::ham(durum, govde));
        IdefixUrunDenetleyici d(o.auth.kapsayici, nullptr, o.bekleyen);
        QVERIFY(bekle(d.yukle()));
        const std::optional<KanalYazimSonucu> r = bekle(d.yaz(y));
        QVERIFY(r);
        QCOMPARE(r->sonuc, sonuc);
        QCOMPARE(r->metin, metin);
        // By the time the caller has the result the busy flag is down again, after failures as
        // well as after a success.
        QVERIFY(!d.mesgul());
        // The first read comes from yukle above; a success adds exactly one reload, which makes 2.
        // A refused or uncertain write leaves the count at 1.
        QCOMPARE(o.istekler(kUrunler).size(), sonuc == KanalSonuc::tamam ? 2 : 1);
        QCOMPARE(o.istekler(y.yol).size(), 1);
        // An uncertain price write is kept so that it can be sent again or settled later. An
        // uncertain match write leaves nothing behind, though its outcome and text are the same.
        QCOMPARE(d.acikYazimlar().size(), fiyat && sonuc == KanalSonuc::belirsiz ? 1 : 0);
    }

    // While a write runs a second one sends nothing; the busy flag stays through the reload.
    void mesgulIkinciyiEngeller() {
        Ortam o;
        o.sayfa(sayfaVerisi());
        // The delay of 300 ms keeps the first write in flight while the second one is tried.
        // Without it the first could already be over and the busy check would prove nothing.
        o.sunucu.yanitla("POST", kApi + QStringLiteral("/kanal-idefix/urun/satis"),
                         Yanit::zarf(200, true, QStringLiteral("Açıldı")).gecikmeli(300));
        IdefixUrunDenetleyici d(o.auth.kapsayici, nullptr, o.bekleyen);
        QVERIFY(bekle(d.yukle()));
        // The task starts to run when it is created, up to its first wait, so the flag is already
        // up on the next line. It must be kept in a variable, as its result is awaited further
        // down.
        QCoro::Task<std::optional<KanalYazimSonucu>> ilk = d.yaz(idfSatisYazimi(ornek(), true));
        QVERIFY(d.mesgul());
        const std::optional<KanalYazimSonucu> ikinci = bekle(d.yaz(idfKaldirYazimi(ornek())));
        // The second write comes back as an empty optional and not as an error, so a caller can
        // tell "not started" from "refused".
        QVERIFY(!ikinci);
        const std::optional<KanalYazimSonucu> s = bekle(std::move(ilk));
        QVERIFY(s && s->sonuc == KanalSonuc::tamam);
        QVERIFY(!d.mesgul());
        // The server's own record confirms that the second write was not merely left unreported
        // but did not go out.
        QCOMPARE(o.istekler(QStringLiteral("/kanal-idefix/urun/esleme-kaldir")).size(), 0);
        QCOMPARE(o.istekler(kUrunler).size(), 2);
    }

    // An open price write: a changed price for the same card waits and sends nothing; the same
    // price goes again only under the first id; another card's price is free.
    void aciktaDegisenBekler() {
        Ortam o;
        o.sayfa(sayfaVerisi());
        const QString yol = QStringLiteral("/kanal-idefix/urun/fiyat");
        // The answers are used up in order: the first send is lost, the second succeeds. The last
        // one then serves again for the third send at the end of the test.
        o.sunucu.yanitla("POST", kApi + yol,
                         QList<Yanit>{Yanit::dusur(), Yanit::zarf(200, true, QStringLiteral("Gönderildi"))});
        IdefixUrunDenetleyici d(o.auth.kapsayici, nullptr, o.bekleyen);
        QVERIFY(bekle(d.yukle()));
        const IdfUrunSatiri s = ornek();
        QCOMPARE(bekle(d.yaz(idfFiyatYazimi(s, {std::nullopt, 10})))->sonuc, KanalSonuc::belirsiz);
        const std::optional<KanalYazimSonucu> degisen = bekle(d.yaz(idfFiyatYazimi(s, {std::nullopt, 11})));
        QCOMPARE(degisen->sonuc, KanalSonuc::hata);
        // This text comes from the write flow and not from the server: the count of requests below
        // is still 1, so the new price did not leave the client.
        QCOMPARE(degisen->metin, YazmaAkisiTemeli::kSurenIslem);
        QCOMPARE(o.istekler(yol).size(), 1);
        QCOMPARE(d.acikYazimlar().size(), 1);
        // The open entry keeps the body as it was first sent, with the price 10.00. The attempt
        // with 11 must not replace it, since a repeat has to carry the same content.
        QCOMPARE(d.acikYazimlar().front().govde, (Json{{"stok_kart_id", "12"}, {"satis_fiyat", "10.00"}}));
        // The repeat names only the key of the open entry; the body and the id come from what was
        // stored and not from the screen.
        const std::optional<KanalYazimSonucu> ayni = bekle(d.ayniyiGonder(d.acikYazimlar().front().anahtar));
        QCOMPARE(ayni->sonuc, KanalSonuc::tamam);
        const QList<AlinanIstek> l = o.istekler(yol);
        QCOMPARE(l.size(), 2);
        // An equal id on both requests marks the second as a repeat of the first, not as another
        // price change. The bodies must be equal as well.
        QCOMPARE(l[0].baslik("X-Istek-Kimligi"), l[1].baslik("X-Istek-Kimligi"));
        QCOMPARE(l[0].json(), l[1].json());
        QVERIFY(d.acikYazimlar().isEmpty());
        // Settled: the next price is a new write under a new id.
        QCOMPARE(bekle(d.yaz(idfFiyatYazimi(s, {std::nullopt, 11})))->sonuc, KanalSonuc::tamam);
        // The price 11 that was held back earlier now goes through. It must not reuse the settled
        // id, or it would look like a repeat of the price 10.
        QVERIFY(o.istekler(yol).back().baslik("X-Istek-Kimligi") != l[0].baslik("X-Istek-Kimligi"));
    }

    // The user's word after reading the list again settles an open write without sending.
    void islendiSayilir() {
        Ortam o;
        o.sayfa(sayfaVerisi());
        // A 503 leaves the outcome uncertain. The stock setting write then stays in the open list
        // just as a price write does, so it runs on the same flow.
        o.sunucu.yanitla("POST", kApi + QStringLiteral("/kanal-idefix/stok/ayar"), Yanit::ham(503, "{}"));
        IdefixUrunDenetleyici d(o.auth.kapsayici, nullptr, o.bekleyen);
        QVERIFY(bekle(d.yukle()));
        QCOMPARE(bekle(d.yaz(idfStokAyarYazimi(false)))->sonuc, KanalSonuc::belirsiz);
        QCOMPARE(d.acikYazimlar().size(), 1);
        // islendiSay closes the entry on the user's word. The request count below stays at 1,
        // which shows that nothing was sent to the server for it.
        QVERIFY(bekle(d.islendiSay(d.acikYazimlar().front().anahtar)));
        QVERIFY(d.acikYazimlar().isEmpty());
        QCOMPARE(o.istekler(QStringLiteral("/kanal-idefix/stok/ayar")).size(), 1);
    }

    // The page's query: trimmed search only when it holds something, the filter only when set,
    // size and page always; a chip, the chosen one included, and a size go back to page 1.
    void sorgu() {
        Ortam o;
        o.sayfa(sayfaVerisi());
        IdefixUrunDenetleyici d(o.auth.kapsayici, nullptr, o.bekleyen);
        QVERIFY(bekle(d.yukle()));
        // The query of a fresh controller: size 50 and page 1, with no search and no filter key at
        // all.
        const AzSorgu ilk{{QStringLiteral("adet"), QStringLiteral("50")},
                          {QStringLiteral("sayfa"), QStringLiteral("1")}};
        QCOMPARE(d.sorgu(), ilk);
        // A search of nothing but spaces trims to empty and must leave no q key behind.
        d.aramaYaz(QStringLiteral("   "));
        QCOMPARE(d.sorgu(), ilk);
        // Page 3 is set first so that the filter's return to page 1 can be seen; from page 1 the
        // check would pass even without a reset.
        d.sayfaGit(3);
        d.filtreSec(QStringLiteral("esli"));
        QCOMPARE(d.sayfa(), 1);
        // 7 is not a size the list offers, so the call is ignored and 50 stays. The 200 chosen
        // next is accepted and appears in the final request.
        d.adetSec(7);
        QCOMPARE(d.adet(), 50);
        d.adetSec(200);
        d.aramaYaz(QStringLiteral(" termos "));
        // Typing does not load at once, so the test waits until the newest page request carries
        // the search. The text arrives without its spaces.
        QTRY_COMPARE(o.istekler(kUrunler).back().sorguDegeri(QStringLiteral("q")), QStringLiteral("termos"));
        // The remaining checks use this single request, which proves that filter, size, page and
        // search are sent together and not in separate reads.
        const AlinanIstek son = o.istekler(kUrunler).back();
        QCOMPARE(son.sorguDegeri(QStringLiteral("filtre")), QStringLiteral("esli"));
        QCOMPARE(son.sorguDegeri(QStringLiteral("adet")), QStringLiteral("200"));
        QCOMPARE(son.sorguDegeri(QStringLiteral("sayfa")), QStringLiteral("1"));
    }

    // Typing loads once after the pause; an older read answered last changes nothing; a failed
    // reload keeps the rows with its message.
    void sonOkumaSayilir() {
        Ortam o;
        // Answers go out in the order of the requests: total 1 at once, total 5 after 400 ms,
        // total 9 at once, then a 500. The total shows which answer the controller holds.
        o.sunucu.yanitla(
            "GET", kApi + kUrunler,
            QList<Yanit>{Yanit::json(200, Json{{"success", true}, {"data", sayfaVerisi(1)}}),
                         Yanit::json(200, Json{{"success", true}, {"data", sayfaVerisi(5)}}).gecikmeli(400),
                         Yanit::json(200, Json{{"success", true}, {"data", sayfaVerisi(9)}}),
                         Yanit::zarf(500, false, "Sunucu hatası")});
        IdefixUrunDenetleyici d(o.auth.kapsayici, nullptr, o.bekleyen);
        QVERIFY(bekle(d.yukle()));
        // Three quick changes of the text must end in one request, so the count goes from 1 to 2
        // and not to 4.
        for (const char *m : {"t", "te", "ter"})
            d.aramaYaz(QString::fromLatin1(m));
        QTRY_COMPARE(o.istekler(kUrunler).size(), 2);
        // This third read starts while the second still waits for its delayed answer, so the newer
        // answer with 9 arrives before the older one with 5.
        QVERIFY(bekle(d.yukle()));
        QCOMPARE(azI(azAlan(*d.veri(), "toplam")), qint64(9));
        // 600 ms is longer than the 400 ms delay, so the late answer has had time to arrive before
        // the total is read again. A shorter wait would pass without testing anything.
        QTest::qWait(600);
        QCOMPARE(azI(azAlan(*d.veri(), "toplam")), qint64(9));
        // The overtaken read must not leave the loading flag up either, although its answer was
        // thrown away.
        QVERIFY(!d.yukleniyor());
        QCOMPARE(o.istekler(kUrunler).size(), 3);
        QVERIFY(bekle(d.yukle()));
        QVERIFY(d.hata());
        // The failed read sets the error but does not empty the list, so the row from the last
        // good answer is still there.
        QCOMPARE(d.satirlar().size(), 1);
    }

    // What a row shows and offers, by its state.
    void satirDurumlari_data() {
        QTest::addColumn<QByteArray>("satir");
        QTest::addColumn<QStringList>("dugmeler");
        // In this column a dash stands for no badge at all; the test writes it when the badge
        // function returns nothing.
        QTest::addColumn<QString>("rozet");
        // A card id of "0" means unmatched, even as text, so the row offers only the match button.
        // The next row shows that "5" as text counts as matched.
        QTest::addRow("eşlenmemiş") << QByteArray(R"({"barkod":"B1","stok_kart_id":"0"})")
                                    << QStringList{"idf-esle-B1"} << "—";
        QTest::addRow("eşli, havuzda") << QByteArray(R"({"barkod":"B1","stok_kart_id":"5"})")
                                       << QStringList{"idf-kaldir-B1"} << "Bekliyor";
        QTest::addRow("havuz sorunu")
            << QByteArray(R"({"barkod":"B1","stok_kart_id":5,"havuz_durum":"missing_info"})")
            << QStringList{"idf-tekrar-B1", "idf-kaldir-B1"} << "Bekliyor";
        // An error text from the pool is enough to offer the retry button, even when no pool
        // status is given.
        QTest::addRow("havuz hatası")
            << QByteArray(R"({"barkod":"B1","stok_kart_id":5,"havuz_hata":"Görsel"})")
            << QStringList{"idf-tekrar-B1", "idf-kaldir-B1"} << "Bekliyor";
        QTest::addRow("satışta")
            << QByteArray(R"({"barkod":"B1","stok_kart_id":5,"envanterde":true,"son_durum":"tamam"})")
            << QStringList{"idf-fiyat-B1", "idf-kapat-B1", "idf-kaldir-B1"} << "Senkron";
        // A closed product stays in the inventory and keeps its price button; only the close
        // button gives way to the open button.
        QTest::addRow("kapalı")
            << QByteArray(
                   R"({"barkod":"B1","stok_kart_id":5,"envanterde":true,"satis_kapali":true,"son_durum":"fiyat_yok"})")
            << QStringList{"idf-fiyat-B1", "idf-ac-B1", "idf-kaldir-B1"} << "Fiyat yok";
        // With no card id the row counts as unmatched. The approve and reject buttons come before
        // the match button, and the badge follows son_durum even though no card is matched.
        QTest::addRow("onay bekleyen, eşlenmemiş")
            << QByteArray(R"({"barkod":"B1","havuz_durum":"waiting_vendor_approve","son_durum":"red"})")
            << QStringList{"idf-onay-B1", "idf-red-B1", "idf-esle-B1"} << "Reddedildi";
        // Only a real JSON true counts as being in the inventory. The text "true" does not, so the
        // price and sale buttons stay away.
        QTest::addRow("envanterde ama \"true\" metin")
            << QByteArray(R"({"barkod":"B1","stok_kart_id":5,"envanterde":"true"})")
            << QStringList{"idf-kaldir-B1"} << "Bekliyor";
        // A status with no known label is shown as the server sent it and is not hidden or
        // replaced by a default.
        QTest::addRow("bilinmeyen durum")
            << QByteArray(R"({"barkod":"B1","stok_kart_id":5,"son_durum":"kuyruk"})")
            << QStringList{"idf-kaldir-B1"} << "kuyruk";
    }
    void satirDurumlari() {
        QFETCH(QByteArray, satir);
        QFETCH(QStringList, dugmeler);
        QFETCH(QString, rozet);
        const IdfUrunSatiri s = IdfUrunSatiri::fromJson(Json::parse(satir.toStdString()));
        QStringList anahtarlar;
        for (const IdfDugme &d : idfSatirDugmeleri(s))
            anahtarlar << d.anahtar;
        // The lists are compared in order, so the place of each button in the row is checked as
        // well as its presence.
        QCOMPARE(anahtarlar, dugmeler);
        const std::optional<IdfRozet> r = idfGonderimRozeti(s);
        QCOMPARE(r ? r->metin : QStringLiteral("—"), rozet);
    }

    // Lenient reading: null price and stock are none, a stock that is no number is 0, the card
    // without a name is "#id", an unknown source leaves nothing after " · ".
    void okuma() {
        const IdfUrunSatiri s = IdfUrunSatiri::fromJson(Json{{"fiyat", nullptr},
                                                             {"stok", "çok"},
                                                             {"stok_kart_id", "9"},
                                                             {"kart_kod", "K9"},
                                                             {"esleme_kaynak", "x"},
                                                             {"son_fiyat", 99.9}});
        QVERIFY(!s.fiyat);
        QCOMPARE(s.stok, std::optional<qint64>(0));
        // A missing stock is none, while the unreadable "çok" above is 0: the two cases must stay
        // apart.
        QVERIFY(!IdfUrunSatiri::fromJson(Json::object()).stok);
        QCOMPARE(s.kartMetni(), QStringLiteral("#9"));
        QCOMPARE(s.kartAltMetni(), QStringLiteral("K9 · "));
        // The row's price is null, so the starting price falls back to the last sent one, 99.9. It
        // is written with a comma and without padding, as "99,9".
        QCOMPARE(idfFiyatBaslangici(s.baslangicFiyati()), QStringLiteral("99,9"));
        QCOMPARE(idfFiyatBaslangici(std::nullopt), QString());
        // 12.7 is cut to 12 and not rounded to 13, "5" is read as a number and "x" becomes 0. Six
        // boxes come back although only three keys are given.
        const QList<IdfOzetKutusu> k =
            idfOzetKutulari(Json{{"toplam", 12.7}, {"satista", "5"}, {"esli", "x"}});
        QCOMPARE(k.size(), 6);
        QCOMPARE(k[0].sayi, 12);
        QCOMPARE(k[1].sayi, 5);
        QCOMPARE(k[2].sayi, 0);
        QCOMPARE(idfIslemTuru(Json{{"tur", "inventory"}, {"stok_kart_id", 4}}),
                 QStringLiteral("Stok / fiyat · kart #4"));
        // An unknown type is shown as it came, and a card id of 0 adds no card part to the text.
        QCOMPARE(idfIslemTuru(Json{{"tur", "baska"}, {"stok_kart_id", 0}}), QStringLiteral("baska"));
        QCOMPARE(idfIslemRozeti(QStringLiteral("zaman_asimi")),
                 (IdfRozet{QStringLiteral("Zaman aşımı"), idf_renk::amber}));
    }

    // The price window's checks: typed in the Turkish or the edit form; more than two decimals
    // refused so "1.250" never goes out as 1,25.
    void fiyatPenceresi_data() {
        QTest::addColumn<QString>("satis");
        QTest::addColumn<QString>("liste");
        QTest::addColumn<QString>("hata");
        QTest::addColumn<QString>("satisMetni");
        // A dash here means that the body has no liste_fiyat key, unlike "0.00", where the key is
        // sent. Rows with an error leave both texts empty, as no body is built for them.
        QTest::addColumn<QString>("listeMetni");
        const QString gecersiz = QStringLiteral("Geçerli bir satış fiyatı girin.");
        QTest::addRow("boş") << ""
                             << "" << gecersiz << ""
                             << "";
        QTest::addRow("sıfır") << "0"
                               << "" << gecersiz << ""
                               << "";
        QTest::addRow("eksi") << "-5"
                              << "" << gecersiz << ""
                              << "";
        QTest::addRow("virgül") << "12,50"
                                << ""
                                << ""
                                << "12.50"
                                << "-";
        // A list price of spaces only is treated like an empty field, so no list price is sent.
        QTest::addRow("nokta") << "12.5"
                               << " "
                               << ""
                               << "12.50"
                               << "-";
        QTest::addRow("binlik") << "1.250,00"
                                << ""
                                << ""
                                << "1250.00"
                                << "-";
        // A point before three digits groups thousands; a third decimal after the comma is refused.
        QTest::addRow("binlik noktası") << "1.250"
                                        << ""
                                        << ""
                                        << "1250.00"
                                        << "-";
        QTest::addRow("üç ondalık virgül") << "12,505"
                                           << "" << gecersiz << ""
                                           << "";
        // The sale price is valid here, yet the whole entry is refused: an unreadable list price
        // is not quietly dropped.
        QTest::addRow("liste üç ondalık") << "12,50"
                                          << "15,125"
                                          << "Liste fiyatı okunamadı."
                                          << ""
                                          << "";
        QTest::addRow("liste okunamaz") << "12,50"
                                        << "abc"
                                        << "Liste fiyatı okunamadı."
                                        << ""
                                        << "";
        QTest::addRow("liste küçük") << "12,50"
                                     << "10"
                                     << "Liste fiyatı satış fiyatından küçük olamaz."
                                     << ""
                                     << "";
        // Zero is exempt from the rule that the list price may not be below the sale price: 0
        // passes beside 12,50, while 10 in the row above is refused.
        QTest::addRow("liste sıfır") << "12,50"
                                     << "0"
                                     << ""
                                     << "12.50"
                                     << "0.00";
        QTest::addRow("liste eşit") << "12,50"
                                    << "12.5"
                                    << ""
                                    << "12.50"
                                    << "12.50";
        QTest::addRow("liste büyük") << "12,50"
                                     << "20"
                                     << ""
                                     << "12.50"
                                     << "20.00";
    }
    void fiyatPenceresi() {
        QFETCH(QString, satis);
        QFETCH(QString, liste);
        QFETCH(QString, hata);
        QFETCH(QString, satisMetni);
        QFETCH(QString, listeMetni);
        const IdfFiyatDenetimi d = idfFiyatDenetle(satis, liste);
        QCOMPARE(d.hata, hata);
        // The result holds a price exactly when there is no error text, so a caller may test
        // either of the two.
        QCOMPARE(d.fiyat.has_value(), hata.isEmpty());
        if (!d.fiyat)
            return;
        // The checked price goes through the real write builder, so the row covers the whole way
        // from typed text to sent text: "1.250,00" ends as "1250.00".
        const Json g = idfFiyatYazimi(ornek(), *d.fiyat).govde;
        QCOMPARE(azS(azAlan(g, "satis_fiyat")), satisMetni);
        QCOMPARE(g.contains("liste_fiyat") ? azS(azAlan(g, "liste_fiyat")) : QStringLiteral("-"), listeMetni);
    }

    void sayfalama_data() {
        QTest::addColumn<qint64>("toplam");
        QTest::addColumn<qint64>("adet");
        QTest::addColumn<qint64>("sayfa");
        QTest::addColumn<QString>("metin");
        // The page count is rounded up: 120 products at 50 a page make 2.4, so 3 pages.
        QTest::addRow("üç sayfa") << qint64(120) << qint64(50) << qint64(1) << "120 ürün · Sayfa 1/3";
        // When everything fits on one page there is nothing to turn, and the text is empty.
        QTest::addRow("tam sığar") << qint64(50) << qint64(50) << qint64(1) << "";
        // A page size of 0 gives no text, so the page count is not worked out by dividing by it.
        QTest::addRow("adet sıfır") << qint64(120) << qint64(0) << qint64(1) << "";
        QTest::addRow("toplam sıfır") << qint64(0) << qint64(50) << qint64(1) << "";
        // A page past the end is shown as it is, 5/3, and is not pulled back to the last page.
        QTest::addRow("son sayfanın ötesi")
            << qint64(120) << qint64(50) << qint64(5) << "120 ürün · Sayfa 5/3";
    }
    void sayfalama() {
        QFETCH(qint64, toplam);
        QFETCH(qint64, adet);
        QFETCH(qint64, sayfa);
        QFETCH(QString, metin);
        QCOMPARE(idfSayfalamaMetni(toplam, adet, sayfa, QStringLiteral("ürün")), metin);
    }

    // The daily chart's geometry: the scale holds 0 and never tops out below 1, negative bars
    // hang below the baseline, labels on day 1 and every fifth, the dashed line every other day.
    void grafik_data() {
        QTest::addColumn<QList<double>>("cubuklar");
        QTest::addColumn<QList<double>>("kesikli");
        QTest::addColumn<int>("vurgu");
        QTest::addColumn<qreal>("tabanY");
        QTest::addColumn<int>("cubukSayisi");
        QTest::addColumn<QList<int>>("etiketler");
        QTest::addColumn<int>("kesikSayisi");
        QTest::addColumn<bool>("vurgulu");
        // The plot is 100 px high (118 less the labels' room).
        QTest::addRow("hepsi sıfır, 28 gün") << QList<double>(28, 0) << QList<double>{} << 3 << qreal(100)
                                             << 0 << QList<int>{1, 5, 10, 15, 20, 25} << 0 << true;
        // The scale runs from -50 to 200, a span of 250, so the baseline lies at 100 * 200 / 250 =
        // 80 px from the top. Five dashed values give two segments, since only every other step is
        // drawn.
        QTest::addRow("eksi, 31 gün") <<
            [] {
                QList<double> l(31, 10);
                l[0] = 200;
                l[1] = -50;
                return l;
            }() << QList<double>{1, 2, 3, 4, 5}
                                      << -1 << qreal(80) << 31 << QList<int>{1, 5, 10, 15, 20, 25, 30} << 2
                                      << false;
        // The highlight is an index from 0, so 1 lies outside a list of one day and nothing is
        // highlighted. A single dashed value has no second point and gives no segment.
        QTest::addRow("tek gün") << QList<double>{5} << QList<double>{7} << 1 << qreal(100) << 1
                                 << QList<int>{1} << 0 << false;
        // Index 29 is the last of 30 days and is still valid. An empty comparison list gives no
        // dashed line and does not disturb the bars.
        QTest::addRow("30 gün, eksik karşılaştırma")
            << QList<double>(30, 1) << QList<double>{} << 29 << qreal(100) << 30
            << QList<int>{1, 5, 10, 15, 20, 25, 30} << 0 << true;
    }
    void grafik() {
        QFETCH(QList<double>, cubuklar);
        QFETCH(QList<double>, kesikli);
        QFETCH(int, vurgu);
        QFETCH(qreal, tabanY);
        QFETCH(int, cubukSayisi);
        QFETCH(QList<int>, etiketler);
        QFETCH(int, kesikSayisi);
        QFETCH(bool, vurgulu);
        const auto c = std::make_shared<const QList<double>>(cubuklar);
        const IdfGunlukGrafik g(c, {}, std::make_shared<const QList<double>>(kesikli), vurgu);
        // The width is chosen so that 31 days take 10 px each; of the height, 18 px go to the
        // labels and leave 100 for the plot.
        const QSizeF boyut(310, 118);
        const IdfGunlukGrafik::Geometri geo = g.geometri(boyut);
        QCOMPARE(geo.tabanY, tabanY);
        QCOMPARE(geo.cubuklar.size(), cubukSayisi);
        QList<int> gunler;
        for (const IdfGunlukGrafik::Etiket &e : geo.etiketler)
            gunler << e.gun;
        QCOMPARE(gunler, etiketler);
        QCOMPARE(geo.kesikli.size(), kesikSayisi);
        QCOMPARE(geo.vurgu.has_value(), vurgulu);
        QVERIFY(geo.cizgi.isEmpty());
        const qreal d = boyut.width() / cubuklar.size();
        for (const QRectF &r : geo.cubuklar) {
            // A bar fills 64 percent of its day's column, for example 6.4 px of 10 in a month of
            // 31 days.
            QCOMPARE(r.width(), 0.64 * d);
            // The small allowance takes up floating point rounding in bars that end exactly on the
            // bottom of the plot.
            QVERIFY(r.top() >= 0 && r.bottom() <= 100.0001);
        }
        if (cubuklar.size() == 31) {
            // The -50 bar hangs from the baseline to the plot's bottom; 200 reaches the top.
            QCOMPARE(geo.cubuklar[1].top(), qreal(80));
            // The 50 below zero takes 50 / 250 of 100 px, which is 20 px, so the bar runs from 80
            // down to 100.
            QCOMPARE(geo.cubuklar[1].bottom(), qreal(100));
            QCOMPARE(geo.cubuklar[0].top(), qreal(0));
            // Dashed segments into days 2 and 4 only (i = 1 and 3).
            QCOMPARE(geo.kesikli[0].x2(), 1.5 * d);
            // A point sits in the middle of its column, so index 3 ends at 3.5 * 10 = 35 px.
            QCOMPARE(geo.kesikli[1].x2(), 3.5 * d);
        }
        QImage resim(boyut.toSize(), QImage::Format_ARGB32);
        resim.fill(Qt::white);
        QPainter p(&resim);
        g.ciz(p, boyut);
        // The painter has to let go of the image before its pixels are read and before the image
        // is destroyed.
        p.end();
        // Only the row of zeros comes in here. Its day is about 11.07 px wide, so index 3 is
        // sampled at x = 38, halfway down the plot. With no bars in that row, the highlighted
        // column must still be tinted.
        if (vurgulu && cubukSayisi == 0)
            QVERIFY(resim.pixelColor(int((vurgu + 0.5) * d), 50) != QColor(Qt::white));
    }

    // Same lists and day: no repaint; equal contents in new lists, or another day: repaint. A
    // tap's position maps to its day.
    void grafikYenileme() {
        const auto c = std::make_shared<const QList<double>>(QList<double>{1, 2});
        const IdfGunlukGrafik a(c, {}, {}, 1);
        QVERIFY(!IdfGunlukGrafik(c, {}, {}, 1).yenidenCizilmeli(a));
        // The lists are compared by pointer and not by content. A caller must therefore hand over
        // a new list when the values change; a change made inside the same list would not cause a
        // repaint.
        QVERIFY(IdfGunlukGrafik(std::make_shared<const QList<double>>(*c), {}, {}, 1).yenidenCizilmeli(a));
        QVERIFY(IdfGunlukGrafik(c, {}, {}, 0).yenidenCizilmeli(a));
        // An empty list must give an empty geometry, although a day's width cannot be worked out
        // from zero days.
        QCOMPARE(
            IdfGunlukGrafik(std::make_shared<const QList<double>>()).geometri({300, 240}).cubuklar.size(), 0);
        // With 310 px for 31 days each day takes 10 px and owns its left edge: 9.99 is still index
        // 0, while 10 is index 1.
        QCOMPARE(IdfGunlukGrafik::dokunulanGun(0, 310, 31), 0);
        QCOMPARE(IdfGunlukGrafik::dokunulanGun(9.99, 310, 31), 0);
        QCOMPARE(IdfGunlukGrafik::dokunulanGun(10, 310, 31), 1);
        QCOMPARE(IdfGunlukGrafik::dokunulanGun(309.9, 310, 31), 30);
        // The right edge itself is outside, as is anything left of 0. Both give -1, which a caller
        // must check before using the result as an index.
        QCOMPARE(IdfGunlukGrafik::dokunulanGun(310, 310, 31), -1);
        QCOMPARE(IdfGunlukGrafik::dokunulanGun(-1, 310, 31), -1);
    }

    // The price window opens with the product's price in the field's Turkish form, sends it back
    // as it reads, and asks before a typed price goes on Esc or ×; untouched it goes at once.
    void fiyatPenceresiKapanisi_data() {
        // An empty metin stands for a field that is left untouched, the case where the window
        // closes without a question.
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("yol");
        for (const char *yol : {"esc", "kapat"}) {
            QTest::addRow("yazılı, %s", yol) << QStringLiteral("5") << QString::fromLatin1(yol);
            QTest::addRow("boş, %s", yol) << QString() << QString::fromLatin1(yol);
        }
    }
    void fiyatPenceresiKapanisi() {
        QFETCH(QString, metin);
        QFETCH(QString, yol);
        QWidget ekran;
        ekran.resize(1100, 700);
        ekran.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ekran));
        // The flag and the result are declared before the task because the coroutine writes to
        // them through pointers; they have to be destroyed after it.
        bool kapandi = false;
        std::optional<IdfFiyat> sonuc;
        QCoro::Task<> acik = fiyatAc(&ekran, &sonuc, &kapandi);
        DpxFormPenceresi *p = nullptr;
        // The window is looked up again at each retry, as it may not exist on the first one. It
        // counts as visible only while its parent is shown, which is why ekran is shown and waited
        // for first.
        QTRY_VERIFY((p = ekran.findChild<DpxFormPenceresi *>()) && p->isVisible());
        auto *satis = p->findChild<DpxGirdi *>(QStringLiteral("idf-f-satis"));
        QVERIFY(satis);
        QCOMPARE(satis->metin(), QStringLiteral("46,81"));
        // The helper tries the closing and returns an empty text when all went as expected,
        // otherwise the reason for the failure. The lambda lets it see whether the opener has its
        // answer.
        const QString hata =
            pencereKapanisiniDene(&ekran, p, satis->alan(), metin, yol, [&] { return kapandi; });
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
        // Closing the window by either way gives the opener no price, even when one was typed.
        QVERIFY(!sonuc);
    }

    // "Devam" on the prefilled price gives back that price.
    void fiyatPenceresiDevam() {
        QWidget ekran;
        ekran.resize(1100, 700);
        ekran.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ekran));
        std::optional<IdfFiyat> sonuc;
        bool kapandi = false;
        QCoro::Task<> acik = fiyatAc(&ekran, &sonuc, &kapandi);
        DpxFormPenceresi *p = nullptr;
        QTRY_VERIFY((p = ekran.findChild<DpxFormPenceresi *>()) && p->isVisible());
        // The save signal is emitted directly, so the test covers what the window does with the
        // prefilled text and not the button press itself.
        Q_EMIT p->kaydetIstendi();
        QTRY_VERIFY(kapandi);
        QVERIFY(sonuc);
        // The price has gone from number to "46,81" and back without any change to its value.
        QCOMPARE(sonuc->satis, 46.81);
        // A list price field left empty comes back as none and not as 0, which would have been
        // sent as "0.00".
        QVERIFY(!sonuc->liste);
    }
};

} // namespace tst_idefix_urun

#include "tests/destek/test_kaydi.h"
// The window tests show real widgets and so need a QApplication. As the Q_OBJECT class is defined
// in this source file, its moc output has to be included after it, below.
QTEST_MAIN(tst_idefix_urun::TstIdefixUrun)
#include "tst_idefix_urun.moc"

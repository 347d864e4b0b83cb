// The idefix and Shopier channel logic on the scripted server: the one outcome rule of their
// writes, the month's list (query, paging, the latest read only, the paused search, badges and
// tabs), the idefix forms' checks and bodies, the settings' checks and re-read, and the request
// id kept after an open outcome.
#include "app/ekranlar/pazaryeri/kanal/idefix_islemleri.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_ayarlari.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_istemci.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_siparis_denetleyici.h"
#include "app/ekranlar/pazaryeri/kanal/shopier_ekranlari.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

// addColumn<KanalSonuc> and QFETCH pass the outcome through Qt's metatype system. The macro
// specialises a Qt template, so it has to stand at global scope with the full name, outside the
// test's own namespace.
Q_DECLARE_METATYPE(tarvix::KanalSonuc)

namespace tst_kanal_siparis {

namespace {

// The prefix goes into the server address the session is built on and into the paths that are
// scripted and counted below. If the two differed, the controllers' requests would match no
// scripted answer.
const QString kApi = QStringLiteral("/api/mobile");

// Member order matters: auth is initialised with an address taken from sunucu, and http is a
// reference out of auth's container, so each member relies on the one above it. The tests declare
// their Ortam before the controller, which is therefore destroyed first, while the HttpClient it
// was given still exists.
struct Ortam {
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    HttpClient &http = auth.kapsayici.al<HttpClient>();
    QString yol(const QString &alt) const { return kApi + alt; }
    // The match is on the exact path and ignores the method. "/kanal-siparis" therefore leaves out
    // "/kanal-siparis/cek", while a GET and a POST on the same path are counted together; the
    // tests' numbers rely on both.
    QList<AlinanIstek> istekler(const QString &alt) const {
        QList<AlinanIstek> l;
        for (const AlinanIstek &i : sunucu.istekler())
            if (i.yol == kApi + alt)
                l << i;
        return l;
    }
};

// The defaults give three pages: 45 rows at 20 a page. "kargoda" has no "adet", unlike "yeni", and
// toplam doubles as a marker that tells one answer from another in sonOkumaSayilir.
Json liste(qint64 toplam = 45, bool yazabilir = true) {
    return Json{{"gruplar", {{"yeni", {{"ad", "Yeni"}, {"adet", 3}}}, {"kargoda", {{"ad", "Kargoda"}}}}},
                {"siparisler", Json::array({Json{{"siparis_no", "7001"}, {"durum", "yeni"}}})},
                {"sayfa_boyutu", 20},
                {"toplam", toplam},
                {"ciro", 10.5},
                {"net_kar", -2},
                {"yazabilir", yazabilir}};
}

// The controllers take their starting month from this day, which is why the expected queries carry
// ay=1&yil=2026 unless a test moves the month.
const QDate kGun(2026, 1, 15);

} // namespace

// A slot that talks to the server builds its own Ortam, so scripted answers and recorded requests
// never carry over from one test or data row to the next. The slots for page counts, labels, forms
// and paths call free functions and need no server.
class TstKanalSiparis : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The answers every idefix and Shopier write is sorted by: done, refused for certain (below
    // 500 with a readable envelope) or open; and what each caller reads again.
    void sonucKurali_data() {
        QTest::addColumn<QString>("islem");
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        // When this is set, the row's status and body are not used: the answer becomes a dropped
        // connection, so the client cannot know whether the write was carried out.
        QTest::addColumn<bool>("dusur");
        QTest::addColumn<KanalSonuc>("sonuc");
        // The text of a settled outcome; for an open one, the "Sunucu:" line of idefix's text.
        QTest::addColumn<QString>("metin");
        const QByteArray basari = R"({"success":true,"message":"Tamamlandı"})";
        const QByteArray red = R"({"success":false,"message":"Sevkiyat kilitli"})";
        const QByteArray bos = R"({"success":false})";
        const QByteArray html = "<html>ok</html>";
        const QByteArray kendi = R"({"success":false,"message":"Pazaryeri yanıt vermedi"})";
        // This is a general text that says nothing about the write itself. The 503 row expects no
        // "Sunucu:" line for it, whereas the 502 row's own message is passed on to the user.
        const QByteArray sabit =
            R"({"success":false,"message":"Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin."})";
        // Ten answers for each of three callers give 30 rows. The same answer has to be sorted the
        // same way whichever caller sent the write; only the text and the reading afterwards may
        // differ.
        for (const char *islem : {"liste-cek", "idefix", "shopier-cek"}) {
            const QString i = QString::fromLatin1(islem);
            QTest::addRow("%s 200 başarı", islem)
                << i << 200 << basari << false << KanalSonuc::tamam << QStringLiteral("Tamamlandı");
            QTest::addRow("%s 201 başarı", islem)
                << i << 201 << basari << false << KanalSonuc::tamam << QStringLiteral("Tamamlandı");
            // Status 200 alone does not make a success: the envelope's "success" decides, so this
            // body is a certain refusal just like the 409 below.
            QTest::addRow("%s 200 success false", islem)
                << i << 200 << red << false << KanalSonuc::hata << QStringLiteral("Sevkiyat kilitli");
            QTest::addRow("%s 409 mesajlı", islem)
                << i << 409 << red << false << KanalSonuc::hata << QStringLiteral("Sevkiyat kilitli");
            // With no message in the envelope, the text comes from the client's side and depends
            // on the status, here the one for lacking permission.
            QTest::addRow("%s 403 mesajsız", islem) << i << 403 << bos << false << KanalSonuc::hata
                                                    << QStringLiteral("Bu işlem için yetkiniz bulunmuyor.");
            // A 200 or a 400 whose body is no envelope leaves the outcome open. Neither status
            // proves what became of the write, so it must be reported neither as done nor as
            // refused.
            QTest::addRow("%s 200 html", islem) << i << 200 << html << false << KanalSonuc::belirsiz
                                                << QStringLiteral("Sunucu: Sunucudan geçersiz yanıt alındı.");
            QTest::addRow("%s 400 html", islem) << i << 400 << html << false << KanalSonuc::belirsiz
                                                << QStringLiteral("Sunucu: Sunucudan geçersiz yanıt alındı.");
            // The body is a readable refusal, as in the 409 row, but from 500 upwards it is not
            // taken as certain. The marketplace may have carried out the write although the server
            // reports failure.
            QTest::addRow("%s 502 kendi mesajı", islem) << i << 502 << kendi << false << KanalSonuc::belirsiz
                                                        << QStringLiteral("Sunucu: Pazaryeri yanıt vermedi");
            QTest::addRow("%s 503 sabit metin", islem)
                << i << 503 << sabit << false << KanalSonuc::belirsiz << QStringLiteral("");
            QTest::addRow("%s bağlantı düştü", islem)
                << i << 200 << basari << true << KanalSonuc::belirsiz << QStringLiteral("");
        }
    }
    // The row's answer is given to one of three writes, and each branch leaves its result in s and
    // the number of reads that followed in okumalar. The checks after the branches are then
    // shared, so a caller that sorts an answer differently fails on the same line as the others.
    void sonucKurali() {
        QFETCH(QString, islem);
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(bool, dusur);
        QFETCH(KanalSonuc, sonuc);
        QFETCH(QString, metin);
        Ortam o;
        const Yanit yanit = dusur ? Yanit::dusur() : Yanit::ham(durum, govde);
        o.sunucu.jsonYanitla("GET", o.yol("/kanal-siparis"), 200, Json{{"success", true}, {"data", liste()}});
        o.sunucu.jsonYanitla("GET", o.yol("/kanal-idefix/siparis/detay"), 200,
                             Json{{"success", true}, {"data", {{"siparis", {{"siparis_no", "7001"}}}}}});
        KanalYazimSonucu s;
        // In the first two branches this is the count of requests that reached the server, less
        // the one made by yukle() before the write. In the Shopier branch it is the number of
        // calls to the reload callback.
        int okumalar = 0;
        if (islem == u"liste-cek") {
            o.sunucu.yanitla("POST", o.yol("/kanal-siparis/cek"), yanit);
            KanalSiparisDenetleyici d(o.http, QStringLiteral("idefix"), kGun);
            QVERIFY(bekle(d.yukle()));
            // cek() gives an optional, unlike gonder() below, which gives the outcome itself.
            // Nothing else is running here, so a value is expected and is read without a check.
            s = *bekle(d.cek());
            QVERIFY(!d.cekiliyor());
            // The count is taken as soon as cek() has finished, so a reload that belongs to the
            // fetch must have reached the server by then. Two list requests in all give 1, and the
            // first load alone gives 0.
            okumalar = int(o.istekler(QStringLiteral("/kanal-siparis")).size()) - 1;
            QCOMPARE(
                o.istekler(QStringLiteral("/kanal-siparis/cek")).front().sorguDegeri(QStringLiteral("kanal")),
                QStringLiteral("idefix"));
        } else if (islem == u"idefix") {
            o.sunucu.yanitla("POST", o.yol("/kanal-idefix/siparis/isleme-al"), yanit);
            int degisim = 0;
            IdefixSiparisDenetleyici d(o.http, QStringLiteral("7001"), [&degisim] { ++degisim; });
            QVERIFY(bekle(d.yukle()));
            // The last argument is a success text of the caller's. The success rows still expect
            // "Tamamlandı", so a message from the server takes precedence over it.
            s = bekle(d.gonder(QStringLiteral("isleme-al"), Json::object(),
                               QStringLiteral("Sipariş işleme alındı.")));
            okumalar = int(o.istekler(QStringLiteral("/kanal-idefix/siparis/detay")).size()) - 1;
            // The list is told of every write that may have changed the shipment.
            QCOMPARE(degisim, sonuc == KanalSonuc::hata ? 0 : 1);
            // An empty form still sends the order number: gonder() adds "siparis_no" itself, which
            // is why the form bodies tested further down do not contain it.
            QCOMPARE(o.istekler(QStringLiteral("/kanal-idefix/siparis/isleme-al")).front().json(),
                     (Json{{"siparis_no", "7001"}}));
        } else {
            o.sunucu.yanitla("POST", o.yol("/kanal-siparis/cek"), yanit);
            ShopierAyarDenetleyici d(o.http, [&okumalar] { ++okumalar; });
            // The spaces check that dates are trimmed before they are sent. The end date is left
            // alone and goes out as an empty string, not as an absent key.
            d.baslangic = QStringLiteral(" 2026-01-01 ");
            s = *bekle(d.cek());
            QCOMPARE(d.belirsiz(), sonuc == KanalSonuc::belirsiz);
            QCOMPARE(o.istekler(QStringLiteral("/kanal-siparis/cek")).front().json(),
                     (Json{{"baslangic", "2026-01-01"}, {"bitis", ""}}));
        }
        QCOMPARE(s.sonuc, sonuc);
        // An idefix open text starts with a line of its own, and section() from field 1 keeps what
        // follows the first line break. For the 502 row that is "Sunucu: Pazaryeri yanıt vermedi";
        // an empty expectation means the text has no second line. The other two callers never show
        // the server's words for an open outcome.
        if (sonuc != KanalSonuc::belirsiz)
            QCOMPARE(s.metin, metin);
        else if (islem == u"idefix")
            QCOMPARE(s.metin.section(u'\n', 1), metin);
        else
            QVERIFY(!s.metin.contains(QStringLiteral("Sunucu:")));
        // The list fetch reads the list again only after a success; the idefix detail after a
        // success or an open outcome; the Shopier card hands the list its reload after a success.
        const bool okunur = islem == u"idefix" ? sonuc != KanalSonuc::hata : sonuc == KanalSonuc::tamam;
        QCOMPARE(okumalar, okunur ? 1 : 0);
    }

    // The id of a write stays for the same input after an open outcome and is new after a
    // settled one or for changed input.
    void istekKimligi() {
        Ortam o;
        // The 503 leaves the first send open and the next three are settled. The answers are used
        // in order, so each send below is awaited before the next starts.
        o.sunucu.yanitla("POST", o.yol("/kanal-idefix/siparis/desi-koli"),
                         QList<Yanit>{Yanit::ham(503, "{}"), Yanit::zarf(200, true, "Yazıldı"),
                                      Yanit::zarf(200, true, "Yazıldı"), Yanit::zarf(200, true, "Yazıldı")});
        // gonder() reads the detail again after a success or an open outcome, so this path needs
        // an answer even though the test never looks at the detail.
        o.sunucu.jsonYanitla("GET", o.yol("/kanal-idefix/siparis/detay"), 200,
                             Json{{"success", true}, {"data", {}}});
        IdefixSiparisDenetleyici d(o.http, QStringLiteral("7001"), {});
        const Json govde{{"koli", "1"}, {"desi", "12,5"}};
        bekle(d.gonder(QStringLiteral("desi-koli"), govde, {}));
        bekle(d.gonder(QStringLiteral("desi-koli"), govde, {}));
        bekle(d.gonder(QStringLiteral("desi-koli"), govde, {}));
        bekle(d.gonder(QStringLiteral("desi-koli"), Json{{"koli", "2"}, {"desi", "12,5"}}, {}));
        const QList<AlinanIstek> l = o.istekler(QStringLiteral("/kanal-idefix/siparis/desi-koli"));
        QCOMPARE(l.size(), 4);
        QStringList idler;
        for (const AlinanIstek &i : l)
            idler << QString::fromLatin1(i.baslik("X-Istek-Kimligi"));
        QVERIFY(idler[0].startsWith(QStringLiteral("pzm-")));
        // The first send stayed open, so the repeat carries the same id and the server can
        // recognise it as the same write instead of carrying it out twice.
        QCOMPARE(idler[1], idler[0]);
        // The body is the same once more, but the second send was settled. This one is a new write
        // by the user's will, and keeping the old id would make it look like a repeat.
        QVERIFY(idler[2] != idler[1]);
        // Here the box count has changed from 1 to 2 and the send before was settled, so both
        // reasons for a new id hold.
        QVERIFY(idler[3] != idler[2]);
        // Comparing the dumped text fixes the key order too: the order number comes first, then
        // the form's fields as given. The comma in "12,5" shows that gonder() does not convert
        // values; that is the work of idefixGovde.
        QCOMPARE(l[0].json().dump(), std::string(R"({"siparis_no":"7001","koli":"1","desi":"12,5"})"));
    }

    // The first read's query, the page count, a status chip and month arrows across the year.
    void listeSorgusu() {
        Ortam o;
        o.sunucu.jsonYanitla("GET", o.yol("/kanal-siparis"), 200,
                             Json{{"success", true}, {"data", liste(45)}});
        // December is chosen so that one step forward has to change the year as well as the month.
        KanalSiparisDenetleyici d(o.http, QStringLiteral("shopier"), QDate(2026, 12, 3));
        QCOMPARE(d.sekme(), QStringLiteral("siparisler"));
        d.basla();
        QVERIFY(o.sunucu.istekBekle(1));
        // The first answer must be in before the page calls below, because the page count comes
        // from the loaded list and the bounds check on sayfaGit(4) depends on it.
        QTRY_VERIFY(!d.yukleniyor());
        const AlinanIstek ilk = o.istekler(QStringLiteral("/kanal-siparis")).front();
        QCOMPARE(ilk.sorgu.toString(), QStringLiteral("kanal=shopier&ay=12&yil=2026&sayfa=1"));
        QCOMPARE(d.sayfaSayisi(), 3);
        QVERIFY(d.yazabilir());
        d.sayfaGit(3);
        d.sayfaGit(4); // beyond the last page: nothing
        // Choosing a status goes back to page 1, although page 3 was open. The status then stays
        // in the queries of the month steps that follow.
        d.durumSec(QStringLiteral("yeni"));
        // From 12/2026 this goes to 1/2027. The two steps back then lead to 12/2026 and 11/2026,
        // which crosses the turn of the year in both directions.
        d.ayKaydir(+1);
        d.ayKaydir(-1);
        d.ayKaydir(-1);
        // The first load, page 3, the status and three month steps make six requests. A seventh
        // would mean that page 4 had been asked for after all.
        QTRY_COMPARE(o.istekler(QStringLiteral("/kanal-siparis")).size(), 6);
        // The reads run side by side and may reach the server in any order.
        QStringList sorgular;
        for (const AlinanIstek &i : o.istekler(QStringLiteral("/kanal-siparis")))
            sorgular << i.sorgu.toString();
        // The first query was awaited on its own, so it is certain to be at the front and has
        // already been checked. It has to go before the sort, which would mix it with the others.
        sorgular.removeFirst();
        sorgular.sort();
        QStringList beklenen{
            "kanal=shopier&ay=12&yil=2026&sayfa=3",
            "kanal=shopier&ay=12&yil=2026&durum=yeni&sayfa=1",
            "kanal=shopier&ay=1&yil=2027&durum=yeni&sayfa=1",
            "kanal=shopier&ay=12&yil=2026&durum=yeni&sayfa=1",
            "kanal=shopier&ay=11&yil=2026&durum=yeni&sayfa=1",
        };
        beklenen.sort();
        QCOMPARE(sorgular, beklenen);
        // Shopier never reads the idefix badges.
        QVERIFY(o.istekler(QStringLiteral("/kanal-idefix/iadeler")).isEmpty());
    }

    // The count is rounded up, so 45 rows at 20 make 3 pages and 40 make exactly 2. A page size of
    // 0 must not be divided by, and both that and an empty list still count as one page, so page 1
    // always exists.
    void sayfaSayisi_data() {
        QTest::addColumn<qint64>("toplam");
        QTest::addColumn<qint64>("boyut");
        QTest::addColumn<int>("sayfa");
        QTest::newRow("45/20") << qint64(45) << qint64(20) << 3;
        QTest::newRow("40/20") << qint64(40) << qint64(20) << 2;
        QTest::newRow("boyut 0") << qint64(45) << qint64(0) << 1;
        QTest::newRow("toplam 0") << qint64(0) << qint64(20) << 1;
    }
    void sayfaSayisi() {
        QFETCH(qint64, toplam);
        QFETCH(qint64, boyut);
        QFETCH(int, sayfa);
        QCOMPARE(kanalSayfaSayisi(toplam, boyut), sayfa);
    }

    // The number beside a chip is accepted as a JSON number or as text, and without "adet" the
    // name stands alone instead of showing a zero. Months count from 1, so 3 is "Mart".
    void cipler() {
        QCOMPARE(kanalCipEtiketi(Json{{"ad", "Yeni"}, {"adet", 3}}), QStringLiteral("Yeni (3)"));
        QCOMPARE(kanalCipEtiketi(Json{{"ad", "Yeni"}, {"adet", "7"}}), QStringLiteral("Yeni (7)"));
        QCOMPARE(kanalCipEtiketi(Json{{"ad", "Kargoda"}}), QStringLiteral("Kargoda"));
        QCOMPARE(kanalAyEtiketi(3, 2025), QStringLiteral("Mart 2025"));
    }

    // A slow read overtaken by a newer one changes nothing when it answers, even when it fails;
    // a failing reload keeps the old data with its error.
    void sonOkumaSayilir() {
        Ortam o;
        // The total in each answer shows which read the data came from: 1 for the first, 99 for
        // the newer one. The slow read in between fails after 400 ms, and the last answer is a
        // refusal with a message.
        o.sunucu.yanitla("GET", o.yol("/kanal-siparis"),
                         QList<Yanit>{Yanit::json(200, Json{{"success", true}, {"data", liste(1)}}),
                                      Yanit::ham(500, "{}").gecikmeli(400),
                                      Yanit::json(200, Json{{"success", true}, {"data", liste(99)}}),
                                      Yanit::zarf(422, false, "Ay geçersiz")});
        KanalSiparisDenetleyici d(o.http, QStringLiteral("idefix"), kGun);
        QVERIFY(bekle(d.yukle()));
        QCoro::Task<> yavas = d.yukle();
        // Without this wait the newer read could reach the server first and take the delayed 500
        // meant for the slow one, and the two roles would be swapped.
        QVERIFY(o.sunucu.istekBekle(2));
        QVERIFY(bekle(d.yukle()));
        QCOMPARE(azI(azAlan(*d.veri(), "toplam")), qint64(99));
        QVERIFY(bekle(std::move(yavas)));
        // The slow read has ended with a 500 by now. Had it been allowed to report, its error
        // would stand over data that a later read fetched successfully.
        QVERIFY(!d.hata());
        QCOMPARE(azI(azAlan(*d.veri(), "toplam")), qint64(99));
        // No newer read overtakes this one, so its error does count. Only the error is set; the
        // total stays 99 because a failed load does not clear the list.
        QVERIFY(bekle(d.yukle()));
        QCOMPARE(d.hata().value_or(QString()), QStringLiteral("Ay geçersiz"));
        QCOMPARE(azI(azAlan(*d.veri(), "toplam")), qint64(99));
    }

    // Typing sends one read once it has paused, with the trimmed text and page 1; spaces only
    // send no "arama".
    void aramaBekler() {
        Ortam o;
        o.sunucu.jsonYanitla("GET", o.yol("/kanal-siparis"), 200, Json{{"success", true}, {"data", liste()}});
        KanalSiparisDenetleyici d(o.http, QStringLiteral("idefix"), kGun);
        QVERIFY(bekle(d.yukle()));
        // Page 2 is opened first so that sayfa=1 in the search's query proves a reset and not
        // merely the starting value.
        d.sayfaGit(2);
        QTRY_COMPARE(o.sunucu.istekSayisi(), 2);
        d.aramaYaz(QStringLiteral("a"));
        d.aramaYaz(QStringLiteral("ay"));
        d.aramaYaz(QStringLiteral(" ayş "));
        // The pause before a search is longer than this wait, so none of the three keystrokes may
        // have sent anything yet. The later wait of 400 ms shows that the earlier keystrokes did
        // not leave reads of their own behind.
        QTest::qWait(150);
        QCOMPARE(o.sunucu.istekSayisi(), 2);
        QTRY_COMPARE(o.sunucu.istekSayisi(), 3);
        QTest::qWait(400);
        QCOMPARE(o.sunucu.istekSayisi(), 3);
        // The query is compared fully decoded, since the "ş" would otherwise appear
        // percent-encoded and the expected text would not match.
        QCOMPARE(o.sunucu.istekler().back().sorgu.toString(QUrl::FullyDecoded),
                 QStringLiteral("kanal=idefix&ay=1&yil=2026&arama=ayş&sayfa=1"));
        // Once trimmed the text is empty, which differs from "ayş", so the list is read again,
        // this time without the search.
        d.aramaYaz(QStringLiteral("   "));
        QTRY_COMPARE(o.sunucu.istekSayisi(), 4);
        QVERIFY(!o.sunucu.istekler().back().sorgu.hasQueryItem(QStringLiteral("arama")));
    }

    // idefix opens on its home page; a tab stays open once chosen; every choice reads the
    // badges again; a failed badge read keeps the earlier count; the home month goes to the list.
    void sekmelerVeRozetler() {
        Ortam o;
        o.sunucu.jsonYanitla("GET", o.yol("/kanal-siparis"), 200, Json{{"success", true}, {"data", liste()}});
        // The returns badge gets 120 from the first read and a server error from the next, while
        // the questions badge below keeps answering. One badge's failure must not hold back the
        // other.
        o.sunucu.yanitla(
            "GET", o.yol("/kanal-idefix/iadeler"),
            QList<Yanit>{Yanit::zarf(200, true, "", {{"ozet", {{"bekleyen", 120}}}}), Yanit::ham(500, "{}")});
        // The count is sent as text here and as a number for the returns; both have to be read.
        o.sunucu.jsonYanitla("GET", o.yol("/kanal-idefix/sorular"), 200,
                             Json{{"success", true}, {"data", {{"ozet", {{"bekleyen", "4"}}}}}});
        KanalSiparisDenetleyici d(o.http, QStringLiteral("idefix"), kGun);
        QCOMPARE(d.sekme(), QStringLiteral("anasayfa"));
        QCOMPARE(kanalSekmeleri(d.kanal()).size(), 6);
        QCOMPARE(kanalSekmeleri(QStringLiteral("shopier")).size(), 2);
        QVERIFY(bekle(d.rozetleriYukle()));
        QCOMPARE(d.iadeSayisi(), 120);
        QCOMPARE(d.soruSayisi(), 4);
        // Scripting the path again changes the answer for the reads to come. A zero that was
        // really read has to replace the 4, whereas the failed returns read leaves 120 in place.
        o.sunucu.jsonYanitla("GET", o.yol("/kanal-idefix/sorular"), 200,
                             Json{{"success", true}, {"data", {{"ozet", {{"bekleyen", 0}}}}}});
        d.sekmeSec(QStringLiteral("iadeler"));
        d.sekmeSec(QStringLiteral("siparisler"));
        // One read came from rozetleriYukle() and one from each of the two tab choices, which
        // makes three.
        QTRY_COMPARE(o.istekler(QStringLiteral("/kanal-idefix/sorular")).size(), 3);
        QTRY_COMPARE(d.soruSayisi(), 0);
        QCOMPARE(d.iadeSayisi(), 120);
        QCOMPARE(d.acilan(), (QSet<QString>{"anasayfa", "iadeler", "siparisler"}));
        d.evAyiAyarla(QStringLiteral("2025-11"));
        // This one call chooses the tab, the status and the month. Without the month taken over
        // from the home page the query would carry ay=1&yil=2026 from kGun.
        d.siparislereGec(QStringLiteral("kargoda"));
        QTRY_VERIFY(!o.istekler(QStringLiteral("/kanal-siparis")).isEmpty());
        QCOMPARE(o.istekler(QStringLiteral("/kanal-siparis")).back().sorgu.toString(),
                 QStringLiteral("kanal=idefix&ay=11&yil=2025&durum=kargoda&sayfa=1"));
        QCOMPARE(d.sekme(), QStringLiteral("siparisler"));
    }

    // Each form's checks in their order and the body they send after "siparis_no".
    void idefixFormlari_data() {
        QTest::addColumn<QString>("islem");
        QTest::addColumn<QStringList>("metinler"); // key=value
        QTest::addColumn<QStringList>("kalemler");
        // A data column has to hold a plain value, so 0 stands for no choice and the test leaves
        // the optional empty for it.
        QTest::addColumn<qint64>("secim");  // 0: none
        QTest::addColumn<QString>("sonuc"); // the check's text or the body
        const QStringList yok;
        QTest::newRow("kargo boş") << QStringLiteral("kargo-bildir") << yok << yok << qint64(0)
                                   << QStringLiteral("Takip numarası ve http(s) takip adresi gerekli");
        QTest::newRow("kargo boşluklu adres")
            << QStringLiteral("kargo-bildir") << QStringList{"ids-takip-no=A1", "ids-takip-url=https://a b"}
            << yok << qint64(0) << QStringLiteral("Takip numarası ve http(s) takip adresi gerekli");
        // The scheme is recognised whatever its case, and the address is sent as typed, not
        // lowered. The number loses the spaces around it.
        QTest::newRow("kargo büyük harf")
            << QStringLiteral("kargo-bildir")
            << QStringList{"ids-takip-no= A1 ", "ids-takip-url=HTTPS://k.example/1"} << yok << qint64(0)
            << QStringLiteral("{\"takip_no\":\"A1\",\"takip_url\":\"HTTPS://k.example/1\"}");
        QTest::newRow("alternatif profilsiz")
            << QStringLiteral("alternatif-kargo") << QStringList{"ids-alt-tel=555"} << yok << qint64(0)
            << QStringLiteral("Kargo profili seçin");
        // A host without http(s):// does not count as a tracking address. With no phone either,
        // nothing is left to reach the carrier by, so the form is refused although a profile is
        // chosen.
        QTest::newRow("alternatif ikisi yok")
            << QStringLiteral("alternatif-kargo") << QStringList{"ids-alt-url=kargo.example"} << yok
            << qint64(12) << QStringLiteral("Telefon ya da http(s) takip adresi girin");
        // The phone alone satisfies the rule, and the same bare host now passes through unchanged.
        // Fields left empty are sent as empty strings, and the profile goes out as a number.
        QTest::newRow("alternatif telefonla")
            << QStringLiteral("alternatif-kargo")
            << QStringList{"ids-alt-tel=555", "ids-alt-url=kargo.example"} << yok << qint64(12)
            << QStringLiteral(
                   R"({"profil_id":12,"telefon":"555","takip_url":"kargo.example","takip_no":"","koli":"","desi":""})");
        // Both fields of a delivery are optional. Only a document address that is filled in has to
        // start with http(s)://, as the next row shows.
        QTest::newRow("teslim boş") << QStringLiteral("teslim-edildi") << yok << yok << qint64(0)
                                    << QStringLiteral(R"({"belge_url":"","teslim_kodu":""})");
        QTest::newRow("teslim kötü belge")
            << QStringLiteral("teslim-edildi") << QStringList{"ids-teslim-belge=ftp://x"} << yok << qint64(0)
            << QStringLiteral("Belge adresi http(s):// ile başlamalı");
        const QString koli = QStringLiteral("Koli adedi 1-99 arasında olmalı"),
                      desi = QStringLiteral("Desi 0-1000 arasında olmalı");
        // The box rows carry a valid desi, so the box count alone is at fault. It must be a whole
        // number from 1 to 99: 0, 100 and "1,5" are refused, and 99 passes further down.
        QTest::newRow("koli 0") << QStringLiteral("desi-koli") << QStringList{"ids-koli=0", "ids-desi=5"}
                                << yok << qint64(0) << koli;
        QTest::newRow("koli 100") << QStringLiteral("desi-koli") << QStringList{"ids-koli=100", "ids-desi=5"}
                                  << yok << qint64(0) << koli;
        QTest::newRow("koli 1,5") << QStringLiteral("desi-koli") << QStringList{"ids-koli=1,5", "ids-desi=5"}
                                  << yok << qint64(0) << koli;
        // The lower bound is exclusive and the upper one inclusive: 0 is refused, 1000 is accepted
        // and "1000,5" is too much.
        QTest::newRow("desi 0") << QStringLiteral("desi-koli") << QStringList{"ids-koli=1", "ids-desi=0"}
                                << yok << qint64(0) << desi;
        QTest::newRow("desi 1000,5") << QStringLiteral("desi-koli")
                                     << QStringList{"ids-koli=1", "ids-desi=1000,5"} << yok << qint64(0)
                                     << desi;
        QTest::newRow("desi boş") << QStringLiteral("desi-koli") << QStringList{"ids-koli=1"} << yok
                                  << qint64(0) << desi;
        QTest::newRow("desi 1000") << QStringLiteral("desi-koli")
                                   << QStringList{"ids-koli=99", "ids-desi=1000"} << yok << qint64(0)
                                   << QStringLiteral(R"({"koli":"99","desi":"1000"})");
        // The decimal comma is turned into a point for the server, and the value stays text. A
        // point-less "1000" in the row above is sent as it is.
        QTest::newRow("desi virgüllü")
            << QStringLiteral("desi-koli") << QStringList{"ids-koli=2", "ids-desi=12,5"} << yok << qint64(0)
            << QStringLiteral(R"({"koli":"2","desi":"12.5"})");
        QTest::newRow("böl seçimsiz") << QStringLiteral("bol") << yok << yok << qint64(0)
                                      << QStringLiteral("Bu pakette kalacak kalemleri seçin");
        // The selection is a set and has no order of its own, so the body has to bring one. It
        // lists "3" before "12", where a plain text sort would put "12" first.
        QTest::newRow("böl") << QStringLiteral("bol") << yok << QStringList{"12", "3"} << qint64(0)
                             << QStringLiteral(R"({"kalemler":["3","12"]})");
        // A reason is given here and only the items are lacking; the next row is the other way
        // round. Each text therefore has a single cause.
        QTest::newRow("tedarik seçimsiz") << QStringLiteral("tedarik-edilemedi") << yok << yok << qint64(2)
                                          << QStringLiteral("Kalem seçin");
        QTest::newRow("tedarik sebepsiz") << QStringLiteral("tedarik-edilemedi") << yok << QStringList{"3"}
                                          << qint64(0) << QStringLiteral("Sebep seçin");
        QTest::newRow("tedarik") << QStringLiteral("tedarik-edilemedi") << yok << QStringList{"3"}
                                 << qint64(2) << QStringLiteral(R"({"kalemler":["3"],"sebep_id":2})");
    }
    void idefixFormlari() {
        QFETCH(QString, islem);
        QFETCH(QStringList, metinler);
        QFETCH(QStringList, kalemler);
        QFETCH(qint64, secim);
        QFETCH(QString, sonuc);
        IdefixFormGirdisi g;
        // Only the first "=" separates the key from the value, so a value may itself contain the
        // character, as an address with a query would.
        for (const QString &m : metinler)
            g.metinler.insert(m.section(u'=', 0, 0), m.section(u'=', 1));
        g.kalemler = QSet<QString>(kalemler.begin(), kalemler.end());
        if (secim)
            g.secim = secim;
        QVERIFY(idefixIslem(islem));
        const std::variant<Json, QString> v = idefixGovde(islem, g);
        // A body and a refusal are both compared with the same column, so a form that is accepted
        // where a text is expected, or the reverse, fails as a plain mismatch.
        if (const Json *j = std::get_if<Json>(&v))
            QCOMPARE(QString::fromStdString(j->dump()), sonuc);
        else
            QCOMPARE(std::get<QString>(v), sonuc);
    }

    void idefixYardimcilari() {
        QCOMPARE(idefixPanelYolu(QStringLiteral("123"), QStringLiteral("2025-03-04 10:00")),
                 QStringLiteral("/idefix/siparisler?arama=123&ay=3&yil=2025"));
        // A date in dotted form is not read, so the month and year are left out instead of being
        // guessed. The space becomes %20 here, where the Shopier path below uses a plus sign.
        QCOMPARE(idefixPanelYolu(QStringLiteral("1 &2"), QStringLiteral("04.03.2025")),
                 QStringLiteral("/idefix/siparisler?arama=1%20%262"));
        QCOMPARE(idefixEtiketYolu(QStringLiteral("7&1")),
                 QStringLiteral("/kargo-etiket/yazdir?kanal=idefix&no=7%261&yazdir=1"));
        // Only a real JSON true counts as set. Neither the text "true" nor the number 1 does, so a
        // loosely typed answer cannot switch a flag on.
        QVERIFY(!idefixBayrak(Json{{"a", "true"}}, "a"));
        QVERIFY(!idefixBayrak(Json{{"a", 1}}, "a"));
        QVERIFY(idefixBayrak(Json{{"a", true}}, "a"));
        // With one profile of the alternative kind among several it is chosen; with none of that
        // kind all are offered with the warning.
        const Json a{{"id", 5}, {"ad", "Kurye"}, {"firma_ad", "Hızlı"}, {"alternatif", true}};
        const Json b{{"id", 6}, {"ad", "Std"}, {"firma_ad", "Std"}, {"alternatif", false}};
        // Of the two profiles only the alternative one is offered, and as the single candidate it
        // is preselected, so the user need not choose.
        IdefixProfilSecimi s = idefixProfilSecimi({a, b});
        QCOMPARE(s.profiller.size(), 1);
        QCOMPARE(s.baslangic, std::optional<qint64>(5));
        QVERIFY(!s.uyari);
        s = idefixProfilSecimi({b});
        QVERIFY(s.uyari);
        QCOMPARE(s.baslangic, std::optional<qint64>(6));
        QCOMPARE(idefixProfilEtiketi(a), QStringLiteral("Kurye (Hızlı) · #5"));
        // The company name is put in brackets only when it differs from the profile's name; here
        // both are "Std" and it is left out.
        QCOMPARE(idefixProfilEtiketi(b), QStringLiteral("Std · #6"));
    }

    // Shopier's panel path: the number form-encoded, the month and year of a readable date only.
    void shopierPanelYolu_data() {
        QTest::addColumn<QString>("no");
        QTest::addColumn<QString>("tarih");
        QTest::addColumn<QString>("yol");
        QTest::newRow("tarihli") << QStringLiteral("SH1") << QStringLiteral("2025-03-04 10:05")
                                 << QStringLiteral("/shopier/siparisler?arama=SH1&ay=3&yil=2025");
        // The date may be separated from the time by a "T" or a space. In either form the month
        // goes out without a leading zero.
        QTest::newRow("ISO") << QStringLiteral("SH1") << QStringLiteral("2025-11-04T10:05:00")
                             << QStringLiteral("/shopier/siparisler?arama=SH1&ay=11&yil=2025");
        QTest::newRow("boşluk ve &") << QStringLiteral("A 1&2") << QString()
                                     << QStringLiteral("/shopier/siparisler?arama=A+1%262");
        QTest::newRow("okunmayan tarih") << QStringLiteral("SH1") << QStringLiteral("04.03.2025")
                                         << QStringLiteral("/shopier/siparisler?arama=SH1");
    }
    void shopierPanelYolu() {
        QFETCH(QString, no);
        QFETCH(QString, tarih);
        QFETCH(QString, yol);
        QCOMPARE(shopierSiparisPanelYolu(no, tarih), yol);
        QCOMPARE(shopierKargoAdi(QStringLiteral("yurtici")), QStringLiteral("Yurtiçi Kargo"));
        // A carrier code without a known name is shown as it came, so a carrier the table does not
        // hold still has a label.
        QCOMPARE(shopierKargoAdi(QStringLiteral("xkargo")), QStringLiteral("xkargo"));
    }

    // The idefix interval's bounds, and a save reply without the setting: unticked, 0 minutes,
    // read-only, and the setting read again.
    void idefixAyar_data() {
        // The rows sit on and just outside the bounds 5 and 1440. Spaces around the number and a
        // leading zero are accepted, so " 030 " is 30, while a fraction is refused.
        QTest::addColumn<QString>("metin");
        QTest::addColumn<int>("aralik"); // 0: refused
        QTest::newRow("5") << QStringLiteral("5") << 5;
        QTest::newRow("1440") << QStringLiteral("1440") << 1440;
        QTest::newRow("boşluklu 030") << QStringLiteral(" 030 ") << 30;
        QTest::newRow("4") << QStringLiteral("4") << 0;
        QTest::newRow("1441") << QStringLiteral("1441") << 0;
        QTest::newRow("boş") << QStringLiteral("") << 0;
        QTest::newRow("10,5") << QStringLiteral("10,5") << 0;
    }
    void idefixAyar() {
        QFETCH(QString, metin);
        QFETCH(int, aralik);
        // A refusal comes as an empty optional. Reading it as 0 is unambiguous because no accepted
        // interval is below 5.
        QCOMPARE(idefixAralikOku(metin).value_or(0), aralik);
    }
    void idefixAyarBosYanit() {
        Ortam o;
        const Json ayar{{"otomatik_siparis_cek", true}, {"siparis_cek_aralik", 15}, {"yazabilir", true}};
        o.sunucu.yanitla("GET", o.yol("/kanal-idefix/siparis/ayar"),
                         QList<Yanit>{Yanit::zarf(200, true, "", ayar), Yanit::zarf(200, true, "", ayar)});
        // This reply confirms the save but carries neither a message nor the setting. The
        // controller therefore needs a text of its own, and the second GET to learn what is
        // stored.
        o.sunucu.zarfYanitla("POST", o.yol("/kanal-idefix/siparis/ayar"), 200, true, "");
        IdefixAyarDenetleyici d(o.http);
        QVERIFY(bekle(d.yukle()));
        QVERIFY(d.otomatik());
        d.aralikYaz(QStringLiteral("4"));
        const std::optional<KanalYazimSonucu> red = bekle(d.kaydet());
        QCOMPARE(red->metin, IdefixAyarDenetleyici::kAralikHatasi);
        // The interval of 4 is refused before anything is sent: the path has still seen only the
        // first GET. A POST would have counted too, as the filter ignores the method.
        QVERIFY(o.istekler(QStringLiteral("/kanal-idefix/siparis/ayar")).size() == 1);
        d.aralikYaz(QStringLiteral("30"));
        d.otomatikAyarla(false);
        // The task is held rather than awaited at once, because QCoro runs it up to its first
        // suspension right away. That makes the saving flag visible while the request is under
        // way.
        QCoro::Task<std::optional<KanalYazimSonucu>> t = d.kaydet();
        QVERIFY(d.kaydediliyor());
        const std::optional<KanalYazimSonucu> s = bekle(std::move(t));
        QCOMPARE(s->sonuc, KanalSonuc::tamam);
        QCOMPARE(s->metin, QStringLiteral("Kaydedildi"));
        // The requests arrive as GET, POST, GET, since the refused save sent none, so the POST is
        // at index 1.
        const AlinanIstek post = o.sunucu.istekler().at(1);
        // The server takes both values as text, with the tick as "0" or "1", unlike the JSON true
        // and 15 it answers with.
        QCOMPARE(post.json().dump(),
                 std::string(R"({"otomatik_siparis_cek":"0","siparis_cek_aralik":"30"})"));
        QVERIFY(!post.baslik("X-Istek-Kimligi").isEmpty());
        QCOMPARE(o.istekler(QStringLiteral("/kanal-idefix/siparis/ayar")).size(), 3);
        // The reply without the setting would leave the card read-only. Being writable again, and
        // showing the stored 15 instead of the typed 30, proves that the values come from the
        // re-read.
        QVERIFY(d.yazabilir());
        QCOMPARE(d.aralik(), QStringLiteral("15"));
    }

    // The Shopier save's checks and body through the tolerant amount reader.
    void shopierAyar_data() {
        QTest::addColumn<QString>("aralik");
        QTest::addColumn<QString>("komisyon");
        QTest::addColumn<QString>("kargo");
        QTest::addColumn<QString>("sonuc");
        // Empty fields have defaults: 10 minutes for the interval and 0 for both amounts. They are
        // not treated as errors.
        QTest::newRow("boş aralık 10")
            << QStringLiteral("") << QStringLiteral("") << QStringLiteral("")
            << QStringLiteral(
                   R"({"otomatik_siparis_cek":"1","siparis_cek_aralik":"10","varsayilan_komisyon_oran":"0","varsayilan_kargo_tutari":"0"})");
        // In "1.250,75" the point groups thousands and the comma starts the decimals, so 1250.75
        // is sent. Reading the point as a decimal mark would change the amount about a
        // thousandfold.
        QTest::newRow("boşluklu 15, virgül")
            << QStringLiteral(" 15 ") << QStringLiteral("12,5") << QStringLiteral("1.250,75")
            << QStringLiteral(
                   R"({"otomatik_siparis_cek":"1","siparis_cek_aralik":"15","varsayilan_komisyon_oran":"12.5","varsayilan_kargo_tutari":"1250.75"})");
        // Both bounds belong to the range: 5 minutes and 100 percent are accepted, while 4 and
        // "100,5" are refused below.
        QTest::newRow("komisyon 100")
            << QStringLiteral("5") << QStringLiteral("100") << QStringLiteral("0")
            << QStringLiteral(
                   R"({"otomatik_siparis_cek":"1","siparis_cek_aralik":"5","varsayilan_komisyon_oran":"100","varsayilan_kargo_tutari":"0"})");
        QTest::newRow("aralık 4") << QStringLiteral("4") << QStringLiteral("") << QStringLiteral("")
                                  << QStringLiteral("Çekim aralığı 5-1440 dakika olmalı.");
        QTest::newRow("aralık 1441") << QStringLiteral("1441") << QStringLiteral("") << QStringLiteral("")
                                     << QStringLiteral("Çekim aralığı 5-1440 dakika olmalı.");
        QTest::newRow("komisyon 100,5")
            << QStringLiteral("10") << QStringLiteral("100,5") << QStringLiteral("")
            << QStringLiteral("Komisyon oranı 0-100 arasında olmalı.");
        QTest::newRow("komisyon harf") << QStringLiteral("10") << QStringLiteral("on") << QStringLiteral("")
                                       << QStringLiteral("Komisyon oranı 0-100 arasında olmalı.");
        QTest::newRow("kargo eksi") << QStringLiteral("10") << QStringLiteral("5") << QStringLiteral("-1")
                                    << QStringLiteral("Kargo tutarı geçerli değil.");
    }
    void shopierAyar() {
        QFETCH(QString, aralik);
        QFETCH(QString, komisyon);
        QFETCH(QString, kargo);
        QFETCH(QString, sonuc);
        const std::variant<Json, QString> v = shopierAyarGovdesi(true, aralik, komisyon, kargo);
        if (const Json *j = std::get_if<Json>(&v))
            QCOMPARE(QString::fromStdString(j->dump()), sonuc);
        else
            QCOMPARE(std::get<QString>(v), sonuc);
        // This is the way back for display: the number gets a comma again, so what is shown can be
        // read by the same field.
        QCOMPARE(shopierSayiMetni(12.5), QStringLiteral("12,5"));
        // The date check looks at the form only: four, two and two digits pass even with a month
        // 13, while a month or day of one digit does not.
        QVERIFY(shopierTarihGecerli(QStringLiteral("2026-13-45")));
        QVERIFY(!shopierTarihGecerli(QStringLiteral("2026-1-5")));
    }

    // An open Shopier outcome blocks writes until a read succeeds; a failed read keeps it.
    void shopierBelirsizlik() {
        Ortam o;
        const Json ayar{{"siparis_cek_aralik", 30}, {"varsayilan_komisyon_oran", 4.99}, {"yazabilir", true}};
        // The three reads have to come in this order: one to fill the form, one that fails while
        // the outcome is open, and one that succeeds and settles it.
        o.sunucu.yanitla("GET", o.yol("/kanal-shopier/siparis/ayar"),
                         QList<Yanit>{Yanit::zarf(200, true, "", ayar), Yanit::ham(500, "{}"),
                                      Yanit::zarf(200, true, "", ayar)});
        o.sunucu.yanitla("POST", o.yol("/kanal-shopier/siparis/ayar"), Yanit::dusur());
        ShopierAyarDenetleyici d(o.http, {});
        QVERIFY(bekle(d.yukle()));
        QCOMPARE(d.komisyon, QStringLiteral("4,99"));
        // The scripted setting has no shipping amount, and the field then shows "0" instead of
        // staying empty.
        QCOMPARE(d.kargo, QStringLiteral("0"));
        const std::optional<KanalYazimSonucu> s = bekle(d.kaydet());
        QCOMPARE(s->sonuc, KanalSonuc::belirsiz);
        QVERIFY(d.belirsiz());
        // bekle() reports only that the task has ended, not that the read succeeded; the 500 shows
        // up in hata(). The open state has to survive it, as a failed read says nothing about
        // whether the save was stored.
        QVERIFY(bekle(d.yukle()));
        QVERIFY(d.belirsiz());
        QVERIFY(d.hata());
        QVERIFY(bekle(d.yukle()));
        QVERIFY(!d.belirsiz());
    }

    // The categories: the confirmation lists ten and counts the rest; opening one marks it busy;
    // fresh data replaces the tab's and per-category errors come back with it.
    void shopierKategoriler() {
        Ortam o;
        Json satirlar = Json::array();
        // Of the 13 rows only the first has a shopier_id, which leaves 12 to open. The ids start
        // at 1, so the row at index 1 has zelpa_id 2.
        for (int i = 0; i < 13; ++i)
            satirlar.push_back(Json{{"zelpa_id", i + 1},
                                    {"ad", "K" + std::to_string(i)},
                                    {"yol", "A > K"},
                                    {"shopier_id", i == 0 ? "9" : ""}});
        const Json veri{{"aktif", true}, {"yazabilir", true}, {"satirlar", satirlar}};
        o.sunucu.zarfYanitla("GET", o.yol("/kanal-shopier/kategoriler"), 200, true, "", veri);
        // The answer to the write carries the whole tab again, with the row at index 1 now opened.
        // The reported error is for another category, so one reply holds both a success and a
        // failure.
        Json yeni = veri;
        yeni["satirlar"][1]["shopier_id"] = "10";
        o.sunucu.zarfYanitla("POST", o.yol("/kanal-shopier/kategori/olustur"), 200, true, "1 açıldı",
                             Json{{"veri", yeni}, {"hatalar", {"K2: olmadı"}}});
        ShopierKategoriDenetleyici d(o.http);
        QVERIFY(bekle(d.yukle()));
        QVERIFY(d.eylemVar());
        QCOMPARE(d.eksikler().size(), 12);
        // No row given means all that are still to be opened. Of the 12, ten are listed and one
        // closing line counts the other 2, hence 11 entries.
        const ShopierKategoriDenetleyici::Onay hepsi = d.onay(std::nullopt);
        QCOMPARE(hepsi.baslik, QStringLiteral("12 kategori Shopier'de açılsın mı?"));
        QCOMPARE(hepsi.maddeler.size(), 11);
        QCOMPARE(hepsi.maddeler.last(), QStringLiteral("… ve 2 kategori daha"));
        QCoro::Task<std::optional<ShopierKategoriDenetleyici::Sonuc>> t = d.ac(d.eksikler().front());
        // The busy mark holds the id of the row being opened, as text, and is set before the reply
        // arrives. That is why the task is kept and not awaited yet.
        QCOMPARE(d.mesgul(), QStringLiteral("2"));
        // A refresh during the write gives an empty result instead of an outcome. Let through, its
        // answer could replace the rows while the opening is still under way.
        QVERIFY(!bekle(d.yenile())); // one write at a time
        const std::optional<ShopierKategoriDenetleyici::Sonuc> s = bekle(std::move(t));
        QCOMPARE(s->hatalar, QStringList{"K2: olmadı"});
        // The count falls from 12 to 11 without another GET by the test: the rows came with the
        // write's own reply.
        QCOMPARE(d.eksikler().size(), 11);
        QCOMPARE(o.istekler(QStringLiteral("/kanal-shopier/kategori/olustur")).front().json(),
                 (Json{{"zelpa_id", 2}}));
        QVERIFY(d.mesgul().isEmpty());
    }
};

} // namespace tst_kanal_siparis

#include "tests/destek/test_kaydi.h"
// The test class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included
// by hand below. Without it the class's meta-object, through which QTest finds the slots, would
// not be defined.
QTEST_MAIN(tst_kanal_siparis::TstKanalSiparis)
#include "tst_kanal_siparis.moc"

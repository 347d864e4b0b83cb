// The quote client against the scripted server: each operation's request, the envelope, uncertain
// creations and their keys, refused rights into the session's set, the retry rule.
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/teklif/teklif_hata.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/ekranlar/teklif/tkl_anahtar_defteri.h"
#include "app/ekranlar/teklif/tkl_belge.h"
#include "app/ekranlar/teklif/tkl_detay.h"
#include "app/ekranlar/teklif/tkl_durum.h"
#include "app/ekranlar/teklif/tkl_kalem.h"
#include "app/ekranlar/teklif/tkl_sihirbaz.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/yakalanan_hata.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;
using namespace std::chrono_literals;

namespace tst_teklif_istemci {

namespace {

// Drives TeklifIstemci against a scripted server in the same process and compares the request that
// arrives, the value or TeklifHata that comes back, and the rights left in YetkiReddi. A test that
// talks to the server builds its own Ortam, scripts an answer for a method and path, runs the
// coroutine with bekle, and only then reads the recorded requests. The data tables carry the calls
// as Islem values, so one test body can serve many operations. The key book is tested on top of
// the client, while the retry rule is called directly without a server.
const QString kApi = QStringLiteral("/api/mobile");

// The member order is the construction order: auth needs the server's url, ret is put into auth's
// container, and istemci is built from that container last. Moving a member up would make it read
// one that is not constructed yet. Destruction runs backwards, so the client goes before the
// container and the server it was built on.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    // The container takes ownership through the unique_ptr and hands back a reference, so ret
    // stays valid as long as auth does. It is registered before istemci is built from the same
    // container.
    YetkiReddi &ret = auth.kapsayici.koy(std::make_unique<YetkiReddi>());
    TeklifIstemci istemci{auth.kapsayici};

    // The tables hold paths without the prefix; this adds kApi, the same prefix the server's url
    // was made with, so the scripted path matches the requested one.
    QString yol(const QString &alt) const { return kApi + alt; }
};

using Islem = std::function<QCoro::Task<>(TeklifIstemci &)>;

// Awaits the task and drops its result, so that operations with different return types fit the one
// signature of Islem. An exception thrown by the operation still passes through the co_await,
// which the failure tests rely on. The task is taken by value and so lives in this coroutine's
// frame until it is done.
template <typename T> QCoro::Task<> bosalt(QCoro::Task<T> t) {
    co_await std::move(t);
}

// An operation that returns nothing lands here: when the template matches as well, overload
// resolution prefers the plain function.
QCoro::Task<> bosalt(QCoro::Task<> t) {
    co_await std::move(t);
}

Json j(const char *m) {
    return Json::parse(m);
}

// Not a coroutine itself, it only passes on the client's task. The fields are fixed, so the key is
// the one thing that can differ between repeated calls in anahtarliTekrar.
QCoro::Task<TeklifYeniBelge> olusturGorevi(TeklifIstemci *istemci, QString anahtar) {
    Json alanlar{{"cari_id", 201}};
    return istemci->olustur(std::move(alanlar), std::move(anahtar));
}

} // namespace

} // namespace tst_teklif_istemci

// Lets an Islem travel through the QTest columns, which store their values by meta type. The macro
// has to stand at global scope, which is why the namespace is closed before it and reopened after.
Q_DECLARE_METATYPE(tst_teklif_istemci::Islem)

namespace tst_teklif_istemci {

// QTest runs a slot once per row of the slot with the same name plus "_data", or once if there is
// none. The server and the session are locals of the test bodies, so no row sees the requests or
// refused rights of another.
class TstTeklifIstemci : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each operation: its method and path, its body, and the "X-Istek-Kimligi" of a write.
    void islemler_data() {
        // The values of a row are streamed in the order of these columns, and QFETCH later looks
        // them up by name and type. A renamed or retyped column must change in both places.
        QTest::addColumn<QByteArray>("yontem");
        QTest::addColumn<QString>("yol");
        QTest::addColumn<QByteArray>("govde"); // "" for none
        QTest::addColumn<QString>("sorgu");
        QTest::addColumn<Islem>("islem");
        const auto satir = [](const char *ad, const char *yontem, const char *yol, const char *govde,
                              const char *sorgu, Islem islem) {
            // The conversions are needed: QTest stores a streamed const char * as a QString, which
            // would not match the QByteArray columns. fromUtf8 keeps the Turkish letters of the
            // query intact.
            QTest::newRow(ad) << QByteArray(yontem) << QString::fromUtf8(yol) << QByteArray(govde)
                              << QString::fromUtf8(sorgu) << std::move(islem);
        };
        satir("detay", "GET", "/teklif/belgeler/7", "", "",
              [](TeklifIstemci &c) { return bosalt(c.detay(7)); });
        satir("sihirbaz", "GET", "/teklif/sihirbaz", "", "cari_id=201",
              [](TeklifIstemci &c) { return bosalt(c.sihirbaz(201)); });
        // The spaces around the typed text are not sent: "  Şahin " goes out as q=Şahin. The
        // status filter, the limit and the page are added by the client.
        satir("cariAra", "GET", "/cari", "", "q=Şahin&durum=aktif&limit=10&sayfa=1",
              [](TeklifIstemci &c) { return bosalt(c.cariAra(QStringLiteral("  Şahin "))); });
        satir("kopyala", "POST", "/teklif/belgeler/7/kopyala", R"({"istemci_anahtari":"k1"})", "",
              [](TeklifIstemci &c) { return bosalt(c.kopyala(7, QStringLiteral("k1"))); });
        satir("revizyon", "POST", "/teklif/belgeler/7/revizyon", R"({"istemci_anahtari":"k2"})", "",
              [](TeklifIstemci &c) { return bosalt(c.revizyon(7, QStringLiteral("k2"))); });
        satir("alan", "POST", "/teklif/belgeler/7/alan", R"({"alan":"baslik","deger":"Yeni"})", "",
              [](TeklifIstemci &c) {
                  return bosalt(c.alan(7, QStringLiteral("baslik"), QStringLiteral("Yeni")));
              });
        satir("not", "POST", "/teklif/belgeler/7/not", R"({"not":"n"})", "",
              [](TeklifIstemci &c) { return bosalt(c.notKaydet(7, QStringLiteral("n"))); });
        // An empty note is still sent as an empty string, not left out.
        satir("durum", "POST", "/teklif/belgeler/7/durum", R"({"durum_kod":"hazir","not":""})", "",
              [](TeklifIstemci &c) { return bosalt(c.durum(7, QStringLiteral("hazir"), QString())); });
        satir("sablon", "POST", "/teklif/belgeler/7/sablon", R"({"sablon_id":3})", "",
              [](TeklifIstemci &c) { return bosalt(c.sablon(7, 3)); });
        satir("ustBilgi", "POST", "/teklif/belgeler/7/ust-bilgi", R"({"banner_id":5})", "",
              [](TeklifIstemci &c) { return bosalt(c.ustBilgi(7, 5)); });
        // The whole view goes out, not just the changed flag. Here ile turns on sutun_kod, and the
        // other seven keep their defaults, of which only aciklama is true. The last argument of
        // the call becomes "varsayilan" beside the view.
        satir(
            "gorunum", "POST", "/teklif/belgeler/7/gorunum",
            R"({"gorunum":{"kdv_dokum":false,"yeni_kalem_kdv_dahil":false,"sutun_gorsel":false,"sutun_kod":true,
                  "sutun_iskonto":false,"sutun_kdv":false,"sutun_kdvli":false,"aciklama":true},"varsayilan":true})",
            "", [](TeklifIstemci &c) {
                return bosalt(c.gorunum(7, TeklifGorunum().ile(QStringLiteral("sutun_kod"), true), true));
            });
        // The bank's id is a string in the body; the number 2 would not compare equal.
        satir("banka", "POST", "/teklif/belgeler/7/banka", R"({"banka_id":"2"})", "",
              [](TeklifIstemci &c) { return bosalt(c.banka(7, QStringLiteral("2"))); });
        satir("kalemKdv", "POST", "/teklif/belgeler/7/kalemler/kdv", R"({"dahil":true})", "",
              [](TeklifIstemci &c) { return bosalt(c.kalemKdv(7, true)); });
        // The list {9} does not appear in the expected body, which holds only the changed field.
        // The same goes for the lists given to kalemSil and topluPara.
        satir("kalemGuncelle", "POST", "/teklif/kalemler/9", R"({"miktar":3})", "", [](TeklifIstemci &c) {
            return bosalt(c.kalemGuncelle(9, Json{{"miktar", 3}}, {9}));
        });
        satir("kalemSil", "POST", "/teklif/kalemler/9/sil", "{}", "",
              [](TeklifIstemci &c) { return bosalt(c.kalemSil(9, {9})); });
        // The ids must arrive in the order given, as a JSON array compares element by element.
        satir("sirala", "POST", "/teklif/belgeler/7/kalemler/sirala", R"({"sira":[3,1,2]})", "",
              [](TeklifIstemci &c) {
                  return bosalt(c.sirala(7, {3, 1, 2}));
              });
        satir("topluPara", "POST", "/teklif/belgeler/7/kalemler/para", R"({"para_birimi":"USD"})", "",
              [](TeklifIstemci &c) { return bosalt(c.topluPara(7, QStringLiteral("USD"), {})); });
        satir("gorselOtomatik", "POST", "/teklif/kalemler/9/gorsel", R"({"islem":"otomatik"})", "",
              [](TeklifIstemci &c) {
                  return bosalt(c.kalemGorsel(9, QString(), std::nullopt, QStringLiteral("otomatik")));
              });
        satir("sil", "POST", "/teklif/belgeler/7/sil", R"({"kalici":true})", "",
              [](TeklifIstemci &c) { return bosalt(c.sil(7, true)); });
        satir("geriAl", "POST", "/teklif/belgeler/7/geri-al", "{}", "",
              [](TeklifIstemci &c) { return bosalt(c.geriAl(7)); });
        satir("kontrol", "POST", "/teklif/belgeler/7/kontrol", "{}", "",
              [](TeklifIstemci &c) { return bosalt(c.kontrol(7)); });
        satir("waOnayla", "POST", "/teklif/gonderimler/4/wa-onayla", "{}", "",
              [](TeklifIstemci &c) { return bosalt(c.waOnayla(4)); });
    }
    void islemler() {
        QFETCH(QByteArray, yontem);
        QFETCH(QString, yol);
        QFETCH(QByteArray, govde);
        QFETCH(QString, sorgu);
        QFETCH(Islem, islem);
        Ortam o;
        // The answer must be scripted before the call is made. One body serves all rows; its id
        // matters to an operation such as kopyala, which without a new id ends as an uncertain
        // error, as kimliksizCevapBelirsiz shows.
        o.sunucu.zarfYanitla(yontem, o.yol(yol), 200, true, QString(), {{"id", 11}});
        QVERIFY(bekle(islem(o.istemci)));
        const AlinanIstek i = o.sunucu.sonIstek();
        QCOMPARE(i.yontem, yontem);
        // An empty column skips its comparison. That is why writes without fields give "{}" and
        // not "": their body is then still checked to be an empty object.
        if (!sorgu.isEmpty())
            QCOMPARE(i.sorgu.toString(QUrl::FullyDecoded), sorgu);
        if (!govde.isEmpty())
            QCOMPARE(i.json(), Json::parse(govde.toStdString()));
        // Checked both ways: a POST must carry the header and a GET must not.
        QCOMPARE(i.baslikVar("X-Istek-Kimligi"), yontem == "POST");
    }

    // The image upload is a multipart form under "gorsel" with the file's name.
    void gorselYukleme() {
        Ortam o;
        o.sunucu.zarfYanitla("POST", o.yol("/teklif/kalemler/9/gorsel"), 200, true, QString(),
                             {{"res_url", "/r/9.jpg"}});
        // The bytes select the form upload, so the operation name in the last argument stays
        // empty. The returned Json has res_url at its top level, already taken out of the
        // envelope.
        const Json c =
            bekle(o.istemci.kalemGorsel(9, QStringLiteral("a.jpg"), QByteArray("JPEGDATA"), QString()));
        QCOMPARE(c.value("res_url", ""), "/r/9.jpg");
        const AlinanIstek i = o.sunucu.sonIstek();
        // Only the start is compared, because the header goes on with the form's boundary.
        QVERIFY(i.baslik("Content-Type").startsWith("multipart/form-data"));
        QVERIFY(i.govde.contains("name=\"gorsel\"; filename=\"a.jpg\""));
        QVERIFY(i.govde.contains("JPEGDATA"));
        // Without bytes the same path takes the JSON form.
        o.sunucu.zarfYanitla("POST", o.yol("/teklif/kalemler/9/gorsel"), 200, true, QString(),
                             {{"res_kaldirildi", true}});
        const Json k = bekle(o.istemci.kalemGorsel(9, QString(), std::nullopt, QStringLiteral("kaldir")));
        QVERIFY(k.value("res_kaldirildi", false));
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(o.sunucu.sonIstek().json(), (Json{{"islem", "kaldir"}}));
    }

    // Covers how answers are read: which customers of a list survive, and where a document and its
    // lines may stand in the envelope.
    void okumalar() {
        Ortam o;
        o.sunucu.jsonYanitla("GET", o.yol("/cari"), 200,
                             j(R"({"success":true,"data":{"items":[{"id":3,"unvan":"A Ltd","vergi_no":"123"},
                                   {"id":0,"unvan":"Yok"},{"id":"4","ad":"B"}]}})"));
        const QList<TeklifCariAdayi> l = bekle(o.istemci.cariAra(QStringLiteral("a")));
        // Of three items two remain. The one with id 0 is dropped, and the id "4" given as a
        // string is read as the number 4, so it moves up to index 1.
        QCOMPARE(l.size(), 2);
        QCOMPARE(l[1].cariId, 4);
        // The document stands beside "data" here while its lines are inside it; the client must
        // find both.
        o.sunucu.jsonYanitla(
            "GET", o.yol("/teklif/belgeler/5"), 200,
            j(R"({"success":true,"belge":{"id":5,"teklif_no":"T-5"},"data":{"kalemler":[{"id":1}]}})"));
        const TeklifDetay d = bekle(o.istemci.detay(5));
        QCOMPARE(d.belge.gorunenNo(), QStringLiteral("T-5"));
        QCOMPARE(d.kalemler.size(), 1);
        // No id: nothing is asked.
        const auto h = istisna<TeklifHata>(bekle(hatasi(o.istemci.detay(0))));
        QVERIFY(h);
        QCOMPARE(h->message(), TeklifHata::kBelgeDonmedi);
        QCOMPARE(h->kind(), ApiErrorKind::invalidResponse);
        // The count of zero shows that the id was refused before a request was made, so the error
        // does not come from the server.
        QCOMPARE(o.sunucu.istekSayisi("GET", o.yol("/teklif/belgeler/0")), 0);
    }

    // An accepted answer without the new document or line may still have made one: uncertain.
    void kimliksizCevapBelirsiz_data() {
        QTest::addColumn<QString>("yol");
        QTest::addColumn<Islem>("islem");
        // The explicit Islem(...) is required: a row value must have the column's exact type, and
        // a bare lambda has a type of its own.
        QTest::newRow("olustur") << "/teklif/belgeler" << Islem([](TeklifIstemci &c) {
            return bosalt(c.olustur(Json{{"cari_id", 1}}, QStringLiteral("k")));
        });
        QTest::newRow("kopyala") << "/teklif/belgeler/3/kopyala" << Islem([](TeklifIstemci &c) {
            return bosalt(c.kopyala(3, QStringLiteral("k")));
        });
        QTest::newRow("kalemEkle") << "/teklif/belgeler/3/kalemler" << Islem([](TeklifIstemci &c) {
            return bosalt(c.kalemEkle(3, Json{{"urun_adi", "Vida"}}, QStringLiteral("k"), {}));
        });
    }
    void kimliksizCevapBelirsiz() {
        QFETCH(QString, yol);
        QFETCH(Islem, islem);
        Ortam o;
        // One answer covers both kinds of creation: there is no document id for olustur and
        // kopyala, and the line for kalemEkle has id 0, which counts as none. The envelope itself
        // reports success.
        o.sunucu.zarfYanitla("POST", o.yol(yol), 200, true, QStringLiteral("Tamam"),
                             {{"kalem", {{"id", 0}}}});
        const auto h = istisna<TeklifHata>(bekle(hatasi(islem(o.istemci))));
        QVERIFY(h);
        QVERIFY(h->belirsiz());
        // The server's own "Tamam" must not reach the user as the error text; the fixed message
        // for uncertain results takes its place.
        QCOMPARE(h->message(), TeklifHata::kBelirsiz);
        // The key must be in the request even though the answer was unusable, since a repeat can
        // only be recognised by it.
        QCOMPARE(o.sunucu.sonIstek().json().value("istemci_anahtari", ""), "k");
    }

    // A keyed creation repeated after an uncertain answer carries the same key; a definite answer
    // drops it, so the next intent starts with a new one.
    void anahtarliTekrar() {
        Ortam o;
        TklAnahtarDefteri defter;
        // The three answers are used up in order: a dropped connection, document 44 marked as a
        // duplicate, then document 45.
        o.sunucu.yanitla("POST", o.yol("/teklif/belgeler"),
                         QList<Yanit>{Yanit::dusur(),
                                      Yanit::zarf(200, true, QString(), Json{{"id", 44}, {"mukerrer", true}}),
                                      Yanit::zarf(200, true, QString(), Json{{"id", 45}})});
        TeklifIstemci *c = &o.istemci;
        // The key comes in from the book, never from the test, so the requests below show which
        // key the book chose on each run.
        std::function<QCoro::Task<TeklifYeniBelge>(QString)> yaz = [c](QString a) {
            return olusturGorevi(c, a);
        };
        const auto ilk = istisna<TeklifHata>(bekle(hatasi(defter.calistir(QStringLiteral("sihirbaz"), yaz))));
        QVERIFY(ilk && ilk->belirsiz());
        // After the dropped connection the document may exist, so the key stays under "sihirbaz"
        // for the next attempt.
        QVERIFY(defter.var(QStringLiteral("sihirbaz")));
        const TeklifYeniBelge b = bekle(defter.calistir(QStringLiteral("sihirbaz"), yaz));
        QCOMPARE(b.id, 44);
        QVERIFY(b.mukerrer);
        QVERIFY(!defter.var(QStringLiteral("sihirbaz")));
        // The successful answer removed the key, so this run under the same name is a new intent
        // and receives document 45.
        bekle(defter.calistir(QStringLiteral("sihirbaz"), yaz));
        const QList<AlinanIstek> l = o.sunucu.istekler("POST", o.yol("/teklif/belgeler"));
        QCOMPARE(l.size(), 3);
        const std::string a0 = l[0].json().value("istemci_anahtari", ""),
                          a1 = l[1].json().value("istemci_anahtari", ""),
                          a2 = l[2].json().value("istemci_anahtari", "");
        // This check gives the next one its meaning: a missing key reads as "", and two missing
        // keys would compare equal. The expected pattern is a0 for the first two requests and a
        // different key for the third.
        QVERIFY(!a0.empty());
        QCOMPARE(a1, a0);
        QVERIFY(a2 != a0);
        // A definite refusal drops the key too.
        o.sunucu.zarfYanitla("POST", o.yol("/teklif/belgeler"), 422, false, QStringLiteral("Müşteri seçin."));
        // A 422 is a clear answer from the server, so nothing is left open and no key is kept for
        // "ikinci".
        QVERIFY(bekle(hatasi(defter.calistir(QStringLiteral("ikinci"), yaz))));
        QVERIFY(!defter.var(QStringLiteral("ikinci")));
    }

    // A refused right goes once into the session's set under the right the path needs.
    void yetkiReddi_data() {
        QTest::addColumn<QString>("yol");
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("cevap");
        QTest::addColumn<Islem>("islem");
        QTest::addColumn<QString>("anahtar"); // "" for none
        // The code sits inside "data" here, while the onay_yetkisi_yok row has it at the top
        // level; the client must recognise both places.
        const QByteArray yetkiYok = R"({"success":false,"data":{"kod":"yetki_yok"}})";
        // The path and status are the same as in the next row. Only the requested state differs,
        // so the right is derived from the body's state as well: onaylandi needs quotes.approve,
        // hazir needs quotes.edit.
        QTest::newRow("durum onaylandi")
            << "/teklif/belgeler/12/durum" << 403 << yetkiYok << Islem([](TeklifIstemci &c) {
                   return bosalt(c.durum(12, QStringLiteral("onaylandi"), QString()));
               })
            << "quotes.approve";
        QTest::newRow("durum hazir") << "/teklif/belgeler/12/durum" << 403 << yetkiYok
                                     << Islem([](TeklifIstemci &c) {
                                            return bosalt(c.durum(12, QStringLiteral("hazir"), QString()));
                                        })
                                     << "quotes.edit";
        QTest::newRow("sil") << "/teklif/belgeler/12/sil" << 403 << yetkiYok
                             << Islem([](TeklifIstemci &c) { return bosalt(c.sil(12)); }) << "quotes.delete";
        // Saving the view as the default is what asks for quotes.settings; the flag is the last
        // argument, true.
        QTest::newRow("varsayılan görünüm")
            << "/teklif/belgeler/12/gorunum" << 403 << yetkiYok
            << Islem([](TeklifIstemci &c) { return bosalt(c.gorunum(12, TeklifGorunum(), true)); })
            << "quotes.settings";
        QTest::newRow("sihirbaz") << "/teklif/sihirbaz" << 403 << yetkiYok
                                  << Islem([](TeklifIstemci &c) { return bosalt(c.sihirbaz(1)); })
                                  << "quotes.create";
        // This code names the missing right by itself, so quotes.approve is recorded although the
        // path only edits a field.
        QTest::newRow("onay_yetkisi_yok")
            << "/teklif/belgeler/12/alan" << 403
            << QByteArray(R"({"success":false,"kod":"onay_yetkisi_yok"})")
            << Islem([](TeklifIstemci &c) { return bosalt(c.alan(12, QStringLiteral("baslik"), QString())); })
            << "quotes.approve";
        // A 403 without a code is still an error but does not say that a right is missing, so
        // nothing is recorded.
        QTest::newRow("kodsuz 403") << "/teklif/belgeler/12/alan" << 403 << QByteArray(R"({"success":false})")
                                    << Islem([](TeklifIstemci &c) {
                                           return bosalt(c.alan(12, QStringLiteral("baslik"), QString()));
                                       })
                                    << "";
        // The customer search has no right of its own in this set, so even yetki_yok leaves the
        // set empty.
        QTest::newRow("cari aramasi")
            << "/cari" << 403 << yetkiYok
            << Islem([](TeklifIstemci &c) { return bosalt(c.cariAra(QStringLiteral("a"))); }) << "";
        // A 409 is a conflict with the document's state and not a refused right, whatever code it
        // carries.
        QTest::newRow("durum 409 onay_bekliyor")
            << "/teklif/belgeler/12/durum" << 409 << QByteArray(R"({"success":false,"kod":"onay_bekliyor"})")
            << Islem([](TeklifIstemci &c) {
                   return bosalt(c.durum(12, QStringLiteral("gonderildi"), QString()));
               })
            << "";
    }
    void yetkiReddi() {
        QFETCH(QString, yol);
        QFETCH(int, durum);
        QFETCH(QByteArray, cevap);
        QFETCH(Islem, islem);
        QFETCH(QString, anahtar);
        Ortam o;
        // The table has no method column: the wizard and the customer search are the reads, and
        // the remaining paths are writes.
        const QByteArray yontem = yol == u"/teklif/sihirbaz" || yol == u"/cari" ? QByteArrayLiteral("GET")
                                                                                : QByteArrayLiteral("POST");
        o.sunucu.yanitla(yontem, o.yol(yol), durum, cevap);
        // The spy must be connected before the first call, or the one signal would be missed.
        QSignalSpy degisti(&o.ret, &YetkiReddi::degisti);
        // The same operation runs twice on purpose. Both calls must fail, but the second refusal
        // finds its right already in the set and must not signal again.
        QVERIFY(istisna<TeklifHata>(bekle(hatasi(islem(o.istemci)))));
        QVERIFY(istisna<TeklifHata>(bekle(hatasi(islem(o.istemci)))));
        // The whole set is compared, so recording an extra right fails as well as missing the
        // expected one.
        QCOMPARE(o.ret.reddedilenler(), anahtar.isEmpty() ? QSet<QString>{} : QSet<QString>{anahtar});
        QCOMPARE(degisti.count(), anahtar.isEmpty() ? 0 : 1);
    }

    // A transport failure of a write after sending is uncertain; of a read it is not.
    void aktarim() {
        Ortam o;
        // The connection is dropped without an answer. The server may have saved the note by then,
        // so the client cannot call the write failed.
        o.sunucu.yanitla("POST", o.yol("/teklif/belgeler/3/not"), Yanit::dusur());
        const auto y = istisna<TeklifHata>(bekle(hatasi(o.istemci.notKaydet(3, QStringLiteral("x")))));
        QVERIFY(y && y->belirsiz());
        QCOMPARE(y->message(), TeklifHata::kBelirsiz);
        o.sunucu.yanitla("GET", o.yol("/teklif/belgeler/3"), Yanit::dusur());
        const auto r = istisna<TeklifHata>(bekle(hatasi(o.istemci.detay(3))));
        // A read changes nothing on the server, so the same loss is a plain error that can simply
        // be asked again.
        QVERIFY(r && !r->belirsiz());
    }

    // The first argument is the number of retries already made; the result is the wait before the
    // next one, or nothing to give up.
    void yenidenDene() {
        // A timeout has no HTTP status, so the status is optional and left empty for it.
        const auto hata = [](std::optional<int> durum, ApiErrorKind tur) {
            return std::make_exception_ptr(TeklifHata(QString(), durum, tur));
        };
        // The wait doubles: 1000 ms before the first retry, 2000 ms before the second. At a count
        // of 2 there is no further retry.
        QCOMPARE(tklYenidenDene(0, hata(std::nullopt, ApiErrorKind::timeout)), std::optional(1000ms));
        QCOMPARE(tklYenidenDene(1, hata(std::nullopt, ApiErrorKind::timeout)), std::optional(2000ms));
        QVERIFY(!tklYenidenDene(2, hata(std::nullopt, ApiErrorKind::timeout)));
        QVERIFY(tklYenidenDene(0, hata(503, ApiErrorKind::server)));
        // Statuses 404 and 422 would give the same answer again, so they are not repeated, unlike
        // the 503 above.
        QVERIFY(!tklYenidenDene(0, hata(404, ApiErrorKind::notFound)));
        QVERIFY(!tklYenidenDene(0, hata(422, ApiErrorKind::validation)));
        // An exception that is not a TeklifHata says nothing about the connection and is never
        // retried here.
        QVERIFY(!tklYenidenDene(0, std::make_exception_ptr(std::logic_error("x"))));
    }
};

} // namespace tst_teklif_istemci

#include "tests/destek/test_kaydi.h"
// The class with Q_OBJECT is declared in a .cpp, so its generated moc code has to be included
// after it.
QTEST_MAIN(tst_teklif_istemci::TstTeklifIstemci)
#include "tst_teklif_istemci.moc"

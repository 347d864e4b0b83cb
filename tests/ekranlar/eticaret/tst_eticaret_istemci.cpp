// The web store's two order clients against the scripted server: each request's path, query and
// body, the not-set-up panel, the request id of a write kept over a retry of the same input and
// new for another, a refused right joining the session's set.
#include "app/ekranlar/eticaret/et_hata.h"
#include "app/ekranlar/eticaret/et_ortak.h"
#include "app/ekranlar/eticaret/site_siparis_islem_veri.h"
#include "app/ekranlar/eticaret/site_siparis_istemci.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/yakalanan_hata.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_eticaret_istemci {

namespace {

// Runs the two order clients over HTTP against a scripted server and checks what arrived there as
// well as what the caller got back. Each test builds its own Ortam, scripts the answer, then
// blocks with bekle until the client's coroutine has ended; after that the recorded requests can
// be read. The table test holds each call as a function, so that one body can check calls with
// different result types. The remaining tests follow what outlives a single request: the id of a
// write whose answer was lost, and the refused rights gathered in the container.
const QString kApi = QStringLiteral("/api/mobile");

// The order of the members matters. The server must stand before auth, which takes its address,
// and auth before the clients, which are built on its container. The container owns the
// YetkiReddi, and ret is a reference into it, put there before the clients are constructed so that
// the tests can read what they record.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    YetkiReddi &ret = auth.kapsayici.koy(std::make_unique<YetkiReddi>());
    SsIstemci istemci{auth.kapsayici};
    SsIslemIstemci islem{auth.kapsayici};

    QString yol(const QString &alt) const { return kApi + alt; }
};

using Islem = std::function<QCoro::Task<>(Ortam &)>;

// Drops the result of a call, so that tasks of different types fit the one signature of Islem. The
// task is taken by value and so lives in this coroutine's frame until it ends; a reference to the
// caller's temporary would dangle after the first suspension. An exception of the inner task still
// comes out of the co_await.
template <typename T> QCoro::Task<> bosalt(QCoro::Task<T> t) {
    co_await std::move(t);
}

// For ASCII texts: fromLatin1 reads one character per byte, so a Turkish letter in UTF-8 would
// come out as two. Texts such as "Kırık" therefore use QStringLiteral.
QString k(const char *m) {
    return QString::fromLatin1(m);
}

} // namespace

} // namespace tst_eticaret_istemci

// The macro specialises a Qt template and has to stand at global scope, which is why the namespace
// is closed and opened again around it. It lets a test column hold an Islem.
Q_DECLARE_METATYPE(tst_eticaret_istemci::Islem)

namespace tst_eticaret_istemci {

// Each private slot is a test of its own; QtTest runs istekler once for each row that
// istekler_data adds.
class TstEticaretIstemci : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each operation: method, path as the server decodes it, query, body, and a write's id.
    void istekler_data() {
        QTest::addColumn<QByteArray>("yontem");
        QTest::addColumn<QString>("yol");
        QTest::addColumn<QString>("sorgu");
        QTest::addColumn<QByteArray>("govde"); // the exact text of the JSON body, "" for none
        QTest::addColumn<Islem>("islem");
        // The row takes over the call itself and does not run it: the Ortam it needs exists only
        // once istekler runs.
        const auto satir = [](const char *ad, const char *yontem, const char *yol, const char *sorgu,
                              const char *govde, Islem islem) {
            QTest::newRow(ad) << QByteArray(yontem) << QString::fromUtf8(yol) << QString::fromUtf8(sorgu)
                              << QByteArray(govde) << std::move(islem);
        };
        // The search loses its outer spaces and keeps the inner one, " A 1 " going out as "A 1".
        // The row does not set the page size, so 30 is the query's default, and the empty tab and
        // status leave no parameter behind.
        satir("panel", "GET", "/eticaret/siparis-paneli", "ay=3&yil=2025&sayfa=2&adet=30&arama=A 1", "",
              [](Ortam &o) {
                  SsPanelSorgu s;
                  s.ay = 3;
                  s.yil = 2025;
                  s.sayfa = 2;
                  s.arama = QStringLiteral(" A 1 ");
                  return bosalt(o.istemci.panel(s));
              });
        // The expected path is the decoded one, so the slash of the number looks like a separator
        // here; yolKodlama checks the encoded form.
        satir("detay eğik çizgi", "GET", "/eticaret/siparis/WEB/7", "", "",
              [](Ortam &o) { return bosalt(o.istemci.detay(k("WEB/7"))); });
        satir("işlem boşluk", "GET", "/eticaret/siparis/WEB 7/islem", "", "",
              [](Ortam &o) { return bosalt(o.islem.oku(k("WEB 7"))); });
        // The chosen items go out as an object whose keys are the item ids as text, {4, 2}
        // becoming "4":2. Without a manual cargo the body holds neither "yontem" nor a cargo key.
        satir("yg oluştur", "POST", "/eticaret/site-yg/olustur", "",
              R"({"no":"W1","secim":{"4":2,"12":1},"sebep":"hasarli","aciklama":"Kırık"})", [](Ortam &o) {
                  Json g = SsIstemci::ygOlusturGovdesi(k("W1"), {{4, 2}, {12, 1}}, k("hasarli"),
                                                       QStringLiteral("Kırık"), std::nullopt);
                  return bosalt(o.istemci.ygOlustur(std::move(g), k("ss-1")));
              });
        // A manual cargo adds "yontem":"elle" and the three cargo keys. The amount travels as text
        // with a decimal point and no trailing zero: "12,50" is sent as "12.5".
        satir(
            "yg oluştur elle", "POST", "/eticaret/site-yg/olustur", "",
            R"({"no":"W1","secim":{"4":1},"sebep":"diger","aciklama":"","yontem":"elle","kargo_firma":"Aras","kargo_takip":"T1","kargo_bedeli":"12.5"})",
            [](Ortam &o) {
                Json g = SsIstemci::ygOlusturGovdesi(k("W1"), {{4, 1}}, k("diger"), QString(),
                                                     SsElleKargo{k("Aras"), k("T1"), k("12,50")});
                return bosalt(o.istemci.ygOlustur(std::move(g), k("ss-1")));
            });
        // An empty tracking number is sent as an empty text, not left out, and this body has no
        // "yontem", unlike the creation with a manual cargo.
        satir("yg elle", "POST", "/eticaret/site-yg/elle", "",
              R"({"id":9,"kargo_firma":"MNG","kargo_takip":"","kargo_bedeli":"12.5"})", [](Ortam &o) {
                  Json g = SsIstemci::ygElleGovdesi(9, {k("MNG"), QString(), k("12.5")});
                  return bosalt(o.istemci.ygElle(std::move(g), k("ss-1")));
              });
        // Of the three notice flags the ones that are off are left out of the body; the order's
        // own status change below sends them as 0 instead.
        satir("yg durum yalnız sms", "POST", "/eticaret/site-yg/durum", "",
              R"({"id":9,"durum":"kargoda","sms":1})", [](Ortam &o) {
                  Json g = SsIstemci::ygDurumGovdesi(9, k("kargoda"), true, false, false);
                  return bosalt(o.istemci.ygDurum(std::move(g), k("ss-1")));
              });
        satir("yg iptal", "POST", "/eticaret/site-yg/iptal", "", R"({"id":9})",
              [](Ortam &o) { return bosalt(o.istemci.ygIptal(9, k("ss-1"))); });
        satir("gider kaydet", "POST", "/eticaret/site-yg/gider-kaydet", "",
              R"({"no":"W1","tutar":"45.9","aciklama":"a","firma":"Aras"})", [](Ortam &o) {
                  Json g = SsIstemci::giderKaydetGovdesi(k("W1"), k("45,90"), k("a"), k("Aras"));
                  return bosalt(o.istemci.giderKaydet(std::move(g), k("ss-1")));
              });
        satir("gider sil", "POST", "/eticaret/site-yg/gider-sil", "", R"({"no":"W1"})",
              [](Ortam &o) { return bosalt(o.istemci.giderSil(k("W1"), k("ss-1"))); });
        // The flags follow the status in the order sms, eposta, bildirim, iptal_aksiyon, so true,
        // false, true, false gives 1, 0, 1, 0. They are plain bools: swapping two of them at a
        // call would still compile.
        satir("durum", "POST", "/eticaret/siparis/W1/durum", "",
              R"({"durum":3,"sms":1,"eposta":0,"bildirim":1,"iptal_aksiyon":0})", [](Ortam &o) {
                  return bosalt(o.islem.yaz(k("W1"), k("durum"),
                                            SsIslemIstemci::durumGovdesi(3, true, false, true, false),
                                            k("ss-1")));
              });
        // Cancelling and taking the cancellation back share one path; the value 0 or 1 tells them
        // apart.
        satir("iptal geri al", "POST", "/eticaret/siparis/W1/iptal", "", R"({"iptal":0})", [](Ortam &o) {
            return bosalt(o.islem.yaz(k("W1"), k("iptal"), SsIslemIstemci::iptalGovdesi(false), k("ss-1")));
        });
        satir("not ekle", "POST", "/eticaret/siparis/W1/not-ekle", "",
              R"({"icerik":"Not","musteri_gorebilir":1})", [](Ortam &o) {
                  return bosalt(o.islem.yaz(k("W1"), k("not-ekle"),
                                            SsIslemIstemci::notEkleGovdesi(k("Not"), true), k("ss-1")));
              });
        satir("not sil", "POST", "/eticaret/siparis/W1/not-sil", "", R"({"not_id":5})", [](Ortam &o) {
            return bosalt(o.islem.yaz(k("W1"), k("not-sil"), SsIslemIstemci::notSilGovdesi(5), k("ss-1")));
        });
        // Without an item id the body addresses the whole order with "toplu":1, and a lock that
        // was not given leaves no key.
        satir("kalem toplu", "POST", "/eticaret/siparis/W1/kalem", "", R"({"toplu":1,"durum":"kargoda"})",
              [](Ortam &o) {
                  return bosalt(o.islem.yaz(
                      k("W1"), k("kalem"),
                      SsIslemIstemci::kalemGovdesi(k("kargoda"), std::nullopt, std::nullopt), k("ss-1")));
              });
        // With an item id "kalem_id" takes the place of "toplu". The status is sent even when
        // empty, so that a change of the lock alone still carries the key.
        satir("kalem kilit", "POST", "/eticaret/siparis/W1/kalem", "",
              R"({"kalem_id":12,"durum":"","iade_kilit":1})", [](Ortam &o) {
                  return bosalt(o.islem.yaz(k("W1"), k("kalem"),
                                            SsIslemIstemci::kalemGovdesi(QString(), true, 12), k("ss-1")));
              });
    }
    void istekler() {
        QFETCH(QByteArray, yontem);
        QFETCH(QString, yol);
        QFETCH(QString, sorgu);
        QFETCH(QByteArray, govde);
        QFETCH(Islem, islem);
        Ortam o;
        // One wildcard answer serves the rows of both clients: the envelope succeeds and its data
        // is an object, which is enough for the calls to end without an error.
        o.sunucu.isle(yontem, o.yol(QStringLiteral("/eticaret/*")), [](const AlinanIstek &) {
            return Yanit::json(
                200, Json{{"success", true}, {"message", "Tamam"}, {"data", {{"bildirim", "SMS"}}}});
        });
        QVERIFY(bekle(islem(o)));
        const AlinanIstek i = o.sunucu.sonIstek();
        QCOMPARE(i.yontem, yontem);
        QCOMPARE(i.yol, o.yol(yol));
        // Compared decoded, so the rows can be written with plain spaces.
        QCOMPARE(i.sorgu.toString(QUrl::FullyDecoded), sorgu);
        // Both sides pass through dump, so spacing in the expected text does not count. Rows
        // without a body skip the check.
        if (!govde.isEmpty())
            QCOMPARE(QByteArray::fromStdString(i.json().dump()),
                     QByteArray::fromStdString(Json::parse(govde.toStdString()).dump()));
        // A read must carry no request id; a header that is not there compares equal to the empty
        // array.
        QCOMPARE(i.baslik("X-Istek-Kimligi"), yontem == "POST" ? QByteArray("ss-1") : QByteArray());
    }

    // The number is one segment of the path, whatever it holds.
    void yolKodlama() {
        // The slash becomes %2F, the space %20 and "ğ" its two UTF-8 bytes, %C4%9F. An unencoded
        // slash would split the number into two segments and address another path.
        QCOMPARE(EtAktarim::siparisYolu(QStringLiteral("WEB/7 ğ")),
                 QStringLiteral("/eticaret/siparis/WEB%2F7%20%C4%9F"));
        QCOMPARE(SsIslemIstemci::yol(QStringLiteral("A/B"), QStringLiteral("islem")),
                 QStringLiteral("/eticaret/siparis/A%2FB/islem"));
    }

    // A store that is not set up says so in its data: the empty panel, whatever the envelope.
    void ayarsizPanel() {
        Ortam o;
        const QString yol = o.yol(QStringLiteral("/eticaret/siparis-paneli"));
        // The envelope reports a failure, yet "ayarli":0 in the data decides: the call returns a
        // panel instead of throwing.
        o.sunucu.zarfYanitla("GET", yol, 200, false, QStringLiteral("Ayarlanmamış"), {{"ayarli", 0}});
        const SsPanel p = bekle(o.istemci.panel(SsPanelSorgu::buAy(QString())));
        QVERIFY(!p.ayarli);
        QVERIFY(p.satirlar.isEmpty());
        // Scripting the same path again replaces the answer before it. The data has no "ayarli"
        // now, which reads as set up.
        o.sunucu.zarfYanitla("GET", yol, 200, true, QString(), {{"toplam", 3}});
        QVERIFY(bekle(o.istemci.panel(SsPanelSorgu::buAy(QString()))).ayarli);
        // Without the shortcut a refusal is the server's message.
        o.sunucu.zarfYanitla("GET", yol, 500, false, QStringLiteral("Bakımdayız"), {{"toplam", 3}});
        // hatasi turns the thrown error into a value that can be waited for, and istisna takes the
        // EtHata out of it.
        const auto h = istisna<EtHata>(bekle(hatasi(o.istemci.panel(SsPanelSorgu::buAy(QString())))));
        QVERIFY(h);
        QCOMPARE(h->message(), QStringLiteral("Bakımdayız"));
        // "success" true with another status still counts.
        o.sunucu.zarfYanitla("GET", yol, 202, true, QString(), {{"toplam", 4}});
        QCOMPARE(bekle(o.istemci.panel(SsPanelSorgu::buAy(QString()))).toplam, 4);
    }

    // A write whose answer was lost keeps its id for the same input; another input gets a new one.
    void istekKimligi() {
        Ortam o;
        const QString yol = o.yol(QStringLiteral("/eticaret/siparis/W1/durum"));
        // The answers are used in order: the first request loses its connection, the second
        // succeeds.
        o.sunucu.yanitla("POST", yol,
                         QList<Yanit>{Yanit::dusur(), Yanit::json(200, Json{{"success", true}})});
        YazmaKimligi kimlik(&ssKimlikUret);
        const Json govde = SsIslemIstemci::durumGovdesi(3, true, false, false, false);
        const QString ilk = kimlik.al(govde);
        QVERIFY(ilk.startsWith(QStringLiteral("ss-")));
        const YakalananHata sonuc = bekle(hatasi(o.islem.yaz(k("W1"), k("durum"), govde, ilk)));
        // The outcome has to be reported back: it decides whether the next al keeps the id. An
        // uncertain error keeps it, since the first request may have been carried out and the
        // repeat must be recognisable as the same one.
        kimlik.sonuc(sonuc.ptr);
        const auto h = istisna<EtHata>(sonuc);
        QVERIFY(h && h->belirsiz());
        QCOMPARE(h->message(), ModulHatasi::kBelirsiz);
        QCOMPARE(kimlik.al(govde), ilk);
        QVERIFY(bekle(bosalt(o.islem.yaz(k("W1"), k("durum"), govde, ilk))));
        const QList<AlinanIstek> l = o.sunucu.istekler("POST", yol);
        QCOMPARE(l.size(), 2);
        QCOMPARE(l[0].baslik("X-Istek-Kimligi"), l[1].baslik("X-Istek-Kimligi"));
        // A null outcome means success and ends the id's life; the next input, status 4 in place
        // of 3, then gets a fresh one.
        kimlik.sonuc(nullptr);
        const QString yeni = kimlik.al(SsIslemIstemci::durumGovdesi(4, true, false, false, false));
        QVERIFY(yeni != ilk);
    }

    // A refused write names its right in the session's set; a refused read its own.
    void reddedilenYetki() {
        Ortam o;
        o.sunucu.zarfYanitla("POST", o.yol(QStringLiteral("/eticaret/siparis/W1/iptal")), 403, false,
                             QStringLiteral("Bu işlem için yetkiniz yok (ecommerce.edit)."));
        const auto h = istisna<EtHata>(
            bekle(hatasi(o.islem.yaz(k("W1"), k("iptal"), SsIslemIstemci::iptalGovdesi(true), k("ss-1")))));
        QVERIFY(h && h->reddedildi());
        QVERIFY(o.ret.reddedildi(kEtDuzenleme));
        // The refused write must not take the right to view along with it, or the screens would
        // lose their reads too.
        QVERIFY(!o.ret.reddedildi(QStringLiteral("ecommerce.view")));
        // The refusal carries no text here, so the right recorded for the read cannot come from
        // the message.
        o.sunucu.zarfYanitla("GET", o.yol(QStringLiteral("/eticaret/siparis/W1")), 403, false, QString());
        QVERIFY(istisna<EtHata>(bekle(hatasi(o.istemci.detay(k("W1"))))));
        QVERIFY(o.ret.reddedildi(QStringLiteral("ecommerce.view")));
    }
};

} // namespace tst_eticaret_istemci

#include "tests/destek/test_kaydi.h"
// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included after it,
// at the end.
QTEST_MAIN(tst_eticaret_istemci::TstEticaretIstemci)
#include "tst_eticaret_istemci.moc"

// The expense client on the scripted server: the paths and queries of its reads and writes, a
// save with a document as a multipart form (every value as text in the body's order, the file
// under "belge"), the category made on the spot; and the writes on the flow: a new expense's key
// and id kept across lost answers of an unchanged form and new for a changed document, a payment
// pressed again after a lost answer under its first id (another account waits), a template's id
// kept over a repeat; an open outcome reloads the finance lists at once.
#include "app/ekranlar/finans/finans_yetki.h"
#include "app/ekranlar/finans/masraf/masraf_istemci.h"
#include "app/ekranlar/finans/masraf/masraf_yazma.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "demo_sunucu/demo_cok_parca.h"
#include "demo_sunucu/demo_istek.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/meta_tipleri.h"
#include "tests/destek/yakalanan_hata.h"

#include <QtTest>

#include <qcoro/qcorotimer.h>

using namespace tarvix;
using namespace tarvix::test;
using namespace std::chrono_literals;

namespace tst_masraf_istemci {

namespace {

// The same prefix builds the client's base address in Ortam and the scripted routes, so a route
// and the request meant for it agree by construction.
const QString kApi = QStringLiteral("/api/mobile");

Json j(const char *m) {
    return Json::parse(m);
}

// Ignores the wait it is asked for and sleeps 5 ms. The tests hand it to a flow through
// beklemeAyarla, so a lost answer costs milliseconds instead of the flow's own delays.
QCoro::Task<> kisa(std::chrono::milliseconds) {
    co_await QCoro::sleepFor(5ms);
}

// The parts of a multipart body as the stand-in reads them.
QList<demo::DemoParca> parcalar(const AlinanIstek &istek) {
    // The headers must go along with the body: the boundary that separates the parts is given in
    // Content-Type.
    demo::DemoIstek d;
    d.basliklar = istek.basliklar;
    d.govde = istek.govde;
    // A body that cannot be read as multipart becomes an empty list, so a caller fails on its
    // comparison instead of on an empty optional.
    return demo::cokParca(d).value_or(QList<demo::DemoParca>());
}

// Gives the first part of that name, decoded as UTF-8. That suits text values; binary content is
// compared on the part's raw bytes instead, as cokParcaliKayit does.
QString parca(const QList<demo::DemoParca> &l, const QString &ad) {
    for (const demo::DemoParca &p : l)
        if (p.ad == ad)
            return QString::fromUtf8(p.veri);
    // A marker rather than an empty string, because an empty part is a legitimate value:
    // vade_tarihi is sent with nothing in it and must be told apart from a part that was never
    // sent.
    return QStringLiteral("<yok>");
}

// The common draft, with no due date, currency or request key set. Tests that need those fill them
// in on their own copy.
MasrafTaslagi taslak() {
    return {.masrafTarihi = QDate(2026, 3, 10),
            .kalemId = 4,
            .aciklama = QStringLiteral("Elektrik"),
            .tutar = 120,
            .kdvTutari = 20,
            .kdvOrani = 20,
            .cariId = 9};
}

// One self-contained environment per test. Member order matters: auth is built from the server's
// address, so sunucu has to be declared before it, and destruction runs in the opposite order.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    // The container gets its YetkiReddi here, before a test asks it for the client or builds a
    // writer on it.
    Ortam() { auth.kapsayici.koy(std::make_unique<YetkiReddi>()); }
    MasrafIstemci &c() { return masrafIstemciProvider(auth.kapsayici); }
};

} // namespace

// Every test function builds its own Ortam, so no scripted answer, recorded request or pending
// write carries over between tests or data rows. The functions ending in _data only supply rows to
// their namesakes.
class TstMasrafIstemci : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each read is scripted, run and checked before the next one, since sonIstek() looks only at
    // the latest request.
    void okumalar() {
        Ortam o;
        o.sunucu.zarfYanitla("GET", kApi + "/finans/masraflar", 200, true, QString(),
                             j(R"({"items":[{"id":1}],"toplam":120})"));
        MasrafSorgusu s = MasrafSorgusu{}.kopya({.durum = QStringLiteral("gecikmis"), .kalemId = 3});
        const MasrafListesi l = bekle(o.c().liste(s));
        // The total is the server's figure and not a count of the rows: one item arrives, yet the
        // total is 120.
        QCOMPARE(l.sayfa.toplam, 120);
        // Only the two filters were set on the query; page 1 and limit 50 are its defaults and are
        // still sent. The text comparison also fixes the order of the parameters.
        QCOMPARE(o.sunucu.sonIstek().sorgu.toString(),
                 QStringLiteral("durum=gecikmis&kalem_id=3&sayfa=1&limit=50"));
        // The rate arrives as text with a decimal comma, "34,5", and must come out as the number
        // 34.5. The bulletin's date is earlier than the date asked for, and the request must still
        // carry the latter.
        o.sunucu.zarfYanitla("GET", kApi + "/finans/masraflar/kur", 200, true, QString(),
                             j(R"({"kur":"34,5","bulten_tarihi":"2026-03-06"})"));
        const MasrafKuru k = bekle(o.c().kur(QStringLiteral("USD"), QStringLiteral("2026-03-08")));
        QCOMPARE(k.kur, 34.5);
        QCOMPARE(o.sunucu.sonIstek().sorgu.toString(), QStringLiteral("kod=USD&tarih=2026-03-08"));
        o.sunucu.zarfYanitla("GET", kApi + "/finans/masraflar/7", 200, true, QString(),
                             j(R"({"masraf":{"id":7,"kalem":"Su"}})"));
        QCOMPARE(bekle(o.c().getirMasraf(7)).kalemAdi, QStringLiteral("Su"));
        o.sunucu.zarfYanitla("GET", kApi + "/finans/masraf-kalemleri", 200, true, QString(),
                             j(R"([{"id":1,"ad":"Kira"},{"id":2,"ad":"Su"}])"));
        QCOMPARE(bekle(o.c().kalemler()).size(), 2);
        // The export is answered with raw bytes instead of the JSON envelope, and the file's name
        // comes from Content-Disposition.
        o.sunucu.yanitla("GET", kApi + "/finans/masraflar/disa-aktar",
                         Yanit::ham(200, "a;b\r\n",
                                    {{"Content-Type", "text/csv"},
                                     {"Content-Disposition", "attachment; filename=\"m.csv\""}}));
        // Page 3 is set on purpose: the export keeps the filters but drops both page and limit, so
        // it is not cut down to the page on screen.
        const FinDosya csv = bekle(o.c().disaAktar(s.kopya({.sayfa = 3})));
        QCOMPARE(csv.ad, QStringLiteral("m.csv"));
        QCOMPARE(o.sunucu.sonIstek().sorgu.toString(), QStringLiteral("durum=gecikmis&kalem_id=3"));
    }

    // Each write's path and body.
    void yazmalar_data() {
        // The number selects a case of the switch in yazmalar(), so a new row needs a matching
        // case there. The path is given without the prefix, which the test adds.
        QTest::addColumn<int>("islem");
        QTest::addColumn<QString>("yol");
        QTest::addColumn<Json>("govde");
        // An empty payment method leaves its field out of the body altogether; the next row shows
        // it present.
        QTest::newRow("paid without method")
            << 0 << "/finans/masraflar/5/odendi" << j(R"({"hesap_id":2,"odeme_tarihi":"2026-03-10"})");
        QTest::newRow("paid with method")
            << 1 << "/finans/masraflar/5/odendi"
            << j(R"({"hesap_id":2,"odeme_tarihi":"2026-03-10","odeme_yontemi":"havale"})");
        QTest::newRow("payment undone") << 2 << "/finans/masraflar/5/odenmedi" << j("{}");
        // The state travels as the number 0 or 1, although the client's method takes a bool.
        QTest::newRow("pause") << 3 << "/finans/masraf-tekrarlar/6/durum" << j(R"({"aktif":0})");
        QTest::newRow("resume") << 4 << "/finans/masraf-tekrarlar/6/durum" << j(R"({"aktif":1})");
        // Called with 1000.005, " Kira " and a null end date: the amount is rounded to two places
        // as 1000.01, the name keeps its spaces, and the missing date goes out as an empty string.
        QTest::newRow("template edit")
            << 5 << "/finans/masraf-tekrarlar/6" << j(R"({"ad":" Kira ","tutar":1000.01,"bitis":""})");
        // Here the name is trimmed, unlike in the template edit: " Su " is sent as "Su".
        QTest::newRow("category rename") << 6 << "/finans/masraf-kalemleri/8" << j(R"({"ad":"Su"})");
        QTest::newRow("document removed") << 7 << "/finans/masraflar/5/belge/sil" << j("{}");
        // The expected body is the draft's own govde(), so this row shows that a save without a
        // document sends it unchanged as JSON; it does not test the contents of the draft.
        QTest::newRow("save without document") << 8 << "/finans/masraflar/5" << taslak().govde();
    }
    void yazmalar() {
        QFETCH(int, islem);
        QFETCH(QString, yol);
        QFETCH(Json, govde);
        Ortam o;
        o.sunucu.zarfYanitla("POST", kApi + yol, 200, true, QStringLiteral("Tamam"), Json::object());
        const QString k = QStringLiteral("id-1");
        const QString gun = QStringLiteral("2026-03-10");
        MasrafSonucu s;
        switch (islem) {
        case 0:
            s = bekle(o.c().odendi(5, 2, gun, QString(), k));
            break;
        case 1:
            s = bekle(o.c().odendi(5, 2, gun, QStringLiteral("havale"), k));
            break;
        case 2:
            s = bekle(o.c().odenmedi(5, k));
            break;
        case 3:
            s = bekle(o.c().tekrarDurum(6, false, k));
            break;
        case 4:
            s = bekle(o.c().tekrarDurum(6, true, k));
            break;
        case 5:
            s = bekle(o.c().tekrarDuzenle(6, QStringLiteral(" Kira "), QString(), 1000.005, k));
            break;
        case 6:
            bekle(o.c().kalemGuncelle(8, QStringLiteral(" Su "), k));
            // This case takes no result from the call, so the message is filled in by hand for the
            // shared comparison below. What the row really tests is the path, the body and the id.
            s.mesaj = QStringLiteral("Tamam");
            break;
        case 7:
            s = bekle(o.c().belgeSil(5, k));
            break;
        case 8:
            s = bekle(o.c().kaydet(5, taslak(), std::nullopt, k));
            break;
        }
        QCOMPARE(s.mesaj, QStringLiteral("Tamam"));
        const AlinanIstek i = o.sunucu.sonIstek();
        QCOMPARE(i.yol, kApi + yol);
        QCOMPARE(i.json(), govde);
        // The id handed in by the caller goes out unchanged in this header, for every kind of
        // write.
        QCOMPARE(i.baslik("X-Istek-Kimligi"), QByteArray("id-1"));
    }

    void cokParcaliKayit() {
        Ortam o;
        o.sunucu.zarfYanitla("POST", kApi + "/finans/masraflar", 200, true, QString(), j(R"({"id":3})"));
        MasrafTaslagi t = taslak();
        t.paraBirimi = QStringLiteral("USD");
        // With a foreign currency the amount goes out as doviz_tutar, and the list of parts below
        // has no tutar.
        t.tutar = 12.5;
        t.dovizKuru = 34.5;
        t.istekAnahtari = QStringLiteral("dsk-a");
        // The explicit length is needed because of the zero byte: 8 characters of "%PDF-1.4", the
        // line feed, the zero and the x make 11. Without it the array would end after 9 bytes, and
        // the test could not show that binary content survives.
        const MasrafBelgesi belge{.ad = QStringLiteral("fiş.pdf"),
                                  .baytlar = QByteArray("%PDF-1.4\n\0x", 11)};
        // Id 0 means a new expense and posts to the collection path; the save with id 5 in
        // yazmalar() posts to that record's path.
        bekle(o.c().kaydet(0, t, belge, QStringLiteral("id-1")));
        const AlinanIstek i = o.sunucu.sonIstek();
        QVERIFY(i.baslik("Content-Type").startsWith("multipart/form-data"));
        QCOMPARE(i.baslik("X-Istek-Kimligi"), QByteArray("id-1"));
        const QList<demo::DemoParca> l = parcalar(i);
        QStringList adlar;
        for (const demo::DemoParca &p : l)
            adlar << p.ad;
        // Compares order as well as names, so a part that is added, dropped or moved fails here.
        // Fields without a value keep their place as empty parts.
        QCOMPARE(adlar, (QStringList{"masraf_tarihi", "vade_tarihi", "kalem_id", "aciklama", "para_birimi",
                                     "doviz_tutar", "doviz_kuru", "kdv_orani", "cari_id", "belge_no",
                                     "odeme_durumu", "odeme_yontemi", "istek_anahtari", "belge"}));
        // The two numbers are written differently: the amount with a point and no padding, the
        // rate with a comma and four decimals, so 34.5 becomes "34,5000".
        QCOMPARE(parca(l, "doviz_tutar"), QStringLiteral("12.5"));
        QCOMPARE(parca(l, "doviz_kuru"), QStringLiteral("34,5000"));
        QCOMPARE(parca(l, "kdv_orani"), QStringLiteral("20"));
        QCOMPARE(parca(l, "kalem_id"), QStringLiteral("4"));
        QCOMPARE(parca(l, "vade_tarihi"), QString());
        QCOMPARE(l.back().dosyaAdi, std::optional<QString>(QStringLiteral("fiş.pdf")));
        QCOMPARE(l.back().veri, belge.baytlar);
    }

    void kalemEkle() {
        Ortam o;
        o.sunucu.zarfYanitla("POST", kApi + "/finans/masraf-kalemleri", 200, true, QString(),
                             j(R"({"kalem":{"id":12,"ad":"Fuar","kullanim":0}})"));
        QCOMPARE(bekle(o.c().kalemEkle(QStringLiteral(" Fuar "), QStringLiteral("k"))).id, 12);
        QCOMPARE(o.sunucu.sonIstek().json(), j(R"({"ad":"Fuar"})"));
        // The second answer confirms the save but has no category in it. The client then builds
        // one from the trimmed name with id 0, so a caller must not take a returned id for a
        // stored one without checking it.
        o.sunucu.zarfYanitla("POST", kApi + "/finans/masraf-kalemleri", 200, true, QString(), Json::object());
        const MasrafKalemi yerinde = bekle(o.c().kalemEkle(QStringLiteral(" Fuar "), QStringLiteral("k2")));
        QCOMPARE(yerinde,
                 (MasrafKalemi{.id = 0, .ad = QStringLiteral("Fuar"), .aktif = true, .kullanim = 0}));
    }

    // A new expense with a document: lost twice, then stored. Every attempt carries the same key
    // and id and the same file; a changed document afterwards is a new key.
    void yeniMasrafAnahtari() {
        Ortam o;
        // The answers are used in order, one per request that reaches the server. A request sent
        // by mistake would use one up and shift every outcome after it.
        o.sunucu.yanitla(
            "POST", kApi + "/finans/masraflar",
            QList<Yanit>{Yanit::dusur(), Yanit::dusur(),
                         Yanit::zarf(200, true, QStringLiteral("Masraf kaydedildi"), j(R"({"id":3})"))});
        MasrafYazici y(o.auth.kapsayici, MasrafYazici::Tur::kayit, 0);
        y.akis().beklemeAyarla(kisa);
        const MasrafBelgesi belge{.ad = QStringLiteral("a.png"), .baytlar = "PNG-1"};
        const Json govde = taslak().govde();
        QCOMPARE(bekle(y.gonder(govde, belge)), MasrafYazici::Sonuc::belirsiz);
        Json baska = govde;
        baska["tutar"] = 130.0;
        // While the first outcome is open, a different body is held back and not sent. The count
        // of 1 below proves it, and the original body can still be sent again afterwards.
        QCOMPARE(bekle(y.gonder(baska, belge)), MasrafYazici::Sonuc::bekliyor);
        // Nothing went again by itself: each further attempt is the user's.
        QCOMPARE(o.sunucu.istekler("POST", kApi + "/finans/masraflar").size(), 1);
        QCOMPARE(bekle(y.gonder(govde, belge)), MasrafYazici::Sonuc::belirsiz);
        QCOMPARE(bekle(y.gonder(govde, belge)), MasrafYazici::Sonuc::kaydedildi);
        QCOMPARE(y.sonuc()->mesaj, QStringLiteral("Masraf kaydedildi"));
        const QList<AlinanIstek> l = o.sunucu.istekler("POST", kApi + "/finans/masraflar");
        // Two lost attempts and the stored one; the changed amount of 130 is not among them.
        QCOMPARE(l.size(), 3);
        const QString anahtar = parca(parcalar(l[0]), "istek_anahtari");
        QVERIFY(anahtar.startsWith(u"dsk-"));
        for (const AlinanIstek &i : l) {
            QCOMPARE(parca(parcalar(i), "istek_anahtari"), anahtar);
            QCOMPARE(parca(parcalar(i), "belge"), QStringLiteral("PNG-1"));
            QCOMPARE(i.baslik("X-Istek-Kimligi"), l[0].baslik("X-Istek-Kimligi"));
        }
        // The same form with another file is another expense.
        bekle(y.gonder(govde, MasrafBelgesi{.ad = QStringLiteral("b.png"), .baytlar = "PNG-2"}));
        // The outcome of this last send is not compared, only its request: key and id must both
        // differ from those of the settled expense.
        QVERIFY(parca(parcalar(o.sunucu.sonIstek()), "istek_anahtari") != anahtar);
        QVERIFY(o.sunucu.sonIstek().baslik("X-Istek-Kimligi") != l[0].baslik("X-Istek-Kimligi"));
        // An edit carries no key, but its id.
        o.sunucu.zarfYanitla("POST", kApi + "/finans/masraflar/3", 200, true, QString(), Json::object());
        MasrafYazici duzenle(o.auth.kapsayici, MasrafYazici::Tur::kayit, 3);
        // No document is given, so the body is plain JSON and can be read with json() below.
        QCOMPARE(bekle(duzenle.gonder(govde)), MasrafYazici::Sonuc::kaydedildi);
        QVERIFY(!o.sunucu.sonIstek().json().contains("istek_anahtari"));
        QVERIFY(!o.sunucu.sonIstek().baslik("X-Istek-Kimligi").isEmpty());
    }

    // "Paid" after a lost answer: pressing again sends the same body under the first id; another
    // account waits until it is settled. A template's save keeps its id over a repeat the same way.
    void odemeVeTekrarKimligi_data() {
        // The enum travels as an int, which QtTest can hold in a column without further
        // registration, and is cast back in the test.
        QTest::addColumn<int>("tur");
        QTest::addColumn<QString>("yol");
        QTest::addColumn<Json>("govde");
        // A second body to try while the first is open. A row that makes it equal to govde, as the
        // deletion does with its empty body, skips that step.
        QTest::addColumn<Json>("baska");
        QTest::newRow("payment") << int(MasrafYazici::Tur::odendi) << "/finans/masraflar/5/odendi"
                                 << j(R"({"hesap_id":2,"odeme_tarihi":"2026-03-10"})")
                                 << j(R"({"hesap_id":3,"odeme_tarihi":"2026-03-10"})");
        MasrafTekrarTaslagi t{
            .ad = QStringLiteral("Kira"), .kalemId = 1, .tutar = 100, .baslangic = QDate(2026, 3, 1)};
        MasrafTekrarTaslagi t2 = t;
        t2.tutar = 110;
        QTest::newRow("template") << int(MasrafYazici::Tur::tekrarKaydet) << "/finans/masraf-tekrarlar"
                                  << t.govde() << t2.govde();
        QTest::newRow("deletion") << int(MasrafYazici::Tur::sil) << "/finans/masraflar/5/sil"
                                  << Json::object() << Json::object();
    }
    void odemeVeTekrarKimligi() {
        QFETCH(int, tur);
        QFETCH(QString, yol);
        QFETCH(Json, govde);
        QFETCH(Json, baska);
        Ortam o;
        int finansTazelendi = 0;
        // Connected before the first send, so that the reload caused by the lost answer is
        // counted.
        connect(&finTazelemeProvider(o.auth.kapsayici), &FinTazeleme::degisti, this,
                [&finansTazelendi] { ++finansTazelendi; });
        o.sunucu.yanitla("POST", kApi + yol,
                         QList<Yanit>{Yanit::dusur(), Yanit::dusur(),
                                      Yanit::zarf(200, true, QStringLiteral("Tamam"), Json::object())});
        // Every row passes id 5, but the expected path of the template save has no id in it.
        const auto y = std::make_unique<MasrafYazici>(o.auth.kapsayici, MasrafYazici::Tur(tur), 5);
        y->akis().beklemeAyarla(kisa);
        QCOMPARE(bekle(y->gonder(govde)), MasrafYazici::Sonuc::belirsiz);
        // The uncertain answer reloads the list and the summary at once.
        QVERIFY(finansTazelendi > 0);
        if (baska != govde)
            QCOMPARE(bekle(y->gonder(baska)), MasrafYazici::Sonuc::bekliyor);
        // Pressed again: the same body under the same id (the server can only answer it once);
        // nothing goes by itself, so the second loss leaves it open for the next press.
        QCOMPARE(o.sunucu.istekler("POST", kApi + yol).size(), 1);
        QCOMPARE(bekle(y->gonder(govde)), MasrafYazici::Sonuc::belirsiz);
        QCOMPARE(bekle(y->gonder(govde)), MasrafYazici::Sonuc::kaydedildi);
        const QList<AlinanIstek> l = o.sunucu.istekler("POST", kApi + yol);
        QVERIFY(l.size() >= 3);
        for (const AlinanIstek &i : l) {
            QCOMPARE(i.baslik("X-Istek-Kimligi"), l[0].baslik("X-Istek-Kimligi"));
            QCOMPARE(i.json(), govde);
        }
        // The stored answer closes the open write; until then belirsiz() would keep a different
        // body waiting.
        QVERIFY(!y->belirsiz());
    }

    // A new expense whose answer was lost, then the user's resend of it refused for its body: the
    // same body refused proves the first was never stored, so the write settles as refused with
    // its field error (not left open), and the corrected form goes at once under a new key and id.
    void yenidenGonderimReddiSonuclandirir() {
        Ortam o;
        o.sunucu.yanitla(
            "POST", kApi + "/finans/masraflar",
            QList<Yanit>{Yanit::dusur(),
                         Yanit::zarf(422, false, QStringLiteral("Masraf kalemi seçin."),
                                     j(R"({"hatalar":{"kalem_id":"Masraf kalemi seçin."}})")),
                         Yanit::zarf(200, true, QStringLiteral("Masraf kaydedildi"), j(R"({"id":3})"))});
        MasrafYazici y(o.auth.kapsayici, MasrafYazici::Tur::kayit, 0);
        y.akis().beklemeAyarla(kisa);
        const Json govde = taslak().govde();
        QCOMPARE(bekle(y.gonder(govde, std::nullopt)), MasrafYazici::Sonuc::belirsiz);
        // Read while the write is still open, to be compared with the key after the corrected
        // send.
        const QString anahtar = y.istekAnahtari();
        QCOMPARE(bekle(y.gonder(govde, std::nullopt)), MasrafYazici::Sonuc::reddedildi);
        QVERIFY(!y.belirsiz());
        QVERIFY(y.hata()->hatalar().contains(
            {QStringLiteral("kalem_id"), QStringLiteral("Masraf kalemi seçin.")}));
        Json duzeltilmis = govde;
        duzeltilmis["kalem_id"] = 2;
        QCOMPARE(bekle(y.gonder(duzeltilmis, std::nullopt)), MasrafYazici::Sonuc::kaydedildi);
        const QList<AlinanIstek> l = o.sunucu.istekler("POST", kApi + "/finans/masraflar");
        QCOMPARE(l.size(), 3);
        // The refused request was the resend under the first id. That shared id is what lets its
        // refusal settle the lost attempt too.
        QCOMPARE(l[1].baslik("X-Istek-Kimligi"), l[0].baslik("X-Istek-Kimligi"));
        QVERIFY(l[2].baslik("X-Istek-Kimligi") != l[0].baslik("X-Istek-Kimligi"));
        QVERIFY(y.istekAnahtari() != anahtar);
    }

    // A refusal is a clear failure: nothing reloads, nothing stays pending.
    void ret() {
        Ortam o;
        // Here the very first send is refused, with no lost answer before it, so the outcome is
        // known at once.
        o.sunucu.zarfYanitla("POST", kApi + "/finans/masraflar/5/odendi", 422, false,
                             QStringLiteral("Ödemenin yapıldığı hesabı seçin."),
                             j(R"({"hatalar":{"hesap_id":"Ödemenin yapıldığı hesabı seçin."}})"));
        MasrafYazici y(o.auth.kapsayici, MasrafYazici::Tur::odendi, 5);
        QCOMPARE(bekle(y.gonder(j(R"({"hesap_id":0,"odeme_tarihi":"2026-03-10"})"))),
                 MasrafYazici::Sonuc::reddedildi);
        QVERIFY(y.hataMetni().contains(QStringLiteral("hesabı seçin")));
        // The error is also kept per field, as a pair of field name and message, so a form can
        // show it beside the right input.
        QVERIFY(y.hata()->hatalar().contains(
            {QStringLiteral("hesap_id"), QStringLiteral("Ödemenin yapıldığı hesabı seçin.")}));
        QVERIFY(!y.belirsiz());
    }
};

} // namespace tst_masraf_istemci

#include "tests/destek/test_kaydi.h"
// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included after the
// definition; without it the meta-object code would be missing at link time.
QTEST_MAIN(tst_masraf_istemci::TstMasrafIstemci)
#include "tst_masraf_istemci.moc"

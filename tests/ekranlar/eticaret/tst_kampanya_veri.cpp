// The promotions' records read from tables of answers (no data, lists as objects, items without
// figures, "deger" and "kisi_limit" as texts, the coupon flag's spellings, the scopes, "tur" as a
// number), the screen's texts and filters (an unknown time state under "Biten"), and the client
// against the scripted server: the form bodies of both writes under their request id, and the
// fixed texts of an answer without a message.
#include "app/ekranlar/eticaret/et_hata.h"
#include "app/ekranlar/eticaret/kampanya_denetleyici.h"
#include "app/ekranlar/eticaret/kampanya_veri.h"
#include "app/ekranlar/eticaret/site_siparis_istemci.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kampanya_veri {

namespace {

// Table-driven QtTest cases: a slot ending in _data fills a table, and the slot of the same name
// runs once for each of its rows, fetching the columns by name. The parsing, text and filter slots
// build their records straight from JSON and need no server. The slots that send requests build an
// Ortam of their own, script the server's answer first, wait for the client's task with bekle and
// then look at the last request the server got. No state passes from row to row, so a row can be
// run alone.
Json js(const char *m) {
    return Json::parse(m);
}

// Goes into the client's base address and into the paths the server is scripted with. The two have
// to agree, or a request would not meet its scripted answer.
const QString kApi = QStringLiteral("/api/mobile");

// The order of the members is the order they are built in: auth needs the server's address, ret
// and ss need auth's container, and istemci needs the transport of ss. Moving one up would make it
// use a member that is not built yet.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    // The container takes the object over and this reference points at the same instance, so a
    // refusal the client notes there can be read here after the call.
    YetkiReddi &ret = auth.kapsayici.koy(std::make_unique<YetkiReddi>());
    SsIstemci ss{auth.kapsayici};
    KampanyaIstemci istemci{ss.aktarim()};
};

} // namespace

class TstKampanyaVeri : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void durum_data() {
        QTest::addColumn<QString>("veri");
        QTest::addColumn<int>("kampanya");
        QTest::addColumn<int>("indirim");
        QTest::addColumn<int>("kupon");
        QTest::addColumn<QString>("raporHata");
        QTest::newRow("veri yok") << QString() << 0 << 0 << 0 << QString();
        // A list where an object is expected counts as no data: empty lists and no exception.
        QTest::newRow("veri liste") << QStringLiteral("[1, 2]") << 0 << 0 << 0 << QString();
        // "kampanyalar" is an object here, so its values are taken and its keys dropped: a and c
        // become records, the 5 is skipped, which makes 2. "indirimler" loses its "x" and keeps 1,
        // a null list is empty, and the report error comes out trimmed.
        QTest::newRow("listeler nesne, nesne olmayan atlanır")
            << QStringLiteral(R"({"kampanyalar": {"a": {"id": 1}, "b": 5, "c": {"id": 2}},
                                  "indirimler": [{"id": 3}, "x"], "kuponlar": null,
                                  "rapor_hata": "  zaman aşımı ", "simdi": "2024-01-01"})")
            << 2 << 1 << 0 << QStringLiteral("zaman aşımı");
    }
    void durum() {
        QFETCH(QString, veri);
        // Empty text is not valid JSON and would throw in parse, so the empty row hands over a
        // null Json instead.
        const KmpDurum d = KmpDurum::json(veri.isEmpty() ? Json() : Json::parse(veri.toStdString()));
        // QTEST looks its column up by the type of the first argument, so the size is cast to the
        // int the column was declared with.
        QTEST(int(d.kampanyalar.size()), "kampanya");
        QTEST(int(d.indirimler.size()), "indirim");
        QTEST(int(d.kuponlar.size()), "kupon");
        QTEST(d.raporHata, "raporHata");
        // Holds for all three rows: the report's error in the last one must not turn up as the
        // coupons' error.
        QVERIFY(d.kuponHata.isEmpty());
    }

    void kupon_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("durum");
        QTest::addColumn<bool>("oran");
        QTest::addColumn<double>("deger");
        QTest::addColumn<qint64>("kisiLimit");
        QTest::addColumn<qint64>("siparis");
        // The comma is read as the decimal sign, so "12,5" gives 12.5. The number 1 as "tur" means
        // the same as the text "1" and makes oran() true.
        QTest::newRow("evet, tur 1 sayı, deger 12,5")
            << QStringLiteral(R"({"durum": "evet", "tur": 1, "deger": "12,5", "kisi_limit": "3"})") << true
            << true << 12.5 << qint64(3) << qint64(0);
        // A fractional limit is cut, not rounded: "2,9" gives 2. The sign "%" as "tur" does not
        // make the coupon a percentage, only 1 does in this table.
        QTest::newRow("on, kisi 2,9") << QStringLiteral(R"({"durum": "on", "tur": "%", "kisi_limit": "2,9"})")
                                      << true << false << 0.0 << qint64(2) << qint64(0);
        QTest::newRow("sayı 1") << QStringLiteral(R"({"durum": 1, "tur": "2"})") << true << false << 0.0
                                << qint64(0) << qint64(0);
        QTest::newRow("TRUE büyük harf") << QStringLiteral(R"({"durum": "TRUE", "tur": "1"})") << true << true
                                         << 0.0 << qint64(0) << qint64(0);
        QTest::newRow("boş metin") << QStringLiteral(R"({"durum": ""})") << false << false << 0.0 << qint64(0)
                                   << qint64(0);
        QTest::newRow("0") << QStringLiteral(R"({"durum": "0"})") << false << false << 0.0 << qint64(0)
                           << qint64(0);
        // A word outside the known spellings leaves the coupon off. Being non-empty is not enough
        // to count as true.
        QTest::newRow("başka söz") << QStringLiteral(R"({"durum": "aktif"})") << false << false << 0.0
                                   << qint64(0) << qint64(0);
        // Figures inside "rapor" may be texts as well: "7" is read as 7. The fields left out of
        // the object fall to false and zero.
        QTest::newRow("değer yok, rapor var")
            << QStringLiteral(R"({"rapor": {"siparis": "7", "ciro": "1.5"}})") << false << false << 0.0
            << qint64(0) << qint64(7);
        // A list in place of the report object leaves the order count at 0 and does not fail the
        // whole coupon.
        QTest::newRow("rapor nesne değil")
            << QStringLiteral(R"({"rapor": [1]})") << false << false << 0.0 << qint64(0) << qint64(0);
    }
    void kupon() {
        QFETCH(QString, json);
        QFETCH(bool, durum);
        QFETCH(bool, oran);
        QFETCH(double, deger);
        QFETCH(qint64, kisiLimit);
        QFETCH(qint64, siparis);
        const KmpKupon k = KmpKupon::json(Json::parse(json.toStdString()));
        QCOMPARE(k.durum, durum);
        QCOMPARE(k.oran(), oran);
        QCOMPARE(k.deger, deger);
        QCOMPARE(k.kisiLimit, kisiLimit);
        QCOMPARE(k.rapor.siparis, siparis);
    }

    void kampanya_data() {
        QTest::addColumn<QString>("zaman");
        QTest::addColumn<QString>("kapsam");
        QTest::addColumn<QString>("tur");
        QTest::addColumn<bool>("acik");
        QTest::addColumn<QString>("kapsamYazi");
        QTest::addColumn<QString>("filtre"); // the one filter it passes, empty for none
        QTest::addColumn<QString>("pill");
        // A named scope wins over the type: "birlikte_al" with "kategori" still reads as the
        // chosen categories. The type decides the text when the scope is blank, as in the row
        // "bitti, boş kapsam birlikte".
        QTest::newRow("yayında, kategori, birlikte") << "yayinda"
                                                     << "kategori"
                                                     << "birlikte_al" << true << "Seçili kategoriler"
                                                     << "yayinda"
                                                     << "Yayında";
        QTest::newRow("planlı, marka") << "planli"
                                       << "marka"
                                       << "" << true << "Seçili markalar"
                                       << "planli"
                                       << "Planlandı";
        // A stopped promotion is listed with the ended ones and is not open, while a planned one
        // counts as open before it starts.
        QTest::newRow("durduruldu, ürün") << "durduruldu"
                                          << "urun"
                                          << "" << false << "Seçili ürünler"
                                          << "biten"
                                          << "Durduruldu";
        QTest::newRow("bitti, boş kapsam birlikte") << "bitti"
                                                    << ""
                                                    << "birlikte_al" << false << "Birlikte alınan ürünler"
                                                    << "biten"
                                                    << "Bitti";
        // Its pill says "Bitti": it is listed there instead of nowhere.
        QTest::newRow("boş zaman") << ""
                                   << "tum"
                                   << "sepet" << false << "Tüm ürünler"
                                   << "biten"
                                   << "Bitti";
        // Unknown words fall back on both sides: the time state to the ended group, the scope to
        // all products.
        QTest::newRow("bilinmeyen zaman") << "arsivlendi"
                                          << "x"
                                          << "" << false << "Tüm ürünler"
                                          << "biten"
                                          << "Bitti";
    }
    void kampanya() {
        QFETCH(QString, zaman);
        QFETCH(QString, kapsam);
        QFETCH(QString, tur);
        QFETCH(bool, acik);
        QFETCH(QString, kapsamYazi);
        QFETCH(QString, filtre);
        const KmpKampanya k = KmpKampanya::json(Json{
            {"zaman", zaman.toStdString()}, {"kapsam", kapsam.toStdString()}, {"tur", tur.toStdString()}});
        QCOMPARE(k.acik(), acik);
        QCOMPARE(k.kapsamYazi(), kapsamYazi);
        // Every filter is tried, not just the expected one, so a row has to pass its own and fail
        // the other two. A state that passed two filters would be listed twice, one that passed
        // none could not be found.
        for (const QString &f :
             {QStringLiteral("yayinda"), QStringLiteral("planli"), QStringLiteral("biten")})
            QCOMPARE(kmpZamanUyar(k.zaman, f), f == filtre);
    }

    void indirimZamani_data() {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("zaman");
        QTest::addColumn<bool>("acik");
        // "aktif" is the one word that is translated. The results are the time states the
        // promotions use, so discounts can be told apart by the same words, and a blank state ends
        // up as "bitti".
        QTest::newRow("aktif") << "aktif"
                               << "yayinda" << true;
        QTest::newRow("planli") << "planli"
                                << "planli" << true;
        QTest::newRow("durduruldu") << "durduruldu"
                                    << "durduruldu" << false;
        QTest::newRow("bitti") << "bitti"
                               << "bitti" << false;
        QTest::newRow("boş") << ""
                             << "bitti" << false;
    }
    void indirimZamani() {
        QFETCH(QString, durum);
        QFETCH(QString, zaman);
        QFETCH(bool, acik);
        QCOMPARE(kmpIndirimZamani(durum), zaman);
        // acik() is asked on a record made from the raw "durum", so the mapping is checked through
        // the record too and not just as a free function.
        QCOMPARE(KmpIndirim::json(Json{{"durum", durum.toStdString()}}).acik(), acik);
    }

    void kuponMetinleri_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("kosullar");
        QTest::addColumn<QString>("indirim");
        QTest::addColumn<QString>("kullanim");
        // One use per person, all products and everybody are the plain case and add no condition,
        // so the text is empty. With "sinirsiz" the usage is the count alone, with a dot between
        // the thousands.
        QTest::newRow("koşulsuz") << R"({"kisi_limit": 1, "kapsam": "tum", "hedef": "herkes", "tur": "1",
                                         "deger": 10, "sinirsiz": true, "kullanildi": 1200})"
                                  << ""
                                  << "%10"
                                  << "1.200";
        // A limit of 0 means no limit per person and is said aloud, unlike the limit of 1 above. A
        // whole rate prints as %10, a broken one with two decimals as %12,50. The usage is shown
        // as it is even when it is above the total: 1.200 / 50.
        QTest::newRow("hepsi")
            << R"({"kisi_limit": 0, "kapsam": "secili", "hedef": "ilk_siparis", "birlikte": 1,
                                      "alt_limit": 250, "tur": "1", "deger": 12.5, "adet": 50, "kullanildi": 1200})"
            << "Seçili ürünlerde · İlk sipariş · Kişi başı sınırsız · Birlikte kullanılabilir · "
               "En az 250,00 ₺"
            << "%12,50"
            << "1.200 / 50";
        // The names in "kapsam_adlar" take the place of the general scope text, even for a scope
        // word that is unknown. With "adet" at 0 no total is written, so the usage is a bare 0 and
        // not "0 / 0".
        QTest::newRow("adlı kapsam, kişi 3, tutar")
            << R"({"kisi_limit": 3, "kapsam": "x", "kapsam_adlar": "Kupa", "tur": "2", "deger": 25, "adet": 0})"
            << "Kupa · Kişi başı 3"
            << "25,00 ₺"
            << "0";
    }
    void kuponMetinleri() {
        QFETCH(QString, json);
        const KmpKupon k = KmpKupon::json(Json::parse(json.toStdString()));
        QTEST(kmpKuponKosullari(k), "kosullar");
        QTEST(kmpKuponIndirimi(k), "indirim");
        QTEST(kmpKullanim(k), "kullanim");
    }

    // Both writes go as forms to the one path under their request id; the texts of an answer
    // without a message are the operation's own.
    void yazmalar_data() {
        // Picks the call in yazmalar(): 0 stops a promotion, 1 stops a discount, 2 opens the
        // coupon and 3 closes it.
        QTest::addColumn<int>("islem");
        QTest::addColumn<QString>("mesaj");
        // QtTest stores a bare char literal as a QString, so the rows wrap their bodies in
        // QByteArray to fit this column.
        QTest::addColumn<QByteArray>("form");
        QTest::addColumn<QString>("sonuc");
        QTest::newRow("kampanya durdur")
            << 0 << QString() << QByteArray("tur=kampanya&id=12") << QStringLiteral("Durduruldu.");
        // A message from the server comes before the fixed text and is trimmed: " Bitti " becomes
        // "Bitti".
        QTest::newRow("indirim, mesajlı")
            << 1 << QStringLiteral(" Bitti ") << QByteArray("tur=indirim&id=12") << QStringLiteral("Bitti");
        // The plus sign of the code has to travel as %2B. Sent raw in a form body it would be
        // decoded as a space, and the code would arrive as "YAZ 10".
        QTest::newRow("kupon aç") << 2 << QString() << QByteArray("tur=kupon&id=7&kod=YAZ%2B10&durum=true")
                                  << QStringLiteral("Kupon açıldı.");
        // A message of spaces is empty once trimmed, so it counts as none and the operation's own
        // text is shown.
        QTest::newRow("kupon kapat, boşluk mesaj")
            << 3 << QStringLiteral("   ") << QByteArray("tur=kupon&id=7&kod=YAZ%2B10&durum=false")
            << QStringLiteral("Kupon kapatıldı.");
    }
    void yazmalar() {
        QFETCH(int, islem);
        QFETCH(QString, mesaj);
        QFETCH(QByteArray, form);
        Ortam o;
        o.sunucu.zarfYanitla("POST", kApi + KampanyaIstemci::kDurdurYolu, 200, true, mesaj);
        const KmpKupon k{.id = 7, .kod = QStringLiteral("YAZ+10")};
        const QString kimlik = QStringLiteral("kmp-1");
        QString sonuc;
        switch (islem) {
        case 0:
            sonuc = bekle(o.istemci.durdur(QStringLiteral("kampanya"), 12, kimlik));
            break;
        case 1:
            sonuc = bekle(o.istemci.durdur(QStringLiteral("indirim"), 12, kimlik));
            break;
        default:
            // Serves 2 and 3: the comparison yields the wanted state, true to open and false to
            // close.
            sonuc = bekle(o.istemci.kuponDurum(k, islem == 2, kimlik));
        }
        QTEST(sonuc, "sonuc");
        const AlinanIstek i = o.sunucu.sonIstek();
        // The whole body is compared, so the order of the fields and their encoding are fixed
        // along with the values.
        QCOMPARE(i.govde, form);
        // Only the start is compared, which leaves room for a parameter such as a charset after
        // the type.
        QVERIFY(i.baslik("Content-Type").startsWith("application/x-www-form-urlencoded"));
        QCOMPARE(i.baslik("X-Istek-Kimligi"), QByteArray("kmp-1"));
    }

    // The read carries no query; a refused write joins the session's refusals.
    void okumaVeRet() {
        Ortam o;
        // The answer holds the coupons alone. The lists that are missing must not make the read
        // fail.
        o.sunucu.jsonYanitla("GET", kApi + KampanyaIstemci::kYol, 200,
                             js(R"({"success": true, "data": {"kuponlar": [{"id": 1, "durum": true}]}})"));
        const KmpDurum d = bekle(o.istemci.durum());
        QCOMPARE(d.kuponlar.size(), 1);
        QVERIFY(o.sunucu.sonIstek().sorgu.isEmpty());
        o.sunucu.zarfYanitla("POST", kApi + KampanyaIstemci::kDurdurYolu, 403, false,
                             QStringLiteral("Bu işlem için yetkiniz yok."));
        // bekle passes the task's exception on to the test, so the refusal is seen as a throw at
        // this line. The note in ret is looked at after it, when the call has ended.
        QVERIFY_THROWS_EXCEPTION(EtHata,
                                 bekle(o.istemci.durdur(QStringLiteral("kampanya"), 1, QStringLiteral("k"))));
        QVERIFY(o.ret.reddedildi(kEtDuzenleme));
    }
};

} // namespace tst_kampanya_veri

#include "tests/destek/test_kaydi.h"
// The class lies in a namespace, hence the full name. Its Q_OBJECT stands in a .cpp, so the moc
// file is included below, after the class it describes.
QTEST_MAIN(tst_kampanya_veri::TstKampanyaVeri)
#include "tst_kampanya_veri.moc"

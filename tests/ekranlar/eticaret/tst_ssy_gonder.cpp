// Sending a product to a marketplace: the preparation's and attributes' reading and first values,
// the profit preview, the form body per platform, the request id's shape, and the client on the
// scripted server (a category request, the send's outcomes by status and body, a reply without an
// envelope kept as an open outcome).
#include "app/ekranlar/eticaret/et_hata.h"
#include "app/ekranlar/eticaret/et_ortak.h"
#include "app/ekranlar/eticaret/site_siparis_istemci.h"
#include "app/ekranlar/eticaret/ssy_gonder_veri.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/yakalanan_hata.h"

#include <QRegularExpression>
#include <QSet>
#include <QUrlQuery>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_ssy_gonder {

namespace {

// The server URL handed to the client and the scripted routes both start from this prefix, so
// changing it moves both together.
const QString kApi = QStringLiteral("/api/mobile");

// Each test that talks to the server builds its own, so scripted replies and recorded requests do
// not carry over. Member order matters: auth needs the server's URL, and the two references below
// it come out of auth's container.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    YetkiReddi &ret = auth.kapsayici.koy(std::make_unique<YetkiReddi>());
    SsyGonderIstemci &c = ssyGonderIstemciProvider(auth.kapsayici);
    QString yol(const char *a) const { return kApi + QString::fromLatin1(a); }
};

// Keeps order and repeats, so comparing the result checks the sequence of the form's fields as
// well as their presence.
QStringList anahtarlar(const QList<std::pair<QString, QString>> &f) {
    QStringList l;
    for (const auto &[k, v] : f)
        l << k;
    return l;
}

// The first match wins. A missing key gives "<yok>", which keeps it distinct from a key sent with
// an empty value.
QString deger(const QList<std::pair<QString, QString>> &f, const char *k) {
    for (const auto &[a, v] : f)
        if (a == QLatin1String(k))
            return v;
    return QStringLiteral("<yok>");
}

} // namespace

// Qt Test runs the private slots and pairs each with the slot of the same name plus "_data", so
// the two must be renamed together.
class TstSsyGonder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // For an attribute with a value list the expected text is the id of the chosen value; for a
    // free one it is the text itself.
    void ilkDeger_data() {
        QTest::addColumn<QByteArray>("ozellik");
        QTest::addColumn<QString>("ilk");
        // The match is the second entry and has spaces around it, so neither taking the first
        // value nor comparing untrimmed text gives "9".
        QTest::newRow("menşei listesi Türkiye")
            << QByteArray(
                   R"({"name": "Menşei", "values": [{"id": "7", "value": "Çin"}, {"id": "9", "value": " Türkiye "}]})")
            << "9";
        QTest::newRow("origin turkey")
            << QByteArray(R"({"name": "Country of Origin", "values": [{"id": "3", "value": "Turkey"}]})")
            << "3";
        QTest::newRow("parça sayısı serbest")
            << QByteArray(R"({"name": "Parça Sayısı", "custom": true})") << "1";
        // Here custom is the number 1 rather than true, and the prefill is preferred to the
        // general "Varsayılan" of the next row.
        QTest::newRow("öneri") << QByteArray(R"({"name": "Renk", "custom": 1, "prefill": "Kırmızı"})")
                               << "Kırmızı";
        QTest::newRow("varsayılan") << QByteArray(R"({"name": "Renk", "custom": true})") << "Varsayılan";
        // The language-neutral lower case: VARSAYILAN is "varsayilan", not "varsayılan".
        QTest::newRow("büyük harf etiket")
            << QByteArray(R"({"name": "Garanti", "values": [{"id": "1", "value": "VARSAYILAN"}]})")
            << QString();
        // "TR" comes first but has no id to send, so the search must go on to the lower-case "tr"
        // with id 5.
        QTest::newRow("kimliksiz değer atlanır")
            << QByteArray(
                   R"({"name": "Menşei", "values": [{"id": "", "value": "TR"}, {"id": "5", "value": "tr"}]})")
            << "5";
    }
    void ilkDeger() {
        QFETCH(QByteArray, ozellik);
        QFETCH(QString, ilk);
        QCOMPARE(SgOzellik::json(Json::parse(ozellik.toStdString())).ilkDeger(), ilk);
    }

    void hazirlik() {
        // The input mixes numbers, numeric strings, a decimal comma, blanks and nulls, and the
        // reading has to accept them all.
        const SgHazirlik h = SgHazirlik::json(Json::parse(R"({
          "urun": {"baslik": "Kupa", "n11_kat_id": "0", "marka_ad": "Ege", "stok": "5", "kdv_oran": 20, "fiyat": "129,9"},
          "gorseller": [" a.jpg ", "", 5, null],
          "already": {"id": "HB-1"},
          "marka": {"ad": "", "secenekler": [{"id": "1", "name": "Ege"}, {"id": "", "name": "X"}, {"id": "3", "name": ""}]},
          "defaults": {"preparingDay": ""}
        })"));
        // A category id of "0" counts as no category.
        QVERIFY(h.kategoriId.isEmpty());
        QCOMPARE(h.fiyat, 129.9);
        // Names are trimmed, the empty and null entries are dropped, and the number 5 is kept as
        // text.
        QCOMPARE(h.gorseller, (QList<QString>{"a.jpg", "5"}));
        QVERIFY(h.zatenVar);
        QCOMPARE(h.zatenId, QStringLiteral("HB-1"));
        // The empty marka.ad must not end up as the brand name.
        QCOMPARE(h.markaAdi, QStringLiteral("Ege"));
        // An option needs both an id and a name; the other two entries lack one of them.
        QCOMPARE(h.markaSecenekleri, (QList<SgSecenek>{{"1", "Ege"}}));
        // An empty preparingDay falls back to "3", and the shipment template, absent from
        // defaults, to "sablon".
        QCOMPARE(h.hazirlikGunu(), QStringLiteral("3"));
        QCOMPARE(h.kargoSablonu(), QStringLiteral("sablon"));
        for (const char *zaten : {"null", "false", "[]"})
            QVERIFY(!SgHazirlik::json(Json{{"already", Json::parse(zaten)}}).zatenVar);
        // Presence is not the same as being non-empty: an empty object counts as already listed,
        // while the empty array above does not.
        for (const char *zaten : {"[1]", "\"x\"", "true", "{}"})
            QVERIFY(SgHazirlik::json(Json{{"already", Json::parse(zaten)}}).zatenVar);
    }

    void kar_data() {
        QTest::addColumn<QList<double>>("girdi"); // kargo, kdv, komisyon, maliyet, fiyat
        QTest::addColumn<QList<double>>("sonuc"); // komisyon, kdv, net, marj, min
        // Price and cost include VAT: 120 / 1.2 = 100 and 60 / 1.2 = 50. Commission is 15% of 100,
        // VAT due is 20 - 10 = 10, and the net is 100 - 50 - 15 - 10 = 25, a 25% margin on 100.
        // The minimum price covers cost and shipping: (50 + 10) / (1 - 0.15) * 1.2.
        QTest::newRow("olağan") << QList<double>{10, 20, 15, 60, 120}
                                << QList<double>{15, 10, 25, 25, 60 / 0.85 * 1.2};
        // At 100% commission the divisor 1 - 1 would be zero; the expected minimum uses 0.01 in
        // its place, giving 10 / 0.01 * 1.2 = 1200. The net is 20 - 10 - 20 = -10, or -50% of 20.
        QTest::newRow("komisyon yüzde yüz")
            << QList<double>{0, 20, 100, 12, 24} << QList<double>{20, 2, -10, -50, 10 / 0.01 * 1.2};
        // With no price the margin is 0 instead of a division by zero. VAT due turns negative,
        // since only the 1 contained in the cost of 11 remains, and the net is -(10 + 5) = -15.
        QTest::newRow("fiyat sıfır") << QList<double>{5, 10, 10, 11, 0}
                                     << QList<double>{0, -1, -15, 0, 15 / 0.9 * 1.1};
    }
    void kar() {
        QFETCH(QList<double>, girdi);
        QFETCH(QList<double>, sonuc);
        // The arguments are positional doubles, so the order in the data rows has to follow this
        // signature; the compiler would not notice a swap.
        const SgKar k = SgKar::hesapla(girdi[0], girdi[1], girdi[2], girdi[3], girdi[4]);
        const QList<double> l{k.komisyon, k.odenecekKdv, k.netKar, k.marjYuzde, k.minFiyat};
        // The index printed on failure is the position in the result column: 0 commission, 1 VAT,
        // 2 net, 3 margin, 4 minimum price.
        for (int i = 0; i < 5; ++i)
            QVERIFY2(std::abs(l[i] - sonuc[i]) < 1e-9,
                     qPrintable(QString::number(i) + u' ' + QString::number(l[i])));
    }

    void govde_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QStringList>("sonAnahtarlar"); // after the common ones and the category
        QTest::newRow("hb") << "hb" << QStringList{"marka", "garanti", "kg"};
        QTest::newRow("pttavm") << "pttavm" << QStringList{"marka", "garanti", "desi"};
        // The test sets a brand name but no brand id; brand_id is still expected here, whereas the
        // "ty" row goes without it.
        QTest::newRow("pazarama") << "pazarama" << QStringList{"brand_id", "desi"};
        QTest::newRow("trendruum") << "trendruum" << QStringList{"desi", "termin", "attributes"};
        QTest::newRow("ty") << "ty" << QStringList{"desi", "cargoCompanyId", "ty_attrs"};
        // Nothing follows the category fields for this platform, so the common list alone must
        // match.
        QTest::newRow("n11") << "n11" << QStringList{};
    }
    void govde() {
        QFETCH(QString, platform);
        QFETCH(QStringList, sonAnahtarlar);
        SgGovdeGirdisi g;
        g.platform = platform;
        g.depoUrunId = 42;
        // Two mandatory attributes, of which only a1 gets a value below; a2 shows how an unfilled
        // one is treated.
        g.hazirlik = SgHazirlik::json(Json::parse(R"({"urun": {"n11_kat_id": "55", "n11_kat_isim": "Kupalar"},
            "mandatory": [{"id": "a1", "name": "Renk", "custom": true}, {"id": "a2", "name": "Menşei"}],
            "defaults": {"preparingDay": "2"}})"));
        g.satisFiyati = 199.9;
        // The quote in the second name checks that the image list is escaped as JSON, not just
        // joined.
        g.gorseller = {QStringLiteral("a.jpg"), QStringLiteral("b\"c.jpg")};
        g.ozellikler = {{QStringLiteral("a1"), QStringLiteral("Mavi")}};
        g.desi = QStringLiteral("2");
        g.markaAdi = QStringLiteral("Ege");
        const auto f = sgGovde(g);
        const QStringList ortak{"platform", "stok_kart_id", "preparingDay", "shipmentTemplate", "attrs",
                                "images",   "salePrice",    "kat_id",       "kat_isim",         "kat_dondur"};
        QCOMPARE(anahtarlar(f), ortak + sonAnahtarlar);
        // The price is written with a decimal point and exactly two decimals.
        QCOMPARE(deger(f, "salePrice"), QStringLiteral("199.90"));
        QCOMPARE(deger(f, "preparingDay"), QStringLiteral("2"));
        QCOMPARE(deger(f, "shipmentTemplate"), QStringLiteral("sablon"));
        QCOMPARE(deger(f, "kat_id"), QStringLiteral("55"));
        // attrs carries only the filled attributes, so a2 is absent here, unlike in ty_attrs
        // below.
        QCOMPARE(deger(f, "attrs"), QStringLiteral(R"({"a1":"Mavi"})"));
        QCOMPARE(deger(f, "images"), QStringLiteral("[\"a.jpg\",\"b\\\"c.jpg\"]"));
        if (platform == u"ty") {
            // No brand id: no "brand_id"; every mandatory attribute in ty_attrs.
            QCOMPARE(deger(f, "cargoCompanyId"), QStringLiteral("17"));
            // "v" is the value, empty for the unfilled a2, and "c" is "1" for the attribute marked
            // custom and "0" for the other.
            QCOMPARE(deger(f, "ty_attrs"),
                     QStringLiteral(R"({"a1":{"v":"Mavi","c":"1"},"a2":{"v":"","c":"0"}})"));
        }
        // A chosen category wins; without one and without the preparation's there is none.
        g.kategori = SgSecenek{QStringLiteral("9"), QStringLiteral("Bardak")};
        QCOMPARE(deger(sgGovde(g), "kat_isim"), QStringLiteral("Bardak"));
        g.kategori.reset();
        // Only the id is cleared; the name "Kupalar" is still in the preparation and must not
        // bring the category back.
        g.hazirlik.kategoriId.clear();
        QVERIFY(!anahtarlar(sgGovde(g)).contains(QStringLiteral("kat_id")));
        // 0.105 has no exact binary form, so the rounding direction is left open. Four characters
        // mean "0." and two decimals; a missing key would give the five of "<yok>".
        g.satisFiyati = 0.105;
        QCOMPARE(deger(sgGovde(g), "salePrice").size(), 4);
    }

    void kimlik() {
        static const QRegularExpression kBicim(QStringLiteral("^sg-[0-9a-z]+-[0-9a-z]{12}$"));
        QSet<QString> gorulen;
        for (int i = 0; i < 500; ++i) {
            const QString k = sgIstekKimligi();
            QVERIFY2(kBicim.match(k).hasMatch(), qPrintable(k));
            // Section 2 is the twelve-character tail alone, so uniqueness has to come from it and
            // not from the middle part.
            gorulen.insert(k.section(u'-', 2));
        }
        // The set drops duplicates, so a size of 500 means no tail was repeated.
        QCOMPARE(gorulen.size(), 500);
    }

    void kategoriIstegi() {
        Ortam o;
        // The flag arrives as the string "1" and the message is empty, so the text checked below
        // is the client's own.
        o.sunucu.jsonYanitla("GET", o.yol("/eticaret/ssy/gonder/hazirla"), 422,
                             Json::parse(R"({"success": false, "message": "",
              "data": {"kategori_secimi": "1", "zelpa_neden": "bag_yok", "erp_kategori": "Mutfak",
                       "kategori_onerisi": {"mp_kat_id": "77", "mp_kat_yol": "Ev > Mutfak"}}})"));
        SgSecenek secilen{QStringLiteral("5"), QStringLiteral("Bardak & Kupa")};
        // hatasi turns the expected throw into a value that bekle can wait for, and istisna then
        // picks out the exception type, giving null for any other.
        const YakalananHata h = bekle(hatasi(o.c.hazirla(QStringLiteral("hb"), 42, secilen)));
        const auto k = istisna<SgKategoriGerekli>(h);
        QVERIFY(k);
        QCOMPARE(k->mesaj, QStringLiteral("Kategori seçin."));
        QCOMPARE(k->oneri, (std::optional<SgSecenek>(SgSecenek{"77", "Ev > Mutfak"})));
        QCOMPARE(k->zelpaMetni(QStringLiteral("Hepsiburada")),
                 QStringLiteral("Bu ürünün kategorisi (Mutfak) Zelpa ağacına bağlı değil."));
        const AlinanIstek i = o.sunucu.sonIstek();
        // The text is fully decoded, so the & inside the category name shows up plain. The order
        // of the parameters is compared too.
        QCOMPARE(i.sorgu.toString(QUrl::FullyDecoded),
                 QStringLiteral("platform=hb&stok_kart_id=42&kat_id=5&kat_isim=Bardak & Kupa"));
        // A 422 without the flag is the server's refusal.
        o.sunucu.zarfYanitla("GET", o.yol("/eticaret/ssy/gonder/hazirla"), 422, false,
                             QStringLiteral("Ürün yok"));
        // Same route and status as before, but a different exception type: callers tell a category
        // request from a refusal by type. With no category chosen, nullopt is passed.
        const auto e = istisna<EtHata>(bekle(hatasi(o.c.hazirla(QStringLiteral("ty"), 1, std::nullopt))));
        QVERIFY(e);
        QCOMPARE(e->message(), QStringLiteral("Ürün yok"));
    }

    // The send by (status, body): a result, or the failure's kind and whether it stays open.
    void gonderim_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde"); // "-" for a dropped connection
        QTest::addColumn<int>("basarili");     // 1 / 0 a result, -1 thrown
        QTest::addColumn<QString>("metin");    // the result's message or details, or the thrown text
        QTest::addColumn<bool>("belirsiz");
        QTest::newRow("gönderildi")
            << 200
            << QByteArray(
                   R"({"success": true, "message": "Tamam", "data": {"tekrar": true, "esleme": {"var": 1}, "n11_product_id": 5, "tracking_id": "T1"}})")
            << 1 << "n11 ID: 5 · Takip: T1" << false;
        // A refusal is returned as an unsuccessful result, not thrown, so its message is read from
        // the result.
        QTest::newRow("reddedildi 422")
            << 422 << QByteArray(R"({"success": false, "message": "Fiyat düşük"})") << 0 << "Fiyat düşük"
            << false;
        // The HTTP status outweighs the body: success is true here, yet the result must be
        // unsuccessful.
        QTest::newRow("başarılı ama 409")
            << 409 << QByteArray(R"({"success": true, "message": "Var"})") << 0 << "Var" << false;
        QTest::newRow("401") << 401 << QByteArray(R"({"success": false, "message": "Oturum yok"})") << -1
                             << "Oturum yok" << false;
        // A 403 is thrown even when the body claims success, and with no message in it the
        // standard permission text is used.
        QTest::newRow("başarılı 403") << 403 << QByteArray(R"({"success": true})") << -1
                                      << "Bu işlem için yetkiniz bulunmuyor." << false;
        // An empty expected text means the message is not compared; what matters in these last
        // rows is that the outcome stays open.
        QTest::newRow("500") << 500 << QByteArray(R"({"success": false, "message": "Çöktü"})") << -1
                             << QString() << true;
        QTest::newRow("zarfsız 200") << 200 << QByteArray("<html>") << -1 << QString() << true;
        // The "-" selects the dropped connection, so the status 0 is never sent.
        QTest::newRow("düştü") << 0 << QByteArray("-") << -1 << QString() << true;
    }
    void gonderim() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(int, basarili);
        QFETCH(QString, metin);
        QFETCH(bool, belirsiz);
        Ortam o;
        const QString yol = o.yol("/eticaret/ssy/gonder");
        if (govde == "-")
            o.sunucu.yanitla("POST", yol, Yanit::dusur());
        else
            o.sunucu.yanitla("POST", yol, durum, govde);
        const QList<std::pair<QString, QString>> form{{QStringLiteral("platform"), QStringLiteral("hb")}};
        if (basarili >= 0) {
            const SgSonuc s = bekle(o.c.gonder(form, QStringLiteral("sg-1")));
            QCOMPARE(s.basarili, basarili == 1);
            QCOMPARE(basarili == 1 ? s.ayrinti : s.mesaj, metin);
            // These flags come from the body of the one success row: tekrar and esleme.var are
            // set, and the flag for a new match is absent. Another success row would need the same
            // values.
            if (basarili == 1)
                QVERIFY(s.tekrar && s.eslemeVar && !s.eslemeYeni);
        } else {
            const auto h = istisna<EtHata>(bekle(hatasi(o.c.gonder(form, QStringLiteral("sg-1")))));
            QVERIFY(h);
            if (!metin.isEmpty())
                QCOMPARE(h->message(), metin);
            // An answer that may have been carried out keeps the id for "Yeniden dene".
            QCOMPARE(sgBelirsiz(*h), belirsiz);
        }
        // Checked for every row, including the dropped connection: the request had reached the
        // server with its id before the reply failed.
        const AlinanIstek i = o.sunucu.sonIstek();
        QCOMPARE(i.baslik("X-Istek-Kimligi"), QByteArray("sg-1"));
        QCOMPARE(i.govde, QByteArray("platform=hb"));
    }

    void aramalar() {
        Ortam o;
        o.sunucu.jsonYanitla("GET", o.yol("/eticaret/ssy/gonder/kategori-ara"), 200,
                             Json::parse(R"({"success": true, "data": {"sonuclar": [
                                {"id": "1", "path": "Ev > Kupa", "name": "Kupa"}, {"id": "2", "path": " ", "name": "Tabak"},
                                {"id": 3}, {"id": "", "name": "yok"}]}})"));
        const QList<SgSecenek> k = bekle(o.c.kategoriAra(QStringLiteral("ty"), QStringLiteral("ku")));
        // The label is the path, then the name if the path is blank, then the id. The entry with
        // an empty id is left out, and the numeric id 3 becomes text.
        QCOMPARE(k, (QList<SgSecenek>{{"1", "Ev > Kupa"}, {"2", "Tabak"}, {"3", "3"}}));
        QCOMPARE(o.sunucu.sonIstek().sorgu.toString(QUrl::FullyDecoded), QStringLiteral("kanal=ty&q=ku"));
        o.sunucu.jsonYanitla(
            "GET", o.yol("/eticaret/ssy/gonder/marka-ara"), 200,
            Json::parse(
                R"({"success": true, "data": {"secenekler": [{"id": "4", "name": "Ege"}, {"id": "5"}]}})"));
        // Brands have no such fallback: the entry with an id but no name is dropped. The platform
        // is also sent as "platform" here, not as "kanal".
        QCOMPARE(bekle(o.c.markaAra(QStringLiteral("pazarama"), QStringLiteral("eg"))),
                 (QList<SgSecenek>{{"4", "Ege"}}));
        QCOMPARE(o.sunucu.sonIstek().sorgu.toString(QUrl::FullyDecoded),
                 QStringLiteral("platform=pazarama&q=eg"));
    }
};

} // namespace tst_ssy_gonder

#include "tests/destek/test_kaydi.h"
// The class lives in a namespace, so its qualified name is needed. Q_OBJECT in a .cpp file also
// requires the .moc include after the class.
QTEST_MAIN(tst_ssy_gonder::TstSsyGonder)
#include "tst_ssy_gonder.moc"

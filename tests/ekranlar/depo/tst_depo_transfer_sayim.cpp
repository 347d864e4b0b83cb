// The transfer and stock-count calls of the warehouse client against the scripted server: what
// they send, how they read answers and refusals, and the records' own rules.
#include "app/ekranlar/depo/depo_hata.h"
#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/depo/sayim/depo_sayim_istemci.h"
#include "app/ekranlar/depo/sayim/sayim_kayitlari.h"
#include "app/ekranlar/depo/sayim_sorgusu.h"
#include "app/ekranlar/depo/transfer/depo_transfer_istemci.h"
#include "app/ekranlar/depo/transfer/transfer_kayitlari.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/yakalanan_hata.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_depo_transfer_sayim {

namespace {

// Goes into both the client's base address and yol(), so the paths scripted on the server match
// the ones the client requests.
const QString kApi = QStringLiteral("/api/mobile");

// Member order matters: auth takes its address from sunucu, and both clients dereference
// auth.client. Members initialise in declaration order, so moving sunucu or auth further down
// would use an object before it is constructed.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    DepoTransferIstemci istemci{*auth.client};
    DepoSayimIstemci sayimlar{*auth.client};

    QString yol(const QString &alt) const { return kApi + alt; }
    // Parses the body of the latest request only, so read it before making another call.
    Json son() const { return sunucu.sonIstek().json(); }
};

// When istisna finds no ApiException, this returns one with the text "beklenmeyen" and no status,
// so the caller's comparisons fail instead of an empty optional being dereferenced. Some rows
// expect the unknown kind too, so message and status have to be compared as well.
ApiException hataOf(const YakalananHata &h) {
    const std::optional<ApiException> e = istisna<ApiException>(h);
    return e ? *e : ApiException(QStringLiteral("beklenmeyen"), std::nullopt, ApiErrorKind::unknown);
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot it is named after. Tests that talk to the server build their own Ortam, so scripted answers
// and recorded requests do not carry over between rows.
class TstDepoTransferSayim : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void transferListesiSorgusu() {
        Ortam o;
        // The first item has an empty state and number to exercise the defaults, and yoldaki_deger
        // is text to show that numbers are also read from strings.
        o.sunucu.zarfYanitla(
            "GET", o.yol("/depo/transfer"), 200, true, QString(),
            Json{{"items", Json::array({{{"id", 7}, {"durum", ""}, {"transfer_no", ""}},
                                        {{"id", 8}, {"durum", "tamamlandi"}, {"transfer_no", "T-8"}}})},
                 {"ozet", {{"beklemede", 2}, {"yoldaki_deger", "12.5"}}},
                 {"depo_yeterli", true},
                 {"yazabilir", 1}});
        const TransferListesi liste = bekle(o.istemci.transferler(QString()));
        // An empty filter must leave the parameter out altogether, not send it with an empty
        // value.
        QVERIFY(!o.sunucu.sonIstek().sorgu.hasQueryItem(QStringLiteral("durum")));
        QCOMPARE(liste.items.size(), 2);
        // An empty state counts as open, and an empty number falls back to the id: id 7 gives
        // "#7".
        QVERIFY(liste.items[0].acik());
        QCOMPARE(liste.items[0].no(), QStringLiteral("#7"));
        QVERIFY(!liste.items[1].acik());
        QCOMPARE(liste.items[1].no(), QStringLiteral("T-8"));
        QCOMPARE(liste.ozet.beklemede, 2);
        QCOMPARE(liste.ozet.yoldakiDeger, 12.5);
        QVERIFY(liste.depoYeterli);
        QVERIFY(!liste.yazabilir); // only the JSON true
        // The result is dropped; this second call is made only for the query it sends.
        bekle(o.istemci.transferler(QStringLiteral("transferde")));
        QCOMPARE(o.sunucu.sonIstek().sorguDegeri(QStringLiteral("durum")), QStringLiteral("transferde"));
    }

    void transferKalemiMiktarMetni_data() {
        QTest::addColumn<QString>("mod");
        QTest::addColumn<double>("miktar");
        QTest::addColumn<QString>("giden");
        // Whole amounts keep one decimal in the text: 2.0 goes out as "2.0", not "2".
        QTest::newRow("tam sayı") << "ekle" << 2.0 << "2.0";
        QTest::newRow("kesirli") << "ayarla" << 1250.5 << "1250.5";
        // For "sil" the amount passed in is ignored: the caller gives 5.0 and the body still
        // carries "0.0".
        QTest::newRow("silme sıfır gönderir") << "sil" << 5.0 << "0.0";
    }
    void transferKalemiMiktarMetni() {
        QFETCH(QString, mod);
        QFETCH(double, miktar);
        QFETCH(QString, giden);
        Ortam o;
        o.sunucu.zarfYanitla("POST", o.yol("/depo/transfer-kalem"), 200, true, QString(),
                             Json{{"ozet", {{"kalem", 3}, {"eksikli", 1}, {"toplam_adet", 7.5}}}});
        // The card comes first and the transfer third. The different values 11 and 4 make a swap
        // show up in the body check below.
        const KalemOzeti ozet = bekle(o.istemci.transferKalem(11, mod, 4, miktar));
        // Compares the whole body, so an extra field fails as well. miktar must be a JSON string;
        // the number 2.0 would not equal "2.0".
        QCOMPARE(o.son(), (Json{{"transfer_id", 4},
                                {"kart_id", 11},
                                {"miktar", giden.toStdString()},
                                {"mod", mod.toStdString()}}));
        QCOMPARE(ozet.kalem, 3);
        QCOMPARE(ozet.eksikli, 1);
        QCOMPARE(ozet.toplamAdet, 7.5);
    }

    // The state change: done, a request for confirmation (with or without named lines), or a
    // refusal thrown with its status.
    void transferDurumYanitlari_data() {
        // durum is the HTTP status and onay the confirmation flag passed to the call. An empty
        // hata means a result is expected, and tur is then not looked at.
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<bool>("basarili");
        QTest::addColumn<int>("eksik");
        QTest::addColumn<bool>("onay");
        QTest::addColumn<QString>("hata");
        QTest::addColumn<int>("tur");
        QTest::newRow("başarılı") << 200 << QByteArray(R"({"success":true,"message":"Tamam","data":null})")
                                  << true << 0 << false << QString() << 0;
        // A 409 with need_confirm comes back as a result, not an exception. istenen is text and
        // mevcut a number, yet they must read as 5 and 2.
        QTest::newRow("onay isteği")
            << 409
            << QByteArray(R"({"success":false,"message":"Eksik var","data":{"need_confirm":true,)"
                          R"("eksik":[{"ad":"Çay","istenen":"5","mevcut":2}]}})")
            << false << 1 << true << QString() << 0;
        // need_confirm with an empty list is still returned unsuccessful without throwing, but
        // onayGerekli() is false because there is no line to confirm.
        QTest::newRow("satırsız onay isteği")
            << 409
            << QByteArray(R"({"success":false,"message":"Bakın","data":{"need_confirm":true,"eksik":[]}})")
            << false << 0 << false << QString() << 0;
        // With no message from the server, the client's own text is used; 422 maps to the
        // validation kind.
        QTest::newRow("mesajsız 422")
            << 422 << QByteArray(R"({"success":false,"message":"","data":null})") << false << 0 << false
            << "Durum güncellenemedi." << int(ApiErrorKind::validation);
        // Status 200 alone is not success: success false without need_confirm throws, and the
        // exception keeps the 200.
        QTest::newRow("mesajsız 200")
            << 200 << QByteArray(R"({"success":false,"message":"","data":{}})") << false << 0 << false
            << "Durum güncellenemedi." << int(ApiErrorKind::unknown);
        // An array cannot be read as the answer object, so even with status 200 the call throws
        // the no-answer text.
        QTest::newRow("nesne olmayan gövde (açık)") << 200 << QByteArray(R"([1,2])") << false << 0 << false
                                                    << DepoHata::kYanitsizHam << int(ApiErrorKind::unknown);
    }
    void transferDurumYanitlari() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(bool, basarili);
        QFETCH(int, eksik);
        QFETCH(bool, onay);
        QFETCH(QString, hata);
        QFETCH(int, tur);
        Ortam o;
        // Sends the row's bytes as they are, which lets a row script a body that is not an object.
        o.sunucu.yanitla("POST", o.yol("/depo/transfer-durum"), durum, govde);
        if (!hata.isEmpty()) {
            const ApiException e =
                hataOf(bekle(hatasi(o.istemci.transferDurum(QStringLiteral("tamamlandi"), 9, false))));
            QCOMPARE(e.message(), hata);
            QCOMPARE(int(e.kind()), tur);
            QCOMPARE(e.kod(), std::optional<int>(durum));
            // Without this return the same call would be made again below, and its exception would
            // escape the test.
            return;
        }
        const TransferDurumSonucu s = bekle(o.istemci.transferDurum(QStringLiteral("tamamlandi"), 9, onay));
        QCOMPARE(s.basarili, basarili);
        QCOMPARE(s.eksikler.size(), eksik);
        QCOMPARE(s.onayGerekli(), eksik > 0);
        // The list is empty in the other result rows, and first() must not be called on an empty
        // list.
        if (eksik)
            QCOMPARE(s.eksikler.first(), (EksikKalem{QStringLiteral("Çay"), 5, 2}));
        // The confirmed request says so; the first one does not.
        QCOMPARE(o.son().contains("negatif_onay"), onay);
        QCOMPARE(o.son()["id"], Json(9));
    }

    // The connection is dropped instead of answered. The message equals the one for a non-object
    // body, so the network kind is what tells the two apart.
    void transferDurumYanitsiz() {
        Ortam o;
        o.sunucu.yanitla("POST", o.yol("/depo/transfer-durum"), Yanit::dusur());
        const ApiException e =
            hataOf(bekle(hatasi(o.istemci.transferDurum(QStringLiteral("tamamlandi"), 9, true))));
        QCOMPARE(e.message(), DepoHata::kYanitsizHam);
        QCOMPARE(e.kind(), ApiErrorKind::network);
        // After a dropped connection the caller cannot know whether the change was applied, so the
        // error must count as uncertain.
        QVERIFY(depoBelirsiz(e));
    }

    void sayimOrani_data() {
        QTest::addColumn<int>("kalem");
        QTest::addColumn<int>("sayilan");
        QTest::addColumn<int>("oran");
        // With no items there is nothing to divide by; the ratio is 0 when nothing was counted and
        // 100 once something was, as in the next row.
        QTest::newRow("kalemsiz ve sayılmamış") << 0 << 0 << 0;
        QTest::newRow("kalemsiz ama sayılmış") << 0 << 3 << 100;
        // 1 of 200 is 0.5 percent, which rounds up to 1.
        QTest::newRow("yarım yukarı") << 200 << 1 << 1;
        // 5 of 3 would be about 167 percent; the result is capped at 100.
        QTest::newRow("fazlası sınırda") << 3 << 5 << 100;
        QTest::newRow("çeyrek") << 40 << 10 << 25;
    }
    void sayimOrani() {
        QFETCH(int, kalem);
        QFETCH(int, sayilan);
        // Builds the record straight from JSON, so no server is needed. QTEST below fetches the
        // expected "oran" column itself.
        const SayimSayfasi s =
            SayimSayfasi::fromJson(Json{{"depo_kalem", kalem}, {"ozet", {{"sayilan_urun", sayilan}}}});
        QTEST(s.oran(), "oran");
    }

    void sayimSayfasiOkunur() {
        Ortam o;
        // The fourth count has no state at all, aktif is a list where an object is expected, and
        // the differences are one tiny number and one negative number given as text.
        o.sunucu.zarfYanitla("GET", o.yol("/depo/sayim"), 200, true, QString(),
                             Json{{"sayimlar", Json::array({{{"id", 1}, {"durum", "acik"}},
                                                            {{"id", 2}, {"durum", "iptal"}},
                                                            {{"id", 3}, {"durum", "tamamlandi"}},
                                                            {{"id", 4}}})},
                                  {"aktif", Json::array({{{"id", 1}}})},
                                  {"satirlar", Json::array({{{"stok_kart_id", 5}, {"fark", 0.00005}},
                                                            {{"stok_kart_id", 6}, {"fark", "-2"}}})},
                                  {"yazabilir", true}});
        const SayimSayfasi s = bekle(o.sayimlar.sayimSayfasi(SayimSorgusu{}));
        // Only "liste" for the open list without a count.
        QCOMPARE(o.sunucu.sonIstek().sorgu.toString(), QStringLiteral("liste=acik"));
        QVERIFY(!s.aktif); // a list is no count
        QCOMPARE(s.sayimlar.size(), 4);
        QVERIFY(s.sayimlar[0].acik() && !s.sayimlar[0].iptal());
        QVERIFY(s.sayimlar[1].iptal() && !s.sayimlar[1].acik());
        // A finished count and one without a state are neither open nor cancelled; unlike a
        // transfer, a missing state does not mean open here.
        for (int i : {2, 3})
            QVERIFY(!s.sayimlar[i].acik() && !s.sayimlar[i].iptal());
        // A difference of 0.00005 is treated as none, while "-2" is read from text and counts
        // although it is negative.
        QVERIFY(!s.satirlar[0].farkli());
        QVERIFY(s.satirlar[1].farkli());
        // The id joins the query only when set. The query is compared as text, so the order of its
        // parameters matters too.
        bekle(o.sayimlar.sayimSayfasi(SayimSorgusu{QStringLiteral("tamamlanan"), 12}));
        QCOMPARE(o.sunucu.sonIstek().sorgu.toString(), QStringLiteral("liste=tamamlanan&id=12"));
    }

    // A kartId of -1 means the request field is left unset, whereas 0 is really assigned; the last
    // row needs that distinction.
    void sayimSatiriGovdesi_data() {
        QTest::addColumn<QString>("barkod");
        QTest::addColumn<qint64>("kartId");
        QTest::addColumn<double>("miktar");
        QTest::addColumn<QString>("mod");
        QTest::addColumn<QByteArray>("beklenen");
        QTest::newRow("okutma") << "869" << qint64(-1) << 1.0 << "add"
                                << QByteArray(R"({"sayim_id":3,"barkod":"869","miktar":"1.0","mode":"add"})");
        QTest::newRow("ikisi birden")
            << "869" << qint64(12) << 1.0 << "add"
            << QByteArray(R"({"sayim_id":3,"kart_id":12,"barkod":"869","miktar":"1.0","mode":"add"})");
        // An empty barcode and a zero card are both left out of the body, not sent as "" or 0.
        QTest::newRow("sıfır kart gitmez")
            << "" << qint64(0) << 2.5 << "set" << QByteArray(R"({"sayim_id":3,"miktar":"2.5","mode":"set"})");
    }
    void sayimSatiriGovdesi() {
        QFETCH(QString, barkod);
        QFETCH(qint64, kartId);
        QFETCH(double, miktar);
        QFETCH(QString, mod);
        QFETCH(QByteArray, beklenen);
        Ortam o;
        o.sunucu.zarfYanitla(
            "POST", o.yol("/depo/sayim-satir"), 200, true, QStringLiteral("Sayıldı"),
            Json{{"satir", {{"kart_id", 12}, {"ad", "Çay"}, {"sistem_stogu", 4}, {"sayilan", "2"}}}});
        DepoSayimIstemci::SayimSatirIstegi istek;
        istek.barkod = barkod;
        // Lets 0 through on purpose, so that dropping it is shown to be the client's work.
        if (kartId >= 0)
            istek.kartId = kartId;
        istek.miktar = miktar;
        istek.mod = mod;
        const SayimOkutma s = bekle(o.sayimlar.sayimSatir(3, istek));
        // Both sides are compared as parsed JSON: spacing does not matter, but a missing or
        // additional key fails.
        QCOMPARE(o.son(), Json::parse(beklenen.toStdString()));
        QVERIFY(s.basarili);
        // The card comes from the answered row, so it is 12 even when only a barcode was sent.
        QCOMPARE(s.kartId, 12);
        QCOMPARE(s.ad, QStringLiteral("Çay"));
        QCOMPARE(s.sayilan, 2.0);
        QCOMPARE(s.mesaj, QStringLiteral("Sayıldı"));
    }

    // The four codes come back as results; any other refusal throws with its status.
    void sayimSatiriReddi_data() {
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<int>("aday");
        QTest::addColumn<QString>("hata");
        QTest::newRow("çoklu adaylı")
            << QByteArray(R"({"success":false,"message":"İki üründe","data":{"code":"COKLU",)"
                          R"("adaylar":[{"id":1,"ad":"A"},{"id":2,"ad":"B"}]}})")
            << "COKLU" << 2 << QString();
        // A missing candidate list reads as empty and does not turn the refusal into an exception.
        QTest::newRow("çoklu adaysız")
            << QByteArray(R"({"success":false,"message":"Birden çok","data":{"code":"COKLU"}})") << "COKLU"
            << 0 << QString();
        // The first piece must be a QByteArray, since two plain character pointers cannot be
        // joined with +. The last literal closes the string and both objects.
        for (const char *k : {"URUN_YOK", "SAYIM_KAPALI", "SAYIM_YOK"})
            QTest::newRow(k) << (QByteArray(R"({"success":false,"message":"Yok","data":{"code":")") + k +
                                 "\"}}")
                             << QString::fromLatin1(k) << 0 << QString();
        // Codes are matched case-sensitively: "coklu" is not recognised, so the call throws with
        // the server's message.
        QTest::newRow("küçük harf kod")
            << QByteArray(R"({"success":false,"message":"Hata","data":{"code":"coklu"}})") << QString() << 0
            << "Hata";
        QTest::newRow("kodsuz mesajsız") << QByteArray(R"({"success":false,"message":"","data":null})")
                                         << QString() << 0 << "Satır işlenemedi.";
    }
    void sayimSatiriReddi() {
        QFETCH(QByteArray, govde);
        QFETCH(QString, kod);
        QFETCH(int, aday);
        QFETCH(QString, hata);
        Ortam o;
        // Each row answers with 409, so only the code in the body decides between a result and an
        // exception.
        o.sunucu.yanitla("POST", o.yol("/depo/sayim-satir"), 409, govde);
        DepoSayimIstemci::SayimSatirIstegi istek;
        istek.barkod = QStringLiteral("869");
        if (!hata.isEmpty()) {
            const ApiException e = hataOf(bekle(hatasi(o.sayimlar.sayimSatir(3, istek))));
            QCOMPARE(e.message(), hata);
            QCOMPARE(e.kod(), std::optional<int>(409));
            QCOMPARE(e.kind(), ApiErrorKind::conflict);
            return;
        }
        const SayimOkutma s = bekle(o.sayimlar.sayimSatir(3, istek));
        QVERIFY(!s.basarili);
        QCOMPARE(s.kod, kod);
        QCOMPARE(s.adaylar.size(), aday);
        // A refusal names no card, so the id stays 0 even when candidates are listed.
        QCOMPARE(s.kartId, 0);
        QVERIFY(!s.mesaj.isEmpty());
    }

    void sayimYazmaGovdeleri() {
        Ortam o;
        // The new count's id arrives as text and must be returned as the number 41.
        o.sunucu.zarfYanitla("POST", o.yol("/depo/sayim-baslat"), 200, true, QString(), Json{{"id", "41"}});
        QCOMPARE(bekle(o.sayimlar.sayimBaslat(QString(), 2, QStringLiteral("2025-03-05"))), 41);
        // An empty name is still sent as "", unlike the empty transfer filter, which is omitted.
        QCOMPARE(o.son(), (Json{{"depo_id", 2}, {"sayim_adi", ""}, {"sayim_tarihi", "2025-03-05"}}));
        o.sunucu.zarfYanitla("POST", o.yol("/depo/sayim-tamamla"), 200, true, QStringLiteral("Bitti"));
        // Returns the server's message; the choice for uncounted items comes before the count id.
        QCOMPARE(bekle(o.sayimlar.sayimTamamla(QStringLiteral("sifirla"), 41)), QStringLiteral("Bitti"));
        QCOMPARE(o.son(), (Json{{"sayim_id", 41}, {"sayilmayan", "sifirla"}}));
        o.sunucu.zarfYanitla("POST", o.yol("/depo/sayim-iptal"), 200, true, QString());
        // An empty message on success is passed on empty; no text is filled in as it is for
        // refusals.
        QCOMPARE(bekle(o.sayimlar.sayimIptal(41)), QString());
        // The body holds nothing but the count id, because the operation id travels in a header.
        QCOMPARE(o.son(), (Json{{"sayim_id", 41}}));
        // Every write carries an operation id; one kept for a retry goes as it is.
        const QString kimlik = depoIslemIdUret();
        bekle(o.sayimlar.sayimIptal(41, kimlik));
        QCOMPARE(QString::fromLatin1(o.sunucu.sonIstek().baslik("X-Istek-Kimligi")), kimlik);
    }
};

} // namespace tst_depo_transfer_sayim

#include "tests/destek/test_kaydi.h"
// The class name is qualified because the macro stands outside the namespace. The moc output has
// to follow the class, since a Q_OBJECT class defined in a .cpp needs it to link.
QTEST_GUILESS_MAIN(tst_depo_transfer_sayim::TstDepoTransferSayim)
#include "tst_depo_transfer_sayim.moc"

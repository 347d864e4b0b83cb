// The agency's lenient readers, its rights record and its records, as tables of the replies a
// server may send: odd types, missing keys, prefixed rights, the defaults that hold only for a
// missing key, and that nothing throws.
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_ai_kayitlari.h"
#include "app/ekranlar/dijital/dj_ajans_kayitlari.h"
#include "app/ekranlar/dijital/dj_hata.h"
#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/ekranlar/dijital/dj_okuyucular.h"
#include "app/ekranlar/dijital/dj_yetki.h"
#include "app/ekranlar/ortak/program_hatasi.h"

#include <nlohmann/json.hpp>

#include <QtTest>

using namespace tarvix;

namespace tst_dijital_kayitlar {

namespace {

// Base address given to the records that carry links. Its /api/mobile part does not survive in
// resolved links: "/av/1.png" and even "uploads/a.pdf", which has no leading slash, are expected
// directly under the host root.
const QUrl kKok(QStringLiteral("https://panel.tarvix.local/api/mobile"));

// Parsing throws on malformed text, so a typo in a row's JSON surfaces as an exception here and
// not as a wrong answer from a reader. The rows may hold odd types but must stay valid JSON.
Json j(const QByteArray &m) {
    return Json::parse(m.toStdString());
}

} // namespace

// Qt Test pairs each slot with the one of the same name plus _data and runs it once per row, so
// the two names must change together. The tests share no state; each row is parsed afresh and
// judged by itself.
class TstDijitalKayitlar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Two readers get the same values because they differ on absence: djI turns null and blank
    // text into 0, while _iBos reports none for them. Text that is no number and a list give 0
    // from both, so "unreadable" and "not given" stay distinct in _iBos alone.
    void tamSayi_data() {
        QTest::addColumn<QByteArray>("deger");
        QTest::addColumn<qint64>("djI");
        QTest::addColumn<QString>("iBos"); // "yok" for none
        // The comma is read as the decimal mark and the fraction is then cut, not rounded: "12,7"
        // gives 12.
        QTest::newRow("decimal comma text") << QByteArray(R"("12,7")") << 12LL << "12";
        QTest::newRow("word") << QByteArray(R"("abc")") << 0LL << "0";
        QTest::newRow("true") << QByteArray("true") << 1LL << "1";
        QTest::newRow("real") << QByteArray("3.9") << 3LL << "3";
        // Cutting goes towards zero, so -3.9 becomes -3; rounding down would give -4.
        QTest::newRow("negative real") << QByteArray("-3.9") << -3LL << "-3";
        QTest::newRow("null") << QByteArray("null") << 0LL << "yok";
        QTest::newRow("blank text") << QByteArray(R"("  ")") << 0LL << "yok";
        QTest::newRow("list") << QByteArray("[1]") << 0LL << "0";
    }
    void tamSayi() {
        QFETCH(QByteArray, deger);
        QFETCH(QString, iBos);
        const Json v = j(deger);
        // QTEST looks the column up by the type of the value it is given, so djI's return type has
        // to be the column's qint64. That is also why the rows write 0LL and not 0.
        QTEST(djI(v), "djI");
        const std::optional<qint64> b = _iBos(v);
        // None is spelled "yok" so that it can never compare equal to a real 0, which prints as
        // "0".
        QCOMPARE(b ? QString::number(*b) : QStringLiteral("yok"), iBos);
    }

    // Small readers without a table. djL accepts a map as well as a list, and the map here counts
    // one entry, since its second value is a bare 2; a text gives no entries.
    void listeler() {
        QCOMPARE(djL(j(R"({"a":{"id":1},"b":2})")).size(), 1);
        QCOMPARE(djL(j(R"("x")")).size(), 0);
        QCOMPARE(djS(j("null")), QString());
        // djS leaves blanks in place, so a caller that wants trimmed text has to trim it itself.
        QCOMPARE(djS(j(R"(" a ")")), QStringLiteral(" a "));
        // Padding is a minimum width of two digits and never a cut: 5 gives "05", but 123 stays
        // "123".
        QCOMPARE(_iki(5), QStringLiteral("05"));
        QCOMPARE(_iki(0), QStringLiteral("00"));
        QCOMPARE(_iki(123), QStringLiteral("123"));
    }

    // Lists of names arrive as comma text, lists or maps. Parts are trimmed and blank ones
    // dropped, so " a, , b " gives two entries, not three.
    void metinler_data() {
        QTest::addColumn<QByteArray>("deger");
        QTest::addColumn<QStringList>("beklenen");
        QTest::newRow("comma text") << QByteArray(R"(" a, , b ")") << QStringList{"a", "b"};
        QTest::newRow("object with username")
            << QByteArray(R"([{"username":" @ada "}])") << QStringList{"@ada"};
        // The order of preference among the keys decides, not their order in the reply: "ad" wins
        // although "name" stands first.
        QTest::newRow("object order of keys") << QByteArray(R"([{"name":"N","ad":"A"}])") << QStringList{"A"};
        // Inside a list a number becomes text, while null and a record with no name key vanish. A
        // bare number outside a list, as in the last row, gives an empty list instead.
        QTest::newRow("mixed list") << QByteArray(R"([" x ",null,3,{"id":1}])") << QStringList{"x", "3"};
        QTest::newRow("map values") << QByteArray(R"({"k":"v","l":" w "})") << QStringList{"v", "w"};
        QTest::newRow("number") << QByteArray("4") << QStringList{};
    }
    void metinler() {
        QFETCH(QByteArray, deger);
        QTEST(djMetinler(j(deger)), "beklenen");
    }

    // A dictionary is read into ordered pairs, so a row checks the order as well as the content.
    // The code may come under kod, value or id, and the label under ad, name or label.
    void sozluk_data() {
        QTest::addColumn<QByteArray>("deger");
        QTest::addColumn<QString>("beklenen"); // code=label;…
        QTest::newRow("list kod ad") << QByteArray(
                                            R"([{"kod":"post","ad":"Gönderi"},{"kod":"reels","ad":"Reels"}])")
                                     << "post=Gönderi;reels=Reels";
        // A label without a code is of no use and is dropped, but a code without a label serves as
        // its own label: {"value":"a"} gives a=a, and the bare text "b" gives b=b.
        QTest::newRow("list without code skipped")
            << QByteArray(R"([{"ad":"Yok"},{"value":"a"},null,"b"])") << "a=a;b=b";
        // In a map the key is the code. An empty object keeps its code with an empty label, "z=",
        // unlike a list entry without a label, which falls back to its code.
        QTest::newRow("map of objects")
            << QByteArray(R"({"x":{"label":"X"},"y":"Y","z":{}})") << "x=X;y=Y;z=";
        // A repeated code keeps its first position and takes the last label. Code 1 comes in as
        // "a", then 2, then 1 again as "c", which gives 1=c;2=2 and not 2=2;1=c.
        QTest::newRow("later replaces in place")
            << QByteArray(R"([{"id":1,"name":"a"},{"id":2},{"id":1,"label":"c"}])") << "1=c;2=2";
        QTest::newRow("text") << QByteArray(R"("abc")") << "";
    }
    void sozluk() {
        QFETCH(QByteArray, deger);
        QStringList parcalar;
        // Walking the pairs in their own order is what makes the joined text sensitive to a
        // changed order or a leftover duplicate.
        for (const auto &[k, e] : djSozluk(j(deger)))
            parcalar << k + u'=' + e;
        QTEST(parcalar.join(u';'), "beklenen");
    }

    // Three lengths are accepted: 3, 6 and 8 digits, with the leading # optional and outer blanks
    // ignored. Anything else gives none, so a caller can tell a bad colour from black.
    void renk_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("argb"); // "yok" for none
        // Each short digit is doubled and the colour is opaque: 0f0 becomes 00ff00 with alpha ff
        // in front.
        QTest::newRow("short") << "#0f0"
                               << "ff00ff00";
        // With eight digits the alpha comes first: 80 is the alpha and FF0000 is red. Reading it
        // as red-green-blue-alpha would give another colour.
        QTest::newRow("with alpha") << "80FF0000"
                                    << "80ff0000";
        QTest::newRow("six") << " #1877F2 "
                             << "ff1877f2";
        QTest::newRow("five digits") << "#12345"
                                     << "yok";
        QTest::newRow("not hex") << "#zzzzzz"
                                 << "yok";
        // Eight characters long, like the form with alpha, so a length check alone would let it
        // through; the plus sign has to be refused because it is no hex digit.
        QTest::newRow("sign") << "+1234567"
                              << "yok";
        QTest::newRow("empty") << ""
                               << "yok";
    }
    void renk() {
        QFETCH(QString, metin);
        const std::optional<QColor> r = djRenk(metin);
        // QString::number drops leading zeros, so without the padding a colour whose alpha is
        // below 10 hex would print fewer than eight digits and miss its expected text.
        QTEST(r ? QString::number(r->rgba(), 16).rightJustified(8, u'0') : QStringLiteral("yok"), "argb");
    }

    // Rights: prefixed keys and numbers as flags; what the answer leaves out is not granted.
    void yetki_data() {
        QTest::addColumn<QByteArray>("veri");
        QTest::addColumn<QString>("beklenen"); // view,create,edit,delete,manage as 0/1
        // The rights are read from inside "yetkiler" here. A prefixed key that is present with 0
        // is a refusal, so only view is granted.
        QTest::newRow("nested prefixed delete 0")
            << QByteArray(R"({"yetkiler":{"dijital.delete":0,"view":1}})") << "10000";
        // Prefix with an underscore, no "yetkiler" wrapper, and three ways of saying yes: "evet",
        // "1" and true.
        QTest::newRow("flat underscore")
            << QByteArray(R"({"dijital_view":"evet","dijital_create":"1","edit":true})") << "11100";
        // Where both spellings are present the unprefixed one decides, even when it is the one
        // that refuses: manage is false although dijital.manage is true.
        QTest::newRow("plain key wins")
            << QByteArray(R"({"manage":false,"dijital.manage":true,"view":"true"})") << "10000";
        QTest::newRow("empty") << QByteArray("{}") << "00000";
        // A "yetkiler" that is a list is passed over and the rights are read from the outer
        // object. Any count other than 0 is a yes here, so delete with 2 is granted.
        QTest::newRow("yetkiler not an object")
            << QByteArray(R"({"yetkiler":[1],"view":1,"delete":2})") << "10010";
        // "on" grants, but "aktif" does not: a status word is not taken for a yes. The same
        // reading shows in icerikKayitlari, where a platform with durum "aktif" counts as not
        // active.
        QTest::newRow("words") << QByteArray(R"({"view":"aktif","create":"on","edit":"hayir"})") << "01000";
    }
    void yetki() {
        QFETCH(QByteArray, veri);
        const DjYetki y = DjYetki::json(j(veri));
        QString s;
        // This order must match the digits described at the column, since the flags are compared
        // by position alone.
        for (bool b : {y.view, y.create, y.edit, y.delete_, y.manage})
            s += b ? u'1' : u'0';
        QTEST(s, "beklenen");
        // izin accepts the name with or without its prefix and must agree with the field in each
        // row. An unknown right and an empty name are refused even in rows that grant others.
        QCOMPARE(y.izin(QStringLiteral("dijital.delete")), y.delete_);
        QCOMPARE(y.izin(QStringLiteral("create")), y.create);
        QVERIFY(!y.izin(QStringLiteral("dijital.export")));
        QVERIFY(!y.izin(QString()));
    }

    // The duplicate warning may arrive as a flag, a list of dates, a count or ready text, and each
    // form has to end as one text to show. Empty text means there is nothing to warn about.
    void kayitGetirleri_data() {
        QTest::addColumn<QByteArray>("veri");
        QTest::addColumn<QString>("uyari");
        QTest::addColumn<QString>("idler");
        // Ids are kept when they read as positive numbers, so "4" stays while 0, -1 and "x" are
        // dropped. The bare flag carries no detail, hence the general sentence.
        QTest::newRow("true") << QByteArray(R"({"mukerrer_uyari":true,"idler":[3,"4",0,-1,"x"]})")
                              << "Aynı müşteri, platform, tarih ve türde mevcut plan var."
                              << "3,4";
        // Entries are trimmed and the empty one is left out before joining, so no trailing comma
        // appears.
        QTest::newRow("list") << QByteArray(R"({"mukerrer_uyari":["1 Mart"," 3 Mart",""]})")
                              << "1 Mart, 3 Mart"
                              << "";
        // The count goes into the sentence. An "idler" that is a text and not a list gives no ids,
        // even though "5" would read as a number.
        QTest::newRow("count") << QByteArray(R"({"mukerrer_uyari":2,"idler":"5"})")
                               << "2 tarihte aynı türde mevcut plan var."
                               << "";
        QTest::newRow("zero") << QByteArray(R"({"mukerrer_uyari":0})") << ""
                              << "";
        QTest::newRow("false") << QByteArray(R"({"mukerrer_uyari":false})") << ""
                               << "";
        QTest::newRow("text") << QByteArray(R"({"mukerrer_uyari":"Çakışma"})") << "Çakışma"
                              << "";
    }
    void kayitGetirleri() {
        QFETCH(QByteArray, veri);
        // The envelope's message is trimmed, and the warning and the ids are read from what lies
        // under "data".
        const DjKayit k = DjKayit::zarftan(Json{{"message", " Tamam "}, {"data", j(veri)}});
        QCOMPARE(k.mesaj, QStringLiteral("Tamam"));
        QTEST(k.mukerrerUyari(), "uyari");
        QStringList ids;
        for (qint64 id : k.idler())
            ids << QString::number(id);
        QTEST(ids.join(u','), "idler");
    }

    // A page: defaults only for missing keys, and the page count.
    void musteriSayfasi_data() {
        QTest::addColumn<QByteArray>("veri");
        QTest::addColumn<qint64>("sayfa");
        QTest::addColumn<qint64>("boyut");
        QTest::addColumn<int>("toplamSayfa");
        QTest::addColumn<bool>("ozet");
        // 61 entries at 30 a page fill two pages and start a third, so the count rounds up. An
        // empty "ozet" object counts as no summary.
        QTest::newRow("no page size")
            << QByteArray(R"({"toplam":61,"ozet":{}})") << 1LL << 30LL << 3 << false;
        // A size of 0 that was really sent is kept as 0, so the page count must not divide by it;
        // it answers 1.
        QTest::newRow("page size 0") << QByteArray(R"({"toplam":61,"sayfa_boyutu":0})") << 1LL << 0LL << 1
                                     << false;
        // Null counts as missing and takes the default of 30, but the text "0" is a given value
        // and stays 0. With no total there is still one page.
        QTest::newRow("page text 0") << QByteArray(R"({"sayfa":"0","sayfa_boyutu":null,"ozet":{"aktif":2}})")
                                     << 0LL << 30LL << 1 << true;
        // The exact multiple guards against rounding up too far: 60 at 30 a page is 2, not 3.
        QTest::newRow("exact") << QByteArray(R"({"toplam":60,"sayfa_boyutu":30})") << 1LL << 30LL << 2
                               << false;
        QTest::newRow("wrong types") << QByteArray(R"({"items":"x","toplam":[],"ozet":7})") << 1LL << 30LL
                                     << 1 << false;
    }
    void musteriSayfasi() {
        QFETCH(QByteArray, veri);
        const DjMusteriSayfasi p = DjMusteriSayfasi::json(j(veri));
        QTEST(p.sayfa, "sayfa");
        QTEST(p.sayfaBoyutu, "boyut");
        QTEST(p.toplamSayfa(), "toplamSayfa");
        QTEST(p.ozet.var, "ozet");
    }

    // The agency side's records from one reply each.
    void ajansKayitlari() {
        // Numbers come as text and as numbers, and the fee uses a decimal comma. An empty "durum"
        // is treated like a missing one and becomes "aktif".
        const DjMusteriSatiri r = DjMusteriSatiri::json(j(R"({"id":"5","icerik_adedi":12,"story_adedi":4,
            "reels_video_adedi":2,"durum":"","aylik_ucret":"1250,5","sosyal_sayilari":{"instagram":2}})"));
        QCOMPARE(r.adetMetni(), QStringLiteral("12 / 4 / 2"));
        QCOMPARE(r.durum, QStringLiteral("aktif"));
        QCOMPARE(r.aylikUcret, 1250.5);
        QCOMPARE(r.sosyalSayilari.instagram, 2);
        QCOMPARE(r.id, 5);

        // With the key left out, the client's approval is taken as required. sorumluVar tells
        // whether the responsible person's key was present, not whether someone is set: absent
        // gives false, while null a few lines down gives true. The client form relies on that
        // difference to leave a name-only assignment alone.
        const DjMusteriDetay d =
            DjMusteriDetay::json(j(R"({"id":3,"hesaplar":[{"platform":"instagram"}]})"), kKok);
        QVERIFY(d.musteriOnayiGerekli);
        QVERIFY(!d.sorumluVar);
        QCOMPARE(d.hesaplar.size(), 1);
        QVERIFY(DjMusteriDetay::json(j(R"({"sorumlu_personel_id":null})"), kKok).sorumluVar);

        // "hesaplar" is null, so the accounts come from "items". The three entries each lack
        // different keys, to exercise the fallbacks checked below.
        const DjHesapListesi l = DjHesapListesi::json(j(R"({"hesaplar":null,"items":[
            {"platform":"instagram","kullanici_adi":"@a","durum":"bagli","avatar_url":"/av/1.png","kalan_gun":" "},
            {"platform":"facebook","ad":"Sayfa","oto_yenileme_destekli":"1","kalan_gun":"12"},
            {"platform":"linkedin","dis_hesap_id":"urn:9","token_gecerlilik_bitis":"2026-05-01"}],
            "config":{"linkedin_configured":"0","meta_configured":"x"}})"),
                                                      kKok);
        QCOMPARE(l.hesaplar.size(), 3);
        // Being renewable and supporting automatic renewal are separate: the Instagram entry sends
        // no support key and still has both, while the Facebook entry has support from its "1" but
        // is not renewable.
        QVERIFY(l.hesaplar[0].yenilenebilir && l.hesaplar[0].otoYenilemeDestekli);
        QVERIFY(!l.hesaplar[1].yenilenebilir && l.hesaplar[1].otoYenilemeDestekli);
        QCOMPARE(l.hesaplar[0].avatarUrl, QStringLiteral("https://panel.tarvix.local/av/1.png"));
        // A blank remaining-days text must be none; read as 0 it would say that the days have run
        // out.
        QCOMPARE(l.hesaplar[0].kalanGun, std::optional<qint64>());
        QCOMPARE(l.hesaplar[1].kalanGun, std::optional<qint64>(12));
        // The shown name falls back from the user name to "ad" and then to the outside account id.
        QCOMPARE(l.hesaplar[1].gorunenAd(), QStringLiteral("Sayfa"));
        QCOMPARE(l.hesaplar[2].gorunenAd(), QStringLiteral("urn:9"));
        QCOMPARE(l.hesaplar[2].tokenBitis, QStringLiteral("2026-05-01"));
        QCOMPARE(l.bagliHesaplar().size(), 1);
        QVERIFY(!l.config.hazir(QStringLiteral("linkedin")));
        // Instagram's readiness is answered by the meta_configured flag.
        QVERIFY(!l.config.hazir(QStringLiteral("instagram"))); // "x" reads as no
        // With no config at all a platform counts as ready, so a reply that leaves it out does not
        // block connecting.
        QVERIFY(DjHesapConfig::json(Json()).hazir(QStringLiteral("linkedin")));

        // The report's own name is the key its rows are looked up under, ahead of "items", and the
        // bare 2 is no row. "ay_bagimsiz" is itself a map by report name.
        const DjRapor rapor = DjRapor::json(j(R"({"tahsilat":[{"a":1},2],"items":[{},{}],"toplamlar":{"t":1},
            "ay_bagimsiz":{"tahsilat":1}})"),
                                            QStringLiteral("tahsilat"));
        QCOMPARE(rapor.satirlar.size(), 1);
        QVERIFY(rapor.ayBagimsiz);
        // With the named key null, "satirlar" is tried before "items": one row, not two.
        QCOMPARE(DjRapor::json(j(R"({"tahsilat":null,"satirlar":[{}],"items":[{},{}]})"),
                               QStringLiteral("tahsilat"))
                     .satirlar.size(),
                 1);

        // The cards use second names for their keys (profil_id, bu_ay_tamamlanan, hedef_adet, ad,
        // tahsilat_durumu), and the social counts must keep the reply's order, since they are read
        // by position below.
        const DjDashboard p = DjDashboard::json(j(R"({"counters":{"aylik_ciro":"12.500,0","aktif":"7"},
            "sosyal":{"yayinlandi":"4","hata":1},"musteri_kartlari":[{"profil_id":4,"bu_ay_tamamlanan":3,
            "hedef_adet":10,"ad":"Ada Kafe","tahsilat_durumu":"bekliyor"}],"gonderi_sayaclari":{"onay_bekleyen":2}})"));
        QCOMPARE(p.sayac("aktif"), 7);
        QCOMPARE(p.sosyal.size(), 2);
        QCOMPARE(p.sosyal[0].second, 4);
        QCOMPARE(p.musteriKartlari[0].id, 4);
        QCOMPARE(p.musteriKartlari[0].tamamlanan, 3);
        QCOMPARE(p.musteriKartlari[0].hedef, 10);
        QCOMPARE(p.musteriKartlari[0].cariAdi, QStringLiteral("Ada Kafe"));
        QCOMPARE(p.musteriKartlari[0].odemeDurumu, QStringLiteral("bekliyor"));
        QVERIFY(p.gonderiSayaclari.var);
        QCOMPARE(DjCari::json(j(R"({"id":2,"unvan":"Ada Ltd"})")).ad, QStringLiteral("Ada Ltd"));
        QCOMPARE(DjPaket::json(j(R"({"durum":null,"is_sablon":"evet"})")).durum, QStringLiteral("aktif"));
    }

    // A calendar item's day, hour and what may be done with it.
    void takvimOgesi_data() {
        QTest::addColumn<QByteArray>("veri");
        QTest::addColumn<QString>("gun");
        QTest::addColumn<QString>("saat");
        QTest::addColumn<bool>("tasinabilir");
        QTest::addColumn<bool>("silinebilir");
        // "9:30" lacks its leading zero, so the hour shown is the two-digit one that the full time
        // carries. A failed post may still be moved and deleted.
        QTest::newRow("short hour from the time")
            << QByteArray(
                   R"({"durum":"hata","planlanan_saat":"9:30","planlanan_zaman":"2025-03-01 09:30:00"})")
            << "2025-03-01"
            << "09:30" << true << true;
        QTest::newRow("long hour cut")
            << QByteArray(R"({"durum":"beklemede","planlanan_saat":"09:30:00","tarih":"2025-03-04"})")
            << "2025-03-04"
            << "09:30" << true << true;
        // An hour of 00:00:00 stands for no hour and shows as empty. A published post can be
        // neither moved nor deleted by its status.
        QTest::newRow("midnight") << QByteArray(
                                         R"({"durum":"yayinlandi","planlanan_zaman":"2025-03-01 00:00:00"})")
                                  << "2025-03-01"
                                  << "" << false << false;
        // A time that cannot be read is passed on as the day text and yields no hour.
        QTest::newRow("processing") << QByteArray(R"({"durum":"isleniyor","planlanan_zaman":"x"})") << "x"
                                    << "" << false << false;
        // "beklemede" allows both actions for a post two rows above, but a task gets none unless
        // the reply lists them. Its day comes from the delivery date.
        QTest::newRow("task without actions")
            << QByteArray(R"({"kaynak":"gorev","durum":"beklemede","teslim_tarihi":"2025-03-09"})")
            << "2025-03-09"
            << "" << false << false;
        // Listed actions override the status: "yayinlandi" by itself refuses both, as the midnight
        // row shows.
        QTest::newRow("actions decide")
            << QByteArray(R"({"durum":"yayinlandi","eylemler":{"tasi":1,"sil":"true"}})") << ""
            << "" << true << true;
    }
    void takvimOgesi() {
        QFETCH(QByteArray, veri);
        const DjTakvimOgesi o = DjTakvimOgesi::json(j(veri), kKok);
        QTEST(o.gun(), "gun");
        QTEST(o.saat(), "saat");
        QTEST(o.tasinabilir(), "tasinabilir");
        QTEST(o.silinebilir(), "silinebilir");
    }

    void gonderi() {
        // The backslash before a slash is JSON's own escape and is gone after parsing, so the
        // addresses are compared in plain form. The nulls stand where a fallback or a default has
        // to step in.
        const DjGonderiDetay g =
            DjGonderiDetay::json(j(R"({"id":9,"durum":"onay_bekliyor","onay_link":"https:\/\/o/1",
            "metin":null,"caption":"Merhaba","medya":[{"url":"/m/1.png"},{"url":"https:\/\/cdn/2.mp4","type":"video"}],
            "parametreler":{"alt":"Kupa","share_to_feed":null,"user_tags":"a, b"},
            "platform_okuma":{"permalink_url":"https:\/\/ig/p/1"},"platform_okuma_at":"2025-03-01 10:00",
            "planlanan_zaman":"2025-03-01 10:00:30"})"),
                                 kKok);
        QVERIFY(g.onayLinkiGoster());
        // A null "metin" gives way to "caption".
        QCOMPARE(g.metin, QStringLiteral("Merhaba"));
        QCOMPARE(g.medya[0].url, QStringLiteral("https://panel.tarvix.local/m/1.png"));
        QCOMPARE(g.medya[0].type, QStringLiteral("image"));
        // An absolute address is left as it came, not put under the base, and writing the medium
        // back gives just its url and type.
        QCOMPARE(g.medya[1].toJson(), (Json{{"url", "https://cdn/2.mp4"}, {"type", "video"}}));
        QCOMPARE(g.parametreler.altText, QStringLiteral("Kupa"));
        // Null leaves sharing to the feed at its default of yes, in line with a missing key.
        QVERIFY(g.parametreler.shareToFeed);
        QCOMPARE(g.parametreler.userTags, (QStringList{"a", "b"}));
        QVERIFY(g.platformOkuma);
        QCOMPARE(g.platformOkuma->permalink, QStringLiteral("https://ig/p/1"));
        // The reading time sits beside the platform_okuma object in the reply, not inside it, yet
        // ends up in the same record.
        QCOMPARE(g.platformOkuma->okumaAt, QStringLiteral("2025-03-01 10:00"));
        // Actions missing: none allowed, moving included.
        QVERIFY(!g.eylemler.var && !g.eylemler.tasi && !g.eylemler.sil);
        // The post is due at 10:00:30. At 9:59:00 there are 90 seconds left and it is still open;
        // 31 seconds later 59 are left and it already counts as past. A time that cannot be read
        // counts as past too.
        const QDateTime saat(QDate(2025, 3, 1), QTime(9, 59, 0));
        QVERIFY(!g.saatiGecmis(saat));
        QVERIFY(g.saatiGecmis(saat.addSecs(31)));
        QVERIFY(DjGonderiDetay::json(j(R"({"planlanan_zaman":"yarın"})"), kKok).saatiGecmis(saat));
        // Once the actions object exists, a missing move right is filled in from the status, here
        // "hata", while a missing cancel stays refused.
        const DjGonderiEylemleri e = DjGonderiEylemleri::json(j(R"({"sil":1})"), QStringLiteral("hata"));
        QVERIFY(e.var && e.sil && e.tasi && !e.iptal);
    }

    void icerikKayitlari() {
        // Four clients come in and two remain: the second repeats id 3 and the first one's name is
        // kept, and id 0 is dropped. That leaves "A" and the one with id 5.
        const DjPlanMeta m =
            DjPlanMeta::json(j(R"({"musteriler":[{"cari_id":3,"cari_adi":" A "},{"id":3,"ad":"B"},
            {"id":0,"ad":"Sıfır"},{"id":5,"unvan":"C"}],"platformlar":[{"id":1,"ad":"Instagram","durum":"aktif"},
            {"id":2,"platform_adi":"LinkedIn"}],"icerik_turleri":{"post":"Gönderi"},
            "personeller":[{"user_id":7,"first_name":"Ayşe","last_name":null},{"id":8,"full_name":" Can K "}]})"));
        QCOMPARE(m.musteriler.size(), 2);
        QCOMPARE(m.musteriler[0].ad, QStringLiteral("A"));
        QCOMPARE(m.musteriler[1].id, 5);
        QVERIFY(!m.platformlar[0].aktif); // the word reads as no
        QVERIFY(m.platformlar[1].aktif);
        QCOMPARE(m.platformlar[1].ad, QStringLiteral("LinkedIn"));
        // The null last name must not leave a trailing blank or the word null behind the first
        // name.
        QCOMPARE(m.personeller[0].ad, QStringLiteral("Ayşe"));
        QCOMPARE(m.personeller[0].id, 7);
        QCOMPARE(m.personeller[1].ad, QStringLiteral("Can K"));
        QCOMPARE(djEtiket(m.icerikTurleri, QStringLiteral("post")), QStringLiteral("Gönderi"));

        const DjGorevKolonu k = DjGorevKolonu::json(
            j(R"({"durum":"yapilacak","ad":"Yapılacak","items":[{"id":1,"oncelik":""}]})"));
        QCOMPARE(k.etiket, QStringLiteral("Yapılacak"));
        QCOMPARE(k.gorevler[0].oncelik, QStringLiteral("normal"));

        // A link is only trimmed; it is not resolved against the base, although it has no scheme.
        // A stored file with an empty "url" uses "dosya_yolu" instead and is resolved.
        const DjDosya link = DjDosya::json(j(R"({"is_link":1,"url":" www.ornek.com/brif "})"), kKok);
        QCOMPARE(link.adres, QStringLiteral("www.ornek.com/brif"));
        const DjDosya dosya =
            DjDosya::json(j(R"({"url":"","dosya_yolu":"uploads/a.pdf","dosya_boyutu":2621440})"), kKok);
        QCOMPARE(dosya.adres, QStringLiteral("https://panel.tarvix.local/uploads/a.pdf"));
        QCOMPARE(dosya.boyutMetni(), QStringLiteral("2,5 MB"));
        // The edges of the size text: one byte below 1048576 still shows as 1024 KB, the next as
        // 1,0 MB, a single byte as 1 KB and not 0 KB, and 0 as nothing.
        for (const auto &[bayt, metin] :
             {std::pair{1048575LL, "1024 KB"}, {1048576LL, "1,0 MB"}, {1LL, "1 KB"}, {0LL, ""}}) {
            DjDosya d;
            d.dosyaBoyutu = bayt;
            QCOMPARE(d.boyutMetni(), QString::fromUtf8(metin));
        }
        // "urun" may be an object with a name or plain text. Without media the cover is empty, so
        // reading it must not assume a first medium.
        const DjTopluUretim u = DjTopluUretim::json(
            j(R"({"gonderi_id":"4","urun":{"ad":"Kupa"},"medya":[{"url":"/k.png"}]})"), kKok);
        QCOMPARE(u.urun, QStringLiteral("Kupa"));
        QCOMPARE(u.kapak(), QStringLiteral("https://panel.tarvix.local/k.png"));
        QVERIFY(DjTopluUretim::json(j(R"({"urun":"Bardak"})"), kKok).kapak().isEmpty());
        // A row read and written back must give the same text, with no keys added for fields it
        // did not have. The comparison is by text, so key order counts too: the date stands before
        // the hour, which sorted keys would reverse.
        QCOMPARE(
            DjTopluPlanSatiri::json(
                j(R"({"icerik_turu":"post","planlanan_tarih":"2026-02-03","planlanan_saat":"10:00"})"))
                .toJson()
                .dump(),
            std::string(R"({"icerik_turu":"post","planlanan_tarih":"2026-02-03","planlanan_saat":"10:00"})"));
    }

    // Every record from every odd shape of reply: nothing throws.
    void tuhafTurler_data() {
        QTest::addColumn<QByteArray>("veri");
        // The last value is an object whose known keys hold the wrong kind of value, so it reaches
        // the nested readers that the simple shapes never get to.
        for (const char *v :
             {"null", "7", R"("metin")", "[1,2]", R"({"items":{"a":1},"medya":"x","eylemler":[1],
              "hesaplar":3,"sosyal":[1],"counters":"x","kolonlar":1,"musteriler":{"a":{"id":"x"}},"hashtags":4})"})
            QTest::newRow(v) << QByteArray(v);
    }
    // The results are thrown away on purpose: an exception leaving the slot is what fails a row.
    // Methods such as saat() and boyutMetni() are called as well, because they work on fields that
    // these replies leave empty.
    void tuhafTurler() {
        QFETCH(QByteArray, veri);
        const Json v = j(veri);
        DjMusteriSayfasi::json(v);
        DjMusteriDetay::json(v, kKok);
        DjHesapListesi::json(v, kKok);
        DjDashboard::json(v);
        DjRapor::json(v, QStringLiteral("items"));
        DjPaket::json(v);
        DjGonderiDetay::json(v, kKok).saatiGecmis();
        DjTakvimAy::json(v, kKok);
        DjTakvimOgesi::json(v, kKok).saat();
        DjPlanMeta::json(v);
        DjGorevKolonu::json(v);
        DjDosya::json(v, kKok).boyutMetni();
        DjUrun::json(v, kKok);
        DjAiTaslak::json(v).tamMetin();
        DjTopluUretim::json(v, kKok);
        DjAiOnaySonucu::json(QString(), v);
        DjYetki::json(v);
        DjKayit{.mesaj = QString(), .veri = v}.mukerrerUyari();
        djSozluk(v);
        djMetinler(v);
    }

    // Cached reads are retried 1 s, then 2 s, after a 5xx only; never a third time.
    void yenidenDene() {
        // Wraps a status in the exception form djYenidenDene takes, with the error kind derived
        // from the same status so that the two agree.
        const auto h = [](int durum) {
            return std::make_exception_ptr(DjHata(QStringLiteral("x"), durum, durumTuru(durum)));
        };
        using std::chrono::milliseconds;
        // The first argument counts the retries already made: 0 waits 1000 ms, 1 waits 2000 ms,
        // and 2 gives none, which ends the retrying.
        QCOMPARE(djYenidenDene(0, h(503)), std::optional<milliseconds>(1000));
        QCOMPARE(djYenidenDene(1, h(503)), std::optional<milliseconds>(2000));
        QCOMPARE(djYenidenDene(2, h(503)), std::optional<milliseconds>());
        QCOMPARE(djYenidenDene(0, h(404)), std::optional<milliseconds>());
        // An error without a status, such as a cancelled call, is not retried.
        QCOMPARE(djYenidenDene(0, std::make_exception_ptr(
                                      DjHata(QStringLiteral("x"), std::nullopt, ApiErrorKind::cancelled))),
                 std::optional<milliseconds>());
        // An exception of a foreign type must yield none and must not be thrown on from here.
        QCOMPARE(djYenidenDene(0, std::make_exception_ptr(std::bad_cast())), std::optional<milliseconds>());
    }
};

} // namespace tst_dijital_kayitlar

#include "tests/destek/test_kaydi.h"
// No window is built and QColor is a plain value type, so the run needs no GUI application. The
// .moc file has to be included after the class, since its Q_OBJECT stands in a source file.
QTEST_GUILESS_MAIN(tst_dijital_kayitlar::TstDijitalKayitlar)
#include "tst_dijital_kayitlar.moc"

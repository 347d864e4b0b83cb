// The hub's records without a network: the channel registry and its built-in table, rights, order
// rows and pages, the order query, the detail records, questions, products and sales.
#include "app/bildirim/pazaryeri/py_kanallar.h"
#include "app/ekranlar/ortak/musteri_gecmisi.h"
#include "app/ekranlar/pazaryeri/pzm_detay.h"
#include "app/ekranlar/pazaryeri/pzm_izinler.h"
#include "app/ekranlar/pazaryeri/pzm_kanal.h"
#include "app/ekranlar/pazaryeri/pzm_siparis.h"
#include "app/ekranlar/pazaryeri/pzm_siparis_sorgusu.h"
#include "app/ekranlar/pazaryeri/pzm_soru_urun.h"
#include "app/tarvix_shared/features/auth/mobile_user.h"

#include <QtTest>

using namespace tarvix;

namespace tst_pazaryeri_kayitlar {

namespace {

// For inputs written as raw string literals. Rows that carry a QByteArray call Json::parse
// themselves through toStdString.
Json j(const char *metin) {
    return Json::parse(metin);
}

// Flattens the tabs to "key:state" pairs in their stored order, such as "urunler:yakinda", so one
// string comparison covers order, keys and states together. Labels and reasons are left out and
// need checks of their own.
QString sekmeler(const PzmKanal &k) {
    QStringList l;
    for (const PzmSekme &s : k.sekmeler)
        l << s.anahtar + u':' + s.durum;
    return l.join(u',');
}

} // namespace

// Qt Test runs each private slot as a test and uses a slot ending in _data to feed rows to the
// slot of the same name. The class has no fields, so no test depends on what another one left
// behind.
class TstPazaryeriKayitlar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The values of a row are matched to the columns by position, and QFETCH and QTEST look them
    // up by column name. A new column therefore needs a value at the same place in every row.
    void yedekKanal_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("kisa");
        QTest::addColumn<QString>("sekmeler");
        QTest::addColumn<bool>("islemeAl");
        QTest::addColumn<QString>("etiketTuru");
        QTest::addColumn<QString>("faturalar");
        QTest::addColumn<QString>("siparisWeb");
        // An empty code still has to give a usable channel: a general name, "?" as the short mark
        // and "/" as the web path.
        QTest::newRow("boş") << ""
                             << "Pazaryeri"
                             << "?"
                             << "anasayfa:acik,siparisler:acik,urunler:acik,finans:yakinda" << false
                             << "kargo_etiketi"
                             << "bekliyor=Kesilebilir,kesildi=Kesildi"
                             << "/";
        QTest::newRow("hepsiburada") << "hepsiburada"
                                     << "Hepsiburada"
                                     << "hb"
                                     << "anasayfa:acik,siparisler:acik,urunler:acik,finans:acik" << false
                                     << "kargo_etiketi"
                                     << "bekliyor=Kesilebilir,kesildi=Kesildi"
                                     << "/hepsiburada/siparisler-finans";
        // This row differs from the general one in several ways: seven tabs, islemeAl supported, a
        // label type of its own and four invoice choices instead of two.
        QTest::newRow("trendyol")
            << "trendyol"
            << "Trendyol"
            << "ty"
            << "anasayfa:acik,siparisler:acik,urunler:acik,finans:acik,urun_satis_detay:yakinda,"
               "reklam:yakinda,sorular:acik"
            << true << "ty_ortak_zpl"
            << "bekliyor=Fatura bekliyor,kesildi=Kesildi,son_gun=Son gün,gecikmis=Gecikmiş"
            << "/trendyol/siparisler-finans";
        // A code without a built-in row stands in for its own name, gives its first letter in
        // upper case as the short mark and becomes the web path "/idefix". Tabs, label type and
        // invoice choices are the same as for the empty code.
        QTest::newRow("bilinmeyen") << "idefix"
                                    << "idefix"
                                    << "I"
                                    << "anasayfa:acik,siparisler:acik,urunler:acik,finans:yakinda" << false
                                    << "kargo_etiketi"
                                    << "bekliyor=Kesilebilir,kesildi=Kesildi"
                                    << "/idefix";
    }
    void yedekKanal() {
        QFETCH(QString, kod);
        const PzmKanal k = pzmYedekKanal(kod);
        QTEST(k.ad, "ad");
        QTEST(k.kisa, "kisa");
        QTEST(sekmeler(k), "sekmeler");
        QTEST(k.eylemler.islemeAl.destek, "islemeAl");
        QTEST(k.eylemler.etiketTuru, "etiketTuru");
        QStringList f;
        // The choices are code and label pairs. Joining them in order also catches a reordered
        // list, not just a wrong label.
        for (const auto &[a, e] : k.faturaSecenekleri)
            f << a + u'=' + e;
        QTEST(f.join(u','), "faturalar");
        QTEST(k.webYolu(QStringLiteral("siparisler")), "siparisWeb");
        // sunucudan tells a built-in row from one read out of JSON; kanalDoldurma expects the
        // opposite value.
        QCOMPARE(k.sunucudan, false);
        // These checks hold for a single row each, so they branch on the code instead of adding
        // columns. The finans tab can be dereferenced here because the tab comparison above has
        // already returned from the test if it was absent.
        if (kod.isEmpty()) {
            QCOMPARE(k.tema, PzmTema::gri());
            QVERIFY(k.sekme(QStringLiteral("finans"))->neden.startsWith(QStringLiteral("Pazaryeri için")));
        }
        if (kod == u"hepsiburada")
            QVERIFY(k.eylemler.islemeAl.neden.startsWith(QStringLiteral("Hepsiburada İşleme Al")));
    }

    // What the registry leaves out, leaves blank or sends unknown comes from the built-in row.
    void kanalDoldurma_data() {
        // alan names the property that kanalDoldurma turns into text, so rows about names, tabs,
        // colours and numbers can share one string column for the expected value.
        QTest::addColumn<QByteArray>("giris");
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("beklenen");
        // A name made of spaces counts as missing, so the built-in name is used.
        QTest::newRow("boş ad") << QByteArray(R"({"kod":"n11","ad":"  "})") << "ad"
                                << "n11";
        // A number where text belongs is read as its text instead of being dropped.
        QTest::newRow("ad sayı") << QByteArray(R"({"kod":"n11","ad":5})") << "ad"
                                 << "5";
        QTest::newRow("sekmeler boş") << QByteArray(R"({"kod":"n11","sekmeler":[]})") << "sekmeler"
                                      << "anasayfa:acik,siparisler:acik,urunler:acik,finans:yakinda";
        // An entry without a key and an entry that is no object are both skipped. That leaves no
        // tab at all, which counts the same as an empty list, so the four built-in tabs return.
        QTest::newRow("anahtarsız sekme")
            << QByteArray(R"({"kod":"n11","sekmeler":[{"etiket":"x"}, 3]})") << "sekmeler"
            << "anasayfa:acik,siparisler:acik,urunler:acik,finans:yakinda";
        // One usable tab is enough to replace the built-in list; the two are not merged. The state
        // "kapali" is turned into "yakinda".
        QTest::newRow("kapali → yakinda")
            << QByteArray(R"({"kod":"n11","sekmeler":[{"anahtar":"urunler","durum":"kapali"}]})")
            << "sekmeler"
            << "urunler:yakinda";
        // "key" is accepted in place of "anahtar". A tab the program doesn't know stays "yakinda"
        // even when the registry sends it as open.
        QTest::newRow("bilinmeyen açık")
            << QByteArray(R"({"kod":"n11","sekmeler":[{"key":"kampanya","durum":"acik"}]})") << "yakinda"
            << "true";
        // Each colour falls back by itself. The short form #f80 doubles its digits to #ff8800,
        // while "red" is no hex colour and leaves the built-in dark tone. The rgb text is not
        // worked out from the new primary, which would give 255, 136, 0; it stays 242, 122, 26.
        QTest::newRow("tema #f80")
            << QByteArray("{\"kod\":\"trendyol\",\"tema\":{\"primary\":\"#f80\",\"dark\":\"red\"}}") << "tema"
            << "#ff8800,#ea580c,242, 122, 26";
        // Once an isleme_al block is sent, a missing destek reads as false, although the built-in
        // trendyol row has true. The bulk flag and the upper count still come from the built-in
        // row.
        QTest::newRow("isleme_al neden")
            << QByteArray(R"({"kod":"trendyol","eylemler":{"isleme_al":{"neden":"x"}}})") << "isleme"
            << "false,x,true,100";
        // A limit of 0 is taken as not given, so 100 remains. No reason was sent either, which
        // leaves the second part of the expected text empty.
        QTest::newRow("azami 0")
            << QByteArray(R"({"kod":"trendyol","eylemler":{"isleme_al":{"destek":true,"azami":0}}})")
            << "isleme"
            << "true,,true,100";
        // The zero rule also holds for a number sent as text: "0" gives the 60 second wait.
        QTest::newRow("bekleme_sn metin 0")
            << QByteArray(R"({"kod":"trendyol","eylemler":{"siparis_cek":{"destek":true,"bekleme_sn":"0"}}})")
            << "cekim"
            << "60";
        // A value outside the known set is not passed on; "kismi" takes its place.
        QTest::newRow("dogruluk bilinmeyen")
            << QByteArray(R"({"kod":"n11","finans":{"dogruluk":"kesin"}})") << "dogruluk"
            << "kismi";
        QTest::newRow("web_yolu göreli") << QByteArray(R"({"kod":"pttavm","web_yolu":"pttavm"})") << "kok"
                                         << "/pttavm";
        // A bare text becomes a code whose label is the same word with a capital, an object
        // without a label shows its code, and a blank entry is dropped. Three entries thus give
        // two choices.
        QTest::newRow("durum seçenek metin")
            << QByteArray(R"({"kod":"n11","filtreler":{"durum":["yeni"," ",{"kod":"x"}]}})") << "durumlar"
            << "yeni=Yeni,x=x";
        // Every block has the wrong kind here. Reading must still succeed and give the name from
        // the code.
        QTest::newRow("yanlış türler")
            << QByteArray(
                   R"({"kod":"n11","tema":[],"eylemler":"x","sekmeler":{},"filtreler":7,"entegrasyon":"a"})")
            << "ad"
            << "n11";
    }
    // The chain below has no final else: a row with a misspelt alan leaves deger empty and fails
    // at the comparison, unless it expects an empty text.
    void kanalDoldurma() {
        QFETCH(QByteArray, giris);
        QFETCH(QString, alan);
        const PzmKanal k = PzmKanal::json(Json::parse(giris.toStdString()));
        QString deger;
        if (alan == u"ad")
            deger = k.ad;
        else if (alan == u"sekmeler")
            deger = sekmeler(k);
        else if (alan == u"yakinda")
            deger = k.sekmeler.first().yakinda() ? QStringLiteral("true") : QStringLiteral("false");
        else if (alan == u"tema")
            deger = k.tema.primary.name() + u',' + k.tema.dark.name() + u',' + k.tema.rgb;
        else if (alan == u"isleme")
            deger = QStringLiteral("%1,%2,%3,%4")
                        .arg(k.eylemler.islemeAl.destek ? "true" : "false", k.eylemler.islemeAl.neden,
                             k.eylemler.topluIslemeAl ? "true" : "false")
                        .arg(k.eylemler.azami);
        else if (alan == u"cekim")
            deger = QString::number(k.eylemler.cekimBeklemeSn);
        else if (alan == u"dogruluk")
            deger = k.finansDogruluk;
        else if (alan == u"kok")
            deger = k.webKoku();
        else if (alan == u"durumlar") {
            QStringList l;
            for (const auto &[a, e] : k.durumSecenekleri)
                l << a + u'=' + e;
            deger = l.join(u',');
        }
        QTEST(deger, "beklenen");
        // Holds for each row, even the one where no block was usable: the mark tells where the
        // channel was read from, not how much of it was filled in.
        QVERIFY(k.sunucudan);
    }

    void yetenekler() {
        const PzmIzinler temel{.goruntule = true};
        const PzmYetenekler y = PzmYetenekler::json(
            j(R"({"kanallar":{"a":{"kod":"n11","ad":"Bir"},"b":{"kod":"n11","ad":"İki"},"c":{"ad":"kodsuz"},"d":3}, "izinler":{"kar_gor":"evet"}})"),
            temel);
        // Entries a and b share the code n11 and the later one replaces the earlier. c has no code
        // and d is no object, so one channel is left out of four entries.
        QCOMPARE(y.kanallar.size(), 1);
        QCOMPARE(y.kanallar.first().ad, QStringLiteral("İki"));
        // karGor comes from the sent block and goruntule from temel, so the block is laid over the
        // base rights instead of replacing them.
        QVERIFY(y.izinler.karGor && y.izinler.goruntule && y.izinler.sunucudan);
        // A channel that the answer did not list is still served, from the built-in table.
        QCOMPARE(y.kanal(QStringLiteral("pazarama")).ad, QStringLiteral("Pazarama"));
        QVERIFY(PzmYetenekler::json(j(R"({})"), temel).kanallar.isEmpty());
        // Without an izinler block the base rights come back unchanged.
        QCOMPARE(PzmYetenekler::json(j(R"({})"), temel).izinler, temel);
        // The finance tab offered on every channel, a refused one kept.
        QCOMPARE(
            pzmFinansSekmesiAcik(pzmYedekKanal(QStringLiteral("n11"))).sekme(QStringLiteral("finans"))->durum,
            QStringLiteral("acik"));
        // pzmFinansSekmesiAcik turns the "yakinda" of the built-in n11 row into "acik", but a tab
        // refused with "yetki_yok" must stay refused. Otherwise the tab would open for a user
        // without the right.
        const PzmKanal ret =
            PzmKanal::json(j(R"({"kod":"n11","sekmeler":[{"anahtar":"finans","durum":"yetki_yok"}]})"));
        QCOMPARE(pzmFinansSekmesiAcik(ret).sekme(QStringLiteral("finans"))->durum,
                 QStringLiteral("yetki_yok"));
    }

    void okuyucular() {
        // Blank text and null both mean "no value", which callers can tell apart from a real zero.
        QCOMPARE(pzmIn(j(R"("  ")")), std::nullopt);
        QCOMPARE(pzmIn(Json()), std::nullopt);
        // A decimal comma is accepted. The whole-number reader cuts the fraction off without
        // rounding: "12,7" gives 12.
        QCOMPARE(pzmIn(j(R"("12,7")")), std::optional<qint64>(12));
        QCOMPARE(pzmDn(j(R"("12,5")")), std::optional<double>(12.5));
        QCOMPARE(pzmBn(j(R"("evet")")), std::optional<bool>(true));
        // Blank entries vanish and numbers become text, so the result can be shorter than the
        // input and positions may shift.
        QCOMPARE(pzmMetinler(j(R"(["a", " ", 3])")),
                 (QList<QString>{QStringLiteral("a"), QStringLiteral("3")}));
        QCOMPARE(PzmTema::hexOku(j(R"("red")")), std::nullopt);
    }

    void izinler_data() {
        QTest::addColumn<int>("surum");
        QTest::addColumn<bool>("sahip");
        QTest::addColumn<QStringList>("haklar");
        QTest::addColumn<QString>("beklenen"); // goruntule, siparisGoruntule … sahip as 0/1
        // The digits stand in the order in which izinler appends them. "1111010" grants all but
        // karGor, the fifth, and sahip, the seventh.
        QTest::newRow("sürüm 1") << 1 << false << QStringList{} << "1111010";
        // Being the owner does not by itself grant everything: with an empty list just karGor and
        // sahip are set.
        QTest::newRow("sahip boş liste") << 2 << true << QStringList{} << "0000101";
        QTest::newRow("finans hakkı")
            << 2 << false << QStringList{QStringLiteral("marketplace.finance")} << "0000100";
        // The two order rights set the second and third digits. goruntule stays 0, so it does not
        // follow from being allowed to see orders.
        QTest::newRow("personel") << 2 << false
                                  << QStringList{QStringLiteral("orders.view"), QStringLiteral("orders.edit")}
                                  << "0110000";
    }
    void izinler() {
        QFETCH(int, surum);
        QFETCH(bool, sahip);
        QFETCH(QStringList, haklar);
        MobileUser u;
        // Version 2 switches on the detailed rights. For version 1 the flag is false, and the row
        // expects broad access although its list is empty.
        u.granular = surum == 2;
        u.isOwner = sahip;
        u.permissions = QSet<QString>(haklar.begin(), haklar.end());
        const PzmIzinler z = PzmIzinler::oturumdan(&u);
        const QString s = QStringLiteral("%1%2%3%4%5%6%7")
                              .arg(int(z.goruntule))
                              .arg(int(z.siparisGoruntule))
                              .arg(int(z.siparisDuzenle))
                              .arg(int(z.pazaryeriDuzenle))
                              .arg(int(z.karGor))
                              .arg(int(z.faturaKes))
                              .arg(int(z.sahip));
        QTEST(s, "beklenen");
        // Without a user the result equals a default PzmIzinler.
        QCOMPARE(PzmIzinler::oturumdan(nullptr), PzmIzinler());
        // A right the server refused in this sign-in counts as not held.
        const PzmIzinler r =
            PzmOturumIzinleri::reddedilmeden(z, {QStringLiteral("orders.view"), QStringLiteral("x")});
        // For rows that had the right, the refusal must take it away; for the others it was
        // missing already. Refusing orders.view leaves editing as it was, and the unknown name "x"
        // does no harm.
        QVERIFY(!r.siparisGoruntule);
        QCOMPARE(r.siparisDuzenle, z.siparisDuzenle);
    }

    // A field that is absent keeps the base value, but a field that is present and blank overrides
    // it with false. An empty object gives back the base, and a block of the wrong kind gives no
    // rights record at all.
    void izinBlogu() {
        const PzmIzinler temel{.siparisDuzenle = true};
        const PzmIzinler a = PzmIzinler::json(j(R"({"kar_gor":"evet"})"), temel);
        QVERIFY(a.karGor && a.siparisDuzenle && a.sunucudan);
        QVERIFY(!PzmIzinler::json(j(R"({"siparis_duzenle":""})"), temel).siparisDuzenle);
        QCOMPARE(PzmIzinler::json(j(R"({})"), temel), temel);
        QCOMPARE(pzmIzinOku(j(R"({"izinler":[1]})"), temel), std::nullopt);
    }

    // Every channel of the shared table: the hub's web detail path is the alert card's.
    void webDetayYolu() {
        for (const PyKanal &k : pyKanallar()) {
            const QString kod = QString::fromLatin1(k.kod);
            // The space and the slash in this order number need encoding in a link. Using it for
            // both functions shows that they encode alike.
            const QString kart = pyDetayYolu(k, QStringLiteral("A 1/2"));
            // A channel for which the card has no detail path falls back to its order list.
            QCOMPARE(pzmWebDetayYolu(kod, QStringLiteral("A 1/2")),
                     kart.isEmpty() ? pzmSiparislerWebYolu(kod) : kart);
            QCOMPARE(pzmKanalAdi(kod), QString::fromUtf8(k.ad));
        }
        // Outer spaces are trimmed and the inner one becomes "+". A number with nothing left after
        // trimming leads to the order list, and a channel outside the table to its root path.
        QCOMPARE(pzmWebDetayYolu(QStringLiteral("trendyol"), QStringLiteral(" 12 34 ")),
                 QStringLiteral("/trendyol/siparis-detay?no=12+34"));
        QCOMPARE(pzmWebDetayYolu(QStringLiteral("trendyol"), QStringLiteral("  ")),
                 QStringLiteral("/trendyol/siparisler-finans"));
        QCOMPARE(pzmWebDetayYolu(QStringLiteral("idefix"), QStringLiteral("5")), QStringLiteral("/idefix"));
    }

    void satir() {
        // Null in tutar lets total_amount step in, and "12,5" reads as 12.5. The bare 7 is no
        // line, so two lines remain. The line with adet 0 counts as one piece in the total: 2 + 1
        // = 3.
        const PzmSiparisSatiri s = PzmSiparisSatiri::json(j(
            R"({"no":"9","durum":"teslim_edilemedi", "tutar":null,"total_amount":"12,5","kalemler":[{"adet":2,"finans":{"kargo":3}},{"adet":0},7], "tekrar_musteri":{"onceki_siparis":0},"ilce":"Kadıköy","il":"İstanbul"})"));
        QCOMPARE(s.siparisNo, QStringLiteral("9"));
        QCOMPARE(s.durumGrubu, QStringLiteral("diger"));
        QCOMPARE(s.tutar, 12.5);
        QCOMPARE(s.kalemler.size(), 2);
        QCOMPARE(s.toplamAdet, 3);
        QCOMPARE(s.oncekiSiparis, std::nullopt);
        // The second line has no finance block, so the freight total is unknown even though the
        // first line has 3. Further down, a finance block without a freight value counts as 0.0,
        // so the total is known.
        QCOMPARE(s.kalemKargoToplami(), std::nullopt);
        QCOMPARE(s.konum(), QStringLiteral("Kadıköy / İstanbul"));
        QCOMPARE(s.aksiyonlar.islemeAl.neden, PzmAksiyon::kBilgiYok);
        // Unlike null, an empty tutar counts as given: the amount is 0.0 and total_amount with its
        // 5 is not consulted. A group that was sent is kept although the state itself is unknown.
        const PzmSiparisSatiri bos =
            PzmSiparisSatiri::json(j(R"({"tutar":"","total_amount":5,"durum_grubu":"kargoda"})"));
        QCOMPARE(bos.tutar, 0.0);
        QCOMPARE(bos.durum, QStringLiteral("bilinmiyor"));
        QCOMPARE(bos.durumMetni(), QStringLiteral("Bilinmiyor"));
        QCOMPARE(bos.durumGrubu, QStringLiteral("kargoda"));
        QCOMPARE(PzmSiparisSatiri::json(j(R"({"kalemler":[{"finans":{"adet":1}}]})")).kalemKargoToplami(),
                 std::optional<double>(0.0));
        // While an invoice is waiting, the deadline state takes over what is shown.
        QCOMPARE(pzmFaturaGorunum(QStringLiteral("bekliyor"), QStringLiteral("son_gun")),
                 QStringLiteral("son_gun"));
        // The entry with a blank number and the one that is no object are dropped. "siparis_no"
        // serves as well as "no".
        QCOMPARE(pzmSatirlarOku(j(R"([{"no":""},{"siparis_no":"1"},5])")).size(), 1);
    }

    void sayfa_data() {
        QTest::addColumn<QByteArray>("giris");
        QTest::addColumn<int>("toplam");
        QTest::addColumn<bool>("dahaVar");
        // Row texts are built in a loop, each ending in a comma. chop(1) removes the last one,
        // which JSON does not allow before the closing bracket.
        QString yuz;
        for (int i = 0; i < 100; ++i)
            yuz += QStringLiteral("{\"no\":\"%1\"},").arg(i);
        yuz.chop(1);
        QString otuz;
        for (int i = 0; i < 30; ++i)
            otuz += QStringLiteral("{\"no\":\"%1\"},").arg(i);
        otuz.chop(1);
        // With no total key, the number of rows received serves as the total, and even a full page
        // of 100 does not suggest a next one.
        QTest::newRow("toplamsız")
            << (QStringLiteral("{\"items\":[") + yuz + QStringLiteral("],\"page\":1}")).toUtf8() << 100
            << false;
        // A page size of 0 must not end the list: page 2 brought 30 rows out of 200. Counting two
        // full pages of 100 as read would reach 200 and hide the rest.
        QTest::newRow("per_page 0") << (QStringLiteral("{\"items\":[") + otuz +
                                        QStringLiteral("],\"page\":2,\"per_page\":0,\"total\":200}"))
                                           .toUtf8()
                                    << 200 << true;
        // An explicit has_more is trusted over the rows, even when the page is empty.
        QTest::newRow("has_more kazanır")
            << QByteArray(R"({"items":[],"total":50,"has_more":true})") << 50 << true;
        // A total that is present but null gives 0. It does not fall back to the row count as a
        // missing key does.
        QTest::newRow("total null") << QByteArray(R"({"items":[{"no":"1"}],"total":null})") << 0 << false;
    }
    void sayfa() {
        QFETCH(QByteArray, giris);
        const PzmSiparisListesi l = PzmSiparisListesi::json(Json::parse(giris.toStdString()), PzmIzinler());
        QTEST(int(l.toplam), "toplam");
        QTEST(l.dahaVar, "dahaVar");
        // The list holds no rights record when the answer carried none, so the rights passed in
        // are not presented as the server's.
        QVERIFY(!l.izinler);
    }

    // A query read from the route that it would give comes back equal.
    void rotadan_data() {
        QTest::addColumn<QString>("kanal");
        QTest::addColumn<QString>("rota");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("fatura");
        QTest::addColumn<QString>("tarih");
        // q and bekleyen have no column of their own; the round trip in rotadan covers them.
        QTest::newRow("hepsi") << "trendyol"
                               << "durum=kargoda&fatura=son_gun&tarih=7g&q=+ab+&bekleyen=1"
                               << "kargoda"
                               << "son_gun"
                               << "7g";
        // son_gun is not among the invoice choices of this channel and is cleared. "ozel" without
        // any days gives no range, so the period returns to 30g.
        QTest::newRow("hb son_gun yok") << "hepsiburada"
                                        << "fatura=son_gun&tarih=ozel"
                                        << ""
                                        << ""
                                        << "30g";
        // Without a channel, gecikmis is kept although the general invoice choices lack it. An
        // unknown state is cleared, and "tumu" from a route becomes 30g.
        QTest::newRow("kanalsız") << ""
                                  << "fatura=gecikmis&tarih=tumu&durum=x"
                                  << ""
                                  << "gecikmis"
                                  << "30g";
    }
    void rotadan() {
        QFETCH(QString, kanal);
        QFETCH(QString, rota);
        const PzmSiparisSorgusu s =
            PzmSiparisSorgusu::rotadan(RotaParcalari::ayristir(QStringLiteral("/x?") + rota).sorgu, kanal);
        QTEST(s.durum, "durum");
        QTEST(s.fatura, "fatura");
        QTEST(s.tarih, "tarih");
        // Writes the cleaned values back as route parameters. Reading them again must change
        // nothing, or a query would differ after each visit to its own link.
        RotaParametreleri geri;
        geri.insert(QStringLiteral("durum"), s.durum);
        geri.insert(QStringLiteral("fatura"), s.fatura);
        geri.insert(QStringLiteral("tarih"), s.tarih);
        geri.insert(QStringLiteral("q"), s.q);
        geri.insert(QStringLiteral("bekleyen"), s.bekleyen ? QStringLiteral("1") : QString());
        const PzmSiparisSorgusu ikinci = PzmSiparisSorgusu::rotadan(geri, kanal);
        QCOMPARE(ikinci, s);
        // Equal queries must hash alike, or a hash container could not find an entry by an equal
        // key.
        QCOMPARE(qHash(ikinci), qHash(s));
    }

    void aralik_data() {
        QTest::addColumn<QDate>("bugun");
        QTest::addColumn<QString>("tarih");
        QTest::addColumn<QString>("bas");
        QTest::addColumn<QString>("bit");
        // bit is the day after the last one included, so 7g on 10 March covers 4 to 10 March: six
        // days back, plus today.
        QTest::newRow("7g") << QDate(2024, 3, 10) << "7g"
                            << "2024-03-04"
                            << "2024-03-11";
        // Today counts as one of the 30 days, so the start lies 29 days back. The leap day moves
        // it to 10 February; the next row, without one, gets 9 February.
        QTest::newRow("30g artık yıl") << QDate(2024, 3, 10) << "30g"
                                       << "2024-02-10"
                                       << "2024-03-11";
        QTest::newRow("30g") << QDate(2023, 3, 10) << "30g"
                             << "2023-02-09"
                             << "2023-03-11";
        // The last day of the year checks that the end rolls over into the next year.
        QTest::newRow("bu_ay aralık") << QDate(2024, 12, 31) << "bu_ay"
                                      << "2024-12-01"
                                      << "2025-01-01";
        QTest::newRow("bugun yıl sonu") << QDate(2024, 12, 31) << "bugun"
                                        << "2024-12-31"
                                        << "2025-01-01";
        // "tumu" sends neither bound, which leaves both strings in aralik empty. Set through kopya
        // it is kept, while rotadan replaces it.
        QTest::newRow("tumu") << QDate(2024, 3, 10) << "tumu"
                              << ""
                              << "";
    }
    void aralik() {
        QFETCH(QDate, bugun);
        QFETCH(QString, tarih);
        const PzmSiparisSorgusu s = PzmSiparisSorgusu().kopya({.tarih = tarih});
        QString bas, bit;
        // Today is passed in, so the expected dates do not depend on the clock of the machine.
        for (const auto &[a, d] : s.sorgu(1, bugun)) {
            if (a == u"bas")
                bas = d;
            if (a == u"bit")
                bit = d;
        }
        QTEST(bas, "bas");
        QTEST(bit, "bit");
    }

    void sorgu() {
        const PzmSiparisSorgusu s = PzmSiparisSorgusu().kopya(
            {.q = QString(150, u'a'), .tarih = QStringLiteral("ozel"), .ozelBas = QDate(2024, 1, 1)});
        QVERIFY(s.suzgecli());
        const auto p = s.sorgu(2, QDate(2024, 3, 10));
        // The pairs have a fixed order that these checks rely on: search first, then the start of
        // the range. The search text of 150 letters is cut to 100.
        QCOMPARE(p.first(), (std::pair<QString, QString>{QStringLiteral("q"), QString(100, u'a')}));
        QCOMPARE(p.at(1).second, QStringLiteral("2024-01-01"));
        QCOMPARE(p.last().second, QStringLiteral("100"));
        QVERIFY(!PzmSiparisSorgusu().suzgecli());
        // A copy never clears a range day.
        QCOMPARE(s.kopya({.ozelBas = std::nullopt}).ozelBas, std::optional<QDate>(QDate(2024, 1, 1)));
        // The emoji takes two UTF-16 units, so the text before "y" is 101 units but 100 characters
        // long. The cut counts characters: a cut at 100 units would split the emoji and leave a
        // broken half.
        const QString emoji = QString(99, u'x') + QString::fromUtf8("😀") + u'y';
        QCOMPARE(pzmAramaKirp(emoji), QString(99, u'x') + QString::fromUtf8("😀"));
    }

    void bekleme_data() {
        QTest::addColumn<int>("dakika");
        QTest::addColumn<QString>("metin");
        QTest::newRow("59 dk") << 59 << "59 dk";
        // 1500 minutes are 25 hours, shown as one day and one hour. The next row has no hours left
        // over and drops that part.
        QTest::newRow("25 sa") << 25 * 60 << "1 g 1 sa";
        QTest::newRow("48 sa") << 48 * 60 << "2 g";
        // From one hour on, the minutes are dropped: 310 minutes show as "5 sa".
        QTest::newRow("5 sa") << 5 * 60 + 10 << "5 sa";
        QTest::newRow("gelecek") << -5 << "";
    }
    void bekleme() {
        QFETCH(int, dakika);
        const QDateTime simdi(QDate(2024, 5, 5), QTime(12, 0));
        // The start time lies the given minutes before a fixed noon, so 59 gives 11:01. A negative
        // count puts it in the future, for which the text is empty.
        QTEST(pzmBeklemeMetni(simdi.addSecs(-60 * dakika).toString(Qt::ISODate), simdi), "metin");
    }

    void detay() {
        // items is null, so the lines come from kalemler. A line without a quantity gets "1", kept
        // as text, and an invoice that is no object counts as no invoice.
        const PzmSiparisDetayi d = PzmSiparisDetayi::json(
            j(R"({"no":"1","items":null,"kalemler":[{"baslik":"a"},{"adet":3}],"invoice":5})"));
        QCOMPARE(d.kalemler.size(), 2);
        QCOMPARE(d.kalemler[0].adet, QStringLiteral("1"));
        QCOMPARE(d.kalemler[1].adet, QStringLiteral("3"));
        QVERIFY(!d.fatura.hasInvoice);
    }

    void etiket_data() {
        QTest::addColumn<QByteArray>("etiket");
        QTest::addColumn<int>("sayi"); // -1: no record
        // The print mark may be a yes or a count: true counts as 1, and 2.7 is cut to 2. With
        // false and nothing else usable there is no record at all, rather than one with 0.
        QTest::newRow("true") << QByteArray(R"({"basildi":true})") << 1;
        QTest::newRow("2.7") << QByteArray(R"({"basildi":2.7})") << 2;
        QTest::newRow("yok") << QByteArray(R"({"basildi":false,"sayi":null,"son":""})") << -1;
        QTest::newRow("sayi metin") << QByteArray(R"({"sayi":"4"})") << 4;
        QTest::newRow("nesne değil") << QByteArray(R"([1])") << -1;
    }
    void etiket() {
        QFETCH(QByteArray, etiket);
        // A paket_id of 0 is a real id and becomes "0", while the blank one drops its packet. The
        // empty finans object must give no finance record.
        const Json veri{{"etiket", Json::parse(etiket.toStdString())},
                        {"paketler", j(R"([{"paket_id":0,"satir_sayisi":2},{"paket_id":"  "}])")},
                        {"finans", Json::object()}};
        const PzmSiparisEki e = PzmSiparisEki::json(veri, PzmIzinler());
        QFETCH(int, sayi);
        // -1 stands for a missing record, so one int column can express both cases.
        QCOMPARE(e.etiket ? int(e.etiket->sayi) : -1, sayi);
        QCOMPARE(e.paketler.size(), 1);
        QCOMPARE(e.paketler[0].paketId, QStringLiteral("0"));
        QVERIFY(!e.finans);
    }

    void finansVeOperasyon() {
        // One key is enough for a finance record to exist, even with a blank value, which then
        // takes the default "tahmini".
        const auto f = PzmSiparisFinansi::oku(j(R"({"kar_kalitesi":""})"));
        QVERIFY(f);
        QCOMPARE(f->karKalitesi, QStringLiteral("tahmini"));
        QCOMPARE(f->toplam.musteriOdedi, std::nullopt);
        // A paid amount of 0 is kept as a known value, unlike the missing one above.
        QCOMPARE(PzmFinansToplami::json(j(R"({"musteri_odedi":0})")).musteriOdedi, std::optional<double>(0));
        // Labels keep their outer spaces, since the text is passed on as it came. Blank entries
        // go, and so does the number, which pzmMetinler would have turned into text.
        const PzmOrtakEtiket e = PzmOrtakEtiket::json(j(R"({"etiketler":[" ^XA ","",5,"   "]})"));
        QCOMPARE(e.etiketler, QList<QString>{QStringLiteral(" ^XA ")});
        // A limit of 0 becomes 50, but a count of 0 is believed even though the list beside it
        // holds one order.
        const PzmOperasyon o = PzmOperasyon::json(
            j(R"({"sinir":0,"kargoda":[{"no":"1"}],"toplam":{"kargoda":0}})"), PzmIzinler());
        QCOMPARE(o.sinir, 50);
        QCOMPARE(o.kargodaSayisi, 0);
        QVERIFY(!o.senkron.sonElleVar);
        QCOMPARE(o.senkron.otomatikCekim, std::nullopt);
        // The outer success decides, not that of the step inside. The message is trimmed, and a
        // kanit that is an object leaves the field empty without losing the step.
        const PzmFaturaSonucu fs = PzmFaturaSonucu::zarftan(j(
            R"({"success":false,"message":" Olmadı ","data":{"steps":[{"adim":"a","kanit":{"x":1},"success":true}]}})"));
        QVERIFY(!fs.basarili);
        QCOMPARE(fs.mesaj, QStringLiteral("Olmadı"));
        QCOMPARE(fs.adimlar.size(), 1);
        QVERIFY(fs.adimlar[0].kanit.isEmpty());
    }

    void soruUrun() {
        // A null soru_id lets id step in and gives 17. Text that is no number and an id of 0 drop
        // the question. A page count of 0 is raised to 1.
        const PzmSoruSayfasi s = PzmSoruSayfasi::json(
            j(R"({"sorular":[{"soru_id":null,"id":17},{"soru_id":"abc"},{"id":0}],"sayfa_sayisi":0})"));
        QCOMPARE(s.sorular.size(), 1);
        QCOMPARE(s.sorular[0].id, 17);
        QCOMPARE(s.sayfaSayisi, 1);
        QCOMPARE(PzmSoruDetayi::json(j(R"({"sinir":{}})")).enCok, 2000);
        // The limits fall back separately: max is 500 as sent and the missing minimum is 10. A
        // quantity is added to the line text from two pieces up.
        const PzmSoruDetayi d = PzmSoruDetayi::json(j(
            R"({"sinir":{"max":500},"siparisler":[{"kalemler":[{"baslik":"Kupa","adet":3},{"baslik":"Tabak","adet":1}]}]})"));
        QCOMPARE(d.enAz, 10);
        QCOMPARE(d.enCok, 500);
        QCOMPARE(d.siparisler[0].kalemler,
                 (QList<QString>{QStringLiteral("Kupa x3"), QStringLiteral("Tabak")}));
        // The sent limit is kept even when negative; just a missing one becomes 500. PzmOperasyon
        // differs, as it replaces its 0.
        QCOMPARE(PzmUrunSatis::json(j(R"({"sinir":-5})")).sinir, -5);
        QCOMPARE(PzmUrunSatis::json(j(R"({})")).sinir, 500);
        // A blank margin is unknown, while 0 is a real margin. Mixing them up would show a product
        // without data as one that earns nothing.
        const PzmUrunSatis us = PzmUrunSatis::json(j(R"({"urunler":[{"marj":""},{"marj":0,"baslik":"A"}]})"));
        QCOMPARE(us.urunler[0].baslik, QStringLiteral("İsimsiz Ürün"));
        QCOMPARE(us.urunler[0].marj, std::nullopt);
        QCOMPARE(us.urunler[1].marj, std::optional<double>(0));
        const PzmSoruSorgusu ss{.geciken = true, .sayfa = 2};
        QCOMPARE(ss.sorgu().size(), 3);
    }

    void musteriGecmisi() {
        // The bare 4 still counts as an order here, which makes two, whereas pzmSatirlarOku drops
        // such entries. A missing quantity becomes 1, but a sent 0 stays 0.
        const MusteriGecmisi g = MusteriGecmisi::json(j(
            R"({"acik":"1","alici":" Ayşe ","toplam":2,"siparisler":[{"siparis_no":"5","iade":true,"kalemler":[{"baslik":"a"},{"adet":0}]},4]})"));
        QVERIFY(g.acik);
        QCOMPARE(g.alici, QStringLiteral("Ayşe"));
        QCOMPARE(g.siparisler.size(), 2);
        QCOMPARE(g.siparisler[0].kalemler[0].adet, 1);
        QCOMPARE(g.siparisler[0].kalemler[1].adet, 0);
        QVERIFY(g.siparisler[0].iade);
    }

    // No reader throws, whatever kind of value stands where.
    void yanlisTurler() {
        // One value of each JSON kind, with a mixed array and an object holding an empty list, so
        // nested readers meet wrong kinds too.
        const Json degerler[] = {Json(),     Json(5),         Json("x"), Json::array({1, "a", Json()}),
                                 Json(true), j(R"({"a":[]})")};
        for (const Json &v : degerler) {
            // The same value is put under every name at once, so each reader finds it wherever it
            // looks. A new reader with block names of its own needs them added here.
            const Json o{{"siparis_no", v}, {"kalemler", v},   {"items", v},   {"finans", v},
                         {"etiket", v},     {"aksiyonlar", v}, {"kar", v},     {"tema", v},
                         {"sekmeler", v},   {"eylemler", v},   {"sorular", v}, {"soru", v},
                         {"urunler", v},    {"toplam", v},     {"senkron", v}, {"izinler", v}};
            // The results are dropped on purpose: an exception leaving one of these calls is what
            // would fail the test.
            PzmSiparisSatiri::json(o);
            PzmSiparisListesi::json(o, PzmIzinler());
            PzmSiparisDetayi::json(o);
            PzmSiparisEki::json(o, PzmIzinler());
            PzmOperasyon::json(o, PzmIzinler());
            PzmKanal::json(o);
            PzmYetenekler::json(o, PzmIzinler());
            PzmSoruSayfasi::json(o);
            PzmSoruDetayi::json(o);
            PzmUrunSayfasi::json(o);
            PzmUrunSatis::json(o);
            PzmFaturaOnizleme::json(o);
            PzmFaturaSonucu::zarftan(o);
            PzmIslemeAlSonucu::json(o);
            MusteriGecmisi::json(o);
            // These three also get the bare value, where the root itself may be no object.
            PzmSiparisSatiri::json(v);
            PzmKanal::json(v);
            MusteriGecmisi::json(v);
        }
    }
};

} // namespace tst_pazaryeri_kayitlar

#include "tests/destek/test_kaydi.h"
// Supplies main and runs the class. The .moc include is needed because a Q_OBJECT class defined in
// a .cpp has its generated code compiled within that same file.
QTEST_MAIN(tst_pazaryeri_kayitlar::TstPazaryeriKayitlar)
#include "tst_pazaryeri_kayitlar.moc"

/*
 * Checks how loosely shaped JSON becomes the café screens' values: alias readers, settings, menu,
 * tickets, tables and the kitchen list. A slot with a partner ending in _data runs once per row of
 * that partner's table, and QtTest pairs the two by name; the other slots build their JSON inline.
 * Parsed objects are then asked for their derived answers, such as totals, selections and sort
 * order. The table plan and drag tests start from the same two halls, built afresh on each call.
 * Ages are worked out against a time passed in, so no test has to wait.
 */
#include "app/core/siteyi_ac.h"
#include "app/ekranlar/kafe/kafe_adisyon.h"
#include "app/ekranlar/kafe/kafe_masa.h"
#include "app/ekranlar/kafe/kafe_menu.h"
#include "app/ekranlar/kafe/kafe_mutfak.h"
#include "app/ekranlar/kafe/kafe_veri.h"

#include <QtTest>

using namespace tarvix;

namespace tst_kafe_veri {

namespace {

Json j(const char *metin) {
    return Json::parse(metin);
}

// Two halls: Salon (tables 1 with ticket 50, 2 empty), Bahçe (table 3 reserved).
QList<KafeSalon> salonlar(bool ucuncuMasa = true) {
    // Halls and Salon's tables both stand in the reverse of their sira here, so a first() that
    // gives id 1 in masaPlani proves sorting and not input order.
    Json veri = j(R"({"salonlar":[
        {"id":2,"ad":"Bahçe","sira":2,"masalar":[{"id":3,"ad":"B1","durum":"reserved"}]},
        {"id":1,"ad":"Salon","sira":1,"masalar":[
            {"id":2,"ad":"S2","sira":2},
            {"id":1,"ad":"S1","sira":1,"adisyon":{"id":50,"no":"A-50","toplam":"120,5"}}]}]})");
    // Index 0 is Bahçe because this is still the raw order, before sorting. The hall stays and
    // only loses its table; reordering the text above would empty the wrong hall.
    if (!ucuncuMasa)
        veri["salonlar"][0]["masalar"] = Json::array();
    return KafeSalonlar::json(veri).salonlar;
}

} // namespace

class TstKafeVeri : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // ---- The alias readers ----
    void tam_data() {
        // Column names and types must match the QFETCH lines of tam(), and each row must stream
        // its values in this order.
        QTest::addColumn<QByteArray>("harita");
        QTest::addColumn<qint64>("varsayilan");
        QTest::addColumn<qint64>("beklenen");
        QTest::newRow("metin 12") << QByteArray(R"({"id":"12"})") << qint64(0) << qint64(12);
        // The fraction is cut, not rounded: rounding would give 13.
        QTest::newRow("sayi 12.9") << QByteArray(R"({"id":12.9})") << qint64(0) << qint64(12);
        // Text that is no number gives the caller's default. The defaults 5 and 7 tell this apart
        // from a plain 0.
        QTest::newRow("metin x") << QByteArray(R"({"id":"x"})") << qint64(5) << qint64(5);
        QTest::newRow("bosluk") << QByteArray(R"({"id":"   "})") << qint64(7) << qint64(7);
    }
    void tam() {
        QFETCH(QByteArray, harita);
        QFETCH(qint64, varsayilan);
        QFETCH(qint64, beklenen);
        QCOMPARE(kfTam(Json::parse(harita.toStdString()), {"id"}, varsayilan), beklenen);
    }

    void bayrak_data() {
        QTest::addColumn<QByteArray>("harita");
        QTest::addColumn<bool>("varsayilan");
        QTest::addColumn<bool>("beklenen");
        // The first key that holds a value decides, even when it says no: "pasif" gives false, and
        // the true under "active" is not consulted.
        QTest::newRow("ilk anahtar karar verir")
            << QByteArray(R"({"aktif":"pasif","active":true})") << false << false;
        QTest::newRow("durum aktif") << QByteArray(R"({"durum":"aktif"})") << false << true;
        QTest::newRow("bos harita") << QByteArray("{}") << true << true;
        // A null counts as absent, so the search moves on to "active", where the number 1 reads as
        // true.
        QTest::newRow("null atlanir") << QByteArray(R"({"aktif":null,"active":1})") << false << true;
    }
    void bayrak() {
        QFETCH(QByteArray, harita);
        QFETCH(bool, varsayilan);
        QFETCH(bool, beklenen);
        QCOMPARE(kfBayrak(Json::parse(harita.toStdString()), {"aktif", "active", "durum"}, varsayilan),
                 beklenen);
    }

    void metinlerVeAdlar() {
        // The variant in brackets is cut from the end of the name, since the line carries it
        // separately.
        QCOMPARE(kfKalemAdi(QStringLiteral("Latte (Büyük)"), QStringLiteral("Büyük")),
                 QStringLiteral("Latte"));
        QCOMPARE(kfKalemAdi(QStringLiteral("Latte"), QStringLiteral("Büyük")), QStringLiteral("Latte"));
        // A name that is nothing but the bracketed variant stays whole; cutting it would leave the
        // line nameless.
        QCOMPARE(kfKalemAdi(QStringLiteral("(Büyük)"), QStringLiteral("Büyük")), QStringLiteral("(Büyük)"));
        QCOMPARE(kfMetinler(Json("süt, gluten; fındık")),
                 (QStringList{QStringLiteral("süt"), QStringLiteral("gluten"), QStringLiteral("fındık")}));
        // Comma, semicolon and line break all separate, and runs of them leave no empty entries.
        QCOMPARE(kfMetinler(Json("süt\r\n gluten,,;\nfındık;")),
                 (QStringList{QStringLiteral("süt"), QStringLiteral("gluten"), QStringLiteral("fındık")}));
        // Objects give their "ad" or "name". The one with neither and the blank text are dropped,
        // so four elements make two.
        QCOMPARE(kfMetinler(j(R"([{"ad":"Süt"},{"name":"Fıstık"},{"x":1}," "])")),
                 (QStringList{QStringLiteral("Süt"), QStringLiteral("Fıstık")}));
        QString taban = webPanelAdresi().toString();
        // The expected address needs exactly one slash at the join, whether or not the panel
        // address ends in one. The reader must also drop both leading slashes of the path.
        if (!taban.endsWith(QLatin1Char('/')))
            taban += QLatin1Char('/');
        QCOMPARE(kfGorsel(Json("//uploads/latte.jpg")), taban + QStringLiteral("uploads/latte.jpg"));
        QCOMPARE(kfGorsel(Json("https://cdn.example.com/a.png")),
                 QStringLiteral("https://cdn.example.com/a.png"));
        QCOMPARE(kfGorsel(Json()), QString());
    }

    void cihazUid_data() {
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("bos") << QString() << "pc-pc-";
        // Turkish letters fold to ASCII, the middle dot becomes a colon and swallows the space
        // before it, other separators become a dash, and none is left at either end: "Ş1 ·SN 42/ÇÖ
        // " ends as "S1:SN-42-CO".
        QTest::newRow("ad ve seri") << QStringLiteral(" Kasa Bilgisayarı Ş1 ·SN 42/ÇÖ ")
                                    << "Kasa-Bilgisayari-S1:SN-42-CO";
        // A short key is padded in front instead of refused: "ab" grows from two characters to
        // eight.
        QTest::newRow("kisa") << QStringLiteral("ab") << "pc-pc-ab";
        QTest::newRow("ayrac dizileri tek cizgi") << QStringLiteral("Kasa !? 1 ·SN  // 42") << "Kasa-1:SN-42";
    }
    void cihazUid() {
        QFETCH(QString, anahtar);
        QFETCH(QString, beklenen);
        QCOMPARE(kfCihazUid(anahtar), beklenen);
    }

    void ayarlarVeBasilmayanlar() {
        // Ids arrive as numbers or text, and 0 means none. That is why kasaId is empty, the till
        // "Yok" is dropped and two of three remain, the nameless one called after its id.
        const KafeAyarlar a = KafeAyarlar::json(j(R"({"kasa_id":0,"etkin_kasa_id":"3",
            "kasa_paylasim":{"sebep":"market_hareketi"},
            "kasalar":[{"kasa_id":3},{"id":0,"ad":"Yok"},{"id":4,"ad":"Kafe","aktif":false,"finans_hesap_id":2}]})"));
        QVERIFY(!a.kasaId);
        QCOMPARE(a.kasalar.size(), 2);
        QCOMPARE(a.kasalar.first().ad, QStringLiteral("Kasa #3"));
        QCOMPARE(a.etkinKasa()->id, 3);
        QVERIFY(!a.kasalar.last().aktif && a.kasalar.last().finansHesabiVar);
        QVERIFY(a.paylasim->metin().startsWith(QStringLiteral("Kafe kasasında Market satışı var")));

        const QDateTime simdi = QDateTime::currentDateTime();
        // Every ticket is dated back from the same simdi that is passed to the call, so its age is
        // exact however slowly the test runs.
        const auto fis = [&](const char *durum, int saniye) {
            KafeAdisyonFisi f;
            f.basimDurumu = QString::fromLatin1(durum);
            f.olusturma = simdi.addSecs(-saniye);
            return f;
        };
        // Only the "alindi" ticket counts: 150 s is 2 whole minutes, for 1 ticket. The one of 59 s
        // is still too young, and the printed one is ignored despite its 600 s.
        const auto s = kfBasilmayanFisler({fis("bekliyor", 59), fis("alindi", 150), fis("basildi", 600)},
                                          simdi, std::chrono::milliseconds(0));
        QCOMPARE(s, (std::optional<std::pair<qint64, int>>(std::make_pair(qint64(2), 1))));
        QVERIFY(!kfBasilmayanFisler({fis("bekliyor", 30)}, simdi, std::chrono::milliseconds(0)));
    }

    // The guest Wi-Fi password never shows in a debug line.
    void qrAyarlariSifreyiGostermez() {
        // The settings sit inside "ayarlar" while the order note sits beside it; both levels have
        // to be read. Nothing is sent for menuAktif, which then counts as on.
        const KafeQrAyarlar q = KafeQrAyarlar::json(j(R"({"ayarlar":{"qr_siparis_modu":"garson_onayli",
            "wifi_adi":"Kafe","wifi_sifre":"gizli-parola-42"},"qr_siparis_notu":"Not"})"));
        QCOMPARE(q.mod, KafeQrMod::garsonOnayli);
        QCOMPARE(q.wifiSifre, QStringLiteral("gizli-parola-42"));
        QCOMPARE(q.siparisNotu, QStringLiteral("Not"));
        QVERIFY(q.menuAktif);
        QString metin;
        // The temporary QDebug writes into metin and is gone at the end of this statement, so the
        // text is complete before it is searched.
        QDebug(&metin) << q;
        // Finding the network's name proves that the line has content; without this the next check
        // would pass on an empty string.
        QVERIFY(metin.contains(QStringLiteral("Kafe")));
        QVERIFY(!metin.contains(QStringLiteral("gizli-parola-42")));
        // Matching is case-sensitive, and a mode that is not recognised reads as kapali, so guest
        // orders are not opened by a misspelt value.
        QCOMPARE(kafeQrModCoz(QStringLiteral("Dogrudan")), KafeQrMod::kapali);
        QCOMPARE(kafeQrModMetni(KafeQrMod::dogrudan), QStringLiteral("KafeQrMod.dogrudan"));
    }

    // ---- Menu ----
    void urunFiyati_data() {
        QTest::addColumn<QByteArray>("urun");
        QTest::addColumn<double>("satis");
        QTest::addColumn<bool>("indirimli");
        // A discounted price of 0 means no discount, not a free product.
        QTest::newRow("indirim 0") << QByteArray(R"({"fiyat":50,"indirimli_fiyat":0})") << 50.0 << false;
        QTest::newRow("indirim 45") << QByteArray(R"({"fiyat":50,"indirimli_fiyat":45})") << 45.0 << true;
        // An explicit selling price beats the discounted one. 48 is still below 50, so the product
        // counts as discounted.
        QTest::newRow("satis fiyati")
            << QByteArray(R"({"fiyat":50,"indirimli_fiyat":45,"satis_fiyati":"48"})") << 48.0 << true;
    }
    void urunFiyati() {
        QFETCH(QByteArray, urun);
        QFETCH(double, satis);
        QFETCH(bool, indirimli);
        const KafeUrun u = KafeUrun::json(Json::parse(urun.toStdString()));
        QCOMPARE(u.satisFiyati, satis);
        QCOMPARE(u.indirimde(), indirimli);
        // No row sends a tax rate, so this is the default.
        QCOMPARE(u.kdv, 10.0);
    }

    void menuOkunur() {
        const KafeMenu m = KafeMenu::json(j(R"({
            "categories":[{"id":2,"name":"Tatlılar","sira":1,"istasyon":"Service"},{"id":1,"ad":"Kahve","sira":1,"istasyon":"teras"}],
            "urunler":[
              {"id":9,"ad":"Künefe","kategori_id":2,"sira":1,"tip":"Reçete"},
              {"id":7,"ad":"Latte","kategori_id":1,"sira":1,"tip":"DIRECT_STOCK","aktif":"aktif",
               "varyantlar":[{"ad":"Küçük","aktif":false},"x"],
               "opsiyonlar":[{"ad":"Yulaf sütü","max_select":0,"aktif":0},{"ad":"Şurup","max_select":50,"stok_kart_id":4}]},
              {"id":8,"ad":"Çay","kategori_id":1,"sira":0,"aktif":false}]})"));
        // Both categories have sira 1, so the lower id goes first although it was sent second.
        QCOMPARE(m.kategoriler.first().id, 1);
        // An unknown station falls back to the kitchen, while "Service" is understood in English
        // and with a capital.
        QCOMPARE(m.kategoriler.first().istasyon, KafeIstasyon::mutfak);
        QCOMPARE(m.kategoriler.last().istasyon, KafeIstasyon::servis);
        QCOMPARE(m.urunler.first().id, 8);
        QCOMPARE(m.urunler.at(1).id, 7); // equal order: by id
        const KafeUrun latte = m.urunler.at(1);
        QCOMPARE(latte.stokTipi, KafeStokTipi::direkt);
        QCOMPARE(m.urunler.last().stokTipi, KafeStokTipi::recete);
        // The bare text "x" among the variants is skipped without spoiling the product.
        QCOMPARE(latte.varyantlar.size(), 1);
        QVERIFY(latte.secenekli()); // the syrup option is active
        // The limit is held between 1 and 20: 0 is raised to 1, and 50 is cut to 20 below.
        QCOMPARE(latte.opsiyonlar.first().azamiSecim, 1);
        QCOMPARE(latte.opsiyonlar.last().azamiSecim, 20);
        // The dump is compared as text, so key order, the 0.0 form and the written defaults all
        // count. Reading max_select and writing azami_secim shows that aliases are not carried
        // through.
        QCOMPARE(
            QString::fromStdString(latte.opsiyonlar.last().toJson().dump()),
            QStringLiteral(
                R"({"grup":"","ad":"Şurup","fiyat_farki":0.0,"azami_secim":20,"aktif":true,"stok_kart_id":4,"stok_birim":""})"));
        QCOMPARE(
            QString::fromStdString(latte.varyantlar.first().toJson().dump()),
            QStringLiteral(R"({"grup":"","ad":"Küçük","fiyat_farki":0.0,"varsayilan":false,"aktif":false})"));
        KafeUrun pasifSecenekli = latte;
        pasifSecenekli.opsiyonlar.removeLast();
        // What remains is an inactive variant and an inactive option; choices that cannot be
        // picked do not make a product one with choices.
        QVERIFY(!pasifSecenekli.secenekli());
        // Çay is inactive and not for sale, so 2 of 3 remain. kategorideki(1) below still counts
        // it.
        QCOMPARE(m.satistakiler().size(), 2);
        QCOMPARE(m.satistakiler(QStringLiteral("KÜNE")).first().id, 9);
        QCOMPARE(m.satistakiler({}, 1).size(), 1);
        QCOMPARE(m.kategorideki(1).size(), 2);
    }

    // ---- Tickets ----
    void adisyonOkunur() {
        // The J delimiter is needed: the text contains a closing bracket followed by a quote, as
        // in "Latte (Büyük)", which would end a plain raw string early.
        const KafeAdisyon a = KafeAdisyon::json(j(R"J({"tekrar":true,
            "adisyon":{"id":"9","no":"A-9","durum":"","toplam":100,"odenen":33.333,"tekrar":false,
                       "masa":{"id":4,"ad":"S4"},"garson":{"ad":"Ayşe"},"indirim":{"tutar":"5,5"},
                       "kalemler":[{"id":99}]},
            "kalemler":[
              {"id":1,"ad":"Latte (Büyük)","varyant":"Büyük","adet":"2","gonderim_at":"2024-05-01 12:30:00","gonderildi":false,
               "opsiyonlar":[{"id":4,"ad":"Yulaf"},{"id":0,"ad":"Bal"}],"opsiyon_ids":[8],"notlar":"sıcak; az","not":"az"},
              {"id":2,"ad":"(Büyük)","varyant":{"id":3,"ad":"Büyük"},"iptal":"1"},
              {"id":3,"ad":"Su","durum":"canceled"},
              {"id":4,"ad":"Çay","opsiyonlar":"limon","opsiyon_ids":["4",7.9,"x"]}]
    })J"));
        QCOMPARE(a.id, 9);
        // The outer "tekrar" wins over the false inside the ticket. In the same way the four outer
        // lines replace the inner one with id 99.
        QVERIFY(a.tekrar);
        QCOMPARE(a.durum, QStringLiteral("acik"));
        QVERIFY(a.acik());
        // The remainder is rounded to cents: 100 - 33.333 = 66.667, which gives 66.67.
        QCOMPARE(a.kalan(), 66.67);
        QCOMPARE(a.masaId, 4);
        QCOMPARE(a.masaAdi, QStringLiteral("S4"));
        QCOMPARE(a.garson, QStringLiteral("Ayşe"));
        QCOMPARE(a.indirim, 5.5);
        QCOMPARE(a.kalemler.size(), 4);
        const KafeKalem &latte = a.kalemler.at(0);
        QCOMPARE(latte.ad, QStringLiteral("Latte"));
        // A send time is enough to count as sent, even against an explicit false.
        QVERIFY(latte.gonderildi);
        // Once the options come as objects, "opsiyon_ids" is ignored, so 8 is missing. Bal, with
        // id 0, gives no id.
        QCOMPARE(latte.opsiyonIdleri, QList<qint64>{4});
        QCOMPARE(latte.notlar, (QStringList{QStringLiteral("sıcak"), QStringLiteral("az")}));
        QCOMPARE(a.kalemler.at(1).ad, QStringLiteral("(Büyük)"));
        QCOMPARE(a.kalemler.at(1).varyantId, 3);
        QVERIFY(a.kalemler.at(1).iptal && a.kalemler.at(2).iptal);
        // Here the options are plain text, so the id list is used: "4" gives 4, 7.9 gives 7, and
        // "x" stays in the list as 0.
        QCOMPARE(a.kalemler.at(3).opsiyonIdleri, (QList<qint64>{4, 7, 0}));
        QCOMPARE(a.gorunenKalemler().size(), 2);
        // Of the two lines not cancelled, Latte has been sent and only Çay is left to send.
        QCOMPARE(a.gonderilmemis(), 1);
        QVERIFY(!a.bos());
        QCOMPARE(a.ozet().misafir, 0);
        QCOMPARE(qHash(a), qHash(KafeAdisyon(a)));
    }

    void kapatGovdesi() {
        const QList<KafeOdeme> odemeler{
            {KafeOdemeYontemi::nakit, 100.005, 150.0, QStringLiteral("x"), 0, {}},
            {KafeOdemeYontemi::cari, 40, std::nullopt, {}, 0, QStringLiteral("Adsız")},
            {KafeOdemeYontemi::cari, 20, std::nullopt, {}, 77, QStringLiteral("Demir Ltd.")},
            {KafeOdemeYontemi::yemekKarti, 10, std::nullopt, {}, 0, {}}};
        // 100.005 is sent as 100.01, which makes the sum 170.01. The customer id goes once, beside
        // the payments, taken from the one that has it; the note and customer names are not sent.
        QCOMPARE(QString::fromStdString(kfKapatGovdesi(odemeler, 170.01).dump()),
                 QStringLiteral(
                     R"({"odemeler":[{"yontem":"nakit","tutar":100.01,"alinan":150.0},)"
                     R"({"yontem":"cari","tutar":40.0},{"yontem":"cari","tutar":20.0},)"
                     R"({"yontem":"yemek_karti","tutar":10.0}],"beklenen_toplam":170.01,"cari_id":77})"));
        // A customer payment with id 0 leaves the key out altogether rather than sending 0.
        QVERIFY(!kfKapatGovdesi({odemeler.at(1)}, 40).contains("cari_id"));
    }

    void adisyonDurumu_data() {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<bool>("acik");
        QTest::newRow("KAPALI") << "KAPALI" << false;
        QTest::newRow("paid") << "paid" << false;
        QTest::newRow("bos") << "" << true;
        QTest::newRow("acik") << "acik" << true;
    }
    void adisyonDurumu() {
        QFETCH(QString, durum);
        QFETCH(bool, acik);
        Json m = Json::object();
        m["durum"] = durum.toStdString();
        QCOMPARE(KafeAdisyon::json(m).acik(), acik);
    }

    void odemeYontemi_data() {
        QTest::addColumn<QByteArray>("odeme");
        QTest::addColumn<int>("yontem");
        QTest::addColumn<QString>("etiket"); // "-": none
        // An unknown method is booked as cash but keeps its label, or "Diğer" when none came, so
        // it can be told from real cash.
        QTest::newRow("bilinmeyen etiketli") << QByteArray(R"({"yontem":"hediye_ceki","etiket":"Hediye"})")
                                             << int(KafeOdemeYontemi::nakit) << "Hediye";
        QTest::newRow("bilinmeyen etiketsiz")
            << QByteArray(R"({"method":"kupon"})") << int(KafeOdemeYontemi::nakit) << "Diğer";
        QTest::newRow("cash") << QByteArray(R"({"yontem":"cash"})") << int(KafeOdemeYontemi::nakit) << "-";
        QTest::newRow("kredi karti") << QByteArray(R"({"tip":"kredi_karti"})") << int(KafeOdemeYontemi::kart)
                                     << "-";
    }
    void odemeYontemi() {
        QFETCH(QByteArray, odeme);
        QFETCH(int, yontem);
        QFETCH(QString, etiket);
        const KafeAdisyonOdemesi o = KafeAdisyonOdemesi::json(Json::parse(odeme.toStdString()));
        QCOMPARE(int(o.yontem), yontem);
        QCOMPARE(o.etiket.value_or(QStringLiteral("-")), etiket);
    }

    void masalar() {
        // A ticket with id 0 is no ticket, so the table keeps the state it was sent.
        const KafeMasa ozetsiz = KafeMasa::json(j(R"({"id":5,"durum":"cleaning","adisyon":{"id":0}})"), 2);
        QVERIFY(!ozetsiz.adisyon);
        QCOMPARE(ozetsiz.durum, KafeMasaDurumu::temizlik);
        QCOMPARE(ozetsiz.ad, QStringLiteral("Masa"));
        QCOMPARE(ozetsiz.salonId, 2);
        const KafeMasa dolu =
            KafeMasa::json(j(R"({"id":6,"kod":"T6","durum":"bos","active_order":{"id":3}})"), 2);
        // A ticket outweighs the state sent: "bos" becomes dolu. Taking the ticket away frees a
        // full table but leaves one being cleaned as it is.
        QCOMPARE(dolu.durum, KafeMasaDurumu::dolu);
        QCOMPARE(dolu.ad, QStringLiteral("Masa T6"));
        QCOMPARE(dolu.adisyonla(std::nullopt).durum, KafeMasaDurumu::bos);
        QCOMPARE(ozetsiz.adisyonla(std::nullopt).durum, KafeMasaDurumu::temizlik);
        const KafeMasa rez = KafeMasa::json(
            j(R"({"id":7,"rezervasyon":{"ad":"Demir","saat":"19:30","durum":"confirmed"}})"), 1);
        QCOMPARE(rez.rezervasyonMetni, QStringLiteral("19:30 · Demir"));
        QCOMPARE(rez.rezervasyon->durumEtiketi(), QStringLiteral("Onaylandı"));

        KafeMasaAdisyonu o;
        o.acilisDk = 12;
        const QDateTime simdi = QDateTime::currentDateTime();
        QCOMPARE(o.dakika(simdi, std::chrono::milliseconds(0)), 12);
        // Once an opening time is known, the 12 minutes sent are no longer used, and an opening in
        // the future gives 0 instead of a negative age.
        o.acilis = simdi.addSecs(600);
        QCOMPARE(o.dakika(simdi, std::chrono::milliseconds(0)), 0);
        o.acilis = simdi.addSecs(-150);
        // The shift is added before cutting to minutes: 150 s + 60 s = 210 s, so 3 whole minutes.
        QCOMPARE(o.dakika(simdi, std::chrono::milliseconds(60000)), 3);
    }

    void masaPlani() {
        const MasaPlani ilk = MasaPlani::ilk(salonlar());
        QCOMPARE(ilk.seciliSalonId, 1); // sorted: Salon first
        QCOMPARE(ilk.masalar().first().id, 1);
        QCOMPARE(ilk.sayilar().value(KafeMasaDurumu::dolu), 1);
        QCOMPARE(ilk.sayilar().value(KafeMasaDurumu::temizlik), 0);
        QCOMPARE(ilk.acikAdisyon(), 1);
        // An unknown table id changes nothing. The calls return a new plan and leave ilk as it
        // was, which is why it can be reused below.
        QCOMPARE(ilk.masaSec(999), ilk);
        const MasaPlani bahce = ilk.masaSec(3);
        QCOMPARE(bahce.seciliSalonId, 2);
        QCOMPARE(bahce.seciliMasa()->id, 3);
        // The user's place survives fresh halls; a table that went is dropped, its hall kept.
        QCOMPARE(bahce.guncelle(salonlar()), bahce);
        const MasaPlani gitti = bahce.guncelle(salonlar(false));
        QCOMPARE(gitti.seciliSalonId, 2);
        QVERIFY(!gitti.seciliMasaId);
        // With no halls left there is nothing to keep, so the selection is cleared too.
        QCOMPARE(bahce.guncelle({}), MasaPlani{});
        QCOMPARE(ilk.salonSec(2).seciliSalonId, 2);
        QCOMPARE(ilk.adisyonunMasasi(50)->id, 1);
        const MasaPlani bosaldi = ilk.masaAdisyonu(1, std::nullopt);
        QCOMPARE(bosaldi.masa(1)->durum, KafeMasaDurumu::bos);
        QCOMPARE(bosaldi.acikAdisyon(), 0);
    }

    void surukleme() {
        MasaPlani p = MasaPlani::ilk(salonlar());
        // No action comes from dropping a table on itself, nor from dragging one without a ticket.
        QVERIFY(!p.surukle(1, 1));
        QVERIFY(!p.surukle(2, 1));
        const MasaSurukleme tasi = *p.surukle(1, 2);
        QCOMPARE(tasi.tur, MasaSuruklemeTuru::tasi);
        QCOMPARE(tasi.adisyonId, 50);
        QCOMPARE(tasi.baslik(), QStringLiteral("S1 → S2 taşınsın mı?"));
        QCOMPARE(tasi.maddeler(),
                 (QStringList{QStringLiteral("S1 adisyonu (A-50) tüm kalemleriyle S2 masasına geçer."),
                              QStringLiteral("S1 boşalır.")}));
        KafeMasaAdisyonu ikinci;
        ikinci.id = 60;
        ikinci.no = QStringLiteral("A-60");
        p = p.masaAdisyonu(2, ikinci);
        const MasaSurukleme birlestir = *p.surukle(1, 2);
        QCOMPARE(birlestir.tur, MasaSuruklemeTuru::birlestir);
        // When merging, the id is that of the target's ticket, which takes the lines; when moving,
        // above, it is the dragged ticket's 50.
        QCOMPARE(birlestir.adisyonId, 60);
        QCOMPARE(birlestir.baslik(), QStringLiteral("S1 ile S2 birleştirilsin mi?"));
        QCOMPARE(birlestir.maddeler().size(), 3);
        QCOMPARE(birlestir.maddeler().first(),
                 QStringLiteral("S1 adisyonunun kalemleri S2 adisyonuna (A-60) eklenir."));
    }

    // ---- The kitchen ----
    void mutfakListesi() {
        // "Unchanged" wins over any lines sent with it. The empty result therefore means no news,
        // not an empty kitchen.
        const KafeMutfakListesi degismedi =
            KafeMutfakListesi::json(j(R"({"degismedi":true,"kalemler":[{"id":1,"fis_id":4}]})"));
        QVERIFY(degismedi.fisler.isEmpty());

        // Without "fisler" the lines are grouped by ticket id, where "12" and 12 are the same;
        // lines with no id share one ticket with id 0.
        const KafeMutfakListesi gevsek = KafeMutfakListesi::json(j(R"({"rev":7,"kalemler":[
            {"id":1,"ad":"Çay"},{"id":2,"ad":"Su"},
            {"id":3,"fis_id":"12","ad":"Latte","gonderim_at":"2024-05-01 12:31:00","masa_ad":"S1"},
            {"id":4,"fis_id":12,"ad":"Mocha","gonderim":"2024-05-01 12:30:00"}]})"));
        QCOMPARE(gevsek.rev, QStringLiteral("7"));
        QCOMPARE(gevsek.fisler.size(), 2);
        const auto bul = [&](const QString &anahtar) {
            for (const KafeMutfakFisi &f : gevsek.fisler)
                if (f.anahtar() == anahtar)
                    return f;
            return KafeMutfakFisi{};
        };
        const KafeMutfakFisi a0 = bul(QStringLiteral("a0"));
        QCOMPARE(a0.id, 0);
        QCOMPARE(a0.kalemler.size(), 2);
        const KafeMutfakFisi f = bul(QStringLiteral("f12"));
        QCOMPARE(f.masa, QStringLiteral("S1"));
        // A grouped ticket takes the earliest time of its lines, 12:30 and not 12:31, and its
        // table from the line that names one.
        QCOMPARE(f.gonderim, std::optional<QDateTime>(
                                 QDateTime::fromString(QStringLiteral("2024-05-01T12:30:00"), Qt::ISODate)));
        QCOMPARE(gevsek.kalemIdleri(), (QSet<qint64>{1, 2, 3, 4}));
        QVERIFY(gevsek.iptalFisIdleri().isEmpty());

        const KafeMutfakListesi liste = KafeMutfakListesi::json(j(R"J({"fisler":[
            {"id":9,"gonderim":"2024-05-01 12:00:00","kalemler":[{"id":1,"ad":"Latte (Büyük)","varyant":"Büyük","durum":"ready"
    }]
    },
            {"id":10,"gonderim":"2024-05-01 12:00:00","tur":"Cancelled",
             "kalemler":[{"id":2,"ad":"Latte","varyant":" ","durum":"preparing","fis_id":77}]},
            {"id":11,"gonderim":"0000-00-00 00:00:00","kalemler":[]}]
    })J"));
        // Sent as 9, 10, 11, the tickets come back as 10, 11, 9. The checks below pick them by
        // position and depend on this order.
        QCOMPARE(liste.fisler.at(0).anahtar(), QStringLiteral("f10"));
        QCOMPARE(liste.fisler.at(1).anahtar(), QStringLiteral("f11"));
        QCOMPARE(liste.fisler.at(2).anahtar(), QStringLiteral("f9"));
        const KafeMutfakFisi iptal = liste.fisler.at(0);
        QCOMPARE(iptal.tur, KafeFisTuru::iptal);
        // Cancelling the ticket cancels its lines, whatever state they were sent in. The line's
        // own ticket id, 77, is still kept over the 10 around it.
        QCOMPARE(iptal.kalemler.first().durum, KafeKalemDurumu::iptal);
        QCOMPARE(iptal.kalemler.first().fisId, 77);
        QCOMPARE(iptal.kalemler.first().ad, QStringLiteral("Latte"));
        QVERIFY(!iptal.tamamlandi());
        // The all-zero date reads as no time at all.
        QVERIFY(!liste.fisler.at(1).gonderim);
        const KafeMutfakFisi siparis = liste.fisler.at(2);
        QCOMPARE(siparis.kalemler.first().ad, QStringLiteral("Latte"));
        QCOMPARE(siparis.kalemler.first().varyant, QStringLiteral("Büyük"));
        QVERIFY(siparis.tamamlandi());
        // Cancelled tickets are listed by the ticket's own id, not the 77 on its line, and that
        // line's id 2 is left out of kalemIdleri.
        QCOMPARE(liste.iptalFisIdleri(), QSet<qint64>{10});
        QCOMPARE(liste.kalemIdleri(), (QSet<qint64>{1}));
    }
};

} // namespace tst_kafe_veri

#include "tests/destek/test_kaydi.h"
// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included below the
// definition.
QTEST_MAIN(tst_kafe_veri::TstKafeVeri)
#include "tst_kafe_veri.moc"

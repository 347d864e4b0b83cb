#include "app/ekranlar/kafe/kafe_hata.h"
#include "app/ekranlar/kafe/kafe_istemci.h"
#include "app/ekranlar/kafe/kafe_z_veri.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/yakalanan_hata.h"

#include <QSet>
#include <QUuid>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kafe_z_veri {

namespace {

// For literals written inside a test. The data-driven tests keep their text in a QByteArray column
// and parse it themselves, so Json needs no metatype for QTest::addColumn.
Json j(const char *metin) {
    return Json::parse(metin);
}

// Used twice on purpose: as the base URL the client gets and as the prefix yol() puts on the
// scripted paths. The two have to agree or no scripted reply matches.
const QString kApi = QStringLiteral("/api/mobile");
// Fixed so that the written body can be compared with a literal; istemciYollari repeats this text
// inside its expected JSON, so change both together.
const QString kId = QStringLiteral("3f2b8c1e-9a4d-4e6f-8b2a-1c3d5e7f9a0b");

// Members are built in the order they are declared, and each one needs an earlier one: auth takes
// the server's URL, kafe takes auth's client, istemci takes kafe. Reordering them would pass on
// objects that don't exist yet.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    KafeIstemci kafe{*auth.client};
    KafeZIstemci istemci{kafe};

    // The café part of the path is added here, so "kasa-oturumu/3" becomes
    // "/api/mobile/kafe/kasa-oturumu/3".
    QString yol(const QString &alt) const { return kApi + QStringLiteral("/kafe/") + alt; }
};

// The stand-in's cafe, signed in as one of its users (32 the cafe manager, 21 the waiter, 31 the
// cashier).
struct DemoZ {
    // At noon: the register's open period runs from the last closing, a quarter to midnight, and
    // just after midnight it rightly holds no sale.
    DemoOturumu oturum{DemoOturumu::ogleAyarlari()};
    // Pointers, because the client they are built on exists only after oturum.kur() has succeeded.
    // Being declared after oturum, they are destroyed before it.
    std::unique_ptr<KafeIstemci> kafe;
    std::unique_ptr<KafeZIstemci> istemci;

    // On a failed sign-in both pointers stay null, so a caller has to check the result before it
    // touches istemci.
    bool kur(qint64 kullanici) {
        if (!oturum.kur(kullanici))
            return false;
        kafe = std::make_unique<KafeIstemci>(*oturum.auth->client);
        istemci = std::make_unique<KafeZIstemci>(*kafe);
        return true;
    }
};

// Same shape as kId, without braces. A test that wants a repeated request keeps one value and
// passes it twice; a test that wants a new request calls this again.
QString yeniId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace

// A slot ending in _data fills the table for the slot of the same name, which then runs once per
// row. Column names and types must match the QFETCH lines there.
class TstKafeZVeri : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The totals of the session come from "ozet", else from the top level with "oturum" laid over.
    void oturumToplamlari_data() {
        QTest::addColumn<QByteArray>("veri");
        QTest::addColumn<double>("beklenen");
        QTest::addColumn<double>("ciro");
        QTest::addColumn<int>("dagilimSayisi");
        // The 1 at the top level is a decoy: 250 shows that a filled "ozet" is read instead. The
        // turnover comes from "net_satis" and both payments are kept, hence 900 and 2.
        QTest::newRow("ozet dolu") << QByteArray(R"({"beklenen_nakit":1,"ozet":{"beklenen_nakit":250,
            "net_satis":900,"odeme_kirilimi":[{"tip":"kart","net":650},{"tip":"nakit","net":250}]}})")
                                   << 250.0 << 900.0 << 2;
        // An empty "ozet" counts as none, so the top level is read, here under other key names.
        // Text amounts use a dot for thousands and a comma for decimals: "1.234,50" gives 1234.5.
        // The card payment of 0 is dropped, leaving one line.
        QTest::newRow("ozet bos, ust duzey") << QByteArray(R"({"ozet":{},"expected_cash":"1.234,50",
            "ciro":"12,5","odemeler":{"nakit":120,"kart":0}})")
                                             << 1234.5 << 12.5 << 1;
        // The session's 75 replaces the top level's 10, while "toplam" has no rival inside
        // "oturum" and stays 5. Laying over works key by key, not by swapping the whole map.
        QTest::newRow("oturum ustun gelir") << QByteArray(R"({"beklenen_nakit":10,"toplam":5,
            "oturum":{"id":4,"beklenen_nakit":75,"odeme_dagilimi":[{"etiket":"Nakit","net":75}]}})")
                                            << 75.0 << 5.0 << 1;
        // Unreadable text and a boolean both become 0 rather than an error, and without a payment
        // key the breakdown is empty.
        QTest::newRow("sayi olmayan metin")
            << QByteArray(R"({"beklenen_nakit":"yok","ciro":true})") << 0.0 << 0.0 << 0;
    }
    void oturumToplamlari() {
        QFETCH(QByteArray, veri);
        QFETCH(double, beklenen);
        QFETCH(double, ciro);
        QFETCH(int, dagilimSayisi);
        const KafeKasaOturumu o = KafeKasaOturumu::json(Json::parse(veri.toStdString()));
        // QCOMPARE allows doubles a relative tolerance, so an expected 0 is met by an exact 0
        // alone.
        QCOMPARE(o.beklenenNakit, beklenen);
        QCOMPARE(o.ciro, ciro);
        QCOMPARE(o.dagilim.size(), dagilimSayisi);
    }

    void oturumAlanlari() {
        // An id sent as text is accepted. The three optional fields stay empty when their keys are
        // absent, which is a different state from 0 or false.
        const KafeKasaOturumu bos = KafeKasaOturumu::json(j(R"({"oturum":{"id":"7"}})"));
        QCOMPARE(bos.id, 7);
        QVERIFY(!bos.hareketSayisi);
        QVERIFY(!bos.kapatabilir);
        QVERIFY(!bos.paylasim);

        // Here the same keys are present: the unreadable "x" gives a set value of 0, and the text
        // "0" gives a set false. Presence of the key decides whether the optional is filled, not
        // whether its value can be read.
        const KafeKasaOturumu o = KafeKasaOturumu::json(j(R"({"kasa":{"id":3,"name":"Kafe Kasası"},
            "hareket_sayisi":"x","kapatabilir":"0","acik_adisyon":2,
            "son_z":{"z_no":"Z-0041","tarih":"2026-12-18 23:10:00"},
            "oturum":{"session_id":9,"opened_at":"2026-12-19 08:00:00","opened_by":"Ayşe"}})"));
        QCOMPARE(o.hareketSayisi, std::optional<qint64>(0));
        QCOMPARE(o.kapatabilir, std::optional<bool>(false));
        QCOMPARE(o.kasaId, 3);
        QCOMPARE(o.kasaAdi, QStringLiteral("Kafe Kasası"));
        // "session_id" is accepted for the session's id; the 3 inside "kasa" belongs to the
        // register and must not end up here.
        QCOMPARE(o.id, 9);
        QCOMPARE(o.acan, QStringLiteral("Ayşe"));
        QCOMPARE(o.acikAdisyon, 2);
        QCOMPARE(o.sonZNo, QStringLiteral("Z-0041"));
        // The register may also arrive as plain text, which is then taken as its name.
        QCOMPARE(KafeKasaOturumu::json(j(R"({"kasa":"Merkez Kasa"})")).kasaAdi,
                 QStringLiteral("Merkez Kasa"));
        // The top-level count wins over the totals' one.
        QCOMPARE(KafeKasaOturumu::json(j(R"({"open_orders":5,"ozet":{"acik_adisyon":2}})")).acikAdisyon, 5);
        // With no count at the top level, the 2 inside "ozet" is used.
        QCOMPARE(KafeKasaOturumu::json(j(R"({"ozet":{"acik_adisyon":2}})")).acikAdisyon, 2);
    }

    void dagilimSekilleri() {
        // Payments sent as a map: the key picks the method and its label, the value is the amount,
        // and the zero card entry is left out.
        const KafeKasaOturumu harita = KafeKasaOturumu::json(j(R"({"odemeler":{"nakit":120,"kart":0}})"));
        QCOMPARE(harita.dagilim.size(), 1);
        QCOMPARE(harita.dagilim.first().etiket, kafeOdemeYontemiEtiketi(KafeOdemeYontemi::nakit));
        QCOMPARE(harita.dagilim.first().tutar, 120.0);

        // Payments sent as a list. Card stays although its net is 0, because it has sales of 15;
        // cash has nothing but a zero net and goes. "label" and "amount" are accepted as names,
        // "40" is read as 40, and the bare 7 is skipped because it is no map.
        const KafeKasaOturumu liste = KafeKasaOturumu::json(j(R"({"odemeler":[
            {"tip":"kart","net":0,"satis":15},{"tip":"nakit","net":0},{"label":"Sodexo","amount":"40"},7]})"));
        QCOMPARE(liste.dagilim, (QList<KafeTutarSatiri>{{kafeOdemeYontemiEtiketi(KafeOdemeYontemi::kart), 0},
                                                        {QStringLiteral("Sodexo"), 40}}));
        // Neither a map nor a list: the result is an empty breakdown, not an error.
        QVERIFY(KafeKasaOturumu::json(j(R"({"odemeler":"nakit"})")).dagilim.isEmpty());
    }

    void ozetVeDonem() {
        // One reply that mixes every source: register, session, period and totals. The open count
        // stands both at the top level (3) and inside "oturum" (9), so the check below shows which
        // one wins.
        const KafeKasaOzeti o = KafeKasaOzeti::json(j(R"({"kasa":{"kasa_adi":"Kafe Kasası"},
            "oturum":{"no":"S-12","acan":"Ayşe","acik_adisyon_sayisi":9},"acik_adisyon_sayisi":3,
            "donem":{"baslangic":"2026-12-19 08:00:00"},
            "ozet":{"adisyon_sayisi":14,"brut_satis":"1.250,00","ciro":1200,"kdv_dokum":[
                {"rate":10,"matrah":100,"tutar":10,"toplam":110},{"oran":20,"kdv":4}],
              "odeme_kirilimi":[{"yontem":"kart","satis":300,"iade":0,"tutar":300},
                {"etiket":"Havale","satis":0,"iade":0,"net":0.004},{"tip":"nakit","satis":0,"iade":-0.01,"net":0}],
              "kullanicilar":[{"kullanici_id":5,"tahsilat":10},{"ad":"Ayşe"}],"hareket_sayisi":6}})"));
        QCOMPARE(o.kasaAdi, QStringLiteral("Kafe Kasası"));
        QCOMPARE(o.oturumNo, QStringLiteral("S-12"));
        QCOMPARE(o.acikAdisyon, 3);
        QCOMPARE(o.donemBaslangic, QStringLiteral("2026-12-19 08:00:00"));
        QCOMPARE(o.donem.adisyonAdedi, 14);
        // Gross and net come from different keys and forms: the text "1.250,00", and "ciro"
        // standing in because there is no "net_satis".
        QCOMPARE(o.donem.brutSatis, 1250.0);
        QCOMPARE(o.donem.netSatis, 1200.0);
        // Tax rows accept two spellings. The first has "rate" and "tutar", the second "oran" and
        // "kdv"; amounts missing from the second become 0.
        QCOMPARE(o.donem.kdvSatirlari, (QList<KafeKdvSatiri>{{10, 100, 10, 110}, {20, 0, 4, 0}}));
        QCOMPARE(o.donem.hareketSayisi, 6);
        // All three methods are kept at this stage, even those without movement; leaving them out
        // is the job of hareketliYontemler().
        QCOMPARE(o.donem.yontemler.size(), 3);
        // This entry has no "net", so its "tutar" of 300 is used.
        QCOMPARE(o.donem.yontemler.first().net, 300.0);
        // Half a kuruş of net is no movement; a return of one kuruş is.
        const QList<KafeYontemKirilimi> hareketli = o.donem.hareketliYontemler();
        // Card stays for its 300 and cash for the return of -0.01, although its net is 0. The
        // transfer with 0.004 goes, so cash is the last one left.
        QCOMPARE(hareketli.size(), 2);
        QCOMPARE(hareketli.last().etiket, kafeOdemeYontemiEtiketi(KafeOdemeYontemi::nakit));
        // A user without a name is shown by id, so the line can still be told apart.
        QCOMPARE(o.donem.kullanicilar.first().ad, QStringLiteral("Kullanıcı #5"));
        QCOMPARE(o.donem.kullanicilar.last().ad, QStringLiteral("Ayşe"));
        // The day report's reader takes its own four keys only.
        QCOMPARE(KafeKdvSatiri::json(j(R"({"rate":10,"oran":"8","tutar":3,"kdv":"1,5"})")),
                 (KafeKdvSatiri{8, 0, 1.5, 0}));
    }

    void kapanisSatiri() {
        // A stored closing with awkward values: a net below half a kuruş, a negative one, one as
        // text, and a null beside a second key for the same amount.
        const KafeZKaydi k = KafeZKaydi::json(j(R"({"id":12,"z_no":"Z-0012","nakit_net":0.004,
            "kart_net":-35,"diger_net":"12,50","brut_satis":100.005,"iade_toplam":0.0,
            "counted_balance":80,"sayilan_nakit":null,"difference_balance":-5,"expected_balance":85,
            "closed_at":"2026-12-18 23:10:00","finans_durum":"kismi"})"));
        // Cash with 0.004 is dropped as zero. The negative card amount stays, since more was
        // returned than sold is still a movement.
        QCOMPARE(k.yontemler,
                 (QList<KafeTutarSatiri>{{QStringLiteral("Kart"), -35}, {QStringLiteral("Diğer"), 12.5}}));
        // A null "sayilan_nakit" counts as missing, so "counted_balance" is used. Reading the null
        // as 0 would show an empty drawer.
        QCOMPARE(k.sayilanNakit, 80.0);
        QCOMPARE(k.fark, -5.0);
        QCOMPARE(k.beklenenNakit, 85.0);
        QCOMPARE(k.kapanis, QStringLiteral("2026-12-18 23:10:00"));
        // The net is rounded to kuruş: 100.005 with no returns gives 100.01.
        QCOMPARE(k.netSatis(), 100.01);
        // finansla() returns a changed copy. The next check shows that the record it was called on
        // still says "kismi".
        QCOMPARE(k.finansla(QStringLiteral("islendi")).finansDurum, QStringLiteral("islendi"));
        QCOMPARE(k.finansDurum, QStringLiteral("kismi"));
    }

    void sayfa() {
        // A record needs a usable id. The entries with no id, with 0, with "abc" and the bare 5
        // are dropped; "7" is read as 7 and 3.9 is cut to 3. Two of six remain.
        const KafeZSayfasi s = KafeZSayfasi::json(j(R"({"items":[{"z_no":"Z-1"},{"id":0},{"id":"abc"},
            {"id":"7","z_no":"Z-7"},{"id":3.9},5],"toplam":"41"})"));
        QCOMPARE(s.kayitlar.size(), 2);
        QCOMPARE(s.kayitlar.first().zNo, QStringLiteral("Z-7"));
        QCOMPARE(s.kayitlar.last().id, 3);
        // The reply names no page, so the first is assumed.
        QCOMPARE(s.sayfa, 1);
        QCOMPARE(s.toplam, 41);
        QCOMPARE(KafeZSayfasi::json(j(R"({"sayfa":2})")).sayfa, 2);
    }

    void detay_data() {
        QTest::addColumn<QByteArray>("veri");
        QTest::addColumn<bool>("yukVar");
        // The underscore is there because "not" is an operator word in C++. QFETCH looks a column
        // up by the variable's name, so the column has to carry it too.
        QTest::addColumn<QString>("not_");
        QTest::addColumn<QString>("kapatan");
        // A payload without "z_no" doesn't count as one, even with figures in it. The note, here
        // under "note", and the closer then come from "kapanis".
        QTest::newRow("yuk z_no'suz") << QByteArray(R"({"kapanis":{"id":4,"note":"Akşam","kapatan":"Ali"},
            "z":{"net_satis":100}})") << false
                                      << QStringLiteral("Akşam") << QStringLiteral("Ali");
        // With a number the payload counts, and its note and closer win over those in "kapanis".
        QTest::newRow("yuk tam") << QByteArray(R"({"kapanis":{"id":4,"not":"Eski","kapatan":"Ali"},
            "z":{"z_no":"Z-0004","not":"Yeni","kapatan":"Ayşe","donem":{"baslangic":"2026-12-18 08:00:00"}}})")
                                 << true << QStringLiteral("Yeni") << QStringLiteral("Ayşe");
        // A number made of blanks is treated like a missing one.
        QTest::newRow("yuk bos metin")
            << QByteArray(R"({"kapanis":{"id":4},"z":{"z_no":"  "}})") << false << QString() << QString();
        QTest::newRow("yuk harita degil")
            << QByteArray(R"({"kapanis":{"id":4},"z":"Z-4"})") << false << QString() << QString();
    }
    void detay() {
        QFETCH(QByteArray, veri);
        QFETCH(bool, yukVar);
        QFETCH(QString, not_);
        QFETCH(QString, kapatan);
        const KafeZDetayi d = KafeZDetayi::json(Json::parse(veri.toStdString()));
        QCOMPARE(d.yukVar(), yukVar);
        QCOMPARE(d.not_, not_);
        QCOMPARE(d.kapatan, kapatan);
        // The id comes from "kapanis" in every row, whatever state the payload is in.
        QCOMPARE(d.kayit.id, 4);
    }

    void finans() {
        const KafeZDetayi d = KafeZDetayi::json(j(R"({"kapanis":{"id":4,"finans_durum":"hata"},"z":{},
            "finans":{"durum":"hata","uyari":"Hesap eşleşmedi","kayitlar":[
                {"kalem":"fark","tutar":-5,"yon":"cikis","durum":"hata","mesaj":"Kasa hesabı yok"},
                {"kalem":"ozel","tutar":"3"}]}})"));
        QVERIFY(d.finans.islenebilir());
        QCOMPARE(d.finans.kayitlar.size(), 2);
        // A known item gets a readable label; an unknown one, like "ozel" below, shows its own
        // key, so new items from the server still appear.
        QCOMPARE(d.finans.kayitlar.first().kalemEtiketi(), QStringLiteral("Kasa sayım farkı"));
        QCOMPARE(d.finans.kayitlar.last().kalemEtiketi(), QStringLiteral("ozel"));
        // The change has to reach two places, the record's state and the finance block. If one
        // were missed, the list and the button for posting again would disagree.
        const KafeZDetayi islendi = d.finansla(KafeFinansDurumu{QStringLiteral("islendi"), {}, {}});
        QCOMPARE(islendi.kayit.finansDurum, QStringLiteral("islendi"));
        QVERIFY(!islendi.finans.islenebilir());
        // These three states can be posted again. The loop after it shows the other side: done,
        // empty and unknown states can't, so a state the code doesn't know never offers a second
        // posting.
        for (const char *durum : {"kismi", "eslesme_yok", "hata"})
            QVERIFY(KafeFinansDurumu::json(Json{{"durum", durum}}).islenebilir());
        for (const char *durum : {"islendi", "", "bilinmez"})
            QVERIFY(!KafeFinansDurumu::json(Json{{"durum", durum}}).islenebilir());
        // An id of 0 counts as no user, hence no number in the label.
        QCOMPARE(KafeZKullanici::json(j(R"({"kullanici_id":0})")).ad, QStringLiteral("Bilinmiyor"));
        QCOMPARE(KafeZKullanici::json(j(R"({"kullanici_id":"8"})")).ad, QStringLiteral("Kullanıcı #8"));
        // Without a label the raw type is shown as it came.
        QCOMPARE(KafeZOdeme::json(j(R"({"tip":"kart","net":"5"})")).etiket, QStringLiteral("kart"));
    }

    void kapanisSonucu_data() {
        QTest::addColumn<QByteArray>("veri");
        QTest::addColumn<QString>("zNo");
        QTest::addColumn<double>("sayilan");
        QTest::addColumn<double>("fark");
        QTest::addColumn<bool>("tekrar");
        // A "kapanis" map supplies the figures alone: Z-9 and the difference 7 beside it are
        // ignored. Inside it "counted_cash" wins over "counted_balance". The repeat flag is still
        // read from the top level.
        QTest::newRow("kapanis haritasi yalniz") << QByteArray(R"({"z_no":"Z-9","fark":7,"tekrar":true,
            "kapanis":{"no":"Z-0042","counted_cash":"1.234,50","difference":"-0,5","counted_balance":1}})")
                                                 << QStringLiteral("Z-0042") << 1234.5 << -0.5 << true;
        // Without "kapanis" the session only fills gaps: the number stays Z-0043, while 80 and 2
        // come from "oturum". This is the reverse of KafeKasaOturumu, where the session wins.
        QTest::newRow("ust duzey oturumu ezer") << QByteArray(R"({"z_no":"Z-0043","tekrar":1,
            "oturum":{"z_no":"Z-0001","sayilan_nakit":80,"fark":2}})")
                                                << QStringLiteral("Z-0043") << 80.0 << 2.0 << true;
        // A "kapanis" that is plain text is passed over, and the session's number serves as the
        // closing number.
        QTest::newRow("kapanis harita degil")
            << QByteArray(R"({"kapanis":"Z-1","oturum_no":"S-4","tekrar":"1"})") << QStringLiteral("S-4")
            << 0.0 << 0.0 << true;
        QTest::newRow("tekrar metin true")
            << QByteArray(R"({"tekrar":"true"})") << QString() << 0.0 << 0.0 << true;
        // Just true, 1, "1" and "true" are accepted as a repeat in these rows; "yes" and 2 are
        // not.
        QTest::newRow("tekrar yes") << QByteArray(R"({"tekrar":"yes"})") << QString() << 0.0 << 0.0 << false;
        QTest::newRow("tekrar 2") << QByteArray(R"({"tekrar":2})") << QString() << 0.0 << 0.0 << false;
        QTest::newRow("sayi olmayan")
            << QByteArray(R"({"sayilan_nakit":"on lira"})") << QString() << 0.0 << 0.0 << false;
    }
    void kapanisSonucu() {
        QFETCH(QByteArray, veri);
        QFETCH(QString, zNo);
        QFETCH(double, sayilan);
        QFETCH(double, fark);
        QFETCH(bool, tekrar);
        const KafeKapanisSonucu s = KafeKapanisSonucu::json(Json::parse(veri.toStdString()));
        QCOMPARE(s.zNo, zNo);
        QCOMPARE(s.sayilanNakit, sayilan);
        QCOMPARE(s.fark, fark);
        QCOMPARE(s.tekrar, tekrar);
    }

    void kapanisFisi() {
        // The receipt is looked for under several keys. A null "z" is skipped and "fis" is taken
        // before "receipt".
        const KafeKapanisSonucu s = KafeKapanisSonucu::json(j(R"({"z":null,"fis":{"z_no":"Z-5"},
            "receipt":{"z_no":"Z-6"},"acik_adisyon_sayisi":"2","finans":{"uyari":"Kart hesabı yok"}})"));
        QCOMPARE(s.fis, j(R"({"z_no":"Z-5"})"));
        QCOMPARE(s.acikAdisyon, 2);
        QCOMPARE(s.finansUyari, QStringLiteral("Kart hesabı yok"));
        // Text in place of a receipt gives an empty object, so keys can still be looked up in the
        // result.
        QCOMPARE(KafeKapanisSonucu::json(j(R"({"z":"metin"})")).fis, Json::object());
    }

    // The client's paths, query and write body on a scripted server.
    void istemciYollari() {
        Ortam o;
        // Replies are registered by method and path before the first call. The list path and the
        // one ending in /3 are separate entries.
        o.sunucu.zarfYanitla("GET", o.yol(QStringLiteral("kasa-oturumu/kapanislar")), 200, true, {},
                             j(R"({"items":[{"id":3,"z_no":"Z-3"}],"sayfa":2,"toplam":31})"));
        o.sunucu.zarfYanitla("GET", o.yol(QStringLiteral("kasa-oturumu/3")), 200, true, {},
                             j(R"({"kapanis":{"id":3},"z":{"z_no":"Z-3"}})"));
        o.sunucu.zarfYanitla("POST", o.yol(QStringLiteral("kasa-oturumu/3/finans")), 200, true, {},
                             j(R"({"finans":{"durum":"islendi"}})"));
        const KafeZSayfasi s = bekle(o.istemci.kapanislar(2));
        QCOMPARE(s.toplam, 31);
        // Taken before the next call, which would become the last request in its place.
        const AlinanIstek liste = o.sunucu.sonIstek();
        QCOMPARE(liste.sorguDegeri(QStringLiteral("sayfa")), QStringLiteral("2"));
        QCOMPARE(liste.sorguDegeri(QStringLiteral("adet")), QStringLiteral("30"));
        QVERIFY(bekle(o.istemci.detay(3)).yukVar());
        QCOMPARE(bekle(o.istemci.finansIsle(3, kId)).durum, QStringLiteral("islendi"));
        const AlinanIstek yazma = o.sunucu.sonIstek();
        // The request id travels in the body and in the header alike; a repeated post is
        // recognised by it.
        QCOMPARE(yazma.json(), j(R"({"istek_id":"3f2b8c1e-9a4d-4e6f-8b2a-1c3d5e7f9a0b"})"));
        QCOMPARE(yazma.baslik("X-Istek-Kimligi"), kId.toUtf8());
    }

    // The stand-in: the period, its close once per id, the stored closings and the rights.
    void demoKapanis() {
        DemoZ d;
        QVERIFY(d.kur(32));
        // Read before the close, because the expected cash is needed for the count below and the
        // next summary already belongs to the new period.
        const KafeKasaOzeti o = bekle(d.istemci->ozet());
        QCOMPARE(o.kasaAdi, QStringLiteral("Kafe Kasası"));
        QVERIFY(o.donem.adisyonAdedi > 0);
        QVERIFY(o.donem.beklenenNakit > 0);
        QVERIFY(!o.sonZNo.isEmpty());
        const KafeZSayfasi once = bekle(d.istemci->kapanislar(1));
        // A full page of 30 with at least 40 in total means there is a second page, which the
        // search for finance states below relies on.
        QCOMPARE(once.kayitlar.size(), 30);
        QVERIFY(once.toplam >= 40);
        // One id for both closes below; a new one for the second would ask for another close.
        const QString id = yeniId();
        // Counting 5 less than expected must come back as a difference of -5: counted minus
        // expected, so a shortage is negative.
        const KafeKapanisSonucu ilk =
            bekle(d.istemci->kapat(id, QStringLiteral("Akşam"), o.donem.beklenenNakit - 5));
        QVERIFY(!ilk.tekrar);
        QCOMPARE(ilk.fark, -5.0);
        QCOMPARE(ilk.beklenenNakit, o.donem.beklenenNakit);
        QCOMPARE(kfMetin(ilk.fis, {"z_no"}), ilk.zNo);
        // The same call again, as after a lost reply. It has to return the first close's number,
        // marked as a repeat.
        const KafeKapanisSonucu ikinci =
            bekle(d.istemci->kapat(id, QStringLiteral("Akşam"), o.donem.beklenenNakit - 5));
        QVERIFY(ikinci.tekrar);
        QCOMPARE(ikinci.zNo, ilk.zNo);
        const KafeZSayfasi sonra = bekle(d.istemci->kapanislar(1));
        // Two calls, one more closing. The new one heads the list, so its id can be taken from the
        // first entry.
        QCOMPARE(sonra.toplam, once.toplam + 1);
        QCOMPARE(sonra.kayitlar.first().zNo, ilk.zNo);
        QCOMPARE(sonra.kayitlar.first().fark, -5.0);
        // The new period is empty.
        QCOMPARE(bekle(d.istemci->ozet()).donem.adisyonAdedi, 0);
        const KafeZDetayi detay = bekle(d.istemci->detay(sonra.kayitlar.first().id));
        QVERIFY(detay.yukVar());
        QCOMPARE(detay.not_, QStringLiteral("Akşam"));
        // Every finance state is seeded; a failed one posts again.
        QSet<QString> durumlar;
        qint64 hatali = 0;
        // The seeded states are spread over the first two pages, so both are read; the last failed
        // record seen is kept for the posting below.
        for (qint64 sayfa = 1; sayfa <= 2; ++sayfa)
            for (const KafeZKaydi &k : bekle(d.istemci->kapanislar(sayfa)).kayitlar) {
                durumlar.insert(k.finansDurum);
                if (k.finansDurum == u"hata")
                    hatali = k.id;
            }
        QVERIFY(durumlar.contains(QStringLiteral("islendi")) && durumlar.contains(QStringLiteral("kismi")) &&
                durumlar.contains(QStringLiteral("eslesme_yok")) &&
                durumlar.contains(QStringLiteral("hata")) && durumlar.contains(QString()));
        // Still 0 if no failed record was found; stopping here keeps the call below from posting a
        // closing that doesn't exist.
        QVERIFY(hatali > 0);
        // A new id, since this is a request of its own and not a repeat.
        QCOMPARE(bekle(d.istemci->finansIsle(hatali, yeniId())).durum, QStringLiteral("islendi"));
    }

    void demoYetkiler_data() {
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<bool>("kapatir");
        QTest::addColumn<bool>("isler");
        // The waiter may do neither, the cashier both, so each right is tested once as granted and
        // once as refused.
        QTest::newRow("garson") << qint64(21) << false << false;
        QTest::newRow("kasiyer") << qint64(31) << true << true;
    }
    void demoYetkiler() {
        QFETCH(qint64, kullanici);
        QFETCH(bool, kapatir);
        QFETCH(bool, isler);
        DemoZ d;
        QVERIFY(d.kur(kullanici));
        // An empty result means no KafeHata was raised, so the negation below reads as "may
        // close".
        const auto kapat = istisna<KafeHata>(bekle(hatasi(d.istemci->kapat(yeniId(), {}, 10))));
        QCOMPARE(!kapat, kapatir);
        if (kapat)
            QVERIFY(kapat->kodMu(QStringLiteral("KAFE_YETKI")));
        // Runs after the close attempt and in the same session. Just the presence of an error is
        // compared here, while the close above is also checked for its code.
        const auto finans = istisna<KafeHata>(bekle(hatasi(d.istemci->finansIsle(1, yeniId()))));
        QCOMPARE(!finans, isler);
    }

    // A finance post whose reply is lost is uncertain; a refusal is not.
    void finansHatalari() {
        Ortam o;
        // The replies are used in order: the first request loses its connection, the second gets
        // the refusal.
        o.sunucu.yanitla("POST", o.yol(QStringLiteral("kasa-oturumu/3/finans")),
                         QList<Yanit>{Yanit::dusur(), Yanit::json(403, j(R"({"success":false,
                             "message":"Yetki yok","code":"KAFE_YETKI"})"))});
        const YakalananHata kopuk = bekle(hatasi(o.istemci.finansIsle(3, kId)));
        const auto belirsiz = istisna<KafeHata>(kopuk);
        QVERIFY(belirsiz);
        // The connection broke after sending, so the posting may or may not have been done. The
        // caller can't treat it as failed and has to ask again under the same id.
        QVERIFY(belirsiz->belirsiz());
        const auto red = istisna<KafeHata>(bekle(hatasi(o.istemci.finansIsle(3, kId))));
        QVERIFY(red);
        // A refusal is a clear answer: nothing was posted. Its code from the body has to survive
        // into the error.
        QVERIFY(!red->belirsiz());
        QVERIFY(red->kodMu(QStringLiteral("KAFE_YETKI")));
    }
};

} // namespace tst_kafe_z_veri

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_kafe_z_veri::TstKafeZVeri)
#include "tst_kafe_z_veri.moc"

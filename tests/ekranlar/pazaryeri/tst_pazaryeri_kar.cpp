// The profit board's records, computing and settings file, its read on the scripted server and
// the stand-in's board for the owner and, hidden, for the clerk.
#include "app/ekranlar/pazaryeri/pzm_hata.h"
#include "app/ekranlar/pazaryeri/pzm_kar.h"
#include "app/ekranlar/pazaryeri/pzm_kar_ayar.h"
#include "app/ekranlar/pazaryeri/pzm_kar_istemci.h"
#include "app/ekranlar/pazaryeri/pzm_kar_tablo.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/yakalanan_hata.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace tarvix;
using namespace tarvix::test;
using namespace std::chrono_literals;

namespace tst_pazaryeri_kar {

namespace {

const QString kApi = QStringLiteral("/api/mobile");

// Every board in these tests goes through the real JSON reader, so each case can hand it malformed
// fields as a server might. Only broken JSON syntax fails earlier, in Json::parse.
KpPano pano(const char *metin) {
    return KpPano::json(Json::parse(metin));
}

// Three days over two channels: 2026-03-06 Fri, 07 Sat, 08 Sun.
const char *kUcGun = R"({
  "kanallar":{"ty":{"ad":"Trendyol","renk":"#F27A1A"},"hb":{"ad":" ","renk":"bad"}},
  "gunler":[
    {"gun":"2026-03-06","kanallar":{"ty":{"siparis":2,"net_kar":500,"ciro":900},"hb":{"siparis":1,"net_kar":"300,5"}}},
    {"gun":"2026-03-07","kanallar":{"ty":{"siparis":3,"net_kar":2500,"diger_masraf":10,"maliyet_eksik":1.5}}},
    {"gun":"2026-03-08","kanallar":{"hb":{"siparis":1,"net_kar":3500}}}],
  "onceki":{"gun_sayisi":"2","kanallar":{"ty":{"net_kar":1000},"hb":{"net_kar":1000}}},
  "onceki3":{"gun_sayisi":0,"kanallar":{"ty":{"net_kar":1000}}}})";

// Member order matters here: auth needs the server's URL, and istemci needs auth. beklemeler is
// built before the client and destroyed after it, because the client's wait function writes into
// it through the captured this. That capture also ties the client to this very object, so an Ortam
// must not be copied.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    QList<std::chrono::milliseconds> beklemeler;
    // The second argument stands in for the client's pause between retries. It notes the requested
    // length and returns at once, so the retry delays can be checked without the test taking
    // seconds.
    KpIstemci istemci{PzmIstemci(auth.kapsayici), [this](std::chrono::milliseconds s) -> QCoro::Task<> {
                          beklemeler << s;
                          // The inner lambda is the coroutine and captures nothing on purpose: its
                          // closure is a temporary, and a coroutine's captures live in the
                          // closure, not in the coroutine frame.
                          return []() -> QCoro::Task<> {
                              co_return;
                          }();
                      }};
};

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data feeds rows to the slot of
// the same name. Q_OBJECT in a .cpp file needs the .moc include at the bottom, after the class
// definition.
class TstPazaryeriKar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The reply read leniently: numbers as text, unknown channels, a missing "kanallar".
    void okuma() {
        const KpPano p = pano(kUcGun);
        QCOMPARE(p.tumKanallar(), (QStringList{"ty", "hb"}));
        // The name sent for hb is a single blank, so the channel code takes its place; the colour
        // "bad" likewise falls back to grey.
        QCOMPARE(p.kanal(QStringLiteral("hb"))->ad, QStringLiteral("hb"));
        QCOMPARE(p.kanal(QStringLiteral("hb"))->renk, QColor(0xFF94A3B8));
        QCOMPARE(p.kanal(QStringLiteral("ty"))->renk, QColor(0xFFF27A1A));
        // The server sent the text "300,5", so a decimal comma has to be understood in values too.
        QCOMPARE(p.gunler[0].kanallar[QStringLiteral("hb")][u"net_kar"], 300.5);
        // A field that was not sent is told apart from a zero: var() is false here, while
        // operator[] on a missing total still yields 0.0 further down.
        QVERIFY(!p.gunler[0].kanallar[QStringLiteral("hb")].var(u"ciro"));
        QCOMPARE(p.gunler[1].etiket, QStringLiteral("07.03 Cmt"));
        QCOMPARE(p.onceki->gunSayisi, 2);
        QVERIFY(!p.gizli);
        // Without a "kanallar" object no channel is summed, whatever the days hold.
        const KpPano bos =
            pano(R"({"kanallar":[1],"gunler":[{"gun":"x","kanallar":{"ty":{"ciro":5}}}],"gizli":"1"})");
        QVERIFY(bos.kanallar.isEmpty());
        QVERIFY(bos.gizli);
        QCOMPARE(bos.gunler[0].etiket, QStringLiteral("x"));
        // A selection of nullopt means all channels. Here that is none, since "kanallar" came as
        // an array, so the 5 of turnover under ty stays out of the sum.
        const KpTablo t = kpTabloHesapla(bos, std::nullopt, KpEsikAyari());
        QCOMPARE(t.toplam[u"ciro"], 0.0);
        QVERIFY(kpCipToplamlari(bos).isEmpty());
        // Three ways to be hidden are accepted: the flag as true, 1 or "1", and a permission
        // kar_gor of false. A word such as "evet" does not count.
        QVERIFY(pano(R"({"izinler":{"kar_gor":false}})").gizli);
        QVERIFY(pano(R"({"gizli":1})").gizli);
        QVERIFY(!pano(R"({"gizli":"evet"})").gizli);
    }

    // The day table as one table of cases: thresholds unset or not numbers, claret above green,
    // a channel subset, an empty previous period.
    void tablo_data() {
        // The values streamed into a row must follow this column order and match these types
        // exactly, which is why the averages are doubles and the empty selection is a
        // QStringList().
        QTest::addColumn<QString>("esik");
        QTest::addColumn<QString>("bordo");
        QTest::addColumn<QString>("yesil");
        QTest::addColumn<bool>("yalniz");
        QTest::addColumn<QStringList>("secim");
        QTest::addColumn<int>("listelenen");
        QTest::addColumn<int>("altinda");
        QTest::addColumn<int>("bordoSayisi");
        QTest::addColumn<int>("yesilSayisi");
        QTest::addColumn<QString>("sayac");
        QTest::addColumn<double>("ortalama");
        QTest::addColumn<QString>("artis");
        // Day sums are 500 + 300.5 = 800.5, then 2500, then 3500. Only the first is below 2000 and
        // below 1000, only the last reaches 3000. The average is 6800.5 / 3 = 2266.83; the
        // previous period made 2000 in 2 days, 1000 a day, hence +126.7 %.
        QTest::newRow("varsayilan") << "2000"
                                    << "1000"
                                    << "3000" << false << QStringList() << 3 << 1 << 1 << 1
                                    << "1 / 3 gün eşiğin altında · 1 bordo · 1 yeşil" << 6800.5 / 3
                                    << "+%126,7";
        // Listing only the days below the threshold drops the 3500 day, so the green count falls
        // to 0. The "3" in the counter and the average still cover the whole month.
        QTest::newRow("yalniz altindakiler")
            << "2000"
            << "1000"
            << "3000" << true << QStringList() << 1 << 1 << 1 << 0 << "1 / 3 gün eşiğin altında · 1 bordo"
            << 6800.5 / 3 << "+%126,7";
        // Without a numeric threshold no day is below it, so the "only below" filter has nothing
        // to go by and lists all three days. The counter text is empty although a claret and a
        // green day are still counted.
        QTest::newRow("esik sayi degil")
            << "abc"
            << "1000"
            << "3000" << true << QStringList() << 3 << 0 << 1 << 1 << "" << 6800.5 / 3 << "+%126,7";
        // All three days are under 4000, and the 3500 day also reaches 3000, so it counts in both
        // colours.
        QTest::newRow("bordo yesilin ustunde")
            << ""
            << "4000"
            << "3000" << false << QStringList() << 3 << 0 << 3 << 1 << "" << 6800.5 / 3 << "+%126,7";
        // ty alone makes 500, 2500 and, on the day it is absent, 0. That absent day still counts
        // as a day: the average is 3000 / 3 = 1000, and two days lie below the threshold. Before,
        // ty made 1000 in 2 days, 500 a day, so the change is +100 %.
        QTest::newRow("tek kanal") << "2000"
                                   << "1000"
                                   << "3000" << false << QStringList{"ty"} << 3 << 2 << 2 << 0
                                   << "2 / 3 gün eşiğin altında · 2 bordo" << 1000.0 << "+%100,0";
    }
    void tablo() {
        QFETCH(QString, esik);
        QFETCH(QString, bordo);
        QFETCH(QString, yesil);
        QFETCH(bool, yalniz);
        QFETCH(QStringList, secim);
        QFETCH(int, listelenen);
        QFETCH(int, altinda);
        QFETCH(int, bordoSayisi);
        QFETCH(int, yesilSayisi);
        QFETCH(QString, sayac);
        QFETCH(double, ortalama);
        QFETCH(QString, artis);
        const KpPano p = pano(kUcGun);
        KpEsikAyari a = KpEsikAyari().kopya(true, QStringLiteral("net_kar"), esik, bordo, yesil, yalniz);
        // An empty list in the row stands for "no selection", so it is turned into an empty
        // optional rather than a selection holding zero channels.
        const KpTablo t = kpTabloHesapla(p, secim.isEmpty() ? KpSecim() : KpSecim(secim), a);
        QCOMPARE(t.satirlar.size(), listelenen);
        QCOMPARE(t.altindaSayisi, altinda);
        QCOMPARE(t.bordoSayisi, bordoSayisi);
        QCOMPARE(t.yesilSayisi, yesilSayisi);
        QCOMPARE(t.sayac(), sayac);
        QCOMPARE(t.gunSayisi, 3);
        QVERIFY(std::abs(t.ortalama - ortalama) < 1e-9);
        QVERIFY(t.oncekiAy);
        QCOMPARE(t.oncekiAy->yazi(), artis);
        // Both changes in the rows are rises, so one angle fits them all; a row with a fall would
        // need its own column.
        QCOMPARE(t.oncekiAy->aci, -90);
        // A past period of no days gives no change.
        QVERIFY(!t.onceki3Ay);
        // The month's sum covers every day, listed or not.
        QCOMPARE(t.toplam[u"net_kar"], secim.isEmpty() ? 6800.5 : 3000.0);
        // Days open into channels only with two or more chosen.
        QCOMPARE(t.satirlar.first().kanallar.isEmpty(), secim.size() == 1);
    }

    // Row looks: green before claret, the tone band, weekends, the hidden board's measure.
    void gorunum() {
        // The braces keep this a variable: with KpEsikAyari() in their place the line would
        // declare a function.
        const KpEsikler e(KpEsikAyari{});
        // Exactly 3000 is already green, so that limit is inclusive.
        KpSatirGorunumu g = e.satir(false, 3000);
        QVERIFY(g.koyu && g.yesil && !g.bordo);
        QCOMPARE(*g.zemin, QColor(0xFF15803D));
        g = e.satir(false, 999);
        QVERIFY(g.koyu && g.bordo && g.altinda);
        // Between claret and the threshold a day gets a tone instead of a solid colour. For 1500
        // against 2000 the shortfall is 500, and 500 / 2000 = 0.25.
        g = e.satir(true, 1500);
        QVERIFY(!g.koyu && g.kirmiziCizgi && g.etiketZemin);
        QCOMPARE(*g.zemin, kpTonRenk(0.25));
        g = e.satir(false, 2500);
        QVERIFY(!g.kirmiziCizgi && !g.altinda);
        // Claret at 4000 lies above both the threshold of 2000 and green at 3000. That leaves no
        // band for the tone, so it is off, and 3500 meets the green and the claret rule at once.
        const KpEsikler ters(KpEsikAyari().kopya(true, {}, QStringLiteral("2000"), QStringLiteral("4000"),
                                                 QStringLiteral("3000")));
        QVERIFY(!ters.tonAcik());
        g = ters.satir(false, 3500);
        QVERIFY(g.yesil && g.bordo); // green is tested first, the row counts as both
        QVERIFY(ters.ortalama(3500).dolu);
        QCOMPARE(*ters.ortalama(3500).zemin, QColor(0xFF7F1D1D)); // the average tests claret first
        const KpEsikler kapali(KpEsikAyari().kopya(false));
        QVERIFY(!kapali.satir(false, 10).zemin);
        QVERIFY(kapali.satir(true, 10).zemin); // a weekend keeps its yellow
        // The settings still ask for net_kar, but a hidden board measures turnover instead. The
        // profit of 99 and the expense of 5 are in the reply on purpose, to prove that neither
        // reaches the table or the chip total.
        const KpPano gizli = pano(R"({"gizli":true,"kanallar":{"ty":{}},"gunler":[{"gun":"2026-03-02",
            "kanallar":{"ty":{"ciro":100,"net_kar":99,"diger_masraf":5}}}]})");
        const KpTablo t = kpTabloHesapla(gizli, std::nullopt, KpEsikAyari());
        QCOMPARE(t.alan, QStringLiteral("ciro"));
        QVERIFY(!t.digerVar);
        QCOMPARE(kpCipToplamlari(gizli)[QStringLiteral("ty")].deger, 100.0);
    }

    // Months, numbers, colours, chips.
    void yardimcilar() {
        // The latest month that may be shown: moving forward stops here, and an unreadable month
        // lands here.
        const QString son = QStringLiteral("2026-03");
        QCOMPARE(kpAyKaydir(QStringLiteral("2026-01"), -1, son), QStringLiteral("2025-12"));
        QCOMPARE(kpAyKaydir(QStringLiteral("2025-12"), 1, son), QStringLiteral("2026-01"));
        QCOMPARE(kpAyKaydir(QStringLiteral("2026-03"), 1, son), son);
        // Month 13 is not refused when shifting: one step back from it gives 12 of the same year.
        // The label, by contrast, returns such a month as it was typed.
        QCOMPARE(kpAyKaydir(QStringLiteral("2024-13"), -1, son), QStringLiteral("2024-12"));
        QCOMPARE(kpAyKaydir(QStringLiteral("bozuk"), -1, son), son);
        QCOMPARE(kpAyEtiketi(QStringLiteral("2025-03")), QStringLiteral("Mart 2025"));
        QCOMPARE(kpAyEtiketi(QStringLiteral("2024-13")), QStringLiteral("2024-13"));
        QCOMPARE(kpSayi(QStringLiteral(" 1,5 ")), 1.5);
        // A lone dot is judged by the digits after it: three, as in "1.500", make it a thousands
        // mark, while "1.5" is a decimal.
        QCOMPARE(kpSayi(QStringLiteral("1.500")), 1500.0);
        QCOMPARE(kpSayi(QStringLiteral("1.5")), 1.5);
        QVERIFY(std::isnan(kpSayi(QStringLiteral(""))));
        QCOMPARE(kpSayi(QStringLiteral("1.234,5")), 1234.5);
        QVERIFY(std::isnan(kpSayi(QStringLiteral("1,2,3"))));
        // Text that a plain number parser may take as infinity must give NaN, or it would pass as
        // a threshold.
        QVERIFY(std::isnan(kpSayi(QStringLiteral("inf"))));
        QCOMPARE(kpRenk(Json("#abc")), QColor(0xFFAABBCC));
        // Eight digits are read as RRGGBBAA, so alpha 80 comes last. QColor's own text form puts
        // alpha first and would give a different colour.
        QCOMPARE(kpRenk(Json("#11223380")).rgba(), QRgb(0x80112233));
        QCOMPARE(kpRenk(Json("#12345")), QColor(0xFF94A3B8));
        const KpPano p = pano(kUcGun);
        KpSecim s = kpCipDokun(p, std::nullopt, QStringLiteral("ty"));
        QCOMPARE(s, KpSecim(QStringList{"ty"}));
        QCOMPARE(kpCipDokun(p, s, QStringLiteral("ty")), KpSecim());
        QCOMPARE(kpCipDokun(p, s, QStringLiteral("hb")), KpSecim()); // all chosen is none
        // A chosen code the board no longer has is dropped on the next tap, so only hb remains.
        // Read without a tap, a selection of nothing but unknown codes counts as all channels.
        QCOMPARE(kpCipDokun(p, KpSecim(QStringList{"gone"}), QStringLiteral("hb")),
                 KpSecim(QStringList{"hb"}));
        QCOMPARE(kpSeciliKanallar(p, KpSecim(QStringList{"gone"})), (QStringList{"ty", "hb"}));
        const KpPano tek = pano(R"({"kanallar":{"ty":{}}})");
        // With a single channel, choosing it is the same as choosing all, so the selection stays
        // empty.
        QCOMPARE(kpCipDokun(tek, std::nullopt, QStringLiteral("ty")), KpSecim());
        const auto cip = kpCipToplamlari(p);
        // 500 + 2500; the third day has no ty entry and adds nothing.
        QCOMPARE(cip[QStringLiteral("ty")].deger, 3000.0);
        QCOMPARE(cip[QStringLiteral("ty")].eksik, 2); // 1.5 rounds away from zero
    }

    // The table's expense cells keep their minus whatever sign the server gave them, one that
    // rounds to nothing shows none; the VAT difference owed is a minus, the one carried a plus.
    void hucreMetni_data() {
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<double>("deger");
        QTest::addColumn<QString>("metin");
        QTest::newRow("komisyon") << "komisyon" << 12.5 << "-12,50";
        QTest::newRow("eksi gelen komisyon") << "komisyon" << -12.5 << "-12,50";
        QTest::newRow("sıfır kargo") << "kargo_gideri" << 0.0 << "0,00";
        // 0.004 rounds to 0,00, and the sign must follow the rounded text, or the cell would read
        // "-0,00".
        QTest::newRow("kuruşun altı gider") << "gider_toplam" << 0.004 << "0,00";
        QTest::newRow("ödenecek KDV") << "kdv_farki" << 3.0 << "-3,00";
        QTest::newRow("devreden KDV") << "kdv_farki" << -3.0 << "+3,00";
        QTest::newRow("sıfır KDV") << "kdv_farki" << 0.0 << "0,00";
        QTest::newRow("ciro") << "ciro" << 1234.5 << "1.234,50";
    }
    void hucreMetni() {
        QFETCH(QString, anahtar);
        QFETCH(double, deger);
        QFETCH(QString, metin);
        // The row holds just the field under test, so the text cannot depend on its neighbours.
        const KpSatir s = KpSatir::json(Json{{anahtar.toStdString(), deger}});
        QCOMPARE(kpHucreMetni(anahtar, s), metin);
    }

    // The file: the typed texts kept, bad thresholds read back as their defaults, codes checked.
    void ayarDosyasi() {
        // Each field has its own fault, and one bad field must not spoil the others: "kdv" is not
        // an accepted measure, "x" and "" are not numbers, and the text "true" is not the boolean.
        // The threshold loses its blanks but keeps its comma.
        const KpAyarOkumasi o = kpAyarCoz(Json::parse(
            R"({"esik":{"acik":0,"alan":"kdv","deger":" 1,5 ","deger2":"x","deger3":"","yalniz":"true"},
                "secim":["ty","Kotu",5,"hb"]})"));
        QVERIFY(o.ayar.acik); // only the value false turns it off
        QCOMPARE(o.ayar.alan, QStringLiteral("net_kar"));
        QCOMPARE(o.ayar.esik, QStringLiteral("1,5"));
        QCOMPARE(o.ayar.bordo, QStringLiteral("1000"));
        QCOMPARE(o.ayar.yesil, QStringLiteral("3000"));
        QVERIFY(!o.ayar.yalniz);
        QCOMPARE(o.secim, KpSecim(QStringList{"ty", "hb"}));
        // An empty list reads as no selection, and no selection writes no key, so the two forms
        // meet again on the next read.
        QVERIFY(!kpAyarCoz(Json::parse(R"({"secim":[]})")).secim);
        QVERIFY(!kpAyarJson(KpEsikAyari(), std::nullopt).contains("secim"));
        // The whole text is compared, key order included. The threshold "a" is written as typed,
        // since replacing bad numbers is left to the reading side.
        QCOMPARE(QString::fromStdString(
                     kpAyarJson(KpEsikAyari().kopya(false, {}, QStringLiteral("a")), {}).dump()),
                 QStringLiteral(R"({"esik":{"acik":false,"alan":"net_kar","deger":"a","deger2":"1000",)"
                                R"("deger3":"3000","yalniz":false}})"));
    }

    // Many quick changes end with the last one on disk, written once, and the file always reads.
    void ayarDeposu() {
        QTemporaryDir k;
        // The folder "alt" does not exist yet, so the store has to create it before the first
        // write.
        const QString yol = k.filePath(QStringLiteral("alt/kar_panosu.json"));
        {
            KpAyarDosyaDeposu d(yol);
            // A missing file is the normal first start and gives no message, unlike the damaged
            // one at the end.
            QVERIFY(d.oku().uyari.isEmpty());
            QString metin;
            for (int i = 0; i < 200; ++i) {
                metin = QString::number(i * 7);
                d.yaz(KpEsikAyari().kopya(true, {}, metin), KpSecim(QStringList{"ty"}));
                QCOMPARE(d.oku().ayar.esik, metin); // the newest state reads back at once
            }
            // The write happens later, from the event loop, which this macro keeps running while
            // it waits. The loop above never returns to it, so its 200 changes collapse into one
            // write.
            QTRY_COMPARE(d.yazmaSayisi(), 1);
            // A second store knows nothing of the first one's waiting state, so this value can
            // only come from the disk.
            QCOMPARE(KpAyarDosyaDeposu(yol).oku().ayar.esik, metin);
            // The mask picks out the read bits of group and others; both must be off.
            QCOMPARE(QFile(yol).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
            d.yaz(KpEsikAyari().kopya(false), std::nullopt);
        } // the waiting state is written when the store goes
        const KpAyarOkumasi son = KpAyarDosyaDeposu(yol).oku();
        QVERIFY(!son.ayar.acik);
        QVERIFY(!son.secim);
        // An unreadable file reads as the defaults, with a message.
        QFile f(yol);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("{\"esik\":");
        // Closing flushes the half-written JSON, so the store below meets it on disk.
        f.close();
        const KpAyarOkumasi bozuk = KpAyarDosyaDeposu(yol).oku();
        QCOMPARE(bozuk.ayar, KpEsikAyari());
        QVERIFY(!bozuk.uyari.isEmpty());
    }

    // The read: "ay" only when given, "success" required, 5xx retried twice, 4xx never.
    void istemci() {
        Ortam o;
        o.sunucu.zarfYanitla("GET", kApi + QStringLiteral("/pazaryeri/kar-panosu"), 200, true, {},
                             Json::parse(R"({"kanallar":{"ty":{}}})"));
        QCOMPARE(bekle(o.istemci.pano(QString())).kanallar.size(), 1);
        // An empty month must leave the parameter out altogether, not send "ay" with an empty
        // value.
        QVERIFY(o.sunucu.sonIstek().sorgu.isEmpty());
        bekle(o.istemci.pano(QStringLiteral("2026-02")));
        QCOMPARE(o.sunucu.sonIstek().sorguDegeri(QStringLiteral("ay")), QStringLiteral("2026-02"));
        // The status is 200 and the body is valid JSON, yet without "success" the read must end in
        // an error.
        o.sunucu.jsonYanitla("GET", kApi + QStringLiteral("/pazaryeri/kar-panosu"), 200,
                             Json::parse(R"({"data":{}})"));
        QVERIFY(istisna<PzmHata>(bekle(hatasi(o.istemci.pano(QString())))));
        // This also resets the request counter; without it, the three requests above would be
        // added to the count below.
        o.sunucu.temizle();
        o.sunucu.zarfYanitla("GET", kApi + QStringLiteral("/pazaryeri/kar-panosu"), 503, false,
                             QStringLiteral("x"));
        const auto e = istisna<PzmHata>(bekle(hatasi(o.istemci.pano(QString()))));
        QVERIFY(e);
        QCOMPARE(o.sunucu.istekSayisi(), 3);
        // One try and two repeats make three requests with two waits between them. The list is
        // never cleared, so it also shows that the reply without "success" was not retried.
        QCOMPARE(o.beklemeler, (QList<std::chrono::milliseconds>{1000ms, 2000ms}));
        o.sunucu.temizle();
        o.sunucu.zarfYanitla("GET", kApi + QStringLiteral("/pazaryeri/kar-panosu"), 404, false,
                             QStringLiteral("x"));
        QVERIFY(istisna<PzmHata>(bekle(hatasi(o.istemci.pano(QString())))));
        // A single request means the 404 was reported at once.
        QCOMPARE(o.sunucu.istekSayisi(), 1);
    }

    // The stand-in: the six connected channels of its channel table and the web store; for the
    // clerk hidden, turnover only.
    void demo() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(1));
        const KpPano p = bekle(KpIstemci(PzmIstemci(d.k())).pano(QString()));
        QCOMPARE(p.kanallar.size(), 7);
        QVERIFY(p.kanal(QStringLiteral("site")));
        QVERIFY(!p.gizli);
        // The current month runs from the 1st to the demo's today, one entry per day, so the day
        // of the month is the expected count.
        QCOMPARE(p.gunler.size(), demo::demoBugun().day());
        QVERIFY(p.onceki && p.onceki3);
        QVERIFY(p.donemler.contains(QStringLiteral("yil")));
        QVERIFY(p.donemler[QStringLiteral("ay")].var(u"net_kar"));
        // The same session changes user here. The board is then read through a newly built client,
        // while p keeps the first user's values.
        QVERIFY(d.girisYap(12));
        const KpPano g = bekle(KpIstemci(PzmIstemci(d.k())).pano(QString()));
        QVERIFY(g.gizli);
        // For the clerk the profit must be absent from the reply, not merely zero, and var() tells
        // those apart.
        QVERIFY(!g.donemler[QStringLiteral("ay")].var(u"net_kar"));
        QVERIFY(g.donemler[QStringLiteral("ay")].var(u"ciro"));
    }
};

} // namespace tst_pazaryeri_kar

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_pazaryeri_kar::TstPazaryeriKar)
#include "tst_pazaryeri_kar.moc"

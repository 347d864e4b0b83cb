// The home dashboard: which answers of the server are accepted and with which texts the others
// fail, the lenient readers of its values, the reading of a whole answer, and the stand-in's
// dashboard with its switches and its large set; on the stand-in, the quick actions and shortcuts
// each demo user of the guide is offered, and the month's issued total against the general report
// when an issued e-invoice turns faulty.
#include "app/ekranlar/ana_sayfa/ana_sayfa_ekrani.h"
#include "app/ekranlar/ana_sayfa/ana_sayfa_veri.h"
#include "app/ekranlar/menu_durumu.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/kit/dpx_dugme.h"
#include "app/tarvix_shared/features/menu/rota_bul.h"
#include "demo_sunucu/demo_faturalar.h"
#include "demo_sunucu/demo_veri.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/yakalanan_hata.h"

#include <QPushButton>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_ana_sayfa {

namespace {

const QString kApi = QStringLiteral("/api/mobile");
// The client's base address already ends in kApi, while the scripted server is told whole paths,
// so the prefix stands here again.
const QString kYol = QStringLiteral("/api/mobile/dashboard/ana-sayfa");

Json oku(const char *metin) {
    return Json::parse(metin);
}

void demoAyari(DemoOturumu &o, Json govde) {
    HttpIstek istek{
        .yontem = QByteArrayLiteral("POST"), .yol = QStringLiteral("/_demo/ana_sayfa"), .govde = govde};
    const HttpYanit y = bekle(o.auth->client->gonder(std::move(istek)));
    QCOMPARE(y.durum, 200);
}

// Signed in as the user with the menu the stand-in gives them, as the shell fetches it.
bool menusuyleGiris(DemoOturumu &o, qint64 kullanici) {
    if (!o.girisYap(kullanici))
        return false;
    // The identity is set before the fetch, and on the container the screen under test is given
    // later, so the screen works with the menu of this very user.
    MenuDurumu &menu = o.oturum->al<MenuDurumu>();
    menu.kullaniciAyarla(MenuKimligi{kullanici, 1});
    bekle(menu.yenile());
    // A tree without /dashboard counts as a failed sign-in, so a test stops here rather than
    // later, with a puzzling list of missing actions.
    return rotaBul(menu.agac(), QStringLiteral("/dashboard")).has_value();
}

// findChildren goes by object name and parentage, not by visibility: a button that is merely
// hidden, or still a child while it waits for deleteLater, would be listed too. The comparisons
// below therefore check the order of the buttons and their real removal.
QStringList hizliEylemler(const AnaSayfaEkrani &e) {
    QStringList l;
    for (const DpxDugme *d : e.findChildren<DpxDugme *>(QStringLiteral("hizliEylem")))
        l << d->etiket();
    return l;
}

// Reads the captions in the order of the child buttons, so an expected list has to name the
// shortcuts in that order too.
QStringList kisayollar(const AnaSayfaEkrani &e) {
    QStringList l;
    for (const QPushButton *b : e.findChildren<QPushButton *>(QStringLiteral("kisayol")))
        l << b->text();
    return l;
}

} // namespace

// The slots build a server of their own, except sunulanlar and reddedilenHak, which share demo_
// and sign in on it anew each time.
class TstAnaSayfa : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanupTestCase() { demo_.reset(); }

    // hata is the text the user gets to read. Accepted is a 200 with an object in data and no
    // success: false; for a refusal the server's own message wins over the general text with the
    // status in it, except on a 404.
    void kabul_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<QString>("hata"); // empty: accepted
        const QByteArray tamam = "{\"success\":true,\"data\":{\"kullanici_ad\":\"Ayşe\"}}";
        QTest::newRow("zarf") << 200 << tamam << "";
        // Only an explicit false refuses the answer; a missing success does not.
        QTest::newRow("success yok") << 200 << QByteArray("{\"data\":{\"kullanici_ad\":\"Ayşe\"}}") << "";
        // The server's message is shown trimmed: "  Yetki yok " becomes "Yetki yok".
        QTest::newRow("success false, mesajlı")
            << 200 << QByteArray("{\"success\":false,\"message\":\"  Yetki yok \",\"data\":{}}")
            << "Yetki yok";
        QTest::newRow("success false, mesajsız") << 200 << QByteArray("{\"success\":false,\"data\":{}}")
                                                 << "Ana sayfa verisi alınamadı (HTTP 200).";
        QTest::newRow("data liste") << 200 << QByteArray("{\"success\":true,\"data\":[]}")
                                    << "Ana sayfa verisi alınamadı (HTTP 200).";
        QTest::newRow("gövde nesne değil")
            << 200 << QByteArray("<html>ok</html>") << "Ana sayfa verisi alınamadı (HTTP 200).";
        // The same body that passes with 200 is refused here, so the status has to be exactly 200
        // and not just some 2xx.
        QTest::newRow("201 geçerli zarfla") << 201 << tamam << "Ana sayfa verisi alınamadı (HTTP 201).";
        // A 404 means a server without this address, so its message "Yok" is ignored in favour of
        // the fixed text.
        QTest::newRow("404 mesajı ne olursa")
            << 404 << QByteArray("{\"success\":false,\"message\":\"Yok\"}") << AnaSayfaHata::kDesteklenmiyor;
        QTest::newRow("404 HTML") << 404 << QByteArray("<html>404</html>") << AnaSayfaHata::kDesteklenmiyor;
        QTest::newRow("500 mesajlı") << 500 << QByteArray("{\"success\":false,\"message\":\"Bakımda\"}")
                                     << "Bakımda";
        // An object where a list belongs makes the whole answer unreadable. A bad entry inside a
        // proper list is milder: butunCevap shows it being skipped.
        QTest::newRow("yanlış türde liste")
            << 200 << QByteArray("{\"success\":true,\"data\":{\"kisayollar\":{}}}")
            << AnaSayfaHata::kOkunamadi;
        QTest::newRow("stok listesi metin")
            << 200 << QByteArray("{\"data\":{\"stok_uyarilari\":{\"dp_az\":\"yok\"}}}")
            << AnaSayfaHata::kOkunamadi;
    }
    void kabul() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(QString, hata);
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(kApi)};
        sunucu.yanitla("GET", kYol, durum, govde);
        AnaSayfaIstemci istemci(*auth.client);
        // hatasi turns a thrown error into a value, so the accepted and the refused rows share the
        // checks of the request that follow.
        const YakalananHata h = bekle(hatasi(istemci.oku()));
        QCOMPARE(sunucu.sonIstek().yontem, QByteArray("GET"));
        QVERIFY(sunucu.sonIstek().sorgu.isEmpty());
        if (hata.isEmpty()) {
            QVERIFY(!h);
            // hatasi drops what the task returned, so the value is read with a second request,
            // which the scripted server answers in the same way.
            QCOMPARE(bekle(istemci.oku()).kullaniciAd, QStringLiteral("Ayşe"));
            return;
        }
        const std::optional<AnaSayfaHata> e = istisna<AnaSayfaHata>(h);
        QVERIFY(e);
        QCOMPARE(anaSayfaHataMetni(h.ptr), hata);
        // A refusal carries the HTTP status as its kod, even when that is 200, as in the row with
        // a list for data. For unreadable content the kod is left unchecked.
        if (hata != AnaSayfaHata::kOkunamadi)
            QCOMPARE(e->kod(), std::optional<int>(durum));
    }

    // No answer at all is the transport's failure, in Turkish, never a success.
    void sunucuYok() {
        quint16 bos = 0;
        {
            // The short-lived server only lends its port: once this block ends nobody listens
            // there, and the connection below fails without a fixed port number in the test.
            BetikliSunucu gecici;
            bos = quint16(gecici.url(kApi).port());
        }
        AuthOrtami auth{QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(bos).arg(kApi))};
        AnaSayfaIstemci istemci(*auth.client);
        const YakalananHata h = bekle(hatasi(istemci.oku()));
        // The transport's failure arrives as the same type as a refused answer, so
        // anaSayfaHataMetni has a proper text for it too.
        QVERIFY(istisna<AnaSayfaHata>(h));
        QVERIFY(!anaSayfaHataMetni(h.ptr).isEmpty());
        QVERIFY(anaSayfaHataMetni(h.ptr) != QStringLiteral("Bilinmeyen hata"));
    }

    // Each value goes through both readers, _i for whole numbers and _d for fractions. What they
    // cannot read becomes 0 and never an error.
    void sayilar_data() {
        QTest::addColumn<QByteArray>("deger");
        QTest::addColumn<qint64>("tam");
        QTest::addColumn<double>("ondalik");
        QTest::newRow("sayı") << QByteArray("7") << qint64(7) << 7.0;
        QTest::newRow("kesirli sayı") << QByteArray("7.9") << qint64(7) << 7.9;
        // Cut towards zero: rounding down would give -8.
        QTest::newRow("eksi kesir sıfıra doğru") << QByteArray("-7.9") << qint64(-7) << -7.9;
        QTest::newRow("metin") << QByteArray("\" 7 \"") << qint64(7) << 7.0;
        // A fraction written as text is no whole number, so _i gives 0 here, while the JSON number
        // 7.9 above gives 7.
        QTest::newRow("kesirli metin") << QByteArray("\"7.9\"") << qint64(0) << 7.9;
        // The comma is not taken as a decimal mark, nor is the part before it used: the result is
        // 0 and not 3.
        QTest::newRow("virgüllü metin") << QByteArray("\"3,5\"") << qint64(0) << 0.0;
        QTest::newRow("harf") << QByteArray("\"on\"") << qint64(0) << 0.0;
        QTest::newRow("null") << QByteArray("null") << qint64(0) << 0.0;
        // A boolean is not counted as 1.
        QTest::newRow("mantıksal") << QByteArray("true") << qint64(0) << 0.0;
        QTest::newRow("nesne") << QByteArray("{\"a\":1}") << qint64(0) << 0.0;
    }
    void sayilar() {
        QFETCH(QByteArray, deger);
        QFETCH(qint64, tam);
        QFETCH(double, ondalik);
        const Json j = Json::parse(deger.toStdString());
        QCOMPARE(ana_sayfa::_i(j), tam);
        QCOMPARE(ana_sayfa::_d(j), ondalik);
    }

    // Turkish notation: a dot between thousands, a comma before the decimals and two decimals even
    // for zero, so 1234.5 becomes 1.234,50. The minus stands before the digits and the lira sign
    // after them.
    void para_data() {
        QTest::addColumn<double>("tutar");
        QTest::addColumn<QString>("metin");
        QTest::newRow("binlik") << 1234.5 << QStringLiteral("1.234,50 ₺");
        QTest::newRow("eksi") << -80.0 << QStringLiteral("-80,00 ₺");
        QTest::newRow("sıfır") << 0.0 << QStringLiteral("0,00 ₺");
    }
    void para() {
        QFETCH(double, tutar);
        QFETCH(QString, metin);
        QCOMPARE(ana_sayfa::_tl(tutar), metin);
    }

    // A whole answer with odd values: nothing fails, every default holds.
    void butunCevap() {
        const Json j =
            oku("{\"kullanici_ad\":\"  IŞIL Kaya \",\"eticaret_aktif\":1,"
                "\"finans\":{\"ciro\":\"1500.25\",\"kesilen\":\"12,5\",\"ciro_adet\":\"4\","
                "\"masraf_adet\":2.9},"
                "\"kanallar\":[{\"kod\":\"n11\",\"bugun\":1},5,{\"kod\":\"web\",\"son_sync\":null},"
                "{\"kod\":\"n11\",\"bugun\":\"7\",\"son_sync\":\"\"},{\"kod\":\"pttavm\","
                "\"son_sync\":\"2026-01-05 14:30:00\"},{\"kod\":\"trendyol\"}],"
                "\"stok_uyarilari\":{\"dp_az\":[{\"id\":\"12\",\"ad\":\"Vida\","
                "\"mevcut_miktar\":\"3.5\"},\"x\"],\"baska\":7},"
                "\"kisayollar\":[{\"baslik\":\"Panel\",\"link_tur\":\"ic\",\"hedef\":\"/depo\","
                "\"genislik\":null},{\"baslik\":3,\"url\":\"https://ornek.com\",\"genislik\":\"xl\"}]}");
        const AnaSayfaVerisi v = AnaSayfaVerisi::json(j);
        QCOMPARE(v.kullaniciAd, QStringLiteral("IŞIL Kaya"));
        // The 1 in the answer does not count as true.
        QVERIFY(!v.eticaretAktif);
        QCOMPARE(v.finans.ciro, 1500.25);
        // "12,5" has a comma and falls back to 0, while "1500.25" is read in full; one bad figure
        // does not spoil its neighbours.
        QCOMPARE(v.finans.kesilen, 0.0);
        QCOMPARE(v.finans.ciroAdet, 4);
        QCOMPARE(v.finans.masrafAdet, 2);
        // The answer has no kargo_hedef, so the default route applies.
        QCOMPARE(v.kargoHedef, QStringLiteral("/eticaret/siparisler"));
        // Six entries give four channels: the bare 5 is skipped, and the two n11 entries share one
        // key.
        QCOMPARE(v.kanallar.size(), 4);
        // The later n11 entry wins, and its "7" is read from text.
        QCOMPARE(v.kanallar.value(QStringLiteral("n11")).bugun, 7);
        // An empty son_sync stays an empty string, while null and a missing key both give no
        // value.
        QCOMPARE(v.kanallar.value(QStringLiteral("n11")).sonSync, std::optional<QString>(QString()));
        QCOMPARE(v.kanallar.value(QStringLiteral("web")).sonSync, std::nullopt);
        QCOMPARE(v.kanallar.value(QStringLiteral("trendyol")).sonSync, std::nullopt);
        QCOMPARE(v.kanallar.value(QStringLiteral("pttavm")).sonSync,
                 std::optional<QString>(QStringLiteral("2026-01-05 14:30:00")));
        // Lists the server left out are empty, and the unknown key "baska" is passed over although
        // its value is no list.
        QVERIFY(v.etYok.isEmpty() && v.etAz.isEmpty() && v.dpYok.isEmpty());
        // The entry "x" is no object and is dropped; the product before it stays.
        QCOMPARE(v.dpAz.size(), 1);
        QCOMPARE(v.dpAz[0].id, 12);
        QCOMPARE(v.dpAz[0].mevcutMiktar, 3.5);
        QCOMPARE(v.dpAz[0].birim, QString());
        QCOMPARE(v.kisayollar.size(), 2);
        QVERIFY(v.kisayollar[0].ic);
        // A null width counts as not given and becomes "md".
        QCOMPARE(v.kisayollar[0].genislik, QStringLiteral("md"));
        QVERIFY(!v.kisayollar[1].ic);
        // A number as the title is turned into text rather than dropped.
        QCOMPARE(v.kisayollar[1].baslik, QStringLiteral("3"));
        QCOMPARE(v.kisayollar[1].genislik, QStringLiteral("xl"));

        // Only the JSON true switches the channels on; an empty parcel route stays empty.
        const AnaSayfaVerisi w = AnaSayfaVerisi::json(
            oku("{\"eticaret_aktif\":true,\"kargo_hedef\":\"\",\"stok_uyarilari\":[1],\"finans\":[]}"));
        QVERIFY(w.eticaretAktif);
        QCOMPARE(w.kargoHedef, QString());
        // Here stok_uyarilari itself is a list instead of an object and counts as absent. That
        // differs from a wrong type in dp_az, which makes kabul's row fail.
        QVERIFY(w.dpAz.isEmpty());
        QCOMPARE(w.finans.ciro, 0.0);
        QVERIFY(!(v == w));
        // Equality goes by content: two readings of the same JSON are equal.
        QVERIFY(AnaSayfaVerisi::json(j) == v);
    }

    // Signed in over the stand-in: the user's name, the channels and the stock lists; the channel
    // switch takes them away, the old-server switch gives the error of a server without it.
    void demoSunucu() {
        DemoOturumu o;
        QVERIFY(o.kur());
        AnaSayfaIstemci istemci(*o.auth->client);
        const AnaSayfaVerisi v = bekle(istemci.oku());
        QVERIFY(!v.kullaniciAd.isEmpty());
        QVERIFY(v.eticaretAktif);
        QVERIFY(v.kanallar.contains(QStringLiteral("trendyol")));
        QVERIFY(v.finans.ciro > 0 && v.finans.stokDeger > 0);
        QVERIFY(v.etYok.size() <= 30 && v.dpAz.size() <= 30);
        QVERIFY(!v.kisayollar.isEmpty());

        demoAyari(o, Json{{"eticaret_aktif", false}});
        const AnaSayfaVerisi kapali = bekle(istemci.oku());
        QVERIFY(!kapali.eticaretAktif);
        QVERIFY(kapali.kanallar.isEmpty());

        demoAyari(o, Json{{"eski_sunucu", true}});
        const YakalananHata h = bekle(hatasi(istemci.oku()));
        QCOMPARE(anaSayfaHataMetni(h.ptr), AnaSayfaHata::kDesteklenmiyor);
        // The switch stays on until it is turned back, and the same client then reads again
        // without a new sign-in.
        demoAyari(o, Json{{"eski_sunucu", false}});
        QVERIFY(!bekle(hatasi(istemci.oku())));
    }

    // The guide's demo users: the header offers only the actions whose screen the user's menu
    // holds (and whose write they may do), the shortcuts only the in-app routes of that menu and
    // every outside link.
    void sunulanlar_data() {
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<QStringList>("eylemler");
        QTest::addColumn<QStringList>("kisayollar");
        const QString fatura = QStringLiteral("Fatura Oluştur"), cari = QStringLiteral("Cari Oluştur"),
                      tahsilat = QStringLiteral("Tahsilat & Ekstre"),
                      teklif = QStringLiteral("Teklif Hazırla"), stok = QStringLiteral("Stok Yönetimi"),
                      takvim = QStringLiteral("Takvim"), destek = QStringLiteral("Destek");
        const QString faturalar = QStringLiteral("Faturalar"), depo = QStringLiteral("Stok"),
                      kargo = QStringLiteral("Kargo takibi"), klasor = QStringLiteral("Paylaşılan klasör"),
                      whatsapp = QStringLiteral("WhatsApp"), raporlar = QStringLiteral("Tüm raporlar");
        // These three are expected for every user, whatever the menu holds; in-app shortcuts are
        // mixed in between them in the screen's order.
        const QStringList disaridan{kargo, klasor, whatsapp};
        QTest::newRow("demo@, sahip")
            << qint64(1) << QStringList{fatura, cari, tahsilat, teklif, stok, takvim, destek}
            << QStringList{faturalar, depo, kargo, klasor, takvim, whatsapp, raporlar};
        // Seeing the accounts is enough for the statements action, but creating an account needs
        // the right to write, so cari is missing.
        QTest::newRow("izleyici@, cari yalnız görür")
            << qint64(4) << QStringList{tahsilat, destek} << disaridan;
        // Rights not given one by one: every module but the accounts and the cafe.
        QTest::newRow("eski@") << qint64(5) << QStringList{fatura, teklif, stok, takvim, destek}
                               << QStringList{faturalar, depo, kargo, klasor, takvim, whatsapp, raporlar};
        QTest::newRow("calisan@, ayarsız") << qint64(211) << QStringList{tahsilat, destek} << disaridan;
        QTest::newRow("depo@") << qint64(6) << QStringList{stok, destek}
                               << QStringList{depo, kargo, klasor, whatsapp};
        QTest::newRow("muhasebe@, fatura keser") << qint64(7) << QStringList{fatura, tahsilat, destek}
                                                 << QStringList{faturalar, kargo, klasor, whatsapp};
        // This user and the next differ only in the right to prepare offers: the first is offered
        // teklif, the second is not.
        QTest::newRow("teklif@, hazırlar") << qint64(9) << QStringList{tahsilat, teklif, destek} << disaridan;
        QTest::newRow("teklifizleyici@, yalnız görür") << qint64(10) << QStringList{destek} << disaridan;
        QTest::newRow("raporokuyucu@")
            << qint64(71) << QStringList{destek} << QStringList{kargo, klasor, whatsapp, raporlar};
        // The calendar is both a header action and a shortcut, and one right to see it brings
        // both.
        QTest::newRow("takvimizleyici@")
            << qint64(160) << QStringList{takvim, destek} << QStringList{kargo, klasor, takvim, whatsapp};
        QTest::newRow("yonetici@, cari ekler")
            << qint64(210) << QStringList{cari, tahsilat, destek} << disaridan;
    }
    void sunulanlar() {
        QFETCH(qint64, kullanici);
        QFETCH(QStringList, eylemler);
        QFETCH(QStringList, kisayollar);
        DemoOturumu &o = demo();
        QVERIFY(menusuyleGiris(o, kullanici));
        AnaSayfaEkrani e(*o.oturum);
        e.resize(1400, 860);
        e.show();
        // govde() is null until the first answer has been shown, so the lists may be read only
        // after this wait.
        QVERIFY(QTest::qWaitFor([&] { return e.govde() != nullptr; }, 5000));
        QCOMPARE(hizliEylemler(e), eylemler);
        // The fetched column hides the helper of the same name, hence the qualified call.
        QCOMPARE(tst_ana_sayfa::kisayollar(e), kisayollar);
    }

    // A create the server refused in this sign-in goes from the header at once, before the menu's
    // next refresh.
    void reddedilenHak() {
        DemoOturumu &o = demo();
        QVERIFY(menusuyleGiris(o, 1));
        AnaSayfaEkrani e(*o.oturum);
        e.show();
        QVERIFY(QTest::qWaitFor([&] { return e.govde() != nullptr; }, 5000));
        QVERIFY(hizliEylemler(e).contains(QStringLiteral("Teklif Hazırla")));
        // Nothing waits between this line and the next check, so the header has to drop the button
        // within the call itself.
        yetkiReddiProvider(*o.oturum).ekle(QStringLiteral("quotes.create"));
        QVERIFY(!hizliEylemler(e).contains(QStringLiteral("Teklif Hazırla")));
        // The owner starts with seven actions, and only the refused one may go.
        QCOMPARE(hizliEylemler(e).size(), 6);
    }

    // The month's issued total is the general report's income of the month: an e-invoice the tax
    // office marks faulty ("Hatalı", 405) leaves both alike.
    void kesilenRaporlaAyni() {
        demo::DemoSunucuAyarlari ayar = DemoOturumu::kucukDepoAyarlari();
        ayar.bugun = QDateTime(QDate(2027, 1, 15), QTime(12, 0));
        DemoOturumu o(std::move(ayar));
        QVERIFY(o.kur());
        AnaSayfaIstemci istemci(*o.auth->client);
        // Asks the general report anew on each call, so it can be compared with the dashboard
        // before and after the change.
        const auto rapor = [&o]() {
            HttpIstek istek{.yol = QStringLiteral("/raporlar/genel"),
                            .sorgu = {{QStringLiteral("baslangic"), QStringLiteral("2027-01-01")},
                                      {QStringLiteral("bitis"), QStringLiteral("2027-01-15")}}};
            const HttpYanit y = bekle(o.auth->client->gonder(std::move(istek)));
            return y.govde["data"];
        };
        // Two pieces at 100 are 200 net; the checks below count the invoice at its gross 240.
        demo::DemoFaturalar::SatisFaturasi satis;
        satis.vkn = QStringLiteral("11111111111");
        satis.unvan = QStringLiteral("Deneme Alıcı");
        demo::DemoFaturalar::SatisFaturasi::Kalem kalem;
        kalem.ad = QStringLiteral("Deneme");
        kalem.miktar = 2;
        kalem.birimFiyat = 100;
        satis.kalemler = {kalem};
        const std::optional<demo::DemoFaturalar::KesilenFatura> kesilen =
            o.sunucu.faturalar()->satisFaturasiKes(satis);
        QVERIFY(kesilen);
        const double once = bekle(istemci.oku()).finans.kesilen;
        const Json raporOnce = rapor();
        // At least 240 and not exactly, since the month may hold other invoices too.
        QVERIFY(once >= 240);
        QCOMPARE(once, raporOnce["ozet"]["gelir"]["brut"].get<double>());

        Json *f = o.sunucu.veri().kayit(QStringLiteral("fatura/faturalar"), Json(kesilen->id));
        QVERIFY(f);
        (*f)["status_code"] = "405";
        (*f)["durum_kodu"] = "405";
        const double sonra = bekle(istemci.oku()).finans.kesilen;
        const Json raporSonra = rapor();
        QCOMPARE(sonra, raporSonra["ozet"]["gelir"]["brut"].get<double>());
        // Exactly this invoice has to drop out of the total. The difference of two doubles is
        // compared with a tolerance of half a kuruş.
        QVERIFY2(std::abs(once - sonra - 240) < 0.005,
                 qPrintable(QStringLiteral("%1 → %2").arg(once).arg(sonra)));
        // Before the change the report may have no "hata" group at all; the default with a count
        // of 0 keeps the comparison valid.
        QVERIFY(raporSonra["kapsam_disi"]["hata"]["adet"].get<qint64>() >
                raporOnce["kapsam_disi"].value("hata", Json{{"adet", 0}})["adet"].get<qint64>());
    }

    void demoBuyukKume() {
        demo::DemoSunucuAyarlari ayar = DemoOturumu::sessizAyarlar();
        // With 500 rows in each list, the sizes below show that the client reads long lists to the
        // end without a limit of its own.
        ayar.anaSayfaStokSatiri = 500;
        DemoOturumu o(std::move(ayar));
        QVERIFY(o.kur());
        AnaSayfaIstemci istemci(*o.auth->client);
        const AnaSayfaVerisi v = bekle(istemci.oku());
        QCOMPARE(v.etYok.size(), 500);
        QCOMPARE(v.etAz.size(), 500);
        QCOMPARE(v.dpYok.size(), 500);
        QCOMPARE(v.dpAz.size(), 500);
    }

private:
    // One stand-in for the users' rows: each signs in on it in turn.
    DemoOturumu &demo() {
        if (!demo_) {
            demo_ = std::make_unique<DemoOturumu>(DemoOturumu::kucukDepoAyarlari());
            // A function that returns a value cannot use QVERIFY, which returns nothing, so a
            // failed start ends the whole run. There is no sign-in here: menusuyleGiris does that
            // for each user.
            if (!demo_->baslat())
                qFatal("demo sunucusu başlamadı");
        }
        return *demo_;
    }

    std::unique_ptr<DemoOturumu> demo_;
};

} // namespace tst_ana_sayfa

#include "tests/destek/test_kaydi.h"
// The test class with Q_OBJECT is declared in a .cpp, so the .moc included below has to bring its
// meta-object code; the program would not link without it.
QTEST_MAIN(tst_ana_sayfa::TstAnaSayfa)
#include "tst_ana_sayfa.moc"

// The web store's card: the shipping rules' form (edit → difference count and body, the checks in
// their order, the comma a fee refuses), its save on the scripted server, and the parcel
// settings' checks.
#include "app/ekranlar/kargo/kargo_yonetim_koli.h"
#include "app/ekranlar/kargo/kargo_yonetim_kurallar.h"
#include "app/ekranlar/ortak/az_istemci.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QtTest>

#include <functional>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kargo_yonetim_kurallar {

namespace {

const QString kApi = QStringLiteral("/api/mobile");

// The settings reply the tests start from, mixed on purpose: one id is a number and the other
// text, one style is empty and another unknown to the table, and the second carrier has no
// tracking address. The flag says whether the site works by desi. Each call returns a fresh value,
// so a test may change its own freely.
Json veri(bool desiSistemi = false) {
    return Json{{"bagli", true},
                {"url", "https://magaza.test"},
                {"desi_sistemi", desiSistemi},
                {"kural",
                 {{"kargo_sistemi", true},
                  {"kargo_sabit", true},
                  {"kargo_sabit_ucret", 79.9},
                  {"kargo_limit", 0},
                  {"kargo_limit_urundetay", false}}},
                {"gosterim",
                 {{"kargo_limit_sepet", true},
                  {"kargo_limit_sepet_button", "button-ozel"},
                  {"kargo_limit_sepet_button_size", ""},
                  {"kargo_limit_sepet_sayac", false},
                  {"kargo_limit_sepet_sayac_button", "button-red"}}},
                {"firmalar",
                 {{{"id", 1}, {"baslik", "Aras"}, {"durum", true}, {"takip_url", "https://aras.test/"}},
                  {{"id", "2"}, {"baslik", "MNG"}, {"durum", false}}}},
                {"hatalar", Json::object()}};
}

using Duzenleme = std::function<void(KgKurallarFormu &)>;

} // namespace

} // namespace tst_kargo_yonetim_kurallar

// The macro has to stand in the global namespace, which is why the test's namespace is closed
// above and opened again below. It also has to come before the first addColumn or QFETCH with this
// type.
Q_DECLARE_METATYPE(tst_kargo_yonetim_kurallar::Duzenleme)

namespace tst_kargo_yonetim_kurallar {

// QTest runs each private slot as a test and feeds those with a matching "_data" slot row by row.
// Each row fills its own form, so no edit carries over to the next.
class TstKargoYonetimKurallar : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Filling alone counts nothing: an empty style takes the table's first key before the
    // snapshot, a style the table lacks stays as it is.
    void doldurmakFarkSaymaz() {
        KgKurallarFormu f;
        f.doldur(veri());
        QCOMPARE(f.farklar().sayi, 0);
        QCOMPARE(f.sepetBoyut, QStringLiteral("button-1x"));
        QCOMPARE(f.sepetRenk, QStringLiteral("button-ozel"));
        // The fee is shown with a comma and without padding, 79.9 as "79,9".
        QCOMPARE(f.ucret, QStringLiteral("79,9"));
        // A limit of 0 means that free shipping is off, so the form shows an empty field and not
        // "0".
        QCOMPARE(f.limit, QString());
        // The second carrier's id came as the text "2" and is still read as a number.
        QCOMPARE(f.firmalar.at(1).id, 2);
        QCOMPARE(kgStiller().size(), 21);
    }

    // The count goes by blocks, not by fields: the rules count once however many of them change,
    // while a display key and a carrier count one each. The body follows the same split: the rules
    // go out whole, display settings by changed key only, and a changed carrier with all three of
    // its fields.
    void farklar_data() {
        QTest::addColumn<Duzenleme>("duzenle");
        QTest::addColumn<int>("sayi");
        QTest::addColumn<QString>("govde"); // the body as JSON text
        // Fees are compared as numbers, so "79,90" equals the loaded 79.9 and the body stays
        // empty.
        QTest::newRow("aynı değer başka yazım")
            << Duzenleme([](KgKurallarFormu &f) { f.ucret = "79,90"; }) << 0 << "{}";
        // A dot followed by three digits separates thousands: "1.500" goes out as 1500.0. The
        // limit nobody touched goes out as it was read, as 0 and not 0.0.
        QTest::newRow("ücret")
            << Duzenleme([](KgKurallarFormu &f) { f.ucret = "1.500"; }) << 1
            << R"({"kural":{"kargo_sistemi":"1","kargo_sabit":"1","kargo_sabit_ucret":1500.0,"kargo_limit":0,"kargo_limit_urundetay":"0"}})";
        // farklar() only describes the edit: switching the limit on counts as one change and sends
        // 0.0 for the empty field. Refusing such a form is the job of kayitHatasi(), tested
        // further down.
        QTest::newRow("ücretsiz kargo boş eşikle")
            << Duzenleme([](KgKurallarFormu &f) { f.limitAcik = true; }) << 1
            << R"({"kural":{"kargo_sistemi":"1","kargo_sabit":"1","kargo_sabit_ucret":79.9,"kargo_limit":0.0,"kargo_limit_urundetay":"0"}})";
        QTest::newRow("yalnız değişen gösterim anahtarı")
            << Duzenleme([](KgKurallarFormu &f) { f.sayac = true; }) << 1
            << R"({"gosterim":{"kargo_limit_sepet_sayac":"1"}})";
        QTest::newRow("ücret ve iki firma")
            << Duzenleme([](KgKurallarFormu &f) {
                   // One change for the rules and one for each carrier make 3. The first carrier
                   // sends its old address along with the new state, the second its old state
                   // along with the new address, trimmed of its spaces.
                   f.ucret = "85";
                   f.firmalar[0].durum = false;
                   f.firmalar[1].takip = " https://mng.test/t ";
               })
            << 3
            << R"({"kural":{"kargo_sistemi":"1","kargo_sabit":"1","kargo_sabit_ucret":85.0,"kargo_limit":0,"kargo_limit_urundetay":"0"},"firmalar":[{"id":1,"durum":"0","takip_url":"https://aras.test/"},{"id":2,"durum":"0","takip_url":"https://mng.test/t"}]})";
        // Differences are measured against the loaded snapshot, not against the steps taken, so a
        // switch turned off and on again leaves nothing. The trailing space in the address is
        // trimmed before the comparison.
        QTest::newRow("geri alınan düzenleme") << Duzenleme([](KgKurallarFormu &f) {
            f.sepet = false;
            f.sepet = true;
            f.firmalar[0].takip = "https://aras.test/ ";
        }) << 0 << "{}";
    }
    // doldur() has to come before the edit, since it takes the snapshot that farklar() compares
    // with.
    void farklar() {
        QFETCH(Duzenleme, duzenle);
        QFETCH(int, sayi);
        QFETCH(QString, govde);
        KgKurallarFormu f;
        f.doldur(veri());
        duzenle(f);
        const KgFarklar d = f.farklar();
        QCOMPARE(d.sayi, sayi);
        // Comparing text is stricter than comparing values: the order of the keys counts, and so
        // does 85.0 against 85.
        QCOMPARE(QString::fromStdString(d.govde.dump()), govde);
    }

    // The fee is checked first, then the limit, then the tracking addresses, and only the first
    // problem is reported. The rows with two mistakes hold that order in place.
    void denetimler_data() {
        QTest::addColumn<Duzenleme>("duzenle");
        QTest::addColumn<QString>("baslik"); // empty: passes
        QTest::newRow("iki virgüllü ücret")
            << Duzenleme([](KgKurallarFormu &f) { f.ucret = "1,2,5"; }) << "Geçersiz ücret";
        QTest::newRow("harfli ücret ve adres, önce ücret") << Duzenleme([](KgKurallarFormu &f) {
            f.ucret = "79a";
            f.firmalar[0].takip = "aras.test";
        }) << "Geçersiz ücret";
        // Zero is refused only while the limit is switched on; the loaded form holds a limit of 0
        // with the switch off and passes.
        QTest::newRow("sıfır eşik") << Duzenleme([](KgKurallarFormu &f) {
            f.limitAcik = true;
            f.limit = "0";
        }) << "Geçersiz tutar";
        QTest::newRow("iki virgüllü eşik") << Duzenleme([](KgKurallarFormu &f) {
            f.limitAcik = true;
            f.limit = "1,500,00";
        }) << "Geçersiz tutar";
        // The limit field is still empty from loading, so switching it on is already a mistake,
        // and it is told before the address without a scheme.
        QTest::newRow("eşik ve adres, önce eşik") << Duzenleme([](KgKurallarFormu &f) {
            f.limitAcik = true;
            f.firmalar[0].takip = "aras.test";
        }) << "Geçersiz tutar";
        QTest::newRow("şemasız adres")
            << Duzenleme([](KgKurallarFormu &f) { f.firmalar[0].takip = "aras.test/t"; })
            << "Geçersiz takip adresi";
        // The scheme is recognised whatever its letter case.
        QTest::newRow("büyük harfli şema")
            << Duzenleme([](KgKurallarFormu &f) { f.firmalar[0].takip = "HTTPS://aras.test"; }) << "";
        // An address may be cleared; only one that is filled in needs a scheme.
        QTest::newRow("boş adres") << Duzenleme([](KgKurallarFormu &f) { f.firmalar[0].takip = ""; }) << "";
        // Dot for thousands and comma for decimals in one number: "1.250,50" is 1250.5 and passes.
        QTest::newRow("eşik ve binlik") << Duzenleme([](KgKurallarFormu &f) {
            f.limitAcik = true;
            f.limit = "1.250,50";
        }) << "";
    }
    void denetimler() {
        QFETCH(Duzenleme, duzenle);
        QFETCH(QString, baslik);
        KgKurallarFormu f;
        f.doldur(veri());
        duzenle(f);
        // The check takes the differences as well as the form, so they have to be computed after
        // the edit.
        const std::optional<KgKayitHatasi> h = f.kayitHatasi(f.farklar());
        QCOMPARE(h ? h->baslik : QString(), baslik);
    }

    // The save on the server: the question before charges go off names the desi table when the
    // site works by desi; a refusal keeps the edits; a success fills the form from the reply.
    void kaydetme() {
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(kApi)};
        AzIstemci istemci{*auth.client};
        QStringList hatalar, bildirimler, sorular;
        // One answer for each kaydet() below, in order: declined, accepted, accepted. A further
        // question would call takeFirst() on an empty list, which Qt does not allow.
        QList<bool> onaylar{false, true, true};
        int kaydedildi = 0;
        KgKurallarDenetleyici::Sorular s;
        s.hata = [&](const QString &b, const QString &m) {
            hatalar << b + " / " + m;
        };
        s.bildirim = [&](const QString &m) {
            bildirimler << m;
        };
        // The question is recorded at once, outside the coroutine. The answer goes to the inner
        // lambda as a parameter, because parameters are copied into the coroutine's frame, while a
        // captured value would stay in a lambda object that is gone after this statement.
        s.onay = [&](QString b, QString, QString m, bool) -> QCoro::Task<bool> {
            sorular << b + " / " + m;
            const bool c = onaylar.takeFirst();
            return [](bool c) -> QCoro::Task<bool> {
                co_return c;
            }(c);
        };
        s.kaydedildi = [&] {
            ++kaydedildi;
        };
        // The callbacks are all set before the controller receives them, and the lists they write
        // to are declared earlier, so they outlive it.
        KgKurallarDenetleyici d(istemci, s);
        // Loaded with the desi system on, which is what adds the part about the desi table to the
        // question checked below.
        sunucu.zarfYanitla("GET", kApi + "/kargo-yonetim/kurallar", 200, true, {}, veri(true));
        QVERIFY(bekle(d.yukle()));
        QCOMPARE(d.degisiklikMetni(), QStringLiteral("Değişiklik yok"));
        d.form().sistem = false;
        QCOMPARE(d.degisiklikMetni(), QStringLiteral("1 değişiklik kaydedilmedi"));
        // The first answer is no, so the save ends before any request; the count of 0 below
        // confirms it.
        QVERIFY(bekle(d.kaydet())); // declined
        QCOMPARE(sorular, QStringList{QStringLiteral("Sitede kargo ücreti kapatılsın mı? / Sepette kargo "
                                                     "ücreti alınmayacak; desi tablosu da uygulanmaz.")});
        QCOMPARE(sunucu.istekSayisi("POST", kApi + "/kargo-yonetim/kurallar-kaydet"), 0);

        sunucu.zarfYanitla("POST", kApi + "/kargo-yonetim/kurallar-kaydet", 422, false, "Site yanıt vermedi");
        // The second answer is yes and the server refuses. The error shows its text under the
        // controller's title, the switch keeps its edited state and the busy flag is released.
        QVERIFY(bekle(d.kaydet()));
        QCOMPARE(hatalar, QStringList{QStringLiteral("Kaydedilemedi / Site yanıt vermedi")});
        QVERIFY(!d.form().sistem);
        QVERIFY(!d.kaydediliyor());

        // The reply has to hold the saved state, since the form is filled from it: with charges
        // off in it, the differences come down to 0.
        Json yeni = veri(true);
        yeni["kural"]["kargo_sistemi"] = false;
        sunucu.zarfYanitla("POST", kApi + "/kargo-yonetim/kurallar-kaydet", 200, true, {}, yeni);
        QVERIFY(bekle(d.kaydet()));
        // A switch travels as the text "0" or "1", although the server gave it as a boolean.
        QCOMPARE(sunucu.sonIstek().json()["kural"]["kargo_sistemi"], Json("0"));
        QVERIFY(sunucu.sonIstek().baslikVar("X-Istek-Kimligi"));
        // One notice and one kaydedildi call after three attempts: neither the declined nor the
        // refused save may announce success.
        QCOMPARE(bildirimler, QStringList{QStringLiteral("Kargo kuralları siteye kaydedildi")});
        QCOMPARE(kaydedildi, 1);
        QCOMPARE(d.form().farklar().sayi, 0);
    }

    // A save whose answer is lost is no plain failure: the rules are read back; when the server
    // holds the edit it counts as saved, else the edit stays to be saved again; when the read
    // fails too the outcome is told as unknown, the edit kept.
    void yanitsizKaydetme_data() {
        QTest::addColumn<bool>("yazildi");
        QTest::addColumn<bool>("okunur");
        QTest::addColumn<QString>("hata"); // the error window's title; empty: none
        // Two edits are made, the fee in the rules and one display key, so a form that keeps them
        // counts 2.
        QTest::addColumn<int>("kalan");    // blocks still edited
        QTest::newRow("yazılmış") << true << true << "" << 0;
        QTest::newRow("yazılmamış") << false << true << "Kaydedilmedi" << 2;
        // The server did store the edit here, but the form cannot know that, so both changes
        // remain and the message claims neither outcome.
        QTest::newRow("okunamadı") << true << false << "Sonuç bilinmiyor" << 2;
    }
    void yanitsizKaydetme() {
        QFETCH(bool, yazildi);
        QFETCH(bool, okunur);
        QFETCH(QString, hata);
        QFETCH(int, kalan);
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(kApi)};
        AzIstemci istemci{*auth.client};
        QStringList hatalar, bildirimler;
        int kaydedildi = 0;
        // onay is left unset: this edit does not switch charges off, so the save is not expected
        // to ask anything.
        KgKurallarDenetleyici::Sorular s;
        s.hata = [&](const QString &b, const QString &) {
            hatalar << b;
        };
        s.bildirim = [&](const QString &m) {
            bildirimler << m;
        };
        s.kaydedildi = [&] {
            ++kaydedildi;
        };
        KgKurallarDenetleyici d(istemci, s);
        const QString kurallar = kApi + "/kargo-yonetim/kurallar";
        sunucu.zarfYanitla("GET", kurallar, 200, true, {}, veri());
        QVERIFY(bekle(d.yukle()));
        d.form().ucret = QStringLiteral("89,9");
        d.form().sayac = true;
        // What the server holds when the rules are read back: the old values, or the two edits if
        // the lost request was carried out.
        Json sunucuda = veri();
        if (yazildi) {
            sunucuda["kural"]["kargo_sabit_ucret"] = 89.9;
            sunucuda["gosterim"]["kargo_limit_sepet_sayac"] = true;
        }
        // The connection drops without an answer, which differs from the 422 in the test above:
        // there the server said that it had refused.
        sunucu.yanitla("POST", kApi + "/kargo-yonetim/kurallar-kaydet", Yanit::dusur());
        // Scripted after the first load, so that this answer serves the reading back and not
        // yukle().
        if (okunur)
            sunucu.zarfYanitla("GET", kurallar, 200, true, {}, sunucuda);
        else
            sunucu.yanitla("GET", kurallar, Yanit::dusur());
        QVERIFY(bekle(d.kaydet()));
        QVERIFY(!d.kaydediliyor());
        QCOMPARE(hatalar.join(" / "), hata);
        QCOMPARE(d.form().farklar().sayi, kalan);
        // The edited values stand in all three rows, either confirmed by the server or kept to be
        // saved again.
        QCOMPARE(d.form().ucret, QStringLiteral("89,9"));
        QVERIFY(d.form().sayac);
        // Only a stored edit that could also be read back counts as a save, and the notice goes
        // with it.
        QCOMPARE(kaydedildi, yazildi && okunur ? 1 : 0);
        QCOMPARE(bildirimler.size(), kaydedildi);
        // One POST in each row: the controller reads to find the outcome and does not send the
        // save a second time by itself.
        QCOMPARE(sunucu.istekSayisi("POST", kApi + "/kargo-yonetim/kurallar-kaydet"), 1);
    }

    // A block the server could not read shows no controls and is never sent.
    void okunamayanBlok() {
        KgKurallarFormu f;
        Json v = veri();
        // Two forms of an unreadable block: text where an object belongs, and null. The message
        // for the first comes from "hatalar" under the block's own name.
        v["gosterim"] = "hata";
        v["firmalar"] = nullptr;
        v["hatalar"] = Json{{"gosterim", "zaman aşımı"}};
        f.doldur(v);
        QVERIFY(!f.gosterimVar());
        QCOMPARE(f.blokHatasi("gosterim"), QStringLiteral("zaman aşımı"));
        // An edit to the missing block is ignored, so of the two edits only the fee counts: the
        // total is 1 and the body has no "gosterim".
        f.sayac = true;
        f.ucret = "90";
        QCOMPARE(QString::fromStdString(f.farklar().govde.dump()).contains(u"gosterim"), false);
        QCOMPARE(f.farklar().sayi, 1);
    }

    // Both values must be above 0 and at most 1000, and the parcel's maximum may equal the
    // threshold but not exceed it. So 1000 passes and 1000,5 does not, and the pair 0 and 0 fails
    // on the range although the two are equal. Empty or unreadable text gets the range message
    // too.
    void koliDenetimi_data() {
        QTest::addColumn<QString>("esik");
        QTest::addColumn<QString>("enFazla");
        QTest::addColumn<QString>("hata");
        const QString aralik = QStringLiteral("Koli desileri 0 ile 1000 arasında olmalı.");
        QTest::newRow("üst sınır büyük") << "30"
                                         << "40" << QStringLiteral("Koli üst sınırı eşikten büyük olamaz.");
        QTest::newRow("eşit") << "30"
                              << "30" << QString();
        QTest::newRow("1000") << "1000"
                              << "20,5" << QString();
        QTest::newRow("1000,5") << "1000,5"
                                << "30" << aralik;
        QTest::newRow("sıfır") << "0"
                               << "0" << aralik;
        QTest::newRow("boş") << ""
                             << "10" << aralik;
        QTest::newRow("harf") << "30"
                              << "x" << aralik;
    }
    // An empty text from kyKoliHatasi() means that the pair is accepted.
    void koliDenetimi() {
        QFETCH(QString, esik);
        QFETCH(QString, enFazla);
        QFETCH(QString, hata);
        QCOMPARE(kyKoliHatasi(esik, enFazla), hata);
    }

    // The default desi has the same open lower end: 0 is refused and 2,5 accepted. The rest covers
    // how a parcel value is shown, how it is sent and how the "bol" key is read.
    void koliAyari() {
        const QString aralik = QStringLiteral("Varsayılan desi 0 ile 1000 arasında olmalı.");
        QCOMPARE(kyVarsayilanHatasi("0"), aralik);
        QCOMPARE(kyVarsayilanHatasi("1001"), aralik);
        QCOMPARE(kyVarsayilanHatasi("2,5"), QString());
        // For display a whole number loses its decimals and a dot becomes a comma. Text that is no
        // number is shown as it came, and null gives an empty field.
        QCOMPARE(kyKoliMetni(Json(30.0)), QStringLiteral("30"));
        QCOMPARE(kyKoliMetni(Json("2.5")), QStringLiteral("2,5"));
        QCOMPARE(kyKoliMetni(Json("on")), QStringLiteral("on"));
        QCOMPARE(kyKoliMetni(Json()), QString());
        // The body carries what was read, not the text typed: "1.000" is a thousand there too.
        QCOMPARE(kyKoliGovdeMetni(QStringLiteral(" 2,5 ")), QStringLiteral("2.5"));
        QCOMPARE(kyKoliGovdeMetni(QStringLiteral("1.000")), QStringLiteral("1000"));
        QCOMPARE(kyKoliGovdeMetni(QStringLiteral("30")), QStringLiteral("30"));
        QVERIFY(kyKoliAcik(Json{{"bol", "1"}}));
        QVERIFY(!kyKoliAcik(Json{{"bol", false}}));
        // Supported and switched on are separate questions: a "bol" of false is supported but off,
        // while a null or missing key means that the setting is not supported.
        QVERIFY(kyKoliDestekli(Json{{"bol", false}}));
        QVERIFY(!kyKoliDestekli(Json{{"bol", nullptr}}));
        QVERIFY(!kyKoliDestekli(Json::object()));
    }
};

} // namespace tst_kargo_yonetim_kurallar

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_kargo_yonetim_kurallar::TstKargoYonetimKurallar)
#include "tst_kargo_yonetim_kurallar.moc"

// The reservation book's records, texts and client, the one write flow with its kept request id,
// and the stand-in's book under dropped and failed answers.
#include "app/ekranlar/kafe/kafe_hata.h"
#include "app/ekranlar/kafe/kafe_istemci.h"
#include "app/ekranlar/kafe/kafe_rez_istemci.h"
#include "app/ekranlar/kafe/kafe_rez_metin.h"
#include "app/ekranlar/kafe/kafe_rez_yaz.h"
#include "app/ekranlar/kafe/kafe_rezervasyon.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kafe_rezervasyon {

namespace {

// Both the scripted server's base URL and the request paths in Ortam::yol are built from this
// prefix, so an answer set for a path meets the request the client sends.
const QString kApi = QStringLiteral("/api/mobile");

// Makes a refusal as the client would throw it, without a server. The kind stays conflict whatever
// the status, so rows that use it differ only in status, code and data. "Sunucu metni." is the
// text a row expects back when no text of the app's own applies.
KafeHata hata(int durum, const char *kod, Json veri = Json::object()) {
    return KafeHata(QStringLiteral("Sunucu metni."), durum, ApiErrorKind::conflict, std::move(veri),
                    QString::fromLatin1(kod));
}

// The order of the members matters: auth takes its address from sunucu, and istemci takes the
// client that auth holds. Members are built from top to bottom and destroyed in reverse, so the
// reservation client goes before the session it uses, and the session before the server.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    KafeRezervasyonIstemci istemci{*auth.client};
    QWidget pencere;

    // "rezervasyon" becomes "/api/mobile/kafe/rezervasyon", the full path under which answers are
    // set and requests are counted.
    QString yol(const QString &alt) const { return kApi + QStringLiteral("/kafe/") + alt; }
};

// Only the name varies between calls, so two calls with the same name give equal bodies and
// another name gives a changed one. Phone and note stay at their defaults.
KafeRezGovde govde(QString ad = QStringLiteral("Ayşe")) {
    return KafeRezGovde{.ad = std::move(ad),
                        .tarih = QStringLiteral("2030-05-01"),
                        .saat = QStringLiteral("19:00"),
                        .kisi = 4,
                        .masaId = 3};
}

// One save through the write flow, as the form makes it: its answer or its refusal text.
QCoro::Task<QString> kaydet(KafeRezervasyonIstemci *istemci, QWidget *pencere, KafeRezGovde g,
                            KafeRezYazimHafizasi *hafiza, KafeRezYazAyari ayar) {
    // The flow may call this more than once, for a retry or a forced send, and passes the id and
    // the force flag for each. It keeps its own copy of g and stays in this coroutine's frame
    // until the awaited save ends.
    std::function<QCoro::Task<KafeRezYazmaSonucu>(QString, bool)> eylem = [istemci, g](QString id,
                                                                                       bool zorla) {
        return istemci->olustur(g, std::move(id), zorla);
    };
    // The body the flow compares with the one in hafiza to decide whether a kept id still fits. It
    // is built with the force flag off, so a plain and a forced save of the same form give the
    // same value here.
    const std::optional<Json> beden(g.json(true, false));
    // Left empty on purpose of the call: the flow has to run without a busy callback.
    const std::function<void(bool)> mesgul;
    try {
        // Three endings are told apart: a value gives "kaydedildi" with the id, an empty optional
        // means the user gave up, and a KafeHata becomes its text below. Other exceptions pass
        // through to the test.
        const std::optional<KafeRezYazmaSonucu> s =
            co_await kfRezYaz<KafeRezYazmaSonucu>(pencere, eylem, mesgul, hafiza, beden, ayar);
        co_return s ? QStringLiteral("kaydedildi %1").arg(s->rezervasyon.id) : QStringLiteral("vazgeçildi");
    } catch (const KafeHata &h) {
        // Goes through the same text function that hataMetni covers, so a refusal with a known
        // code comes back in the app's words, while the uncertain text comes back unchanged.
        co_return kfRezHataMetni(h);
    }
}

// Stands for the user's answer to a question. Because the co_return is here, the lambdas that call
// it are plain functions: their counters go up during the call itself and no captured variable is
// needed once the task runs.
QCoro::Task<bool> cevap(bool evet) {
    co_return evet;
}

// Names a reservation with an id, which is what makes an answer count as a success; saves answered
// with it end as "kaydedildi 7".
const Json kKayit = Json{{"rezervasyon", {{"id", 7}, {"ad", "Ayşe"}, {"durum", "onaylandi"}}}};

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the table for the slot of
// the same name, which then runs once per row.
class TstKafeRezervasyon : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void saatNormalle_data() {
        QTest::addColumn<QString>("girdi");
        QTest::addColumn<QString>("beklenen"); // empty: none
        QTest::newRow("19,30") << "19,30"
                               << "19:30";
        QTest::newRow("19.30") << "19.30"
                               << "19:30";
        // Without a separator the last two digits are the minutes: 930 splits into 9 and 30, and
        // the hour is padded to 09. A lone 7 is an hour, and five digits are refused.
        QTest::newRow("930") << "930"
                             << "09:30";
        QTest::newRow("7") << " 7 "
                           << "07:00";
        QTest::newRow("9:5") << "9:5"
                             << "09:05";
        // The hour ends at 23 and the minute at 59, so 24:00 and 12:60 give no value instead of
        // rolling over into the next hour or day.
        QTest::newRow("24:00") << "24:00"
                               << "";
        QTest::newRow("12:60") << "12:60"
                               << "";
        QTest::newRow("12345") << "12345"
                               << "";
        QTest::newRow("boş") << ""
                             << "";
    }
    void saatNormalle() {
        QFETCH(QString, girdi);
        QFETCH(QString, beklenen);
        // A refused input becomes a null QString here, which compares equal to the empty expected
        // text.
        QCOMPARE(kfSaatNormalle(girdi).value_or(QString()), beklenen);
    }

    void saatDakika() {
        // Stricter than kfSaatNormalle, which turns the same "9:5" into 09:05: here both parts
        // need two digits. Seconds are accepted and dropped, so 19:30:00 is 19 * 60 + 30 = 1170.
        QCOMPARE(kfSaatDakika(QStringLiteral("9:5")), std::nullopt);
        QCOMPARE(kfSaatDakika(QStringLiteral("19:30:00")), std::optional(1170));
        // Minutes past midnight wrap: 1500 - 1440 = 60, which is 01:00.
        QCOMPARE(kfDakikaSaat(1500), QStringLiteral("01:00"));
        QCOMPARE(kfRezGunUzun(QStringLiteral("2025-03-05")), QStringLiteral("5 Mart Çarşamba"));
        // Text that is no date is handed back as it came, so a label never turns out empty because
        // of it.
        QCOMPARE(kfRezGunUzun(QStringLiteral("yarın")), QStringLiteral("yarın"));
        QCOMPARE(kfRezGunKisa(QDate(2025, 8, 12)), QStringLiteral("12 Ağu"));
        // A day beyond the month's end rolls over: January has 31 days, so the 32nd is read as 1
        // February.
        QCOMPARE(kfRezGunOku(QStringLiteral("2025-01-32")), std::optional(QDate(2025, 2, 1)));
    }

    // The body: an edit always names its table (0 for none) and then its hall; a new one only
    // what it has, with its status.
    void govdeJson_data() {
        QTest::addColumn<bool>("yeni");
        QTest::addColumn<qint64>("masa");
        QTest::addColumn<QString>("beklenen");
        // The zeros are sent explicitly, so an edit can take a reservation off its table. A new
        // record leaves both keys out instead, and with a table it sends masa_id without salon_id.
        QTest::newRow("düzenleme, masasız")
            << false << qint64(0)
            << R"({"ad":"Ayşe","telefon":"0532","tarih":"2030-05-01","saat":"19:00","kisi":2,"masa_id":0,"salon_id":0,"not":"Doğum günü"})";
        QTest::newRow("yeni, masasız")
            << true << qint64(0)
            << R"({"ad":"Ayşe","telefon":"0532","tarih":"2030-05-01","saat":"19:00","kisi":2,"not":"Doğum günü","durum":"onaylandi","zorla":1})";
        QTest::newRow("yeni, masalı")
            << true << qint64(3)
            << R"({"ad":"Ayşe","telefon":"0532","tarih":"2030-05-01","saat":"19:00","kisi":2,"masa_id":3,"not":"Doğum günü","durum":"onaylandi","zorla":1})";
    }
    void govdeJson() {
        QFETCH(bool, yeni);
        QFETCH(qint64, masa);
        QFETCH(QString, beklenen);
        const KafeRezGovde g{.ad = QStringLiteral(" Ayşe "),
                             .telefon = QStringLiteral("0532 "),
                             .tarih = QStringLiteral("2030-05-01"),
                             .saat = QStringLiteral("19:00"),
                             .masaId = masa,
                             .not_ = QStringLiteral(" Doğum günü")};
        // The second argument is the force flag, so "zorla":1 appears in the rows for a new record
        // only. The dumped text is compared, so the order of the keys counts too. It also covers
        // trimming and the default of 2 people, as kisi is not set above.
        QCOMPARE(QString::fromStdString(g.json(yeni, yeni).dump()), beklenen);
    }

    void kayitOkuma() {
        // A loosely written record: an English status name and an upper-case one are understood,
        // an unknown name and a number in the list of moves are skipped, and a table with id 0
        // counts as no table.
        const KafeRezervasyon r = KafeRezervasyon::json(Json::parse(
            R"({"id":4,"durum":"confirmed","gecisler":["GELDI","uçtu",5,"iptal"],"masa":{"id":0,"ad":"X"}})"));
        QCOMPARE(r.durum, KafeRezDurum::onaylandi);
        // The record has no "aktif" key, so the value follows from the status. An explicit null,
        // tested below, reads as false even though bekliyor is an open status.
        QVERIFY(r.aktif);
        QCOMPARE(r.gecisler, (QList<KafeRezDurum>{KafeRezDurum::geldi, KafeRezDurum::iptal}));
        QVERIFY(!r.masa);
        QCOMPARE(r.kisi, 1);
        QVERIFY(!KafeRezervasyon::json(Json::parse(R"({"id":4,"durum":"bekliyor","aktif":null})")).aktif);
        // Only moves listed in the record's "gecisler" are allowed; this one holds geldi and
        // iptal.
        QVERIFY(!r.gecebilir(KafeRezDurum::bekliyor));
        // The target comes first and the current status second. The same move to bekliyor is named
        // differently when it starts from a cancelled reservation.
        QCOMPARE(kafeRezEylemAdi(KafeRezDurum::bekliyor, KafeRezDurum::onaylandi),
                 QStringLiteral("Beklemeye al"));
        QCOMPARE(kafeRezEylemAdi(KafeRezDurum::bekliyor, KafeRezDurum::iptal), QStringLiteral("Geri al"));
    }

    void arama_data() {
        QTest::addColumn<QString>("sorgu");
        QTest::addColumn<bool>("eslesir");
        QTest::newRow("0212") << "0212" << true;
        QTest::newRow("555 12") << "555 12" << true;
        // The number does contain 12, but two digits are too few to search phones with; otherwise
        // short input would match a large part of the book.
        QTest::newRow("12 iki hane") << "12" << false;
        // No digits are left after the plus sign, and an empty string is contained in every
        // number, so it must be refused before the phone is compared.
        QTest::newRow("yalnız +") << "+" << false;
        QTest::newRow("boşluklar") << "   " << true;
        QTest::newRow("ad, katlanmış") << "sEVGI" << true;
        QTest::newRow("masa adı") << "bahçe 4" << true;
    }
    void arama() {
        QFETCH(QString, sorgu);
        QFETCH(bool, eslesir);
        KafeRezervasyon r{.id = 1, .ad = QStringLiteral("Sevgi Öz")};
        r.telefon = QStringLiteral("(0212) 555 12 34");
        r.masa = KafeRezMasa{4, QStringLiteral("Bahçe 4")};
        QCOMPARE(r.aramaEslesir(sorgu), eslesir);
    }

    void zorlanabilir_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("gecilir"); // "": key missing
        QTest::addColumn<bool>("beklenen");
        // With no word from the server the code alone decides. An explicit false wins over the
        // code, and the code counts only together with status 409.
        QTest::newRow("çakışma, anahtar yok") << 409 << "REZERVASYON_CAKISMA"
                                              << "" << true;
        QTest::newRow("çakışma, false") << 409 << "REZERVASYON_CAKISMA"
                                        << "false" << false;
        QTest::newRow("kapasite, true") << 409 << "KAPASITE_ASIMI"
                                        << "true" << true;
        QTest::newRow("422 kapasite") << 422 << "KAPASITE_ASIMI"
                                      << "" << false;
        QTest::newRow("masa dolu") << 409 << "MASA_DOLU"
                                   << "" << false;
    }
    void zorlanabilir() {
        QFETCH(int, durum);
        QFETCH(QString, kod);
        QFETCH(QString, gecilir);
        QFETCH(bool, beklenen);
        Json veri = Json::object();
        // Three cases from one text column: an empty text leaves the key out, "true" sets true,
        // and any other text sets false.
        if (!gecilir.isEmpty())
            veri["zorla_ile_gecilir"] = gecilir == u"true";
        // The byte array from toLatin1 lives until the end of this full expression, and hata
        // copies the text into a QString before that, so the pointer stays valid while it is used.
        QCOMPARE(kfRezZorlanabilir(hata(durum, kod.toLatin1().constData(), veri)), beklenen);
    }

    void hataMetni_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("veri");
        QTest::addColumn<QString>("metin");
        const auto satir = [](const char *ad, int durum, const char *kod, const char *veri,
                              const char *metin) {
            QTest::newRow(ad) << durum << QString::fromLatin1(kod) << QString::fromUtf8(veri)
                              << QString::fromUtf8(metin);
        };
        satir("401", 401, "KAFE_YETKI", "{}", "Sunucu metni.");
        // The same code with 401 keeps the server's text: there the session is the problem, not
        // the waiter permission this text asks for.
        satir("garson yetkisi", 403, "KAFE_YETKI", "{}",
              "Rezervasyon kaydetmek ve durumunu değiştirmek için garson yetkisi (zelpa_kafem.waiter) "
              "gerekir. Yalnız "
              "kasa yetkisi bu işlemi açmaz; yöneticinizden garson yetkisi isteyin.");
        satir(
            "bugün değil, tarihli", 409, "TARIH_BUGUN_DEGIL", R"({"tarih":"2025-03-05"})",
            "\"Geldi\" ve masa açma yalnız rezervasyon gününde yapılabilir (rezervasyon: 5 Mart Çarşamba).");
        // Without a date in the data the text falls back to a general one. The lower-case code
        // shows that letter case does not matter.
        satir("bugün değil", 409, "tarih_bugun_degil", "{}",
              "Bu işlem yalnız rezervasyon gününde yapılabilir.");
        satir("saati gelmedi", 409, "SAATI_GELMEDI", R"({"saat":"21:00"})",
              "Rezervasyon saati (21:00) henüz gelmedi; \"Gelmedi\" işaretlenemez. Misafir gelmeyecekse "
              "rezervasyonu iptal edin.");
        satir("geçersiz geçiş", 409, "GECERSIZ_GECIS", R"({"durum":"geldi"})",
              "Rezervasyon şu an \"Geldi\" durumunda; bu işlem yapılamaz. Liste yenilendi.");
        satir("geçersiz geçiş, bilinmeyen", 409, "GECERSIZ_GECIS", R"({"durum":"uçtu"})",
              "Rezervasyon şu an farklı bir durumda; bu işlem yapılamaz. Liste yenilendi.");
        satir("kapalı", 409, "REZERVASYON_KAPALI", R"({"durum":"iptal"})",
              "Rezervasyon artık aktif değil (\"İptal\"); değiştirilemez. Liste yenilendi.");
        satir("yok", 404, "REZERVASYON_YOK", "{}",
              "Rezervasyon bulunamadı (başka bir cihazda değişmiş olabilir). Liste yenilendi.");
        // The code is empty here, so the reason in the data takes its place.
        satir("masa dolu, sebep", 409, "", R"({"sebep":"masa_dolu"})",
              "Masa dolu: açık bir adisyon var. Başka bir masa seçin ya da önce o adisyonu kapatın.");
        satir("masa yok", 422, "MASA_YOK", "{}",
              "Seçilen masa bulunamadı ya da pasif. Başka bir masa seçin.");
        satir("salon yok", 422, "SALON_YOK", "{}", "Seçilen salon bulunamadı ya da pasif.");
        satir("masa gerekli", 422, "MASA_GEREKLI", "{}", "Rezervasyonda masa yok; açılacak masayı seçin.");
        satir("masa salon uyumsuz", 422, "MASA_SALON_UYUMSUZ", "{}", "Seçilen masa bu salonda değil.");
        satir("geçmiş tarih", 422, "GECMIS_TARIH", "{}",
              "Geçmiş bir tarih/saate rezervasyon yazılamaz (30 dakikadan eski).");
        satir("tarih uzak", 422, "TARIH_UZAK", "{}", "Rezervasyon en çok 1 yıl sonrası için yazılabilir.");
        satir("tarih geçersiz", 422, "TARIH_GECERSIZ", "{}", "Tarih geçersiz.");
        satir("saat geçersiz", 422, "SAAT_GECERSIZ", "{}", "Saat SS:DD biçiminde olmalı (ör. 19:30).");
        satir("aralık uzun", 422, "ARALIK_UZUN", "{}", "Tarih aralığı en çok 62 gün olabilir.");
        satir("durum değişti", 409, "DURUM_DEGISTI", "{}",
              "Rezervasyon bu sırada başka bir cihazda değişti; hiçbir şey kaydedilmedi. Liste yenilendi, "
              "tekrar "
              "deneyin.");
        satir("kapasite", 409, "KAPASITE_ASIMI", R"({"kisi":6,"kapasite":4})",
              "Kişi sayısı (6) masa kapasitesini (4) aşıyor.");
        // Without "aralik_dk" the text says 120 minutes, and without a list of clashes it names
        // none.
        satir("çakışma, boş", 409, "REZERVASYON_CAKISMA", "{}",
              "Bu masada 120 dakika içinde başka bir rezervasyon var.");
        satir(
            "çakışma, dolu", 409, "REZERVASYON_CAKISMA",
            R"({"aralik_dk":90,"cakisanlar":[{"saat":"19:00","ad":"Ayşe","kisi":4},{"saat":"20:00","ad":"Can"}]})",
            "Bu masada 90 dakika içinde başka rezervasyon var: 19:00 Ayşe (4 kişi), 20:00 Can (0 kişi).");
        // Field texts are joined with a space and blank ones are skipped, so the phone leaves no
        // gap. When no text is left, as in the next row, the server's message stands.
        satir("doğrulama", 422, "DOGRULAMA",
              R"({"errors":{"ad":"Ad gerekli.","telefon":" ","saat":"Saat yok."}})", "Ad gerekli. Saat yok.");
        satir("doğrulama, boş", 422, "DOGRULAMA", R"({"errors":{}})", "Sunucu metni.");
        satir("bilinmeyen", 500, "BASKA", "{}", "Sunucu metni.");
    }
    void hataMetni() {
        QFETCH(int, durum);
        QFETCH(QString, kod);
        QFETCH(QString, veri);
        QFETCH(QString, metin);
        QCOMPARE(kfRezHataMetni(hata(durum, kod.toLatin1().constData(), Json::parse(veri.toStdString()))),
                 metin);
    }

    void alanHatalari() {
        const auto l = kfRezAlanHatalari(std::make_exception_ptr(
            hata(422, "DOGRULAMA", Json::parse(R"({"errors":{"saat":" Saat yok ","ad":null}})"))));
        // Fields keep the order in which the server sent them, saat before ad. A null text still
        // yields an entry, with an empty text, so the field can be marked.
        QCOMPARE(l, (QList<std::pair<QString, QString>>{{"saat", "Saat yok"}, {"ad", ""}}));
        QVERIFY(kfRezAlanHatalari(std::make_exception_ptr(std::runtime_error("x"))).isEmpty());
        // A field's texts as a list: the first that says something stands under the field.
        QCOMPARE(kfRezAlanHatalari(std::make_exception_ptr(
                     hata(422, "DOGRULAMA",
                          Json::parse(R"({"errors":{"kisi":["", " Kişi sayısı 1-500 olmalı. "]}})")))),
                 (QList<std::pair<QString, QString>>{{"kisi", "Kişi sayısı 1-500 olmalı."}}));
    }

    // A day sends "tarih" alone; "tumu" sends no status; a blank search nothing.
    void listeSorgusu() {
        Ortam o;
        // Loose types are read as meant: the count "3" as a number, 1 as true and the number 12 as
        // text.
        o.sunucu.zarfYanitla("GET", o.yol(QStringLiteral("rezervasyonlar")), 200, true, {},
                             Json{{"sayac", {{"geldi", "3"}}}, {"kesildi", 1}, {"rev", 12}});
        const KafeRezListe l =
            bekle(o.istemci.liste(QStringLiteral("2030-05-01"), QStringLiteral("2030-05-07"),
                                  QStringLiteral("2030-05-02"), QStringLiteral("  ")));
        const AlinanIstek i = o.sunucu.sonIstek();
        QCOMPARE(i.sorgu.toString(), QStringLiteral("tarih=2030-05-02"));
        // The answer counts only one status, yet the map holds all five, with zero for the rest,
        // so the total is still 3.
        QCOMPARE(l.sayac.size(), 5);
        QCOMPARE(l.sayac.value(KafeRezDurum::geldi), 3);
        QCOMPARE(l.toplam(), 3);
        QVERIFY(l.kesildi);
        QCOMPARE(l.rev, QStringLiteral("12"));
        bekle(o.istemci.liste(QStringLiteral("2030-05-01"), {}, {}, {}, QStringLiteral("aktif")));
        QCOMPARE(o.sunucu.sonIstek().sorgu.toString(), QStringLiteral("baslangic=2030-05-01&durum=aktif"));
    }

    // A create whose answer names no reservation is uncertain, never a success.
    void kimliksizYanit() {
        Ortam o;
        o.sunucu.zarfYanitla("POST", o.yol(QStringLiteral("rezervasyon")), 200, true, {},
                             Json{{"rezervasyon", Json::object()}});
        // No pause before the automatic retry, so the test does not wait for it.
        KafeRezYazAyari ayar{.gecikme = std::chrono::milliseconds(0)};
        int soruldu = 0;
        ayar.belirsizSor = [&soruldu](QWidget *) -> QCoro::Task<bool> {
            ++soruldu;
            // Answers the question with no, so the flow sends nothing further and the save ends
            // with the uncertain text.
            return cevap(false);
        };
        const QString s = bekle(kaydet(&o.istemci, &o.pencere, govde(), nullptr, ayar));
        QCOMPARE(s, KafeHata::kBelirsiz);
        QCOMPARE(soruldu, 1);
        QCOMPARE(o.sunucu.istekSayisi("POST", o.yol(QStringLiteral("rezervasyon"))),
                 2); // one automatic retry
        const QList<AlinanIstek> l = o.sunucu.istekler("POST", o.yol(QStringLiteral("rezervasyon")));
        // The retry repeats the id, which lets the server recognise a write that has already
        // landed.
        QCOMPARE(l.at(0).baslik("X-Istek-Kimligi"), l.at(1).baslik("X-Istek-Kimligi"));
    }

    // After "Listeyi yenile" the form stays open; saving the same body again goes under the same
    // id and force flag, a changed body under a new one.
    void belirsizSonrasiAyniKimlik() {
        Ortam o;
        // The two drops are used up by the first save, its send and its automatic retry. The third
        // answer is for the second save, so the requests are 0 and 1 for the first, 2 for the
        // second and 3 for the changed body.
        o.sunucu.yanitla("POST", o.yol(QStringLiteral("rezervasyon")),
                         QList<Yanit>{Yanit::dusur(), Yanit::dusur(), Yanit::zarf(200, true, {}, kKayit)});
        KafeRezYazAyari ayar{.gecikme = std::chrono::milliseconds(0)};
        ayar.belirsizSor = [](QWidget *) -> QCoro::Task<bool> {
            return cevap(false);
        };
        // Declared outside the saves because the id has to outlive the first one; the form would
        // hold it for as long as it is open.
        KafeRezYazimHafizasi hafiza;
        QCOMPARE(bekle(kaydet(&o.istemci, &o.pencere, govde(), &hafiza, ayar)), KafeHata::kBelirsiz);
        QCOMPARE(bekle(kaydet(&o.istemci, &o.pencere, govde(), &hafiza, ayar)),
                 QStringLiteral("kaydedildi 7"));
        o.sunucu.zarfYanitla("POST", o.yol(QStringLiteral("rezervasyon")), 200, true, {}, kKayit);
        QCOMPARE(bekle(kaydet(&o.istemci, &o.pencere, govde(QStringLiteral("Ayşe Y.")), &hafiza, ayar)),
                 QStringLiteral("kaydedildi 7"));
        const QList<AlinanIstek> l = o.sunucu.istekler("POST", o.yol(QStringLiteral("rezervasyon")));
        QCOMPARE(l.size(), 4);
        QCOMPARE(l.at(2).baslik("X-Istek-Kimligi"), l.at(0).baslik("X-Istek-Kimligi"));
        QVERIFY(l.at(3).baslik("X-Istek-Kimligi") != l.at(0).baslik("X-Istek-Kimligi"));
    }

    // A forced save that is refused again is shown, not asked a second time; forcing took a new id.
    void zorlamaBirKez() {
        Ortam o;
        // The envelope's code sits next to "data".
        o.sunucu.jsonYanitla("POST", o.yol(QStringLiteral("rezervasyon")), 409,
                             Json{{"success", false},
                                  {"message", "Kapasite."},
                                  {"code", "KAPASITE_ASIMI"},
                                  {"data", {{"kisi", 6}, {"kapasite", 4}}}});
        KafeRezYazAyari ayar{.gecikme = std::chrono::milliseconds(0)};
        int soruldu = 0;
        ayar.zorlaSor = [&soruldu](QWidget *, KafeHata) -> QCoro::Task<bool> {
            ++soruldu;
            return cevap(true);
        };
        // The 6 and 4 in the text come from "data", so both the code beside it and the data within
        // it must reach the error.
        QCOMPARE(bekle(kaydet(&o.istemci, &o.pencere, govde(), nullptr, ayar)),
                 QStringLiteral("Kişi sayısı (6) masa kapasitesini (4) aşıyor."));
        QCOMPARE(soruldu, 1);
        const QList<AlinanIstek> l = o.sunucu.istekler("POST", o.yol(QStringLiteral("rezervasyon")));
        // A 409 is a definite refusal and gets no automatic retry, so there is just the plain send
        // and the forced one.
        QCOMPARE(l.size(), 2);
        QVERIFY(!l.at(0).json().contains("zorla"));
        QCOMPARE(l.at(1).json().value("zorla", 0), 1);
        QVERIFY(l.at(0).baslik("X-Istek-Kimligi") != l.at(1).baslik("X-Istek-Kimligi"));
    }

    // The stand-in's book under answers dropped after the write, 5xx after the commit and delays:
    // each create, status move and table opening retried as the screen allows lands once.
    void hataDongusu() {
        DemoOturumu d;
        QVERIFY(d.kur(21));
        KafeRezervasyonIstemci istemci(*d.auth->client);
        KafeIstemci kafe(*d.auth->client);
        QWidget pencere;
        const auto ayarla = [&](Json govde) {
            HttpIstek istek{.yontem = QByteArrayLiteral("POST"),
                            .yol = d.sunucu.adres().toString() + QStringLiteral("/_demo/ayar"),
                            .govde = std::move(govde)};
            const std::optional<HttpYanit> y = sinirliBekle(d.auth->client->gonder(std::move(istek)), 5000);
            return y && y->durum == 200;
        };
        KafeRezYazAyari ayar{.gecikme = std::chrono::milliseconds(0)};
        ayar.belirsizSor = [](QWidget *) -> QCoro::Task<bool> {
            // Yes means trying again, unlike in the tests above, so an uncertain write is followed
            // through until it is settled.
            return cevap(true);
        };
        const QString bugun = kfRezGun(QDate::currentDate());
        const int once = bekle(istemci.liste({}, {}, bugun)).rezervasyonlar.size();
        const QList<Json> arizalar = {Json{{"yaz_ve_dusur", true}}, Json{{"yaz_ve_hata", 502}},
                                      Json{{"gecikme_ms", 300}}};
        int olusan = 0;
        for (const Json &ariza : arizalar) {
            Json a = ariza;
            a["yol_oneki"] = "/kafe/rezervasyon";
            a["kalan"] = 1;
            QVERIFY(ayarla(a));
            // The running number makes the names distinct, and "Deneme 0" is looked up later.
            // 23:50 is never far in the past: even at 23:59 it is 9 minutes old, within the 30
            // minutes that the GECMIS_TARIH text allows. No table is set, so the equal times
            // cannot clash over one.
            KafeRezGovde g{.ad = QStringLiteral("Deneme %1").arg(olusan),
                           .tarih = bugun,
                           .saat = QStringLiteral("23:50"),
                           .kisi = 2};
            const QString s = bekle(kaydet(&istemci, &pencere, g, nullptr, ayar));
            QVERIFY2(s.startsWith(u"kaydedildi"), qPrintable(s));
            ++olusan;
        }
        const KafeRezListe sonra = bekle(istemci.liste({}, {}, bugun));
        // A retry that wrote a second record would make this larger than the three saves account
        // for.
        QCOMPARE(sonra.rezervasyonlar.size(), once + olusan);

        // A status move and a table opening under a dropped answer: one move, one ticket.
        KafeRezervasyon hedef;
        // The saves return only text, so the record is found again by name; the id check after the
        // loop fails if it is not there.
        for (const KafeRezervasyon &r : sonra.rezervasyonlar)
            if (r.ad == u"Deneme 0")
                hedef = r;
        QVERIFY(hedef.id > 0);
        QVERIFY(ayarla(Json{{"yaz_ve_hata", 503}, {"yol_oneki", "/kafe/rezervasyon"}, {"kalan", 1}}));
        std::function<QCoro::Task<KafeRezYazmaSonucu>(QString, bool)> durum = [&istemci, &hedef](QString id,
                                                                                                 bool z) {
            return istemci.durum(hedef.id, KafeRezDurum::bekliyor, std::move(id), z);
        };
        // No memory and no body are passed: a single call keeps its id for its own retries, and
        // memory is needed only across separate saves.
        const auto d1 = bekle(kfRezYaz<KafeRezYazmaSonucu>(&pencere, durum, {}, nullptr, std::nullopt, ayar));
        QVERIFY(d1);
        QCOMPARE(d1->rezervasyon.durum, KafeRezDurum::bekliyor);
        QVERIFY(ayarla(Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/kafe/rezervasyon"}, {"kalan", 1}}));
        // The force flag is unnamed and unused, as masaAc takes none. Capturing by reference is
        // fine because bekle waits for the result while hedef and istemci are still in scope.
        std::function<QCoro::Task<KafeRezMasaAcSonucu>(QString, bool)> ac = [&istemci, &hedef](QString id,
                                                                                               bool) {
            return istemci.masaAc(hedef.id, std::move(id), 11);
        };
        const auto a = bekle(kfRezYaz<KafeRezMasaAcSonucu>(&pencere, ac, {}, nullptr, std::nullopt, ayar));
        QVERIFY(a);
        QCOMPARE(a->adisyon.masaId, qint64(11));
        int bilet = 0;
        for (const KafeSalon &s : bekle(kafe.salonlar()).salonlar)
            for (const KafeMasa &m : s.masalar)
                if (m.id == 11 && m.adisyon)
                    ++bilet;
        QCOMPARE(bilet, 1);
        // Opening the table also marks the guest as arrived. The earlier list was read before both
        // moves, so exactly one more geldi is expected.
        QCOMPARE(bekle(istemci.liste({}, {}, bugun)).sayac.value(KafeRezDurum::geldi),
                 sonra.sayac.value(KafeRezDurum::geldi) + 1);
    }
};

} // namespace tst_kafe_rezervasyon

#include "tests/destek/test_kaydi.h"
// The class is declared in a .cpp file, so its moc output has to be included after it; without
// that the meta object through which Qt Test finds the slots would not link.
QTEST_MAIN(tst_kafe_rezervasyon::TstKafeRezervasyon)
#include "tst_kafe_rezervasyon.moc"

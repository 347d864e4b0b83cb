// What the cheque form and the status window send: a new record's body, an edit's changed keys
// only, the lock of a record past its first status, the checks, the effect lines, each kind of
// step's body and account; the customer right only from loaded options; and on the scripted
// server the request key of an unchanged form kept across attempts, a new one for a changed form,
// and a refused resend that frees the form with the server's reasons under the fields.
#include "app/ekranlar/finans/cek_senet/cs_form_mantigi.h"
#include "app/ekranlar/finans/cek_senet/cs_istemci.h"
#include "app/ekranlar/finans/cek_senet/cs_pencereleri.h"
#include "app/ekranlar/finans/cek_senet/cs_yazma.h"
#include "app/ekranlar/finans/fin_yazma_penceresi.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/kit/dpx_mini_secim.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/meta_tipleri.h"
#include "tests/destek/yakalanan_hata.h"

#include <QAbstractButton>
#include <QCursor>
#include <QPointer>
#include <QtTest>

#include <qcoro/qcorotimer.h>

using namespace tarvix;
using namespace tarvix::test;
using namespace std::chrono_literals;

namespace tst_cs_form {

namespace {

// Serves both as the base address handed to AuthOrtami and as the prefix of the scripted routes,
// so a route written without it would not match the client's requests.
const QString kApi = QStringLiteral("/api/mobile");
// A fixed "today" keeps the expected bodies constant: the ledger date is 2026-03-10 in each of
// them, and a due date 30 days on is 2026-04-09.
const QDate kBugun(2026, 3, 10);

Json j(const char *m) {
    return Json::parse(m);
}

// Fields left out take the parser's defaults, and many cases rely on them: {"id":1} reads as a
// received record in "portfoyde", and with "yon":"verilen" its status becomes "verildi".
CekSenet kayit(const char *m) {
    return CekSenet::json(j(m));
}

// "{}" stands for options that are loaded but say nothing. That differs from std::nullopt, which
// stands for options not loaded yet.
CsFormSecenekleri secenek(const char *m) {
    return CsFormSecenekleri::json(j(m));
}

// Ignores the wait it is asked for and sleeps 5 ms. Given to the writer through beklemeAyarla, it
// keeps the writer's own waits from slowing the tests.
QCoro::Task<> kisa(std::chrono::milliseconds) {
    co_await QCoro::sleepFor(5ms);
}

} // namespace

// The first slots check plain functions with fixed input; the later ones run a writer, a form or
// the client against a scripted server that each slot builds for itself, so no state passes from
// one slot to the next.
class TstCsForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One set of form values is changed step by step, so the order matters: each check relies on
    // what the earlier lines left in it.
    void yeniGovde() {
        CsFormDegerleri d = CsFormDegerleri::yeni(QStringLiteral("alinan"), kBugun);
        // A fresh form lacks just these two values. The direction comes from the call and the
        // issue date is already filled with today, so neither is reported.
        QCOMPARE(csFormDenetle(d).keys(), (QStringList{"tutar", "vade_tarihi"}));
        d.tutarMetni = QStringLiteral("0,00");
        d.vade = kBugun.addDays(30);
        QCOMPARE(csFormDenetle(d).value("tutar"), QStringLiteral("Tutar sıfırdan büyük olmalı."));
        // A third decimal is rounded to the kuruş, as in every finance amount field (the line under
        // the field shows the rounded amount before the save).
        d.tutarMetni = QStringLiteral("1.250,505");
        // The dot groups thousands and the comma starts the decimals: the text reads as 1250.505
        // and goes out below as 1250.51.
        QVERIFY(!csFormDenetle(d).contains(QStringLiteral("tutar")));
        d.tur = QStringLiteral("senet");
        // The bank is filled in on a note on purpose: the form may keep the text, but the body has
        // to send banka_adi empty.
        d.bankaAdi = QStringLiteral("Akbank");
        d.belgeNo = QStringLiteral(" S-1 ");
        QVERIFY(csFormDenetle(d).isEmpty());
        // Without an account: the ledger date goes, the posting flag does not; a note has no bank.
        Json g = csFormGovdesi(d, std::nullopt, true);
        // Comparing the dumps is stricter than comparing the values: 0 and 0.0 are equal as Json
        // but print differently, so cari_id has to go as a whole number. The document number also
        // loses its outer spaces here.
        QCOMPARE(g.dump(), j(R"({"tur":"senet","yon":"alinan","tutar":1250.51,"vade_tarihi":"2026-04-09",
            "duzenleme_tarihi":"2026-03-10","belge_no":"S-1","banka_adi":"","cari_id":0,"kesideci":"",
            "aciklama":"","islem_tarihi":"2026-03-10"})")
                               .dump());
        // With an account: the customer right, or the user's choice while the right holds.
        d.cariId = 201;
        // Once an account is chosen the key is in the body either way, as an explicit false when
        // nothing is to be posted. Only a form without an account leaves it out.
        QCOMPARE(csFormGovdesi(d, std::nullopt, true)["deftere_isle"], Json(true));
        QCOMPARE(csFormGovdesi(d, std::nullopt, false)["deftere_isle"], Json(false));
        d.defterSecimi = false;
        QCOMPARE(csFormGovdesi(d, std::nullopt, true)["deftere_isle"], Json(false));
        QCOMPARE(
            csFormEtkileri(d, std::nullopt, true).value(0),
            QStringLiteral("Cari deftere işle KAPALI: carinin bakiyesi değişmez (yalnız portföy kaydı)."));
        d.defterSecimi = true;
        // The choice is on again but the right is missing: the choice can switch posting off,
        // never grant it.
        QCOMPARE(csFormGovdesi(d, std::nullopt, false)["deftere_isle"], Json(false));
        QCOMPARE(csFormBasligi(std::nullopt), QStringLiteral("Yeni Çek / Senet"));
    }

    // (record, change) → the edit's body.
    void duzenleGovde_data() {
        // "alan" names the form value to change and "deger" is the text put into it. An empty
        // "alan" leaves the form as it was read, so the body must come out as an empty object.
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("deger");
        QTest::addColumn<Json>("beklenen");
        QTest::newRow("unchanged") << ""
                                   << "" << Json::object();
        QTest::newRow("note only") << "aciklama"
                                   << " yeni not " << j(R"({"aciklama":"yeni not"})");
        // "1.500" reads as 1500, the record's own amount. The comparison is between amounts, not
        // texts, so a different spelling is no change.
        QTest::newRow("same amount written otherwise") << "tutar"
                                                       << "1.500" << Json::object();
        QTest::newRow("amount") << "tutar"
                                << "1.600,10" << j(R"({"tutar":1600.1})");
        QTest::newRow("due date") << "vade"
                                  << "2026-05-01" << j(R"({"vade_tarihi":"2026-05-01"})");
        // A cleared date goes as an empty string. Leaving the key out would look the same as a
        // date nobody touched.
        QTest::newRow("issue date cleared") << "duzenleme"
                                            << "" << j(R"({"duzenleme_tarihi":""})");
        // One change by the user gives two keys: a note has no bank, so the record's "Akbank" now
        // differs from the empty name the form would send.
        QTest::newRow("to a note drops the bank") << "tur"
                                                  << "senet" << j(R"({"tur":"senet","banka_adi":""})");
    }
    void duzenleGovde() {
        QFETCH(QString, alan);
        QFETCH(QString, deger);
        QFETCH(Json, beklenen);
        // The record has a value in nearly every field, so a key sent without a change would show
        // up in the body. Its account is set too, yet no expected body has deftere_isle: an edit
        // does not carry the posting flag.
        const CekSenet k =
            kayit(R"({"id":7,"tutar":1500,"vade_tarihi":"2026-04-01","duzenleme_tarihi":"2026-01-02",
            "belge_no":"C-9","banka_adi":"Akbank","cari_id":201,"cari_adi":"Şahin","kesideci":"Ali","aciklama":""})");
        CsFormDegerleri d = CsFormDegerleri::kayittan(k, kBugun);
        if (alan == u"aciklama")
            d.aciklama = deger;
        else if (alan == u"tutar")
            d.tutarMetni = deger;
        else if (alan == u"vade")
            d.vade = QDate::fromString(deger, Qt::ISODate);
        else if (alan == u"duzenleme")
            d.duzenleme = std::nullopt;
        else if (alan == u"tur")
            d.tur = deger;
        QCOMPARE(csFormGovdesi(d, k, true), beklenen);
    }

    // The lock depends on the direction: "portfoyde" is the first status of a received record and
    // "verildi" that of a given one, and both stay open. Without a record there is nothing to
    // lock.
    void kilit() {
        QVERIFY(!csKilitli(std::nullopt));
        QVERIFY(!csKilitli(kayit(R"({"id":1})")));
        QVERIFY(csKilitli(kayit(R"({"id":1,"durum":"bankada"})")));
        // A muhasebe_modeli of 1 locks the record by itself, even though its status is still the
        // first one.
        QVERIFY(csKilitli(kayit(R"({"id":1,"muhasebe_modeli":1})")));
        QVERIFY(!csKilitli(kayit(R"({"id":1,"yon":"verilen","durum":"verildi"})")));
        const CekSenet k = kayit(R"({"id":1,"durum":"bankada","tutar":5,"belge_no":"N"})");
        CsFormDegerleri d = CsFormDegerleri::kayittan(k, kBugun);
        // A locked record gets a single line that explains the lock, in place of the lines about a
        // changed account or amount.
        QCOMPARE(csFormEtkileri(d, k, true).size(), 1);
        QVERIFY(csFormEtkileri(d, k, true).value(0).startsWith(QStringLiteral("Durumu değişmiş kayıtta")));
        QCOMPARE(csFormBasligi(k), QStringLiteral("Çek Düzenle · N"));
        // On an open record the line appears only for a real difference: 5 against 5 gives none,
        // an unreadable text falls back to 5 and gives none, and 6 against 5 gives the warning.
        const CekSenet acik = kayit(R"({"id":1,"tutar":5})");
        d = CsFormDegerleri::kayittan(acik, kBugun);
        QVERIFY(csFormEtkileri(d, acik, true).isEmpty());
        d.tutarMetni = QStringLiteral("abc"); // unreadable: the record's amount counts
        QVERIFY(csFormEtkileri(d, acik, true).isEmpty());
        d.tutarMetni = QStringLiteral("6");
        QCOMPARE(csFormEtkileri(d, acik, true),
                 QStringList{"Cari ya da tutar değişirse bağlı cari kaydı da buna göre güncellenir."});
    }

    // The customer right comes from loaded options only, and a refusal in this sign-in wins.
    void cariHakki() {
        QVERIFY(!csCariHakki(std::nullopt, false));
        // A missing cari_yetkisi counts as granted and only an explicit false withholds it. Empty
        // options and options not loaded therefore give opposite answers.
        QVERIFY(csCariHakki(secenek("{}"), false));
        QVERIFY(!csCariHakki(secenek("{}"), true));
        QVERIFY(!csCariHakki(secenek(R"({"cari_yetkisi":false})"), false));
        // While the options load an endorsement posts nothing.
        const CekSenet k = kayit(R"({"id":1})");
        const CsGecis ciro = csGecis(k, QStringLiteral("ciro"));
        CsDurumDegerleri d{.islemTarihi = kBugun, .ciroId = 252};
        QCOMPARE(csDurumGovdesi(ciro, k, std::nullopt, d, csCariHakki(std::nullopt, false))["deftere_isle"],
                 Json(false));
    }

    // (step of a record, options, window's choices) → the body.
    void durumGovde_data() {
        QTest::addColumn<Json>("kayit");
        QTest::addColumn<QString>("hedef");
        QTest::addColumn<Json>("secenekler"); // null: not loaded
        QTest::addColumn<qint64>("secilen");  // -1: untouched
        QTest::addColumn<qint64>("ciro");
        QTest::addColumn<bool>("defter");
        QTest::addColumn<Json>("beklenen");
        // Account 4 is the default and 3 is not, so a row can tell whether the record's account,
        // the user's pick or the default was used.
        const Json hesaplar =
            j(R"({"hesaplar":[{"id":3,"ad":"Kasa"},{"id":4,"ad":"Banka","varsayilan":true}]})");
        // The record's account 3 is among the options, so it is proposed ahead of the default 4.
        QTest::newRow("collect: the record's account")
            << j(R"({"id":1,"hesap_id":3})") << "tahsil" << hesaplar << qint64(-1) << qint64(0) << true
            << j(R"({"durum":"tahsil","islem_tarihi":"2026-03-10","deftere_isle":true,"beklenen_durum":"portfoyde",
                     "hesap_id":3})");
        // Account 9 is not among the options, so the record's account cannot be proposed and the
        // default 4 takes its place.
        QTest::newRow("collect: the default")
            << j(R"({"id":1,"hesap_id":9})") << "tahsil" << hesaplar << qint64(-1) << qint64(0) << true
            << j(R"({"durum":"tahsil","islem_tarihi":"2026-03-10","deftere_isle":true,
                     "beklenen_durum":"portfoyde","hesap_id":4})");
        // With no options csCariHakki gives false, yet deftere_isle stays true: the customer right
        // holds back an endorsement, not a collection. No account is known either, so hesap_id is
        // left out.
        QTest::newRow("collect: options not loaded")
            << j(R"({"id":1})") << "tahsil" << Json() << qint64(-1) << qint64(0) << true
            << j(R"({"durum":"tahsil","islem_tarihi":"2026-03-10",
                     "deftere_isle":true,"beklenen_durum":"portfoyde"})");
        // Unlike a collection, this step does not fall back to the default account: 4 is on offer,
        // but hesap_id goes only when the user picks one, as in the next row.
        QTest::newRow("bank left unchosen")
            << j(R"({"id":1})") << "bankada" << hesaplar << qint64(-1) << qint64(0) << true
            << j(R"({"durum":"bankada","islem_tarihi":"2026-03-10",
                     "deftere_isle":true,"beklenen_durum":"portfoyde"})");
        QTest::newRow("bank picked")
            << j(R"({"id":1})") << "bankada" << hesaplar << qint64(4) << qint64(0) << true
            << j(R"({"durum":"bankada","islem_tarihi":"2026-03-10","deftere_isle":true,
                     "beklenen_durum":"portfoyde","hesap_id":4})");
        // These options grant the customer right, so the false comes from the cleared box alone.
        // The supplier is still sent, because the endorsement itself takes place.
        QTest::newRow("endorse, box cleared")
            << j(R"({"id":1})") << "ciro" << hesaplar << qint64(-1) << qint64(252) << false
            << j(R"({"durum":"ciro","islem_tarihi":"2026-03-10",
                     "deftere_isle":false,"beklenen_durum":"portfoyde","ciro_cari_id":252})");
        // A supplier id of 0 means none chosen, and the key is left out rather than sent as 0.
        QTest::newRow("endorse without supplier")
            << j(R"({"id":1})") << "ciro" << hesaplar << qint64(-1) << qint64(0) << true
            << j(R"({"durum":"ciro","islem_tarihi":"2026-03-10","deftere_isle":true,"beklenen_durum":"portfoyde"})");
        // beklenen_durum follows the record's current status, here "bankada". The record's account
        // 4 is not repeated, since this step sends no account.
        QTest::newRow("bounce from the bank")
            << j(R"({"id":1,"durum":"bankada","hesap_id":4})") << "karsiliksiz" << hesaplar << qint64(-1)
            << qint64(0) << true << j(R"({"durum":"karsiliksiz","islem_tarihi":"2026-03-10",
                     "deftere_isle":true,"beklenen_durum":"bankada"})");
        // The picked account 3 wins over the default 4, and the expected status is "verildi",
        // which the parser gives a given record without one.
        QTest::newRow("given paid") << j(R"({"id":1,"yon":"verilen"})") << "odendi" << hesaplar << qint64(3)
                                    << qint64(0) << true
                                    << j(R"({"durum":"odendi","islem_tarihi":"2026-03-10","deftere_isle":true,
                     "beklenen_durum":"verildi","hesap_id":3})");
    }
    void durumGovde() {
        QFETCH(Json, kayit);
        QFETCH(QString, hedef);
        QFETCH(Json, secenekler);
        QFETCH(qint64, secilen);
        QFETCH(qint64, ciro);
        QFETCH(bool, defter);
        QFETCH(Json, beklenen);
        // The fetched "kayit" hides the helper function of the same name inside this slot, so the
        // record is parsed directly.
        const CekSenet k = CekSenet::json(kayit);
        const CsGecis g = csGecis(k, hedef);
        const std::optional<CsFormSecenekleri> s =
            secenekler.is_null() ? std::nullopt : std::optional(CsFormSecenekleri::json(secenekler));
        CsDurumDegerleri d{.islemTarihi = kBugun, .defter = defter, .ciroId = ciro};
        // Set only for a real pick. Left unset, the body chooses the account by the step's own
        // rule, which is what the rows with -1 check.
        if (secilen >= 0)
            d.secilenHesap = secilen;
        QCOMPARE(csDurumGovdesi(g, k, s, d, csCariHakki(s, false)).dump(), beklenen.dump());
        // The extra closing line belongs to an endorsement that has a supplier and a cleared box.
        // In the other cases the window shows exactly the step's own effects.
        if (g.ciroCari && ciro > 0 && !defter)
            QCOMPARE(csDurumEtkileri(g, d).last(), QStringLiteral("Tedarikçinin cari hesabına işlenmez."));
        else
            QCOMPARE(csDurumEtkileri(g, d), g.etkiler);
    }

    // The notice uses the server's message if there is one, then the status in the answer, then
    // the status asked for. An answer of "bankada" to a request for "tahsil" is therefore
    // announced as "Bankada".
    void bildirim() {
        QCOMPARE(csDurumBildirimi({}, QStringLiteral("tahsil")),
                 QStringLiteral("Durum güncellendi: Tahsil Edildi"));
        QCOMPARE(csDurumBildirimi({.durum = QStringLiteral("bankada")}, QStringLiteral("tahsil")),
                 QStringLiteral("Durum güncellendi: Bankada"));
        QCOMPARE(csDurumBildirimi({.mesaj = QStringLiteral("Tamam")}, QStringLiteral("tahsil")),
                 QStringLiteral("Tamam"));
    }

    // A new record's every attempt of an unchanged form carries the same key and id; a changed
    // form, once the first is settled, a new key; an edit and a step carry none.
    void anahtarDenemelerdeAyni() {
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(kApi)};
        auth.kapsayici.koy(std::make_unique<YetkiReddi>());
        // The first three POSTs take these answers in turn: two lost replies, then a success with
        // id 41.
        sunucu.yanitla("POST", kApi + "/finans/cek-senet",
                       QList<Yanit>{Yanit::dusur(), Yanit::dusur(),
                                    Yanit::zarf(200, true, QStringLiteral("Kayıt eklendi"),
                                                j(R"({"kayit":{"id":41}})"))});
        CsYazici yazici(auth.kapsayici, CsYazici::Tur::kayit, 0);
        yazici.akis().beklemeAyarla(kisa);
        CsFormDegerleri d = CsFormDegerleri::yeni(QStringLiteral("alinan"), kBugun);
        d.tutarMetni = QStringLiteral("100");
        d.vade = kBugun;
        // Built once and sent three times. The form's body has no istek_anahtari; the writer adds
        // it, which is why repeated attempts can share one.
        const Json govde = csFormGovdesi(d, std::nullopt, true);
        QCOMPARE(bekle(yazici.gonder(govde)), CsYazici::Sonuc::belirsiz);
        d.tutarMetni = QStringLiteral("150");
        const Json baska = csFormGovdesi(d, std::nullopt, true);
        // The fate of the first body is unknown, so a different one is held back: if the first was
        // stored, this one under a new key would add a second record.
        QCOMPARE(bekle(yazici.gonder(baska)), CsYazici::Sonuc::bekliyor);
        // Nothing went again by itself: each further attempt is the user's.
        QCOMPARE(sunucu.istekler("POST", kApi + "/finans/cek-senet").size(), 1);
        QCOMPARE(bekle(yazici.gonder(govde)), CsYazici::Sonuc::belirsiz);
        QCOMPARE(bekle(yazici.gonder(govde)), CsYazici::Sonuc::kaydedildi);
        QCOMPARE(yazici.sonuc()->id, 41);
        const QList<AlinanIstek> ilk = sunucu.istekler("POST", kApi + "/finans/cek-senet");
        QCOMPARE(ilk.size(), 3);
        for (const AlinanIstek &i : ilk) {
            QCOMPARE(i.json().value("istek_anahtari", ""), ilk[0].json().value("istek_anahtari", ""));
            QCOMPARE(i.baslik("X-Istek-Kimligi"), ilk[0].baslik("X-Istek-Kimligi"));
        }
        // Without this check the loop above would also pass if every key were empty.
        QVERIFY(!ilk[0].json().value("istek_anahtari", "").empty());
        // The success has settled the first body, so the one that was held back before now goes
        // out.
        bekle(yazici.gonder(baska));
        QVERIFY(sunucu.sonIstek().json().value("istek_anahtari", "") !=
                ilk[0].json().value("istek_anahtari", ""));
        QCOMPARE(sunucu.sonIstek().json()["tutar"], Json(150.0));

        sunucu.zarfYanitla("POST", kApi + "/finans/cek-senet/41", 200, true, QString(), Json::object());
        CsYazici duzenleme(auth.kapsayici, CsYazici::Tur::kayit, 41);
        QCOMPARE(bekle(duzenleme.gonder(Json{{"aciklama", "x"}})), CsYazici::Sonuc::kaydedildi);
        // The edit is addressed by the record's id in the path and its body has no key, but the
        // request id header is still sent.
        QVERIFY(!sunucu.sonIstek().json().contains("istek_anahtari"));
        QVERIFY(!sunucu.sonIstek().baslik("X-Istek-Kimligi").isEmpty());

        // A step refused because the record moved on: a clear refusal, not an open write.
        sunucu.yanitla("POST", kApi + "/finans/cek-senet/41/durum",
                       Yanit::zarf(409, false,
                                   QStringLiteral("Kayıt bu arada değişti; şimdiki durumu: Tahsil Edildi."),
                                   j(R"({"durum":"tahsil"})")));
        CsYazici adim(auth.kapsayici, CsYazici::Tur::durum, 41);
        QCOMPARE(bekle(adim.gonder(j(R"({"durum":"tahsil","beklenen_durum":"portfoyde"})"))),
                 CsYazici::Sonuc::reddedildi);
        QVERIFY(adim.hataMetni().contains(QStringLiteral("Tahsil Edildi")));
        QVERIFY(!adim.belirsiz());
    }

    // A refusal answering the resend of an open record proves nothing was stored: the form drops
    // its open band, the server's reasons stand under their fields, and the corrected form goes
    // under a new id instead of being held back as "uncertain" for ever.
    void yenidenGonderReddiFormuSerbestBirakir_data() {
        // Both codes run the whole scenario, because either one has to settle the open write in
        // the same way.
        QTest::addColumn<int>("kod");
        QTest::newRow("422") << 422;
        QTest::newRow("400") << 400;
    }
    void yenidenGonderReddiFormuSerbestBirakir() {
        QFETCH(int, kod);
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(kApi)};
        auth.kapsayici.koy(std::make_unique<YetkiReddi>());
        sunucu.zarfYanitla("GET", kApi + "/finans/cek-senet/form-secenekleri", 200, true, QString(),
                           Json::object());
        const QString yol = kApi + "/finans/cek-senet";
        // The order drives the test: the lost reply leaves the write open, the refusal answers its
        // resend, and the success is left for the corrected form.
        sunucu.yanitla(
            "POST", yol,
            QList<Yanit>{
                Yanit::dusur(),
                Yanit::zarf(kod, false, QStringLiteral("Tutar kabul edilmedi."),
                            j(R"({"errors":{"tutar":["Tutar en çok 100.000,00 ₺ olabilir."]}})")),
                Yanit::zarf(200, true, QStringLiteral("Kayıt eklendi"), j(R"({"kayit":{"id":42}})"))});
        CsFormuGovdesi form(auth.kapsayici, std::nullopt, QStringLiteral("alinan"));
        form.yazici().akis().beklemeAyarla(kisa);
        form.degerler().tutarMetni = QStringLiteral("250000");
        form.degerler().vade = kBugun;
        // The values were set in code and not typed into the fields, so the form is refreshed
        // before it is saved.
        form.tazele();
        bekle(form.kaydet());
        QVERIFY(form.yazici().belirsiz());

        // The resend goes through the button the user would press, not through a second kaydet(),
        // so the button's own path is tested.
        auto *yeniden = form.findChild<QAbstractButton *>(QStringLiteral("yenidenGonder"));
        QVERIFY(yeniden);
        yeniden->click();
        // The click returns before the request has gone out. The polling macro keeps the event
        // loop running until the server has seen it.
        QTRY_COMPARE(sunucu.istekler("POST", yol).size(), 2);
        // Settled once the answer is read: neither open nor still sending.
        QTRY_VERIFY(!form.yazici().belirsiz() && !form.yazici().mesgul());
        // The reasons arrive as a list under the field's name and the text lands under the same
        // key, while the message of the envelope becomes the form's general error.
        QCOMPARE(form.hatalar().value(QStringLiteral("tutar")),
                 QStringLiteral("Tutar en çok 100.000,00 ₺ olabilir."));
        QCOMPARE(form.genelHata(), QStringLiteral("Tutar kabul edilmedi."));
        // There are two levels here: the outer one points to the result and the inner one is empty
        // until a save succeeds. Testing form.sonuc alone would not tell whether anything was
        // saved.
        QVERIFY(!*form.sonuc);
        const QList<AlinanIstek> ilk = sunucu.istekler("POST", yol);
        QCOMPARE(ilk[1].baslik("X-Istek-Kimligi"), ilk[0].baslik("X-Istek-Kimligi"));

        // The corrected form is sent, not held back behind the refused one.
        form.degerler().tutarMetni = QStringLiteral("25000");
        form.tazele();
        bekle(form.kaydet());
        const QList<AlinanIstek> hepsi = sunucu.istekler("POST", yol);
        QCOMPARE(hepsi.size(), 3);
        // A new id marks this as another write. The resend above kept the old one because it
        // repeated the same body.
        QVERIFY(hepsi[2].baslik("X-Istek-Kimligi") != ilk[0].baslik("X-Istek-Kimligi"));
        QCOMPARE(hepsi[2].json()["tutar"], Json(25000.0));
        QVERIFY(*form.sonuc);
        QCOMPARE((*form.sonuc)->id, 42);
    }

    // The reply of a new record lost: while the band shows the window holds the chips too, though
    // they show the hand only under the pointer, so "Senet"/"Verilen" clicked meanwhile take
    // nothing and the resend sends what the window shows ("cek"/"alinan").
    void belirsizkenSecimlerTutulur() {
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(kApi)};
        auth.kapsayici.koy(std::make_unique<YetkiReddi>());
        sunucu.zarfYanitla("GET", kApi + "/finans/cek-senet/form-secenekleri", 200, true, QString(),
                           Json::object());
        const QString yol = kApi + "/finans/cek-senet";
        sunucu.yanitla("POST", yol,
                       QList<Yanit>{Yanit::dusur(), Yanit::zarf(200, true, QStringLiteral("Kayıt eklendi"),
                                                                j(R"({"kayit":{"id":42}})"))});
        QWidget ana;
        ana.resize(1100, 700);
        ana.show();
        // The clicks below need a real window on screen, so the test waits until it is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&ana));
        auto *form = new CsFormuGovdesi(auth.kapsayici, std::nullopt, QStringLiteral("alinan"));
        form->yazici().akis().beklemeAyarla(kisa);
        form->degerler().tutarMetni = QStringLiteral("250");
        form->degerler().vade = kBugun;
        form->tazele();
        // The window and the form are parameters, not captures: parameters are copied into the
        // coroutine's frame, while captures would die with the temporary lambda at the first
        // suspension. The returned task is dropped and the coroutine runs on by itself while the
        // test works with the form.
        [](QWidget *b, CsFormuGovdesi *g) -> QCoro::Task<> {
            co_await finGovdePenceresi(b, g, QStringLiteral("Yeni Çek/Senet"), 560, QStringLiteral("Kaydet"));
        }(&ana, form);
        QTRY_VERIFY(form->isVisible());
        // Turns null if the form is deleted during the save, so the check below fails cleanly
        // instead of reading a dangling pointer.
        const QPointer<CsFormuGovdesi> bekci(form);
        bekle(form->kaydet());
        QVERIFY(bekci && form->yazici().belirsiz());
        for (const char *ad : {"tur", "yon"}) {
            auto *cip = form->findChild<DpxMiniSecimTaban *>(QLatin1String(ad));
            QVERIFY2(cip && !cip->isEnabled(), ad);
            // Index 1 is the second chip, "Senet" in one group and "Verilen" in the other, so a
            // click that got through would change the selection from 0.
            const QPoint ikinci = cip->cipAlani(1).center().toPoint();
            QCursor::setPos(cip->mapToGlobal(ikinci));
            QTest::mouseMove(cip, ikinci);
            QTest::mouseClick(cip, Qt::LeftButton, {}, ikinci);
            QCOMPARE(cip->secili(), 0);
        }
        // The chips' selection was checked above; these are the values the body is built from, and
        // they must not have moved either.
        QCOMPARE(form->degerler().tur, QStringLiteral("cek"));
        QCOMPARE(form->degerler().yon, QStringLiteral("alinan"));

        auto *yeniden = form->findChild<QAbstractButton *>(QStringLiteral("yenidenGonder"));
        // While the other inputs are held, the resend button has to stay enabled, or the user
        // could not settle the open write.
        QVERIFY(yeniden && yeniden->isEnabled());
        yeniden->click();
        QTRY_COMPARE(sunucu.istekler("POST", yol).size(), 2);
        const QList<AlinanIstek> hepsi = sunucu.istekler("POST", yol);
        QCOMPARE(hepsi[1].baslik("X-Istek-Kimligi"), hepsi[0].baslik("X-Istek-Kimligi"));
        QCOMPARE(hepsi[1].json()["tur"], Json("cek"));
        QCOMPARE(hepsi[1].json()["yon"], Json("alinan"));
        // The whole body has to match, including the request key, not just the two values the
        // clicks aimed at.
        QCOMPARE(hepsi[1].json(), hepsi[0].json());
    }

    // The picker's search asks the account list as the account module does and reads its rows.
    void cariArama() {
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(kApi)};
        auth.kapsayici.koy(std::make_unique<YetkiReddi>());
        // Each row covers one reading rule: a balance sent as the text "-12,5" becomes -12.5, a
        // row with id 0 is dropped, and a row without a name shows a dash and takes its opening
        // balance 3 as the balance.
        sunucu.zarfYanitla(
            "GET", kApi + "/cari", 200, true, QString(),
            j(R"({"items":[{"id":5,"unvan":"Ege Zeytin","cari_tipi":"tedarikci","bakiye":"-12,5"},
                                           {"id":0,"unvan":"yok"},{"id":6,"cari_tipi":"x","acilis_bakiyesi":3}]})"));
        const QList<CsCariAday> l = bekle(csIstemciProvider(auth.kapsayici).cariAra(QStringLiteral(" ege ")));
        QCOMPARE(l.size(), 2);
        QCOMPARE(l[0], (CsCariAday{.id = 5,
                                   .ad = QStringLiteral("Ege Zeytin"),
                                   .tip = QStringLiteral("tedarikci"),
                                   .bakiye = -12.5}));
        QCOMPARE(l[1].ad, QStringLiteral("—"));
        QCOMPARE(l[1].bakiye, 3.0);
        // The complete query is pinned, in order: active accounts only, the search text without
        // its outer spaces, and the first page of ten.
        QCOMPARE(sunucu.sonIstek().sorgu.toString(QUrl::FullyDecoded),
                 QStringLiteral("durum=aktif&q=ege&siralama=az&limit=10&sayfa=1"));
        // A refused search is the account module's right, not the finance screen's.
        sunucu.yanitla("GET", kApi + "/cari",
                       Yanit::zarf(403, false, QStringLiteral("Bu işlem için yetkiniz yok.")));
        // hatasi takes the failure as a value, so the refusal does not end the test and the
        // recorded rights can be read afterwards.
        bekle(hatasi(csIstemciProvider(auth.kapsayici).cariAra(QStringLiteral("ege"))));
        QVERIFY(yetkiReddiProvider(auth.kapsayici).reddedildi(QStringLiteral("customers.view")));
        QVERIFY(!yetkiReddiProvider(auth.kapsayici).reddedildi(QStringLiteral("finance.view")));
    }
};

} // namespace tst_cs_form

#include "tests/destek/test_kaydi.h"
// The class with Q_OBJECT is declared in this .cpp, so its moc file has to be included here, after
// the class is complete.
QTEST_MAIN(tst_cs_form::TstCsForm)
#include "tst_cs_form.moc"

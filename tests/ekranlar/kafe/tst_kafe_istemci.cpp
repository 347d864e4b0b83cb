/*
 * Exercises the cafe client's calls in two settings: against a scripted server, which records the
 * request and gives back a prepared answer, and against a demo server that keeps cafe state
 * between calls. Many tables carry an Islem, a function that starts a call on a given client, so a
 * single test body covers many methods. bekle runs a call to its end, hatasi turns a thrown error
 * into a value, and istisna picks out the expected error type. The scripted half fixes paths,
 * bodies, headers and parsing; the demo half follows longer stories such as send, print, report
 * and undo. Those stories depend on the demo's starting data, for example ticket 501 with one
 * unsent line, and on their steps running in the written order.
 */
#include "app/ekranlar/kafe/kafe_hata.h"
#include "app/ekranlar/kafe/kafe_istemci.h"
#include "app/ekranlar/kafe/kafe_kds.h"
#include "app/ekranlar/kafe/kafe_yazici_servisi.h"
#include "app/ekranlar/kafe/kafe_yazici_tanimi.h"
#include "app/ekranlar/kafe/kafe_yerel_ayar.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/yazdirma/yerel_baski_ayari_notifier.h"
#include "platform/kayitli_yazici_sistemi.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/yakalanan_hata.h"

#include <QElapsedTimer>
#include <QtTest>

#include <functional>
#include <stdexcept>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kafe_istemci {

namespace {

// Used both for the client's base address and for the scripted paths in Ortam::yol, so the two
// cannot drift apart.
const QString kApi = QStringLiteral("/api/mobile");
// A lower-case version 4 UUID: the third group starts with 4 and the fourth with 8. The rows of
// gecersizIdGonderilmez are made by breaking one of these properties.
const QString kId = QStringLiteral("3f2b8c1e-9a4d-4e6f-8b2a-1c3d5e7f9a0b");

// The scripted setting. Member order matters: members are built from top to bottom, auth needs the
// server's address and istemci needs auth's client. Destruction runs the other way, so the client
// is gone before the session and the server it refers to.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    KafeIstemci istemci{*auth.client};

    // Turns "masa/6" into "/api/mobile/kafe/masa/6"; the part passed in has no leading slash.
    QString yol(const QString &alt) const { return kApi + QStringLiteral("/kafe/") + alt; }
};

using Islem = std::function<QCoro::Task<>(KafeIstemci &)>;

// Runs a write and drops its result: the test looks at what went out.
template <class T> QCoro::Task<> sonucsuz(QCoro::Task<T> gorev) {
    // The value is dropped but an exception still passes through, so hatasi sees failures as if
    // the call had been awaited directly. It also gives calls with different result types the one
    // Task<> type that Islem needs.
    co_await gorev;
}

// The stand-in's cafe, signed in as one of its users (1 the owner, 21 the waiter).
struct DemoKafe {
    // Declared before istemci so that it is destroyed after it: the client is made from a
    // reference to this session's auth client.
    DemoOturumu oturum;
    // Null until kur succeeds, because the auth client it is built from comes from the signed-in
    // session.
    std::unique_ptr<KafeIstemci> istemci;

    // Returns false when the sign-in fails and then leaves istemci null. Tests wrap the call in
    // QVERIFY, which ends the test before the null pointer is used.
    bool kur(qint64 kullanici) {
        if (!oturum.kur(kullanici))
            return false;
        istemci = std::make_unique<KafeIstemci>(*oturum.auth->client);
        return true;
    }
    // A switch of "/_demo/ayar" or the cafe's own "/_demo/kafe".
    bool demoAyari(const QString &yol, Json govde) {
        // The address is put together from the server's own address, so the path starts with a
        // slash and carries no "/api/mobile".
        HttpIstek istek{.yontem = QByteArrayLiteral("POST"),
                        .yol = oturum.sunucu.adres().toString() + yol,
                        .govde = std::move(govde)};
        // No answer within the wait, or a status other than 200, gives false. Callers check it,
        // since a switch that was not set would make the later steps test something else.
        const std::optional<HttpYanit> y = sinirliBekle(oturum.auth->client->gonder(std::move(istek)), 5000);
        return y && y->durum == 200;
    }
};

// The answer given to the rows of govdeler, whatever their method returns. It needs the ticket id:
// a ticket write answered without one ends in an error, as adisyonsuzCevapBelirsiz checks.
const Json kAdisyonCevabi = Json::parse(R"({"adisyon":{"id":9,"no":"A-9"},"kalemler":[]})");

} // namespace

} // namespace tst_kafe_istemci

// The macro specialises a Qt template, so it has to stand in the global namespace and before the
// first use of Islem as a test column. That is why the namespace is closed above and opened again
// below.
Q_DECLARE_METATYPE(tst_kafe_istemci::Islem)

namespace tst_kafe_istemci {

// Qt Test runs the private slots as tests; a slot whose name ends in _data fills the table for the
// slot of the same name. QVERIFY and QCOMPARE return from the test function on failure, so later
// lines may rely on what earlier ones checked, such as a pointer not being null or a list not
// being empty.
class TstKafeIstemci : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each write's path and its body in the listed order, "istek_id" last.
    void govdeler_data() {
        // Column types must match the QFETCH types in govdeler exactly, and the values in a row
        // must follow the column order.
        QTest::addColumn<Islem>("islem");
        QTest::addColumn<QString>("yol");
        QTest::addColumn<QString>("govde"); // without "istek_id"
        // Taking Islem as a parameter type converts the lambda during the call; streamed in
        // directly, a lambda would not have the column's type.
        const auto satir = [](const char *ad, Islem islem, const char *yol, const char *govde) {
            QTest::newRow(ad) << islem << QString::fromUtf8(yol) << QString::fromUtf8(govde);
        };
        // The smallest line: the quantity falls back to 1 and unset variant, options and note
        // leave no key behind. Bodies are compared as text, so the quantity has to go out as 1.0
        // and not as 1.
        satir(
            "kalemEkle yalin",
            [](KafeIstemci &i) { return sonucsuz(i.kalemEkle(9, kId, KafeKalemGirdisi{.menuUrunId = 4})); },
            "adisyon/9/kalem", R"({"menu_urun_id":4,"adet":1.0})");
        // With everything set, the keys follow in a fixed order and the note loses its outer
        // blanks: "  az şekerli " becomes "az şekerli".
        satir(
            "masaKalem dolu",
            [](KafeIstemci &i) {
                KafeKalemGirdisi k{.menuUrunId = 4,
                                   .adet = 2,
                                   .varyantId = 3,
                                   .opsiyonIdleri = {5, 6},
                                   .not_ = QStringLiteral("  az şekerli ")};
                return sonucsuz(i.masaKalem(12, kId, k));
            },
            "masa/12/kalem",
            R"({"menu_urun_id":4,"adet":2.0,"varyant_id":3,"opsiyon_ids":[5,6],"not":"az şekerli"})");
        // The optional quantity makes this a partial cancellation and adds "adet" after the
        // reason.
        satir(
            "kalemIptal kismi",
            [](KafeIstemci &i) { return sonucsuz(i.kalemIptal(7, kId, QStringLiteral("Yanlış"), 1.0)); },
            "kalem/7/iptal", R"({"sebep":"Yanlış","adet":1.0})");
        // The missing value and the empty text both disappear from the body, leaving the rate
        // alone.
        satir(
            "indirim oran",
            [](KafeIstemci &i) { return sonucsuz(i.indirim(9, kId, std::nullopt, 10.0, {})); },
            "adisyon/9/indirim", R"({"oran":10.0})");
        satir(
            "tasi", [](KafeIstemci &i) { return sonucsuz(i.tasi(9, 14, kId)); }, "adisyon/9/tasi",
            R"({"hedef_masa_id":14})");
        // A name made of blanks counts as no name: its key is left out instead of being sent
        // empty, and the missing optional leaves no key either.
        satir(
            "ayarKaydet olustur bos ad",
            [](KafeIstemci &i) {
                return sonucsuz(i.ayarKaydet(kId, std::nullopt, true, QStringLiteral("  ")));
            },
            "ayarlar", R"({"kasa_olustur":true})");
        // The counted cash comes first in the body although it is the last argument. The whole
        // number 1500 goes out as 1500.0, and the note is trimmed.
        satir(
            "kasaOturumuKapat",
            [](KafeIstemci &i) {
                return sonucsuz(i.kasaOturumuKapat(kId, QStringLiteral(" gün sonu "), 1500));
            },
            "kasa-oturumu/kapat", R"({"sayilan_nakit":1500.0,"not":"gün sonu"})");
        // The flag true becomes "ata" in "islem". The empty second argument, the computer's name,
        // adds no key.
        satir(
            "yaziciAta",
            [](KafeIstemci &i) {
                return sonucsuz(i.yaziciAta(true, {}, QStringLiteral("pc-1"), KafeIstasyon::bar, kId));
            },
            "mutfak/yazici", R"({"islem":"ata","istasyon":"bar","cihaz_uid":"pc-1"})");
        // fisDurum already gives a Task<>, so it is returned without sonucsuz.
        satir(
            "fisDurum", [](KafeIstemci &i) { return i.fisDurum(3, KafeKalemDurumu::hazir, kId); },
            "mutfak/fis/3/durum", R"({"durum":"hazir"})");
        // The ids must go out in the order given and not sorted, since that order is the content
        // of the request.
        satir(
            "sirala",
            [](KafeIstemci &i) {
                return i.sirala(QStringLiteral("urun"), {3, 1, 2}, kId);
            },
            "menu/sirala", R"({"tur":"urun","ids":[3,1,2]})");
        // The two flags have three states: an empty optional leaves the key out, while false is a
        // real value and is sent. This row and the next set one flag each, so changing one does
        // not touch the other.
        satir(
            "urunDurum aktif", [](KafeIstemci &i) { return i.urunDurum(5, false, std::nullopt, kId); },
            "menu/urun/5/durum", R"({"aktif":false})");
        satir(
            "urunDurum qr", [](KafeIstemci &i) { return i.urunDurum(5, std::nullopt, true, kId); },
            "menu/urun/5/durum", R"({"qr_goster":true})");
        // With neither flag set the request still goes out, carrying nothing but "istek_id".
        satir(
            "urunDurum hicbiri",
            [](KafeIstemci &i) { return i.urunDurum(5, std::nullopt, std::nullopt, kId); },
            "menu/urun/5/durum", R"({})");
        // Deletions have no fields of their own: the target is in the path, and "{}" gains just
        // the "istek_id" that govdeler adds.
        satir(
            "kategoriSil", [](KafeIstemci &i) { return i.kategoriSil(2, kId); }, "menu/kategori/2/sil", "{}");
        satir(
            "urunSil", [](KafeIstemci &i) { return i.urunSil(2, kId); }, "menu/urun/2/sil", "{}");
        // The flag picks the last part of the path, true for "kapat" and false for "gordum"; the
        // body is the same for both.
        satir(
            "qrCagri kapat", [](KafeIstemci &i) { return i.qrCagriDurum(8, kId, true); }, "qr-cagri/8/kapat",
            "{}");
        satir(
            "qrCagri gordum", [](KafeIstemci &i) { return i.qrCagriDurum(8, kId, false); },
            "qr-cagri/8/gordum", "{}");
        // Unlike the notes in the rows above, this reason is expected with its outer blanks
        // intact.
        satir(
            "qrReddet", [](KafeIstemci &i) { return i.qrReddet(4, QStringLiteral(" Stok yok "), kId); },
            "qr-siparis/4/reddet", R"({"sebep":" Stok yok "})");
        // The description is the first argument and the name the second, easy to swap since both
        // are text. Both are trimmed, and the missing id sends the request to "salon" instead of
        // "salon/<id>".
        satir(
            "salonKaydet yeni",
            [](KafeIstemci &i) {
                return sonucsuz(i.salonKaydet(QStringLiteral("  Deniz tarafı "), QStringLiteral(" Teras "),
                                              std::nullopt, kId, 3));
            },
            "salon", R"({"ad":"Teras","aciklama":"Deniz tarafı","sira":3})");
        // On an edit the id moves into the path and the empty description is sent as "" instead of
        // being left out. Without the last argument there is no "sira" key.
        satir(
            "salonKaydet duzenle",
            [](KafeIstemci &i) { return sonucsuz(i.salonKaydet({}, QStringLiteral("Bahçe"), 2, kId)); },
            "salon/2", R"({"ad":"Bahçe","aciklama":""})");
        satir(
            "salonSil", [](KafeIstemci &i) { return i.salonSil(2, kId); }, "salon/2/sil", "{}");
        satir(
            "masaSil", [](KafeIstemci &i) { return i.masaSil(6, kId); }, "masa/6/sil", "{}");
        // For a new table a blank code and a capacity of 0 both mean "not given", so neither key
        // is sent.
        satir(
            "masaKaydet yeni bos kod",
            [](KafeIstemci &i) {
                return sonucsuz(
                    i.masaKaydet(QStringLiteral(" M1 "), std::nullopt, kId, 0, QStringLiteral(" "), 2));
            },
            "masa", R"({"salon_id":2,"ad":"M1"})");
        // The same empty code on an edit is sent as "", in contrast to the row above, and the
        // capacity of 4 goes out as given.
        satir(
            "masaKaydet duzenle bos kod",
            [](KafeIstemci &i) { return sonucsuz(i.masaKaydet(QStringLiteral("M1"), 6, kId, 4, {}, 2)); },
            "masa/6", R"({"salon_id":2,"ad":"M1","kod":"","kapasite":4})");
        // The client fills the defaults in itself: the two zeros go out as "baslangic" 1 and
        // "kapasite" 4, and a prefix made of blanks as "Masa".
        satir(
            "masaToplu varsayilanlar",
            [](KafeIstemci &i) { return sonucsuz(i.masaToplu(5, 0, kId, 0, QStringLiteral("   "), 2)); },
            "masa/toplu", R"({"salon_id":2,"adet":5,"onek":"Masa","baslangic":1,"kapasite":4})");
    }
    // Runs one row: scripts a success for the expected path, makes the call, then compares what
    // the server received with the row's body.
    void govdeler() {
        QFETCH(Islem, islem);
        QFETCH(QString, yol);
        QFETCH(QString, govde);
        Ortam o;
        // The success is tied to POST and the expected path, so a client that used another method
        // or path would not get this answer.
        o.sunucu.zarfYanitla("POST", o.yol(yol), 200, true, QString(), kAdisyonCevabi);
        // The error is caught instead of thrown so that a failing row reports its text.
        const YakalananHata h = bekle(hatasi(islem(o.istemci)));
        QVERIFY2(!h, qPrintable(kfHataMetni(h.ptr)));
        // Exactly one request: a repeated send or an extra read would show up here.
        QCOMPARE(o.sunucu.istekSayisi(), 1);
        const AlinanIstek istek = o.sunucu.sonIstek();
        Json beklenen = Json::parse(govde.toStdString());
        // Added after parsing, so it lands at the end, where the client is expected to put it.
        // Comparing the dumped texts also covers number forms such as 1.0 against 1.
        beklenen["istek_id"] = kId.toStdString();
        QCOMPARE(QString::fromStdString(istek.json().dump()), QString::fromStdString(beklenen.dump()));
        // The id travels twice, in the body and in this header, and both must be the same.
        QCOMPARE(istek.baslik("X-Istek-Kimligi"), kId.toUtf8());
    }

    // An invalid id is refused before anything goes out.
    void gecersizIdGonderilmez_data() {
        QTest::addColumn<QString>("id");
        // The same UUID in capitals: the letter case alone makes it invalid.
        QTest::newRow("buyuk harf") << kId.toUpper();
        // Differs from kId in one digit: the third group starts with 1 in place of 4, which makes
        // it a version 1 UUID.
        QTest::newRow("surum 1") << QStringLiteral("3f2b8c1e-9a4d-1e6f-8b2a-1c3d5e7f9a0b");
        QTest::newRow("bos") << QString();
    }
    void gecersizIdGonderilmez() {
        QFETCH(QString, id);
        Ortam o;
        // No answer is scripted, because no request is expected to arrive.
        const YakalananHata h = bekle(hatasi(o.istemci.urunSil(2, id)));
        // A bad id is reported as std::invalid_argument and not as KafeHata, which keeps a
        // caller's mistake apart from a failed request.
        const auto arg = istisna<std::invalid_argument>(h);
        QVERIFY(arg);
        QCOMPARE(QString::fromUtf8(arg->what()), QStringLiteral("Geçersiz istek_id: ") + id);
        // The zero count is what proves that the id is checked before sending.
        QCOMPARE(o.sunucu.istekSayisi(), 0);
    }

    // A ticket write answered without a ticket id may have been stored: uncertain.
    void adisyonsuzCevapBelirsiz_data() {
        // The rows cover writes with different result types, which must all treat an answer
        // without an id in the same way.
        QTest::addColumn<Islem>("islem");
        QTest::addColumn<QString>("yol");
        QTest::newRow("kalemAdet") << Islem([](KafeIstemci &i) { return sonucsuz(i.kalemAdet(7, kId, 2)); })
                                   << "kalem/7/adet";
        QTest::newRow("tasi") << Islem([](KafeIstemci &i) { return sonucsuz(i.tasi(9, 4, kId)); })
                              << "adisyon/9/tasi";
        QTest::newRow("qrOnayla") << Islem([](KafeIstemci &i) { return sonucsuz(i.qrOnayla(3, kId, true)); })
                                  << "qr-siparis/3/onayla";
        QTest::newRow("kapat kimliksiz")
            << Islem([](KafeIstemci &i) { return sonucsuz(i.kapatHam(9, Json::object(), kId)); })
            << "adisyon/9/kapat";
        // A product write follows the same rule although its answer is no ticket: without an id
        // the result cannot be trusted as stored or not stored.
        QTest::newRow("urunKaydet") << Islem([](KafeIstemci &i) {
            return sonucsuz(i.urunKaydet(Json::object(), std::nullopt, kId));
        }) << "menu/urun";
    }
    void adisyonsuzCevapBelirsiz() {
        QFETCH(Islem, islem);
        QFETCH(QString, yol);
        Ortam o;
        // Status 200 and a successful envelope, so the missing id is the one thing left that can
        // cause the error.
        o.sunucu.zarfYanitla("POST", o.yol(yol), 200, true, QString(), Json::parse(R"({"toplam":10})"));
        const auto h = istisna<KafeHata>(bekle(hatasi(islem(o.istemci))));
        QVERIFY(h);
        // Uncertain means that the write may have taken effect. The kind below still records that
        // the cause was an unusable answer, not a lost connection.
        QVERIFY(h->belirsiz());
        QCOMPARE(h->mesaj(), KafeHata::kBelirsiz);
        QCOMPARE(h->tur(), ApiErrorKind::invalidResponse);
    }

    void mutfakSorgusu_data() {
        QTest::addColumn<QString>("rev");
        // The enum travels through the table as an int and is cast back when the call is made.
        QTest::addColumn<int>("ekran");
        QTest::addColumn<QString>("beklenen");
        // An empty revision must leave "since_rev" out entirely instead of sending it without a
        // value. The enum values map to the words "all" and "kitchen".
        QTest::newRow("bos rev") << QString() << int(KafeEkran::tumu) << "ekran=all";
        QTest::newRow("rev 12 mutfak")
            << QStringLiteral("12") << int(KafeEkran::mutfak) << "ekran=kitchen&since_rev=12";
    }
    void mutfakSorgusu() {
        QFETCH(QString, rev);
        QFETCH(int, ekran);
        QFETCH(QString, beklenen);
        Ortam o;
        o.sunucu.zarfYanitla(
            "GET", o.yol(QStringLiteral("mutfak")), 200, true, QString(),
            Json::parse(R"({"rev":"13","fisler":[{"id":4,"kalemler":[{"id":1,"ad":"Çay"}]}]})"));
        const KafeMutfakListesi l = bekle(o.istemci.mutfak(rev, KafeEkran(ekran)));
        QCOMPARE(o.sunucu.sonIstek().sorgu.toString(), beklenen);
        QCOMPARE(l.rev, QStringLiteral("13"));
        QCOMPARE(l.fisler.size(), 1);
        // The line in the answer carries no ticket id of its own; parsing fills it in from the
        // ticket around it, here 4.
        QCOMPARE(l.fisler.first().kalemler.first().fisId, 4);
    }

    void fisIdleri_data() {
        QTest::addColumn<QString>("islem");
        QTest::addColumn<QByteArray>("veri");
        QTest::addColumn<QList<qint64>>("beklenen");
        // Shows the cleaning of the list: 0 is dropped, the text "7" is read as 7 and 3.9 is cut
        // to 3, giving 7, 3 in the order received.
        QTest::newRow("gonder liste")
            << "gonder" << QByteArray(R"({"id":9,"fis_ids":[0,"7",3.9]})") << QList<qint64>{7, 3};
        // Without a list, a send falls back to the single "fis_id", which may also be text.
        QTest::newRow("gonder tek") << "gonder" << QByteArray(R"({"id":9,"fis_id":"5"})") << QList<qint64>{5};
        // Approval cleans its list in the same way: 0, -2 and "x" are dropped, "7" becomes 7 and
        // 4.9 becomes 4.
        QTest::newRow("onay liste") << "onay" << QByteArray(R"({"id":9,"fis_ids":[3,"7",0,-2,"x",4.9]})")
                                    << QList<qint64>{3, 7, 4};
        // Approval has no fallback to the single "fis_id": the answer is accepted, but the list of
        // tickets stays empty.
        QTest::newRow("onay yok") << "onay" << QByteArray(R"({"id":9,"fis_id":5})") << QList<qint64>{};
    }
    void fisIdleri() {
        QFETCH(QString, islem);
        QFETCH(QByteArray, veri);
        QFETCH(QList<qint64>, beklenen);
        Ortam o;
        // One body serves both endpoints, since both calls give a KafeAdisyonVeFisler; the flag
        // picks the path and the call.
        const bool gonder = islem == u"gonder";
        o.sunucu.zarfYanitla("POST",
                             o.yol(gonder ? QStringLiteral("adisyon/9/mutfaga-gonder")
                                          : QStringLiteral("qr-siparis/9/onayla")),
                             200, true, QString(), Json::parse(veri.toStdString()));
        const KafeAdisyonVeFisler s =
            gonder ? bekle(o.istemci.mutfagaGonder(9, kId)) : bekle(o.istemci.qrOnayla(9, kId, false));
        QCOMPARE(s.adisyon.id, 9);
        QCOMPARE(s.fisIdleri, beklenen);
    }

    void fisAlBosVeriHicbirSey() {
        Ortam o;
        o.sunucu.zarfYanitla("POST", o.yol(QStringLiteral("mutfak/fis/al")), 200, true, QString(),
                             Json::object());
        // A successful but empty answer means that no ticket is waiting. It comes back as an empty
        // optional and not as an error, unlike the ticket writes above.
        QVERIFY(!bekle(o.istemci.fisAl(QStringLiteral("pc-123"))));
        const AlinanIstek istek = o.sunucu.sonIstek();
        // fisAl takes no id from its caller, so the one in the header was made by the client and
        // must pass the same validity check.
        QVERIFY(ksIslemIdGecerli(QString::fromUtf8(istek.baslik("X-Istek-Kimligi"))));
        QCOMPARE(istek.json()["cihaz_uid"], Json("pc-123"));
        // The request names the computer but no ticket; which ticket to hand out is up to the
        // server.
        QVERIFY(!istek.json().contains("fis_id"));
    }

    // ---- The stand-in's cafe ----

    void demoOkumalari() {
        DemoKafe d;
        QVERIFY(d.kur(1));
        const KafeSalonlar s = bekle(d.istemci->salonlar());
        // These counts mirror the demo's starting data. demoMutfakVeSalonYazmalari builds on the
        // three areas and expects four after adding one.
        QCOMPARE(s.salonlar.size(), 3);
        QCOMPARE(s.salonlar.at(0).ad, QStringLiteral("Salon"));
        QCOMPARE(s.salonlar.at(0).masalar.size(), 12);
        QCOMPARE(s.salonlar.at(1).masalar.size(), 8);
        QCOMPARE(s.salonlar.at(2).masalar.size(), 6);
        const MasaPlani plan = MasaPlani::ilk(s.salonlar);
        QVERIFY(plan.acikAdisyon() >= 3);
        QCOMPARE(plan.sayilar().value(KafeMasaDurumu::rezerve), 2);
        QCOMPARE(plan.sayilar().value(KafeMasaDurumu::temizlik), 1);
        const KafeMenu menu = bekle(d.istemci->menu());
        QCOMPARE(menu.kategoriler.size(), 5);
        QCOMPARE(menu.kategoriler.first().ad, QStringLiteral("Sıcak İçecekler"));
        // Holds as long as the demo menu keeps at least one product that is not on sale; otherwise
        // the two sizes would be equal.
        QVERIFY(menu.satistakiler().size() < menu.urunler.size());
        const KafeAdisyon a = bekle(d.istemci->adisyon(501));
        QCOMPARE(a.no, QStringLiteral("A-501"));
        // The kitchen tests rely on this one unsent line: sending ticket 501 must make exactly one
        // kitchen ticket.
        QCOMPARE(a.gonderilmemis(), 1);
        QVERIFY(!bekle(d.istemci->rev()).rev.isEmpty());
        QVERIFY(bekle(d.istemci->ozet()).contains("acik_adisyon"));
        QCOMPARE(bekle(d.istemci->ayarlar()).etkinKasa()->ad, QStringLiteral("Kafe Kasası"));
    }

    // The stand-in refuses what the waiter may not do, and lets the waiter's own writes through.
    void garsonunReddedilenleri_data() {
        // The ids are made inside the lambdas, so they are created when a row runs and not while
        // the table is filled.
        QTest::addColumn<Islem>("islem");
        QTest::addColumn<bool>("izinli");
        QTest::newRow("kalem ekle") << Islem([](KafeIstemci &i) {
            return sonucsuz(i.kalemEkle(501, ksIslemIdUret(), KafeKalemGirdisi{.menuUrunId = 2}));
        }) << true;
        QTest::newRow("ikram") << Islem([](KafeIstemci &i) {
            return sonucsuz(i.kalemIkram(9001, ksIslemIdUret()));
        }) << false;
        QTest::newRow("indirim") << Islem([](KafeIstemci &i) {
            return sonucsuz(i.indirim(501, ksIslemIdUret(), std::nullopt, 10.0, QStringLiteral("Müdavim")));
        }) << false;
        QTest::newRow("gonderilmis kalem iptali") << Islem([](KafeIstemci &i) {
            return sonucsuz(i.kalemIptal(9001, ksIslemIdUret(), QStringLiteral("Yanlış")));
        }) << false;
        // This row and the next differ in the ticket's contents: 501 holds lines and is refused,
        // 504 is empty and may be cancelled by the waiter.
        QTest::newRow("dolu adisyon iptali") << Islem([](KafeIstemci &i) {
            return i.adisyonIptal(501, QStringLiteral("Yanlış"), ksIslemIdUret());
        }) << false;
        QTest::newRow("bos adisyon iptali") << Islem([](KafeIstemci &i) {
            return i.adisyonIptal(504, QStringLiteral("Yanlış masa"), ksIslemIdUret());
        }) << true;
        QTest::newRow("masa") << Islem([](KafeIstemci &i) {
            return sonucsuz(i.masaKaydet(QStringLiteral("S13"), std::nullopt, ksIslemIdUret(), 4, {}, 1));
        }) << false;
        QTest::newRow("urun durumu") << Islem([](KafeIstemci &i) {
            return i.urunDurum(2, false, std::nullopt, ksIslemIdUret());
        }) << false;
        QTest::newRow("qr onay") << Islem([](KafeIstemci &i) {
            return sonucsuz(i.qrOnayla(41, ksIslemIdUret(), true));
        }) << true;
        // Printing kitchen tickets needs the kitchen right, naming a printer computer the manage right.
        QTest::newRow("mutfak fişi al")
            << Islem([](KafeIstemci &i) { return sonucsuz(i.fisAl(QStringLiteral("GARSON-PC:1"))); })
            << false;
        QTest::newRow("mutfak fişi basıldı")
            << Islem([](KafeIstemci &i) { return i.fisBasildi(301, QStringLiteral("GARSON-PC:1")); })
            << false;
        QTest::newRow("mutfak yazıcısı ata") << Islem([](KafeIstemci &i) {
            return sonucsuz(i.yaziciAta(true, QString(), QStringLiteral("GARSON-PC:1"), KafeIstasyon::mutfak,
                                        ksIslemIdUret()));
        }) << false;
        // The kitchen display reads and writes only with the kitchen right.
        QTest::newRow("mutfak listesi")
            << Islem([](KafeIstemci &i) { return sonucsuz(i.mutfak(QString())); }) << false;
        QTest::newRow("mutfak fişi durumu")
            << Islem([](KafeIstemci &i) { return i.fisDurum(301, KafeKalemDurumu::hazir, ksIslemIdUret()); })
            << false;
        QTest::newRow("mutfak kalemi durumu") << Islem([](KafeIstemci &i) {
            return i.kalemDurum(9002, KafeKalemDurumu::hazir, ksIslemIdUret());
        }) << false;
        QTest::newRow("mutfak fişi tekrar")
            << Islem([](KafeIstemci &i) { return i.fisTekrar(301, ksIslemIdUret()); }) << false;
    }
    void garsonunReddedilenleri() {
        QFETCH(Islem, islem);
        QFETCH(bool, izinli);
        DemoKafe d;
        // Signs in as the waiter on a new demo server for the row, so a write let through in one
        // row cannot affect the next.
        QVERIFY(d.kur(21));
        const YakalananHata h = bekle(hatasi(islem(*d.istemci)));
        // For permitted writes the absence of an error is enough; their effects are checked in
        // other tests.
        if (izinli) {
            QVERIFY2(!h, qPrintable(kfHataMetni(h.ptr)));
            return;
        }
        const auto kafe = istisna<KafeHata>(h);
        QVERIFY(kafe);
        // A 403 is a definite refusal. It must not count as uncertain, which would suggest that
        // the write might have been stored.
        QCOMPARE(kafe->kod(), std::optional<int>(403));
        QVERIFY(!kafe->belirsiz());
    }

    // A write stored and then dropped on its way back is uncertain; sent again with the same id
    // it answers the first result, and the ticket holds the line once.
    void dusenYazmaBirKezUygulanir() {
        DemoKafe d;
        QVERIFY(d.kur(1));
        // Taken before the first write, so the later checks are relative to it: with n lines at
        // the start, two sends of the same write must end at n + 1 and not n + 2.
        const int once = bekle(d.istemci->adisyon(501)).kalemler.size();
        // The server stores the matching write and then drops the answer. "kalan" 1 limits this to
        // a single request, so the resend below gets its answer.
        QVERIFY(d.demoAyari(
            QStringLiteral("/_demo/ayar"),
            Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/kafe/adisyon/501/kalem"}, {"kalan", 1}}));
        // Kept in a variable because the resend must use the very same id; a new one would make it
        // a second write.
        const QString id = ksIslemIdUret();
        const KafeKalemGirdisi kalem{
            .menuUrunId = 3, .adet = 1, .varyantId = 4, .opsiyonIdleri = {1}, .not_ = {}};
        const auto ilk = istisna<KafeHata>(bekle(hatasi(d.istemci->kalemEkle(501, id, kalem))));
        QVERIFY(ilk);
        QVERIFY(ilk->belirsiz());
        const KafeAdisyon a = bekle(d.istemci->kalemEkle(501, id, kalem));
        // The mark tells the caller that this is the answer to a write already applied, not to a
        // new one.
        QVERIFY(a.tekrar);
        QCOMPARE(a.kalemler.size(), once + 1);
        QCOMPARE(a.kalemler.last().ad, QStringLiteral("Latte"));
        QCOMPARE(a.kalemler.last().varyant, QStringLiteral("Büyük"));
        // Read again from the server, so the count does not rest on the repeated answer alone.
        QCOMPARE(bekle(d.istemci->adisyon(501)).kalemler.size(), once + 1);
        // Another write under the used id is refused, and proves nothing was stored.
        const KafeKalemGirdisi baska{
            .menuUrunId = 2, .adet = 1, .varyantId = 0, .opsiyonIdleri = {}, .not_ = {}};
        // The server ties an id to its contents: the same id with another product is neither
        // applied nor answered with the old result, but refused under its own code.
        const auto cakisma = istisna<KafeHata>(bekle(hatasi(d.istemci->kalemEkle(501, id, baska))));
        QVERIFY(cakisma);
        QCOMPARE(cakisma->sunucuKodu(), QStringLiteral("ISTEK_ID_CAKISMA"));
        QCOMPARE(bekle(d.istemci->adisyon(501)).kalemler.size(), once + 1);
    }

    void demoMutfakVeSalonYazmalari() {
        DemoKafe d;
        QVERIFY(d.kur(1));
        // Read before the send, so that the comparison below shows the send itself moving the
        // revision.
        const QString rev = bekle(d.istemci->rev()).rev;
        const KafeAdisyonVeFisler g = bekle(d.istemci->mutfagaGonder(501, ksIslemIdUret()));
        QCOMPARE(g.fisIdleri.size(), 1);
        QCOMPARE(g.adisyon.gonderilmemis(), 0);
        QVERIFY(bekle(d.istemci->rev()).rev != rev);
        const KafeSalon salon =
            bekle(d.istemci->salonKaydet(QStringLiteral(" Kış bahçesi "), QStringLiteral(" Kapalı Bahçe "),
                                         std::nullopt, ksIslemIdUret(), 4));
        QCOMPARE(salon.ad, QStringLiteral("Kapalı Bahçe"));
        // With the start given as 0 the numbering begins at 1, and the number follows the prefix
        // after a blank: "K 1" for the first of the three.
        const QList<KafeMasa> masalar =
            bekle(d.istemci->masaToplu(3, 0, ksIslemIdUret(), 0, QStringLiteral("K"), salon.id));
        QCOMPARE(masalar.size(), 3);
        QCOMPARE(masalar.first().ad, QStringLiteral("K 1"));
        QCOMPARE(masalar.first().salonId, salon.id);
        // The three starting areas plus the one just created.
        QCOMPARE(bekle(d.istemci->salonlar()).salonlar.size(), 4);
        // Moves the ticket to a table made a moment ago, which shows that the returned ids can be
        // used at once.
        const KafeAdisyon tasindi = bekle(d.istemci->tasi(501, masalar.first().id, ksIslemIdUret()));
        QCOMPARE(tasindi.masaId, masalar.first().id);
    }

    // The stand-in's kitchen: the ticket a send makes goes to the station's printer computer, again
    // and again until it is reported, while another computer is refused; the list tells a change
    // by its revision.
    void demoMutfakKiralari() {
        DemoKafe d;
        QVERIFY(d.kur(1));
        const QString a = QStringLiteral("BAR-PC:aaaa"), b = QStringLiteral("YEDEK-PC:bbbb");
        const KafeYaziciListesi l = bekle(
            d.istemci->yaziciAta(true, QStringLiteral("Bar PC"), a, KafeIstasyon::bar, ksIslemIdUret()));
        // This set is seen from the computer named in the call, so it lists the stations held by
        // a.
        QCOMPARE(l.buCihazIstasyonlari, QSet<KafeIstasyon>{KafeIstasyon::bar});
        QCOMPARE(l.istasyon(KafeIstasyon::bar)->cihazAdi, QStringLiteral("Bar PC"));
        const KafeMutfakListesi once = bekle(d.istemci->mutfak(QString()));
        // Asking with the current revision gives "unchanged". That makes the opposite result after
        // the send meaningful.
        QVERIFY(bekle(d.istemci->mutfak(once.rev)).degismedi);

        const KafeAdisyonVeFisler g = bekle(d.istemci->mutfagaGonder(501, ksIslemIdUret()));
        QCOMPARE(g.fisIdleri.size(), 1);
        const KafeMutfakListesi sonra = bekle(d.istemci->mutfak(once.rev, KafeEkran::bar));
        QVERIFY(!sonra.degismedi && sonra.rev != once.rev);
        QCOMPARE(sonra.fisler.last().id, g.fisIdleri.first());
        QCOMPARE(sonra.fisler.last().basimDurumu, QStringLiteral("bekliyor"));

        // Takes the ticket for a and so starts its lease, on which the refusals for b below
        // depend.
        const std::optional<KafeMutfakFisi> f = bekle(d.istemci->fisAl(a));
        QVERIFY(f);
        QCOMPARE(f->id, g.fisIdleri.first());
        QCOMPARE(f->istasyon, KafeIstasyon::bar);
        QCOMPARE(f->adisyonNo, QStringLiteral("A-501"));
        QCOMPARE(f->kalemler.size(), 1);
        QCOMPARE(f->kalemler.first().ad, QStringLiteral("Latte"));
        QCOMPARE(f->kalemler.first().varyant, QStringLiteral("Büyük"));
        QCOMPARE(f->kalemler.first().notlar, QStringList{QStringLiteral("Az köpüklü")});
        // Its answer may have been lost: the same ticket comes again until it is reported.
        QCOMPARE(bekle(d.istemci->fisAl(a))->id, f->id);

        // Another computer: unknown until it holds the station, then refused while the lease is fresh.
        auto h = istisna<KafeHata>(bekle(hatasi(d.istemci->fisAl(b))));
        // The error code tells the two 409 answers apart: here b holds no station at all, further
        // down it holds one but the ticket is out with a.
        QVERIFY(h && h->kod() == 409 && h->kodMu(QStringLiteral("cihaz_tanimsiz")));
        // Gives the bar to b while a still has the ticket. The new assignment does not end the
        // lease.
        bekle(d.istemci->yaziciAta(true, QString(), b, KafeIstasyon::bar, ksIslemIdUret()));
        h = istisna<KafeHata>(bekle(hatasi(d.istemci->fisAl(b))));
        QVERIFY(h && h->kod() == 409 && h->kodMu(QStringLiteral("baska_cihazda")));
        // Reporting is guarded as well: b cannot mark as printed a ticket that a has taken.
        h = istisna<KafeHata>(bekle(hatasi(d.istemci->fisBasildi(f->id, b))));
        QVERIFY(h && h->kodMu(QStringLiteral("baska_cihazda")));

        // The holder of the lease may still report, although the station now belongs to b.
        bekle(d.istemci->fisBasildi(f->id, a));
        // Now b gets an empty result instead of a refusal: it is allowed to ask, and nothing is
        // left waiting.
        QVERIFY(!bekle(d.istemci->fisAl(b)));
        bool basildi = false;
        for (const KafeAdisyonFisi &e : bekle(d.istemci->adisyon(501)).fisler)
            basildi = basildi || (e.id == f->id && e.basimDurumu == u"basildi");
        QVERIFY(basildi);
        // The first computer is no longer the bar's: the server tells it so.
        const KafeYaziciListesi aIcin = bekle(d.istemci->yazicilar(a));
        // Asked as a, the station is no longer its own, but it still carries a last-seen time, now
        // that of its new holder.
        QVERIFY(aIcin.buCihazIstasyonlari.isEmpty());
        QVERIFY(!aIcin.istasyon(KafeIstasyon::bar)->buCihaz);
        QVERIFY(!aIcin.istasyon(KafeIstasyon::bar)->sonGorulme.isEmpty());
    }

    // A station's printer computer was last seen when its print service last took or reported a
    // ticket (or was given the station), never when the assignment was read: a display on that
    // computer reading it every minute does not make a silent printer computer look alive, and the
    // display's band says it is silent until its service takes tickets again.
    void demoSonGorulme() {
        DemoKafe d;
        QVERIFY(d.kur(1));
        const QString bar = QStringLiteral("BAR-PC:aaaa");
        const QDate gun(2026, 3, 2);
        // Fixes the server's clock at 12:00, so the minutes below come from set values and not
        // from how long the test runs.
        QVERIFY(d.demoAyari(QStringLiteral("/_demo/ayar"), Json{{"bugun", "2026-03-02T12:00:00"}}));
        QVERIFY(d.demoAyari(QStringLiteral("/_demo/kafe/yazici"),
                            Json{{"istasyon", "bar"}, {"cihaz_uid", bar.toStdString()}}));
        // The waiting tickets are handed to the warning directly. The "2 fiş" in the expected text
        // comes from here and not from the server.
        const QList<std::pair<KafeIstasyon, int>> bekleyen{{KafeIstasyon::bar, 2}};
        // Works out the display's warning for 12:dakika:30 from a list read at that moment. That
        // read must not count as a sign of life from the printer computer.
        const auto uyari = [&](int dakika) {
            const KafeYaziciListesi l = bekle(d.istemci->yazicilar(bar));
            return kdsYaziciUyarisi(bekleyen, l, QDateTime(gun, QTime(12, dakika, 30)));
        };
        // At 12:01:30 the computer was last seen a minute and a half ago, which is still too short
        // for a warning.
        QCOMPARE(uyari(1), QString());
        // Moves the server's clock on to 12:03, 12:05 and 12:07 and reads the list each time. If
        // reading refreshed the last-seen time, the warning below would not appear.
        for (int dakika : {3, 5, 7}) {
            QVERIFY(d.demoAyari(QStringLiteral("/_demo/ayar"),
                                Json{{"bugun", QStringLiteral("2026-03-02T12:%1:00")
                                                   .arg(dakika, 2, 10, QLatin1Char('0'))
                                                   .toStdString()}}));
            bekle(d.istemci->yazicilar(bar)); // the display's own check on the same computer
        }
        // From 12:00:00 to 12:07:30 is seven and a half minutes, shown as 7. The computer appears
        // as "BAR-PC", without the part after the colon.
        QCOMPARE(
            uyari(7),
            QStringLiteral("Mutfak fişleri basılmıyor olabilir · Bar: \"BAR-PC\" 7 dk'dır görülmedi — 2 fiş "
                           "basılmadı"));
        // Its service takes again: seen now.
        QVERIFY(!bekle(d.istemci->fisAl(bar)));
        // Even the empty take above counts as seen at 12:07:00, so half a minute later the same
        // call gives no warning.
        QCOMPARE(uyari(7), QString());
    }

    // The kitchen display's writes on the stand-in: a ticket's and a line's status reach the bill
    // the point of sale reads and move the list's revision; a reprint needs the station's printer
    // computer; a finished, printed ticket stays listed for a while, so the display can undo it.
    void demoMutfakEkrani() {
        DemoKafe d;
        QVERIFY(d.kur(1));
        const KafeAdisyonVeFisler g = bekle(d.istemci->mutfagaGonder(501, ksIslemIdUret()));
        QCOMPARE(g.fisIdleri.size(), 1);
        const qint64 fisId = g.fisIdleri.first();
        // Reads the line's status from the bill and not from the kitchen list. A line that is not
        // found gives iptal, a value no check here expects, so a missing line fails the test.
        const auto kalemDurumu = [&](qint64 kalemId) {
            for (const KafeKalem &k : bekle(d.istemci->adisyon(501)).kalemler)
                if (k.id == kalemId)
                    return k.durum;
            return KafeKalemDurumu::iptal;
        };
        // Finds this test's ticket in a list. If it is absent, an empty ticket with id 0 comes
        // back, which the check on the kitchen's list uses.
        const auto fis = [&](const KafeMutfakListesi &l) {
            for (const KafeMutfakFisi &f : l.fisler)
                if (f.id == fisId)
                    return f;
            return KafeMutfakFisi{};
        };
        const KafeMutfakListesi once = bekle(d.istemci->mutfak(QString(), KafeEkran::bar));
        QCOMPARE(fis(once).kalemler.size(), 1);
        // The line id from the kitchen list is the one used on the bill, so the two views can be
        // compared.
        const qint64 kalemId = fis(once).kalemler.first().id;
        QCOMPARE(fis(once).kalemler.first().durum, KafeKalemDurumu::yeni);

        // Set on the whole ticket, yet the status is expected on its line, both on the bill and in
        // the list.
        bekle(d.istemci->fisDurum(fisId, KafeKalemDurumu::hazirlaniyor, ksIslemIdUret()));
        QCOMPARE(kalemDurumu(kalemId), KafeKalemDurumu::hazirlaniyor);
        const KafeMutfakListesi sonra = bekle(d.istemci->mutfak(once.rev, KafeEkran::bar));
        QVERIFY(!sonra.degismedi);
        QCOMPARE(fis(sonra).kalemler.first().durum, KafeKalemDurumu::hazirlaniyor);
        QVERIFY(bekle(d.istemci->mutfak(sonra.rev, KafeEkran::bar)).degismedi);
        // The kitchen's list holds no bar ticket.
        QCOMPARE(fis(bekle(d.istemci->mutfak(QString(), KafeEkran::mutfak))).id, 0);

        // Refused because the bar has no printer computer yet; the same call succeeds at the end,
        // once one is assigned.
        auto h = istisna<KafeHata>(bekle(hatasi(d.istemci->fisTekrar(fisId, ksIslemIdUret()))));
        QVERIFY(h && h->kod() == 409 && h->kodMu(QStringLiteral("cihaz_tanimsiz")));
        const QString cihaz = QStringLiteral("BAR-PC:eeee");
        bekle(d.istemci->yaziciAta(true, QString(), cihaz, KafeIstasyon::bar, ksIslemIdUret()));
        // The ticket has to be taken before it can be reported, so the order of these two calls
        // matters.
        QCOMPARE(bekle(d.istemci->fisAl(cihaz))->id, fisId);
        bekle(d.istemci->fisBasildi(fisId, cihaz));
        bekle(d.istemci->kalemDurum(kalemId, KafeKalemDurumu::hazir, ksIslemIdUret()));
        QCOMPARE(kalemDurumu(kalemId), KafeKalemDurumu::hazir);
        const KafeMutfakFisi bitti = fis(bekle(d.istemci->mutfak(QString(), KafeEkran::bar)));
        QCOMPARE(bitti.basimDurumu, QStringLiteral("basildi"));
        // By now the ticket is printed and its one line ready, and it is still in the list, which
        // makes the undo below possible.
        QVERIFY(bitti.tamamlandi());
        // Undone, it is open again.
        bekle(d.istemci->kalemDurum(kalemId, KafeKalemDurumu::yeni, ksIslemIdUret()));
        QCOMPARE(kalemDurumu(kalemId), KafeKalemDurumu::yeni);

        bekle(d.istemci->fisTekrar(fisId, ksIslemIdUret()));
        // A reprint puts the same ticket back to waiting and marks it, instead of making a new
        // one, so the next take returns the same id.
        const KafeMutfakFisi tekrar = fis(bekle(d.istemci->mutfak(QString(), KafeEkran::bar)));
        QVERIFY(tekrar.yenidenBasim);
        QCOMPARE(tekrar.basimDurumu, QStringLiteral("bekliyor"));
        QCOMPARE(bekle(d.istemci->fisAl(cihaz))->id, fisId);
    }

    // Cancelling a line the kitchen has makes a cancellation ticket for its station.
    void demoIptalFisi() {
        DemoKafe d;
        QVERIFY(d.kur(1));
        const QString cihaz = QStringLiteral("MUTFAK-PC:cccc");
        bekle(d.istemci->yaziciAta(true, QString(), cihaz, KafeIstasyon::mutfak, ksIslemIdUret()));
        // The lines sent before the server started were printed long ago.
        QVERIFY(!bekle(d.istemci->fisAl(cihaz)));
        bekle(d.istemci->kalemIptal(9002, ksIslemIdUret(), QStringLiteral("Müşteri vazgeçti")));
        const std::optional<KafeMutfakFisi> f = bekle(d.istemci->fisAl(cihaz));
        QVERIFY(f);
        QCOMPARE(f->tur, KafeFisTuru::iptal);
        QCOMPARE(f->istasyon, KafeIstasyon::mutfak);
        QCOMPARE(f->kalemler.size(), 1);
        QCOMPARE(f->kalemler.first().ad, QStringLiteral("Kaşarlı Tost"));
        QCOMPARE(f->kalemler.first().durum, KafeKalemDurumu::iptal);
        QCOMPARE(f->kalemler.first().iptalSebebi, QStringLiteral("Müşteri vazgeçti"));
    }

    // A manager claims and releases stations for this computer; its printer mark follows the
    // server's answer, also one read after the server was changed elsewhere.
    void demoYaziciTanimi() {
        DemoKafe d;
        QVERIFY(d.kur(1));
        Kapsayici &oturum = *d.oturum.oturum;
        KafeYaziciTanimServisi &tanim = kafeYaziciTanimProvider(oturum);
        // Held by reference, so the later deger() calls see the mark as it changes.
        const KafeYerelAyarNotifier &yerel = kafeYerelAyarProvider(oturum);
        QVERIFY(!yerel.deger().yaziciPcMi(1));
        const KafeYaziciListesi l = bekle(tanim.ayarla(KafeIstasyon::mutfak, true));
        QVERIFY(l.buCihazIstasyonlari.contains(KafeIstasyon::mutfak));
        QCOMPARE(l.istasyon(KafeIstasyon::mutfak)->cihazAdi, makineAdi());
        QVERIFY(yerel.deger().yaziciPcMi(1));
        bekle(tanim.ayarla(KafeIstasyon::bar, true));
        bekle(tanim.ayarla(KafeIstasyon::mutfak, false));
        // The mark stays while any station is held: the kitchen has been released, but the bar is
        // still claimed.
        QVERIFY(yerel.deger().yaziciPcMi(1));
        bekle(tanim.ayarla(KafeIstasyon::bar, false));
        // Releasing the last station clears the mark.
        QVERIFY(!yerel.deger().yaziciPcMi(1));
        // Changes the assignment on the server without going through the service. The local mark
        // catches up with the read below.
        QVERIFY(d.demoAyari(QStringLiteral("/_demo/kafe/yazici"),
                            Json{{"istasyon", "bar"}, {"cihaz_uid", tanim.cihaz().toStdString()}}));
        QVERIFY(bekle(tanim.oku()).buCihazIstasyonlari.contains(KafeIstasyon::bar));
        QVERIFY(yerel.deger().yaziciPcMi(1));
    }

    // With --kafe-mutfak-demo the first kitchen computer that asks becomes the kitchen's printer,
    // and the tables' orders reach it.
    void demoSiparisleri() {
        demo::DemoSunucuAyarlari ayarlar = DemoOturumu::sessizAyarlar();
        // Set before the session is built from these settings.
        ayarlar.kafeMutfakDemoSn = 1;
        DemoOturumu oturum(ayarlar);
        QVERIFY(oturum.kur(23));
        KafeIstemci istemci(*oturum.auth->client);
        const QString cihaz = QStringLiteral("MUTFAK-PC:dddd");
        // No assignment was made before this: asking for the list is what makes this computer the
        // kitchen's printer.
        QCOMPARE(bekle(istemci.yazicilar(cihaz)).buCihazIstasyonlari,
                 QSet<KafeIstasyon>{KafeIstasyon::mutfak});
        std::optional<KafeMutfakFisi> fis;
        QElapsedTimer saat;
        saat.start();
        // Orders arrive on the demo's own timer, so the test keeps asking, about 50 times at most
        // in 15 seconds. qWait keeps the event loop running in between.
        while (!fis && saat.elapsed() < 15000) {
            QTest::qWait(300);
            fis = bekle(istemci.fisAl(cihaz));
        }
        QVERIFY(fis);
        QVERIFY(!fis->kalemler.isEmpty());
        QVERIFY(!fis->masa.isEmpty());
        // This computer holds the kitchen, so the bar's tickets must not be handed to it.
        QVERIFY(fis->istasyon != KafeIstasyon::bar);
        bekle(istemci.fisBasildi(fis->id, cihaz));
    }

    // Kept by a shell, the session's print service follows the sign-in's station sync: the
    // stand-in makes this computer the kitchen's printer, the service is rebuilt active and
    // prints the tables' orders; it goes with the last shell that kept it.
    void demoYaziciServisi() {
        demo::DemoSunucuAyarlari ayarlar = DemoOturumu::sessizAyarlar();
        ayarlar.kafeMutfakDemoSn = 1;
        DemoOturumu oturum(ayarlar);
        // Shared with the print system, so the test can still look at the recorded jobs after
        // handing it over.
        auto yazicilar = std::make_shared<KayitliYaziciSistemi>();
        yazicilar->yaziciEkle(QStringLiteral("Mutfak"));
        yazicilar->varsayilaniAyarla(QStringLiteral("Mutfak"));
        // Replaces the printer system for the whole process. It is in place before the sign-in
        // starts the work that prints, and is taken back at the end.
        yaziciSisteminiAyarla(yazicilar);
        QVERIFY(oturum.kur(23));
        // Stands in for a shell: the service is kept for as long as this object lives.
        auto kabuk = std::make_unique<QObject>();
        kafeFisYazicisiniTut(*oturum.oturum, kabuk.get());
        QVERIFY(kafeFisYaziciProvider(*oturum.oturum));
        // The provider is asked anew on every try, because the station sync replaces the service;
        // a pointer kept from before could be stale.
        QTRY_VERIFY_WITH_TIMEOUT(kafeFisYaziciProvider(*oturum.oturum)->durum().aktif, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!yazicilar->sayfaIsleri().isEmpty(), 15000);
        QCOMPARE(yazicilar->sayfaIsleri().first().belgeAdi, QStringLiteral("Mutfak fişi"));
        // Waited for separately, since the job can show up at the printer before the service has
        // counted it.
        QTRY_VERIFY_WITH_TIMEOUT(kafeFisYaziciProvider(*oturum.oturum)->durum().basilanSayisi >= 1, 5000);
        // Destroying the last keeper releases the service, and the provider then gives null.
        kabuk.reset();
        QVERIFY(!kafeFisYaziciProvider(*oturum.oturum));
        // Lets pending events run before the printer system is taken away.
        QTest::qWait(50);
        yaziciSisteminiAyarla(nullptr);
    }

    // With the old-server switch every cafe path answers a server's own 404 page.
    void demoEskiSunucu() {
        DemoKafe d;
        QVERIFY(d.kur(1));
        QVERIFY(d.demoAyari(QStringLiteral("/_demo/kafe"), Json{{"eski_sunucu", true}}));
        const auto okuma = istisna<KafeHata>(bekle(hatasi(d.istemci->salonlar())));
        // A 404 page in place of the usual envelope is recognised as a missing endpoint, for reads
        // and writes alike.
        QVERIFY(okuma && okuma->ucYok());
        const auto yazma = istisna<KafeHata>(bekle(hatasi(d.istemci->urunSil(2, ksIslemIdUret()))));
        QVERIFY(yazma && yazma->ucYok());
        // Unlike a dropped connection, a missing endpoint is a clear answer: the write was not
        // carried out, so it is not uncertain.
        QVERIFY(!yazma->belirsiz());
    }

    // A server without the cafe's desktop endpoints answers its own 404 page.
    void eskiSunucu() {
        Ortam o;
        // The answer is HTML with its own content type and no JSON envelope, so the client has to
        // decide without a server code or message to read.
        o.sunucu.yanitla("GET", o.yol(QStringLiteral("salonlar")), 404, QByteArray("<html>Not Found</html>"),
                         {{QByteArrayLiteral("Content-Type"), QByteArrayLiteral("text/html")}});
        const auto h = istisna<KafeHata>(bekle(hatasi(o.istemci.salonlar())));
        QVERIFY(h);
        QVERIFY(h->ucYok());
        QCOMPARE(h->mesaj(), KafeHata::kUcYok);
    }

    // A write whose connection drops after it went out is uncertain, never a plain failure.
    void dusenYazmaBelirsiz() {
        Ortam o;
        // The connection is cut instead of answered. The client cannot know whether the write was
        // applied, so it must report the same uncertainty as for an unusable answer.
        o.sunucu.yanitla("POST", o.yol(QStringLiteral("kalem/7/adet")), Yanit::dusur());
        const auto h = istisna<KafeHata>(bekle(hatasi(o.istemci.kalemAdet(7, kId, 3))));
        QVERIFY(h);
        QVERIFY(h->belirsiz());
        QCOMPARE(h->mesaj(), KafeHata::kBelirsiz);
    }
};

} // namespace tst_kafe_istemci

#include "tests/destek/test_kaydi.h"
// The class is named in full because this line stands outside the namespace. The generated moc
// code is included after it because Q_OBJECT is used in a source file and that code needs the
// class definition above.
QTEST_MAIN(tst_kafe_istemci::TstKafeIstemci)
#include "tst_kafe_istemci.moc"

// The returns window's controller against the scripted server: what the form refuses before
// anything is sent, the PIN that never reaches the disk, the pending return taken up after a
// restart, the server's approval answers and the return receipt.
#include "app/ekranlar/kasa/cekirdek/kasa_dosya_depo.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/iade/kasa_iade_denetleyici.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/kasa_urun_onbellegi.h"
#include "app/ekranlar/kasa/kasa_yerel.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QFile>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;
using namespace std::chrono_literals;

namespace tst_kasa_iade_denetleyici {

namespace {

// The firm and the user together name the pending file. A test that writes a record itself must
// use this same pair, or the controller opened by ac() would not find it.
constexpr qint64 kFirma = 1;
constexpr qint64 kKullanici = 2;
const QString kIade = QStringLiteral("/api/mobile/kasa/refund");
const QString kIslem = QStringLiteral("/api/mobile/kasa/islem");
// Also what the untidy input in pinDiskeYazilmaz() has to be reduced to.
const QString kPin = QStringLiteral("246810");

// The product cache gets an empty page, so the tests that add a product script the scan reply
// instead.
QCoro::Task<KasaUrunSayfasi> bosSayfa(QString, int) {
    co_return KasaUrunSayfasi{};
}

// A free coroutine with by-value parameters: the receipt is kept in the coroutine's own frame. The
// lambda that calls it in ac() is an ordinary function, so no suspended body depends on the
// lambda's captures. The list must outlive the task.
QCoro::Task<KsBaskiSonucu> kaydetBaski(QList<KasaFis> *basilan, KasaFis fis) {
    basilan->append(std::move(fis));
    co_return KsBaskiSonucu{};
}

QCoro::Task<bool> evetDe(bool cevap) {
    co_return cevap;
}

// A receipt of two products paid in cash and by card.
KasaIadeFisi fis() {
    // The payments add up to the total, 30 + 40 = 70. Having both types lets a test ask for the
    // card share in cash without choosing a type the receipt lacks.
    return KasaIadeFisi{
        .satisId = 7,
        .fisNo = QStringLiteral("S-000007"),
        .tarih = QStringLiteral("2026-12-17 10:00:00"),
        .toplam = 70,
        .odemeler = {KasaOdeme{.tip = KsOdemeTipi::nakit, .tutar = 30, .alinan = std::nullopt},
                     KasaOdeme{.tip = KsOdemeTipi::kart, .tutar = 40, .alinan = std::nullopt}}};
}

QList<KasaIadeFisSatiri> fisSatirlari() {
    return {KasaIadeFisSatiri{.urunId = 5,
                              .ad = QStringLiteral("Elma"),
                              .birim = QStringLiteral("kg"),
                              .tabanBirim = QStringLiteral("kg"),
                              .miktar = 1,
                              .iadeEdilebilir = 1,
                              .tutar = 40},
            KasaIadeFisSatiri{.urunId = 6,
                              .ad = QStringLiteral("Süt"),
                              .birim = QStringLiteral("Adet"),
                              .miktar = 2,
                              .iadeEdilebilir = 2,
                              .tutar = 30}};
}

// With fisli the reply brings its own receipt to print. Without it the controller has to make one
// from the return's number and total.
Json iadeVerisi(bool fisli) {
    Json v{{"iade",
            {{"satis_no", "I-00001"},
             {"toplam", 15},
             {"odemeler", Json::array({{{"tip", "nakit"}, {"tutar", 15}}})}}},
           {"tekrar", false}};
    if (fisli)
        v["fis"] = Json{{"tur", "iade"}, {"fis_no", "I-00001"}, {"toplam", 15}};
    return v;
}

// Declaration order matters here: auth takes its address from sunucu, depo its folder from gecici,
// and yerel and onbellek build on those before them. The controllers from ac() keep raw pointers
// into this struct and callbacks that capture this, so a test declares its Ortam first and never
// moves it.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    KasaIstemci istemci{*auth.client};
    KasaDosyaDepo depo{gecici.yol() + QStringLiteral("/kasa")};
    KasaYerel yerel{depo};
    KasaUrunOnbellegi onbellek{kFirma, bosSayfa, yerel, KasaUrunOnbellegi::Ayarlar{}};
    // Handed over through a callback, as is otomatik, so a test can change either after the
    // controller is open.
    KasaYetki yetki{.erisim = true, .satis = true, .iade = true};
    bool otomatik = true;
    bool onayCevabi = true;
    QList<KasaFis> basilan;
    QList<KasaSes> sesler;

    // Opens the window as the till would. Calling it again on the same Ortam acts as a restart:
    // the disk and the server's request log stay, while everything typed into the former
    // controller is gone. Replies to the status question must be scripted before the call, because
    // it is asked in here when a record is pending.
    std::unique_ptr<KasaIadeDenetleyici> ac() {
        KasaIadeDenetleyici::Bagimliliklar b;
        b.firma = kFirma;
        b.kullanici = kKullanici;
        b.kasaId = 1;
        b.yerel = &yerel;
        b.istemci = &istemci;
        b.yetki = [this] {
            return yetki;
        };
        b.otomatikYazdir = [this] {
            return otomatik;
        };
        b.onbellek = &onbellek;
        // One automatic repeat means a return whose replies are lost is posted twice before the
        // flow gives up. The 1 ms delay keeps that quick.
        b.akisAyari = KsAkisAyari{.gecikme = 1ms, .otomatikTekrar = 1};
        KasaIadeSorulari s;
        s.onay = [this](KasaOnaySorusu) {
            return evetDe(onayCevabi);
        };
        s.ses = [this](KasaSes ses) {
            sesler.append(ses);
        };
        s.yazdir = [this](KasaFis f) {
            return kaydetBaski(&basilan, std::move(f));
        };
        auto d = std::make_unique<KasaIadeDenetleyici>(std::move(b), s);
        d->baslat();
        // Both conditions count: the file may have been looked at while the status question it led
        // to is still on its way. A timeout only warns, and the test's own checks then fail.
        if (!QTest::qWaitFor([&] { return d->bekleyenKontrolEdildi() && !d->akis()->sorguluyor(); }, 5000))
            qWarning("the pending check did not finish");
        return d;
    }
    // The result tells two states apart. Empty means no file could be read, so nothing was
    // written; "{}" means a record was written and later cleared.
    QByteArray dosya() const {
        QFile f(depo.yol(KasaYerel::bekleyenAdi(KasaBekleyenTur::iade, kFirma, kKullanici)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QList<AlinanIstek> iadeler() const { return sunucu.istekler("POST", kIade); }
};

// Waits until the flow is neither sending nor asking.
bool durdu(KasaIadeDenetleyici &d) {
    // Success, refusal and the uncertain state all count as stopped, so the caller still has to
    // check which one it got. False means ten seconds were not enough.
    return QTest::qWaitFor(
        [&] { return d.akis()->asama() != KsAkisAsamasi::gonderiliyor && !d.akis()->sorguluyor(); }, 10000);
}

} // namespace

// Each test drives the controller through its form methods and then looks at three places: what
// the controller shows, which requests reached the scripted server and what the pending file
// holds. A return's record is put on disk before it is sent and cleared once its outcome is known,
// and most checks turn on that order.
class TstKasaIadeDenetleyici : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // What the form refuses says why and sends nothing; no record reaches the disk.
    void gondermedenReddeder_data() {
        QTest::addColumn<bool>("fissiz");
        QTest::addColumn<bool>("yetki");
        QTest::addColumn<double>("miktar");
        QTest::addColumn<QString>("onaylayan");
        QTest::addColumn<QString>("pin");
        QTest::addColumn<QString>("mesaj");
        // The lines are there but the quantity is 0, which counts as nothing chosen.
        QTest::newRow("kalem yok") << false << true << 0.0 << QString() << QString()
                                   << QStringLiteral("İade edilecek en az bir kalem seçin.");
        // Blanks are no name. The PIN is complete, so the missing approver is what stops it.
        QTest::newRow("yetkisiz, onaylayan yok")
            << false << false << 1.0 << QStringLiteral("  ") << kPin
            << QStringLiteral("İade yetkiniz yok: iade yetkili yöneticinin kullanıcı adını / e-postasını ve "
                              "kasa PIN'ini "
                              "girin.");
        QTest::newRow("yetkisiz, 5 haneli PIN")
            << false << false << 1.0 << QStringLiteral("demo@tarvix.local") << QStringLiteral("24681")
            << QStringLiteral("İade için iade yetkili yöneticinin 6 haneli kasa PIN'i gerekir.");
        // With the right to make returns no approver's name is asked for, only a full PIN, hence
        // the other message.
        QTest::newRow("fişsiz, 5 haneli PIN")
            << true << true << 1.0 << QString() << QStringLiteral("24681")
            << QStringLiteral("Fişsiz iade için iade yetkili yöneticinin PIN'i gerekir.");
    }
    void gondermedenReddeder() {
        QFETCH(bool, fissiz);
        QFETCH(bool, yetki);
        QFETCH(double, miktar);
        QFETCH(QString, onaylayan);
        QFETCH(QString, pin);
        QFETCH(QString, mesaj);
        Ortam o;
        // The tested right is set before the controller opens, so it sees the same value from its
        // first look.
        o.yetki.iade = yetki;
        auto d = o.ac();
        if (fissiz) {
            d->kipSec(true);
            // The scan reply must be scripted before the product is added, since the name, unit
            // and price come from it. The quantity then starts at 1, so the miktar column plays no
            // part in this branch.
            o.sunucu.zarfYanitla(
                "POST", QStringLiteral("/api/mobile/kasa/scan"), 200, true, QString(),
                Json{{"product", {{"id", 5}, {"title", "Elma"}, {"price", 40}, {"unit", "kg"}}}});
            bekle(d->urunEkle(QStringLiteral("8690000000005")));
            QCOMPARE(d->satirlar().size(), 1);
            QCOMPARE(d->satirlar().first().miktar, 1.0);
        } else {
            d->fisKoy(fis(), fisSatirlari());
            d->miktarAyarla(0, miktar);
        }
        d->onaylayanAyarla(onaylayan);
        d->pinAyarla(pin);
        bekle(d->gonder());
        QCOMPARE(d->mesaj(), mesaj);
        // The flow has not even begun. Had it been started and refused by the server, the stage
        // would be hata.
        QCOMPARE(d->akis()->asama(), KsAkisAsamasi::bos);
        QVERIFY(o.iadeler().isEmpty());
        // Empty and not "{}": the refusal comes before a record is written at all.
        QVERIFY(o.dosya().isEmpty());
    }

    // A receipt-less return whose replies are lost: the PIN goes on the wire at every attempt
    // and never into the pending file. After a restart it is asked about at once; the resend
    // waits for the PIN to be typed again and then goes under the same id.
    void pinDiskeYazilmaz() {
        Ortam o;
        o.sunucu.zarfYanitla(
            "POST", QStringLiteral("/api/mobile/kasa/scan"), 200, true, QString(),
            Json{{"product", {{"id", 5}, {"title", "Elma"}, {"price", 40}, {"unit", "kg"}}}});
        // One dropped reply for the first attempt and one for the single automatic repeat.
        o.sunucu.yanitla("POST", kIade, QList<Yanit>{Yanit::dusur(), Yanit::dusur()});
        QString islemId;
        {
            // The inner scope ends the controller, and the typed PIN with it, while the server and
            // the folder live on for the restart.
            auto d = o.ac();
            d->kipSec(true);
            // The number before the star is the quantity, so one scan gives a line of 2.
            bekle(d->urunEkle(QStringLiteral("2*8690000000005")));
            QCOMPARE(d->satirlar().first().miktar, 2.0);
            // Only digits are kept, and at most six: the text gives 2468109, and the last 9 is cut
            // off.
            d->pinAyarla(QStringLiteral("24a68 10x9"));
            QCOMPARE(d->pin(), kPin);
            bekle(d->gonder());
            QVERIFY(durdu(*d));
            // Neither reply arrived, so the return may or may not be recorded. The flow must say
            // so instead of reporting a failure, or the cashier could make the return a second
            // time.
            QCOMPARE(d->akis()->asama(), KsAkisAsamasi::belirsiz);
            QVERIFY(d->belirsizMetni().contains(QStringLiteral("iade kaydedilmiş olabilir")));
            islemId = *d->akis()->islemId();
        }
        const QList<AlinanIstek> giden = o.iadeler();
        QCOMPARE(giden.size(), 2);
        for (const AlinanIstek &i : giden) {
            // The first attempt and the repeat must be the same request: same PIN, same payment
            // type and, in the header, the same id, by which the server can recognise it.
            QCOMPARE(i.json()["onay_pin"], Json(kPin.toStdString()));
            QCOMPARE(i.json()["payment_method"], Json("nakit"));
            QCOMPARE(QString::fromUtf8(i.baslik("X-Istek-Kimligi")), islemId);
        }
        // Read after the controller is gone, so this is what the restart will find: the id and a
        // description, but neither the PIN nor its key.
        const QByteArray dosya = o.dosya();
        QVERIFY(dosya.contains(islemId.toUtf8()));
        QVERIFY(dosya.contains("Fişsiz iade"));
        QVERIFY(!dosya.contains(kPin.toUtf8()));
        QVERIFY(!dosya.contains("onay_pin"));

        // The restart: the server has no record of it yet.
        o.sunucu.zarfYanitla("GET", kIslem, 200, true, QString(), Json{{"durum", "yok"}});
        o.sunucu.zarfYanitla("POST", kIade, 200, true, QString(), iadeVerisi(true));
        auto d = o.ac();
        QCOMPARE(o.sunucu.istekler("GET", kIslem).size(), 1);
        QCOMPARE(d->gorunum(), KasaIadeDenetleyici::Gorunum::bekleyen);
        // The stored record is a return without a receipt and cannot supply its PIN, so the
        // pending view has to ask for it.
        QVERIFY(d->kayitPinGerekli());
        bekle(d->gonder()); // no new return while one is pending
        // Without a PIN the resend stops in the form with a message; the request count below stays
        // at 2.
        bekle(d->tekrarDene());
        QCOMPARE(
            d->mesaj(),
            QStringLiteral("Aynı işlemi yeniden göndermek için iade yetkili yöneticinin PIN'ini girin."));
        QCOMPARE(o.iadeler().size(), 2);
        d->pinAyarla(kPin);
        bekle(d->tekrarDene());
        QVERIFY(durdu(*d));
        QCOMPARE(d->gorunum(), KasaIadeDenetleyici::Gorunum::sonuc);
        QCOMPARE(o.iadeler().size(), 3);
        // The resend must keep the id from before the restart. Under a new one, a first attempt
        // that did get through would be recorded twice.
        QCOMPARE(o.iadeler().last().json()["islem_id"], Json(islemId.toStdString()));
        QCOMPARE(o.iadeler().last().json()["onay_pin"], Json(kPin.toStdString()));
        QCOMPARE(o.dosya(), QByteArray("{}"));
        QCOMPARE(o.basilan.size(), 1);
    }

    // The status question finds the id recorded: as a return it is the result ("already
    // recorded", printed); as another kind of write it counts as not found.
    void kayitSorulur_data() {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<bool>("bulundu");
        QTest::newRow("iade") << QStringLiteral("iade") << true;
        QTest::newRow("satış") << QStringLiteral("satis") << false;
    }
    void kayitSorulur() {
        QFETCH(QString, tur);
        QFETCH(bool, bulundu);
        Ortam o;
        const QString id = ksIslemIdUret();
        // Written straight to disk, as if an earlier window had left it behind. This has to happen
        // before ac(), which looks for it only on opening.
        KasaBekleyenIslem kayit;
        kayit.islemId = id;
        kayit.govde = Json{{"islem_id", id.toStdString()},
                           {"satis_id", 7},
                           {"items", Json::array({{{"line_id", 1}, {"quantity", 1}}})}};
        kayit.zaman = QDateTime::currentDateTime();
        kayit.aciklama = QStringLiteral("Fiş S-000007");
        bekle(o.yerel.bekleyenYaz(KasaBekleyenTur::iade, kFirma, kKullanici, kayit));
        // The id is known in both rows; just the kind of record differs. The stored answer carries
        // no receipt.
        o.sunucu.zarfYanitla(
            "GET", kIslem, 200, true, QString(),
            Json{{"durum", "tamamlandi"}, {"tur", tur.toStdString()}, {"yanit", iadeVerisi(false)}});
        auto d = o.ac();
        QCOMPARE(o.sunucu.istekler("GET", kIslem).first().sorguDegeri(QStringLiteral("islem_id")), id);
        if (bulundu) {
            QCOMPARE(d->gorunum(), KasaIadeDenetleyici::Gorunum::sonuc);
            QCOMPARE(d->sonucBasligi(), QStringLiteral("İade zaten kaydedilmişti"));
            // Printing follows the result in a task of its own, so the list is polled rather than
            // read at once.
            QTRY_COMPARE(o.basilan.size(), 1);
            // No receipt in the reply: the minimal return receipt with the refund as its total.
            QCOMPARE(o.basilan.first().tur, QStringLiteral("iade"));
            QCOMPARE(o.basilan.first().fisNo, QStringLiteral("I-00001"));
            QCOMPARE(o.basilan.first().toplam, std::optional<double>(15));
            QCOMPARE(o.basilan.first().altSatirlar, QStringList{QStringLiteral("Mali değeri yoktur.")});
            QCOMPARE(o.dosya(), QByteArray("{}"));
        } else {
            // An id recorded as a sale says nothing about this return, so the outcome stays
            // uncertain, nothing is printed and the record is kept on disk.
            QCOMPARE(d->gorunum(), KasaIadeDenetleyici::Gorunum::bekleyen);
            QCOMPARE(d->akis()->asama(), KsAkisAsamasi::belirsiz);
            QVERIFY(o.dosya().contains(id.toUtf8()));
            QVERIFY(o.basilan.isEmpty());
            // Released after asking again: the record goes and a new return may start.
            bekle(d->birak());
            QCOMPARE(d->gorunum(), KasaIadeDenetleyici::Gorunum::form);
            QCOMPARE(d->akis()->asama(), KsAkisAsamasi::bos);
            QCOMPARE(o.dosya(), QByteArray("{}"));
        }
    }

    // A card-paid share asked back in cash: the server wants a manager's approval and says what
    // is left per type; the form switches to cash with approval and empties the PIN.
    void nakitYerineOnay() {
        Ortam o;
        // The third key is no payment type the till knows. It has to be skipped without spoiling
        // the other two, so the form ends with 2 entries and not 3.
        o.sunucu.jsonYanitla(
            "POST", kIade, 422,
            Json{{"success", false},
                 {"message", "Yönetici PIN'i gerekir."},
                 {"code", "ONAY_GEREKLI"},
                 {"data",
                  {{"neden", "nakit_yerine"}, {"kalan", {{"nakit", 30}, {"kart", 40}, {"bilinmez", 1}}}}}});
        auto d = o.ac();
        d->fisKoy(fis(), fisSatirlari());
        d->artir(0);
        // From 0 the first step gives 1; the second would give 2 and is held at the refundable 1.
        d->artir(0); // at most 1
        QCOMPARE(d->satirlar().first().miktar, 1.0);
        d->odemeSec(KsOdemeTipi::nakit);
        // The receipt does have a cash payment, so the form sees no reason for approval yet; the
        // server decides that.
        QVERIFY(!d->onayGerekli());
        d->pinAyarla(kPin);
        bekle(d->gonder());
        QVERIFY(durdu(*d));
        QCOMPARE(d->akis()->asama(), KsAkisAsamasi::hata);
        const Json giden = o.iadeler().first().json();
        QCOMPARE(giden["payment_method"], Json("nakit"));
        // A PIN was typed, but as no approval was called for it must stay out of the request.
        QVERIFY(!giden.contains("onay_pin"));
        QVERIFY(!giden.contains("onay_kullanici"));
        QVERIFY(d->nakitYerine());
        QCOMPARE(d->odemeTipi(), std::optional<KsOdemeTipi>(KsOdemeTipi::nakit));
        QCOMPARE(d->kalan().value(int(KsOdemeTipi::kart)), 40.0);
        QCOMPARE(d->kalan().size(), 2);
        QVERIFY(d->onayGerekli());
        // The old PIN must not ride along into a request the cashier has not confirmed: it has to
        // be typed again for the approval.
        QVERIFY(d->pin().isEmpty());
        QVERIFY(o.sesler.contains(KasaSes::hata));
        // A refusal with a code settles the matter, so the record is cleared and no resend is left
        // pending.
        QCOMPARE(o.dosya(), QByteArray("{}"));

        // With the PIN the next attempt carries it, under a new id.
        o.sunucu.zarfYanitla("POST", kIade, 200, true, QString(), iadeVerisi(true));
        // Switched off while the window is open: the setting is asked for again when there is
        // something to print.
        o.otomatik = false;
        d->pinAyarla(kPin);
        bekle(d->gonder());
        QVERIFY(durdu(*d));
        QCOMPARE(d->gorunum(), KasaIadeDenetleyici::Gorunum::sonuc);
        QCOMPARE(o.iadeler().last().json()["onay_pin"], Json(kPin.toStdString()));
        // The first attempt ended in a definite refusal, so this is a new transaction, unlike the
        // resend of an uncertain one, which keeps its id.
        QVERIFY(o.iadeler().last().json()["islem_id"] != o.iadeler().first().json()["islem_id"]);
        QCOMPARE(d->baskiDurumu(), QStringLiteral("Otomatik yazdırma kapalı."));
        QVERIFY(o.basilan.isEmpty());
        // Printing by hand works whatever the automatic setting says.
        bekle(d->elleYazdir());
        QCOMPARE(o.basilan.size(), 1);
        QCOMPARE(o.basilan.first().tur, QStringLiteral("iade"));
        QCOMPARE(d->baskiDurumu(), QStringLiteral("İade fişi yazıcıya gönderildi."));
    }

    // The receipt search of the last 90 days: an exact number loads its receipt at once, several
    // or only similar ones are offered, return receipts never; a refused search says why.
    void fisArama_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("liste");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<int>("aday");
        QTest::addColumn<bool>("yuklendi");
        // The number is in lower case here and in upper case in the other receipts, so the
        // comparison must ignore case.
        const QByteArray satir7 =
            R"({"id":7,"sale_no":"s-000007","total":70,"created_at":"2026-12-17 10:00:00"})";
        // The same number, but a return: it must drop out before matches are counted, or the first
        // row would have two.
        const QByteArray iade = R"({"id":9,"sale_no":"S-000007","tip":"iade","total":10})";
        QTest::newRow("tam eşleşme") << 200 << QByteArray("[" + satir7 + "," + iade + "]") << QString() << 0
                                     << true;
        // The list may come bare or inside "items", and this row uses the second form. The
        // trailing blank in the other number still counts as an exact match, which makes two, so
        // neither is loaded.
        QTest::newRow("iki eşleşme")
            << 200 << QByteArray(R"({"items":[)" + satir7 + R"(,{"id":8,"sale_no":"S-000007 "}]})")
            << QStringLiteral("Bu numarayla birden çok fiş var; iade edilecek fişi seçin.") << 2 << false;
        // It merely begins with the number asked for, so it is offered and not loaded even though
        // it stands alone.
        QTest::newRow("benzer")
            << 200 << QByteArray(R"([{"id":70,"sale_no":"S-0000071"}])")
            << QStringLiteral("Tam eşleşen fiş yok (numarayı eksiksiz okutun) — benzer fişlerden seçin.") << 1
            << false;
        // After the return receipt is dropped nothing is left. The scope in the reply chooses the
        // message that explains the limit on the search.
        QTest::newRow("kendi fişleri")
            << 200 << QByteArray("{\"items\":[" + iade + "],\"kapsam\":\"kendi\"}")
            << QStringLiteral("Bu numarayla satış fişi bulunamadı. Fiş araması yalnız kendi "
                              "fişlerinizde (son 48 saat) yapılabiliyor; başka kasiyerin ya "
                              "da daha eski bir fiş için rapor yetkisi gerekir.")
            << 0 << false;
        QTest::newRow("yetki yok") << 403 << QByteArray("null")
                                   << QStringLiteral(
                                          "Fiş arama yetkiniz yok (sunucu fiş listesini yalnız satış ya da "
                                          "rapor yetkisine açıyor). Fişi \"Fiş geçmişi\"nden açtırın ya da "
                                          "yöneticinize başvurun.")
                                   << 0 << false;
    }
    void fisArama() {
        QFETCH(int, durum);
        QFETCH(QByteArray, liste);
        QFETCH(QString, mesaj);
        QFETCH(int, aday);
        QFETCH(bool, yuklendi);
        Ortam o;
        // The reply is put together as text so that each row can give its list in its own shape;
        // success follows the status.
        o.sunucu.yanitla("GET", QStringLiteral("/api/mobile/kasa/history"), durum,
                         R"({"success":)" + QByteArray(durum == 200 ? "true" : "false") + R"(,"data":)" +
                             liste + "}");
        // Scripted for every row, though the form is expected to load a receipt just in the one
        // where yuklendi is true.
        o.sunucu.zarfYanitla("GET", QStringLiteral("/api/mobile/kasa/history/7"), 200, true, QString(),
                             Json{{"sale", {{"id", 7}, {"sale_no", "S-000007"}, {"total", 70}}},
                                  {"lines", Json::array({{{"product_id", 5},
                                                          {"name", "Elma"},
                                                          {"quantity", 1},
                                                          {"unit", "kg"},
                                                          {"taban_birim", "kg"},
                                                          {"total", 40},
                                                          {"iade_edilebilir_stok", 1}}})},
                                  {"payments", Json::array({{{"type", "kart"}, {"amount", 70}}})}});
        auto d = o.ac();
        d->fisNoAyarla(QStringLiteral(" s-000007 "));
        bekle(d->fisGetir());
        QTRY_VERIFY(!d->yukleniyor());
        const AlinanIstek arama =
            o.sunucu.istekler("GET", QStringLiteral("/api/mobile/kasa/history")).first();
        // The blanks around the number are trimmed before the search, while the case is sent as
        // typed.
        QCOMPARE(arama.sorguDegeri(QStringLiteral("fis_no")), QStringLiteral("s-000007"));
        QCOMPARE(arama.sorguDegeri(QStringLiteral("tip")), QStringLiteral("satis"));
        // Ninety calendar days before the day asked for (today, when the request left), however
        // long those days were around a change of summer time.
        const QDate son = QDate::fromString(arama.sorguDegeri(QStringLiteral("tarih2")), Qt::ISODate);
        // Yesterday is allowed too, because midnight may pass between the request and this check.
        QVERIFY(son == QDate::currentDate() || son == QDate::currentDate().addDays(-1));
        QCOMPARE(arama.sorguDegeri(QStringLiteral("tarih1")), crGun(son.addDays(-90)));
        QCOMPARE(d->aramaMesaji(), mesaj);
        QCOMPARE(d->adaylar().size(), aday);
        QCOMPARE(bool(d->fis()), yuklendi);
        if (yuklendi) {
            // The number as the receipt itself gives it replaces the lower-case one that was
            // typed.
            QCOMPARE(d->fisNoMetni(), QStringLiteral("S-000007"));
            QCOMPARE(d->satirlar().size(), 1);
            QCOMPARE(d->satirlar().first().enFazla, 1.0);
            // The receipt was paid by card alone, yet cash is offered beside it: that is the
            // choice the server may answer with a request for approval.
            QCOMPARE(d->tipSecenekleri(), (QList<KsOdemeTipi>{KsOdemeTipi::nakit, KsOdemeTipi::kart}));
        }
    }

    // A wrong PIN on a resend after a restart proves nothing was written: the pending view goes
    // and the form is back, with the PIN emptied.
    void yanlisPinKaydiBitirir() {
        Ortam o;
        const QString id = ksIslemIdUret();
        KasaBekleyenIslem kayit;
        kayit.islemId = id;
        // Without a satis_id this is a receipt-less return, so a PIN is needed to send it again.
        kayit.govde = Json{{"islem_id", id.toStdString()},
                           {"items", Json::array({{{"product_id", 5}, {"quantity", 1}}})},
                           {"payment_method", "nakit"}};
        bekle(o.yerel.bekleyenYaz(KasaBekleyenTur::iade, kFirma, kKullanici, kayit));
        o.sunucu.zarfYanitla("GET", kIslem, 200, true, QString(), Json{{"durum", "yok"}});
        o.sunucu.jsonYanitla("POST", kIade, 422,
                             Json{{"success", false}, {"message", "PIN hatalı."}, {"code", "PIN_HATALI"}});
        auto d = o.ac();
        QCOMPARE(d->gorunum(), KasaIadeDenetleyici::Gorunum::bekleyen);
        // Six digits, so it passes the form's own check and the server is the one to refuse it.
        d->pinAyarla(QStringLiteral("111111"));
        bekle(d->tekrarDene());
        QVERIFY(durdu(*d));
        QCOMPARE(d->akis()->asama(), KsAkisAsamasi::hata);
        QCOMPARE(d->gorunum(), KasaIadeDenetleyici::Gorunum::form);
        // The stored body must go along with the view. Were it kept, the next attempt could resend
        // the old return instead of what the form shows.
        QVERIFY(!d->saklananGovde());
        QVERIFY(d->pin().isEmpty());
        QCOMPARE(o.dosya(), QByteArray("{}"));
    }
};

} // namespace tst_kasa_iade_denetleyici

#include "tests/destek/test_kaydi.h"
// Runs on a QCoreApplication without a GUI; the event loop it brings is what the waits and the
// coroutines above depend on.
QTEST_GUILESS_MAIN(tst_kasa_iade_denetleyici::TstKasaIadeDenetleyici)
#include "tst_kasa_iade_denetleyici.moc"

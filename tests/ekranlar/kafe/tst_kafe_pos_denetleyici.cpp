// The point of sale's controller on the scripted server, with its pauses and clock by hand: what
// a poll reads, which late answers it drops, how a failed write keeps the screen busy until the
// ticket is read again and goes again under the same id, and how an uncertain payment is settled.
#include "app/ekranlar/kafe/kafe_istemci.h"
#include "app/ekranlar/kafe/kafe_pos_denetleyici.h"
#include "app/ekranlar/kafe/kafe_yazma_akisi.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QtTest>

#include <qcoro/qcorosignal.h>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kafe_pos_denetleyici {

namespace {

const QString kApi = QStringLiteral("/api/mobile");

QCoro::Task<> hemen(std::chrono::milliseconds) {
    co_return;
}

// A door a paused retry waits at, opened by the test so no coroutine is left waiting for good.
class Kapi : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void acildi();
};

QCoro::Task<> kapidaBekle(QPointer<Kapi> kapi) {
    if (kapi)
        co_await qCoro(kapi.data(), &Kapi::acildi);
}

KafeUrun urun(qint64 id) {
    KafeUrun u;
    u.id = id;
    u.ad = QStringLiteral("Çay");
    return u;
}

KafeKalem satir(qint64 id) {
    KafeKalem k;
    k.id = id;
    return k;
}

Json masa(qint64 id, const char *ad, qint64 adisyonId = 0, const char *durum = "bos") {
    Json m{{"id", id}, {"ad", ad}, {"kapasite", 4}, {"sira", id}, {"durum", durum}};
    if (adisyonId > 0)
        m["adisyon"] = Json{{"id", adisyonId}, {"no", "A-" + std::to_string(adisyonId)}, {"toplam", 120}};
    return m;
}

Json salonlar(const QString &rev, Json masalar) {
    return Json{
        {"salonlar", Json::array({Json{{"id", 1}, {"ad", "Salon"}, {"masalar", std::move(masalar)}}})},
        {"rev", rev.toStdString()}};
}

// S1 holds ticket 5, S2 is empty, S3 holds ticket 6.
Json standartSalonlar(const QString &rev = QStringLiteral("10")) {
    return salonlar(rev, Json::array({masa(1, "S1", 5), masa(2, "S2"), masa(3, "S3", 6)}));
}

Json kalem(qint64 id, bool gonderildi, qint64 menuUrun = 7, double adet = 1) {
    return Json{{"id", id},
                {"menu_urun_id", menuUrun},
                {"ad", "Çay"},
                {"adet", adet},
                {"birim_fiyat", 20},
                {"tutar", 20 * adet},
                {"gonderildi", gonderildi},
                {"not", "Açık"},
                {"opsiyon_ids", Json::array({4})}};
}

Json adisyon(qint64 id, qint64 masaId, qint64 rev, const char *durum = "acik",
             Json kalemler = Json::array()) {
    return Json{{"id", id},
                {"no", "A-" + std::to_string(id)},
                {"masa_id", masaId},
                {"masa_ad", "S" + std::to_string(masaId)},
                {"durum", durum},
                {"toplam", 120},
                {"kalemler", std::move(kalemler)},
                {"rev", std::to_string(rev)}};
}

struct Kurulum {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    KafeIstemci istemci{*auth.client};
    KafeOdemeAkisi akis{};
    Kapi kapi;
    std::unique_ptr<KafePosDenetleyici> d;

    Kurulum() {
        akis.beklemeAyarla(hemen);
        zarf("GET", "salonlar", standartSalonlar());
        zarf("GET", "menu", Json{{"kategoriler", Json::array()}, {"urunler", Json::array()}});
        zarf("GET", "rev", Json{{"rev", "10"}});
        zarf("GET", "adisyon/5", adisyon(5, 1, 3));
        d = std::make_unique<KafePosDenetleyici>(
            KafePosDenetleyici::Ortam{.istemci = istemci,
                                      .odemeAkisi = [this]() -> KafeOdemeAkisi & { return akis; },
                                      .bekleme = hemen,
                                      .ilkYukleme = false});
    }
    ~Kurulum() {
        // A retry paused at the door ends now rather than never, and sends nothing: the write is
        // let go first, and the door's queued wake-up is delivered before the door goes.
        akis.birak();
        Q_EMIT kapi.acildi();
        QCoreApplication::sendPostedEvents(&kapi);
    }

    QString yol(const QString &alt) const { return kApi + QStringLiteral("/kafe/") + alt; }
    void zarf(const char *yontem, const QString &alt, const Json &veri, int durum = 200) {
        sunucu.zarfYanitla(yontem, yol(alt), durum, durum < 400,
                           durum < 400 ? QString() : QStringLiteral("Olmadı"), veri);
    }
    void sira(const char *yontem, const QString &alt, QList<Yanit> yanitlar) {
        sunucu.yanitla(yontem, yol(alt), std::move(yanitlar));
    }
    int sayi(const char *yontem, const QString &alt) const { return sunucu.istekSayisi(yontem, yol(alt)); }
    QList<AlinanIstek> istekler(const char *yontem, const QString &alt) const {
        return sunucu.istekler(yontem, yol(alt));
    }

    // Loaded, with S1 and its ticket 5 on screen.
    void s1Acik() {
        QVERIFY(bekle(d->yukle()));
        QVERIFY(bekle(d->masaSec(*d->durum().plan.masa(1))));
        QVERIFY(d->durum().adisyon);
        sunucu.temizle();
    }
};

Yanit basari(const Json &veri) {
    return Yanit::zarf(200, true, QString(), veri);
}

// A refusal with the server's code, as the server sends it.
Yanit ret(int durum, const char *kod, const char *mesaj = "Olmadı.") {
    return Yanit::json(durum, Json{{"success", false}, {"message", mesaj}, {"code", kod}, {"data", nullptr}});
}

} // namespace

class TstKafePosDenetleyici : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // What one poll reads for each state it finds.
    void yoklama_data() {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("rev");
        QTest::addColumn<QStringList>("okunanlar");
        QTest::newRow("yükleniyor") << "yukleniyor"
                                    << "10" << QStringList{};
        QTest::newRow("yazma sürüyor") << "islemde"
                                       << "10" << QStringList{};
        QTest::newRow("değişmedi") << "hazir"
                                   << "10" << QStringList{"rev"};
        QTest::newRow("boş işaret her seferinde yükler") << "hazir"
                                                         << "" << QStringList{"rev", "salonlar", "adisyon/5"};
        QTest::newRow("değişti") << "hazir"
                                 << "11" << QStringList{"rev", "salonlar", "adisyon/5"};
        QTest::newRow("son yükleme başarısız") << "hata"
                                               << "10" << QStringList{"rev", "salonlar", "adisyon/5"};
    }
    void yoklama() {
        QFETCH(QString, durum);
        QFETCH(QString, rev);
        QFETCH(QStringList, okunanlar);
        Kurulum k;
        k.s1Acik();
        QCOMPARE(k.d->durum().rev.rev, QStringLiteral("10"));
        if (durum == u"hata") {
            k.zarf("GET", "salonlar", Json(), 500);
            QVERIFY(bekle(k.d->yukle()));
            QVERIFY(k.d->durum().hata);
            k.zarf("GET", "salonlar", standartSalonlar());
        }
        k.zarf("GET", "rev", Json{{"rev", rev.toStdString()}, {"mutfak_yeni", 3}});
        // A write held at the server keeps the controller busy while the poll is asked for.
        k.sira("POST", "kalem/91/adet", {basari(adisyon(5, 1, 4)).gecikmeli(300)});
        std::optional<QCoro::Task<bool>> yazma;
        std::optional<QCoro::Task<>> yukleme;
        if (durum == u"islemde")
            yazma.emplace(k.d->kalemAdet(satir(91), 2));
        if (durum == u"yukleniyor")
            yukleme.emplace(k.d->yukle());
        k.sunucu.temizle();
        QVERIFY(bekle(k.d->yokla()));
        QStringList gelen;
        for (const AlinanIstek &i : k.sunucu.istekler())
            if (i.yontem == "GET")
                gelen << i.yol.mid(k.yol({}).size());
        QCOMPARE(gelen, okunanlar);
        if (!okunanlar.isEmpty())
            QCOMPARE(k.d->durum().rev.mutfakYeni, 3);
        if (yazma)
            QVERIFY(bekle(std::move(*yazma)));
        if (yukleme)
            QVERIFY(bekle(std::move(*yukleme)));
    }

    // One poll at a time: a second one while the first waits sends nothing.
    void birYoklama() {
        Kurulum k;
        k.s1Acik();
        k.sira("GET", "rev", {basari(Json{{"rev", "10"}}).gecikmeli(200)});
        QCoro::Task<> ilk = k.d->yokla();
        QVERIFY(k.d->yoklaniyor());
        QVERIFY(bekle(k.d->yokla()));
        QVERIFY(bekle(std::move(ilk)));
        QCOMPARE(k.sayi("GET", "rev"), 1);
        QVERIFY(!k.d->yoklaniyor());
    }

    // The ticket answer's place, by its rev, its status and its table.
    void adisyonOkuma_data() {
        QTest::addColumn<int>("rev");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<int>("masa");
        QTest::addColumn<int>("gosterilenRev"); // 0: none shown afterwards
        QTest::addColumn<bool>("s1Dolu");
        QTest::addColumn<int>("s2Adisyon");
        QTest::newRow("yeni rev alınır") << 5 << "acik" << 1 << 5 << true << 0;
        QTest::newRow("eski rev atılır") << 2 << "acik" << 1 << 3 << true << 0;
        QTest::newRow("rev 0 her zaman alınır") << 0 << "acik" << 1 << 0 << true << 0;
        QTest::newRow("başka cihazda ödenmiş") << 6 << "paid" << 1 << -1 << false << 0;
        QTest::newRow("kapali büyük harfle") << 6 << "KAPALI" << 1 << -1 << false << 0;
        QTest::newRow("başka masaya taşınmış") << 6 << "acik" << 2 << -1 << false << 5;
    }
    void adisyonOkuma() {
        QFETCH(int, rev);
        QFETCH(QString, durum);
        QFETCH(int, masa);
        QFETCH(int, gosterilenRev);
        QFETCH(bool, s1Dolu);
        QFETCH(int, s2Adisyon);
        Kurulum k;
        k.s1Acik();
        k.zarf("GET", "adisyon/5", adisyon(5, masa, rev, durum.toUtf8().constData()));
        QVERIFY(bekle(k.d->adisyonGetir(5, true)));
        const KafePosDurumu &s = k.d->durum();
        QVERIFY(!s.adisyonYukleniyor);
        if (gosterilenRev < 0)
            QVERIFY(!s.adisyon);
        else
            QCOMPARE(s.adisyon->revSayi(), qint64(gosterilenRev));
        QCOMPARE(bool(s.plan.masa(1)->adisyon), s1Dolu);
        QCOMPARE(s.plan.masa(2)->adisyon ? s.plan.masa(2)->adisyon->id : 0, qint64(s2Adisyon));
        // The user's place stays where it was.
        QCOMPARE(s.plan.seciliMasaId, std::optional<qint64>(1));
    }

    // A read or a hall refresh started before a write is dropped when it lands after it.
    void yazmadanOnceBaslayanOkuma_data() {
        QTest::addColumn<bool>("salon");
        QTest::newRow("adisyon okuması") << false;
        QTest::newRow("salon yenilemesi") << true;
    }
    void yazmadanOnceBaslayanOkuma() {
        QFETCH(bool, salon);
        Kurulum k;
        k.s1Acik();
        if (salon) {
            k.zarf("GET", "rev", Json{{"rev", "11"}});
            k.sira("GET", "salonlar",
                   {basari(salonlar(QStringLiteral("11"), Json::array({masa(1, "S1"), masa(2, "S2")})))
                        .gecikmeli(300)});
        } else {
            k.sira("GET", "adisyon/5", {basari(adisyon(5, 1, 2)).gecikmeli(300)});
        }
        k.zarf("POST", "kalem/91/adet", adisyon(5, 1, 9, "acik", Json::array({kalem(91, false, 7, 2)})));
        QCoro::Task<> okuma = salon ? k.d->yokla() : k.d->adisyonGetir(5);
        // The read is on its way before the write starts (the hall refresh asks the marker first).
        QTRY_COMPARE_WITH_TIMEOUT(
            k.sayi("GET", salon ? QStringLiteral("salonlar") : QStringLiteral("adisyon/5")), 1, 5000);
        QVERIFY(bekle(k.d->kalemAdet(satir(91), 2)));
        QVERIFY(bekle(std::move(okuma)));
        const KafePosDurumu &s = k.d->durum();
        QCOMPARE(s.adisyon->revSayi(), qint64(9));
        QVERIFY(s.plan.masa(1)->adisyon);
        QCOMPARE(s.plan.masa(3)->adisyon->id, qint64(6));
        QVERIFY(!s.adisyonYukleniyor);
        QVERIFY(!s.islemde);
    }

    // A failed write keeps the point of sale busy until its ticket is read again, so the user sees
    // a line that may have been stored before sending it again; the same write on an unchanged
    // ticket goes under the same id, and under a new one once the ticket shows it.
    void basarisizYazma_data() {
        QTest::addColumn<int>("okunanRev");
        QTest::addColumn<bool>("ayniId");
        QTest::newRow("yazılmamış: aynı numara") << 3 << true;
        QTest::newRow("yazılmış: yeni numara") << 4 << false;
    }
    void basarisizYazma() {
        QFETCH(int, okunanRev);
        QFETCH(bool, ayniId);
        Kurulum k;
        k.s1Acik();
        k.sira("POST", "adisyon/5/kalem", {Yanit::dusur(), Yanit::dusur(), basari(adisyon(5, 1, 8))});
        k.sira("GET", "adisyon/5", {basari(adisyon(5, 1, okunanRev)).gecikmeli(200)});
        const KafeUrun cay = urun(7);
        QCoro::Task<bool> ilk = k.d->urunEkle(cay);
        QVERIFY(QTest::qWaitFor([&] { return k.sayi("GET", "adisyon/5") == 1; }, 5000));
        // Failed, uncertain, and still busy while the ticket is read again.
        QVERIFY(k.d->durum().islemde);
        QVERIFY(k.d->durum().islemHatasi.contains(QStringLiteral("kesin yanıt alınamadı")));
        QVERIFY(!bekle(k.d->urunEkle(cay)));
        QCOMPARE(k.sayi("POST", "adisyon/5/kalem"), 2);
        QVERIFY(!bekle(std::move(ilk)));
        QVERIFY(!k.d->durum().islemde);
        QCOMPARE(k.d->durum().adisyon->revSayi(), qint64(okunanRev));
        QVERIFY(bekle(k.d->urunEkle(cay)));
        const QList<AlinanIstek> gonderilen = k.istekler("POST", "adisyon/5/kalem");
        QCOMPARE(gonderilen.size(), 3);
        QCOMPARE(gonderilen.at(0).baslik("X-Istek-Kimligi"), gonderilen.at(1).baslik("X-Istek-Kimligi"));
        QCOMPARE(gonderilen.at(2).baslik("X-Istek-Kimligi") == gonderilen.at(0).baslik("X-Istek-Kimligi"),
                 ayniId);
        QCOMPARE(k.d->durum().adisyon->revSayi(), qint64(8));
    }

    // A first line on an empty table that failed: the halls are read, and the ticket another
    // device opened on the table meanwhile is shown.
    void bosMasayaEklenemedi() {
        Kurulum k;
        QVERIFY(bekle(k.d->yukle()));
        QVERIFY(bekle(k.d->masaSec(*k.d->durum().plan.masa(2))));
        k.sira("POST", "masa/2/kalem", {ret(409, "MASA_DOLU")});
        k.zarf("GET", "salonlar",
               salonlar(QStringLiteral("11"),
                        Json::array({masa(1, "S1", 5), masa(2, "S2", 8), masa(3, "S3", 6)})));
        k.zarf("GET", "adisyon/8", adisyon(8, 2, 4, "acik", Json::array({kalem(81, false)})));
        QVERIFY(!bekle(k.d->urunEkle(urun(7))));
        QCOMPARE(k.d->durum().adisyon->id, qint64(8));
        QVERIFY(!k.d->durum().islemde);
        QVERIFY(!k.d->durum().islemHatasi.isEmpty());
    }

    // What the line actions send, and what they refuse without sending.
    void kalemEylemleri_data() {
        QTest::addColumn<QString>("eylem");
        QTest::addColumn<QString>("yol"); // empty: nothing sent
        QTest::addColumn<QString>("govde");
        QTest::addColumn<QString>("hata");
        QTest::newRow("gönderilmemiş artır") << "artir-yeni"
                                             << "kalem/91/adet"
                                             << R"({"adet":3.0})"
                                             << "";
        QTest::newRow("gönderilmiş artır yeni kalem")
            << "artir-gonderilmis"
            << "adisyon/5/kalem"
            << R"({"menu_urun_id":7,"adet":1.0,"opsiyon_ids":[4],"not":"Açık"})"
            << "";
        QTest::newRow("menü dışı gönderilmiş artırılmaz")
            << "artir-menusuz"
            << ""
            << ""
            << "Çay menü ürünü değil; ürün ızgarasından ekleyin.";
        QTest::newRow("misafir 0") << "misafir-0"
                                   << ""
                                   << ""
                                   << "";
        QTest::newRow("misafir 501") << "misafir-501"
                                     << ""
                                     << ""
                                     << "";
        QTest::newRow("misafir 500") << "misafir-500"
                                     << "adisyon/5/bilgi"
                                     << R"({"misafir":500})"
                                     << "";
        QTest::newRow("tek adet iptal") << "iptal-1"
                                        << "kalem/91/iptal"
                                        << R"({"sebep":"Gecikme","adet":1.0})"
                                        << "";
    }
    void kalemEylemleri() {
        QFETCH(QString, eylem);
        QFETCH(QString, yol);
        QFETCH(QString, govde);
        QFETCH(QString, hata);
        Kurulum k;
        k.s1Acik();
        for (const char *alt : {"kalem/91/adet", "adisyon/5/kalem", "adisyon/5/bilgi", "kalem/91/iptal"})
            k.zarf("POST", QString::fromLatin1(alt), adisyon(5, 1, 4));
        const KafeKalem yeni = KafeKalem::json(kalem(91, false, 7, 2));
        const KafeKalem gonderilmis = KafeKalem::json(kalem(91, true));
        const KafeKalem menusuz = KafeKalem::json(kalem(91, true, 0));
        bool sonuc = false;
        if (eylem == u"artir-yeni")
            sonuc = bekle(k.d->kalemArtir(yeni));
        else if (eylem == u"artir-gonderilmis")
            sonuc = bekle(k.d->kalemArtir(gonderilmis));
        else if (eylem == u"artir-menusuz")
            sonuc = bekle(k.d->kalemArtir(menusuz));
        else if (eylem.startsWith(u"misafir-"))
            sonuc = bekle(k.d->misafirAyarla(eylem.mid(8).toInt()));
        else if (eylem == u"iptal-1")
            sonuc = bekle(k.d->kalemIptal(gonderilmis, QStringLiteral("Gecikme"), 1.0));
        QCOMPARE(sonuc, !yol.isEmpty());
        const QList<AlinanIstek> giden = k.sunucu.istekler();
        if (yol.isEmpty()) {
            QCOMPARE(giden.size(), 0);
        } else {
            QCOMPARE(giden.size(), 1);
            QCOMPARE(giden.first().yol, k.yol(yol));
            Json g = giden.first().json();
            g.erase("istek_id");
            QCOMPARE(QString::fromStdString(g.dump()), govde);
        }
        QCOMPARE(k.d->durum().islemHatasi, hata);
    }

    // A move takes the ticket to the target, which becomes the selected table; a failed one reads
    // the halls again.
    void surukle() {
        Kurulum k;
        k.s1Acik();
        const MasaSurukleme s = *k.d->durum().plan.surukle(1, 2);
        k.zarf("POST", "adisyon/5/tasi", adisyon(5, 2, 9));
        QVERIFY(bekle(k.d->surukleUygula(s)));
        const KafePosDurumu &d = k.d->durum();
        QVERIFY(!d.plan.masa(1)->adisyon);
        QCOMPARE(d.plan.masa(2)->adisyon->id, qint64(5));
        QCOMPARE(d.plan.seciliMasaId, std::optional<qint64>(2));
        QCOMPARE(d.adisyon->masaId, qint64(2));
        QCOMPARE(k.istekler("POST", "adisyon/5/tasi").first().json()["hedef_masa_id"], Json(2));
        // The halls are read again after it, without holding the screen.
        QVERIFY(QTest::qWaitFor([&] { return k.sayi("GET", "salonlar") == 1; }, 5000));

        k.sira("POST", "adisyon/5/birlestir", {ret(409, "DURUM_DEGISTI")});
        k.sunucu.temizle();
        QVERIFY(!bekle(k.d->surukleUygula(*k.d->durum().plan.surukle(3, 2))));
        QCOMPARE(k.sayi("GET", "salonlar"), 1);
        QVERIFY(!k.d->durum().islemde);
    }

    // Settling an uncertain payment, by what the flow and the server say.
    void belirsizOdeme_data() {
        QTest::addColumn<QString>("asama");   // the flow's stage when the check runs
        QTest::addColumn<bool>("bekliyor");   // an automatic retry is pending
        QTest::addColumn<int>("etiket");      // the ticket the payment was started for
        QTest::addColumn<bool>("pencere");    // its payment window is open
        QTest::addColumn<QString>("adisyon"); // the ticket's status on the server
        QTest::addColumn<QString>("yanit");   // the answer to the retry
        QTest::addColumn<int>("gonderim");    // sends of the payment in all
        QTest::addColumn<QString>("mesaj");   // empty: none
        QTest::addColumn<bool>("bilgi");      // shown to the cashier
        const QString kaydedildi =
            QStringLiteral("Belirsiz kalan ödeme sunucuda kaydedilmiş: S1 kapandı · para üstü 5,00 ₺.");
        QTest::newRow("boşta") << "bos" << false << 0 << false << "acik"
                               << "" << 0 << "" << false;
        QTest::newRow("başka yerde bitti")
            << "basarili" << false << 5 << false << "kapali"
            << "" << 1 << "Belirsiz kalan ödeme sunucuda kaydedilmiş; adisyon kapandı." << true;
        QTest::newRow("başka yerde hata") << "hata" << false << 5 << false << "acik"
                                          << "" << 1 << "" << false;
        QTest::newRow("pencere kendi bitirir") << "basarili" << false << 5 << true << "kapali"
                                               << "" << 1 << "" << false;
        QTest::newRow("kendi tekrarı bekliyor") << "belirsiz" << true << 5 << false << "kapali"
                                                << "" << 1 << "" << false;
        QTest::newRow("adisyon hâlâ açık") << "belirsiz" << false << 5 << false << "acik"
                                           << "" << 2 << "" << false;
        QTest::newRow("kapanmış, tekrar kaydedildi") << "belirsiz" << false << 5 << false << "kapali"
                                                     << "basari" << 3 << kaydedildi << true;
        QTest::newRow("kapanmış, pencere açık") << "belirsiz" << false << 5 << true << "kapali"
                                                << "basari" << 3 << kaydedildi << false;
        QTest::newRow("başka işlemle kapanmış")
            << "belirsiz" << false << 5 << false << "kapali"
            << "kapali" << 3
            << "S1 başka bir işlemle kapatılmış; belirsiz ödeme KAYDEDİLMEDİ (yeni tahsilat yok)." << true;
        QTest::newRow("tekrar reddedildi")
            << "belirsiz" << false << 5 << false << "kapali"
            << "ret" << 3 << "Belirsiz ödeme kaydedilmedi: Tutar tutmuyor." << true;
        // A server that keeps no closed ticket: "not found" counts as closed, the same id tells.
        QTest::newRow("bulunamadı, tekrar kaydedildi")
            << "belirsiz" << false << 5 << false << "yok"
            << "basari" << 3
            << "Belirsiz kalan ödeme sunucuda kaydedilmiş: Adisyon kapandı · para üstü 5,00 ₺." << true;
        QTest::newRow("bulunamadı, başka işlemle kapanmış")
            << "belirsiz" << false << 5 << false << "yok"
            << "kapali" << 3
            << "Adisyon başka bir işlemle kapatılmış; belirsiz ödeme KAYDEDİLMEDİ (yeni tahsilat yok)."
            << true;
        QTest::newRow("bulunamadı, tekrarda da yok")
            << "belirsiz" << false << 5 << false << "yok"
            << "yok" << 3 << "Belirsiz ödeme kaydedilmedi: Adisyon bulunamadı." << true;
        // The closed ticket names the payment that closed it: that settles it when the resend is
        // lost again.
        QTest::newRow("bu ödemeyle kapanmış, tekrar düştü")
            << "belirsiz" << false << 5 << false << "kapali-bu"
            << "dusur" << 3 << "Belirsiz kalan ödeme sunucuda kaydedilmiş: S1 kapandı." << true;
        QTest::newRow("başka ödemeyle kapanmış, tekrar düştü")
            << "belirsiz" << false << 5 << false << "kapali-baska"
            << "dusur" << 3
            << "S1 başka bir işlemle kapatılmış; belirsiz ödeme KAYDEDİLMEDİ (yeni tahsilat yok)." << true;
    }
    void belirsizOdeme() {
        QFETCH(QString, asama);
        QFETCH(bool, bekliyor);
        QFETCH(int, etiket);
        QFETCH(bool, pencere);
        QFETCH(QString, adisyon);
        QFETCH(QString, yanit);
        QFETCH(int, gonderim);
        QFETCH(QString, mesaj);
        QFETCH(bool, bilgi);
        Kurulum k;
        k.s1Acik();
        const Yanit dusur = Yanit::dusur();
        const Yanit kaydedildi = basari(Json{{"odeme_no", "OD-1"}, {"para_ustu", 5}});
        QList<Yanit> sira;
        if (asama == u"basarili")
            sira << kaydedildi;
        else if (asama == u"hata")
            sira << Yanit::zarf(422, false, QStringLiteral("Tutar tutmuyor."), nullptr);
        else if (asama == u"belirsiz")
            sira << dusur << dusur;
        if (yanit == u"basari")
            sira << kaydedildi;
        else if (yanit == u"kapali")
            sira << ret(409, "ADISYON_KAPALI", "Adisyon kapalı.");
        else if (yanit == u"ret")
            sira << Yanit::zarf(422, false, QStringLiteral("Tutar tutmuyor."), nullptr);
        else if (yanit == u"yok")
            sira << ret(404, "ADISYON_YOK", "Adisyon bulunamadı.");
        else if (yanit == u"dusur")
            sira << dusur;
        if (!sira.isEmpty())
            k.sira("POST", "adisyon/5/kapat", sira);
        if (bekliyor) {
            QPointer<Kapi> kapi(&k.kapi);
            k.akis.beklemeAyarla([kapi](std::chrono::milliseconds) { return kapidaBekle(kapi); });
        }
        KafeIstemci *istemci = &k.istemci;
        const KafeOdemeAkisi::Eylem eylem = [istemci](QString istekId) {
            return istemci->kapatHam(5, Json::object(), std::move(istekId));
        };
        if (asama != u"bos") {
            auto baslama = k.akis.baslat(eylem, QVariant(qint64(etiket)));
            QVERIFY(QTest::qWaitFor([&] { return k.akis.asama() != KafeAkisAsamasi::gonderiliyor; }, 5000));
            if (!bekliyor)
                bekle(std::move(baslama));
        }
        QCOMPARE(k.akis.otomatikBekliyor(), bekliyor);
        if (pencere)
            k.d->odemePenceresiAdisyonu = 5;
        // The halls as the server has them once the payment is in: S1 free.
        k.zarf("GET", "salonlar",
               salonlar(QStringLiteral("11"), Json::array({masa(1, "S1"), masa(2, "S2"), masa(3, "S3", 6)})));
        if (adisyon == u"yok") {
            k.sira("GET", "adisyon/5", {ret(404, "ADISYON_YOK", "Adisyon bulunamadı.")});
        } else {
            Json a = tst_kafe_pos_denetleyici::adisyon(
                5, 1, 7, adisyon.startsWith(u"kapali") ? "kapali" : adisyon.toUtf8().constData());
            if (adisyon == u"kapali-bu")
                a["kapatan_istek_id"] = k.akis.islemId().value_or(QString()).toStdString();
            else if (adisyon == u"kapali-baska")
                a["kapatan_istek_id"] = ksIslemIdUret().toStdString();
            k.zarf("GET", "adisyon/5", a);
        }
        const int sayac = k.d->durum().bilgiSayac;
        const std::optional<QString> sonuc = bekle(k.d->belirsizOdemeyiDenetle());
        QCOMPARE(sonuc.value_or(QString()), mesaj);
        QCOMPARE(k.sayi("POST", "adisyon/5/kapat"), gonderim);
        const QList<AlinanIstek> gonderilen = k.istekler("POST", "adisyon/5/kapat");
        for (const AlinanIstek &i : gonderilen)
            QCOMPARE(i.baslik("X-Istek-Kimligi"), gonderilen.first().baslik("X-Istek-Kimligi"));
        QCOMPARE(k.d->durum().bilgiSayac, sayac + (bilgi ? 1 : 0));
        if (bilgi)
            QCOMPARE(k.d->durum().bilgi, mesaj);
        // A settled payment leaves its table and the shown ticket.
        if (mesaj.contains(u"kaydedilmiş"))
            QVERIFY(!k.d->durum().plan.masa(1)->adisyon && !k.d->durum().adisyon);
        // The window finishes its own payment: the flow waits for it.
        if (pencere && yanit == u"basari")
            QCOMPARE(k.akis.asama(), KafeAkisAsamasi::basarili);
    }

    // The summary is read at most once in 30 s unless forced.
    void ozet() {
        Kurulum k;
        QDateTime simdi = QDateTime::currentDateTime();
        KafePosOzetDenetleyici o(k.istemci, [&simdi] { return simdi; });
        k.zarf("GET", "ozet", Json{{"bugun_ciro", "1.250,50"}, {"bugun_adisyon", 12}, {"today_guests", 30}});
        QVERIFY(bekle(o.yenile()));
        QVERIFY(bekle(o.yenile()));
        QCOMPARE(k.sayi("GET", "ozet"), 1);
        QCOMPARE(*o.durum(), (KafePosOzet{.ciro = 1250.5, .adisyon = 12, .misafir = 30}));
        QVERIFY(bekle(o.yenile(true)));
        simdi = simdi.addSecs(31);
        QVERIFY(bekle(o.yenile()));
        QCOMPARE(k.sayi("GET", "ozet"), 3);
    }
};

} // namespace tst_kafe_pos_denetleyici

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_kafe_pos_denetleyici::TstKafePosDenetleyici)
#include "tst_kafe_pos_denetleyici.moc"

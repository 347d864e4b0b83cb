// The label print dialog's controller and its print run against the scripted server and the
// recording printer system: the job cut to the pixel budget (each job one document whose pages
// are its labels and whose barcodes read back), printer problems, a driver failure in a middle
// job, the printed report's tries under one request id, the question before a risky run; and the
// whole run against the stand-in, where a report whose answer is lost counts once.
#include "app/ekranlar/kargo/etiket/etiket_baski_isleri.h"
#include "app/ekranlar/kargo/etiket/etiket_yazdir_denetleyici.h"
#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "platform/kayitli_yazici_sistemi.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/yazdirma/etiket/barkod_cozucu.h"

#include <QtTest>

// Lets the list of waits be a test column. The macro has to stand outside any namespace and before
// the first use of the type.
Q_DECLARE_METATYPE(QList<std::chrono::milliseconds>)

using namespace tarvix;
using namespace tarvix::test;

namespace tst_etiket_yazdir {

namespace {

using ms = std::chrono::milliseconds;
const QString kKok = QStringLiteral("/api/mobile/kargo-etiket");
// Also appears inside the text onaySorusu expects, so renaming the printer changes that check.
const QString kYazici = QStringLiteral("Etiket");

// Builds a 13-digit number from the order and the parcel: order "3", parcel 3 gives 7330, 0000003
// and 03, so 7330000000303. Different labels therefore never share a barcode within these tests,
// and a decoded one names its order and parcel.
QString takip(const QString &no, int parca) {
    return QStringLiteral("7330%1%2")
        .arg(no.toInt(), 7, 10, QLatin1Char('0'))
        .arg(parca, 2, 10, QLatin1Char('0'));
}

// Orders are numbered from 1 and filled with empty labels, because splitting looks at how many
// there are and not at what they hold: {1, 60, 1} gives orders "1", "2" and "3".
QList<SiparisEtiketleri> siparisler(const QList<int> &etiketSayilari) {
    QList<SiparisEtiketleri> l;
    for (int i = 0; i < etiketSayilari.size(); ++i)
        l << SiparisEtiketleri{QStringLiteral("trendyol"), QString::number(i + 1),
                               QList<Json>(etiketSayilari[i])};
    return l;
}

// The scripted server plays the label endpoints; the recording printer system takes the jobs.
struct Ortam {
    // Declaration order matters: the client is built on auth, auth on the server, and the
    // controller declared last receives pointers to istemci and son.
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    KargoEtiketIstemci istemci{*auth.client};
    // Shared with the global printer setting, so a test can inspect the recorded jobs while the
    // code under test prints to the same object.
    std::shared_ptr<KayitliYaziciSistemi> yazicilar = std::make_shared<KayitliYaziciSistemi>();
    KeSonBaski son;
    // The pauses the controller asked for, noted instead of waited out.
    QList<ms> beklemeler;
    QHash<QString, int> parcalar; // number → labels (1 when missing)
    // Goes out with every job reply, and its size decides how many labels fit in a print job. A
    // test that needs another size sets it before kur().
    Json sablon = Json{{"id", 0}, {"en_mm", 100}, {"boy_mm", 150}};
    // Numbers of orders the automatic printer holds at the moment, sent as "oto_kirada".
    Json kiralar = Json::array();
    // Statuses for the coming reports, one used up by each; once the list is empty, reports
    // succeed.
    QList<int> basildiDurumlari;
    // Called while a report is being handled, before its answer. Tests use it to see or change the
    // printer's state between two jobs.
    std::function<void(int)> basildiGeldi;
    // No file behind it by default, so runs in different tests don't share owed reports. A test
    // about such reports replaces it before kur().
    KeBildirilecekler bildirilecek{nullptr};
    std::unique_ptr<EtiketYazdirDenetleyici> d;

    Ortam() {
        // The printer system is set for the whole process, so the destructor has to take it back.
        yaziciSisteminiAyarla(yazicilar);
        yazicilar->yaziciEkle(kYazici);
        yazicilar->varsayilaniAyarla(kYazici);
        sunucu.zarfYanitla("GET", kKok + QStringLiteral("/sablonlar"), 200, true, QString(),
                           Json{{"sablonlar", Json::array()}});
        sunucu.isle("POST", kKok + QStringLiteral("/is"), [this](const AlinanIstek &i) {
            Json etiketler = Json::array();
            const Json govde = i.json();
            // One label per order unless parcalar says otherwise; every parcel of an order gets
            // its own tracking number.
            for (const Json &n : govde["nolar"]) {
                const QString no = QString::fromStdString(n.get<std::string>());
                for (int p = 1; p <= parcalar.value(no, 1); ++p)
                    etiketler.push_back(Json{{"siparis_no", no.toStdString()},
                                             {"takip_no", takip(no, p).toStdString()},
                                             {"ad_soyad", "Ayşe Yılmaz"},
                                             {"adres", "Moda Cad. No: 4"},
                                             {"kargo_firma", "Yurtiçi Kargo"}});
            }
            return Yanit::zarf(200, true, QString(),
                               Json{{"etiketler", etiketler}, {"sablon", sablon}, {"oto_kirada", kiralar}});
        });
        // At loading no order counts as printed before; that changes through the answers to
        // reports.
        sunucu.zarfYanitla("POST", kKok + QStringLiteral("/basimlar"), 200, true, QString(),
                           Json{{"basimlar", Json::object()}});
        sunucu.isle("POST", kKok + QStringLiteral("/basildi"), [this](const AlinanIstek &i) {
            const int kacinci = int(sunucu.istekler("POST", kKok + QStringLiteral("/basildi")).size());
            if (basildiGeldi)
                basildiGeldi(kacinci);
            const int durum = basildiDurumlari.isEmpty() ? 200 : basildiDurumlari.takeFirst();
            if (durum != 200)
                return Yanit::zarf(durum, false, QStringLiteral("Kayıt reddedildi"));
            Json basimlar = Json::object();
            const Json govde = i.json();
            // Each reported order comes back with a print count of 1, and this is what makes a
            // later run ask about printing again.
            for (const Json &o : govde["ogeler"])
                basimlar["trendyol"][o["siparis_no"].get<std::string>()] = Json{{"sayi", 1}};
            return Yanit::zarf(200, true, QString(), Json{{"basimlar", basimlar}});
        });
    }

    // The controller goes first, while the client and server it uses still exist. The short wait
    // runs events that are still queued, and just then is the printer system removed.
    ~Ortam() {
        d.reset();
        QTest::qWait(5);
        yaziciSisteminiAyarla(nullptr);
    }

    // Opens a dialog for orders "1" to adet and waits in two steps: until preparation has ended,
    // then until the request for earlier prints has reached the server. False means one of the two
    // didn't happen in time; a loading error is merely printed as a warning.
    bool kur(int adet, bool hemenBas = false) {
        EtiketYazdirIstegi istek{.kanal = QStringLiteral("trendyol"), .hemenBas = hemenBas};
        for (int i = 1; i <= adet; ++i)
            istek.liste << QString::number(i);
        EtiketYazdirDenetleyici::Ortam ortam{.istemci = &istemci,
                                             .son = &son,
                                             .bekle =
                                                 [this](ms sure) {
                                                     // The controller's pauses come through here: the
                                                     // length is noted and the returned task is finished
                                                     // at once, so a run with pauses of 2 s and 5 s takes
                                                     // no real time.
                                                     beklemeler << sure;
                                                     return hemen();
                                                 },
                                             .bildirilecek = bildirilecek};
        d = std::make_unique<EtiketYazdirDenetleyici>(std::move(ortam), std::move(istek));
        d->baslat();
        const bool yuklendi =
            QTest::qWaitFor([this] { return d->asama() != YazdirAsamasi::hazirlaniyor; }, 10000);
        if (!yuklendi || !d->yukHatasi().isEmpty())
            qWarning("yük: %d %s", int(d->asama()), qPrintable(d->yukHatasi()));
        return yuklendi &&
               QTest::qWaitFor(
                   [this] { return !sunucu.istekler("POST", kKok + QStringLiteral("/basimlar")).isEmpty(); },
                   5000);
    }

    // A task that ends without ever suspending. It is static because kayipRaporTekSayim uses it
    // without an Ortam.
    static QCoro::Task<> hemen() { co_return; }

    QList<AlinanIstek> basildilar() const {
        return sunucu.istekler("POST", kKok + QStringLiteral("/basildi"));
    }
};

} // namespace

class TstEtiketYazdir : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void isBasinaEtiket_data() {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<double>("en");
        QTest::addColumn<double>("boy");
        QTest::addColumn<int>("adet");
        // The limit is on pixels, not labels: at 203 dpi 100 mm are about 799 pixels, so a label
        // has about 638,000 and 39 of them about 24.9 million. At 300 dpi it has about 1.4
        // million, and 18 fit.
        QTest::newRow("100x100 @203") << 203 << 100.0 << 100.0 << 39;
        QTest::newRow("100x150 @203") << 203 << 100.0 << 150.0 << 26;
        QTest::newRow("100x100 @300") << 300 << 100.0 << 100.0 << 18;
        QTest::newRow("100x150 @300") << 300 << 100.0 << 150.0 << 12;
        // A label of about 8.4 million pixels would allow 3 per job; the lower bound raises that
        // to 5.
        QTest::newRow("100x150 @600 raised") << 600 << 100.0 << 150.0 << 5;
        // Small labels of about 320 by 320 pixels would allow more than 200; the upper bound cuts
        // that to 50.
        QTest::newRow("40x40 @203 cut") << 203 << 40.0 << 40.0 << 50;
        // A printer that reports no resolution is treated like one with 203 dpi, with the same 39.
        QTest::newRow("no dpi") << 0 << 100.0 << 100.0 << 39;
    }

    void isBasinaEtiket() {
        QFETCH(int, dpi);
        QFETCH(double, en);
        QFETCH(double, boy);
        QFETCH(int, adet);
        // The namespace is needed because this slot has the same name and would hide the function.
        QCOMPARE(tarvix::isBasinaEtiket(dpi, en, boy), adet);
    }

    void islereBolme_data() {
        QTest::addColumn<QList<int>>("etiketler");
        QTest::addColumn<int>("sinir");
        QTest::addColumn<QList<int>>("isler"); // labels per job
        // Three full jobs of 39 and the remaining 3.
        QTest::newRow("120 singles") << QList<int>(120, 1) << 39 << QList<int>{39, 39, 39, 3};
        // An order is never split, even above the limit: its 60 labels form a job of their own.
        // The small orders around it aren't joined either, since that would change the print
        // order.
        QTest::newRow("60 parcels alone") << QList<int>{1, 60, 1} << 39 << QList<int>{1, 60, 1};
        // 20 and 20 would make 40, one too many, so the first job closes at 20. Then 20 and 19
        // make exactly 39, which is still allowed.
        QTest::newRow("parcels stay whole") << QList<int>{20, 20, 19} << 39 << QList<int>{20, 39};
        // With a limit of 0 every order gets its own job, so the split still ends and loses
        // nothing.
        QTest::newRow("limit 0") << QList<int>{1, 1} << 0 << QList<int>{1, 1};
    }

    void islereBolme() {
        QFETCH(QList<int>, etiketler);
        QFETCH(int, sinir);
        QFETCH(QList<int>, isler);
        QList<int> sonuc;
        for (const QList<SiparisEtiketleri> &is : baskiIslerineBol(siparisler(etiketler), sinir)) {
            int n = 0;
            for (const SiparisEtiketleri &s : is)
                n += int(s.etiketler.size());
            sonuc << n;
        }
        QCOMPARE(sonuc, isler);
        // Four entries, of which one is a repeat and one has no order number. The report has to
        // name each order once and skip the nameless one, which leaves 2.
        QList<SiparisEtiketleri> tekrarli = siparisler({1, 1});
        tekrarli << tekrarli.first() << SiparisEtiketleri{QStringLiteral("n11"), QString(), {}};
        QCOMPARE(basildiOgeleri(tekrarli).size(), 2);
    }

    // 40 orders, one with three parcels, 100 × 150 mm at 203 dpi, two copies: jobs of 26 and 16
    // labels, each one document of its labels twice, each reported before the next.
    void isleriBasarVeBildirir() {
        Ortam o;
        // Set before kur(), because the labels are fetched while loading. 39 single labels and
        // these 3 make the 42 checked below.
        o.parcalar.insert(QStringLiteral("3"), 3);
        QVERIFY(o.kur(40));
        QCOMPARE(o.d->secilenEtiket(), 42);
        o.d->kopyaSec(2);
        QList<int> raporAnindaIsler;
        // Notes how many jobs the printer had taken when each report arrived. The expected {1, 2}
        // means the first report went out before the second job was printed.
        o.basildiGeldi = [&o, &raporAnindaIsler](int) {
            raporAnindaIsler << int(o.yazicilar->sayfaIsleri().size());
        };
        QVERIFY(bekle(o.d->yazdir()));
        const QList<KayitliYaziciSistemi::SayfaKaydi> isler = o.yazicilar->sayfaIsleri();
        QCOMPARE(isler.size(), 2);
        // Orders 1 to 24 give 23 single labels and 3 parcels, so 26, the limit for this size. The
        // limit counts labels without copies; the second copy doubles the pages of the job, not
        // the number of jobs.
        QCOMPARE(isler[0].sayfalar.size(), 2 * 26);
        QCOMPARE(isler[1].sayfalar.size(), 2 * 16);
        QCOMPARE(isler[0].belgeAdi, QStringLiteral("Kargo etiketi (24 sipariş)"));
        QCOMPARE(isler[0].olcuMm, QSizeF(100, 150));
        QCOMPARE(isler[0].dpi, 203);
        QCOMPARE(code128Coz(isler[0].sayfalar[0].goruntu).value(0), takip(QStringLiteral("1"), 1));
        // The first pages are order 1, order 2 and the three parcels of order 3, so index 4 is the
        // third parcel. Copies thus repeat the whole set and don't put equal labels next to each
        // other.
        QCOMPARE(code128Coz(isler[0].sayfalar[4].goruntu).value(0), takip(QStringLiteral("3"), 3));
        QCOMPARE(code128Coz(isler[1].sayfalar.last().goruntu).value(0), takip(QStringLiteral("40"), 1));
        QCOMPARE(raporAnindaIsler, (QList<int>{1, 2}));
        const QList<AlinanIstek> raporlar = o.basildilar();
        QCOMPARE(raporlar[0].json()["ogeler"].size(), size_t(24));
        QCOMPARE(raporlar[1].json()["ogeler"].size(), size_t(16));
        QVERIFY(raporlar[0].baslik("X-Istek-Kimligi").startsWith("ke-"));
        // Printed orders leave the choice, so pressing print again doesn't repeat them.
        QVERIFY(o.d->seciliAnahtarlar().isEmpty());
        // Labels are counted once whatever the number of copies: 42, not 84.
        QCOMPARE(o.d->basilanEtiket(), 42);
        QCOMPARE(o.d->sonuc()->basilanOgeler.size(), 40);
        QVERIFY(o.d->sonuc()->kayitTamam);
        // Printer and copies are kept in son after the run, as the starting values for another
        // dialog.
        QCOMPARE(o.son.yazici, std::optional<QString>(kYazici));
        QCOMPARE(o.son.kopya, std::optional<int>(2));
    }

    void yaziciSorunu_data() {
        // The state travels as an int and is cast back in the test, so the enum needs no metatype.
        QTest::addColumn<int>("durum");
        QTest::addColumn<QString>("neden");
        QTest::addColumn<QString>("baslangic");
        QTest::newRow("paused") << int(YaziciDurumBilgisi::Durum::Durdu) << "paused"
                                << "Yazıcı duraklatılmış";
        // This row and the next three share one state and differ just in the reason, so the
        // message has to come from the reason.
        QTest::newRow("out of labels") << int(YaziciDurumBilgisi::Durum::Bos) << "media-empty"
                                       << "Yazıcıda kağıt";
        QTest::newRow("jammed") << int(YaziciDurumBilgisi::Durum::Bos) << "media-jam"
                                << "Yazıcıda kağıt sıkışmış";
        QTest::newRow("door") << int(YaziciDurumBilgisi::Durum::Bos) << "door-open"
                              << "Yazıcının kapağı açık";
        QTest::newRow("offline") << int(YaziciDurumBilgisi::Durum::Bos) << "offline"
                                 << "Yazıcı çevrimdışı";
    }

    // A printer problem stops the run before anything is drawn: nothing printed, reported or
    // taken out of the choice.
    void yaziciSorunu() {
        QFETCH(int, durum);
        QFETCH(QString, neden);
        QFETCH(QString, baslangic);
        Ortam o;
        QVERIFY(o.kur(3));
        // Set after loading and before printing, so the problem is found by the check at the start
        // of the run.
        o.yazicilar->durumAyarla(kYazici, {YaziciDurumBilgisi::Durum(durum), true, {neden}});
        // The call yields true even though nothing is printed; the failure has to be read from the
        // stage and the error text.
        QVERIFY(bekle(o.d->yazdir()));
        QCOMPARE(o.d->asama(), YazdirAsamasi::bitti);
        QVERIFY2(o.d->baskiHatasi().startsWith(baslangic), qPrintable(o.d->baskiHatasi()));
        QVERIFY(o.yazicilar->sayfaIsleri().isEmpty());
        QVERIFY(o.basildilar().isEmpty());
        // Nothing was printed, so all three stay chosen and the user can try again once the
        // printer is ready.
        QCOMPARE(o.d->seciliAnahtarlar().size(), 3);
        QCOMPARE(o.d->sonucSeritleri().size(), 1);
        QCOMPARE(o.d->sonucSeritleri().first().baslik, QStringLiteral("Etiketler basılamadı"));
        // With nothing printed there is no result, which tells the caller apart from a run that
        // printed a part.
        QVERIFY(!o.d->sonuc());
    }

    // The second of three jobs fails in the driver: the first job's orders are printed and
    // reported, exactly the later orders stay chosen and unreported.
    void ortadakiIsBasarisiz() {
        Ortam o;
        o.sablon = Json{{"en_mm", 100}, {"boy_mm", 100}};
        QVERIFY(o.kur(90)); // 39, 39, 12
        // The first report arrives after the first job and before the second, so switching the
        // printer to failure here hits exactly the second job.
        o.basildiGeldi = [&o](int) {
            o.yazicilar->isSonucuAyarla(IsSonucu::Tamamlanamadi);
        };
        QVERIFY(bekle(o.d->yazdir()));
        // Just the first job is on record, and the third isn't tried after the failure.
        QCOMPARE(o.yazicilar->sayfaIsleri().size(), 1);
        QCOMPARE(o.basildilar().size(), 1);
        QCOMPARE(o.basildilar()[0].json()["ogeler"].size(), size_t(39));
        QCOMPARE(o.d->basilanlar().size(), 39);
        QSet<QString> kalan;
        // Orders are identified by channel and number, as in "trendyol|40". With 39 of 90 printed,
        // 40 to 90 remain, which is 51.
        for (int i = 40; i <= 90; ++i)
            kalan.insert(QStringLiteral("trendyol|%1").arg(i));
        QCOMPARE(o.d->seciliAnahtarlar(), kalan);
        QCOMPARE(o.d->asama(), YazdirAsamasi::bitti);
        const QList<KeSeritIcerigi> s = o.d->sonucSeritleri();
        // A partly done run shows both sides: a green strip for what was printed, then the error
        // for the rest.
        QCOMPARE(s.size(), 2);
        QCOMPARE(s[0].ton, KeSeritIcerigi::Ton::yesil);
        QCOMPARE(s[1].baslik, QStringLiteral("Kalan etiketler basılamadı"));
        QCOMPARE(o.d->secilenEtiket(), 51);
    }

    void raporDenemeleri_data() {
        QTest::addColumn<QList<int>>("durumlar");
        QTest::addColumn<int>("istek");
        QTest::addColumn<QList<ms>>("beklemeler");
        QTest::addColumn<bool>("kaydedildi");
        // Two failures use up the list and the third try succeeds, with pauses of 2 s and 5 s
        // between them.
        QTest::newRow("500 twice then ok")
            << QList<int>{500, 500} << 3 << QList<ms>{ms(2000), ms(5000)} << true;
        // Three tries are the most; there is no further pause after the last.
        QTest::newRow("three 503") << QList<int>{503, 503, 503} << 3 << QList<ms>{ms(2000), ms(5000)}
                                   << false;
        // A refusal wouldn't change with another try, so there is one request and no pause.
        QTest::newRow("403 once") << QList<int>{403} << 1 << QList<ms>{} << false;
        QTest::newRow("422 once") << QList<int>{422} << 1 << QList<ms>{} << false;
    }

    // Every try sends the same chunk under the same id; a report that never went through leaves
    // its orders printed, listed as unreported with the last message, and a hand-started retry
    // sends it again under that id.
    void raporDenemeleri() {
        QFETCH(QList<int>, durumlar);
        QFETCH(int, istek);
        QFETCH(QList<ms>, beklemeler);
        QFETCH(bool, kaydedildi);
        Ortam o;
        QVERIFY(o.kur(2));
        // Set after loading, so the statuses go to the reports of this run.
        o.basildiDurumlari = durumlar;
        QVERIFY(bekle(o.d->yazdir()));
        QCOMPARE(o.basildilar().size(), istek);
        QCOMPARE(o.beklemeler, beklemeler);
        // The id of the first try is the measure for all others. A new id on a retry would let the
        // server count the same print twice.
        const QByteArray kimlik = o.basildilar().first().baslik("X-Istek-Kimligi");
        for (const AlinanIstek &i : o.basildilar())
            QCOMPARE(i.baslik("X-Istek-Kimligi"), kimlik);
        // The labels are on paper whatever became of the report, so both orders count as printed
        // in every row.
        QCOMPARE(o.d->basilanlar().size(), 2);
        QCOMPARE(o.d->kaydedilemeyenler().isEmpty(), kaydedildi);
        QCOMPARE(o.d->sonuc()->kayitTamam, kaydedildi);
        if (kaydedildi) {
            QCOMPARE(o.d->asama(), YazdirAsamasi::bitti);
            return;
        }
        const KeSeritIcerigi son = o.d->sonucSeritleri().last();
        QCOMPARE(son.baslik,
                 QStringLiteral("Etiketler basıldı ama 2 sipariş \"basıldı\" olarak kaydedilemedi"));
        // For a 503 a general text is shown, otherwise the message the server gave.
        QVERIFY(son.govde.startsWith(durumlar.first() == 503 ? QStringLiteral("Sunucudan yanıt alınamadı")
                                                             : QStringLiteral("Kayıt reddedildi")));
        QVERIFY(son.kayitDugmesi);
        // The list of statuses is used up by now, so this try is answered with 200.
        QVERIFY(bekle(o.d->kaydiTekrarDene()));
        QVERIFY(o.d->kaydedilemeyenler().isEmpty());
        QCOMPARE(o.basildilar().last().baslik("X-Istek-Kimligi"), kimlik);
        QVERIFY(o.d->sonuc()->kayitTamam);
    }

    // A report that never went through stays owed in the pending file, past the dialog: the next
    // dialog sends it first under its id and, while the server still takes none, offers those
    // orders for no second label; once taken, the file is empty.
    void raporBorcuSonrakiPenceredeGider() {
        // Lives outside the three blocks below, which each play one dialog; it is what carries the
        // owed report from one to the next.
        const auto dosya = std::make_shared<BekleyenYazmalar>(QStringLiteral("kargo_etiket"), 1, 1);
        // Entries left over from an earlier run would be sent by the first dialog and spoil the
        // counts.
        for (const auto &[anahtar, kayit] : dosya->hepsi())
            dosya->sil(anahtar, kayit.kimlik);
        QByteArray kimlik;
        {
            Ortam o;
            // Before kur(), which hands it to the controller. The same holds for the two dialogs
            // below.
            o.bildirilecek = KeBildirilecekler(dosya);
            QVERIFY(o.kur(2));
            o.basildiDurumlari = {503, 503, 503};
            QVERIFY(bekle(o.d->yazdir()));
            QCOMPARE(o.d->kaydedilemeyenler().size(), 2);
            kimlik = o.basildilar().first().baslik("X-Istek-Kimligi");
        }
        // One entry for the whole report, not one per order; it keeps the request id, so a later
        // dialog can repeat the same request.
        QCOMPARE(dosya->hepsi().size(), 1);
        QCOMPARE(dosya->hepsi().first().second.kimlik, QString::fromLatin1(kimlik));
        QCOMPARE(KeBildirilecekler(dosya).anahtarlar(), (QSet<QString>{"trendyol|1", "trendyol|2"}));
        {
            Ortam o;
            o.bildirilecek = KeBildirilecekler(dosya);
            // Set before kur() this time, because the owed report is sent while the dialog loads.
            o.basildiDurumlari = {503};
            QVERIFY(o.kur(3));
            // While loading there is a single try, in contrast to the three after a print run.
            QCOMPARE(o.basildilar().size(), 1);
            QCOMPARE(o.basildilar().first().baslik("X-Istek-Kimligi"), kimlik);
            // Orders 1 and 2 are already on paper though unreported, so just order 3 is chosen.
            QCOMPARE(o.d->seciliAnahtarlar(), QSet<QString>{"trendyol|3"});
            QCOMPARE(dosya->hepsi().size(), 1);
        }
        {
            Ortam o;
            o.bildirilecek = KeBildirilecekler(dosya);
            QVERIFY(o.kur(2));
            // Now the server takes it, still under the first dialog's id, and the entry is
            // removed.
            QCOMPARE(o.basildilar().size(), 1);
            QCOMPARE(o.basildilar().first().baslik("X-Istek-Kimligi"), kimlik);
            QVERIFY(dosya->hepsi().isEmpty());
            // Taken: the orders are chosen as any other (their earlier print asks before a run).
            QCOMPARE(o.d->seciliAnahtarlar().size(), 2);
        }
    }

    // Printed before and held by the automatic printer: one question with both lines; a clean
    // barcode job with hemenBas prints by itself.
    void onaySorusu() {
        Ortam o;
        // Order "2" is held by the automatic printer, which alone is enough to make the run one
        // that needs a question.
        o.kiralar = Json::array({"2"});
        QVERIFY(o.kur(3));
        QVERIFY(!o.d->sorunsuz());
        QVERIFY(bekle(o.d->yazdir())); // asked and confirmed by the caller
        // The run above emptied the choice. Its reports also gave all three orders a print count,
        // so the question now has both of its lines.
        o.d->tumunuSec();
        const std::optional<KeOnaySorusu> soru = o.d->onaySorusu();
        QVERIFY(soru);
        QCOMPARE(soru->metin, QStringLiteral("3 siparişin etiketi \"Etiket\" yazıcısına gönderilecek."));
        QCOMPARE(soru->maddeler.size(), 2);
        QCOMPARE(soru->maddeler[0],
                 QStringLiteral("3 siparişin etiketi daha önce basıldı; yeniden basılır."));
        QVERIFY(soru->maddeler[1].startsWith(QStringLiteral("1 sipariş şu an otomatik yazdırmada")));

        // A second environment replaces the printer system, so its job count starts from nothing.
        Ortam temiz;
        QVERIFY(temiz.kur(2, true));
        // Nobody calls yazdir() here; with hemenBas and no problem found, the result has to appear
        // on its own.
        QVERIFY(QTest::qWaitFor([&temiz] { return temiz.d->sonuc().has_value(); }, 10000));
        QCOMPARE(temiz.yazicilar->sayfaIsleri().size(), 1);
    }

    // Order numbers reach the print system only in the job's title, without control or
    // direction characters.
    void baslikTemizlenir() {
        // Used just for its printer system; no controller is started, as the title is cleaned in
        // the print call itself.
        Ortam o;
        QImage sayfa(80, 40, QImage::Format_ARGB32_Premultiplied);
        sayfa.fill(Qt::white);
        // An escape character, a direction override and a line break among ordinary text. The
        // characters go, while the visible "[2J" after the escape stays.
        const QString baslik = QStringLiteral("Kargo etiketi 12") + QChar(0x1b) + QStringLiteral("[2J") +
                               QChar(0x202e) + QStringLiteral("34\n");
        QVERIFY(bekle(WindowsYazici::yazdir(kYazici, {sayfa}, baslik, 5, 10)));
        QCOMPARE(o.yazicilar->sayfaIsleri().first().belgeAdi, QStringLiteral("Kargo etiketi 12[2J34"));
    }

    // Against the stand-in: the answer of the report is lost after the server counted it; the
    // run's second try under the same id settles it, and the order counts once.
    void kayipRaporTekSayim() {
        auto yazicilar = std::make_shared<KayitliYaziciSistemi>();
        yaziciSisteminiAyarla(yazicilar);
        yazicilar->yaziciEkle(kYazici);
        yazicilar->varsayilaniAyarla(kYazici);
        {
            // The block ends the controller and the session before the printer system is taken
            // away below.
            DemoOturumu o;
            QVERIFY(o.kur());
            // Must be in place before the run: a report is then counted and its connection
            // dropped, so the client can't know that it arrived.
            o.sunucu.anahtarlar().yazVeDusur =
                demo::DemoAnahtari{1, QStringLiteral("/kargo-etiket/basildi"), 1};
            KargoEtiketIstemci istemci(*o.auth->client);
            KeSonBaski son;
            EtiketYazdirDenetleyici d(
                {.istemci = &istemci,
                 .son = &son,
                 .bekle =
                     [](ms) {
                         // No real pause before the second try.
                         return Ortam::hemen();
                     }},
                {.kanal = QStringLiteral("trendyol"),
                 .liste = {QStringLiteral("20458130011"), QStringLiteral("20458130029")}});
            d.baslat();
            QVERIFY(QTest::qWaitFor([&d] { return d.asama() == YazdirAsamasi::hazir; }, 10000));
            QCOMPARE(d.secilenEtiket(), 4);
            QVERIFY(bekle(d.yazdir()));
            // The lost answer leaves nothing owed, because the second try was answered within the
            // same run.
            QVERIFY(d.kaydedilemeyenler().isEmpty());
            QVERIFY(d.sonuc()->kayitTamam);
            const BasimHaritasi b = bekle(istemci.basimlar(
                QStringLiteral("trendyol"), {QStringLiteral("20458130011"), QStringLiteral("20458130029")}));
            // Two requests reached the server for each order, but the shared id keeps the count at
            // 1.
            QCOMPARE(b.value(QStringLiteral("20458130011")).sayi, 1);
            QCOMPARE(b.value(QStringLiteral("20458130029")).sayi, 1);
            const QList<KayitliYaziciSistemi::SayfaKaydi> isler = yazicilar->sayfaIsleri();
            QCOMPARE(isler.size(), 1);
            // One job with the four labels of two orders: the repeated report must not print
            // again.
            QCOMPARE(isler[0].sayfalar.size(), 4);
            QCOMPARE(code128Coz(isler[0].sayfalar[2].goruntu).value(0), QStringLiteral("7330046120037"));
        }
        yaziciSisteminiAyarla(nullptr);
    }
};

} // namespace tst_etiket_yazdir

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_etiket_yazdir::TstEtiketYazdir)
#include "tst_etiket_yazdir.moc"

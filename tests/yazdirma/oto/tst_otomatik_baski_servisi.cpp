// The automatic print service against the scripted server and the recording printer system, its
// timer run by hand and its clock moved by hand: the pace of its polls, what it prints and
// reports, the printer's problems and the backlog question, and the printed reports that must
// survive failures and restarts.
#include "app/bildirim/bildirim_merkezi.h"
#include "app/bildirim/bildirim_sesi.h"
#include "app/bildirim/ses_calar.h"
#include "app/yazdirma/oto/baski_istemci.h"
#include "app/yazdirma/oto/etiket_bildirilecek_deposu.h"
#include "app/yazdirma/oto/otomatik_baski_servisi.h"
#include "app/yazdirma/yazici_hatasi.h"
#include "app/yazdirma/yerel_baski_ayari_notifier.h"
#include "platform/kayitli_yazici_sistemi.h"
#include "tests/bildirim/bildirim_test_ortami.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/test_pencere_yonetimi.h"

#include <QDir>
#include <QWidget>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;
using namespace std::chrono_literals;
namespace tst_otomatik_baski_servisi {

using ms = std::chrono::milliseconds;

namespace {

// The full path as the server sees it; handlers are registered and requests compared with it,
// while the client is built on the shorter /api/mobile base.
const QString kKok = QStringLiteral("/api/mobile/etiket-baski");
const QString kYazici = QStringLiteral("Etiket");
// Serves both as the service's own key and as the key the server names as its printing device, so
// by default this computer is the chosen one.
const QString kCihaz = QStringLiteral("DEPO-PC · 0b5c7f3e-1111-4222-8333-444455556666");

// A coroutine that is finished as soon as it runs. It stands in for waiting and for raising the
// window, so pauses of seconds cost the tests no time.
QCoro::Task<> hemen() {
    co_return;
}

// An order as the server sends it in a list; the channel is fixed, so the number alone tells
// orders apart.
Json siparis(const QString &no) {
    return Json{{"kanal", "trendyol"}, {"kanal_adi", "Trendyol"}, {"siparis_no", no.toStdString()}};
}

// The scripted server plays the company's queue; the fixture holds everything the service uses.
struct Ortam {
    // Members are built in the order of declaration and destroyed in reverse, and several need an
    // earlier one: auth takes the server's address, istemci the client in auth, merkez the sound
    // object, and yerel the temporary folder. Moving a line can make one of them use an object
    // that does not exist yet.
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    BaskiIstemci istemci{*auth.client};
    std::unique_ptr<BildirimSesi> ses = std::make_unique<BildirimSesi>(std::make_unique<KayitSesCalar>());
    PencereUcu pencereUcu;
    BildirimMerkezi merkez{*ses};
    // Held by pointer so that a test can put a new store on the same file in its place, as a
    // restarted program would.
    std::unique_ptr<EtiketBildirilecekDeposu> depo;
    YerelBaskiAyariNotifier yerel{gecici.veriKlasoru()};
    std::shared_ptr<KayitliYaziciSistemi> yazicilar = std::make_shared<KayitliYaziciSistemi>();
    QWidget pencere;
    TestPencereYonetimi yonetim{&pencere};
    // Records each planned delay and fires only when told to, so no cycle starts by itself during
    // a test.
    ElZamani zaman;
    // The service's clock reads this value. Time stands still until a test moves it.
    QDateTime simdi = QDateTime(QDate(2026, 5, 10), QTime(12, 0));
    // Pauses the service asked for inside a cycle, noted instead of waited out. The delays between
    // cycles are in zaman.
    QList<ms> beklemeler;
    QStringList rotalar;

    // The server's side.
    QList<QString> yeni, birikmis;
    qint64 yoklamaSn = 30;
    bool yazdirabilir = true;
    QList<int> listeDurumlari; // taken one by one; 200 when empty
    // Scripted answers by order number, used up from the front; once they run out, the order gets
    // a normal label.
    QMap<QString, QList<Yanit>> alYanitlari;
    // Status codes for the next reports, taken one by one; 200 when empty.
    QList<int> basildiDurumlari;
    // Requests are noted on arrival, before their outcome is decided, so refused attempts are
    // counted too.
    QStringList basildilar, hatalar, alinanlar;
    QList<Json> hataGovdeleri;

    // Created by kur() and not by the constructor, so a test can first fill the queues, the store
    // and the printer's state.
    std::unique_ptr<OtomatikBaskiServisi> servis;

    Ortam() {
        merkez.haberciAta(pencereUcu.uygulama.get());
        depo = std::make_unique<EtiketBildirilecekDeposu>(dosyaYolu());
        // This setting lives outside the fixture, so the destructor has to take it back; otherwise
        // the next test would start with this test's printer.
        yaziciSisteminiAyarla(yazicilar);
        yazicilar->yaziciEkle(kYazici);
        yazicilar->varsayilaniAyarla(kYazici);
        pencere.show();
        // Together the three answers describe a visible, not minimised and focused window, meaning
        // the user is at the program. Tests of the hidden case change the first one.
        yonetim.gorunurYaniti = true;
        yonetim.kucultulmusYaniti = false;
        yonetim.odaktaYaniti = true;
        sunucu.isle("GET", kKok + QStringLiteral("/bekleyenler"),
                    [this](const AlinanIstek &) { return liste(); });
        sunucu.isle("POST", kKok + QStringLiteral("/al"), [this](const AlinanIstek &i) {
            const QString no = QString::fromStdString(i.json().value("siparis_no", std::string()));
            alinanlar << no;
            // The reference matters: takeFirst() must shorten the stored list, not a copy. For an
            // unknown number the lookup creates an empty list, which leads to the default answer.
            QList<Yanit> &sira = alYanitlari[no];
            if (!sira.isEmpty())
                return sira.takeFirst();
            return Yanit::zarf(200, true, QString(),
                               Json{{"etiketler", Json::array({Json{{"takip_no", "7301234567890"},
                                                                    {"siparis_no", no.toStdString()},
                                                                    {"ad_soyad", "Ayşe Yılmaz"}}})},
                                    {"sablon", Json{{"en_mm", 100}, {"boy_mm", 150}}}});
        });
        sunucu.isle("POST", kKok + QStringLiteral("/basildi"), [this](const AlinanIstek &i) {
            const QString no = QString::fromStdString(i.json().value("siparis_no", std::string()));
            basildilar << no;
            const int d = basildiDurumlari.isEmpty() ? 200 : basildiDurumlari.takeFirst();
            // Only an accepted report takes the order off the queues. After a failure the server
            // goes on offering it, which is what lets a test catch a second print.
            if (d == 200) {
                yeni.removeAll(no);
                birikmis.removeAll(no);
            }
            return Yanit::zarf(d, d == 200, QString());
        });
        // The order stays in its queue after an error report, so the next list contains it again
        // and the service itself must hold it back.
        sunucu.isle("POST", kKok + QStringLiteral("/hata"), [this](const AlinanIstek &i) {
            hatalar << QString::fromStdString(i.json().value("siparis_no", std::string()));
            hataGovdeleri << i.json();
            return Yanit::zarf(200, true, QString(),
                               Json{{"deneme", 1}, {"durum", "hata"}, {"kalici", false}});
        });
        sunucu.isle("POST", kKok + QStringLiteral("/atla"), [this](const AlinanIstek &i) {
            // Kept in a local variable because the loop below refers into it; a temporary could be
            // gone before the loop runs.
            const Json g = i.json();
            for (const Json &o : g["ogeler"])
                birikmis.removeAll(QString::fromStdString(o["siparis_no"].get<std::string>()));
            // Answers with the number of orders sent, whether or not they were in the backlog.
            return Yanit::zarf(200, true, QString(), Json{{"atlanan", g["ogeler"].size()}});
        });
    }

    ~Ortam() {
        // The service goes first, while everything it refers to still exists. The short wait lets
        // the event loop finish what is still queued, and only then is the printer system taken
        // away.
        servis.reset();
        QTest::qWait(10);
        yaziciSisteminiAyarla(nullptr);
    }

    QString dosyaYolu() const {
        return QDir(gecici.veriKlasoru()).filePath(QString::fromLatin1(EtiketBildirilecekDeposu::kDosyaAdi));
    }

    // Builds the answer from the current fields on each poll, so a change made by a test between
    // two cycles shows in the next one.
    Yanit liste() {
        const int d = listeDurumlari.isEmpty() ? 200 : listeDurumlari.takeFirst();
        // A scripted failure carries no list, and its code is used up, so the poll after it moves
        // on to the next.
        if (d != 200)
            return Yanit::zarf(d, false, QString());
        // Created as arrays explicitly, so an empty queue is sent as [] and not as null.
        Json y = Json::array(), b = Json::array();
        for (const QString &no : yeni)
            y.push_back(siparis(no));
        for (const QString &no : birikmis)
            b.push_back(siparis(no));
        // No totals are sent, so the service has to take them from the lengths of the lists.
        return Yanit::zarf(200, true, QString(),
                           Json{{"yeni", y},
                                {"birikmis", b},
                                {"aktif", true},
                                {"yoklama_sn", yoklamaSn},
                                {"yazici_cihaz", Json{{"anahtar", kCihaz.toStdString()}}},
                                {"bu_cihaz", true},
                                {"oto_yetki", true},
                                {"yazdirabilir", yazdirabilir}});
    }

    // Builds and starts the service, with full rights unless a test passes fewer. The firm is 3,
    // so stored records of any other firm must be left alone.
    void kur(BaskiYetki yetki = {.gorebilir = true, .duzenleyebilir = true, .otomatikBasabilir = true}) {
        OtoBaskiOrtami o{.istemci = istemci,
                         .merkez = merkez,
                         .bildirilecek = *depo,
                         .yerelAyar = yerel,
                         .cihaz = kCihaz,
                         .firmaId = 3,
                         .yetki = yetki,
                         .pencere = &yonetim,
                         .pencereyiOneGetir = [] { return hemen(); },
                         .rotaGit = [this](const QString &r) { rotalar << r; },
                         .saat = [this] { return simdi; },
                         .bekle =
                             [this](ms m) {
                                 // The requested pause is noted and completes at once; tests check
                                 // the noted values.
                                 beklemeler << m;
                                 return hemen();
                             }};
        // The new service is built before the assignment drops an old one. A test that restarts
        // must therefore reset servis first, or both would exist for a moment.
        servis =
            std::make_unique<OtomatikBaskiServisi>(std::move(o), std::make_unique<ElZamanlayicisi>(zaman));
        servis->baslat();
    }

    // Runs the planned cycle to its end; the delay it planned next.
    ms tur() {
        // A cycle counts as finished when a further delay has been planned and no cycle is running
        // any more; the first alone could come before the last work is done. The negative results
        // match no real delay: -1 means nothing was planned, -2 that the cycle did not end within
        // 15 seconds.
        const qsizetype once = zaman.planlar.size();
        if (!zaman.calistir())
            return ms(-1);
        if (!QTest::qWaitFor(
                [&] { return zaman.planlar.size() > once && !OtomatikBaskiServisi::turSuruyor(); }, 15000))
            return ms(-2);
        return zaman.planlar.last();
    }

    // Counts print jobs, not pages: two copies of a label can be one job with two pages.
    int sayfaIsi() const { return int(yazicilar->sayfaIsleri().size()); }
    int kartSayisi() const { return int(merkez.yigin().sayac()); }
    bool kartVar(const QString &id) const {
        for (const ZelpaBildirim &k : merkez.yigin().hepsi())
            if (k.id == id)
                return true;
        return false;
    }
};

} // namespace

// The usual course is to build an Ortam, set the server's side, call kur() and then run cycles
// with tur(), whose result is the delay up to the next one.
class TstOtomatikBaskiServisi : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The interval is held between 10 and 600 seconds. While printing is not allowed it is also at
    // least 120: 30 goes up to 120, but 200 is already longer and stays.
    void aralik_data() {
        QTest::addColumn<qint64>("sn");
        QTest::addColumn<bool>("yazdirabilir");
        QTest::addColumn<qint64>("beklenen");
        QTest::newRow("5 s") << qint64(5) << true << qint64(10);
        QTest::newRow("900 s") << qint64(900) << true << qint64(600);
        QTest::newRow("30 s, may not print") << qint64(30) << false << qint64(120);
        QTest::newRow("200 s, may not print") << qint64(200) << false << qint64(200);
    }

    void aralik() {
        QFETCH(qint64, sn);
        QFETCH(bool, yazdirabilir);
        QFETCH(qint64, beklenen);
        BekleyenListe l;
        l.yoklamaSn = sn;
        l.yazdirabilir = yazdirabilir;
        // The rule is checked by itself first, then through a whole cycle, which shows that the
        // planned delay really comes from it.
        QCOMPARE(OtomatikBaskiServisi::yoklamaAraligi(l), std::chrono::seconds(beklenen));

        Ortam o;
        o.yoklamaSn = sn;
        o.yazdirabilir = yazdirabilir;
        o.kur();
        // Starting plans the first cycle without delay and does not run it on the spot.
        QCOMPARE(o.zaman.planlar, QList<ms>{0ms});
        QCOMPARE(o.tur(), ms(std::chrono::seconds(beklenen)));
    }

    void geriCekilme() {
        Ortam o;
        // Failures in a row double the delay, 60, 120, 240, and stop at 300 where doubling would
        // give 480. The success in sixth place brings back the server's 30 and resets the count,
        // so the next failure starts at 60 again. The final 404 goes straight to 300.
        o.listeDurumlari = {500, 500, 500, 500, 500, 200, 500, 404};
        o.kur();
        QList<ms> gecikmeler;
        for (int i = 0; i < 8; ++i)
            gecikmeler << o.tur();
        QCOMPARE(gecikmeler, (QList<ms>{60s, 120s, 240s, 300s, 300s, 30s, 60s, 300s}));
        QCOMPARE(o.servis->durum().hataTuru, BaskiHataTuru::ag);
    }

    void siparisBasilir() {
        Ortam o;
        o.yeni = {QStringLiteral("1001")};
        // The copies and the printer come from this computer's own settings, not from the server.
        bekle(o.yerel.ayarla(std::nullopt, 2, kYazici));
        o.kur();
        QCOMPARE(o.tur(), ms(30s));
        QCOMPARE(o.alinanlar, QStringList{QStringLiteral("1001")});
        const QList<KayitliYaziciSistemi::SayfaKaydi> isler = o.yazicilar->sayfaIsleri();
        QCOMPARE(isler.size(), 1);
        QCOMPARE(isler.first().belgeAdi, QStringLiteral("Kargo etiketi 1001"));
        QCOMPARE(isler.first().sayfalar.size(), 2); // two copies
        // The page size in millimetres is the one in the template the server sent with the label.
        QCOMPARE(isler.first().olcuMm, QSizeF(100, 150));
        QCOMPARE(o.basildilar, QStringList{QStringLiteral("1001")});
        const AlinanIstek al = o.sunucu.istekler("POST", kKok + QStringLiteral("/al")).first();
        // The request for a label must name this device.
        QCOMPARE(QString::fromStdString(al.json()["cihaz"].get<std::string>()), kCihaz);
        const OtomatikBaskiDurumu &d = o.servis->durum();
        QCOMPARE(d.basilanSayisi, 1);
        QVERIFY(d.yeni.isEmpty());
        QVERIFY(!d.basiyor);
        QCOMPARE(d.rozetMetni(), QStringLiteral("Otomatik etiket yazdırma çalışıyor · Etiket"));
        // An accepted report leaves no record behind; one left here would be sent again in the
        // next cycle.
        QVERIFY(o.depo->firmaninKayitlari(3).isEmpty());
    }

    // The three codes are expected to act alike. The 409 here gives no reason, which sets it apart
    // from the one in cihazTanimsiz().
    void kiraReddiAtlar_data() {
        QTest::addColumn<int>("durum");
        QTest::newRow("404") << 404;
        QTest::newRow("422") << 422;
        QTest::newRow("409") << 409;
    }

    void kiraReddiAtlar() {
        QFETCH(int, durum);
        Ortam o;
        o.yeni = {QStringLiteral("1"), QStringLiteral("2")};
        o.alYanitlari[QStringLiteral("1")] = {Yanit::zarf(durum, false, QStringLiteral("Olmaz"))};
        o.kur();
        // A refusal concerns that one order: the second is still printed, and the delay stays at
        // the normal 30 seconds instead of backing off.
        QCOMPARE(o.tur(), ms(30s));
        QCOMPARE(o.alinanlar, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
        QCOMPARE(o.sayfaIsi(), 1);
        QCOMPARE(o.basildilar, QStringList{QStringLiteral("2")});
    }

    void cihazTanimsiz() {
        Ortam o;
        o.yeni = {QStringLiteral("1"), QStringLiteral("2")};
        // It is the reason in the body, not the code 409, that says this computer is no longer the
        // printing device. Two such answers are queued, enough for both cycles below.
        const Yanit red = Yanit::json(409, Json{{"success", false}, {"sebep", "cihaz_tanimsiz"}});
        o.alYanitlari[QStringLiteral("1")] = {red, red};
        o.kur();
        // The state may be out of date, so the list is fetched again at once, and order 2 is not
        // tried.
        QCOMPARE(o.tur(), 0ms);
        QCOMPARE(o.alinanlar, QStringList{QStringLiteral("1")});
        QVERIFY(!o.servis->durum().buCihaz);
        QVERIFY(!o.servis->durum().yazdirabilir);
        QCOMPARE(o.servis->durum().rozet(), BaskiRozeti::gizli);
        // Another refusal must not lead to another zero delay, or the service would poll without a
        // pause; it returns to 30 seconds.
        QCOMPARE(o.tur(), ms(30s));
        QCOMPARE(o.sayfaIsi(), 0);
    }

    void barkodsuzEtiket() {
        Ortam o;
        o.yeni = {QStringLiteral("1"), QStringLiteral("2")};
        // The tracking number is nothing but white space, which counts as no barcode.
        o.alYanitlari[QStringLiteral("1")] = {Yanit::zarf(
            200, true, QString(), Json{{"etiketler", Json::array({Json{{"takip_no", " \t\n"}}})}})};
        o.kur();
        QCOMPARE(o.tur(), ms(30s));
        // A label without a barcode is reported as an error rather than printed, and the queue
        // goes on with the next order.
        QCOMPARE(o.hatalar, QStringList{QStringLiteral("1")});
        QCOMPARE(QString::fromStdString(o.hataGovdeleri.first()["mesaj"].get<std::string>()),
                 QStringLiteral("Etikette kargo barkodu yok; basılmadı."));
        QCOMPARE(o.basildilar, QStringList{QStringLiteral("2")});
    }

    void baskiHatasiBekletir() {
        Ortam o;
        o.yeni = {QStringLiteral("1")};
        o.yazicilar->isSonucuAyarla(IsSonucu::Baslatilamadi);
        o.kur();
        // A failed job holds printing back for 60 seconds, longer than the 30 second poll
        // interval.
        QCOMPARE(o.tur(), ms(60s));
        QCOMPARE(o.hatalar, QStringList{QStringLiteral("1")});
        QCOMPARE(o.servis->durum().hataTuru, BaskiHataTuru::yazici);
        QVERIFY(o.kartVar(OtomatikBaskiServisi::kHataKarti));

        o.yazicilar->isSonucuAyarla(IsSonucu::Tamam);
        o.simdi = o.simdi.addSecs(20);
        o.servis->yoklaSimdi();
        QCOMPARE(o.tur(), ms(30s)); // the rest is 40 s, the poll interval is shorter
        o.yoklamaSn = 60;
        o.servis->yoklaSimdi();
        // The clock still stands at 20 seconds after the failure, so 40 of the 60 remain; with
        // polls now 60 seconds apart, the remainder is the shorter of the two and wins.
        QCOMPARE(o.tur(), ms(40s));
        // Both polls fetched the list but asked for no label, because the hold was still on.
        QCOMPARE(o.alinanlar.size(), 1);

        // 20 + 41 = 61 seconds have passed since the failure, just beyond the hold, so the order
        // is tried again.
        o.simdi = o.simdi.addSecs(41);
        o.servis->yoklaSimdi();
        // The same figure as the first delay but from another source: this is the poll interval
        // set above, not a new hold.
        QCOMPARE(o.tur(), ms(60s));
        QCOMPARE(o.basildilar, QStringList{QStringLiteral("1")});
        QCOMPARE(o.servis->durum().hataTuru, BaskiHataTuru::yok);
    }

    void duraklatilmisYazici() {
        Ortam o;
        o.yeni = {QStringLiteral("1")};
        // The queue still accepts jobs, yet its stopped state is enough to keep the service from
        // printing.
        o.yazicilar->durumAyarla(kYazici, YaziciDurumBilgisi{.durum = YaziciDurumBilgisi::Durum::Durdu,
                                                             .isKabulEdiyor = true,
                                                             .nedenler = {}});
        o.kur();
        QCOMPARE(o.tur(), ms(30s));
        // The printer is checked before a label is requested, so no order is taken that could not
        // be printed.
        QVERIFY(o.alinanlar.isEmpty());
        QCOMPARE(o.kartSayisi(), 1);
        const ZelpaBildirim kart = o.merkez.yigin().hepsi().first();
        QCOMPARE(kart.id, OtomatikBaskiServisi::kHataKarti);
        QVERIFY(kart.baslik.startsWith(QStringLiteral("Etiket basılamadı: Yazıcı duraklatılmış")));
        QCOMPARE(kart.renk, std::optional<quint32>(0xFFDC2626u));
        QCOMPARE(o.servis->durum().rozet(), BaskiRozeti::hata);

        o.servis->yoklaSimdi();
        QCOMPARE(o.tur(), ms(30s));
        QCOMPARE(o.kartSayisi(), 1); // the same problem raises no second card
        QVERIFY(o.alinanlar.isEmpty());

        // A default status lets printing go on; the order that waited is printed and the error is
        // cleared without any help from the user.
        o.yazicilar->durumAyarla(kYazici, YaziciDurumBilgisi{});
        o.servis->yoklaSimdi();
        QCOMPARE(o.tur(), ms(30s));
        QCOMPARE(o.basildilar, QStringList{QStringLiteral("1")});
        QCOMPARE(o.servis->durum().hataTuru, BaskiHataTuru::yok);
    }

    void yaziciYok() {
        Ortam o;
        // An empty name means that there is no default printer, and this test picks none in the
        // local settings either.
        o.yazicilar->varsayilaniAyarla(QString());
        o.kur();
        QCOMPARE(o.tur(), ms(30s));
        QCOMPARE(o.servis->durum().hataTuru, BaskiHataTuru::yok); // nothing waits, nothing checked
        // Only a waiting order makes the service look for a printer, and only then does the lack
        // of one become an error.
        o.yeni = {QStringLiteral("1")};
        o.servis->yoklaSimdi();
        o.tur();
        QCOMPARE(o.servis->durum().sonHata,
                 QStringLiteral(
                     "Etiket basılamadı: Bu bilgisayarda varsayılan yazıcı yok. Kargo Etiketi ekranından bir "
                     "yazıcı seçin."));
        QCOMPARE(o.kartSayisi(), 1);
    }

    void birikmisSorusu_data() {
        QTest::addColumn<bool>("onde");
        QTest::newRow("window in front") << true;
        QTest::newRow("window hidden") << false;
    }

    void birikmisSorusu() {
        QFETCH(bool, onde);
        Ortam o;
        o.birikmis = {QStringLiteral("b1"), QStringLiteral("b2")};
        o.yonetim.gorunurYaniti = onde;
        o.kur();
        o.tur();
        QVERIFY(o.servis->durum().birikmisOnayBekliyor);
        // With the window in front the question is raised as a request count, with no card. With
        // the window hidden a card appears and the count stays at 0.
        QCOMPARE(o.servis->durum().onayIstegi, onde ? 1 : 0);
        QCOMPARE(o.kartVar(OtomatikBaskiServisi::kBirikmisKarti), !onde);
        // Backlog orders are not touched until the user has answered.
        QVERIFY(o.alinanlar.isEmpty());

        o.servis->yoklaSimdi();
        o.tur();
        QCOMPARE(o.kartSayisi(), onde ? 0 : 1); // asked once per run
        QCOMPARE(o.servis->durum().onayIstegi, onde ? 1 : 0);

        // Coming back to the window turns the open question into a request: in the hidden case the
        // count goes from 0 to 1, in the other it is already 1. A second focus must not ask again.
        Q_EMIT o.yonetim.odakAlindi();
        QCOMPARE(o.servis->durum().onayIstegi, 1);
        Q_EMIT o.yonetim.odakAlindi();
        QCOMPARE(o.servis->durum().onayIstegi, 1);

        // The answer closes the question at once, but the labels are printed in the next cycle.
        o.servis->birikmisiYazdir();
        QVERIFY(!o.servis->durum().birikmisOnayBekliyor);
        o.tur();
        QCOMPARE(o.basildilar, (QStringList{QStringLiteral("b1"), QStringLiteral("b2")}));
    }

    void birikmisAtlanir() {
        Ortam o;
        o.birikmis = {QStringLiteral("b1")};
        o.kur();
        o.tur();
        // The result is the number of orders skipped.
        QCOMPARE(bekle(o.servis->birikmisiAtla()), 1);
        QVERIFY(o.servis->durum().birikmis.isEmpty());
        // The choice to skip holds for the rest of the run: a new backlog order is passed over in
        // the next cycle without a question, which makes the second request to the server.
        o.birikmis = {QStringLiteral("b2")};
        o.tur();
        QCOMPARE(o.sunucu.istekSayisi("POST", kKok + QStringLiteral("/atla")), 2);
        QVERIFY(o.alinanlar.isEmpty());
        // The cycle has already cleared the backlog, so there is nothing left to skip and the
        // result is 0.
        QCOMPARE(bekle(o.servis->birikmisiAtla()), 0);
    }

    void kartAcar() {
        Ortam o;
        o.birikmis = {QStringLiteral("b1")};
        o.yonetim.gorunurYaniti = false;
        o.kur();
        o.tur();
        QVERIFY(o.kartVar(OtomatikBaskiServisi::kBirikmisKarti));
        const ZelpaBildirim kart = o.merkez.yigin().hepsi().first();
        // Acting on the card has two effects: it goes to the printing page and raises the request
        // that brings up the question there.
        bekle(o.merkez.eylemIsle(kart.id, QStringLiteral("ac"), Json::object()));
        QTRY_COMPARE(o.rotalar, QStringList{OtomatikBaskiServisi::kRota});
        QCOMPARE(o.servis->durum().onayIstegi, 1);
    }

    // A printed order whose report does not get through stays out of the lists and is reported
    // first in the next cycle, also by a new process; it is never printed twice.
    void bildirilemeyenBaskiKalir() {
        Ortam o;
        o.yeni = {QStringLiteral("1001")};
        // Enough failures for all three attempts at one report. The pauses fall between them, 2
        // and then 5 seconds, with none after the last.
        o.basildiDurumlari = {500, 500, 500};
        o.kur();
        // A failed report does not slow the polls: the label is out, and only the message about it
        // is missing.
        QCOMPARE(o.tur(), ms(30s));
        QCOMPARE(o.basildilar.size(), 3);
        QCOMPARE(o.beklemeler, (QList<ms>{2s, 5s}));
        QCOMPARE(o.depo->firmaninKayitlari(3).size(), 1);
        QVERIFY(QFile::exists(o.dosyaYolu()));

        // One failure is enough here because a stored report is sent once per cycle. A second
        // attempt would get 200, and the restart below would find nothing to send.
        o.basildiDurumlari = {500};
        o.servis->yoklaSimdi();
        o.tur();
        // The server still lists the order, as it never accepted a report. The stored record is
        // what keeps it out of the state and away from the printer.
        QCOMPARE(o.sayfaIsi(), 1);
        QVERIFY(o.servis->durum().yeni.isEmpty());

        // A restart: a new store reads the file, a new service resends first.
        o.servis.reset();
        o.depo = std::make_unique<EtiketBildirilecekDeposu>(o.dosyaYolu());
        // Clears the noted requests, so the first one seen below is the first of the new service.
        o.sunucu.temizle();
        o.kur();
        o.tur();
        const QList<AlinanIstek> istekler = o.sunucu.istekler();
        QVERIFY(istekler.size() >= 2);
        // The report must go out before the list is fetched; otherwise the list would still offer
        // the printed order.
        QCOMPARE(istekler.first().yol, kKok + QStringLiteral("/basildi"));
        QCOMPARE(o.sayfaIsi(), 1);
        QVERIFY(o.depo->firmaninKayitlari(3).isEmpty());
        QVERIFY(o.yeni.isEmpty());
    }

    void reddedilenBildirimBirakilir() {
        Ortam o;
        o.depo->ekle(3,
                     BekleyenSiparis{.kanal = QStringLiteral("trendyol"), .siparisNo = QStringLiteral("a")},
                     o.simdi);
        o.depo->ekle(3,
                     BekleyenSiparis{.kanal = QStringLiteral("trendyol"), .siparisNo = QStringLiteral("b")},
                     o.simdi);
        o.depo->ekle(3,
                     BekleyenSiparis{.kanal = QStringLiteral("trendyol"), .siparisNo = QStringLiteral("c")},
                     o.simdi);
        o.depo->ekle(4,
                     BekleyenSiparis{.kanal = QStringLiteral("trendyol"), .siparisNo = QStringLiteral("x")},
                     o.simdi);
        // The 409 is final, so the record of a is dropped. The 500 may pass, so b is kept and the
        // round ends there, with c not tried; b and c make the 2 that remain.
        o.basildiDurumlari = {409, 500};
        o.kur();
        o.tur();
        QCOMPARE(o.basildilar, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
        QCOMPARE(o.depo->firmaninKayitlari(3).size(), 2);
        // The record of firm 4 is neither sent nor removed while the service runs for firm 3.
        QCOMPARE(o.depo->firmaninKayitlari(4).size(), 1);
    }

    void duzenlemeYetkisiYok() {
        Ortam o;
        o.yeni = {QStringLiteral("1")};
        // The right to see without the right to edit: the service still plans cycles, but at 300
        // seconds, and it requests no label.
        o.kur({.gorebilir = true, .duzenleyebilir = false});
        QCOMPARE(o.tur(), ms(300s));
        QCOMPARE(o.servis->durum().hataTuru, BaskiHataTuru::yetki);
        QVERIFY(o.alinanlar.isEmpty());
    }

    void kisaltVeMesaj() {
        // The limit includes the ellipsis: 301 characters become 299 and the sign, 300 in all. A
        // text of exactly 300 is left whole.
        QCOMPARE(OtomatikBaskiServisi::kisalt(QString(301, u'a'), 300),
                 QString(299, u'a') + QStringLiteral("…"));
        QCOMPARE(OtomatikBaskiServisi::kisalt(QString(300, u'a'), 300), QString(300, u'a'));
        const auto hata = [](const char *m) {
            return std::make_exception_ptr(std::runtime_error(m));
        };
        // The technical prefix is removed, so the user reads only the message itself.
        QCOMPARE(OtomatikBaskiServisi::yaziciMesaji(hata("Exception: kağıt bitti")),
                 QStringLiteral("kağıt bitti"));
        // A message of blanks tells the user nothing, so a general sentence takes its place.
        QCOMPARE(OtomatikBaskiServisi::yaziciMesaji(hata("   ")), QStringLiteral("Yazıcıya gönderilemedi."));
        QCOMPARE(OtomatikBaskiServisi::yaziciMesaji(
                     std::make_exception_ptr(YaziciHatasi(QStringLiteral("Kapalı")))),
                 QStringLiteral("Kapalı"));
    }
};

} // namespace tst_otomatik_baski_servisi

#include "tests/destek/test_kaydi.h"
// The fixture holds a QWidget, which needs a QApplication, so the main without a GUI used for the
// plain data tests would not do here.
QTEST_MAIN(tst_otomatik_baski_servisi::TstOtomatikBaskiServisi)
#include "tst_otomatik_baski_servisi.moc"

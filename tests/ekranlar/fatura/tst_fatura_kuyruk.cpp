// The e-invoice queue and the despatch notes: the state texts, the screen's filter from the route
// and its self-refresh only while an item is on its way, the action window's request ids and its
// read-back of a lost answer, and the despatch list's direction and pages.
#include "app/ekranlar/fatura/fat_irsaliye_ekrani.h"
#include "app/ekranlar/fatura/fat_kuyruk_detay.h"
#include "app/ekranlar/fatura/fat_kuyruk_ekrani.h"
#include "app/ekranlar/fatura/fat_kuyruk_islem.h"
#include "app/ekranlar/fatura/fat_kuyruk_parcalari.h"
#include "app/ekranlar/fatura/fat_saglayicilar.h"
#include "app/ekranlar/fatura/fatura_rotalari.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_tablo.h"
#include "app/tarvix_shared/core/utils/rota_parcalari.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/ekranlar/fatura/fat_pencere_denetimi.h"

#include <QLineEdit>
#include <QTimer>

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_fatura_kuyruk {

namespace {

// Runs the queue screen, its action window, its detail panel and the despatch list against a
// scripted HTTP server. Apart from the state texts, which need no server, each test builds its own
// Betik, scripts the routes, hands the Betik's auth container to the widget and compares what the
// widget shows with the requests the server recorded. Answers arrive through the event loop, so
// tests wait for them with QTRY checks or bekle. Action windows run as coroutines whose end is
// seen through a shared result that stays empty while the window is open.
const QString kKuyruk = QStringLiteral("/api/mobile/faturalar/kuyruk");

// All four actions are allowed and gonderilmis_olabilir is true whatever the state, so differences
// between tests come from the state, the attempt count or the user's rights, not from this JSON.
nlohmann::ordered_json ozet(qint64 id, const char *durum, qint64 deneme = 1) {
    // The braces become a JSON object because each entry is a pair that starts with a string; one
    // entry of another shape would turn the whole value into an array.
    return {{"id", id},
            {"durum", durum},
            {"alici_unvan", "Ege Ambalaj"},
            {"alici_vkn", "4560012345"},
            {"tutar", 1200},
            {"deneme_sayisi", deneme},
            {"gonderilmis_olabilir", true},
            {"eylemler", {{"dene", true}, {"gonder", true}, {"taslak", true}, {"iptal", true}}}};
}

// A negative toplam means "as many as the records given"; 0 is taken as a real total. The counters
// are fixed and do not follow the records, so an empty page still says one item is waiting.
nlohmann::ordered_json sayfa(std::initializer_list<nlohmann::ordered_json> kayitlar, qint64 toplam = -1) {
    // Starts as an explicit array, since a default json value is null and sayfa({}) would then
    // send null instead of [].
    nlohmann::ordered_json l = nlohmann::ordered_json::array();
    for (const auto &k : kayitlar)
        l.push_back(k);
    return {{"kayitlar", l},
            {"toplam", toplam < 0 ? qint64(l.size()) : toplam},
            {"sayfa", 1},
            {"limit", 50},
            {"sayac", {{"bekliyor", 1}, {"isleniyor", 0}, {"kontrol", 0}, {"hata", 0}}}};
}

// The members' order matters: auth takes its address from sunucu, so the server must be built
// first, and on the way out the window goes before the container and the server.
struct Betik {
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    QWidget pencere;

    // Answers the rights and the approval counter for every test; "kes" is the create right. A
    // test that needs other rights scripts the same route again before it makes its widget.
    Betik() {
        pencere.resize(1400, 860);
        pencere.show();
        sunucu.zarfYanitla("GET", QStringLiteral("/api/mobile/faturalar/secenekler"), 200, true, {},
                           {{"surum", 1}, {"izinler", {{"kes", true}}}});
        sunucu.zarfYanitla("GET", QStringLiteral("/api/mobile/faturalar/onaylarim/sayac"), 200, true, {},
                           {{"adet", 0}});
    }
    int kuyrukOkumalari() const { return sunucu.istekSayisi("GET", kKuyruk); }
    // Null while no dialog layer is open, or when the topmost one holds something else, so callers
    // poll it before they use the pointer.
    FatKuyrukIslemPenceresi *islemPenceresi() {
        DpxDiyalogKatmani *k = DpxDiyalogKatmani::enUstteki(&pencere);
        return k ? k->kutu()->findChild<FatKuyrukIslemPenceresi *>() : nullptr;
    }
};

// Lets a test go on while the window is open. Task and pointer are taken by value, so they live in
// the coroutine's frame and the result stays valid however late the window closes. With an action
// window there are two optionals: the outer one is filled when the window ends, the inner one
// tells whether it ended with a result.
template <class T> QCoro::Task<> yaz(QCoro::Task<T> gorev, std::shared_ptr<std::optional<T>> sonuc) {
    *sonuc = co_await gorev;
}

} // namespace

// Has no fields: each test builds what it needs, so tests can run alone or in any order.
class TstFaturaKuyruk : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void metinler_data() {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("sonraki");
        QTest::addColumn<QString>("zaman");
        QTest::addColumn<bool>("tye");
        // The next try is at 18:30 and the last one, set in metinler, at 09:15, so the expected
        // text shows which of the two was chosen.
        QTest::newRow("bekliyor sonraki") << "bekliyor"
                                          << "2026-12-19 18:30:00"
                                          << "Sonraki: 19.12.2026 18:30" << true;
        // Same two times as the row above; only the state makes the text turn to the last attempt.
        QTest::newRow("kontrol son denemeyi gösterir") << "kontrol"
                                                       << "2026-12-19 18:30:00"
                                                       << "Son: 19.12.2026 09:15" << true;
        QTest::newRow("kesildi TYE uyarısız") << "kesildi"
                                              << ""
                                              << "Son: 19.12.2026 09:15" << false;
        QTest::newRow("iptal TYE uyarısız") << "iptal"
                                            << ""
                                            << "Son: 19.12.2026 09:15" << false;
    }
    void metinler() {
        QFETCH(QString, durum);
        QFETCH(QString, sonraki);
        FatKuyrukOzet o;
        o.durum = durum;
        o.sonrakiDeneme = sonraki;
        o.sonDeneme = QStringLiteral("2026-12-19 09:15:00");
        // True for every row, so the "tye" column depends on the state alone: an issued or
        // cancelled item gives no warning even with this flag set.
        o.gonderilmisOlabilir = true;
        QTEST(fatKuyrukZamanMetni(o), "zaman");
        QTEST(o.tyeUyarisi(), "tye");
        // The count still has its default here, which reads as not tried.
        QCOMPARE(fatKuyrukDenemeMetni(o), QStringLiteral("Denenmedi"));
        o.denemeSayisi = 3;
        QCOMPARE(fatKuyrukDenemeMetni(o), QStringLiteral("3. deneme"));
        // A "bekliyor" item also has the warning, but the advice to press "Gönder" belongs to
        // "kontrol" alone.
        QCOMPARE(fatKuyrukTyeMetni(o).contains(u"fatura YOKSA \"Gönder\""), durum == u"kontrol");
    }

    // The route's filter: "isleniyor" is no filter; only the exact "giden" lists outgoing notes.
    void rotalar_data() {
        QTest::addColumn<QString>("rota");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("işleniyor açık") << "/faturalar/kuyruk?durum=isleniyor"
                                        << "acik";
        QTest::newRow("durumsuz") << "/faturalar/kuyruk"
                                  << "acik";
        // Decodes to " Hata ", which must be trimmed and lowercased to match; the direction rows
        // below get no such leniency.
        QTest::newRow("boşluklu hata") << "/faturalar/kuyruk?durum=%20Hata%20"
                                       << "hata";
        QTest::newRow("giden") << "/faturalar/irsaliye?yon=giden"
                               << "giden";
        QTest::newRow("büyük harf giden") << "/faturalar/irsaliye?yon=GIDEN"
                                          << "gelen";
        QTest::newRow("yönsüz") << "/faturalar/irsaliye"
                                << "gelen";
    }
    void rotalar() {
        QFETCH(QString, rota);
        Betik b;
        // Both lists are scripted because the row decides which screen the route builds.
        b.sunucu.zarfYanitla("GET", kKuyruk, 200, true, {}, sayfa({}));
        b.sunucu.zarfYanitla("GET", QStringLiteral("/api/mobile/faturalar/irsaliye"), 200, true, {},
                             {{"items", nlohmann::ordered_json::array()}, {"toplam", 0}});
        const EkranKurucu kurucu = faturaEkraniUret(RotaParcalari::ayristir(rota));
        QVERIFY(kurucu);
        // Declared after b, so the screen is deleted first and leaves its parent window before
        // that window is destroyed.
        std::unique_ptr<QWidget> ekran(kurucu.kur(b.auth.kapsayici, &b.pencere));
        if (auto *k = qobject_cast<FatKuyrukEkrani *>(ekran.get()))
            QTEST(k->suzgec(), "beklenen");
        else
            QTEST(qobject_cast<FatIrsaliyeEkrani *>(ekran.get())->yon(), "beklenen");
    }

    // A page with an item still waiting is read again at each tick; once it is issued, never.
    void kendiYenilenir() {
        Betik b;
        // The first read finds the item waiting, the second finds it issued.
        b.sunucu.yanitla("GET", kKuyruk,
                         QList<Yanit>{Yanit::zarf(200, true, {}, sayfa({ozet(5, "bekliyor")})),
                                      Yanit::zarf(200, true, {}, sayfa({ozet(5, "kesildi")}))});
        FatKuyrukEkrani ekran(b.auth.kapsayici, QStringLiteral("acik"), &b.pencere);
        // The interval is only compared; the ticks below are called by hand, so the test never
        // waits for the real timer.
        QCOMPARE(ekran.zamanlayici()->interval(), FatKuyrukEkrani::kYenilemeMs);
        QTRY_VERIFY(ekran.gosterilenSayfa());
        QVERIFY(ekran.yenileniyorYazisi());
        // The table fits what an 1100 px window leaves the screen: nothing behind a sideways scroll.
        auto *tablo = ekran.findChild<DpxTablo *>(QStringLiteral("kuyruk-tablo"));
        QVERIFY(tablo);
        QVERIFY(tablo->enAzGenislik() <= 840);
        const int once = b.kuyrukOkumalari();
        ekran.tik();
        QTRY_COMPARE(b.kuyrukOkumalari(), once + 1);
        // The request count rises before the answer is applied. Without this wait the next ticks
        // could still see the waiting item and rightly ask again.
        QTRY_VERIFY(!ekran.yenileniyorYazisi());
        ekran.tik();
        ekran.tik();
        // Nothing signals that a request was not sent, so a stray one gets 200 ms to arrive before
        // the count is compared.
        QTest::qWait(200);
        QCOMPARE(b.kuyrukOkumalari(), once + 1);
    }

    // "İptal et" pressed twice with the same reason goes under one id, another reason under a new
    // one; the reason is sent trimmed and cut to 500 code points.
    void iptalKimligi() {
        Betik b;
        // Every send is refused, so the window stays open and the same pointer serves all three.
        b.sunucu.yanitla("POST", kKuyruk + QStringLiteral("/5/iptal"),
                         Yanit::json(409, {{"success", false},
                                           {"message", "Şu an iptal edilemez."},
                                           {"data", {{"kod", "islem_uygun_degil"}}}}));
        auto sonuc = std::make_shared<std::optional<std::optional<FatKuyrukIslemSonucu>>>();
        FatKuyrukOzet o = FatKuyrukOzet::json(ozet(5, "bekliyor"));
        yaz(fatKuyrukIslemPenceresi(&b.pencere, b.auth.kapsayici, QStringLiteral("iptal"), o), sonuc);
        QTRY_VERIFY(b.islemPenceresi());
        FatKuyrukIslemPenceresi *p = b.islemPenceresi();
        // Two spaces, 600 letters, two spaces. Trimming must come before cutting: the other order
        // would leave 498 letters. "ş" takes two bytes in UTF-8, so a cut by bytes would leave
        // 250.
        const QString uzun = QStringLiteral("  ") + QString(600, QChar(u'ş')) + QStringLiteral("  ");
        p->nedenAlani()->setMetin(uzun);
        // Waits for the send to finish, so the three requests reach the server one after another
        // and l[0] to l[2] follow the order of the presses.
        bekle(p->gonder());
        QCOMPARE(p->hata(), QStringLiteral("Şu an iptal edilemez."));
        bekle(p->gonder());
        p->nedenAlani()->setMetin(QStringLiteral("müşteri vazgeçti"));
        bekle(p->gonder());
        const QList<AlinanIstek> l = b.sunucu.istekler("POST", kKuyruk + QStringLiteral("/5/iptal"));
        QCOMPARE(l.size(), 3);
        QCOMPARE(l[0].baslik("X-Istek-Kimligi"), l[1].baslik("X-Istek-Kimligi"));
        QVERIFY(l[2].baslik("X-Istek-Kimligi") != l[1].baslik("X-Istek-Kimligi"));
        QCOMPARE(QString::fromStdString(l[0].json()["neden"].get<std::string>()), QString(500, QChar(u'ş')));
        // A refusal is not an end: the outer optional is still empty because the window is open.
        QVERIFY(!sonuc->has_value());
    }

    // A lost "dene" answer: the item read again shows one attempt more, so it counts as done and
    // the toast says so; a lost "taslak" can never be confirmed and stays open.
    void kayipYanit() {
        Betik b;
        // Drops the connection without an answer, so the window cannot tell whether the action was
        // carried out.
        b.sunucu.yanitla("POST", kKuyruk + QStringLiteral("/5/dene"), Yanit::dusur());
        // Two attempts here against one in o: this difference is what confirms the lost "dene".
        b.sunucu.zarfYanitla("GET", kKuyruk + QStringLiteral("/5"), 200, true, {}, ozet(5, "bekliyor", 2));
        auto sonuc = std::make_shared<std::optional<std::optional<FatKuyrukIslemSonucu>>>();
        const FatKuyrukOzet o = FatKuyrukOzet::json(ozet(5, "bekliyor", 1));
        yaz(fatKuyrukIslemPenceresi(&b.pencere, b.auth.kapsayici, QStringLiteral("dene"), o), sonuc);
        QTRY_VERIFY(b.islemPenceresi());
        // Not awaited; the end is seen through sonuc, which fills when the window closes itself.
        b.islemPenceresi()->gonder();
        QTRY_VERIFY(sonuc->has_value());
        QVERIFY(sonuc->value().has_value());
        QVERIFY(fatToastlar(b.pencere).contains(QStringLiteral("Yeniden deneme başlatıldı|Kuyruk #5")));

        b.sunucu.yanitla("POST", kKuyruk + QStringLiteral("/5/taslak"), Yanit::dusur());
        // A fresh result is needed, as the first one is already filled and would fail the last
        // check of this test.
        sonuc = std::make_shared<std::optional<std::optional<FatKuyrukIslemSonucu>>>();
        yaz(fatKuyrukIslemPenceresi(&b.pencere, b.auth.kapsayici, QStringLiteral("taslak"), o), sonuc);
        QTRY_VERIFY(b.islemPenceresi());
        FatKuyrukIslemPenceresi *p = b.islemPenceresi();
        // The item's route still answers with attempt 2, yet a higher attempt count proves nothing
        // about a "taslak", so the window warns instead of closing.
        bekle(p->gonder());
        QCOMPARE(p->uyari(),
                 QStringLiteral("Sunucudan yanıt alınamadı ve durum doğrulanamadı. Yeniden göndermeden "
                                "önce listeyi yenileyip kontrol edin."));
        QVERIFY(!sonuc->has_value());
    }

    // "Gönder" stays off until the box is ticked; without the create right the drawer offers no
    // action; a "kontrol" item offers the search of the outgoing list.
    void gonderVeYetki() {
        Betik b;
        const FatKuyrukOzet o = FatKuyrukOzet::json(ozet(9, "kontrol"));
        auto sonuc = std::make_shared<std::optional<std::optional<FatKuyrukIslemSonucu>>>();
        yaz(fatKuyrukIslemPenceresi(&b.pencere, b.auth.kapsayici, QStringLiteral("gonder"), o), sonuc);
        QTRY_VERIFY(b.islemPenceresi());
        FatKuyrukIslemPenceresi *p = b.islemPenceresi();
        QVERIFY(!p->dugmeler().ana->isEnabled());
        QTest::mouseClick(p->kontrolKutusu(), Qt::LeftButton);
        QVERIFY(p->dugmeler().ana->isEnabled());
        p->dugmeler().vazgec->click();
        // Only the outer optional is checked: giving up ends the window too.
        QTRY_VERIFY(sonuc->has_value());

        b.sunucu.zarfYanitla("GET", kKuyruk + QStringLiteral("/9"), 200, true, {}, ozet(9, "kontrol"));
        FatKuyrukDetayPaneli panel(b.auth.kapsayici, o, &b.pencere);
        // The action buttons come once the answers have arrived; after that the whole set is
        // compared, order included.
        QTRY_VERIFY(panel.dugmeEtiketleri().contains(QStringLiteral("Gönder")));
        QCOMPARE(panel.dugmeEtiketleri(),
                 (QStringList{"Şimdi dene", "Gönder", "Taslağa çevir", "İptal et", "Kapat"}));
        // The number is the buyer's tax id from ozet, carried into the search of the outgoing
        // list.
        QVERIFY(fatKuyrukAramaRotasi(o).contains(QStringLiteral("sender_tax_id=4560012345")));
        QVERIFY(panel.findChild<DpxDugme *>(QStringLiteral("fat-kuyruk-ara")));

        // Has its own server and container, so the create right granted to the first one cannot
        // reach this panel.
        Betik yetkisiz;
        yetkisiz.sunucu.zarfYanitla("GET", QStringLiteral("/api/mobile/faturalar/secenekler"), 200, true, {},
                                    {{"surum", 1}, {"izinler", {{"kes", false}}}});
        // The item itself still allows all four actions, so their absence comes from the missing
        // right alone.
        yetkisiz.sunucu.zarfYanitla("GET", kKuyruk + QStringLiteral("/9"), 200, true, {}, ozet(9, "kontrol"));
        FatKuyrukDetayPaneli kisitli(yetkisiz.auth.kapsayici, o, &yetkisiz.pencere);
        QTRY_COMPARE(kisitli.dugmeEtiketleri(), QStringList{"Kapat"});
    }

    // Pages of despatch notes: a failed page leaves the one shown with its note and "Tekrar dene"
    // asks for it again; a direction change starts at page 1.
    void irsaliyeSayfalari() {
        Betik b;
        // The trailing underscore is needed because "not" is an operator word in C++.
        const auto not_ = [](qint64 id) {
            return nlohmann::ordered_json{{"id", id}, {"yon", "giden"}, {"irsaliye_no", ""}};
        };
        // Three notes a page whatever the total says; page 2, for example, holds ids 200 to 202.
        // The page count comes from the totals: 120 notes at 50 a page make 3 pages.
        const auto sayfaJson = [&](qint64 ilk) {
            nlohmann::ordered_json l = nlohmann::ordered_json::array();
            for (qint64 i = ilk; i < ilk + 3; ++i)
                l.push_back(not_(i));
            return nlohmann::ordered_json{{"items", l},
                                          {"toplam", 120},
                                          {"sayfa_boyutu", 50},
                                          {"sayaclar", {{"gelen", 4}, {"giden", 120}}}};
        };
        // Page 3 fails each time it is asked for; the direction is not looked at, so "gelen" later
        // gets the same answer as "giden".
        b.sunucu.isle("GET", QStringLiteral("/api/mobile/faturalar/irsaliye"), [&](const AlinanIstek &i) {
            const QString sayfaNo = i.sorguDegeri(QStringLiteral("sayfa"));
            if (sayfaNo == u"3")
                return Yanit::zarf(422, false, QStringLiteral("Sayfa okunamadı."));
            return Yanit::zarf(200, true, {}, sayfaJson(sayfaNo.toLongLong() * 100));
        });
        FatIrsaliyeEkrani ekran(b.auth.kapsayici, QStringLiteral("giden"), &b.pencere);
        QTRY_VERIFY(ekran.gosterilen());
        QCOMPARE(ekran.sayfaMetni(), QStringLiteral("Sayfa 1 / 3"));
        ekran.sayfayaGit(2);
        QTRY_COMPARE(ekran.gosterilenNo(), 2);
        // Holds the entry of page 3 from outside the screen, so its error outlives the screen's
        // return to page 2. It must stay in scope until after the retry.
        const auto tut = fatIrsaliyeProvider(b.auth.kapsayici).izle({QStringLiteral("giden"), 3});
        ekran.sayfayaGit(3);
        QTRY_COMPARE(ekran.hataMetni(), QStringLiteral("Sayfa 3 alınamadı: Sayfa okunamadı."));
        QCOMPARE(ekran.gosterilenNo(), 2);
        // The asked page falls back to 2 as well, so the screen does not stay pointed at a page it
        // could not show.
        QCOMPARE(ekran.istenenSayfa(), 2);
        // Counts page 3 requests alone, since other pages go to the same address; each match adds
        // 1.
        const auto sayfa3 = [&] {
            int n = 0;
            for (const AlinanIstek &i :
                 b.sunucu.istekler("GET", QStringLiteral("/api/mobile/faturalar/irsaliye")))
                n += i.sorguDegeri(QStringLiteral("sayfa")) == u"3";
            return n;
        };
        const int once = sayfa3();
        // Another view kept the failed page's entry alive, as the event loop's next turn may for
        // a moment: "Tekrar dene" must still ask the server again.
        QVERIFY(tut.durum().hata);
        ekran.tekrarDene();
        QTRY_COMPARE(sayfa3(), once + 1);
        QTRY_COMPARE(ekran.hataMetni(), QStringLiteral("Sayfa 3 alınamadı: Sayfa okunamadı."));
        ekran.yonSec(QStringLiteral("gelen"));
        // No event loop turn lies between the direction change and these two checks, so page 1 is
        // set and the old rows are gone before any answer can arrive.
        QCOMPARE(ekran.istenenSayfa(), 1);
        QVERIFY(!ekran.gosterilen());
        QTRY_VERIFY(ekran.gosterilen());
        QCOMPARE(b.sunucu.sonIstek().sorguDegeri(QStringLiteral("yon")), QStringLiteral("gelen"));
    }
};

} // namespace tst_fatura_kuyruk

#include "tests/destek/test_kaydi.h"
// The class with Q_OBJECT is declared in a .cpp, so the .moc include after this line is needed to
// bring in its meta-object code.
QTEST_MAIN(tst_fatura_kuyruk::TstFaturaKuyruk)
#include "tst_fatura_kuyruk.moc"

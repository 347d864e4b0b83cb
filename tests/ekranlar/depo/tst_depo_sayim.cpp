// The stock-count screen: its route, the scan queue and the line writes against the scripted
// server, the body's panels and the dialogs offscreen, and counts and transfers against the
// stand-in (corrections written on completion, closed counts refused, lost answers).
#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/depo/ortak/depo_parcalari.h"
#include "app/ekranlar/depo/sayim/depo_sayim_ekrani.h"
#include "app/ekranlar/depo/sayim/depo_sayim_istemci.h"
#include "app/ekranlar/depo/sayim/sayim_denetleyici.h"
#include "app/ekranlar/depo/sayim/sayim_panelleri.h"
#include "app/ekranlar/depo/sayim/sayim_pencereleri.h"
#include "app/ekranlar/depo/transfer/depo_transfer_istemci.h"
#include "app/ekranlar/depo/transfer/transfer_kayitlari.h"
#include "app/ekranlar/depo/urunler/urun_ozetleri.h"
#include "app/ekranlar/ekran_coz.h"
#include "app/ekranlar/modul_listesi.h"
#include "app/ekranlar/moduller.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kpi.h"
#include "app/kit/dpx_tablo.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/ayrilma_sorusu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/yakalanan_hata.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <cmath>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_depo_sayim {

namespace {

// The two paths below are built from this prefix, and constants in one source file are initialised
// from top to bottom, so it has to stay first.
const QString kApi = QStringLiteral("/api/mobile");
const QString kSayfa = kApi + QStringLiteral("/depo/sayim");
const QString kSatir = kApi + QStringLiteral("/depo/sayim-satir");

// One open count with id 3, both in the list and as the active one. The sayim_id 3 in the request
// bodies expected further down comes from here; yazabilir false gives the same page without the
// right to write.
Json acikSayfa(bool yazabilir = true) {
    return Json{{"sayimlar", Json::array({{{"id", 3}, {"durum", "acik"}, {"sayim_no", "SAY-3"}}})},
                {"aktif", {{"id", 3}, {"durum", "acik"}, {"sayim_no", "SAY-3"}, {"depo_ad", "Merkez"}}},
                {"depolar", Json::array({{{"id", 1}, {"ad", "Merkez"}}})},
                {"depo_kalem", 40},
                {"yazabilir", yazabilir}};
}

// The server's answer to an accepted line. The system stock stays at 4; callers choose only the
// card and the counted quantity, which then show up in sonOkutma().
Json kabul(qint64 kartId, double sayilan) {
    return Json{{"satir", {{"kart_id", kartId}, {"ad", "Çay"}, {"sistem_stogu", 4}, {"sayilan", sayilan}}}};
}

// The controller over the scripted server with its questions recorded.
struct Ortam {
    // Members are initialised in the order they are declared: auth takes its address from sunucu,
    // so the server has to stand before it.
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    QStringList hatalar;
    QStringList bildirimler;
    QList<QList<DepoKarti>> sorulanAdaylar;
    // An index into the candidates offered, not a card id. Empty means that the user closes the
    // question without a choice.
    std::optional<int> secilecekAday;
    // Left as they are, this and the two members below answer every question as cancelled, so a
    // test has to opt in before anything is completed, cancelled or created.
    std::optional<QString> tamamlaSecimi;
    bool iptalOnayi = false;
    std::optional<qint64> yeniSayimId;

    // The page answer is registered in the constructor because the controller reads the page as
    // soon as it is built. A test that needs another answer sets it before opening the screen.
    explicit Ortam(const Json &sayfa = acikSayfa()) {
        sunucu.zarfYanitla("GET", kSayfa, 200, true, QString(), sayfa);
    }

    static QCoro::Task<std::optional<DepoKarti>> aday(std::optional<DepoKarti> k) { co_return k; }
    static QCoro::Task<std::optional<QString>> secim(std::optional<QString> s) { co_return s; }
    static QCoro::Task<bool> evet(bool e) { co_return e; }
    static QCoro::Task<std::optional<qint64>> kimlik(std::optional<qint64> id) { co_return id; }

    // The callbacks capture this, so the controller must be destroyed before its Ortam. Callers
    // get that by declaring it after the Ortam in the same scope.
    std::unique_ptr<SayimDenetleyici> denetleyici(SayimSorgusu sorgu = {}) {
        SayimDenetleyici::Sorular s;
        s.hata = [this](const QString &b, const QString &) {
            hatalar << b;
        };
        s.bildirim = [this](const QString &m) {
            bildirimler << m;
        };
        // The candidate list is recorded even when the choice is empty, so a test can tell a
        // question that was cancelled from one that was never asked.
        s.adaySec = [this](QList<DepoKarti> adaylar) {
            sorulanAdaylar << adaylar;
            return aday(secilecekAday ? std::optional<DepoKarti>(adaylar.at(*secilecekAday)) : std::nullopt);
        };
        s.tamamla = [this](SayimBasligi, SayimOzeti, qint64) {
            return secim(tamamlaSecimi);
        };
        s.iptalOnayi = [this](SayimBasligi) {
            return evet(iptalOnayi);
        };
        s.yeniSayim = [this](QList<IdAd>) {
            return kimlik(yeniSayimId);
        };
        auto d = std::make_unique<SayimDenetleyici>(auth.kapsayici, std::move(sorgu), std::move(s));
        SayimDenetleyici *p = d.get();
        // Waits for the first page, because scans and line writes need the active count. QVERIFY
        // returns without a value and does not fit here, so a timeout comes back as null and the
        // callers check it.
        if (!QTest::qWaitFor([p] { return p->sayfa() != nullptr; }, 5000))
            return nullptr;
        return d;
    }

    // okut() takes no barcode: it sends the text last handed to okutmaMetniDegisti, so the two
    // calls must keep this order.
    void okut(SayimDenetleyici &d, const QString &barkod) {
        d.okutmaMetniDegisti(barkod);
        d.okut();
    }
    // Both conditions are needed: the waiting count leaves out the scan being sent, so it can be 0
    // while a request is still under way.
    bool sakin(SayimDenetleyici &d) {
        return QTest::qWaitFor([&d] { return !d.mesgul() && d.bekleyenOkutma() == 0; }, 5000);
    }
    // Tests take this number before an action and expect one more afterwards, which shows that the
    // page was read again.
    int sayfaIstegi() const { return sunucu.istekSayisi("GET", kSayfa); }
};

// Builds a page straight from JSON text for the body tests, which need no server.
SayimSayfasi sayfaOku(const char *json) {
    return SayimSayfasi::fromJson(Json::parse(json));
}

} // namespace

class TstDepoSayim : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rota_data() {
        QTest::addColumn<QString>("rota");
        QTest::addColumn<QString>("liste");
        QTest::addColumn<qint64>("id");
        QTest::newRow("tamamlanan") << "/depo/sayim?liste=tamamlanan&id=12"
                                    << "tamamlanan" << qint64(12);
        // The list name is matched by case, so TAMAMLANAN is unknown and falls back to acik; an id
        // that is not a number becomes 0.
        QTest::newRow("büyük harf açık sayılır") << "/depo/sayim?liste=TAMAMLANAN&id=x"
                                                 << "acik" << qint64(0);
        QTest::newRow("sorgusuz") << "/depo/sayim"
                                  << "acik" << qint64(0);
    }
    void rota() {
        QFETCH(QString, rota);
        Ortam o;
        // The warehouse module's record goes into the container before the route is turned into a
        // screen. The cast below then fails if the route leads to any other widget.
        modulListesiniKoy(o.auth.kapsayici, {depoKaydi()});
        std::unique_ptr<QWidget> ekran(ekranUret(o.auth.kapsayici, rota));
        auto *sayim = qobject_cast<DepoSayimEkrani *>(ekran.get());
        QVERIFY(sayim);
        QTEST(sayim->denetleyici().sorgu().liste, "liste");
        QTEST(sayim->denetleyici().sorgu().id, "id");
    }

    // A failed read's card and its retry stand right under the header in a small window: the
    // count's body, hidden meanwhile, lends the card none of its height.
    void hataKartiUstte() {
        Ortam o;
        // This takes the place of the 200 that the Ortam constructor registered, and must come
        // before the screen is built and reads the page.
        o.sunucu.zarfYanitla("GET", kSayfa, 500, false, QStringLiteral("Sunucu hatası"));
        modulListesiniKoy(o.auth.kapsayici, {depoKaydi()});
        std::unique_ptr<QWidget> ekran(ekranUret(o.auth.kapsayici, QStringLiteral("/depo/sayim")));
        auto *sayim = qobject_cast<DepoSayimEkrani *>(ekran.get());
        QVERIFY(sayim);
        sayim->resize(884, 596);
        sayim->show();
        QVERIFY(QTest::qWaitForWindowExposed(sayim));
        // View 1 is the one shown after the failed read; the retry button searched for next
        // belongs to it.
        QTRY_COMPARE_WITH_TIMEOUT(sayim->gorunum(), 1, 5000);
        QWidget *tekrar = nullptr;
        QTRY_VERIFY((tekrar = sayim->findChild<QWidget *>(QStringLiteral("dpx-tekrar-dene"))) &&
                    tekrar->isVisible());
        // Lets pending layout events run, so that the heights measured below are the final ones.
        QCoreApplication::processEvents();
        // The card's place is as tall as the card asks, not stretched to the hidden body's height.
        QWidget *kart = tekrar;
        // Climbs from the retry button to the card by object name. The loop ends at null when
        // there is no such card, and the check after it then fails instead of crashing.
        while (kart && kart->objectName() != QStringLiteral("dpx-durum-karti"))
            kart = kart->parentWidget();
        QVERIFY(kart && kart->parentWidget());
        const QWidget *yer = kart->parentWidget();
        QVERIFY2(yer->height() <= yer->sizeHint().height(),
                 qPrintable(QStringLiteral("%1 > %2").arg(yer->height()).arg(yer->sizeHint().height())));
    }

    // ---- scanning and line writes

    // What a scan's answer leaves: the last scan and an empty field on success, the barcode back
    // in the field and the server's message (or the screen's own) otherwise.
    void okutmaSonuclari_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("hata");
        QTest::newRow("kabul")
            << 200
            << QByteArray(R"({"success":true,"message":"","data":{"satir":{"kart_id":5,"sayilan":2}}})") << ""
            << "";
        QTest::newRow("ürün yok")
            << 404
            << QByteArray(R"({"success":false,"message":"Kayıtlı ürün yok","data":{"code":"URUN_YOK"}})")
            << "869"
            << "Kayıtlı ürün yok";
        // The code says that several products match, but no candidates come with it, so there is
        // nothing to choose from. The message is empty too, so the screen's own text is shown.
        QTest::newRow("adaysız çoklu mesajsız")
            << 409 << QByteArray(R"({"success":false,"message":"","data":{"code":"COKLU"}})") << "869"
            << "Okutma işlenemedi";
        QTest::newRow("sunucu hatası")
            << 500 << QByteArray(R"({"success":false,"message":"Sunucu durdu","data":null})") << "869"
            << "Sunucu durdu";
    }
    void okutmaSonuclari() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        Ortam o;
        o.sunucu.yanitla("POST", kSatir, durum, govde);
        auto d = o.denetleyici();
        QVERIFY(d);
        // Taken before the scan, so the first read of the page is not mistaken for the reload that
        // follows an accepted scan.
        const int sayfa = o.sayfaIstegi();
        // The spaces are deliberate: the request must carry "869", and after a refusal the field
        // must show "869" without them.
        o.okut(*d, QStringLiteral("  869 "));
        QVERIFY(o.sakin(*d));
        QTEST(d->okutmaMetni(), "alan");
        // value(0) gives an empty string for an empty list, so the accepted row can expect ""
        // without indexing a list that has no entries.
        QTEST(o.hatalar.value(0), "hata");
        QCOMPARE(d->sonOkutma().has_value(), durum == 200);
        // An accepted scan reads the page again; that request may come after the controller has
        // gone quiet, so the count is polled.
        if (durum == 200)
            QTRY_COMPARE(o.sayfaIstegi(), sayfa + 1);
        // The quantity travels as text with a decimal point, "1.0", and the mode "add" raises the
        // count instead of replacing it.
        QCOMPARE(o.sunucu.istekler("POST", kSatir).first().json(),
                 (Json{{"sayim_id", 3}, {"barkod", "869"}, {"miktar", "1.0"}, {"mode", "add"}}));
    }

    // A refused scan's error window holds the keyboard: the field behind it does not take the
    // focus back while the window is open, so the Enter that closes the window does not send the
    // barcode put back in the field again (and open a second window); the focus returns to the
    // field when the window closes.
    void hataPenceresiOdagiTutar() {
        Ortam o;
        o.sunucu.yanitla(
            "POST", kSatir, 404,
            QByteArray(R"({"success":false,"message":"Kayıtlı ürün yok","data":{"code":"URUN_YOK"}})"));
        modulListesiniKoy(o.auth.kapsayici, {depoKaydi()});
        std::unique_ptr<QWidget> ekran(ekranUret(o.auth.kapsayici, QStringLiteral("/depo/sayim")));
        QVERIFY(qobject_cast<DepoSayimEkrani *>(ekran.get()));
        ekran->resize(1100, 700);
        ekran->show();
        ekran->activateWindow();
        // Keyboard focus is only dependable in an active window, and everything below depends on
        // where the focus is.
        QVERIFY(QTest::qWaitForWindowActive(ekran.get()));
        DpxGirdi *girdi = nullptr;
        // The scan field can be used only once the page has loaded, so it must exist, be visible
        // and be enabled before a key is sent.
        QVERIFY(QTest::qWaitFor(
            [&] {
                girdi = ekran->findChild<DpxGirdi *>(QStringLiteral("sayimOkutma"));
                return girdi && girdi->isVisible() && girdi->alan()->isEnabled();
            },
            5000));
        girdi->alan()->setFocus();
        QTest::keyClicks(girdi->alan(), QStringLiteral("869"));
        QTest::keyClick(girdi->alan(), Qt::Key_Return);
        DpxDiyalogKatmani *kutu = nullptr;
        // The assignment inside the condition keeps the topmost dialog layer in kutu for the focus
        // check below.
        QVERIFY(QTest::qWaitFor([&] { return (kutu = DpxDiyalogKatmani::enUstteki(ekran.get())); }, 5000));
        // Gives the field behind time to pull the focus back; checking at once would miss a focus
        // change that comes late.
        QTest::qWait(100);
        QWidget *odak = QApplication::focusWidget();
        QVERIFY(odak && kutu->isAncestorOf(odak));
        // The key goes to the widget that really has the focus, as a user's Enter would.
        QTest::keyClick(odak, Qt::Key_Return);
        QVERIFY(QTest::qWaitFor([&] { return !DpxDiyalogKatmani::enUstteki(ekran.get()); }, 3000));
        // A repeated request or a second window would appear only after a moment, so their absence
        // is checked after a pause.
        QTest::qWait(200);
        QCOMPARE(o.sunucu.istekSayisi("POST", kSatir), 1);
        QVERIFY(!DpxDiyalogKatmani::enUstteki(ekran.get()));
        // The barcode is still in the field and the field has the focus again, so the user can
        // correct it or send it once more by choice.
        QCOMPARE(girdi->alan()->text(), QStringLiteral("869"));
        QCOMPARE(QApplication::focusWidget(), girdi->alan());
    }

    // Two separate cases: a real barcode on a page without the right to write, and blank text on a
    // page with it. Neither may reach the server.
    void bosVeKapaliOkutmaGitmez() {
        Ortam o(acikSayfa(false));
        auto d = o.denetleyici();
        QVERIFY(d);
        o.okut(*d, QStringLiteral("869"));
        Ortam yazan;
        auto y = yazan.denetleyici();
        QVERIFY(y);
        yazan.okut(*y, QStringLiteral(" \t "));
        // Nothing signals that a request was not sent, so the test allows time for one before it
        // counts.
        QTest::qWait(100);
        QCOMPARE(o.sunucu.istekSayisi("POST", kSatir) + yazan.sunucu.istekSayisi("POST", kSatir), 0);
    }

    // Three scans while the first is answered slowly: each counts, in the order read, and none
    // of them is lost or sent twice.
    void okutmaKuyrugu() {
        Ortam o;
        o.sunucu.isle("POST", kSatir, [](const AlinanIstek &istek) {
            const Json g = istek.json();
            const std::string b = g.value("barkod", std::string());
            // The barcode doubles as the card id in the answer, so the last scan shown can be
            // traced back to its request: barcode 3 gives card 3.
            const Yanit y = Yanit::zarf(200, true, QString(), kabul(std::stoll(b), 1));
            // Only the first answer is held back, by 400 ms, so scans 2 and 3 arrive while scan 1
            // is still on its way.
            return b == "1" ? y.gecikmeli(400) : y;
        });
        auto d = o.denetleyici();
        QVERIFY(d);
        o.okut(*d, QStringLiteral("1"));
        o.okut(*d, QStringLiteral("2"));
        // The field empties as soon as a scan is queued, not when it is answered, so the next
        // barcode does not get appended to it.
        QCOMPARE(d->okutmaMetni(), QString());
        o.okut(*d, QStringLiteral("3"));
        // Scan 1 is being sent and is not counted; 2 and 3 are waiting.
        QCOMPARE(d->bekleyenOkutma(), 2);
        QVERIFY(o.sakin(*d));
        QStringList giden;
        // The bodies the server received show both the order and that each scan went exactly once.
        for (const AlinanIstek &i : o.sunucu.istekler("POST", kSatir))
            giden << QString::fromStdString(i.json().value("barkod", std::string()));
        QCOMPARE(giden, (QStringList{"1", "2", "3"}));
        QCOMPARE(d->sonOkutma()->kartId, 3);
    }

    // A barcode on two products: the chosen card goes alone (quantity 1, "add"); without a choice
    // nothing more is sent and the barcode waits in the field.
    void cokluSecim_data() {
        // The number is the index of the chosen candidate; -1 stands for closing the question
        // without choosing.
        QTest::addColumn<int>("secim");
        QTest::newRow("ikincisi seçildi") << 1;
        QTest::newRow("vazgeçildi") << -1;
    }
    void cokluSecim() {
        QFETCH(int, secim);
        Ortam o;
        o.sunucu.isle("POST", kSatir, [](const AlinanIstek &istek) {
            // The first request carries the barcode and is answered with 409 and two candidates.
            // Only the follow-up names a card, so the presence of kart_id tells the two apart.
            if (istek.json().contains("kart_id"))
                return Yanit::zarf(200, true, QString(), kabul(2, 1));
            return Yanit::json(
                409,
                Json{{"success", false},
                     {"message", "İki üründe"},
                     {"data",
                      {{"code", "COKLU"},
                       {"adaylar", Json::array({{{"id", 1}, {"ad", "A"}}, {{"id", 2}, {"ad", "B"}}})}}}});
        });
        if (secim >= 0)
            o.secilecekAday = secim;
        auto d = o.denetleyici();
        QVERIFY(d);
        o.okut(*d, QStringLiteral("869"));
        QVERIFY(o.sakin(*d));
        QCOMPARE(o.sorulanAdaylar.size(), 1);
        QCOMPARE(o.sorulanAdaylar.first().size(), 2);
        const QList<AlinanIstek> giden = o.sunucu.istekler("POST", kSatir);
        if (secim < 0) {
            // The first request is the only one, and the barcode is back in the field for another
            // try.
            QCOMPARE(giden.size(), 1);
            QCOMPARE(d->okutmaMetni(), QStringLiteral("869"));
            return;
        }
        QCOMPARE(giden.size(), 2);
        // Index 1 is the second candidate, id 2. The follow-up names the card in place of the
        // barcode, since the barcode would bring the same question again.
        QCOMPARE(giden.last().json(),
                 (Json{{"sayim_id", 3}, {"kart_id", 2}, {"miktar", "1.0"}, {"mode", "add"}}));
        QCOMPARE(d->sonOkutma()->kartId, 2);
        QVERIFY(o.hatalar.isEmpty());
    }

    void duzeltme() {
        Ortam o;
        o.sunucu.zarfYanitla("POST", kSatir, 200, true, QString(), kabul(5, 7));
        auto d = o.denetleyici();
        QVERIFY(d);
        SayimSatiri satir;
        satir.stokKartId = 5;
        // The mode "set" replaces the counted quantity with 7, whereas a scan adds to it.
        bekle(d->satir(5, 7, QStringLiteral("set")));
        QCOMPARE(o.sunucu.sonIstek().json(),
                 (Json{{"sayim_id", 3}, {"kart_id", 5}, {"miktar", "7.0"}, {"mode", "set"}}));
        // A correction becomes the last scan just as a barcode does.
        QCOMPARE(d->sonOkutma()->sayilan, 7.0);
    }

    // Cancelling a question sends nothing; a confirmed cancellation and a completion clear the
    // last scan and reload the same query; a new count opens in the open list.
    void iptalTamamlaYeni() {
        Ortam o;
        // The cancellation is answered without a message and the completion with "Bitti.", so the
        // notices below show both sources: the screen's own text and the server's.
        o.sunucu.zarfYanitla("POST", kApi + QStringLiteral("/depo/sayim-iptal"), 200, true, QString());
        o.sunucu.zarfYanitla("POST", kApi + QStringLiteral("/depo/sayim-tamamla"), 200, true,
                             QStringLiteral("Bitti."));
        o.sunucu.zarfYanitla("POST", kSatir, 200, true, QString(), kabul(5, 1));
        // The starting query differs from the default, so a reload that fell back to the open list
        // would be noticed.
        auto d = o.denetleyici(SayimSorgusu{QStringLiteral("tamamlanan"), 3});
        QVERIFY(d);
        // All three questions are answered with the defaults of Ortam, that is, as cancelled.
        bekle(d->iptal());
        bekle(d->tamamla());
        bekle(d->yeniSayim());
        QCOMPARE(o.sunucu.istekSayisi("POST", kApi + QStringLiteral("/depo/sayim-iptal")) +
                     o.sunucu.istekSayisi("POST", kApi + QStringLiteral("/depo/sayim-tamamla")),
                 0);
        // A cancelled question must also release the controller, or the next action would find it
        // busy.
        QVERIFY(!d->mesgul());

        // Leaves a last scan behind, so that there is something for the confirmed cancellation to
        // clear.
        bekle(d->satir(5, 1));
        QVERIFY(d->sonOkutma());
        o.iptalOnayi = true;
        const int sayfa = o.sayfaIstegi();
        bekle(d->iptal());
        QVERIFY(!d->sonOkutma());
        QCOMPARE(o.bildirimler.last(), QStringLiteral("Sayım iptal edildi"));
        QTRY_COMPARE(o.sayfaIstegi(), sayfa + 1);
        // The user's choice is passed on unchanged as sayilmayan, the treatment of the items that
        // were not scanned.
        o.tamamlaSecimi = QStringLiteral("sifirla");
        bekle(d->tamamla());
        QCOMPARE(o.sunucu.sonIstek().json(), (Json{{"sayim_id", 3}, {"sayilmayan", "sifirla"}}));
        QCOMPARE(o.bildirimler.last(), QStringLiteral("Bitti."));
        QCOMPARE(d->sorgu(), (SayimSorgusu{QStringLiteral("tamamlanan"), 3}));

        // The new count's id replaces the old query: the list goes from tamamlanan to acik and the
        // id from 3 to 44.
        o.yeniSayimId = 44;
        bekle(d->yeniSayim());
        QCOMPARE(d->sorgu(), (SayimSorgusu{QStringLiteral("acik"), 44}));
        // The page request follows the change of query, so the last request is polled until it
        // carries the new one.
        QTRY_COMPARE(o.sunucu.sonIstek().sorgu.toString(), QStringLiteral("liste=acik&id=44"));
    }

    // ---- the body

    void asamalar_data() {
        QTest::addColumn<QByteArray>("sayfa");
        QTest::addColumn<int>("asama");
        // Without an active count the stage is 0, whatever else the page lacks.
        QTest::newRow("sayım yok") << QByteArray("{}") << 0;
        QTest::newRow("yeni açık") << QByteArray(R"({"aktif":{"id":1,"durum":"acik"}})") << 1;
        QTest::newRow("sayılmış") << QByteArray(
                                         R"({"aktif":{"id":1,"durum":"acik"},"ozet":{"sayilan_urun":2}})")
                                  << 2;
        // Differences outrank the mere number of counted products: with 2 counted and 1 different
        // the stage is 3, not 2.
        QTest::newRow("farklı")
            << QByteArray(R"({"aktif":{"id":1,"durum":"acik"},"ozet":{"sayilan_urun":2,"farkli":1}})") << 3;
        QTest::newRow("tamamlanmış") << QByteArray(R"({"aktif":{"id":1,"durum":"tamamlandi"}})") << 4;
        // A closed status is looked at before the summary: 3 differences would mean stage 3 in an
        // open count, but a cancelled one stays at 4.
        QTest::newRow("iptal") << QByteArray(R"({"aktif":{"id":1,"durum":"iptal"},"ozet":{"farkli":3}})")
                               << 4;
    }
    void asamalar() {
        QFETCH(QByteArray, sayfa);
        QTEST(sayimAsamasi(sayfaOku(sayfa.constData())), "asama");
    }

    void metinler_data() {
        QTest::addColumn<QString>("ne");
        QTest::addColumn<QString>("girdi");
        QTest::addColumn<QString>("metin");
        QTest::newRow("tarih saatli") << "tarih"
                                      << "2024-03-07 10:15"
                                      << "07.03.2024";
        // Text that is not in the expected date form comes back unchanged instead of being
        // dropped.
        QTest::newRow("tarih biçimsiz") << "tarih"
                                        << "2024/03/07"
                                        << "2024/03/07";
        QTest::newRow("tarih boş") << "tarih"
                                   << ""
                                   << "—";
        // The completion note is set between the two fixed sentences and gets its own full stop.
        QTest::newRow("tamamlanmış notlu") << "not"
                                           << R"({"durum":"tamamlandi","tamamlanma_notu":"Yıl sonu"})"
                                           << "Bu sayım tamamlandı. Yıl sonu. Satırlar tarihçe için duruyor.";
        QTest::newRow("iptal") << "not"
                               << R"({"durum":"iptal"})"
                               << "Bu sayım iptal edildi. Satırlar tarihçe için duruyor.";
        // The word "salt" makes the test below ask for the note without the right to write; an
        // open count needs an explanation only then.
        QTest::newRow("açık ama yetkisiz")
            << "salt"
            << R"({"durum":"acik"})"
            << "Bu sayım açık; sayım yapma yetkiniz olmadığı için yalnız görüntüleyebilirsiniz.";
        QTest::newRow("açık ve yetkili") << "not"
                                         << R"({"durum":"acik"})"
                                         << "";
    }
    void metinler() {
        QFETCH(QString, ne);
        QFETCH(QString, girdi);
        // The first column picks the function under test: "tarih" goes to the date text, the other
        // two words to the closed note.
        if (ne == u"tarih") {
            QTEST(sayimTarihMetni(girdi), "metin");
            return;
        }
        const SayimBasligi b = SayimBasligi::fromJson(Json::parse(girdi.toStdString()));
        QTEST(sayimKapaliNotu(b, ne == u"not"), "metin");
    }

    // The body of a page: tiles, lines, the ring and its legend, the picker.
    void govde() {
        int duzeltilen = 0;
        // The scan field goes into the body, which takes it over.
        SayimGovdesi g(new DpxGirdi, {.duzelt = [&](const SayimSatiri &) {
                           ++duzeltilen;
                       }});
        g.resize(1200, 900);
        g.show();
        const char *json =
            R"({"sayimlar":[{"id":3,"sayim_no":"SAY-3","sayilan_urun":10,"farkli":4},{"id":4,"sayim_no":"SAY-4"}],
            "aktif":{"id":3,"durum":"acik","sayim_no":"SAY-3"},"depolar":[{"id":1,"ad":"Merkez"}],"depo_kalem":40,
            "ozet":{"sayilan_urun":10,"farkli":4,"eksik":3,"fazla":1,"eslesen":6},"yazabilir":true,
            "satirlar":[{"stok_kart_id":5,"kart_ad":"Çay","sistem_stogu":4,"sayilan":4.00005,"fark":0.00005},
                        {"stok_kart_id":6,"kart_ad":"Un","sistem_stogu":5,"sayilan":3,"fark":-2}]})";
        const SayimSayfasi s = sayfaOku(json);
        g.ayarla(s, SayimSorgusu{}, std::nullopt, false);
        // 10 counted products out of the warehouse's 40 items make 25 percent.
        QCOMPARE(g.kpiler()->kutular().first()->ayar().birim, QStringLiteral("/ 40 · %25"));
        // The summary holds 4 differences, which puts an open count at stage 3.
        QCOMPARE(g.adimlar()->asama(), 3);
        QVERIFY(g.ikiSutun());
        // Lines: a difference within 0.0001 matches.
        const DpxTabloModeli *m = g.satirTablosu()->tabloModeli();
        QCOMPARE(m->veriSatiriSayisi(), 2);
        // Column 4 holds the verdict. The first line's difference of 0.00005 is within the
        // tolerance, while the second line's -2 is not.
        QVERIFY(m->hucre(0, 4).metinHali().contains(QStringLiteral("Eşleşti")));
        QVERIFY(m->hucre(1, 4).metinHali().contains(QStringLiteral("Farklı")));
        QCOMPARE(m->hucre(1, 3).metinHali(), QStringLiteral("-2"));
        // Column 5 holds the correction button, present here because the count is open and the
        // user may write.
        QVERIFY(!m->hucre(1, 5).bos());
        // The ring: 30, 10 and 60 % from the top, clockwise.
        const QList<HalkaDilimi> dilimler = g.halka()->dilimler();
        QCOMPARE(dilimler.size(), 3);
        // The shares are taken from 3 + 1 + 6 = 10 lines: 30 percent of 360 degrees is 108, the
        // next slice starts there and spans 36, and the last takes 216. The angles are rounded
        // because they are floating-point values.
        QCOMPARE(std::lround(dilimler[0].aci), 108);
        QCOMPARE(std::lround(dilimler[1].bas), 108);
        QCOMPARE(std::lround(dilimler[2].aci), 216);
        QCOMPARE(g.lejant(), (QStringList{"Eksik 3 · %30", "Fazla 1 · %10", "Eşleşen 6 · %60"}));
        QCOMPARE(g.seciciSatirlari().size(), 2);
        // Each picker row carries its count's id as a dynamic property, and the rows keep the
        // order of the page.
        QCOMPARE(g.seciciSatirlari().first()->property("sayimId").toLongLong(), 3);

        // Closed, or without the right: no correction button, no scan field.
        SayimSayfasi kapali = s;
        kapali.aktif->durum = QStringLiteral("tamamlandi");
        // A share of zero gets no slice, which leaves two, but its legend entry stays and reads 0
        // percent.
        kapali.ozet.fazla = 0;
        g.ayarla(kapali, SayimSorgusu{}, std::nullopt, false);
        QVERIFY(g.satirTablosu()->tabloModeli()->hucre(1, 5).bos());
        QVERIFY(g.kapaliNot()->isVisible());
        QCOMPARE(g.halka()->dilimler().size(), 2);
        QCOMPARE(g.lejant().at(1), QStringLiteral("Fazla 0 · %0"));
        // Starts again from the untouched page, so that only the missing right differs and the
        // count itself is still open.
        SayimSayfasi yetkisiz = s;
        yetkisiz.yazabilir = false;
        g.ayarla(yetkisiz, SayimSorgusu{}, std::nullopt, false);
        QVERIFY(g.satirTablosu()->tabloModeli()->hucre(1, 5).bos());
        QCOMPARE(g.kapaliNot()->text(), sayimKapaliNotu(*s.aktif, false));

        // Two columns at a width of 1200 become one at 900. The resize takes effect through
        // events, so the result is polled.
        g.resize(900, 900);
        QTRY_VERIFY(!g.ikiSutun());
        // No warehouse: only the notice.
        g.ayarla(sayfaOku(R"({"depolar":[]})"), SayimSorgusu{}, std::nullopt, false);
        QVERIFY(g.depoYokKarti()->isVisible());
        QVERIFY(!g.kpiler()->isVisible());
        QVERIFY(!g.adimlar()->isVisible());
    }

    void seciciBosVeDeposuz() {
        SayimGovdesi g(new DpxGirdi, {});
        g.show();
        // Neither the list entry nor the active count names a warehouse, so the row must say "depo
        // yok" instead of leaving a gap.
        g.ayarla(sayfaOku(R"({"aktif":{"id":1,"durum":"acik"},"depolar":[{"id":1,"ad":"M"}],
                               "sayimlar":[{"id":1,"sayim_no":"SAY-1","sayilan_urun":3}]})"),
                 SayimSorgusu{}, std::nullopt, false);
        const QList<QLabel *> etiketler = g.seciciSatirlari().first()->findChildren<QLabel *>();
        QVERIFY(std::any_of(etiketler.begin(), etiketler.end(),
                            [](QLabel *l) { return l->text() == u"SAY-1 · depo yok · 3 satır"; }));
    }

    // The last scan's stepper and its confirmation.
    void sonOkutma() {
        QList<std::pair<qint64, double>> onaylar;
        QStringList hatalar;
        // The panel reports through two callbacks: the first receives the card id and the
        // confirmed quantity, the second the error title and text.
        SonOkutmaPaneli p(
            [&](qint64 k, double m) {
                onaylar.append({k, m});
            },
            [&](const QString &b, const QString &) { hatalar << b; });
        SayimOkutma o;
        o.kartId = 5;
        // Off by less than the tolerance, so that a count of 12 has to show a difference of 0 and
        // not -0.00005.
        o.sistemStogu = 12.00005;
        o.sayilan = 0.5;
        p.ayarla(o, false);
        QCOMPARE(p.alan()->metin(), QStringLiteral("0,5"));
        // 0.5 - 1 would be -0.5; the stepper stops at 0 because a count cannot be negative.
        p.adimla(-1);
        QCOMPARE(p.alan()->metin(), QStringLiteral("0"));
        // An empty field counts as 0: a step down leaves 0, and a step up from empty gives 1.
        p.alan()->setMetin(QString());
        p.adimla(-1);
        QCOMPARE(p.alan()->metin(), QStringLiteral("0"));
        p.alan()->setMetin(QString());
        p.adimla(1);
        QCOMPARE(p.alan()->metin(), QStringLiteral("1"));
        p.alan()->setMetin(QStringLiteral("12"));
        QTest::keyClick(p.alan()->alan(), Qt::Key_End); // a keystroke redraws the difference
        p.adimla(0);
        QCOMPARE(p.farkEtiketi()->text(), QStringLiteral("0"));
        // Confirming hands over the quantity as a number together with the card of the last scan,
        // here 5 and 12.0.
        p.onayla();
        QCOMPARE(onaylar, (QList<std::pair<qint64, double>>{{5, 12.0}}));
        // Text that is not a number raises an error. The list holds exactly this one, so none of
        // the earlier steps raised any.
        p.alan()->setMetin(QStringLiteral("abc"));
        p.onayla();
        QCOMPARE(hatalar, QStringList{QStringLiteral("Geçersiz miktar")});
    }

    // ---- the dialogs

    void duzeltmeOkuma_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<double>("miktar");
        // The dot groups thousands and the comma marks decimals, so "1.250,5" is 1250.5.
        QTest::newRow("binlik ve ondalık") << "1.250,5" << 1250.5;
        QTest::newRow("virgül") << "2,5" << 2.5;
        // Zero is a valid count and must be told apart from an empty field, for which nothing is
        // read.
        QTest::newRow("sıfır") << "0" << 0.0;
        // The -1 stands for "nothing was read": the test puts it in place of an empty result.
        QTest::newRow("boş") << "" << -1.0;
    }
    void duzeltmeOkuma() {
        QFETCH(QString, metin);
        QFETCH(double, miktar);
        QStringList hatalar;
        SayimSatiri s;
        s.sistemStogu = 4;
        s.sayilan = 3;
        s.birim = QStringLiteral("Adet");
        MiktarDuzeltGovdesi g(s, [&](const QString &b, const QString &) { hatalar << b; });
        QCOMPARE(g.sayilanAlani()->metin(), QStringLiteral("3"));
        // The window opens with the count already stored, and the difference is counted minus
        // system stock: 3 - 4 = -1.
        QCOMPARE(g.farkSatiri()->text(), QStringLiteral("Fark: -1 Adet"));
        g.sayilanAlani()->setMetin(metin);
        const std::optional<double> okunan = g.oku();
        QCOMPARE(okunan.value_or(-1), miktar);
        // An error is reported exactly when no quantity could be read, so a refusal is never
        // silent.
        QCOMPARE(hatalar.isEmpty(), okunan.has_value());
    }

    void duzeltmeKapanisi_data() {
        QTest::addColumn<QString>("yazilan");
        QTest::newRow("dokunulmamış") << QString();
        QTest::newRow("yeni sayı") << QStringLiteral("7");
    }
    // The count fix window: untouched, Esc closes it with nothing; a typed count asks first.
    void duzeltmeKapanisi() {
        QFETCH(QString, yazilan);
        QWidget ev;
        ev.resize(1100, 760);
        ev.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ev));
        SayimSatiri s;
        s.sistemStogu = 4;
        s.sayilan = 3;
        // The outer optional tells whether the window has answered at all, the inner one whether
        // it answered with a count.
        std::optional<std::optional<double>> sonuc;
        // The lambda captures nothing and takes all it needs as parameters, since a coroutine
        // frame keeps its parameters but not the captures of the lambda.
        auto ac = [](QWidget *b, SayimSatiri satir,
                     std::optional<std::optional<double>> *c) -> QCoro::Task<> {
            *c = co_await miktarDuzeltPenceresi(b, std::move(satir));
        };
        // The task returned is dropped on purpose; QCoro lets the coroutine run on until the
        // window answers and writes through the pointer.
        ac(&ev, s, &sonuc);
        MiktarDuzeltGovdesi *g = nullptr;
        QTRY_VERIFY((g = ev.findChild<MiktarDuzeltGovdesi *>()) && g->isVisible());
        QLineEdit *alan = g->sayilanAlani()->alan();
        const auto esc = [alan] {
            QTest::keyClick(alan, Qt::Key_Escape);
        };
        if (yazilan.isEmpty()) {
            esc();
            QTRY_VERIFY(sonuc.has_value());
            // Closed with no count, and no question is left on the screen.
            QVERIFY(!*sonuc && !gorunenSoru(&ev));
            return;
        }
        // Selects the old count so that typing replaces it; otherwise 7 would be added to the 3
        // already there.
        alan->selectAll();
        QTest::keyClicks(alan, yazilan);
        // The helper is told how to leave, how to recognise that the window and the typed text are
        // still there after staying, and how to recognise that it has closed after agreeing.
        const QString hata = ayrilmaSorusunuDene(
            &ev, esc, [&] { return !sonuc && g->isVisible() && alan->text() == yazilan; },
            [&] { return sonuc.has_value(); });
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
        // Agreeing to leave drops the typed count; the caller gets nothing, just as with an
        // untouched window.
        QVERIFY(!*sonuc);
    }

    void tamamlamaSecenekleri() {
        SayimBasligi b;
        b.sayimNo = QStringLiteral("SAY-3");
        SayimOzeti oz;
        oz.sayilanUrun = 8;
        oz.farkli = 3;
        // The last argument is the number of stocked items not scanned. At 0 the option to zero
        // them explains that none are left; at 5 it names the number and warns.
        SayimTamamlaGovdesi hic(b, oz, 0);
        QCOMPARE(hic.sifirlaMetni(), QStringLiteral("Bu depoda okutulmamış stoklu kalem kalmadı."));
        QCOMPARE(hic.ozetMetni(), QStringLiteral("8 ürün sayıldı, 3 tanesinde fark var."));
        // Leaving the other items alone is preselected, so their stock is never zeroed without an
        // explicit choice.
        QCOMPARE(hic.secim(), QStringLiteral("dokunma"));
        hic.sec(QStringLiteral("sifirla"));
        QCOMPARE(hic.secim(), QStringLiteral("sifirla"));
        SayimTamamlaGovdesi bes(b, oz, 5);
        QCOMPARE(bes.sifirlaMetni(),
                 QStringLiteral("Bu depoda okutulmayan 5 kalem sıfıra çekilir. Yalnız deponun TAMAMI "
                                "sayıldıysa seçin."));
    }

    // The new count: no warehouse is refused before sending; a blank name goes empty; after a
    // lost answer the same input goes under the same id.
    void yeniSayim() {
        Ortam o;
        QStringList hatalar;
        std::optional<qint64> biten;
        YeniSayimGovdesi::Sorular s;
        s.hata = [&](const QString &b, const QString &) {
            hatalar << b;
        };
        s.bitti = [&](qint64 id) {
            biten = id;
        };
        // An empty warehouse list leaves nothing to select, so starting must stop at the error.
        YeniSayimGovdesi bos(o.auth.kapsayici, {}, s);
        bekle(bos.baslat());
        QCOMPARE(hatalar, QStringList{QStringLiteral("Depo seçilmedi")});
        const QString yol = kApi + QStringLiteral("/depo/sayim-baslat");
        // The first request loses its answer and the second succeeds with id 9, as when a user
        // tries again after a broken connection.
        o.sunucu.yanitla("POST", yol,
                         QList<Yanit>{Yanit::dusur(), Yanit::zarf(200, true, QString(), Json{{"id", 9}})});
        YeniSayimGovdesi g(o.auth.kapsayici, {{1, QStringLiteral("Merkez")}, {2, QStringLiteral("Ankara")}},
                           s);
        g.adAlani()->setMetin(QStringLiteral("   "));
        // The date is shown as day.month.year but sent in ISO form, as the request body below
        // shows.
        g.tarihAyarla(QDate(2025, 3, 5));
        QCOMPARE(g.tarihMetni()->text(), QStringLiteral("05.03.2025"));
        // A write without an answer may or may not have been carried out, so it gets its own
        // message and bitti is not called.
        bekle(g.baslat());
        QCOMPARE(hatalar.last(), DepoHata::kYanitsizYazma);
        bekle(g.baslat());
        QCOMPARE(biten, std::optional<qint64>(9));
        const QList<AlinanIstek> giden = o.sunucu.istekler("POST", yol);
        QCOMPARE(giden.size(), 2);
        // The first warehouse in the given order is preselected, id 1, and the name made only of
        // spaces is sent as an empty string.
        QCOMPARE(giden.first().json(),
                 (Json{{"depo_id", 1}, {"sayim_adi", ""}, {"sayim_tarihi", "2025-03-05"}}));
        // Both attempts carry the same request id, by which a server can recognise the second as a
        // repeat and avoid opening two counts.
        QCOMPARE(giden.first().baslik("X-Istek-Kimligi"), giden.last().baslik("X-Istek-Kimligi"));
        const QDate bugun(2025, 6, 15);
        // The range runs from 1 January two years back to 31 December of next year: 15 June 2025
        // gives 2023-01-01 to 2026-12-31.
        QCOMPARE(YeniSayimGovdesi::enAzTarih(bugun), QDate(2023, 1, 1));
        QCOMPARE(YeniSayimGovdesi::enFazlaTarih(bugun), QDate(2026, 12, 31));
    }

    // ---- the stand-in

    // A count in the stand-in: scans (one barcode on two products included), a correction, then
    // completion writes one correction movement per difference; a closed count refuses lines and
    // a second completion, unless its operation id repeats; a lost line reloads the page.
    void demoSayimi() {
        DemoOturumu o;
        QVERIFY(o.kur(1));
        DepoSayimIstemci &istemci = depoSayimIstemciProvider(*o.oturum);
        // The name is left empty on purpose; the count then takes its name from the date, as
        // checked further down.
        const qint64 id = bekle(istemci.sayimBaslat(QString(), 1, QStringLiteral("2025-03-05")));
        QVERIFY(id > 0);
        QStringList hatalar;
        SayimDenetleyici::Sorular s;
        s.hata = [&](const QString &b, const QString &) {
            hatalar << b;
        };
        // Takes the last candidate, which is how the look-alike card, and not the original one,
        // ends up in the count.
        s.adaySec = [](QList<DepoKarti> adaylar) {
            return Ortam::aday(adaylar.last());
        };
        s.tamamla = [](SayimBasligi, SayimOzeti, qint64) {
            return Ortam::secim(QStringLiteral("dokunma"));
        };
        SayimDenetleyici d(*o.oturum, SayimSorgusu{QStringLiteral("acik"), id}, s);
        QTRY_VERIFY(d.sayfa());
        QCOMPARE(d.sayfa()->aktif->sayimAdi, QStringLiteral("Sayım 05.03.2025"));
        // 103's barcode is on two cards; the first scan of 101 waits long enough for two more.
        demo::DemoAnahtari gecikme;
        // Delays a single request to the line path by 300 ms. It has to be set before the first
        // scan, so that the next two are queued behind it.
        gecikme.deger = 300;
        gecikme.yolOneki = QStringLiteral("/depo/sayim-satir");
        gecikme.kalan = 1;
        o.sunucu.anahtarlar().gecikme = gecikme;
        d.okutmaMetniDegisti(QStringLiteral("8690000100051"));
        d.okut();
        d.okutmaMetniDegisti(QStringLiteral("8690000100051"));
        d.okut();
        d.okutmaMetniDegisti(QStringLiteral("8690000200255"));
        d.okut();
        QTRY_VERIFY(!d.mesgul() && d.bekleyenOkutma() == 0);
        // The queue can be empty before the reloaded page has arrived, so the number of lines is
        // polled. Three scans give two lines because the first two hit the same card.
        QTRY_COMPARE(d.sayfa()->satirlar.size(), 2);
        QCOMPARE(d.sayfa()->satirlar[0].stokKartId, 101);
        QCOMPARE(d.sayfa()->satirlar[0].sayilan, 2.0);
        QVERIFY(d.sayfa()->satirlar[1].stokKartId > 1000); // the look-alike card picked
        // Replaces the 2 scanned pieces with 5; the stock after completion is checked against this
        // number.
        bekle(d.satir(101, 5, QStringLiteral("set")));
        QVERIFY(hatalar.isEmpty());

        // A lost line: the page is read again to show whether it counted.
        demo::DemoAnahtari dusur;
        dusur.deger = 1;
        dusur.yolOneki = QStringLiteral("/depo/sayim-satir");
        dusur.kalan = 1;
        o.sunucu.anahtarlar().yazVeDusur = dusur;
        d.okutmaMetniDegisti(QStringLiteral("8690000300052"));
        d.okut();
        QTRY_COMPARE(hatalar.size(), 1);
        QCOMPARE(hatalar.first(), DepoHata::kYanitsizHam);
        // The third line appears although its answer was lost, which is why the controller has to
        // read the page again after such an error.
        QTRY_COMPARE(d.sayfa()->satirlar.size(), 3);

        // The total before completion is the base for the checks below, which look only at the
        // increase.
        const qint64 once = bekle(istemci.hareketler(HareketSorgusu())).toplam;
        // The operation id is made here instead of being left to the client, so that the same one
        // can be sent a second time.
        const QString kimlik = depoIslemIdUret();
        const QString mesaj = bekle(istemci.sayimTamamla(QStringLiteral("dokunma"), id, kimlik));
        QVERIFY(mesaj.startsWith(QStringLiteral("Sayım tamamlandı")));
        const HareketListesi sonra = bekle(istemci.hareketler(HareketSorgusu()));
        // The count has three lines, each with a difference, so three movements are added; the
        // newest comes first in the list.
        QCOMPARE(sonra.toplam, once + 3);
        QCOMPARE(sonra.items.first().hareketTipi, QStringLiteral("sayim"));
        // Completion sets the warehouse stock to the counted quantity, here the corrected 5.
        QCOMPARE(bekle(istemci.kartCoz(QString(), 101)).kart->depodaki(1), 5.0);
        // The same id brings the first answer back; a new one is refused for the closed count.
        QCOMPARE(bekle(istemci.sayimTamamla(QStringLiteral("dokunma"), id, kimlik)), mesaj);
        // Without an id argument the call counts as a new operation, and the closed count answers
        // it with 409.
        const std::optional<ApiException> kapali =
            istisna<ApiException>(bekle(hatasi(istemci.sayimTamamla(QStringLiteral("dokunma"), id))));
        QVERIFY(kapali && kapali->kod() == 409);
        DepoSayimIstemci::SayimSatirIstegi satir;
        satir.barkod = QStringLiteral("8690000100051");
        // A refused line comes back as a result with a code, not as an exception, unlike the
        // refused completion above.
        QCOMPARE(bekle(istemci.sayimSatir(id, satir)).kod, QStringLiteral("SAYIM_KAPALI"));
        // The total has not moved since completion, so neither the repeat nor the two refusals
        // wrote anything.
        QCOMPARE(bekle(istemci.hareketler(HareketSorgusu())).toplam, once + 3);
    }

    // Completing a transfer whose line is more than the exit warehouse holds asks first; with
    // the confirmation the stock moves, one transfer movement per line.
    void demoTransferi() {
        DemoOturumu o;
        QVERIFY(o.kur(1));
        DepoTransferIstemci &istemci = depoTransferIstemciProvider(*o.oturum);
        // The transfer goes from warehouse 1 to warehouse 2, so the stock of warehouse 1 is the
        // one to watch.
        const qint64 id =
            bekle(istemci.transferAc(QStringLiteral("Test"), 1, 2, QStringLiteral("2025-03-05")));
        const double cikis = bekle(istemci.kartCoz(QString(), 101)).kart->depodaki(1);
        // Two more than the warehouse holds, which makes this single line short.
        bekle(istemci.transferKalem(101, QStringLiteral("ekle"), id, cikis + 2));
        const TransferDetayi detay = bekle(istemci.transferDetay(id));
        QCOMPARE(detay.ozet.eksikli, 1);
        QVERIFY(detay.kalemler.first().eksik());
        // Without the confirmation the call changes into a question that lists the short lines
        // with the quantity at hand.
        const TransferDurumSonucu sor = bekle(istemci.transferDurum(QStringLiteral("tamamlandi"), id, false));
        QVERIFY(sor.onayGerekli());
        QCOMPARE(sor.eksikler.first().mevcut, cikis);
        const qint64 once = bekle(istemci.hareketler(HareketSorgusu())).toplam;
        // The same call with the last argument true is the user's confirmation and goes through
        // despite the shortage.
        const TransferDurumSonucu tamam =
            bekle(istemci.transferDurum(QStringLiteral("tamamlandi"), id, true));
        QVERIFY(tamam.basarili);
        QCOMPARE(bekle(istemci.hareketler(HareketSorgusu())).toplam, once + 1);
        // A confirmed shortage drives the stock below zero: cikis - (cikis + 2) = -2.
        QCOMPARE(bekle(istemci.kartCoz(QString(), 101)).kart->depodaki(1), -2.0);
        // A completed transfer is closed, so adding another line is refused with 409.
        const std::optional<ApiException> kapali =
            istisna<ApiException>(bekle(hatasi(istemci.transferKalem(101, QStringLiteral("ekle"), id, 1))));
        QVERIFY(kapali && kapali->kod() == 409);
    }
};

} // namespace tst_depo_sayim

#include "tests/destek/test_kaydi.h"
// The test class with Q_OBJECT is defined in this source file, so the moc output has to be
// included after it; without that the class has no meta-object to link against.
QTEST_MAIN(tst_depo_sayim::TstDepoSayim)
#include "tst_depo_sayim.moc"

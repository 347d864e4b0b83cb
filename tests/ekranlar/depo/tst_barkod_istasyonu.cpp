// The barcode station: its scan field and resolve against the scripted server, the header, the
// line and its bodies, the panel's state and requests, the panel offscreen, and its saves against
// the stand-in (one movement however often "Kaydet" is pressed after a lost answer).
#include "app/core/yerel_ayar.h"
#include "app/ekranlar/depo/depo_ayarlari.h"
#include "app/ekranlar/depo/depo_belirsiz_bandi.h"
#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/depo/istasyon/barkod_istasyonu.h"
#include "app/ekranlar/depo/istasyon/istasyon_denetleyici.h"
#include "app/ekranlar/depo/istasyon/istasyon_durumu.h"
#include "app/ekranlar/depo/istasyon/istasyon_yeri.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_girdi.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/tiklama.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_barkod_istasyonu {

// The automatic resend's pause, none.
QCoro::Task<> hemen(std::chrono::milliseconds) {
    // Ignores the duration and finishes at once; the co_return is what makes this a coroutine that
    // fits where a real wait is expected.
    co_return;
}

namespace {

const QString kApi = QStringLiteral("/api/mobile");
// Resolves a scanned text ("q") or a picked card ("kart_id") to a product.
const QString kCoz = kApi + QStringLiteral("/depo/kart-coz");
// Takes the saved movements; the tests count its POSTs to tell a refused save from a sent one.
const QString kHareket = kApi + QStringLiteral("/depo/hareket");

// Builds a card as the server sends it, with depo1 as its stock in warehouse 1. Price 12.5 and VAT
// rate 20 are what later tests expect to see in the line.
Json kart(qint64 id, const char *barkod, double depo1 = 4, Json ek = Json::object()) {
    Json k{{"id", id},
           {"ad", "Çay " + std::to_string(id)},
           {"kod", "CAY-" + std::to_string(id)},
           {"barkod", barkod},
           {"birim", "Paket"},
           {"birim_maliyet", 12.5},
           {"kdv_orani", 20},
           {"depolar", Json::array({{{"depo_id", 1}, {"miktar", depo1}}})}};
    // Applied last, so a key in ek replaces the default: stokSatiri passes its own "depolar" and
    // the depo1 value no longer counts.
    for (auto &[a, v] : ek.items())
        k[a] = v;
    return k;
}

// An answer with exactly one match; "coklu" true would instead lead to the list of candidates.
Json bulundu(const Json &k) {
    return Json{{"bulundu", true}, {"item", k}, {"coklu", false}};
}

// Ids, names and order are relied on below: warehouse 1 comes first and is the default, and the
// single place 9 makes two once yeniVerilisYeri adds its own.
Json varsayilanListeler() {
    return Json{
        {"depolar", Json::array({{{"id", 1}, {"ad", "Merkez Depo"}}, {{"id", 2}, {"ad", "Ankara Şube"}}})},
        {"projeler", Json::array({{{"id", 4}, {"ad", "Ofis Kurulumu"}}})},
        {"verilis_yerleri", Json::array({{{"id", 9}, {"ad", "Şantiye"}}})}};
}

// The station against the scripted server, with its questions recorded and its clock in hand.
struct Ortam {
    // First in the struct, so the folder outlives the settings object that the container in auth
    // keeps on its path.
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    // Borrowed: the container in auth owns the settings.
    YerelAyar *ayar = nullptr;
    QStringList bildirimler; // "mesaj | alt"
    QStringList hatalar;
    // How often the controller told its host to refresh.
    int kaydedildi = 0;
    // What the question for a new product will answer: an id, 0, or nothing.
    std::optional<qint64> yeniUrun;
    QStringList yeniUrunBarkodlari;
    // Milliseconds, moved only by the tests. It times the keys; the pause before an automatic
    // search still runs on real time.
    qint64 saat = 100000;

    // Scripts the two answers nearly every test needs, the lists and a successful save. A test
    // that wants another answer scripts the same path again.
    explicit Ortam(const Json &listeler = varsayilanListeler()) {
        ayar = &auth.kapsayici.koy(std::make_unique<YerelAyar>(gecici.yol()));
        sunucu.zarfYanitla("GET", kApi + QStringLiteral("/depo/istasyon"), 200, true, QString(), listeler);
        sunucu.zarfYanitla(
            "POST", kHareket, 200, true, QStringLiteral("Hareket kaydedildi."),
            Json{{"hareket", {{"saat", "09:15"}, {"tip", "giris"}, {"kart_ad", "Çay"}, {"miktar", 1}}}});
    }

    // Builds a controller whose questions are answered from this struct, and returns it once its
    // lists have arrived, or null after 5 seconds, hence the QVERIFY(d) in the tests. The
    // callbacks hold this, so the Ortam must be declared before the controller and so outlive it.
    std::unique_ptr<IstasyonDenetleyici> denetleyici(std::optional<TransferKipi> transfer = std::nullopt) {
        IstasyonDenetleyici::Sorular s;
        s.bildirim = [this](const QString &m, const QString &alt, bool) {
            // The third argument is not recorded; a notice without a second line is kept without
            // the separator.
            bildirimler << (alt.isEmpty() ? m : m + QStringLiteral(" | ") + alt);
        };
        s.hata = [this](const QString &b, const QString &d) {
            hatalar << b + QStringLiteral(": ") + d;
        };
        // Not a coroutine itself: it notes the barcode and hands back the task made by hazir.
        s.yeniUrun = [this](QString barkod) -> QCoro::Task<std::optional<qint64>> {
            yeniUrunBarkodlari << barkod;
            return hazir(yeniUrun);
        };
        s.verilisYeriAdi = [] {
            return hazirMetin(QStringLiteral("Merkez Şube"));
        };
        s.kaydedildi = [this] {
            ++kaydedildi;
        };
        auto d = std::make_unique<IstasyonDenetleyici>(auth.kapsayici, std::move(transfer), std::move(s));
        // Set before any key is typed, so that no key is timed on the real clock.
        d->tarama().saatAyarla([this] { return saat; });
        // Starts the read of the lists; without it the wait below would run out.
        d->baslik().listeleriIzle(true);
        IstasyonDenetleyici *p = d.get();
        if (!QTest::qWaitFor([p] { return p->baslik().listeler() != nullptr; }, 5000))
            return nullptr;
        return d;
    }

    // The id is taken by value, so it lives in the coroutine's own frame and does not depend on
    // the caller.
    static QCoro::Task<std::optional<qint64>> hazir(std::optional<qint64> id) { co_return id; }
    static QCoro::Task<std::optional<QString>> hazirMetin(QString ad) { co_return ad; }

    // Types the text key by key, ms apart on the station's clock.
    void yaz(IstasyonDenetleyici &d, const QString &metin, int ms) {
        // The station receives the whole field text after each key, as a text field reports it:
        // "8", "86", "869".
        QString alan;
        for (const QChar c : metin) {
            saat += ms;
            alan += c;
            d.tarama().degisti(alan);
        }
    }

    // Resolves a card into the station.
    void goster(IstasyonDenetleyici &d, const Json &k) {
        // The script stays in place afterwards, so a later search in the same test gets this card
        // again until another answer is scripted.
        sunucu.zarfYanitla("GET", kCoz, 200, true, QString(), bulundu(k));
        bekle(d.ara(QString::fromStdString(k.value("barkod", std::string()))));
    }

    int cozmeSayisi() const { return sunucu.istekSayisi("GET", kCoz); }
    // Needs at least one movement sent, since last() must not be called on an empty list.
    Json sonHareket() const { return sunucu.istekler("POST", kHareket).last().json(); }
};

} // namespace

// The first groups drive IstasyonDenetleyici directly and wait with bekle or QTRY; from panel on,
// real widgets get the key presses and clicks. The final test runs the controller against the demo
// server.
class TstBarkodIstasyonu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // ---- scanning

    // A scanner without Enter: 13 digits 10 ms apart are searched once, 250 ms after the last.
    void enterSizOkuyucu() {
        Ortam o;
        auto d = o.denetleyici();
        QVERIFY(d);
        o.yaz(*d, QStringLiteral("8690000100051"), 10);
        QElapsedTimer gecen;
        gecen.start();
        // The fast keys have armed the search, but nothing has been sent yet.
        QVERIFY(d->tarama().otoOkumaBekliyor());
        QCOMPARE(o.cozmeSayisi(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(o.cozmeSayisi(), 1, 3000);
        // The stopwatch starts just after the last key, so it may read a little under 250 ms; the
        // limit of 245 leaves room for that.
        QVERIFY2(gecen.elapsed() >= 245, qPrintable(QString::number(gecen.elapsed())));
        QCOMPARE(o.sunucu.istekler("GET", kCoz).first().sorguDegeri(QStringLiteral("q")),
                 QStringLiteral("8690000100051"));
        // Longer than the 250 ms pause, so a second search would have shown by now.
        QTest::qWait(400);
        QCOMPARE(o.cozmeSayisi(), 1);
    }

    void hizliTusSiniri_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<int>("aralik");
        QTest::addColumn<bool>("bekler");
        // Eight characters 10 ms apart count as a scanner.
        QTest::newRow("okuyucu") << "86900001" << 10 << true;
        // The speed is right, but three characters are too few to search by themselves.
        QTest::newRow("üç hızlı tuş üç karakter") << "869" << 10 << false;
        // The same 13 digits 40 ms apart are taken for typing, which waits for Enter.
        QTest::newRow("insan hızı") << "8690000100051" << 40 << false;
    }
    void hizliTusSiniri() {
        QFETCH(QString, metin);
        QFETCH(int, aralik);
        Ortam o;
        auto d = o.denetleyici();
        QVERIFY(d);
        o.yaz(*d, metin, aralik);
        // QTEST compares with the column of that name directly, so "bekler" needs no QFETCH.
        QTEST(d->tarama().otoOkumaBekliyor(), "bekler");
    }

    // A scanner that ends with Enter is searched once: the Enter takes the pending search's place.
    void enterliOkuyucuTekArama() {
        Ortam o;
        o.sunucu.zarfYanitla("GET", kCoz, 200, true, QString(), bulundu(kart(5, "8690000100051")));
        auto d = o.denetleyici();
        QVERIFY(d);
        o.yaz(*d, QStringLiteral("8690000100051"), 10);
        // Pressed while the automatic search is still pending, which is the case under test.
        d->tarama().enter();
        QTRY_COMPARE(d->satir().sonuc(), IstasyonDenetleyici::Sonuc::bulundu);
        // Outlasts the 250 ms pause: had Enter left the pending search armed, the count would now
        // be 2.
        QTest::qWait(400);
        QCOMPARE(o.cozmeSayisi(), 1);
        QCOMPARE(d->tarama().metin(), QString());
        // A found product starts at quantity 1 and with the card's cost 12.5, written with a
        // decimal comma.
        QCOMPARE(d->satir().miktarMetni(), QStringLiteral("1"));
        QCOMPARE(d->satir().fiyatMetni(), QStringLiteral("12,5"));
    }

    // The chosen product scanned again: one more, no request; its code in another case is asked.
    void tekrarOkutma() {
        Ortam o;
        auto d = o.denetleyici();
        QVERIFY(d);
        o.goster(*d, kart(5, "ABC-1"));
        // goster has already made one request, so the count is compared with this and not with
        // zero.
        const int once = o.cozmeSayisi();
        bekle(d->ara(QStringLiteral("ABC-1")));
        QCOMPARE(d->satir().miktar(), 2.0);
        QCOMPARE(d->satir().miktarMetni(), QStringLiteral("2"));
        // The highlight of a repeated scan goes out by itself; the QTRY below waits for that.
        QVERIFY(d->parlama());
        QCOMPARE(o.cozmeSayisi(), once);
        QTRY_VERIFY(!d->parlama());
        // The codes are compared with case, so "abc-1" is not the chosen "ABC-1" and has to be
        // asked.
        bekle(d->ara(QStringLiteral("abc-1")));
        QCOMPARE(o.cozmeSayisi(), once + 1);
    }

    // Enter on a field of blanks and tabs saves the chosen product; after a scan's Enter the LF of
    // a CR LF scanner (an empty Enter within 40 ms) does not.
    void bosEnterVeCrLf() {
        Ortam o;
        auto d = o.denetleyici();
        QVERIFY(d);
        o.goster(*d, kart(5, "869"));
        // Blanks and tabs count as an empty field, so this Enter means save and not search.
        d->tarama().degisti(QStringLiteral(" \t "));
        d->tarama().enter();
        QTRY_COMPARE(o.sunucu.istekSayisi("POST", kHareket), 1);

        o.sunucu.zarfYanitla("GET", kCoz, 200, true, QString(), bulundu(kart(6, "870")));
        d->tarama().degisti(QStringLiteral("870"));
        d->tarama().enter();
        QTRY_COMPARE(d->satir().sonuc(), IstasyonDenetleyici::Sonuc::bulundu);
        // Only 15 ms after the scan's Enter, inside the 40 ms window, so the next Enter is
        // swallowed.
        o.saat += 15;
        d->tarama().enter(); // the LF
        // Nothing is expected to happen, so the test gives a wrong save time to arrive.
        QTest::qWait(100);
        QCOMPARE(o.sunucu.istekSayisi("POST", kHareket), 1);
        // Now 15 + 40 = 55 ms after the scan's Enter, outside the window, so an empty Enter saves
        // again.
        o.saat += 40;
        d->tarama().enter();
        QTRY_COMPARE(o.sunucu.istekSayisi("POST", kHareket), 2);
    }

    void adaylar() {
        Ortam o;
        auto d = o.denetleyici();
        QVERIFY(d);
        // The answer holds both a single card and three candidates, to pin which of them counts.
        o.sunucu.zarfYanitla(
            "GET", kCoz, 200, true, QString(),
            Json{{"bulundu", true},
                 {"item", kart(1, "869")},
                 {"coklu", true},
                 {"adaylar", Json::array({kart(1, "869"), kart(2, "869"), kart(3, "869")})}});
        bekle(d->ara(QStringLiteral("869")));
        // Candidates win over a card the same answer carries.
        QCOMPARE(d->satir().sonuc(), IstasyonDenetleyici::Sonuc::coklu);
        QCOMPARE(d->satir().adaylar().size(), 3);
        // Nothing is chosen yet, so a save cannot hit the wrong one of the three.
        QVERIFY(!d->satir().urun());
        o.sunucu.zarfYanitla("GET", kCoz, 200, true, QString(), bulundu(kart(2, "869")));
        // Picking a candidate searches by card id with an empty text; the barcode would only bring
        // the same three back.
        bekle(d->ara(QString(), 2));
        const AlinanIstek son = o.sunucu.sonIstek();
        // The whole query is compared, so an empty "q" sent along would fail.
        QCOMPARE(son.sorgu.toString(), QStringLiteral("kart_id=2"));
        QCOMPARE(d->satir().urun()->id, 2);
        QCOMPARE(d->satir().sonuc(), IstasyonDenetleyici::Sonuc::bulundu);
    }

    void cozumHatasi() {
        Ortam o;
        auto d = o.denetleyici();
        QVERIFY(d);
        o.sunucu.zarfYanitla("GET", kCoz, 500, false, QStringLiteral("Bozuk"));
        bekle(d->ara(QStringLiteral("8690000100051")));
        // After a failed search the text stays in the field, so the scan can be repeated without
        // the product at hand.
        QCOMPARE(d->tarama().metin(), QStringLiteral("8690000100051"));
        // The notice has fixed wording; the server's "Bozuk" is not shown.
        QCOMPARE(o.bildirimler, QStringList{QStringLiteral(
                                    "Barkod sorgulanamadı | Bağlantıyı kontrol edip tekrar deneyin.")});
        QVERIFY(!d->araniyor());
    }

    // A second scan sent before the first answer: the first answer is dropped, and the spinner
    // stays until the second's.
    void asilanArama() {
        Ortam o;
        auto d = o.denetleyici();
        QVERIFY(d);
        // The first search is answered after 400 ms and the second after 150, so the older answer
        // arrives last and could overwrite the newer one.
        o.sunucu.isle("GET", kCoz, [](const AlinanIstek &istek) {
            const bool ilk = istek.sorguDegeri(QStringLiteral("q")) == u"111";
            const Yanit y =
                Yanit::zarf(200, true, QString(), bulundu(kart(ilk ? 1 : 2, ilk ? "111" : "222")));
            return ilk ? y.gecikmeli(400) : y.gecikmeli(150);
        });
        // Neither call is awaited, so both requests are open together.
        d->ara(QStringLiteral("111"));
        d->ara(QStringLiteral("222"));
        QTRY_COMPARE(d->satir().sonuc(), IstasyonDenetleyici::Sonuc::bulundu);
        QCOMPARE(d->satir().urun()->id, 2);
        // Long enough for the late first answer to arrive; product 2 must still be shown after it.
        QTest::qWait(400);
        QCOMPARE(d->satir().urun()->id, 2);
        QVERIFY(!d->araniyor());
    }

    // The host answers with the new card's id, where 0 means there is no card to show.
    void bulunamadiVeYeniUrun_data() {
        QTest::addColumn<qint64>("donen");
        QTest::newRow("yeni kart gösterilir") << qint64(77);
        QTest::newRow("sıfır id temizler") << qint64(0);
    }
    void bulunamadiVeYeniUrun() {
        QFETCH(qint64, donen);
        Ortam o;
        auto d = o.denetleyici();
        QVERIFY(d);
        // Neither a card nor candidates: the searched text is kept so that it can be handed to the
        // new product question.
        o.sunucu.zarfYanitla("GET", kCoz, 200, true, QString(), Json{{"bulundu", false}, {"coklu", false}});
        bekle(d->ara(QStringLiteral("999")));
        QCOMPARE(d->satir().sonuc(), IstasyonDenetleyici::Sonuc::bulunamadi);
        QCOMPARE(d->satir().bulunamayan(), QStringLiteral("999"));
        o.yeniUrun = donen;
        // Scripted for both rows, though only the row with 77 looks the card up.
        o.sunucu.zarfYanitla("GET", kCoz, 200, true, QString(), bulundu(kart(77, "999")));
        bekle(d->yeniUrunEkle());
        QCOMPARE(o.yeniUrunBarkodlari, QStringList{QStringLiteral("999")});
        // The host is told to refresh in both rows, also when no id came back.
        QCOMPARE(o.kaydedildi, 1);
        if (donen > 0) {
            QCOMPARE(d->satir().urun()->id, 77);
            // The new card is fetched by its id and not by the barcode just entered.
            QCOMPARE(o.sunucu.sonIstek().sorgu.toString(), QStringLiteral("kart_id=77"));
        } else {
            QVERIFY(!d->satir().urun());
            QCOMPARE(d->satir().sonuc(), IstasyonDenetleyici::Sonuc::yok);
        }
    }

    // The expected texts pin when the total appears: it needs stock rows for more than one
    // warehouse.
    void stokSatiri_data() {
        QTest::addColumn<QByteArray>("depolar");
        QTest::addColumn<bool>("transfer");
        QTest::addColumn<QString>("satir");
        // A card without stock rows shows 0, not an empty line.
        QTest::newRow("bakiyesiz") << QByteArray("[]") << false << "Bu depoda: 0 Paket";
        QTest::newRow("tek depo") << QByteArray(R"([{"depo_id":1,"miktar":4}])") << false
                                  << "Bu depoda: 4 Paket";
        // 4.5 + 1000 = 1004.5, written with a point for thousands and a comma for decimals; the
        // unit stands once, at the end.
        QTest::newRow("iki depo") << QByteArray(R"([{"depo_id":1,"miktar":4.5},{"depo_id":2,"miktar":1000}])")
                                  << false << "Bu depoda: 4,5 · 2 depoda toplam: 1.004,5 Paket";
        // In a transfer the source warehouse 2 counts instead of the selected one: 6 there, 4 + 6
        // = 10 in total.
        QTest::newRow("transferin çıkışı")
            << QByteArray(R"([{"depo_id":1,"miktar":4},{"depo_id":2,"miktar":6}])") << true
            << "Çıkış deposunda: 6 · 2 depoda toplam: 10 Paket";
    }
    void stokSatiri() {
        QFETCH(QByteArray, depolar);
        QFETCH(bool, transfer);
        Ortam o;
        std::optional<TransferKipi> kip;
        if (transfer)
            kip = TransferKipi{
                .transferId = 3, .acik = true, .cikisDepoId = 2, .cikisDepoAd = QStringLiteral("Ankara")};
        auto d = o.denetleyici(kip);
        QVERIFY(d);
        o.goster(*d, kart(5, "869", 0, Json{{"depolar", Json::parse(depolar.toStdString())}}));
        QTEST(d->stokSatiri(), "satir");
    }

    // ---- the header

    void baslik() {
        // One header is taken through a chain of changes, so each step depends on the state the
        // one before it left.
        Ortam o;
        auto d = o.denetleyici();
        QVERIFY(d);
        // An empty goods-in header with the cost update on, two warehouses: the first one's name.
        QCOMPARE(d->baslik().ozet(), QStringLiteral("maliyet güncellenir · Merkez Depo"));
        d->baslik().cariSec({.id = 8, .ad = QStringLiteral("Karadeniz Çay")});
        // The text no longer matches the chosen supplier, so the id is dropped; otherwise the
        // movement would be booked to an account the field does not show.
        d->baslik().cariMetniDegisti(QStringLiteral("Karadeniz Çayı"));
        QVERIFY(!d->baslik().cariId());
        // An invoice fills the supplier only when none is chosen, and only with its account's id.
        d->baslik().faturaSec(
            {.id = 30, .faturaNo = QStringLiteral("F-30"), .cariAd = QStringLiteral("Ege"), .cariId = 3});
        QCOMPARE(d->baslik().cariId(), std::optional<qint64>(3));
        QCOMPARE(d->baslik().cariMetni(), QStringLiteral("Ege"));
        // The second invoice belongs to account 5, but supplier 3 is already set and stays, while
        // the invoice itself changes to F-31.
        d->baslik().faturaSec(
            {.id = 31, .faturaNo = QStringLiteral("F-31"), .cariAd = QStringLiteral("Marmara"), .cariId = 5});
        QCOMPARE(d->baslik().cariId(), std::optional<qint64>(3));
        QCOMPARE(d->baslik().ozet(),
                 QStringLiteral("Ege · Fatura: F-31 · maliyet güncellenir · Merkez Depo"));
        // Changing between a chosen invoice and a typed number empties the side that is left, so
        // the two are never sent together.
        d->baslik().faturaModuSec(QStringLiteral("elle"));
        QVERIFY(!d->baslik().eFaturaId());
        QCOMPARE(d->baslik().faturaMetni(), QString());
        d->baslik().belgeNoDegisti(QStringLiteral("IRS-1"));
        d->baslik().faturaModuSec(QStringLiteral("sec"));
        QCOMPARE(d->baslik().belgeNo(), QString());

        d->baslik().tipSec(QStringLiteral("cikis"));
        // A reason made only of blanks counts as missing, so closing is refused.
        d->baslik().nedenDegisti(QStringLiteral("   "));
        QVERIFY(!d->baslikKapat());
        QVERIFY(d->baslik().acik());
        QCOMPARE(
            o.bildirimler.last(),
            QStringLiteral("Çıkışta neden zorunlu | Malın neden çıktığını yazmadan okutmaya geçemezsiniz."));
        // Valid once trimmed; the summary below shows "Arıza" without the blanks.
        d->baslik().nedenDegisti(QStringLiteral(" Arıza "));
        d->baslik().kimeVerildiDegisti(QStringLiteral("Servis"));
        d->baslik().verilisYeriSec(9);
        d->baslik().depoSec(2);
        QVERIFY(d->baslikKapat());
        // Place and warehouse were set by id and appear by name, in the fixed order reason,
        // receiver, place, warehouse.
        QCOMPARE(d->baslik().ozet(), QStringLiteral("Arıza · → Servis · @ Şantiye · Ankara Şube"));
        d->baslik().tipSec(QStringLiteral("cikis")); // the selected type again opens the form
        QVERIFY(d->baslik().acik());
    }

    void yeniVerilisYeri() {
        Ortam o;
        const QString yol = kApi + QStringLiteral("/depo/verilis-yeri-kaydet");
        o.sunucu.zarfYanitla("POST", yol, 200, true, QString(), Json{{"id", 12}, {"ad", "Merkez Şube"}});
        auto d = o.denetleyici();
        QVERIFY(d);
        bekle(d->yazim().yeniVerilisYeri());
        // The same id 12 comes back a second time and must not be listed twice: place 9 and place
        // 12 make two.
        bekle(d->yazim().yeniVerilisYeri()); // the server gives the same place back
        QCOMPARE(o.sunucu.sonIstek().json(), (Json{{"ad", "Merkez Şube"}}));
        QCOMPARE(d->baslik().verilisYeriId(), std::optional<qint64>(12));
        const QList<IdAd> yerler = d->baslik().verilisYerleri();
        QCOMPARE(yerler.size(), 2);
        QCOMPARE(yerler.last(), (IdAd{12, QStringLiteral("Merkez Şube")}));
        QCOMPARE(o.bildirimler.last(), QStringLiteral("Veriliş yeri eklendi | Merkez Şube"));
        // A refusal goes to the hata question with the server's message, not to the notices.
        o.sunucu.zarfYanitla("POST", yol, 422, false, QStringLiteral("Ad çok uzun"));
        bekle(d->yazim().yeniVerilisYeri());
        QCOMPARE(o.hatalar, QStringList{QStringLiteral("Veriliş yeri eklenemedi: Ad çok uzun")});
    }

    // One warehouse: no choice, no name in the summary; a stored choice no longer listed gives
    // the first warehouse.
    void tekDepoVeSilinmisSecim() {
        // Only "depolar" is sent, so the lists must also load without projects and places.
        Ortam o(Json{{"depolar", Json::array({{{"id", 1}, {"ad", "Merkez Depo"}}})}});
        auto d = o.denetleyici();
        QVERIFY(d);
        QCOMPARE(d->baslik().ozet(), QStringLiteral("maliyet güncellenir"));
        // Warehouse 5 is not in the list, so the selection falls back to the first one, 1.
        d->baslik().depoSec(5);
        QCOMPARE(d->baslik().seciliDepo(), std::optional<qint64>(1));
    }

    // ---- the line and its bodies

    void govdeler_data() {
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("miktar");
        QTest::addColumn<QString>("fiyat");
        QTest::addColumn<bool>("dahil");
        QTest::addColumn<QByteArray>("beklenen");
        // The underscore is needed because "not" is an operator word in C++.
        QTest::addColumn<QString>("not_");
        // Without a price, none of the cost and VAT keys are sent, and the note only shows the
        // card's rate.
        QTest::newRow("fiyatsız giriş")
            << "giris"
            << "3"
            << "" << false
            << QByteArray(R"({"kaynak":"istasyon","kart_id":5,"tip":"giris","miktar":"3","depo_id":1,)"
                          R"("neden":"","cari_id":"","e_fatura_id":"","belge_no":"IRS-7"})")
            << "Ürün KDV oranı: %20";
        // "1.250,5" goes out as "1250.5". The price is sent as typed with "kdv_dahil" 1; the net
        // value 120 / 1.20 = 100 appears only in the note.
        QTest::newRow("KDV dahil fiyat")
            << "giris"
            << "1.250,5"
            << "120" << true
            << QByteArray(R"({"kaynak":"istasyon","kart_id":5,"tip":"giris","miktar":"1250.5","depo_id":1,)"
                          R"("neden":"","cari_id":"","e_fatura_id":"","belge_no":"IRS-7",)"
                          R"("birim_maliyet":"120","kdv_dahil":1,"kdv_orani":20.0,"maliyet_guncelle":1})")
            << "KDV %20 · net 100 (girilen KDV dahil) — karta bu değer yazılır";
        // Goods out has its own set of keys, and those left blank go as empty text instead of
        // being dropped.
        QTest::newRow("yer ve projesiz çıkış")
            << "cikis"
            << "2"
            << "" << false
            << QByteArray(
                   R"({"kaynak":"istasyon","kart_id":5,"tip":"cikis","miktar":"2","depo_id":1,)"
                   R"("neden":"Arıza","kime_verildi":"","verilis_yeri_id":"","proje_id":"","teslim_alan":""})")
            << "Ürün KDV oranı: %20";
    }
    void govdeler() {
        QFETCH(QString, tip);
        QFETCH(QString, miktar);
        QFETCH(QString, fiyat);
        QFETCH(bool, dahil);
        QFETCH(QByteArray, beklenen);
        QFETCH(QString, not_);
        Ortam o;
        auto d = o.denetleyici();
        QVERIFY(d);
        d->baslik().tipSec(tip);
        // Reason and document number are set for each row: goods in still sends an empty "neden",
        // and goods out sends no "belge_no".
        d->baslik().nedenDegisti(QStringLiteral(" Arıza "));
        // The mode comes before the number, since a change of mode can clear what was typed.
        d->baslik().faturaModuSec(QStringLiteral("elle"));
        d->baslik().belgeNoDegisti(QStringLiteral(" IRS-7 "));
        // Showing the card fills in quantity 1 and price 12,5, so the row's own values have to be
        // set after it.
        o.goster(*d, kart(5, "869"));
        d->satir().miktarMetniDegisti(miktar);
        d->satir().fiyatMetniDegisti(fiyat);
        d->satir().kdvDahilAyarla(dahil);
        // Compares the whole body, so a key too many fails as well as one missing.
        QCOMPARE(d->yazim().govde(), Json::parse(beklenen.toStdString()));
        QCOMPARE(d->satir().fiyatNotu()->metin(), not_);
    }

    void adimlayici() {
        Ortam o;
        auto d = o.denetleyici();
        QVERIFY(d);
        o.goster(*d, kart(5, "869"));
        d->satir().miktarMetniDegisti(QStringLiteral("0,5"));
        // 0.5 - 1 would be -0.5; the quantity stops at 0.
        d->satir().miktarAyarla(d->satir().miktar() - 1);
        QCOMPARE(d->satir().miktar(), 0.0);
        QCOMPARE(d->satir().miktarMetni(), QStringLiteral("0"));
        // A quantity of 0 is refused here, before any request.
        bekle(d->yazim().kaydet());
        QCOMPARE(o.bildirimler.last(), QStringLiteral("Geçerli bir miktar girin"));
        QCOMPARE(o.sunucu.istekSayisi("POST", kHareket), 0);
    }

    // Goods out of 10 with 4 on the shelf: the first save warns, the second sends; a change of
    // quantity in between asks again.
    void negatifStok() {
        Ortam o;
        auto d = o.denetleyici();
        QVERIFY(d);
        d->baslik().tipSec(QStringLiteral("cikis"));
        d->baslik().nedenDegisti(QStringLiteral("Arıza"));
        // The card has 4 in warehouse 1, the selected one, so taking 10 goes below zero.
        o.goster(*d, kart(5, "869", 4));
        d->satir().miktarMetniDegisti(QStringLiteral("10"));
        bekle(d->yazim().kaydet());
        QCOMPARE(d->satir().uyari(),
                 std::optional<QString>(QStringLiteral(
                     "Bu depoda 4 var, 10 çıkıyorsunuz. Onaylıyorsanız Kaydet'e tekrar basın.")));
        QCOMPARE(o.sunucu.istekSayisi("POST", kHareket), 0);
        // 10 + 1 = 11: the warning was given for 10, so the change withdraws it and the consent
        // with it.
        d->satir().miktarAyarla(d->satir().miktar() + 1);
        QVERIFY(!d->satir().uyari());
        bekle(d->yazim().kaydet());
        QVERIFY(d->satir().uyari());
        QCOMPARE(o.sunucu.istekSayisi("POST", kHareket), 0);
        // The second save at an unchanged 11 counts as the confirmation.
        bekle(d->yazim().kaydet());
        QCOMPARE(o.sunucu.istekSayisi("POST", kHareket), 1);
        // Quantities travel as text, so the expected value is a JSON string and not a number.
        QCOMPARE(o.sonHareket()["miktar"], Json("11"));
    }

    void nedensizCikis() {
        Ortam o;
        auto d = o.denetleyici();
        QVERIFY(d);
        d->baslik().tipSec(QStringLiteral("cikis"));
        o.goster(*d, kart(5, "869"));
        d->baslikKapat(); // refused, still open
        // Created after the refused closing, so the signals it holds come from the save alone.
        QSignalSpy odak(d.get(), &IstasyonDenetleyici::odakIstendi);
        bekle(d->yazim().kaydet());
        QVERIFY(d->baslik().acik());
        QCOMPARE(o.bildirimler.last(), QStringLiteral("Çıkış hareketinde neden zorunlu"));
        // The focus is sent to the missing field; the signal's first argument names it.
        QCOMPARE(odak.last().first().value<IstasyonDenetleyici::Odak>(), IstasyonDenetleyici::Odak::neden);
        QCOMPARE(o.sunucu.istekSayisi("POST", kHareket), 0);
    }

    // A save: the recent row from the answer, the toast, the host's refresh, the header closed and
    // the product cleared; an empty message gives "Kaydedildi".
    void kayit() {
        Ortam o;
        auto d = o.denetleyici();
        QVERIFY(d);
        // Replaces the default answer with one that has neither message nor movement, so the
        // fallbacks have to fill in.
        o.sunucu.zarfYanitla("POST", kHareket, 200, true, QString(), Json::object());
        o.goster(*d, kart(5, "869"));
        d->satir().miktarMetniDegisti(QStringLiteral("2,5"));
        bekle(d->yazim().kaydet());
        // Name, quantity and unit in the second line come from the line as it was before clearing.
        QCOMPARE(o.bildirimler.last(), QStringLiteral("Kaydedildi | Çay 5 · 2,5 Paket"));
        QCOMPARE(o.kaydedildi, 1);
        QVERIFY(!d->baslik().acik());
        QVERIFY(!d->satir().urun());
        // An answer without the movement still adds a row.
        QCOMPARE(d->yazim().sonlar().size(), 1);
        // The row is read from the answer alone, so its fields stay at zero and empty although the
        // product was known.
        QCOMPARE(d->yazim().sonlar().first().miktar, 0.0);
        QCOMPARE(d->yazim().sonlar().first().kartAd, QString());
    }

    // ---- transfer mode

    void transferKipi() {
        Ortam o;
        const QString yol = kApi + QStringLiteral("/depo/transfer-kalem");
        o.sunucu.zarfYanitla("POST", yol, 200, true, QString(), Json{{"ozet", {{"kalem", 1}}}});
        // The transfer exists but is closed, the first of the two reasons to refuse.
        auto d = o.denetleyici(TransferKipi{.transferId = 3, .acik = false, .cikisDepoId = 1});
        QVERIFY(d);
        o.goster(*d, kart(5, "869"));
        // The field is empty and a product is chosen, so this Enter saves.
        d->tarama().enter();
        QTRY_COMPARE(o.bildirimler.size(), 1);
        QCOMPARE(o.bildirimler.last(), QStringLiteral("Bu transfer kapanmış, kalem eklenemez."));
        // Id 0 stands for no transfer yet, which gets a message of its own.
        d->baslik().transferAyarla(TransferKipi{.transferId = 0});
        bekle(d->yazim().kaydet());
        QCOMPARE(o.bildirimler.last(),
                 QStringLiteral(
                     "Önce bir transfer açın | Çıkış ve hedef deposu belirlenmiş bir sevkiyat gerekiyor."));
        d->baslik().transferAyarla(TransferKipi{.transferId = 3, .acik = true, .cikisDepoId = 1});
        // The product is still in the line, because a refused save does not clear it.
        d->satir().miktarMetniDegisti(QStringLiteral("3"));
        bekle(d->yazim().kaydet());
        // Here 3 is sent as "3.0", while a movement sends "3"; the expected bodies must keep this
        // difference.
        QCOMPARE(o.sunucu.sonIstek().json(),
                 (Json{{"transfer_id", 3}, {"kart_id", 5}, {"miktar", "3.0"}, {"mod", "ekle"}}));
        QCOMPARE(o.bildirimler.last(), QStringLiteral("Transfere eklendi | Çay 5 · 3 Paket"));
        QCOMPARE(d->yazim().sonlar().first().tip, QStringLiteral("transfer"));
        // The answer holds no time for the row, so the computer's clock supplies it.
        QCOMPARE(d->yazim().sonlar().first().saat, QTime::currentTime().toString(QStringLiteral("HH:mm")));
        // The two refused attempts did not reach the host; only the sent one counts.
        QCOMPARE(o.kaydedildi, 1);
    }

    // ---- the panel's state and its requests

    void durumOkuma_data() {
        QTest::addColumn<QByteArray>("saklanan");
        QTest::addColumn<int>("durum");
        QTest::newRow("dar") << QByteArray(R"("dar")") << int(IstasyonDurumu::dar);
        QTest::newRow("kapalı") << QByteArray(R"("kapali")") << int(IstasyonDurumu::kapali);
        // Stored words are compared with case, and what is not recognised opens the panel.
        QTest::newRow("harf büyüklüğü farklı") << QByteArray(R"("Dar")") << int(IstasyonDurumu::acik);
        QTest::newRow("metin değil") << QByteArray("3") << int(IstasyonDurumu::acik);
    }
    void durumOkuma() {
        QFETCH(QByteArray, saklanan);
        GeciciVeriKlasoru gecici;
        YerelAyar ayar(gecici.yol());
        // Awaited before the notifier is built, so that it starts from the stored value.
        QVERIFY(bekle(ayar.ayarla(kIstasyonDurumu, Json::parse(saklanan.toStdString()))));
        IstasyonDurumuNotifier n(ayar);
        QTEST(int(n.durum()), "durum");
        n.ayarla(IstasyonDurumu::kapali);
        // Loads a second settings object from the same folder: this proves the change reached the
        // disk, and the retry gives the write time to finish.
        QTRY_VERIFY([&] {
            YerelAyar yeniden(gecici.yol());
            yeniden.yukle();
            return istasyonDurumu(yeniden) == u"kapali";
        }());
    }

    // ac("cikis") opens a closed panel and selects goods out; in transfer mode, or with another
    // type, it only opens and focuses. A panel made after a request starts with goods in.
    void acmaIstegi() {
        // Both controllers share one container and so hear the same request; only the one outside
        // transfer mode may change its type.
        Ortam o;
        auto d = o.denetleyici();
        auto t = o.denetleyici(TransferKipi{.transferId = 3, .acik = true});
        QVERIFY(d && t);
        IstasyonDurumuNotifier &durum = istasyonDurumuProvider(o.auth.kapsayici);
        durum.ayarla(IstasyonDurumu::kapali);
        // Closed first, so that acik() below shows the request opened the header.
        d->baslikKapat();
        QSignalSpy odak(d.get(), &IstasyonDenetleyici::odakIstendi);
        istasyonIstegiProvider(o.auth.kapsayici).ac(QStringLiteral("cikis"));
        QCOMPARE(durum.durum(), IstasyonDurumu::acik);
        QCOMPARE(d->baslik().tip(), QStringLiteral("cikis"));
        QVERIFY(d->baslik().acik());
        QCOMPARE(odak.size(), 1);
        QCOMPARE(t->baslik().tip(), QStringLiteral("giris"));
        // Not a type the request can select, so goods out stays.
        istasyonIstegiProvider(o.auth.kapsayici).ac(QStringLiteral("fire"));
        QCOMPARE(d->baslik().tip(), QStringLiteral("cikis"));
        // A request is not kept for later: the new controller must not start with the earlier
        // goods out.
        auto sonra = o.denetleyici();
        QVERIFY(sonra);
        QCOMPARE(sonra->baslik().tip(), QStringLiteral("giris"));
    }

    // ---- the panel offscreen

    void panel() {
        Ortam o;
        o.sunucu.zarfYanitla(
            "GET", kCoz, 200, true, QString(),
            Json{{"coklu", true},
                 {"adaylar", Json::array({kart(1, "869"), kart(2, "869"), kart(3, "869")})}});
        // The panel builds its own controller, so the host's refresh callback is passed in with
        // the options.
        BarkodIstasyonu p(o.auth.kapsayici, {.kaydedildi = [&o] {
                              ++o.kaydedildi;
                          }});
        p.resize(330, 900);
        p.show();
        // The scan field appears only once the lists have been read.
        QTRY_VERIFY(p.barkodAlani()->isVisible());
        QVERIFY(p.daraltDugmesi()->isVisible());
        QTest::keyClicks(p.barkodAlani()->alan(), QStringLiteral("869"));
        // Three characters are too few for the automatic search, so Return has to start it.
        QTest::keyClick(p.barkodAlani()->alan(), Qt::Key_Return);
        QTRY_COMPARE(p.sonucBasligi(), QStringLiteral("3 üründe kayıtlı"));
        QCOMPARE(p.adaySatirlari().size(), 3);
        // The script is changed before the click, because picking a row asks the server again, by
        // card id.
        o.sunucu.zarfYanitla("GET", kCoz, 200, true, QString(), bulundu(kart(2, "869", 4)));
        // Row index 1 is the second candidate, card 2.
        QTest::mouseClick(p.adaySatirlari().at(1), Qt::LeftButton);
        QTRY_COMPARE(p.sonucBasligi(), QStringLiteral("Ürün Bulundu"));
        QCOMPARE(o.sunucu.sonIstek().sorgu.toString(), QStringLiteral("kart_id=2"));
        QVERIFY(p.satirEditoru()->isVisible());
        // The chosen product's barcode again: 2, without a request.
        const int istek = o.sunucu.istekSayisi();
        // The field must have emptied itself after the first scan, or this would read "869869".
        QTest::keyClicks(p.barkodAlani()->alan(), QStringLiteral("869"));
        QTest::keyClick(p.barkodAlani()->alan(), Qt::Key_Return);
        QTRY_COMPARE(p.miktarAlani()->metin(), QStringLiteral("2"));
        QCOMPARE(o.sunucu.istekSayisi(), istek);
        QCOMPARE(p.barkodAlani()->metin(), QString());

        // Goods out of 10 with 4: the warning, then the second "Kaydet" sends.
        QVERIFY(
            tarvix::test::tiklandi(p.findChild<QWidget *>(QStringLiteral("istasyonCikis")), Qt::LeftButton));
        // Goods out needs a reason; without one the save would stop there and never reach the
        // stock warning.
        QTest::keyClicks(p.nedenAlani()->alan(), QStringLiteral("Bakim"));
        // Selected so that the typing replaces the 2 from the repeated scan instead of joining it.
        p.miktarAlani()->alan()->selectAll();
        QTest::keyClicks(p.miktarAlani()->alan(), QStringLiteral("10"));
        QTest::mouseClick(p.kaydetDugmesi(), Qt::LeftButton);
        QTRY_VERIFY(p.uyariEtiketi()->isVisible());
        QVERIFY(p.uyariEtiketi()->text().contains(QStringLiteral("Bu depoda 4 var, 10 çıkıyorsunuz.")));
        QCOMPARE(o.sunucu.istekSayisi("POST", kHareket), 0);
        QTest::mouseClick(p.kaydetDugmesi(), Qt::LeftButton);
        QTRY_COMPARE(o.sunucu.istekSayisi("POST", kHareket), 1);
        QTRY_COMPARE(p.sonSatirlari().size(), 1);
        // The line's editor leaves with the product, ready for the next scan.
        QVERIFY(!p.satirEditoru()->isVisible());
        QCOMPARE(o.kaydedildi, 1);

        // A save whose answer is lost and whose read-back fails: nothing goes again by itself, the
        // line stays, the band under the save button says where to look; "Kaydedilmiş" settles it
        // and sends nothing more.
        p.denetleyici().yazim().hareketAkisi().beklemeAyarla(hemen);
        // Each later POST of a movement is now dropped without an answer.
        o.sunucu.yanitla("POST", kHareket, Yanit::dusur());
        // The last resolve script still stands, so this finds card 2 directly, without candidates.
        QTest::keyClicks(p.barkodAlani()->alan(), QStringLiteral("869"));
        QTest::keyClick(p.barkodAlani()->alan(), Qt::Key_Return);
        QTRY_VERIFY(p.satirEditoru()->isVisible());
        QTest::mouseClick(p.kaydetDugmesi(), Qt::LeftButton);
        // Shown from the open answer on; its ways work once the read-back has ended.
        QTRY_VERIFY(p.belirsizBandi()->isVisible() && !p.denetleyici().yazim().kaydediliyor());
        QVERIFY(p.belirsizBandi()->kaydedilmisDugmesi()->isEnabled());
        QVERIFY(p.belirsizBandi()->metin().contains(QStringLiteral("son hareketlerden")));
        QVERIFY(p.satirEditoru()->isVisible());
        // One from the successful save and one from this attempt; a resend would make it 3.
        QCOMPARE(o.sunucu.istekSayisi("POST", kHareket), 2);
        QVERIFY(tarvix::test::tiklandi(p.belirsizBandi()->kaydedilmisDugmesi(), Qt::LeftButton));
        QTRY_VERIFY(!p.belirsizBandi()->isVisible());
        QCOMPARE(o.sunucu.istekSayisi("POST", kHareket), 2);

        // Closed it takes no room; inline it narrows to its button too.
        istasyonDurumuProvider(o.auth.kapsayici).ayarla(IstasyonDurumu::kapali);
        QVERIFY(p.isHidden());
        // Without a type the request only opens the panel.
        istasyonIstegiProvider(o.auth.kapsayici).ac();
        QVERIFY(!p.isHidden());
        // Switches the panel to its inline form, as used at the top of a page.
        p.ustteAyarla(true);
        QVERIFY(p.daraltDugmesi()->isVisible());
        QVERIFY(tarvix::test::tiklandi(p.daraltDugmesi(), Qt::LeftButton));
        QCOMPARE(istasyonDurumuProvider(o.auth.kapsayici).durum(), IstasyonDurumu::dar);
        QVERIFY(p.findChild<QWidget *>(QStringLiteral("istasyonRayDugmesi"))->isVisible());
    }

    // Where a host puts the station: a column as wide as its state from 900 px (the content's
    // right margin 14 px beside it, 18 when it is closed), inline at the top below; none without
    // the write right.
    void yerlesim() {
        // Rebuilds a host page in small: a row layout with the page as its stretching part, and a
        // heading in the page's own layout.
        Ortam o;
        QWidget ekran;
        auto *kok = new QHBoxLayout(&ekran);
        auto *sayfa = new QWidget;
        auto *icerik = new QVBoxLayout(sayfa);
        icerik->setContentsMargins(18, 18, 18, 18);
        icerik->addWidget(new QLabel(QStringLiteral("Başlık")));
        kok->addWidget(sayfa, 1);
        // The 1 is the station's place in the page layout when inline, after the heading at 0.
        IstasyonYeri yer(o.auth.kapsayici, &ekran, kok, icerik, 1, sayfa, {});
        // Stands for the write right; with false at the end the station is gone again.
        yer.ayarla(true);
        ekran.resize(1200, 700);
        ekran.show();
        IstasyonDurumuNotifier &durum = istasyonDurumuProvider(o.auth.kapsayici);
        durum.ayarla(IstasyonDurumu::acik);
        // Which parent the station has shows where it was put: the side column here, the page
        // itself when inline.
        QTRY_COMPARE(yer.istasyon()->parentWidget(), yer.sutun());
        QCOMPARE(yer.sutun()->width(), 348);
        QCOMPARE(icerik->contentsMargins().right(), 14);
        durum.ayarla(IstasyonDurumu::dar);
        QTRY_COMPARE(yer.sutun()->width(), 64);
        durum.ayarla(IstasyonDurumu::kapali);
        QVERIFY(yer.sutun()->isHidden());
        // The column no longer stands beside the page, so the margin goes back to the 18 the page
        // started with.
        QCOMPARE(icerik->contentsMargins().right(), 18);
        durum.ayarla(IstasyonDurumu::acik);
        // 850 is below the 900 limit, so the same station moves into the page instead of a new
        // place being made by the host.
        ekran.resize(850, 700);
        QTRY_COMPARE(yer.istasyon()->parentWidget(), sayfa);
        QCOMPARE(icerik->indexOf(yer.istasyon()), 1);
        QVERIFY(yer.istasyon()->ustte());
        QVERIFY(yer.sutun()->isHidden());
        yer.ayarla(false);
        QVERIFY(!yer.istasyon());
    }

    // With no choice stored, a window lower than 900 px starts the station narrow (its
    // "Hızlı İşlem" button inline, its rail beside); one click opens it and the choice is kept.
    // A stored choice or a taller window keeps it as it was.
    void kisaPenceredeDarBaslar_data() {
        // The size given to the test's host window; the row names are only labels.
        QTest::addColumn<QSize>("boyut");
        QTest::addColumn<QByteArray>("saklanan"); // empty: none
        QTest::addColumn<int>("durum");
        QTest::newRow("1100x700 dar") << QSize(850, 700) << QByteArray() << int(IstasyonDurumu::dar);
        QTest::newRow("1400x860 yanda dar") << QSize(1200, 860) << QByteArray() << int(IstasyonDurumu::dar);
        // Exactly 900 is not lower than 900, so the station starts open.
        QTest::newRow("900 yüksek açık") << QSize(850, 900) << QByteArray() << int(IstasyonDurumu::acik);
        // The window is low, but a stored choice wins over its height.
        QTest::newRow("seçilmiş açık")
            << QSize(850, 700) << QByteArray(R"("acik")") << int(IstasyonDurumu::acik);
    }
    void kisaPenceredeDarBaslar() {
        QFETCH(QSize, boyut);
        QFETCH(QByteArray, saklanan);
        QFETCH(int, durum);
        Ortam o;
        // Stored before IstasyonYeri is built, as a choice from an earlier run would be.
        if (!saklanan.isEmpty())
            QVERIFY(bekle(o.ayar->ayarla(kIstasyonDurumu, Json::parse(saklanan.toStdString()))));
        QWidget ekran;
        auto *kok = new QHBoxLayout(&ekran);
        auto *sayfa = new QWidget;
        auto *icerik = new QVBoxLayout(sayfa);
        kok->addWidget(sayfa, 1);
        IstasyonYeri yer(o.auth.kapsayici, &ekran, kok, icerik, 0, sayfa, {});
        yer.ayarla(true);
        ekran.resize(boyut);
        ekran.show();
        // The height is judged once the window is on screen, so the state is read only after that.
        QVERIFY(QTest::qWaitForWindowExposed(&ekran));
        IstasyonDurumuNotifier &n = istasyonDurumuProvider(o.auth.kapsayici);
        QCOMPARE(int(n.durum()), durum);
        // A later, taller window changes nothing by itself.
        ekran.resize(boyut.width(), 1000);
        QCoreApplication::processEvents();
        // The narrow start is decided once; growing to 1000 must not open the station again.
        QCOMPARE(int(n.durum()), durum);
        // The rest concerns opening a narrow station, so the open rows end here.
        if (n.durum() != IstasyonDurumu::dar)
            return;
        // Narrow by default is not a choice of the user and must not count as one.
        QVERIFY(!n.secildi());
        // Beside the page the whole rail is clicked, inline the button; yer.genis() tells which of
        // them is in use.
        QWidget *ac = yer.istasyon()->findChild<QWidget *>(
            yer.genis() ? QStringLiteral("istasyonRayi") : QStringLiteral("istasyonRayDugmesi"));
        QVERIFY(tarvix::test::tiklandi(ac, Qt::LeftButton));
        QCOMPARE(n.durum(), IstasyonDurumu::acik);
        // Read back from the disk: after the click the open state is a stored choice, which the
        // next start will respect.
        QTRY_VERIFY([&o] {
            YerelAyar yeniden(o.gecici.yol());
            yeniden.yukle();
            return IstasyonDurumuNotifier(yeniden).secildi() && istasyonDurumu(yeniden) == u"acik";
        }());
    }

    void depoYok() {
        // The list arrives but is empty, which is different from not yet loaded: the panel shows
        // its message instead of a scan field.
        Ortam o(Json{{"depolar", Json::array()}});
        int tanimla = 0;
        BarkodIstasyonu p(o.auth.kapsayici, {.depoTanimla = [&tanimla] {
                              ++tanimla;
                          }});
        p.show();
        QTRY_COMPARE(p.listeMetni(), QStringLiteral("Henüz aktif depo yok."));
        QVERIFY(!p.barkodAlani()->isVisible());
    }

    // ---- against the stand-in

    // Six saves leave five rows; a save whose answer is lost, saved again unchanged, is one
    // movement; the chosen warehouse is kept per company.
    void demoKayitlari() {
        DemoOturumu o;
        YerelAyar *ayar = nullptr;
        // The settings go into the container while the session is set up, before a controller can
        // ask for them; the raw pointer only borrows them.
        QVERIFY(o.kur(1, [&](Kapsayici &k) { ayar = &k.koy(std::make_unique<YerelAyar>(o.gecici.yol())); }));
        QStringList bildirimler;
        int kaydedildi = 0;
        IstasyonDenetleyici::Sorular s;
        // Keeps the title alone, so the check for "Sonuç belirsiz" below compares without a second
        // line.
        s.bildirim = [&](const QString &m, const QString &, bool) {
            bildirimler << m;
        };
        s.kaydedildi = [&] {
            ++kaydedildi;
        };
        IstasyonDenetleyici d(*o.oturum, std::nullopt, s);
        d.baslik().listeleriIzle(true);
        QTRY_VERIFY(d.baslik().listeler());
        d.baslik().depoSec(2);
        // Selecting a warehouse stores it for company 1; the write may finish later, hence the
        // retry.
        QTRY_COMPARE(istasyonDepo(*ayar, 1), std::optional<int>(2));
        // Company 9 gets another warehouse, which must leave the choice of company 1 alone.
        bekle(istasyonDepoAyarla(*ayar, 9, 4));
        QCOMPARE(istasyonDepo(*ayar, 1), std::optional<int>(2));
        DepoIstemci &istemci = depoIstemciProvider(*o.oturum);
        // Asks the demo server for its movement total each time, so the counts rest on its records
        // and not on the controller's list.
        const auto toplam = [&] {
            return bekle(istemci.hareketler(HareketSorgusu())).toplam;
        };
        const qint64 once = toplam();
        for (int i = 0; i < 6; ++i) {
            // A save clears the product, so each round has to scan again.
            bekle(d.ara(QStringLiteral("8690000100051")));
            QVERIFY(d.satir().urun());
            bekle(d.yazim().kaydet());
        }
        // The list stops at five rows while the server has all six.
        QCOMPARE(d.yazim().sonlar().size(), 5);
        QCOMPARE(toplam(), once + 6);
        // Taken before the faults are set, in warehouse 2, where the saves go.
        const double bakiye = bekle(istemci.kartCoz(QString(), 101)).kart->depodaki(2);

        // The answer and its automatic resend's are lost, and the latest movements cannot be read.
        d.yazim().hareketAkisi().beklemeAyarla(hemen);
        // Two uses cover the first send and the automatic resend: the movement is written, but
        // neither answer arrives.
        o.sunucu.anahtarlar().yazVeDusur = {
            .deger = 1, .yolOneki = QStringLiteral("/depo/hareket"), .kalan = 2};
        // The check of the latest movements fails once as well, so the controller cannot settle
        // the result by itself.
        o.sunucu.anahtarlar().hata = {
            .deger = 503, .yolOneki = QStringLiteral("/depo/hareketler"), .kalan = 1};
        bekle(d.ara(QStringLiteral("8690000100051")));
        d.satir().miktarMetniDegisti(QStringLiteral("3"));
        bekle(d.yazim().kaydet());
        QVERIFY(d.yazim().belirsiz());
        QVERIFY(d.yazim().belirsizMetni().contains(QStringLiteral("son hareketlerden")));
        QCOMPARE(bildirimler.last(), QStringLiteral("Sonuç belirsiz"));
        // The product stays in the line, so the same save can be repeated unchanged.
        QVERIFY(d.satir().urun());
        // Six successful saves and this uncertain one: 6 + 1 = 7.
        QCOMPARE(kaydedildi, 7); // the host reloads to show whether it took
        // The faults are used up, so this one is answered and ends the uncertain state.
        bekle(d.yazim().kaydet());
        QVERIFY(!d.yazim().belirsiz());
        QVERIFY(!d.satir().urun());
        // Three sends of the last save left one movement: 6 + 1 = 7 more than at the start.
        QCOMPARE(toplam(), once + 7);
        // The stock confirms it: up by 3, where a double booking would give 6.
        QCOMPARE(bekle(istemci.kartCoz(QString(), 101)).kart->depodaki(2), bakiye + 3);
    }
};

} // namespace tst_barkod_istasyonu

#include "tests/destek/test_kaydi.h"
// Runs the class as its own program; the .moc include after it supplies the code Qt generates for
// a Q_OBJECT class in a .cpp file.
QTEST_MAIN(tst_barkod_istasyonu::TstBarkodIstasyonu)
#include "tst_barkod_istasyonu.moc"

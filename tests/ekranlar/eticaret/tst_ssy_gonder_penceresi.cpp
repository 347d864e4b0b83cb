// The send-to-marketplace window on the scripted server, offscreen, its waits run by hand: what each
// answer to a send leaves (box, primary button, the id kept or new), a retry that asks nothing and
// sends the same body under the same id, a send left open taken up by a new window (as after a
// restart), the category request with its immediate search, the brand search's pick, the checks
// before a send and the profit preview.
#include "app/ekranlar/eticaret/ssy_gonder_penceresi.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_sayi_satiri.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QTimer>

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_ssy_gonder_penceresi {

namespace {

const QString kApi = QStringLiteral("/api/mobile");
// Preparation is a GET below the send path and the send is a POST to the path itself, so counting
// POSTs to kGonder never picks up a preparation.
const QString kHazirla = kApi + QStringLiteral("/eticaret/ssy/gonder/hazirla");
const QString kGonder = kApi + QStringLiteral("/eticaret/ssy/gonder");

// Builds the data half of a good preparation answer. Other tests lean on its values: the profit
// figures come from 240, 120, 15 and 30, the brand starts as b1, and the single value of "r" is
// taken as a default, so a send passes the attribute check untouched.
Json hazirlik(const QString &gorsel1, const QString &gorsel2) {
    return Json{{"urun",
                 {{"baslik", "Kupa"},
                  {"urun_kod", "K-1"},
                  {"fiyat", 240},
                  {"stok", 5},
                  {"kdv_oran", 20},
                  {"marka_ad", "Tarvix"},
                  {"n11_kat_id", "12"},
                  {"n11_kat_isim", "Kupa"}}},
                {"maliyet", 120},
                {"komisyon_oran", 15},
                {"kargo_tutar", 30},
                {"gorseller", Json::array({gorsel1.toStdString(), gorsel2.toStdString()})},
                {"mandatory",
                 Json::array({Json{{"id", "r"},
                                   {"name", "Renk"},
                                   {"values", Json::array({Json{{"id", "1"}, {"value", "Varsayılan"}}})}}})},
                {"marka",
                 {{"ad", "Tarvix"},
                  {"brand_id", "b1"},
                  {"secenekler", Json::array({Json{{"id", "b1"}, {"name", "Tarvix"}}})}}}};
}

// One test's whole world: data folder, scripted server, signed-in user and a count of
// confirmations. Member order matters, because auth takes its address from sunucu and ret is
// placed in auth's container. Declare it before any window, so that the window, whose callback
// points back here, is destroyed first.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    YetkiReddi &ret = auth.kapsayici.koy(std::make_unique<YetkiReddi>());
    int onaylar = 0;

    // Signed in: an open send is kept in the user's pending file.
    Ortam() {
        // The login answer has to be scripted before login() runs below.
        sunucu.yanitla(
            "POST", kApi + QStringLiteral("/auth/login"),
            Yanit::zarf(
                200, true, QString(),
                Json{{"token", "tok-1"},
                     {"user",
                      {{"id", 5},
                       {"company_id", 1},
                       {"email", "e@tarvix.local"},
                       {"name", "E"},
                       {"access", {{"version", 2}, {"permissions", Json::array({"ecommerce.edit"})}}}}}}));
        bekle(auth.notifier().login(QStringLiteral("e@tarvix.local"), QStringLiteral("123456")));
        // The default preparation. A test that needs another one sets it again before it opens its
        // window, and the answer set last for a path is the one served.
        hazirlikYanitla(hazirlik(resim("a"), resim("b")));
        sunucu.yanitla("GET", QStringLiteral("/resim/*"), 404, QByteArray());
    }
    // Gives the full address on the scripted server. Images are selected and dropped by this
    // string, so a test must build it here to hit the same image the preparation listed.
    QString resim(const char *ad) const {
        return sunucu.url(QStringLiteral("/resim/") + QLatin1String(ad)).toString();
    }
    void hazirlikYanitla(const Json &veri) {
        sunucu.jsonYanitla("GET", kHazirla, 200, Json{{"success", true}, {"data", veri}});
    }
    // Opens the window for product 42 and runs the event loop until the preparation is in. Only
    // the platform code varies; the marketplace name stays "Trendyol" even for "pazarama", whose
    // brand message still says Pazarama.
    std::unique_ptr<SsyGonderPenceresi> pencere(const QString &platform = QStringLiteral("ty")) {
        SsyDepoUrunu u;
        u.id = 42;
        u.ad = QStringLiteral("Kupa (depo)");
        SsyPazaryeri p;
        p.id = 3;
        p.kod = QStringLiteral("trendyol");
        p.ad = QStringLiteral("Trendyol");
        auto w = std::make_unique<SsyGonderPenceresi>(auth.kapsayici, u, p, platform,
                                                      [this](SsyDiyaloglar::Onay) -> QCoro::Task<bool> {
                                                          // Stands in for the confirmation dialog: it agrees
                                                          // at once and counts, so onaylar tells how often the
                                                          // user would have been asked.
                                                          ++onaylar;
                                                          co_return true;
                                                      });
        SsyGonderPenceresi *ham = w.get();
        // The outcome of the wait is dropped on purpose: after 5 seconds the window is returned as
        // it is. A test that depends on the preparation checks hazirlik() itself.
        [[maybe_unused]] const bool hazir =
            QTest::qWaitFor([ham] { return !ham->hazirlik() ? false : true; }, 5000);
        return w;
    }
    // Returns the list by value, so keep a copy of a request rather than a reference into the
    // temporary list.
    QList<AlinanIstek> gonderimler() const { return sunucu.istekler("POST", kGonder); }
};

using Durum = SsyGonderPenceresi::Durum;

} // namespace

// Each slot ending in _data supplies the rows for the slot of the same name. Every test function,
// and so every row, builds its own Ortam, so no open send or scripted answer carries over.
class TstSsyGonderPenceresi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The window asks before it closes only for what the user changed: the values it was filled
    // with and a brand search leave it clean.
    void kirli_data() {
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("kirli");
        QTest::newRow("dokunulmamış") << ""
                                      << "" << false;
        QTest::newRow("satış fiyatı") << "satis"
                                      << "250" << true;
        QTest::newRow("desi") << "desi"
                              << "4" << true;
        QTest::newRow("marka araması") << "markaAra"
                                       << "Tar" << false;
    }
    void kirli() {
        QFETCH(QString, alan);
        QFETCH(QString, metin);
        // QFETCH declares a local with the column's name, which hides the slot kirli() here;
        // w->kirli() is still the window's method.
        QFETCH(bool, kirli);
        Ortam o;
        auto w = o.pencere();
        QVERIFY(w->hazirlik());
        // Checked before typing as well: a window already dirty from being filled would pass the
        // rows that expect true without proving anything.
        QVERIFY(!w->kirli());
        if (!alan.isEmpty())
            w->yaz(alan, metin);
        QCOMPARE(w->kirli(), kirli);
    }

    // What one answer to the send leaves, then what the primary button does next.
    void gonderimSonucu_data() {
        QTest::addColumn<int>("durum"); // 0: the connection drops before an answer
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<int>("beklenen");
        QTest::addColumn<QString>("dugme");
        // Decides the second half of the test too: true means the next press is a retry, false
        // means it is a fresh send.
        QTest::addColumn<bool>("ayniKimlik");
        QTest::addColumn<QString>("satir");
        // A 4xx with an envelope is a definite no: the form comes back, the button reads "Gönder"
        // again and a new id is drawn. Compare "zarfsız 400" below, where the missing envelope
        // leaves the result open.
        QTest::newRow("ret 422") << 422 << QByteArray(R"({"success":false,"message":"Barkod kullanımda"})")
                                 << int(Durum::reddedildi) << "Gönder" << false << "Barkod kullanımda";
        QTest::newRow("ret mesajsız") << 422 << QByteArray(R"({"success":false})") << int(Durum::reddedildi)
                                      << "Gönder" << false << "Gönderilemedi.";
        QTest::newRow("yetki 403") << 403 << QByteArray(R"({"success":false,"message":"Yasak"})")
                                   << int(Durum::reddedildi) << "Gönder" << false << "";
        QTest::newRow("yanıt yok") << 0 << QByteArray() << int(Durum::belirsiz) << "Yeniden dene" << true
                                   << "\"Yeniden dene\" aynı istekle";
        // The envelope alone does not settle a send: this body has the same shape as the 422 one,
        // yet a 503 leaves it open and keeps the id.
        QTest::newRow("503") << 503 << QByteArray(R"({"success":false,"message":"Bakım"})")
                             << int(Durum::belirsiz) << "Yeniden dene" << true << "tamamlanmış olabilir";
        // The mend: an answer without an envelope may come after the product was made.
        QTest::newRow("zarfsız 200") << 200 << QByteArray("<html>ok</html>") << int(Durum::belirsiz)
                                     << "Yeniden dene" << true << "tamamlanmış olabilir";
        QTest::newRow("zarfsız 400") << 400 << QByteArray("Bad Request") << int(Durum::belirsiz)
                                     << "Yeniden dene" << true << "tamamlanmış olabilir";
    }
    void gonderimSonucu() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(int, beklenen);
        QFETCH(QString, dugme);
        QFETCH(bool, ayniKimlik);
        QFETCH(QString, satir);
        Ortam o;
        if (durum == 0)
            o.sunucu.yanitla("POST", kGonder, Yanit::dusur());
        else
            o.sunucu.yanitla("POST", kGonder, durum, govde);
        auto w = o.pencere();
        QVERIFY(w->hazirlik());
        QCOMPARE(int(w->durum()), int(Durum::form));
        // Read before the send, because a refusal replaces the window's id and the first request
        // could then no longer be matched to it.
        const QString ilk = w->istekKimligi();
        QVERIFY(bekle(w->gonder()));
        QCOMPARE(o.onaylar, 1);
        QCOMPARE(int(w->durum()), beklenen);
        QCOMPARE(w->birincilEtiket(), dugme);
        QCOMPARE(w->istekKimligi() == ilk, ayniKimlik);
        QVERIFY2(w->sonucSatiri().contains(satir), qPrintable(w->sonucSatiri()));
        // Exactly one request per press: an open result must not make the window retry by itself.
        QCOMPARE(o.gonderimler().size(), 1);
        QCOMPARE(o.gonderimler().front().baslik("X-Istek-Kimligi"), ilk.toUtf8());

        // Next press: a retry asks nothing and sends the same body under the same id; after a
        // refusal it is a new send, asked again, under a new id.
        const QByteArray ilkGovde = o.gonderimler().front().govde;
        // From here on the server accepts. The body of the first request was copied above, before
        // the second one joins the list.
        o.sunucu.jsonYanitla("POST", kGonder, 200, Json{{"success", true}, {"message", "Açıldı"}});
        // Created after the first send, so the single signal expected below belongs to the second
        // press.
        QSignalSpy bitti(w.get(), &SsyGonderPenceresi::bitti);
        if (ayniKimlik)
            w->yaz(QStringLiteral("satis"), QStringLiteral("999")); // read-only meanwhile: not sent
        QVERIFY(bekle(w->gonder()));
        QCOMPARE(bitti.size(), 1);
        // The first send was confirmed once. A retry leaves the count at 1; a new send after a
        // refusal raises it to 2.
        QCOMPARE(o.onaylar, ayniKimlik ? 1 : 2);
        const AlinanIstek ikinci = o.gonderimler().back();
        QCOMPARE(ikinci.baslik("X-Istek-Kimligi") == ilk.toUtf8(), ayniKimlik);
        if (ayniKimlik)
            QCOMPARE(ikinci.govde, ilkGovde);
    }

    // A send whose answer was lost is taken up by the next window for the same product (the
    // program closed meanwhile): read-only, "Yeniden dene", the stored body under the stored id.
    void acikGonderimDevralinir() {
        Ortam o;
        o.sunucu.yanitla("POST", kGonder, Yanit::dusur());
        QString kimlik;
        QByteArray govde;
        {
            // The inner block destroys this window while Ortam, and with it the data folder, lives
            // on. That is what imitates closing the program with a send still open.
            auto w = o.pencere();
            QVERIFY(bekle(w->gonder()));
            QVERIFY(w->tekrarKipi());
            kimlik = w->istekKimligi();
            govde = o.gonderimler().back().govde;
        }
        // Another product's window knows nothing of it.
        {
            // pencere() always opens product 42, so the window for product 43 is built by hand,
            // with the same platform code so that the product is what differs.
            SsyDepoUrunu u;
            u.id = 43;
            SsyPazaryeri p;
            p.ad = QStringLiteral("Trendyol");
            SsyGonderPenceresi baska(o.auth.kapsayici, u, p, QStringLiteral("ty"));
            QVERIFY(!baska.tekrarKipi());
        }
        // The preparation now gives another price: the stored body still goes as it was.
        Json h = hazirlik(o.resim("a"), o.resim("b"));
        // The price moves from 240 to 310. If the new window built its body from the form instead
        // of the stored one, the body comparison at the end would fail.
        h["urun"]["fiyat"] = 310;
        o.hazirlikYanitla(h);
        auto w = o.pencere();
        QVERIFY(w->tekrarKipi());
        QCOMPARE(w->istekKimligi(), kimlik);
        QCOMPARE(w->birincilEtiket(), QStringLiteral("Yeniden dene"));
        QCOMPARE(int(w->durum()), int(Durum::belirsiz));
        // "tekrar" in the answer says the server had already handled this id. The window has to
        // count that as success and pass the flag on in SgSonuc.
        o.sunucu.jsonYanitla(
            "POST", kGonder, 200,
            Json{{"success", true}, {"data", {{"tekrar", true}, {"esleme", {{"var", true}}}}}});
        QSignalSpy bitti(w.get(), &SsyGonderPenceresi::bitti);
        QVERIFY(bekle(w->gonder()));
        QCOMPARE(o.onaylar, 1); // the first window's send only
        QCOMPARE(bitti.size(), 1);
        // The first front() is the first emission, the second its first argument.
        QVERIFY(bitti.front().front().value<SgSonuc>().tekrar);
        QCOMPARE(o.gonderimler().back().baslik("X-Istek-Kimligi"), kimlik.toUtf8());
        QCOMPARE(o.gonderimler().back().govde, govde);
        // Settled: a new window starts clean.
        auto yeni = o.pencere();
        QVERIFY(!yeni->tekrarKipi());
    }

    // The user saw the product on the marketplace: the open send is settled without going again.
    void kaydedildiSayilir() {
        Ortam o;
        // A 504 with a plain text body leaves the send open, which is the state kaydedildiSay() is
        // for.
        o.sunucu.yanitla("POST", kGonder, 504, QByteArray("gateway"));
        {
            auto w = o.pencere();
            QVERIFY(bekle(w->gonder()));
            QVERIFY(w->tekrarKipi());
            QSignalSpy bitti(w.get(), &SsyGonderPenceresi::bitti);
            // Ends like a successful send, with bitti emitted once, but with no new request: the
            // count of sends at the end is still 1.
            QVERIFY(bekle(w->kaydedildiSay()));
            QCOMPARE(bitti.size(), 1);
        }
        auto w = o.pencere();
        QVERIFY(!w->tekrarKipi());
        QCOMPARE(o.gonderimler().size(), 1);
    }

    // A 422 that carries kategori_secimi is a question and not a refusal: the window goes to
    // kategoriGerekli, searches for the suggested category and prepares again once one is picked.
    void kategoriIstegi() {
        Ortam o;
        o.sunucu.jsonYanitla("GET", kHazirla, 422,
                             Json::parse(R"({"success": false, "message": "Kategori seçin.",
              "data": {"kategori_secimi": true, "zelpa_neden": "kopuk",
                       "kategori_onerisi": {"mp_kat_id": "77", "mp_kat_yol": "Çanta > Sırt Çantası"}}})"));
        // Scripted before the window exists, since the search goes out by itself as soon as the
        // category request arrives.
        o.sunucu.jsonYanitla(
            "GET", kApi + QStringLiteral("/eticaret/ssy/gonder/kategori-ara"), 200,
            Json{{"success", true},
                 {"data", {{"sonuclar", Json::array({Json{{"id", "77"}, {"path", "Sırt Çantası"}}})}}}});
        SsyDepoUrunu u;
        u.id = 42;
        SsyPazaryeri p;
        p.ad = QStringLiteral("Trendyol");
        // Built directly, because pencere() waits for a preparation and this 422 brings no product
        // data.
        SsyGonderPenceresi w(o.auth.kapsayici, u, p, QStringLiteral("ty"));
        QTRY_COMPARE(int(w.durum()), int(Durum::kategoriGerekli));
        QCOMPARE(w.birincilEtiket(), QStringLiteral("Kapat"));
        // The suggestion's last piece is searched at once, without the wait.
        QCOMPARE(w.alanMetni(QStringLiteral("kategoriAra")), QStringLiteral("Sırt Çantası"));
        QTRY_COMPARE(w.kategoriSonuclari().size(), 1);
        // The query holds a space and Turkish letters, so it is compared fully decoded. sonIstek()
        // works here because the search is the latest request at this point.
        QCOMPARE(o.sunucu.sonIstek().sorgu.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded),
                 QStringLiteral("Sırt Çantası"));
        // A pick prepares again for that category.
        o.hazirlikYanitla(hazirlik(o.resim("a"), o.resim("b")));
        // The good preparation must be in place before this call, because kategoriSec() asks for
        // it again, this time with kat_id=77, the id of the picked result.
        QVERIFY(bekle(w.kategoriSec(w.kategoriSonuclari().front())));
        QCOMPARE(int(w.durum()), int(Durum::form));
        const AlinanIstek son = o.sunucu.istekler("GET", kHazirla).back();
        QCOMPARE(son.sorgu.queryItemValue(QStringLiteral("kat_id")), QStringLiteral("77"));
        // A short piece, or a field with text, searches nothing.
        w.yaz(QStringLiteral("kategoriAra"), QStringLiteral("k"));
        QVERIFY(w.kategoriZamanlayici()->isActive());
        QCOMPARE(w.kategoriZamanlayici()->interval(), 300);
    }

    // Each row is the server's answer to a search for "acme", starting with b1 selected. A lone
    // option is taken whatever its name; among several, only one whose name matches is taken.
    void markaArama_data() {
        QTest::addColumn<QByteArray>("secenekler");
        QTest::addColumn<QString>("secilen");
        // The underscore is needed: "not" is an operator word in C++ and cannot name a variable.
        QTest::addColumn<QString>("not_");
        QTest::newRow("tek seçenek") << QByteArray(R"([{"id":"9","name":"Başka"}])") << "9"
                                     << "1 marka bulundu — eşleşen seçildi.";
        // "ACME" matches the typed "acme", so id 9 is chosen although Xyz comes first in the list.
        QTest::newRow("harf büyüklüğü")
            << QByteArray(R"([{"id":"8","name":"Xyz"},{"id":"9","name":"ACME"}])") << "9"
            << "2 marka bulundu — eşleşen seçildi.";
        QTest::newRow("eşleşmeyen") << QByteArray(R"([{"id":"8","name":"Xyz"},{"id":"9","name":"Abc"}])")
                                    << ""
                                    << "2 marka bulundu; listeden seçin.";
        QTest::newRow("yok, önceki silinir") << QByteArray("[]") << ""
                                             << "Trendyol'da bu adla marka bulunamadı.";
    }
    void markaArama() {
        QFETCH(QByteArray, secenekler);
        QFETCH(QString, secilen);
        QFETCH(QString, not_);
        Ortam o;
        o.sunucu.jsonYanitla("GET", kApi + QStringLiteral("/eticaret/ssy/gonder/marka-ara"), 200,
                             Json{{"success", true}, {"data", {{"secenekler", Json::parse(secenekler)}}}});
        auto w = o.pencere();
        QCOMPARE(w->secilenMarka(), QStringLiteral("b1"));
        // One letter does not start the timer; the longer word below does, with a wait of 400 ms.
        w->yaz(QStringLiteral("markaAra"), QStringLiteral("a"));
        QVERIFY(!w->markaZamanlayici()->isActive());
        w->yaz(QStringLiteral("markaAra"), QStringLiteral("acme"));
        QVERIFY(w->markaZamanlayici()->isActive());
        QCOMPARE(w->markaZamanlayici()->interval(), 400);
        // The timer is stopped and the search run by hand. Left running, it could fire while
        // bekle() turns the event loop and send a second search.
        w->markaZamanlayici()->stop();
        QVERIFY(bekle(w->markaBul()));
        QCOMPARE(w->secilenMarka(), secilen);
        QVERIFY2(w->markaNotu().startsWith(not_), qPrintable(w->markaNotu()));
    }

    // The checks before a send, in their order; nothing goes out while one fails.
    void denetimler() {
        Ortam o;
        Json h = hazirlik(o.resim("a"), o.resim("b"));
        // "Mavi" is not taken as a default, so the attribute stays unset even though it is the
        // only value.
        h["mandatory"][0]["values"] = Json::array({Json{{"id", "1"}, {"value", "Mavi"}}}); // no default
        h["urun"]["kdv_oran"] = 0;
        h["komisyon_oran"] = 0;
        o.hazirlikYanitla(h);
        auto w = o.pencere(QStringLiteral("pazarama"));
        // The preparation gave a rate of 0 and the field still shows 15: a zero commission is
        // replaced by the default.
        QCOMPARE(w->alanMetni(QStringLiteral("komisyon")), QStringLiteral("15"));
        // Both images start selected and each call toggles one, so none is left. With the
        // attribute unset as well, two checks would fail, and the message that appears shows that
        // attributes are checked first.
        w->gorselDegistir(o.resim("a"));
        w->gorselDegistir(o.resim("b"));
        QVERIFY(bekle(w->gonder()));
        QCOMPARE(w->sonucSatiri(),
                 QStringLiteral("Kırmızı ile işaretli zorunlu özellikleri seçin/doldurun."));
        QVERIFY(w->eksikOzellikler().contains(QStringLiteral("r")));
        w->ozellikKoy(QStringLiteral("r"), QStringLiteral("1"));
        // Setting the value clears the mark at once, without another press of the button.
        QVERIFY(w->eksikOzellikler().isEmpty());
        QVERIFY(bekle(w->gonder()));
        QCOMPARE(w->sonucSatiri(), QStringLiteral("En az bir görsel seçmelisiniz."));
        // Each step mends the last failure before making the next one, so every message has a
        // single cause.
        w->gorselDegistir(o.resim("b"));
        w->yaz(QStringLiteral("satis"), QStringLiteral("0"));
        QVERIFY(bekle(w->gonder()));
        QCOMPARE(w->sonucSatiri(), QStringLiteral("Geçerli bir satış fiyatı girin."));
        w->yaz(QStringLiteral("satis"), QStringLiteral("240"));
        w->markaSec(QString());
        QVERIFY(bekle(w->gonder()));
        QCOMPARE(w->sonucSatiri(), QStringLiteral("Pazarama markası seçmelisiniz."));
        // None of the four presses got as far as the confirmation: the checks run before the user
        // is asked.
        QCOMPARE(o.onaylar, 0);
        QVERIFY(o.gonderimler().isEmpty());

        // The preview counts 20 % VAT for a rate of 0; "Min. fiyatı uygula" rounds up.
        w->yaz(QStringLiteral("kargo"), QStringLiteral("30"));
        const SgKar k = w->kar();
        // The figures work out as 240 / 1.2 = 200 without VAT, less the cost 120 / 1.2 = 100, less
        // 15 % of 200 = 30, less shipping 30, which leaves 40.
        QCOMPARE(k.netKar, 40.0);
        w->minFiyatiUygula();
        // The price at which nothing is left: 0.85 × price / 1.2 must cover 100 + 30, so price =
        // 156 / 0.85 = 183.529…, and 183,53 is the first whole kuruş that covers it.
        QCOMPARE(w->alanMetni(QStringLiteral("satis")), QStringLiteral("183,53"));
        // The input itself is checked as well as the stored text, so the user sees the price that
        // will be sent.
        QCOMPARE(w->girdi(QStringLiteral("satis"))->metin(), QStringLiteral("183,53"));
    }

    // Emptied fields send their defaults; the selected images in their order.
    void govdeVarsayilanlari() {
        Ortam o;
        auto w = o.pencere(QStringLiteral("hb"));
        w->yaz(QStringLiteral("garanti"), QString());
        w->gorselDegistir(o.resim("a"));
        const auto g = w->govde();
        // Looks a key up in the body's list of pairs. A missing key gives "<yok>", so it cannot be
        // mistaken for a field sent empty.
        auto deger = [&g](const char *k) {
            for (const auto &[a, v] : g)
                if (a == QLatin1String(k))
                    return v;
            return QStringLiteral("<yok>");
        };
        QCOMPARE(deger("garanti"), QStringLiteral("24"));
        // On this platform the brand goes as its name, not as the selected id b1.
        QCOMPARE(deger("marka"), QStringLiteral("Tarvix"));
        // The images travel as one JSON array in text form. "a" was toggled off above, so only "b"
        // remains.
        QCOMPARE(deger("images"), QStringLiteral("[\"%1\"]").arg(o.resim("b")));
        QCOMPARE(deger("kat_id"), QStringLiteral("12"));
    }

    // The channel's typed numbers go as the kit's reader reads them, each field with its line;
    // one that does not read stops the send with its caption and the reader's sentence.
    void kanalSayilari_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QString>("gonderilen"); // the body's value; empty: refused
        QTest::addColumn<QString>("hata");
        QTest::newRow("desi 2,5") << "ty"
                                  << "desi"
                                  << "2,5"
                                  << "2.5"
                                  << "";
        // One digit after the point makes it a decimal point. In the next row three digits follow,
        // and the same sign groups thousands: "1.000" is sent as "1000".
        QTest::newRow("desi 1.5 with the point") << "pttavm"
                                                 << "desi"
                                                 << "1.5"
                                                 << "1.5"
                                                 << "";
        QTest::newRow("a weight of a thousand") << "hb"
                                                << "kg"
                                                << "1.000"
                                                << "1000"
                                                << "";
        QTest::newRow("days whole") << "trendruum"
                                    << "termin"
                                    << " 5 "
                                    << "5"
                                    << "";
        QTest::newRow("desi two commas") << "ty"
                                         << "desi"
                                         << "1,2,3"
                                         << ""
                                         << "Desi: “1,2,3” okunamadı";
        // Unlike "1,2,3" this does read as a number; it is refused because the field takes whole
        // months, and the sentence says so instead of "okunamadı".
        QTest::newRow("half a month") << "hb"
                                      << "garanti"
                                      << "1,5"
                                      << ""
                                      << "Garanti (ay): “1,5” kabul edilmez: küsurat yazılamaz";
    }
    void kanalSayilari() {
        QFETCH(QString, platform);
        QFETCH(QString, alan);
        QFETCH(QString, yazilan);
        QFETCH(QString, gonderilen);
        QFETCH(QString, hata);
        Ortam o;
        auto w = o.pencere(platform);
        QVERIFY(w->hazirlik());
        w->yaz(alan, yazilan);
        // Finds the reading lines at any depth inside the window. One of them must show the typed
        // text, without the spaces around it, whether or not the number is accepted.
        const QList<DpxSayiSatiri *> satirlar = w->findChildren<DpxSayiSatiri *>();
        QVERIFY(std::any_of(satirlar.cbegin(), satirlar.cend(),
                            [&](DpxSayiSatiri *s) { return s->okuma().metin == yazilan.trimmed(); }));
        // Accepted values are checked in the built body, with no send; the rest of the test is for
        // the refused ones.
        if (!gonderilen.isEmpty()) {
            const auto g = w->govde();
            const auto it =
                std::find_if(g.cbegin(), g.cend(), [&](const auto &p) { return p.first == alan; });
            QVERIFY(it != g.cend());
            QCOMPARE(it->second, gonderilen);
            return;
        }
        // With the mandatory attribute set outright, the number is what stops the send.
        w->ozellikKoy(QStringLiteral("r"), QStringLiteral("1"));
        QVERIFY(bekle(w->gonder()));
        QVERIFY2(w->sonucSatiri().startsWith(hata), qPrintable(w->sonucSatiri()));
        QCOMPARE(o.onaylar, 0);
        QVERIFY(o.gonderimler().isEmpty());
    }
};

} // namespace tst_ssy_gonder_penceresi

#include "tests/destek/test_kaydi.h"
// The class with Q_OBJECT sits in this .cpp, so moc's output is included right below; without it
// the class would have no meta-object code and the program would not link.
QTEST_MAIN(tst_ssy_gonder_penceresi::TstSsyGonderPenceresi)
#include "tst_ssy_gonder_penceresi.moc"

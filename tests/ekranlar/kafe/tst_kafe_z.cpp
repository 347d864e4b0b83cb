/*
 * Checks the cafe's period close from its small helpers up to its window. The first tests call the
 * difference, counting and layout parts alone; the later ones run the close flow against a demo
 * server whose replies can be lost, delayed or refused on request. The flow keeps a pending
 * request in a folder, and a new flow over the same folder takes it up again. A test therefore
 * calls kur() first, sets up the fault before the close is sent, and in the end compares the
 * server's number of closings with the number taken at the start.
 */
#include "app/ekranlar/kafe/kafe_istemci.h"
#include "app/ekranlar/kafe/kafe_z_akisi.h"
#include "app/ekranlar/kafe/kafe_z_parcalari.h"
#include "app/ekranlar/kafe/kafe_z_penceresi.h"
#include "app/ekranlar/kafe/kit/kf_alanlar.h"
#include "app/ekranlar/kasa/cekirdek/kasa_dosya_depo.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/cekirdek/ks_sayi_oku.h"
#include "app/ekranlar/kafe/kit/kf_metin.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/tiklama.h"
#include "tests/destek/yakalanan_hata.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kafe_z {

namespace {

// The stand-in's cafe as the cafe manager (32) sees it, with this computer's private folder in a
// temporary one and the close's flow made by hand, so a test can drop it as a killed program would.
struct Ortam {
    // Declared first and so destroyed last: the store and the flow work in this folder until they
    // are gone.
    QTemporaryDir klasor;
    // At noon: the register's open period runs from the last closing, a quarter to midnight, and
    // just after midnight it rightly holds no sale.
    DemoOturumu oturum{DemoOturumu::ogleAyarlari()};
    // The order of these pointers is the order of dependence: the flow is built over kafe and
    // depo, and as the last member it is destroyed before them.
    std::unique_ptr<KafeIstemci> kafe;
    std::unique_ptr<KafeZIstemci> istemci;
    std::unique_ptr<KasaDosyaDepo> depo;
    std::unique_ptr<KafeZAkisiKaynagi> akislar;

    // Must succeed before anything else is used: on a failed login the pointers below stay null.
    bool kur() {
        if (!oturum.kur(32))
            return false;
        kafe = std::make_unique<KafeIstemci>(*oturum.auth->client);
        istemci = std::make_unique<KafeZIstemci>(*kafe);
        depo = std::make_unique<KasaDosyaDepo>(klasor.path());
        yenidenBaslat();
        return true;
    }
    // The program starts again: a new flow over the same folder.
    void yenidenBaslat() {
        // The old flow must be gone before the new one reads the folder. A plain assignment would
        // build the new one first, and for a moment two flows would share the same file.
        akislar.reset();
        akislar = std::make_unique<KafeZAkisiKaynagi>(*kafe, *depo, KafeOturum{1, 32});
        // The waits the flow asks for end at once, so its repeats cost the tests no real time.
        akislar->akis().beklemeAyarla([](std::chrono::milliseconds) -> QCoro::Task<> { co_return; });
        // The pending file is read asynchronously; before that is done the flow's stage says
        // nothing about what is on disk.
        QVERIFY(QTest::qWaitFor([this] { return akislar->diskOkundu(); }, 5000));
    }
    // Sets a fault on the demo server: "yol_oneki" limits it to paths with that beginning and
    // "kalan" is the number of requests it hits. No answer within 5 seconds counts as a failure,
    // like any status but 200.
    bool ariza(Json govde) {
        HttpIstek istek{.yontem = QByteArrayLiteral("POST"),
                        .yol = oturum.sunucu.adres().toString() + QStringLiteral("/_demo/ayar"),
                        .govde = std::move(govde)};
        const std::optional<HttpYanit> y = sinirliBekle(oturum.auth->client->gonder(std::move(istek)), 5000);
        return y && y->durum == 200;
    }
    qint64 kapanisSayisi() { return bekle(istemci->kapanislar(1)).toplam; }
    // The file name is built from the same pair, 1 and 32, that the flow was given; with another
    // pair this would look at another file.
    Json bekleyenDosya() { return bekle(depo->oku(KafeZAkisiKaynagi::dosyaAdi(1, 32))); }
};

QCoro::Task<bool> evet() {
    co_return true;
}

} // namespace

class TstKafeZ : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // ---- Count and difference ----
    void farkKutusu_data() {
        QTest::addColumn<QString>("sayilan");
        QTest::addColumn<double>("beklenen");
        QTest::addColumn<QString>("baslik");
        QTest::newRow("sayim yok") << QString() << 100.0 << QStringLiteral("FARK");
        // The difference is rounded before its sign is judged: 100 - 100.004 is -0.004 and becomes
        // 0, so no difference is shown, while 0.01 either way already names a surplus or a
        // shortage.
        QTest::newRow("100 / 100.004") << QStringLiteral("100") << 100.004 << QStringLiteral("FARK YOK");
        QTest::newRow("100,01 / 100")
            << QStringLiteral("100,01") << 100.0 << QStringLiteral("KASA FAZLASI (TAHMİNİ)");
        QTest::newRow("99,99 / 100") << QStringLiteral("99,99") << 100.0
                                     << QStringLiteral("KASA AÇIĞI (TAHMİNİ)");
    }
    void farkKutusu() {
        QFETCH(QString, sayilan);
        QFETCH(double, beklenen);
        QFETCH(QString, baslik);
        const std::optional<double> s = ksSayiOku(sayilan);
        // An empty field must stay "no count". Read as 0 it would show the whole expected 100 as
        // missing.
        const std::optional<double> fark = s ? std::optional<double>(ksYuvarla(*s - beklenen)) : std::nullopt;
        QCOMPARE(kafeFarkKutusuGorunumu(fark).baslik, baslik);
    }

    void sonucFarki_data() {
        QTest::addColumn<double>("fark");
        QTest::addColumn<QString>("etiket");
        QTest::addColumn<bool>("kirmizi");
        QTest::newRow("-0.004") << -0.004 << QStringLiteral("Fark") << false;
        // The label and the colour change at different points: -0.006 is already called a shortage
        // but is not red yet, and -0.01 is both. A difference of 0.004 gets neither.
        QTest::newRow("-0.006") << -0.006 << QStringLiteral("Fark (kasa açığı)") << false;
        QTest::newRow("-0.01") << -0.01 << QStringLiteral("Fark (kasa açığı)") << true;
        QTest::newRow("0.007") << 0.007 << QStringLiteral("Fark (kasa fazlası)") << false;
    }
    void sonucFarki() {
        QFETCH(double, fark);
        QFETCH(QString, etiket);
        QFETCH(bool, kirmizi);
        QCOMPARE(kafeSonucFarkEtiketi(fark), etiket);
        QCOMPARE(kafeSonucFarkKirmizi(fark), kirmizi);
    }

    void sayimToplami() {
        // The keys are in kuruş: 2 × 200 ₺ and 3 × 25 kr make 400.75. The count of -4 adds
        // nothing; taken as it is, it would pull the total down by 0.40.
        QCOMPARE(kafeSayimToplami({{20000, 2}, {25, 3}, {10, -4}}), 400.75);
        QCOMPARE(kafeSayimToplami({{20000, 1}, {25, 3}}), 200.75);
        QCOMPARE(kafeKupurEtiketi(10), QStringLiteral("10 kr"));
        QCOMPARE(kafeKupurEtiketi(500), QStringLiteral("5 ₺"));
        QCOMPARE(kafeKupurEtiketi(20000), QStringLiteral("200 ₺"));
        // The word carries the sign, so the amount after it is written as positive.
        QCOMPARE(kafeFarkMetni(-12.5), QStringLiteral("Açık ") + kfPara(12.5));
        QCOMPARE(kafeFarkMetni(-0.004), QStringLiteral("Fark yok"));
    }

    // The counter reports what is typed and what its buttons write, within 0 … 99999.
    void banknotSayimi() {
        QList<std::pair<int, int>> bildirilen;
        // One count starts at the upper limit and one at 1, so a single click on each button
        // reaches the edge. The callback writes into the same map, which is handed back to the
        // widget further down.
        QMap<int, int> sayimlar{{20000, 99999}, {50, 1}};
        KafeBanknotSayimi s(sayimlar, [&](int k, int n) {
            bildirilen << std::pair{k, n};
            sayimlar[k] = n;
        });
        QLineEdit *on = s.alan(1000);
        on->setFocus();
        QTest::keyClicks(on, QStringLiteral("007"));
        // The number is reported as 7 while the field keeps "007": rewriting the text during
        // typing would disturb whoever is typing.
        QCOMPARE(bildirilen.last(), (std::pair{1000, 7}));
        QCOMPARE(on->text(), QStringLiteral("007"));
        QVERIFY(tiklandi(s.findChild<QWidget *>(QStringLiteral("kafe-z-sayim-artir-20000")), Qt::LeftButton));
        // At the limit the button reports 99999 again and not 100000.
        QCOMPARE(bildirilen.last(), (std::pair{20000, 99999}));
        QVERIFY(tiklandi(s.findChild<QWidget *>(QStringLiteral("kafe-z-sayim-azalt-50")), Qt::LeftButton));
        QCOMPARE(bildirilen.last(), (std::pair{50, 0}));
        // A count of zero is shown as an empty field, not as "0".
        QCOMPARE(s.alan(50)->text(), QString());
        s.sayimlariAyarla(sayimlar);
        // With the count at 0 there is nothing left to take away, so the button is off.
        QVERIFY(!s.findChild<QWidget *>(QStringLiteral("kafe-z-sayim-azalt-50"))->isEnabled());
    }

    void genislikler_data() {
        QTest::addColumn<QString>("parca");
        QTest::addColumn<int>("genislik");
        QTest::addColumn<bool>("genis");
        // Each part is tried one pixel below its limit and exactly on it: the limit itself already
        // counts as wide.
        QTest::newRow("sayim 439") << QStringLiteral("sayim") << 439 << false;
        QTest::newRow("sayim 440") << QStringLiteral("sayim") << 440 << true;
        QTest::newRow("x 819") << QStringLiteral("x") << 819 << false;
        QTest::newRow("x 820") << QStringLiteral("x") << 820 << true;
        QTest::newRow("z 859") << QStringLiteral("z") << 859 << false;
        QTest::newRow("z 860") << QStringLiteral("z") << 860 << true;
    }
    void genislikler() {
        QFETCH(QString, parca);
        QFETCH(int, genislik);
        QFETCH(bool, genis);
        std::unique_ptr<QWidget> w;
        // The three classes name their question differently; this gives the check one form. The
        // lambdas hold plain pointers, which stay valid because w owns the widget.
        std::function<bool()> genisMi;
        if (parca == u"sayim") {
            auto *s = new KafeBanknotSayimi({}, {});
            w.reset(s);
            genisMi = [s] {
                return s->ikiSutun();
            };
        } else if (parca == u"x") {
            auto *x = new KafeXRaporu(KafeKasaOzeti{});
            w.reset(x);
            genisMi = [x] {
                return x->genis();
            };
        } else {
            // Here the limit of 860 is passed in by the test, while the other two parts bring
            // their own.
            auto *i = new kafe::IkiliDuzen(new QWidget, new QWidget, 860);
            w.reset(i);
            genisMi = [i] {
                return i->yanYana();
            };
        }
        w->resize(genislik, 600);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // Confirms that the widget really took the width asked for; otherwise the layout would be
        // judged at another size.
        QTRY_COMPARE(w->width(), genislik);
        QCOMPARE(genisMi(), genis);
    }

    // ---- The close on the stand-in ----

    // A close whose reply is lost twice stays unclear and on disk; the program stops and starts
    // again; the same request settles it, the record goes, and the period closed once.
    void yenidenBaslamadaBelirsizKapanis() {
        Ortam o;
        QVERIFY(o.kur());
        // Taken before the fault, since the demo data may already hold closings; only the growth
        // is checked later.
        const qint64 once = o.kapanisSayisi();
        QVERIFY(
            o.ariza(Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/kafe/kasa-oturumu/kapat"}, {"kalan", 2}}));
        const std::optional<KafeKapanisSonucu> ilk =
            bekle(o.akislar->kapat(250.5, QStringLiteral(" Akşam ")));
        QVERIFY(!ilk);
        QCOMPARE(o.akislar->akis().asama(), KafeAkisAsamasi::belirsiz);
        // Copied out, because the restart destroys the flow it comes from.
        const QString id = *o.akislar->akis().islemId();
        const Json dosya = o.bekleyenDosya();
        // The file holds what a repeat needs: the same request number, the counted cash and the
        // note, which is already trimmed.
        QCOMPARE(kfMetin(dosya, {"istek_id"}), id);
        QCOMPARE(dosya["sayilan_nakit"], Json(250.5));
        QCOMPARE(kfMetin(dosya, {"not"}), QStringLiteral("Akşam"));

        o.yenidenBaslat();
        QCOMPARE(o.akislar->akis().asama(), KafeAkisAsamasi::belirsiz);
        QCOMPARE(*o.akislar->akis().islemId(), id);
        // While the outcome is unknown no new close may begin, as it could close a second period.
        QVERIFY(!o.akislar->akis().yeniIslemeAcik());
        const std::optional<KafeKapanisSonucu> son = bekle(o.akislar->akis().tekrarDene());
        QVERIFY(son);
        // The server had carried out the first send and recognises the number, so it returns that
        // result marked as a repeat, with the 250.5 counted then.
        QVERIFY(son->tekrar);
        QCOMPARE(son->sayilanNakit, 250.5);
        QCOMPARE(o.bekleyenDosya(), Json::object());
        QCOMPARE(o.kapanisSayisi(), once + 1);
        // One more restart shows that nothing of the settled request comes back from the disk.
        o.yenidenBaslat();
        QCOMPARE(o.akislar->akis().asama(), KafeAkisAsamasi::bos);
    }

    // Periods closed under lost replies, 5xx after the write, delays and a refusal: each closes
    // once, none is lost, none doubled.
    void arizaDongusu() {
        Ortam o;
        QVERIFY(o.kur());
        const qint64 once = o.kapanisSayisi();
        const QList<Json> arizalar{
            Json{{"yaz_ve_dusur", true}, {"kalan", 1}}, Json{{"yaz_ve_hata", 503}, {"kalan", 1}},
            Json{{"gecikme_ms", 300}, {"kalan", 1}},    Json{{"yaz_ve_yarim_kes", true}, {"kalan", 1}},
            Json{{"hata_durumu", 500}, {"kalan", 1}},   Json{{"yaz_ve_dusur", true}, {"kalan", 3}},
        };
        QSet<QString> numaralar;
        // Each fault is copied, because the path is added to it and the list is const.
        for (Json a : arizalar) {
            a["yol_oneki"] = "/kafe/kasa-oturumu/kapat";
            QVERIFY(o.ariza(a));
            std::optional<KafeKapanisSonucu> s = bekle(o.akislar->kapat(100, {}));
            for (int deneme = 0; !s && deneme < 5; ++deneme) {
                // A refusal stored nothing: the cashier closes again, as a new request.
                if (o.akislar->akis().asama() == KafeAkisAsamasi::hata) {
                    // After a refusal the flow is reset and the close is sent anew. In the unclear
                    // case below the same request is repeated instead, since its first send may
                    // have closed the period.
                    o.akislar->akis().sifirla();
                    s = bekle(o.akislar->kapat(100, {}));
                    continue;
                }
                QCOMPARE(o.akislar->akis().asama(), KafeAkisAsamasi::belirsiz);
                s = bekle(o.akislar->akis().tekrarDene());
            }
            QVERIFY2(s, qPrintable(QString::fromStdString(a.dump())));
            // A number seen before would mean that an earlier closing was returned in place of
            // this period's own.
            QVERIFY(!numaralar.contains(s->zNo));
            numaralar.insert(s->zNo);
            o.akislar->akis().sifirla();
        }
        // One closing for each fault: fewer would mean a lost period, more a doubled one.
        QCOMPARE(o.kapanisSayisi(), once + arizalar.size());
        QCOMPARE(o.bekleyenDosya(), Json::object());
    }

    // ---- The window ----

    // No count opens no question; a close prints the period it closed, not the empty one the
    // silent reload brings, and the history is built anew.
    void pencereKapanisi() {
        Ortam o;
        QVERIFY(o.kur());
        int onaylar = 0;
        std::optional<KafeKasaOturumu> basilan;
        KafeZFisleri fisler;
        fisler.z = [&](const KafeKapanisSonucu &, const std::optional<KafeKasaOturumu> &oturum,
                       const QString &) {
            // Keeps the period handed to the receipt, so that it can be compared with the one on
            // screen before the close.
            basilan = oturum;
            return KasaFis{};
        };
        // The frame owns the window.
        auto *pp = new KafeZPenceresi(
            {.istemci = *o.istemci,
             .akislar = *o.akislar,
             .yetki = KafeYetki{.kasiyer = true, .yonetici = true},
             .onay =
                 [&onaylar](QWidget *, QString, QString, QStringList) {
                     ++onaylar;
                     return evet();
                 },
             .fisBas = [](QWidget *, KasaFis, QString) -> QCoro::Task<bool> { co_return true; },
             .fisler = fisler});
        KafeZPenceresi &p = *pp;
        std::unique_ptr<QWidget> c(p.cerceve());
        QTRY_VERIFY(p.ozet().has_value());
        // Saved now, because the reload after the close replaces the summary with that of the new,
        // empty period.
        const double ciro = p.ozet()->oturum.ciro;
        QVERIFY(ciro > 0);
        QVERIFY(bekle(p.kapat()));
        QCOMPARE(onaylar, 0);
        QCOMPARE(p.yerelHata(), QStringLiteral("Kasadaki nakdi sayıp girin."));
        p.sayimDegisti(20000, 3);
        // Three notes of 200 ₺ fill the total field, and entering them also clears the earlier
        // error.
        QCOMPARE(p.sayilanMetni(), QStringLiteral("600,00"));
        QVERIFY(p.yerelHata().isEmpty());
        QVERIFY(bekle(p.kapat()));
        QCOMPARE(onaylar, 1);
        QCOMPARE(o.akislar->akis().asama(), KafeAkisAsamasi::basarili);
        QCOMPARE(p.gecmisNesli(), 1);
        // Waits for the reload on purpose: only when the window already shows 0 does the print
        // below prove that the closed period was kept apart.
        QTRY_COMPARE(p.ozet()->oturum.ciro, 0.0);
        QVERIFY(bekle(p.zYazdir()));
        QVERIFY(basilan);
        QCOMPARE(basilan->ciro, ciro);
    }

    // A retry that settles an unclear close moves the period and the history on as well; while it
    // is sending the window does not close.
    void pencereTekrarDene() {
        Ortam o;
        QVERIFY(o.kur());
        QVERIFY(
            o.ariza(Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/kafe/kasa-oturumu/kapat"}, {"kalan", 2}}));
        // Both the send and its repeat lose their reply, so the request is already unclear when
        // the window is built.
        QVERIFY(!bekle(o.akislar->kapat(10, {})));
        auto *pp = new KafeZPenceresi({.istemci = *o.istemci, .akislar = *o.akislar});
        KafeZPenceresi &p = *pp;
        std::unique_ptr<QWidget> c(p.cerceve());
        QVERIFY(c->findChild<QWidget *>(QStringLiteral("kafe-z-belirsiz")));
        // In the unclear state the close button is not there at all; what remains is to try again.
        QVERIFY(!c->findChild<QWidget *>(QStringLiteral("kafe-z-kapat")));
        QTRY_VERIFY(p.ozet().has_value());
        // The delay of 300 ms keeps the retry under way long enough for the window to be closed in
        // the middle of it.
        QVERIFY(o.ariza(Json{{"gecikme_ms", 300}, {"yol_oneki", "/kafe/kasa-oturumu/kapat"}, {"kalan", 1}}));
        auto durum = std::make_shared<ayrinti::BeklemeDurumu<void>>();
        // Starts the retry without waiting for it. The shared state stays alive for whichever of
        // the two ends last, the task or the test.
        ayrinti::izle<void>(p.tekrarDene(), durum);
        QCOMPARE(o.akislar->akis().asama(), KafeAkisAsamasi::gonderiliyor);
        p.pencereyiKapat();
        // The request to close was ignored and the body is still there.
        QVERIFY(c->findChild<QWidget *>(QStringLiteral("kafe-z-penceresi-govde")));
        QTRY_VERIFY(durum->sonuc.has_value());
        QCOMPARE(o.akislar->akis().asama(), KafeAkisAsamasi::basarili);
        // The dropped first send had closed the period: the retry is told so.
        QVERIFY(o.akislar->akis().sonuc()->tekrar);
        QCOMPARE(p.gecmisNesli(), 1);
        QVERIFY(c->findChild<QWidget *>(QStringLiteral("kafe-z-sonuc")));
    }
};

} // namespace tst_kafe_z

#include "tests/destek/test_kaydi.h"
// Widgets are shown and clicked here, so a full application object is needed.
QTEST_MAIN(tst_kafe_z::TstKafeZ)
#include "tst_kafe_z.moc"

// The material-needs tab offscreen against the scripted server: the quantity as sent, the input
// error, the result blocks with the shortages in red, a failed calculation, an older answer that
// arrives after a newer one, and the web address of the tree view.
#include "app/core/tema.h"
#include "app/ekranlar/uretim/uretim_ihtiyac.h"
#include "app/ekranlar/uretim/uretim_istemci.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_tablo.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_uretim_ihtiyac {

namespace {

// The whole path as the server sees it. The client is given just the "/api/mobile" base, so this
// also checks how the two are joined.
const QString kYol = QStringLiteral("/api/mobile/uretim/ihtiyac");

// Declaration order matters: auth takes its address from sunucu, oturum is built on auth, and
// sekme comes last, so it is destroyed first, while the client and container it works with still
// exist.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    Kapsayici oturum{auth.kapsayici, nullptr};
    std::unique_ptr<UrIhtiyacSekmesi> sekme;

    // The client goes into the container before the tab is built from it, which is why sekme is a
    // pointer filled in here and not a plain member.
    Ortam() {
        oturum.koy(std::make_unique<UrIstemci>(*auth.client));
        sekme = std::make_unique<UrIhtiyacSekmesi>(oturum);
        sekme->resize(1100, 700);
        sekme->show();
    }
    // Id 7 is the kart_id that the query checks expect.
    void urun() {
        sekme->urunSec(UrKart{.id = 7, .ad = QStringLiteral("Ekmek"), .kod = QStringLiteral("EK")});
    }
    void miktar(const QString &m) {
        sekme->findChild<DpxGirdi *>(QStringLiteral("urIhtiyacMiktar"))->alan()->setText(m);
    }
    QLabel *hata() const { return sekme->findChild<QLabel *>(QStringLiteral("urIhtiyacHata")); }
    // Null until a result block has been built, so a test can wait on it. It is looked up afresh
    // at each call because a new calculation may replace the block.
    QWidget *sonuc() const { return sekme->findChild<QWidget *>(QStringLiteral("urIhtiyacSonuc")); }
};

// The available amount is text while the needed one is a number; the table test expects both to be
// read, as "1,5" and "4 kg".
Json hammadde(const char *ad, double eksik) {
    return Json{{"ad", ad},       {"kod", "K"}, {"gerekli", 4}, {"birim", "kg"}, {"kullanilabilir", "1.5"},
                {"eksik", eksik}, {"tutar", 10}};
}

// Titles and values come back in one flat list in child order: four boxes give eight strings,
// title before value, so a comparison also fixes the order of the boxes.
QStringList ozetMetinleri(QWidget *sonuc) {
    QStringList l;
    for (QLabel *e : sonuc->findChild<QWidget *>(QStringLiteral("urIhtiyacOzet"))->findChildren<QLabel *>())
        l << e->text();
    return l;
}

// Looks at the label's own style sheet. A red inherited from a parent or set through the palette
// would not be found.
bool kirmizi(QLabel *l) {
    return l->styleSheet().contains(Tema::stilRengi(Tema::Palet::kirmizi600));
}

} // namespace

class TstUretimIhtiyac : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void miktarlar_data() {
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QString>("giden"); // empty: the input error, nothing sent
        // What is typed uses the Turkish form and what is sent uses a dot: the comma in "1,5" is
        // the decimal sign.
        QTest::newRow("comma") << "1,5"
                               << "1.5";
        // The dot groups thousands and is dropped before the comma becomes a dot: "1.250,5" goes
        // out as 1250.5, not as 1.25.
        QTest::newRow("grouped") << "1.250,5"
                                 << "1250.5";
        QTest::newRow("empty") << "" << QString();
        QTest::newRow("zero") << "0" << QString();
        QTest::newRow("no number") << "abc" << QString();
    }
    void miktarlar() {
        QFETCH(QString, yazilan);
        QFETCH(QString, giden);
        Ortam o;
        // Scripted for the rejected inputs as well, although their rows expect that no request
        // arrives.
        o.sunucu.zarfYanitla("GET", kYol, 200, true, {}, Json{{"ok", true}, {"hammaddeler", Json::array()}});
        o.urun();
        o.miktar(yazilan);
        o.sekme->hesapla();
        if (giden.isEmpty()) {
            // A request would arrive through the event loop, so the count of zero means something
            // only after the loop has run for a while.
            QTest::qWait(100);
            QCOMPARE(o.sunucu.istekSayisi("GET", kYol), 0);
            QVERIFY(o.hata()->isVisibleTo(o.sekme.get()));
            // The one text covers a missing product and a bad quantity alike; here the product is
            // chosen and the quantity is at fault.
            QCOMPARE(o.hata()->text(), QStringLiteral("Ürün seçin ve sıfırdan büyük miktar girin."));
            return;
        }
        QTRY_COMPARE(o.sunucu.istekSayisi("GET", kYol), 1);
        const AlinanIstek i = o.sunucu.sonIstek();
        QCOMPARE(i.sorguDegeri(QStringLiteral("miktar")), giden);
        QCOMPARE(i.sorguDegeri(QStringLiteral("kart_id")), QStringLiteral("7"));
        // Nothing in this test touches the box, so "true" is its starting state.
        QCOMPARE(i.sorguDegeri(QStringLiteral("stok_dus")), QStringLiteral("true"));
    }

    // No product (never chosen, or given up with "Değiştir"), or the box off.
    void urunVeStokDusumu() {
        Ortam o;
        o.sunucu.zarfYanitla("GET", kYol, 200, true, {}, Json{{"ok", true}});
        o.sekme->hesapla();
        QVERIFY(o.hata()->isVisibleTo(o.sekme.get()));
        o.urun();
        o.sekme->findChild<DpxOnayKutusu *>(QStringLiteral("urStokDus"))->setDeger(false);
        // No quantity has been typed in this test, so the request below also shows that the field
        // starts with a value that is accepted.
        o.sekme->hesapla();
        // Exactly one request after two calls: the first, made without a product, sent nothing.
        QTRY_COMPARE(o.sunucu.istekSayisi("GET", kYol), 1);
        QCOMPARE(o.sunucu.sonIstek().sorguDegeri(QStringLiteral("stok_dus")), QStringLiteral("false"));
        // The calculation has to end first, so that the check below sees the final state of the
        // error label, shown earlier by the call without a product.
        QTRY_VERIFY(!o.sekme->mesgul());
        QVERIFY(!o.hata()->isVisibleTo(o.sekme.get()));
    }

    void sonuc() {
        Ortam o;
        // The cost has no "toplam" on purpose, and of the three materials just Maya has a shortage
        // above zero.
        o.sunucu.zarfYanitla(
            "GET", kYol, 200, true, {},
            Json{{"ok", true},
                 {"hammaddeler", Json::array({hammadde("Un", 0), hammadde("Maya", 2.5), hammadde("Tuz", 0)})},
                 {"maliyet", {{"birim", 3}, {"gider_birim", 0}}},
                 {"uyarilar", Json::array({"Fiyat eski"})},
                 {"yari_mamuller",
                  Json::array({{{"ad", "Hamur"}, {"uretilecek", 2}, {"birim", "kg"}, {"stoktan", 0.5}}})}});
        o.urun();
        o.sekme->hesapla();
        QTRY_VERIFY(o.sonuc());
        const QStringList ozet = ozetMetinleri(o.sonuc());
        // A missing total is shown as a dash, not as 0,00 ₺, while the unit cost of 3 gets two
        // decimals. The last box counts the materials that are short, 1 of 3, and does not add up
        // their amounts.
        QCOMPARE(ozet, (QStringList{QStringLiteral("TOPLAM MALIYET"), QStringLiteral("—"),
                                    QStringLiteral("BIRIM MALIYET"), QStringLiteral("3,00 ₺"),
                                    QStringLiteral("HAMMADDE"), QStringLiteral("3 kalem"),
                                    QStringLiteral("EKSIK"), QStringLiteral("1 kalem")}));
        // These are the values without their titles, in box order: index 2 is the material count,
        // index 3 the shortage count.
        const QList<QLabel *> degerler = o.sonuc()->findChildren<QLabel *>(QStringLiteral("urDegerMetni"));
        QVERIFY(kirmizi(degerler.at(3)));
        QVERIFY(!kirmizi(degerler.at(2)));
        auto *t = o.sonuc()->findChild<DpxTablo *>(QStringLiteral("urHammaddeler"));
        // Row 1 is Maya and column 3 the shortage. In row 0 the shortage is 0 and becomes a dash,
        // so that real shortages stand out; the needed amount carries its unit, the available one
        // does not.
        QCOMPARE(t->tabloModeli()->hucre(1, 3).metinHali(), QStringLiteral("2,5"));
        QCOMPARE(t->tabloModeli()->hucre(0, 3).metinHali(), QStringLiteral("—"));
        QCOMPARE(t->tabloModeli()->hucre(0, 2).metinHali(), QStringLiteral("1,5"));
        QCOMPARE(t->tabloModeli()->hucre(0, 1).metinHali(), QStringLiteral("4 kg"));
        // The warning and the semi-finished product are looked for by text among the labels of the
        // whole block, so their place in it is left open.
        QStringList metinler;
        for (QLabel *l : o.sonuc()->findChildren<QLabel *>())
            metinler << l->text();
        QVERIFY(metinler.contains(QStringLiteral("⚠ Fiyat eski")));
        QVERIFY(metinler.contains(QStringLiteral("Hamur — üretilecek 2 kg (stoktan 0,5)")));
    }

    void basarisizHesap_data() {
        QTest::addColumn<QString>("hata");
        QTest::addColumn<QString>("gorunen");
        // The null string reaches the server's reply as "hata": "", so an empty text, not a
        // missing key, leads to the general message.
        QTest::newRow("no text") << QString() << "Hesap yapılamadı.";
        QTest::newRow("server text") << "Döngü var"
                                     << "Döngü var";
    }
    void basarisizHesap() {
        QFETCH(QString, hata);
        QFETCH(QString, gorunen);
        Ortam o;
        // The envelope reports success with status 200; the failure is in the data, in "ok":
        // false. The tab must therefore read the data and cannot rely on the client raising an
        // error.
        o.sunucu.zarfYanitla("GET", kYol, 200, true, {}, Json{{"ok", false}, {"hata", hata.toStdString()}});
        o.urun();
        o.sekme->hesapla();
        QTRY_VERIFY(o.sonuc());
        QList<QLabel *> l = o.sonuc()->findChildren<QLabel *>();
        // The message is the sole label: no summary title or material line may remain beside it.
        QCOMPARE(l.size(), 1);
        QCOMPARE(l.first()->text(), gorunen);
        QVERIFY(!o.sonuc()->findChild<QWidget *>(QStringLiteral("urIhtiyacOzet")));
    }

    // Enter while a calculation runs starts another; the older answer, arriving last, is dropped
    // and the button stays busy until the newer one has ended.
    void eskiCevapYeniyiEzmez() {
        Ortam o;
        Yanit yavas = Yanit::zarf(200, true, {}, Json{{"ok", false}, {"hata", "eski"}});
        // The second request leaves soon after the first, so its answer is due at about 250 ms,
        // well before the older one at 700 ms.
        yavas.gecikmeMs = 700;
        Yanit hizli = Yanit::zarf(200, true, {}, Json{{"ok", false}, {"hata", "yeni"}});
        hizli.gecikmeMs = 250;
        // The answers are handed out in the order the requests arrive, the slow one first.
        o.sunucu.yanitla("GET", kYol, QList<Yanit>{yavas, hizli});
        o.urun();
        auto *miktar = o.sekme->findChild<DpxGirdi *>(QStringLiteral("urIhtiyacMiktar"));
        auto *dugme = o.sekme->findChild<DpxDugme *>(QStringLiteral("urHesapla"));
        dugme->click();
        // The first request must have arrived before Enter is pressed, or the two could swap their
        // answers.
        QTRY_COMPARE(o.sunucu.istekSayisi("GET", kYol), 1);
        QCOMPARE(dugme->etiket(), QStringLiteral("Hesaplanıyor"));
        QVERIFY(!dugme->isEnabled());
        // The button is disabled by now, so the second start has to come from the quantity field.
        QTest::keyClick(miktar->alan(), Qt::Key_Return);
        QTRY_COMPARE(o.sunucu.istekSayisi("GET", kYol), 2);
        QTRY_VERIFY(o.sonuc());
        QCOMPARE(o.sonuc()->findChildren<QLabel *>().first()->text(), QStringLiteral("yeni"));
        // The older request is still open at this point; the busy state follows the newest
        // calculation, not the number of open requests.
        QVERIFY(!o.sekme->mesgul());
        QCOMPARE(dugme->etiket(), QStringLiteral("Hesapla"));
        // 800 ms is longer than the slow answer's whole delay, so that answer has had time to
        // arrive before the text is checked again.
        QTest::qWait(800);
        QCOMPARE(o.sonuc()->findChildren<QLabel *>().first()->text(), QStringLiteral("yeni"));
        QVERIFY(dugme->isEnabled());
    }

    void agacAdresi_data() {
        QTest::addColumn<QString>("miktar");
        QTest::addColumn<QString>("adres");
        // The quantity goes into the address as typed: the comma is encoded as %2C and not turned
        // into a dot as in the calculation request.
        QTest::newRow("plain") << "1,5"
                               << "/uretim/malzeme-ihtiyaci?kart_id=7&miktar=1%2C5";
        // Without encoding & and =, the typed text would add a second kart_id to the address.
        // Encoded, it stays inside miktar.
        QTest::newRow("ampersand") << "2&kart_id=9"
                                   << "/uretim/malzeme-ihtiyaci?kart_id=7&miktar=2%26kart_id%3D9";
        // A blank becomes %20, not a plus sign.
        QTest::newRow("blank") << "1 5"
                               << "/uretim/malzeme-ihtiyaci?kart_id=7&miktar=1%205";
    }
    void agacAdresi() {
        QFETCH(QString, miktar);
        QFETCH(QString, adres);
        // A static function of its two arguments, so neither a tab nor a server is needed.
        QCOMPARE(UrIhtiyacSekmesi::agacAdresi(7, miktar), adres);
    }
};

} // namespace tst_uretim_ihtiyac

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_uretim_ihtiyac::TstUretimIhtiyac)
#include "tst_uretim_ihtiyac.moc"

/*
 * Drives the calculator tools, their search panel and their number fields through real key events,
 * then compares the displayed texts. Tests without rates or settings build a tool alone or with a
 * null provider; the others go through a local scripted server, a signed-in client and the data
 * provider, so results arrive later and are awaited with QTRY macros. The tests share just
 * constants and small helpers; widgets are built anew in each one. Expected amounts are exact
 * Turkish-formatted strings, so a change in rounding, default rates or labels shows up here.
 */
#include "app/asistan/araclar/araclar_hesap.h"
#include "app/asistan/araclar/araclar_menusu.h"
#include "app/asistan/araclar/araclar_ortak.h"
#include "app/asistan/araclar/araclar_pencereleri.h"
#include "app/asistan/araclar/araclar_veri_saglayici.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_secici.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <nlohmann/json.hpp>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::araclar;
using namespace tarvix::test;

namespace tst_araclar_paneli {

namespace {

const QString kYol = QStringLiteral("/api/mobile/araclar/veri");

// The gaps matter to the tests: neither currency has an efektif_satis rate, and there is no n11
// entry. The flag ayar_var comes once as a boolean and once as the string "1", and hb carries zero
// rates that pazaryeriAyarlari expects not to reach the fields.
const Json kVeri = Json::parse(R"({
    "kurlar": [{"kod": "USD", "birim": 1, "doviz_satis": 40, "bulten_tarihi": "27.12.2026"},
               {"kod": "EUR", "birim": 1, "doviz_satis": 45}],
    "pazaryerleri": {"ty": {"ayar_var": true, "komisyon_oran": 21.5, "kargo_tutari": 64.9,
                            "gider_kdv_orani": 20, "stopaj_orani": 1},
                     "hb": {"ayar_var": "1", "komisyon_oran": 18, "kargo_tutari": 59.9, "gider_kdv_orani": 0,
                            "stopaj_orani": 0, "komisyon_tabani": "kdv_haric"}}})");

// Declaration order is construction order: the client needs the server's URL, and the provider
// needs the client. Reordering the members would use one before it exists.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    // The provider gets a fixed clock, so its notion of the current time does not depend on when
    // the test runs.
    AraclarVeriSaglayici veri{*auth.client, [] {
                                  return QDateTime(QDate(2026, 5, 4), QTime(10, 0));
                              }};

    Ortam() { sunucu.zarfYanitla("GET", kYol, 200, true, QString(), kVeri); }
};

// Types into a field as the user does: the text replaced, each key reported.
void yaz(AracSayi *alan, const QString &metin) {
    // Selecting all and pressing Backspace empties the field first, so an empty metin leaves it
    // empty. Each key is an edit of its own, and a tool that recalculates on edits passes through
    // every partial number: "150" is seen as "1", "15" and "150". Calling setText would not emit
    // textEdited.
    QLineEdit *e = alan->girdi()->alan();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, metin);
}

// Returns the value of the first row with this label. A missing label yields a text naming it, so
// the failed comparison shows which row was absent.
QString deger(const QList<QPair<QString, QString>> &satirlar, const QString &etiket) {
    for (const auto &s : satirlar)
        if (s.first == etiket)
            return s.second;
    return QStringLiteral("(yok: %1)").arg(etiket);
}

QStringList basliklar(const QList<AracTanim> &liste) {
    QStringList s;
    for (const AracTanim &t : liste)
        s << t.baslik;
    return s;
}

} // namespace

class TstAraclarPaneli : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this after each test function and data row. Deferred deletes are dispatched
    // explicitly, so widgets released with deleteLater do not live on into the next test.
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void arama_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QStringList>("beklenen");
        const QStringList hepsi = basliklar(araclar::araclar());
        // Surrounding spaces are ignored. Two of the three expected titles do not contain "KDV",
        // so the search must look at more than the title; the result keeps the order given here.
        QTest::newRow("KDV, boşluklu")
            << "  KDV "
            << QStringList{"Satış Fiyatı Hesapla", "KDV Hesaplayıcı", "Net Kazanç ↔ Teklif Fiyatı"};
        QTest::newRow("İSKONTO") << "İSKONTO" << QStringList{"İskonto Hesaplayıcı"};
        // A dotted i does not match the dotless ı of "Fiyatı", so the search must not fold the two
        // letters together.
        QTest::newRow("noktasız ı ayrı") << "fiyati" << QStringList{};
        QTest::newRow("kelime içinde") << "kaz" << QStringList{"Net Kazanç ↔ Teklif Fiyatı"};
        QTest::newRow("yalnız boşluk") << "   " << hepsi;
    }
    void arama() {
        QFETCH(QString, metin);
        QFETCH(QStringList, beklenen);
        QCOMPARE(basliklar(araclariSuz(metin)), beklenen);
    }

    void panel() {
        QWidget pencere;
        pencere.resize(1100, 700);
        auto *p = new AraclarPaneli(nullptr, QStringLiteral("tr"), &pencere, &pencere);
        pencere.show();
        QCOMPARE(p->gorunen().first(), QStringLiteral("PAZARYERİ: Satış Fiyatı Hesapla"));
        QCOMPARE(p->gorunen().at(1), QStringLiteral("FİNANS: Döviz Kur Çevirici"));
        QTest::keyClicks(p->arama()->alan(), QStringLiteral("fiyati"));
        QCOMPARE(p->gorunen(), QStringList{"Eşleşen araç yok."});
        // Enter with nothing matching opens nothing.
        QSignalSpy secildi(p, &AraclarPaneli::secildi);
        QTest::keyClick(p->arama()->alan(), Qt::Key_Return);
        QCOMPARE(secildi.count(), 0);
        QVERIFY(!DpxDiyalogKatmani::enUstteki(&pencere));
        // Without emptying the field, the next keys would be appended to "fiyati" and still match
        // nothing.
        p->arama()->alan()->clear();
        QTest::keyClicks(p->arama()->alan(), QStringLiteral("kdv hes"));
        QCOMPARE(p->gorunen(), QStringList{"FİNANS: KDV Hesaplayıcı"});
        // Enter opens the match that is left. The signal count is checked at once, while the
        // dialog may take a few event loop turns to appear.
        QTest::keyClick(p->arama()->alan(), Qt::Key_Return);
        QCOMPARE(secildi.count(), 1);
        QTRY_VERIFY(DpxDiyalogKatmani::enUstteki(&pencere));
        QVERIFY(DpxDiyalogKatmani::enUstteki(&pencere)->kutu()->findChild<KdvAraci *>());
        // Upper-casing follows the language: English turns i into I, whereas the Turkish panel
        // above shows PAZARYERİ.
        QCOMPARE(aracGrupBasligi(QStringLiteral("Pazaryeri"), QStringLiteral("en")),
                 QStringLiteral("PAZARYERI"));
    }

    // Each tool opens with its defaults; a reopened one starts afresh.
    void aracTazeAcilir() {
        QWidget pencere;
        pencere.resize(1100, 700);
        pencere.show();
        // The second round expects "0" again although the first one typed 120 and switched to
        // "haric"; neither may survive closing.
        for (int tur = 0; tur < 2; ++tur) {
            // The tool is picked by its position in the list, so reordering the list breaks this
            // test at the KdvAraci check below.
            auto gorev = aracAc(&pencere, araclar::araclar().at(2), nullptr);
            auto *kdv = DpxDiyalogKatmani::enUstteki(&pencere)->kutu()->findChild<KdvAraci *>();
            QVERIFY(kdv);
            QCOMPARE(kdv->tutar()->metin(), QStringLiteral("0"));
            QCOMPARE(kdv->degerler(), (QStringList{"0,00 ₺", "0,00 ₺", "0,00 ₺"}));
            yaz(kdv->tutar(), QStringLiteral("120"));
            // The values are net, KDV and total. With 20 % included, 120 / 1,20 = 100 and the KDV
            // is 20; with "haric", 120 is the net, so the KDV is 24 and the total 144.
            QCOMPARE(kdv->degerler(), (QStringList{"100,00 ₺", "20,00 ₺", "120,00 ₺"}));
            kdv->turSec(QStringLiteral("haric"));
            QCOMPARE(kdv->degerler(), (QStringList{"120,00 ₺", "24,00 ₺", "144,00 ₺"}));
            DpxDiyalogKatmani::enUstteki(&pencere)
                ->kutu()
                ->findChild<QAbstractButton *>(QStringLiteral("aracKapat"))
                ->click();
            // The task is waited for only after the close button was clicked, so the next round
            // starts once this dialog has finished.
            bekle(std::move(gorev), 2000);
        }
    }

    void sayiAlanlari() {
        AracSayi kit({.metin = QString()});
        AracSayi ham({.metin = QString(), .ham = true});
        QTest::keyClicks(kit.girdi()->alan(), QStringLiteral("-1a2"));
        QTest::keyClicks(ham.girdi()->alan(), QStringLiteral("-1e2"));
        // The kit field drops the letter and keeps the minus, which its line refuses in words.
        QCOMPARE(kit.metin(), QStringLiteral("-12"));
        QCOMPARE(kit.okunanSatir(), QStringLiteral("“-12” kabul edilmez: bu alana eksi değer yazılamaz."));
        QVERIFY(!kit.okunur());
        QCOMPARE(ham.metin(), QStringLiteral("-1e2"));
        // A separator shows what the text is read as; a refused text says why, in the field's line.
        yaz(&kit, QStringLiteral("1.234"));
        // One point followed by three digits is a thousands point, while the point in "12.5" below
        // is a decimal one. Plain "1234" has no separator to explain, so its line stays empty.
        QCOMPARE(kit.okunanSatir(), QStringLiteral("= 1.234,00 ₺"));
        QCOMPARE(kit.deger(), std::optional(1234.0));
        yaz(&kit, QStringLiteral("1.234,56"));
        QCOMPARE(kit.okunanSatir(), QStringLiteral("= 1.234,56 ₺"));
        yaz(&kit, QStringLiteral("12.5"));
        QCOMPARE(kit.okunanSatir(), QStringLiteral("= 12,50 ₺"));
        yaz(&kit, QStringLiteral("1234"));
        QCOMPARE(kit.okunanSatir(), QString());
        yaz(&kit, QStringLiteral("1,234,56"));
        QVERIFY2(kit.okunanSatir().startsWith(QStringLiteral("“1,234,56” okunamadı")),
                 qPrintable(kit.okunanSatir()));
        QVERIFY(!kit.okunur());
        QVERIFY(ham.okunanSatir().startsWith(QStringLiteral("“-1e2” okunamadı")));
        // Takes widths and returns each item's row. 4+3+2+3 makes 12 and stays in row 0; in the
        // second list 5+4+3 fills 12, so the next 3 starts row 1, where 3+9 makes 12 again.
        QCOMPARE(aracIzgaraSatirlari({4, 3, 2, 3}), (QList<int>{0, 0, 0, 0}));
        QCOMPARE(aracIzgaraSatirlari({5, 4, 3, 3, 9}), (QList<int>{0, 0, 0, 1, 1}));
        // An unclosed ** runs to the end of the text, and its tag is still closed.
        QCOMPARE(aracNotMetni(QStringLiteral("a **b** c **d")), QStringLiteral("a <b>b</b> c <b>d</b>"));
    }

    void pazaryeriHesabi() {
        MpFiyatAraci a(nullptr);
        // Starting values: all zero, a green %0,00.
        QCOMPARE(deger(a.dokum()->satirlar(), "NET KÂR"), QStringLiteral("0,00 ₺"));
        QCOMPARE(deger(a.dokum()->ozet(), "Kâr Marjı"), QStringLiteral("%0,00"));
        QCOMPARE(deger(a.dokum()->ozet(), "Min. Fiyat"), QStringLiteral("0,00 ₺"));
        yaz(a.alan("satis"), QStringLiteral("1200"));
        yaz(a.alan("maliyet"), QStringLiteral("600"));
        yaz(a.alan("kargo"), QStringLiteral("60"));
        // The sale of 1200 contains 200 KDV. Cost, cargo and the 240 commission contain 100, 10
        // and 40, which are deducted: 200 − 150 = 50.
        QCOMPARE(deger(a.dokum()->satirlar(), "Ödenecek KDV"), QStringLiteral("−50,00 ₺"));
        // 1200 − 600 − 60 − 240 commission − 50 KDV − 10 stopaj (1 % of the 1000 net price) = 240.
        // The margin is measured against the net price: 240 / 1000 = 24 %.
        QCOMPARE(deger(a.dokum()->satirlar(), "NET KÂR"), QStringLiteral("240,00 ₺"));
        QCOMPARE(deger(a.dokum()->satirlar(), "Komisyon (%20,00)"), QStringLiteral("−240,00 ₺"));
        QCOMPARE(deger(a.dokum()->ozet(), "Kâr Marjı"), QStringLiteral("%24,00"));
        a.minFiyat();
        // Of each net lira, 0,79 remains after 20 % commission and 1 % stopaj, and the net costs
        // are 550. 550 / 0,79 × 1,2 = 835,443, rounded up to the next kuruş so the price does not
        // fall below break-even.
        QCOMPARE(a.alan("satis")->metin(), QStringLiteral("835,45"));
        yaz(a.alan("satis"), QStringLiteral("1200"));
        yaz(a.alan("hedef"), QStringLiteral("25"));
        a.hedefBul();
        // The target margin comes off the same share: 550 / (0,79 − 0,25) × 1,2 = 1222,222, again
        // rounded up.
        QCOMPARE(a.alan("satis")->metin(), QStringLiteral("1222,23"));
        // A margin of 80 % exceeds the 79 % left after commission and stopaj, so no price can
        // reach it. The tool shows a warning, and dokum() is null until the next edit.
        yaz(a.alan("hedef"), QStringLiteral("80"));
        a.hedefBul();
        QVERIFY(a.uyari().startsWith(QStringLiteral("Bu komisyon oranıyla %80 marj")));
        QVERIFY(!a.dokum());
        // The next edit of a number field brings the breakdown back.
        yaz(a.alan("kargo"), QStringLiteral("61"));
        QVERIFY(a.uyari().isEmpty() && a.dokum());
        // An empty target asks for nothing.
        yaz(a.alan("hedef"), QString());
        a.hedefBul();
        QVERIFY(a.uyari().isEmpty());
        // A commission rate of 0 leaves the rate out of the label; a loss carries VAT over.
        yaz(a.alan("komisyon"), QStringLiteral("0"));
        yaz(a.alan("satis"), QStringLiteral("100"));
        yaz(a.alan("maliyet"), QStringLiteral("200"));
        yaz(a.alan("kargo"), QStringLiteral("0"));
        QCOMPARE(deger(a.dokum()->satirlar(), "Komisyon"), QStringLiteral("−0,00 ₺"));
        // The sale contains 16,67 KDV and the cost 33,33, so 16,67 is left over as a credit
        // instead of a payment.
        QCOMPARE(deger(a.dokum()->satirlar(), "Devreden KDV"), QStringLiteral("+16,67 ₺"));
        QVERIFY(a.dokum()->balon().contains(QStringLiteral("kaybedilmez")));
        // A typed 1.234,56 is 1234,56.
        yaz(a.alan("satis"), QStringLiteral("1.234,56"));
        QCOMPARE(deger(a.dokum()->satirlar(), "Satış (KDV dahil)"), QStringLiteral("1.234,56 ₺"));
    }

    // The choice of marketplace fills from the settings of the one chosen last.
    void pazaryeriAyarlari() {
        Ortam o;
        MpFiyatAraci a(&o.veri);
        yaz(a.alan("maliyet"), QStringLiteral("600"));
        // Both choices are made before the reply can be handled. The fields must end with hb's 18
        // and 59,90, not ty's 21,5 and 64,90.
        a.pazaryeriSec(QStringLiteral("ty"));
        a.pazaryeriSec(QStringLiteral("hb"));
        QTRY_VERIFY(!a.bilgi().isEmpty());
        QCOMPARE(a.alan("komisyon")->metin(), QStringLiteral("18,00"));
        QCOMPARE(a.alan("kargo")->metin(), QStringLiteral("59,90"));
        // hb gives 0 for this rate and for stopaj, yet 20,00 and 1,00 are expected: a zero in the
        // settings does not overwrite these two.
        QCOMPARE(a.alan("giderKdv")->metin(), QStringLiteral("20,00"));
        QCOMPARE(a.alan("stopaj")->metin(), QStringLiteral("1,00"));
        // The typed cost is left untouched, even in its format; filled fields show two decimals.
        QCOMPARE(a.alan("maliyet")->metin(), QStringLiteral("600"));
        QCOMPARE(a.komisyonTabani(), QStringLiteral("kdv_haric"));
        QCOMPARE(a.bilgi(),
                 QStringLiteral("Ayarlarınızdaki varsayılan değerler yüklendi. Komisyon oranı KDV hariçtir; "
                                "KDV'si eklenerek kesilir."));
        a.pazaryeriSec(QStringLiteral("n11"));
        QTRY_COMPARE(a.bilgi(), QStringLiteral("Bu pazaryeri için ayar bulunamadı, değerleri elle girin."));
        // Dropping the marketplace clears the note and returns the commission base to "dahil", but
        // the rate already filled in stays.
        a.pazaryeriSec(QStringLiteral("_"));
        QCOMPARE(a.bilgi(), QString());
        QCOMPARE(a.alan("komisyon")->metin(), QStringLiteral("18,00"));
        QCOMPARE(a.komisyonTabani(), QStringLiteral("dahil"));
        // All the choices above are served by a single request.
        QCOMPARE(o.sunucu.istekSayisi("GET", kYol), 1);
    }

    void netKazanc() {
        NetKazancAraci a;
        yaz(a.kalemTutari(0), QStringLiteral("1000"));
        // The typed amount is what should remain after a 15 % cut: 1000 / 0,85 = 1176,47. KDV is
        // 20 % of that price, 235,29, which gives 1411,76.
        QCOMPARE(a.tablo()->satirlar().first(),
                 (QStringList{"Kalem 1", "1.176,47 ₺", "235,29 ₺", "1.411,76 ₺"}));
        QCOMPARE(a.sonucDegerleri(), (QStringList{"1.000,00 ₺", "176,47 ₺", "1.411,76 ₺"}));
        // Cells are separated by tabs and rows by newlines, so a stray tab or newline in a cell
        // would shift the pasted table.
        QCOMPARE(a.kopyala(), QStringLiteral("Yapılan İş\tHizmet Fiyatı\tKDV (%20)\tToplam\n"
                                             "Kalem 1\t1.176,47 ₺\t235,29 ₺\t1.411,76 ₺\n"
                                             "GENEL TOPLAM\t1.176,47 ₺\t235,29 ₺\t1.411,76 ₺"));
        QVERIFY(a.kopyalandi());
        // A name a spreadsheet would run is copied as text; an edit clears "Kopyalandı".
        QTest::keyClicks(a.kalemAdi(0)->alan(), QStringLiteral("=HYPERLINK(\"x\")"));
        QVERIFY(!a.kopyalandi());
        QVERIFY(a.kopyaMetni().contains(QStringLiteral("\n'=HYPERLINK(\"x\")\t")));
        // The apostrophe is also added when a space precedes the @, and the inner tab becomes a
        // space so the name stays in one cell.
        QCOMPARE(nbKopyaHucresi(QStringLiteral(" @a\tb")), QStringLiteral("' @a b"));
        yaz(a.oranAlani("kdv"), QStringLiteral("8,5"));
        // A fractional rate is shown with two decimals, whereas the whole rate above reads "%20".
        QCOMPARE(a.tablo()->basliklar().at(2), QStringLiteral("KDV (%8,50)"));
        // Removing the only line leaves one empty line.
        a.sil(0);
        QCOMPARE(a.kalemSayisi(), 1);
        QCOMPARE(a.kalemTutari(0)->metin(), QString());
        a.ekle();
        a.ekle();
        QCOMPARE(a.kalemSayisi(), 3);
        a.belgeSec(QStringLiteral("smm"));
        QCOMPARE(a.tablo()->basliklar().mid(3), (QStringList{"Stopaj", "Ödenecek"}));
    }

    void iskonto() {
        IskontoAraci a;
        yaz(a.liste(), QStringLiteral("200"));
        yaz(a.oran(), QStringLiteral("15"));
        QCOMPARE(a.son()->metin(), QStringLiteral("170,00"));
        yaz(a.son(), QStringLiteral("150"));
        // Typing the final price reverses the calculation: (200 − 150) / 200 = 25 %. The rate then
        // stays in force, so the next list price of 400 gives 300.
        QCOMPARE(a.oran()->metin(), QStringLiteral("25,00"));
        QCOMPARE(a.degerler(), (QStringList{"50,00 ₺", "%25,00", "150,00 ₺"}));
        // A new list price works from the rate derived before.
        yaz(a.liste(), QStringLiteral("400"));
        QCOMPARE(a.son()->metin(), QStringLiteral("300,00"));
        // A discount of 150 % is refused with its range: the price stays, nothing is computed.
        // (Typed key by key, "15" on the way priced it at 340.)
        yaz(a.oran(), QStringLiteral("150"));
        QCOMPARE(a.son()->metin(), QStringLiteral("340,00"));
        QCOMPARE(a.degerler(), (QStringList{"—", "—", "—"}));
        QCOMPARE(a.oran()->okunanSatir(),
                 QStringLiteral("“150” kabul edilmez: %0 ile %100 arasında olmalı."));
        yaz(a.oran(), QStringLiteral("12,5"));
        QCOMPARE(a.son()->metin(), QStringLiteral("350,00"));
    }

    // The thousands point in every tool: "1.234" is a thousand and more; a text that does not read
    // stops the figures instead of being read as something else.
    void binlikNoktasi() {
        KdvAraci kdv;
        yaz(kdv.tutar(), QStringLiteral("1.234"));
        QCOMPARE(kdv.degerler(), (QStringList{"1.028,33 ₺", "205,67 ₺", "1.234,00 ₺"}));
        yaz(kdv.tutar(), QStringLiteral("1,234,56"));
        QCOMPARE(kdv.degerler(), (QStringList{"—", "—", "—"}));

        MpFiyatAraci mp(nullptr);
        yaz(mp.alan("satis"), QStringLiteral("1.200"));
        QCOMPARE(deger(mp.dokum()->satirlar(), "Satış (KDV dahil)"), QStringLiteral("1.200,00 ₺"));
        // The 23 digits read as a number but exceed the upper limit. The field's own line names
        // the limit, while the tool shows the general correction note instead of a breakdown.
        yaz(mp.alan("maliyet"), QStringLiteral("12345678901234567890123"));
        QVERIFY(!mp.dokum());
        QCOMPARE(mp.uyari(), aracDuzeltNotu());
        QVERIFY(mp.alan("maliyet")->okunanSatir().contains(QStringLiteral("999.999.999.999,99 ₺")));

        NetKazancAraci net;
        yaz(net.kalemTutari(0), QStringLiteral("2.000"));
        QCOMPARE(net.sonucDegerleri().first(), QStringLiteral("2.000,00 ₺"));
        // The text is still readable up to "2.000,5"; the second comma makes it unreadable, and
        // the earlier figures must not stay on screen.
        yaz(net.kalemTutari(0), QStringLiteral("2.000,5,0"));
        QCOMPARE(net.sonucDegerleri(), (QStringList{"—", "—", "—"}));
    }

    void doviz() {
        Ortam o;
        DovizAraci a(&o.veri);
        QCOMPARE(a.gorunen(), QStringList{"TCMB kurları yükleniyor…"});
        // The amount field does not exist until the rates have arrived, so tutar() must be awaited
        // before typing.
        QTRY_VERIFY(a.tutar());
        yaz(a.tutar(), QStringLiteral("2"));
        QCOMPARE(a.gorunen(), (QStringList{"2,00 USD", "80,0000 TRY", "1 USD = 40,0000 TRY"}));
        a.ters();
        // Swapping keeps the typed 2 and inverts the rate: 1 / 40 = 0,0250, times 2 is 0,0500.
        QCOMPARE(a.gorunen(), (QStringList{"2,00 TRY", "0,0500 USD", "1 TRY = 0,0250 USD"}));
        a.ters();
        QCOMPARE(a.kaynak(), QStringLiteral("USD"));
        QCOMPARE(a.hedef(), QStringLiteral("TRY"));
        a.hedefSec(QStringLiteral("TRY"));
        a.kaynakSec(QStringLiteral("TRY"));
        // TRY is not in the rate list, yet it converts to itself at exactly 1.
        QCOMPARE(a.gorunen().last(), QStringLiteral("1 TRY = 1,0000 TRY"));
        a.kaynakSec(QStringLiteral("EUR"));
        a.tipSec(QStringLiteral("efektif_satis"));
        // EUR has just a doviz_satis rate. The tool must say so rather than fall back to another
        // rate type.
        QCOMPARE(a.gorunen(), QStringList{"Seçilen kur tipi bu para birimi için TCMB bülteninde yok."});
    }

    void dovizKurYok() {
        Ortam o;
        // The failing reply has to be scripted before the tool is built, because Ortam has already
        // set up a successful one for the same path.
        o.sunucu.zarfYanitla("GET", kYol, 500, false, QStringLiteral("Hata"));
        // Must be registered before the message is logged. It also acts as a check, since Qt Test
        // fails the test if the expected message never comes.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^\\[araclar\\] veri okunamadı")));
        DovizAraci a(&o.veri);
        QTRY_COMPARE(
            a.gorunen(),
            QStringList{"TCMB kuru bulunamadı. **Stok > Döviz** ekranından kurları bir kez yenileyin."});
    }
};

} // namespace tst_araclar_paneli

#include "tests/destek/test_kaydi.h"
// Supplies main() with an application object and runs the slots. The .moc include after it is
// needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_araclar_paneli::TstAraclarPaneli)
#include "tst_araclar_paneli.moc"

// Issuing an invoice: the draft, preview and issue records; the form's number rule and checks;
// the screen against the scripted server (captions, checks, the preview that does not add up,
// the confirmation, the queued answer, the open outcomes and their retry under the same id); and
// a few hundred issues against the stand-in under every kind of fault, each retried by hand until
// certain, every draft one invoice on the server.
#include "app/ekranlar/fatura/fat_kes.h"
#include "app/ekranlar/fatura/fat_olustur_ekrani.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_etiket.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_sayi_satiri.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_tablo_modeli.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/ekranlar/fatura/fat_belirsiz_satirlari.h"

#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_fatura_kes {

namespace {

// Parses a literal for the record tests; malformed JSON would throw out of the test rather than
// come back as a null value, so a typo in a literal can't pass as a refused record.
Json oku(const char *metin) {
    return Json::parse(metin);
}

// The texts of the labels in the box on top of the window.
QStringList kutuMetinleri(QWidget *pencere) {
    // With no box open the list stays empty instead of failing, so callers can poll it with
    // QTRY_VERIFY until the expected title or message turns up.
    QStringList l;
    if (DpxDiyalogKatmani *k = DpxDiyalogKatmani::enUstteki(pencere))
        for (QLabel *e : k->kutu()->findChildren<QLabel *>())
            if (!e->text().isEmpty())
                l << e->text();
    // Empty texts are left out above, so a label that is present but not yet filled can't satisfy
    // a check.
    return l;
}

// Looks a child up by object name in the topmost box alone. Null means either that no box is open
// or that the box has no such child, so one call serves both as a condition to poll and, once that
// holds, as the pointer to use.
template <class T> T *kutuda(QWidget *pencere, const QString &ad) {
    DpxDiyalogKatmani *k = DpxDiyalogKatmani::enUstteki(pencere);
    return k ? k->kutu()->findChild<T *>(ad) : nullptr;
}

// Presses a button of the topmost box. The checks here return from this helper, not from the
// calling test: a missing button is recorded as a failure, yet the caller runs on to its next
// line.
void kutuDugmesi(QWidget *pencere, const QString &ad) {
    QAbstractButton *b = kutuda<QAbstractButton>(pencere, ad);
    QVERIFY2(b, qPrintable(ad));
    // QAbstractButton::click() does nothing on a disabled button, so without this check a locked
    // button would only show later, as a time-out somewhere else.
    QVERIFY(b->isEnabled());
    b->click();
}

// A preview answer whose one line is consistent: 1234.5 × 2 = 2469 before tax, 20% of that is
// 493.8, together 2962.8. The payable amount is the caller's, so 2962.8 gives a preview that adds
// up and 2962.86 one that is 0.06 off.
Json onizleme(double odenecek, const char *token = "tok-1") {
    return {{"tur", "e-Fatura"},
            {"tax_id", "4560012345"},
            {"title", "Ege Ambalaj"},
            {"invoice_date", "2026-12-19"},
            {"lines", Json::array({{{"name", "Koli"},
                                    {"qty", 1234.5},
                                    {"unit", "ADET"},
                                    {"unit_price", 2},
                                    {"vat_rate", 20},
                                    {"incl_total", 2962.8}}})},
            {"tax_excluded_amount", 2469},
            {"tax_amount", 493.8},
            {"payable_amount", odenecek},
            {"preview_token", token}};
}

// The issuing screen in a window of its own, over a session's container; kur makes it anew (a
// visit after a leave, or the program started again).
struct Ekran {
    // The window is the parent of the screen, so a screen still alive when this struct goes is
    // destroyed with it.
    QWidget pencere;
    FatOlusturEkrani *ekran = nullptr;

    Ekran() { pencere.resize(1400, 860); }
    // Replaces the screen while the session's container stays the same. The old screen is deleted
    // before the new one is built, so the two never exist side by side; on the first call the
    // pointer is null and the delete does nothing.
    void kur(Kapsayici &oturum) {
        delete ekran;
        ekran = new FatOlusturEkrani(oturum, &pencere);
        ekran->resize(1400, 860);
        // Set on each new screen, since the issue client is reached through it. The short limit
        // turns a held answer into an open outcome in under a second, well inside the 8 seconds
        // the slowest waits allow.
        ekran->kesIstemcisi().alimSuresiAyarla(std::chrono::milliseconds(700));
        ekran->show();
        pencere.show();
    }
    // Finds a field by object name, null when the form has none; the number at the end of names
    // such as fo-miktar-0 is the line's index.
    DpxGirdi *girdi(const QString &ad) { return ekran->findChild<DpxGirdi *>(ad); }
    void yaz(const QString &ad, const QString &metin) {
        DpxGirdi *g = girdi(ad);
        QVERIFY2(g, qPrintable(ad));
        // As typed: the text, then the edit signal the form listens to.
        g->alan()->setText(metin);
        // QLineEdit::setText() emits textChanged but not textEdited, so a form listening for edits
        // would miss the new text without this explicit signal.
        Q_EMIT g->alan()->textEdited(metin);
    }
    // Fills in a valid corporate buyer: a ten-digit tax number, which makes the title and the tax
    // office required, and one line of 1.234,5 × 2, the same quantity and price that onizleme()
    // answers with. The note stays empty, which later tests rely on when they look at what was
    // sent.
    void doldur() {
        yaz(QStringLiteral("fo-vkn"), QStringLiteral("4560012345"));
        yaz(QStringLiteral("fo-unvan"), QStringLiteral("Ege Ambalaj"));
        yaz(QStringLiteral("fo-daire"), QStringLiteral("Kordon"));
        yaz(QStringLiteral("fo-il"), QStringLiteral("İzmir"));
        yaz(QStringLiteral("fo-ilce"), QStringLiteral("Çiğli"));
        yaz(QStringLiteral("fo-ad-0"), QStringLiteral("Koli"));
        yaz(QStringLiteral("fo-miktar-0"), QStringLiteral("1.234,5"));
        yaz(QStringLiteral("fo-fiyat-0"), QStringLiteral("2"));
    }
    // Presses "Önizle" and confirms the preview.
    void onizleVeKes() {
        // The click only starts the preview; the box opens once the server has answered, hence the
        // polling on the next line. The preview answer must be scripted before this is called.
        ekran->findChild<DpxDugme *>(QStringLiteral("fo-onizle"))->click();
        QTRY_VERIFY(kutuda<DpxOnayKutusu>(&pencere, QStringLiteral("fo-onay")));
        // The reader's quantity is in tr_TR; the body keeps the plain decimal.
        const auto *oz = kutuda<DpxTablo>(&pencere, QStringLiteral("fo-oz-tablo"));
        QVERIFY(oz);
        QCOMPARE(oz->tabloModeli()->hucre(0, 1).metinHali(), QStringLiteral("1.234,5 ADET"));
        // The issue button stays locked until the box is ticked, so an invoice can't go out on the
        // preview alone. kutuDugmesi() then checks that the tick has unlocked it.
        QVERIFY(!kutuda<DpxDugme>(&pencere, QStringLiteral("fo-kes"))->isEnabled());
        QTest::mouseClick(kutuda<DpxOnayKutusu>(&pencere, QStringLiteral("fo-onay")), Qt::LeftButton);
        kutuDugmesi(&pencere, QStringLiteral("fo-kes"));
    }
};

// A screen against the scripted server. Member order matters: auth takes its address from sunucu,
// and the screen comes last so that it is destroyed before the session and the server it talks to.
struct Betik {
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    Ekran e;
    QWidget &pencere = e.pencere;
    // A reference to the pointer itself, not to the screen, so it follows e.kur() when that puts a
    // new screen in place.
    FatOlusturEkrani *&ekran = e.ekran;

    Betik() { e.kur(auth.kapsayici); }
    void yaz(const QString &ad, const QString &metin) { e.yaz(ad, metin); }
    void doldur() { e.doldur(); }
    void onizleVeKes() { e.onizleVeKes(); }
    // Counts the issue requests that reached the server, repeats included, which is how the tests
    // tell a resend from a mere change on the screen.
    int kesmeler() const { return sunucu.istekSayisi("POST", QStringLiteral("/api/mobile/faturalar/kes")); }
};

} // namespace

// Each private slot is a test, and a slot with a matching _data function runs once per row of it.
// The screen tests build their own server and session, so scripted answers and request counts
// start afresh for each row.
class TstFaturaKes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The rows cover the places and forms an amount may come in, then the tolerance of the total
    // check. kalem is the number of lines that survive reading.
    void onizlemeOkuma_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<int>("kalem");
        QTest::addColumn<double>("ilkToplam");
        QTest::addColumn<double>("odenecek");
        QTest::addColumn<bool>("tutuyor");
        // The lines sit under "invoice" while the payable amount is at the top level, so the
        // reader has to look in both places.
        QTest::newRow("satırlar invoice içinden")
            << R"({"invoice": {"lines": [{"name": "A", "incl_total": 50}]}, "payable_amount": 50})" << 1
            << 50.0 << 50.0 << true;
        QTest::newRow("virgüllü metin toplam")
            << R"({"lines": [{"incl_total": "1234,56"}], "total": "1234,56"})" << 1 << 1234.56 << 1234.56
            << true;
        // Text with both a point and a comma is not read and counts as 0. With no lines either, 0
        // equals 0 and the total check passes.
        QTest::newRow("binlik noktalı metin okunmaz")
            << R"({"lines": [], "payable_amount": "1.234,56"})" << 0 << 0.0 << 0.0 << true;
        // No inclusive total is given, so it is worked out from the net amount and the rate: 100 +
        // 20% = 120.
        QTest::newRow("matrah ve oran")
            << R"({"lines": [{"excl_total": 100, "vat_rate": 20}], "odenecek": 120})" << 1 << 120.0 << 120.0
            << true;
        // With neither total on the line it comes from quantity, price and rate: 2 × 50 = 100,
        // plus 20% = 120. The price is text and the rate uses its other key, so both of those are
        // read as well.
        QTest::newRow("miktar × fiyat")
            << R"({"lines": [{"qty": 2, "unit_price": "50", "kdv_orani": 20}], "total": 120})" << 1 << 120.0
            << 120.0 << true;
        // This row and the next stand on either side of the allowed rounding difference: 100.04
        // against 100 is accepted, 100.06 is not.
        QTest::newRow("0,04 fark tutar") << R"({"lines": [{"incl_total": 100.04}], "payable_amount": 100})"
                                         << 1 << 100.04 << 100.0 << true;
        QTest::newRow("0,06 fark tutmaz") << R"({"lines": [{"incl_total": 100.06}], "payable_amount": 100})"
                                          << 1 << 100.06 << 100.0 << false;
        // Entries that are not objects are dropped, which leaves no lines at all; 5 to pay with
        // nothing behind it must not count as adding up.
        QTest::newRow("kalemsiz ödenecek var")
            << R"({"lines": [7, "x"], "payable_amount": 5})" << 0 << 0.0 << 5.0 << false;
    }
    void onizlemeOkuma() {
        QFETCH(QString, json);
        QFETCH(double, ilkToplam);
        const InvoicePreview p = InvoicePreview::fromJson(Json::parse(json.toStdString()));
        QTEST(int(p.lines.size()), "kalem");
        // A row without lines has no first total to compare, so its ilkToplam is just a filler.
        if (!p.lines.isEmpty())
            QCOMPARE(p.lines.first().inclTotal, ilkToplam);
        QTEST(p.payableAmount, "odenecek");
        QTEST(p.kalemToplamiTutuyor(), "tutuyor");
    }

    // A text key of another kind cannot be read; the issue's texts skip blanks and take numbers.
    void kayitlar() {
        QVERIFY_THROWS_EXCEPTION(InvoicePreviewOkunamadi,
                                 InvoicePreview::fromJson(oku(R"({"preview_token": 5})")));
        QVERIFY_THROWS_EXCEPTION(InvoicePreviewOkunamadi,
                                 InvoicePreview::fromJson(oku(R"({"lines": [{"name": ["x"]}]})")));
        // An object in place of the lines array refuses the whole preview, unlike stray entries
        // inside an array, which are only skipped.
        QVERIFY_THROWS_EXCEPTION(InvoicePreviewOkunamadi,
                                 InvoicePreview::fromJson(oku(R"({"lines": {"a": 1}})")));
        // A number where text is expected is taken as its digits here, while the preview above
        // refuses the same thing.
        QCOMPARE(InvoiceIssueResult::fromJson(oku(R"({"invoice_number": 12345})")).invoiceNumber,
                 QStringLiteral("12345"));
        QCOMPARE(InvoiceIssueResult::fromJson(
                     oku(R"({"invoice_id": "  ", "invoice_number": "TRX1", "type": "e-Arşiv"})"))
                     .invoiceNumber,
                 QStringLiteral("TRX1"));

        InvoiceDraft d{.taxId = QStringLiteral("12345678901"),
                       .lines = {{.name = QStringLiteral("A"),
                                  .qty = 1,
                                  .unit = QStringLiteral("ADET"),
                                  .unitPrice = 5,
                                  .vatRate = 20}}};
        const std::string yalin = d.toJson().dump();
        // Without a token the key has to be absent, not present and empty.
        QVERIFY(yalin.find("preview_token") == std::string::npos);
        // The draft is given whole numbers, yet the body must carry them as decimals, 1.0 and
        // 20.0, because quantity and rate are floating-point fields.
        QVERIFY(yalin.find(R"("qty":1.0)") != std::string::npos &&
                yalin.find(R"("vatRate":20.0)") != std::string::npos);
        // The loop runs through the keys and keeps the last one, which shows that the token is
        // added after the draft's own fields.
        const Json tokenli = d.toJson(QStringLiteral("t"));
        QString son;
        for (auto it = tokenli.begin(); it != tokenli.end(); ++it)
            son = QString::fromStdString(it.key());
        QCOMPARE(son, QStringLiteral("preview_token"));
    }

    // A result of 0 stands for text that can't be read. The points in "1.2.3" don't part groups of
    // three digits, so it gives 0, while the point in "1.250" does and gives 1250.
    void sayi_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<double>("deger");
        QTest::newRow("binlik ve ondalık") << "1.234,5" << 1234.5;
        QTest::newRow("iki nokta") << "1.2.3" << 0.0;
        QTest::newRow("boşluklu virgül") << " 12,5 " << 12.5;
        // A point before one or two digits is no number the Turkish way: refused, never 7,25 or 725.
        QTest::newRow("noktalı ondalık") << "7.25" << 0.0;
        QTest::newRow("binlik noktası") << "1.250" << 1250.0;
        QTest::newRow("harf") << "abc" << 0.0;
    }
    void sayi() {
        QFETCH(QString, metin);
        // Zero works as the refusal because the draft check asks for quantity and price above 0;
        // an unreadable text is therefore stopped there without an error value of its own.
        QTEST(fatSayi(metin), "deger");
    }

    // Each failing row breaks one rule and keeps the ones tested before it, so the expected
    // message can't come from another check. The district and the price are the same valid values
    // throughout.
    void dogrulama_data() {
        QTest::addColumn<QString>("vkn");
        QTest::addColumn<QString>("unvan");
        QTest::addColumn<QString>("daire");
        QTest::addColumn<QString>("il");
        QTest::addColumn<QStringList>("adlar");
        QTest::addColumn<QString>("miktar");
        QTest::addColumn<QString>("hata");
        const QStringList bir{QStringLiteral("Koli")};
        QTest::newRow("9 hane") << "123456789"
                                << "A"
                                << ""
                                << "İzmir" << bir << "1"
                                << "VKN 10, TCKN 11 hane olmalı.";
        // Ten digits mean a company, so the missing name is called "Ünvan"; the eleven-digit row
        // below gets "Ad soyad" for the same gap, there with a lone blank that counts as empty.
        QTest::newRow("kurumsal ünvansız") << "1234567890"
                                           << ""
                                           << "D"
                                           << "İzmir" << bir << "1"
                                           << "Ünvan zorunlu.";
        QTest::newRow("kişi adsız") << "12345678901"
                                    << " "
                                    << ""
                                    << "İzmir" << bir << "1"
                                    << "Ad soyad zorunlu.";
        QTest::newRow("kurumsal dairesiz") << "1234567890"
                                           << "A"
                                           << ""
                                           << "İzmir" << bir << "1"
                                           << "Kurumsal faturada vergi dairesi zorunlu.";
        QTest::newRow("ilsiz") << "12345678901"
                               << "A"
                               << ""
                               << "" << bir << "1"
                               << "İl ve ilçe zorunlu.";
        // Both lines carry a quantity and a price but no name. The name alone decides whether a
        // line goes into the draft, so none is left.
        QTest::newRow("iki boş kalem") << "12345678901"
                                       << "A"
                                       << ""
                                       << "İzmir" << QStringList{" ", ""} << "1"
                                       << "En az bir kalem girin.";
        // "1.2.3" reads as 0 and fails the check for values above 0; the message opens with the
        // line's name so the user can find it.
        QTest::newRow("iki noktalı miktar") << "12345678901"
                                            << "A"
                                            << ""
                                            << "İzmir" << bir << "1.2.3"
                                            << "Koli: miktar ve birim fiyat 0'dan büyük olmalı.";
        // The dashes are stripped and eleven digits remain, which makes this a person, so the
        // empty tax office is allowed. The nameless first line is dropped, leaving one.
        QTest::newRow("geçerli, boş kalem gitmez") << "123-456-789-01"
                                                   << "A"
                                                   << ""
                                                   << "İzmir" << QStringList{"", "Koli"} << "2"
                                                   << "";
    }
    void dogrulama() {
        QFETCH(QString, vkn);
        QFETCH(QString, unvan);
        QFETCH(QString, daire);
        QFETCH(QString, il);
        QFETCH(QStringList, adlar);
        QFETCH(QString, miktar);
        FatFaturaGirdisi g{.vkn = vkn,
                           .unvan = unvan,
                           .daire = daire,
                           .il = il,
                           .ilce = QStringLiteral("Merkez"),
                           .tarih = QDate(2026, 12, 19)};
        for (const QString &ad : adlar)
            g.kalemler << FatKalemGirdisi{.ad = ad, .miktar = miktar, .fiyat = QStringLiteral("10")};
        const InvoiceDraft t = g.taslak();
        // No value means that the draft is valid; it is turned into empty text so that one column
        // can hold both outcomes.
        QTEST(fatTaslakHatasi(t, g.kurumsal()).value_or(QString()), "hata");
        // Only a valid row gets here: the draft must hold the one named line, the tax number as
        // bare digits, and the date as year-month-day.
        if (!fatTaslakHatasi(t, g.kurumsal())) {
            QCOMPARE(t.lines.size(), 1);
            QCOMPARE(t.taxId, QStringLiteral("12345678901"));
            QCOMPARE(t.invoiceDate, QStringLiteral("2026-12-19"));
        }
    }

    // A line's quantity or unit price that does not read says why beside its field, quoting the
    // text; the line shows no amount instead of "0,00 ₺"; "Önizle" names the line and the reason
    // and sends nothing. Mending the text brings the amount back.
    void satirReddi_data() {
        QTest::addColumn<QString>("alan"); // "fiyat" or "miktar"
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("satir"); // the line beside the field
        QTest::addColumn<QList<double>>("secenekler");
        // A point before two digits could be a decimal or a misplaced thousands point, so the
        // field guesses neither and offers both readings, 12.5 and 1250.
        QTest::newRow("12.50") << "fiyat"
                               << "12.50"
                               << "“12.50” iki türlü okunabilir, seçin: 12,5 ₺ ya da 1.250 ₺"
                               << QList<double>{12.5, 1250};
        // Two commas leave no sensible reading to offer, so the list of choices is empty and the
        // user has to retype the text.
        QTest::newRow("1,234,56") << "fiyat"
                                  << "1,234,56"
                                  << "“1,234,56” okunamadı: ondalık virgülü bir kez yazılır (ör. 1.250,50)."
                                  << QList<double>{};
        // This text is a well-formed number, but 99 trillion lies above the upper limit of just
        // under one trillion, so the refusal is about range and not about form.
        QTest::newRow("99999999999999")
            << "fiyat"
            << "99999999999999"
            << "“99999999999999” kabul edilmez: 0,00 ₺ ile 999.999.999.999,99 ₺ arasında olmalı."
            << QList<double>{};
        QTest::newRow("eksi fiyat") << "fiyat"
                                    << "-5"
                                    << "“-5” kabul edilmez: bu alana eksi değer yazılamaz."
                                    << QList<double>{};
        QTest::newRow("iki noktalı miktar") << "miktar"
                                            << "1.2.3"
                                            << "“1.2.3” okunamadı: binlik noktalarının arasında üçer rakam "
                                               "olur, ondalık için virgül yazın (ör. "
                                               "1.250,50)."
                                            << QList<double>{};
    }
    void satirReddi() {
        QFETCH(QString, alan);
        QFETCH(QString, metin);
        QFETCH(QString, satir);
        QFETCH(QList<double>, secenekler);
        Betik b;
        b.doldur();
        // Typed key by key: a "-" reaches the field and its line.
        DpxGirdi *g = b.e.girdi(QStringLiteral("fo-%1-0").arg(alan));
        // doldur() has already put a value here, and typing would add to it. keyClicks() then goes
        // through the field's own key handling, and the comparison below shows that no character
        // was swallowed on the way.
        g->alan()->clear();
        QTest::keyClicks(g->alan(), metin);
        QCOMPARE(g->metin(), metin);
        auto *okuma = b.ekran->findChild<DpxSayiSatiri *>(QStringLiteral("fo-%1-satiri-0").arg(alan));
        QVERIFY(okuma);
        QCOMPARE(okuma->satir(), satir);
        // isVisible() also needs the window to be shown, which kur() has done.
        QVERIFY(okuma->isVisible());
        QCOMPARE(okuma->secenekler(), secenekler);
        // The form has a single line, so when it can't be read the total must end in a dash rather
        // than show a zero that looks like an amount.
        QVERIFY(b.ekran->findChild<QLabel *>(QStringLiteral("fo-toplam"))->text().endsWith(u'—'));

        bekle(b.ekran->onizle());
        // The expected error is put together from the same rule the field uses, so the message on
        // the screen and the one beside the field can't drift apart. Price and quantity have
        // separate rules, hence the choice.
        const QString ad = alan == u"fiyat" ? QStringLiteral("birim fiyat ") : QStringLiteral("miktar ");
        const DpxSayiKurali kural = alan == u"fiyat" ? fatFiyatKurali() : fatMiktarKurali();
        QCOMPARE(b.ekran->hataMetni(),
                 QStringLiteral("Koli: ") + ad + dpxSayiHatasi(metin, kural).value_or(QString()));
        QVERIFY(b.ekran->hataMetni().contains(QStringLiteral("“") + metin + QStringLiteral("”")));
        // No request of any kind, so the check stopped the press before even a preview was asked
        // for.
        QCOMPARE(b.sunucu.istekSayisi(), 0);

        // A choice (or a mended text) reads, and the line's error goes with it.
        if (!secenekler.isEmpty())
            okuma->sec(secenekler.first());
        else
            b.yaz(QStringLiteral("fo-%1-0").arg(alan), QStringLiteral("3"));
        // For "12.50" the first choice, 12.5, was taken; the rows without choices had "3" typed
        // instead. Either way the field must now read, the error must be gone and the total must
        // be an amount again.
        QVERIFY(okuma->okuma().tamam());
        QVERIFY2(b.ekran->hataMetni().isEmpty(), qPrintable(b.ekran->hataMetni()));
        QVERIFY(!b.ekran->findChild<QLabel *>(QStringLiteral("fo-toplam"))->text().endsWith(u'—'));
    }

    // The captions follow the tax number; checks stop before any request; a preview whose lines do
    // not add up never reaches the confirmation; a confirmed issue answered "queued" goes to the
    // queue even with a number.
    void ekranAkisi() {
        Betik b;
        QLabel *ipucu = nullptr;
        // Nine digits fit neither kind of tax number. The query and the preview each refuse them
        // with a message of their own, and the count below shows that neither sent anything.
        b.yaz(QStringLiteral("fo-vkn"), QStringLiteral("123456789"));
        bekle(b.ekran->sorgula());
        QCOMPARE(b.ekran->hataMetni(), QStringLiteral("Sorgu için geçerli VKN/TCKN girin."));
        bekle(b.ekran->onizle());
        QCOMPARE(b.ekran->hataMetni(), QStringLiteral("VKN 10, TCKN 11 hane olmalı."));
        QCOMPARE(b.sunucu.istekSayisi(), 0);

        // Captions with their required mark.
        const auto etiketler = [&] {
            // Searches the form anew on each call, because the captions change with the tax
            // number. The star is added for a required field, so one text covers both wording and
            // mark.
            QStringList l;
            for (DpxEtiket *e : b.ekran->findChildren<DpxEtiket *>())
                l << e->metin() + (e->zorunlu() ? QStringLiteral("*") : QString());
            return l;
        };
        // Eleven digits switch the form to a person: the name caption changes and the tax office
        // loses its mark. doldur() below enters ten digits and both switch back.
        b.yaz(QStringLiteral("fo-vkn"), QStringLiteral("12345678901"));
        // The mended number takes its error back; what the form still lacks says itself instead.
        QVERIFY(!b.ekran->hataMetni().contains(QStringLiteral("VKN")));
        QVERIFY(etiketler().contains(QStringLiteral("Ad Soyad*")));
        QVERIFY(etiketler().contains(QStringLiteral("Vergi dairesi")));
        b.doldur();
        QVERIFY(etiketler().contains(QStringLiteral("Ünvan*")));
        QVERIFY(etiketler().contains(QStringLiteral("Vergi dairesi*")));
        for (QLabel *l : b.ekran->findChildren<QLabel *>())
            if (l->text() == u"e-Fatura adayı" && l->isVisible())
                ipucu = l;
        // The hint must be found and visible; a hidden label with the right text was passed over
        // by the search above.
        QVERIFY(ipucu);
        QCOMPARE(b.ekran->girdi().taslak().lines.first().qty, 1234.5);

        // The line comes to 2962.8 but 2962.86 is to be paid, 0.06 more than the line and beyond
        // the tolerance, so the box that opens has to be the warning and not the confirmation.
        b.sunucu.zarfYanitla("POST", QStringLiteral("/api/mobile/faturalar/onizleme"), 200, true, {},
                             onizleme(2962.86));
        b.ekran->findChild<DpxDugme *>(QStringLiteral("fo-onizle"))->click();
        QTRY_VERIFY(kutuMetinleri(&b.pencere).contains(QStringLiteral("Önizleme doğrulanamadı")));
        // The last request is still the preview, since nothing was issued. Typed as "1.234,5", the
        // quantity must travel as the number 1234.5.
        QCOMPARE(b.sunucu.sonIstek().json()["lines"][0]["qty"].get<double>(), 1234.5);
        kutuDugmesi(&b.pencere, QStringLiteral("tamam"));
        // The screen is free again only after the box has closed; counting the issues after that
        // makes sure that closing the warning sent none.
        QTRY_VERIFY(!b.ekran->mesgul());
        QCOMPARE(b.kesmeler(), 0);

        b.sunucu.zarfYanitla("POST", QStringLiteral("/api/mobile/faturalar/onizleme"), 200, true, {},
                             onizleme(2962.8));
        // The answer carries an invoice number as well as the queued flag. The flag has to win, or
        // the user would be told that an invoice exists while it is still waiting.
        b.sunucu.zarfYanitla("POST", QStringLiteral("/api/mobile/faturalar/kes"), 200, true,
                             QStringLiteral("Kuyruğa alındı."),
                             {{"queued", true}, {"invoice_number", "TRX9"}, {"tur", "e-Fatura"}});
        b.onizleVeKes();
        QTRY_VERIFY(kutuda<DpxDugme>(&b.pencere, QStringLiteral("fo-sonuc")));
        QVERIFY(kutuMetinleri(&b.pencere).contains(QStringLiteral("Fatura kuyruğa alındı")));
        // The issue must carry the token from the preview the user confirmed, and a request id,
        // without which a later repeat could not be recognised as the same issue.
        const AlinanIstek kes = b.sunucu.sonIstek();
        QCOMPARE(QString::fromStdString(kes.json()["preview_token"].get<std::string>()),
                 QStringLiteral("tok-1"));
        QVERIFY(!kes.baslik("X-Istek-Kimligi").isEmpty());
        kutuDugmesi(&b.pencere, QStringLiteral("fo-sonuc"));
        QTRY_COMPARE(b.auth.kapsayici.al<SeciliRota>().deger(), QStringLiteral("/faturalar/kuyruk"));
    }

    // A draft written into holds the route: leaving asks (once), staying keeps the draft, agreeing
    // goes; an untouched screen leaves at once.
    void taslakAyrilirkenSorar() {
        Betik b;
        SeciliRota &rota = b.auth.kapsayici.al<SeciliRota>();
        // Nothing has been written yet, so the next move must go through at once, with no box to
        // answer.
        rota.git(QStringLiteral("/faturalar/olustur"));
        rota.git(QStringLiteral("/faturalar"));
        QCOMPARE(rota.deger(), QStringLiteral("/faturalar"));
        rota.git(QStringLiteral("/faturalar/olustur"));
        b.yaz(QStringLiteral("fo-unvan"), QStringLiteral("Ege Ambalaj"));
        QVERIFY(b.ekran->kirli());
        // Two attempts to leave while the draft is dirty. The route stays put and the question
        // concerns the first target: after agreeing, the screen goes to giden, not gelen.
        rota.git(QStringLiteral("/faturalar/giden"));
        rota.git(QStringLiteral("/faturalar/gelen"));
        QTRY_VERIFY(kutuMetinleri(&b.pencere).contains(QStringLiteral("Kaydedilmemiş değişiklikler var")));
        QCOMPARE(rota.deger(), QStringLiteral("/faturalar/olustur"));
        kutuDugmesi(&b.pencere, QStringLiteral("onay"));
        QTRY_COMPARE(rota.deger(), QStringLiteral("/faturalar/giden"));
    }

    // Every answer that may hide an issued invoice is uncertain; the refusals are not.
    void kesSonucu_data() {
        // yanit is an index into the list of answers in the test below, so a row and its answer
        // have to keep the same position; adding one means adding both. The outcome is stored as
        // an int so that QTest can hold and compare it.
        QTest::addColumn<int>("yanit");
        QTest::addColumn<int>("tur");
        const auto b = int(FatKesSonucu::Tur::belirsiz), r = int(FatKesSonucu::Tur::reddedildi);
        QTest::newRow("zaman aşımı") << 0 << b;
        QTest::newRow("bağlantı koptu") << 1 << b;
        QTest::newRow("yarıda kesildi") << 2 << b;
        QTest::newRow("502") << 3 << b;
        // A 200 whose body is a web page says nothing about the invoice, so it stays uncertain,
        // while a 404 page in the last row counts as a refusal.
        QTest::newRow("200 vekil sayfası") << 4 << b;
        // Two answers with the same status but different outcomes: the code ISTEK_SURUYOR says
        // that the first request is still being worked on, so an invoice may yet come of it. A 409
        // without that code is a plain refusal.
        QTest::newRow("409 sürüyor") << 5 << b;
        QTest::newRow("409 çakışma") << 6 << r;
        QTest::newRow("422") << 7 << r;
        QTest::newRow("200 success false") << 8 << r;
        // Success with empty data is an outcome of its own: the server claims an issue but gives
        // nothing to confirm it by.
        QTest::newRow("numarasız") << 9 << int(FatKesSonucu::Tur::dogrulanamadi);
        QTest::newRow("kesildi") << 10 << int(FatKesSonucu::Tur::kesildi);
        QTest::newRow("404 vekil sayfası") << 11 << r;
    }
    void kesSonucu() {
        QFETCH(int, yanit);
        const nlohmann::ordered_json kesildi{{"success", true},
                                             {"data", {{"invoice_uuid", "u-1"}, {"invoice_number", "TRX1"}}}};
        // The first answer is held for 1500 ms against the client's 600 ms limit set below, so it
        // becomes a time-out even though its content says that the invoice was issued.
        const QList<Yanit> yanitlar{
            Yanit::json(200, kesildi).gecikmeli(1500),
            Yanit::dusur(),
            Yanit::json(200, kesildi).yarimKes(20),
            Yanit::ham(502, "Bad Gateway", {{"Content-Type", "text/plain"}}),
            Yanit::ham(200, "<html>giriş</html>", {{"Content-Type", "text/html"}}),
            Yanit::json(409, {{"success", false}, {"data", {{"kod", "ISTEK_SURUYOR"}}}}),
            Yanit::json(409, {{"success", false}, {"message", "Önizleme kullanıldı."}}),
            Yanit::zarf(422, false, QStringLiteral("Alıcı geçersiz.")),
            Yanit::zarf(200, false, QStringLiteral("Kesilemedi.")),
            Yanit::zarf(200, true, {}, nlohmann::ordered_json::object()),
            Yanit::json(200, kesildi),
            Yanit::ham(404, "<html>yok</html>", {{"Content-Type", "text/html"}})};
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
        sunucu.yanitla("POST", QStringLiteral("/api/mobile/faturalar/kes"), yanitlar.at(yanit));
        FatKesIstemci istemci(*auth.client);
        istemci.alimSuresiAyarla(std::chrono::milliseconds(600));
        // An empty draft is enough, since the scripted server replies the same whatever the body
        // holds.
        FatKesDenemesi deneme{.taslak = {}, .token = QStringLiteral("t"), .kimlik = QStringLiteral("fat-1")};
        const FatKesSonucu s = bekle(istemci.kes(std::move(deneme)), 8000);
        QTEST(int(s.tur), "tur");
        // One request whatever the outcome: the client must not repeat an issue by itself, not
        // even after a dropped connection. Repeating is left to the caller.
        QCOMPARE(sunucu.istekSayisi(), 1);
    }

    // An open outcome: the box, no resend by itself; "Aynı işlemle tekrar dene" sends the same body
    // under the same id; pressing "Önizle" again for the same draft offers that same request.
    void belirsizTekrar() {
        Betik b;
        b.doldur();
        b.sunucu.zarfYanitla("POST", QStringLiteral("/api/mobile/faturalar/onizleme"), 200, true, {},
                             onizleme(2962.8));
        // The answers are used in order: a 502 for the first issue, a dropped connection for the
        // second, and success for the third.
        b.sunucu.yanitla(
            "POST", QStringLiteral("/api/mobile/faturalar/kes"),
            QList<Yanit>{
                Yanit::ham(502, "Bad Gateway", {{"Content-Type", "text/plain"}}), Yanit::dusur(),
                Yanit::zarf(200, true, QStringLiteral("Fatura kesildi."),
                            {{"invoice_uuid", "u-1"}, {"invoice_number", "TRX7"}, {"tur", "e-Fatura"}})});
        b.onizleVeKes();
        QTRY_VERIFY(kutuMetinleri(&b.pencere).contains(QStringLiteral("Sonuç belirsiz")));
        // The pause gives an automatic resend time to show itself; counting straight away would
        // pass even if one were about to go out.
        QTest::qWait(300);
        QCOMPARE(b.kesmeler(), 1);
        // Dismissing the box does not settle the issue. The attempt stays open with its id, which
        // is kept here to compare with the later requests.
        kutuDugmesi(&b.pencere, QStringLiteral("vazgec"));
        QTRY_VERIFY(!b.ekran->mesgul());
        QVERIFY(b.ekran->acikDeneme());
        const QString kimlik = b.ekran->acikDeneme()->kimlik;

        // The draft is unchanged, so this press goes straight to a second issue request without a
        // new preview, and the count of previews below stays at 1.
        b.ekran->findChild<DpxDugme *>(QStringLiteral("fo-onizle"))->click();
        QTRY_COMPARE(b.kesmeler(), 2);
        QTRY_VERIFY(kutuMetinleri(&b.pencere).contains(QStringLiteral("Sonuç belirsiz")));
        kutuDugmesi(&b.pencere, QStringLiteral("onay"));
        QTRY_VERIFY(kutuda<DpxDugme>(&b.pencere, QStringLiteral("fo-sonuc")));
        QVERIFY(kutuMetinleri(&b.pencere).contains(QStringLiteral("e-Fatura kesildi")));
        QCOMPARE(b.sunucu.istekSayisi("POST", QStringLiteral("/api/mobile/faturalar/onizleme")), 1);
        const QList<AlinanIstek> kesler =
            b.sunucu.istekler("POST", QStringLiteral("/api/mobile/faturalar/kes"));
        QCOMPARE(kesler.size(), 3);
        // All three requests must match in id and in the whole body. A new id would make the
        // server take the repeat for a new invoice, and a changed body would no longer be the same
        // request.
        for (const AlinanIstek &k : kesler) {
            QCOMPARE(QString::fromLatin1(k.baslik("X-Istek-Kimligi")), kimlik);
            QCOMPARE(k.govde, kesler.first().govde);
        }
        QVERIFY(!b.ekran->acikDeneme());
    }

    // An open outcome, then the draft edited: "Önizle" asks first, previews nothing and offers only
    // the earlier issue, done or the same request again.
    void belirsizDuzenlenmis_data() {
        // secim is the object name of the button pressed in the box; kesme is the total of issue
        // requests afterwards. Resending makes it 2, while saying that the invoice is already
        // recorded leaves it at 1.
        QTest::addColumn<QString>("secim");
        QTest::addColumn<int>("kesme");
        QTest::newRow("yeniden gönder") << QStringLiteral("onay") << 2;
        QTest::newRow("kaydedilmiş") << QStringLiteral("fo-kaydedilmis") << 1;
    }
    void belirsizDuzenlenmis() {
        QFETCH(QString, secim);
        Betik b;
        b.doldur();
        b.sunucu.zarfYanitla("POST", QStringLiteral("/api/mobile/faturalar/onizleme"), 200, true, {},
                             onizleme(2962.8));
        b.sunucu.yanitla(
            "POST", QStringLiteral("/api/mobile/faturalar/kes"),
            QList<Yanit>{
                Yanit::ham(503, "Service Unavailable", {{"Content-Type", "text/plain"}}),
                Yanit::zarf(200, true, QStringLiteral("Fatura kesildi."),
                            {{"invoice_uuid", "u-1"}, {"invoice_number", "TRX7"}, {"tur", "e-Fatura"}})});
        b.onizleVeKes();
        QTRY_VERIFY(kutuMetinleri(&b.pencere).contains(QStringLiteral("Sonuç belirsiz")));
        kutuDugmesi(&b.pencere, QStringLiteral("vazgec"));
        QTRY_VERIFY(!b.ekran->mesgul());
        QVERIFY(b.ekran->acikDeneme());
        const QString kimlik = b.ekran->acikDeneme()->kimlik;

        // The edit makes the form differ from the open attempt, which is what turns the next press
        // from a repeat into a question.
        b.yaz(QStringLiteral("fo-not"), QStringLiteral("ek bilgi"));
        b.ekran->findChild<DpxDugme *>(QStringLiteral("fo-onizle"))->click();
        QTRY_VERIFY(kutuda<DpxDugme>(&b.pencere, QStringLiteral("fo-kaydedilmis")));
        QVERIFY(
            kutuMetinleri(&b.pencere).join(u' ').contains(QStringLiteral("önceki fatura kesilmiş olabilir")));
        kutuDugmesi(&b.pencere, secim);
        // Only a resend brings a new result to close; the other choice ends without a result box,
        // so waiting for one would time out.
        if (secim == u"onay") {
            QTRY_VERIFY(kutuda<DpxDugme>(&b.pencere, QStringLiteral("fo-sonuc")));
            kutuDugmesi(&b.pencere, QStringLiteral("fo-sonuc"));
        }
        QTRY_VERIFY(!b.ekran->mesgul());
        QCOMPARE(b.sunucu.istekSayisi("POST", QStringLiteral("/api/mobile/faturalar/onizleme")), 1);
        QTEST(b.kesmeler(), "kesme");
        const QList<AlinanIstek> kesler =
            b.sunucu.istekler("POST", QStringLiteral("/api/mobile/faturalar/kes"));
        // The requests must still hold the draft as it was confirmed: the note is empty in each,
        // so the text typed afterwards has not slipped into the earlier issue.
        for (const AlinanIstek &k : kesler) {
            QCOMPARE(QString::fromLatin1(k.baslik("X-Istek-Kimligi")), kimlik);
            QCOMPARE(k.govde, kesler.first().govde);
            QCOMPARE(QString::fromStdString(k.json()["note"].get<std::string>()), QString());
        }
        // Both choices settle the attempt, and the screen must then be ready for a new issue;
        // otherwise the edited draft could never be sent.
        QVERIFY(!b.ekran->acikDeneme());
        QVERIFY(b.ekran->kesAkisi().yeniIslemeAcik());
    }

    // Against the stand-in, with each fault that leaves an issue open after the server made the
    // invoice, and each next step of the user: the same request again, an edited draft, or the
    // screen made anew (a leave or a restart: the pending file brings the issue back). Every time
    // one invoice.
    void belirsizSonrasi_data() { fatBelirsizSatirlari(); }
    // ariza selects the fault and adim the user's next step: "ayni" resends from the box,
    // "yeniden" builds the screen again, and the remaining step edits the draft. The three
    // branches meet again at the result box.
    void belirsizSonrasi() {
        QFETCH(int, ariza);
        QFETCH(QString, adim);
        DemoOturumu o;
        QVERIFY(o.kur());
        HttpIstek ayar{.yontem = "POST",
                       .yol = QStringLiteral("/_demo/fatura"),
                       .govde = Json{{"kes_kuyruk_araligi", 0}}};
        QCOMPARE(bekle(o.auth->client->gonder(std::move(ayar))).durum, 200);
        Ekran e;
        e.kur(*o.oturum);
        e.doldur();
        // The note names the row's fault and step, which lets the invoices made here be picked out
        // of the server's records at the end.
        const QString not_ = QStringLiteral("belirsiz-%1-%2").arg(ariza).arg(adim);
        e.yaz(QStringLiteral("fo-not"), not_);
        // The preview is requested after this point too, so the fault is tied to the issue path;
        // otherwise it could be used up before any issue was sent.
        fatBelirsizAriza(o.sunucu.anahtarlar(), ariza, QStringLiteral("/faturalar/kes"));
        e.onizleVeKes();
        QTRY_VERIFY_WITH_TIMEOUT(kutuMetinleri(&e.pencere).contains(QStringLiteral("Sonuç belirsiz")), 8000);
        QVERIFY(e.ekran->acikDeneme());
        const QString kimlik = e.ekran->acikDeneme()->kimlik;
        if (adim == u"ayni") {
            kutuDugmesi(&e.pencere, QStringLiteral("onay"));
        } else {
            kutuDugmesi(&e.pencere, QStringLiteral("vazgec"));
            QTRY_VERIFY(!e.ekran->mesgul());
            if (adim == u"yeniden") {
                // The old screen is gone and the attempt must come back in the new one with the
                // same id. With a new id the press below would ask for a second invoice instead of
                // finishing the first.
                e.kur(*o.oturum);
                QVERIFY(e.ekran->acikDeneme());
                QCOMPARE(e.ekran->acikDeneme()->kimlik, kimlik);
                QCOMPARE(e.ekran->girdi().notu, not_);
                // The kept quantity is back as it was typed, a decimal comma and every digit.
                QCOMPARE(e.ekran->girdi().kalemler.value(0).miktar, QStringLiteral("1234,5"));
                QVERIFY(e.ekran->hataMetni().contains(QStringLiteral("belirsiz")));
                e.ekran->findChild<DpxDugme *>(QStringLiteral("fo-onizle"))->click();
            } else {
                // The text is added to the end, so the note still begins with not_. An invoice
                // wrongly made from the edited draft would be counted below as well and push the
                // count to 2.
                e.yaz(QStringLiteral("fo-not"), not_ + QStringLiteral(" düzeltildi"));
                e.ekran->findChild<DpxDugme *>(QStringLiteral("fo-onizle"))->click();
                QTRY_VERIFY(kutuda<DpxDugme>(&e.pencere, QStringLiteral("fo-kaydedilmis")));
                kutuDugmesi(&e.pencere, QStringLiteral("onay"));
            }
        }
        QTRY_VERIFY_WITH_TIMEOUT(kutuda<DpxDugme>(&e.pencere, QStringLiteral("fo-sonuc")), 8000);
        QVERIFY(!e.ekran->acikDeneme());
        // Each comparison adds 0 or 1, matching on the start of the note and not on the whole of
        // it.
        int sayi = 0;
        for (const Json &f : o.sunucu.veri().belge(QStringLiteral("fatura/faturalar")))
            sayi += QString::fromStdString(f.value("notlar", "")).startsWith(not_);
        QCOMPARE(sayi, 1);
        // Settled: nothing stays on disk for the next start.
        e.kur(*o.oturum);
        // A new screen would pick up an attempt that was still kept, so finding none shows that
        // the settled one was cleared away and not merely forgotten by the old screen.
        QVERIFY(!e.ekran->acikDeneme());
    }

    // Against the stand-in: drops before any byte and after the head, 5xx before and after the
    // write, answers past the time-out; each issue retried as the user would until its outcome is
    // certain. Every draft is one invoice (or one queue item), none lost, none doubled; a repeated
    // request answers the first result.
    void arizaDongusu() {
        DemoOturumu o;
        QVERIFY(o.kur());
        HttpClient &http = *o.auth->client;
        // Previews and issues go through separate clients on the same connection object, because
        // the issue client's limit is so short that an ordinary slow preview could run into it.
        FatKesIstemci istemci(http);
        istemci.alimSuresiAyarla(std::chrono::milliseconds(600));
        // The issue waits a short while, and a held answer outlasts it: a held issue times out
        // (an open outcome, sent again) without the loop's tens of held answers adding up to most
        // of the run's time.
        constexpr int kKesAlimiMs = 150;
        // Twice the limit, 300 ms against 150 ms, so a held answer reliably arrives too late.
        constexpr int kTutmaMs = 2 * kKesAlimiMs;
        FatKesIstemci kesen(http);
        kesen.alimSuresiAyarla(std::chrono::milliseconds(kKesAlimiMs));
        // The queue items stay where they are: an issued one would count twice.
        HttpIstek ayar{.yontem = "POST",
                       .yol = QStringLiteral("/_demo/fatura"),
                       .govde = Json{{"kuyruk_adim_ms", 3600000}}};
        QCOMPARE(bekle(http.gonder(std::move(ayar))).durum, 200);
        using A = demo::DemoAnahtari demo::DemoAnahtarlari::*;
        // Each entry pairs a pointer to one of the server's fault switches with its value: a
        // status for the error faults, milliseconds for the delay. The null entry is a round
        // without any fault.
        const QList<std::pair<A, int>> arizalar{{nullptr, 0},
                                                {&demo::DemoAnahtarlari::hata, 503},
                                                {&demo::DemoAnahtarlari::yazVeHata, 502},
                                                {&demo::DemoAnahtarlari::yazVeDusur, 1},
                                                {&demo::DemoAnahtarlari::yazVeYarimKes, 1},
                                                {&demo::DemoAnahtarlari::gecikme, kTutmaMs}};
        // A fixed seed gives the same sequence of faults on each run, so a failure can be
        // repeated.
        QRandomGenerator r(59);
        constexpr int kAdet = 240;
        int tekrarlar = 0;
        for (int n = 0; n < kAdet; ++n) {
            // Even rounds have an eleven-digit person and odd ones a ten-digit company. The note
            // carries the round number, which makes it the key for the count at the end.
            FatFaturaGirdisi g{.vkn = n % 2 ? QStringLiteral("4560012345") : QStringLiteral("12345678901"),
                               .unvan = QStringLiteral("Alıcı %1").arg(n),
                               .daire = QStringLiteral("Kordon"),
                               .il = QStringLiteral("İzmir"),
                               .ilce = QStringLiteral("Konak"),
                               .notu = QStringLiteral("döngü-%1").arg(n),
                               .tarih = QDate::currentDate(),
                               .kalemler = {{.ad = QStringLiteral("Hizmet"),
                                             .miktar = QStringLiteral("1"),
                                             .fiyat = QString::number(100 + n)}}};
            const InvoiceDraft taslak = g.taslak();
            const InvoicePreview p = bekle(istemci.onizle(taslak));
            QVERIFY(p.kalemToplamiTutuyor() && !p.previewToken.isEmpty());
            // Built once, outside the retry loop, so each try sends the same draft, token and id.
            // Making the id inside the loop would turn a repeat after a lost answer into a second
            // invoice.
            const FatKesDenemesi deneme{
                .taslak = taslak, .token = p.previewToken, .kimlik = fatIstekKimligi()};
            const auto &[uye, deger] = arizalar.at(int(r.bounded(quint32(arizalar.size()))));
            if (uye) {
                demo::DemoAnahtari a;
                a.deger = deger;
                a.yolOneki = QStringLiteral("/faturalar/kes");
                // bounded(2u) gives 0 or 1, so kalan is 1 or 2, well below the six tries that
                // follow.
                a.kalan = 1 + int(r.bounded(2u));
                o.sunucu.anahtarlar().*uye = a;
            }
            FatKesSonucu s;
            // Only an uncertain outcome is tried again; any other answer ends the loop. If all six
            // stay uncertain, the check below fails with the round number and the message.
            for (int deneme_ = 0; deneme_ < 6; ++deneme_) {
                s = bekle(kesen.kes(deneme), 10000);
                if (s.tur != FatKesSonucu::Tur::belirsiz)
                    break;
            }
            // Clears what is left of the fault, so that it can't strike the next round on top of
            // that round's own.
            o.sunucu.anahtarlar().sifirla();
            // A certain outcome is not enough: these drafts are valid, so a refusal would mean a
            // lost invoice and fails the test.
            QVERIFY2(s.tur == FatKesSonucu::Tur::kesildi || s.tur == FatKesSonucu::Tur::kuyrukta,
                     qPrintable(QStringLiteral("%1: %2").arg(n).arg(s.mesaj)));
            // Adds up the results marked as repeats, used at the end to show that such answers did
            // occur.
            tekrarlar += s.tekrar;
        }
        QTest::qWait(4 * kTutmaMs); // answers held past the time-out have all gone out
        // One count per note, filled first from the issued invoices and then from the queue, so a
        // draft that landed in both places shows up as 2.
        QHash<QString, int> sayim;
        for (const Json &f : o.sunucu.veri().belge(QStringLiteral("fatura/faturalar")))
            if (const QString not_ = QString::fromStdString(f.value("notlar", ""));
                not_.startsWith(u"döngü-"))
                ++sayim[not_];
        HttpIstek oku{.yol = QStringLiteral("/faturalar/kuyruk"),
                      .sorgu = {{QStringLiteral("durum"), QStringLiteral("tumu")},
                                {QStringLiteral("limit"), QStringLiteral("200")}}};
        const HttpYanit y = bekle(http.gonder(std::move(oku)));
        int kuyrukta = 0;
        // Queue records from another source are skipped. The note is stored under "not" here, but
        // under "notlar" in the invoices.
        for (const Json &k : y.govde["data"]["kayitlar"])
            if (k.value("kaynak", "") == "masaustu") {
                ++kuyrukta;
                ++sayim[QString::fromStdString(k.value("not", ""))];
            }
        // 240 different notes mean that no draft was lost; the loop below then asks for exactly
        // one record each, so that none was doubled.
        QCOMPARE(int(sayim.size()), kAdet);
        for (auto it = sayim.cbegin(); it != sayim.cend(); ++it)
            QVERIFY2(it.value() == 1, qPrintable(it.key()));
        // Guards against an empty success: if no issue had been queued or no repeat answered, the
        // counts above would still hold without having tested those paths.
        QVERIFY(kuyrukta > 0);
        QVERIFY(tekrarlar > 0);
    }
};

} // namespace tst_fatura_kes

#include "tests/destek/test_kaydi.h"
// Supplies main() for the class above. The moc file is included after it because a class with
// Q_OBJECT declared in a .cpp file needs its generated code in the same translation unit.
QTEST_MAIN(tst_fatura_kes::TstFaturaKes)
#include "tst_fatura_kes.moc"

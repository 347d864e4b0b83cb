// The product edit dialog: its first texts, its checks and the two requests of a save; the
// till's product editors in their window: the leave question and a refusal's field errors.
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/urun_duzenle/kasa_hizli_ayar_penceresi.h"
#include "app/ekranlar/kasa/urun_duzenle/kasa_hizli_urun_penceresi.h"
#include "app/ekranlar/kasa/urun_duzenle/kasa_urun_duzenle_penceresi.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/ayrilma_sorusu.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kasa_urun_duzenle {

namespace {

// The same paths script the replies and pick out the received requests, so both sides of a test
// stay in step.
const QString kAlan = QStringLiteral("/api/mobile/kasa/urun-yonetimi/alan");
const QString kBarkod = QStringLiteral("/api/mobile/kasa/urun-yonetimi/barkod");
const QString kAyar = QStringLiteral("/api/mobile/kasa/ayarlar/hizli");

// The order of the members matters: the session takes its address from the server and the client
// is built on the session, so each must be declared after what it uses. They are destroyed in the
// reverse order.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    KasaIstemci istemci{*auth.client};

    // Scripts a success for each path the editors use. A test that needs a refusal scripts the
    // same path again after building this.
    Ortam() {
        sunucu.zarfYanitla("POST", kAlan, 200, true, {}, Json::object());
        sunucu.zarfYanitla("POST", kBarkod, 200, true, {}, Json{{"barkod", "2000000000017"}});
        sunucu.zarfYanitla("GET", kAyar, 200, true, {},
                           Json{{"ayarlar", {{"kdv_orani", "18"}, {"para_birimi", "TRY"}}}});
    }
};

// Declared ahead because the editor helper below calls it before its definition.
KasaYonetimUrun urun();

// One of the till's product editors, as its opener makes it, with the field a user types in.
KasaFormGovdesi *editor(const QString &ad, KasaIstemci &istemci, DpxGirdi **alan) {
    if (ad == u"duzenle") {
        auto *p = new KasaUrunDuzenlePenceresi(istemci, urun());
        *alan = p->stokAlani();
        return p;
    }
    if (ad == u"hizli") {
        auto *p = new KasaHizliUrunPenceresi(istemci);
        *alan = p->adAlani();
        return p;
    }
    // Any name other than the two above ends here, the "ayar" of the test rows among them.
    auto *p = new KasaHizliAyarPenceresi(istemci);
    *alan = p->paraAlani();
    return p;
}

// The callers don't wait for the task: it runs on by itself while the test drives the window. The
// result stays empty as long as the window is open and is written once it closes, so the variable
// behind the pointer must live until then.
QCoro::Task<> editorAc(QWidget *ekran, KasaFormGovdesi *govde, std::optional<bool> *sonuc) {
    DpxFormPenceresi::Ayar ayar{.baslik = QStringLiteral("Düzenle")};
    *sonuc = co_await ksFormGovdesiAc(ekran, govde, std::move(ayar));
}

// The product most tests edit. Its values come back in the expected texts and bodies: 42 as
// "stok_kart_id", 8 as the rate "8.0", and the weighed flag as 1.
KasaYonetimUrun urun() {
    KasaYonetimUrun u;
    u.stokKartId = 42;
    u.ad = QStringLiteral("Simit");
    u.barkod = QStringLiteral("8690001");
    u.birim = QStringLiteral("Adet");
    u.anaStok = 12;
    u.kasaFiyati = 1234.5;
    u.kasaKdvOrani = 8;
    u.tartilarakSatilir = true;
    return u;
}

// Bodies are compared as dumped text, so key order counts, and so does whether a value went out as
// a number or as text.
QString govde(const AlinanIstek &istek) {
    return QString::fromStdString(istek.json().dump());
}

} // namespace

class TstKasaUrunDuzenle : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ilkMetinler() {
        Ortam o;
        KasaUrunDuzenlePenceresi p(o.istemci, urun());
        // The first text has a decimal comma, two decimals and no thousands dot: 1234.5 shows as
        // "1234,50".
        QCOMPARE(p.fiyatAlani()->metin(), QStringLiteral("1234,50"));
        QCOMPARE(p.kdvAlani()->metin(), QStringLiteral("8,00"));
        // The stock field starts empty although the product has a main stock of 12.
        QCOMPARE(p.stokAlani()->metin(), QString());
        QVERIFY(p.tartili()->deger());
        QVERIFY(!p.otomatikBarkod()->deger());
    }

    void kaydet_data() {
        QTest::addColumn<QString>("fiyat");
        QTest::addColumn<bool>("sonraAc");
        QTest::addColumn<QString>("barkod"); // "-": unchanged
        QTest::addColumn<bool>("otomatik");
        QTest::addColumn<QString>("hata");
        QTest::addColumn<QString>("barkodGovdesi"); // "": no request
        QTest::addColumn<QString>("alanGovdesi");   // "": no request
        // The end that every expected field body shares, since no row touches the stock, limit,
        // unit or weighed inputs. Empty fields are sent as empty text, not left out.
        const QString sonu = QStringLiteral(
            R"("satis_stok_miktar":"","dusuk_stok_limiti":"","satis_birim":"","tartilarak_satilir":1)");
        // An empty price is allowed as long as the product is not being opened for sale, and it is
        // sent as empty text.
        QTest::newRow("boş fiyat, barkod aynı")
            << "" << false << "-" << false << ""
            << ""
            << R"({"stok_kart_id":42,"kasa_fiyati":"","kasa_kdv_orani":"8.0",)" + sonu + "}";
        // A dot before three digits is read as a thousands separator: "1.250" goes out as
        // "1250.00". Opening for sale adds "durum" at the end of the body.
        QTest::newRow("binlik fiyat, satışa aç")
            << "1.250" << true << "-" << false << ""
            << ""
            << R"({"stok_kart_id":42,"kasa_fiyati":"1250.00","kasa_kdv_orani":"8.0",)" + sonu +
                   R"(,"durum":1})";
        // Clearing the barcode is a change of its own and sends an empty one, unlike the rows with
        // "-", where no barcode request goes out.
        QTest::newRow("virgüllü fiyat, barkod silindi")
            << "12,5" << false << "" << false << ""
            << R"({"stok_kart_id":42,"barkod":""})"
            << R"({"stok_kart_id":42,"kasa_fiyati":"12.50","kasa_kdv_orani":"8.0",)" + sonu + "}";
        // With the automatic choice on, the request asks for a barcode and carries no barcode
        // text, though the field still holds the old one.
        QTest::newRow("otomatik barkod")
            << "5" << false << "-" << true << ""
            << R"({"stok_kart_id":42,"otomatik":1})"
            << R"({"stok_kart_id":42,"kasa_fiyati":"5.00","kasa_kdv_orani":"8.0",)" + sonu + "}";
        QTest::newRow("satışa aç, fiyat boş")
            << "" << true << "-" << false << "Satışa açmak için kasa fiyatı girin."
            << ""
            << "";
        // Zero is a readable number, but for opening a sale it counts as no price and gives the
        // same message as an empty field.
        QTest::newRow("satışa aç, fiyat sıfır")
            << "0" << true << "-" << false << "Satışa açmak için kasa fiyatı girin."
            << ""
            << "";
        // This check does not depend on opening for sale: text that is no number stops the save in
        // any case.
        QTest::newRow("okunmayan fiyat") << ",," << false << "-" << false << "Fiyat geçerli bir sayı olmalı."
                                         << ""
                                         << "";
    }
    void kaydet() {
        QFETCH(QString, fiyat);
        QFETCH(bool, sonraAc);
        QFETCH(QString, barkod);
        QFETCH(bool, otomatik);
        QFETCH(QString, hata);
        QFETCH(QString, barkodGovdesi);
        QFETCH(QString, alanGovdesi);
        Ortam o;
        KasaUrunDuzenlePenceresi p(o.istemci, urun(), {}, sonraAc);
        // The spy has to be in place before the save, or a signal sent meanwhile would be missed.
        QSignalSpy kaydedildi(&p, &KasaFormGovdesi::kaydedildi);
        p.fiyatAlani()->setMetin(fiyat);
        // "-" leaves the field alone, while an empty text is typed in and clears the barcode.
        if (barkod != u"-")
            p.barkodAlani()->setMetin(barkod);
        p.otomatikBarkod()->setDeger(otomatik);
        p.kaydet();
        // The message is read right after the call, with no waiting, so the dialog's own checks
        // must finish before kaydet returns.
        if (!hata.isEmpty()) {
            QCOMPARE(p.hataMetni(), hata);
            QCOMPARE(o.sunucu.istekSayisi(), 0);
            return;
        }
        // The requests need the event loop, so the bodies are looked at only after the dialog has
        // reported the save.
        QTRY_COMPARE(kaydedildi.size(), 1);
        const QList<AlinanIstek> barkodlar = o.sunucu.istekler("POST", kBarkod);
        QCOMPARE(barkodlar.size(), barkodGovdesi.isEmpty() ? 0 : 1);
        if (!barkodGovdesi.isEmpty())
            QCOMPARE(govde(barkodlar.constFirst()), barkodGovdesi);
        QCOMPARE(govde(o.sunucu.istekler("POST", kAlan).constFirst()), alanGovdesi);
        // The barcode goes before the fields.
        QCOMPARE(o.sunucu.istekler().constLast().yol, kAlan);
    }

    // A refusal shows the server's word and keeps the dialog open.
    void sunucuReddi() {
        Ortam o;
        // Replaces the success scripted by the constructor. The barcode is unchanged in this test,
        // so the field request is the one that meets the refusal.
        o.sunucu.zarfYanitla("POST", kAlan, 422, false, QStringLiteral("Kasa fiyatı çok yüksek."));
        KasaUrunDuzenlePenceresi p(o.istemci, urun());
        QSignalSpy bitti(&p, &KasaFormGovdesi::kaydetmeBitti);
        QSignalSpy kaydedildi(&p, &KasaFormGovdesi::kaydedildi);
        p.kaydet();
        // Waits for the end of the attempt and not for a save, since a refused save never reports
        // one.
        QVERIFY(bitti.wait(5000));
        QCOMPARE(p.hataMetni(), QStringLiteral("Kasa fiyatı çok yüksek."));
        QCOMPARE(kaydedildi.size(), 0);
        // The busy state must be over by now, or the user could not correct the input and try
        // again.
        QVERIFY(!p.mesgul());
    }

    // In its window each editor closes on Esc at once while nothing was typed (the values read
    // from the server count as what it opened with); with typed input Esc asks, "Vazgeç" keeps the
    // input and agreeing closes it without a save.
    void kapatma_data() {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("yazilan");
        // Two rows for each editor: nothing typed, and a "7" typed into its field.
        for (const char *e : {"duzenle", "hizli", "ayar"}) {
            QTest::addRow("%s temiz", e) << e << "";
            QTest::addRow("%s yazılmış", e) << e << "7";
        }
    }
    void kapatma() {
        QFETCH(QString, editor);
        QFETCH(QString, yazilan);
        Ortam o;
        QWidget ekran;
        ekran.resize(1100, 760);
        ekran.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ekran));
        DpxGirdi *alan = nullptr;
        // The name is qualified because the fetched column of the same name hides the function
        // here. The guarded pointer turns null if the body is deleted with its window, which the
        // check further down relies on.
        QPointer<KasaFormGovdesi> govde = tst_kasa_urun_duzenle::editor(editor, o.istemci, &alan);
        std::optional<bool> sonuc;
        editorAc(&ekran, govde, &sonuc);
        QTRY_VERIFY(govde->isVisible());
        // The settings editor fills its fields from the server. Typing before that would mix with
        // the values still to come, so the test waits until they have been read.
        if (editor == u"ayar")
            QTRY_VERIFY(static_cast<KasaHizliAyarPenceresi *>(govde.data())->okundu());
        // The quick product editor sends one request on opening, and this waits until the server
        // has received it.
        if (editor == u"hizli")
            QTRY_VERIFY(o.sunucu.istekSayisi() == 1);
        // A received request is not yet an answered one, so the event loop runs a little longer
        // before the first key.
        QTest::qWait(20);
        const auto esc = [&] {
            QTest::keyClick(alan->alan(), Qt::Key_Escape);
        };
        if (yazilan.isEmpty()) {
            esc();
            QTRY_VERIFY(sonuc.has_value());
            // False means closed without a save. An empty result would mean the window is still
            // open.
            QCOMPARE(*sonuc, false);
            QVERIFY(!gorunenSoru(&ekran));
            return;
        }
        // Typing adds to what the field already shows, so the text to be kept is the earlier one
        // followed by the "7".
        const QString once = alan->metin();
        QTest::keyClicks(alan->alan(), yazilan);
        // The first condition describes the window kept open with its input intact, the second the
        // window closed. An empty text returned means the whole exchange went as expected.
        const QString hata = ayrilmaSorusunuDene(
            &ekran, esc,
            [&] { return govde && govde->isVisible() && !sonuc && alan->metin() == once + yazilan; },
            [&] { return sonuc.has_value(); });
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
        QCOMPARE(*sonuc, false);
        QCOMPARE(o.sunucu.istekler("POST", kAlan).size(), 0);
    }

    // A refusal that names its fields shows each under its field in the window, the message stays
    // the body's line, and the window stays open.
    void alanHatalari() {
        Ortam o;
        // One field has its message in a list and the other as plain text, and both forms must
        // reach their fields.
        o.sunucu.zarfYanitla(
            "POST", kAlan, 422, false, QStringLiteral("Kontrol edin."),
            Json{{"errors", {{"kasa_fiyati", {"Fiyat çok yüksek."}}, {"satis_birim", "Birim yok."}}}});
        QWidget ekran;
        ekran.resize(1100, 760);
        ekran.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ekran));
        QPointer<KasaUrunDuzenlePenceresi> govde = new KasaUrunDuzenlePenceresi(o.istemci, urun());
        std::optional<bool> sonuc;
        editorAc(&ekran, govde, &sonuc);
        QTRY_VERIFY(govde->isVisible());
        auto *pencere = ekran.findChild<DpxFormPenceresi *>();
        QVERIFY(pencere);
        // Saves with Ctrl+S from inside the price field, so the way from the key through the
        // window to the body is tested as well.
        QTest::keyClick(govde->fiyatAlani()->alan(), Qt::Key_S, Qt::ControlModifier);
        // The window finds a field by the key it has in the request, which is also the key the
        // refusal names.
        QTRY_COMPARE(pencere->alanHatasi(QStringLiteral("kasa_fiyati")), QStringLiteral("Fiyat çok yüksek."));
        QCOMPARE(pencere->alanHatasi(QStringLiteral("satis_birim")), QStringLiteral("Birim yok."));
        QCOMPARE(govde->hataMetni(), QStringLiteral("Kontrol edin."));
        QVERIFY(!sonuc && !govde->mesgul());
    }
};

} // namespace tst_kasa_urun_duzenle

#include "tests/destek/test_kaydi.h"
// These tests show real widgets and send them keys, so they need a full application object and not
// the one without a GUI.
QTEST_MAIN(tst_kasa_urun_duzenle::TstKasaUrunDuzenle)
#include "tst_kasa_urun_duzenle.moc"

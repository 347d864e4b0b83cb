/*
 * Checks the rules and widgets of the account detail page one at a time, without a server: each
 * test builds its input by hand, passes it to a static rule or a widget, and compares the result
 * with the row's expected values. Slots whose name ends in _data fill a table, and Qt Test runs
 * the slot of the same name once per row. The header tests go through kunyeAyari for their
 * settings and cip to find a chip. Wherever a click may open an address, an AcilanAdresler has to
 * exist before the click, so that the address lands in a list instead of in a browser.
 */
#include "app/ekranlar/baglanti_ac.h"
#include "app/ekranlar/cari/cari_detay_denetleyici.h"
#include "app/ekranlar/cari/cari_detay_kurallari.h"
#include "app/ekranlar/cari/cari_kpi_seridi.h"
#include "app/ekranlar/cari/cari_kunye.h"
#include "app/ekranlar/cari/cari_ozet_sekmesi.h"
#include "app/ekranlar/ortak/sayfa_yeri.h"
#include "app/ekranlar/cari/cari_sekme_parcalari.h"
#include "app/ekranlar/secili_rota.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QScrollBar>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <QtTest>

using namespace tarvix;

namespace tst_cari_detay {

namespace {

// Records what the URL launcher was asked to open.
class AcilanAdresler : public QObject {
    Q_OBJECT
public:
    // Handlers in QDesktopServices are registered per scheme for the whole process, and the slot
    // is found by the name "ac", so renaming that slot breaks the recording without a compile
    // error. Only these three schemes are caught; an address with another scheme would go past
    // this object and leave the list empty.
    AcilanAdresler() {
        for (const char *sema : {"https", "http", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(sema), this, "ac");
    }
    // The handlers hold a pointer to this object, so they have to go before it does; otherwise a
    // later test that opens an address would call into a destroyed recorder.
    ~AcilanAdresler() override {
        for (const char *sema : {"https", "http", "mailto"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(sema));
    }
    QList<QUrl> adresler;

public Q_SLOTS:
    // Runs inside the openUrl call when the recorder lives on the caller's thread, so a test can
    // read the list straight after a click.
    void ac(const QUrl &adres) { adresler << adres; }
};

// By default all four rights are given, the balance is zero and nothing is busy, so a test spells
// out only what it is about. The action and back callbacks stay empty; a test that presses action
// buttons sets eylem on the returned copy first.
CariKunye::Ayar kunyeAyari(CariDetay d, CariYetki y = {true, true, true, true}, bool mesgul = false) {
    return {.degerler = {.detay = std::move(d), .bakiye = 0, .sonHareket = {}, .yetki = y, .mesgul = mesgul},
            .eylem = {},
            .geri = {}};
}

// Matches the whole visible text, case included, and gives the first match. The null result is
// part of its use: telefonsuzWhatsappYok relies on it to show that a chip is absent, while other
// tests use the result directly because the chip must be there.
cari_kunye::Cip *cip(const CariKunye &k, const QString &metin) {
    for (cari_kunye::Cip *c : k.cipler())
        if (c->metin() == metin)
            return c;
    return nullptr;
}

} // namespace

class TstCariDetay : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The percentage is the balance over the limit, rounded half up and capped: 125 of 1000 is
    // 12.5 and gives 13, 12000 of 10000 is 120 and gives 100 with the exceeded flag. A balance
    // exactly at the limit is 100 but not exceeded. No row is shown for a zero limit, a negative
    // balance, or one such as 0.004 that rounds to nothing.
    void risk_data() {
        QTest::addColumn<double>("bakiye");
        QTest::addColumn<double>("limit");
        QTest::addColumn<bool>("gosterilir");
        QTest::addColumn<int>("yuzde");
        QTest::addColumn<bool>("asildi");
        QTest::newRow("çeyrek") << 2500.0 << 10000.0 << true << 25 << false;
        QTest::newRow("aşıldı") << 12000.0 << 10000.0 << true << 100 << true;
        QTest::newRow("tam sınır") << 10000.0 << 10000.0 << true << 100 << false;
        QTest::newRow("yarım yukarı") << 125.0 << 1000.0 << true << 13 << false;
        QTest::newRow("sıfır bakiye") << 0.0 << 10000.0 << false << 0 << false;
        QTest::newRow("alacaklı cari") << -500.0 << 10000.0 << false << 0 << false;
        QTest::newRow("kapalı sayılan") << 0.004 << 100.0 << false << 0 << false;
        QTest::newRow("limitsiz") << 500.0 << 0.0 << false << 0 << false;
    }
    // The rule and the box are given the same two numbers, so the box cannot drift to a threshold
    // of its own without failing here.
    void risk() {
        QFETCH(double, bakiye);
        QFETCH(double, limit);
        QFETCH(bool, gosterilir);
        QFETCH(int, yuzde);
        QFETCH(bool, asildi);
        const CariRisk r = CariRisk::hesapla(bakiye, limit);
        QCOMPARE(r.gosterilir, gosterilir);
        QCOMPARE(r.yuzde, yuzde);
        QCOMPARE(r.asildi, asildi);
        QCOMPARE(r.limit, limit);

        // The box shows the row only when the rule says so.
        const cari_kunye::BakiyeKutusu kutu(bakiye, limit, QString());
        QCOMPARE(!kutu.riskMetni().isEmpty(), gosterilir);
        // The percent sign comes first, so 25 reads "%25" and the exceeded row reads "%100 ·
        // AŞILDI". The capped number alone cannot tell 100 from 120, which is why the suffix is
        // checked with it.
        if (gosterilir)
            QCOMPARE(kutu.riskMetni(), "%" + QString::number(yuzde) + (asildi ? " · AŞILDI" : ""));
    }

    // The line between closed and open lies at half a kuruş: 0.004 either way is closed and prints
    // 0,00, while 0.005 is already a receivable and prints 0,01. A debt is printed without its
    // minus, so the wording beneath carries the direction. A missing balance counts as closed too,
    // but prints a dash instead of a zero.
    void bakiyeKutusu_data() {
        QTest::addColumn<std::optional<double>>("bakiye");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("tutar");
        QTest::addColumn<QString>("aciklama");
        QTest::newRow("artı sınırda") << std::optional<double>(0.004) << "kapali"
                                      << "0,00 ₺"
                                      << "Bakiye kapalı";
        QTest::newRow("eksi sınırda") << std::optional<double>(-0.004) << "kapali"
                                      << "0,00 ₺"
                                      << "Bakiye kapalı";
        QTest::newRow("alacak") << std::optional<double>(0.005) << "alacak"
                                << "0,01 ₺"
                                << "Cari size borçlu (alacağınız)";
        QTest::newRow("borç işaretsiz") << std::optional<double>(-1234.5) << "borc"
                                        << "1.234,50 ₺"
                                        << "Bu cariye borçlusunuz";
        QTest::newRow("bakiye yok") << std::optional<double>() << "kapali"
                                    << "—"
                                    << "Bakiye kapalı";
    }
    void bakiyeKutusu() {
        QFETCH(std::optional<double>, bakiye);
        QFETCH(QString, durum);
        QFETCH(QString, tutar);
        QFETCH(QString, aciklama);
        QCOMPARE(cariBakiyeDurumu(bakiye), durum);
        // A limit of zero keeps the risk row out of the way here, and the empty string stands for
        // an account without movements.
        const cari_kunye::BakiyeKutusu kutu(bakiye, 0, QString());
        QCOMPARE(kutu.tutarMetni(), tutar);
        QCOMPARE(kutu.aciklama(), aciklama);
        QCOMPARE(kutu.sonHareketMetni(), QString("Hareket yok"));
        // The stamp arrives as year, month, day and time; the box shows the day first and drops
        // the time, so 2024-03-05 10:00:00 becomes 05.03.2024.
        QCOMPARE(cari_kunye::BakiyeKutusu(bakiye, 0, "2024-03-05 10:00:00").sonHareketMetni(),
                 QString("Son hareket 05.03.2024"));
    }

    // The expected numbers hold digits only, with the country code and no leading zeros. For "0532
    // 123 45 67" the digits are 05321234567; without the zero ten are left, and 90 goes in front.
    // "+44 20 7946 0958" already has twelve digits and keeps its own code. Input with no digits,
    // or with zeros only, gives an empty string, meaning there is no number to write to.
    void whatsapp_data() {
        QTest::addColumn<QString>("telefon");
        QTest::addColumn<QString>("numara");
        QTest::newRow("başında sıfır") << "0532 123 45 67"
                                       << "905321234567";
        QTest::newRow("on hane") << "5321234567"
                                 << "905321234567";
        QTest::newRow("boşluklu on hane") << "532 123 45 67"
                                          << "905321234567";
        QTest::newRow("+90") << "+90 532 123 45 67"
                             << "905321234567";
        QTest::newRow("0090") << "0090 532 123 45 67"
                              << "905321234567";
        QTest::newRow("sabit hat") << "(0212) 555-12-34"
                                   << "902125551234";
        QTest::newRow("yabancı") << "+44 20 7946 0958"
                                 << "442079460958";
        QTest::newRow("rakamsız") << "yok"
                                  << "";
        QTest::newRow("yalnız sıfır") << "000"
                                      << "";
    }
    void whatsapp() {
        QFETCH(QString, telefon);
        QFETCH(QString, numara);
        QCOMPARE(cariWhatsappNumarasi(telefon), numara);
    }

    // A site without a scheme gets https, surrounding spaces are dropped, and http stays http. The
    // scheme and host come out in lower case while the path keeps its case, as "/Yol" shows,
    // because paths can be case sensitive.
    void webAdresi_data() {
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("acilan"); // empty: nothing opens
        QTest::newRow("şemasız") << "ornek.com.tr"
                                 << "https://ornek.com.tr";
        QTest::newRow("http") << "http://ornek.com"
                              << "http://ornek.com";
        QTest::newRow("büyük harf şema") << "HTTPS://Ornek.com/Yol"
                                         << "https://ornek.com/Yol";
        QTest::newRow("karışık şema") << "Http://ornek.com"
                                      << "http://ornek.com";
        QTest::newRow("boşluklu") << "  www.ornek.com "
                                  << "https://www.ornek.com";
        QTest::newRow("başka şema") << "javascript:alert(1)"
                                    << "";
        // Read as a host name behind "https://": never a local file.
        QTest::newRow("dosya") << "file:///etc/passwd"
                               << "https:";
    }
    // Goes through the chip's click and not through a helper, so the test covers the address that
    // really reaches the desktop service.
    void webAdresi() {
        QFETCH(QString, site);
        QFETCH(QString, acilan);
        // Declared before the header is built and clicked; without it the row's address would open
        // in the system's browser.
        AcilanAdresler kayit;
        CariDetay d;
        d.id = 1;
        d.website = site;
        CariKunye k(kunyeAyari(d));
        cari_kunye::Cip *c = cip(k, "Web sitesi");
        QVERIFY(c);
        c->click();
        // Nothing may be recorded for such a row, though the chip itself is still there, as the
        // check before the click demands.
        if (acilan.isEmpty()) {
            QVERIFY(kayit.adresler.isEmpty());
        } else {
            QCOMPARE(kayit.adresler.size(), 1);
            if (acilan.endsWith(':'))
                QCOMPARE(kayit.adresler.first().scheme() + ':', acilan);
            else
                QCOMPARE(kayit.adresler.first().toString(), acilan);
            QVERIFY(!kayit.adresler.first().isLocalFile());
        }
    }

    // The chips build their addresses with QUrl: the values cannot add headers or parameters.
    void iletisimBaglantilari() {
        // One account carries values full of characters that mean something in an address: "?" and
        // "&" in the e-mail, "+", "&" and "#" in the street. If one were pasted in raw, it would
        // start a query, split a parameter or cut the rest off as a fragment.
        AcilanAdresler kayit;
        CariDetay d;
        d.id = 1;
        d.telefon = "0532 123 45 67";
        d.eposta = "satis@ornek.com?cc=x@y.com&body=z";
        d.adres = "Atatürk Cd. No:5+A & B #3";
        CariKunye k(kunyeAyari(d));
        QStringList metinler;
        for (const auto *c : k.cipler())
            metinler << c->metin();
        // Pins the order of the chips as well as their number. The website is left empty and gets
        // no chip, and the e-mail chip shows the text as it was entered.
        QCOMPARE(metinler, (QStringList{"0532 123 45 67", "WhatsApp", d.eposta, "Haritada aç"}));

        cip(k, "WhatsApp")->click();
        cip(k, d.eposta)->click();
        cip(k, "Haritada aç")->click();
        // The clicks above were made in this order, so the indexes below stand for the message,
        // mail and map addresses.
        QCOMPARE(kayit.adresler.size(), 3);
        QCOMPARE(kayit.adresler[0], QUrl("https://wa.me/905321234567"));
        const QUrl posta = kayit.adresler[1];
        QCOMPARE(posta.scheme(), QString("mailto"));
        // The whole e-mail text, "?cc=" included, has to come back as the path. Together with the
        // missing query this shows that the text stayed one recipient and did not become a copy
        // header and a body.
        QCOMPARE(posta.path(), d.eposta);
        QVERIFY(!posta.hasQuery());
        const QUrl harita = kayit.adresler[2];
        QCOMPARE(harita.host(), QString("www.google.com"));
        const QUrlQuery q(harita);
        QCOMPARE(q.queryItemValue("api"), QString("1"));
        // Full decoding is asked for because the default form may leave some percent codes in
        // place, and the comparison needs the street exactly as entered.
        QCOMPARE(q.queryItemValue("query", QUrl::FullyDecoded), d.adres);
        const QByteArray kodlu = harita.toEncoded();
        // The decoded value alone would not prove enough: a bare "+" is legal in a query, yet many
        // servers read it as a space. These three checks look at the bytes sent, where "+", "&"
        // and "#" must appear as codes.
        QVERIFY(kodlu.contains("%2B"));
        QVERIFY(kodlu.contains("%26"));
        QVERIFY(kodlu.contains("%23"));

        // The telephone chip copies.
        cip(k, "0532 123 45 67")->click();
        // The copied text is the number as entered, with its spaces and leading zero, and not the
        // international form used for the message link.
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("0532 123 45 67"));
    }

    // The phone field holds a word without digits, so there is no number to build a message link
    // from. The phone chip still shows the word, since it only has to display and copy it.
    void telefonsuzWhatsappYok() {
        CariDetay d;
        d.id = 1;
        d.telefon = "dahili";
        CariKunye k(kunyeAyari(d));
        QVERIFY(cip(k, "dahili"));
        QVERIFY(!cip(k, "WhatsApp"));
    }

    // The edit right brings "tahsilat", "odeme" and "duzenle", while "teklif" is in every row,
    // even for a user who may only look. The status keys depend on the account: an active one
    // offers "pasif", a passive one "aktif", and "kalici" joins it when the user may delete. While
    // busy the status keys are gone and the rest stay.
    void kunyeDugmeleri_data() {
        QTest::addColumn<bool>("duzenle");
        QTest::addColumn<bool>("sil");
        QTest::addColumn<bool>("aktif");
        QTest::addColumn<bool>("mesgul");
        QTest::addColumn<QStringList>("anahtarlar");
        QTest::newRow("hepsi aktif") << true << true << true << false
                                     << QStringList{"tahsilat", "odeme", "teklif", "duzenle", "pasif"};
        QTest::newRow("hepsi pasif") << true << true << false << false
                                     << QStringList{"tahsilat", "odeme", "teklif",
                                                    "duzenle",  "aktif", "kalici"};
        QTest::newRow("meşgul") << true << true << false << true
                                << QStringList{"tahsilat", "odeme", "teklif", "duzenle"};
        QTest::newRow("yalnız görür") << false << false << true << false << QStringList{"teklif"};
        QTest::newRow("yalnız görür pasif") << false << false << false << false << QStringList{"teklif"};
        QTest::newRow("silme aktif") << false << true << true << false << QStringList{"teklif", "pasif"};
        QTest::newRow("düzenleme pasif") << true << false << false << false
                                         << QStringList{"tahsilat", "odeme", "teklif", "duzenle", "aktif"};
    }
    void kunyeDugmeleri() {
        QFETCH(bool, duzenle);
        QFETCH(bool, sil);
        QFETCH(bool, aktif);
        QFETCH(bool, mesgul);
        QFETCH(QStringList, anahtarlar);
        CariDetay d;
        d.id = 5;
        d.aktif = aktif;
        QStringList basilan;
        // The last two of the four rights are the ones under test; the first two are held fixed so
        // that a row differs only in editing and deleting.
        auto ayar = kunyeAyari(d, CariYetki{true, false, duzenle, sil}, mesgul);
        ayar.eylem = [&basilan](const QString &k) {
            basilan << k;
        };
        CariKunye k(ayar);
        QCOMPARE(k.eylemAnahtarlari(), anahtarlar);
        // The busy mark exists exactly when the header is told it is busy; it is not a hidden
        // child that is switched on.
        QCOMPARE(k.findChild<QWidget *>("cari-detay-mesgul") != nullptr, mesgul);
        // Presses the buttons in the listed order, and the callback collects what each one
        // reports. Equal lists mean that every button sends its own key, once.
        for (const QString &a : anahtarlar)
            k.eylemDugmesi(a)->click();
        QCOMPARE(basilan, anahtarlar);
    }

    // The page held across a rebuild: shorter for a moment, then whole again, it is back where it
    // was; the user's own scrolling, or a page not held, leaves it where it is.
    void sayfaYeri_data() {
        // All rows start at 600. Shrinking the range to 100 clamps the bar to 100, and growing it
        // again must restore 600 only for a held page. One wheel step of 10 taken from 100 gives
        // 90, and the focus row sets 40; both are newer than the held place and win over it.
        QTest::addColumn<bool>("tutulur");
        QTest::addColumn<QString>("araya"); // between the shrink and the growth: "", "tekerlek", "odak"
        QTest::addColumn<int>("sonra");
        QTest::newRow("tutulan sayfa") << true << "" << 600;
        QTest::newRow("tutulmayan sayfa") << false << "" << 100;
        QTest::newRow("kullanıcı kaydırdı") << true << "tekerlek" << 90;
        QTest::newRow("odak kaydırdı") << true << "odak" << 40;
    }
    void sayfaYeri() {
        QFETCH(bool, tutulur);
        QFETCH(QString, araya);
        QScrollBar cubuk(Qt::Vertical);
        cubuk.setRange(0, 1000);
        cubuk.setSingleStep(10);
        cubuk.setValue(600);
        // Made after the bar has its starting value. The place to return to is taken by tut, which
        // therefore has to run before the range shrinks; afterwards the bar no longer knows about
        // 600.
        SayfaYeriTutucu yer(&cubuk);
        if (tutulur)
            yer.tut();
        cubuk.setRange(0, 100); // the page rebuilt, short for a moment
        QCOMPARE(cubuk.value(), 100);
        // The two moves reach the bar in different ways: triggerAction is what user input goes
        // through and emits actionTriggered, while setValue is a plain change from code, as when a
        // focused field is scrolled into view. The holder has to give way to both.
        if (araya == u"tekerlek")
            cubuk.triggerAction(QAbstractSlider::SliderSingleStepSub);
        else if (araya == u"odak")
            cubuk.setValue(40);
        cubuk.setRange(0, 1000);
        QTEST(cubuk.value(), "sonra");
    }

    // While a status question is open the busy mark stands where the status buttons stood, at
    // their size: the header keeps its height and nothing below it moves.
    void kunyeMesgulYeri_data() {
        QTest::addColumn<bool>("aktif");
        QTest::addColumn<int>("genislik");
        // The widths where the status button starts a line of its own, beside and above the balance.
        for (const bool aktif : {true, false}) {
            // Gives eight rows, each width once with an active account, which has one status
            // button, and once with a passive one, which has two.
            for (const int genislik : {680, 980, 836, 1136})
                QTest::addRow("%s, %d px", aktif ? "aktif" : "pasif", genislik) << aktif << genislik;
        }
    }
    void kunyeMesgulYeri() {
        QFETCH(bool, aktif);
        QFETCH(int, genislik);
        CariDetay d;
        d.id = 5;
        d.unvan = QStringLiteral("Yılmaz Gıda Ticaret Limited Şirketi");
        d.telefon = QStringLiteral("05321234567");
        d.eposta = QStringLiteral("muhasebe@yilmazgida.com.tr");
        d.aktif = aktif;
        // Builds one header in its own window at the given width. The stretch below it takes up
        // the spare height, so the header keeps its natural height instead of filling all 900
        // pixels and making the comparison meaningless.
        const auto yerlesim = [&](bool mesgul, QWidget &kap) {
            auto *dizi = new QVBoxLayout(&kap);
            auto *k = new CariKunye(kunyeAyari(d, {true, true, true, true}, mesgul), &kap);
            dizi->addWidget(k);
            dizi->addStretch(1);
            kap.resize(genislik, 900);
            kap.show();
            return k;
        };
        // Both windows live on the stack and own their header through the parent, so nothing has
        // to be deleted when a check ends the test early.
        QWidget bosKap, mesgulKap;
        CariKunye *bos = yerlesim(false, bosKap);
        CariKunye *mesgul = yerlesim(true, mesgulKap);
        QVERIFY(QTest::qWaitForWindowExposed(&bosKap));
        QVERIFY(QTest::qWaitForWindowExposed(&mesgulKap));
        QTRY_COMPARE(mesgul->height(), bos->height());
        const QStringList durum = aktif ? QStringList{"pasif"} : QStringList{"aktif", "kalici"};
        // Starts as a null rectangle, which a union ignores, and grows to the smallest one that
        // holds the status buttons. For a passive account that covers "aktif" and "kalici"
        // together with the gap or line break between them.
        QRect yer;
        for (const QString &a : durum) {
            QAbstractButton *b = bos->eylemDugmesi(a);
            QVERIFY(b);
            yer |= QRect(b->mapTo(bos, QPoint(0, 0)), b->size());
        }
        auto *tutucu = mesgul->findChild<QWidget *>("cari-detay-mesgul-yeri");
        QVERIFY(tutucu);
        QVERIFY(tutucu->findChild<QWidget *>("cari-detay-mesgul"));
        // Both rectangles are in the coordinates of their own header, so they can be compared
        // although the two headers stand in different windows. Position and size must match to the
        // pixel.
        QCOMPARE(QRect(tutucu->mapTo(mesgul, QPoint(0, 0)), tutucu->size()), yer);
    }

    // The header puts the balance beside the details from a width of 820 upward and stacks it at
    // 819. It is shown before the resizing because a hidden widget gets its resize event only when
    // it is shown.
    void kunyeYerlesimi() {
        CariDetay d;
        d.id = 1;
        CariKunye k(kunyeAyari(d));
        k.show();
        k.resize(820, 300);
        QVERIFY(k.yanYana());
        QCOMPARE(k.bakiyeKutusu()->maximumWidth(), 300);
        k.resize(819, 300);
        QVERIFY(!k.yanYana());
    }

    // An unknown type such as "bayi" is labelled like a customer and does not come out blank.
    void koyuTip_data() {
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("metin");
        QTest::newRow("müşteri") << "musteri"
                                 << "Müşteri";
        QTest::newRow("tedarikçi") << "tedarikci"
                                   << "Tedarikçi";
        QTest::newRow("ikisi") << "her_ikisi"
                               << "Müşteri & Tedarikçi";
        QTest::newRow("bilinmeyen") << "bayi"
                                    << "Müşteri";
    }
    void koyuTip() {
        QFETCH(QString, tip);
        QFETCH(QString, metin);
        QCOMPARE(CariKoyuTip::icin(tip).metin, metin);
    }

    // Tiles are at least 180 wide with gaps of 12, and there are one to five columns. A width of
    // 372 gives (372 - 12) / 2 = 180, so two fit; 371 would leave 179.5 each and falls back to
    // one. At 1000 five columns get (1000 - 48) / 5 = 190.4, and at 2000 the count stays at five
    // while the tiles widen to 390.4.
    void kpiGenisligi_data() {
        QTest::addColumn<int>("genislik");
        QTest::addColumn<int>("sutun");
        QTest::addColumn<double>("kutu");
        QTest::newRow("1000") << 1000 << 5 << 190.4;
        QTest::newRow("400") << 400 << 2 << 194.0;
        QTest::newRow("150") << 150 << 1 << 150.0;
        QTest::newRow("371 tek") << 371 << 1 << 371.0;
        QTest::newRow("372 iki") << 372 << 2 << 180.0;
        QTest::newRow("çok geniş beşte kalır") << 2000 << 5 << 390.4;
    }
    void kpiGenisligi() {
        QFETCH(int, genislik);
        QFETCH(int, sutun);
        QFETCH(double, kutu);
        QCOMPARE(cariKpiSutunSayisi(genislik), sutun);
        QCOMPARE(cariKpiGenisligi(genislik), kutu);

        CariKpiSeridi serit({});
        serit.resize(genislik, 400);
        serit.show();
        // Forces the layout to run now; otherwise the tiles' geometry might still be pending when
        // it is read below.
        serit.layout()->activate();
        const auto kutular = serit.kutular();
        QCOMPARE(kutular.size(), 5);
        // Widgets have whole pixel sizes, so a computed 190.4 cannot be met exactly; one pixel of
        // difference is allowed.
        QVERIFY(qAbs(kutular[0]->width() - kutu) <= 1);
        // The tile after the first line's last starts a new line.
        if (sutun < 5) {
            QCOMPARE(kutular[sutun]->x(), kutular[0]->x());
            // The second line starts one tile height plus the 12 pixel gap below the first, the
            // same gap as between columns.
            QCOMPARE(kutular[sutun]->y(), kutular[0]->y() + kutular[0]->height() + 12);
        } else {
            QCOMPARE(kutular[4]->y(), kutular[0]->y());
        }
    }

    // A negative amount means the server sent none, and the overdue sum is then built from the
    // buckets, here 100 + 50 = 150. Zero is a real answer and wins over those same buckets, as
    // does 20. An amount of 0.004 counts as none, so the note and the warning go by what can be
    // paid, not by the bare number.
    void gecikme_data() {
        QTest::addColumn<double>("vadesiGecen");
        QTest::addColumn<QString>("deger");
        QTest::addColumn<QString>("not_");
        QTest::addColumn<bool>("uyari");
        QTest::newRow("anahtarsız: kovaların toplamı") << -1.0 << "150,00 ₺"
                                                       << "En eski 75 gün" << true;
        QTest::newRow("sunucu sıfır dedi") << 0.0 << "0,00 ₺"
                                           << "Gecikme yok" << false;
        QTest::newRow("sunucunun tutarı") << 20.0 << "20,00 ₺"
                                          << "En eski 75 gün" << true;
        QTest::newRow("kuruş altı") << 0.004 << "0,00 ₺"
                                    << "Gecikme yok" << false;
    }
    void gecikme() {
        QFETCH(double, vadesiGecen);
        QFETCH(QString, deger);
        QFETCH(QString, not_);
        QFETCH(bool, uyari);
        CariSerit s;
        s.yaslandirma.g31_60 = 100;
        s.yaslandirma.g90Ustu = 50;
        s.yaslandirma.enEskiGun = 75;
        s.yaslandirma.vadesiGecen = vadesiGecen;
        CariKpiSeridi serit({.serit = s});
        // The overdue tile is the last of the five.
        const CariKpi::Veri &v = serit.kutular().at(4)->veri();
        QCOMPARE(v.deger, deger);
        QCOMPARE(v.not_, not_);
        QCOMPARE(v.uyari, uyari);
        // The tile carries a colour of its own only together with the warning; otherwise the field
        // stays empty.
        QCOMPARE(v.renk.has_value(), uyari);
    }

    // With no figures and an error, the strip still shows its tiles with dashes and explains
    // itself in the error text. The tiles also keep working as links: five clicks end in two
    // invoice lists and three tab changes, where 1 is the statement and 0 the summary.
    void kpiSeritsiz() {
        QList<QString> acilan;
        QList<int> sekmeler;
        auto hata = std::make_exception_ptr(std::runtime_error("x"));
        CariKpiSeridi serit({.serit = std::nullopt,
                             .hata = hata,
                             .faturaAc = [&acilan](const QString &y) { acilan << y; },
                             .sekmeSec =
                                 [&sekmeler](int i) {
                                     sekmeler << i;
                                 }});
        QVERIFY(serit.hataMetni().startsWith("Özet bilgiler alınamadı: "));
        QStringList degerler, notlar;
        for (CariKpi *k : serit.kutular()) {
            degerler << k->veri().deger;
            notlar << k->veri().not_;
            k->click();
        }
        QCOMPARE(degerler, QStringList(5, "—"));
        QCOMPARE(notlar, (QStringList{"", "", "Bu cariden alınan", "Bu cariye verilen", ""}));
        QCOMPARE(acilan, (QList<QString>{"giden", "gelen"}));
        QCOMPARE(sekmeler, (QList<int>{1, 1, 0}));
        QCOMPARE(
            serit.kutular().at(0)->toolTip(),
            QString(
                "İptal edilen ve reddedilen faturalar toplama dahil değildir.\nFaturalar ekranında açılır."));
        // The note takes the invoice count and puts it at the end, which the tooltip above, drawn
        // without figures, has no number for.
        QCOMPARE(CariKpiSeridi::faturaNotu(3),
                 QString("İptal edilen ve reddedilen faturalar toplama dahil değildir — 3 fatura."));
    }

    // The name has to match exactly: neither case nor surrounding spaces are forgiven, and
    // whatever does not match opens the summary at 0.
    void baslangicSekmesi_data() {
        QTest::addColumn<QString>("sekme");
        QTest::addColumn<int>("indeks");
        QTest::newRow("özet") << "ozet" << 0;
        QTest::newRow("ekstre") << "ekstre" << 1;
        QTest::newRow("faturalar") << "faturalar" << 2;
        QTest::newRow("teklifler") << "teklifler" << 3;
        QTest::newRow("bilgiler") << "bilgiler" << 4;
        QTest::newRow("büyük harf") << "Ekstre" << 0;
        QTest::newRow("boşluklu") << " ekstre" << 0;
        QTest::newRow("bilinmeyen") << "hareketler" << 0;
        QTest::newRow("boş") << "" << 0;
    }
    void baslangicSekmesi() {
        QFETCH(QString, sekme);
        QFETCH(int, indeks);
        QCOMPARE(CariDetayDenetleyici::baslangicSekmesi(sekme), indeks);
    }

    // A module's stand-in is a desktop path: the route moves there. A path the desktop never has
    // opens in the web panel and the route stays.
    void baglantiAc() {
        Kapsayici k;
        AcilanAdresler kayit;
        // A reference into the container, so it sees the changes that tklBaglantiAc makes through
        // the same container.
        SeciliRota &rota = k.al<SeciliRota>();
        tklBaglantiAc(k, "/faturalar/giden?cari_id=3");
        QCOMPARE(rota.deger(), QString("/faturalar/giden?cari_id=3"));
        tklBaglantiAc(k, "/teklif/yeni?cari_id=3");
        QCOMPARE(rota.deger(), QString("/teklif/yeni?cari_id=3"));
        // Two desktop paths have been opened by now and neither may have reached the browser; the
        // single address counted below is therefore the third call's.
        QVERIFY(kayit.adresler.isEmpty());
        tklBaglantiAc(k, "/hic-olmayan/yol?x=1");
        QCOMPARE(rota.deger(), QString("/teklif/yeni?cari_id=3"));
        QCOMPARE(kayit.adresler.size(), 1);
        // Path and query are checked apart and the host is left out, so the test does not depend
        // on where the web panel is found.
        QCOMPARE(kayit.adresler.first().path(), QString("/hic-olmayan/yol"));
        QCOMPARE(kayit.adresler.first().query(), QString("x=1"));
    }

    // Heights scale to a full bar of 180 at the largest amount: 5000 of 10000 gives 90. An amount
    // of 1 would be 0.018 and could not be seen, so it is raised to four percent of 180, which is
    // 7.2. Zero and negative amounts get no bar at all.
    void aylikGrafik_data() {
        QTest::addColumn<double>("tutar");
        QTest::addColumn<double>("yukseklik");
        QTest::newRow("tepe") << 10000.0 << 180.0;
        QTest::newRow("yarı") << 5000.0 << 90.0;
        QTest::newRow("küçük tutar yüzde dört") << 1.0 << 7.2;
        QTest::newRow("sıfır") << 0.0 << 0.0;
        QTest::newRow("eksi") << -5.0 << 0.0;
    }
    void aylikGrafik() {
        QFETCH(double, tutar);
        QFETCH(double, yukseklik);
        QCOMPARE(CariAylikGrafik::cubukYuksekligi(tutar, 10000), yukseklik);
    }

    void vadeDagilimi() {
        CariYaslandirma y;
        // Only the undated amount is set, so exactly one slice may come out; empty buckets leave
        // no slice behind.
        y.tarihsiz = 300;
        auto d = CariVadeDagilimi::dilimler(y);
        QCOMPARE(d.size(), 1);
        QCOMPARE(d[0].etiket, QString("Tarihsiz (açılış)"));
        QCOMPARE(d[0].renk, QColor(0x94, 0xA3, 0xB8));

        // A bucket of 0.004 or less is left out but still counts in the total.
        y = {};
        y.gelmemis = 999;
        y.g1_30 = 0.004;
        y.g90Ustu = 1;
        d = CariVadeDagilimi::dilimler(y);
        QCOMPARE(d.size(), 2);
        // Weights are thousandths of the total, rounded to whole numbers. The total is 999 + 0.004
        // + 1 = 1000.004, so the first slice has 998.996, which rounds to 999, and the last has
        // 0.999996, which rounds to 1.
        QCOMPARE(d[0].agirlik, int(std::lround(999 * 1000 / 1000.004)));
        QCOMPARE(d[1].agirlik, 1);
    }

    void bilesenler() {
        // The numbers add up: 100 + 2000 - 300 + 50 - 600 = 1250, the balance, which comes first
        // in the struct but last in the list. Parts that lower it carry the true minus sign
        // U+2212, not a hyphen, and the balance line has no sign.
        CariBakiyeOzet o{1250, 100, 2000, 300, 50, 600};
        const auto b = CariOzetSekmesi::bilesenler(o);
        QCOMPARE(b.size(), 6);
        QCOMPARE(b[1], (std::pair<QString, QString>{"Satış faturaları", "+ 2.000,00 ₺"}));
        QCOMPARE(b[2].second, QString("\u2212 300,00 ₺"));
        QCOMPARE(b[4].second, QString("\u2212 600,00 ₺"));
        QCOMPARE(b[5], (std::pair<QString, QString>{"Bakiye", "1.250,00 ₺"}));
    }

    // The term of the figures wins when it is above zero. Zero there means not set, so the
    // account's own 45 days are used, just as when there are no figures at all.
    void vadeBasligi() {
        CariDetay d;
        d.vadeGun = 45;
        CariSerit s;
        s.yaslandirma.vadeGun = 0;
        QCOMPARE(CariOzetSekmesi::vadeBasligi(s, d), QString("Vade 45 gün"));
        s.yaslandirma.vadeGun = 30;
        QCOMPARE(CariOzetSekmesi::vadeBasligi(s, d), QString("Vade 30 gün"));
        QCOMPARE(CariOzetSekmesi::vadeBasligi(std::nullopt, d), QString("Vade 45 gün"));
    }

    void ozetSekmesi() {
        CariDetay d;
        d.id = 1;
        CariEkstre e;
        // Twenty rows are more than the card shows, so the count of six checked below proves the
        // cut. Row 0 alone has both a debit and a credit.
        for (int i = 0; i < 20; ++i) {
            EkstreSatiri r;
            r.tur = "Satır " + QString::number(i);
            r.borc = i == 0 ? 10 : 0;
            r.alacak = 5;
            e.satirlar << r;
        }
        CariSerit s;
        // One month with zero amounts: the list is not empty, yet the chart has to treat it as a
        // year without movement.
        s.aylik = {CariAylik{"Oca 24", 0, 0}};
        int acildi = 0;
        CariOzetSekmesi sekme({.detay = d,
                               .serit = s,
                               .seritHata = nullptr,
                               .ekstre = e,
                               .ekstreHata = nullptr,
                               .bakiyeOzet = std::nullopt,
                               .ekstreAc = [&acildi] {
                                   ++acildi;
                               }});
        QStringList bos;
        for (const QLabel *l : sekme.findChildren<QLabel *>("dpx-bos-metin"))
            bos << l->text();
        // The order of the texts follows the order in which the cards stand in the widget tree,
        // the chart before the ageing card.
        QCOMPARE(bos, (QStringList{"Son 12 ayda bu cariye ait hareket yok.",
                                   "Açık bakiye yok — yaşlandırılacak tutar bulunmuyor."}));
        QStringList tutarlar;
        for (const QLabel *l : sekme.findChildren<QLabel *>("cari-son-hareket-tutari"))
            tutarlar << l->text();
        QCOMPARE(tutarlar.size(), 6);
        QCOMPARE(tutarlar.first(), QString("+ 10,00 ₺")); // debit and credit: the debit only
        QCOMPARE(tutarlar.at(1), QString("\u2212 5,00 ₺"));
        // No balance summary anywhere: that card waits.
        QVERIFY(sekme.findChild<QWidget *>("dpx-yukleniyor"));
        // The account was given no notes, so their label is not created.
        QVERIFY(!sekme.findChild<QLabel *>("cari-notlar"));
        sekme.findChild<QAbstractButton *>("cari-tum-ekstre")->click();
        QCOMPARE(acildi, 1);
    }
};

} // namespace tst_cari_detay

#include "tests/destek/test_kaydi.h"
// The classes with Q_OBJECT live in this source file, not in a header, so their generated code has
// to be included at its end, after the classes are declared.
QTEST_MAIN(tst_cari_detay::TstCariDetay)
#include "tst_cari_detay.moc"

/*
 * Drives the till's dialogs as a cashier would, with key presses and clicks, and checks what they
 * show and answer. Each test calls a dialog function, which opens the box and returns an
 * unfinished task; it then types or clicks, and at the end awaits the task for the answer. Boxes
 * open over the window that init builds for every row, and their parts are found by object name.
 * Dialogs that guard against scanner input read the time from simdi_, which the tests move by
 * hand, so pauses between keys cost no real time.
 */
#include "app/ekranlar/kasa/cekirdek/ks_sayi_oku.h"
#include "app/ekranlar/kasa/ks_diyaloglar.h"
#include "app/ekranlar/kasa/ks_tus.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_mini_secim.h"
#include "app/kit/dpx_sayi_satiri.h"
#include "tests/destek/ayrilma_sorusu.h"
#include "tests/destek/bekle.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace tarvix;

namespace tst_ks_diyaloglar {

namespace {

// Null when no box is open, so the tests also use it to ask whether the box is still there.
QWidget *kutu(QWidget *pencere) {
    DpxDiyalogKatmani *k = DpxDiyalogKatmani::enUstteki(pencere);
    return k ? k->kutu() : nullptr;
}

// Searches the topmost box only, by object name and type. Renaming a part in a dialog makes this
// return null.
template <class T = QWidget> T *parca(QWidget *pencere, const QString &ad) {
    QWidget *k = kutu(pencere);
    return k ? k->findChild<T *>(ad) : nullptr;
}

// Keys go to whatever has the focus, not to a fixed widget, so a wrong focus shows up as a wrong
// result. The key is an int so that callers can compute it, as in Qt::Key_0 + 3.
void tus(int t, const QString &metin = {}) {
    QWidget *odak = QApplication::focusWidget();
    QVERIFY(odak);
    QTest::sendKeyEvent(QTest::Press, odak, Qt::Key(t), metin, Qt::NoModifier);
    // The press may have closed the box and moved or cleared the focus, so it is looked up again
    // for the release.
    if (QApplication::focusWidget())
        QTest::sendKeyEvent(QTest::Release, QApplication::focusWidget(), Qt::Key(t), metin, Qt::NoModifier);
}

QString hataMetni(QWidget *pencere) {
    auto *h = parca<QLabel>(pencere, QStringLiteral("hata"));
    // A hidden label may still hold old text; only a visible one counts as a message.
    return h && h->isVisible() ? h->text() : QString();
}

// What the box says against the answer: its own message, else the reader's line under the field
// when that refuses the text or asks about it.
QString reddi(QWidget *pencere) {
    if (const QString h = hataMetni(pencere); !h.isEmpty())
        return h;
    auto *s = parca<DpxSayiSatiri>(pencere, QStringLiteral("ks-sayi-satiri"));
    if (!s || !s->isVisible())
        return {};
    // The line is also visible for text that reads well, with "Okunan: …". Just these two states
    // are a refusal or a question.
    const DpxSayiOkumasi::Durum d = s->okuma().durum;
    return d == DpxSayiOkumasi::Durum::hatali || d == DpxSayiOkumasi::Durum::belirsiz ? s->satir()
                                                                                      : QString();
}

// Row i gets id 100 + i and price i, so row 4 is product 104; the tests look up rows by that id.
QList<KasaUrun> urunler(int adet) {
    QList<KasaUrun> liste;
    for (int i = 1; i <= adet; ++i) {
        KasaUrun u;
        u.id = 100 + i;
        u.ad = QStringLiteral("Ürün %1").arg(i);
        u.fiyat = i;
        u.fiyatTanimli = true;
        liste << u;
    }
    return liste;
}

} // namespace

class TstKsDiyaloglar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void sayiOku_data();
    void sayiOku();
    void zamanMetinleri();
    void sayiSor_data();
    void sayiSor();
    void sayiSorBaslangic_data();
    void sayiSorBaslangic();
    void agirlikSecimi_data();
    void agirlikSecimi();
    void onayBekcisi_data();
    void onayBekcisi();
    void onayGorunumu();
    void urunSec_data();
    void urunSec();
    void urunSecGorunumu();
    void indirim_data();
    void indirim();
    void indirimKaldir();

private:
    // The function reads simdi_ at each call, so raising the field moves the time for a box that
    // is already open. It holds this and must not be used after the test object is gone.
    KsAnSaati saat() {
        return [this] {
            return simdi_;
        };
    }

    std::unique_ptr<QWidget> pencere_;
    // Milliseconds on the dialogs' clock. It moves only when a test adds to it.
    qint64 simdi_ = 0;
};

void TstKsDiyaloglar::init() {
    // Runs before every table row, so no row starts with the time of the one before.
    simdi_ = 1000;
    pencere_ = std::make_unique<QWidget>();
    pencere_->resize(1000, 760);
    // Lies beneath the boxes and holds the focus before they open. urunSec reads it to see whether
    // a key got through.
    auto *alt = new QLineEdit(pencere_.get());
    alt->setObjectName(QStringLiteral("alttaki"));
    alt->setGeometry(10, 10, 200, 30);
    pencere_->show();
    pencere_->activateWindow();
    // Without an active window there is no focus widget, and tus would have nowhere to send its
    // keys.
    QVERIFY(QTest::qWaitForWindowActive(pencere_.get()));
    alt->setFocus();
}

void TstKsDiyaloglar::cleanup() {
    pencere_.reset();
    // Objects given to deleteLater go now and do not linger into the next row.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The till's reading by the kit's one reader: the point groups thousands, a point before one or
// two digits stays the decimal point; a weight's three decimals make no exception of "1.500".
void TstKsDiyaloglar::sayiOku_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<int>("ondalik");
    QTest::addColumn<double>("beklenen"); // NaN: none
    // A column of doubles cannot say "no value". NaN can, since no valid text reads as it.
    const double yok = std::nan("");
    QTest::newRow("Türkçe") << "1.234,5" << 2 << 1234.5;
    QTest::newRow("binlik 1.500") << "1.500" << 2 << 1500.0;
    QTest::newRow("ağırlıkta da 1.500 binliktir") << "1.500" << 3 << 1500.0;
    QTest::newRow("ağırlık virgülle") << "1,5" << 3 << 1.5;
    QTest::newRow("virgül") << "2,5" << 2 << 2.5;
    // The currency sign is what spoils this one: the next row has the same number with blanks at
    // its ends and is read.
    QTest::newRow("boşluk ve ₺") << "  1.234,56 ₺ " << 2 << yok;
    QTest::newRow("kenarlarda boşluk") << "  1.234,56 " << 2 << 1234.56;
    QTest::newRow("12,345 ağırlık") << "12,345" << 3 << 12.345;
    // More decimals than the rule allows are refused, not rounded. The row above reads the same
    // text with three.
    QTest::newRow("12,345 tutar") << "12,345" << 2 << yok;
    QTest::newRow("üç grup") << "12.345.678" << 2 << 12345678.0;
    QTest::newRow("iki hane nokta") << "1.50" << 2 << 1.5;
    QTest::newRow("eksi") << "-1.500" << 2 << yok;
    QTest::newRow("boş") << "  " << 2 << yok;
    QTest::newRow("yalnız ₺") << "₺" << 2 << yok;
    QTest::newRow("harf") << "abc" << 2 << yok;
    QTest::newRow("iki virgül") << "1,2,3" << 2 << yok;
    QTest::newRow("eksi yalnız") << "-" << 2 << yok;
}

void TstKsDiyaloglar::sayiOku() {
    QFETCH(QString, metin);
    QFETCH(int, ondalik);
    QFETCH(double, beklenen);
    const std::optional<double> deger = ksSayiOku(metin, ksSayiKurali(ondalik));
    // NaN equals nothing, not even itself, so it is tested for and never compared.
    if (std::isnan(beklenen)) {
        QVERIFY(!deger);
    } else {
        QVERIFY(deger);
        QCOMPARE(*deger, beklenen);
    }
}

void TstKsDiyaloglar::zamanMetinleri() {
    const QDateTime z(QDate(2025, 3, 5), QTime(9, 5, 59));
    // The seconds are cut, not rounded: 09:05:59 stays 09:05.
    QCOMPARE(ksGunTr(z), QStringLiteral("05.03.2025"));
    QCOMPARE(ksSaat(z), QStringLiteral("09:05"));
    // The time's own fields, whatever its zone.
    const QDateTime utc(QDate(2025, 12, 31), QTime(23, 59), Qt::UTC);
    QCOMPARE(ksGunTr(utc), QStringLiteral("31.12.2025"));
    QCOMPARE(ksSaat(utc), QStringLiteral("23:59"));
    // 400 digits are refused with the range.
    QVERIFY(!ksSayiOku(QString(400, QLatin1Char('9'))));
    // A double ends at about 1.8e308, so 400 nines do not fit in one. The message still speaks of
    // the range and not of unreadable text.
    QVERIFY(ksSayiHatasi(QString(400, QLatin1Char('9')))->contains(QStringLiteral("arasında olmalı")));
}

void TstKsDiyaloglar::sayiSor_data() {
    QTest::addColumn<int>("ondalik");
    QTest::addColumn<QString>("birim");
    QTest::addColumn<bool>("sifirOlur");
    QTest::addColumn<double>("enFazla"); // 0: none
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<double>("cevap");
    QTest::addColumn<QString>("hata");
    QTest::newRow("0 ondalık 2,5 reddedilir") << 0 << "Adet" << false << 0.0 << "2,5" << 0.0
                                              << "“2,5” kabul edilmez: küsurat yazılamaz, tam sayı girin.";
    QTest::newRow("0 ondalık 1.500 binlik") << 0 << "Adet" << false << 0.0 << "1.500" << 1500.0 << "";
    // A weight's "1.500" is fifteen hundred too, out of a weight's range: said, never sold.
    QTest::newRow("3 ondalık 1.500 aralık dışı")
        << 3 << "kg" << false << 0.0 << "1.500" << 0.0
        << "“1.500” kabul edilmez: 0 kg ile 999,999 kg arasında olmalı.";
    QTest::newRow("3 ondalık 1,5 buçuk") << 3 << "kg" << false << 0.0 << "1,5" << 1.5 << "";
    QTest::newRow("3 ondalık dördüncü ondalık")
        << 3 << "kg" << false << 0.0 << "0,1234" << 0.0
        << "“0,1234” kabul edilmez: virgülden sonra en çok 3 rakam yazılabilir.";
    // The reader accepts 0 as a number; it is the question's own rule that refuses it.
    QTest::newRow("sıfır reddedilir")
        << 3 << "kg" << false << 0.0 << "0" << 0.0 << "Değer sıfırdan büyük olmalı.";
    QTest::newRow("sıfır olur") << 0 << "Adet" << true << 0.0 << "0" << 0.0 << "";
    QTest::newRow("üst sınırı aşan") << 0 << "Adet" << false << 3.0 << "4" << 0.0 << "En fazla 3 Adet";
    QTest::newRow("üst sınır birimsiz") << 0 << "" << false << 3.0 << "4" << 0.0 << "En fazla 3";
    // The limit itself is allowed.
    QTest::newRow("üst sınırda") << 0 << "Adet" << false << 3.0 << "3" << 3.0 << "";
    // 3,4 breaks two rules. The fraction is named first, because the reader has to accept the text
    // before the limit of 3 is looked at.
    QTest::newRow("sınırda küsurat") << 0 << "Adet" << false << 3.0 << "3,4" << 0.0
                                     << "“3,4” kabul edilmez: küsurat yazılamaz, tam sayı girin.";
    // Empty text is refused here, while the discount question takes it as 0.
    QTest::newRow("boş") << 0 << "Adet" << false << 0.0 << "" << 0.0 << "Geçerli bir sayı girin.";
    QTest::newRow("400 hane") << 0 << "Adet" << false << 0.0 << QString(400, QLatin1Char('9')) << 0.0
                              << "“" + QString(400, QLatin1Char('9')) +
                                     "” kabul edilmez: 0 Adet ile 999.999.999.999 Adet arasında olmalı.";
    // The minus stays in the field and is refused in words: never taken as 5.
    QTest::newRow("harfler girmez, eksi kalır") << 0 << "Adet" << false << 0.0 << "a-5" << 0.0
                                                << "“-5” kabul edilmez: bu alana eksi değer yazılamaz.";
    QTest::newRow("eksi ağırlık") << 3 << "kg" << false << 0.0 << "-0,5" << 0.0
                                  << "“-0,5” kabul edilmez: bu alana eksi değer yazılamaz.";
    // A weight's point before two digits is asked, with the readings that fit a weight.
    QTest::newRow("ağırlık 12.50 sorulur") << 3 << "kg" << false << 0.0 << "12.50" << 0.0
                                           << "“12.50” için ondalık virgülü kullanın ya da seçin: 12,5 kg";
    // As a decimal this is 1,5 kg, as a group 150 kg, and both lie under 999,999 kg. The "12.50"
    // of the row above would be 1250 kg as a group, which is out of range, so it offers 12,5
    // alone.
    QTest::newRow("ağırlık 1.50 iki türlü") << 3 << "kg" << false << 0.0 << "1.50" << 0.0
                                            << "“1.50” iki türlü okunabilir, seçin: 1,5 kg ya da 150 kg";
}

void TstKsDiyaloglar::sayiSor() {
    QFETCH(int, ondalik);
    QFETCH(QString, birim);
    QFETCH(bool, sifirOlur);
    QFETCH(double, enFazla);
    QFETCH(QString, yazilan);
    QFETCH(double, cevap);
    QFETCH(QString, hata);
    KsSayiAyari ayar;
    ayar.sifirOlur = sifirOlur;
    // The table writes 0 for "no limit"; the setting itself is then left unset.
    if (enFazla > 0)
        ayar.enFazla = enFazla;
    // The call runs up to the point where it waits for the cashier, so the box is already open on
    // the next line. The answer comes out of gorev at the end.
    auto gorev = ksSayiSor(pencere_.get(), QStringLiteral("Elma · 12,50 ₺ / kg"), QStringLiteral("Miktar"),
                           birim, ondalik, ayar);
    auto *girdi = parca<DpxGirdi>(pencere_.get(), QStringLiteral("ks-sayi-girdi"));
    QVERIFY(girdi);
    QCOMPARE(QApplication::focusWidget(), girdi->alan());
    // Goes straight to the field, unlike tus, which follows the focus; the check above has shown
    // that both are the same widget.
    QTest::keyClicks(girdi->alan(), yazilan);
    tus(Qt::Key_Return);
    if (!hata.isEmpty()) {
        // A refused answer must leave the box open with the text still in it.
        QVERIFY(kutu(pencere_.get()));
        QCOMPARE(reddi(pencere_.get()), hata);
        // Said once: the reader's refusal on its line only, the question's own rules in the box's.
        QVERIFY(hataMetni(pencere_.get()).isEmpty() || hataMetni(pencere_.get()) == hata);
        // Typing clears the message.
        QTest::keyClick(girdi->alan(), Qt::Key_1);
        QCOMPARE(hataMetni(pencere_.get()), QString());
        // Esc closes at once here, even with text typed. The discount question asks first.
        tus(Qt::Key_Escape);
        QCOMPARE(test::bekle(std::move(gorev), 2000), std::optional<double>());
        return;
    }
    // The answer is compared as an optional, so an accepted 0 differs from no answer.
    QCOMPARE(test::bekle(std::move(gorev), 2000), std::optional<double>(cevap));
}

void TstKsDiyaloglar::sayiSorBaslangic_data() {
    QTest::addColumn<int>("ondalik");
    QTest::addColumn<double>("baslangic");
    QTest::addColumn<bool>("sifirOlur");
    QTest::addColumn<QString>("gorunen");
    QTest::addColumn<QString>("yazilan"); // empty: Enter on the initial text
    QTest::addColumn<double>("cevap");
    QTest::addColumn<QString>("hata");
    // Typing without deleting first works because the initial text is selected; otherwise the
    // field would hold both numbers.
    QTest::newRow("3 ondalık 1,5 seçili, 2,75 yazılır") << 3 << 1.5 << false << "1,5"
                                                        << "2,75" << 2.75 << "";
    // The edit form, no grouping: it reads back as it stands.
    QTest::newRow("0 ondalık binliksiz gösterim") << 0 << 1500.0 << false << "1500"
                                                  << "" << 1500.0 << "";
    QTest::newRow("3 ondalık binliksiz gösterim") << 3 << 1500.0 << false << "1500"
                                                  << "" << 1500.0 << "";
    // The starting value gets no special treatment: it is shown as it is, and Enter without an
    // edit refuses it. Allowing zero does not allow a minus.
    QTest::newRow("eksi başlangıç değiştirilmeden")
        << 0 << -2.0 << true << "-2"
        << "" << 0.0 << "“-2” kabul edilmez: bu alana eksi değer yazılamaz.";
}

void TstKsDiyaloglar::sayiSorBaslangic() {
    QFETCH(int, ondalik);
    QFETCH(double, baslangic);
    QFETCH(bool, sifirOlur);
    QFETCH(QString, gorunen);
    QFETCH(QString, yazilan);
    QFETCH(double, cevap);
    QFETCH(QString, hata);
    KsSayiAyari ayar;
    ayar.baslangic = baslangic;
    ayar.sifirOlur = sifirOlur;
    auto gorev = ksSayiSor(pencere_.get(), QString(), QStringLiteral("Ağırlık / miktar"),
                           QStringLiteral("kg"), ondalik, ayar);
    auto *girdi = parca<DpxGirdi>(pencere_.get(), QStringLiteral("ks-sayi-girdi"));
    QVERIFY(girdi);
    QCOMPARE(girdi->metin(), gorunen);
    // All of the text is selected, not just part of it.
    QCOMPARE(girdi->alan()->selectedText(), gorunen);
    if (!yazilan.isEmpty())
        QTest::keyClicks(girdi->alan(), yazilan); // replaces the selected text
    tus(Qt::Key_Return);
    if (!hata.isEmpty()) {
        QCOMPARE(reddi(pencere_.get()), hata);
        tus(Qt::Key_Escape);
        QCOMPARE(test::bekle(std::move(gorev), 2000), std::optional<double>());
        return;
    }
    QCOMPARE(test::bekle(std::move(gorev), 2000), std::optional<double>(cevap));
}

// The weighed product's "12.50": the reader's line asks, a reading taken from it is the answer.
void TstKsDiyaloglar::agirlikSecimi_data() {
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<QList<double>>("secenekler");
    QTest::newRow("12.50") << "12.50" << QList<double>{12.5};
    QTest::newRow("1.50") << "1.50" << QList<double>{1.5, 150};
}

void TstKsDiyaloglar::agirlikSecimi() {
    QFETCH(QString, yazilan);
    QFETCH(QList<double>, secenekler);
    auto gorev = ksSayiSor(pencere_.get(), QStringLiteral("Elma · 12,50 ₺ / kg"),
                           QStringLiteral("Ağırlık / miktar"), QStringLiteral("kg"), 3);
    auto *girdi = parca<DpxGirdi>(pencere_.get(), QStringLiteral("ks-sayi-girdi"));
    auto *satir = parca<DpxSayiSatiri>(pencere_.get(), QStringLiteral("ks-sayi-satiri"));
    QVERIFY(girdi && satir);
    QTest::keyClicks(girdi->alan(), yazilan);
    QVERIFY(satir->isVisible());
    // The numbers offered, in the order shown: 1.5 before 150.
    QCOMPARE(satir->secenekler(), secenekler);
    // Enter does not take a reading of its own.
    tus(Qt::Key_Return);
    // Still open: as long as the text has more than one meaning or an unusual point, Enter must
    // not guess.
    QVERIFY(kutu(pencere_.get()));
    // Takes the first reading. From then on the line states it as settled, and the same Enter that
    // was held back is accepted.
    satir->sec(secenekler.first());
    // The expected text is built with the line's own rule, so decimals and unit match what the
    // field uses.
    QCOMPARE(satir->satir(), QStringLiteral("Okunan: ") + dpxSayiGoster(secenekler.first(), satir->kural()));
    tus(Qt::Key_Return);
    QCOMPARE(test::bekle(std::move(gorev), 2000), std::optional<double>(secenekler.first()));
}

// Two guards are covered. Just after opening, keys are ignored: 299 ms is still too early, 500 ms
// is enough. After a burst of fast keys, as a barcode scanner sends them, the Enter that ends it
// is ignored too.
void TstKsDiyaloglar::onayBekcisi_data() {
    QTest::addColumn<QList<int>>("araliklar"); // ms before each press of yazilan
    QTest::addColumn<QString>("yazilan");      // "\r" Enter, " " Space, "\t" Tab
    QTest::addColumn<int>("sonuc");            // -1 still open, 0 no, 1 yes
    QTest::newRow("açılışta Enter") << QList<int>{100} << "\r" << -1;
    QTest::newRow("açılışta Space") << QList<int>{299} << " " << -1;
    QTest::newRow("yarım saniye sonra Enter: Vazgeç") << QList<int>{500} << "\r" << 0;
    // The keys fall 500, 510, 520, 530 and 540 ms after opening. The first guard is over, so it is
    // the burst that silences this Enter.
    QTest::newRow("tarama sonu Enter") << QList<int>{500, 10, 10, 10, 10} << "1234\r" << -1;
    // The same burst, but Enter comes at 840 ms, 310 ms after the last digit, and counts again.
    QTest::newRow("taramadan 300 ms sonra Enter") << QList<int>{500, 10, 10, 10, 310} << "1234\r" << 0;
    // One digit and a quick Enter are not yet a burst.
    QTest::newRow("iki hızlı tuş susturmaz") << QList<int>{500, 10} << "1\r" << 0;
    // Tab moves from cancel to confirm, and this Enter is the one that says yes.
    QTest::newRow("Tab ile onay, sonra Enter") << QList<int>{500, 200} << "\t\r" << 1;
}

void TstKsDiyaloglar::onayBekcisi() {
    QFETCH(QList<int>, araliklar);
    QFETCH(QString, yazilan);
    QFETCH(int, sonuc);
    KsOnayAyari ayar;
    ayar.saat = saat();
    auto gorev =
        ksOnay(pencere_.get(), QStringLiteral("Sepet temizlensin mi?"), QStringLiteral("Temizle"), ayar);
    QVERIFY(kutu(pencere_.get()));
    // The focus starts on cancel, so an Enter pressed without reading answers no.
    QCOMPARE(QApplication::focusWidget(), parca(pencere_.get(), QStringLiteral("ks-onay-vazgec")));
    for (int i = 0; i < yazilan.size(); ++i) {
        // The time moves before the key is sent, since the dialog reads its clock when the key
        // arrives.
        simdi_ += araliklar.at(i);
        const QChar c = yazilan.at(i);
        if (c == QLatin1Char('\r'))
            tus(Qt::Key_Return);
        else if (c == QLatin1Char(' '))
            tus(Qt::Key_Space, QStringLiteral(" "));
        else if (c == QLatin1Char('\t'))
            tus(Qt::Key_Tab);
        else
            tus(Qt::Key_0 + (c.unicode() - '0'), QString(c));
    }
    if (sonuc < 0) {
        // Lets a close that is already queued take place, so the box is not found open merely
        // because the test looked too soon.
        QTest::qWait(20);
        QVERIFY(kutu(pencere_.get()));
        // Esc is not held back by the guards. In the 100 ms row the clock has not moved since, and
        // it still closes the box.
        tus(Qt::Key_Escape);
        QCOMPARE(test::bekle(std::move(gorev), 2000), false);
        return;
    }
    QCOMPARE(test::bekle(std::move(gorev), 2000), sonuc == 1);
}

void TstKsDiyaloglar::onayGorunumu() {
    // Made without a parent. It is found inside the box below, so the box has taken it in and
    // deletes it with its other children.
    auto *ek = new QLabel(QStringLiteral("ek içerik"));
    ek->setObjectName(QStringLiteral("ek"));
    KsOnayAyari ayar;
    ayar.metin = QStringLiteral("Bu işlem geri alınamaz.");
    ayar.maddeler = {QStringLiteral("3 kalem"), QStringLiteral("Toplam 45,00 ₺")};
    ayar.ek = ek;
    ayar.tehlike = true;
    ayar.saat = saat();
    auto gorev = ksOnay(pencere_.get(), QStringLiteral("Sepet silinsin mi?"), QStringLiteral("Sil"), ayar);
    QWidget *k = kutu(pencere_.get());
    QVERIFY(k);
    QCOMPARE(k->width(), 440);
    QVERIFY(parca(pencere_.get(), QStringLiteral("ek")));
    // The labels come in the order they were added, which is the order of the list.
    QStringList maddeler;
    for (QLabel *e : parca(pencere_.get(), QStringLiteral("maddeler"))->findChildren<QLabel *>())
        maddeler << e->text();
    QCOMPARE(maddeler, (QStringList{QStringLiteral("•  3 kalem"), QStringLiteral("•  Toplam 45,00 ₺")}));
    // simdi_ has not moved since the box opened, yet the click counts: the opening guard holds
    // keys, not the mouse.
    QTest::mouseClick(parca<QAbstractButton>(pencere_.get(), QStringLiteral("ks-onay-evet")), Qt::LeftButton);
    QCOMPARE(test::bekle(std::move(gorev), 2000), true);
}

void TstKsDiyaloglar::urunSec_data() {
    QTest::addColumn<QList<int>>("araliklar");
    QTest::addColumn<QString>("yazilan"); // "\r" Enter, "\x1b" Esc
    QTest::addColumn<int>("secilen");     // row number 1…, 0 no answer, -1 still open
    QTest::newRow("9 dokuzuncu") << QList<int>{500} << "9" << 9;
    // Enter needs no choice first: it takes the first row.
    QTest::newRow("Enter ilki") << QList<int>{500} << "\r" << 1;
    // Rows are numbered from 1, so 0 names none of them.
    QTest::newRow("0 bir şey yapmaz") << QList<int>{500} << "0" << -1;
    QTest::newRow("harf bir şey yapmaz") << QList<int>{500} << "a" << -1;
    QTest::newRow("açılışta rakam yok sayılır") << QList<int>{200} << "2" << -1;
    QTest::newRow("açılışta Enter yok sayılır") << QList<int>{0} << "\r" << -1;
    // Esc is let through even in the instant of opening, when digits and Enter are ignored.
    QTest::newRow("Esc hemen kapatır") << QList<int>{0} << "\x1b" << 0;
    // The opening's hold covers the first keys, the burst's hold the Enter after it.
    QTest::newRow("tarama sonu Enter yok sayılır") << QList<int>{250, 10, 10, 60} << "123\r" << -1;
    // The first three digits fall at 100, 110 and 120 ms, inside the opening hold. The last one
    // comes at 470 ms, 350 ms after the burst, and picks row 3.
    QTest::newRow("taramadan sonra 3") << QList<int>{100, 10, 10, 350} << "1233" << 3;
}

void TstKsDiyaloglar::urunSec() {
    QFETCH(QList<int>, araliklar);
    QFETCH(QString, yazilan);
    QFETCH(int, secilen);
    // Twelve products, more than the nine the digit keys can reach.
    const QList<KasaUrun> liste = urunler(12);
    // The third argument is the scanned barcode, the fourth the clock that the time guards read.
    auto gorev = ksUrunSec(pencere_.get(), liste, QStringLiteral("8690001"), saat());
    QVERIFY(kutu(pencere_.get()));
    for (int i = 0; i < yazilan.size(); ++i) {
        simdi_ += araliklar.at(i);
        const QChar c = yazilan.at(i);
        if (c == QLatin1Char('\r'))
            tus(Qt::Key_Return);
        else if (c == QLatin1Char('\x1b'))
            tus(Qt::Key_Escape);
        else if (c.isDigit())
            tus(Qt::Key_0 + (c.unicode() - '0'), QString(c));
        else
            tus(Qt::Key_A + (c.unicode() - 'a'), QString(c));
    }
    if (secilen < 0) {
        QTest::qWait(20);
        QVERIFY(kutu(pencere_.get()));
        // Nothing beneath got the keys.
        QCOMPARE(pencere_->findChild<QLineEdit *>(QStringLiteral("alttaki"))->text(), QString());
        tus(Qt::Key_Escape);
        QCOMPARE(test::bekle(std::move(gorev), 2000), std::optional<KasaUrun>());
        return;
    }
    const std::optional<KasaUrun> sonuc = test::bekle(std::move(gorev), 2000);
    if (secilen == 0) {
        QVERIFY(!sonuc);
        return;
    }
    QVERIFY(sonuc);
    // Row numbers start at 1 and list positions at 0, so row 9 is at(8).
    QCOMPARE(sonuc->id, liste.at(secilen - 1).id);
}

void TstKsDiyaloglar::urunSecGorunumu() {
    QList<KasaUrun> liste = urunler(12);
    // Index 1 is the second row, product 102; the changes below give rows 2, 3 and 4 one
    // peculiarity each.
    liste[1].satisaAcik = false;
    liste[2].kategori = QStringLiteral("Süt ürünleri");
    liste[3].birim = QStringLiteral("kg");
    liste[3].satisBirimi = QStringLiteral("gr");
    liste[3].fiyat = 120;
    // With an empty barcode the explanation has none to name and starts with the general sentence.
    auto gorev = ksUrunSec(pencere_.get(), liste, QString(), saat());
    QWidget *k = kutu(pencere_.get());
    QVERIFY(k);
    QCOMPARE(k->width(), 520);
    QVERIFY(parca<QLabel>(pencere_.get(), QStringLiteral("aciklama"))
                ->text()
                .startsWith(QStringLiteral("Bu barkod birden çok kasa ürününde kayıtlı.")));
    // Number keys only on the first nine rows.
    QCOMPARE(k->findChildren<KsTus *>().size(), 9);
    // Takes the row number from 1 and finds the row by product id, 100 more.
    auto ayrinti = [&](int sira) {
        QWidget *satir = parca(pencere_.get(), QStringLiteral("kasa-aday-%1").arg(100 + sira));
        return satir->findChild<QLabel *>(QStringLiteral("ayrinti"))->text();
    };
    QCOMPARE(ayrinti(1), QStringLiteral("Adet"));
    QCOMPARE(ayrinti(2), QStringLiteral("Adet · satılamaz"));
    QCOMPARE(ayrinti(3), QStringLiteral("Adet · Süt ürünleri"));
    // The sale unit replaces the stock unit "kg" in the detail.
    QCOMPARE(ayrinti(4), QStringLiteral("gr"));
    QWidget *dorduncu = parca(pencere_.get(), QStringLiteral("kasa-aday-104"));
    // The price is per stock unit and shown per sale unit: 120 ₺ for a kg is 120 / 1000 = 0,12 ₺
    // for a gram.
    QCOMPARE(dorduncu->findChild<QLabel *>(QStringLiteral("fiyat"))->text(), QStringLiteral("0,12 ₺"));
    // A click picks, also a product that cannot be sold: the caller refuses it.
    QTest::mouseClick(parca(pencere_.get(), QStringLiteral("kasa-aday-102")), Qt::LeftButton, {},
                      QPoint(40, 10));
    const std::optional<KasaUrun> sonuc = test::bekle(std::move(gorev), 2000);
    QVERIFY(sonuc);
    QCOMPARE(sonuc->id, 102);
}

// The subtotal is 200 in every row. The answer is an amount in both modes, so 10 % comes back as
// 20 and 12,5 % as 25; the approximate line appears just for a percentage that is accepted.
void TstKsDiyaloglar::indirim_data() {
    QTest::addColumn<bool>("yuzde");
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<double>("cevap");
    QTest::addColumn<QString>("hata");
    QTest::addColumn<QString>("yaklasik");
    QTest::newRow("yüzde 10") << true << "10" << 20.0 << ""
                              << "≈ 20,00 ₺";
    QTest::newRow("yüzde 12,5") << true << "12,5" << 25.0 << ""
                                << "≈ 25,00 ₺";
    // A discount of 150 % is refused with its range and no amount is offered for it.
    QTest::newRow("yüzde 150") << true << "150" << 0.0 << "“150” kabul edilmez: %0 ile %100 arasında olmalı."
                               << "";
    // The reader accepts 250; it is refused because it exceeds the subtotal of 200. The next row
    // shows that a discount equal to the subtotal passes.
    QTest::newRow("tutar 250") << false << "250" << 0.0 << "İndirim ara toplamdan (200,00 ₺) büyük olamaz."
                               << "";
    QTest::newRow("tutar 200") << false << "200" << 200.0 << ""
                               << "";
    QTest::newRow("tutar 12,345 reddedilir")
        << false << "12,345" << 0.0 << "“12,345” kabul edilmez: virgülden sonra en çok 2 rakam yazılabilir."
        << "";
    // An empty field means no discount and answers 0, where the plain number question refuses it.
    QTest::newRow("boş 0") << false << "" << 0.0 << ""
                           << "";
    QTest::newRow("okunmaz") << false << "1,2,3" << 0.0
                             << "“1,2,3” okunamadı: ondalık virgülü bir kez yazılır (ör. 1.250,50)."
                             << "";
    QTest::newRow("yüzde boş") << true << "" << 0.0 << ""
                               << "";
}

void TstKsDiyaloglar::indirim() {
    QFETCH(bool, yuzde);
    QFETCH(QString, yazilan);
    QFETCH(double, cevap);
    QFETCH(QString, hata);
    QFETCH(QString, yaklasik);
    // With a current discount of 0 the field starts empty and there is nothing to take off, so the
    // remove button is missing.
    auto gorev = ksIndirimSor(pencere_.get(), 200, 0);
    auto *girdi = parca<DpxGirdi>(pencere_.get(), QStringLiteral("kasa-indirim-girdi"));
    QVERIFY(girdi);
    QCOMPARE(girdi->metin(), QString());
    QCOMPARE(QApplication::focusWidget(), girdi->alan());
    QVERIFY(!parca(pencere_.get(), QStringLiteral("kaldir")));
    if (yuzde) {
        auto *kip = parca<DpxMiniSecimTaban>(pencere_.get(), QStringLiteral("kasa-indirim-kip"));
        // The switch is one widget that draws its choices, so the click has to aim at the area of
        // the second one, the percentage.
        QTest::mouseClick(kip, Qt::LeftButton, {}, kip->cipAlani(1).center().toPoint());
        QCOMPARE(parca<QLabel>(pencere_.get(), QStringLiteral("ek"))->text(), QStringLiteral("%"));
        // The click may have taken the focus, and the Enter sent by tus goes to whichever widget
        // has it.
        girdi->alan()->setFocus();
    }
    QTest::keyClicks(girdi->alan(), yazilan);
    auto *yaklasikSatiri = parca<QLabel>(pencere_.get(), QStringLiteral("kasa-indirim-yaklasik"));
    // Read before Enter: the approximate amount has to follow the typing.
    QCOMPARE(yaklasikSatiri->isVisible() ? yaklasikSatiri->text() : QString(), yaklasik);
    tus(Qt::Key_Return);
    if (!hata.isEmpty()) {
        QCOMPARE(reddi(pencere_.get()), hata);
        // A discount typed, though refused: Esc asks before it drops it, and goes once agreed.
        tus(Qt::Key_Escape);
        // The question may need a turn of the event loop to appear, so it is polled for.
        QTRY_VERIFY(test::gorunenSoru(pencere_.get()));
        QVERIFY(test::soruyaBas(pencere_.get(), "onay"));
        QCOMPARE(test::bekle(std::move(gorev), 2000), std::optional<double>());
        return;
    }
    QCOMPARE(test::bekle(std::move(gorev), 2000), std::optional<double>(cevap));
}

void TstKsDiyaloglar::indirimKaldir() {
    auto gorev = ksIndirimSor(pencere_.get(), 200, 15);
    auto *girdi = parca<DpxGirdi>(pencere_.get(), QStringLiteral("kasa-indirim-girdi"));
    // The current discount is shown as an amount with both decimals, even for a round 15.
    QCOMPARE(girdi->metin(), QStringLiteral("15,00"));
    // Switching the mode keeps the text and clears a message.
    QTest::keyClicks(girdi->alan(), QStringLiteral("999"));
    tus(Qt::Key_Return);
    // 999 is above the subtotal of 200, so the message is the box's own and not the reader's line.
    QVERIFY(!hataMetni(pencere_.get()).isEmpty());
    auto *kip = parca<DpxMiniSecimTaban>(pencere_.get(), QStringLiteral("kasa-indirim-kip"));
    QTest::mouseClick(kip, Qt::LeftButton, {}, kip->cipAlani(1).center().toPoint());
    QCOMPARE(hataMetni(pencere_.get()), QString());
    QCOMPARE(girdi->metin(), QStringLiteral("999"));
    QTest::mouseClick(parca<QAbstractButton>(pencere_.get(), QStringLiteral("kaldir")), Qt::LeftButton);
    // Removing answers 0, which differs from the empty answer that Esc gives.
    QCOMPARE(test::bekle(std::move(gorev), 2000), std::optional<double>(0.0));
}

} // namespace tst_ks_diyaloglar

#include "tests/destek/test_kaydi.h"
// Widgets, focus and key events need a full GUI application here.
QTEST_MAIN(tst_ks_diyaloglar::TstKsDiyaloglar)
#include "tst_ks_diyaloglar.moc"

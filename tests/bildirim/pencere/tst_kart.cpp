/*
 * Builds one notification card at a time offscreen and checks what it reports, shows and draws.
 * Each case takes the reminder from hatirlatma(), changes the fields it is about and hands it to a
 * Duzenek, which owns the card and collects the reports of its callback in a list. Child widgets
 * are looked up by object name, so those names are a contract between the card and these tests.
 * Cases that read pixels or start the closing animation first wait until the entrance has reached
 * full opacity.
 */
#include "app/bildirim/pencere/bildirim_vurgusu.h"
#include "app/bildirim/pencere/kart.h"
#include "app/bildirim/pencere/kart_dugmeleri.h"
#include "app/bildirim/pencere/satirli_metin.h"
#include "app/core/tema.h"
#include "tests/destek/tiklama.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::bildirim_penceresi;

namespace tst_kart {

namespace {

// Fixed reference time handed to the card, so relative texts such as "5 dk önce" do not depend on
// when the tests run.
const QDateTime kSimdi(QDate(2025, 3, 5), QTime(14, 30));

// With ertele false the "er" action stays but its list of choices is empty, which is the case
// where that button has to report at once.
ZelpaBildirim hatirlatma(bool ertele = true) {
    ZelpaBildirim b;
    b.id = QStringLiteral("takvim:7");
    b.kaynak = QStringLiteral("takvim");
    b.tur = BildirimTuru::hatirlatma;
    b.baslik = QStringLiteral("Müşteri toplantısı");
    b.govde = QStringLiteral("15 dk önce · Bugün 14:45");
    // 300 s before kSimdi, which the card words as "5 dk önce".
    b.zaman = kSimdi.addSecs(-300);
    b.eylemler = {{QStringLiteral("er"), QStringLiteral("Ertele"), false},
                  {QStringLiteral("ok"), QStringLiteral("Okundu"), false},
                  {QStringLiteral("tm"), QStringLiteral("Tamamla"), true}};
    if (ertele)
        b.ertelemeSecenekleri = {
            {5, QStringLiteral("5 dk")}, {10, QStringLiteral("10 dk")}, {30, QStringLiteral("30 dk")}};
    // Equal to the middle choice, so "ertele-10" is the button that must start out selected.
    b.varsayilanErteleme = 10;
    b.sira = 3;
    return b;
}

struct Rapor {
    QString eylem;
    Json veri;
};

// A card at the window's width, shown offscreen, with what it reports.
struct Duzenek {
    // Declared before the card because the card's callback appends to it: members are destroyed in
    // reverse order, so the list outlives the card.
    QList<Rapor> raporlar;
    Kart kart;

    // The callback captures this, so a Duzenek has to stay at the address where it was built.
    explicit Duzenek(const ZelpaBildirim &b)
        : kart(b, kSimdi, false, [this](const QString &eylem, const Json &veri) {
              raporlar.append({eylem, veri});
          }) {
        // The height depends on the width, so it is asked for at the same 372 the card is given.
        kart.resize(372, kart.heightForWidth(372));
        kart.show();
    }
    // QAbstractButton is enough for click(); callers name Dugme when they need its icon or
    // selected state. The result is null when no child has both the name and the type.
    template <typename T = QAbstractButton> T *bul(const QString &ad) { return kart.findChild<T *>(ad); }
    // isVisible() is true only if the parents are shown too, which is why the constructor shows
    // the card. A missing widget counts as not visible.
    bool gorunur(const QString &ad) {
        auto *w = kart.findChild<QWidget *>(ad);
        return w && w->isVisible();
    }
};

} // namespace

class TstKart : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Opening the snooze row and going back are steps inside the card and report nothing; the
    // single report comes when a length is picked.
    void erteleSatiriAcilirSecerVeGeriDoner() {
        Duzenek d(hatirlatma());
        auto *er = d.bul<Dugme>(QStringLiteral("eylem-er"));
        QVERIFY(er);
        QVERIFY(!er->ikon().bos()); // the chevron says it opens something
        QVERIFY(!d.gorunur(QStringLiteral("kartErtele")));
        er->click();
        QVERIFY(d.raporlar.isEmpty());
        QVERIFY(d.kart.erteleAcik());
        QVERIFY(d.gorunur(QStringLiteral("kartErtele")));
        QVERIFY(!d.gorunur(QStringLiteral("kartEylemleri")));
        QVERIFY(d.bul<Dugme>(QStringLiteral("ertele-10"))->secili());
        QVERIFY(!d.bul<Dugme>(QStringLiteral("ertele-5"))->secili());
        QVERIFY(!d.bul<Dugme>(QStringLiteral("ertele-30"))->secili());

        d.bul(QStringLiteral("erteleGeri"))->click();
        QVERIFY(d.raporlar.isEmpty());
        QVERIFY(!d.kart.erteleAcik());
        QVERIFY(d.gorunur(QStringLiteral("kartEylemleri")));

        // The pointer found at the start is clicked again, so the action row must be hidden and
        // shown, not rebuilt, when the snooze row opens and closes.
        er->click();
        d.bul(QStringLiteral("ertele-30"))->click();
        QCOMPARE(d.raporlar.size(), 1);
        QCOMPARE(d.raporlar.first().eylem, QStringLiteral("er"));
        // Comparing the dumped text also pins the type: the minutes go out as the number 30, not
        // as the string "30".
        QCOMPARE(d.raporlar.first().veri.dump(), std::string(R"({"dk":30})"));
    }

    // Six extra choices make nine in all. The height is asked for at the same width before and
    // after the click, so the difference comes from the opened row alone.
    void acilanErteleSatiriKartiBuyutur() {
        ZelpaBildirim b = hatirlatma();
        for (int dk : {15, 20, 45, 60, 90, 120})
            b.ertelemeSecenekleri.append({dk, QString::number(dk) + QStringLiteral(" dakika")});
        Duzenek d(b);
        const int once = d.kart.heightForWidth(372);
        d.bul(QStringLiteral("eylem-er"))->click();
        QVERIFY(d.kart.heightForWidth(372) > once);
    }

    // Which action a button reports, and whether it reports at once.
    void eylemDugmeleri_data() {
        QTest::addColumn<bool>("erteleVar");
        QTest::addColumn<QString>("dugme");
        QTest::addColumn<QString>("beklenen"); // empty: nothing reported
        QTest::newRow("ertele seçenekli: satır açar") << true << "eylem-er" << QString();
        QTest::newRow("ertele seçeneksiz: hemen") << false << "eylem-er"
                                                  << "er";
        QTest::newRow("okundu") << true << "eylem-ok"
                                << "ok";
        QTest::newRow("birincil") << true << "eylem-tm"
                                  << "tm";
        QTest::newRow("kapat") << true << "kartKapat"
                               << "kapat";
    }
    void eylemDugmeleri() {
        QFETCH(bool, erteleVar);
        QFETCH(QString, dugme);
        QFETCH(QString, beklenen);
        Duzenek d(hatirlatma(erteleVar));
        d.bul(dugme)->click();
        // An empty beklenen demands zero reports, so the row that opens the snooze choices fails
        // if the click also reports "er".
        QCOMPARE(d.raporlar.size(), beklenen.isEmpty() ? 0 : 1);
        if (!beklenen.isEmpty()) {
            QCOMPARE(d.raporlar.first().eylem, beklenen);
            QVERIFY(d.raporlar.first().veri.empty());
        }
    }

    // The click lands on the title widget and not on the card itself, so this also fails if the
    // title keeps mouse clicks from reaching the card.
    void kartaTiklamakAcar() {
        Duzenek d(hatirlatma());
        auto *baslik = d.kart.findChild<QWidget *>(QStringLiteral("kartBasligi"));
        QVERIFY(baslik);
        QTest::mouseClick(baslik, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(d.raporlar.size(), 1);
        QCOMPARE(d.raporlar.first().eylem, QStringLiteral("ac"));
    }

    void kapanirkenGirdiAlmaz() {
        Duzenek d(hatirlatma());
        // Closing starts from a finished entrance, so the later fade to 0.0 cannot be mistaken for
        // a card that had not faded in yet.
        QTRY_COMPARE_WITH_TIMEOUT(d.kart.opaklik(), 1.0, 1000);
        d.kart.guncelle(kSimdi, true);
        QVERIFY(d.kart.kapaniyor());
        d.bul(QStringLiteral("eylem-ok"))->click();
        d.bul(QStringLiteral("kartKapat"))->click();
        QVERIFY(tarvix::test::tiklandi(d.kart.findChild<QWidget *>(QStringLiteral("kartBasligi")),
                                       Qt::LeftButton));
        QVERIFY(d.raporlar.isEmpty());
        // It slides right and fades out in 170 ms.
        QTRY_COMPARE_WITH_TIMEOUT(d.kart.opaklik(), 0.0, 1000);
        QVERIFY(qAbs(d.kart.kayma() - 0.12) < 1e-6);
    }

    // No event loop has run since the constructor showed the card, so the entrance is still near
    // its start: not fully opaque and shifted sideways.
    void girisCanlanir() {
        Duzenek d(hatirlatma());
        QVERIFY(d.kart.opaklik() < 1.0);
        QVERIFY(d.kart.kayma() > 0.0);
        QTRY_COMPARE_WITH_TIMEOUT(d.kart.opaklik(), 1.0, 1000);
        QCOMPARE(d.kart.kayma(), 0.0);
    }

    // The snooze choices are still set here; without an action to open them, neither row is
    // created at all, rather than created and hidden.
    void eylemsizKartEylemAlaniYok() {
        ZelpaBildirim b = hatirlatma();
        b.eylemler.clear();
        Duzenek d(b);
        QVERIFY(!d.kart.findChild<QWidget *>(QStringLiteral("kartEylemleri")));
        QVERIFY(!d.kart.findChild<QWidget *>(QStringLiteral("kartErtele")));
    }

    // The header's label and time, and the body rows, as the card shows them.
    void basliktakiler_data() {
        QTest::addColumn<QString>("ust");
        QTest::addColumn<int>("tur");
        QTest::addColumn<bool>("zamanVar");
        QTest::addColumn<QString>("etiket");
        QTest::addColumn<QString>("zaman");
        QTest::newRow("boş üst: türün etiketi")
            << QString() << int(BildirimTuru::siparis) << true << QStringLiteral("  ·  Yeni sipariş")
            << QStringLiteral("5 dk önce");
        QTest::newRow("kendi üst etiketi")
            << QStringLiteral("Takvim hatırlatması · deneme") << int(BildirimTuru::hatirlatma) << true
            << QStringLiteral("  ·  Takvim hatırlatması · deneme") << QStringLiteral("5 dk önce");
        QTest::newRow("zamansız") << QString() << int(BildirimTuru::bilgi) << false
                                  << QStringLiteral("  ·  Bilgi") << QString();
    }
    void basliktakiler() {
        QFETCH(QString, ust);
        QFETCH(int, tur);
        QFETCH(bool, zamanVar);
        QFETCH(QString, etiket);
        QFETCH(QString, zaman);
        ZelpaBildirim b = hatirlatma();
        b.ust = ust;
        b.tur = BildirimTuru(tur);
        if (!zamanVar)
            b.zaman.reset();
        Duzenek d(b);
        QCOMPARE(d.kart.findChild<SatirliMetin *>(QStringLiteral("kartUstEtiketi"))->metin(), etiket);
        QCOMPARE(d.kart.goreceliZamanMetni(), zaman);
        QCOMPARE(d.kart.findChild<QWidget *>(QStringLiteral("kartZamani")) != nullptr, zamanVar);
        // A new reference time moves the relative time on.
        d.kart.guncelle(kSimdi.addSecs(3 * 3600), false);
        // The card's time is 5 minutes before kSimdi, so it is now 3 h 5 min old and the text
        // drops the minutes: "3 sa önce".
        QCOMPARE(d.kart.goreceliZamanMetni(), zamanVar ? QStringLiteral("3 sa önce") : QString());
    }

    void kendiRengiHerYerde() {
        ZelpaBildirim b = hatirlatma();
        b.renk = 0xFFDB2777;
        Duzenek d(b);
        // findChildren ignores visibility, so buttons in a row that is currently hidden are
        // checked as well.
        for (Dugme *dugme : d.kart.findChildren<Dugme *>())
            QCOMPARE(dugme->renk(), QRgb(0xFFDB2777));
        // The border stripe is drawn in the accent.
        QTRY_COMPARE_WITH_TIMEOUT(d.kart.opaklik(), 1.0, 1000);
        // Grabbed after the wait above, since a half-faded card would mix the accent with what
        // lies behind it.
        const QImage resim = d.kart.grab().toImage();
        QCOMPARE(resim.pixel(1, resim.height() / 2), QRgb(0xFFDB2777));
    }

    void uzunMetinlerKisaltilir() {
        ZelpaBildirim b = hatirlatma();
        b.baslik = QStringLiteral("Çok uzun bir başlık ").repeated(12);
        b.govde = QStringLiteral("Gövde metni uzadıkça uzar ").repeated(20);
        Duzenek d(b);
        auto *baslik = d.kart.findChild<SatirliMetin *>(QStringLiteral("kartBasligi"));
        auto *govde = d.kart.findChild<SatirliMetin *>(QStringLiteral("kartGovdesi"));
        // One line break means two visible lines for the title; the body below may have three.
        // Text that is cut ends in U+2026, the ellipsis character.
        QCOMPARE(baslik->gorunenMetin().count(QLatin1Char('\n')), 1);
        QVERIFY(baslik->gorunenMetin().endsWith(QChar(0x2026)));
        QCOMPARE(govde->gorunenMetin().count(QLatin1Char('\n')), 2);
        QVERIFY(govde->gorunenMetin().endsWith(QChar(0x2026)));
    }

    // The first card a shell shows (a reminder due at sign-in) loads no image plug-in: its
    // header's product mark is the program's own PNG.
    void urunIsaretiEklentiYuklemez() {
        Duzenek d(hatirlatma());
        QTRY_COMPARE_WITH_TIMEOUT(d.kart.opaklik(), 1.0, 1000);
        // The mark: the only 15 px square of the card; it shows the picture, not the colour a
        // build without it fills in.
        QWidget *isaret = nullptr;
        for (QWidget *w : d.kart.findChildren<QWidget *>())
            if (w->size() == QSize(15, 15))
                isaret = w;
        QVERIFY(isaret);
        // grab() paints the mark, so its picture has certainly been loaded before the memory map
        // is read below.
        const QImage resim = isaret->grab().toImage();
        QVERIFY(resim.pixel(resim.width() / 2, resim.height() / 2) != QRgb(Tema::Palet::marka500));
        // On Linux this file lists what is mapped into the process, so a loaded plug-in would
        // appear with its "imageformats" directory. It covers the whole process, so a plug-in
        // loaded by an earlier case would fail this one too.
        QFile haritalar(QStringLiteral("/proc/self/maps"));
        QVERIFY(haritalar.open(QIODevice::ReadOnly));
        QVERIFY(!haritalar.readAll().contains("imageformats"));
        // What stays in memory for it is the mark's own pixels, not the whole icon.
        const qreal olcek = isaret->devicePixelRatioF();
        // At a scale of 2 the expected picture is 30 x 30 pixels.
        QCOMPARE(urunIsaretiResmi(isaret->size(), olcek).size(), (QSizeF(15, 15) * olcek).toSize());
    }

    // The snooze row is opened first so that its buttons are among those checked. Qt buttons take
    // their focus policy from the style by default, so a button added to the card fails here until
    // its focus is turned off.
    void hicbirDugmeOdakAlmaz() {
        Duzenek d(hatirlatma());
        d.bul(QStringLiteral("eylem-er"))->click();
        const auto dugmeler = d.kart.findChildren<QAbstractButton *>();
        QVERIFY(!dugmeler.isEmpty());
        for (QAbstractButton *dugme : dugmeler)
            QCOMPARE(dugme->focusPolicy(), Qt::NoFocus);
    }
};

} // namespace tst_kart

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_kart::TstKart)
#include "tst_kart.moc"

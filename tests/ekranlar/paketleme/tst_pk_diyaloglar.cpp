// The station's dialogs offscreen: a reader's burst ending in Enter never presses a button while
// a hand's Enter does; the cancelled-order screen's keys, backdrop and content; the notices that
// replace one another; the thumbnail, the short date and the label channel.
#include "app/core/tokensiz_istemci.h"
#include "app/ekranlar/paketleme/pk_bildirim.h"
#include "app/ekranlar/paketleme/pk_diyaloglar.h"
#include "app/ekranlar/paketleme/pk_iptal_ekrani.h"
#include "app/ekranlar/paketleme/pk_parcalar.h"
#include "app/ekranlar/paketleme/pk_tarama.h"
#include "app/ekranlar/paketleme/pk_uyarilar.h"
#include "app/core/tema.h"
#include "app/kit/dpx_diyalog.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/tiklama.h"

#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

// Opens the packing station's dialogs in a real but unattended window and checks what each one
// answers to keys, clicks and simulated scans. The dialog tests share one path: a fixture owns the
// window and a fake clock, a small coroutine stores the dialog's answer in a shared holder, and
// the test then sends input and polls that holder while the event loop runs. Input may only be
// sent once the dialog is open and holds the focus, because keys go to whatever widget is focused
// at that moment. The remaining tests call the notice band, the animation layers, the drawing
// helpers and the thumbnail directly. The metatype declared here lets an optional reason travel as
// a column of a test table.
Q_DECLARE_METATYPE(std::optional<tarvix::SorunNedeni>)

namespace tst_pk_diyaloglar {

namespace {

// A window with a dialog open in it, driven by hand with the trap's clock.
struct Pencere {
    QWidget w;
    qint64 an = 10000;
    int bip = 0;

    // The window is shown and activated before any dialog exists, since focusWidget() stays null
    // while no window of the application is active.
    Pencere() {
        w.resize(1100, 700);
        w.show();
        w.activateWindow();
    }
    DpxDiyalogKatmani *katman() { return DpxDiyalogKatmani::enUstteki(&w); }
    // Null when no dialog layer is open, so the tests also use it to prove that a dialog survived
    // a scan.
    QWidget *kutu() { return katman() ? katman()->kutu() : nullptr; }
    // Waits up to two seconds for the box, then swaps the trap's clock before any key is sent;
    // with real time, the synthetic keys would all look like a fast burst. Dialogs without a trap
    // are left as they are. Ends by waiting for activation, which the focus checks depend on.
    bool acildi() {
        if (!QTest::qWaitFor([this] { return kutu() != nullptr; }, 2000))
            return false;
        if (auto *k = kutu()->findChild<TaramaKapani *>())
            k->saatAyarla([this] { return an; });
        return QTest::qWaitForWindowActive(&w);
    }
    // A reader: characters 10 ms apart, Enter right after.
    void okut(const QString &kod) {
        for (QChar c : kod) {
            an += 10;
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        }
        an += 20;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    // A person: an Enter on its own.
    void enter() {
        an += 900;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
};

// Empty until the dialog answers. When the answer is itself optional, the outer level says that
// the dialog finished and the inner one whether a choice was made.
template <class T> struct Sonuc { std::optional<T> deger; };

// Starts running at once and goes on after the returned task is dropped, so callers may ignore it.
// Both parameters are taken by value and live in the coroutine's frame; the shared pointer keeps
// the holder valid even if a failed check makes the test return while the dialog is still open.
template <class T> QCoro::Task<> topla(QCoro::Task<T> t, std::shared_ptr<Sonuc<T>> s) {
    s->deger = co_await t;
}

// The second item has no barcode and no quantity; the content heading expects 3 pieces in total,
// so an unset quantity counts as 1 beside the first item's 2. The status label stays the same
// whichever flags are set.
PaketlemeSiparis siparis(bool iptal, bool iade) {
    PaketlemeSiparis s;
    s.pazaryeri = QStringLiteral("trendyol");
    s.siparisNo = QStringLiteral("10045");
    s.alici = QStringLiteral("Ayşe Yılmaz");
    s.kargoFirma = QStringLiteral("Yurtiçi Kargo");
    s.kargoTakip = QStringLiteral("YK123");
    s.siparisTarih = QStringLiteral("2026-12-20 10:15:00");
    s.durum.iptal = iptal;
    s.durum.iade = iade;
    s.durum.etiket = QStringLiteral("İptal");
    s.kalemler = {
        PaketlemeKalem{.baslik = QStringLiteral("Kupa"), .barkod = QStringLiteral("869"), .adet = 2},
        PaketlemeKalem{.baslik = {}, .sku = QStringLiteral("SKU-9")}};
    return s;
}

// Encodes a plain g × y picture in memory, so the thumbnail test needs no file on disk.
QByteArray png(int g, int y) {
    QImage r(g, y, QImage::Format_RGB32);
    r.fill(QColor::fromRgb(0x336699));
    QByteArray b;
    QBuffer t(&b);
    t.open(QIODevice::WriteOnly);
    r.save(&t, "PNG");
    return b;
}

} // namespace

// Qt Test pairs each slot with the slot of the same name ending in _data and runs it once per row.
// The class has no fields: each run builds its own window, so no row sees what another left
// behind.
class TstPkDiyaloglar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Seconds are dropped, a date without a time gets none added, and text in another form comes
    // back unchanged.
    void tarihKisa_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("saniyeli") << "2024-03-05 14:07:33"
                                  << "05.03.2024 14:07";
        QTest::newRow("T ile") << "2024-03-05T14:07"
                               << "05.03.2024 14:07";
        QTest::newRow("gün") << "2024-03-05"
                             << "05.03.2024";
        QTest::newRow("başka biçim") << "05.03.2024"
                                     << "05.03.2024";
        QTest::newRow("boş") << ""
                             << "";
    }
    void tarihKisa() {
        QFETCH(QString, metin);
        QTEST(pkTarihKisa(metin), "beklenen");
    }

    // The channel name feeds the second check: PTT becomes pttavm and counts as a channel label,
    // while web passes through unchanged and does not.
    void etiketKanali_data() {
        QTest::addColumn<QString>("pazaryeri");
        QTest::addColumn<QString>("kanal");
        QTest::addColumn<bool>("kanalli");
        QTest::newRow("PTT") << "PTT"
                             << "pttavm" << true;
        QTest::newRow("Trendyol") << "Trendyol"
                                  << "trendyol" << true;
        QTest::newRow("web") << "web"
                             << "web" << false;
        QTest::newRow("boş") << ""
                             << "" << false;
    }
    void etiketKanali() {
        QFETCH(QString, pazaryeri);
        const QString kanal = pkEtiketKanali(pazaryeri);
        QTEST(kanal, "kanal");
        QTEST(pkKanalliEtiket(kanal), "kanalli");
    }

    // What each dialog makes of a reader's code ending in Enter and of a hand's Enter.
    void onay_data() {
        QTest::addColumn<bool>("okuyucu");
        QTest::addColumn<bool>("bipli");
        QTest::newRow("okuyucu, bipli") << true << true;
        QTest::newRow("okuyucu, bipsiz") << true << false;
        QTest::newRow("elle Enter") << false << true;
    }
    void onay() {
        QFETCH(bool, okuyucu);
        QFETCH(bool, bipli);
        Pencere p;
        auto s = std::make_shared<Sonuc<bool>>();
        PkOnayAyari ayar{.metin = QStringLiteral("Emin misiniz?"), .onayEtiketi = QStringLiteral("Evet")};
        // Without this the callback stays empty, and the row without a beep proves that a scan is
        // then swallowed silently instead of calling an empty function.
        if (bipli)
            ayar.hataBipi = [&p] {
                ++p.bip;
            };
        topla(pkOnay(&p.w, QStringLiteral("Soru"), ayar), s);
        QVERIFY(p.acildi());
        // The focus has to have settled on the cancel button first, otherwise the keys could go to
        // another widget and the test would prove nothing.
        QTRY_COMPARE(QApplication::focusWidget(), p.kutu()->findChild<QWidget *>("vazgec"));
        if (okuyucu) {
            p.okut(QStringLiteral("TYE123456"));
            QVERIFY(p.kutu());
            // One beep for the whole burst, not one per character. The dialog must still be open
            // and unanswered, and a click afterwards must still confirm, so a scan leaves it
            // usable.
            QCOMPARE(p.bip, bipli ? 1 : 0);
            QVERIFY(!s->deger);
            QVERIFY(tiklandi(p.kutu()->findChild<QWidget *>("onay")));
            QTRY_COMPARE(s->deger, std::optional(true));
        } else {
            p.enter();
            QTRY_COMPARE(s->deger, std::optional(false)); // the focus is on the cancel button
        }
    }

    void onayKapatilir_data() {
        QTest::addColumn<bool>("esc");
        QTest::newRow("Esc") << true;
        QTest::newRow("dışarı tık") << false;
    }
    // Both ways out must give a definite false rather than leave the awaiting caller hanging. The
    // point (3, 3) lies in the layer's corner, outside the box.
    void onayKapatilir() {
        QFETCH(bool, esc);
        Pencere p;
        auto s = std::make_shared<Sonuc<bool>>();
        topla(pkOnay(&p.w, QStringLiteral("Soru"), {.onayEtiketi = QStringLiteral("Evet")}), s);
        QVERIFY(p.acildi());
        if (esc)
            QTest::keyClick(p.katman(), Qt::Key_Escape);
        else
            QTest::mouseClick(p.katman(), Qt::LeftButton, {}, QPoint(3, 3));
        QTRY_COMPARE(s->deger, std::optional(false));
    }

    void sorun_data() {
        QTest::addColumn<QString>("yol");
        QTest::addColumn<std::optional<SorunNedeni>>("beklenen");
        // The rows that touch no radio button expect urun_bulunamadi, which makes it the
        // preselected reason. Cancelling gives an empty inner optional, not a reason with empty
        // fields.
        QTest::newRow("hemen beklemeye al")
            << "enter" << std::optional(SorunNedeni{QStringLiteral("urun_bulunamadi"), {}});
        QTest::newRow("boşluklu not, diğer")
            << "not" << std::optional(SorunNedeni{QStringLiteral("diger"), QStringLiteral("kutu ezik")});
        QTest::newRow("notta okuyucu")
            << "okuyucu"
            << std::optional(SorunNedeni{QStringLiteral("urun_bulunamadi"), QStringLiteral("TYE123456")});
        QTest::newRow("vazgeç") << "vazgec" << std::optional<SorunNedeni>();
        QTest::newRow("Esc") << "esc" << std::optional<SorunNedeni>();
    }
    void sorun() {
        QFETCH(QString, yol);
        Pencere p;
        auto s = std::make_shared<Sonuc<std::optional<SorunNedeni>>>();
        topla(sorunNedeniSor(&p.w, [&p] { ++p.bip; }), s);
        QVERIFY(p.acildi());
        QWidget *k = p.kutu();
        // The trailing underscore is needed because "not" is an operator keyword in C++.
        auto *not_ = k->findChild<QLineEdit *>("not");
        QVERIFY(not_);
        QCOMPARE(not_->maxLength(), 150);
        if (yol == u"enter") {
            QTRY_COMPARE(QApplication::focusWidget(), k->findChild<QWidget *>("beklemeyeAl"));
            p.enter();
        } else if (yol == u"not") {
            auto *diger = k->findChild<QRadioButton *>("diger");
            QVERIFY(diger);
            // A plain QRadioButton reacts only over its indicator and label, so a click at the
            // centre of a wide one could miss.
            QTest::mouseClick(diger, Qt::LeftButton, {}, QPoint(8, diger->height() / 2)); // on its circle
            QVERIFY(diger->isChecked());
            not_->setFocus();
            QTest::keyClicks(not_, QStringLiteral("   kutu ezik  "));
            // The counter counts what was typed, spaces included: 3 + 9 + 2 = 14. The reason
            // returned carries the trimmed note of 9 characters.
            QCOMPARE(k->findChild<QLabel *>("sayac")->text(), QStringLiteral("14/150"));
            QVERIFY(tiklandi(k->findChild<QWidget *>("beklemeyeAl")));
        } else if (yol == u"okuyucu") {
            not_->setFocus();
            QTRY_VERIFY(not_->hasFocus());
            p.okut(QStringLiteral("TYE123456"));
            QCOMPARE(p.bip, 1);
            QVERIFY(p.kutu());
            // In a text field the scanned characters stay as ordinary text; only the closing Enter
            // is kept from pressing a button.
            QCOMPARE(not_->text(), QStringLiteral("TYE123456"));
            QVERIFY(tiklandi(k->findChild<QWidget *>("beklemeyeAl")));
        } else if (yol == u"vazgec") {
            QVERIFY(tiklandi(k->findChild<QWidget *>("vazgec")));
        } else {
            QTest::keyClick(p.katman(), Qt::Key_Escape);
        }
        // This waits for the outer optional, so a cancelled dialog also passes; the table then
        // compares the inner value.
        QTRY_VERIFY(s->deger.has_value());
        QTEST(*s->deger, "beklenen");
    }

    void iptalTuslari_data() {
        QTest::addColumn<QString>("yol");
        QTest::addColumn<int>("karar");
        QTest::newRow("elle Enter") << "enter" << int(IptalKarari::rafaKoy);
        QTest::newRow("başka kod okutulur") << "okuyucu" << int(IptalKarari::rafaKoy);
        QTest::newRow("yalnız fareyle") << "fare" << int(IptalKarari::paketle);
        QTest::newRow("ana düğme") << "rafa" << int(IptalKarari::rafaKoy);
    }
    // Here a scan does answer the screen: a burst with its Enter gives the same decision as Enter
    // by hand, putting the goods back on the shelf. Packing anyway is reachable by mouse alone,
    // which is why that button must refuse the focus.
    void iptalTuslari() {
        QFETCH(QString, yol);
        Pencere p;
        auto s = std::make_shared<Sonuc<IptalKarari>>();
        topla(iptalEkraniGoster(&p.w, siparis(true, false), nullptr), s);
        QVERIFY(p.acildi());
        auto *yine = p.kutu()->findChild<QWidget *>("yineDePaketle");
        QVERIFY(yine);
        QCOMPARE(yine->focusPolicy(), Qt::NoFocus);
        QTRY_COMPARE(QApplication::focusWidget(), p.kutu()->findChild<QWidget *>("rafaKoy"));
        // Neither Esc, nor the backdrop, nor Tab towards the other button.
        QTest::keyClick(p.katman(), Qt::Key_Escape);
        QTest::mouseClick(p.katman(), Qt::LeftButton, {}, QPoint(3, 3));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The three attempts above must leave the screen open, unanswered and with the focus back
        // on the main button, since the keyboard rows below rely on it.
        QVERIFY(!s->deger);
        QVERIFY(!yine->hasFocus());
        QTRY_COMPARE(QApplication::focusWidget(), p.kutu()->findChild<QWidget *>("rafaKoy"));
        if (yol == u"enter")
            p.enter();
        else if (yol == u"okuyucu")
            p.okut(QStringLiteral("BASKAKOD99"));
        else if (yol == u"fare")
            QVERIFY(tiklandi(yine));
        else
            QVERIFY(tiklandi(p.kutu()->findChild<QWidget *>("rafaKoy")));
        QTRY_VERIFY(s->deger.has_value());
        QTEST(int(*s->deger), "karar");
    }

    void iptalIcerigi_data() {
        QTest::addColumn<bool>("iptal");
        QTest::addColumn<bool>("iade");
        QTest::addColumn<bool>("bos");
        QTest::addColumn<uint>("renk");
        QTest::addColumn<QString>("manset");
        QTest::newRow("iptal") << true << false << false << uint(Tema::Palet::kirmizi700)
                               << "BU SİPARİŞ İPTAL EDİLDİ";
        QTest::newRow("iade") << false << true << false << uint(Tema::Palet::turuncu700)
                              << "BU SİPARİŞ İADE SÜRECİNDE";
        QTest::newRow("ikisi: iptal kazanır")
            << true << true << false << uint(Tema::Palet::kirmizi700) << "BU SİPARİŞ İPTAL EDİLDİ";
        QTest::newRow("boş sipariş") << false << true << true << uint(Tema::Palet::turuncu700)
                                     << "BU SİPARİŞ İADE SÜRECİNDE";
    }
    // Builds the screen directly, without opening it as a dialog. When both flags are set the
    // cancellation decides colour and headline. The emptied order keeps its marketplace, number
    // and status, so the channel line is the same in every row, while the carrier row must not
    // exist at all.
    void iptalIcerigi() {
        QFETCH(bool, iptal);
        QFETCH(bool, iade);
        QFETCH(bool, bos);
        PaketlemeSiparis s = siparis(iptal, iade);
        if (bos) {
            s.alici.clear();
            s.kalemler.clear();
            s.kargoFirma.clear();
            s.kargoTakip.clear();
            s.siparisTarih.clear();
        }
        PkIptalEkrani e(s, nullptr);
        QTEST(uint(e.panelRengi()), "renk");
        QTEST(e.findChild<QLabel *>("manset")->text(), "manset");
        QCOMPARE(e.findChild<QLabel *>("alici")->text(), bos ? QStringLiteral("Alıcı bilgisi yok") : s.alici);
        QCOMPARE(e.findChild<QLabel *>("kanal")->text(), QStringLiteral("Trendyol · #10045 · İptal"));
        QCOMPARE(e.findChild<QWidget *>("kargoSatiri") != nullptr, !bos);
        QCOMPARE(e.findChild<QLabel *>("icerikBasligi")->text(),
                 bos ? QStringLiteral("SİPARİŞ İÇERİĞİ ALINAMADI")
                     : QStringLiteral("SİPARİŞ İÇERİĞİ · 2 ÜRÜN · 3 ADET"));
        if (!bos) {
            QCOMPARE(e.findChildren<QLabel *>("kodlar").size(), 2);
            QVERIFY(e.findChild<PkKargoRozeti *>());
        }
        e.nabizAyarla(1);
        QCOMPARE(e.nabiz(), 1.0);
    }

    void bildirimler() {
        QWidget w;
        w.resize(1100, 700);
        w.show();
        pkBildir(&w, QStringLiteral("Paket başladı"), QStringLiteral("#1"), BildirimStili::basari);
        PkBildirimKatmani *k = pkBildirimKatmani(&w);
        QVERIFY(k);
        QVERIFY(k->isVisible());
        QCOMPARE(k->simdiki()->baslik, QStringLiteral("Paket başladı"));
        // The lower bound leaves room for a slow machine; the upper one fixes a success notice at
        // no more than 2600 ms.
        QVERIFY(k->kalanMs() <= 2600 && k->kalanMs() > 2000);
        const quint64 ilk = k->simdiki()->kimlik;
        // Lets the first notice use up some time. Had the second inherited the remainder, it would
        // have at most about 2550 ms, well short of the 3800 checked below.
        QTest::qWait(50);
        pkBildir(&w, QStringLiteral("Paket başladı"), QStringLiteral("#1"), BildirimStili::hata);
        QCOMPARE(pkBildirimKatmani(&w), k); // one band, one notice
        // Same title and text, yet a new identity: a repeated notice replaces the old one instead
        // of being merged with it.
        QVERIFY(k->simdiki()->kimlik != ilk);
        QCOMPARE(k->simdiki()->stil, BildirimStili::hata);
        QVERIFY(k->kalanMs() > 3800); // its own time, from now
        // Read before the event loop runs again, when the band still sits 10 pixels above kUst.
        QCOMPARE(k->y(), PkBildirimKatmani::kUst - 10);
        QVERIFY(k->width() >= PkBildirimKatmani::kEnAz);
        // The explicit 30 ms overrides the style's own duration. Once it runs out the notice is
        // gone and the band hidden, and the next call shows a notice in that same band.
        pkBildir(&w, QStringLiteral("Kısa"), {}, BildirimStili::bilgi, 30);
        QTRY_VERIFY(!k->simdiki());
        QVERIFY(!k->isVisible());
        pkBildir(&w, QStringLiteral("Tık"), {}, BildirimStili::uyari);
        QTest::mouseClick(k, Qt::LeftButton, {}, k->kartAlani().center());
        QVERIFY(!k->simdiki());
        // Without a window there is nothing to compare; the call only has to return.
        pkBildir(nullptr, QStringLiteral("Pencere yok"));
    }

    void uyariKatmanlari() {
        QWidget w;
        w.resize(1100, 700);
        w.show();
        // A true flag or a null window gives no layer, so callers must be ready for a null result.
        QVERIFY(!hediyeKonfetiGoster(&w, true));
        QVERIFY(!yurtDisiUcusGoster(&w, QStringLiteral("Almanya"), true));
        QVERIFY(!hediyeKonfetiGoster(nullptr, false));
        // Two at once, each its own layer over the whole window, letting clicks through.
        QPointer<PkAnimasyonKatmani> a = yurtDisiUcusGoster(&w, QStringLiteral("Almanya"), false);
        QPointer<PkAnimasyonKatmani> b = hediyeKonfetiGoster(&w, false, 7);
        QVERIFY(a && b && a != b);
        QCOMPARE(a->geometry(), w.rect());
        QVERIFY(a->testAttribute(Qt::WA_TransparentForMouseEvents));
        int biten = 0;
        // A 40 ms layer that draws nothing, to watch the end of a run: the layer goes away and its
        // finish callback runs exactly once.
        QPointer<PkAnimasyonKatmani> kisa = new PkAnimasyonKatmani(
            &w, 40, [](QPainter &, QSizeF, qreal) {}, [&biten] { ++biten; });
        QTRY_VERIFY(!kisa);
        QCOMPARE(biten, 1);
        QVERIFY(a && b); // the others run on
    }

    void konfetiVeUcus() {
        const QSizeF boy(1400, 860);
        QImage r(boy.toSize(), QImage::Format_ARGB32_Premultiplied);
        // Declared after the image so that it is destroyed first; a painter must not outlive the
        // device it paints on. The checks rest on returned counts and positions, not on pixels.
        QPainter p(&r);
        const QList<KonfetiParcasi> parcalar = konfetiParcalari(3);
        QCOMPARE(parcalar.size(), 30);
        // The same seed has to give the same pieces, which keeps the drawing repeatable.
        QCOMPARE(konfetiParcalari(3)[5].x, parcalar[5].x);
        QCOMPARE(konfetiCiz(p, boy, parcalar, 0), 0);
        QVERIFY(konfetiCiz(p, boy, parcalar, 0.5) > 0);
        const QList<KonfetiParcasi> gec{{0.5, 0.35, 0.75, 0, 8, 12, 0, 0, Tema::Palet::mor700}};
        // The start is exclusive: a piece with 0.35 as its second value is not drawn at exactly
        // 0.35 but is at 0.36.
        QCOMPARE(konfetiCiz(p, boy, gec, 0.35), 0);
        QCOMPARE(konfetiCiz(p, boy, gec, 0.36), 1);
        QCOMPARE(konfetiCiz(p, boy, gec, 1), 1); // still on screen at the end
        // The expected values fit rings that start 0.14 apart and last 0.72 each. At 0.5 ring 1
        // has run 0.5 - 0.14 = 0.36, and 0.36 / 0.72 = 0.5; ring 2 has run 0.22. Outside its span
        // a ring gives no value: ring 0 is over at 0.72, and ring 2 has not begun at 0.2.
        QVERIFY(std::abs(*halkaAdimi(0, 0.5) - 0.5 / 0.72) < 1e-9);
        QCOMPARE(*halkaAdimi(1, 0.5), 0.5);
        QVERIFY(std::abs(*halkaAdimi(2, 0.5) - 0.22 / 0.72) < 1e-9);
        QVERIFY(!halkaAdimi(0, 0.72));
        QVERIFY(!halkaAdimi(2, 0.2));
        // The flight ends 60 pixels past the right edge, at x = 1460 here. Halfway it is at y =
        // 258 - 137.6 = 120.4.
        QCOMPARE(ucusYolu(boy, 1).x(), boy.width() + 60);
        QCOMPARE(ucusYolu(boy, 0.5).y(), 0.3 * 860 - 0.16 * 860);
        QVERIFY(std::abs(kubikBezier(0.42, 0, 0.58, 1, 0.5) - 0.5) < 1e-6);
        QVERIFY(kubikBezier(0.175, 0.885, 0.32, 1.275, 0.6) > 1); // the badge overshoots
        ucusCiz(p, boy, 1, QString());
        // The country is trimmed before the test for emptiness, so a name of spaces gives the
        // title alone, with no dangling separator.
        QCOMPARE(ucusRozetMetni(QStringLiteral("  ")), QStringLiteral("YURT DIŞI"));
        QCOMPARE(ucusRozetMetni(QStringLiteral(" Almanya ")), QStringLiteral("YURT DIŞI · Almanya"));
        QCOMPARE(PkUyariSeridi(PkUyariSeridi::Tur::yurtDisi, QStringLiteral(" ")).baslik(),
                 QStringLiteral("YURT DIŞI SİPARİŞİ"));
        QCOMPARE(PkUyariSeridi(PkUyariSeridi::Tur::hediye).baslik(), QStringLiteral("HEDİYE PAKETİ İSTENDİ"));
    }

    void kucukGorsel_data() {
        QTest::addColumn<QString>("yol");
        QTest::addColumn<int>("boyut");
        QTest::addColumn<bool>("resim");
        QTest::newRow("adres yok") << "" << 28 << false;
        QTest::newRow("indirilemez") << "/yok.png" << 40 << false;
        QTest::newRow("resim") << "/kupa.png" << 46 << true;
    }
    void kucukGorsel() {
        QFETCH(QString, yol);
        QFETCH(int, boyut);
        BetikliSunucu sunucu;
        // Only this path has a scripted reply; the row asking for /yok.png relies on it having
        // none. Server and client are declared before the thumbnail and so outlive it.
        sunucu.yanitla("GET", QStringLiteral("/kupa.png"),
                       Yanit::ham(200, png(800, 400), {{"Content-Type", "image/png"}}));
        TokensizIstemci gorseller;
        PkKucukGorsel g(yol.isEmpty() ? QString() : sunucu.url(yol).toString(), boyut, &gorseller);
        // Sizes above 32 get the larger corner radius: 28 gives 7, while 40 and 46 give 9.
        QCOMPARE(g.kose(), boyut > 32 ? 9.0 : 7.0);
        QCOMPARE(g.size(), QSize(boyut, boyut));
        QFETCH(bool, resim);
        if (resim) {
            QTRY_VERIFY(g.resimVar());
            // The shorter side is scaled to 2 × 46 = 92, so 800 × 400 becomes 184 × 92 and the
            // proportions are kept.
            QCOMPARE(g.resimBoyutu(), QSize(184, 92)); // twice the square, not the picture's 800 × 400
        } else {
            // An absent picture gives nothing to wait for, so a fixed 300 ms leaves time for the
            // request to fail. With no address there is no such wait.
            QTest::qWait(yol.isEmpty() ? 0 : 300);
            QVERIFY(!g.resimVar());
        }
    }
};

} // namespace tst_pk_diyaloglar

#include "tests/destek/test_kaydi.h"
// The test class is declared in this source file rather than in a header, so the moc output has to
// be included below it.
QTEST_MAIN(tst_pk_diyaloglar::TstPkDiyaloglar)
#include "tst_pk_diyaloglar.moc"

// The cafe kit over offscreen widgets, checked by state, size and key rather than by pixels.
#include "app/ekranlar/kafe/kafe_rezervasyon.h"
#include "app/ekranlar/kafe/kit/kf_alanlar.h"
#include "app/ekranlar/kafe/kit/kf_dugmeler.h"
#include "app/ekranlar/kafe/kit/kf_kartlar.h"
#include "app/ekranlar/kafe/kit/kf_metin.h"
#include "app/ekranlar/kafe/kit/kf_palet.h"
#include "tests/destek/tiklama.h"

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

#include <chrono>

using namespace tarvix;
using namespace tarvix::test;
using namespace std::chrono_literals;

namespace kafe_kit_testi {

// Delivers the enter event by hand, so a test can put a widget into its hover state without a real
// pointer. sendEvent runs the handler before it returns, which is why the event may live on the
// stack and why callers can check the colours on the very next line.
void ustuneGel(QWidget *w) {
    QEnterEvent gir(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(w, &gir);
}

// Packs the background colour into one ARGB number so that it can be compared directly with the
// palette constants. Alpha is part of the number, so a background with the right colour but
// another opacity does not match.
QRgb zemin(const KfRenkler &r) {
    return r.zemin.rgba();
}

// Qt Test calls the private slots one by one, and a slot with a matching _data slot runs once for
// each row added there. Every body builds its widgets as locals, so no hover, count or selection
// carries over from one row to the next. Counters written by a callback are declared before the
// widget that holds the callback, so they outlive it.
class TstKafeKit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tonlar() {
        const KfTon a{0xFFFDF0E6, 0xFFA65520, 0xFFF1D3BC};
        const KfTon b{0xFFFDF0E6, 0xFFA65520, 0xFFF1D3BC};
        QVERIFY(a == b);
        QVERIFY(a == kfTonMarka);
        // Only the last byte of the third colour differs, BD against BC, so an equality that
        // skipped the third colour would be caught here.
        QVERIFY(!(a == KfTon{0xFFFDF0E6, 0xFFA65520, 0xFFF1D3BD}));
    }

    // ---- Texts ----
    void metinler_data() {
        // Chooses the function under test: "bas" runs kfBasHarfler, and any other word runs
        // kfBuyukHarf.
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("girdi");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("baş harf boş") << "bas"
                                      << ""
                                      << "?";
        // Text made only of spaces and tabs counts as having no word at all, so it gives the same
        // placeholder as the empty string.
        QTest::newRow("baş harf boşluklar") << "bas"
                                            << "   \t "
                                            << "?";
        QTest::newRow("tek harf") << "bas"
                                  << "a"
                                  << "A";
        // A single word gives its first two letters, and the casing is Turkish: i becomes İ, where
        // plain Unicode upper-casing would give I.
        QTest::newRow("izmir") << "bas"
                               << "izmir"
                               << "İZ";
        // The counterpart of the row above: dotless ı becomes I, so the two letters stay distinct
        // in upper case.
        QTest::newRow("ışık") << "bas"
                              << "ışık"
                              << "IŞ";
        // With several words, the first letters of the first two are taken: "iç" and "bahçe" give
        // İB and "salon" is ignored. The leading, doubled and trailing spaces must not count as
        // words.
        QTest::newRow("üç kelime") << "bas"
                                   << "  iç   bahçe salon "
                                   << "İB";
        QTest::newRow("büyük harf") << "buyuk"
                                    << "istanbul ılık"
                                    << "İSTANBUL ILIK";
        QTest::newRow("büyük harf boş") << "buyuk"
                                        << ""
                                        << "";
        QTest::newRow("masa adı") << "buyuk"
                                  << "masa adı"
                                  << "MASA ADI";
    }
    void metinler() {
        QFETCH(QString, tur);
        QFETCH(QString, girdi);
        QFETCH(QString, beklenen);
        QCOMPARE(tur == u"bas" ? kfBasHarfler(girdi) : kfBuyukHarf(girdi), beklenen);
    }

    void paraVeSure_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("beklenen");
        // The formatting functions run here, while the rows are being built, so the test slot only
        // compares two finished strings. The amount shows a dot between thousands, a comma before
        // the decimals and two decimals even when one would do.
        QTest::newRow("para binlik") << kfPara(1234.5) << "1.234,50 ₺";
        // At two decimals -0.001 rounds to zero, and the minus sign has to go with it, or the
        // screen would show "-0,00 ₺".
        QTest::newRow("para sıfır eksi yok") << kfPara(-0.001) << "0,00 ₺";
        QTest::newRow("para eksi") << kfPara(-12) << "-12,00 ₺";
        QTest::newRow("59 saniye") << kfSureMetni(59s) << "az önce";
        // A negative duration shares the text of anything under a minute instead of printing
        // negative minutes.
        QTest::newRow("eksi") << kfSureMetni(-5min) << "az önce";
        // Seconds are cut off, not rounded: 45 minutes 30 seconds stays at 45.
        QTest::newRow("45 dakika") << kfSureMetni(45min + 30s) << "45 dk";
        // From an hour up, minutes are padded to two digits: 61 minutes is 1 hour and 1 minute,
        // written "1 sa 01 dk".
        QTest::newRow("61 dakika") << kfSureMetni(61min) << "1 sa 01 dk";
        QTest::newRow("2 sa 5 dk") << kfSureMetni(125min) << "2 sa 05 dk";
    }
    void paraVeSure() {
        QFETCH(QString, metin);
        QFETCH(QString, beklenen);
        QCOMPARE(metin, beklenen);
    }

    // ---- Buttons ----
    void dugme_data() {
        // The button type travels as an int and is cast back to KfDugmeTuru in the test slot, so
        // the column needs only a built-in type.
        QTest::addColumn<int>("tur");
        QTest::addColumn<bool>("eylemli");
        QTest::addColumn<bool>("mesgul");
        QTest::addColumn<bool>("uzerinde");
        QTest::addColumn<bool>("etkin");
        QTest::addColumn<double>("opaklik");
        QTest::addColumn<uint>("zeminRengi");
        QTest::newRow("birincil") << int(KfDugmeTuru::birincil) << true << false << false << true << 1.0
                                  << uint(KfPalet::marka);
        QTest::newRow("birincil üstünde")
            << int(KfDugmeTuru::birincil) << true << false << true << true << 1.0 << uint(KfPalet::markaKoyu);
        // A busy button is disabled but keeps full opacity, unlike one without an action, which
        // drops to 0.45. Its background also stays at the resting colour under the pointer.
        QTest::newRow("meşgul ikincil üstünde beyaz")
            << int(KfDugmeTuru::ikincil) << true << true << true << false << 1.0 << uint(KfPalet::beyaz);
        // The pointer is over this button too, yet the background stays marka and not markaKoyu,
        // because hover colours apply only to an enabled button.
        QTest::newRow("eylemsiz birincil marka kalır")
            << int(KfDugmeTuru::birincil) << false << false << true << false << 0.45 << uint(KfPalet::marka);
        QTest::newRow("eylemsiz hayalet beyaz")
            << int(KfDugmeTuru::hayalet) << false << false << false << false << 0.45 << uint(KfPalet::beyaz);
        QTest::newRow("hayalet üstünde")
            << int(KfDugmeTuru::hayalet) << true << false << true << true << 1.0 << uint(KfPalet::uzerinde);
        QTest::newRow("tehlike üstünde") << int(KfDugmeTuru::tehlike) << true << false << true << true << 1.0
                                         << uint(KfPalet::tehlikeKoyu);
    }
    void dugme() {
        QFETCH(int, tur);
        QFETCH(bool, eylemli);
        QFETCH(bool, mesgul);
        QFETCH(bool, uzerinde);
        QFETCH(bool, etkin);
        QFETCH(double, opaklik);
        QFETCH(uint, zeminRengi);
        int basildi = 0;
        // An empty std::function is how a button is told that it has no action; the counter shows
        // whether the action given in the other rows has run.
        KfDugme d({.etiket = QStringLiteral("Kaydet"),
                   .eylem = eylemli ? std::function<void()>([&] { ++basildi; }) : std::function<void()>(),
                   .tur = KfDugmeTuru(tur),
                   .mesgul = mesgul});
        d.show();
        if (uzerinde)
            ustuneGel(&d);
        // uzerinde reports the bare pointer state, so it is true even for the busy and actionless
        // rows. Whether hover changes the look is decided separately, and the background check
        // below covers that.
        QCOMPARE(d.uzerinde(), uzerinde);
        QCOMPARE(d.etkin(), etkin);
        QCOMPARE(d.opaklik(), opaklik);
        QCOMPARE(zemin(d.renkler()), QRgb(zeminRengi));
        QCOMPARE(d.cursor().shape(), etkin ? Qt::PointingHandCursor : Qt::ArrowCursor);
        // The click is sent in every row, also to disabled buttons. The busy row matters most
        // here: it does have an action, and the count must still stay at 0.
        QTest::mouseClick(&d, Qt::LeftButton);
        QCOMPARE(basildi, etkin ? 1 : 0);
    }

    void dugmeBoyu_data() {
        QTest::addColumn<double>("yukseklik");
        QTest::addColumn<QString>("etiket");
        QTest::addColumn<bool>("buyuk");
        QTest::addColumn<bool>("kare");
        // The large style starts at exactly 52, the limit included; 51.9 falls just short of it.
        QTest::newRow("52 büyük") << 52.0 << "Ödeme al" << true << false;
        QTest::newRow("51.9 değil") << 51.9 << "Ödeme al" << false << false;
        // With an empty label only the icon is left, and the button then becomes as wide as it is
        // high.
        QTest::newRow("yalnız ikon kare") << 44.0 << "" << false << true;
        QTest::newRow("büyük yalnız ikon kare") << 56.0 << "" << true << true;
    }
    void dugmeBoyu() {
        QFETCH(double, yukseklik);
        QFETCH(QString, etiket);
        QFETCH(bool, buyuk);
        QFETCH(bool, kare);
        KfDugme d({.etiket = etiket, .simge = Ikon{0xF00C}, .eylem = [] {}, .yukseklik = yukseklik});
        QCOMPARE(d.buyuk(), buyuk);
        // The size hint rounds a fractional height up, so 51.9 gives 52 pixels. That row still
        // expects buyuk to be false, so the style must be decided from the height as given and not
        // from the rounded one.
        QCOMPARE(d.sizeHint().height(), qCeil(yukseklik));
        // Comparing the equality with kare checks both directions: icon-only buttons must be
        // square, and labelled ones must not be.
        QCOMPARE(d.sizeHint().width() == d.sizeHint().height(), kare);
        KfDugme tam({.etiket = etiket, .eylem = [] {}, .tamGenislik = true});
        QCOMPARE(tam.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    }

    void sayiRozeti_data() {
        QTest::addColumn<int>("sayi");
        QTest::addColumn<QString>("metin");
        // 99 is the largest number written out; from 100 on the text stays "99+", however large
        // the count.
        QTest::newRow("99") << 99 << "99";
        QTest::newRow("100") << 100 << "99+";
        QTest::newRow("1000") << 1000 << "99+";
        QTest::newRow("1") << 1 << "1";
    }
    void sayiRozeti() {
        QFETCH(int, sayi);
        QFETCH(QString, metin);
        KfSayiRozeti r(sayi);
        QCOMPARE(r.metin(), metin);
        // The minimum width also has to hold for a single digit, which would otherwise give a very
        // narrow badge.
        QVERIFY(r.sizeHint().width() >= 20);
        QCOMPARE(r.zemin(), KfPalet::tehlike);
        // Passing true as the second argument replaces the danger background with a see-through
        // white.
        QCOMPARE(KfSayiRozeti(sayi, true).zemin(), KfPalet::saydamlik(KfPalet::beyaz, 64));
    }

    void ikonDugmeRozeti() {
        QWidget ust;
        // The layout belongs to ust, and the buttons added to it become children of ust, so the
        // plain new calls below need no delete.
        auto *d = new QHBoxLayout(&ust);
        // The badge reaches past the top and right edges of its button while being a child of ust,
        // so the margin gives it room inside the window.
        d->setContentsMargins(20, 20, 20, 20);
        auto *sifir = new KfIkonDugme({.simge = Ikon{0xF021}, .ipucu = QStringLiteral("Yenile"), .eylem = [] {
                                       }});
        auto *uc = new KfIkonDugme({.simge = Ikon{0xF029},
                                    .ipucu = QStringLiteral("QR"),
                                    .sayi = 3,
                                    .sayiAnahtari = QStringLiteral("kafe-qr-sayi"),
                                    .kenarli = true});
        d->addWidget(sifir);
        d->addWidget(uc);
        ust.show();
        // The checks below read visibility and positions, so the window must be shown and laid out
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(&ust));
        // No count was given, so no badge is created at all, as opposed to a hidden one.
        QVERIFY(!sifir->rozet());
        QCOMPARE(sifir->size(), QSize(44, 44));
        QCOMPARE(sifir->toolTip(), QStringLiteral("Yenile"));
        // The search starts at the window by the name given in sayiAnahtari, because the badge is
        // not a child of the button.
        KfSayiRozeti *r = ust.findChild<KfSayiRozeti *>(QStringLiteral("kafe-qr-sayi"));
        QVERIFY(r);
        QCOMPARE(r, uc->rozet());
        QCOMPARE(r->parentWidget(), &ust); // beside the button, so it is not cut at its edge
        QVERIFY(r->isVisible());
        // Both rectangles are in the coordinates of ust, since badge and button are siblings
        // there; that is what makes comparing their edges directly meaningful.
        QVERIFY(r->geometry().top() < uc->geometry().top());
        QVERIFY(r->geometry().right() > uc->geometry().right());
        // Without an action: faint icon, arrow, bordered white.
        QVERIFY(!uc->etkin());
        QCOMPARE(uc->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(uc->renkler().on.rgba(), KfPalet::saydamlik(KfPalet::silik, 153));
        QCOMPARE(zemin(uc->renkler()), KfPalet::beyaz);
    }

    void hap() {
        KfHap secili({.etiket = QStringLiteral("Dolu"), .secili = true, .ton = kfTonUyari});
        // A selected pill drops its tone dot even though a tone was set; the unselected one below,
        // also with a tone, shows it.
        QVERIFY(!secili.tonNoktasi());
        QCOMPARE(zemin(secili.renkler()), KfPalet::murekkep);
        QCOMPARE(secili.cursor().shape(), Qt::ArrowCursor);
        int basildi = 0;
        KfHap bos(
            {.etiket = QStringLiteral("Boş"), .eylem = [&] { ++basildi; }, .sayi = 4, .ton = kfTonBasari});
        QVERIFY(bos.tonNoktasi());
        QCOMPARE(bos.cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(bos.height(), 44);
        bos.show();
        ustuneGel(&bos);
        QCOMPARE(zemin(bos.renkler()), KfPalet::uzerinde);
        QTest::mouseClick(&bos, Qt::LeftButton);
        QCOMPARE(basildi, 1);
        QCOMPARE(KfHap({.etiket = QStringLiteral("Orta"), .yukseklik = 36}).height(), 36);
    }

    // ---- Fields ----
    void secici() {
        // -1 is not the value of an option, so it can stand for "the change action has not run".
        int secilen = -1;
        // The value 7 is not among the options, so the selector falls back to displaying the first
        // one, 1 with the text "Bir".
        KfSecici<int> yok(7, {{1, QStringLiteral("Bir")}, {2, QStringLiteral("İki")}},
                          [&](const int &v) { secilen = v; });
        QCOMPARE(yok.gosterilen(), std::optional<int>(1));
        QCOMPARE(yok.currentText(), QStringLiteral("Bir"));
        QVERIFY(yok.isEnabled());
        KfSecici<int> var(2, {{1, QStringLiteral("Bir")}, {2, QStringLiteral("İki")}}, {});
        QCOMPARE(var.gosterilen(), std::optional<int>(2));
        QVERIFY(!var.isEnabled()); // no change action
        // With neither a value nor options there is nothing to fall back to: the shown value is
        // empty, and the widget must still survive being shown.
        KfSecici<int> bos(std::nullopt, {}, [](const int &) {});
        QCOMPARE(bos.gosterilen(), std::nullopt);
        QCOMPARE(bos.currentText(), QString());
        bos.show();
        // Falling back from 7 to 1 is a matter of display only. Had it been reported as a change,
        // secilen would now be 1.
        QCOMPARE(secilen, -1);
    }

    void secimHaplari() {
        // Without a key function, each pill is named by the prefix and its position, counted from
        // 0.
        KfSecimHaplari<QString> anahtarsiz(QStringLiteral("b"),
                                           {{QStringLiteral("a"), QStringLiteral("A")},
                                            {QStringLiteral("b"), QStringLiteral("B")},
                                            {QStringLiteral("c"), QStringLiteral("C")}},
                                           {}, QStringLiteral("kafe-toplu-fiyat-kural"));
        QStringList anahtarlar;
        for (KfHap *h : anahtarsiz.haplar())
            anahtarlar << h->objectName();
        QCOMPARE(anahtarlar, (QStringList{"kafe-toplu-fiyat-kural-0", "kafe-toplu-fiyat-kural-1",
                                          "kafe-toplu-fiyat-kural-2"}));
        QCOMPARE(anahtarsiz.haplar().at(1)->secili(), true);
        QCOMPARE(anahtarsiz.haplar().at(0)->height(), 44);

        QString secilen;
        // The value "x" matches no option, and here nothing gets selected, unlike KfSecici, which
        // falls back to its first option.
        KfSecimHaplari<QString> anahtarli(
            QStringLiteral("x"),
            {{QStringLiteral("a"), QStringLiteral("A")}, {QStringLiteral("b"), QStringLiteral("B")}},
            [&](const QString &v) { secilen = v; }, QStringLiteral("kafe-tur"),
            [](const QString &v) -> std::optional<QString> {
                // Only "a" has a key of its own. For "b" the empty result brings back the
                // position, so its name ends in 1, its index in the whole list, although it is the
                // first pill without a key.
                if (v == u"a")
                    return QStringLiteral("alfa");
                return std::nullopt;
            });
        QCOMPARE(anahtarli.haplar().at(0)->objectName(), QStringLiteral("kafe-tur-alfa"));
        QCOMPARE(anahtarli.haplar().at(1)->objectName(), QStringLiteral("kafe-tur-1"));
        QVERIFY(!anahtarli.haplar().at(0)->secili() && !anahtarli.haplar().at(1)->secili());
        QTest::mouseClick(anahtarli.haplar().at(1), Qt::LeftButton);
        QCOMPARE(secilen, QStringLiteral("b"));
        QVERIFY(!anahtarli.haplar().at(1)->secili()); // until the screen builds it again

        // With no prefix the pills stay unnamed; a bare "0" would be wrong here.
        KfSecimHaplari<int> oneksiz(1, {{1, QStringLiteral("1")}}, {});
        QCOMPARE(oneksiz.haplar().at(0)->objectName(), QString());
    }

    void adetSecici_data() {
        QTest::addColumn<double>("deger");
        QTest::addColumn<bool>("silBirde");
        QTest::addColumn<bool>("eksiEylemi");
        QTest::addColumn<bool>("eksiEtkin");
        QTest::addColumn<uint>("eksiSimge");
        QTest::addColumn<uint>("eksiRengi");
        QTest::addColumn<double>("eksiSonrasi"); // the change action's value after minus; -1: none
        QTest::addColumn<QString>("metin");
        // At the minimum of 1 the minus key is disabled and drawn faint, so the click leaves the
        // marker -1 in place.
        QTest::newRow("en azda eksi kapalı") << 1.0 << false << false << false << uint(0xF068)
                                             << uint(KfPalet::saydamlik(KfPalet::silik, 128)) << -1.0 << "1";
        // With silBirde set and the value at 1, the key turns into a bin and the click runs the
        // eksi action in place of the change action. That is why it is enabled at the minimum and
        // still expects -1 as the reported value.
        QTest::newRow("birde çöp kutusu")
            << 1.0 << true << true << true << uint(0xF2ED) << uint(KfPalet::tehlike) << -1.0 << "1";
        QTest::newRow("bir eksik") << 3.0 << false << false << true << uint(0xF068) << uint(KfPalet::murekkep)
                                   << 2.0 << "3";
        // The step is a whole 1 also for fractions: 2.5 goes to 1.5. silBirde is on, but the value
        // is not 1, so the ordinary minus stays.
        QTest::newRow("ondalık") << 2.5 << true << false << true << uint(0xF068) << uint(KfPalet::murekkep)
                                 << 1.5 << "2,5";
    }
    void adetSecici() {
        QFETCH(double, deger);
        QFETCH(bool, silBirde);
        QFETCH(bool, eksiEylemi);
        QFETCH(bool, eksiEtkin);
        QFETCH(uint, eksiSimge);
        QFETCH(uint, eksiRengi);
        QFETCH(double, eksiSonrasi);
        QFETCH(QString, metin);
        double degisen = -1;
        int eksiyeBasildi = 0;
        KfAdetSecici s(
            {.deger = deger,
             .degisti = [&](double v) { degisen = v; },
             .eksi = eksiEylemi ? std::function<void()>([&] { ++eksiyeBasildi; }) : std::function<void()>(),
             .enAz = 1,
             .silBirde = silBirde,
             .eksiAnahtari = QStringLiteral("kafe-eksi"),
             .artiAnahtari = QStringLiteral("kafe-arti")});
        QCOMPARE(s.metin(), metin);
        AdetTus *eksi = s.findChild<AdetTus *>(QStringLiteral("kafe-eksi"));
        QVERIFY(eksi);
        QCOMPARE(eksi->etkin(), eksiEtkin);
        QCOMPARE(uint(eksi->simge().kod), eksiSimge);
        QCOMPARE(uint(eksi->cizimRengi()), eksiRengi);
        QCOMPARE(eksi->cursor().shape(), eksiEtkin ? Qt::PointingHandCursor : Qt::ArrowCursor);
        QTest::mouseClick(eksi, Qt::LeftButton);
        QCOMPARE(degisen, eksiSonrasi);
        QCOMPARE(eksiyeBasildi, eksiEylemi ? 1 : 0);
        // Clears the value left by the minus click, so the plus check cannot pass on an old
        // report.
        degisen = -1;
        QVERIFY(tiklandi(s.findChild<AdetTus *>(QStringLiteral("kafe-arti")), Qt::LeftButton));
        // The stepper reports a wished value and keeps its own until it is built again. For 3,
        // minus reported 2, yet plus now reports 4 and not 3, because both count from the value
        // first given.
        QCOMPARE(degisen, deger + 1);
    }

    void onayKutusu_data() {
        QTest::addColumn<int>("deger"); // 0 false, 1 true, 2 undetermined
        QTest::addColumn<bool>("etiketten");
        QTest::addColumn<bool>("beklenen");
        QTest::newRow("kutu boş") << 0 << false << true;
        QTest::newRow("kutu dolu") << 1 << false << false;
        // The box and the label part ways only for the undetermined value: a click on the box
        // reports false, one on the label reports true. For 0 and 1 both simply report the
        // opposite.
        QTest::newRow("kutu belirsiz") << 2 << false << false;
        QTest::newRow("etiket boş") << 0 << true << true;
        QTest::newRow("etiket dolu") << 1 << true << false;
        QTest::newRow("etiket belirsiz") << 2 << true << true;
    }
    void onayKutusu() {
        QFETCH(int, deger);
        QFETCH(bool, etiketten);
        QFETCH(bool, beklenen);
        // An optional keeps "the action was not called" apart from "it was called with false",
        // which a plain bool could not.
        std::optional<bool> gelen;
        const std::optional<bool> d = deger == 2 ? std::nullopt : std::optional<bool>(deger == 1);
        KfOnayKutusu k({.deger = d,
                        .degisti = [&](bool v) { gelen = v; },
                        .etiket = QStringLiteral("Aktif"),
                        .ucDurumlu = true});
        k.show();
        QCOMPARE(k.kutu()->size(), QSize(44, 44));
        QTest::mouseClick(etiketten ? k.etiket() : k.kutu(), Qt::LeftButton);
        QCOMPARE(gelen, std::optional<bool>(beklenen));

        // No change action is given here. The click on the label must be ignored, since calling an
        // empty std::function would throw.
        KfOnayKutusu olu({.deger = d, .etiket = QStringLiteral("Aktif")});
        olu.show();
        QTest::mouseClick(olu.etiket(), Qt::LeftButton);
        QCOMPARE(olu.etiket()->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(olu.kutu()->cursor().shape(), Qt::ArrowCursor);
    }

    void girdi() {
        int gonderildi = 0;
        QStringList degisenler;
        KfGirdi tek({.ipucu = QStringLiteral("Ara"),
                     .gonder = [&] { ++gonderildi; },
                     .degisti =
                         [&](const QString &m) {
                             degisenler << m;
                         }});
        tek.show();
        QVERIFY(tek.gonderVar());
        QCOMPARE(tek.height(), 44);
        QTest::keyClicks(tek.satirAlani(), QStringLiteral("ab"));
        QTest::keyClick(tek.satirAlani(), Qt::Key_Return);
        QCOMPARE(gonderildi, 1);
        // The change action runs once per typed character with the whole text so far. Return
        // submits without changing the text, so it adds no third entry.
        QCOMPARE(degisenler, (QStringList{"a", "ab"}));

        // A submit action is given on purpose: a multi-line field must ignore it, because Return
        // has to start a new line there.
        KfGirdi cok({.gonder = [&] { ++gonderildi; }, .satir = 3});
        cok.resize(300, cok.height());
        cok.show();
        QVERIFY(cok.cokSatirli());
        QVERIFY(!cok.gonderVar());
        // The empty field opens two lines high although satir is 3, and it grows to three once the
        // text has three lines.
        QCOMPARE(cok.gorunenSatir(), 2);
        QTest::keyClicks(cok.metinAlani(), QStringLiteral("x"));
        QTest::keyClick(cok.metinAlani(), Qt::Key_Return);
        QTest::keyClicks(cok.metinAlani(), QStringLiteral("y"));
        QTest::keyClick(cok.metinAlani(), Qt::Key_Return);
        QTest::keyClicks(cok.metinAlani(), QStringLiteral("z"));
        // The counter is shared with the single-line field above, so it must still hold that
        // field's one submit after two more Returns.
        QCOMPARE(gonderildi, 1);
        QCOMPARE(cok.metin(), QStringLiteral("x\ny\nz"));
        QCOMPARE(cok.gorunenSatir(), 3);

        KfGirdi sayi({.sayisal = true});
        sayi.show();
        // The numeric field filters characters and does not check the number as a whole: the
        // letter and the minus are dropped, while digits, dot and comma stay, even with both
        // separators in one text.
        QTest::keyClicks(sayi.satirAlani(), QStringLiteral("1a.2,5-"));
        QCOMPARE(sayi.metin(), QStringLiteral("1.2,5"));
    }

    void alan() {
        KfAlan a({.baslik = QStringLiteral("masa adı"), .alan = new KfGirdi({}), .zorunlu = true});
        QCOMPARE(a.baslikMetni(), QStringLiteral("MASA ADI"));
        QVERIFY(a.zorunlu());
        KfAlan b({.baslik = QStringLiteral("şube ili")});
        // The heading is upper-cased by the Turkish rules checked in metinler, so both i letters
        // of "ili" gain their dot.
        QCOMPARE(b.baslikMetni(), QStringLiteral("ŞUBE İLİ"));
    }

    // ---- States ----
    void hataDurumu() {
        KfHataDurumu dugmesiz(QStringLiteral("Menü okunamadı"), QStringLiteral("Bağlantı yok."));
        // The retry button exists only when a retry action is passed, so callers must expect a
        // null pointer from tekrarDugmesi.
        QVERIFY(!dugmesiz.tekrarDugmesi());
        int tekrar = 0;
        KfHataDurumu dugmeli(QStringLiteral("Menü okunamadı"), QStringLiteral("Bağlantı yok."),
                             [&] { ++tekrar; });
        QVERIFY(dugmeli.tekrarDugmesi());
        QCOMPARE(dugmeli.tekrarDugmesi()->ayar().tur, KfDugmeTuru::ikincil);
        QCOMPARE(dugmeli.tekrarDugmesi()->height(), 44);
        dugmeli.show();
        QTest::mouseClick(dugmeli.tekrarDugmesi(), Qt::LeftButton);
        QCOMPARE(tekrar, 1);
    }

    void rezervasyonBlogu_data() {
        QTest::addColumn<QString>("not_");
        QTest::addColumn<int>("durum");
        QTest::addColumn<QString>("ipucu");
        QTest::addColumn<uint>("tonOn");
        QTest::newRow("notsuz") << "" << int(KafeRezDurum::onaylandi)
                                << "19:30 Ayşe Yılmaz · 4 kişi · Onaylandı" << uint(kfTonBilgi.on);
        // A note is added to the tooltip on a line of its own; in the row above, the empty note
        // must leave no trailing line break.
        QTest::newRow("notlu") << "Cam kenarı" << int(KafeRezDurum::gelmedi)
                               << "19:30 Ayşe Yılmaz · 4 kişi · Gelmedi\nCam kenarı" << uint(kfTonTehlike.on);
    }
    void rezervasyonBlogu() {
        QFETCH(QString, not_);
        QFETCH(int, durum);
        QFETCH(QString, ipucu);
        QFETCH(uint, tonOn);
        KafeRezervasyon r{.id = 12,
                          .ad = QStringLiteral("Ayşe Yılmaz"),
                          .saat = QStringLiteral("19:30"),
                          .kisi = 4,
                          .not_ = not_,
                          .durum = KafeRezDurum(durum)};
        // This counter hides the click helper of the same name that adetSecici calls, so the
        // helper cannot be reached by its bare name in this method.
        int tiklandi = 0;
        kafe::Blok b(r, [&] { ++tiklandi; });
        QCOMPARE(b.objectName(), QStringLiteral("rez-blok-12"));
        QCOMPARE(b.toolTip(), ipucu);
        // The tone is asked of the class from the status alone, without using the block built
        // above.
        QCOMPARE(uint(kafe::Blok::ton(r.durum).on), tonOn);
        QCOMPARE(b.cursor().shape(), Qt::PointingHandCursor);
        // The block has no parent layout to size it, so it gets a size by hand; mouseClick without
        // a position aims at the centre of the widget.
        b.resize(220, 32);
        b.show();
        QTest::mouseClick(&b, Qt::LeftButton);
        QCOMPARE(tiklandi, 1);
    }
};

} // namespace kafe_kit_testi

#include "tests/destek/test_kaydi.h"
// The class is named in full because this line lies outside its namespace. The moc include after
// it is needed because a Q_OBJECT class defined in a source file has its meta-object code compiled
// as part of that same file; without it the program would not link.
QTEST_MAIN(kafe_kit_testi::TstKafeKit)
#include "tst_kafe_kit.moc"

// The agency's small pieces as tables: the tile grid's columns, the calendar filter's month
// steps, the social account cells (kind, connection pill, the authorisation's end by calendar
// days), the grid laid out at a width and the sparkle overlay's sweep and lifecycle; the flows'
// owner handed over or not, and a request's failure held as text and as the error record.
#include "app/core/tema.h"
#include "app/ekranlar/dijital/dj_akis_sahibi.h"
#include "app/ekranlar/dijital/dj_hesaplar_karti.h"
#include "app/ekranlar/dijital/dj_istek_sonucu.h"
#include "app/ekranlar/dijital/dj_izgara.h"
#include "app/ekranlar/dijital/dj_parilti.h"
#include "app/ekranlar/dijital/dj_takvim_filtre.h"
#include "app/ekranlar/dijital/dj_yaniti.h"

#include <QImage>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <nlohmann/json.hpp>

#include <qcoro/qcorotask.h>

#include <memory>
#include <stdexcept>

using namespace tarvix;

namespace tst_dijital_parcalar {

// Travels through the data table as an int and is cast back in istekHatalari(), which spares
// registering the type with Qt's meta-type system.
enum class DenemeSonu { yanit, belirsiz, baska };

// A request that answers 7, or fails with the agency's open outcome or with any other failure.
QCoro::Task<int> djDenemeIstegi(DenemeSonu son) {
    // The co_return below makes this a coroutine, so the exception is stored in the task and comes
    // out where the task is awaited, not at the call. The closing true marks the outcome as open.
    if (son == DenemeSonu::belirsiz)
        throw DjHata(QStringLiteral("Sonuç belirsiz."), std::nullopt, ApiErrorKind::network, Json::object(),
                     true);
    // Deliberately not a DjHata, so the wrappers have to turn a foreign exception into one.
    if (son == DenemeSonu::baska)
        throw std::runtime_error("bozuk");
    co_return 7;
}

class TstDijitalParcalar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The count is the largest n for which n minimum widths and n - 1 gaps fit, capped by the
    // number of tiles and never below 1.
    void izgaraSutunlari_data() {
        QTest::addColumn<int>("genislik");
        QTest::addColumn<int>("enAz");
        QTest::addColumn<int>("bosluk");
        QTest::addColumn<int>("karo");
        QTest::addColumn<int>("sutun");
        QTest::newRow("no tiles: one column") << 900 << 220 << 12 << 0 << 1;
        // 3 × 220 + 2 × 12 = 684 fits exactly; with 683 in the next row the third column is lost.
        QTest::newRow("exactly three minimums and two gaps") << 3 * 220 + 2 * 12 << 220 << 12 << 5 << 3;
        QTest::newRow("one pixel short of three") << 3 * 220 + 2 * 12 - 1 << 220 << 12 << 5 << 2;
        // Even a width below one minimum keeps one column, so dividing by the count stays
        // possible.
        QTest::newRow("narrower than one tile") << 150 << 220 << 12 << 4 << 1;
        // Five would need 5 × 220 + 4 × 12 = 1148 of the 1200, but two tiles take two columns,
        // leaving no empty ones.
        QTest::newRow("two tiles where five fit") << 1200 << 220 << 12 << 2 << 2;
    }
    void izgaraSutunlari() {
        QFETCH(int, genislik);
        QFETCH(int, enAz);
        QFETCH(int, bosluk);
        QFETCH(int, karo);
        QFETCH(int, sutun);
        QCOMPARE(DjIzgara::sutunSayisi(genislik, enAz, bosluk, karo), sutun);
    }

    // Laid out: equal widths, a short last row from the left, the height of the rows.
    void izgaraYerlesimi() {
        QWidget kap;
        // Minimum width 200 and gap 10: at 630 three columns need 620 and fit, a fourth would need
        // 830. Five tiles therefore make a row of three and a row of two.
        auto *izgara = new DjIzgara(200, 10, &kap);
        QList<QWidget *> karolar;
        for (int i = 0; i < 5; ++i) {
            auto *w = new QWidget;
            // The taller second tile sets the height of the first row, which shows that a row
            // follows its tallest tile and not its first.
            w->setFixedHeight(i == 1 ? 60 : 40);
            w->setMinimumWidth(0);
            izgara->ekle(w);
            karolar << w;
        }
        kap.resize(630, 300);
        kap.show();
        izgara->setGeometry(0, 0, 630, izgara->heightForWidth(630));
        // Places the tiles at once; otherwise the geometry would wait for the event loop and the
        // checks below would read old positions.
        izgara->layout()->activate();
        QCOMPARE(izgara->sutunSayisi(), 3);
        // (630 - 2 × 10) / 3 = 203.3, rounded down to whole pixels.
        QCOMPARE(izgara->karoGenisligi(), 203);
        QCOMPARE(izgara->heightForWidth(630), 60 + 10 + 40);
        // The second row starts below the tallest tile of the first plus the gap: 60 + 10 = 70.
        // The tile keeps its own height of 40.
        QCOMPARE(karolar[3]->geometry(), QRect(0, 70, 203, 40));
        // 203 + 10 = 213 for the second column and twice that, 426, for the third. The last row
        // keeps these places and does not stretch its two tiles.
        QCOMPARE(karolar[4]->geometry().left(), 213);
        QCOMPARE(karolar[2]->geometry().left(), 426);
        // Hidden tiles take no place.
        DjIzgara bos(200, 10);
        // Without tiles there is no row and no gap to count, though the column count would still
        // be 1.
        QCOMPARE(bos.heightForWidth(630), 0);
    }

    // Steps may cross a year in either direction and be longer than a year.
    void ayKaydir_data() {
        QTest::addColumn<QString>("ay");
        QTest::addColumn<int>("adim");
        QTest::addColumn<QString>("sonra");
        QTest::newRow("next month") << "2026-03" << 1 << "2026-04";
        QTest::newRow("December to January") << "2026-12" << 1 << "2027-01";
        QTest::newRow("January back to December") << "2027-01" << -1 << "2026-12";
        // Twelve months back is 2026-02, one more is 2026-01.
        QTest::newRow("a year and a month back") << "2027-02" << -13 << "2026-01";
    }
    void ayKaydir() {
        QFETCH(QString, ay);
        QFETCH(int, adim);
        QFETCH(QString, sonra);
        // The filter opens on the month of the day it is given; setAy() then moves it to the row's
        // month before the step.
        TakvimFiltreNotifier f(QDate(2026, 6, 15));
        QCOMPARE(f.filtre().ay, QStringLiteral("2026-06"));
        f.setAy(ay);
        f.kaydirAy(adim);
        QCOMPARE(f.filtre().ay, sonra);
    }

    // A change tells once; the same value, a broken month and a negative client tell nothing.
    void filtreBildirir() {
        TakvimFiltreNotifier f(QDate(2026, 6, 15));
        QSignalSpy sayac(&f, &TakvimFiltreNotifier::degisti);
        // The first call signals and the second does not, since the value is the same. Both months
        // below are refused and leave 2026-06 standing. The state signals once and is stored
        // trimmed, which makes the two signals counted.
        f.setCari(42);
        f.setCari(42);
        f.setAy(QStringLiteral("2026-13"));
        f.setAy(QStringLiteral("Mart"));
        f.setDurum(QStringLiteral(" yayinlandi "));
        QCOMPARE(sayac.count(), 2);
        QCOMPARE(f.filtre(), (TakvimFiltre{QStringLiteral("2026-06"), 42, QStringLiteral("yayinlandi")}));
        // A negative client is stored as 0, so the 42 held until now is dropped rather than kept.
        f.setCari(-5);
        QCOMPARE(f.filtre().cariId, 0);
    }

    // Letter case does not matter, and the Turkish and English words for one kind share a label.
    // Nothing sent shows a dash.
    void hesapTurleri_data() {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("ad");
        QTest::newRow("empty") << ""
                               << "—";
        QTest::newRow("Business in capitals") << "Business"
                                              << "İşletme";
        QTest::newRow("media creator") << "media_creator"
                                       << "İçerik Üretici";
        QTest::newRow("Turkish page") << "sayfa"
                                      << "Sayfa";
        QTest::newRow("Turkish business") << "isletme"
                                          << "İşletme";
        QTest::newRow("Turkish company") << "Kurum"
                                         << "Kurum Sayfası";
        QTest::newRow("company") << "company"
                                 << "Kurum Sayfası";
        // An unknown kind must keep its capital: the lower-casing is for the lookup only and may
        // not leak into the text shown.
        QTest::newRow("unknown kept as sent") << "Group"
                                              << "Group";
    }
    void hesapTurleri() {
        QFETCH(QString, tur);
        QFETCH(QString, ad);
        QCOMPARE(hesapTuruAdi(tur), ad);
    }

    void baglantiPilleri_data() {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("ton");
        QTest::newRow("connected") << "bagli"
                                   << "Bağlı"
                                   << "giris";
        QTest::newRow("expired") << "expired"
                                 << "Süresi Doldu"
                                 << "cikis";
        QTest::newRow("removed") << "kaldirildi"
                                 << "Pasif"
                                 << "muted";
        QTest::newRow("empty") << ""
                               << "—"
                               << "muted";
        // A state without a label of its own is shown as sent, in the "fire" colours, while an
        // empty one is a muted dash.
        QTest::newRow("another state shows itself") << "bekliyor"
                                                    << "bekliyor"
                                                    << "fire";
    }
    void baglantiPilleri() {
        QFETCH(QString, durum);
        QFETCH(QString, metin);
        QFETCH(QString, ton);
        const DpxPill::Veri v = baglantiPili(durum);
        QCOMPARE(v.metin, metin);
        // The colours are looked up by key in the pill itself, so a changed palette does not break
        // this test, only a changed choice of key.
        QCOMPARE(v.arka, DpxPill::pillRenkleri(ton).first);
        QCOMPARE(v.yazi, DpxPill::pillRenkleri(ton).second);
    }

    // Each row gives the text of the end, the badge beside it and the badge's colour; an empty
    // badge goes with colour 0.
    void yetkiBitisleri_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("bitis");
        QTest::addColumn<int>("kalanGun"); // -100: not sent
        QTest::addColumn<bool>("oto");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("rozet");
        QTest::addColumn<uint>("renk");
        // "Now" is 2026-06-15 23:30, local.
        QTest::newRow("two calendar days ahead") << "instagram"
                                                 << "2026-06-17 08:00:00" << -100 << false << "17.06.2026"
                                                 << "2 gün kaldı" << uint(Tema::Palet::amber600);
        // Only six and a half hours away, yet on the next calendar day: dates are subtracted, not
        // hours, which would round down to 0.
        QTest::newRow("tomorrow morning is one day, not zero")
            << "instagram"
            << "2026-06-16 06:00:00" << -100 << false << "16.06.2026"
            << "1 gün kaldı" << uint(Tema::Palet::amber600);
        // Twenty-nine minutes remain on the same date, so the difference is 0 days and has its own
        // wording instead of a count.
        QTest::newRow("later today") << "linkedin"
                                     << "2026-06-15 23:59:00" << -100 << false << "15.06.2026"
                                     << "Bugün bitiyor" << uint(Tema::Palet::amber600);
        // 15 days left in June, 31 in July and 1 in August make 47. An end without a time of day
        // is read as well.
        QTest::newRow("far ahead is green") << "linkedin"
                                            << "2026-08-01" << -100 << false << "01.08.2026"
                                            << "47 gün kaldı" << uint(Tema::Palet::yesil700);
        // By the date 45 days would remain, but the count sent with the record is -1, and that one
        // decides the badge.
        QTest::newRow("the server's count wins")
            << "instagram"
            << "2026-07-30" << -1 << false << "30.07.2026"
            << "Süresi doldu, yeniden bağlayın" << uint(Tema::Palet::kirmizi600);
        QTest::newRow("facebook counts no days") << "facebook"
                                                 << "2026-06-17" << -100 << false << "17.06.2026"
                                                 << "" << 0u;
        // The renewal flag is set here too, yet this platform shows an unlimited end; the same
        // input for instagram in the next row reads as renewing itself.
        QTest::newRow("facebook without an end") << "facebook"
                                                 << "" << -100 << true << "Süresiz"
                                                 << "" << 0u;
        QTest::newRow("no end, renewing itself") << "instagram"
                                                 << "" << -100 << true << "Otomatik yenilenir"
                                                 << "" << 0u;
        QTest::newRow("no end") << "instagram"
                                << "" << -100 << false << "—"
                                << "" << 0u;
        // Text that is no date is passed through untouched and gets no badge, as there are no days
        // to count.
        QTest::newRow("unreadable end shows as sent") << "instagram"
                                                      << "yakında" << -100 << false << "yakında"
                                                      << "" << 0u;
    }
    void yetkiBitisleri() {
        QFETCH(QString, platform);
        QFETCH(QString, bitis);
        QFETCH(int, kalanGun);
        QFETCH(bool, oto);
        QFETCH(QString, metin);
        QFETCH(QString, rozet);
        QFETCH(uint, renk);
        DjHesap h;
        h.platform = platform;
        h.tokenBitis = bitis;
        h.otoYenileme = oto;
        h.ham = Json::object();
        // The count goes into both the field and the raw record, the way a reply carrying it would
        // be read. With -100 the raw record lacks the key, so the days have to come from the date.
        if (kalanGun != -100) {
            h.kalanGun = kalanGun;
            h.ham["kalan_gun"] = kalanGun;
        }
        // The moment is passed in, late in the evening on purpose, so that hours and calendar days
        // give different answers.
        const DjYetkiBitisi b = yetkiBitisi(h, QDateTime(QDate(2026, 6, 15), QTime(23, 30)));
        QCOMPARE(b.metin, metin);
        QCOMPARE(b.rozet, rozet);
        QCOMPARE(uint(b.rozetRengi), renk);
    }

    // The band's stops: off the area at both ends of the period (all stops on one corner, so
    // only the faint fill shows), on the diagonal's midpoint halfway.
    void pariltiDuraklari_data() {
        // The rows agree with a centre at 2t - 0.5 and edges 0.3 to either side, each clamped to
        // 0…1. At t = 0.25 the centre is 0, so the edges are -0.3, clamped to 0, and 0.3.
        QTest::addColumn<qreal>("t");
        QTest::addColumn<qreal>("once");
        QTest::addColumn<qreal>("orta");
        QTest::addColumn<qreal>("sonra");
        QTest::newRow("start: clamped to the top-left") << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("a quarter: entering") << 0.25 << 0.0 << 0.0 << 0.3;
        QTest::newRow("halfway: centred") << 0.5 << 0.2 << 0.5 << 0.8;
        QTest::newRow("end: clamped to the bottom-right") << 1.0 << 1.0 << 1.0 << 1.0;
    }
    void pariltiDuraklari() {
        QFETCH(qreal, t);
        QFETCH(qreal, once);
        QFETCH(qreal, orta);
        QFETCH(qreal, sonra);
        const std::array<qreal, 3> d = DjParilti::duraklar(t);
        // qFuzzyCompare compares relative to the size of the numbers and so fails near 0; adding 1
        // to both sides keeps the stops at 0 comparable.
        QVERIFY(qFuzzyCompare(1 + d[0], 1 + once));
        QVERIFY(qFuzzyCompare(1 + d[1], 1 + orta));
        QVERIFY(qFuzzyCompare(1 + d[2], 1 + sonra));
    }

    // Painted over black: at t = 0 and 1 only the 10 % white shows everywhere; halfway the
    // centre carries the band (0x73 over the fill) and the corners only the fill.
    void pariltiBoyasi_data() {
        QTest::addColumn<qreal>("t");
        QTest::addColumn<bool>("ortadaBant");
        QTest::newRow("t = 0") << 0.0 << false;
        QTest::newRow("t = 0.5") << 0.5 << true;
        QTest::newRow("t = 1") << 1.0 << false;
    }
    void pariltiBoyasi() {
        QFETCH(qreal, t);
        QFETCH(bool, ortadaBant);
        QImage resim(100, 100, QImage::Format_ARGB32_Premultiplied);
        // On black, the red channel of a pixel is simply the amount of white laid over it.
        resim.fill(Qt::black);
        {
            // The painter lives in its own block so that it has finished with the image before the
            // pixels are read.
            QPainter p(&resim);
            DjParilti::boya(p, QRectF(resim.rect()), t);
        }
        // 10 % of 255 is 25.5, or 26 (0x1A) when rounded; the checks allow 2 either way for
        // rounding in the blending.
        const int zemin = 0x1A;
        QVERIFY(qAbs(qRed(resim.pixel(0, 0)) - zemin) <= 2);
        QVERIFY(qAbs(qRed(resim.pixel(99, 99)) - zemin) <= 2);
        const int orta = qRed(resim.pixel(50, 50));
        // The band adds 0x73 of 0xFF, about 45 %, of what is missing to white: 26 + 0.45 × 229 is
        // about 129, above the limit of 26 + 96 = 122.
        if (ortadaBant)
            QVERIFY2(orta > zemin + 0x60, qPrintable(QString::number(orta)));
        else
            QVERIFY2(qAbs(orta - zemin) <= 2, qPrintable(QString::number(orta)));
        const QGradientStops duraklar = DjParilti::egim(QRectF(resim.rect()), t).stops();
        // Stops that fall on one position leave a single entry in the gradient, so 1 means the
        // band has collapsed into a corner.
        QCOMPARE(duraklar.size(), ortadaBant ? 3 : 1);
    }

    // Created active it runs and covers its content; inactive it stands and only the content
    // shows; active again it runs again; the label follows.
    void pariltiYasami() {
        QWidget kap;
        auto *icerik = new QLabel(QStringLiteral("resim"));
        // The overlay takes the content in as its child, as the parentWidget() check below
        // confirms, so the content is not to be deleted separately.
        auto *parilti = new DjParilti(icerik, true, QStringLiteral("Görsel yeniden üretiliyor"), &kap);
        parilti->resize(200, 200);
        kap.resize(200, 200);
        // The window has to be shown first, since isVisible() on the pill is false as long as any
        // ancestor is hidden.
        kap.show();
        QVERIFY(parilti->calisiyor());
        QCOMPARE(parilti->icerik(), icerik);
        QCOMPARE(icerik->parentWidget(), parilti);
        // Found by its object name, which is therefore part of what the overlay must keep.
        auto *hap = parilti->findChild<QWidget *>(QStringLiteral("djPariltiHapi"));
        QVERIFY(hap && hap->isVisible());
        // The pointer goes through the overlay.
        QCOMPARE(parilti->childAt(100, 100), icerik);
        // The content is itself a QLabel, so all labels are searched instead of taking the first
        // one found.
        bool etiketVar = false;
        for (QLabel *l : parilti->findChildren<QLabel *>())
            etiketVar = etiketVar || l->text() == u"Görsel yeniden üretiliyor";
        QVERIFY(etiketVar);
        // The value moves only while the event loop runs; QTRY_VERIFY keeps it running until the
        // sweep has left 0.
        QTRY_VERIFY(parilti->deger() > 0);

        parilti->setEtkin(false);
        QVERIFY(!parilti->calisiyor());
        // Stopping also returns the sweep to its start, so the next run does not resume halfway.
        QCOMPARE(parilti->deger(), 0.0);
        QVERIFY(!hap->isVisible());

        // Changed while the overlay stands still: the new text has to be there when it starts
        // again. The pill is checked through the pointer found earlier, so it is hidden and shown,
        // not rebuilt.
        parilti->setEtiket(QStringLiteral("Üretiliyor"));
        parilti->setEtkin(true);
        QVERIFY(parilti->calisiyor());
        QVERIFY(hap->isVisible());
        etiketVar = false;
        for (QLabel *l : parilti->findChildren<QLabel *>())
            etiketVar = etiketVar || l->text() == u"Üretiliyor";
        QVERIFY(etiketVar);

        // Created inactive, it must not start on its own; the empty label is accepted.
        auto *durgun = new DjParilti(new QWidget, false, {}, &kap);
        QVERIFY(!durgun->calisiyor());
    }

    // The flows' parent goes with the window, and its flows with it, unless it was handed over:
    // then it stays for whoever settles them.
    void akisSahibi() {
        // A QPointer turns null when its object is destroyed, which lets the test ask about the
        // flow after its owner has gone.
        QPointer<QObject> akis;
        {
            DjAkisSahibi sahip;
            akis = new QObject(sahip.nesne());
        }
        QVERIFY(akis.isNull());
        // Declared outside the block so that it outlives the owner it takes the parent from.
        std::unique_ptr<QObject> devralinan;
        {
            DjAkisSahibi sahip;
            akis = new QObject(sahip.nesne());
            // From here on the caller owns the parent and must delete it. nesne() still returns
            // the same object, so flows may go on being attached to it within the block.
            devralinan.reset(sahip.devret());
            QCOMPARE(devralinan.get(), sahip.nesne());
        }
        QVERIFY(!akis.isNull());
        // The flow was never moved to another parent; it lived on because its parent did, and it
        // goes when devralinan is released.
        QCOMPARE(akis->parent(), devralinan.get());
    }

    void istekHatalari_data() {
        QTest::addColumn<int>("son");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("belirsiz");
        QTest::newRow("answered") << int(DenemeSonu::yanit) << QString() << false;
        QTest::newRow("the agency's open outcome")
            << int(DenemeSonu::belirsiz) << QStringLiteral("Sonuç belirsiz.") << true;
        // The expected text is taken from DjHata::den() itself, so its wording can change without
        // touching this row. Such a failure is not an open outcome.
        QTest::newRow("any other failure")
            << int(DenemeSonu::baska) << DjHata::den(std::runtime_error("bozuk")).message() << false;
    }
    // Held as the text a screen shows and as the error record, with the value only when it
    // answered.
    void istekHatalari() {
        QFETCH(int, son);
        QFETCH(QString, metin);
        QFETCH(bool, belirsiz);
        const auto tur = DenemeSonu(son);
        const bool hata = tur != DenemeSonu::yanit;
        // waitFor() runs an event loop until the task ends. Each wrapper gets a request of its
        // own, so both see the same ending from the start.
        const DjYaniti<int> yanit = QCoro::waitFor(djYanitiBekle(djDenemeIstegi(tur)));
        QCOMPARE(yanit.deger.has_value(), !hata);
        // In this form the error is a plain text, and empty means that the request answered.
        QCOMPARE(yanit.hata, metin);
        const DjIstekSonucu<int> sonuc = QCoro::waitFor(djIstekSonucu(djDenemeIstegi(tur)));
        // The answer is 7 so that it cannot be mistaken for the 0 that stands in for a missing
        // value.
        QCOMPARE(sonuc.deger.value_or(0), hata ? 0 : 7);
        QCOMPARE(sonuc.hata.has_value(), hata);
        // A request that answered has no error record to read, so its row ends with the check
        // above.
        if (sonuc.hata) {
            QCOMPARE(sonuc.hata->message(), metin);
            QCOMPARE(sonuc.hata->belirsiz(), belirsiz);
        }
    }
};

} // namespace tst_dijital_parcalar

#include "tests/destek/test_kaydi.h"
// Several slots create and show widgets, which needs a running widget application before the first
// of them is called.
QTEST_MAIN(tst_dijital_parcalar::TstDijitalParcalar)
#include "tst_dijital_parcalar.moc"

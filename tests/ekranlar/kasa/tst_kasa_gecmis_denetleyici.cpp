/*
 * Drives the receipt history's controller without widgets, against a server scripted reply by
 * reply and a clock held at a fixed moment. Each test builds its own GecmisOrtami, scripts the
 * replies it checks and only then calls kur(), because the controller sends its first list request
 * as it is made. From there a test calls the controller, spins the event loop until the loading
 * flag drops, and compares the last recorded query, the page held or the toasts collected. Prints
 * go to a recording callback, so the receipt handed over can be compared as a whole.
 */
#include "app/ekranlar/kasa/gecmis/kasa_gecmis_denetleyici.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/meta_tipleri.h"
#include "tests/destek/saat_dilimi.h"

#include <QtTest>

#include <qcoro/qcorotimer.h>

using namespace tarvix;
using namespace tarvix::test;

// Has to stand at global scope, since it specialises a Qt template. It lets the range enum travel
// as a test data column through addColumn and QFETCH.
Q_DECLARE_METATYPE(tarvix::KasaGecmisAraligi)

namespace tst_kasa_gecmis_denetleyici {

namespace {

// The list's path; a detail's path is this one with "/" and the receipt's id added.
const QString kGecmisYolu = QStringLiteral("/api/mobile/kasa/history");

// One page of the list's reply, a row per id. A toplam below zero stands for the number of ids:
// {1, 2} alone reports 2 receipts, {1, 2} with 45 reports three pages of 20. The page number is 1
// whichever page was asked for.
Json gecmisSayfasi(std::initializer_list<int> idler, int toplam = -1) {
    Json satirlar = Json::array();
    for (int id : idler)
        satirlar.push_back(
            {{"id", id}, {"sale_no", QStringLiteral("S-%1").arg(id).toStdString()}, {"total", 10}});
    return {{"items", satirlar},
            {"toplam", toplam < 0 ? int(idler.size()) : toplam},
            {"sayfa_boyutu", 20},
            {"sayfa", 1}};
}

// Page n of toplam receipts, one row on it.
Json gecmisSayfasiNo(int sayfa, int toplam) {
    // The row's id is the page number times 100, so page 3 carries receipt 300 and rows differ
    // between pages.
    Json s = gecmisSayfasi({sayfa * 100}, toplam);
    // Replaces the fixed 1, so that the reply agrees with the page asked for.
    s["sayfa"] = sayfa;
    return s;
}

// A detail whose figures agree: 2 at 20 make the line's 40, which is also the sale's total and the
// cash paid. The default empty fis means that the server sent no receipt of its own.
Json fisDetayi(int id, Json fis = Json::object()) {
    return {{"sale", {{"id", id}, {"sale_no", QStringLiteral("S-%1").arg(id).toStdString()}, {"total", 40}}},
            {"lines", {{{"product_id", 1}, {"name", "Süt"}, {"quantity", 2}, {"price", 20}, {"total", 40}}}},
            {"payments", {{{"type", "nakit"}, {"amount", 40}}}},
            {"fis", fis}};
}

// A print that stays pending for ms milliseconds, so that a test can act while it runs. The error
// is taken by value because the coroutine goes on after its caller has returned. It never reports
// a note, so yaziciNotu has no effect on a slow print.
QCoro::Task<KsBaskiSonucu> bekleyerekYazdir(int ms, std::optional<QString> hata) {
    QTimer zaman;
    zaman.setSingleShot(true);
    zaman.start(ms);
    co_await qCoro(zaman).waitForTimeout();
    co_return KsBaskiSonucu{.hata = std::move(hata), .uyari = std::nullopt};
}

// The history's controller against the scripted server, at a fixed moment, with a recording
// printer and the toasts it asked for.
struct GecmisOrtami {
    // Members are built in this order and destroyed in reverse: the server has its address before
    // auth asks for it, and istemci is built on auth's client. The controller comes last, so it
    // goes before the client and the fields its callbacks use.
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    KasaIstemci istemci{*auth.client};
    // Read through a callback whenever the controller asks for the time, so a test sets it before
    // kur() to move the first query too.
    QDateTime simdi{QDate(2026, 3, 10), QTime(12, 0)};
    QList<KasaFis> basilanlar;
    std::optional<QString> yaziciHatasi;
    std::optional<QString> yaziciNotu;
    // Above zero a print ends only after this long; at zero it has ended by the time the callback
    // returns.
    int baskiSuresiMs = 0;
    QStringList bildirimler; // "title|second line|error"
    // Null until kur(), which leaves room to script replies and set the moment before the first
    // request goes out.
    std::unique_ptr<KasaGecmisDenetleyici> d;

    // The callbacks keep a pointer to this environment, so it must not be moved or copied once the
    // controller is made.
    void kur(QString ilkArama = {}) {
        KasaGecmisBaglami b;
        b.istemci = &istemci;
        // The id that the "kullanici" filter sends when only the user's own receipts are asked
        // for.
        b.kullanici = [] {
            return qint64(7);
        };
        b.simdi = [this] {
            return simdi;
        };
        // The receipt is recorded before the outcome is decided, so a failing print counts in
        // basilanlar as well.
        b.yazdir = [this](KasaFis fis) {
            basilanlar << fis;
            if (baskiSuresiMs > 0)
                return bekleyerekYazdir(baskiSuresiMs, yaziciHatasi);
            return hazir(KsBaskiSonucu{.hata = yaziciHatasi, .uyari = yaziciNotu});
        };
        d = std::make_unique<KasaGecmisDenetleyici>(std::move(b), std::move(ilkArama));
        // The controller is also the context object, so the connection ends with it. It is made
        // after construction; a toast sent from the constructor itself would not be collected.
        QObject::connect(d.get(), &KasaGecmisDenetleyici::bildirim, d.get(),
                         [this](const QString &baslik, const QString &alt, bool hata) {
                             // One call with three arguments fills the places in a single pass, so
                             // a "%1" inside a title or message is not replaced in turn.
                             bildirimler << QStringLiteral("%1|%2|%3").arg(baslik, alt, hata ? "hata" : "");
                         });
    }
    // A QCoro task starts at once, so with nothing to wait for this one is finished when it is
    // returned.
    static QCoro::Task<KsBaskiSonucu> hazir(KsBaskiSonucu s) { co_return s; }

    // Relies on the loading flag being up as soon as the call that starts a load returns;
    // otherwise the wait would end before the load began. A failed load ends the wait too, so true
    // does not mean that a new page came.
    bool yuklendi() {
        return QTest::qWaitFor([this] { return !d->yukleniyor(); }, 5000);
    }
    // Also true after a failure, so the caller still has to look at detay() or detayHatasi().
    bool detayGeldi() {
        return QTest::qWaitFor([this] { return !d->detayYukleniyor(); }, 5000);
    }
    // last() needs a list that is not empty, so at least one list request must have reached the
    // server.
    QUrlQuery sonSorgu() const { return sunucu.istekler("GET", kGecmisYolu).last().sorgu; }
};

} // namespace

// Qt Test runs each private slot as a test, and a slot with rows in its _data namesake once per
// row.
class TstKasaGecmisDenetleyici : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // "Son 7 gün" and "Son 30 gün" end today; "Dün" is one day in both fields. Days are counted
    // on the calendar: half an hour into the day after the clock was put forward, 24 hours back
    // is two days back.
    void aralikSorgusu_data() {
        QTest::addColumn<KasaGecmisAraligi>("aralik");
        QTest::addColumn<QByteArray>("bolge"); // empty: the machine's own
        QTest::addColumn<QDateTime>("simdi");
        QTest::addColumn<QString>("ilk");
        QTest::addColumn<QString>("son");
        const QDateTime oglen(QDate(2026, 3, 10), QTime(12, 0));
        QTest::newRow("bugün") << KasaGecmisAraligi::bugun << QByteArray() << oglen << "2026-03-10"
                               << "2026-03-10";
        QTest::newRow("dün") << KasaGecmisAraligi::dun << QByteArray() << oglen << "2026-03-09"
                             << "2026-03-09";
        // Seven days with today among them: 10 March less 6 is 4 March.
        QTest::newRow("son 7 gün") << KasaGecmisAraligi::yedi << QByteArray() << oglen << "2026-03-04"
                                   << "2026-03-10";
        // Today and the 29 days before it. February 2026 has 28 days, so 10 March less 29 is 9
        // February.
        QTest::newRow("son 30 gün") << KasaGecmisAraligi::otuz << QByteArray() << oglen << "2026-02-09"
                                    << "2026-03-10";
        const QByteArray berlin("Europe/Berlin");
        // In Berlin 29 March 2026 lasts 23 hours. Half past midnight on the 30th less 24 hours is
        // 23:30 on the 28th, so subtracting hours would miss yesterday by a day.
        const QDateTime ertesiSabah(QDate(2026, 3, 30), QTime(0, 30));
        QTest::newRow("dün, saat ileri alındıktan sonra")
            << KasaGecmisAraligi::dun << berlin << ertesiSabah << "2026-03-29"
            << "2026-03-29";
        // Six calendar days before the 30th is the 24th; six times 24 hours would end at 23:30 on
        // the 23rd.
        QTest::newRow("son 7 gün, saat ileri alındıktan sonra")
            << KasaGecmisAraligi::yedi << berlin << ertesiSabah << "2026-03-24"
            << "2026-03-30";
    }
    void aralikSorgusu() {
        QFETCH(KasaGecmisAraligi, aralik);
        QFETCH(QByteArray, bolge);
        QFETCH(QDateTime, simdi);
        QFETCH(QString, ilk);
        QFETCH(QString, son);
        const SaatDilimi dilim(bolge);
        GecmisOrtami o;
        // The row's moment was made in the data function, under the machine's own zone. Rebuilding
        // it from date and time gives the same clock reading in the zone now in force.
        o.simdi = QDateTime(simdi.date(), simdi.time());
        o.sunucu.zarfYanitla("GET", kGecmisYolu, 200, true, QString(), gecmisSayfasi({1, 2}, 45));
        o.kur();
        QCOMPARE(o.d->aralik(), KasaGecmisAraligi::bugun);
        QVERIFY(o.yuklendi());
        // Leaves page 1 first; without this the later check for page 1 would hold even if choosing
        // a range kept the page.
        o.d->sayfayaGit(2);
        QVERIFY(o.yuklendi());
        QCOMPARE(o.sonSorgu().queryItemValue("sayfa"), QStringLiteral("2"));
        // In the "bugün" row this is the range already in force, and it still has to lead back to
        // page 1.
        o.d->araligiSec(aralik);
        QVERIFY(o.yuklendi());
        const QUrlQuery q = o.sonSorgu();
        QCOMPARE(q.queryItemValue("tarih1"), ilk);
        QCOMPARE(q.queryItemValue("tarih2"), son);
        QCOMPARE(q.queryItemValue("sayfa"), QStringLiteral("1"));
        // Filters that are not set stay out of the query altogether rather than going out empty.
        QVERIFY(!q.hasQueryItem("q") && !q.hasQueryItem("fis_no") && !q.hasQueryItem("tip"));
    }

    // A route's search text starts the history on the last 30 days, searching it.
    void rotaAramasi() {
        GecmisOrtami o;
        o.sunucu.zarfYanitla("GET", kGecmisYolu, 200, true, QString(), gecmisSayfasi({4}));
        o.kur(QStringLiteral("S-4"));
        QCOMPARE(o.d->aralik(), KasaGecmisAraligi::otuz);
        QVERIFY(o.yuklendi());
        const QUrlQuery q = o.sonSorgu();
        QCOMPARE(q.queryItemValue("q"), QStringLiteral("S-4"));
        QCOMPARE(q.queryItemValue("tarih1"), QStringLiteral("2026-02-09"));
        QCOMPARE(q.queryItemValue("tarih2"), QStringLiteral("2026-03-10"));
        QVERIFY(!q.hasQueryItem("kullanici"));
        // Until this call the query names no user; from here it carries 7, the id from the
        // environment's callback.
        o.d->yalnizBenimSec(true);
        QVERIFY(o.yuklendi());
        QCOMPARE(o.sonSorgu().queryItemValue("kullanici"), QStringLiteral("7"));
    }

    // The first page is read as the list is made; 45 receipts at 20 a page are three pages for
    // the pager, the one the server answered with; a page goes with its number and the range's
    // days, and the same query again is read again.
    void sayfalar() {
        GecmisOrtami o;
        // One reply per request, in order: the first load, page 3, and page 3 read again.
        o.sunucu.yanitla("GET", kGecmisYolu,
                         QList<Yanit>{Yanit::zarf(200, true, QString(), gecmisSayfasi({1}, 45)),
                                      Yanit::zarf(200, true, QString(), gecmisSayfasiNo(3, 45)),
                                      Yanit::zarf(200, true, QString(), gecmisSayfasiNo(3, 45))});
        o.kur();
        QVERIFY(o.yuklendi());
        QCOMPARE(o.sunucu.istekSayisi("GET", kGecmisYolu), 1);
        // 45 at 20 a page rounds up to 3. bas and bit follow from page number and page size, not
        // from the rows received: the reply holds a single row, yet the range is 1 to 20.
        QCOMPARE(o.d->hesap(),
                 (DpxSayfaHesabi{.sayfa = 1, .sayfaSayisi = 3, .toplam = 45, .bas = 1, .bit = 20}));
        o.d->sayfayaGit(3);
        QVERIFY(o.yuklendi());
        const QUrlQuery q = o.sonSorgu();
        QCOMPARE(q.queryItemValue("sayfa"), QStringLiteral("3"));
        QCOMPARE(q.queryItemValue("tarih1"), QStringLiteral("2026-03-10"));
        // Page 3 starts at 2 × 20 + 1 = 41 and stops at the total, 45, not at 60.
        QCOMPARE(o.d->hesap(),
                 (DpxSayfaHesabi{.sayfa = 3, .sayfaSayisi = 3, .toplam = 45, .bas = 41, .bit = 45}));
        QVERIFY(!o.d->hesap().sonrakiVar());
        o.d->listeyiOku();
        QVERIFY(o.yuklendi());
        QCOMPARE(o.sunucu.istekSayisi("GET", kGecmisYolu), 3);
        QCOMPARE(o.sonSorgu().queryItemValue("sayfa"), QStringLiteral("3"));
    }

    // Typing collapses into one load 400 ms after the last key, from page 1.
    void aramaBekler() {
        GecmisOrtami o;
        o.sunucu.zarfYanitla("GET", kGecmisYolu, 200, true, QString(), gecmisSayfasi({1}, 45));
        o.kur();
        QVERIFY(o.yuklendi());
        o.d->sayfayaGit(2);
        QVERIFY(o.yuklendi());
        QElapsedTimer sure;
        // The keys come 100 ms apart, inside the 400 ms wait, so each one has to restart it. The
        // last text has blanks around it, which the query must not carry.
        for (const char *metin : {"s", "s-0", " s-00 "}) {
            QTest::qWait(100);
            o.d->aramaYazildi(QString::fromLatin1(metin));
            sure.start();
        }
        // At 300 ms nothing new may have gone out; the two requests counted are the first load and
        // page 2.
        QTest::qWait(300);
        QCOMPARE(o.sunucu.istekSayisi("GET", kGecmisYolu), 2);
        QTRY_COMPARE_WITH_TIMEOUT(o.sunucu.istekSayisi("GET", kGecmisYolu), 3, 2000);
        // The 20 ms are slack for the timer: Qt's coarse timers may be off by 5%, which is 20 of
        // 400.
        QVERIFY(sure.elapsed() >= 400 - 20);
        // Waits longer than another 400 ms, so that a second load left over from an earlier key
        // would show in the count.
        QTest::qWait(500);
        QCOMPARE(o.sunucu.istekSayisi("GET", kGecmisYolu), 3);
        QCOMPARE(o.sonSorgu().queryItemValue("q"), QStringLiteral("s-00"));
        QCOMPARE(o.sonSorgu().queryItemValue("sayfa"), QStringLiteral("1"));
    }

    // An answer to a superseded load lands nowhere, however late it comes; a failure of a later
    // load keeps the page shown.
    void gecYanitDuser() {
        GecmisOrtami o;
        // The totals 11 and 22 tell which reply was taken.
        o.sunucu.yanitla(
            "GET", kGecmisYolu,
            QList<Yanit>{Yanit::zarf(200, true, QString(), gecmisSayfasi({1}, 11)).gecikmeli(400),
                         Yanit::zarf(200, true, QString(), gecmisSayfasi({2}, 22)),
                         Yanit::zarf(500, false, QStringLiteral("Sunucu hatası."))});
        o.kur();
        // The first request must have reached the server before the range changes, or the second
        // load could be given the slow reply meant for the first.
        QVERIFY(o.sunucu.istekBekle(1));
        o.d->araligiSec(KasaGecmisAraligi::dun);
        QVERIFY(o.yuklendi());
        QCOMPARE(o.d->yuklenen()->toplam, qint64(22));
        // Outlasts the 400 ms delay, so the superseded answer has had its chance to land.
        QTest::qWait(600);
        QCOMPARE(o.d->yuklenen()->toplam, qint64(22));
        QVERIFY(!o.d->yukleniyor());
        o.d->listeyiOku();
        QVERIFY(o.yuklendi());
        QCOMPARE(o.d->yuklenen()->toplam, qint64(22));
        // The failure is held beside the page of 22, not in its place.
        QVERIFY(o.d->sonHata());
        QCOMPARE(o.d->sonHata()->kod(), std::optional<int>(500));
    }

    // A detail that arrives after another receipt was chosen changes nothing.
    void gecDetayDuser() {
        GecmisOrtami o;
        o.sunucu.yanitla("GET", kGecmisYolu + "/1",
                         Yanit::zarf(200, true, QString(), fisDetayi(1)).gecikmeli(400));
        o.sunucu.zarfYanitla("GET", kGecmisYolu + "/2", 200, true, QString(), fisDetayi(2));
        o.kur();
        const int once = o.d->detaySayaci();
        o.d->fisAc(KasaGecmisSatiri{.satisId = 1});
        // The flag is up as soon as fisAc returns, which detayGeldi() depends on.
        QVERIFY(o.d->detayYukleniyor());
        o.d->fisAc(KasaGecmisSatiri{.satisId = 2});
        QVERIFY(o.detayGeldi());
        QCOMPARE(o.d->detay()->satir.satisId, qint64(2));
        QTest::qWait(600);
        QCOMPARE(o.d->detay()->satir.satisId, qint64(2));
        QCOMPARE(o.d->acikFis()->satisId, qint64(2));
        // Only growth is checked, not by how much the counter moves.
        QVERIFY(o.d->detaySayaci() > once);
    }

    // A reload without the chosen receipt empties the detail.
    void secimSayfadaYoksaBirakilir() {
        GecmisOrtami o;
        // The second reply still lists receipt 2, the third does not; only the third may clear the
        // choice.
        o.sunucu.yanitla("GET", kGecmisYolu,
                         QList<Yanit>{Yanit::zarf(200, true, QString(), gecmisSayfasi({1, 2})),
                                      Yanit::zarf(200, true, QString(), gecmisSayfasi({1, 2})),
                                      Yanit::zarf(200, true, QString(), gecmisSayfasi({3}))});
        o.sunucu.zarfYanitla("GET", kGecmisYolu + "/2", 200, true, QString(), fisDetayi(2));
        o.kur();
        QVERIFY(o.yuklendi());
        // Index 1 is receipt 2, the one that has a scripted detail.
        o.d->fisAc(o.d->yuklenen()->satirlar[1]);
        QVERIFY(o.detayGeldi());
        o.d->listeyiOku();
        QVERIFY(o.yuklendi());
        QVERIFY(o.d->detay());
        o.d->listeyiOku();
        QVERIFY(o.yuklendi());
        QVERIFY(!o.d->acikFis());
        QVERIFY(!o.d->detay());
    }

    // A failed detail leaves detay() empty and keeps the server's message for display.
    void detayHatasi() {
        GecmisOrtami o;
        o.sunucu.zarfYanitla("GET", kGecmisYolu + "/9", 404, false, QStringLiteral("Fiş bulunamadı."));
        o.kur();
        o.d->fisAc(KasaGecmisSatiri{.satisId = 9});
        QVERIFY(o.detayGeldi());
        QVERIFY(!o.d->detay());
        QCOMPARE(o.d->detayHatasi()->mesaj(), QStringLiteral("Fiş bulunamadı."));
    }

    // Built here, a reprint says so; the server's own receipt goes out as the server made it.
    void yenidenBasim_data() {
        // The receipt travels as JSON text and is parsed in the test; "{}" becomes the empty
        // object that means no server receipt.
        QTest::addColumn<QByteArray>("fis");
        QTest::addColumn<QStringList>("ustSatirlar");
        QTest::addColumn<QString>("fisNo");
        QTest::newRow("sunucu fişi yok") << QByteArray("{}") << QStringList{"*** YENİDEN BASIM ***"} << "S-5";
        QTest::newRow("sunucu fişi") << QByteArray(R"({"fis_no":"S-5","baslik":"Köşe Market","toplam":40})")
                                     << QStringList{} << "S-5";
    }
    void yenidenBasim() {
        QFETCH(QByteArray, fis);
        QFETCH(QStringList, ustSatirlar);
        QFETCH(QString, fisNo);
        GecmisOrtami o;
        const Json fisNesnesi = Json::parse(fis.toStdString());
        o.sunucu.zarfYanitla("GET", kGecmisYolu + "/5", 200, true, QString(), fisDetayi(5, fisNesnesi));
        o.kur();
        o.d->fisAc(KasaGecmisSatiri{.satisId = 5});
        QVERIFY(o.detayGeldi());
        bekle(o.d->yazdir());
        QCOMPARE(o.basilanlar.size(), 1);
        const KasaFis &basilan = o.basilanlar[0];
        QCOMPARE(basilan.ustSatirlar, ustSatirlar);
        QCOMPARE(basilan.fisNo, fisNo);
        // Without a server receipt the print must equal what ksYenidenBasimFisi builds from the
        // detail; with one, it must equal the server's JSON read as it is, without the copy mark.
        if (fisNesnesi.empty())
            QCOMPARE(basilan, ksYenidenBasimFisi(*o.d->detay()));
        else
            QCOMPARE(basilan, KasaFis::json(fisNesnesi));
        QCOMPARE(o.bildirimler, QStringList{"Fiş yazıcıya gönderildi|S-5|"});
        QVERIFY(!o.d->yazdiriliyor());
    }

    // The outcome toast: the printer's note, else the receipt number; a failure in red. A second
    // reprint while one runs prints nothing.
    void baskiSonucu_data() {
        QTest::addColumn<std::optional<QString>>("hata");
        // "not" is an operator word in C++, hence the trailing underscore.
        QTest::addColumn<std::optional<QString>>("not_");
        QTest::addColumn<QString>("bildirim");
        QTest::newRow("not") << std::optional<QString>() << std::optional<QString>("Kağıt azaldı")
                             << "Fiş yazıcıya gönderildi|Kağıt azaldı|";
        QTest::newRow("hata") << std::optional<QString>("Yazıcı kapalı") << std::optional<QString>()
                              << "Fiş yazdırılamadı|Yazıcı kapalı|hata";
    }
    void baskiSonucu() {
        QFETCH(std::optional<QString>, hata);
        QFETCH(std::optional<QString>, not_);
        QFETCH(QString, bildirim);
        GecmisOrtami o;
        o.sunucu.zarfYanitla("GET", kGecmisYolu + "/5", 200, true, QString(), fisDetayi(5));
        o.kur();
        // These can be set after kur() because the print callback reads them when it is called.
        o.yaziciHatasi = hata;
        o.yaziciNotu = not_;
        o.d->fisAc(KasaGecmisSatiri{.satisId = 5});
        QVERIFY(o.detayGeldi());
        bekle(o.d->yazdir());
        QCOMPARE(o.bildirimler, QStringList{bildirim});
    }

    void baskiUstUsteBinmez() {
        GecmisOrtami o;
        o.sunucu.zarfYanitla("GET", kGecmisYolu + "/5", 200, true, QString(), fisDetayi(5));
        o.kur();
        o.baskiSuresiMs = 200;
        o.d->fisAc(KasaGecmisSatiri{.satisId = 5});
        QVERIFY(o.detayGeldi());
        // The task is not awaited. It runs up to the printer's delay, which leaves the flag up for
        // the next check, and finishes in the event loop under QTRY_VERIFY.
        o.d->yazdir();
        QVERIFY(o.d->yazdiriliyor());
        o.d->yazdir();
        QTRY_VERIFY(!o.d->yazdiriliyor());
        // One receipt and one toast: the refused reprint is silent as well.
        QCOMPARE(o.basilanlar.size(), 1);
        QCOMPARE(o.bildirimler.size(), 1);
    }
};

} // namespace tst_kasa_gecmis_denetleyici

#include "tests/destek/test_kaydi.h"
// Timers and sockets need an event loop but no widgets. The .moc has to be included below because
// the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(tst_kasa_gecmis_denetleyici::TstKasaGecmisDenetleyici)
#include "tst_kasa_gecmis_denetleyici.moc"

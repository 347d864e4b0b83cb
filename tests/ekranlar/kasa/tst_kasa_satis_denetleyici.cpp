// The sale screen's controller without a window: the session file (restore, the 400 ms save, the
// save at the end), the idle lock, and the basket actions around the sale.
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/kasa_oturum_verisi.h"
#include "tests/ekranlar/kasa/satis_ortami.h"

#include <QtTest>

#include <qcoro/qcorosignal.h>

using namespace tarvix;
using namespace tarvix::test;

// Lets the enum be a column type in belirsizBirak_data and be fetched again by QFETCH. The macro
// has to stand at global scope, outside the test's namespace.
Q_DECLARE_METATYPE(tarvix::KsAkisAsamasi)

namespace tst_kasa_satis_denetleyici {

namespace {

// One fixed id, so the tests can follow the same sale through the session file, the server query
// and the request header.
const QString kIslem = QStringLiteral("0b6d1a8e-3c1f-4a2b-9d7e-5f8a9b0c1d2e");

KasaUrun urunOku(const Json &j) {
    return KasaUrun::json(j);
}

// A session file holding a basket of one bread and a sale sent under kIslem with no answer.
KasaOturumVerisi belirsizOturum() {
    // The basket has a single line with quantity 2, which is why kalem is 1 below while the cash
    // payment is 20.
    KasaOturumVerisi o;
    o.taslak = KasaSepet{}.ekle(urunOku(satisUrunleri()[0]), 2);
    KasaSatisIstegi istek = KasaSatisIstegi::sepetten(
        o.taslak, {KasaOdeme{.tip = KsOdemeTipi::nakit, .tutar = 20, .alinan = 20}}, 0, 20);
    // The id is stored twice, beside the body and inside it through kimlikle(). A resend can then
    // be compared with the stored body as a whole.
    o.belirsizSatis = KasaBekleyenIslem::json(
        Json{{"islem_id", kIslem.toStdString()}, {"govde", istek.kimlikle(kIslem).toJson()}, {"kalem", 1}});
    return o;
}

// Only "tamamlandi" describes a recorded sale; any other value answers that the server has no such
// operation.
Json islemYaniti(const QString &durum) {
    if (durum == u"tamamlandi")
        return Json{{"durum", "tamamlandi"},
                    {"tur", "satis"},
                    {"satis_id", 55},
                    {"yanit", {{"satis_id", 55}, {"satis_no", "F-55"}, {"toplam", 20}}}};
    return Json{{"durum", "yok"}};
}

// Sets what the server says about an operation. "ulasilamadi" is a 503 with a failed envelope, so
// the controller learns nothing about the sale, unlike "yok", which is a real answer.
void islemRotasi(SatisOrtami &o, const QString &durum) {
    if (durum == u"ulasilamadi")
        o.sunucu.zarfYanitla("GET", QStringLiteral("/api/mobile/kasa/islem"), 503, false,
                             QStringLiteral("Bakımda."));
    else
        o.sunucu.zarfYanitla("GET", QStringLiteral("/api/mobile/kasa/islem"), 200, true, QString(),
                             islemYaniti(durum));
}

// Changes the idle minutes alone and keeps the other settings by copying the current ones. The
// save is awaited, so the new value is in place when the test goes on.
void bostaDakika(SatisOrtami &o, int dk) {
    KasaAyar::Degisiklik d;
    d.bostaKilitDk = dk;
    bekle(o.ayar.kaydet(o.ayar.deger().copyWith(d)));
}

} // namespace

// The signal a long write waits for. Not QObject's own objectNameChanged: awaiting a signal with a
// private-signal tag makes QCoro bind a reference to a null pointer.
class SurenYazmaTetigi : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void bitti();
};

namespace {

// Another till write of the process that keeps sending until told to finish.
struct SurenYazma {
    // Declared before akis and therefore destroyed after it, because the running task waits on
    // this object.
    SurenYazmaTetigi tetik;
    // The first two callbacks do nothing and return nothing; the flow is here just to count as a
    // busy write, of the refund kind.
    KsIslemAkisi<int> akis{[](std::optional<QString>) -> QCoro::Task<> { return bos(); },
                           [](QString) -> QCoro::Task<std::optional<int>> { return hic(); }, KsYazma::iade};
    static QCoro::Task<> bos() { co_return; }
    static QCoro::Task<std::optional<int>> hic() { co_return std::nullopt; }
    // A static coroutine with the pointer as its parameter keeps that pointer in its own frame. A
    // lambda written as a coroutine would read its captures from the lambda object, which may be
    // gone when the signal arrives.
    static QCoro::Task<int> bekle(SurenYazmaTetigi *t) {
        co_await qCoro(t, &SurenYazmaTetigi::bitti);
        co_return 1;
    }
    void baslat() {
        SurenYazmaTetigi *t = &tetik;
        akis.baslat([t](QString) { return bekle(t); }, ksIslemIdUret());
    }
    // Resumes the waiting task, which then returns 1. The flow's end may need the event loop, so
    // callers wait for the busy count to fall.
    void bitir() { Q_EMIT tetik.bitti(); }
};

} // namespace

class TstKasaSatisDenetleyici : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A sale left unclear by an earlier run comes back locked and is asked about at once.
    void belirsizGeriYukleme_data() {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<bool>("sepetBos");
        // Notifications are recorded as title and text joined by "|".
        QTest::addColumn<QString>("bildirim");
        QTest::newRow("kayıtlı") << "tamamlandi" << true
                                 << "Önceki satış sunucuda kayıtlıymış|Yeniden satılmadı; sepet temizlendi.";
        QTest::newRow("sunucuda yok") << "yok" << false << "";
        QTest::newRow("sunucuya ulaşılamadı") << "ulasilamadi" << false << "";
    }
    void belirsizGeriYukleme() {
        QFETCH(QString, durum);
        QFETCH(bool, sepetBos);
        QFETCH(QString, bildirim);
        SatisOrtami o;
        // The file and the server's answer have to be in place before baslat(), since the
        // controller restores the sale and asks about it without any further call.
        o.dosyaYaz(belirsizOturum());
        islemRotasi(o, durum);
        QVERIFY(o.baslat());
        // Both waits are needed: sorguluyor() is also false before the question has been sent, so
        // the request is awaited first and its end second.
        QTRY_VERIFY(o.sunucu.istekSayisi("GET", QStringLiteral("/api/mobile/kasa/islem")) >= 1);
        QTRY_VERIFY(!o.d->akis()->sorguluyor());
        QCOMPARE(o.sunucu.istekler("GET", QStringLiteral("/api/mobile/kasa/islem"))
                     .first()
                     .sorguDegeri(QStringLiteral("islem_id")),
                 kIslem);
        QCOMPARE(o.d->sepet().isEmpty(), sepetBos);
        if (sepetBos) {
            QCOMPARE(o.d->akis()->asama(), KsAkisAsamasi::basarili);
            // The basket is cleared in memory first and the file follows later, hence the wait
            // here and none above.
            QTRY_VERIFY(!o.dosya().belirsizSatis);
            QCOMPARE(o.dosya().taslak.satirlar.size(), 0);
            QVERIFY(o.bildirimler.contains(bildirim));
            QVERIFY(o.sesler.contains(KasaSes::tamam));
        } else {
            // "yok" and a failed query end alike on restore: the sale stays unclear and the basket
            // locked, until the cashier sends it again or releases it.
            QCOMPARE(o.d->akis()->asama(), KsAkisAsamasi::belirsiz);
            QVERIFY(o.d->sepetKilitli());
            QCOMPARE(o.d->akis()->islemId(), kIslem);
            // The basket cannot change, and the file still holds the sale.
            QVERIFY(!o.d->sepetKilitli() || o.d->kilitliyseUyar());
            // The basket is known to be locked here, so the check above really calls
            // kilitliyseUyar(). It has to return true and leave this warning as the latest
            // notification.
            QVERIFY(o.bildirimler.last().startsWith(u"Önce sonucu belirsiz satışı sonuçlandırın|"));
            QCOMPARE(o.dosya().belirsizSatis->islemId, kIslem);
            // Sent again, the same body goes under the same id.
            o.sunucu.zarfYanitla("POST", QStringLiteral("/api/mobile/kasa/complete"), 200, true, QString(),
                                 Json{{"satis_id", 9}, {"satis_no", "F-9"}});
            o.d->tekrarDene();
            QTRY_COMPARE(o.d->akis()->asama(), KsAkisAsamasi::basarili);
            const AlinanIstek istek =
                o.sunucu.istekler("POST", QStringLiteral("/api/mobile/kasa/complete")).last();
            QCOMPARE(istek.baslik("X-Istek-Kimligi"), kIslem.toUtf8());
            // belirsizOturum() builds the same body on each call thanks to the fixed id, so a
            // fresh one can stand for what was in the file.
            QVERIFY(ksGovdeEsit(istek.json(), belirsizOturum().belirsizSatis->govde));
            QVERIFY(o.d->sepet().isEmpty());
        }
    }

    // A session file that cannot be read opens the till locked.
    void okunamayanOturumKilitliAcilir() {
        SatisOrtami o;
        // The name has to be the one the controller will open for this session, or it would find
        // no file instead of a broken one.
        QFile f(KasaDosyaDepo::varsayilanKlasor() + QLatin1Char('/') + KasaYerel::oturumAdi(1, 7) +
                QStringLiteral(".json"));
        // Nothing has been saved yet in this test, so the folder may not exist.
        QVERIFY(QDir().mkpath(KasaDosyaDepo::varsayilanKlasor()));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{bozuk");
        f.close();
        QVERIFY(o.baslat());
        QVERIFY(o.d->kilitli());
        // Nothing is taken while locked; unlocking writes the cleared flag within 400 ms.
        o.yaz(QStringLiteral("8690000000017"));
        // The clock moves on before the check, so a barcode taken with a delay would show up in
        // the basket too.
        o.saat->ilerle(300);
        QVERIFY(o.d->sepet().isEmpty());
        o.d->kilitAcildi();
        o.saat->ilerle(399);
        QTRY_VERIFY(o.dosya().kilitli);
        // The spy is created after 399 ms, so it counts only the write set off by the last
        // millisecond.
        QSignalSpy yazildi(o.d.get(), &KasaSatisDenetleyici::oturumYazildi);
        o.saat->ilerle(1);
        QTRY_COMPARE(yazildi.size(), 1);
        QVERIFY(!o.dosya().kilitli);
    }

    // A burst of changes is written once, 400 ms after the last; what changed in the last 400 ms
    // before the end is written too.
    void kayitErtelenir() {
        SatisOrtami o;
        QVERIFY(o.baslat());
        QSignalSpy yazildi(o.d.get(), &KasaSatisDenetleyici::oturumYazildi);
        const KasaUrun ekmek = urunOku(satisUrunleri()[0]);
        // The adds fall at 0, 100, 200, 300 and 400 ms, and the clock stands at 500 after the
        // loop. Each add restarts the delay: 299 ms more makes 399 since the last one and nothing
        // is written, and 1 ms more reaches 400.
        for (int i = 0; i < 5; ++i) {
            o.d->urunEkle(ekmek);
            o.saat->ilerle(100);
        }
        o.saat->ilerle(299);
        // The test clock moves only by ilerle(), but the write's signal comes through the real
        // event loop. This short wait gives a write that started too early the chance to be seen.
        QTest::qWait(20);
        QCOMPARE(yazildi.size(), 0);
        o.saat->ilerle(1);
        QTRY_COMPARE(yazildi.size(), 1);
        // Adding the same product again raises the quantity of its line, so five adds give one
        // line of 5.
        QCOMPARE(o.dosya().taslak.satirlar.first().miktar, 5.0);

        o.d->urunEkle(ekmek);
        o.saat->ilerle(200);
        // Only 200 of the 400 ms have passed, so the sixth bread reaches the file through the
        // controller's destruction and not through the timer.
        o.d.reset();
        QTRY_COMPARE(o.dosya().taslak.satirlar.first().miktar, 6.0);
    }

    // Nothing is saved before the file has been read: the empty start never overwrites it.
    void okunmadanKaydedilmez() {
        SatisOrtami o;
        KasaOturumVerisi eski;
        eski.taslak = KasaSepet{}.ekle(urunOku(satisUrunleri()[1]), 3);
        o.dosyaYaz(eski);
        // The controller is made by hand, without the environment's baslat(), to get at the moment
        // between construction and reading.
        o.d = std::make_unique<KasaSatisDenetleyici>(o.bagimliliklar(), o.sorular());
        o.d->kaydetPlanla();
        // 500 ms is past the 400 ms delay, so a save planned too early would have run by now and
        // replaced the three units in the file.
        o.saat->ilerle(500);
        o.d->baslat();
        QTRY_VERIFY(o.d->oturumYuklendi());
        QCOMPARE(o.d->sepet().satirlar.first().miktar, 3.0);
        QCOMPARE(o.dosya().taslak.satirlar.first().miktar, 3.0);
    }

    void bostaKilit_data() {
        QTest::addColumn<int>("dakika");
        QTest::addColumn<bool>("pin");
        QTest::addColumn<QString>("durum");     // "", "diyalog", "mesgul"
        QTest::addColumn<int>("kilitDakikasi"); // 0: never within an hour
        QTest::newRow("1 dakika") << 1 << true << "" << 1;
        QTest::newRow("0 dakika") << 0 << true << "" << 0;
        // Without a PIN the idle limit of 1 minute has no effect, and the till has to stay open
        // for the whole hour.
        QTest::newRow("PIN yok") << 1 << false << "" << 0;
        QTest::newRow("açık diyalog kapanır") << 2 << true << "diyalog" << 2;
        // The limit passes at minute 1 while the write runs, so the lock waits for another full
        // period and comes at minute 2.
        QTest::newRow("meşgulken bir dönem daha") << 1 << true << "mesgul" << 2;
    }
    void bostaKilit() {
        QFETCH(int, dakika);
        QFETCH(bool, pin);
        QFETCH(QString, durum);
        QFETCH(int, kilitDakikasi);
        SatisOrtami o(pin);
        bostaDakika(o, dakika);
        QVERIFY(o.baslat());
        o.d->bostaKur(); // the start-up data is in now
        SurenYazma suren;
        if (durum == u"diyalog")
            o.gorunum.ustte = true;
        if (durum == u"mesgul")
            suren.baslat();
        // Rows that expect no lock are watched for 60 minutes.
        const int son = kilitDakikasi ? kilitDakikasi : 60;
        for (int dk = 1; dk <= son; ++dk) {
            // Each minute is split into 59999 ms and 1 ms to pin the exact moment. With a limit of
            // 2, the till is open at 60000 and at 119999 ms and locked at 120000.
            o.saat->ilerle(60000 - 1);
            QVERIFY2(!o.d->kilitli(), qPrintable(QString::number(dk)));
            o.saat->ilerle(1);
            if (dk == 1 && durum == u"mesgul") {
                QVERIFY(!o.d->kilitli());
                // The write ends right after the first limit has passed without a lock. The busy
                // count must be back at 0 before the clock moves on, or the second limit would be
                // put off as well.
                suren.bitir();
                QTRY_COMPARE(KsIslemAkisiTemel::mesgulSayisi(), 0);
            }
            if (dk < son)
                QVERIFY2(!o.d->kilitli(), qPrintable(QString::number(dk)));
        }
        QCOMPARE(o.d->kilitli(), kilitDakikasi > 0);
        // The lock has to close the open dialog itself, and do so once.
        if (durum == u"diyalog")
            QCOMPARE(o.gorunum.kapatma, 1);
        if (kilitDakikasi) {
            // The lock is saved with the same delay as any other change, so a restart finds the
            // till locked.
            o.saat->ilerle(KasaSatisDenetleyici::kKaydetMs);
            QTRY_VERIFY(o.dosya().kilitli);
        }
    }

    // Esc: first the search text, then (asked) the basket; on an empty basket nothing.
    void escSirasi() {
        SatisOrtami o;
        QVERIFY(o.baslat());
        o.d->urunEkle(urunOku(satisUrunleri()[0]));
        // With both a search text and a line present, the first iptal() may take away only the
        // text. It asks no question and uses up none of the answers queued below.
        o.d->araDegisti(QStringLiteral("sü"));
        o.d->iptal();
        QCOMPARE(o.d->okuyucu(), QString());
        QCOMPARE(o.onaySorulari.size(), 0);
        QCOMPARE(o.d->sepet().kalem(), 1);
        // Answers are used in order: the second iptal() is refused and keeps the line, the third
        // is accepted and empties the basket.
        o.onayCevaplari << false << true;
        o.d->iptal();
        QCOMPARE(o.onaySorulari.size(), 1);
        QCOMPARE(o.onaySorulari.first().baslik, QStringLiteral("Satış iptal edilsin mi?"));
        QCOMPARE(o.onaySorulari.first().metin, QStringLiteral("Sepetteki 1 kalem silinir."));
        QVERIFY(o.onaySorulari.first().tehlike);
        QCOMPARE(o.d->sepet().kalem(), 1);
        o.d->iptal();
        QTRY_VERIFY(o.d->sepet().isEmpty());
        o.d->iptal();
        // Still 2: on an empty basket the last iptal() did not ask.
        QCOMPARE(o.onaySorulari.size(), 2);
    }

    // The 20th basket is held, the 21st is refused; names count on from the held ones.
    void bekletme() {
        SatisOrtami o;
        QVERIFY(o.baslat());
        const KasaUrun ekmek = urunOku(satisUrunleri()[0]);
        // Holding a basket empties the current one, so each round starts afresh. In round 21 the
        // hold is refused and its bread stays in the basket, which is the single line checked
        // below.
        for (int i = 1; i <= 21; ++i) {
            o.d->urunEkle(ekmek);
            o.d->beklet();
        }
        QCOMPARE(o.d->bekletilenler().size(), 20);
        QCOMPARE(o.d->bekletilenler().at(2).ad, QStringLiteral("Fiş 3 · 09:30"));
        QVERIFY(ksIslemIdGecerli(o.d->bekletilenler().at(2).id));
        QCOMPARE(o.d->sepet().kalem(), 1);
        // The text after "|" is empty, since this notice has only a title.
        QCOMPARE(o.bildirimler.last(), QStringLiteral("En fazla 20 fiş bekletilebilir|"));
        QVERIFY(o.bildirimler.contains(QStringLiteral("Sepet beklemeye alındı|Fiş 20 · 09:30")));
        o.saat->ilerle(400);
        QTRY_COMPARE(o.dosya().bekletilenler.size(), 20);
    }

    // Release of an unclear sale: the server is asked first; each answer has its outcome.
    void belirsizBirak_data() {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<KsAkisAsamasi>("asama");
        QTest::addColumn<bool>("birakilan");
        QTest::addColumn<QString>("bildirim");
        QTest::newRow("kayıtlı") << "tamamlandi" << KsAkisAsamasi::basarili << false
                                 << "Satış sunucuda kayıtlıymış|Yeniden satılmadı; sepet temizlendi.";
        // Here "yok" does settle the sale, unlike on restore: the cashier asked for the release,
        // so the flow returns to bos and the basket opens.
        QTest::newRow("yok") << "yok" << KsAkisAsamasi::bos << true << "";
        QTest::newRow("ulaşılamadı")
            << "ulasilamadi" << KsAkisAsamasi::belirsiz << false
            << "Sunucuya sorulamadı — satış bırakılmadı|Bağlantı gelince \"Aynı işlemle "
               "tekrar dene\"yi ya da yeniden \"Bırak\"ı kullanın.";
    }
    void belirsizBirak() {
        QFETCH(QString, durum);
        QFETCH(KsAkisAsamasi, asama);
        QFETCH(bool, birakilan);
        QFETCH(QString, bildirim);
        SatisOrtami o;
        o.dosyaYaz(belirsizOturum());
        QVERIFY(o.baslat());
        // The question asked at start is counted and finished first, so the second request below
        // can only come from the release.
        QTRY_VERIFY(o.sunucu.istekSayisi("GET", QStringLiteral("/api/mobile/kasa/islem")) == 1);
        QTRY_VERIFY(!o.d->akis()->sorguluyor());
        QCOMPARE(o.d->akis()->asama(), KsAkisAsamasi::belirsiz);
        // Set after the first question has ended, so that every row begins from the same unclear
        // sale.
        islemRotasi(o, durum);
        o.onayCevaplari << true;
        o.d->belirsizBirak();
        QTRY_VERIFY(o.sunucu.istekSayisi("GET", QStringLiteral("/api/mobile/kasa/islem")) == 2);
        QTRY_VERIFY(!o.d->akis()->sorguluyor());
        QTRY_COMPARE(o.d->akis()->asama(), asama);
        QCOMPARE(o.onaySorulari.first().dugme, QStringLiteral("Sor ve bırak"));
        QCOMPARE(bool(o.d->birakilanSatis()), birakilan);
        // The record moves from belirsizSatis to birakilanSatis, in memory and in the file.
        // Keeping it lets a repeated payment be recognised as the same sale.
        if (birakilan) {
            QCOMPARE(o.d->birakilanSatis()->islemId, kIslem);
            QCOMPARE(o.d->sepet().kalem(), 1); // the basket is open again
            QVERIFY(!o.d->sepetKilitli());
            o.saat->ilerle(400);
            QTRY_COMPARE(o.dosya().birakilanSatis->islemId, kIslem);
            QVERIFY(!o.dosya().belirsizSatis);
            // Paid again unchanged, the released sale's id goes out again.
            o.sunucu.zarfYanitla("POST", QStringLiteral("/api/mobile/kasa/complete"), 200, true, QString(),
                                 Json{{"satis_id", 9}, {"satis_no", "F-9"}});
            // The same basket and the same 20 in cash as in belirsizOturum(). Being unchanged, the
            // sale goes out under the old id, so the server could recognise it if the first
            // request had arrived after all.
            o.d->gonder({KasaOdeme{.tip = KsOdemeTipi::nakit, .tutar = 20, .alinan = 20}}, 20);
            QTRY_COMPARE(o.d->akis()->asama(), KsAkisAsamasi::basarili);
            QCOMPARE(o.sunucu.istekler("POST", QStringLiteral("/api/mobile/kasa/complete"))
                         .last()
                         .baslik("X-Istek-Kimligi"),
                     kIslem.toUtf8());
        } else if (asama == KsAkisAsamasi::basarili) {
            QVERIFY(o.d->sepet().isEmpty());
        } else {
            QCOMPARE(o.d->sepet().kalem(), 1);
            // With no answer from the server nothing is released: the line stays and remains
            // locked.
            QVERIFY(o.d->sepetKilitli());
        }
        if (!bildirim.isEmpty())
            QVERIFY2(o.bildirimler.contains(bildirim), qPrintable(o.bildirimler.join(u'\n')));
    }

    // The embedded screen saves, the full-screen copy takes the basket over, and the embedded
    // one reloads what the copy saved.
    void tamEkranGidisDonus() {
        SatisOrtami o;
        QVERIFY(o.baslat());
        o.d->urunEkle(urunOku(satisUrunleri()[0]));
        o.d->tamEkranDegistir();
        QTRY_COMPARE(o.gorunum.kopya, 1);
        QVERIFY(o.d->tamEkranKopyasiAcik());

        // Declared before the copy, which keeps a pointer to it, so the view is destroyed last.
        SahteGorunum kopyaGorunumu;
        kopyaGorunumu.geriSayfa = true;
        // The copy gets the same dependencies and so reads the session file that the embedded
        // controller has just saved. The last argument makes it the full-screen one.
        KasaSatisDenetleyici kopya(o.bagimliliklar(), o.sorular(), true);
        kopya.gorunumAyarla(&kopyaGorunumu);
        kopya.baslat();
        QTRY_VERIFY(kopya.oturumYuklendi());
        QCOMPARE(kopya.sepet().kalem(), 1);
        QVERIFY(kopya.tamEkrandaGorunur());
        kopya.urunEkle(urunOku(satisUrunleri()[1]));
        kopya.tamEkranDegistir();
        QTRY_COMPARE(kopyaGorunumu.sayfaKapatma, 1);

        o.d->tamEkranKopyasiKapandi();
        // One line came from the embedded screen and one was added in the copy. Seeing both shows
        // that the file was read again and the older basket in memory was replaced.
        QTRY_COMPARE(o.d->sepet().kalem(), 2);
        QVERIFY(!o.d->tamEkranKopyasiAcik());
    }

    // Sign-out with lines asks first and keeps the basket in the file.
    void oturumuKapat() {
        SatisOrtami o;
        QVERIFY(o.baslat());
        o.d->urunEkle(urunOku(satisUrunleri()[0]));
        o.onayCevaplari << false << true;
        o.d->oturumuKapat();
        // The first answer is no, so the sign-out must not have happened.
        QCOMPARE(o.cikis, 0);
        o.d->oturumuKapat();
        QTRY_COMPARE(o.cikis, 1);
        QCOMPARE(o.onaySorulari.last().metin,
                 QStringLiteral("Sepet bu bilgisayarda saklanır ve yeniden girişte geri gelir."));
        // Read without waiting: once the sign-out is counted, the basket has to be in the file
        // already.
        QCOMPARE(o.dosya().taslak.kalem(), 1);
    }

    // A sale refused for a product's stock selects that product's line and brings its new
    // state into the basket.
    void urunHatasi() {
        SatisOrtami o;
        // The refusal names product 2, the milk, in stok_kart_id; the controller finds the line to
        // select by it.
        o.sunucu.jsonYanitla("POST", QStringLiteral("/api/mobile/kasa/complete"), 409,
                             Json{{"success", false},
                                  {"message", "Stokta yeterli ürün yok."},
                                  {"code", "STOK_YETERSIZ"},
                                  {"data", {{"stok_kart_id", 2}}}});
        // The scan answer carries a price of 32 and a stock of 0, so the checks below can tell the
        // refreshed product from the one first added.
        Json yeniSut = satisUrunu(2, "Süt 1 L", "8690000000024", 32);
        yeniSut["stock"] = 0;
        o.sunucu.zarfYanitla("POST", QStringLiteral("/api/mobile/kasa/scan"), 200, true, QString(),
                             Json{{"product", yeniSut}});
        QVERIFY(o.baslat());
        o.d->urunEkle(urunOku(satisUrunleri()[1]));
        o.d->urunEkle(urunOku(satisUrunleri()[0]));
        const QString sut = o.d->sepet().satirlar.at(0).anahtar;
        // The product added last is selected, here the bread. The later change to the milk line
        // can therefore come only from the refusal.
        QCOMPARE(o.d->secili(), o.d->sepet().satirlar.at(1).anahtar);
        o.d->gonder({KasaOdeme{.tip = KsOdemeTipi::nakit, .tutar = 40, .alinan = 40}}, 40);
        QTRY_COMPARE(o.d->akis()->asama(), KsAkisAsamasi::hata);
        QTRY_COMPARE(o.d->secili(), sut);
        QTRY_COMPARE(o.d->sepet().satirlar.first().urun.fiyat, 32.0);
        QCOMPARE(o.d->sepet().satirlar.first().urun.stok, 0.0);
        QVERIFY(o.sesler.contains(KasaSes::hata));
        // A 409 is a definite no, so the sale is not unclear and the cashier may correct the
        // basket.
        QVERIFY(!o.d->sepetKilitli());
    }

    // Ctrl+L without a PIN asks for one first; cancelled, the till stays open.
    void pinsizKilit() {
        SatisOrtami o(false);
        QVERIFY(o.baslat());
        int soruldu = 0;
        // Replaces the PIN dialog with one that counts its calls and is cancelled. It returns a
        // ready task and is no coroutine itself, so the captured reference is used only during the
        // call.
        o.d->sorular().pinTanimla = [&soruldu]() -> QCoro::Task<bool> {
            ++soruldu;
            return SatisOrtami::hazir(false);
        };
        o.d->kilitle();
        QTRY_COMPARE(soruldu, 1);
        QVERIFY(!o.d->kilitli());
        // This time the dialog reports a PIN as defined, and the same kilitle() call goes on to
        // lock.
        o.d->sorular().pinTanimla = [&soruldu]() -> QCoro::Task<bool> {
            ++soruldu;
            return SatisOrtami::hazir(true);
        };
        o.d->kilitle();
        QTRY_VERIFY(o.d->kilitli());
        // The fake dialog stores nothing, so the controller itself has to note that a PIN now
        // exists.
        QVERIFY(o.d->onbellek()->pinTanimlandiMi());
    }
};

} // namespace tst_kasa_satis_denetleyici

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_kasa_satis_denetleyici::TstKasaSatisDenetleyici)
#include "tst_kasa_satis_denetleyici.moc"

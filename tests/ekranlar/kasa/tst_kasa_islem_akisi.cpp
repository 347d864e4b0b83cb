/*
 * Drives the till's write flow through sending, unclear outcomes, status questions, resends,
 * release and closing, and checks its state, pending record and requests. Small cases feed the
 * flow with the coroutines of the unnamed namespace; the others use a scripted server, through
 * AkisSatisOrtami for sales or with a file store for a return. A flow is built with a persistence
 * callback and a status question, and gets its send function from baslat() or geriYukle(). The
 * pause before a resend ends by hand, so a test must see it begin before calling ilerle(). The
 * busy count is static, so tests compare it with its value at their start.
 */
#include "app/ekranlar/kasa/cekirdek/kasa_dosya_depo.h"
#include "app/ekranlar/kasa/cekirdek/kasa_islem_akisi.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/kasa_yerel.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <qcoro/qcorosignal.h>
#include <qcoro/qcorotimer.h>

#include <stdexcept>

using namespace tarvix;
using namespace tarvix::test;
using namespace std::chrono_literals;

// Both enums are columns of the data tables below, and QTest stores column values by metatype. The
// macro has to stand outside any namespace, hence the qualified names.
Q_DECLARE_METATYPE(tarvix::KsSorguSonucu)
Q_DECLARE_METATYPE(tarvix::KsAkisAsamasi)

// The pause before a resend, run by hand: it records what was asked and ends on ilerle().
namespace tst_kasa_islem_akisi {

class ElleBekleme : public QObject {
    Q_OBJECT
public:
    // One entry per pause asked for. A size of 1 also tells a test that the flow has reached the
    // pause.
    QList<std::chrono::milliseconds> istenen;
    // Wakes only a coroutine that already waits on tetik; a signal sent earlier is lost and the
    // pause would then not end.
    void ilerle() { Q_EMIT tetik(); }
Q_SIGNALS:
    void tetik();
};

namespace {

// Lower case matters: the last test shows that a record holding the same id in upper case is not
// read back.
const QString kId = QStringLiteral("3f2b8c1e-9a4d-4e6f-8b2a-1c3d5e7f9a0b");

using Akis = KsIslemAkisi<Json>;

// The send function for restored flows that must only ask: any send fails with an exception.
QCoro::Task<Json> gonderilmez(QString) {
    throw std::logic_error("gönderilmemeli");
    // Not reached, but it makes the function a coroutine, so the exception travels in the task
    // instead of leaving the call itself.
    co_return Json();
}

// A status question that answers after a while with the given result.
QCoro::Task<std::optional<Json>> gecikmeliCevap(std::chrono::milliseconds sure, std::optional<Json> sonuc) {
    co_await QCoro::sleepFor(sure);
    co_return sonuc;
}

// A persistence callback that succeeds without storing anything, for tests that only watch the
// flow.
QCoro::Task<> hicbirSey(std::optional<QString>) {
    co_return;
}

// A store whose pending records cannot be written; removing one works.
QCoro::Task<> kayitYazilamaz(std::optional<QString> id) {
    // An id asks for the record to be written, an empty optional for its removal, so only the
    // writing fails.
    if (id)
        throw std::runtime_error("disk dolu");
    co_return;
}

// The record is taken by value and so lives in the coroutine frame, whatever happens to the
// caller's copy. The store is only pointed to and must outlive the task.
QCoro::Task<> iadeKaydiYaz(KasaYerel *yerel, std::optional<KasaBekleyenIslem> kayit) {
    co_await yerel->bekleyenYaz(KasaBekleyenTur::iade, 1, 2, std::move(kayit));
}

QCoro::Task<Json> bosCevap() {
    co_return Json::object();
}

QCoro::Task<KasaSatisSonucu> gecikmeliSonuc(KasaSatisSonucu sonuc) {
    // Makes the send finish on a later turn of the event loop, so the flow really suspends while
    // it waits.
    co_await QCoro::sleepFor(std::chrono::milliseconds(1));
    co_return sonuc;
}

QCoro::Task<> elleBekle(ElleBekleme *b, std::chrono::milliseconds sure) {
    // Recording and suspending happen in one go, without returning to the event loop. A test that
    // sees the entry can therefore call ilerle() at once.
    b->istenen.append(sure);
    co_await qCoro(b, &ElleBekleme::tetik);
}

// One scripted answer: "dusur" or "<status> <body>".
Yanit betik(const QString &satir) {
    if (satir == u"dusur")
        return Yanit::dusur();
    // Splits at the first space only, so the body may hold spaces itself: "404 <html>Not
    // Found</html>" gives status 404 and the body "<html>Not Found</html>".
    const qsizetype bosluk = satir.indexOf(QLatin1Char(' '));
    return Yanit::ham(satir.left(bosluk).toInt(), satir.mid(bosluk + 1).toUtf8());
}

// A sale flow on the scripted server, with the pause run by hand and every call of the
// persistence callback recorded.
struct AkisSatisOrtami {
    // The order of the members matters. auth needs the address of sunucu, istemci needs
    // auth.client, and the callbacks of akis reach istemci and kayitlar. Destruction runs
    // backwards, so the flow goes first, while everything it calls still exists.
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    KasaIstemci istemci{*auth.client};
    ElleBekleme bekleme;
    // An id stands for a record stored, an empty optional for a record removed, in the order of
    // the calls.
    QList<std::optional<QString>> kayitlar;
    const QString id = ksIslemIdUret();
    // Built once from id, which must be declared before it. Each send reuses this body, so a
    // resend carries the same id.
    const Json govde{{"islem_id", id.toStdString()}, {"items", Json::array()}, {"expected_total", 10.0}};
    // Both callbacks capture this, so the struct must stay where it was built. They are not
    // coroutines themselves but pass on the task of another function, so no coroutine frame
    // depends on the lambda's captures.
    KsIslemAkisi<KasaSatisSonucu> akis{[this](std::optional<QString> k) {
                                           kayitlar.append(k);
                                           return hicbirSey(k);
                                       },
                                       [this](QString k) {
                                           return ksSatisSorgula(istemci, std::move(k));
                                       }};

    AkisSatisOrtami() {
        // Has to be in place before the first send; the 2 s are then recorded instead of waited
        // for.
        akis.beklemeAyarla([this](std::chrono::milliseconds sure) { return elleBekle(&bekleme, sure); });
    }
    // Ignores the id it is handed, because govde already contains one. Tests that check the ids
    // therefore start the flow with o.id.
    KsIslemAkisi<KasaSatisSonucu>::Gonderim gonderim() {
        return [this](QString) {
            return istemci.tamamlaHam(govde);
        };
    }
    // Counts sales only; status questions go to another path and do not appear here.
    QList<AlinanIstek> satislar() const {
        return sunucu.istekler("POST", QStringLiteral("/api/mobile/kasa/complete"));
    }
};

} // namespace

class TstKasaIslemAkisi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Without an id there is nothing to ask about: the answer is ulasilamadi, the question
    // function is not called and the flow stays open for a new write.
    void bostaSormaz() {
        int soruldu = 0;
        Akis akis(hicbirSey, [&](QString) {
            ++soruldu;
            return gecikmeliCevap(0ms, Json::object());
        });
        QCOMPARE(bekle(akis.durumuSor()), KsSorguSonucu::ulasilamadi);
        QCOMPARE(soruldu, 0);
        QVERIFY(akis.yeniIslemeAcik());
        QCOMPARE(akis.asama(), KsAkisAsamasi::bos);
    }

    // A restored id goes straight to belirsiz, because a stored record does not tell whether the
    // write reached the server. Until that is known, a new write is blocked.
    void geriYukleme() {
        Akis akis(hicbirSey, [](QString) { return gecikmeliCevap(0ms, std::nullopt); });
        // Attached before the restore. State, id and error all change there, yet only one signal
        // may come out.
        QSignalSpy degisti(&akis, &KsIslemAkisiTemel::degisti);
        akis.geriYukle(kId, gonderilmez);
        QCOMPARE(akis.asama(), KsAkisAsamasi::belirsiz);
        QCOMPARE(akis.islemId(), kId);
        QVERIFY(akis.kayitli());
        QVERIFY(akis.oncedenGonderildi());
        QVERIFY(akis.hata() && akis.hata()->belirsiz());
        QCOMPARE(akis.hata()->mesaj(), ksBelirsizMetni(KsYazma::satis));
        QVERIFY(!akis.yeniIslemeAcik());
        QCOMPARE(degisti.size(), 1);
    }

    // A write whose pending record cannot be stored is not sent: a plain failure that names the
    // disk, no id kept, and a new write may start at once.
    void kayitYazilamazsaGonderilmez() {
        const int once = KsIslemAkisiTemel::mesgulSayisi();
        int gonderilen = 0;
        Akis akis(
            kayitYazilamaz, [](QString) { return gecikmeliCevap(0ms, std::nullopt); }, KsYazma::iade);
        const Akis::Gonderim gonderim = [&gonderilen](QString) {
            ++gonderilen;
            return bosCevap();
        };
        // The callback's runtime_error is caught inside the flow; the caller sees an empty result
        // and finds the reason in hata().
        QCOMPARE(bekle(akis.baslat(gonderim, kId)), std::nullopt);
        QCOMPARE(gonderilen, 0);
        QCOMPARE(akis.asama(), KsAkisAsamasi::hata);
        // Not unclear, since the send function did not run and nothing can have reached the
        // server.
        QVERIFY(akis.hata() && !akis.hata()->belirsiz());
        QCOMPARE(akis.hata()->mesaj(), KsIslemAkisiTemel::kKayitYazilamadi);
        QVERIFY(akis.hata()->mesaj().contains(QStringLiteral("disk dolu olabilir")));
        QVERIFY(!akis.islemId());
        QVERIFY(!akis.kayitli());
        QVERIFY(akis.yeniIslemeAcik());
        // A start that fails this early must not leave a busy mark behind.
        QCOMPARE(KsIslemAkisiTemel::mesgulSayisi(), once);
    }

    // Two flows asking at once count 2; closing one while it asks takes it out at once, and its
    // late answer changes nothing.
    void mesgulSayaci() {
        const int once = KsIslemAkisiTemel::mesgulSayisi();
        // Counts removals over all flows of this test, which share the callback below.
        int silinen = 0;
        const auto kalicilik = [&](std::optional<QString> id) {
            if (!id)
                ++silinen;
            return hicbirSey(id);
        };
        auto a = std::make_unique<Akis>(kalicilik, [](QString) {
            return gecikmeliCevap(150ms, Json{{"id", 1}});
        });
        Akis b(kalicilik, [](QString) { return gecikmeliCevap(150ms, Json{{"id", 2}}); });
        a->geriYukle(kId, gonderilmez);
        b.geriYukle(kId, gonderilmez);
        // The tasks run from the call up to their first wait, so both flows count as busy before
        // the event loop turns.
        auto sa = a->durumuSor();
        auto sb = b.durumuSor();
        QCOMPARE(KsIslemAkisiTemel::mesgulSayisi(), once + 2);
        QVERIFY(!b.yeniIslemeAcik());
        // Only one question per flow at a time.
        QCOMPARE(bekle(b.durumuSor()), KsSorguSonucu::ulasilamadi);
        a->kapat();
        QCOMPARE(KsIslemAkisiTemel::mesgulSayisi(), once + 1);
        // The closed flow reports ulasilamadi although its question function still yields a
        // record, and it stays belirsiz.
        QCOMPARE(bekle(std::move(sa)), KsSorguSonucu::ulasilamadi);
        QCOMPARE(a->asama(), KsAkisAsamasi::belirsiz);
        QCOMPARE(bekle(std::move(sb)), KsSorguSonucu::tamamlandi);
        QCOMPARE(KsIslemAkisiTemel::mesgulSayisi(), once);
        QCOMPARE(b.asama(), KsAkisAsamasi::basarili);
        QCOMPARE(b.sonuc(), (Json{{"id", 2}}));
        QVERIFY(b.yeniIslemeAcik());
        // Only b removed its record. A removal by the closed flow as well would make this 2 and
        // lose the id that the next start has to ask about.
        QCOMPARE(silinen, 1);
        // Destroying a flow that asks leaves the count right too.
        Akis c(kalicilik, [](QString) { return gecikmeliCevap(100ms, std::nullopt); });
        {
            auto d = std::make_unique<Akis>(kalicilik,
                                            [](QString) { return gecikmeliCevap(100ms, std::nullopt); });
            d->geriYukle(kId, gonderilmez);
            // Dropping the returned task does not stop the question. The flow is then destroyed at
            // the end of the block with its answer still on the way.
            d->durumuSor();
            QCOMPARE(KsIslemAkisiTemel::mesgulSayisi(), once + 1);
        }
        QCOMPARE(KsIslemAkisiTemel::mesgulSayisi(), once);
        // Longer than the 100 ms of the answer, so it has come by now. It must neither touch the
        // destroyed flow nor lower the count a second time.
        QTest::qWait(200);
        QCOMPARE(KsIslemAkisiTemel::mesgulSayisi(), once);
    }

    // A pending return restored from its file and asked about on the server: a recorded write
    // empties the file, an unknown one keeps it, a failing question leaves it unclear.
    void sunucuyaSorma_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<KsSorguSonucu>("sonuc");
        QTest::newRow("tamamlandı")
            << 200
            << QByteArray(
                   R"({"success":true,"data":{"durum":"tamamlandi","tur":"iade","yanit":{"iade_no":"I-7"}}})")
            << KsSorguSonucu::tamamlandi;
        // The server knows the id, but as a kapanis and not as the iade asked about. That counts
        // as yok, so the return is not taken for recorded.
        QTest::newRow("başka tür") << 200
                                   << QByteArray(
                                          R"({"success":true,"data":{"durum":"tamamlandi","tur":"kapanis"}})")
                                   << KsSorguSonucu::yok;
        QTest::newRow("bilinmiyor") << 200 << QByteArray(R"({"success":true,"data":{"durum":"yok"}})")
                                    << KsSorguSonucu::yok;
        QTest::newRow("sunucu hatası")
            << 500 << QByteArray(R"({"success":false,"message":"x"})") << KsSorguSonucu::ulasilamadi;
    }
    void sunucuyaSorma() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(KsSorguSonucu, sonuc);
        // Declared ahead of the store, so it exists when varsayilanKlasor() is asked and outlives
        // both depo and yerel.
        GeciciVeriKlasoru g;
        KasaDosyaDepo depo(KasaDosyaDepo::varsayilanKlasor());
        KasaYerel yerel(depo);
        BetikliSunucu sunucu;
        sunucu.yanitla("GET", QStringLiteral("/api/mobile/kasa/islem"), durum, govde);
        AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
        KasaIstemci istemci{*auth.client};

        const auto kayit = KasaBekleyenIslem::json(Json{
            {"islem_id", kId.toStdString()}, {"govde", {{"tutar", 25}}}, {"zaman", "2025-03-01T10:00:00"}});
        // Puts the record on disk before the flow exists, as a run that ended with an open return
        // would leave it.
        QVERIFY(bekle(yerel.bekleyenYaz(KasaBekleyenTur::iade, 1, 2, kayit)));

        // Maps the flow's two requests onto the file: an id writes the same record, an empty
        // optional clears it.
        const auto kalicilik = [&yerel, kayit](std::optional<QString> id) {
            return iadeKaydiYaz(&yerel, id ? kayit : std::nullopt);
        };
        const auto sorgu = [&istemci](QString id) {
            return ksIslemSonucuSor(istemci.aktarim(), std::move(id), QStringLiteral("iade"));
        };
        Akis akis(kalicilik, sorgu, KsYazma::iade);
        const std::optional<KasaBekleyenIslem> bulunan =
            bekle(yerel.bekleyenOku(KasaBekleyenTur::iade, 1, 2));
        QVERIFY(bulunan);
        // Uses the id read back from the file rather than kId, so the request checked below covers
        // the whole way from disk to server.
        akis.geriYukle(bulunan->islemId, gonderilmez);
        QCOMPARE(bekle(akis.durumuSor()), sonuc);
        QCOMPARE(sunucu.istekSayisi(), 1);
        QCOMPARE(sunucu.sonIstek().sorgu.queryItemValue(QStringLiteral("islem_id")), kId);

        // Read past KasaYerel, because the bytes on disk are what counts. The name follows the
        // arguments used above: iade, 1 and 2 give bekleyen_iade_1_2. A file that cannot be opened
        // yields an empty array, which fails the comparison with "{}".
        const QByteArray dosya = [&] {
            QFile f(depo.yol(QStringLiteral("bekleyen_iade_1_2")));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        if (sonuc == KsSorguSonucu::tamamlandi) {
            QCOMPARE(akis.asama(), KsAkisAsamasi::basarili);
            QCOMPARE(akis.sonuc()->value("iade_no", ""), std::string("I-7"));
            // Clearing a record leaves the file in place with an empty object in it.
            QCOMPARE(dosya, QByteArray("{}"));
            QVERIFY(akis.yeniIslemeAcik());
        } else {
            QCOMPARE(akis.asama(), KsAkisAsamasi::belirsiz);
            QVERIFY(akis.kayitli());
            QCOMPARE(bekle(yerel.bekleyenOku(KasaBekleyenTur::iade, 1, 2)), kayit);
        }
    }

    // Every outcome of the first send, and of the automatic resend after an unclear one: the
    // resend goes once, after the 2 s pause, with the same id in body and header; a refusal of
    // an id sent before settles the sale only when it proves nothing was written.
    void gonderimSonuclari_data() {
        QTest::addColumn<QStringList>("yanitlar");
        QTest::addColumn<KsAkisAsamasi>("asama");
        QTest::addColumn<QString>("mesaj");
        // The sends expected in total: 1 when the first answer is final, 2 when the automatic
        // resend follows.
        QTest::addColumn<int>("gonderim");
        const QString satis = ksBelirsizMetni(KsYazma::satis);
        const QString kayit = R"(200 {"success":true,"data":{"sale_no":"S-1","total":10}})";
        // Added to the text of a refusal that leaves an earlier unclear send open.
        const QString onceki = QStringLiteral("\n") + KsHata::kOncekiBelirsiz;
        QTest::newRow("kaydedildi") << QStringList{kayit} << KsAkisAsamasi::basarili << QString() << 1;
        QTest::newRow("success false") << QStringList{R"(200 {"success":false,"message":"Satış reddedildi"})"}
                                       << KsAkisAsamasi::hata << QStringLiteral("Satış reddedildi") << 1;
        // Final only because it answers the first send; the last row gets such a page after a
        // dropped send and stays unclear.
        QTest::newRow("ilk 404 sayfası")
            << QStringList{"404 <html>Not Found</html>"} << KsAkisAsamasi::hata << KsHata::kUcYok << 1;
        // A list with one answer serves both sends, since the handler repeats its last entry.
        QTest::newRow("JSON değil") << QStringList{"200 <html>"} << KsAkisAsamasi::belirsiz << satis << 2;
        QTest::newRow("satış numarasız başarı")
            << QStringList{R"(200 {"success":true,"data":{}})"} << KsAkisAsamasi::belirsiz << satis << 2;
        // Even with yazildi false the outcome stays unclear and the resend goes out; only the text
        // differs.
        QTest::newRow("500 yazılmadı")
            << QStringList{R"(500 {"success":false,"message":"x","data":{"yazildi":false}})"}
            << KsAkisAsamasi::belirsiz << KsHata::kBuyukOlasilikla << 2;
        QTest::newRow("yanıtsız iki kez") << QStringList{"dusur"} << KsAkisAsamasi::belirsiz << satis << 2;
        QTest::newRow("sonra kaydedildi")
            << QStringList{"dusur", kayit} << KsAkisAsamasi::basarili << QString() << 2;
        QTest::newRow("sonra TUTAR_DEGISTI")
            << QStringList{"dusur",
                           R"(409 {"success":false,"message":"Tutar değişti","code":"TUTAR_DEGISTI","data":{"toplam":12.5}})"}
            << KsAkisAsamasi::hata << QStringLiteral("Tutar değişti") << 2;
        // The refusal speaks for the second send alone. The dropped first one may have been
        // written, so the sale stays open.
        QTest::newRow("sonra 403") << QStringList{"dusur",
                                                  R"(403 {"success":false,"message":"Yetkiniz yok"})"}
                                   << KsAkisAsamasi::belirsiz << QStringLiteral("Yetkiniz yok") + onceki << 2;
        // The next row has the same status 422 but settles the sale, so the status alone does not
        // decide.
        QTest::newRow("sonra 422 ONAY_GEREKLI")
            << QStringList{"dusur", R"(422 {"success":false,"message":"Onay gerekli","code":"ONAY_GEREKLI"})"}
            << KsAkisAsamasi::belirsiz << QStringLiteral("Onay gerekli") + onceki << 2;
        QTest::newRow("sonra 422 stok")
            << QStringList{"dusur",
                           R"(422 {"success":false,"message":"Stok yetersiz","code":"STOK_YETERSIZ"})"}
            << KsAkisAsamasi::hata << QStringLiteral("Stok yetersiz") << 2;
        QTest::newRow("sonra 404 sayfası")
            << QStringList{"dusur", "404 <html>"} << KsAkisAsamasi::belirsiz << KsHata::kUcYok + onceki << 2;
    }
    void gonderimSonuclari() {
        QFETCH(QStringList, yanitlar);
        QFETCH(KsAkisAsamasi, asama);
        QFETCH(QString, mesaj);
        QFETCH(int, gonderim);
        AkisSatisOrtami o;
        // The flow's send count as each request arrives; it has to be raised before the request
        // goes out.
        QList<int> denemeler;
        QList<Yanit> sira;
        for (const QString &y : yanitlar)
            sira.append(betik(y));
        o.sunucu.isle("POST", QStringLiteral("/api/mobile/kasa/complete"),
                      [&, sira, n = 0](const AlinanIstek &) mutable {
                          // n belongs to the handler and counts its calls. With two answers the
                          // calls use index 0 and 1, with one answer 0 and 0, so a surplus send is
                          // answered and then shows up in the counts below instead of reading past
                          // the end.
                          denemeler.append(o.akis.gonderimSayisi());
                          return sira.at(std::min<qsizetype>(n++, sira.size() - 1));
                      });

        auto gorev = o.akis.baslat(o.gonderim(), o.id);
        QCOMPARE(o.akis.asama(), KsAkisAsamasi::gonderiliyor);
        QVERIFY(QTest::qWaitFor([&] { return o.akis.asama() != KsAkisAsamasi::gonderiliyor; }, 5000));
        // The flow now waits in the pause: unclear already, one sale sent, 2000 ms asked for. The
        // resend must not go before ilerle().
        if (gonderim == 2) {
            QCOMPARE(o.akis.asama(), KsAkisAsamasi::belirsiz);
            QCOMPARE(o.bekleme.istenen, (QList<std::chrono::milliseconds>{std::chrono::milliseconds(2000)}));
            QCOMPARE(o.satislar().size(), 1);
            o.bekleme.ilerle();
        }
        const std::optional<KasaSatisSonucu> sonuc = bekle(std::move(gorev));
        // Leaves time for an unwanted further send to show up before the requests are counted.
        QTest::qWait(20);

        QCOMPARE(o.akis.asama(), asama);
        QCOMPARE(o.satislar().size(), gonderim);
        QCOMPARE(denemeler, gonderim == 2 ? (QList<int>{1, 2}) : QList<int>{1});
        QCOMPARE(o.bekleme.istenen.size(), gonderim - 1); // never a second automatic resend
        for (const AlinanIstek &istek : o.satislar()) {
            QCOMPARE(QString::fromUtf8(istek.baslik("X-Istek-Kimligi")), o.id);
            QCOMPARE(istek.json().value("islem_id", ""), o.id.toStdString());
        }
        // A result is returned for a recorded sale only; failed and unclear outcomes both give an
        // empty one.
        QCOMPARE(bool(sonuc), asama == KsAkisAsamasi::basarili);
        // An empty text in a row means that the message is not checked.
        if (!mesaj.isEmpty())
            QCOMPARE(o.akis.hata() ? o.akis.hata()->mesaj() : QString(), mesaj);
        QCOMPARE(o.akis.islemId(), o.id);
        // The record is stored before the first send and goes only with a final outcome.
        const bool kesin = asama != KsAkisAsamasi::belirsiz;
        QCOMPARE(o.kayitlar.first(), std::optional<QString>(o.id));
        // One call stores the record and a second removes it. The resend does not store it again,
        // so an unclear sale has one call even after two sends.
        QCOMPARE(o.kayitlar.size(), kesin ? 2 : 1);
        QCOMPARE(o.akis.kayitli(), !kesin);
        QCOMPARE(o.akis.yeniIslemeAcik(), kesin);
    }

    // The server already holds the id: no resend, the status question goes at once and its
    // record settles the sale.
    void cakismadaHemenSorar() {
        AkisSatisOrtami o;
        o.sunucu.jsonYanitla("POST", QStringLiteral("/api/mobile/kasa/complete"), 409,
                             {{"success", false}, {"message", "Çakışma"}, {"code", "ISLEM_ID_CAKISMA"}});
        o.sunucu.zarfYanitla("GET", QStringLiteral("/api/mobile/kasa/islem"), 200, true, QString(),
                             {{"durum", "tamamlandi"}, {"tur", "satis"}, {"yanit", {{"sale_no", "S-9"}}}});
        const std::optional<KasaSatisSonucu> sonuc = bekle(o.akis.baslat(o.gonderim(), o.id));
        QVERIFY(sonuc);
        // S-9 occurs only in the answer to the status question, so the result cannot come from the
        // send.
        QCOMPARE(sonuc->satisNo, QStringLiteral("S-9"));
        // Not a field of the scripted answer: a sale learnt through the status question comes back
        // marked.
        QVERIFY(sonuc->tekrar);
        QCOMPARE(o.akis.asama(), KsAkisAsamasi::basarili);
        QCOMPARE(o.satislar().size(), 1);
        QVERIFY(o.bekleme.istenen.isEmpty());
        QCOMPARE(o.sunucu.istekSayisi("GET", QStringLiteral("/api/mobile/kasa/islem")), 1);
        QCOMPARE(o.kayitlar.last(), std::nullopt);
    }

    // Releasing or closing the flow during the pause: nothing more is sent. A release drops the
    // record; a closed flow keeps it for the next start and stops counting as busy.
    void bekleyisteVazgecme_data() {
        QTest::addColumn<bool>("birakilir");
        QTest::newRow("bırak") << true;
        QTest::newRow("kapat") << false;
    }
    void bekleyisteVazgecme() {
        QFETCH(bool, birakilir);
        const int once = KsIslemAkisiTemel::mesgulSayisi();
        AkisSatisOrtami o;
        o.sunucu.yanitla("POST", QStringLiteral("/api/mobile/kasa/complete"), Yanit::dusur());
        auto gorev = o.akis.baslat(o.gonderim(), o.id);
        // Release and close must hit the flow inside the pause, so the test waits until the pause
        // has been asked for.
        QVERIFY(QTest::qWaitFor([&] { return o.bekleme.istenen.size() == 1; }, 5000));
        QCOMPARE(o.akis.asama(), KsAkisAsamasi::belirsiz);
        if (birakilir)
            QVERIFY(bekle(o.akis.birak()));
        else
            o.akis.kapat();
        // Wakes the coroutine only after the flow was given up. It has to notice that and end
        // without a result; without this call the pause would stay suspended.
        o.bekleme.ilerle();
        QVERIFY(!bekle(std::move(gorev)));
        QTest::qWait(50);
        QCOMPARE(o.satislar().size(), 1);
        QCOMPARE(KsIslemAkisiTemel::mesgulSayisi(), once);
        if (birakilir) {
            QCOMPARE(o.akis.asama(), KsAkisAsamasi::bos);
            QCOMPARE(o.akis.islemId(), std::nullopt);
            QCOMPARE(o.kayitlar, (QList<std::optional<QString>>{o.id, std::nullopt}));
        } else {
            QCOMPARE(o.kayitlar, (QList<std::optional<QString>>{o.id}));
        }
    }

    // A manual resend after the automatic one sends once more with the same id; a new write is
    // refused while one is open; a broken id is replaced and counts as never sent.
    void elleTekrarVeBaslatKurallari() {
        AkisSatisOrtami o;
        // Served in order: the first send and the automatic resend are dropped, the manual one
        // succeeds. A sale_id without a sale_no is enough for success, while empty data is not.
        o.sunucu.yanitla("POST", QStringLiteral("/api/mobile/kasa/complete"),
                         QList<Yanit>{Yanit::dusur(), Yanit::dusur(),
                                      Yanit::zarf(200, true, QString(), {{"sale_id", 41}})});
        auto gorev = o.akis.baslat(o.gonderim(), o.id);
        QVERIFY(QTest::qWaitFor([&] { return o.bekleme.istenen.size() == 1; }, 5000));
        o.bekleme.ilerle();
        QVERIFY(!bekle(std::move(gorev)));
        QCOMPARE(o.akis.asama(), KsAkisAsamasi::belirsiz);
        // The refusal must leave the open write alone, so the id is compared again afterwards.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, bekle(o.akis.baslat(o.gonderim(), ksIslemIdUret())));
        QCOMPARE(o.akis.islemId(), o.id);
        const std::optional<KasaSatisSonucu> sonuc = bekle(o.akis.tekrarDene());
        QVERIFY(sonuc);
        QCOMPARE(sonuc->satisId, 41);
        // First send, automatic resend and manual resend.
        QCOMPARE(o.satislar().size(), 3);
        QCOMPARE(o.akis.gonderimSayisi(), 3);
        QCOMPARE(o.akis.asama(), KsAkisAsamasi::basarili);
        o.akis.sifirla();
        QCOMPARE(o.akis.asama(), KsAkisAsamasi::bos);

        QString gonderilen;
        // Upper case makes the id invalid, although it spells the same value.
        const QString bozuk = o.id.toUpper();
        const std::optional<KasaSatisSonucu> yeni = bekle(o.akis.baslat(
            [&gonderilen](QString id) {
                gonderilen = id;
                return gecikmeliSonuc(KasaSatisSonucu{.satisId = 1});
            },
            bozuk, /*oncedenGonderildi=*/true));
        QVERIFY(yeni);
        QVERIFY(ksIslemIdGecerli(gonderilen));
        // A fresh id, not the old one turned back to lower case.
        QVERIFY(gonderilen != o.id);
        // The caller passed true, but that was said of the replaced id; the new one cannot have
        // been sent before.
        QVERIFY(!o.akis.oncedenGonderildi());
    }

    // A record stored with an upper-case id is never taken up, so nothing is asked or resent.
    void buyukHarfliKimlikYoksayilir() {
        GeciciVeriKlasoru g;
        KasaDosyaDepo depo(KasaDosyaDepo::varsayilanKlasor());
        KasaYerel yerel(depo);
        // The raw string cannot take in a variable, so @ marks the place of the id; it occurs only
        // once in the text.
        const QByteArray metin =
            QByteArray(R"({"islem_id":"@","govde":{"tutar":5}})").replace('@', kId.toUpper().toUtf8());
        // Written straight to the file that the kapanis record for 1 and 2 is read from, so the id
        // reaches the disk unchanged.
        QVERIFY(KasaDosyaDepo::dosyayaYaz(depo.yol(QStringLiteral("bekleyen_kapanis_1_2")), metin));
        QVERIFY(!bekle(yerel.bekleyenOku(KasaBekleyenTur::kapanis, 1, 2)));
    }
};

} // namespace tst_kasa_islem_akisi

#include "tests/destek/test_kaydi.h"
// No widgets are used, so a core application will do; its event loop drives the timers, the
// network and the waiting tasks.
QTEST_GUILESS_MAIN(tst_kasa_islem_akisi::TstKasaIslemAkisi)
#include "tst_kasa_islem_akisi.moc"

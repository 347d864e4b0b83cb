// The cash and bank client against the scripted server: what each operation sends, the envelope's
// acceptance, a refused right into the session's set once, the export and the bodies that are no
// file, the request key of a window's write across attempts, and documents handed to the desktop.
#include "app/ekranlar/finans/fin_dosya.h"
#include "app/ekranlar/finans/kasa_banka/kb_istemci.h"
#include "app/ekranlar/finans/kasa_banka/kb_yazma.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/meta_tipleri.h"
#include "tests/destek/yakalanan_hata.h"

#include <QFileInfo>
#include <QtTest>

#include <qcoro/qcorotimer.h>

using namespace tarvix;
using namespace tarvix::test;
using namespace std::chrono_literals;

namespace tst_kb_istemci {

namespace {

// Shared by the address the session is given and the paths the server is scripted with, so the two
// can't drift apart.
const QString kApi = QStringLiteral("/api/mobile");

// The members depend on their order: auth needs the address of a server that exists, and ret and
// istemci refer to objects reached through auth's container. Destruction runs backwards, so the
// temporary folder goes last.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    // Put into the container before the client is taken from it, so the tests watch the very set
    // into which the client's refusals go.
    YetkiReddi &ret = auth.kapsayici.koy(std::make_unique<YetkiReddi>());
    KbIstemci &istemci = kbIstemciProvider(auth.kapsayici);

    QString yol(const QString &alt) const { return kApi + alt; }
};

// Throws on malformed text, so a typing error in a literal stops the test instead of giving an
// empty value.
Json j(const char *m) {
    return Json::parse(m);
}

// Stands in for the writer's wait between attempts. It ignores the length asked for, yet still
// suspends for 5 ms so that the event loop turns.
QCoro::Task<> kisa(std::chrono::milliseconds) {
    co_await QCoro::sleepFor(5ms);
}

// Gives both outcomes of one call: the file on success or the caught exception on failure. They
// are written through pointers to the caller's variables, which must outlive the coroutine; the
// caller ensures this by waiting for it with bekle().
QCoro::Task<> disaAktarGorevi(KbIstemci *c, KbHareketSorgusu s, std::optional<FinDosya> *dosya,
                              YakalananHata *h) {
    try {
        *dosya = co_await c->disaAktar(std::move(s));
    } catch (...) {
        h->ptr = std::current_exception();
    }
}

// Decoded fully so that the expected queries can be written as plain text.
QString sorgusu(const AlinanIstek &i) {
    return i.sorgu.toString(QUrl::FullyDecoded);
}

} // namespace

class TstKbIstemci : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void istekler() {
        Ortam o;
        o.sunucu.zarfYanitla("GET", o.yol("/finans/hesaplar"), 200, true, QString(),
                             j(R"({"items":[{"id":1,"ad":"Kasa"},{"id":0}],"izinler":{"view":true}})"));
        const KbHesaplar h = bekle(o.istemci.hesaplar());
        // The entry with id 0 is no account and is dropped, so one of the two items remains.
        QCOMPARE(h.hesaplar.size(), 1);
        // Without an argument the client asks for all accounts explicitly instead of leaving the
        // filter out.
        QCOMPARE(sorgusu(o.sunucu.sonIstek()), QStringLiteral("durum=tumu"));
        bekle(o.istemci.hesaplar(QStringLiteral("aktif")));
        QCOMPARE(sorgusu(o.sunucu.sonIstek()), QStringLiteral("durum=aktif"));

        o.sunucu.zarfYanitla("GET", o.yol("/finans/hareketler"), 200, true, QString(), j(R"({"items":[]})"));
        KbHareketSorgusu s;
        s.hesapId = 3;
        s.q = QStringLiteral("kira");
        bekle(o.istemci.hareketler(s));
        // Filters that are not set are absent from the query, while page and limit are sent even
        // at their defaults of 1 and 50.
        QCOMPARE(sorgusu(o.sunucu.sonIstek()), QStringLiteral("hesap_id=3&q=kira&sayfa=1&limit=50"));

        o.sunucu.zarfYanitla("POST", o.yol("/finans/hesaplar/4/sil"), 200, true,
                             QStringLiteral("Pasife alındı"), j(R"({"sonuc":"pasife_alindi"})"));
        const KbHesapSilSonucu sil = bekle(o.istemci.hesapSil(4, QStringLiteral("id-1")));
        QVERIFY(sil.pasifeAlindi());
        QCOMPARE(sil.mesaj, QStringLiteral("Pasife alındı"));
        QCOMPARE(o.sunucu.sonIstek().baslik("X-Istek-Kimligi"), QByteArray("id-1"));
        // The request id travels in the header only. The body is an empty object, not an empty
        // text.
        QCOMPARE(o.sunucu.sonIstek().json(), Json::object());

        o.sunucu.zarfYanitla("POST", o.yol("/finans/hesaplar/4/durum"), 200, true, QString(), Json::object());
        // Called without a state, the method asks for the account to be made active.
        bekle(o.istemci.hesapDurum(4, QStringLiteral("id-2")));
        QCOMPARE(o.sunucu.sonIstek().json(), (Json{{"aktif", true}}));
    }

    // The rows mark the edges of acceptance. The status may go up to 399 but 199 is too low, and
    // success may be missing or true. A success that is present as null counts as a refusal,
    // unlike a missing one.
    void kabul_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<Json>("govde");
        QTest::addColumn<bool>("kabul");
        QTest::newRow("200 without success") << 200 << j(R"({"data":{"a":1}})") << true;
        QTest::newRow("200 success false") << 200 << j(R"({"success":false,"data":{}})") << false;
        QTest::newRow("200 success null") << 200 << j(R"({"success":null})") << false;
        QTest::newRow("199 without success") << 199 << j(R"({"data":{}})") << false;
        QTest::newRow("399 success true") << 399 << j(R"({"success":true})") << true;
    }
    void kabul() {
        QFETCH(int, durum);
        QFETCH(Json, govde);
        QFETCH(bool, kabul);
        Ortam o;
        o.sunucu.jsonYanitla("GET", o.yol("/finans/ozet"), durum, govde);
        const YakalananHata h = bekle(hatasi(o.istemci.ozet()));
        // hatasi() gives an empty value when the call succeeds, so no error must coincide with the
        // accepted rows.
        QCOMPARE(!h, kabul);
        // A refused answer has to arrive as the client's own error type, since callers look for
        // that one.
        if (h)
            QVERIFY(istisna<FinHata>(h));
    }

    // A refused right joins the session's set under the request's key once, and stays.
    void reddedilenHak() {
        Ortam o;
        int degisim = 0;
        QObject::connect(&o.ret, &YetkiReddi::degisti, [&] { ++degisim; });
        // The empty message matters: it makes this 403 a refused right. The second half of the
        // slot sends one with a text.
        o.sunucu.jsonYanitla("POST", o.yol("/finans/virman"), 403, j(R"({"success":false,"message":""})"));
        // The second round meets a right that is already in the set. The call fails in the same
        // way, but the set must not announce a change again, hence the count of 1 below.
        for (int i = 0; i < 2; ++i) {
            const auto h =
                istisna<FinHata>(bekle(hatasi(o.istemci.virman(Json::object(), QStringLiteral("k")))));
            QVERIFY(h && h->yetkiReddi());
        }
        QVERIFY(o.ret.reddedildi(QStringLiteral("finance.create")));
        QCOMPARE(degisim, 1);
        // A 403 with its own text refuses no right.
        o.sunucu.jsonYanitla("GET", o.yol("/finans/ozet"), 403,
                             j(R"({"success":false,"message":"Şube dışı"})"));
        // The error is still raised; the check is that finance.view stays out of the set, so one
        // refused view does not hide the module for the session.
        bekle(hatasi(o.istemci.ozet()));
        QVERIFY(!o.ret.reddedildi(QStringLiteral("finance.view")));
    }

    void disaAktar_data() {
        QTest::addColumn<Yanit>("yanit");
        QTest::addColumn<QString>("mesaj"); // empty: a file comes
        QTest::addColumn<int>("durum");
        // The name is expected from Content-Disposition, without its quotes. The 0 at the end of a
        // row means that no error code is checked.
        QTest::newRow("file") << Yanit::ham(200, "a;b\r\n",
                                            {{"Content-Type", "text/csv; charset=utf-8"},
                                             {"Content-Disposition", "attachment; filename=\"kb-2024.csv\""}})
                              << QString() << 0;
        // A reply of zero bytes is an error even with status 200 and the right content type, so
        // the user never saves an empty file.
        QTest::newRow("empty file") << Yanit::ham(200, "", {{"Content-Type", "text/csv"}})
                                    << QStringLiteral("Sunucudan boş dosya geldi.") << 0;
        QTest::newRow("success instead of a file")
            << Yanit::json(200, j(R"({"success":true})"))
            << QStringLiteral("Sunucu dosya yerine başka bir yanıt döndürdü.") << 0;
        // A JSON refusal sent with status 200 keeps the server's own text and gets the code 404.
        QTest::newRow("refusal as 200") << Yanit::json(200, j(R"({"success":false,"message":"Süzgeç yok"})"))
                                        << QStringLiteral("Süzgeç yok") << 404;
        // With no text from the server, the client supplies its own sentence for the missing
        // right.
        QTest::newRow("403") << Yanit::json(403, j(R"({"success":false})"))
                             << QStringLiteral("Bu işlem için yetkiniz yok.") << 403;
    }
    void disaAktar() {
        QFETCH(Yanit, yanit);
        QFETCH(QString, mesaj);
        QFETCH(int, durum);
        Ortam o;
        o.sunucu.yanitla("GET", o.yol("/finans/hareketler/disa-aktar"), yanit);
        KbHareketSorgusu s;
        s.yon = QStringLiteral("giris");
        // Page 3 is set on purpose: the export covers the whole filter, so the query checked below
        // must hold the direction and no page.
        s.sayfa = 3;
        std::optional<FinDosya> dosya;
        YakalananHata h;
        bekle(disaAktarGorevi(&o.istemci, s, &dosya, &h));
        QCOMPARE(sorgusu(o.sunucu.sonIstek()), QStringLiteral("yon=giris"));
        // Only the row with a file has an empty message. It ends here, and what follows is for the
        // failures.
        if (mesaj.isEmpty()) {
            QVERIFY(dosya);
            QCOMPARE(dosya->ad, QStringLiteral("kb-2024.csv"));
            QCOMPARE(dosya->baytlar, QByteArray("a;b\r\n"));
            return;
        }
        const auto f = istisna<FinHata>(h);
        QVERIFY(f);
        QCOMPARE(f->message(), mesaj);
        if (durum)
            QCOMPARE(f->kod(), std::optional<int>(durum));
    }

    // A window's transfer: every attempt of an unchanged body carries the same key and request
    // id; a changed body, once the first is settled, goes under a new key.
    void anahtarDenemelerdeAyni() {
        Ortam o;
        // The replies are used in order: two dropped connections, then the success. The first
        // three posts of this slot meet exactly these.
        o.sunucu.yanitla("POST", o.yol("/finans/virman"),
                         QList<Yanit>{Yanit::dusur(), Yanit::dusur(),
                                      Yanit::zarf(200, true, QStringLiteral("Virman kaydedildi"),
                                                  j(R"({"hesap_bakiyeleri":{"1":10,"2":20}})"))});
        KbYazici yazici(o.auth.kapsayici, KbYazici::Tur::virman);
        // Replaces the writer's own waiting time so that the slot doesn't depend on real delays.
        yazici.akis().beklemeAyarla(kisa);
        const Json govde{{"kaynak_id", 1}, {"hedef_id", 2}, {"tutar", 100.0}, {"islem_tarihi", "2024-03-01"}};
        QCOMPARE(bekle(yazici.kaydet(govde)), KbYazici::Sonuc::belirsiz);
        // While it is open a changed body waits.
        Json baska = govde;
        baska["tutar"] = 150.0;
        // The changed body is held back, not sent: the request count below is still 1. Sending it
        // could record a second transfer while the first may already be written.
        QCOMPARE(bekle(yazici.kaydet(baska)), KbYazici::Sonuc::bekliyor);
        // Nothing went again by itself: each further attempt is the user's.
        QCOMPARE(o.sunucu.istekler("POST", o.yol("/finans/virman")).size(), 1);
        // The same body counts as a further attempt at the open write. This one meets the second
        // drop, so the outcome stays open.
        QCOMPARE(bekle(yazici.kaydet(govde)), KbYazici::Sonuc::belirsiz);
        QCOMPARE(bekle(yazici.kaydet(govde)), KbYazici::Sonuc::kaydedildi);
        const QList<AlinanIstek> ilk = o.sunucu.istekler("POST", o.yol("/finans/virman"));
        QCOMPARE(ilk.size(), 3);
        // Key and request id are compared with those of the first attempt; together they let the
        // server recognise the three posts as one write.
        for (const AlinanIstek &i : ilk) {
            QCOMPARE(i.json().value("istek_anahtari", ""), ilk[0].json().value("istek_anahtari", ""));
            QCOMPARE(i.baslik("X-Istek-Kimligi"), ilk[0].baslik("X-Istek-Kimligi"));
        }
        // The balances come keyed by account, so the target account 2 gives 20 and not the 10
        // listed first.
        QCOMPARE(yazici.sonuc()->bakiyesi(2), std::optional<double>(20));
        // Its result is not looked at. What counts is the request it sends, now that the first
        // transfer is settled.
        bekle(yazici.kaydet(baska));
        const AlinanIstek son = o.sunucu.sonIstek();
        QVERIFY(son.json().value("istek_anahtari", "") != ilk[0].json().value("istek_anahtari", ""));
        QVERIFY(son.baslik("X-Istek-Kimligi") != ilk[0].baslik("X-Istek-Kimligi"));
        QCOMPARE(son.json()["tutar"], Json(150.0));
        // An edit of a movement carries no key.
        o.sunucu.zarfYanitla("POST", o.yol("/finans/hareketler/9"), 200, true, QString(), Json::object());
        // The third argument is the movement's id, which turns the writer from creating into
        // editing.
        KbYazici duzenleme(o.auth.kapsayici, KbYazici::Tur::hareket, 9);
        QCOMPARE(bekle(duzenleme.kaydet(Json{{"tutar", 5}})), KbYazici::Sonuc::kaydedildi);
        QVERIFY(!o.sunucu.sonIstek().json().contains("istek_anahtari"));
    }

    // Extension and content type must both fit for a document to be opened. The rows break one at
    // a time: a harmless type doesn't rescue "x.sh", and a .pdf name doesn't rescue an unknown
    // type. The extension's case is ignored.
    void acilabilir_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("tur");
        QTest::addColumn<bool>("acilir");
        QTest::newRow("pdf") << "a.pdf"
                             << "application/pdf" << true;
        QTest::newRow("csv") << "kb.CSV"
                             << "text/csv" << true;
        QTest::newRow("jpeg") << "f.jpeg"
                              << "image/jpeg" << true;
        QTest::newRow("desktop entry") << "x.desktop"
                                       << "application/pdf" << false;
        QTest::newRow("script") << "x.sh"
                                << "text/csv" << false;
        QTest::newRow("pdf named, other type") << "a.pdf"
                                               << "application/octet-stream" << false;
        QTest::newRow("no extension") << "a"
                                      << "application/pdf" << false;
    }
    void acilabilir() {
        QFETCH(QString, ad);
        QFETCH(QString, tur);
        QTEST(finAcilabilir(FinDosya{.baytlar = "x", .ad = ad, .icerikTuru = tur}, ad), "acilir");
    }

    // A document to be run is saved where the user says, never opened; an opened one lies in the
    // private folder as 0600 and goes with the session.
    void belgeler() {
        Ortam o;
        const QString klasor = o.gecici.yol();
        QString acilan;
        QString sorulan;
        QString yol;
        {
            // A container nested in the test's own plays the session. Closing the brace destroys
            // it, and the last check depends on that.
            Kapsayici oturum(o.auth.kapsayici, nullptr);
            FinDosyalari &d = finDosyalari(oturum);
            // Takes the place of handing the file to the desktop: it notes the path and reports
            // success, so no program starts during the test.
            d.acici = [&](const QString &y) {
                acilan = y;
                return true;
            };
            // Takes the place of the save dialog. The path it returns has no extension on purpose,
            // to show that the one from the document's name is added.
            d.yolSor = [&](QWidget *, const QString &ad, const QString &) {
                sorulan = ad;
                return klasor + QStringLiteral("/kayit");
            };
            QWidget w;
            // The content type claims CSV while the name ends in .sh. The name decides against
            // opening, so the user is asked for a place and the opener is never called.
            bekle(finDosyaAc(&w, oturum,
                             FinDosya{.baytlar = "#!/bin/sh", .ad = "x.sh", .icerikTuru = "text/csv"},
                             QStringLiteral("belge")));
            QVERIFY(acilan.isEmpty());
            QCOMPARE(sorulan, QStringLiteral("x.sh"));
            QVERIFY(QFileInfo::exists(klasor + QStringLiteral("/kayit.sh")));

            // The document has no name. The fallback "masraf-4" is used instead, and the .pdf
            // comes from the content type.
            bekle(finDosyaAc(&w, oturum,
                             FinDosya{.baytlar = "%PDF", .ad = QString(), .icerikTuru = "application/pdf"},
                             QStringLiteral("masraf-4")));
            QVERIFY(acilan.endsWith(QStringLiteral("_masraf-4.pdf")));
            // The path must not begin with a fixed, guessable name under /tmp, which other users
            // of the machine could prepare beforehand.
            QVERIFY(!acilan.startsWith(QStringLiteral("/tmp/zelpa_finans")));
            const QFileInfo f(acilan);
            // The mask picks out the rights that must be absent; an empty result means that none
            // of them is set.
            QCOMPARE(f.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
                     QFile::Permissions());
            // The folder is checked as well: without read or execute rights, others can neither
            // list it nor reach a file in it.
            const QFileInfo k(f.absolutePath());
            QCOMPARE(k.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther),
                     QFile::Permissions());
            // Kept outside the block because the file's removal can only be checked once the
            // session is gone.
            yol = acilan;
        }
        QVERIFY(!QFileInfo::exists(yol));
    }
};

} // namespace tst_kb_istemci

#include "tests/destek/test_kaydi.h"
// belgeler() creates a QWidget, which needs a full QApplication.
QTEST_MAIN(tst_kb_istemci::TstKbIstemci)
#include "tst_kb_istemci.moc"

// The cash and bank client against the stand-in: the summary and pages it computes, a transfer
// whose reply was lost sent again under its key (one pair, one balance change), the request key
// refusing another body, a movement from elsewhere refused with its source, an account with
// movements kept inactive, the viewer's refused write and the old server's missing routes.
#include "app/ekranlar/finans/kasa_banka/kb_istemci.h"
#include "app/ekranlar/finans/kasa_banka/kb_yazma.h"
#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/yakalanan_hata.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kb_demo {

namespace {

constexpr qint64 kSahip = 1, kFinans = 35, kIzleyici = 36;

// Accounts, date and field set are fixed, so two calls with the same amount and key give equal
// bodies and a call with another amount differs in that one field. The repeat and the conflict
// checks below both rest on this.
Json virmanGovdesi(double tutar, const char *anahtar) {
    return Json{{"kaynak_id", 2},
                {"hedef_id", 4},
                {"tutar", tutar},
                {"islem_tarihi", "2024-06-01"},
                {"istek_anahtari", anahtar}};
}

void anahtar(DemoOturumu &d, const Json &ayar) {
    QString hata;
    QVERIFY2(d.sunucu.anahtarlar().guncelle(ayar, &hata), qPrintable(hata));
}

} // namespace

// Each slot starts its own DemoOturumu, signs in through kur() and only then takes the client from
// that session. Writes, switches and refused rights of one slot therefore don't reach the next,
// and the slots may run in any order.
class TstKbDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void okumalar() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kSahip));
        KbIstemci &c = kbIstemciProvider(*d.oturum);
        const KbOzet o = bekle(c.ozet());
        QVERIFY(o.hesaplar.size() >= 8);
        // Exactly one seeded account is inactive: with 8 accounts the summary must count 7 active
        // ones.
        QCOMPARE(o.aktifHesap, o.hesaplar.size() - 1);
        // The default is false, so an answer without the right fails here instead of passing
        // unnoticed.
        QVERIFY(o.izinler.value("create", false));
        for (const FinHesap &h : o.hesaplar)
            if (h.tip == u"banka" && !h.iban.isEmpty())
                QVERIFY2(!ibanHatasi(h.iban), qPrintable(h.iban));
        KbHareketSorgusu s;
        s.hesapId = 2;
        s.limit = 25;
        const KbHareketListesi l = bekle(c.hareketler(s));
        // A full page of 25 together with a total above 25 shows that the page was cut from a
        // longer list.
        QCOMPARE(l.hareketler.size(), 25);
        QVERIFY(l.sayfa.toplam > 25);
        QVERIFY(l.yuruyenBakiye());
        QVERIFY(l.ozet.devir && l.ozet.kapanis);
        // The closing balance belongs to the newest movement, which is the first row of page one.
        // A row without a balance becomes -1 and fails the comparison rather than being
        // dereferenced empty.
        QCOMPARE(*l.ozet.kapanis, l.hareketler.front().bakiye.value_or(-1));
        const KbHesaplar hepsi = bekle(c.hesaplar());
        const KbHesaplar aktif = bekle(c.hesaplar(QStringLiteral("aktif")));
        QCOMPARE(aktif.hesaplar.size(), hepsi.hesaplar.size() - 1);
        const FinDosya csv = bekle(c.disaAktar(s));
        QVERIFY(csv.ad.startsWith(QStringLiteral("kasa-banka-hareketleri-")));
        // The export ignores the page size of 25 in the query. Each line ends in CRLF and a
        // heading line comes first, so a total of 40 movements must give 41 line ends.
        QCOMPARE(csv.baytlar.count("\r\n"), int(l.sayfa.toplam) + 1);
    }

    // Written, then the connection dropped: the same body under the same key makes no second pair.
    void dusenVirmanTekrarTekKayit() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kFinans));
        KbIstemci &c = kbIstemciProvider(*d.oturum);
        const KbOzet once = bekle(c.ozet());
        // With kalan at 1 the switch hits one request under the prefix and is then used up, so the
        // second attempt below gets a real reply.
        anahtar(d, Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/finans/virman"}, {"kalan", 1}});
        // hatasi() turns the thrown error into a value and istisna() gives it back as a FinHata,
        // or nothing if the call succeeded or threw another type. That is why h is tested before
        // it is used.
        const auto h =
            istisna<FinHata>(bekle(hatasi(c.virman(virmanGovdesi(250, "dsk-a-1"), QStringLiteral("id-1")))));
        QVERIFY(h && h->belirsiz());
        const KbYazmaSonucu s = bekle(c.virman(virmanGovdesi(250, "dsk-a-1"), QStringLiteral("id-1")));
        QCOMPARE(s.veri.value("tekrar", false), true);
        // The request id is new while the key stays, so the 409 can only come from the key meeting
        // another amount (300 instead of 250), not from a reused id.
        const auto cakisma =
            istisna<FinHata>(bekle(hatasi(c.virman(virmanGovdesi(300, "dsk-a-1"), QStringLiteral("id-2")))));
        QVERIFY(cakisma);
        QCOMPARE(cakisma->kod(), std::optional<int>(409));
        const KbOzet sonra = bekle(c.ozet());
        // An account that is not in the list gives -1. If it were missing from both summaries the
        // check would compare -1 with -251 and fail, so a vanished account can't pass as a correct
        // balance.
        const auto bakiye = [](const KbOzet &o, qint64 id) {
            for (const FinHesap &h : o.hesaplar)
                if (h.id == id)
                    return h.bakiye;
            return -1.0;
        };
        // One transfer moves 250. A second pair would show as 500, and the refused body would add
        // another 300.
        QCOMPARE(bakiye(sonra, 2), bakiye(once, 2) - 250);
        QCOMPARE(bakiye(sonra, 4), bakiye(once, 4) + 250);
        // The reply to the repeated request must tell the same balance as a summary read
        // afterwards.
        QCOMPARE(s.bakiyeler().value(4), bakiye(sonra, 4));
    }

    // A new movement written, then its reply dropped: nothing goes again by itself (one movement,
    // the outcome open); the user's "Aynı işlemle tekrar dene" sends the same body under the same
    // id and key, answered with the first result, and the stand-in still holds one movement.
    void dusenHareketKullaniciylaTekKayit() {
        // Declared first so that it is destroyed last: the session and the writer below are gone
        // before the temporary data folder is.
        GeciciVeriKlasoru gecici;
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kFinans));
        KbIstemci &c = kbIstemciProvider(*d.oturum);
        const QString aciklama = QStringLiteral("Düşen hareket denemesi");
        KbHareketSorgusu sorgu;
        sorgu.q = aciklama;
        // The description text serves as the search filter, so the total counts just this test's
        // movement. It must be 0 before the write, otherwise the later 1 would prove nothing.
        const auto sayi = [&] {
            return bekle(c.hareketler(sorgu)).sayfa.toplam;
        };
        QCOMPARE(sayi(), 0);
        anahtar(d, Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/finans/hareketler"}, {"kalan", 1}});
        // Made without a record id, the writer creates a new movement.
        KbYazici y(*d.oturum, KbYazici::Tur::hareket);
        const Json govde{
            {"hesap_id", 1},  {"yon", "giris"},
            {"tutar", 125.5}, {"islem_tarihi", DemoOturumu::testGunu().toString(Qt::ISODate).toStdString()},
            {"belge_no", ""}, {"aciklama", aciklama.toStdString()}};
        QCOMPARE(bekle(y.kaydet(govde)), KbYazici::Sonuc::belirsiz);
        // Gives a resend that might start by itself time to show up before the attempts are
        // counted.
        QTest::qWait(100);
        QCOMPARE(y.akis().gonderimSayisi(), 1);
        QVERIFY(y.belirsiz());
        QCOMPARE(sayi(), 1);
        // Copied before the second attempt, because the comparison after it needs the id of the
        // first one.
        const QString id = *y.akis().islemId();
        // No body is passed: the writer sends the one it kept from kaydet().
        QCOMPARE(bekle(y.yenidenGonder()), KbYazici::Sonuc::kaydedildi);
        QCOMPARE(*y.akis().islemId(), id);
        // The repeat mark shows that this success is the first result told again, not a second
        // write.
        QCOMPARE(y.sonuc()->veri.value("tekrar", false), true);
        QCOMPARE(sayi(), 1);
    }

    // A movement's edit whose answer was lost: nothing goes again by itself; the account's
    // movements of that day read back show the edit, which settles it without asking.
    void dusenDuzenlemeGeriOkunur() {
        GeciciVeriKlasoru gecici;
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kFinans));
        KbIstemci &c = kbIstemciProvider(*d.oturum);
        KbHareketSorgusu sorgu;
        sorgu.tur = QStringLiteral("manuel");
        const KbHareketListesi l = bekle(c.hareketler(sorgu));
        // Any manual movement that allows both changes will do. The iterator points into l, which
        // stays alive and unchanged until the end of the slot, and the check below guards against
        // using the end iterator.
        const auto h = std::find_if(l.hareketler.cbegin(), l.hareketler.cend(),
                                    [](const KbHareket &x) { return x.duzenlenebilir && x.silinebilir; });
        QVERIFY(h != l.hareketler.cend());
        // The prefix includes the movement's id, so the drop meets the edit itself and leaves the
        // list reads alone, which the writer needs to find out what happened.
        const QString yol = QStringLiteral("/finans/hareketler/%1").arg(h->id);
        anahtar(d, Json{{"yaz_ve_dusur", true}, {"yol_oneki", yol.toStdString()}, {"kalan", 1}});
        KbYazici y(*d.oturum, KbYazici::Tur::hareket, h->id);
        // The values are the stored ones except for the description, so the description is what
        // tells an applied edit from one that never arrived. The date is cut to its first ten
        // characters: "2024-06-01 09:30" would become "2024-06-01".
        const Json govde{{"hesap_id", h->hesapId},
                         {"yon", h->yon.toStdString()},
                         {"tutar", h->tutar},
                         {"islem_tarihi", h->tarih.left(10).toStdString()},
                         {"belge_no", h->belgeNo.toStdString()},
                         {"aciklama", "Düzeltilmiş açıklama"}};
        // Counts the movement reads in the session's request log, which includes the read that
        // chose the movement. The count is therefore taken again just before the edit and only its
        // growth matters.
        const auto okumalar = [&d] {
            return std::count_if(d.istekler.cbegin(), d.istekler.cend(), [](const QString &i) {
                return i.startsWith(u"GET /api/mobile/finans/hareketler");
            });
        };
        const auto once = okumalar();
        // The result is saved although the reply was lost and only one write was sent. The growth
        // in reads checked below is where that certainty comes from.
        QCOMPARE(bekle(y.kaydet(govde)), KbYazici::Sonuc::kaydedildi);
        QCOMPARE(y.akis().gonderimSayisi(), 1);
        QVERIFY(okumalar() > once);
        QVERIFY(!y.belirsiz());
        // A settled write leaves nothing under its record key in the store of pending writes, so
        // it can't be offered again later.
        QVERIFY(!finBekleyenYazmalar(*d.oturum)->al(y.kayitAnahtari()));
    }

    void yazmalar() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kSahip));
        KbIstemci &c = kbIstemciProvider(*d.oturum);
        // A movement from a collection is deleted where it came from.
        KbHareketSorgusu s;
        s.tur = QStringLiteral("tahsilat");
        const KbHareketListesi l = bekle(c.hareketler(s));
        QVERIFY(!l.hareketler.isEmpty());
        // Deleting a movement that a collection made is refused with 409, and the error carries a
        // source with a name that can be shown to the user.
        const auto h =
            istisna<FinHata>(bekle(hatasi(c.hareketSil(l.hareketler.front().id, QStringLiteral("s-1")))));
        QVERIFY(h);
        QCOMPARE(h->kod(), std::optional<int>(409));
        QVERIFY(!QString::fromStdString(h->kaynak().value("ad", "")).isEmpty());
        // An account with movements is kept inactive; one without goes.
        QVERIFY(bekle(c.hesapSil(1, QStringLiteral("s-2"))).pasifeAlindi());
        // Account 8 has no movements, so the same call really deletes it.
        QVERIFY(!bekle(c.hesapSil(8, QStringLiteral("s-3"))).pasifeAlindi());
        // A field error under its key.
        const Json hesap{{"tip", "banka"}, {"ad", "Deneme"}, {"iban", "TR330006100519786457841327"}};
        // Id 0 means a new account. The IBAN differs only in its last digit from one that the
        // check accepts (ending in 26), so its form is right and just the check digits fail.
        const auto iban = istisna<FinHata>(bekle(hatasi(c.hesapKaydet(0, hesap, QStringLiteral("s-4")))));
        QVERIFY(iban);
        // value(0) gives an empty pair when there are no field errors, so that case fails the
        // comparison instead of reading past the end.
        QCOMPARE(iban->hatalar().value(0).first, QStringLiteral("iban"));
        // A manual movement's reply tells the account's balance.
        const Json hareket{{"hesap_id", 2},
                           {"yon", "giris"},
                           {"tutar", 99.5},
                           {"islem_tarihi", "2024-06-01"},
                           {"istek_anahtari", "dsk-b-1"}};
        const KbYazmaSonucu y = bekle(c.hareketKaydet(0, hareket, QStringLiteral("s-5")));
        QVERIFY(y.bakiyesi(2));
    }

    // A collection the account module records on an account moves that account's money, and the
    // movement leads back to the customer.
    void cariTahsilatiHesaba() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kSahip));
        KbIstemci &c = kbIstemciProvider(*d.oturum);
        KbHareketSorgusu s;
        s.hesapId = 2;
        const KbHareketListesi once = bekle(c.hareketler(s));
        // The collection is posted over plain HTTP, outside KbIstemci, with a token of its own for
        // the same user. The client then has to see the effect through an ordinary read.
        QNetworkAccessManager ag;
        QNetworkRequest istek(d.sunucu.apiAdresi().toString() + QStringLiteral("/cari-hareket"));
        istek.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        istek.setRawHeader("Authorization", "Bearer " + d.sunucu.oturumAc(kSahip).toUtf8());
        // The amount is text in Turkish notation, dot for thousands and comma for decimals, and
        // must arrive as 1500. Today's date puts the movement at the top of the list, where
        // front() looks for it below.
        const Json govde{{"cari_id", 201},
                         {"islem_turu", "tahsilat"},
                         {"tutar", "1.500,00"},
                         {"islem_tarihi", demo::demoBugun().toString(Qt::ISODate).toStdString()},
                         {"hesap_id", 2}};
        // The owner is declared after ag, so the reply is deleted before its network manager.
        std::unique_ptr<QNetworkReply> cevap(ag.post(istek, QByteArray::fromStdString(govde.dump())));
        QVERIFY(QTest::qWaitFor([&] { return cevap->isFinished(); }, 5000));
        QCOMPARE(cevap->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        const KbHareketListesi sonra = bekle(c.hareketler(s));
        QCOMPARE(sonra.sayfa.toplam, once.sayfa.toplam + 1);
        QCOMPARE(*sonra.ozet.kapanis, *once.ozet.kapanis + 1500);
        const KbHareket &h = sonra.hareketler.front();
        QCOMPARE(h.tur, QStringLiteral("tahsilat"));
        // The customer id sent in the request, 201, comes back in the route.
        QCOMPARE(h.kaynakRotasi(), QStringLiteral("/musteriler/detay?id=201"));

        // Deleting the collection in the account's statement takes its money out of the account.
        const Json yanit = Json::parse(cevap->readAll().toStdString());
        // The id is the one the post returned for the account module's record; the movement in the
        // cash list is not addressed directly.
        const qint64 cariHareketId = yanit["data"]["id"].get<qint64>();
        QNetworkRequest silme(d.sunucu.apiAdresi().toString() +
                              QStringLiteral("/cari-hareket/%1/sil").arg(cariHareketId));
        silme.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        silme.setRawHeader("Authorization", "Bearer " + d.sunucu.oturumAc(kSahip).toUtf8());
        silme.setRawHeader("X-Istek-Kimligi", "cari-sil-1");
        std::unique_ptr<QNetworkReply> silindi(ag.post(silme, QByteArrayLiteral("{}")));
        QVERIFY(QTest::qWaitFor([&] { return silindi->isFinished(); }, 5000));
        QCOMPARE(silindi->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        const KbHareketListesi geri = bekle(c.hareketler(s));
        // Total and closing balance return to their starting values, so the movement is gone and
        // not merely offset by a counter entry.
        QCOMPARE(geri.sayfa.toplam, once.sayfa.toplam);
        QCOMPARE(*geri.ozet.kapanis, *once.ozet.kapanis);
    }

    void haklarVeEskiSunucu() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kIzleyici));
        KbIstemci &c = kbIstemciProvider(*d.oturum);
        const KbOzet o = bekle(c.ozet());
        // The default is true here, the reverse of the check in okumalar(), so a missing right
        // fails this test too.
        QCOMPARE(o.izinler.value("create", true), false);
        const auto h =
            istisna<FinHata>(bekle(hatasi(c.virman(virmanGovdesi(5, "dsk-c-1"), QStringLiteral("r-1")))));
        QVERIFY(h && h->yetkiReddi());
        // The refused transfer also leaves its mark in the session: the right behind it is now
        // listed as refused.
        QVERIFY(yetkiReddiProvider(*d.oturum).reddedildi(QStringLiteral("finance.create")));
        QNetworkAccessManager ag;
        // The path starts with a slash, so resolved() replaces the whole path of the server
        // address and keeps host and port.
        QNetworkRequest istek(d.sunucu.adres().resolved(QUrl(QStringLiteral("/api/mobile/_demo/finans"))));
        istek.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        std::unique_ptr<QNetworkReply> cevap(ag.post(istek, QByteArrayLiteral(R"({"eski_sunucu":true})")));
        QVERIFY(QTest::qWaitFor([&] { return cevap->isFinished(); }, 5000));
        // After the switch, the summary that worked at the top of this slot must fail as a route
        // the server doesn't have, which callers can tell apart from other errors.
        const auto yok = istisna<FinHata>(bekle(hatasi(c.ozet())));
        QVERIFY(yok && yok->sunucudaYok());
    }
};

} // namespace tst_kb_demo

#include "tests/destek/test_kaydi.h"
// No widgets are used here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(tst_kb_demo::TstKbDemo)
#include "tst_kb_demo.moc"

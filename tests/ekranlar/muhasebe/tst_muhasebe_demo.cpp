// The accounting client against the stand-in: its Turkish declarations in every state with their
// documents, an upload and a booked payment whose replies were lost sent again under their ids
// (one declaration, one outflow), the upload's checks, carry-overs that passivate their
// predecessor, the accountant's and the report reader's refusals, and the old server.
#include "app/ekranlar/muhasebe/muhasebe_istemci.h"
#include "app/ekranlar/muhasebe/muhasebe_ortak.h"
#include "app/ekranlar/muhasebe/muhasebe_saglayicilar.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_okuyucular.h"
#include "app/ekranlar/muhasebe/tasiyici/rp_hata.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/yakalanan_hata.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_muhasebe_demo {

namespace {

// Drives the accounting client end to end against a demo server. Each test builds its own
// DemoOturumu, signs a user in with kur(), takes the client from that session's provider and runs
// its calls to completion with bekle(), so records written and switches set in one test stay out
// of the next. Expected failures pass through hatasi() and istisna<RpHata>(), which turn them into
// a value whose code, flags and message can be compared. Lost replies are produced by switches on
// the server, and the results are then checked by reading the data back.
constexpr qint64 kSahip = 1, kMuhasebeci = 70, kRaporOkuyucu = 71;

// Changes the switches of a server that is already running. A failing QVERIFY2 returns from this
// helper only: the calling test is marked as failed but carries on with its next line.
void anahtar(DemoOturumu &d, const Json &ayar) {
    QString hata;
    QVERIFY2(d.sunucu.anahtarlar().guncelle(ayar, &hata), qPrintable(hata));
}

// The module's "today" is the stand-in's.
struct DemoSaati {
    DemoSaati() {
        rpSaatAyarla([] { return demo::demoSimdi(); });
    }
    // The clock is set through a free function and not on a session, so it would outlive the test.
    // Clearing it in the destructor also covers a test that a failed QVERIFY leaves early.
    ~DemoSaati() { rpSaatAyarla({}); }
};

// The QFile closes on return, so the bytes are on disk before the caller uses the path. The caller
// must keep the QTemporaryDir alive until the upload is done, because its destructor deletes the
// folder.
QString dosyaYaz(const QTemporaryDir &klasor, const QString &ad, const QByteArray &bayt) {
    const QString yol = klasor.filePath(ad);
    QFile f(yol);
    if (f.open(QIODevice::WriteOnly))
        f.write(bayt);
    return yol;
}

// The fields here are acceptable to the server, so a test picks its outcome through the file's
// bytes alone. The name sent, with its space and "ö", is deliberately separate from the name on
// disk.
MhYukleme yukleme(const QString &yol, const QString &baslik) {
    MhYukleme y;
    y.baslik = baslik;
    y.tur = QStringLiteral("muhtasar");
    y.sonOdeme = demo::demoBugun().addDays(20);
    y.tutar = 4321.5;
    y.donemYil = demo::demoBugun().year();
    y.donemAy = demo::demoBugun().month();
    y.dosyaAdi = QStringLiteral("Muhtasar ödeme.pdf");
    y.dosyaYolu = yol;
    return y;
}

// Counting by title, not by id, lets a second declaration made by a repeated upload show up as 2.
// The test has to choose a title of its own for this.
int baslikliSayisi(const MhBeyannameListesi &l, const QString &baslik) {
    return int(std::count_if(l.beyannameler.begin(), l.beyannameler.end(),
                             [&](const MhBeyanname &b) { return b.baslik == baslik; }));
}

// The tax outflows of an account in the finance stand-in.
qint64 vergiCikislari(DemoOturumu &d, qint64 hesap) {
    const Json sorgu{{"hesap_id", hesap}, {"tur", "vergi"}, {"limit", 5}};
    const Json veri = bekle(rpTasiyiciProvider(*d.oturum).getir(QStringLiteral("/finans/hareketler"), sorgu));
    // Asks the finance side directly, not through the accounting client, so a booking is confirmed
    // independently. A reply without "toplam" gives -1, which the caller's once >= 0 check catches
    // before any counts are compared.
    return veri.value("toplam", qint64(-1));
}

} // namespace

// Qt Test runs every private slot as a test and takes a slot ending in _data as the table for its
// namesake, so helpers belong outside this section.
class TstMuhasebeDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void okumalar() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kSahip));
        const DemoSaati saat;
        MuhasebeIstemci &c = muhasebeIstemciProvider(*d.oturum);
        const MhBeyannameListesi l = bekle(c.beyannameler(false));
        QVERIFY(l.beyannameler.size() > 150);
        // The summary must agree with the rows received: a list cut to one page would fail here.
        QCOMPARE(l.ozet.toplam, l.beyannameler.size());
        QVERIFY(l.hesaplar && !l.hesaplar->isEmpty());
        QCOMPARE(mhTurEtiketi(QStringLiteral("damga_vergisi"), &l.turler), QStringLiteral("Damga Vergisi"));
        QSet<QString> durumlar, turler;
        bool hesabaIslenmis = false, bugun = false, ucGun = false;
        // The sets collect what occurs in the whole list, while each flag stays true after its
        // first match, so one fitting declaration is enough for it.
        for (const MhBeyanname &b : l.beyannameler) {
            durumlar << b.suzgecDurumu();
            turler << b.tur;
            hesabaIslenmis = hesabaIslenmis || (b.finansHareketId > 0 && !b.odemeHesapAdi.isEmpty());
            bugun = bugun || (b.acik() && b.kalanGun() == 0);
            ucGun = ucGun || (b.acik() && b.kalanGun() == 3);
        }
        // Set equality works both ways: a missing state fails, and so does an unexpected fifth
        // one.
        QCOMPARE(durumlar, (QSet<QString>{"odendi", "bekliyor", "gecikti", "iptal"}));
        QCOMPARE(turler.size(), 9);
        QVERIFY(hesabaIslenmis && bugun && ucGun);
        QVERIFY(!bekle(c.beyannameler(true)).beyannameler.isEmpty());

        // The documents and the names a download must cope with.
        const RpIndirme yildizli = bekle(c.dosyaIndir(4));
        QCOMPARE(yildizli.dosyaAdi, QStringLiteral("Geçici Vergi Şubat ödemesi.pdf"));
        QVERIFY(yildizli.baytlar.startsWith("%PDF"));
        // This document yields an empty name and no error, so whoever saves it needs a fallback
        // name.
        QCOMPARE(bekle(c.dosyaIndir(5)).dosyaAdi, QString());
        QCOMPARE(bekle(c.dosyaIndir(6)).dosyaAdi, QStringLiteral("tahakkuk_2025-08 KDV.pdf"));
        QCOMPARE(bekle(c.dosyaIndir(7)).dosyaAdi, QStringLiteral("tahakkuk_fisi.sh"));

        const MhVergiDevirListesi v = bekle(c.vergiDevirleri());
        QCOMPARE(v.turler.size(), 3);
        QVERIFY(v.devirler.size() >= 6);
        // The expected value is an optional, so a right the reply does not mention fails just as a
        // denied one does.
        QCOMPARE(v.izinler.oku({u"yonet"}), std::optional<bool>(true));
        QVERIFY(!bekle(c.odemeHesaplari()).isEmpty());
    }

    // The cached list reloads on the refresh counter and keeps its value meanwhile.
    void saglayiciTazelenir() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kSahip));
        MhBeyannameSaglayici &s = mhBeyannameProvider(*d.oturum);
        // The three watches stay in scope for the whole test. The argument is the cache key, and
        // yuklemeSayisi() must be asked with the same key to count these loads.
        auto izleme = s.izle(false);
        auto devir = mhVergiDevirProvider(*d.oturum).izle(0);
        auto hesaplar = mhOdemeHesaplariProvider(*d.oturum).izle(0);
        QVERIFY(QTest::qWaitFor(
            [&] { return izleme.durum().deger && devir.durum().deger && hesaplar.durum().deger; }, 5000));
        const qsizetype once = izleme.durum().deger->beyannameler.size();
        bekle(muhasebeIstemciProvider(*d.oturum).copeTasi(10, mhIstekKimligi()));
        rpTazele(*d.oturum);
        // The first load counts as 1, the reload as 2. The count alone is not enough: the old
        // value stays in durum() during a reload, so the size could be compared too early.
        QVERIFY(
            QTest::qWaitFor([&] { return s.yuklemeSayisi(false) == 2 && !izleme.durum().yukleniyor; }, 5000));
        QCOMPARE(izleme.durum().deger->beyannameler.size(), once - 1);
        // The carry-overs follow the counter too; the payment accounts are read again only when
        // watched anew.
        QCOMPARE(mhVergiDevirProvider(*d.oturum).yuklemeSayisi(0), 2);
        QCOMPARE(mhOdemeHesaplariProvider(*d.oturum).yuklemeSayisi(0), 1);
        QVERIFY(!hesaplar.durum().deger->isEmpty());
    }

    // Written, then the connection dropped: the same upload under the same id makes one
    // declaration; another body under that id is refused.
    void dusenYuklemeTekKayit() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kSahip));
        MuhasebeIstemci &c = muhasebeIstemciProvider(*d.oturum);
        QTemporaryDir klasor;
        const QString yol = dosyaYaz(klasor, QStringLiteral("a.pdf"), "%PDF-1.4 deneme beyanname");
        const MhYukleme y = yukleme(yol, QStringLiteral("Muhtasar — düşen yanıt"));
        // The id is made once and held outside the call. A retry has to carry this same id, as a
        // fresh one would make it a new upload.
        const QString kimlik = mhIstekKimligi();
        // The server carries out the next matching request and then drops the connection. With
        // "kalan" at 1 the switch is used up by the first upload, so the repeat gets its answer.
        anahtar(d, Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/muhasebe/beyannameler"}, {"kalan", 1}});
        const auto h = istisna<RpHata>(bekle(hatasi(c.yukle(y, kimlik))));
        // belirsiz() marks an unknown outcome, not a refusal: here the declaration has in fact
        // been written, although the call failed.
        QVERIFY(h && h->belirsiz());
        QCOMPARE(
            h->message(),
            QStringLiteral("Sunucudan yanıt alınamadı; işlemin kaydedilip kaydedilmediğini kontrol edin."));
        QVERIFY(!bekle(hatasi(c.yukle(y, kimlik))));
        MhYukleme baska = y;
        // Same id, but the amount goes from 4321.5 to 99. The server must answer 409 and neither
        // replay the first result nor store the change.
        baska.tutar = 99;
        const auto cakisma = istisna<RpHata>(bekle(hatasi(c.yukle(baska, kimlik))));
        QVERIFY(cakisma);
        QCOMPARE(cakisma->kod(), std::optional<int>(409));
        QCOMPARE(baslikliSayisi(bekle(c.beyannameler(false)), y.baslik), 1);
    }

    // The upload's checks: a document type and the 10 MiB limit, as field errors.
    void yuklemeDenetimi_data() {
        QTest::addColumn<QByteArray>("bayt");
        QTest::addColumn<QString>("mesaj");
        // The text is written to a file called b.pdf and sent under a .pdf name, so only the
        // content can give it away.
        QTest::newRow("metin") << QByteArray("merhaba")
                               << QStringLiteral("Yalnızca PDF, PNG ya da JPEG dosyası yüklenebilir.");
        // The 8-byte PDF signature plus 10 × 1024 × 1024 = 10485760 bytes makes 10485768, just 8
        // over the limit. The signature gets the file past the type check, leaving size as the
        // only error.
        QTest::newRow("büyük") << (QByteArray("%PDF-1.4") + QByteArray(10 * 1024 * 1024, 'a'))
                               << QStringLiteral("Dosya en çok 10 MB olabilir.");
    }
    void yuklemeDenetimi() {
        QFETCH(QByteArray, bayt);
        QFETCH(QString, mesaj);
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kSahip));
        QTemporaryDir klasor;
        const QString yol = dosyaYaz(klasor, QStringLiteral("b.pdf"), bayt);
        const auto h = istisna<RpHata>(bekle(hatasi(
            muhasebeIstemciProvider(*d.oturum).yukle(yukleme(yol, QStringLiteral("X")), mhIstekKimligi()))));
        QVERIFY(h);
        QCOMPARE(h->kod(), std::optional<int>(422));
        QCOMPARE(h->hatalar(), (QList<std::pair<QString, QString>>{{QStringLiteral("dosya"), mesaj}}));
    }

    // A payment booked to a till whose reply was lost, sent again under its id: one outflow.
    void dusenOdemeTekCikis() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kSahip));
        const DemoSaati saat;
        MuhasebeIstemci &c = muhasebeIstemciProvider(*d.oturum);
        const MhBeyannameListesi l = bekle(c.beyannameler(false));
        // The amount must be present because it is dereferenced for the payment below. The
        // iterator points into l, so l has to stay unchanged to the end; the later state is read
        // into a separate list.
        const auto acik = std::find_if(l.beyannameler.begin(), l.beyannameler.end(),
                                       [](const MhBeyanname &b) { return b.acik() && b.tutar; });
        QVERIFY(acik != l.beyannameler.end());
        const qint64 hesap = l.hesaplar->front().id;
        // The account may already have tax outflows, so the test compares against this starting
        // count and not against 1.
        const qint64 once = vergiCikislari(d, hesap);
        QVERIFY(once >= 0);
        const MhOdeme odeme{.belgeNo = QStringLiteral("DKT-1"),
                            .hesapId = hesap,
                            .odemeTarihi = demo::demoBugun(),
                            .tutar = *acik->tutar};
        const QString kimlik = mhIstekKimligi();
        anahtar(d, Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/muhasebe/beyannameler"}, {"kalan", 1}});
        const auto h = istisna<RpHata>(bekle(hatasi(c.odendi(acik->id, odeme, kimlik))));
        QVERIFY(h && h->belirsiz());
        const YakalananHata tekrar = bekle(hatasi(c.odendi(acik->id, odeme, kimlik)));
        QVERIFY2(!tekrar, qPrintable(rpHataMetni(tekrar.ptr)));
        // The first attempt booked the outflow before its reply was lost. If the repeat had booked
        // again, this would be once + 2.
        QCOMPARE(vergiCikislari(d, hesap), once + 1);
        // Paid already: a new attempt under a new id says nothing changed and writes nothing.
        const MhIslemSonucu yine = bekle(c.odendi(acik->id, odeme, mhIstekKimligi()));
        QVERIFY(yine.degismedi);
        QCOMPARE(vergiCikislari(d, hesap), once + 1);
        const MhBeyannameListesi sonra = bekle(c.beyannameler(false));
        for (const MhBeyanname &b : sonra.beyannameler)
            if (b.id == acik->id) {
                QCOMPARE(b.durum, QStringLiteral("odendi"));
                QVERIFY(b.finansHareketId > 0);
                QVERIFY(!b.odemeHesapAdi.isEmpty());
            }
    }

    // Saving an active record of the same kind, type and period passivates the old one.
    void devirPasifler() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kSahip));
        MuhasebeIstemci &c = muhasebeIstemciProvider(*d.oturum);
        // January of last year already has one active record in the demo data, which is what makes
        // pasiflenen come out as 1 below.
        const int yil = demo::demoBugun().year() - 1;
        const Json govde{{"vergi", "kdv"}, {"tip", "devreden_kdv"}, {"yil", yil},
                         {"ay", 1},        {"tutar", 15000.0},      {"aciklama", "Yeniden hesaplandı"},
                         {"aktif", true}};
        // No record id is passed, so this creates a record and does not edit one; s.id is the new
        // record's.
        const MhIslemSonucu s = bekle(c.vergiDevirKaydet(govde, std::nullopt, mhIstekKimligi()));
        QVERIFY(s.id > 0);
        QCOMPARE(s.pasiflenen, 1);
        // Without the passivation both the old and the new record would match, giving 2.
        int aktif = 0;
        for (const MhVergiDevir &v : bekle(c.vergiDevirleri()).devirler)
            if (v.vergi == u"kdv" && v.tip == u"devreden_kdv" && v.yil == yil && v.ay == 1 && v.aktif)
                ++aktif;
        QCOMPARE(aktif, 1);
        const MhIslemSonucu p = bekle(c.vergiDevirPasifle(s.id, mhIstekKimligi()));
        QCOMPARE(p.mesaj, QStringLiteral("Kayıt pasifleştirildi."));
    }

    // The accountant reads and writes declarations but not the carry-overs; the report reader
    // may not read accounting at all. Each refusal is remembered for the session.
    void yetkiler() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kMuhasebeci));
        MuhasebeIstemci &c = muhasebeIstemciProvider(*d.oturum);
        QVERIFY(!bekle(c.beyannameler(false)).beyannameler.isEmpty());
        const Json govde{{"vergi", "kdv"}, {"tip", "kdv_borcu"}, {"yil", 2025},  {"ay", nullptr},
                         {"tutar", 10.0},  {"aciklama", ""},     {"aktif", true}};
        const auto h =
            istisna<RpHata>(bekle(hatasi(c.vergiDevirKaydet(govde, std::nullopt, mhIstekKimligi()))));
        QVERIFY(h);
        QCOMPARE(h->kod(), std::optional<int>(403));
        QVERIFY(h->yetkiReddi());
        QVERIFY(yetkiReddiProvider(*d.oturum).reddedildi(QStringLiteral("accounting.tax_settings")));
        // The refused write alone closes this right. The next check makes sure the refusal does
        // not spill over to the right to edit declarations.
        QVERIFY(!rpYetki(*d.oturum).vergiAyari);
        QVERIFY(rpYetki(*d.oturum).muhasebeDuzenle);

        // A second session is needed because refusals are remembered per session: those of the
        // accountant must not colour the report reader's result.
        DemoOturumu okuyucu(DemoOturumu::ogleAyarlari());
        QVERIFY(okuyucu.kur(kRaporOkuyucu));
        const auto r =
            istisna<RpHata>(bekle(hatasi(muhasebeIstemciProvider(*okuyucu.oturum).beyannameler(false))));
        QVERIFY(r && r->yetkiReddi());
        QVERIFY(!rpYetki(*okuyucu.oturum).muhasebeGor);
    }

    // The flag is set on a copy of the settings before the server is built, so even the first
    // request meets a server without the accounting endpoints. The client must recognise this as
    // ucYok() and show its own message for it.
    void eskiSunucu() {
        demo::DemoSunucuAyarlari a = DemoOturumu::ogleAyarlari();
        a.muhasebeEskiSunucu = true;
        DemoOturumu d(a);
        QVERIFY(d.kur(kSahip));
        const auto h = istisna<RpHata>(bekle(hatasi(muhasebeIstemciProvider(*d.oturum).beyannameler(false))));
        QVERIFY(h && h->ucYok());
        QCOMPARE(h->message(), QStringLiteral("Bu özellik sunucuda henüz etkin değil."));
    }
    // The switch turned on while the stand-in runs.
    void eskiSunucuAnahtari() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kSahip));
        MuhasebeIstemci &c = muhasebeIstemciProvider(*d.oturum);
        // The same call has to succeed first, so that the later failure can be put down to the
        // switch.
        QVERIFY(!bekle(hatasi(c.vergiDevirleri())));
        QNetworkAccessManager ag;
        // The path begins with a slash, so resolved() replaces any path in the server's address
        // and keeps its host and port.
        QNetworkRequest istek(d.sunucu.adres().resolved(QUrl(QStringLiteral("/_demo/muhasebe"))));
        istek.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        // Declared after the network manager, the reply is destroyed before it.
        std::unique_ptr<QNetworkReply> cevap(ag.post(istek, QByteArrayLiteral(R"({"eski_sunucu":true})")));
        // isFinished() is also true for a failed request. Whether the switch took effect is shown
        // by the ucYok() check that follows.
        QVERIFY(QTest::qWaitFor([&] { return cevap->isFinished(); }, 5000));
        const auto h = istisna<RpHata>(bekle(hatasi(c.vergiDevirleri())));
        QVERIFY(h && h->ucYok());
    }
};

} // namespace tst_muhasebe_demo

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_muhasebe_demo::TstMuhasebeDemo)
#include "tst_muhasebe_demo.moc"

// The packing client against the stand-in: an order found by its label, packed and finished once,
// a video uploaded at the server's offsets, and the stand-in's refusals.
#include "app/ekranlar/paketleme/paketleme_istemci.h"
#include "app/ekranlar/paketleme/pk_hata.h"
#include "app/ekranlar/paketleme/video_aktarici.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/yakalanan_hata.h"

#include "tests/destek/meta_tipleri.h"

#include <QCryptographicHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_paketleme_demo {

namespace {

Json demoVideolar(DemoOturumu &d) {
    HttpIstek istek{.yol = d.sunucu.adres().toString() + QStringLiteral("/_demo/paketleme/videolar")};
    const HttpYanit y = bekle(d.auth->client->gonder(std::move(istek)));
    return y.govde["data"]["videolar"];
}

void demoAyari(DemoOturumu &d, Json govde) {
    HttpIstek istek{.yontem = "POST",
                    .yol = d.sunucu.adres().toString() + QStringLiteral("/_demo/paketleme"),
                    .govde = std::move(govde)};
    const HttpYanit y = bekle(d.auth->client->gonder(std::move(istek)));
    QCOMPARE(y.durum, 200);
}

// A durum of 0 means that no answer came within the waiting time, which no HTTP status can be
// confused with.
struct Akis {
    int durum = 0;
    QByteArray govde;
    QByteArray aralik;
};

// Fetches with a network manager of its own, outside the session's client. The server therefore
// sees no credentials except the headers passed in, which is what lets videoOynatma test each
// address by itself.
Akis akisAl(const QUrl &adres, const QByteArray &aralik, const VideoAdresi::Basliklar &basliklar = {}) {
    QNetworkAccessManager ag;
    QNetworkRequest istek(adres);
    if (!aralik.isEmpty())
        istek.setRawHeader("Range", aralik);
    for (const auto &[ad, deger] : basliklar)
        istek.setRawHeader(ad, deger);
    QNetworkReply *y = ag.get(istek);
    QSignalSpy bitti(y, &QNetworkReply::finished);
    // After 5 seconds the empty result goes back, and the pending reply is destroyed with its
    // manager, which is its parent.
    if (!y->isFinished() && !bitti.wait(5000))
        return {};
    Akis a{y->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), y->readAll(),
           y->rawHeader("Content-Range")};
    delete y;
    return a;
}

} // namespace

// Each test sets up a DemoOturumu of its own, so records, videos and settings left by one do not
// reach the next. Client calls return tasks: bekle waits for the value, while hatasi turns a
// thrown error into a value that can be examined.
class TstPaketlemeDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void paketleVeBitir() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur());
        PaketlemeIstemci istemci(*d.auth->client);
        const PaketlemeOzet ozet = bekle(istemci.ozet());
        QVERIFY(ozet.ayarlar.urunDogrulama);
        // 1.5 MiB, the chunk size the server hands to the client.
        QCOMPARE(ozet.sinirlar.parcaBayt, qint64(1572864));

        // An unknown label is a normal answer with an empty order, not an error.
        QVERIFY(!bekle(istemci.siparisBul(QStringLiteral("YOK-1"))).siparis);
        // The label in lower case, its digits alone and the order number all lead to the same
        // order.
        for (const QString kod : {"tye7330012458821", "7330012458821", "TY10458821"}) {
            const SiparisBulSonucu s = bekle(istemci.siparisBul(kod));
            QVERIFY2(s.siparis, qPrintable(kod));
            QCOMPARE(s.siparis->alici, QStringLiteral("Ayşe Yılmaz"));
        }
        const PaketlemeSiparis siparis =
            *bekle(istemci.siparisBul(QStringLiteral("TYE7330012458821"))).siparis;
        // Needed pieces are keyed by barcode; this one has to be scanned twice.
        QCOMPARE(siparis.gerekliAnahtarlar().value(QStringLiteral("8690001000011")), qint64(2));
        const BaslatSonucu b = bekle(istemci.baslat(siparis, QStringLiteral("TYE7330012458821"), false));
        QVERIFY(b.kayitId > 0);
        QVERIFY(!b.devam);
        UrunOkutSonucu u =
            bekle(istemci.urunOkut(b.kayitId, QStringLiteral("8690001000011"), siparis.kalemler));
        QVERIFY(u.dogru);
        QCOMPARE(u.okutulan, qint64(1));
        // A barcode foreign to the order comes back as a result with dogru false and a message to
        // show; nothing is thrown.
        u = bekle(istemci.urunOkut(b.kayitId, QStringLiteral("0000"), siparis.kalemler));
        QVERIFY(!u.dogru);
        QCOMPARE(u.mesaj, QStringLiteral("Bu ürün siparişte yok."));
        // Opened again before the finish: the same record, with what was counted.
        const BaslatSonucu devam = bekle(istemci.baslat(siparis, QStringLiteral("TYE7330012458821"), false));
        QCOMPARE(devam.kayitId, b.kayitId);
        QVERIFY(devam.devam);
        // One correct scan and one wrong one were sent before the reopening, and the count for the
        // right product is 1.
        QCOMPARE(devam.sayac.value(QStringLiteral("8690001000011")), qint64(1));
        const BitirSonucu bitti = bekle(istemci.bitir(b.kayitId));
        QCOMPARE(bitti.islemeAl.durum, QStringLiteral("tamam"));
        // Starting a finished order opens no second record; zatenTamam reports that it is done
        // already.
        QVERIFY(bekle(istemci.baslat(siparis, QStringLiteral("TYE7330012458821"), false)).zatenTamam);
        QVERIFY(bekle(istemci.siparisBul(QStringLiteral("TY10458821"))).siparis->onceki->tamamlandi());

        const PkKayitSayfasi sayfa = bekle(istemci.kayitlar(PkKayitSorgusu{}));
        // Three calls to baslat for the same order have left a single record.
        QCOMPARE(sayfa.toplam, qint64(1));
        QCOMPARE(sayfa.kayitlar.value(0).durum, QStringLiteral("tamamlandi"));
        QCOMPARE(bekle(istemci.kayit(b.kayitId)).siparis_no, QStringLiteral("TY10458821"));
        // 750 was asked for and 500 is in force, so a caller has to take the quota from the answer
        // and not from what it sent.
        QCOMPARE(bekle(istemci.ayarKaydet({.kotaGb = 750})).kotaGb, qint64(500));
    }

    // Rights fail closed: a packer without the settings and video rights packs but changes no
    // settings and protects no video; a user without any packing right gets no summary.
    void yetkiler_data() {
        // The four result columns hold the expected error code of each call; an empty optional
        // means that the call succeeds.
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<std::optional<int>>("ozet");
        QTest::addColumn<std::optional<int>>("bul");
        QTest::addColumn<std::optional<int>>("ayar");
        QTest::addColumn<std::optional<int>>("koru");
        const std::optional<int> acik, ret = 403;
        // The owner has the right to protect videos, so the call gets as far as looking for the
        // video. Number 999999 does not exist, hence 404 where the other users are stopped with
        // 403.
        QTest::newRow("sahip") << qint64(1) << acik << acik << acik << std::optional<int>(404);
        QTest::newRow("paketçi") << qint64(55) << acik << acik << ret << ret;
        QTest::newRow("paketleme izni yok") << qint64(36) << ret << ret << ret << ret;
    }
    void yetkiler() {
        QFETCH(qint64, kullanici);
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kullanici));
        PaketlemeIstemci istemci(*d.auth->client);
        // Reduces a task to its error code: empty when nothing was thrown, the code of a
        // PaketlemeHata, or -1 for an error of another type. No row expects -1, so a foreign error
        // can pass neither as success nor as a refusal.
        const auto durum = [](auto gorev) -> std::optional<int> {
            const YakalananHata h = bekle(hatasi(std::move(gorev)));
            if (!h)
                return std::nullopt;
            const std::optional<PaketlemeHata> pk = istisna<PaketlemeHata>(h);
            return pk ? pk->kod() : std::optional<int>(-1);
        };
        QTEST(durum(istemci.ozet()), "ozet");
        QTEST(durum(istemci.siparisBul(QStringLiteral("TYE7330012458821"))), "bul");
        QTEST(durum(istemci.ayarKaydet({.kotaGb = 40})), "ayar");
        QTEST(durum(istemci.videoKoru(999999, true)), "koru");
        // The rights taken from the packer's summary must come out as packing and nothing else, in
        // line with the 403s in its row.
        if (kullanici == 55) {
            const PaketlemeOzet o = bekle(istemci.ozet());
            QCOMPARE(PaketlemeYetki().ozetle(o), (PaketlemeYetki{.paketle = true}));
        }
    }

    // The demo archive's videos: a part's signed address plays without the session (its range
    // answered 206), a changed signature does not; an older recording plays only as the direct
    // stream with the session and the desktop header, through the player's relay.
    void videoOynatma() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur());
        PaketlemeIstemci istemci(d.auth->kapsayici);
        PkKayitSorgusu sorgu;
        sorgu = sorgu.copyWith(1, {.ara = QStringLiteral("ARSIV")});
        const PkKayitSayfasi sayfa = bekle(istemci.kayitlar(sorgu));
        QCOMPARE(sayfa.toplam, qint64(3));
        QCOMPARE(bekle(istemci.kayitlar(PkKayitSorgusu{})).toplam, qint64(0)); // yesterday's, not today's

        const PaketlemeKaydi iki = bekle(istemci.kayit(901));
        QCOMPARE(iki.videolar.size(), 2);
        QVERIFY(iki.videolar[0].izlenebilir() && iki.videolar[0].boyut > 1000);
        const VideoAdresi imzali = bekle(istemci.videoKaynagi(901, iki.videolar[0].id));
        QVERIFY(imzali.basliksiz());
        QCOMPARE(imzali.gecerlilikSn, qint64(600));
        // Both ends of a range are included, so 0-99 asks for 100 bytes. The part after the slash
        // in Content-Range is the full size and must match the one in the record.
        const Akis bas = akisAl(imzali.url, "bytes=0-99");
        QCOMPARE(bas.durum, 206);
        QCOMPARE(bas.aralik, "bytes 0-99/" + QByteArray::number(iki.videolar[0].boyut));
        // An MP4 file begins with a 4-byte box size followed by "ftyp", so this shows that the
        // body is the video itself.
        QCOMPARE(bas.govde.mid(4, 4), QByteArrayLiteral("ftyp"));
        QString bozuk = imzali.url.toString();
        // Four digits of the signature change while its length and the rest of the address stay,
        // so the 403 comes from the signature check.
        bozuk.replace(QRegularExpression(QStringLiteral("imza=[0-9a-f]{4}")), QStringLiteral("imza=0000"));
        QCOMPARE(akisAl(QUrl(bozuk), {}).durum, 403);

        const PaketlemeKaydi eski = bekle(istemci.kayit(903));
        QCOMPARE(eski.videolar.size(), 1);
        QVERIFY(eski.videolar[0].webDonemi);
        // The older recording is asked for with video number 0, and its address names the record
        // instead: kayit_id=903.
        const VideoAdresi dogrudan = bekle(istemci.videoKaynagi(903, 0));
        QCOMPARE(dogrudan.url.query(), QStringLiteral("kayit_id=903"));
        // Without headers the stream answers 401. With the second header alone it answers 400, so
        // the server wants both.
        QCOMPARE(akisAl(dogrudan.url, "bytes=0-").durum, 401);
        QCOMPARE(akisAl(dogrudan.url, "bytes=0-", {dogrudan.basliklar.value(1)}).durum, 400);
        // The relay holds the two headers and adds them on the way to the server. The request to
        // its local address carries none, as from a player that cannot set them, and aktarici has
        // to live until the stream has been read.
        VideoAktarici aktarici(dogrudan.url, dogrudan.basliklar, istemci.apiTaban());
        const Akis tum = akisAl(aktarici.yerelAdres(), "bytes=0-");
        QCOMPARE(tum.durum, 206);
        QCOMPARE(tum.govde.size(), eski.videolar[0].boyut);

        // A packer without the video right gets neither an address nor the stream.
        QVERIFY(d.girisYap(55));
        PaketlemeIstemci paketci(d.auth->kapsayici);
        const YakalananHata h = bekle(hatasi(paketci.videoUrl(iki.videolar[0].id)));
        // The fallback error has no 403 in it, so if nothing of this type was thrown the
        // comparison fails instead of reading an empty optional.
        QCOMPARE(istisna<PaketlemeHata>(h).value_or(PaketlemeHata(QString(), ApiErrorKind::unknown)).kod(),
                 std::optional<int>(403));
        // For the older recording the client hands out the address without an error; the refusal
        // comes from the server when the stream is opened, even with both headers.
        const VideoAdresi paketciAkisi = bekle(paketci.videoKaynagi(903, 0));
        QCOMPARE(akisAl(paketciAkisi.url, {}, paketciAkisi.basliklar).durum, 403);
    }

    // The orders to pack: neither cancelled nor returning nor finished, the half-packed one marked,
    // the repeat customer with its earlier orders; a finished order leaves the list.
    void paketleneceklerVeGecmis() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur());
        PaketlemeIstemci istemci(*d.auth->client);
        // Returns a copy, not a pointer into the list, because one call below passes a temporary
        // list that is gone after the statement.
        const auto oge = [](const PaketlenecekListesi &l, const QString &no) -> std::optional<Paketlenecek> {
            for (const Paketlenecek &p : l.ogeler)
                if (p.siparisNo == no)
                    return p;
            return std::nullopt;
        };
        PaketlenecekListesi liste = bekle(istemci.paketlenecekler());
        QCOMPARE(liste.toplam, qint64(liste.ogeler.size()));
        // The order that iptalVeIade finds as cancelled; it can still be looked up by number but
        // is not offered for packing.
        QVERIFY(!oge(liste, QStringLiteral("N11-208834")));
        QVERIFY(!oge(liste, QStringLiteral("TY10461190")));
        QVERIFY(oge(liste, QStringLiteral("HB4417720031"))->yarim());
        QVERIFY(oge(liste, QStringLiteral("WEB-5530"))->yurtDisi);
        const Paketlenecek tekrar = *oge(liste, QStringLiteral("TY10458821"));
        QCOMPARE(tekrar.tekrarSayisi, qint64(2));
        // Two lines but three pieces, since one of the products is needed twice.
        QCOMPARE(tekrar.kalemSayisi, qint64(2));
        QCOMPARE(tekrar.adetToplam, qint64(3));
        QCOMPARE(tekrar.kanalAdi, QStringLiteral("Trendyol"));

        const MusteriGecmisi g =
            bekle(istemci.musteriGecmisi(QStringLiteral("trendyol"), QStringLiteral("TY10458821")));
        QVERIFY(g.acik);
        // The same 2 that the list showed as tekrarSayisi. The cancelled order checked below is
        // one of the two, so cancelled orders count in the history.
        QCOMPARE(g.toplam, qint64(2));
        QCOMPARE(g.alici, QStringLiteral("Ayşe Yılmaz"));
        QVERIFY(g.siparisler.value(1).iptal);
        QCOMPARE(g.siparisler.value(1).kalemler.value(1).adet, qint64(2));
        // A customer without earlier orders gets a total of 0, not an error.
        QCOMPARE(bekle(istemci.musteriGecmisi(QStringLiteral("web"), QStringLiteral("WEB-5530"))).toplam,
                 qint64(0));

        const PaketlemeSiparis siparis = *bekle(istemci.siparisBul(QStringLiteral("TY10458821"))).siparis;
        const BaslatSonucu b = bekle(istemci.baslat(siparis, QStringLiteral("TY10458821"), false));
        // A started order stays in the list and is marked "devam"; finishing it is what takes it
        // out.
        QCOMPARE(oge(bekle(istemci.paketlenecekler()), QStringLiteral("TY10458821"))->paketleme,
                 QStringLiteral("devam"));
        // The result is not used, but the wait is needed: the list must be loaded after the server
        // has closed the record.
        bekle(istemci.bitir(b.kayitId));
        liste = bekle(istemci.paketlenecekler());
        QVERIFY(!oge(liste, QStringLiteral("TY10458821")));

        DemoOturumu izinsiz(DemoOturumu::ogleAyarlari());
        QVERIFY(izinsiz.kur(36));
        PaketlemeIstemci reddedilen(*izinsiz.auth->client);
        const std::optional<PaketlemeHata> h =
            istisna<PaketlemeHata>(bekle(hatasi(reddedilen.paketlenecekler())));
        QVERIFY(h);
        QCOMPARE(h->kod(), std::optional<int>(403));
    }

    // Cancelled and returned orders are found like others and carry a flag, so it is up to the
    // caller to look at durum before packing.
    void iptalVeIade() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur());
        PaketlemeIstemci istemci(*d.auth->client);
        QVERIFY(bekle(istemci.siparisBul(QStringLiteral("N11-208834"))).siparis->durum.iptal);
        QVERIFY(bekle(istemci.siparisBul(QStringLiteral("TYAR6119044"))).siparis->durum.iade);
        QVERIFY(bekle(istemci.siparisBul(QStringLiteral("HJ4417799107TR"))).siparis->hediyePaketi);
        const PaketlemeSiparis yurtDisi = *bekle(istemci.siparisBul(QStringLiteral("DHL9930415577"))).siparis;
        QVERIFY(yurtDisi.yurtDisi);
        QCOMPARE(yurtDisi.yurtDisiUlke, QStringLiteral("Almanya"));
        // This order comes with an earlier packing record although the test itself has packed
        // nothing.
        QVERIFY(bekle(istemci.siparisBul(QStringLiteral("WEB-5521"))).siparis->onceki);
    }

    // Runs an upload through its states: started, cut off, reopened, refused at a wrong offset,
    // finished too early and completed. The reference chosen by the client ties these calls to one
    // video; the server's offset decides where the next chunk goes.
    void videoYukle() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur());
        PaketlemeIstemci istemci(*d.auth->client);
        const PaketlemeSiparis siparis = *bekle(istemci.siparisBul(QStringLiteral("HJ4417720031TR"))).siparis;
        const qint64 kayit = bekle(istemci.baslat(siparis, QStringLiteral("HJ4417720031TR"), false)).kayitId;
        const QString ref = QStringLiteral("pk_1_%1_20261227_120000_1_abcdef").arg(kayit);
        const VideoBaslatSonucu v =
            bekle(istemci.videoBaslat(kayit, QStringLiteral("1280x720"), ref, QStringLiteral("Kamera")));
        QVERIFY(!v.tekrar);
        // The pattern repeats every 251 bytes, which does not divide the chunk length of 262144. A
        // chunk stored at the wrong place therefore changes the content and with it the checksum.
        QByteArray dosya(600000, '\0');
        for (int i = 0; i < dosya.size(); ++i)
            dosya[i] = char(i * 7 % 251);
        QCOMPARE(bekle(istemci.videoParca(v.videoId, 0, dosya.left(262144))).yeniBoyut, qint64(262144));
        // The reopening under the same reference finds the video and where it stands.
        const VideoBaslatSonucu tekrar = bekle(istemci.videoBaslat(kayit, {}, ref, {}));
        QVERIFY(tekrar.tekrar);
        QCOMPARE(tekrar.videoId, v.videoId);
        QCOMPARE(tekrar.offset, qint64(262144));
        // A chunk sent again at an offset already written is refused with the offset expected.
        const ParcaSonucu kayma = bekle(istemci.videoParca(v.videoId, 0, dosya.left(262144)));
        QCOMPARE(kayma.durum, ParcaDurumu::kayma);
        QCOMPARE(kayma.beklenenOffset, qint64(262144));
        // The client announces 600000 bytes while the server holds 262144. The answer is "eksik"
        // and the video stays open, so the missing 337856 bytes can still be sent.
        QCOMPARE(bekle(istemci.videoBitir(v.videoId, {}, {}, 4, dosya.size())).durum,
                 QStringLiteral("eksik"));
        QCOMPARE(bekle(istemci.videoParca(v.videoId, 262144, dosya.mid(262144))).yeniBoyut,
                 qint64(dosya.size()));
        const QString sha =
            QString::fromLatin1(QCryptographicHash::hash(dosya, QCryptographicHash::Sha256).toHex());
        QVERIFY(bekle(istemci.videoBitir(v.videoId, {}, sha, 4, dosya.size())).tamam());
        // Finishing again gives the same answer, so a client that lost the first reply can simply
        // repeat the call.
        QVERIFY(bekle(istemci.videoBitir(v.videoId, {}, sha, 4, dosya.size())).tamam());
        const Json videolar = demoVideolar(d);
        // Two starts under one reference and three calls to finish have left one video on the
        // server.
        QCOMPARE(videolar.size(), size_t(1));
        QCOMPARE(videolar[0]["sha256"], Json(sha.toStdString()));
        QCOMPARE(videolar[0]["durum"], Json("tamam"));

        // A checksum that does not match marks the video faulty.
        const QString ref2 = ref + QStringLiteral("_r1beef");
        const VideoBaslatSonucu v2 = bekle(istemci.videoBaslat(kayit, {}, ref2, {}));
        bekle(istemci.videoParca(v2.videoId, 0, dosya.left(1000)));
        // The size of 1000 is right, but the checksum is that of the whole 600000 bytes, so the
        // checksum alone causes the fault.
        QCOMPARE(bekle(istemci.videoBitir(v2.videoId, {}, sha, 1, 1000)).durum, QStringLiteral("hata"));
        // The fault stays with the reference: starting again under it reports "hata" and not a
        // fresh upload. Another try needs a new reference, as the next start uses.
        QCOMPARE(bekle(istemci.videoBaslat(kayit, {}, ref2, {})).durum, QStringLiteral("hata"));

        // The fault is set for one request and for the chunk path, so the start in between goes
        // through and does not use it up.
        demoAyari(d, Json{{"hata", "kota"}, {"kalan", 1}, {"yol", "video-parca"}});
        const VideoBaslatSonucu v3 =
            bekle(istemci.videoBaslat(kayit, {}, ref + QStringLiteral("_r2beef"), {}));
        // A full quota comes back as a state of the chunk result, like a wrong offset, and is not
        // thrown.
        QCOMPARE(bekle(istemci.videoParca(v3.videoId, 0, dosya.left(10))).durum, ParcaDurumu::kota);
        // No path is given this time, so the very next request has to be the one under test.
        // Unlike the quota, this failure arrives as a thrown PaketlemeHata.
        demoAyari(d, Json{{"hata", "tablo_yok"}, {"kalan", 1}});
        const std::optional<PaketlemeHata> h =
            istisna<PaketlemeHata>(bekle(hatasi(istemci.videoBaslat(kayit, {}, ref, {}))));
        QVERIFY(h);
        QVERIFY(h->tabloYok());
    }
};

} // namespace tst_paketleme_demo

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_paketleme_demo::TstPaketlemeDemo)
#include "tst_paketleme_demo.moc"

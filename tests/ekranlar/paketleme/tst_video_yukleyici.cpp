// The upload queue against the scripted server with a hand clock: what each answer makes of the
// item (state, text, next attempt, chunk size, pause), the back-off, the queue file's loading
// (planted paths and links included) and the recording's events.
#include "app/ekranlar/paketleme/paketleme_istemci.h"
#include "app/ekranlar/paketleme/pk_klasor.h"
#include "app/ekranlar/paketleme/video_yukleyici.h"
#include "app/tarvix_shared/core/json.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

// Needed so that lists of scripted answers can pass through QTest's data columns, which store
// values as QVariant. The macro specializes a Qt template, so it has to stay at global scope,
// outside the test's namespace.
Q_DECLARE_METATYPE(QList<tarvix::test::Yanit>)

namespace tst_video_yukleyici {

namespace {

const QString kApi = QStringLiteral("/api/mobile/paketleme/");
// Start of the hand clock. Expected waits are counted from this moment, so a test that never moves
// the clock can compare exact seconds.
const QDateTime kAn(QDate(2026, 12, 27), QTime(12, 0));

Yanit zarf(const Json &veri) {
    return Yanit::zarf(200, true, QString(), veri);
}

// The message is a fixed text. A row that expects "Sunucunun sözü" therefore shows that the
// server's own words reached the item, and a row that expects another text shows that the client
// chose its own.
Yanit hata(int durum, const char *kod, const Json &ek = Json::object()) {
    Json veri = ek;
    // An empty code leaves the key out, so the client sees a bare status: hata(403, "") and
    // hata(403, "kamera_kapali") take different paths.
    if (*kod)
        veri["kod"] = kod;
    return Yanit::zarf(durum, false, QStringLiteral("Sunucunun sözü"), veri);
}

// Member order matters here. The client is built from auth, auth from the server's address, and
// the uploader comes last so that it is destroyed before the client it refers to. The clock lambda
// holds this object's address, so an Ortam must stay where it was built.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    PaketlemeIstemci istemci{*auth.client};
    QDateTime an = kAn;
    std::unique_ptr<VideoYukleyici> y;

    Ortam() { yeni(); }

    // Builds a fresh uploader over the same folder, with an empty memory. kuyrukDosyasi() calls it
    // a second time to play a restart of the application on the files left behind.
    void yeni() {
        y = std::make_unique<VideoYukleyici>(istemci, varsayilanVideoKlasoru());
        // Reads the member at the time of the call, so assigning to `an` moves the uploader's time
        // without waiting.
        y->saatAyarla([this] { return an; });
        // A fixed digest with the length of a SHA-256 in hex keeps these tests off the real
        // hashing, which dosyaOzetiAkar() covers.
        y->ozetciAyarla([](QString) -> QCoro::Task<QString> { co_return QString(64, u'a'); });
    }

    // A recorded part of that many bytes, waiting for its upload.
    KuyrukOgesi parca(qint64 boyut, qint64 firma = 1) {
        bekle(y->yukle());
        const QString yol = y->yeniDosyaYolu(firma, 77, 1);
        // The recording is announced before its file exists, as with a camera: the item is
        // registered first, the bytes are written next, and kayitBitti() then turns it into a
        // waiting upload.
        const KuyrukOgesi o =
            bekle(y->kayitBasladi(QStringLiteral("Ayşe"), QStringLiteral("1280x720"), yol, firma,
                                  QStringLiteral("Kamera"), 77, 5, QStringLiteral("S1"), 1));
        QFile f(yol);
        if (f.open(QIODevice::WriteOnly))
            f.write(QByteArray(boyut, 'v'));
        // Closing flushes the bytes to disk. Without it kayitBitti() could see a shorter file than
        // the test asked for.
        f.close();
        bekle(y->kayitBitti(o.id, {}, 12, std::nullopt));
        // A copy taken before any upload; tests keep it for the id and the file path after the
        // item itself has left the queue.
        return *bul(o.id);
    }

    // Returns a copy, so the result stays valid when the queue changes. No value means that the
    // item is no longer in the queue.
    std::optional<KuyrukOgesi> bul(const QString &id) const {
        for (const KuyrukOgesi &o : y->ogeler())
            if (o.id == id)
                return o;
        return std::nullopt;
    }

    // An empty list scripts nothing, for rows where the upload should stop before that endpoint. A
    // list of one answer also serves repeated requests, which the rows with several tries depend
    // on.
    void yanitlar(const char *yol, const QList<Yanit> &sira) {
        if (!sira.isEmpty())
            sunucu.yanitla("POST", kApi + QLatin1String(yol), sira);
    }

    // Runs the queue for one company until it goes idle, and returns false if that takes over ten
    // seconds. The hand clock stands still meanwhile, so an item put off by even five seconds is
    // not tried again within the same run.
    bool calistir(qint64 firma = 1) {
        y->firmaAyarla(firma);
        y->tetikle();
        // qWaitFor() tests the condition before it waits, so the uploader has to count as busy by
        // the time tetikle() returns; otherwise the checks would run before the upload.
        return QTest::qWaitFor([this] { return !y->calisiyor(); }, 10000);
    }
};

} // namespace

class TstVideoYukleyici : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Zero and one failure both wait 5 seconds, then the wait doubles: the seventh gives 5 * 64 =
    // 320. The eighth would give 640 and is cut to the ceiling of 600.
    void geriCekilmeSirasi() {
        QList<qint64> sn;
        for (int n = 0; n <= 9; ++n)
            sn << geriCekilme(n).count();
        QCOMPARE(sn, (QList<qint64>{5, 5, 10, 20, 40, 80, 160, 320, 600, 600}));
    }

    void dosyaOzetiAkar() {
        GeciciVeriKlasoru gecici;
        const QString yol = gecici.yol() + QStringLiteral("/parca.mp4");
        // The 17 extra bytes keep the size off any power-of-two block, so the digest is right only
        // if the last short read is counted too.
        QByteArray veri(5 * 1024 * 1024 + 17, Qt::Uninitialized);
        // The pattern repeats after 251 bytes, a prime, so neighbouring power-of-two blocks differ
        // and a block read twice or out of order changes the digest.
        for (qsizetype i = 0; i < veri.size(); ++i)
            veri[i] = char(i * 131 % 251);
        QFile f(yol);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(veri);
        f.close();
        QCOMPARE(bekle(dosyaOzeti(yol)),
                 QString::fromLatin1(QCryptographicHash::hash(veri, QCryptographicHash::Sha256).toHex()));
        // A file that cannot be read gives an empty digest instead of an exception.
        QCOMPARE(bekle(dosyaOzeti(gecici.yol() + QStringLiteral("/yok.mp4"))), QString());
        // The link points at a file that was hashed correctly just above, so the empty result
        // comes from its being a link and not from its content.
        QVERIFY(QFile::link(yol, gecici.yol() + QStringLiteral("/bag.mp4")));
        QCOMPARE(bekle(dosyaOzeti(gecici.yol() + QStringLiteral("/bag.mp4"))), QString());
    }

    // A row holds the answers of the three endpoints in call order (start, chunk, finish) and then
    // what must be left on the item and on the uploader. yanit() plays it.
    void yanit_data() {
        QTest::addColumn<QList<Yanit>>("baslat");
        QTest::addColumn<QList<Yanit>>("parca");
        QTest::addColumn<QList<Yanit>>("bitir");
        QTest::addColumn<qint64>("boyut");
        QTest::addColumn<int>("durum"); // -1: the item left the queue, uploaded
        QTest::addColumn<QString>("sonHata");
        QTest::addColumn<int>("bekleSn"); // -1: no next attempt
        QTest::addColumn<qint64>("parcaBoyutu");
        QTest::addColumn<QString>("duraklatma");
        QTest::addColumn<qint64>("eksik");

        const Yanit acik = zarf({{"video_id", 9}, {"offset", 0}, {"tekrar", false}});
        const Yanit eklendi = zarf(Json::object()); // no size: the chunk's own length counts
        const Yanit tamam = zarf({{"durum", "tamam"}});
        const qint64 P = VideoYukleyici::kParcaBoyutu;
        const QString belirsiz =
            QStringLiteral("Sunucudan yanıt alınamadı; işlemin kaydedilip kaydedilmediğini kontrol edin.");
        // Both constants are -1 but belong to different columns: `yok` means no next attempt,
        // `bitti` means that the item has left the queue.
        const int yok = -1;
        const int bitti = -1;
        const auto k = [](KuyrukDurumu d) {
            return int(d);
        };

        QTest::newRow("yüklendi") << QList<Yanit>{acik} << QList<Yanit>{eklendi} << QList<Yanit>{tamam}
                                  << qint64(600000) << bitti << "" << yok << P << "" << qint64(0);
        QTest::newRow("503") << QList<Yanit>{acik} << QList<Yanit>{hata(503, "")} << QList<Yanit>{}
                             << qint64(1000) << k(KuyrukDurumu::hata) << belirsiz << 5 << P << ""
                             << qint64(0);
        // A dropped connection ends like the 503 above: the server may or may not have stored the
        // chunk, so the item says that the outcome is unknown and tries again in 5 seconds.
        QTest::newRow("yanıt kayboldu")
            << QList<Yanit>{acik} << QList<Yanit>{Yanit::dusur()} << QList<Yanit>{} << qint64(1000)
            << k(KuyrukDurumu::hata) << belirsiz << 5 << P << "" << qint64(0);
        // A refused session is not the item's fault: it goes back to waiting with no next attempt,
        // and the pause is set on the uploader as a whole. The 426 row does the same with another
        // reason.
        QTest::newRow("401") << QList<Yanit>{acik} << QList<Yanit>{hata(401, "")} << QList<Yanit>{}
                             << qint64(1000) << k(KuyrukDurumu::bekliyor) << "Sunucunun sözü" << yok << P
                             << "oturum" << qint64(0);
        QTest::newRow("426") << QList<Yanit>{hata(426, "")} << QList<Yanit>{} << QList<Yanit>{}
                             << qint64(1000) << k(KuyrukDurumu::bekliyor) << "Sunucunun sözü" << yok << P
                             << "guncelleme" << qint64(0);
        // Status 413 has three meanings, told apart by the code: "tavan" is permanent, "kota"
        // below waits 1800 seconds, and "parca_buyuk" makes the chunk smaller, as parcaKuculmesi()
        // shows.
        QTest::newRow("413 tavan") << QList<Yanit>{acik} << QList<Yanit>{hata(413, "tavan")} << QList<Yanit>{}
                                   << qint64(1000) << k(KuyrukDurumu::kalici)
                                   << "Video bölümü boyut sınırına (2 GB) ulaştı; bu parça yüklenemez." << yok
                                   << P << "" << qint64(0);
        QTest::newRow("413 kota")
            << QList<Yanit>{acik} << QList<Yanit>{hata(413, "kota")} << QList<Yanit>{} << qint64(1000)
            << k(KuyrukDurumu::hata)
            << "Firma video kotası dolu ve silinebilecek eski video yok; kota artırılınca ya da "
               "eski videolar silinince yüklenir."
            << 1800 << P << "" << qint64(0);
        // The server may suggest a chunk size, but 100000 is below the smallest allowed and is
        // raised to 262144. The next row's 1000000 lies between the smallest and the default and
        // is taken as it is.
        QTest::newRow("parça ipucu 100000") << QList<Yanit>{zarf({{"video_id", 9}, {"parca_bayt", 100000}})}
                                            << QList<Yanit>{eklendi} << QList<Yanit>{tamam} << qint64(600000)
                                            << bitti << "" << yok << qint64(262144) << "" << qint64(0);
        QTest::newRow("parça ipucu 1000000") << QList<Yanit>{zarf({{"video_id", 9}, {"parca_bayt", 1000000}})}
                                             << QList<Yanit>{eklendi} << QList<Yanit>{tamam} << qint64(600000)
                                             << bitti << "" << yok << qint64(1000000) << "" << qint64(0);
        // The server asks for offset 10 again whatever it is sent. The upload has to give up at
        // some point and back off, or this run would never end.
        QTest::newRow("altı kayma") << QList<Yanit>{acik}
                                    << QList<Yanit>{hata(409, "", {{"beklenen_offset", 10}})}
                                    << QList<Yanit>{} << qint64(1000) << k(KuyrukDurumu::hata)
                                    << "Sunucu devam noktasında anlaşılamadı." << 5 << P << "" << qint64(0);
        QTest::newRow("tablo yok") << QList<Yanit>{hata(500, "tablo_yok")} << QList<Yanit>{} << QList<Yanit>{}
                                   << qint64(1000) << k(KuyrukDurumu::hata)
                                   << "Sunucu video yüklemeyi henüz desteklemiyor." << 1800 << P << ""
                                   << qint64(0);
        // A plain-text 404 without the envelope means that the route itself does not exist, so the
        // item waits half an hour. The same status inside an envelope, in "kayıt yok" below, means
        // that the packing record is missing, which is permanent.
        QTest::newRow("yol yok") << QList<Yanit>{Yanit::ham(404, "yok", {{"Content-Type", "text/plain"}})}
                                 << QList<Yanit>{} << QList<Yanit>{} << qint64(1000) << k(KuyrukDurumu::hata)
                                 << "Sunucu video yüklemeyi henüz desteklemiyor." << 1800 << P << ""
                                 << qint64(0);
        QTest::newRow("kamera kapalı")
            << QList<Yanit>{hata(403, "kamera_kapali")} << QList<Yanit>{} << QList<Yanit>{} << qint64(1000)
            << k(KuyrukDurumu::kalici)
            << "Firma kamera kaydını kapattı; video yüklenemiyor. Açılınca \"Tekrar dene\"." << yok << P << ""
            << qint64(0);
        // Without a code the 403 may pass, so the item waits 1800 seconds. With "kamera_kapali"
        // above it turns permanent and waits for a retry by hand.
        QTest::newRow("403") << QList<Yanit>{hata(403, "")} << QList<Yanit>{} << QList<Yanit>{}
                             << qint64(1000) << k(KuyrukDurumu::hata) << "Sunucunun sözü" << 1800 << P << ""
                             << qint64(0);
        QTest::newRow("bölüm sınırı")
            << QList<Yanit>{hata(422, "bolum_siniri")} << QList<Yanit>{} << QList<Yanit>{} << qint64(1000)
            << k(KuyrukDurumu::kalici) << "Sunucunun sözü" << yok << P << "" << qint64(0);
        QTest::newRow("kayıt yok") << QList<Yanit>{hata(404, "")} << QList<Yanit>{} << QList<Yanit>{}
                                   << qint64(1000) << k(KuyrukDurumu::kalici)
                                   << "Paketleme kaydı sunucuda bulunamadı: Sunucunun sözü" << yok << P << ""
                                   << qint64(0);
        // The start succeeded but the chunk finds no video, so the upload begins again with a new
        // section. The counter in the last column reaches 3 and the item then becomes permanent,
        // with the server's last words.
        QTest::newRow("video yok, yeni bölüm")
            << QList<Yanit>{acik} << QList<Yanit>{hata(404, "")} << QList<Yanit>{} << qint64(1000)
            << k(KuyrukDurumu::kalici) << "Sunucunun sözü" << yok << P << "" << qint64(3);
        // The server claims 5000 bytes of a file that has 1000 here, so there is no point from
        // which to continue.
        QTest::newRow("sunucu büyük")
            << QList<Yanit>{zarf({{"video_id", 9}, {"offset", 5000}, {"tekrar", true}})} << QList<Yanit>{}
            << QList<Yanit>{} << qint64(1000) << k(KuyrukDurumu::kalici)
            << "Sunucudaki video yereldekinden büyük." << yok << P << "" << qint64(0);
        QTest::newRow("video hatalı")
            << QList<Yanit>{zarf({{"video_id", 9}, {"durum", "hata"}})} << QList<Yanit>{} << QList<Yanit>{}
            << qint64(1000) << k(KuyrukDurumu::kalici)
            << "Sunucu bu video bölümünü hatalı saydı; yeni bölümle yükleniyor." << yok << P << ""
            << qint64(3);
        QTest::newRow("sha256 üç kez")
            << QList<Yanit>{acik} << QList<Yanit>{eklendi} << QList<Yanit>{zarf({{"durum", "hata"}})}
            << qint64(1000) << k(KuyrukDurumu::kalici)
            << "Sunucu videoyu doğrulayamadı (sha256); yeni bölümle yeniden yükleniyor." << yok << P << ""
            << qint64(3);
        // The finish call reports 10 bytes where 1000 were sent. This shares the counter of the
        // failed digest above and also stops at three.
        QTest::newRow("eksik üç kez")
            << QList<Yanit>{acik} << QList<Yanit>{eklendi}
            << QList<Yanit>{zarf({{"durum", "eksik"}, {"boyut", 10}})} << qint64(1000)
            << k(KuyrukDurumu::kalici) << "Sunucudaki video eksik (boyut uyuşmuyor)." << yok << P << ""
            << qint64(3);
    }
    // Scripts the server, records a part and runs the queue once. A negative `durum` selects the
    // success branch, where the item and its file must both be gone; otherwise the item must still
    // be there with its file.
    void yanit() {
        QFETCH(QList<Yanit>, baslat);
        QFETCH(QList<Yanit>, parca);
        QFETCH(QList<Yanit>, bitir);
        QFETCH(qint64, boyut);
        QFETCH(int, durum);
        QFETCH(int, bekleSn);
        Ortam o;
        o.yanitlar("video-baslat", baslat);
        o.yanitlar("video-parca", parca);
        o.yanitlar("video-bitir", bitir);
        const KuyrukOgesi ilk = o.parca(boyut);
        QCOMPARE(ilk.durum, KuyrukDurumu::bekliyor);
        QVERIFY(o.calistir());
        const std::optional<KuyrukOgesi> son = o.bul(ilk.id);
        if (durum < 0) {
            QVERIFY(!son);
            QVERIFY(!QFile::exists(ilk.dosya));
            QCOMPARE(o.y->yuklenen(), qint64(1));
        } else {
            QVERIFY(son);
            QCOMPARE(int(son->durum), durum);
            QTEST(son->sonHata, "sonHata");
            // The clock has not moved since the start, so the distance from kAn is the exact
            // back-off. A missing next attempt is mapped to -1 to match the column.
            QCOMPARE(son->sonrakiDeneme ? int(kAn.secsTo(*son->sonrakiDeneme)) : -1, bekleSn);
            QTEST(son->eksikSayisi, "eksik");
            // A file that did not reach the server stays.
            QVERIFY(QFile::exists(ilk.dosya));
        }
        QTEST(o.y->parcaBoyutu(), "parcaBoyutu");
        QTEST(o.y->duraklatma(), "duraklatma");
        // The request id is checked on whatever reached the server, so the failing rows cover it
        // as well.
        for (const AlinanIstek &i : o.sunucu.istekler())
            QVERIFY2(!i.baslik("X-Istek-Kimligi").isEmpty(), qPrintable(i.yol));
    }

    void parcaKuculmesi() {
        Ortam o;
        o.yanitlar("video-baslat", {zarf({{"video_id", 9}})});
        o.yanitlar("video-parca", {hata(413, "parca_buyuk")});
        // Larger than the default chunk, so the first body is a full one and the sizes below show
        // the chunk limit, not the end of the file.
        o.parca(2000000);
        QVERIFY(o.calistir());
        QList<qint64> boylar;
        for (const AlinanIstek &i : o.sunucu.istekler("POST", kApi + QStringLiteral("video-parca")))
            boylar << i.govde.size();
        QCOMPARE(boylar.size(), 4);
        // Each refusal halves the chunk: 1.5 MiB, 768 KiB, 384 KiB, 256 KiB (plus the form's frame).
        QVERIFY(boylar[0] > 1572864 && boylar[0] < 1572864 + 1000);
        QVERIFY(boylar[1] > 786432 && boylar[1] < 786432 + 1000);
        QVERIFY(boylar[2] > 393216 && boylar[2] < 393216 + 1000);
        // Half of 393216 would be 196608, below the smallest chunk, so the size stops at 262144. A
        // refusal at that size leaves nothing to try and the item becomes permanent.
        QVERIFY(boylar[3] > 262144 && boylar[3] < 262144 + 1000);
        const KuyrukOgesi son = o.y->ogeler().value(0);
        QCOMPARE(son.durum, KuyrukDurumu::kalici);
        QCOMPARE(son.sonHata, QStringLiteral("Sunucu en küçük parçayı da kabul etmedi."));
        QCOMPARE(o.y->parcaBoyutu(), VideoYukleyici::kEnKucukParca);
    }

    void yenidenBolumRefi() {
        Ortam o;
        o.yanitlar("video-baslat", {zarf({{"video_id", 9}})});
        o.yanitlar("video-parca", {zarf(Json::object())});
        o.yanitlar("video-bitir", {zarf({{"durum", "hata"}})});
        const KuyrukOgesi ilk = o.parca(100);
        QVERIFY(o.calistir());
        QStringList refler;
        for (const AlinanIstek &i : o.sunucu.istekler("POST", kApi + QStringLiteral("video-baslat")))
            refler << QString::fromStdString(i.json()["istemci_ref"].get<std::string>());
        // One run makes three starts. The third failure brings the counter to its limit, so no
        // fourth section is opened.
        QCOMPARE(refler.size(), 3);
        QCOMPARE(refler[0], ilk.id);
        // A new section needs a reference of its own: the item's id, the number of the retry and
        // four hex digits. The id itself does not change, so the item can still be found by it.
        QVERIFY2(QRegularExpression(QStringLiteral("^") + ilk.id + QStringLiteral("_r1[0-9a-f]{4}$"))
                     .match(refler[1])
                     .hasMatch(),
                 qPrintable(refler[1]));
        QVERIFY2(QRegularExpression(QStringLiteral("^") + ilk.id + QStringLiteral("_r2[0-9a-f]{4}$"))
                     .match(refler[2])
                     .hasMatch(),
                 qPrintable(refler[2]));
    }

    void geriCekilmeVeSifirlanma() {
        Ortam o;
        o.yanitlar("video-baslat", {zarf({{"video_id", 9}, {"tekrar", true}})});
        // Five answers for four attempts: the first three each meet a 503, while the fourth has
        // one chunk accepted and fails on the next.
        o.sunucu.yanitla("POST", kApi + QStringLiteral("video-parca"),
                         QList<Yanit>{hata(503, ""), hata(503, ""), hata(503, ""), zarf({{"boyut", 262144}}),
                                      hata(503, "")});
        // With the smallest chunk, 600000 bytes need three requests, so there is still something
        // left to send after the accepted one.
        o.y->parcaBoyutuAyarla(262144);
        const KuyrukOgesi ilk = o.parca(600000);
        QList<int> bekleme;
        for (int i = 0; i < 4; ++i) {
            QVERIFY(o.calistir());
            const KuyrukOgesi s = *o.bul(ilk.id);
            QCOMPARE(s.durum, KuyrukDurumu::hata);
            bekleme << int(o.an.secsTo(*s.sonrakiDeneme));
            // Moves the clock exactly to the planned moment, which also proves that an item is due
            // at that second and not only after it.
            o.an = *s.sonrakiDeneme;
        }
        // The accepted chunk in the fourth attempt started the series again, and kept its offset.
        QCOMPARE(bekleme, (QList<int>{5, 10, 20, 5}));
        QCOMPARE(o.bul(ilk.id)->gonderilen, qint64(262144));
    }

    void digerFirmaBeklerVeOturumDuraklatir() {
        Ortam o;
        o.yanitlar("video-baslat", {hata(401, "")});
        const KuyrukOgesi baska = o.parca(100, 2);
        // The item belongs to company 2. A run for company 1 must neither send it nor change its
        // state.
        QVERIFY(o.calistir(1));
        QCOMPARE(o.sunucu.istekSayisi(), 0);
        QCOMPARE(o.bul(baska.id)->durum, KuyrukDurumu::bekliyor);
        QVERIFY(o.calistir(2));
        QCOMPARE(o.y->duraklatma(), QStringLiteral("oturum"));
        // A retry by hand does not lift a refused session; the next sign-in does.
        bekle(o.y->tekrarDene());
        QCOMPARE(o.y->duraklatma(), QStringLiteral("oturum"));
        // Clearing the company and setting the same one again counts as a new sign-in, and that
        // lifts the pause.
        o.y->firmaAyarla(std::nullopt);
        o.y->firmaAyarla(2);
        QCOMPARE(o.y->duraklatma(), QString());
    }

    // Killed between the file's deletion and the queue's save: the server says the video is whole.
    void dosyasiGitmisTamamlanan() {
        Ortam o;
        o.yanitlar("video-baslat",
                   {zarf({{"video_id", 9}, {"offset", 100}, {"durum", "tamam"}, {"tekrar", true}})});
        const KuyrukOgesi ilk = o.parca(100);
        // A second call for the same item, now with video id 9. The known video is what allows the
        // upload to ask the server although the file is gone.
        bekle(o.y->kayitBitti(ilk.id, {}, 12, 9));
        QVERIFY(QFile::remove(ilk.dosya));
        QVERIFY(o.calistir());
        QVERIFY(!o.bul(ilk.id));
        // The start answer alone settles it: no chunk and no finish call follow.
        QCOMPARE(o.sunucu.istekSayisi(), 1);
        // Without a video the server knew, a missing file is a permanent failure.
        o.y->firmaAyarla(std::nullopt);
        // No company is set at this point, so nothing can upload the new item before its file is
        // removed.
        const KuyrukOgesi ikinci = o.parca(100);
        QVERIFY(QFile::remove(ikinci.dosya));
        QVERIFY(o.calistir());
        QCOMPARE(o.bul(ikinci.id)->sonHata, QStringLiteral("Video dosyası bulunamadı."));
        // The count has not grown: the missing file was noticed locally, without asking the
        // server.
        QCOMPARE(o.sunucu.istekSayisi(), 1);
    }

    void kaldirmaVeIptal() {
        Ortam o;
        bekle(o.y->yukle());
        const QString yol = o.y->yeniDosyaYolu(1, 5, 1);
        const KuyrukOgesi kayitta = bekle(o.y->kayitBasladi({}, {}, yol, 1, {}, 5, 1, {}, 1));
        // Removal is ignored while the item is still being recorded; only kayitIptal() below ends
        // a recording, and it deletes the file as well.
        bekle(o.y->cikar(kayitta.id));
        QVERIFY(o.bul(kayitta.id));
        // The temporary QFile creates an empty file and closes it at the end of the statement, so
        // there is something for the cancel to delete.
        QFile(yol).open(QIODevice::WriteOnly);
        bekle(o.y->kayitIptal(kayitta.id));
        QVERIFY(!o.bul(kayitta.id));
        QVERIFY(!QFile::exists(yol));
        // A planted path is refused before it ever joins the queue.
        const std::optional<KuyrukOgesi> dis =
            bekle([](VideoYukleyici &y) -> QCoro::Task<std::optional<KuyrukOgesi>> {
                // Only std::invalid_argument is turned into an empty result. The lambda captures
                // nothing and gets the uploader as a parameter, so the coroutine does not depend
                // on the closure staying alive.
                try {
                    co_return co_await y.kayitBasladi(QString(), QString(), QStringLiteral("/etc/passwd"), 1,
                                                      QString(), 5, 1, QString(), 1);
                } catch (const std::invalid_argument &) {
                    co_return std::nullopt;
                }
            }(*o.y));
        QVERIFY(!dis);
        // The file exists but holds no bytes, which makes the item permanent as soon as the
        // recording ends. Unlike a running recording, it can be removed.
        const KuyrukOgesi bos = o.parca(0);
        QCOMPARE(bos.durum, KuyrukDurumu::kalici);
        QCOMPARE(bos.sonHata, QStringLiteral("Kamera video dosyası üretmedi."));
        bekle(o.y->cikar(bos.id));
        QVERIFY(!o.bul(bos.id));
    }

    void kuyrukDosyasi() {
        Ortam o;
        const QString klasor = varsayilanVideoKlasoru();
        QVERIFY(QDir().mkpath(klasor));
        const auto ad = [&](const char *ek) {
            return klasor + QStringLiteral("/pk_1_5_20261227_120000_1_") + QLatin1String(ek) +
                   QStringLiteral(".mp4");
        };
        const auto yaz = [](const QString &yol, qint64 n) {
            QFile f(yol);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(n, 'x'));
        };
        // No file is written for aaaaa6, so its interrupted recording has nothing to recover,
        // while aaaaa4 has ten bytes on disk.
        yaz(ad("aaaaa1"), 10);
        yaz(ad("aaaaa3"), 10);
        yaz(ad("aaaaa4"), 10);
        yaz(ad("aaaaa5"), 10);
        yaz(ad("aaaaa7"), 10);
        QFile::link(QStringLiteral("/etc/hostname"), ad("bbbbb1"));
        const auto oge = [](const QString &yol, const char *durum, const Json &ek = Json::object()) {
            Json j{{"id", QFileInfo(yol).completeBaseName().toStdString()},
                   {"dosya", yol.toStdString()},
                   {"firma_id", 1},
                   {"durum", durum},
                   {"olusturma", "2026-12-27T11:00:00.000"}};
            // Overwrites the defaults, so an entry can be wrong in a single field and otherwise
            // valid.
            j.update(ek);
            return j;
        };
        // Four of the eleven entries survive. Dropped are the empty path, the second aaaaa3, the
        // path outside the folder, the one that climbs out with "..", the foreign file name, the
        // link, and the id that does not match its file name.
        const Json ogeler = Json::array({
            oge(ad("aaaaa1"), "bekliyor", {{"dosya", ""}}),
            oge(ad("aaaaa3"), "bilinmez", {{"ref", "bir ref"}, {"video_id", 0}}),
            oge(ad("aaaaa3"), "kalici"),
            oge(ad("aaaaa4"), "kayitta"),
            oge(ad("aaaaa6"), "kayitta"),
            oge(ad("aaaaa5"), "yukleniyor", {{"gonderilen", 4}, {"video_id", 8}}),
            oge(QStringLiteral("/tmp/pk_1_5_20261227_120000_1_cccccc.mp4"), "bekliyor"),
            oge(klasor + QStringLiteral("/../pk_1_5_20261227_120000_1_dddddd.mp4"), "bekliyor"),
            oge(klasor + QStringLiteral("/baska.mp4"), "bekliyor"),
            oge(ad("bbbbb1"), "bekliyor"),
            oge(ad("aaaaa7"), "bekliyor", {{"id", "pk_baska"}}),
        });
        QVERIFY(ozelDosyayaYaz(klasor + QStringLiteral("/kuyruk.json"),
                               QByteArray::fromStdString(Json{{"surum", 1}, {"ogeler", ogeler}}.dump())));
        bekle(o.y->yukle());
        QStringList idler;
        for (const KuyrukOgesi &e : o.y->ogeler())
            idler << e.id.right(6);
        QCOMPARE(idler, (QStringList{"aaaaa3", "aaaaa4", "aaaaa6", "aaaaa5"}));
        const KuyrukOgesi &bilinmez = o.y->ogeler()[0];
        // An unknown state falls back to waiting. This also shows that the first of the two aaaaa3
        // entries won, since the second one said "kalici".
        QCOMPARE(bilinmez.durum, KuyrukDurumu::bekliyor);
        // The stored reference contained a space and was replaced by the id; the video id 0 counts
        // as none.
        QCOMPARE(bilinmez.ref, bilinmez.id);
        QVERIFY(!bilinmez.videoId);
        QCOMPARE(o.y->ogeler()[1].durum, KuyrukDurumu::bekliyor);
        QVERIFY(o.y->ogeler()[1].yarim);
        // The entry carried no size, so the 10 was read from the file on disk.
        QCOMPARE(o.y->ogeler()[1].boyut, qint64(10));
        QCOMPARE(o.y->ogeler()[2].durum, KuyrukDurumu::kalici);
        QCOMPARE(o.y->ogeler()[2].sonHata,
                 QStringLiteral("Kayıt sürerken uygulama kapandı; video dosyası oluşmadı."));
        QCOMPARE(o.y->ogeler()[3].durum, KuyrukDurumu::bekliyor);
        // An upload cut off by the exit waits again but keeps its offset and video id, so it can
        // continue instead of starting over.
        QCOMPARE(o.y->ogeler()[3].gonderilen, qint64(4));
        QCOMPARE(o.y->ogeler()[3].videoId, std::optional<qint64>(8));
        // The load's save wrote what was kept, private.
        const Json dosya = jsonOku(dosyaIcerigiOku(o.y->kuyrukDosyasi()).icerik.toStdString());
        QCOMPARE(dosya["ogeler"].size(), size_t(4));
        // Pins the number of fields saved per item. Adding or removing one in the queue file means
        // changing this count.
        QCOMPARE(dosya["ogeler"][0].size(), size_t(23));
        QCOMPARE(QFileInfo(o.y->kuyrukDosyasi()).permissions() & (QFile::ReadOther | QFile::ReadGroup),
                 QFile::Permissions());
        // A removal never deletes through a link, nor outside the folder.
        QVERIFY(QFile::exists(QStringLiteral("/etc/hostname")));

        // Unreadable text loads nothing and is replaced by what was read.
        o.y.reset();
        // The old uploader was destroyed first, so it cannot write its own queue over this broken
        // text.
        QVERIFY(ozelDosyayaYaz(klasor + QStringLiteral("/kuyruk.json"), "{bozuk"));
        o.yeni();
        bekle(o.y->yukle());
        QVERIFY(o.y->ogeler().isEmpty());
        QCOMPARE(dosyaIcerigiOku(o.y->kuyrukDosyasi()).icerik, QByteArray(R"({"surum":1,"ogeler":[]})"));
    }
};

} // namespace tst_video_yukleyici

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_video_yukleyici::TstVideoYukleyici)
#include "tst_video_yukleyici.moc"

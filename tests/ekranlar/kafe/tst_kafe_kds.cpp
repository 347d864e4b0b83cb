// The kitchen display's settings and what it derives from its state: how "kafe_kds_ayar.json"
// reads and moves its thresholds, the level of a wait, the notifier's writes through the private
// file store, and the pure functions over the state (cards, counters, the product summary, wait
// texts, tickets stuck before printing and the printer warning).
#include "app/ekranlar/kafe/kafe_kds.h"
#include "app/ekranlar/kafe/kafe_kds_ayar.h"
#include "tests/destek/bekle.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/yakalanan_hata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QtTest>

#include <sys/stat.h>

using namespace tarvix;
using namespace tarvix::test;
using namespace std::chrono_literals;

namespace tst_kafe_kds {

namespace {

// A fixed "now" passed to the functions under test, so that ages come out the same on every run.
const QDateTime kSimdi(QDate(2026, 3, 2), QTime(14, 0));

// The flag is printed as 0 or 1, so the default settings read "5,10,15,0" and a data row can state
// a whole record as one text.
QString ayarMetni(const KdsAyar &a) {
    return QStringLiteral("%1,%2,%3,%4").arg(a.dikkatDk).arg(a.uyariDk).arg(a.tehlikeDk).arg(a.ozetAcik);
}

// The name and variant go in untrimmed, so a row can check how surrounding spaces are treated.
KafeMutfakKalemi kalem(qint64 id, const char *ad, KafeKalemDurumu durum = KafeKalemDurumu::yeni,
                       double adet = 1, const char *varyant = "") {
    KafeMutfakKalemi k;
    k.id = id;
    k.ad = QString::fromUtf8(ad);
    k.adet = adet;
    k.varyant = QString::fromUtf8(varyant);
    k.durum = durum;
    return k;
}

// The card key depends on the id: fis(5, ...) has the key "f5", while id 0 with adisyonId 9 gives
// "a9". The send time is left unset.
KafeMutfakFisi fis(qint64 id, QList<KafeMutfakKalemi> kalemler, KafeFisTuru tur = KafeFisTuru::siparis,
                   qint64 adisyonId = 0) {
    KafeMutfakFisi f;
    f.id = id;
    f.adisyonId = adisyonId;
    f.tur = tur;
    f.kalemler = std::move(kalemler);
    return f;
}

// The keys of the cards, joined.
QString anahtarlar(const QList<KafeMutfakFisi> &fisler) {
    QStringList l;
    for (const KafeMutfakFisi &f : fisler)
        l << f.anahtar();
    return l.join(u',');
}

// "name|variant total/prepared keys" per row.
QStringList ozetMetni(const QList<KdsOzetSatiri> &satirlar) {
    // Amounts are doubles in their short form: 4.5 stays "4.5" and a whole 3 is "3". A row then
    // reads "Tost| 4.5/3 f5,a9,f6", with nothing after the bar when there is no variant.
    QStringList l;
    for (const KdsOzetSatiri &s : satirlar)
        l << QStringLiteral("%1 %2/%3 %4")
                 .arg(s.anahtar())
                 .arg(s.toplam)
                 .arg(s.hazirlanan)
                 .arg(s.fisAnahtarlari.join(u','));
    return l;
}

using Fisler = QList<KafeMutfakFisi>;
using Yerel = QHash<qint64, KafeKalemDurumu>;

} // namespace

} // namespace tst_kafe_kds

// The macro must stand at global scope and before the first addColumn or QFETCH of the type, so
// the namespace is closed and opened again around it. The aliases are needed because the comma in
// QHash<qint64, KafeKalemDurumu> would split the macro's argument.
Q_DECLARE_METATYPE(KfEsik)
Q_DECLARE_METATYPE(tst_kafe_kds::Fisler)
Q_DECLARE_METATYPE(tst_kafe_kds::Yerel)

namespace tst_kafe_kds {

// The functions under test get their clock, store and lists from the test, so no server or window
// is needed. Only the two file tests touch the disk, each in its own temporary folder.
class TstKafeKds : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // ---- Settings ----

    // A file as read: whole minutes of numbers and texts, invalid minutes all back to 5, 10 and
    // 15 while the summary flag read stays, the flag open only for the boolean true.
    void ayarOkuma_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("ayar"); // dikkat,uyari,tehlike,ozet
        QTest::newRow("boş") << "{}"
                             << "5,10,15,0";
        // The thresholds must rise strictly. 10 and 10 do not, so the valid 20 is given up as
        // well.
        QTest::newRow("eşit eşikler") << R"({"dikkat_dk":10,"uyari_dk":10,"tehlike_dk":20})"
                                      << "5,10,15,0";
        // The text "7" counts as a number, and 12.6 is rounded to 13, not cut to 12.
        QTest::newRow("metin ve kesir") << R"({"dikkat_dk":"7","uyari_dk":12.6,"tehlike_dk":30})"
                                        << "7,13,30,0";
        // 2.5 goes up to 3 and 9.49 down to 9, and the spaces around 8 are ignored. The order is
        // judged on the rounded values 3, 8 and 9.
        QTest::newRow("yarım yukarı") << R"({"dikkat_dk":2.5,"uyari_dk":" 8 ","tehlike_dk":9.49})"
                                      << "3,8,9,0";
        // 181 is one minute over the limit, so 6 and 12 are lost too, but the summary flag is read
        // on its own and stays on.
        QTest::newRow("181 hepsini düşürür")
            << R"({"dikkat_dk":6,"uyari_dk":12,"tehlike_dk":181,"ozet_acik":true})"
            << "5,10,15,1";
        // 1 and 180 are the outermost minutes allowed, and neighbouring thresholds may be a single
        // minute apart.
        QTest::newRow("180 sınırda") << R"({"dikkat_dk":1,"uyari_dk":179,"tehlike_dk":180})"
                                     << "1,179,180,0";
        QTest::newRow("sıfır") << R"({"dikkat_dk":0,"uyari_dk":12,"tehlike_dk":20})"
                               << "5,10,15,0";
        // A word, a null and an array are not numbers. Reading them must end in the defaults, not
        // in an exception.
        QTest::newRow("okunmayan metin varsayılan")
            << R"({"dikkat_dk":"beş","uyari_dk":null,"tehlike_dk":[20]})"
            << "5,10,15,0";
        QTest::newRow("özet metin true") << R"({"ozet_acik":"true"})"
                                         << "5,10,15,0";
        QTest::newRow("özet 1") << R"({"ozet_acik":1})"
                                << "5,10,15,0";
        QTest::newRow("özet açık") << R"({"dikkat_dk":4,"uyari_dk":8,"tehlike_dk":12,"ozet_acik":true})"
                                   << "4,8,12,1";
    }
    void ayarOkuma() {
        QFETCH(QString, json);
        QFETCH(QString, ayar);
        const KdsAyar a = KdsAyar::json(Json::parse(json.toStdString()));
        QCOMPARE(ayarMetni(a), ayar);
        // Holds for every row: reading never hands out thresholds that are out of range or out of
        // order.
        QVERIFY(a.gecerli());
        // What is written reads back the same, in the file's four keys.
        QCOMPARE(KdsAyar::json(a.toJson()), a);
        // The keys are not in alphabetical order, so this also fixes that the JSON type keeps them
        // in the order toJson() adds them.
        QCOMPARE(QString::fromStdString(KdsAyar{}.toJson().dump()),
                 QStringLiteral(R"({"dikkat_dk":5,"uyari_dk":10,"tehlike_dk":15,"ozet_acik":false})"));
    }

    // One threshold set within its bounds, the others moved to keep the order.
    void esikla_data() {
        QTest::addColumn<QString>("once");
        QTest::addColumn<int>("i");
        QTest::addColumn<int>("dakika");
        QTest::addColumn<QString>("sonra");
        // 20 passes both others, so each is pushed to one minute above the one before it: 21, then
        // 22.
        QTest::newRow("sarı 20") << "5,10,15" << 0 << 20 << "20,21,22";
        // Red cannot go below 3, because orange and yellow need 2 and 1 under it. The 2 becomes 3
        // and pushes both down.
        QTest::newRow("kırmızı 2") << "5,10,15" << 2 << 2 << "1,2,3";
        // Orange is held at 2 to leave room for yellow at 1. Red is already above it and stays at
        // 15.
        QTest::newRow("turuncu 0") << "5,10,15" << 1 << 0 << "1,2,15";
        // Reaching a neighbour is enough to move it: 10 equals orange, which goes to 11, while red
        // at 15 is not touched.
        QTest::newRow("sarı turuncuya çıkar") << "5,10,15" << 0 << 10 << "10,11,15";
        QTest::newRow("turuncu kırmızıya çıkar") << "5,10,15" << 1 << 15 << "5,15,16";
        // Only as much moves as is needed: orange drops to 9 and yellow stays at 5.
        QTest::newRow("kırmızı turuncuya iner") << "5,10,15" << 2 << 10 << "5,9,10";
        QTest::newRow("sarı 1 altına inmez") << "5,10,15" << 0 << 0 << "1,10,15";
        // The limit leaves room above: yellow stops at 178 so that orange and red still fit at 179
        // and 180.
        QTest::newRow("sarı en çok 178") << "5,10,15" << 0 << 500 << "178,179,180";
        QTest::newRow("kırmızı en çok 180") << "5,10,15" << 2 << 181 << "5,10,180";
        QTest::newRow("turuncu en çok 179") << "5,10,15" << 1 << 200 << "5,179,180";
        // An index other than 0 and 1 is taken as red, so 7 sets the third threshold.
        QTest::newRow("başka index kırmızıdır") << "5,10,15" << 7 << 40 << "5,10,40";
    }
    void esikla() {
        QFETCH(QString, once);
        QFETCH(int, i);
        QFETCH(int, dakika);
        QFETCH(QString, sonra);
        const QStringList o = once.split(u',');
        // The flag is set here so that the ",1" expected below shows that esikla() carries it over
        // unchanged.
        KdsAyar a{
            .dikkatDk = o[0].toInt(), .uyariDk = o[1].toInt(), .tehlikeDk = o[2].toInt(), .ozetAcik = true};
        const KdsAyar b = a.esikla(i, dakika);
        QCOMPARE(ayarMetni(b), sonra + QStringLiteral(",1"));
        QVERIFY(b.gecerli());
    }

    // The level at each threshold and one second below it; the kitchen's minutes and the point
    // of sale's 30, 60 and 90.
    void seviye_data() {
        QTest::addColumn<KfEsik>("esik");
        QTest::addColumn<qint64>("saniye");
        QTest::addColumn<int>("seviye");
        const KfEsik kds = KdsAyar{}.esik();
        const KfEsik pos = KfEsik::dakika(30, 60, 90);
        QTest::newRow("yeni") << kds << qint64(0) << 0;
        // A wait can be negative when the clocks differ; it counts as new.
        QTest::newRow("eksi") << kds << qint64(-30) << 0;
        QTest::newRow("dikkatten bir saniye önce") << kds << qint64(5 * 60 - 1) << 0;
        // A threshold belongs to the level it starts: 299 seconds is still level 0, 300 is level
        // 1.
        QTest::newRow("dikkat") << kds << qint64(5 * 60) << 1;
        QTest::newRow("uyarıdan bir saniye önce") << kds << qint64(10 * 60 - 1) << 1;
        QTest::newRow("uyarı") << kds << qint64(10 * 60) << 2;
        QTest::newRow("tehlikeden bir saniye önce") << kds << qint64(15 * 60 - 1) << 2;
        QTest::newRow("tehlike") << kds << qint64(15 * 60) << 3;
        QTest::newRow("saatler sonra") << kds << qint64(5 * 3600) << 3;
        // The same rule with other minutes: 1799 seconds is under the first threshold of 30
        // minutes.
        QTest::newRow("masa 29:59") << pos << qint64(30 * 60 - 1) << 0;
        QTest::newRow("masa 60") << pos << qint64(60 * 60) << 2;
        QTest::newRow("masa 90") << pos << qint64(90 * 60) << 3;
    }
    void seviye() {
        QFETCH(KfEsik, esik);
        QFETCH(qint64, saniye);
        QFETCH(int, seviye);
        const KdsSure sure = std::chrono::seconds(saniye);
        QCOMPARE(esik.seviye(sure), seviye);
        // Indexed by the expected level, so the tone must follow from the level alone, whichever
        // thresholds led to it.
        static const KfTon tonlar[] = {
            {0xFFFAF7F3, 0xFF5C524B, 0xFFE8E0D7},
            {0xFFEFF6FF, 0xFF2563EB, 0xFFBFDBFE},
            {0xFFFFF7E6, 0xFFB45309, 0xFFFCD9A0},
            {0xFFFEF2F2, 0xFFDC2626, 0xFFFECACA},
        };
        QCOMPARE(esik.ton(sure), tonlar[seviye]);
        // The values stand for levels and not for fixed minutes: with thresholds of 30, 60 and 90,
        // a wait of 60 minutes is level 2 and gives KdsSeviye::on.
        static const KdsSeviye seviyeler[] = {KdsSeviye::taze, KdsSeviye::bes, KdsSeviye::on,
                                              KdsSeviye::onbes};
        QCOMPARE(kdsSeviye(sure, esik), seviyeler[seviye]);
    }

    // A record that changes nothing, or an invalid one, writes nothing; another is in effect at
    // once and written whole; the summary flips and is stored.
    void notifierYazmalari() {
        // Keeps the record in memory and counts the writes, so a skipped write can be told from
        // one that stored the same content.
        KdsBellekDepo depo;
        KdsAyarNotifier n(depo);
        QSignalSpy degisti(&n, &KdsAyarNotifier::degisti);
        QCOMPARE(n.deger(), KdsAyar{});
        // Equal to the defaults already in effect, so there is nothing to store or announce.
        bekle(n.ayarla(KdsAyar{}));
        // Unlike a file with bad thresholds, which falls back to the defaults, an invalid record
        // given here is dropped and the current one stays.
        bekle(n.ayarla(KdsAyar{.dikkatDk = 10, .uyariDk = 10, .tehlikeDk = 15}));
        bekle(n.ayarla(KdsAyar{.dikkatDk = 0, .uyariDk = 10, .tehlikeDk = 15}));
        QCOMPARE(depo.yazmaSayisi(), 0);
        QCOMPARE(degisti.count(), 0);

        const KdsAyar yeni{.dikkatDk = 3, .uyariDk = 6, .tehlikeDk = 9};
        bekle(n.ayarla(yeni));
        QCOMPARE(n.deger(), yeni);
        QCOMPARE(depo.yazmaSayisi(), 1);
        // Read back from the store and not from the notifier, to show that the whole record was
        // handed over.
        QCOMPARE(KdsAyar::json(*depo.oku()), yeni);
        bekle(n.ayarla(yeni));
        QCOMPARE(depo.yazmaSayisi(), 1);

        bekle(n.ozetDegistir());
        QVERIFY(n.deger().ozetAcik);
        QCOMPARE(depo.yazmaSayisi(), 2);
        // One signal for the new thresholds and one for the flag. The repeated record and the
        // three dropped ones gave none.
        QCOMPARE(degisti.count(), 2);
        // The next start reads what was stored.
        KdsAyarNotifier sonraki(depo);
        QCOMPARE(sonraki.deger(), n.deger());
    }

    // The file is this user's alone, with two-space indentation; a link in its place is replaced,
    // not written through; an unreadable file gives the defaults.
    void dosyaDeposu() {
        GeciciVeriKlasoru gecici;
        KdsDosyaDepo depo(gecici.veriKlasoru());
        // The link below is put in place before the store has written anything, so its folder has
        // to exist by then.
        QVERIFY(QDir().mkpath(gecici.veriKlasoru()));
        const QString hedef = QDir(gecici.yol()).filePath(QStringLiteral("baskasinin.json"));
        {
            // The inner block closes the file, so its bytes are on disk before the notifier reads
            // them through the link.
            QFile f(hedef);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(R"({"dikkat_dk":7,"uyari_dk":8,"tehlike_dk":9})");
        }
        // link() takes the target first and the new link's name second: the settings path now
        // points at the other file.
        QVERIFY(QFile::link(hedef, depo.dosyaYolu()));
        KdsAyarNotifier n(depo);
        QCOMPARE(n.deger().dikkatDk, 7); // read through the link as any file
        bekle(n.ayarla(KdsAyar{.dikkatDk = 2, .uyariDk = 4, .tehlikeDk = 6}));

        QFile eski(hedef);
        QVERIFY(eski.open(QIODevice::ReadOnly));
        // The linked file still has its old bytes, so the write did not go through the link.
        QCOMPARE(eski.readAll(), QByteArray(R"({"dikkat_dk":7,"uyari_dk":8,"tehlike_dk":9})"));
        // Checked before the mode, because stat() follows links and would otherwise report on the
        // target.
        QVERIFY(!QFileInfo(depo.dosyaYolu()).isSymLink());
        struct stat bilgi {};
        QCOMPARE(::stat(QFile::encodeName(depo.dosyaYolu()).constData(), &bilgi), 0);
        // The mask drops the file type bits and leaves the permissions: reading and writing for
        // the owner, nothing for others.
        QCOMPARE(bilgi.st_mode & 0777, mode_t(0600));
        // mkpath() leaves the folder's mode to the umask, so 0700 is checked after the store has
        // written.
        QCOMPARE(::stat(QFile::encodeName(gecici.veriKlasoru()).constData(), &bilgi), 0);
        QCOMPARE(bilgi.st_mode & 0777, mode_t(0700));
        QFile f(depo.dosyaYolu());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("{\n  \"dikkat_dk\": 2,\n  \"uyari_dk\": 4,\n  \"tehlike_dk\": 6,\n"
                                         "  \"ozet_acik\": false\n}"));
        f.close();

        QVERIFY(QFile::remove(depo.dosyaYolu()));
        // "[1,2]" is valid JSON but no object, so it must be treated like a file that cannot be
        // read.
        QVERIFY(gecici.veriDosyasiYaz(QString::fromLatin1(KdsAyar::kDosyaAdi), "[1,2]").size());
        // Set before the read because the message comes from the constructor below. The test also
        // fails if the message never appears.
        QTest::ignoreMessage(QtDebugMsg,
                             QRegularExpression(QStringLiteral("^\\[kafe-kds-ayar\\] okunamadı: ")));
        QCOMPARE(KdsAyarNotifier(depo).deger(), KdsAyar{});
    }

    // A write that fails keeps the new settings for the running program and reaches the caller.
    void basarisizYazma() {
        GeciciVeriKlasoru gecici;
        KdsDosyaDepo depo(gecici.veriKlasoru());
        // A folder where the file should be: the rename over it fails.
        QVERIFY(QDir().mkpath(depo.dosyaYolu()));
        // Opening the folder as a file fails first, so the notifier starts from the defaults and
        // says so.
        QTest::ignoreMessage(QtDebugMsg,
                             QRegularExpression(QStringLiteral("^\\[kafe-kds-ayar\\] okunamadı: ")));
        KdsAyarNotifier n(depo);
        const KdsAyar yeni{.dikkatDk = 6, .uyariDk = 12, .tehlikeDk = 18};
        QTest::ignoreMessage(QtDebugMsg,
                             QRegularExpression(QStringLiteral("^\\[kafe-kds-ayar\\] yazılamadı: ")));
        // hatasi() turns the failure of the task into a value, so the test can go on and look at
        // the state after it.
        const YakalananHata h = bekle(hatasi(n.ayarla(yeni)));
        QVERIFY(h);
        QCOMPARE(n.deger(), yeni);
        // Saved again once the way is clear, the same record reaches the file; after that the
        // same record writes nothing again.
        QVERIFY(QDir(depo.dosyaYolu()).removeRecursively());
        // The notifier already holds yeni, so comparing with the current value alone would skip
        // this call. The write that failed has to be made up for.
        bekle(n.ayarla(yeni));
        QCOMPARE(KdsAyar::json(*depo.oku()), yeni);
        QVERIFY(QFile::remove(depo.dosyaYolu()));
        // The removed file shows that nothing is written: had this call stored the record, the
        // file would be back.
        bekle(n.ayarla(yeni));
        QVERIFY(!depo.oku());
    }

    // ---- State ----

    // liste and hata take an explicit none; a field not given keeps its value.
    void copyWith() {
        KdsDurumu d;
        d.liste = KafeMutfakListesi{
            .fisler = {}, .rev = QStringLiteral("4"), .degismedi = false, .sunucuZamani = {}};
        d.hata = KafeHata(QStringLiteral("Bağlantı yok."), 500, ApiErrorKind::server);
        d.islemHatasi = QStringLiteral("x");
        KdsDurumu::Degisiklik bos;
        // No field of bos was set, so the copy must match the source, including the list and the
        // error.
        const KdsDurumu ayni = d.copyWith(bos);
        QVERIFY(ayni.liste && ayni.hata);
        QCOMPARE(ayni.islemHatasi, QStringLiteral("x"));
        KdsDurumu::Degisiklik temiz;
        // Assigning an empty optional is a given value, unlike leaving the field alone. Without
        // that difference an error could never be cleared through copyWith().
        temiz.liste = std::optional<KafeMutfakListesi>();
        temiz.hata = std::optional<KafeHata>();
        const KdsDurumu t = d.copyWith(temiz);
        QVERIFY(!t.liste && !t.hata);
        QCOMPARE(t.islemHatasi, QStringLiteral("x"));
    }

    // The cards with the cook's changes laid over them, finished ones only while held, and the
    // counters over them. The list: f1 started (11 new, 12 ready), f2 finished, f3 a cancellation,
    // f4 all cancelled, a7 new and without an id.
    void kartlar_data() {
        QTest::addColumn<Yerel>("yerel");
        QTest::addColumn<QList<qint64>>("onaylanan");
        QTest::addColumn<QStringList>("bekletilen");
        QTest::addColumn<QString>("kartlar");
        QTest::addColumn<QList<int>>("sayilar"); // cancellations, new, preparing, pending lines
        QTest::newRow("sunucunun") << Yerel{} << QList<qint64>{} << QStringList{} << "f1,f3,a7"
                                   << QList<int>{1, 1, 1, 2};
        // Holding brings the finished f2 back among the cards but changes no counter.
        QTest::newRow("biten tutulur")
            << Yerel{} << QList<qint64>{} << QStringList{"f2"} << "f1,f2,f3,a7" << QList<int>{1, 1, 1, 2};
        QTest::newRow("tümü iptal tutulur")
            << Yerel{} << QList<qint64>{} << QStringList{"f4"} << "f1,f3,f4,a7" << QList<int>{1, 1, 1, 2};
        // Acknowledging goes by ticket id, here 3, while holding goes by card key, such as "f3".
        QTest::newRow("onaylanan iptal")
            << Yerel{} << QList<qint64>{3} << QStringList{} << "f1,a7" << QList<int>{0, 1, 1, 2};
        QTest::newRow("onaylanan tutulur sayılmaz")
            << Yerel{} << QList<qint64>{3} << QStringList{"f3"} << "f1,f3,a7" << QList<int>{0, 1, 1, 2};
        QTest::newRow("yerel bitirir") << Yerel{{11, KafeKalemDurumu::hazir}} << QList<qint64>{}
                                       << QStringList{} << "f3,a7" << QList<int>{1, 1, 0, 1};
        QTest::newRow("yerel bitirir tutulur") << Yerel{{11, KafeKalemDurumu::hazir}} << QList<qint64>{}
                                               << QStringList{"f1"} << "f1,f3,a7" << QList<int>{1, 1, 0, 1};
        // a7 moves from new to preparing, but the pending lines stay at 2: a line being prepared
        // is not done yet.
        QTest::newRow("yerel başlatır") << Yerel{{71, KafeKalemDurumu::hazirlaniyor}} << QList<qint64>{}
                                        << QStringList{} << "f1,f3,a7" << QList<int>{1, 0, 2, 2};
        QTest::newRow("yerel yeniden açar") << Yerel{{21, KafeKalemDurumu::yeni}} << QList<qint64>{}
                                            << QStringList{} << "f1,f2,f3,a7" << QList<int>{1, 1, 2, 3};
    }
    void kartlar() {
        QFETCH(Yerel, yerel);
        QFETCH(QList<qint64>, onaylanan);
        QFETCH(QStringList, bekletilen);
        QFETCH(QString, kartlar);
        QFETCH(QList<int>, sayilar);
        KafeMutfakListesi l;
        l.fisler = {
            fis(1, {kalem(11, "Tost"), kalem(12, "Çay", KafeKalemDurumu::hazir)}),
            fis(2, {kalem(21, "Menemen", KafeKalemDurumu::hazir), kalem(22, "Su", KafeKalemDurumu::teslim)}),
            fis(3, {kalem(31, "Tost", KafeKalemDurumu::iptal)}, KafeFisTuru::iptal),
            fis(4, {kalem(41, "Ayran", KafeKalemDurumu::iptal)}),
            fis(0, {kalem(71, "Kumpir")}, KafeFisTuru::siparis, 7)};
        // The server's list and the three local sets stay separate in the state; kartlar() and the
        // counters combine them on each call.
        KdsDurumu d;
        d.liste = l;
        d.yerel = yerel;
        d.onaylanan = QSet<qint64>(onaylanan.begin(), onaylanan.end());
        d.bekletilen = QSet<QString>(bekletilen.begin(), bekletilen.end());
        const QList<KafeMutfakFisi> k = d.kartlar();
        QCOMPARE(anahtarlar(k), kartlar);
        // The extra parentheses are needed because the macro would split its arguments at the
        // commas inside the braces.
        QCOMPARE((QList<int>{d.bekleyenIptal(), d.yeniFis(), d.hazirlaniyorFis(), d.bekleyenKalem()}),
                 sayilar);
        // A held, finished card is no step and no part of the summary.
        for (const KafeMutfakFisi &f : k)
            if (d.bitti(f))
                QVERIFY(!d.adim(f));
        QStringList ozettekiler;
        for (const KdsOzetSatiri &s : d.topluOzet())
            ozettekiler << s.fisAnahtarlari;
        // The summary must name a card exactly when it is an order with work left, so
        // cancellations and held finished cards are both kept out.
        for (const KafeMutfakFisi &f : k)
            QCOMPARE(ozettekiler.contains(f.anahtar()), f.tur == KafeFisTuru::siparis && !d.bitti(f));
        // An all-cancelled ticket would be new, were it shown.
        QCOMPARE(kdsAdim(l.fisler[3]), KdsAdim::yeni);
    }

    // The pending lines by product and variant (trimmed), most first, ties by the lower-cased
    // name; cancellations and done lines do not count.
    void ozet_data() {
        QTest::addColumn<Fisler>("fisler");
        QTest::addColumn<QStringList>("satirlar");
        // Both names trim to "Çay", so 1 and 2 add up to 3, and the ticket is listed once although
        // two of its lines count.
        QTest::newRow("boşluklu ad bir satır")
            << Fisler{fis(1, {kalem(1, "Çay"), kalem(2, " Çay ", KafeKalemDurumu::yeni, 2)})}
            << QStringList{"Çay| 3/0 f1"};
        QTest::newRow("varyant ayrı satır")
            << Fisler{fis(1, {kalem(1, "Çay", KafeKalemDurumu::yeni, 2)}),
                      fis(2, {kalem(2, "Çay", KafeKalemDurumu::yeni, 1, " Büyük ")})}
            << QStringList{"Çay| 2/0 f1", "Çay|Büyük 1/0 f2"};
        // Lower-casing puts "ayran" before "Su". The comparison goes by character code and not by
        // Turkish order, so "çorba" comes after "su".
        QTest::newRow("eşitler küçük harfle")
            << Fisler{fis(1, {kalem(1, "Su"), kalem(2, "ayran"), kalem(3, " Çorba")})}
            << QStringList{"ayran| 1/0 f1", "Su| 1/0 f1", "Çorba| 1/0 f1"};
        // The total is 2 + 1.5 + 1 = 4.5. The second figure adds up the lines being prepared, 2 +
        // 1 = 3, and the keys stay in the order of the tickets.
        QTest::newRow("hazırlanan ve fişler")
            << Fisler{fis(5, {kalem(1, "Tost", KafeKalemDurumu::hazirlaniyor, 2)}),
                      fis(0, {kalem(2, "Tost", KafeKalemDurumu::yeni, 1.5)}, KafeFisTuru::siparis, 9),
                      fis(6, {kalem(3, "Tost", KafeKalemDurumu::hazirlaniyor)})}
            << QStringList{"Tost| 4.5/3 f5,a9,f6"};
        // The second ticket's line is new, yet it does not count, because the ticket itself is a
        // cancellation.
        QTest::newRow("iptal ve bitenler sayılmaz")
            << Fisler{fis(1, {kalem(1, "Tost", KafeKalemDurumu::hazir),
                              kalem(2, "Tost", KafeKalemDurumu::teslim),
                              kalem(3, "Tost", KafeKalemDurumu::iptal)}),
                      fis(2, {kalem(4, "Tost")}, KafeFisTuru::iptal)}
            << QStringList{};
        // The amount decides before the name: 3 of "Zeytin" come ahead of 2 of "Ayran", which are
        // gathered from two tickets.
        QTest::newRow("çok olan önce")
            << Fisler{fis(1, {kalem(1, "Ayran"), kalem(2, "Zeytin", KafeKalemDurumu::yeni, 3)}),
                      fis(2, {kalem(3, "Ayran")})}
            << QStringList{"Zeytin| 3/0 f1", "Ayran| 2/0 f1,f2"};
    }
    void ozet() {
        QFETCH(Fisler, fisler);
        QFETCH(QStringList, satirlar);
        QCOMPARE(ozetMetni(kdsTopluOzet(fisler)), satirlar);
    }

    void sure_data() {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("metin");
        QTest::newRow("sıfır") << qint64(0) << "00:00";
        // A negative wait is shown as zero, without a minus sign.
        QTest::newRow("eksi") << qint64(-5000) << "00:00";
        // Parts of a second are cut, not rounded: 999 ms is still 00:00.
        QTest::newRow("saniye parçası") << qint64(999) << "00:00";
        QTest::newRow("7:05") << qint64((7 * 60 + 5) * 1000) << "07:05";
        QTest::newRow("59:59") << qint64((59 * 60 + 59) * 1000) << "59:59";
        // From one hour on the hours come first, without a leading zero, and the minutes keep two
        // digits. The extra 700 ms is dropped.
        QTest::newRow("1:02:09") << qint64((3600 + 2 * 60 + 9) * 1000 + 700) << "1:02:09";
        QTest::newRow("3:00:05") << qint64((3 * 3600 + 5) * 1000) << "3:00:05";
        // The hours run on past 24; there is no field for days.
        QTest::newRow("25 saat") << qint64(25 * 3600 * 1000) << "25:00:00";
    }
    void sure() {
        QFETCH(qint64, ms);
        QFETCH(QString, metin);
        QCOMPARE(kdsSure(KdsSure(ms)), metin);
    }

    // The wait follows the server's clock; no send time, no wait.
    void bekleme() {
        KafeMutfakFisi f = fis(1, {});
        // Without a send time the 30 seconds of clock difference must not show up as a wait
        // either.
        QCOMPARE(kdsBekleme(f, kSimdi, 30s), KdsSure(0));
        f.gonderim = kSimdi.addSecs(-5 * 60);
        // The third argument is how far the server's clock is ahead, so 5 minutes by the local
        // clock become 5:30.
        QCOMPARE(kdsBekleme(f, kSimdi, 30s), KdsSure(5min + 30s));
        // The result is not held at zero: 5 minutes less 10 gives -5. kdsSure() and the levels
        // deal with negative waits themselves.
        QCOMPARE(kdsBekleme(f, kSimdi, -10min), KdsSure(-5min));
    }

    // Tickets sent at least a minute ago and still waiting for or taken by the printer computer,
    // per station in the order first counted.
    void basilmayanlar_data() {
        QTest::addColumn<QStringList>("fisler"); // station:seconds ago:print state; "-" no send time
        QTest::addColumn<QString>("sayilar");
        // Exactly 60 seconds already counts; the next row, at 59, does not.
        QTest::newRow("bekliyor dakika") << QStringList{"bar:60:bekliyor"} << "Bar:1";
        QTest::newRow("59 saniye") << QStringList{"bar:59:bekliyor"} << "";
        QTest::newRow("alındı") << QStringList{"mutfak:3600:alindi"} << "Mutfak:1";
        // The state is compared exactly, so "BEKLIYOR" in capitals does not count. A waiting
        // ticket without a send time has no age and is left out too.
        QTest::newRow("basıldı ve diğerleri")
            << QStringList{"mutfak:900:basildi", "mutfak:900:BEKLIYOR", "mutfak:900:", "mutfak:-:bekliyor"}
            << "";
        // The bar's first ticket is too young at 59 seconds, so the kitchen is the first one
        // counted and leads, although the bar comes first in the list.
        QTest::newRow("ilk sayılan önce")
            << QStringList{"bar:59:bekliyor", "mutfak:61:bekliyor", "bar:120:alindi", "mutfak:300:alindi"}
            << "Mutfak:2,Bar:1";
    }
    void basilmayanlar() {
        QFETCH(QStringList, fisler);
        QFETCH(QString, sayilar);
        KafeMutfakListesi l;
        for (const QString &s : fisler) {
            // split() keeps empty parts, so "mutfak:900:" still has a third part and p[2] can be
            // read in every row.
            const QStringList p = s.split(u':');
            KafeMutfakFisi f;
            f.istasyon = p[0] == u"bar" ? KafeIstasyon::bar : KafeIstasyon::mutfak;
            if (p[1] != u"-")
                f.gonderim = kSimdi.addSecs(-p[1].toInt());
            f.basimDurumu = p[2];
            l.fisler << f;
        }
        QStringList sonuc;
        for (const auto &[istasyon, sayi] : kdsBasilmayanlar(l, kSimdi))
            sonuc << kafeIstasyonEtiketi(istasyon) + QLatin1Char(':') + QString::number(sayi);
        QCOMPARE(sonuc.join(u','), sayilar);
    }

    void yaziciUyarisi_data() {
        QTest::addColumn<QStringList>("yazicilar"); // station:name:seconds since seen ("" none)
        QTest::addColumn<QString>("uyari");
        const QString bas = QStringLiteral("Mutfak fişleri basılmıyor olabilir · ");
        // With no printer computer defined, each station with unprinted tickets gets its own
        // clause, and the clauses share one opening.
        QTest::newRow("tanımsız") << QStringList{}
                                  << bas + QStringLiteral("Mutfak: yazıcı bilgisayarı tanımlı değil "
                                                          "(2 fiş basılmadı) · Bar: yazıcı bilgisayarı "
                                                          "tanımlı değil (1 fiş basılmadı)");
        // 119 seconds without a sign of life is still accepted, so there is no warning although
        // tickets are waiting.
        QTest::newRow("119 saniye") << QStringList{"mutfak:Mutfak PC:119", "bar:Bar:0"} << "";
        // A computer that is defined but has no time of last contact gives no warning; it is not
        // treated as long unseen.
        QTest::newRow("görülme yok") << QStringList{"mutfak:Mutfak PC:", "bar:Bar:"} << "";
        // 350 seconds are given as 5 whole minutes, rounded down. The bar's computer has no name,
        // so the general wording without quotation marks stands in for it.
        QTest::newRow("5 dk 50 sn")
            << QStringList{"mutfak:Mutfak PC:350", "bar::600"}
            << bas +
                   QStringLiteral("Mutfak: \"Mutfak PC\" 5 dk'dır görülmedi — 2 fiş basılmadı · Bar: yazıcı "
                                  "bilgisayarı 10 dk'dır görülmedi — 1 fiş basılmadı");
        // Of two definitions for one station the first one decides: "Eski" was seen just now, so
        // the 900 seconds of "Yeni" do not matter.
        QTest::newRow("ilk tanım sayılır")
            << QStringList{"mutfak:Eski:0", "mutfak:Yeni:900", "bar:Bar:5"} << "";
    }
    void yaziciUyarisi() {
        QFETCH(QStringList, yazicilar);
        QFETCH(QString, uyari);
        KafeYaziciListesi l;
        for (const QString &s : yazicilar) {
            const QStringList p = s.split(u':');
            KafeYaziciTanimi t;
            t.istasyon = p[0] == u"bar" ? KafeIstasyon::bar : KafeIstasyon::mutfak;
            t.cihazAdi = p[1];
            // Without a third part the field keeps its default. Otherwise the time goes in as text
            // without a zone, which the function has to parse.
            if (!p[2].isEmpty())
                t.sonGorulme = kSimdi.addSecs(-p[2].toInt()).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            l.yazicilar << t;
        }
        // The counts are the same in every row, so the differences in the warning come from the
        // printer list alone.
        const QList<std::pair<KafeIstasyon, int>> sayilar{{KafeIstasyon::mutfak, 2}, {KafeIstasyon::bar, 1}};
        QCOMPARE(kdsYaziciUyarisi(sayilar, l, kSimdi), uyari);
    }

    // A cancellation never sounds like new work, and is silent only with a silent kitchen.
    void iptalSesi_data() {
        QTest::addColumn<QString>("ses");
        QTest::addColumn<QString>("iptal");
        QTest::newRow("zil") << "zil"
                             << "alarm";
        // New work already sounds "alarm" here, so the cancellation has to change to "kisa" to be
        // told apart.
        QTest::newRow("alarm") << "alarm"
                               << "kisa";
        QTest::newRow("sessiz") << "sessiz"
                                << "sessiz";
        QTest::newRow("boş") << ""
                             << "alarm";
    }
    void iptalSesi() {
        QFETCH(QString, ses);
        QFETCH(QString, iptal);
        QCOMPARE(kdsIptalSesi(ses), iptal);
    }
};

} // namespace tst_kafe_kds

#include "tests/destek/test_kaydi.h"
// No widget is created here, so an application object without a GUI is enough; it still provides
// the event loop for the awaited tasks.
QTEST_GUILESS_MAIN(tst_kafe_kds::TstKafeKds)
#include "tst_kafe_kds.moc"

// The cafe's per-computer settings: how "kafe_ayar.json" reads leniently and writes back in its
// fixed form, the derived values, and the notifier's changes through the private file store.
#include "app/ekranlar/kafe/kafe_yerel.h"
#include "app/ekranlar/kafe/kafe_yerel_ayar.h"
#include "tests/destek/bekle.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <sys/stat.h>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kafe_yerel {

namespace {

// Local time, and the point from which ages are counted: an owed report recorded at 09:01 is 5 h
// 59 min old and is kept, one recorded at 09:00 is exactly 6 h old and is dropped.
const QDateTime kSimdi(QDate(2026, 3, 2), QTime(15, 0));

// Reading takes the clock as an argument because the age of the owed reports decides which of them
// enter the record.
KafeYerelAyar oku(const char *json) {
    return KafeYerelAyar::json(Json::parse(json), kSimdi);
}

// Values are compared as dumped text, so the order of keys and items and the written form of a
// number count too: "1" does not pass for "1.0".
QString yaz(const Json &j) {
    return QString::fromStdString(j.dump());
}

// The folder's file store and a notifier over it, with the fixed clock.
struct Ortam {
    // The order of the members matters: depo's initializer asks gecici for its folder, and the
    // notifier, built over *depo, is destroyed before the store and the folder are.
    GeciciVeriKlasoru gecici;
    std::unique_ptr<KafeDosyaDepo> depo = std::make_unique<KafeDosyaDepo>(gecici.veriKlasoru());
    std::unique_ptr<KafeYerelAyarNotifier> notifier;

    // The notifier is made on request and not with the struct, so a test can first put a file or a
    // link in the folder. A second call destroys the earlier notifier, and references to that one
    // must no longer be used.
    KafeYerelAyarNotifier &ac() {
        notifier = std::make_unique<KafeYerelAyarNotifier>(*depo, [] { return kSimdi; });
        return *notifier;
    }
    // Goes to the disk and not to the notifier, so a check on it proves what was written, not what
    // is in memory.
    Json dosya() const {
        QFile f(depo->dosyaYolu());
        if (!f.open(QIODevice::ReadOnly))
            return Json();
        return Json::parse(f.readAll().toStdString());
    }
};

} // namespace

class TstKafeYerel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dosyasiz() {
        const KafeYerelAyar a;
        // With no file at all the kitchen display shows every screen. A file that exists but lacks
        // the key reads as "kitchen" instead, as the first row of okuma_data shows.
        QCOMPARE(a.kdsEkrani(), KafeEkran::tumu);
        QCOMPARE(a.kdsSes(), QStringLiteral("zil"));
        QCOMPARE(a.kdsOlcek(), 1.0);
        QCOMPARE(a.kagitMm(), 80);
        QCOMPARE(a.fisKagitMm(), 80);
        QCOMPARE(a.kip(), KasaBaskiKipi::surucu);
        QCOMPARE(a.fisKip(), KasaBaskiKipi::surucu);
        // No cutting belongs to the driver mode. In "escpos" mode a missing cut key means that it
        // does cut.
        QVERIFY(!a.kes() && !a.fisKes());
        QCOMPARE(a.kodSayfasi(), 13);
        QCOMPARE(a.fisKodSayfasi(), 13);
        QVERIFY(a.yaziciFirmalar().isEmpty() && a.bildirilecek().isEmpty() && a.posFavori().isEmpty());
        // The file of the default record, every key in its order.
        QStringList anahtarlar;
        const Json dosya = a.toJson();
        for (auto it = dosya.begin(); it != dosya.end(); ++it)
            anahtarlar << QString::fromStdString(it.key());
        // Joined into one string, a missing, an extra and a moved key each fail this one
        // comparison.
        QCOMPARE(
            anahtarlar.join(u','),
            QStringLiteral("surum,yazici_pc,yazici_firmalar,bildirilecek,mutfak_yazici,kagit_mm,kip,kes,"
                           "kod_sayfasi,fis_yazici,fis_kagit_mm,fis_kip,fis_kes,fis_kod_sayfasi,kds_ekrani,"
                           "kds_ses,kds_olcek,pos_favori,pos_sayac"));
        QCOMPARE(yaz(a.toJson()["kds_olcek"]), QStringLiteral("1.0"));
        // The record is written as version 3, while a file marked 1 is still read.
        QCOMPARE(a.toJson()["surum"], Json(3));
    }

    // One key of the file as read and written back.
    void okuma_data() {
        QTest::addColumn<QString>("dosya");
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<QString>("beklenen");
        // The texts are decoded as UTF-8 because a row holds letters outside ASCII, as in "dün".
        const auto satir = [](const char *ad, const char *dosya, const char *anahtar, const char *beklenen) {
            QTest::newRow(ad) << QString::fromUtf8(dosya) << QString::fromUtf8(anahtar)
                              << QString::fromUtf8(beklenen);
        };
        satir("yalniz surum: mutfak", R"({"surum":1})", "kds_ekrani", R"("kitchen")");
        satir("kagit 58", R"({"kagit_mm":58})", "kagit_mm", "58");
        // Widths are forced onto the two paper sizes: 57 and even 0 become 58, while 59 already
        // becomes 80. A number in quotes counts as a number, and text that is none gives the
        // default 80.
        satir("kagit 57", R"({"kagit_mm":57})", "kagit_mm", "58");
        satir("kagit 0", R"({"kagit_mm":0})", "kagit_mm", "58");
        satir("kagit 59", R"({"kagit_mm":59})", "kagit_mm", "80");
        satir("kagit metin 80", R"({"fis_kagit_mm":"80"})", "fis_kagit_mm", "80");
        satir("kagit sayi degil", R"({"kagit_mm":"genis"})", "kagit_mm", "80");
        // The cut follows the mode only while its key is missing. Once the key is there it
        // decides: the text "true" cuts, and an unknown word such as "evet" means no cut, not the
        // mode's default. The mode itself is trimmed, but its case must match.
        satir("escpos kessiz: keser", R"({"kip":"escpos"})", "kes", "true");
        satir("escpos kirpilir", R"({"kip":" escpos "})", "kip", R"("escpos")");
        satir("ESCPOS surucu", R"({"kip":"ESCPOS"})", "kip", R"("surucu")");
        satir("kes metin true", R"({"kip":"escpos","kes":"true"})", "kes", "true");
        satir("kes evet degil", R"({"kip":"escpos","kes":"evet"})", "kes", "false");
        satir("fis kes escposla", R"({"fis_kip":"escpos"})", "fis_kes", "true");
        // A code page outside 0 … 255 is pulled to the nearer end, so 300 gives 255 and -5 gives
        // 0. Only a value that is no number falls back to 13.
        satir("kod 300", R"({"kod_sayfasi":300})", "kod_sayfasi", "255");
        satir("kod -5", R"({"kod_sayfasi":-5})", "kod_sayfasi", "0");
        satir("kod sayi degil", R"({"fis_kod_sayfasi":"x"})", "fis_kod_sayfasi", "13");
        // The scale goes to the nearest of 1.0, 1.25 and 1.5, and a tie goes to the smaller. 1.125
        // lies exactly halfway between 1.0 and 1.25 and gives 1.0; 1.2 is 0.05 away from 1.25 and
        // 0.2 away from 1.0, so it gives 1.25. Both midpoints are exact in binary, so the ties are
        // real ones.
        satir("olcek 1.1", R"({"kds_olcek":1.1})", "kds_olcek", "1.0");
        satir("olcek 1.125 kucuge", R"({"kds_olcek":1.125})", "kds_olcek", "1.0");
        satir("olcek 1.2", R"({"kds_olcek":1.2})", "kds_olcek", "1.25");
        satir("olcek 1.375 kucuge", R"({"kds_olcek":1.375})", "kds_olcek", "1.25");
        satir("olcek 1.4", R"({"kds_olcek":1.4})", "kds_olcek", "1.5");
        satir("olcek virgullu", R"({"kds_olcek":"1,25"})", "kds_olcek", "1.25");
        satir("olcek sayi degil", R"({"kds_olcek":"iri"})", "kds_olcek", "1.0");
        satir("ses kod degil", R"({"kds_ses":"davul"})", "kds_ses", R"("zil")");
        satir("ses sessiz", R"({"kds_ses":"sessiz"})", "kds_ses", R"("sessiz")");
        // Unlike the mode, the screen name ignores case. "hepsi" is accepted as input but written
        // back as "all", and an unknown name gives "kitchen", not every screen.
        satir("ekran BAR", R"({"kds_ekrani":"BAR"})", "kds_ekrani", R"("bar")");
        satir("ekran hepsi", R"({"kds_ekrani":"hepsi"})", "kds_ekrani", R"("all")");
        satir("ekran baska", R"({"kds_ekrani":"salon"})", "kds_ekrani", R"("kitchen")");
        // 3 and "3" are one company, 0 and "a" are dropped, and 2.9 loses its fraction. The result
        // is written in ascending order, which a hash set alone would not promise.
        satir("firmalar", R"({"yazici_firmalar":[3,"3",0,"a",2.9]})", "yazici_firmalar", "[2,3]");
        satir("firmalar dizi degil", R"({"yazici_firmalar":"3"})", "yazici_firmalar", "[]");
        satir("yazici pc 1", R"({"yazici_pc":1})", "yazici_pc", "true");
        satir("yazici pc evet", R"({"yazici_pc":"yes"})", "yazici_pc", "false");
        // Favourites are a list and not a set: the order stays and so does the second 9, while 0
        // and "x" go. Company 0 and a value that is no array are left out whole.
        satir("favori sirasi ve tekrar", R"({"pos_favori":{"4":[9,"3",9,0,"x"],"0":[1],"2":"5"}})",
              "pos_favori", R"({"4":[9,3,9]})");
        // Products are written by ascending id, whatever order the file had. A product with id 0,
        // a count of 0 and a company key that is no number disappear.
        satir("sayac artan id", R"({"pos_sayac":{"1":{"9":2,"3":"4","0":5,"7":0},"x":{"1":1}}})", "pos_sayac",
              R"({"1":{"3":4,"9":2}})");
        // Recorded 5 h 59 min and 6 h ago, a bad id, a bad time, no company.
        satir(
            "bildirilecek", R"({"bildirilecek":[
                {"id":12,"t":"2026-03-02T09:01:00.000","firma":2},
                {"id":11,"t":"2026-03-02T09:00:00","firma":2},
                {"id":0,"t":"2026-03-02T14:00:00","firma":2},
                {"id":13,"t":"dün","firma":2},
                {"id":14,"t":"2026-03-02T14:00:00"},
                {"id":5,"t":"2026-03-02T14:30:00","firma":"7"},
                "x"]})",
            "bildirilecek",
            R"([{"id":5,"t":"2026-03-02T14:30:00.000","firma":7},{"id":12,"t":"2026-03-02T09:01:00.000","firma":2}])");
    }
    void okuma() {
        QFETCH(QString, dosya);
        QFETCH(QString, anahtar);
        QFETCH(QString, beklenen);
        const KafeYerelAyar a = oku(dosya.toUtf8().constData());
        // Only the row's own key is looked at here; the comparison after it covers the whole
        // record.
        QCOMPARE(yaz(a.toJson()[anahtar.toStdString()]), beklenen);
        // What it writes reads back as itself.
        QCOMPARE(KafeYerelAyar::json(a.toJson(), kSimdi), a);
    }

    void turetilenler() {
        const KafeYerelAyar a = oku(R"({"yazici_firmalar":[4],"pos_sayac":{"1":{"7":3,"4":3,"9":2,"2":1}},
                                        "fis_yazici":" Kasa ","fis_kip":"escpos","fis_kod_sayfasi":17})");
        // The highest count comes first and equal counts go by the lower id: 4 and 7 have 3 each,
        // then 9 with 2. Product 2, added once, is not listed.
        QCOMPARE(a.sikEklenenler(1), (QList<qint64>{4, 7, 9}));
        QVERIFY(a.sikEklenenler(2).isEmpty());
        // Without the general switch only the listed companies print here, so 0, which names no
        // company, is refused. With "yazici_pc" true even 0 is accepted.
        QVERIFY(a.yaziciPcMi(4) && !a.yaziciPcMi(5) && !a.yaziciPcMi(0));
        QVERIFY(oku(R"({"yazici_pc":true})").yaziciPcMi(0));
        // The name comes out trimmed, and the cut is on because "fis_kes" is missing under
        // "escpos". Automatic printing, the sound, the light theme and the 5 minutes are not in
        // the JSON: they come with the derived record.
        const KasaAyar fis = a.fisBaskiAyari();
        QCOMPARE(fis.yazici(), QStringLiteral("Kasa"));
        QCOMPARE(fis.kip(), KasaBaskiKipi::escpos);
        QVERIFY(fis.kes() && fis.otomatikYazdir() && fis.ses() && !fis.koyuTema());
        QCOMPARE(fis.kodSayfasi(), 17);
        QCOMPARE(fis.bostaKilitDk(), 5);
        // Sets and maps compare by content, a favourites list by its order.
        QCOMPARE(oku(R"({"yazici_firmalar":[2,3]})"), oku(R"({"yazici_firmalar":[3,2]})"));
        QVERIFY(!(oku(R"({"pos_favori":{"1":[2,3]}})") == oku(R"({"pos_favori":{"1":[3,2]}})")));
    }

    // The 61st product of a company drops the least added other one, first in the counters'
    // order; the product just counted stays even when every count is 1.
    void sayac() {
        KafeSayaclar s;
        for (qint64 urun = 1; urun <= 60; ++urun)
            s = kafeSayacArtir(s, urun);
        s = kafeSayacArtir(s, 3);
        s = kafeSayacArtir(s, 61);
        // Product 3 had reached 2 and is spared. Of those left at 1 the first in order is product
        // 1, so it goes, the list now starts at 2, and 61 stands at its end.
        QCOMPARE(s.size(), 60);
        QCOMPARE(s.first(), (std::pair<qint64, qint64>{2, 1}));
        QCOMPARE(s.last(), (std::pair<qint64, qint64>{61, 1}));
        QVERIFY(std::find(s.begin(), s.end(), std::pair<qint64, qint64>{3, 2}) != s.end());
    }

    void notifierDegisiklikleri() {
        Ortam o;
        QVERIFY(o.gecici
                    .veriDosyasiYaz(
                        QString::fromLatin1(KafeYerelAyar::kDosyaAdi),
                        R"({"yazici_pc":true,"bildirilecek":[{"id":8,"t":"2026-03-02T14:00:00","firma":3}],
                                            "pos_favori":{"3":[5]}})")
                    .size());
        // The file has to be in place before this call, because the starting record is read from
        // it.
        KafeYerelAyarNotifier &n = o.ac();
        QSignalSpy degisti(&n, &KafeYerelAyarNotifier::degisti);

        // Company 5 on a computer that printed for every company: only 5, and the switch goes.
        bekle(n.yaziciPcAyarla(5, true));
        QVERIFY(!n.deger().yaziciPc());
        QCOMPARE(n.deger().yaziciFirmalar(), QSet<qint64>{5});
        // Company 0 changes nothing here and sends no signal: after both calls the spy still holds
        // the single one.
        bekle(n.yaziciPcAyarla(0, true));
        QCOMPARE(degisti.size(), 1);

        // A settings record cannot change the role, the owed reports or the favourites.
        KafeYerelAyar::Degisiklik d;
        d.mutfakYazici = QStringLiteral(" Mutfak ");
        d.kip = KasaBaskiKipi::escpos;
        d.posFavori = QMap<qint64, QList<qint64>>{{3, {9}}};
        d.yaziciFirmalar = QSet<qint64>{};
        // The record passed in is a default one with d laid over it, so its owed reports are empty
        // as well. Were it stored whole, report 8, favourite 5 and company 5 would be lost; only
        // the printer settings are taken from it.
        bekle(n.ayarla(KafeYerelAyar().copyWith(d)));
        QCOMPARE(n.deger().mutfakYazici(), QStringLiteral("Mutfak"));
        QCOMPARE(n.deger().kip(), KasaBaskiKipi::escpos);
        QCOMPARE(n.deger().favoriler(3), QList<qint64>{5});
        QCOMPARE(n.deger().yaziciFirmalar(), QSet<qint64>{5});
        QCOMPARE(n.deger().bildirilecekler(3).keys(), QList<qint64>{8});

        // Owed reports are per company: setting one company's keeps the others'.
        bekle(n.bildirilecekAyarla(4, {{21, kSimdi}}));
        QCOMPARE(n.deger().bildirilecekler(3).keys(), QList<qint64>{8});
        // In the file the reports of all companies form one array, each entry with its own
        // company. The time read as 14:00:00 is written back with milliseconds.
        QCOMPARE(yaz(o.dosya()["bildirilecek"]),
                 QStringLiteral(R"([{"id":8,"t":"2026-03-02T14:00:00.000","firma":3},)"
                                R"({"id":21,"t":"2026-03-02T15:00:00.000","firma":4}])"));

        // A favourite removed and added again goes to the end; each toggle writes.
        bekle(n.favoriDegistir(3, 6));
        // The list grows from [5] to [5,6], and this call takes the 5 out, which leaves [6].
        bekle(n.favoriDegistir(3, 5));
        QCOMPARE(yaz(o.dosya()["pos_favori"]), QStringLiteral(R"({"3":[6]})"));
        bekle(n.favoriDegistir(3, 5));
        QCOMPARE(yaz(o.dosya()["pos_favori"]), QStringLiteral(R"({"3":[6,5]})"));
        // One addition is not enough to count as often added, so the product is counted twice
        // before the list is checked.
        bekle(n.urunEklendi(3, 6));
        bekle(n.urunEklendi(3, 6));
        QCOMPARE(n.deger().sikEklenenler(3), QList<qint64>{6});

        // Read again from the disk, the record is the one in memory.
        KafeDosyaDepo ikinci(o.gecici.veriKlasoru());
        // A second store over the same folder shares no memory with the first, so equality shows
        // that every change made above reached the disk.
        QCOMPARE(KafeYerelAyar::json(*ikinci.oku(), kSimdi), n.deger());
    }

    // Two changes in quick succession are two whole writes in order: the file ends with the second.
    void arkaArkayaYazma() {
        Ortam o;
        KafeYerelAyarNotifier &n = o.ac();
        // A QCoro task starts running when it is called, not when it is awaited, so the second
        // change is made before the test has waited for the first one's write.
        QCoro::Task<> ilk = n.yaziciPcAyarla(2, true);
        QCoro::Task<> ikinci = n.yaziciPcAyarla(2, false);
        // Both tasks are awaited before the file is read; a write still under way could otherwise
        // land after the check.
        bekle(std::move(ilk));
        bekle(std::move(ikinci));
        QCOMPARE(yaz(o.dosya()["yazici_firmalar"]), QStringLiteral("[]"));
        QVERIFY(!n.deger().yaziciPcMi(2));
    }

    // The folder is this user's alone, the file too, and a link put in the file's place is
    // replaced, never written through.
    void ozelDosya() {
        Ortam o;
        // The link is made before the store has written anything, so the folder must exist by
        // then.
        QVERIFY(QDir().mkpath(o.gecici.veriKlasoru()));
        const QString hedef = QDir(o.gecici.yol()).filePath(QStringLiteral("baskasinin.json"));
        {
            // The inner block closes the file, so its text has left the buffer before the link to
            // it is used.
            QFile f(hedef);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(R"({"yazici_pc":false})");
        }
        QVERIFY(QFile::link(hedef, o.depo->dosyaYolu()));
        KafeYerelAyarNotifier &n = o.ac();
        bekle(n.yaziciPcAyarla(7, true));
        QFile f(hedef);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Had the write followed the link, company 7 would now stand in this other file.
        QCOMPARE(f.readAll(), QByteArray(R"({"yazici_pc":false})"));
        const QFileInfo dosya(o.depo->dosyaYolu());
        QVERIFY(!dosya.isSymLink());
        struct stat bilgi {};
        QCOMPARE(::stat(QFile::encodeName(o.depo->dosyaYolu()).constData(), &bilgi), 0);
        // The mask leaves the permission bits and drops the file type, which st_mode carries too.
        QCOMPARE(bilgi.st_mode & 0777, mode_t(0600));
        // The folder was already there before the write, so 0700 must hold for an existing folder
        // and not just for a new one.
        QCOMPARE(::stat(QFile::encodeName(o.gecici.veriKlasoru()).constData(), &bilgi), 0);
        QCOMPARE(bilgi.st_mode & 0777, mode_t(0700));
        QCOMPARE(yaz(o.dosya()["yazici_firmalar"]), QStringLiteral("[7]"));
    }

    // A broken file gives the default record and stays until the next change replaces it.
    void bozukDosya() {
        Ortam o;
        QVERIFY(o.gecici.veriDosyasiYaz(QString::fromLatin1(KafeYerelAyar::kDosyaAdi), "{bozuk").size());
        // This has to come before the notifier is made, since the message is logged while the file
        // is read. Qt Test also fails the test when an announced message never arrives, so the
        // line proves the logging as well.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^\\[kafe-ayar\\] okunamadı: ")));
        KafeYerelAyarNotifier &n = o.ac();
        QCOMPARE(n.deger(), KafeYerelAyar());
        QFile f(o.depo->dosyaYolu());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("{bozuk"));
        f.close();
        // The change is applied to the default record, so the broken text is replaced by a
        // complete file with this one favourite.
        bekle(n.favoriDegistir(1, 2));
        QCOMPARE(yaz(o.dosya()["pos_favori"]), QStringLiteral(R"({"1":[2]})"));
    }
};

} // namespace tst_kafe_yerel

#include "tests/destek/test_kaydi.h"
// No widget is used here, so the core application and its event loop are enough.
QTEST_GUILESS_MAIN(tst_kafe_yerel::TstKafeYerel)
#include "tst_kafe_yerel.moc"

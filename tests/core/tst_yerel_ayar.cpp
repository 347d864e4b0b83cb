/*
 * Checks the settings object against real files in a temporary data folder: what it reads from
 * good, damaged and odd content, what bytes it writes, and what stays when a save fails. A typical
 * test puts a file in place, calls yukle, then changes values through setters whose tasks are
 * awaited with bekle, and compares the getters with the file. The value in memory and the saved
 * file are checked apart, since a setter takes effect before its save ends and even when that save
 * fails. Other tests cover saves that overlap, saves pending at destruction, and access modes.
 */
#include "app/core/uygulama_veri_klasoru.h"
#include "app/core/yerel_ayar.h"
#include "app/tarvix_shared/core/json.h"

#include "tests/destek/bekle.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <atomic>

#include <sys/stat.h>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_yerel_ayar {

namespace {

// Mode bits as the system keeps them (QFileInfo::permissions mixes in what the caller may do).
int kip(const QString &yol) {
    struct stat bilgi {};
    // lstat describes a link itself rather than its target. The mask drops the file type and keeps
    // the permission bits, and the -1 of a failed call equals no mode.
    return ::lstat(QFile::encodeName(yol).constData(), &bilgi) == 0 ? int(bilgi.st_mode & 07777) : -1;
}

QByteArray dosyaOku(const QString &yol) {
    QFile f(yol);
    // A file that cannot be opened gives an empty array, which compares equal to the content of an
    // empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

Json dosyaJsonu(const QString &yol) {
    // The view passed on does not own its bytes, so the array needs a name that lives through the
    // call.
    const QByteArray icerik = dosyaOku(yol);
    return tarvix::jsonOku(std::string_view(icerik.constData(), size_t(icerik.size())));
}

// Makes a folder unwritable for the duration: by its mode, or for root (whom modes do not
// stop) by the immutable attribute. Tells when neither works on this machine.
class YazilamazKlasor {
public:
    // The mode is tried first and tested by a real write; chattr runs only if that write still
    // succeeds. The caller must ask yazilabilir afterwards, since chattr can be absent, refused or
    // unsupported by the file system.
    explicit YazilamazKlasor(QString yol) : yol_(std::move(yol)) {
        QFile::setPermissions(yol_, QFile::ReadOwner | QFile::ExeOwner);
        if (!yazilabilir())
            return;
        degismez_ = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), yol_}) == 0;
    }
    ~YazilamazKlasor() {
        // The attribute goes first: while a folder is immutable its mode cannot be changed either.
        // Afterwards the owner can write again, so later saves and the clean-up of the folder can
        // work.
        if (degismez_)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), yol_});
        QFile::setPermissions(yol_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Creates a file and removes it again, because mode bits alone do not tell what root may do.
    bool yazilabilir() const {
        QFile deneme(yol_ + QStringLiteral("/.deneme"));
        const bool acildi = deneme.open(QIODevice::WriteOnly);
        if (acildi)
            deneme.remove();
        return acildi;
    }

private:
    QString yol_;
    // True only after chattr has succeeded, so the destructor undoes just what was done.
    bool degismez_ = false;
};

} // namespace

class TstYerelAyar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void okumaKurallari_data() {
        // Null and empty differ here: QByteArray() creates no file, while "" creates one of zero
        // bytes.
        QTest::addColumn<QByteArray>("icerik"); // null: no file
        QTest::addColumn<bool>("beniHatirla");
        QTest::addColumn<bool>("tepsideCalis");
        QTest::addColumn<bool>("tepsiIpucu");
        QTest::addColumn<QString>("dil");
        QTest::addColumn<bool>("kenarDar");

        // Rows that must end in the full set of defaults: the first two flags on, the other two
        // off, the language "tr".
        auto varsayilan = [&](const char *ad, QByteArray icerik) {
            QTest::newRow(ad) << icerik << true << true << false << "tr" << false;
        };
        varsayilan("dosya yok", QByteArray());
        varsayilan("boş nesne", "{}");
        varsayilan("boş dosya", "");
        // Cut off inside the value: the part that can be read must not switch the flag off.
        varsayilan("bozuk dosya", "{\"beni_hatirla\": fal");
        varsayilan("JSON liste", "[{\"beni_hatirla\": false}]");
        varsayilan("JSON metin", "\"beni_hatirla\"");
        // The brackets balance, but 200000 levels could exhaust the stack of a parser that
        // recurses once per level; the row expects plain defaults.
        varsayilan("çok derin", "{\"a\":" + QByteArray(200000, '[') + QByteArray(200000, ']') + "}");

        QTest::newRow("hepsi ayarlı")
            << QByteArray(R"({"beni_hatirla":false,"tepside_calis":false,"tepsi_ipucu":true,"dil":"en",)"
                          R"("kenar_dar":true,"cari_gizli_kolonlar":["a","","b",5,true],)"
                          R"("istasyon_depo":{"7":12},"istasyon_durumu":"dar"})")
            << false << false << true << "en" << true;

        // The reference return type lets the caller stream the expected values into the row just
        // made; plain auto would drop the reference.
        auto satir = [](const char *ad, const char *icerik) -> QTestData & {
            return QTest::newRow(ad) << QByteArray(icerik);
        };
        // This key is strict: once present, anything but JSON true counts as false, even the text
        // "true". The default of true holds only while the key is absent.
        satir("beni_hatirla metin false", R"({"beni_hatirla":"false"})")
            << false << true << false << "tr" << false;
        satir("beni_hatirla metin true", R"({"beni_hatirla":"true"})")
            << false << true << false << "tr" << false;
        satir("beni_hatirla null", R"({"beni_hatirla":null})") << false << true << false << "tr" << false;
        satir("beni_hatirla 1", R"({"beni_hatirla":1})") << false << true << false << "tr" << false;
        satir("beni_hatirla true", R"({"beni_hatirla":true})") << true << true << false << "tr" << false;
        // The opposite leaning: 0 and the text "false" leave this flag on, and the JSON false of
        // the row with everything set turns it off.
        satir("tepside_calis 0", R"({"tepside_calis":0})") << true << true << false << "tr" << false;
        satir("tepside_calis metin false", R"({"tepside_calis":"false"})")
            << true << true << false << "tr" << false;
        // Off by default, and the number 1 does not count as true.
        satir("tepsi_ipucu 1", R"({"tepsi_ipucu":1})") << true << true << false << "tr" << false;
        satir("dil EN", R"({"dil":"EN"})") << true << true << false << "tr" << false;
        satir("dil sayı", R"({"dil":1})") << true << true << false << "tr" << false;
        satir("kenar_dar metin true", R"({"kenar_dar":"true"})") << true << true << false << "tr" << false;
        // The byte order mark must be skipped; if it made the file unreadable, the language would
        // fall back to "tr".
        satir("UTF-8 BOM", "\xEF\xBB\xBF{\"dil\":\"en\"}") << true << true << false << "en" << false;
    }
    void okumaKurallari() {
        QFETCH(QByteArray, icerik);
        GeciciVeriKlasoru gecici;
        // The file has to be there before yukle reads it; a null row leaves the folder without
        // one.
        if (!icerik.isNull())
            QVERIFY(!gecici.veriDosyasiYaz(QStringLiteral("ayarlar.json"), icerik).isEmpty());
        YerelAyar ayar(gecici.veriKlasoru());
        ayar.yukle();
        QTEST(ayar.beniHatirla(), "beniHatirla");
        QTEST(ayar.tepsideCalis(), "tepsideCalis");
        QTEST(ayar.tepsiIpucuGosterildi(), "tepsiIpucu");
        QTEST(ayar.dil(), "dil");
        QTEST(ayar.kenarDar(), "kenarDar");
        // Reading never writes.
        QCOMPARE(QFile::exists(ayar.dosyaYolu()), !icerik.isNull());
    }

    void ayarlayicilarYazar() {
        GeciciVeriKlasoru gecici;
        YerelAyar ayar(gecici.veriKlasoru());
        ayar.yukle();
        // The spy starts after yukle, so it records only what the setters below report.
        QSignalSpy degisti(&ayar, &YerelAyar::degisti);

        QVERIFY(bekle(ayar.beniHatirlaAyarla(false)));
        QVERIFY(bekle(ayar.tepsideCalisAyarla(false)));
        QVERIFY(bekle(ayar.tepsiIpucuGosterildiAyarla()));
        QVERIFY(bekle(ayar.dilAyarla(QStringLiteral("EN")))); // only "en" is English
        QVERIFY(bekle(ayar.kenarDarAyarla(true)));
        // A module's own keys go through the generic setter.
        QVERIFY(bekle(ayar.ayarla("cari_gizli_kolonlar", Json::array({"vergi_no", "ş"}))));
        // Set twice with different objects: the second replaces the whole value, and both calls
        // count as changes.
        QVERIFY(bekle(ayar.ayarla("istasyon_depo", Json{{"7", 12}})));
        QVERIFY(bekle(ayar.ayarla("istasyon_depo", Json{{"7", 12}, {"3", 4}})));
        QVERIFY(bekle(ayar.ayarla("istasyon_durumu", "garip")));
        QVERIFY(bekle(ayar.ayarla("istasyon_durumu", "garip"))); // unchanged: no change to report
        QVERIFY(bekle(ayar.kenarDarAyarla(true)));               // unchanged: saved, but no change to report

        // Compared byte for byte: keys stand in the order they were first set, there is no white
        // space, "ş" stays plain UTF-8, and the "EN" given above is stored as "tr".
        QCOMPARE(dosyaOku(ayar.dosyaYolu()),
                 QByteArray(R"({"beni_hatirla":false,"tepside_calis":false,"tepsi_ipucu":true,"dil":"tr",)"
                            R"("kenar_dar":true,"cari_gizli_kolonlar":["vergi_no","ş"],)"
                            R"("istasyon_depo":{"7":12,"3":4},"istasyon_durumu":"garip"})"));
        QStringList anahtarlar;
        for (const QList<QVariant> &s : degisti)
            anahtarlar << s.first().toString();
        // Eleven setter calls give nine signals, as the last two change nothing. "dil" is reported
        // although the getter gave "tr" before too, because the key was not in the file yet. The
        // extra parentheses keep the macro from splitting the list at its commas.
        QCOMPARE(anahtarlar,
                 (QStringList{"beni_hatirla", "tepside_calis", "tepsi_ipucu", "dil", "kenar_dar",
                              "cari_gizli_kolonlar", "istasyon_depo", "istasyon_depo", "istasyon_durumu"}));

        // A second object on the same folder can know these values only from the file.
        YerelAyar yeniden(gecici.veriKlasoru());
        yeniden.yukle();
        QCOMPARE(yeniden.beniHatirla(), false);
        QCOMPARE(yeniden.tepsideCalis(), false);
        QCOMPARE(yeniden.tepsiIpucuGosterildi(), true);
        QCOMPARE(yeniden.dil(), QStringLiteral("tr"));
        QCOMPARE(yeniden.kenarDar(), true);
        QCOMPARE(*yeniden.deger("cari_gizli_kolonlar"), Json::array({"vergi_no", "ş"}));
        QCOMPARE(*yeniden.deger("istasyon_depo"), (Json{{"7", 12}, {"3", 4}}));
        // deger hands out a pointer, null for a key that is not set, so the dereferences above
        // rely on keys known to be there.
        QCOMPARE(yeniden.deger("yok"), nullptr);

        QVERIFY(bekle(yeniden.dilAyarla(QStringLiteral("en"))));
        QCOMPARE(yeniden.dil(), QStringLiteral("en"));
    }

    void bilinmeyenAnahtarlarKorunur() {
        GeciciVeriKlasoru gecici;
        gecici.veriDosyasiYaz(QStringLiteral("ayarlar.json"),
                              R"({"yeni_surum_ayari":{"x":[1,2.0,"ü"]},"istasyon_depo":"bozuk","dil":"tr"})");
        YerelAyar ayar(gecici.veriKlasoru());
        ayar.yukle();
        QVERIFY(bekle(ayar.dilAyarla(QStringLiteral("en"))));
        QVERIFY(bekle(ayar.ayarla("istasyon_depo", Json{{"7", 12}})));
        // The unknown key comes back unchanged, down to 2.0 not turning into 2. The text under
        // "istasyon_depo" is replaced by the object in its old place, not moved to the end.
        QCOMPARE(dosyaOku(ayar.dosyaYolu()),
                 QByteArray(R"({"yeni_surum_ayari":{"x":[1,2.0,"ü"]},"istasyon_depo":{"7":12},"dil":"en"})"));
    }

    void listeDosyasiIlkYazimdaNesneOlur() {
        GeciciVeriKlasoru gecici;
        gecici.veriDosyasiYaz(QStringLiteral("ayarlar.json"), "[1,2]");
        YerelAyar ayar(gecici.veriKlasoru());
        ayar.yukle();
        QVERIFY(bekle(ayar.kenarDarAyarla(true)));
        // A list has no keys to keep, so its elements are gone and the object holds just the new
        // value.
        QCOMPARE(dosyaOku(ayar.dosyaYolu()), QByteArray(R"({"kenar_dar":true})"));
    }

    void klasorYoksaOlusturulur() {
        GeciciVeriKlasoru gecici;
        // Two levels are missing: yukle must cope with that, and the first save has to create
        // both.
        YerelAyar ayar(gecici.veriKlasoru() + QStringLiteral("/alt/klasor"));
        ayar.yukle();
        QVERIFY(bekle(ayar.beniHatirlaAyarla(false)));
        QCOMPARE(dosyaJsonu(ayar.dosyaYolu()), Json::parse(R"({"beni_hatirla":false})"));
    }

    // The getter sees a setter's value at once, before its save has ended.
    void degerHemenGorunur() {
        GeciciVeriKlasoru gecici;
        YerelAyar ayar(gecici.veriKlasoru());
        ayar.yukle();
        // The task is kept rather than awaited, so the getter is read before the event loop is run
        // for the save. It is moved into bekle afterwards because a task cannot be copied.
        QCoro::Task<bool> kayit = ayar.beniHatirlaAyarla(false);
        QCOMPARE(ayar.beniHatirla(), false);
        QVERIFY(bekle(std::move(kayit)));
    }

    // Many saves in a row, none awaited: every state of the file a reader can see is a whole
    // object, and the last one holds every last value.
    void hizliKayitlarButunVeSiraliKalir() {
        GeciciVeriKlasoru gecici;
        YerelAyar ayar(gecici.veriKlasoru());
        ayar.yukle();
        // Awaited so that the file exists with its key before the reader starts; otherwise a
        // missing file would count as a broken one.
        QVERIFY(bekle(ayar.beniHatirlaAyarla(true)));

        const QString yol = ayar.dosyaYolu();
        std::atomic<bool> dur = false;
        std::atomic<int> okuma = 0, bozuk = 0;
        // The thread shares just the path and the atomics with the test and does not touch ayar.
        QThread *okuyucu = QThread::create([&] {
            while (!dur) {
                const Json j = dosyaJsonu(yol);
                ++okuma;
                if (!j.is_object() || !j.contains("beni_hatirla"))
                    ++bozuk;
            }
        });
        okuyucu->start();

        constexpr int kAdet = 300;
        Json istasyonlar = Json::object();
        for (int i = 0; i < kAdet; ++i) {
            // The returned tasks are dropped on purpose: 300 rounds start 600 saves without
            // waiting for any.
            ayar.beniHatirlaAyarla(i % 2 == 0);
            istasyonlar[std::to_string(i)] = i * 10;
            ayar.ayarla("istasyon_depo", istasyonlar);
        }
        // Awaiting this last save is enough only if saves finish in the order they were started,
        // which the checks below depend on.
        QVERIFY(bekle(ayar.kenarDarAyarla(true), 30000));
        dur = true;
        // The thread must have ended before its object is deleted and before the locals it refers
        // to go away.
        okuyucu->wait();
        delete okuyucu;

        // Without a single read, a count of zero broken ones would prove nothing.
        QVERIFY(okuma > 0);
        QCOMPARE(bozuk.load(), 0);
        const Json son = dosyaJsonu(yol);
        // The last round has i = 299, which is odd, so the flag ends as false; the same round
        // stores 2990 under "299".
        QCOMPARE(son["beni_hatirla"], Json(false));
        QCOMPARE(son["kenar_dar"], Json(true));
        QCOMPARE(son["istasyon_depo"].size(), size_t(kAdet));
        QCOMPARE(son["istasyon_depo"][std::to_string(kAdet - 1)], Json((kAdet - 1) * 10));
        // No temporary files are left behind.
        QCOMPARE(QDir(gecici.veriKlasoru()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"ayarlar.json"});
    }

    // Destroying the object finishes its pending saves: nothing set is lost at exit.
    void yikimBekleyenKayitlariBitirir() {
        GeciciVeriKlasoru gecici;
        QString yol;
        {
            YerelAyar ayar(gecici.veriKlasoru());
            ayar.yukle();
            // Copied out, because the object is gone when the file is read.
            yol = ayar.dosyaYolu();
            // None of the 50 saves is awaited; the closing brace runs the destructor, and the file
            // must then hold the last value, 49.
            for (int i = 0; i < 50; ++i)
                ayar.ayarla("istasyon_depo", Json{{"1", i}});
        }
        QCOMPARE(dosyaJsonu(yol)["istasyon_depo"]["1"], Json(49));
    }

    void yazilamayanKlasorEskiDosyayiKorur() {
        GeciciVeriKlasoru gecici;
        const QByteArray eski = R"({"beni_hatirla":true})";
        gecici.veriDosyasiYaz(QStringLiteral("ayarlar.json"), eski);
        YerelAyar ayar(gecici.veriKlasoru());
        ayar.yukle();
        {
            // The inner scope makes the folder writable again before the save that follows it. A
            // skip leaves through the same destructor.
            YazilamazKlasor kilit(gecici.veriKlasoru());
            if (kilit.yazilabilir())
                QSKIP("Bu makinede klasör yazılamaz yapılamadı");
            // The save reports failure, yet the new value stays in memory and the old file keeps
            // its exact bytes.
            QCOMPARE(bekle(ayar.beniHatirlaAyarla(false)), false);
            QCOMPARE(ayar.beniHatirla(), false);
            QCOMPARE(dosyaOku(ayar.dosyaYolu()), eski);
        }
        // Once the folder can be written again, the next save carries the value kept in memory.
        QVERIFY(bekle(ayar.kenarDarAyarla(true)));
        // The flag whose own save failed is written along with the new key, so a save carries the
        // whole state and not just the key that was set.
        QCOMPARE(dosyaJsonu(ayar.dosyaYolu()), Json::parse(R"({"beni_hatirla":false,"kenar_dar":true})"));
    }

    // The settings are this user's alone, whatever the umask: the folder 0700, the file 0600,
    // also when an earlier version left them open to others.
    void dosyalarYalnizKullaniciya() {
        GeciciVeriKlasoru gecici;
        // With no mask to remove bits, the modes checked below must come from the code that saves.
        // The mask belongs to the whole process, so the guard puts it back even when a check fails
        // and returns early.
        const mode_t eskiMaske = ::umask(0);
        auto maskeyiGeriKoy = qScopeGuard([eskiMaske] { ::umask(eskiMaske); });

        YerelAyar ayar(gecici.veriKlasoru());
        ayar.yukle();
        QVERIFY(bekle(ayar.beniHatirlaAyarla(false)));
        QCOMPARE(kip(gecici.veriKlasoru()), 0700);
        QCOMPARE(kip(ayar.dosyaYolu()), 0600);

        // Opens both to other users by hand; the next ordinary save must narrow them again.
        QVERIFY(::chmod(QFile::encodeName(gecici.veriKlasoru()).constData(), 0755) == 0);
        QVERIFY(::chmod(QFile::encodeName(ayar.dosyaYolu()).constData(), 0644) == 0);
        QVERIFY(bekle(ayar.kenarDarAyarla(true)));
        QCOMPARE(kip(gecici.veriKlasoru()), 0700);
        QCOMPARE(kip(ayar.dosyaYolu()), 0600);
        QCOMPARE(dosyaJsonu(ayar.dosyaYolu()), Json::parse(R"({"beni_hatirla":false,"kenar_dar":true})"));
    }

    // A data folder that is a link is not written through: the link's target stays empty.
    void baglantiKlasoruneYazilmaz() {
        GeciciVeriKlasoru gecici;
        const QString hedef = gecici.yol() + QStringLiteral("/baska");
        QVERIFY(QDir().mkpath(hedef));
        // The link needs an existing parent folder, while the data folder's own path must still be
        // free, or making the link would fail.
        QVERIFY(QDir().mkpath(QFileInfo(gecici.veriKlasoru()).absolutePath()));
        QVERIFY(QFile::link(hedef, gecici.veriKlasoru()));
        YerelAyar ayar(gecici.veriKlasoru());
        ayar.yukle();
        QCOMPARE(bekle(ayar.beniHatirlaAyarla(false)), false);
        QCOMPARE(ayar.beniHatirla(), false);
        // Hidden entries are included so that a leftover with a dot name would be noticed too.
        QVERIFY(QDir(hedef).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }

    void tekOrnekVeriKlasorunde() {
        GeciciVeriKlasoru gecici;
        // The temporary folder must be in force before instance() is called, since the shared
        // object's path is expected inside it. The other tests here build their own objects.
        QCOMPARE(uygulamaVeriKlasoru(), gecici.veriKlasoru());
        YerelAyar &ayar = YerelAyar::instance();
        QCOMPARE(&ayar, &YerelAyar::instance());
        QCOMPARE(ayar.dosyaYolu(), gecici.veriKlasoru() + QStringLiteral("/ayarlar.json"));
    }
};

} // namespace tst_yerel_ayar

#include "tests/destek/test_kaydi.h"
// A core application without a GUI is enough: files, signals and a thread need no display.
QTEST_GUILESS_MAIN(tst_yerel_ayar::TstYerelAyar)
#include "tst_yerel_ayar.moc"

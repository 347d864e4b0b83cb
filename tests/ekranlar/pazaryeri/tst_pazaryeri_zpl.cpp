// The raw ZPL printer: the job check as one table (the server's label printed exactly as sent,
// never one that would reconfigure the printer), printing through the recording printer system
// and through the test's own print scheduler, and this computer's printer setting file.
#include "app/ekranlar/pazaryeri/pzm_zpl.h"
#include "app/core/uygulama_veri_klasoru.h"
#include "app/ekranlar/pazaryeri/pzm_zpl_ayari.h"
#include "platform/kayitli_yazici_sistemi.h"
#include "tests/destek/bekle.h"
#include "tests/destek/ozel_yazici_sunucusu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

using namespace tarvix;
using namespace tarvix::test;

// Lets IsSonucu be a test data column and be fetched from it. The macro specialises a global Qt
// template, so it must stand outside the namespaces.
Q_DECLARE_METATYPE(tarvix::IsSonucu)

namespace tst_pazaryeri_zpl {

namespace {

// The refusal texts are compared whole, so changing the wording in the printer code means changing
// it here.
const QString kBicimDegil = QStringLiteral("Sunucudan gelen etiket ZPL biçiminde değil; basılmadı.");
const QString kBozuk = QStringLiteral("Etiket verisi bozuk; basılmadı.");
const QString kBuyuk = QStringLiteral("Etiket verisi çok büyük; basılmadı.");
// The "ş" takes two bytes in UTF-8, so comparing bytes with this label also covers the encoding.
const QString kEtiket = QStringLiteral("^XA^FO20,20^FDSipariş 1001^FS^XZ");

// The refusal text of hazirla, empty when it took the labels.
QString hazirlaHatasi(const QString &yazici, const QList<QString> &etiketler, QByteArray *bytes = nullptr) {
    // Catches PzmZplHatasi alone; any other exception escapes and fails the test.
    try {
        const QByteArray b = PzmZplYazici::hazirla(yazici, etiketler);
        if (bytes)
            *bytes = b;
        return {};
    } catch (const PzmZplHatasi &h) {
        return h.mesaj();
    }
}

// The failure surfaces from bekle. Since only PzmZplHatasi is turned into text, these tests also
// require that errors of other types have been converted before they get here.
QString yazdirHatasi(const PzmZplYazici &yazici, const QString &ad, const QList<QString> &etiketler) {
    try {
        bekle(yazici.yazdir(ad, etiketler));
        return {};
    } catch (const PzmZplHatasi &h) {
        return h.mesaj();
    }
}

// Commands that reconfigure the printer or change the command characters.
const char *const kYasaklar[] = {"^CC", "~CC", "^CT", "~CT", "^CD", "~CD", "^JU", "~JR", "^NC", "^NS", "^KP",
                                 "^KN", "^SC", "^ST", "^ID", "^DF", "^IS", "~DG", "~DY", "~DB", "~WC"};

// A label of exactly n UTF-8 bytes ("ş" counts two).
QString etiketBoyu(qsizetype n) {
    // The frame ^XA and ^XZ takes 6 bytes, so n must be at least 6. For n = 11 the body is 5
    // bytes: two "ş" and one "a", giving 3 + 4 + 1 + 3 = 11 bytes in only 9 characters. A limit
    // counted in characters would therefore miss these rows.
    const qsizetype govde = n - 6;
    return QStringLiteral("^XA") + QString(govde / 2, u'ş') + QString(govde % 2, u'a') +
           QStringLiteral("^XZ");
}

} // namespace

class TstPazaryeriZpl : public QObject {
    Q_OBJECT
private:
    std::shared_ptr<KayitliYaziciSistemi> sistem_;

private Q_SLOTS:
    // Runs before each test function and each data row, so recorded jobs, printer states and
    // scripted results never carry over to the next.
    void init() {
        sistem_ = std::make_shared<KayitliYaziciSistemi>();
        sistem_->yaziciEkle(QStringLiteral("Zebra"));
        yaziciSisteminiAyarla(sistem_);
    }
    // The printing system is installed globally, so it is taken out again after every test.
    void cleanup() { yaziciSisteminiAyarla(nullptr); }

    void hazirla_data() {
        QTest::addColumn<QString>("yazici");
        QTest::addColumn<QList<QString>>("etiketler");
        QTest::addColumn<QString>("hata");
        QTest::addColumn<QByteArray>("bytes"); // checked when there is no refusal

        const QString z = QStringLiteral("Zebra");
        QTest::newRow("adsız") << QStringLiteral("  \t") << QList<QString>{kEtiket}
                               << QStringLiteral("ZPL yazıcısı seçilmedi.") << QByteArray();
        // With the next row this fixes the limit: a name of 255 characters is taken, one of 256
        // refused.
        QTest::newRow("ad 255") << QString(255, u'y') << QList<QString>{kEtiket} << QString()
                                << kEtiket.toUtf8();
        QTest::newRow("ad 256") << QString(256, u'y') << QList<QString>{kEtiket}
                                << QStringLiteral("Yazıcı adı geçersiz.") << QByteArray();
        // The NUL is joined on as a QChar so that it stays inside the name; an interface taking C
        // strings would read just "Ze".
        QTest::newRow("ad NUL") << QStringLiteral("Ze") + QChar(0) + QStringLiteral("bra")
                                << QList<QString>{kEtiket} << QStringLiteral("Yazıcı adı geçersiz.")
                                << QByteArray();
        // Labels that are blank after trimming are dropped rather than called malformed; when none
        // remain, the job is refused as empty.
        QTest::newRow("boş etiketler")
            << z << QList<QString>{QStringLiteral(" "), QStringLiteral("\r\n"), QString()}
            << QStringLiteral("Basılacak etiket yok.") << QByteArray();
        // Each label loses the white space at both ends, the blank one vanishes, and the rest are
        // joined by a single newline with none after the last.
        QTest::newRow("kırpılıp birleşir")
            << z << QList<QString>{QStringLiteral("\r\n  ^XA^XZ \n"), QStringLiteral(" "), kEtiket}
            << QString() << (QStringLiteral("^XA^XZ\n") + kEtiket).toUtf8();
        QTest::newRow("yalnız başlangıç")
            << z << QList<QString>{QStringLiteral("^XA")} << kBicimDegil << QByteArray();
        QTest::newRow("sonda başlangıç")
            << z << QList<QString>{QStringLiteral("^XA^FDx^FS^XA")} << kBicimDegil << QByteArray();
        // The outer frame must be in capitals. Inside a label lower case is recognised too, as the
        // row "arada küçük bitiş" shows.
        QTest::newRow("küçük harf çerçeve")
            << z << QList<QString>{QStringLiteral("^xa^FDx^FS^xz")} << kBicimDegil << QByteArray();
        QTest::newRow("NUL") << z
                             << QList<QString>{QStringLiteral("^XA^FDa") + QChar(0) +
                                               QStringLiteral("^FS^XZ")}
                             << kBozuk << QByteArray();
        // This label has both faults, a NUL and no end mark, and so fixes the order: the frame is
        // checked before the content.
        QTest::newRow("NUL ve sonsuz: önce biçim")
            << z << QList<QString>{QStringLiteral("^XA^FDa") + QChar(0)} << kBicimDegil << QByteArray();
        // One bad label refuses the whole job, including the good ones around it, so there is
        // never a partial print.
        QTest::newRow("ikincisi bozuk")
            << z << QList<QString>{kEtiket, QStringLiteral("Hata: etiket yok"), kEtiket} << kBicimDegil
            << QByteArray();
        QTest::newRow("tam 2 MiB") << z << QList<QString>{etiketBoyu(PzmZplYazici::kAzamiBayt)} << QString()
                                   << etiketBoyu(PzmZplYazici::kAzamiBayt).toUtf8();
        QTest::newRow("2 MiB + 1") << z << QList<QString>{etiketBoyu(PzmZplYazici::kAzamiBayt + 1)} << kBuyuk
                                   << QByteArray();
        // Each half fits by itself, but the newline between them adds a byte: half + 1 + half is
        // one over the limit. The size has to be measured on the joined bytes.
        QTest::newRow("birleşince 2 MiB + 1") << z
                                              << QList<QString>{etiketBoyu(PzmZplYazici::kAzamiBayt / 2),
                                                                etiketBoyu(PzmZplYazici::kAzamiBayt / 2)}
                                              << kBuyuk << QByteArray();

        // A label that would leave the printer changed for every later job, or slip a second
        // label in, is refused like a broken one.
        QTest::newRow("içeride ikinci biçim")
            << z << QList<QString>{QStringLiteral("^XA^FDa^FS^XZ^XA^FDb^FS^XZ")} << kBozuk << QByteArray();
        // The first label is never closed here, so a second start mark is enough for refusal even
        // without an end mark before it.
        QTest::newRow("arada başlangıç")
            << z << QList<QString>{QStringLiteral("^XA^FDa^FS^XA^FDb^FS^XZ")} << kBozuk << QByteArray();
        QTest::newRow("arada küçük bitiş")
            << z << QList<QString>{QStringLiteral("^XA^FDa^FS^xz^FDb^XZ")} << kBozuk << QByteArray();
        // Each command is tried twice: as listed right after the start mark, and in lower case
        // after a field. For "^JU" that gives "^XA^JUS^XZ" and "^XA^FDa^FS^ju1^XZ", so neither
        // case nor position may hide it.
        for (const char *komut : kYasaklar) {
            const QString k = QString::fromLatin1(komut);
            QTest::addRow("komut %s", komut)
                << z << QList<QString>{QStringLiteral("^XA") + k + QStringLiteral("S^XZ")} << kBozuk
                << QByteArray();
            QTest::addRow("komut küçük %s", komut)
                << z << QList<QString>{QStringLiteral("^XA^FDa^FS") + k.toLower() + QStringLiteral("1^XZ")}
                << kBozuk << QByteArray();
        }
        // The command sits in the second label behind another one, so checking only the first
        // label or only its beginning would not find it.
        QTest::newRow("kaydı kalıcı yapan")
            << z << QList<QString>{kEtiket, QStringLiteral("^XA^MD10^JUS^XZ")} << kBozuk << QByteArray();
    }
    void hazirla() {
        QFETCH(QString, yazici);
        QFETCH(QList<QString>, etiketler);
        QFETCH(QString, hata);
        QFETCH(QByteArray, bytes);
        QByteArray olan;
        // olan is filled only when the labels are accepted, which is why the bytes are compared
        // only for rows without a refusal.
        QCOMPARE(hazirlaHatasi(yazici, etiketler, &olan), hata);
        if (hata.isEmpty())
            QCOMPARE(olan, bytes);
        // A refused job reaches no printer, and the refusal is what printing reports.
        if (!hata.isEmpty()) {
            // The same input now goes through yazdir. An empty job list shows that the check comes
            // before anything is handed to the printer.
            PzmZplYazici pzm;
            QCOMPARE(yazdirHatasi(pzm, yazici, etiketler), hata);
            QVERIFY(sistem_->hamIsler().isEmpty());
        }
    }

    void yazdirirVeTestBasar() {
        PzmZplYazici pzm;
        // The blanks around the name are trimmed, so the job below is recorded under "Zebra".
        QCOMPARE(yazdirHatasi(pzm, QStringLiteral(" Zebra "), {kEtiket, kEtiket}), QString());
        QVERIFY(bekle(pzm.testBas(QStringLiteral("Zebra"))));
        const auto isler = sistem_->hamIsler();
        // Two labels in one call make one job, and the test print makes the second.
        QCOMPARE(isler.size(), 2);
        QCOMPARE(isler[0].yazici, QStringLiteral("Zebra"));
        QCOMPARE(isler[0].belgeAdi, QStringLiteral("Trendyol ortak etiket"));
        QCOMPARE(isler[0].veri, (kEtiket + u'\n' + kEtiket).toUtf8());
        QCOMPARE(isler[1].belgeAdi, QStringLiteral("Tarvix ZPL test"));
        QCOMPARE(isler[1].veri, QByteArray("^XA^FO40,40^A0N,36,36^FDTarvix ZPL test^FS^XZ"));
    }

    void yaziciHatalari_data() {
        QTest::addColumn<QString>("yazici");
        QTest::addColumn<IsSonucu>("sonuc");
        QTest::addColumn<QString>("metin");
        // The job result is Tamam here, so the failure can only come from the missing printer. The
        // text carries the trimmed name.
        QTest::newRow("yok") << QStringLiteral(" Olmayan ") << IsSonucu::Tamam
                             << QStringLiteral(
                                    "Yazıcı bulunamadı (Olmayan). Yazıcının kurulu ve bağlı olduğunu "
                                    "kontrol edin.");
        QTest::newRow("başlatılamadı")
            << QStringLiteral("Zebra") << IsSonucu::Baslatilamadi
            << QStringLiteral("Yazdırma işi başlatılamadı (Zebra). Yazıcı çevrimdışı ya da "
                              "meşgul olabilir.");
        QTest::newRow("eksik gönderim") << QStringLiteral("Zebra ") << IsSonucu::Aktarilamadi
                                        << QStringLiteral("Etiket yazıcıya tam gönderilemedi (Zebra).");
    }
    void yaziciHatalari() {
        QFETCH(QString, yazici);
        QFETCH(IsSonucu, sonuc);
        QFETCH(QString, metin);
        // Scripts how the recording system ends the next job; the printer itself exists in the
        // last two rows.
        sistem_->isSonucuAyarla(sonuc);
        // The status check is left out here: the job's own failure is what is read.
        PzmZplYazici pzm({}, {},
                         [](QString) -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; });
        QCOMPARE(yazdirHatasi(pzm, yazici, {kEtiket}), metin);
    }

    void durumDenetimi() {
        // A paused printer is named by the printing layer, and nothing is sent.
        YaziciDurumBilgisi durdu;
        durdu.durum = YaziciDurumBilgisi::Durum::Durdu;
        sistem_->durumAyarla(QStringLiteral("Zebra"), durdu);
        PzmZplYazici pzm;
        const QString metin = yazdirHatasi(pzm, QStringLiteral("Zebra"), {kEtiket});
        // The wording belongs to the printing layer, so only the printer's name is required in it.
        QVERIFY2(!metin.isEmpty() && metin.contains(u"Zebra"), qPrintable(metin));
        QVERIFY(sistem_->hamIsler().isEmpty());

        // A check that cannot run does not stop the job.
        int sorulan = 0;
        // Only a check that answers with a text stops the job. This one throws, so the job goes
        // on. Zebra is still marked as stopped from above, which shows that the status blocks
        // printing through the check alone.
        PzmZplYazici bozukDenetim({}, {}, [&sorulan](QString) -> QCoro::Task<std::optional<QString>> {
            ++sorulan;
            throw std::runtime_error("denetim yok");
        });
        QCOMPARE(yazdirHatasi(bozukDenetim, QStringLiteral("Zebra"), {kEtiket}), QString());
        // Asked exactly once: a failed check is not repeated.
        QCOMPARE(sorulan, 1);
        QCOMPARE(sistem_->hamIsler().size(), 1);
    }

    void gondericiHatasiSarilir() {
        // A status check that finds nothing to report, so that only the sender below can fail.
        auto tamam = [](QString) -> QCoro::Task<std::optional<QString>> {
            co_return std::nullopt;
        };
        // Without co_await or co_return this lambda is no coroutine: it throws at the call itself,
        // before any task exists. The wrapping must therefore cover the call as well as the wait.
        PzmZplYazici pzm(
            [](QString, QByteArray, QString) -> QCoro::Task<> { throw std::runtime_error("kuyruk dolu"); },
            {}, tamam);
        QCOMPARE(yazdirHatasi(pzm, QStringLiteral("Zebra"), {kEtiket}),
                 QStringLiteral("Etiket yazıcıya gönderilemedi: kuyruk dolu"));
        // An error that already is a PzmZplHatasi passes through as it is, without the prefix
        // given to foreign errors.
        PzmZplYazici zpl(
            [](QString, QByteArray, QString) -> QCoro::Task<> { throw PzmZplHatasi(QStringLiteral("X")); },
            {}, tamam);
        QCOMPARE(yazdirHatasi(zpl, QStringLiteral("Zebra"), {kEtiket}), QStringLiteral("X"));
    }

    void yazicilar() {
        // Added after Zebra yet expected first in the list below. The true is what the ag flag
        // reports.
        sistem_->yaziciEkle(QStringLiteral("Ofis"), true);
        sistem_->varsayilaniAyarla(QStringLiteral("Ofis"));
        PzmZplYazici pzm;
        const auto liste = pzm.yazicilar();
        QCOMPARE(liste.size(), 2);
        QCOMPARE(liste.first().ad, QStringLiteral("Ofis"));
        QVERIFY(liste.first().varsayilan && liste.first().ag);
        // When the system cannot list its printers the result is an empty list, not an exception.
        sistem_->listeHatasiAyarla(true);
        QVERIFY(pzm.yazicilar().isEmpty());
    }

    void ayarOkunur_data() {
        QTest::addColumn<QByteArray>("icerik"); // "-": no file
        QTest::addColumn<QString>("yazici");
        QTest::addColumn<bool>("dogrulandi");
        QTest::addColumn<bool>("reddedildi");
        // The marker is needed because an empty byte array would mean an existing but empty file.
        QTest::newRow("dosya yok") << QByteArray("-") << QString() << false << false;
        // The object inside is valid, but the top level must be an object itself, so the defaults
        // are returned.
        QTest::newRow("dizi") << QByteArray(R"([{"yazici":"Zebra","dogrulandi":true}])") << QString() << false
                              << false;
        QTest::newRow("bozuk") << QByteArray("{\"yazici\":\"Zeb") << QString() << false << false;
        // The string "true" does not count as a confirmation; only a JSON boolean does. The name
        // is trimmed on reading.
        QTest::newRow("metin true") << QByteArray(R"({"yazici":" Zebra ","dogrulandi":"true"})")
                                    << QStringLiteral("Zebra") << false << false;
        // Fields are read one by one: the number is dropped as a name while dogrulandi beside it
        // is still taken.
        QTest::newRow("sayı yazıcı") << QByteArray(R"({"yazici":7,"dogrulandi":true})") << QString() << true
                                     << false;
        QTest::newRow("tam") << QByteArray(
                                    R"({"surum":1,"yazici":"Zebra","dogrulandi":true,"reddedildi":false})")
                             << QStringLiteral("Zebra") << true << false;
        // A surum other than the 1 that yaz writes does not stop the file from being read.
        QTest::newRow("reddedildi") << QByteArray(
                                           R"({"surum":9,"yazici":"","dogrulandi":false,"reddedildi":true})")
                                    << QString() << false << true;
    }
    void ayarOkunur() {
        QFETCH(QByteArray, icerik);
        QTemporaryDir dizin;
        const QString yol = dizin.filePath(QStringLiteral("pazaryeri_zpl.json"));
        if (icerik != "-") {
            // The file is local to this block, so it is flushed and closed before oku opens the
            // same path.
            QFile f(yol);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(icerik);
        }
        QFETCH(QString, yazici);
        QFETCH(bool, dogrulandi);
        QFETCH(bool, reddedildi);
        const PzmZplAyari ayar = PzmZplDosyaDeposu(yol).oku();
        // The extra parentheses keep the commas of the braced value from splitting the macro's
        // arguments.
        QCOMPARE(ayar, (PzmZplAyari{.yazici = yazici, .dogrulandi = dogrulandi, .reddedildi = reddedildi}));
    }

    void ayarYazilirOkunur() {
        QTemporaryDir dizin;
        // The subfolder "alt" does not exist yet, so yaz has to create it.
        const QString yol = dizin.filePath(QStringLiteral("alt/pazaryeri_zpl.json"));
        PzmZplDosyaDeposu depo(yol);
        const PzmZplAyari ayar{.yazici = QStringLiteral("Zebra ZD220"), .dogrulandi = true};
        QVERIFY(ayar.hazir());
        depo.yaz(ayar);
        QCOMPARE(depo.oku(), ayar);
        // Group and others must not be able to read the file, nor others write it. The owner's
        // bits and group write are not compared.
        QCOMPARE(QFileInfo(yol).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
                 QFileDevice::Permissions());
        const PzmZplAyari yok{.reddedildi = true};
        QVERIFY(!yok.hazir());
        // Written over the first setting, whose text is longer. The old content must be replaced
        // completely, or its tail would spoil both the reading and the byte comparison below.
        depo.yaz(yok);
        QCOMPARE(depo.oku(), yok);
        QFile f(yol);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Fixes the exact form on disk: key order, no spaces, no final newline, and every field
        // written even at its default.
        QCOMPARE(f.readAll(), QByteArray(R"({"surum":1,"yazici":"","dogrulandi":false,"reddedildi":true})"));
    }

    void ayarVeriKlasorunde() {
        // Never APPDATA nor the shared temporary folder: the program's own private folder.
        qputenv("APPDATA", QDir::tempPath().toUtf8());
        // Built without a path while APPDATA points at the temporary folder, so the default
        // location is what is compared.
        const PzmZplDosyaDeposu depo;
        QCOMPARE(QFileInfo(depo.yol()).absolutePath(), QFileInfo(uygulamaVeriKlasoru()).absoluteFilePath());
        QVERIFY(!depo.yol().startsWith(QDir::tempPath() + QStringLiteral("/Tarvix")));
        // The environment belongs to the whole process, so the variable is removed for the tests
        // that follow.
        qunsetenv("APPDATA");
    }

    // Through the real printer layer to the test's own scheduler: the raw queue takes exactly the
    // bytes the check made.
    void uctanUca() {
        // Takes out the recording system that init installed, since otherwise the job would never
        // leave the test.
        yaziciSisteminiAyarla(nullptr);
        OzelYaziciSunucusu sunucu;
        // Both baslat and kuyrukEkle report trouble as text; an empty string means success.
        const QString hata = sunucu.baslat();
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
        QCOMPARE(sunucu.kuyrukEkle(QStringLiteral("Zebra")), QString());
        const QList<QString> etiketler{QStringLiteral(" ^XA^FO20,20^FDÇiçek Ltd. 1001^FS^XZ\n"), kEtiket};
        // The expected bytes come from hazirla itself. Its output is fixed by the table above, so
        // this test is about the transport alone. The outer blanks and the letters beyond ASCII
        // would reveal untrimmed or re-encoded data.
        const QByteArray beklenen = PzmZplYazici::hazirla(QStringLiteral("Zebra"), etiketler);
        PzmZplYazici pzm;
        QCOMPARE(yazdirHatasi(pzm, QStringLiteral("Zebra"), etiketler), QString());
        // The scheduler delivers on its own time, so the output is waited for before it is read.
        QVERIFY(sunucu.ciktiBekle(QStringLiteral("Zebra"), 1));
        QCOMPARE(sunucu.ciktilar(QStringLiteral("Zebra")), QList<QByteArray>{beklenen});
    }
};

} // namespace tst_pazaryeri_zpl

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_pazaryeri_zpl::TstPazaryeriZpl)
#include "tst_pazaryeri_zpl.moc"

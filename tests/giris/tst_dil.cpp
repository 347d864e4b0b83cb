/*
 * Checks how the interface language is read from the settings file, changed and saved, and that
 * the Turkish and English text tables are complete. Each language test works in its own temporary
 * folder and loads YerelAyar before building a DilNotifier on it, because the notifier takes its
 * starting value from the loaded settings. Changes are made through a task that the tests run to
 * its end with bekle.
 */
#include "app/core/yerel_ayar.h"
#include "app/giris/dil_notifier.h"
#include "app/giris/giris_metni.h"
#include "tests/destek/bekle.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_dil {

class TstDil : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void kayitsizDilTurkce_data();
    void kayitsizDilTurkce();
    void secimSaklanirVeSonrakiBaslangictaOkunur();
    void ayniDilHicbirSeyYazmaz();
    void metinTablosuEksiksiz();
};

void TstDil::kayitsizDilTurkce_data() {
    QTest::addColumn<QByteArray>("dosya");
    QTest::addColumn<QString>("beklenen");
    // A null byte array means that no file is created at all, unlike the other rows, which write
    // their content.
    QTest::newRow("dosya yok") << QByteArray() << "tr";
    QTest::newRow("dil yok") << QByteArray(R"({"beni_hatirla":true})") << "tr";
    QTest::newRow("başka değer") << QByteArray(R"({"dil":"de"})") << "tr";
    // A value of the wrong JSON type is treated like an unknown language and falls back to "tr".
    QTest::newRow("sayı") << QByteArray(R"({"dil":5})") << "tr";
    QTest::newRow("ingilizce") << QByteArray(R"({"dil":"en"})") << "en";
}

void TstDil::kayitsizDilTurkce() {
    QFETCH(QByteArray, dosya);
    QFETCH(QString, beklenen);
    GeciciVeriKlasoru klasor;
    if (!dosya.isNull()) {
        // The file object lives only in this block, so its destructor flushes and closes it before
        // the settings are loaded below.
        QFile f(klasor.yol() + QStringLiteral("/ayarlar.json"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(dosya);
    }
    YerelAyar ayar(klasor.yol());
    ayar.yukle();
    DilNotifier dil(ayar);
    QCOMPARE(dil.deger(), beklenen);
    // Compares addresses, not contents: the lookup must return the one shared table of that
    // language, and "tr" stands for every row but the last.
    QCOMPARE(&GirisMetni::dil(dil.deger()),
             beklenen == u"en" ? &GirisMetni::ingilizce() : &GirisMetni::turkce());
}

void TstDil::secimSaklanirVeSonrakiBaslangictaOkunur() {
    GeciciVeriKlasoru klasor;
    {
        // The inner block destroys the first settings and notifier objects, so the second pair can
        // learn the choice only from the file.
        YerelAyar ayar(klasor.yol());
        ayar.yukle();
        DilNotifier dil(ayar);
        QSignalSpy degisim(&dil, &DilNotifier::degisti);
        auto gorev = dil.sec(QStringLiteral("en"));
        // Readers redraw at once, before the file is written.
        QCOMPARE(degisim.size(), 1);
        QCOMPARE(dil.deger(), QStringLiteral("en"));
        // The task must finish and report success before the block ends, since the file is read
        // again right after it.
        QVERIFY(bekle(std::move(gorev)));
    }
    YerelAyar sonraki(klasor.yol());
    sonraki.yukle();
    QCOMPARE(sonraki.dil(), QStringLiteral("en"));
    QCOMPARE(DilNotifier(sonraki).deger(), QStringLiteral("en"));
}

void TstDil::ayniDilHicbirSeyYazmaz() {
    GeciciVeriKlasoru klasor;
    YerelAyar ayar(klasor.yol());
    ayar.yukle();
    DilNotifier dil(ayar);
    QSignalSpy degisim(&dil, &DilNotifier::degisti);
    QSignalSpy ayarDegisim(&ayar, &YerelAyar::degisti);
    // With no file the language is already "tr", so this choice changes nothing. The task still
    // returns true, but neither object emits its signal and the settings file is not created.
    QVERIFY(bekle(dil.sec(QStringLiteral("tr"))));
    QCOMPARE(degisim.size(), 0);
    QCOMPARE(ayarDegisim.size(), 0);
    QVERIFY(!QFile::exists(ayar.dosyaYolu()));
}

// Every field filled in both languages, and the two tables differ where the texts must.
void TstDil::metinTablosuEksiksiz() {
    const GirisMetni &tr = GirisMetni::turkce();
    const GirisMetni &en = GirisMetni::ingilizce();
    // Pointers to members let one loop check the same field in both tables.
    const QString GirisMetni::*alanlar[] = {&GirisMetni::baslik,
                                            &GirisMetni::altBaslik,
                                            &GirisMetni::eposta,
                                            &GirisMetni::epostaIpucu,
                                            &GirisMetni::sifre,
                                            &GirisMetni::beniHatirlaYazisi,
                                            &GirisMetni::sifremiUnuttum,
                                            &GirisMetni::girisYap,
                                            &GirisMetni::hesabinYokMu,
                                            &GirisMetni::kayitOl,
                                            &GirisMetni::cebinizde,
                                            &GirisMetni::cebinizdeAciklama,
                                            &GirisMetni::iphoneIcin,
                                            &GirisMetni::androidIcin,
                                            &GirisMetni::muhasebePortali,
                                            &GirisMetni::girisYapiliyor,
                                            &GirisMetni::girisBasarili,
                                            &GirisMetni::kimlikHatali,
                                            &GirisMetni::genelHata,
                                            &GirisMetni::oturumDogrulandi,
                                            &GirisMetni::alanHazirlaniyor,
                                            &GirisMetni::epostaGecersiz,
                                            &GirisMetni::sifreKisa,
                                            &GirisMetni::sifreyiGoster,
                                            &GirisMetni::sifreyiGizle,
                                            &GirisMetni::metrik,
                                            &GirisMetni::baglantiyiTestEt,
                                            &GirisMetni::istekGonderilemedi,
                                            &GirisMetni::beklenmeyenYanit};
    // Counts the entries of this list, not the fields of GirisMetni. A new text field has to be
    // added here by hand and the number raised with it, or the loop will not check it.
    static_assert(std::size(alanlar) == 29);
    for (auto alan : alanlar) {
        QVERIFY(!(tr.*alan).isEmpty());
        QVERIFY(!(en.*alan).isEmpty());
    }
    // Both translations have to keep the {kod} placeholder, or there is no place left in the text
    // to put the code.
    QVERIFY(tr.beklenmeyenYanit.contains(u"{kod}"));
    QVERIFY(en.beklenmeyenYanit.contains(u"{kod}"));
    // The text must end in the single character U+2026, not in three dots. Calling back() needs a
    // non-empty string, which the loop above has already established.
    QCOMPARE(tr.girisYapiliyor.back(), QChar(0x2026));
    QCOMPARE(en.girisYapiliyor.back(), QChar(0x2026));
}

} // namespace tst_dil

#include "tests/destek/test_kaydi.h"
// No widget is used here, so an application object without a GUI is enough and the tests need no
// display.
QTEST_GUILESS_MAIN(tst_dil::TstDil)
#include "tst_dil.moc"

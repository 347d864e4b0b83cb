// The till settings dialog of this computer: the test receipt with the choices on screen, the
// printer's test page on a private print scheduler, closing without saving, and values the
// controls cannot show.
#include "app/ekranlar/kasa/ayar/kasa_ayar_denetleyici.h"
#include "app/ekranlar/kasa/ayar/kasa_ayar_penceresi.h"
#include "app/ekranlar/kasa/cekirdek/kasa_escpos.h"
#include "app/ekranlar/kasa/kasa_ayar_notifier.h"
#include "app/ekranlar/kasa/kasa_okuyucu_seridi.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_secici.h"
#include "platform/kayitli_yazici_sistemi.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/ayrilma_sorusu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/ozel_yazici_sunucusu.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QComboBox>
#include <QPdfDocument>
#include <QSignalSpy>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kasa_ayar_penceresi {

namespace {

struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    std::shared_ptr<KayitliYaziciSistemi> sistem = std::make_shared<KayitliYaziciSistemi>();
    // Shared with the dialog's task, which may finish after the window (and this) are gone.
    std::shared_ptr<bool> kapandi = std::make_shared<bool>(false);
    QWidget pencere;

    Ortam() {
        sistem->yaziciEkle(QStringLiteral("Fis"));
        sistem->yaziciEkle(QStringLiteral("Mutfak"));
        sistem->varsayilaniAyarla(QStringLiteral("Fis"));
        yaziciSisteminiAyarla(sistem);
        pencere.resize(1100, 800);
        pencere.show();
    }
    ~Ortam() { yaziciSisteminiAyarla(nullptr); }

    KasaAyarNotifier &ayar() { return kasaAyarProvider(auth.kapsayici); }
    void kaydet(const KasaAyar &a) { bekle(ayar().kaydet(a)); }

    // Opens the dialog; kapandi turns true when it closed.
    KasaAyarPenceresi *ac(QList<KasaTanim> kasalar = {}) {
        kapandi = std::make_shared<bool>(false);
        [](QWidget *p, Kapsayici *k, QList<KasaTanim> l, std::shared_ptr<bool> b) -> QCoro::Task<> {
            co_await ksAyarAc(p, *k, std::move(l));
            *b = true;
        }(&pencere, &auth.kapsayici, std::move(kasalar), kapandi);
        return pencere.findChild<KasaAyarPenceresi *>();
    }
};

// The printed lines of an ESC/POS job with their width in columns (double size counts twice).
QList<QPair<QByteArray, int>> satirlar(QByteArray veri) {
    QList<QPair<QByteArray, int>> sonuc;
    if (veri.startsWith("\x1b@"))
        veri.remove(0, 2);
    int carpan = 1;
    for (QByteArray parca : veri.split('\n')) {
        while (parca.size() >= 3 && (parca[0] == '\x1b' || parca[0] == '\x1d')) {
            if (parca[0] == '\x1d' && parca[1] == '!')
                carpan = (parca[2] & 0x0F) ? 2 : 1;
            if (parca[0] == '\x1d' && parca[1] == 'V')
                break;
            parca.remove(0, 3);
        }
        if (!parca.isEmpty() && !parca.startsWith('\x1d'))
            sonuc.append({parca, int(parca.size()) * carpan});
    }
    return sonuc;
}

} // namespace

class TstKasaAyarPenceresi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The test receipt prints with what the dialog shows, saved or not: its columns follow the
    // paper, its footer names mode and paper.
    void testFisi_data() {
        QTest::addColumn<int>("kagit"); // 0: 80 mm, 1: 58 mm
        QTest::addColumn<int>("sutun");
        QTest::addColumn<QString>("altSatir");
        QTest::newRow("58 mm") << 1 << 32 << "58 mm";
        QTest::newRow("80 mm") << 0 << 48 << "80 mm";
    }
    void testFisi() {
        QFETCH(int, kagit);
        QFETCH(int, sutun);
        QFETCH(QString, altSatir);
        Ortam o;
        KasaAyarPenceresi *p = o.ac();
        QVERIFY(p);
        p->kipSecimi()->dugme(1)->click(); // ESC/POS ham
        p->kagitSecimi()->dugme(kagit)->click();
        QVERIFY(p->kesAnahtari()->acik()); // the raw mode brings the cut
        p->testDugmesi()->click();
        // The recording printer may already have finished when the click returns.
        if (p->testSuruyor())
            QCOMPARE(p->testDugmesi()->etiket(), QStringLiteral("Gönderiliyor…"));
        QTRY_VERIFY(!p->testSuruyor());
        QCOMPARE(o.sistem->hamIsler().size(), 1);
        const QByteArray veri = o.sistem->hamIsler().first().veri;
        QCOMPARE(o.sistem->hamIsler().first().yazici, QStringLiteral("Fis"));
        const auto basilan = satirlar(veri);
        int enGenis = 0;
        QByteArrayList metinler;
        for (const auto &[metin, genislik] : basilan) {
            QVERIFY2(genislik <= sutun, metin.constData());
            enGenis = std::max(enGenis, genislik);
            metinler << metin.trimmed();
        }
        QCOMPARE(enGenis, sutun);
        QVERIFY(metinler.contains(ksCp857(QStringLiteral("Tarvix test fişi"))));
        QVERIFY(metinler.contains(ksCp857(QStringLiteral("Türkçe: ÇĞİÖŞÜ çğıöşü"))));
        QVERIFY(metinler.contains("ESC/POS ham bas\x8Dm"));
        QCOMPARE(metinler.last(), altSatir.toLatin1());
        QVERIFY(veri.endsWith(QByteArray("\x1dVB", 3) + '\0'));
        // Nothing was saved by printing.
        QCOMPARE(o.ayar().deger(), KasaAyar());
        QVERIFY(!*o.kapandi);
    }

    // "Vazgeç" drops every edit but the theme, which was saved the moment it was picked.
    void vazgec() {
        Ortam o;
        KasaAyarPenceresi *p = o.ac();
        QVERIFY(p);
        p->kipSecimi()->dugme(1)->click();
        p->kagitSecimi()->dugme(1)->click();
        QTest::mouseClick(p->sesAnahtari(), Qt::LeftButton);
        QVERIFY(!p->calisma().ses());
        p->temaSecimi()->dugme(1)->click();
        QVERIFY(o.ayar().deger().koyuTema());
        // The edits not stored are asked about; "Vazgeç" on the question keeps them.
        const QString kalan = ayrilmaSorusunuDene(
            &o.pencere, [p] { p->vazgecDugmesi()->click(); },
            [&] { return !*o.kapandi && !p->calisma().ses(); }, [&] { return *o.kapandi; });
        QVERIFY2(kalan.isEmpty(), qPrintable(kalan));
        KasaAyar::Degisiklik d;
        d.koyuTema = true;
        QCOMPARE(o.ayar().deger(), KasaAyar().copyWith(d));
    }

    // Unchanged, Esc closes with no question; Ctrl+S stores the edits and closes.
    void kapanis() {
        Ortam o;
        KasaAyarPenceresi *p = o.ac();
        QVERIFY(p);
        QTest::keyClick(p, Qt::Key_Escape);
        QTRY_VERIFY(*o.kapandi);
        QVERIFY(!gorunenSoru(&o.pencere));
        QTRY_VERIFY(!o.pencere.findChild<KasaAyarPenceresi *>());

        p = o.ac();
        QVERIFY(p);
        QTest::mouseClick(p->sesAnahtari(), Qt::LeftButton);
        QTest::keyClick(p, Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(*o.kapandi);
        QVERIFY(!o.ayar().deger().ses());
    }

    // Values the lists lack: an idle lock of 60 minutes shows as 5 and is saved as 60, a printer
    // no longer installed shows as the default one and stays stored; what the user picks wins.
    void listedeOlmayan() {
        Ortam o;
        KasaAyar::Degisiklik d;
        d.bostaKilitDk = 60;
        d.yazici = QStringLiteral("Eski Yazıcı");
        o.kaydet(KasaAyar().copyWith(d));
        KasaAyarPenceresi *p = o.ac();
        QVERIFY(p);
        QCOMPARE(p->bostaSecici()->currentText(), QStringLiteral("5 dakika"));
        QCOMPARE(p->yaziciSecici()->currentText(), QStringLiteral("Bu bilgisayarın varsayılan yazıcısı"));
        QCOMPARE(p->yaziciSecici()->count(), 3);
        p->kaydetDugmesi()->click();
        QTRY_VERIFY(*o.kapandi);
        QCOMPARE(o.ayar().deger().bostaKilitDk(), 60);
        QCOMPARE(o.ayar().deger().yazici(), QStringLiteral("Eski Yazıcı"));

        p = o.ac();
        QVERIFY(p);
        QTest::qWait(0);
        p->bostaSecici()->setCurrentIndex(1);
        Q_EMIT p->bostaSecici()->activated(1); // "1 dakika"
        p->kaydetDugmesi()->click();
        QTRY_VERIFY(*o.kapandi);
        QCOMPARE(o.ayar().deger().bostaKilitDk(), 1);
    }

    // The till field shows only for two tills or more, and with none stored selects none.
    void kasaAlani_data() {
        QTest::addColumn<int>("adet");
        QTest::newRow("yok") << 0;
        QTest::newRow("bir") << 1;
        QTest::newRow("iki") << 2;
    }
    void kasaAlani() {
        QFETCH(int, adet);
        Ortam o;
        QList<KasaTanim> kasalar;
        for (int i = 1; i <= adet; ++i)
            kasalar.append(KasaTanim{i, QStringLiteral("Kasa %1").arg(i), i == 1});
        KasaAyarPenceresi *p = o.ac(kasalar);
        QVERIFY(p);
        QCOMPARE(p->kasaSecici()->isVisibleTo(p), adet >= 2);
        QCOMPARE(p->kasaSecici()->currentIndex(), -1);
        QCOMPARE(p->kasaSecici()->placeholderText(), QStringLiteral("Kasa seçin"));
    }

    // For a reviewer: with TARVIX_KASA_PNG_KLASORU set, the dialog with two tills and none chosen
    // at 1100×700 and 1400×860.
    void gorunumler() {
        const QString klasor = qEnvironmentVariable("TARVIX_KASA_PNG_KLASORU");
        if (klasor.isEmpty())
            QSKIP("TARVIX_KASA_PNG_KLASORU not set");
        Ortam o;
        QVERIFY(o.ac(
            {KasaTanim{1, QStringLiteral("Kasa 1"), true}, KasaTanim{2, QStringLiteral("Kasa 2"), false}}));
        for (const QSize boyut : {QSize(1100, 700), QSize(1400, 860)}) {
            o.pencere.resize(boyut);
            QTest::qWait(150);
            QVERIFY(o.pencere.grab().save(
                QStringLiteral("%1/ayarlar-%2x%3.png").arg(klasor).arg(boyut.width()).arg(boyut.height())));
        }
    }

    // "Test sayfası yazdır" under the printer sends the printing layer's test page to the chosen
    // queue, as wide as the paper; without a printer and a default one the Turkish error shows.
    void testSayfasi_data() {
        QTest::addColumn<QString>("yazici"); // empty: the default one, and there is none
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("alt");
        QTest::newRow("seçilen kuyruk") << "KasaTest"
                                        << "Test sayfası gönderildi"
                                        << "";
        QTest::newRow("yazıcı yok") << ""
                                    << "Test sayfası basılamadı"
                                    << "Yazıcı seçilmedi.";
    }
    void testSayfasi() {
        QFETCH(QString, yazici);
        QFETCH(QString, baslik);
        QFETCH(QString, alt);
        Ortam o;
        OzelYaziciSunucusu zamanlayici;
        const QString hata = zamanlayici.baslat();
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
        yaziciSisteminiAyarla(nullptr);
        QCOMPARE(zamanlayici.kuyrukEkle(QStringLiteral("KasaTest")), QString());
        KasaAyarPenceresi *p = o.ac();
        QVERIFY(p);
        QSignalSpy bildirim(p->denetleyici(), &KasaAyarDenetleyici::bildirim);
        const int sira = p->yaziciSecici()->findText(
            yazici.isEmpty() ? QStringLiteral("Bu bilgisayarın varsayılan yazıcısı") : yazici);
        QVERIFY(sira >= 0);
        p->yaziciSecici()->setCurrentIndex(sira);
        Q_EMIT p->yaziciSecici()->activated(sira);
        p->kagitSecimi()->dugme(1)->click(); // 58 mm
        p->testSayfasiDugmesi()->click();
        QTRY_COMPARE_WITH_TIMEOUT(bildirim.size(), 1, 60000);
        QCOMPARE(bildirim.first().at(0).toString(), baslik);
        QCOMPARE(bildirim.first().at(1).toString(), alt);
        QCOMPARE(bildirim.first().at(2).toBool(), !alt.isEmpty());
        QCOMPARE(p->testSayfasiDugmesi()->etiket(), QStringLiteral("Test sayfası yazdır"));
        QVERIFY(p->testSayfasiDugmesi()->isEnabled());
        if (yazici.isEmpty())
            return;
        QVERIFY(zamanlayici.ciktiBekle(yazici, 1, 30000));
        QBuffer tampon;
        tampon.setData(zamanlayici.ciktilar(yazici).first());
        QVERIFY(tampon.open(QIODevice::ReadOnly));
        QPdfDocument pdf;
        pdf.load(&tampon);
        QCOMPARE(pdf.status(), QPdfDocument::Status::Ready);
        QCOMPARE(pdf.metaData(QPdfDocument::MetaDataField::Title).toString(),
                 QStringLiteral("Tarvix test sayfası"));
        QVERIFY(qAbs(pdf.pagePointSize(0).width() - 58 / 25.4 * 72) < 0.5);
        // Printing saved nothing.
        QCOMPARE(o.ayar().deger(), KasaAyar());
    }
};

} // namespace tst_kasa_ayar_penceresi

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_kasa_ayar_penceresi::TstKasaAyarPenceresi)
#include "tst_kasa_ayar_penceresi.moc"

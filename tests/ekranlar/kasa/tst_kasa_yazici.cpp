// Receipt printing: the outcome texts against the recording printer system, the bytes a private
// print scheduler's raw queue receives, and the receipt picture's measures.
#include "app/ekranlar/kasa/cekirdek/kasa_escpos.h"
#include "app/ekranlar/kasa/cekirdek/kasa_fis_cizici.h"
#include "app/ekranlar/kasa/kasa_yazici.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/yazdirma/yazici_hatasi.h"
#include "platform/kayitli_yazici_sistemi.h"
#include "tests/destek/bekle.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/ozel_yazici_sunucusu.h"

#include <QtTest>

#include <stdexcept>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kasa_yazici {

namespace {

// The figures agree with each other: 2 × 12.5 = 25 and 0.5 × 300 = 150 make 175, and 200 paid
// leaves 25. The tax is the 10 percent contained in the total, 175 × 10 / 110 = 15.91. Paper width
// and cut are left out, so tests that use it get them from the settings or the defaults.
KasaFis ornekFis() {
    return KasaFis::json(Json::parse(R"({
        "firma": "Şişli Market", "adres": "Halaskargazi Cd. 1", "fis_no": "F-12",
        "tarih": "2025-03-01 14:05:00", "kasiyer": "Ayşe", "kasa": "Merkez Kasa",
        "satirlar": [{"ad": "Çay", "miktar": 2, "birim": "adet", "birim_fiyat": 12.5, "tutar": 25},
                     {"ad": "Peynir", "miktar": 0.5, "birim": "kg", "birim_fiyat": 300, "tutar": 150}],
        "kdv_dokumu": [{"oran": 10, "kdv": 15.91}], "toplam": 175,
        "odemeler": [{"tip": "nakit", "tutar": 175, "alinan": 200}], "para_ustu": 25,
        "alt_bilgi": "Teşekkürler"})"));
}

KasaAyar ayar(const char *json) {
    return KasaAyar::json(Json::parse(json));
}

// The co_return after the throw is never reached but makes this a coroutine. Without it the
// exception would leave the call itself instead of arriving when the task is awaited.
QCoro::Task<std::optional<QString>> bozukDurum(QString) {
    throw std::runtime_error("durum okunamadı");
    co_return std::nullopt;
}

// Fails with the printer's own error type, whereas bozukDurum throws a general one; the two are
// reported differently.
QCoro::Task<> gonderemez(QString, QByteArray, QString) {
    throw YaziciHatasi(QStringLiteral("Fiş yazıcıya gönderilemedi (Fis)."));
    co_return;
}

QCoro::Task<> sayfaBasar(QString, KasaFis, int, int) {
    co_return;
}

} // namespace

class TstKasaYazici : public QObject {
    Q_OBJECT
private:
    // Shared with the installed printer system, so the test can look into the very object that
    // recorded the jobs.
    std::shared_ptr<KayitliYaziciSistemi> sistem_;
    std::unique_ptr<GeciciVeriKlasoru> klasor_;
    std::unique_ptr<Kapsayici> kapsayici_;

    KsBaskiSonucu yazdir(const KasaFis &fis, const KasaAyar &a) {
        return bekle(ksFisYazdir(*kapsayici_, fis, a));
    }

private Q_SLOTS:
    // Qt Test runs this before every test function and every data row, so the recorded jobs start
    // out empty each time. "Fis" is added but not made the default; hatalar() needs it that way,
    // and tests that want a default set it themselves.
    void init() {
        klasor_ = std::make_unique<GeciciVeriKlasoru>();
        kapsayici_ = std::make_unique<Kapsayici>();
        sistem_ = std::make_shared<KayitliYaziciSistemi>();
        sistem_->yaziciEkle(QStringLiteral("Fis"));
        yaziciSisteminiAyarla(sistem_);
    }
    // Runs after failed tests as well. The container is emptied before the folder goes, so nothing
    // it holds outlives the folder.
    void cleanup() {
        yaziciSisteminiAyarla(nullptr);
        kapsayici_.reset();
        klasor_.reset();
    }

    // In ESC/POS mode a printer that cannot print gets nothing: the problem is the outcome.
    void escposSorunlari_data() {
        QTest::addColumn<QString>("yazici");
        QTest::addColumn<int>("durum"); // YaziciDurumBilgisi::Durum
        QTest::addColumn<QStringList>("nedenler");
        QTest::addColumn<bool>("kabul");
        QTest::addColumn<QString>("metin");
        const QString fis = QStringLiteral("Fis");
        QTest::newRow("duraklatılmış")
            << fis << int(YaziciDurumBilgisi::Durum::Durdu) << QStringList() << true
            << QStringLiteral("Yazıcı duraklatılmış (Fis). Sistem yazıcı kuyruğundan "
                              "\"Devam et\" deyin.");
        QTest::newRow("çevrimdışı") << fis << 0 << QStringList{"offline"} << true
                                    << QStringLiteral(
                                           "Yazıcı çevrimdışı (Fis). Yazıcının açık ve bağlı olduğunu "
                                           "kontrol edin.");
        QTest::newRow("kağıt bitti") << fis << 0 << QStringList{"media-empty"} << true
                                     << QStringLiteral("Yazıcıda kağıt/etiket bitmiş (Fis).");
        QTest::newRow("sıkışma") << fis << 0 << QStringList{"media-jam"} << true
                                 << QStringLiteral("Yazıcıda kağıt sıkışmış (Fis).");
        QTest::newRow("kapak") << fis << 0 << QStringList{"door-open"} << true
                               << QStringLiteral("Yazıcının kapağı açık (Fis).");
        // Only the accept flag is off and no reason is given, so the text cannot name a cause.
        QTest::newRow("iş almıyor") << fis << 0 << QStringList() << false
                                    << QStringLiteral("Yazıcı kullanılamıyor (Fis).");
        // The status below is set on "Fis", so this row really meets an unknown queue. The spaces
        // around the name must be trimmed in the message.
        QTest::newRow("kuyruk yok") << QStringLiteral(" Yok ") << 0 << QStringList() << true
                                    << QStringLiteral("Yazıcı bulunamadı (Yok). Yazıcının kurulu ve bağlı "
                                                      "olduğunu kontrol edin.");
    }
    void escposSorunlari() {
        QFETCH(QString, yazici);
        QFETCH(int, durum);
        QFETCH(QStringList, nedenler);
        QFETCH(bool, kabul);
        QFETCH(QString, metin);
        YaziciDurumBilgisi b;
        // Undoes the cast made in the data rows, where the state travels as a plain int.
        b.durum = YaziciDurumBilgisi::Durum(durum);
        b.nedenler = nedenler;
        b.isKabulEdiyor = kabul;
        sistem_->durumAyarla(QStringLiteral("Fis"), b);
        KasaAyar::Degisiklik d;
        d.yazici = yazici;
        const KsBaskiSonucu s = yazdir(ornekFis(), ayar(R"({"kip":"escpos"})").copyWith(d));
        QCOMPARE(s.hata, metin);
        // durum() takes the success text but returns the problem instead, marked with a leading
        // '!'.
        QCOMPARE(s.durum(QStringLiteral("Fiş yazıcıya gönderildi.")), QLatin1Char('!') + metin);
        QVERIFY(sistem_->hamIsler().isEmpty());
    }

    // The receipt's paper asks first, then the till's; cut and code page likewise.
    void escposBaytlari_data() {
        QTest::addColumn<QByteArray>("fisEki");
        QTest::addColumn<QByteArray>("ayarMetni");
        QTest::addColumn<int>("sutun");
        QTest::addColumn<bool>("kes");
        QTest::addColumn<int>("kodSayfasi");
        // 80 mm paper gives 48 columns and 58 mm gives 32, so 48 shows that the receipt's width
        // beat the till's. Cut and code page are set nowhere here, which makes true and 13 their
        // defaults.
        QTest::newRow("fiş 80, kasa 58")
            << QByteArray(R"("kagit_mm": 80)") << QByteArray(R"({"kip":"escpos","kagit_mm":58})") << 48
            << true << 13;
        QTest::newRow("fiş söylemez, kasa 58")
            << QByteArray() << QByteArray(R"({"kip":"escpos","kagit_mm":58})") << 32 << true << 13;
        // The width may come as text with its unit, and 76 mm still gets the 48 columns. The 7
        // shows the till's code page replacing the default.
        QTest::newRow("76 mm geniş") << QByteArray(R"("kagit_mm": "76mm")")
                                     << QByteArray(R"({"kip":"escpos","kagit_mm":58,"kod_sayfasi":7})") << 48
                                     << true << 7;
        // No width is given on either side, so 48 is also the default; the receipt's false
        // overrides a cut that would otherwise happen.
        QTest::newRow("fiş kesme istemez")
            << QByteArray(R"("kes": false)") << QByteArray(R"({"kip":"escpos"})") << 48 << false << 13;
    }
    void escposBaytlari() {
        QFETCH(QByteArray, fisEki);
        QFETCH(QByteArray, ayarMetni);
        QFETCH(int, sutun);
        QFETCH(bool, kes);
        QFETCH(int, kodSayfasi);
        sistem_->varsayilaniAyarla(QStringLiteral("Fis"));
        Json j = Json::parse(R"({"firma":"Şişli Market","toplam":12})");
        // The extra is a bare member such as "kagit_mm": 80; in braces it becomes an object that
        // is merged over the base receipt.
        if (!fisEki.isEmpty())
            j.update(Json::parse(("{" + fisEki + "}").toStdString()));
        const KasaFis f = KasaFis::json(j);
        const KsBaskiSonucu s = yazdir(f, ayar(ayarMetni.constData()));
        QVERIFY2(!s.hata, qPrintable(s.hata.value_or(QString())));
        QVERIFY(!s.uyari);
        // Checked before first() below, which must not be called on an empty list.
        QCOMPARE(sistem_->hamIsler().size(), 1);
        const KayitliYaziciSistemi::HamKayit is = sistem_->hamIsler().first();
        // No printer set: the default one.
        QCOMPARE(is.yazici, QStringLiteral("Fis"));
        QCOMPARE(is.belgeAdi, QStringLiteral("Kasa fişi"));
        // The expected bytes come from the same writer, so this tests which columns, cut and code
        // page were chosen. The bytes themselves are pinned in ozelKuyruk().
        QCOMPARE(is.veri, KasaEscPos::fis(f, sutun, kes, kodSayfasi));
        QVERIFY(sistem_->sayfaIsleri().isEmpty());
    }

    void surucuKipi_data() {
        QTest::addColumn<bool>("kes");
        QTest::newRow("kesimle") << true;
        QTest::newRow("fiş kesme istemez") << false;
    }
    void surucuKipi() {
        QFETCH(bool, kes);
        KasaFis f = ornekFis();
        // The settings below always ask for the cut, so with false the receipt has to win over
        // them.
        f.kes = kes;
        const KsBaskiSonucu s =
            yazdir(f, ayar(R"({"yazici":"Fis","kip":"surucu","kes":true,"kagit_mm":80})"));
        QVERIFY2(!s.hata && !s.uyari, qPrintable(s.hata.value_or(s.uyari.value_or(QString()))));
        QCOMPARE(sistem_->sayfaIsleri().size(), 1);
        const KayitliYaziciSistemi::SayfaKaydi sayfa = sistem_->sayfaIsleri().first();
        QCOMPARE(sayfa.belgeAdi, QStringLiteral("Kasa fişi"));
        QCOMPARE(sayfa.dpi, 203);
        QCOMPARE(sayfa.sayfalar.size(), 1);
        const QImage resim = sayfa.sayfalar.first().goruntu;
        // 80 mm at 203 dpi is 80 / 25.4 × 203 = 639.4, rounded to 639 dots.
        QCOMPARE(resim.width(), 639);
        QCOMPARE(sayfa.olcuMm.width(), 80.0);
        // The page is as long as the picture, without a fixed sheet size: 406 dots would make 406
        // / 203 × 25.4 = 50.8 mm.
        QVERIFY(qAbs(sayfa.olcuMm.height() - resim.height() / 203.0 * 25.4) < 0.01);
        if (kes) {
            // A picture cannot carry the cut command, so it travels as a raw job of its own with
            // its own name.
            QCOMPARE(sistem_->hamIsler().size(), 1);
            QCOMPARE(sistem_->hamIsler().first().belgeAdi, QStringLiteral("Kasa fişi kesme"));
            QCOMPARE(sistem_->hamIsler().first().veri, KasaEscPos::kes());
        } else {
            QVERIFY(sistem_->hamIsler().isEmpty());
        }
    }

    // A printer that refuses raw data still prints the page: the cut failure is a warning.
    void kesimUyarisi() {
        // Replaces the container's printer with one whose page print succeeds and whose raw send
        // throws, so the cut is the only step that can fail.
        kapsayici_->koy<KasaFisYazdirici>(std::make_unique<KasaWindowsYazdirici>(
            KasaWindowsYazdirici::DurumSorunu(), gonderemez, sayfaBasar));
        // The settings leave out "kip", and the receipt still goes the way of the printed page
        // rather than the raw one.
        const KsBaskiSonucu s = yazdir(ornekFis(), ayar(R"({"yazici":"Fis","kes":true})"));
        // The receipt is already on paper; reporting an error would suggest that it has to be
        // printed again.
        QVERIFY(!s.hata);
        const QString uyari =
            QStringLiteral("Fiş basıldı; kesme komutu gönderilemedi (ayarlardan kesmeyi kapatın).");
        QCOMPARE(s.uyari, uyari);
        QCOMPARE(s.durum(QStringLiteral("Fiş yazıcıya gönderildi.")), QLatin1Char('!') + uyari);
    }

    void hatalar() {
        // Neither a printer set nor a default one.
        QCOMPARE(yazdir(ornekFis(), ayar(R"({"kip":"escpos"})")).hata,
                 QStringLiteral("Fiş yazıcısı seçilmedi ve bu bilgisayarda varsayılan yazıcı yok."));
        // The raw job's own failure text.
        sistem_->isSonucuAyarla(IsSonucu::Baslatilamadi);
        // Started from "Fis" by name, since there is no default printer; the first case has just
        // relied on that.
        QCOMPARE(
            yazdir(ornekFis(), ayar(R"({"yazici":"Fis","kip":"escpos"})")).hata,
            QStringLiteral("Yazdırma işi başlatılamadı (Fis). Yazıcı çevrimdışı ya da meşgul olabilir."));
        // A failure that is no printer error is named as a failed print.
        Kapsayici baska;
        // A container of its own, so the failing printer does not replace the one in kapsayici_.
        // The text from what() is put behind the general prefix, and its Turkish letters have to
        // survive the conversion.
        baska.koy<KasaFisYazdirici>(std::make_unique<KasaWindowsYazdirici>(bozukDurum));
        QCOMPARE(bekle(ksFisYazdir(baska, ornekFis(), ayar(R"({"yazici":"Fis","kip":"escpos"})"))).hata,
                 QStringLiteral("Fiş yazdırılamadı: durum okunamadı"));
        // Neither a job that failed to start nor one stopped at the status check may leave a raw
        // job behind.
        QVERIFY(sistem_->hamIsler().isEmpty());
    }

    void olculer_data() {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("kagitMm");
        QTest::addColumn<int>("genislik");
        QTest::addColumn<int>("kenar");
        // Widths are rounded to the nearest dot: 58 mm at 203 dpi is 463.5 and becomes 464, 76 mm
        // is 607.4 and becomes 607. The margins leave the printable part: 639 - 2 × 32 and 607 - 2
        // × 16 both give 575 dots, about 72 mm, while 464 - 2 × 40 gives 384, about 48 mm.
        QTest::newRow("80 mm 203") << 203 << 80 << 639 << 32;
        QTest::newRow("58 mm 203") << 203 << 58 << 464 << 40;
        QTest::newRow("80 mm 300") << 300 << 80 << 945 << 47;
        QTest::newRow("76 mm 203") << 203 << 76 << 607 << 16;
    }
    void olculer() {
        QFETCH(int, dpi);
        QFETCH(int, kagitMm);
        QFETCH(int, genislik);
        QFETCH(int, kenar);
        const KasaFisCizici::Olcu o = KasaFisCizici::olcu(dpi, kagitMm);
        QCOMPARE(o.genislik, genislik);
        QCOMPARE(o.kenar, kenar);
        // Taken from the printer's own rule, so the picture is measured with the column count a
        // real print would use.
        const int sutun = KasaWindowsYazdirici::sutunSayisi(kagitMm);
        const QImage resim = KasaFisCizici::ciz(ornekFis(), dpi, sutun, kagitMm);
        QCOMPARE(resim.width(), genislik);
        // Setting this variable to a folder also saves the pictures for a look by eye; the checks
        // do not depend on it.
        if (const QByteArray klasor = qgetenv("TARVIX_FIS_PNG_KLASORU"); !klasor.isEmpty())
            resim.save(QString::fromLocal8Bit(klasor) +
                       QStringLiteral("/fis_%1mm_%2dpi.png").arg(kagitMm).arg(dpi));
        // The separator rows run across the printable width and no ink falls in the margins.
        int sol = resim.width(), sag = -1;
        // Pixels darker than mid grey count as ink. sol starts beyond the right edge and sag
        // before the left one, so a picture without ink fails both checks below instead of
        // slipping through.
        for (int y = 0; y < resim.height(); ++y)
            for (int x = 0; x < resim.width(); ++x)
                if (qGray(resim.pixel(x, y)) < 128) {
                    sol = std::min(sol, x);
                    sag = std::max(sag, x);
                }
        // One character cell is the allowed slack, as a separator sign need not fill its cell. For
        // 80 mm at 203 dpi a cell is 575 / 48 = 11.98 dots, so the ink must begin from 32 up to
        // just under 44 and end between 596 and 606.
        const double hucre = double(genislik - 2 * kenar) / sutun;
        QVERIFY2(sol >= kenar && sol < kenar + hucre, qPrintable(QStringLiteral("sol %1").arg(sol)));
        QVERIFY2(sag < genislik - kenar && sag > genislik - kenar - hucre,
                 qPrintable(QStringLiteral("sağ %1").arg(sag)));
    }

    // A receipt with no data still has to yield a real picture: a null image would have width 0,
    // and the height limits rule out both a sliver and a long blank strip.
    void bosFisBirSatir() {
        const QImage resim = KasaFisCizici::ciz(KasaFis(), 203, 48, 80);
        QCOMPARE(resim.width(), 639);
        QVERIFY(resim.height() > 10 && resim.height() < 200);
    }

    // The bytes a real print queue receives are exactly the writer's.
    void ozelKuyruk() {
        OzelYaziciSunucusu sunucu;
        const QString hata = sunucu.baslat();
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
        // Takes away the recording system that init() installed. Left in place, it would swallow
        // the job and the wait for the queue's output would fail.
        yaziciSisteminiAyarla(nullptr);
        QCOMPARE(sunucu.kuyrukEkle(QStringLiteral("KasaFis")), QString());
        const KasaFis f = ornekFis();
        const KsBaskiSonucu s = yazdir(f, ayar(R"({"yazici":"KasaFis","kip":"escpos"})"));
        QVERIFY2(!s.hata, qPrintable(s.hata.value_or(QString())));
        // The queue delivers on its own time, so the output is waited for before first() reads it.
        QVERIFY(sunucu.ciktiBekle(QStringLiteral("KasaFis"), 1));
        const QByteArray alinan = sunucu.ciktilar(QStringLiteral("KasaFis")).first();
        // Neither the receipt nor the settings name a width, cut or code page, so these are the
        // defaults.
        QCOMPARE(alinan, KasaEscPos::fis(f, 48, true, 13));
        // Fixed bytes are checked besides the writer's own output, because a change in the writer
        // would shift both sides of the comparison above alike. The letters Ş and ş of the firm's
        // name must each arrive as a single byte.
        QVERIFY(alinan.startsWith(QByteArray::fromHex("1b401b740d1b61011b45011d2111") + "\x9e"
                                                                                        "i\x9f"
                                                                                        "li Market\n"));
        QVERIFY(alinan.endsWith(QByteArray::fromHex("1d564200")));
    }
};

} // namespace tst_kasa_yazici

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_kasa_yazici::TstKasaYazici)
#include "tst_kasa_yazici.moc"

// The ad-report import's candidates against the scripted server: which files are added or
// refused (and named), and the request id of each candidate across a refusal and an edit.
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/pazaryeri/pzm_kampanya_aktar.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_pazaryeri_kampanya_aktar {

namespace {

const QString kApi = QStringLiteral("/api/mobile");
const QString kOnizle = QStringLiteral("/pazaryeri/n11/kampanya-analizi/onizle");
const QString kKaydet = QStringLiteral("/pazaryeri/n11/kampanya-analizi/kaydet");

// The members are built from top to bottom and each needs the one before: auth takes the server's
// address, istemci the container that already holds the YetkiReddi, and d a client made from
// istemci.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    YetkiReddi &ret = auth.kapsayici.koy(std::make_unique<YetkiReddi>());
    PzmIstemci istemci{auth.kapsayici};
    PzmKampanyaAktarDenetleyici d;
    QTemporaryDir klasor;

    // The limits are this low so that a few tiny files reach them.
    explicit Ortam(qint64 maksDosya = 3, qint64 maksBayt = 5000)
        : d(PzmKampanyaIstemci(istemci), QStringLiteral("n11"), maksDosya, maksBayt) {
        // One scripted answer serves each preview whatever the file holds, so the test files can
        // be mere filler.
        sunucu.zarfYanitla("POST", yol(kOnizle), 200, true, {},
                           {{"dosyalar",
                             {{{"ok", true},
                               {"kampanya", "Kış"},
                               {"donem_bas", "2026-12-01"},
                               {"donem_bit", "2026-12-07"}}}}});
    }
    QString yol(const QString &alt) const { return kApi + alt; }
    // The file is written out and closed when f goes out of scope, before the path is used. The
    // same name written twice is one file on the disk, which the duplicate case relies on; dolgu
    // gives files different content.
    QString dosya(const QString &ad, qsizetype boyut, char dolgu = 'a') {
        const QString y = QDir(klasor.path()).filePath(ad);
        QFile f(y);
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(boyut, dolgu));
        return y;
    }
    // True as soon as no candidate is being read, so also for an empty list or a failed preview;
    // tests that need a good preview check it themselves.
    bool hazir() {
        return QTest::qWaitFor(
            [this] {
                return std::none_of(d.adaylar().begin(), d.adaylar().end(),
                                    [](const PzmKaAday &a) { return a.durum == PzmKaAdayDurumu::okunuyor; });
            },
            5000);
    }
    // Needs at least one save request to have arrived, as last() on an empty list is not allowed.
    QString sonKimlik() const {
        return QString::fromLatin1(sunucu.istekler("POST", yol(kKaydet)).last().baslik("X-Istek-Kimligi"));
    }
};

} // namespace

class TstPazaryeriKampanyaAktar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One batch: what goes in and what is refused, each refusal naming its file.
    void ekle() {
        Ortam o;
        // A folder with an accepted ending passes the check of the name and fails only when it is
        // read.
        QVERIFY(QDir(o.klasor.path()).mkdir(QStringLiteral("klasor.csv")));
        // The order decides the outcome. The 1st, 4th and 7th go in: an upper-case ending is
        // accepted, and 5000 bytes is exactly at the limit while 5001 is over. They fill the three
        // places, so the last file is refused for the count although its type is accepted and its
        // bytes came along.
        const QList<PzmKaDosya> dosyalar{
            {o.dosya(QStringLiteral("RAPOR.XLSX"), 10)},
            {o.dosya(QStringLiteral("rapor.pdf"), 10)},
            {o.dosya(QStringLiteral("büyük.csv"), 5001)},
            {o.dosya(QStringLiteral("sınırda.csv"), 5000, 'b')},
            {QDir(o.klasor.path()).filePath(QStringLiteral("klasor.csv"))},
            {o.dosya(QStringLiteral("RAPOR.XLSX"), 10)},
            {o.dosya(QStringLiteral("eski\\ad.csv"), 5, 'c')},
            {QStringLiteral("/yok/birakilan.xls"), QByteArray("dd")},
        };
        const QStringList retler = o.d.ekle(dosyalar);
        QCOMPARE(retler.size(), 5);
        QCOMPARE(retler.at(0), QStringLiteral("rapor.pdf: yalnız .xlsx, .xls, .csv"));
        // The limit is named in whole megabytes, so the test's 5000 bytes read as 0.
        QCOMPARE(retler.at(1), QStringLiteral("büyük.csv: 0 MB sınırını aşıyor"));
        QVERIFY2(retler.at(2).startsWith(QStringLiteral("klasor.csv: okunamadı")), qPrintable(retler.at(2)));
        QCOMPARE(retler.at(3), QStringLiteral("RAPOR.XLSX: zaten listede"));
        QCOMPARE(retler.at(4), QStringLiteral("birakilan.xls: en fazla 3 dosya"));
        QStringList adlar;
        for (const PzmKaAday &a : o.d.adaylar())
            adlar << a.dosyaAdi;
        // A name holding "\" is the whole base name here; the unreadable file keeps the others in.
        QCOMPARE(adlar, QStringList({QStringLiteral("RAPOR.XLSX"), QStringLiteral("sınırda.csv"),
                                     QStringLiteral("eski\\ad.csv")}));
        const auto t = PzmKampanyaAktarDenetleyici::retBildirimi(retler);
        QCOMPARE(t->first, QStringLiteral("5 dosya eklenmedi"));
        // Two separators make three parts for five refusals: the text is cut, while the title
        // keeps the full count.
        QCOMPARE(t->second.count(QStringLiteral(" · ")), 2);
        QVERIFY(o.hazir());
        QCOMPARE(o.d.adaylar().first().kampanya, QStringLiteral("Kış"));
        QCOMPARE(o.d.gonderilebilirSayisi(), 3);
    }

    // The same content resent keeps its id; after a refusal the server keeps, an edited name or
    // VAT choice takes a new id.
    void kimlikler() {
        Ortam o;
        o.d.ekle({{o.dosya(QStringLiteral("a.csv"), 10)}});
        QVERIFY(o.hazir());
        // The id exists from the moment the file is added, before anything is sent.
        const QString ilk = o.d.adaylar().first().istekKimligi;
        // The HTTP answer is a success; the refusal is in the message for the file. This script
        // stays in force for the later saves of the test too.
        o.sunucu.zarfYanitla("POST", o.yol(kKaydet), 200, true, {},
                             {{"mesajlar", {{{"ok", false}, {"metin", "Dönem geçersiz."}}}}});
        bekle(o.d.kaydet());
        QCOMPARE(o.d.adaylar().first().durum, PzmKaAdayDurumu::kayitHatasi);
        QCOMPARE(o.d.adaylar().first().mesaj, QStringLiteral("Dönem geçersiz."));
        QCOMPARE(o.sonKimlik(), ilk);
        bekle(o.d.kaydet());
        QCOMPARE(o.sonKimlik(), ilk);
        // Changed in place, as the name field would do; nothing is sent until the next save, which
        // has to notice the difference from what was refused.
        o.d.aday(0).kampanya = QStringLiteral("Kış 2");
        bekle(o.d.kaydet());
        const QString ikinci = o.sonKimlik();
        QVERIFY(ikinci != ilk);
        // The VAT choice belongs to the whole import and not to one candidate, yet it also changes
        // what is sent and so needs a third id.
        o.d.kdvDahilAyarla(true);
        bekle(o.d.kaydet());
        QVERIFY(o.sonKimlik() != ikinci);
    }

    // Without an answer nothing is known to be kept for the id: an edit goes under the same one.
    void yanitsizKimlikKalir() {
        Ortam o;
        o.d.ekle({{o.dosya(QStringLiteral("b.csv"), 10)}});
        QVERIFY(o.hazir());
        const QString kimlik = o.d.adaylar().first().istekKimligi;
        // The connection is dropped, so the client cannot tell whether the server took the file. A
        // new id could then store it twice.
        o.sunucu.yanitla("POST", o.yol(kKaydet), Yanit::dusur());
        bekle(o.d.kaydet());
        // The same state as after a refusal; the difference shows only in the id of the next save.
        QCOMPARE(o.d.adaylar().first().durum, PzmKaAdayDurumu::kayitHatasi);
        o.d.aday(0).kampanya = QStringLiteral("Kış 3");
        o.sunucu.zarfYanitla("POST", o.yol(kKaydet), 200, true, {},
                             {{"mesajlar", {{{"ok", true}, {"metin", "Aktarıldı."}}}}});
        bool tamam = false;
        bekle(o.d.kaydet(&tamam));
        // The name was edited as in kimlikler, but here the id has to stay the first one.
        QCOMPARE(o.sonKimlik(), kimlik);
        QVERIFY(tamam);
        QCOMPARE(o.d.kaydedilen(), 1);
    }
};

} // namespace tst_pazaryeri_kampanya_aktar

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_pazaryeri_kampanya_aktar::TstPazaryeriKampanyaAktar)
#include "tst_pazaryeri_kampanya_aktar.moc"

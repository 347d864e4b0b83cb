// The marketplace expenses against the stand-in: an import whose answer is dropped after the
// stand-in stored it, sent again by the same press under the same id (one import); a deletion of a
// whole import and a suggestion matched; the screen offscreen at 1100×700 and 1400×860 for the
// accountant (the write actions, the suggestions, the category columns) and the report reader
// (none of them), saved as PNGs when TARVIX_EKRAN_KLASORU names a folder.
#include "app/ekranlar/ekran_tablosu.h"
#include "app/ekranlar/modul_kaydi.h"
#include "app/ekranlar/muhasebe/raporlar/pazar_gider_ekrani.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_okuyucular.h"
#include "app/kit/dpx_tablo.h"
#include "demo_sunucu/demo_saat.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tarvix {
ModulKaydi muhasebeKaydi();
}

namespace tst_pazar_gider_demo {

namespace {

// 70 the accountant (accounting.edit), 71 the report reader.
constexpr qint64 kMuhasebeci = 70, kOkuyucu = 71;

struct DemoSaati {
    DemoSaati() {
        rpSaatAyarla([] { return demo::demoSimdi(); });
    }
    ~DemoSaati() { rpSaatAyarla({}); }
};

std::unique_ptr<PazarGiderEkrani> ekran(DemoOturumu &d, const QString &rota) {
    EkranTablosu t;
    muhasebeKaydi().rotalar(t);
    const EkranKurucu kurucu = t.coz(RotaParcalari::ayristir(rota));
    QWidget *w = kurucu ? kurucu.kur(*d.oturum, nullptr) : nullptr;
    return std::unique_ptr<PazarGiderEkrani>(qobject_cast<PazarGiderEkrani *>(w));
}

// The stand-in's spends as stored (its own route, outside "/api/mobile").
Json harcamalar(DemoOturumu &d) {
    QNetworkAccessManager ag;
    const QNetworkRequest istek(d.sunucu.adres().resolved(QUrl(QStringLiteral("/_demo/pazar-giderleri"))));
    std::unique_ptr<QNetworkReply> cevap(ag.get(istek));
    if (!QTest::qWaitFor([&] { return cevap->isFinished(); }, 5000))
        return Json::array();
    const Json j = Json::parse(cevap->readAll().toStdString(), nullptr, false);
    return j.is_object() ? j["data"]["harcamalar"] : Json::array();
}

void kaydet(QWidget *w, const QString &ad) {
    const QString klasor = qEnvironmentVariable("TARVIX_EKRAN_KLASORU");
    if (!klasor.isEmpty())
        w->grab().save(QDir(klasor).filePath(ad + QStringLiteral(".png")));
}

} // namespace

class TstPazarGiderDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Written, then the answer dropped: open; the same import again under the same id is answered
    // from the first, so the rows are stored once.
    void kayipAktarim() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kMuhasebeci));
        const DemoSaati saat;
        PazarGiderDenetleyici p(*d.oturum, QString(), QString());
        bekle(p.yukle());
        QVERIFY(p.veri() && p.veri()->yazabilir);
        const QString gun = rpBugun().addDays(-1).toString(Qt::ISODate);
        Json govde{{"pazaryeri", "pazarama"},
                   {"satirlar",
                    Json::array({{{"tarih", gun.toStdString()}, {"tutar", 321.5}, {"kampanya", "Kayıp"}},
                                 {{"tarih", gun.toStdString()}, {"tutar", 10}, {"kampanya", "Kayıp 2"}}})},
                   {"kdv_orani", "20"}};
        QString hata;
        QVERIFY2(
            d.sunucu.anahtarlar().guncelle(
                Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/pazar-giderleri/harcama-toplu"}, {"kalan", 1}},
                &hata),
            qPrintable(hata));
        QCOMPARE(bekle(p.topluAktar(govde)), PazarGiderDenetleyici::Sonuc::belirsiz);
        QCOMPARE(p.acikYazmalar(), QStringList{QStringLiteral("pg:toplu")});
        QCOMPARE(bekle(p.topluAktar(govde)), PazarGiderDenetleyici::Sonuc::kaydedildi);
        QCOMPARE(p.sonMesaj(), QStringLiteral("Bu işlem daha önce kaydedilmiş."));
        int adet = 0;
        for (const Json &h : harcamalar(d))
            adet += h.value("kampanya", std::string()).starts_with("Kayıp");
        QCOMPARE(adet, 2);
        // The same rows in a new import are not added again.
        QCOMPARE(bekle(p.topluAktar(govde)), PazarGiderDenetleyici::Sonuc::kaydedildi);
        QVERIFY2(p.sonMesaj().contains(QStringLiteral("2 satır daha önce aktarılmıştı")),
                 qPrintable(p.sonMesaj()));
    }

    // A whole import deleted by its group, a suggestion matched: the marketplace joins the
    // breakdown and the suggestion goes.
    void silVeEsle() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kMuhasebeci));
        const DemoSaati saat;
        PazarGiderDenetleyici p(*d.oturum, QString(), QString());
        bekle(p.yukle());
        std::optional<PgHarcama> grup;
        for (const PgHarcama &h : p.veri()->harcamalar)
            if (!h.excelGrubu().isEmpty() && !grup)
                grup = h;
        QVERIFY(grup);
        QCOMPARE(bekle(p.harcamaSil(*grup)), PazarGiderDenetleyici::Sonuc::kaydedildi);
        for (const PgHarcama &h : p.veri()->harcamalar)
            QVERIFY(h.aktarimGrup != grup->aktarimGrup);
        const qsizetype once = p.veri()->pazaryerleri.size();
        QVERIFY(!p.veri()->oneriler.isEmpty());
        const PgOneri o = p.veri()->oneriler.front();
        QCOMPARE(bekle(p.eslestir(o)), PazarGiderDenetleyici::Sonuc::kaydedildi);
        QCOMPARE(p.veri()->pazaryerleri.size(), once + 1);
        for (const PgOneri &x : p.veri()->oneriler)
            QVERIFY(x.cariId != o.cariId);
    }

    // The screen for the accountant and the report reader at both sizes.
    void ekranlar_data() {
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<QSize>("boyut");
        QTest::newRow("accountant 1100") << kMuhasebeci << QSize(1100, 700);
        QTest::newRow("accountant 1400") << kMuhasebeci << QSize(1400, 860);
        QTest::newRow("reader 1100") << kOkuyucu << QSize(1100, 700);
        QTest::newRow("reader 1400") << kOkuyucu << QSize(1400, 860);
    }
    void ekranlar() {
        QFETCH(qint64, kullanici);
        QFETCH(QSize, boyut);
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kullanici));
        const DemoSaati saat;
        auto e = ekran(d, QStringLiteral("/raporlar/pazaryeri-giderleri"));
        QVERIFY(e);
        QCOMPARE(e->donemEtiketi(), QStringLiteral(" – "));
        e->resize(boyut);
        e->show();
        QVERIFY(
            QTest::qWaitFor([&] { return e->denetleyici().veri() && !e->denetleyici().yukleniyor(); }, 8000));
        QVERIFY(!e->denetleyici().bas().isEmpty());
        QTest::qWait(50);
        const bool yazar = kullanici == kMuhasebeci;
        QCOMPARE(bool(e->findChild<QWidget *>(QStringLiteral("pg-toplu"))), yazar);
        QCOMPARE(bool(e->findChild<QWidget *>(QStringLiteral("pg-harcama-ekle"))), yazar);
        QCOMPARE(bool(e->findChild<QWidget *>(QStringLiteral("pg-oneri-9105"))), yazar);
        auto *kirilim = e->findChild<DpxTablo *>(QStringLiteral("pgKirilim"));
        QVERIFY(kirilim);
        QStringList basliklar;
        for (const DpxSutun &s : kirilim->sutunlar())
            basliklar << s.baslik;
        // "Ceza" has no amount, "Stopaj" is no expense.
        QCOMPARE(basliklar.join(u','),
                 QStringLiteral("Pazaryeri,Komisyon,Kargo,Hizmet bedeli,Reklam,Net gider,Ciro"));
        kaydet(e.get(),
               QStringLiteral("pazar_gider_%1_%2x%3").arg(kullanici).arg(boyut.width()).arg(boyut.height()));
    }
};

} // namespace tst_pazar_gider_demo

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_pazar_gider_demo::TstPazarGiderDemo)
#include "tst_pazar_gider_demo.moc"

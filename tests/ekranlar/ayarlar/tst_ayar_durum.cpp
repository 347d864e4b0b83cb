#include "app/ekranlar/ayarlar/ekran/ayar_durum_ekranlari.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_durum_alani.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"

#include <QLabel>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace tarvix;
using namespace tarvix::test;
using Json = nlohmann::ordered_json;

Q_DECLARE_METATYPE(Json)

namespace tst_ayar_durum {

namespace {

QStringList varsayilanDugmeleri(QWidget *ekran) {
    QStringList l;
    for (DpxDugme *d : ekran->findChildren<DpxDugme *>())
        if (d->objectName().startsWith(QStringLiteral("ad-varsayilan-")) && d->isVisibleTo(ekran))
            l << d->objectName().mid(14);
    l.sort();
    return l;
}

} // namespace

class TstAyarDurum : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The pills of both pages: only the value true is a flag; the e-invoice page asks "kurulu"
    // first, the web store "aktif".
    void durumlar_data() {
        QTest::addColumn<Json>("kayit");
        QTest::addColumn<QString>("efatura");
        QTest::addColumn<QString>("eticaret");
        QTest::newRow("yakında, kurulu")
            << Json{{"yakinda", true}, {"kurulu", true}, {"aktif", true}} << "Yakında"
            << "Aktif";
        QTest::newRow("kurulu aktif") << Json{{"kurulu", true}, {"aktif", true}} << "Aktif"
                                      << "Aktif";
        QTest::newRow("kurulu pasif") << Json{{"kurulu", true}, {"aktif", false}} << "Pasif"
                                      << "Pasif";
        QTest::newRow("aktif ama kurulmamış") << Json{{"kurulu", false}, {"aktif", true}} << "Kurulmadı"
                                              << "Aktif";
        QTest::newRow("metin ve sayı bayrak değil") << Json{{"kurulu", "true"}, {"aktif", 1}} << "Kurulmadı"
                                                    << "Kurulmadı";
    }
    void durumlar() {
        QFETCH(Json, kayit);
        QFETCH(QString, efatura);
        QFETCH(QString, eticaret);
        QCOMPARE(efDurumMetni(kayit), efatura);
        QCOMPARE(etDurumMetni(kayit), eticaret);
    }

    // Against the stand-in: "Varsayılan yap" only for installed integrators that are neither the
    // default nor coming soon; making one the default reloads the page with it as the default. A
    // user without the settings right sees no button, and a forced write is refused.
    void varsayilanEntegrator() {
        DemoOturumu o;
        QVERIFY(o.kur(1));
        EFaturaDurumEkrani ekran(*o.oturum);
        auto *hali = static_cast<EFaturaDurumHali *>(ekran.hali());
        QString sorulan;
        hali->onayAyarla([&sorulan](QWidget *, QString ad) -> QCoro::Task<bool> {
            sorulan = ad;
            co_return true;
        });
        ekran.resize(1100, 700);
        ekran.show();
        QTRY_VERIFY(hali->veri() && !hali->yukleniyor());
        QTRY_COMPARE(varsayilanDugmeleri(&ekran),
                     QStringList({QStringLiteral("izibiz"), QStringLiteral("logo")}));
        Json izibiz;
        for (const Json &e : (*hali->veri())["kartlar"])
            if (e.value("anahtar", std::string()) == "izibiz")
                izibiz = e;
        QVERIFY(bekle(hali->varsayilan(&ekran, izibiz)));
        QCOMPARE(sorulan, QStringLiteral("İzibiz"));
        QTRY_VERIFY(!hali->yukleniyor());
        QTRY_COMPARE(varsayilanDugmeleri(&ekran),
                     QStringList({QStringLiteral("logo"), QStringLiteral("uyumsoft")}));

        // muhasebe@: reads the invoices, not the settings.
        DemoOturumu p;
        QVERIFY(p.kur(7));
        EFaturaDurumEkrani baska(*p.oturum);
        auto *h2 = static_cast<EFaturaDurumHali *>(baska.hali());
        baska.show();
        QTRY_VERIFY(h2->veri() && !h2->yukleniyor());
        QVERIFY(varsayilanDugmeleri(&baska).isEmpty());
        h2->onayAyarla([](QWidget *, QString) -> QCoro::Task<bool> { co_return true; });
        // Refused: the error dialog stays open, so the call is not waited for.
        h2->varsayilan(&baska, izibiz);
        QTRY_COMPARE(
            p.istekler.filter(QStringLiteral("POST /api/mobile/ayar-durum/e-fatura/varsayilan")).size(), 1);
        QTest::qWait(50);
        QCOMPARE(p.istekler.filter(QStringLiteral("GET /api/mobile/ayar-durum/e-fatura")).size(), 1);
    }

    // The web store's page: the site pill, the channels as the channel table has them (every
    // state among them) with their last test dates, and no page for a user without the store or
    // the settings.
    void eticaret() {
        DemoOturumu o{DemoOturumu::ogleAyarlari()};
        QVERIFY(o.kur(1));
        ETicaretDurumEkrani ekran(*o.oturum);
        ekran.show();
        QTRY_VERIFY(ekran.hali()->veri() && !ekran.hali()->yukleniyor());
        QVERIFY(ekran.findChild<QWidget *>(QStringLiteral("pil:Bağlı")));
        for (const char *pil : {"pil:Aktif", "pil:Pasif", "pil:Kurulmadı"})
            QVERIFY2(ekran.findChild<QWidget *>(QString::fromUtf8(pil)), pil);
        QStringList metinler;
        for (QLabel *l : ekran.findChildren<QLabel *>())
            metinler << l->text();
        QVERIFY(metinler.contains(demo::demoBugun().toString(QStringLiteral("dd.MM.yyyy")) +
                                  QStringLiteral(" 08:15")));
        QVERIFY(metinler.contains(QStringLiteral("—")));

        DemoOturumu p;
        QVERIFY(p.kur(211));
        ETicaretDurumEkrani yetkisiz(*p.oturum);
        QTRY_VERIFY(yetkisiz.hali()->hata() && !yetkisiz.hali()->yukleniyor());
        QVERIFY(!yetkisiz.hali()->veri());
    }
};

} // namespace tst_ayar_durum

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_ayar_durum::TstAyarDurum)
#include "tst_ayar_durum.moc"

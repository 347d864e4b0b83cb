// The location section of a warehouse against the stand-in.
#include "app/ekranlar/depo/depo_lokasyon_bolumu.h"
#include "app/kit/dpx_girdi.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_depo_lokasyon {

namespace {

// The confirmation answered yes, with what was asked kept.
QCoro::Task<bool> evetDe(QStringList *sorulan, QStringList maddeler) {
    *sorulan = std::move(maddeler);
    co_return true;
}

struct LokasyonOrtami {
    DemoOturumu o;
    QStringList hatalar;
    QStringList bildirimler;
    QStringList sorulanMaddeler;

    // The callbacks write through this, so the LokasyonOrtami has to outlive the section that
    // holds them. The test declares it before the section, so it is destroyed after it.
    DepoLokasyonBolumu::Sorular sorular() {
        return {.hata = [this](const QString &b, const QString &) { hatalar << b; },
                .bildirim = [this](const QString &m, const QString &alt) { bildirimler << m + u'|' + alt; },
                .onay =
                    [this](QString, QStringList maddeler) {
                        return evetDe(&sorulanMaddeler, std::move(maddeler));
                    }};
    }
};

// filter keeps the entries that contain the text anywhere, so a longer path that begins the same
// way is counted too.
int lokasyonIstekleri(const QStringList &istekler) {
    return int(istekler.filter(QStringLiteral("POST /api/mobile/depo/lokasyon")).size());
}

} // namespace

class TstDepoLokasyon : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ekleDuzenleSil() {
        LokasyonOrtami o;
        QVERIFY(o.o.kur());
        DepoLokasyonBolumu bolum(*o.o.oturum, 4, o.sorular());
        QTRY_VERIFY(bolum.liste().deger.has_value());
        QVERIFY(bolum.liste().deger->isEmpty());

        // A name alone is not a location.
        bolum.ad()->setMetin(QStringLiteral("Soğuk oda"));
        // bekle gives true here although the save is refused, so the outcome has to be read from
        // the recorded alert and from the request count of 0.
        QVERIFY(bekle(bolum.kaydet()));
        QCOMPARE(o.hatalar, QStringList{QStringLiteral("Lokasyon bilgisi eksik")});
        QCOMPARE(lokasyonIstekleri(o.o.istekler), 0);

        // The spaces around the corridor must not reach the code: " B " and "4" give "B-4".
        bolum.koridor()->setMetin(QStringLiteral(" B "));
        bolum.goz()->setMetin(QStringLiteral("4"));
        QVERIFY(bekle(bolum.kaydet()));
        QCOMPARE(o.bildirimler, QStringList{QStringLiteral("Lokasyon kaydedildi|B-4")});
        QVERIFY(bolum.ad()->metin().isEmpty());
        // The list is read with a retry because it may still be loading when kaydet has finished.
        QTRY_COMPARE(bolum.liste().deger->size(), 1);
        const DepoLokasyonu eklenen = bolum.liste().deger->first();
        QCOMPARE(eklenen.parcalar(), QStringLiteral("Koridor B · Göz 4"));

        // Its name equals its code: the name field stays empty while editing.
        DepoLokasyonu ayniAdli = eklenen;
        ayniAdli.ad = ayniAdli.kod;
        bolum.duzenle(ayniAdli);
        QVERIFY(bolum.ad()->metin().isEmpty());
        QCOMPARE(bolum.kod()->metin(), QStringLiteral("B-4"));

        DepoLokasyonu tasiyan = eklenen;
        tasiyan.urunSayisi = 3;
        // Three products on the location put an item with their number before the note on past
        // movements; with no products that note stands alone.
        QCOMPARE(DepoLokasyonBolumu::silmeMaddeleri(tasiyan).size(), 2);
        QVERIFY(DepoLokasyonBolumu::silmeMaddeleri(tasiyan).first().startsWith(QStringLiteral("3 ürünün")));
        QCOMPARE(DepoLokasyonBolumu::silmeMaddeleri(eklenen),
                 QStringList{QStringLiteral("Geçmiş hareketlerdeki lokasyon izi korunur.")});

        // The copy passed to duzenle above is of this same record and is still being edited, so
        // the deletion must also end the edit. The confirmation is answered yes by evetDe.
        QVERIFY(bekle(bolum.sil(eklenen)));
        QVERIFY(!bolum.duzenlenen());
        QTRY_VERIFY(bolum.liste().deger->isEmpty());
    }
};

} // namespace tst_depo_lokasyon

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_depo_lokasyon::TstDepoLokasyon)
#include "tst_depo_lokasyon.moc"

#include "app/ekranlar/ekran_coz.h"
#include "app/ekranlar/ekran_tablosu.h"
#include "app/ekranlar/modul_listesi.h"
#include "app/ekranlar/rota_turu.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/menu/sunucu_menu_agaci.h"

#include <QLabel>
#include <QtTest>

#include <memory>

using namespace tarvix;

namespace tst_modul_listesi {

namespace {

// Two modules of the test's own: "a" with an exact path, a badge and an entry it adds to the
// menu; "b" with a route factory, a badge of the same place, its own shell and another entry.
std::vector<ModulKaydi> sahteModuller() {
    const auto modulEkle = [](const char *anahtar) {
        return [anahtar](const SunucuMenuAgaci &agac) {
            SunucuMenuAgaci sonuc = agac;
            SunucuMenuModul modul;
            modul.anahtar = QString::fromLatin1(anahtar);
            sonuc.moduller.append(modul);
            return sonuc;
        };
    };
    ModulKaydi a{.ad = QStringLiteral("a"),
                 .rotalar =
                     [](EkranTablosu &t) {
                         t.yol({QStringLiteral("/a")},
                               [](const RotaParcalari &) { return kurucu<QLabel>(QStringLiteral("A")); });
                     },
                 .menuEklemesi = modulEkle("a"),
                 .rozetler = {{.yer = QStringLiteral("yer"), .deger = [](Kapsayici &) {
                                   return 1;
                               }}}};
    ModulKaydi b{.ad = QStringLiteral("b"),
                 .rotaFabrikasi =
                     [](const RotaParcalari &r) {
                         return r.yol.startsWith(QLatin1String("/b/")) ? kurucu<QLabel>(r.yol)
                                                                       : EkranKurucu{};
                     },
                 .menuEklemesi = modulEkle("b"),
                 .rozetler = {{.yer = QStringLiteral("yer"),
                               .deger =
                                   [](Kapsayici &) {
                                       return 2;
                                   }}},
                 .kabukAdi = QStringLiteral("b"),
                 .kabuk = [](Kapsayici &, QWidget *ust) -> QWidget * {
                     return new QLabel(QStringLiteral("B"), ust);
                 }};
    return {a, b};
}

} // namespace

class TstModulListesi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cozucu_data();
    void cozucu();
    void parcalar();
};

// The resolver's table is made from the list of the container's process, a session's container
// included; the modules' rows come before the fall-through.
void TstModulListesi::cozucu_data() {
    QTest::addColumn<QString>("rota");
    QTest::addColumn<QString>("metin"); // the label the module's screen shows; empty: the placeholder
    QTest::addColumn<int>("tur");
    QTest::newRow("modülün yolu") << "/a"
                                  << "A" << int(RotaTuru::ekran);
    QTest::newRow("modülün fabrikası") << "/b/7?x=1"
                                       << "/b/7" << int(RotaTuru::ekran);
    QTest::newRow("kimsenin değil") << "/c"
                                    << "" << int(RotaTuru::tasinmadi);
}

void TstModulListesi::cozucu() {
    QFETCH(QString, rota);
    QFETCH(QString, metin);
    QFETCH(int, tur);
    Kapsayici surec;
    modulListesiniKoy(surec, sahteModuller());
    Kapsayici oturum(surec, nullptr);
    QCOMPARE(int(rotaTuru(oturum, rota)), tur);
    QCOMPARE(masaustuEkraniVar(oturum, rota), !metin.isEmpty());
    const EkranKurucu kurucu = ekranCoz(oturum, rota);
    QCOMPARE(kurucu.yerTutucu, metin.isEmpty());
    if (!metin.isEmpty()) {
        std::unique_ptr<QWidget> ekran(kurucu.kur(oturum, nullptr));
        auto *etiket = qobject_cast<QLabel *>(ekran.get());
        QVERIFY(etiket);
        QCOMPARE(etiket->text(), metin);
    }

    // Without a list the modules' paths are nobody's.
    Kapsayici bos;
    QCOMPARE(rotaTuru(bos, QStringLiteral("/a")), RotaTuru::tasinmadi);
}

// The shell's questions to the list: a place's badge is the first module's, a shell is found by
// its name, and the menu takes the modules' entries in the order of the list.
void TstModulListesi::parcalar() {
    Kapsayici k;
    modulListesiniKoy(k, sahteModuller());
    const ModulListesi &liste = modulListesi(k);
    QCOMPARE(liste.moduller().size(), std::size_t(2));
    const ModulRozeti *rozet = liste.rozet(QStringLiteral("yer"));
    QVERIFY(rozet);
    QCOMPARE(rozet->deger(k), std::optional<qint64>(1));
    QVERIFY(!liste.rozet(QStringLiteral("baska")));
    std::unique_ptr<QWidget> kabuk(liste.kabuk(QStringLiteral("b"), k, nullptr));
    QVERIFY(kabuk);
    QVERIFY(!liste.kabuk(QStringLiteral("a"), k, nullptr));
    const SunucuMenuAgaci agac = liste.menuyeEkle({});
    QCOMPARE(agac.moduller.size(), 2);
    QCOMPARE(agac.moduller[0].anahtar, QStringLiteral("a"));
    QCOMPARE(agac.moduller[1].anahtar, QStringLiteral("b"));
}

} // namespace tst_modul_listesi

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_modul_listesi::TstModulListesi)
#include "tst_modul_listesi.moc"

// The client list screen offscreen against the scripted server: the rows and tiles it shows, the
// "Daha fazla" button's count and its disappearance, the filter's narrowing, and a row menu that
// follows the rights.
#include "app/ekranlar/dijital/dijital_musteriler_ekrani.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_kpi.h"
#include "app/kit/dpx_liste_karti.h"
#include "app/kit/dpx_tablo.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_dijital_musteriler_ekrani {

namespace {

// Each test scripts the rights and the list first, then builds the screen, which loads by itself.
// It waits until the card reports its list state and compares the table, the tiles, the row menu's
// keys and the buttons with what was scripted. One test follows a full user through two pages, the
// other a reader with a single row.
const QString kApi = QStringLiteral("/api/mobile");

// Both ends are included. Odd ids get the given state and even ones are passive, so 1 to 5 with
// "aktif" gives three active rows. Starting from an array keeps a single row a list.
nlohmann::ordered_json satirlar(int ilk, int son, const char *durum) {
    nlohmann::ordered_json l = nlohmann::ordered_json::array();
    for (int i = ilk; i <= son; ++i)
        l.push_back({{"id", i},
                     {"cari_id", 100 + i},
                     {"cari_adi", "Müşteri " + std::to_string(i)},
                     {"durum", i % 2 ? durum : "pasif"},
                     {"aylik_ucret", 1000},
                     {"icerik_adedi", 4}});
    return l;
}

struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};

    // Call it before building the screen. Delete stays false either way, so even the writing
    // user's menu is expected without a delete entry.
    void yetki(bool yazar) {
        sunucu.zarfYanitla("GET", kApi + QStringLiteral("/dijital/yetkiler"), 200, true, QString(),
                           {{"view", true}, {"create", yazar}, {"edit", yazar}, {"delete", false}});
    }
};

} // namespace

class TstDijitalMusterilerEkrani : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sayfalarVeKutucuklar() {
        Ortam o;
        o.yetki(true);
        // The answer depends on the page asked for: ids 1 to 3 for page 1, ids 4 and 5 otherwise,
        // with a total of 5 on both, so the first page leaves two rows pending.
        o.sunucu.isle("GET", kApi + QStringLiteral("/dijital/musteriler"), [](const AlinanIstek &i) {
            const int no = i.sorguDegeri(QStringLiteral("sayfa")).toInt();
            const nlohmann::ordered_json veri = {
                {"items", no == 1 ? satirlar(1, 3, "aktif") : satirlar(4, 5, "aktif")}, {"toplam", 5}};
            return Yanit::zarf(200, true, QString(), veri);
        });
        // "hepsi" is not a known state, so the list starts unfiltered, which the tiles' local
        // count depends on.
        DijitalMusterilerEkrani ekran(o.auth.kapsayici, QStringLiteral("hepsi"));
        ekran.resize(1400, 860);
        ekran.show();
        QTRY_COMPARE(ekran.kart()->hal(), DpxListeKarti::Hal::liste);
        QCOMPARE(ekran.kart()->tablo()->model()->rowCount(), 3);
        // isVisibleTo() asks whether the button would show inside the screen, whatever the state
        // of the window itself.
        QVERIFY(ekran.dahaDugmesi()->isVisibleTo(&ekran));
        QCOMPARE(ekran.dahaDugmesi()->etiket(), QStringLiteral("Daha fazla (3 / 5)"));
        QCOMPARE(ekran.kutucuklar().at(0)->ayar().deger, QStringLiteral("—")); // more pages pending
        ekran.dahaDugmesi()->click();
        QTRY_COMPARE(ekran.kart()->tablo()->model()->rowCount(), 5);
        QVERIFY(!ekran.dahaDugmesi()->isVisibleTo(&ekran));
        // The whole list on hand, unfiltered: the tiles count it (ids 1, 3, 5 are active).
        QTRY_COMPARE(ekran.kutucuklar().at(1)->ayar().deger, QStringLiteral("3"));
        // Only active clients count towards the fee: 3 x 1000, although all five rows carry 1000.
        QCOMPARE(ekran.kutucuklar().at(2)->ayar().deger, QStringLiteral("3.000 ₺"));
        QCOMPARE(ekran.menuAnahtarlari(),
                 QStringList({QStringLiteral("gonderi"), QStringLiteral("takvim"), QStringLiteral("hesaplar"),
                              QStringLiteral("duzenle")}));
        QVERIFY(ekran.findChild<QWidget *>(QStringLiteral("yeniMusteri"))->isVisibleTo(&ekran));
    }

    void yetkisizMenu() {
        Ortam o;
        o.yetki(false);
        o.sunucu.zarfYanitla("GET", kApi + QStringLiteral("/dijital/musteriler"), 200, true, QString(),
                             {{"items", satirlar(1, 1, "aktif")}, {"toplam", 1}});
        DijitalMusterilerEkrani ekran(o.auth.kapsayici, QStringLiteral("aktif"));
        ekran.show();
        QTRY_COMPARE(ekran.kart()->hal(), DpxListeKarti::Hal::liste);
        // The rows can be there before the rights are, so the menu is polled until it settles on
        // the two entries a reader keeps.
        QTRY_COMPARE(ekran.menuAnahtarlari(),
                     QStringList({QStringLiteral("takvim"), QStringLiteral("hesaplar")}));
        QVERIFY(!ekran.findChild<QWidget *>(QStringLiteral("yeniMusteri"))->isVisibleTo(&ekran));
        const QList<AlinanIstek> istekler =
            o.sunucu.istekler("GET", kApi + QStringLiteral("/dijital/musteriler"));
        // The very first request is checked, so the route's state must be applied before loading,
        // not by a second read after an unfiltered one.
        QCOMPARE(istekler.first().sorguDegeri(QStringLiteral("durum")), QStringLiteral("aktif"));
    }
};

} // namespace tst_dijital_musteriler_ekrani

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_dijital_musteriler_ekrani::TstDijitalMusterilerEkrani)
#include "tst_dijital_musteriler_ekrani.moc"

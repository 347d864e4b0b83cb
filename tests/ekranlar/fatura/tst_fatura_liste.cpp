// The incoming and outgoing lists offscreen over the scripted server: pages of 200 with the count
// line, the next page near the end, the typing pause, the status card, the columns kept on this
// computer, late answers of older loads, the keys and the table's clicks.
#include "app/ekranlar/fatura/fat_baslik.h"
#include "app/ekranlar/fatura/fat_filtre_cubugu.h"
#include "app/ekranlar/fatura/fat_gezinti.h"
#include "app/ekranlar/fatura/fat_liste_ekrani.h"
#include "app/ekranlar/fatura/fat_liste_tablosu.h"
#include "app/ekranlar/fatura/fat_parcalar.h"
#include "app/ekranlar/fatura/fat_sutunlar.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/tiklama.h"

#include <QLineEdit>

#include <QtTest>

#include <sys/stat.h>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_fatura_liste {

namespace {

const QString kListe = QStringLiteral("/api/mobile/faturalar");

nlohmann::ordered_json satir(qint64 id, const QString &q = {}) {
    return {{"id", id},
            {"yon", "gelen"},
            {"fatura_no", QStringLiteral("ALS%1%2").arg(q).arg(id, 6, 10, QLatin1Char('0')).toStdString()},
            {"tarih", "2024-05-01"},
            {"karsi_taraf", "Şahin Gıda Ltd."},
            {"para_birimi", "TRY"},
            {"toplam", 100.5},
            {"odenecek", 100.5},
            {"durum", {{"kod", "30"}}},
            {"belge", {{"var", id != 3}, {"anahtar", "k"}}}};
}

// A list of toplam invoices, 200 a page; page 2 begins with the last row of page 1 again, as a
// list that shifted between the fetches would.
Yanit sayfa(const AlinanIstek &i, qint64 toplam) {
    const qint64 s = std::max<qint64>(1, i.sorguDegeri(QStringLiteral("sayfa")).toLongLong());
    const qint64 limit = i.sorguDegeri(QStringLiteral("limit")).toLongLong();
    const QString q = i.sorguDegeri(QStringLiteral("q"));
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    const qint64 ilk = s > 1 ? (s - 1) * limit : 1;
    const qint64 son = s > 1 ? s * limit - 1 : limit;
    for (qint64 id = ilk; id <= std::min(toplam, son); ++id)
        items.push_back(satir(id, q));
    nlohmann::ordered_json veri{{"items", items},
                                {"toplam", toplam},
                                {"sayfa", s},
                                {"sayfa_boyutu", limit},
                                {"sayfa_sayisi", (toplam + limit - 1) / limit}};
    if (i.sorguDegeri(QStringLiteral("toplam")) == u"1")
        veri["toplamlar"] = {{"para", {{"TRY", {{"adet", toplam}, {"toplam", 1.5}}}}}, {"gecersiz_adet", 0}};
    return Yanit::zarf(200, true, QString(), veri);
}

struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    qint64 toplam = 450;
    QWidget pencere;

    explicit Ortam(bool isleyici = true) {
        sunucu.zarfYanitla("GET", kListe + QStringLiteral("/secenekler"), 200, true, QString(),
                           {{"surum", 1}, {"izinler", {{"goruntule", true}}}});
        sunucu.zarfYanitla("GET", kListe + QStringLiteral("/onaylarim/sayac"), 200, true, QString(),
                           {{"bekleyen", 2}});
        sunucu.zarfYanitla("GET", kListe + QStringLiteral("/kuyruk"), 200, true, QString(),
                           {{"kayitlar", nlohmann::ordered_json::array()}, {"sayac", {{"acik", 0}}}});
        if (isleyici)
            sunucu.isle("GET", kListe, [this](const AlinanIstek &i) { return sayfa(i, toplam); });
        pencere.resize(1400, 860);
    }
    Kapsayici &k() { return auth.kapsayici; }
    // The list screen of a route in a shown window.
    FatListeEkrani *ac(const QString &yon = QStringLiteral("gelen"), QHash<QString, QString> sorgu = {}) {
        sorgu.insert(QStringLiteral("donem"), QStringLiteral("tumu"));
        auto *e = new FatListeEkrani(k(), FatListeSorgusu::rotadan(yon, sorgu), &pencere);
        e->resize(pencere.size());
        pencere.show();
        e->show();
        return e;
    }
    QList<AlinanIstek> listeIstekleri() const { return sunucu.istekler("GET", kListe); }
};

} // namespace

class TstFaturaListe : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // 450 matches: the first page of 200 with the count line; the down arrow near the end asks for
    // page 2 without counters and totals; a row that comes on both pages shows once.
    void sayfalar() {
        Ortam o;
        FatListeEkrani *e = o.ac();
        QCOMPARE(e->sayacMetni(), QStringLiteral("Yükleniyor…"));
        QTRY_COMPARE(e->sayacMetni(), QStringLiteral("450 kayıt  · 200 yüklendi"));
        const AlinanIstek ilk = o.listeIstekleri().constLast();
        QCOMPARE(ilk.sorguDegeri(QStringLiteral("limit")), QStringLiteral("200"));
        QCOMPARE(ilk.sorguDegeri(QStringLiteral("sayac")), QStringLiteral("1"));
        QCOMPARE(ilk.sorguDegeri(QStringLiteral("toplam")), QStringLiteral("1"));
        FatListeDenetleyici &d = e->denetleyici();
        for (int i = 0; i < 194; ++i)
            QVERIFY(d.tus(Qt::Key_Down, {}, true));
        QCOMPARE(d.odak(), 193);
        QCOMPARE(o.listeIstekleri().size(), 1);
        QVERIFY(d.tus(Qt::Key_Down, {}));
        QTRY_COMPARE(e->sayacMetni(), QStringLiteral("450 kayıt  · 399 yüklendi"));
        QCOMPARE(o.listeIstekleri().size(), 2);
        const AlinanIstek ikinci = o.listeIstekleri().constLast();
        QCOMPARE(ikinci.sorguDegeri(QStringLiteral("sayfa")), QStringLiteral("2"));
        QVERIFY(!ikinci.sorgu.hasQueryItem(QStringLiteral("sayac")));
        QVERIFY(!ikinci.sorgu.hasQueryItem(QStringLiteral("toplam")));
        QCOMPARE(d.odak(), 194);
        QVERIFY(d.toplamlar().has_value()); // the next page leaves the totals of page 1
        QCOMPARE(e->tablo()->girdiler().satirlar.size(), 399);
        QCOMPARE(e->tablo()->girdiler().satirlar.at(200).id, 201);
    }

    // At 1100×700 the page is about 1100×596: the header keeps only its tabs so that the table
    // shows five rows without scrolling the page (it showed three); a taller page has it whole.
    void kisaSayfadaBaslikSikisir_data() {
        QTest::addColumn<QSize>("boyut");
        QTest::addColumn<bool>("siki");
        QTest::newRow("1100x700") << QSize(1100, 596) << true;
        QTest::newRow("1400x860") << QSize(1400, 756) << false;
    }
    void kisaSayfadaBaslikSikisir() {
        QFETCH(QSize, boyut);
        QFETCH(bool, siki);
        Ortam o;
        o.pencere.resize(boyut);
        FatListeEkrani *e = o.ac();
        QTRY_COMPARE(e->sayacMetni(), QStringLiteral("450 kayıt  · 200 yüklendi"));
        auto *baslik = e->findChild<DpxModulBaslik *>();
        QVERIFY(baslik);
        QCOMPARE(baslik->siki(), siki);
        QCOMPARE(baslik->findChild<QWidget *>(QStringLiteral("baslikSatiri"))->isVisible(), !siki);
        QVERIFY(baslik->sekmeSeridi()->isVisible());
        if (siki) {
            // What the table shows above the page's bottom edge: a header row and five rows.
            const int ust = e->tablo()->mapTo(e, QPoint(0, 0)).y();
            QVERIFY2(e->height() - 16 - ust >= 36 + 5 * 40, qPrintable(QString::number(e->height() - ust)));
        }
        e->resize(1400, 756);
        QVERIFY(!baslik->siki()); // the full header comes back when the page grows
    }

    // Three letters typed quickly reload once, 400 ms after the last; Enter applies at once.
    void yazmaBeklemesi() {
        Ortam o;
        FatListeEkrani *e = o.ac();
        QTRY_VERIFY(e->denetleyici().yuklendi());
        QLineEdit *arama = e->filtre()->arama()->alan();
        arama->setFocus();
        QTest::keyClicks(arama, QStringLiteral("abc"), Qt::NoModifier, 60);
        QTest::qWait(FatFiltreCubugu::kYazmaBeklemesiMs - 100);
        QCOMPARE(o.listeIstekleri().size(), 1);
        QTRY_COMPARE(o.listeIstekleri().size(), 2);
        QCOMPARE(o.listeIstekleri().constLast().sorguDegeri(QStringLiteral("q")), QStringLiteral("abc"));
        QTest::qWait(FatFiltreCubugu::kYazmaBeklemesiMs + 100);
        QCOMPARE(o.listeIstekleri().size(), 2);
        QTest::keyClicks(arama, QStringLiteral("d"));
        QTest::keyClick(arama, Qt::Key_Return);
        QTRY_COMPARE(o.listeIstekleri().size(), 3);
        QTest::qWait(FatFiltreCubugu::kYazmaBeklemesiMs + 100);
        QCOMPARE(o.listeIstekleri().size(), 3);
        QCOMPARE(e->denetleyici().sorgu().q, QStringLiteral("abcd"));
    }

    // A server without the list answers an HTML 404: the first load fails with no rows, and the
    // status card stands in for the list.
    void durumKarti() {
        Ortam o(false);
        o.sunucu.yanitla("GET", kListe, 404, "<html><body>Not Found</body></html>",
                         {{"Content-Type", "text/html"}});
        FatListeEkrani *e = o.ac();
        QTRY_VERIFY(e->durumKarti() && e->durumKarti()->isVisible());
        QVERIFY(!e->tablo()->isVisible());
        auto *kart = e->durumKarti()->findChild<FatBilgiKarti *>();
        QVERIFY(kart);
        QCOMPARE(kart->baslik(), QStringLiteral("Sunucuda henüz etkin değil"));
        QCOMPARE(kart->eylemEtiketleri(), (QStringList{"Web panelinde aç", "Tekrar dene"}));
        // A later success brings the list back.
        o.sunucu.isle("GET", kListe, [&o](const AlinanIstek &i) { return sayfa(i, o.toplam); });
        e->denetleyici().tazele();
        QTRY_VERIFY(e->tablo()->isVisible());
        QVERIFY(!e->durumKarti()->isVisible());
    }

    // A column hidden in the chooser stays hidden in the next list of the direction, and only
    // there; the file is the user's alone.
    void gizliSutun() {
        Ortam o;
        FatListeEkrani *e = o.ac();
        QTRY_VERIFY(e->denetleyici().yuklendi());
        e->sutunlar();
        QTRY_VERIFY(o.pencere.findChild<QWidget *>(QStringLiteral("fat-sutun-secici")));
        auto *vkn = o.pencere.findChild<DpxOnayKutusu *>(QStringLiteral("fat-sutun-vkn"));
        QVERIFY(vkn && vkn->deger());
        QTest::mouseClick(vkn, Qt::LeftButton);
        QVERIFY(
            tiklandi(o.pencere.findChild<DpxDugme *>(QStringLiteral("fat-sutun-uygula")), Qt::LeftButton));
        QTRY_VERIFY(!e->gorunur().contains(QStringLiteral("vkn")));
        for (const FatSutun &s : e->tablo()->girdiler().sutunlar)
            QVERIFY(s.kod != u"vkn");
        delete e;
        FatListeEkrani *yeni = o.ac();
        QVERIFY(!yeni->gorunur().contains(QStringLiteral("vkn")));
        QVERIFY(yeni->gorunur().contains(QStringLiteral("taraf")));
        FatListeEkrani *giden = o.ac(QStringLiteral("giden"));
        QVERIFY(giden->gorunur().contains(QStringLiteral("vkn")));
        struct stat b {};
        QCOMPARE(::stat(QFile::encodeName(FatSutunDeposu::varsayilanDosya()).constData(), &b), 0);
        QCOMPARE(int(b.st_mode & 0777), 0600);
    }

    // A filter change while an older load waits: only the new filter's rows show, and the old
    // answer, when it lands, changes nothing.
    void eskiYanit() {
        Ortam o(false);
        o.sunucu.isle("GET", kListe, [&o](const AlinanIstek &i) {
            const Yanit y = sayfa(i, 3);
            return i.sorguDegeri(QStringLiteral("q")).isEmpty() ? y.gecikmeli(600) : y;
        });
        FatListeEkrani *e = o.ac();
        QTRY_COMPARE(o.listeIstekleri().size(), 1);
        e->denetleyici().sorguyaGec(e->denetleyici().sorgu().kopya({.q = QStringLiteral("yeni")}));
        QTRY_VERIFY(e->denetleyici().yuklendi());
        QCOMPARE(e->denetleyici().satirlar().first().faturaNo, QStringLiteral("ALSyeni000001"));
        QTest::qWait(800);
        QCOMPARE(o.listeIstekleri().size(), 2);
        QCOMPARE(e->denetleyici().satirlar().first().faturaNo, QStringLiteral("ALSyeni000001"));
        QVERIFY(!e->denetleyici().sayfaYukleniyor());
    }

    // The grid's keys and Escape.
    void tuslar() {
        Ortam o;
        o.toplam = 5;
        FatListeEkrani *e = o.ac();
        FatListeDenetleyici &d = e->denetleyici();
        QTRY_VERIFY(d.yuklendi());
        QSignalSpy belge(&d, &FatListeDenetleyici::belgeIstendi);
        QVERIFY(!d.tus(Qt::Key_P, Qt::ControlModifier)); // no cursor: left to others
        QVERIFY(d.tus(Qt::Key_Down, {}));
        QCOMPARE(d.odak(), 0);
        QVERIFY(d.tus(Qt::Key_Up, {}));
        QCOMPARE(d.odak(), 0);
        QCOMPARE(d.onizlenen(), std::nullopt); // the arrows move only the cursor
        d.odakla(2, true);
        QCOMPARE(d.onizlenen(), std::optional<qint64>(3));
        QTRY_VERIFY(e->onizleme());
        QVERIFY(d.tus(Qt::Key_P, Qt::ControlModifier)); // invoice 3 has no document: handled, nothing asked
        QCOMPARE(belge.size(), 0);
        QVERIFY(d.tus(Qt::Key_Down, {}));
        QCOMPARE(d.onizlenen(), std::optional<qint64>(4)); // the open preview follows the cursor
        QVERIFY(d.tus(Qt::Key_P, Qt::ControlModifier));
        QCOMPARE(belge.size(), 1);
        QVERIFY(d.tus(Qt::Key_Space, {}));
        QVERIFY(d.tus(Qt::Key_A, Qt::ControlModifier));
        QCOMPARE(d.secim().size(), 5);
        d.esc();
        QVERIFY(d.secim().isEmpty());
        QVERIFY(d.onizlenen().has_value());
        d.esc();
        QVERIFY(!d.onizlenen().has_value());
        QVERIFY(d.tus(Qt::Key_Return, {}));
        QCOMPARE(o.k().al<SeciliRota>().deger(), QStringLiteral("/faturalar/detay?id=4"));
        QCOMPARE(fatDonusProvider(o.k()).deger()->second, d.sorgu().rotaya());
    }

    // Two clicks on one row open it when less than 350 ms apart; a header click sorts descending
    // first, then ascending.
    void tiklamalar() {
        Ortam o;
        o.toplam = 3;
        FatListeEkrani *e = o.ac();
        QTRY_VERIFY(e->denetleyici().yuklendi());
        FatListeTablosu *t = e->tablo();
        qint64 saat = 1000;
        t->saatAyarla([&saat] { return saat; });
        t->satiraTikla(1);
        saat += 350;
        t->satiraTikla(1);
        QCOMPARE(o.k().al<SeciliRota>().deger(), QString(SeciliRota::kBaslangic));
        saat += 349;
        t->satiraTikla(1);
        QCOMPARE(o.k().al<SeciliRota>().deger(), QStringLiteral("/faturalar/detay?id=2"));
        int tarih = -1;
        for (int i = 0; i < t->girdiler().sutunlar.size(); ++i)
            if (t->girdiler().sutunlar[i].kod == u"tarih")
                tarih = i;
        t->basligaTikla(tarih);
        QTRY_COMPARE(e->denetleyici().sorgu().siralama, QStringLiteral("tarih_azalan"));
        t->basligaTikla(tarih);
        QTRY_COMPARE(e->denetleyici().sorgu().siralama, QStringLiteral("tarih_artan"));
        t->basligaTikla(tarih);
        QTRY_COMPARE(e->denetleyici().sorgu().siralama, QStringLiteral("tarih_azalan"));
    }
};

} // namespace tst_fatura_liste

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_fatura_liste::TstFaturaListe)
#include "tst_fatura_liste.moc"

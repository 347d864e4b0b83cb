#include "app/ekranlar/kasa/cekirdek/kasa_kayitlari.h"
#include "tests/destek/meta_tipleri.h"

#include <QtTest>

using namespace tarvix;

namespace tst_kasa_kayitlari {

namespace {

Json oku(const QByteArray &metin) {
    return Json::parse(metin.toStdString());
}

} // namespace

class TstKasaKayitlari : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void varsayilanKasa_data() {
        QTest::addColumn<QByteArray>("veri");
        QTest::addColumn<qint64>("beklenen");
        QTest::newRow("sıfırsa işaretli kasa")
            << QByteArray(R"({"varsayilan_kasa_id":0,"kasalar":[{"id":3},{"id":5,"varsayilan":true}]})")
            << qint64(5);
        QTest::newRow("işaretli yoksa ilk kasa")
            << QByteArray(R"({"varsayilan_kasa_id":0,"kasalar":[{"id":3},{"id":5}]})") << qint64(3);
        QTest::newRow("kasa yok") << QByteArray(R"({"varsayilan_kasa_id":0,"kasalar":[]})") << qint64(0);
        QTest::newRow("sunucunun seçimi")
            << QByteArray(R"({"varsayilan_kasa_id":"7","kasalar":[{"id":3}]})") << qint64(7);
        QTest::newRow("geçersiz kasalar atlanır")
            << QByteArray(R"({"kasalar":[{"id":0,"varsayilan":1},"x",{"kasa_id":"4"}]})") << qint64(4);
    }
    void varsayilanKasa() {
        QFETCH(QByteArray, veri);
        QFETCH(qint64, beklenen);
        QCOMPARE(KasaBaslangic::json(oku(veri)).varsayilanKasaId, beklenen);
    }

    void baslangicVarsayilanlari() {
        const KasaBaslangic bos = KasaBaslangic::json(Json::object());
        QVERIFY(bos.pinTanimli);
        QVERIFY(bos.otomatikYazdir);
        QVERIFY(!bos.yetkiler);
        QVERIFY(bos.kasalar.isEmpty());
        const KasaBaslangic b = KasaBaslangic::json(oku(R"({
            "yetkiler": [],
            "kasalar": [{"id": 2, "name": " Kasa 2 "}, {"id": 3, "title": ""}],
            "satis_kurallari": {"terazi_agirlik_onekleri": ["27", " 28 ", "2", "abc", 29],
                                "terazi_tutar_onekleri": "26"}})"));
        QVERIFY(!b.yetkiler);
        QCOMPARE(b.kasalar[0].ad, QStringLiteral("Kasa 2"));
        QCOMPARE(b.kasalar[1].ad, QStringLiteral("Kasa #3"));
        QCOMPARE(b.teraziOnekleri, (QStringList{"27", "28", "29"}));
    }

    void sunucuYetkisi_data() {
        QTest::addColumn<QByteArray>("yetkiler");
        QTest::addColumn<std::optional<bool>>("satis");
        QTest::addColumn<std::optional<bool>>("iade");
        QTest::newRow("ilk anahtar kazanır")
            << QByteArray(R"({"sell":"1","satis":0})") << std::optional<bool>(true) << std::optional<bool>();
        QTest::newRow("boş metin sayılmaz")
            << QByteArray(R"({"satis":""})") << std::optional<bool>() << std::optional<bool>();
        QTest::newRow("noktalı anahtar") << QByteArray(R"({"cash.sell":false,"cash.refund":"true"})")
                                         << std::optional<bool>(false) << std::optional<bool>(true);
        QTest::newRow("tanınmayan değer hayır") << QByteArray(R"({"sell":"evet","iade":2})")
                                                << std::optional<bool>(false) << std::optional<bool>(false);
    }
    void sunucuYetkisi() {
        QFETCH(QByteArray, yetkiler);
        QFETCH(std::optional<bool>, satis);
        QFETCH(std::optional<bool>, iade);
        const auto y = KasaSunucuYetki::json(oku(yetkiler));
        QVERIFY(y);
        QCOMPARE(y->satis, satis);
        QCOMPARE(y->iade, iade);
        QCOMPARE(y->yonetim, std::nullopt);
    }

    void urunSayfasi_data() {
        QTest::addColumn<QByteArray>("veri");
        QTest::addColumn<int>("adet");
        QTest::addColumn<QString>("surum");
        QTest::addColumn<QList<qint64>>("silinen");
        QTest::addColumn<bool>("devam");
        QTest::addColumn<bool>("tam");
        QTest::addColumn<std::optional<qint64>>("toplam");
        QTest::newRow("çıplak liste") << QByteArray(R"([{"id":1},3,{"id":2}])") << 2 << "" << QList<qint64>{}
                                      << false << true << std::optional<qint64>();
        QTest::newRow("items, has_more, delta false")
            << QByteArray(
                   R"({"items":[{"id":1}],"urunler":[{},{}],"version":"v2","has_more":1,"delta":"0","toplam":"12"})")
            << 1 << "v2" << QList<qint64>{} << true << true << std::optional<qint64>(12);
        QTest::newRow("urunler, sayfa sayısı, silinenler")
            << QByteArray(
                   R"({"urunler":[{}],"surum":"v3","page":2,"page_count":3,"deleted":[4,"5",0,-1,"x",6.7],"delta":true})")
            << 1 << "v3" << QList<qint64>{4, 5, 6} << true << false << std::optional<qint64>();
        QTest::newRow("son sayfa")
            << QByteArray(R"({"items":[],"sayfa":3,"sayfa_sayisi":3,"silinen":[9],"deleted":[8]})") << 0 << ""
            << QList<qint64>{9} << false << false << std::optional<qint64>();
        QTest::newRow("liste değil") << QByteArray(R"("x")") << 0 << "" << QList<qint64>{} << false << false
                                     << std::optional<qint64>();
    }
    void urunSayfasi() {
        QFETCH(QByteArray, veri);
        QFETCH(int, adet);
        QFETCH(QString, surum);
        QFETCH(QList<qint64>, silinen);
        QFETCH(bool, devam);
        QFETCH(bool, tam);
        QFETCH(std::optional<qint64>, toplam);
        const KasaUrunSayfasi s = KasaUrunSayfasi::json(oku(veri));
        QCOMPARE(s.urunler.size(), adet);
        QCOMPARE(s.surum, surum);
        QCOMPARE(s.silinen, silinen);
        QCOMPARE(s.devam, devam);
        QCOMPARE(s.tam, tam);
        QCOMPARE(s.toplam, toplam);
    }

    void islemDurumu() {
        const KasaIslemDurumu turSuz = KasaIslemDurumu::json(oku(R"({"durum":"tamamlandi"})"));
        QVERIFY(turSuz.tamamlandiMi(QStringLiteral("satis")));
        const KasaIslemDurumu yok = KasaIslemDurumu::json(oku(R"({"durum":"yok","tur":"satis"})"));
        QVERIFY(!yok.tamamlandiMi(QStringLiteral("satis")));
        QVERIFY(KasaIslemDurumu::json(Json()).yanit.is_object());
    }
};

} // namespace tst_kasa_kayitlari

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_kasa_kayitlari::TstKasaKayitlari)
#include "tst_kasa_kayitlari.moc"

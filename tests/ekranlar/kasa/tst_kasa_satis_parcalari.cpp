// The sale controller's parts on their own, on a hand-moved clock: the idle lock's timer and what
// re-arms it, the reader field's scanner timing, and the session file's saves.
#include "app/ekranlar/kasa/cekirdek/kasa_dosya_depo.h"
#include "app/ekranlar/kasa/kasa_bosta_kilidi.h"
#include "app/ekranlar/kasa/kasa_okuyucu_girdisi.h"
#include "app/ekranlar/kasa/kasa_oturum_dosyasi.h"
#include "app/ekranlar/kasa/kasa_yerel.h"
#include "tests/destek/bekle.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/ekranlar/kasa/elle_saat.h"

#include <QSignalSpy>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kasa_satis_parcalari {

namespace {

constexpr qint64 kDakika = 60000;

KasaUrun urun(qint64 id) {
    return KasaUrun::json(Json{{"id", id}, {"title", "Ekmek"}, {"price", 10}, {"fiyat_tanimli", true}});
}

} // namespace

class TstKasaSatisParcalari : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Input and a change of the minutes start the idle period again; a save of the setting that
    // keeps the minutes does not. What is above the screen closes before the lock comes.
    void bostaSayaci_data() {
        QTest::addColumn<QStringList>("olaylar"); // "girdi@ms", "dakika:N@ms"
        QTest::addColumn<qint64>("kilitAni");
        QTest::newRow("girdisiz") << QStringList{} << kDakika;
        QTest::newRow("girdi yeniden başlatır")
            << QStringList{"girdi@30000", "girdi@59999"} << 59999 + kDakika;
        QTest::newRow("dakika değişir") << QStringList{"dakika:2@30000"} << 30000 + 2 * kDakika;
        QTest::newRow("dakika aynı kalır") << QStringList{"dakika:1@30000"} << kDakika;
        QTest::newRow("kapatılır") << QStringList{"dakika:0@30000"} << qint64(0);
    }
    void bostaSayaci() {
        QFETCH(QStringList, olaylar);
        QFETCH(qint64, kilitAni);
        auto saat = std::make_shared<ElleSaat>();
        int dakika = 1;
        int kapatilan = 0, kilitlenen = 0;
        KasaBostaKilidi *kilitP = nullptr;
        KasaBostaKilidi::Kancalar k;
        k.dakika = [&] {
            return dakika;
        };
        k.kilitlenecek = [&] {
            QVERIFY(!kilitP->kilitli());
            ++kapatilan;
        };
        k.kilitlendi = [&] {
            ++kilitlenen;
        };
        KasaBostaKilidi kilit(*saat, k);
        kilitP = &kilit;
        kilit.dakikaDegisti(dakika);
        kilit.kur();
        qint64 simdi = 0;
        for (const QString &olay : olaylar) {
            const qint64 an = olay.section(u'@', 1).toLongLong();
            saat->ilerle(an - simdi);
            simdi = an;
            QVERIFY(!kilit.kilitli());
            if (olay.startsWith(u"girdi")) {
                kilit.aktivite();
            } else {
                dakika = olay.section(u'@', 0, 0).section(u':', 1).toInt();
                kilit.dakikaDegisti(dakika);
            }
        }
        const qint64 son = kilitAni ? kilitAni : 10 * kDakika;
        saat->ilerle(son - 1 - simdi);
        QVERIFY(!kilit.kilitli());
        saat->ilerle(1);
        QCOMPARE(kilit.kilitli(), kilitAni > 0);
        QCOMPARE(kapatilan, kilitAni > 0 ? 1 : 0);
        QCOMPARE(kilitlenen, kapatilan);
    }

    // Input while locked arms nothing; the unlock starts a full idle period.
    void kilitliykenGirdi() {
        auto saat = std::make_shared<ElleSaat>();
        int kilitlenen = 0;
        KasaBostaKilidi::Kancalar k;
        k.dakika = [] {
            return 1;
        };
        k.kilitlendi = [&] {
            ++kilitlenen;
        };
        KasaBostaKilidi kilit(*saat, k);
        kilit.kilitle();
        kilit.aktivite();
        kilit.kur();
        saat->ilerle(5 * kDakika);
        QCOMPARE(kilitlenen, 0);
        kilit.ac();
        QVERIFY(!kilit.kilitli());
        saat->ilerle(kDakika - 1);
        QVERIFY(!kilit.kilitli());
        saat->ilerle(1);
        QVERIFY(kilit.kilitli());
        QCOMPARE(kilitlenen, 1);
    }

    // Only a burst (each change under 40 ms after the one before, from the fourth on) of a code
    // is taken without an Enter, 250 ms after its last change.
    void okuyucuHizi_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<int>("aralik");
        QTest::addColumn<bool>("alinir");
        QTest::newRow("okuyucu") << "8690000000017" << 10 << true;
        QTest::newRow("39 ms") << "8690000000017" << 39 << true;
        QTest::newRow("40 ms elle") << "8690000000017" << 40 << false;
        QTest::newRow("dört hane") << "8690" << 10 << true;
        QTest::newRow("üç hane") << "869" << 10 << false;
        QTest::newRow("çarpanlı kod") << "3*8690000000017" << 10 << true;
        QTest::newRow("arama metni") << "süt 1 lt" << 10 << false;
    }
    void okuyucuHizi() {
        QFETCH(QString, metin);
        QFETCH(int, aralik);
        QFETCH(bool, alinir);
        auto saat = std::make_shared<ElleSaat>();
        int alinan = 0;
        KasaOkuyucuGirdisi g(*saat, [&] { ++alinan; });
        QString s;
        for (const QChar c : metin) {
            saat->ilerle(aralik);
            s += c;
            g.degisti(s);
        }
        saat->ilerle(KasaOkuyucuGirdisi::kOtomatikIslemeMs - 1);
        QCOMPARE(alinan, 0);
        saat->ilerle(1);
        QCOMPARE(alinan, alinir ? 1 : 0);
        QCOMPARE(g.metin(), metin);
        saat->ilerle(1000);
        QCOMPARE(alinan, alinir ? 1 : 0);
    }

    // The Enter a scanner sends after a code already taken is its own, up to 350 ms later.
    void enterKorumasi() {
        auto saat = std::make_shared<ElleSaat>();
        KasaOkuyucuGirdisi g(*saat, {});
        QVERIFY(g.bosEnterGecerli());
        g.alindi();
        saat->ilerle(KasaOkuyucuGirdisi::kEnterKorumaMs);
        QVERIFY(!g.bosEnterGecerli());
        saat->ilerle(1);
        QVERIFY(g.bosEnterGecerli());
    }

    // Nothing is saved before the file is read; a burst of changes is saved once, 400 ms after the
    // last; a save still due at the end is written at once, and the latest state wins over a save
    // already on its way.
    void oturumKayitlari() {
        GeciciVeriKlasoru gecici;
        KasaDosyaDepo depo{KasaDosyaDepo::varsayilanKlasor()};
        KasaYerel yerel{depo};
        auto saat = std::make_shared<ElleSaat>();
        KasaOturumVerisi durum;
        durum.taslak = KasaSepet{}.ekle(urun(1), 3);
        bekle(yerel.oturumYaz(1, 7, durum));

        int okuma = 0;
        auto dosya = std::make_unique<KasaOturumDosyasi>(yerel, 1, 7, *saat, [&] {
            ++okuma;
            return durum;
        });
        QSignalSpy yazildi(dosya.get(), &KasaOturumDosyasi::yazildi);
        durum.taslak = KasaSepet{};
        dosya->planla();
        saat->ilerle(1000);
        QCOMPARE(okuma, 0);
        QCOMPARE(bekle(dosya->oku()).taslak.satirlar.first().miktar, 3.0);
        dosya->okundu();

        for (int i = 1; i <= 3; ++i) {
            durum.taslak = durum.taslak.ekle(urun(1), 1);
            dosya->planla();
            saat->ilerle(KasaOturumDosyasi::kKaydetMs - 1);
        }
        QCOMPARE(okuma, 0);
        saat->ilerle(1);
        QTRY_COMPARE(yazildi.size(), 1);
        QCOMPARE(okuma, 1);
        QCOMPARE(bekle(yerel.oturumOku(1, 7)).taslak.satirlar.first().miktar, 3.0);

        // A save on its way, then one more change due when the screen ends.
        dosya->kaydet();
        durum.kilitli = true;
        dosya->planla();
        dosya->bitir();
        dosya->planla();
        QCOMPARE(okuma, 3);
        dosya.reset();
        QTRY_VERIFY(bekle(yerel.oturumOku(1, 7)).kilitli);
    }
};

} // namespace tst_kasa_satis_parcalari

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_kasa_satis_parcalari::TstKasaSatisParcalari)
#include "tst_kasa_satis_parcalari.moc"

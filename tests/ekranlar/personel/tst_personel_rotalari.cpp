// The staff routes: which screen a route names by its exact path and what its query carries, and
// the queries' copies, which start again on page 1 and clear a filter given empty.
#include "app/ekranlar/personel/personel_kayit.h"
#include "app/ekranlar/personel/personel_rotalari.h"

#include <QtTest>

using namespace tarvix;

namespace tst_personel_rotalari {

class TstPersonelRotalari : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rota_data() {
        QTest::addColumn<QString>("rota");
        QTest::addColumn<QString>("kimlik"); // empty: not a staff route
        QTest::addColumn<QString>("durum");  // the staff list's status, or the records' status
        QTest::addColumn<qint64>("kartId");
        QTest::addColumn<QString>("sekme");
        QTest::addColumn<qint64>("kimin");   // a record screen's person, or the positions' department
        QTest::addColumn<QString>("aralik"); // a record screen's "bas|bit"
        const QString aktif = QStringLiteral("aktif");
        QTest::newRow("panel") << "/personel"
                               << "panel" << QString() << 0LL << QString() << 0LL << "|";
        QTest::newRow("liste: sorgusuz") << "/personel/personeller"
                                         << "personeller" << aktif << 0LL << QString() << 0LL << "|";
        QTest::newRow("liste: tümü") << "/personel/personeller?durum=tumu"
                                     << "personeller" << QString() << 0LL << QString() << 0LL << "|";
        QTest::newRow("liste: boş durum") << "/personel/personeller?durum="
                                          << "personeller" << QString() << 0LL << QString() << 0LL << "|";
        QTest::newRow("liste: pasif, kart ve sekme") << "/personel/personeller?durum=pasif&id=42&sekme=zimmet"
                                                     << "personeller"
                                                     << "pasif" << 42LL << "zimmet" << 0LL << "|";
        QTest::newRow("liste: okunmayan kart") << "/personel/personeller?id=abc"
                                               << "personeller" << aktif << 0LL << QString() << 0LL << "|";
        QTest::newRow("liste: eksi kart") << "/personel/personeller?id=-3"
                                          << "personeller" << aktif << 0LL << QString() << 0LL << "|";
        QTest::newRow("departmanlar") << "/personel/departmanlar?departman_id=4"
                                      << "organizasyon" << QString() << 0LL << QString() << 0LL << "|";
        QTest::newRow("pozisyonlar") << "/personel/pozisyonlar?departman_id=4"
                                     << "organizasyon" << QString() << 0LL << QString() << 4LL << "|";
        QTest::newRow("izin") << "/personel/izin?bas=2024-01-01&bit=2024-01-31&personel_id=7&durum=approved"
                              << "kayit-leave"
                              << "approved" << 0LL << QString() << 7LL << "2024-01-01|2024-01-31";
        QTest::newRow("mesai") << "/personel/mesai?personel_id=x"
                               << "kayit-work" << QString() << 0LL << QString() << 0LL << "|";
        QTest::newRow("avans") << "/personel/avans"
                               << "kayit-advance" << QString() << 0LL << QString() << 0LL << "|";
        QTest::newRow("performans") << "/personel/performans"
                                    << "kayit-performance" << QString() << 0LL << QString() << 0LL << "|";
        QTest::newRow("zimmet") << "/personel/zimmet?q=matkap"
                                << "zimmet" << QString() << 0LL << QString() << 0LL << "|";
        QTest::newRow("cihazlar") << "/personel/cihaz-ayarlar"
                                  << "cihazlar" << QString() << 0LL << QString() << 0LL << "|";
        QTest::newRow("sonda eğik çizgi")
            << "/personel/izin/" << QString() << QString() << 0LL << QString() << 0LL << "|";
        QTest::newRow("kök sonda eğik çizgi")
            << "/personel/" << QString() << QString() << 0LL << QString() << 0LL << "|";
        QTest::newRow("bilinmeyen alt yol")
            << "/personel/bordro" << QString() << QString() << 0LL << QString() << 0LL << "|";
        QTest::newRow("büyük harf") << "/Personel" << QString() << QString() << 0LL << QString() << 0LL
                                    << "|";
        QTest::newRow("başka modül") << "/personeller" << QString() << QString() << 0LL << QString() << 0LL
                                     << "|";
    }
    void rota() {
        QFETCH(QString, rota);
        QFETCH(QString, kimlik);
        QFETCH(QString, durum);
        QFETCH(qint64, kartId);
        QFETCH(QString, sekme);
        QFETCH(qint64, kimin);
        QFETCH(QString, aralik);
        const std::optional<PersonelRotasi> r = personelRotasiOku(rota);
        QCOMPARE(r.has_value(), !kimlik.isEmpty());
        if (!r)
            return;
        QCOMPARE(r->kimlik(), kimlik);
        using E = PersonelRotasi::Ekran;
        if (r->ekran == E::Personeller) {
            QCOMPARE(r->personeller.durum, durum);
            QCOMPARE(r->personeller.sayfa, 1);
        }
        if (r->ekran == E::Kayitlar) {
            QCOMPARE(r->kayitlar.durum, durum);
            QCOMPARE(r->kayitlar.personelId, kimin);
            QCOMPARE(r->kayitlar.bas + u'|' + r->kayitlar.bit, aralik);
            // The type's own route leads back to the same screen.
            QCOMPARE(personelRotasiOku(KayitTuru::yerlesik(r->kayitlar.tur)->rota())->kimlik(), kimlik);
        }
        if (r->ekran == E::Pozisyonlar)
            QCOMPARE(r->departmanId, kimin);
        QCOMPARE(r->kartId, kartId);
        QCOMPARE(r->sekme, sekme);
    }

    void kopyalar() {
        const PersonelSorgusu p{
            .q = QStringLiteral("ali"), .durum = QString(), .departmanId = 2, .pozisyonId = 5, .sayfa = 3};
        const PersonelSorgusu durumlu = p.kopya({.durum = QStringLiteral("pasif")});
        QCOMPARE(durumlu, (PersonelSorgusu{.q = QStringLiteral("ali"),
                                           .durum = QStringLiteral("pasif"),
                                           .departmanId = 2,
                                           .pozisyonId = 5,
                                           .sayfa = 1}));
        QCOMPARE(p.kopya({.q = QString(), .departmanId = 0}).q, QString());
        QCOMPARE(p.kopya({.q = QString(), .departmanId = 0}).departmanId, 0);
        QCOMPARE(p.kopya({.sayfa = 4}).sayfa, 4);
        QCOMPARE(p.kopya({.sayfa = 4}).pozisyonId, 5);

        const PrKayitSorgusu k{.tur = QStringLiteral("advance"),
                               .durum = QStringLiteral("paid"),
                               .bas = QStringLiteral("2024-01-01"),
                               .bit = QString(),
                               .q = QStringLiteral("avans"),
                               .personelId = 7,
                               .sayfa = 3};
        const PrKayitSorgusu temiz = k.kopya({.durum = QString(), .personelId = 0});
        QCOMPARE(temiz.tur, QStringLiteral("advance"));
        QCOMPARE(temiz.durum, QString());
        QCOMPARE(temiz.personelId, 0);
        QCOMPARE(temiz.bas, k.bas);
        QCOMPARE(temiz.q, k.q);
        QCOMPARE(temiz.sayfa, 1);
        QCOMPARE(k.kopya({.sayfa = 2}), (PrKayitSorgusu{k.tur, k.durum, k.bas, k.bit, k.q, k.personelId, 2}));
    }
};

} // namespace tst_personel_rotalari

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_personel_rotalari::TstPersonelRotalari)
#include "tst_personel_rotalari.moc"

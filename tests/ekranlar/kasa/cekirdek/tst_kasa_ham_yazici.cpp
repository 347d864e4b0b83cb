#include "app/ekranlar/kasa/cekirdek/kasa_ham_yazici.h"
#include "app/yazdirma/yazici_hatasi.h"
#include "platform/kayitli_yazici_sistemi.h"
#include "tests/destek/bekle.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

Q_DECLARE_METATYPE(tarvix::IsSonucu)

namespace tst_kasa_ham_yazici {

namespace {

// The failure text of a send, empty when it succeeded.
QString gonderHatasi(const QString &yazici, const QByteArray &bytes, const QString &belgeAdi) {
    try {
        bekle(KasaHamYazici::gonder(yazici, bytes, belgeAdi));
        return {};
    } catch (const YaziciHatasi &h) {
        return h.mesaj();
    }
}

} // namespace

class TstKasaHamYazici : public QObject {
    Q_OBJECT
private:
    std::shared_ptr<KayitliYaziciSistemi> sistem_;

private Q_SLOTS:
    void init() {
        sistem_ = std::make_shared<KayitliYaziciSistemi>();
        sistem_->yaziciEkle(QStringLiteral("Fis"));
        yaziciSisteminiAyarla(sistem_);
    }
    void cleanup() { yaziciSisteminiAyarla(nullptr); }

    void gonderir() {
        const QByteArray bytes("\x1b@Merhaba\n\x1dV\x00", 13);
        QCOMPARE(gonderHatasi(QStringLiteral("  Fis "), bytes, QStringLiteral("Kasa fişi kesme")), QString());
        QCOMPARE(sistem_->hamIsler().size(), 1);
        QCOMPARE(sistem_->hamIsler().first().yazici, QStringLiteral("Fis"));
        QCOMPARE(sistem_->hamIsler().first().belgeAdi, QStringLiteral("Kasa fişi kesme"));
        QCOMPARE(sistem_->hamIsler().first().veri, bytes);
        // The document name the queue shows when none is given.
        QVERIFY(bekle(KasaHamYazici::gonder(QStringLiteral("Fis"), QByteArray("x"))));
        QCOMPARE(sistem_->hamIsler().last().belgeAdi, QStringLiteral("Kasa fişi"));
    }

    void bosBaytGondermez() {
        // Not even to a printer that does not exist.
        QCOMPARE(gonderHatasi(QStringLiteral("Olmayan"), {}, QStringLiteral("Kasa fişi")), QString());
        QCOMPARE(gonderHatasi(QStringLiteral("Fis"), {}, QStringLiteral("Kasa fişi")), QString());
        QVERIFY(sistem_->hamIsler().isEmpty());
    }

    void hataMetinleri_data() {
        QTest::addColumn<QString>("yazici");
        QTest::addColumn<IsSonucu>("sonuc");
        QTest::addColumn<QString>("metin");
        QTest::newRow("adsız") << QStringLiteral("   ") << IsSonucu::Tamam
                               << QStringLiteral("Yazıcı seçilmedi.");
        QTest::newRow("yok") << QStringLiteral(" Olmayan ") << IsSonucu::Tamam
                             << QStringLiteral("Yazıcı bulunamadı (Olmayan). Yazıcının kurulu ve bağlı "
                                               "olduğunu kontrol edin.");
        QTest::newRow("başlatılamadı") << QStringLiteral("Fis") << IsSonucu::Baslatilamadi
                                       << QStringLiteral("Yazdırma işi başlatılamadı (Fis). Yazıcı "
                                                         "çevrimdışı ya da meşgul olabilir.");
        QTest::newRow("sayfa") << QStringLiteral("Fis ") << IsSonucu::SayfaKabulEdilmedi
                               << QStringLiteral("Yazıcı sayfayı kabul etmedi (Fis).");
        QTest::newRow("aktarılamadı") << QStringLiteral("Fis") << IsSonucu::Aktarilamadi
                                      << QStringLiteral("Fiş yazıcıya gönderilemedi (Fis).");
        QTest::newRow("bitirilemedi") << QStringLiteral("Fis") << IsSonucu::Tamamlanamadi
                                      << QStringLiteral("Fiş yazıcıya gönderilemedi (Fis).");
    }
    void hataMetinleri() {
        QFETCH(QString, yazici);
        QFETCH(IsSonucu, sonuc);
        QFETCH(QString, metin);
        sistem_->isSonucuAyarla(sonuc);
        QCOMPARE(gonderHatasi(yazici, QByteArray("\x1b@", 2), QStringLiteral("Kasa fişi")), metin);
        QVERIFY(sistem_->hamIsler().isEmpty());
    }
};

} // namespace tst_kasa_ham_yazici

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_kasa_ham_yazici::TstKasaHamYazici)
#include "tst_kasa_ham_yazici.moc"

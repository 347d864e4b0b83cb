// The finance amounts read by the kit's one reader: each window's amount field carries the line of
// what will be saved; a record's amount written back into its field and sent unchanged is the
// record's amount (an account's opening balance, a movement, a transfer, a cheque, an expense's
// exchange rate with four decimals); "2.000" typed is two thousand.
#include "app/ekranlar/finans/cek_senet/cs_form_mantigi.h"
#include "app/ekranlar/finans/cek_senet/cs_veri.h"
#include "app/ekranlar/finans/fin_kit.h"
#include "app/ekranlar/finans/finans_yardim.h"
#include "app/ekranlar/finans/kasa_banka/kb_form_mantigi.h"
#include "app/ekranlar/finans/masraf/masraf_veri.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_sayi_satiri.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace tarvix;

namespace tst_fin_tutarlar {

namespace {

const QDate kBugun(2026, 3, 10);

Json j(const char *m) {
    return Json::parse(m);
}

// The body's amount of a form of kind tur opened over a record whose amount is deger, its
// field's text replaced by yazilan unless that is empty; the field's text as the form opened.
std::pair<QString, Json> gonderilen(const QString &tur, double deger, const QString &yazilan) {
    if (tur == u"hesap") {
        Json h = j(R"({"id":3,"tip":"kasa","ad":"Merkez Kasa","acilis_tarihi":"2026-01-01"})");
        h["acilis_bakiyesi"] = deger;
        KbHesapDegerleri d = KbHesapDegerleri::hesaptan(FinHesap::json(h), kBugun);
        const QString acilis = d.acilis;
        if (!yazilan.isEmpty())
            d.acilis = yazilan;
        // As a new account's whole body, so the amount is always in it.
        return {acilis, kbHesapGovdesi(d, std::nullopt).value("acilis_bakiyesi", Json())};
    }
    if (tur == u"hareket" || tur == u"virman") {
        const QString metin = finTutarGirdisi(deger);
        const QString tutar = yazilan.isEmpty() ? metin : yazilan;
        const Json g = tur == u"hareket"
                           ? kbHareketGovdesi({.hesapId = 1, .tutar = tutar, .tarih = kBugun})
                           : kbVirmanGovdesi({.kaynak = 1, .hedef = 2, .tutar = tutar, .tarih = kBugun});
        return {metin, g.value("tutar", Json())};
    }
    if (tur == u"cek") {
        Json c = j(R"({"id":4,"tur":"cek","yon":"alinan","durum":"portfoyde","vade_tarihi":"2026-04-01",
            "duzenleme_tarihi":"2026-03-01","seri_no":"A1","banka_adi":"Banka"})");
        c["tutar"] = deger;
        CsFormDegerleri d = CsFormDegerleri::kayittan(CekSenet::json(c), kBugun);
        const QString metin = d.tutarMetni;
        if (!yazilan.isEmpty())
            d.tutarMetni = yazilan;
        return {metin, csFormGovdesi(d, std::nullopt, false).value("tutar", Json())};
    }
    // An expense's own exchange rate, four decimals.
    const QString metin = masrafKurMetni(deger);
    const std::optional<double> kur = masrafKurCoz(yazilan.isEmpty() ? metin : yazilan);
    return {metin, kur ? Json(*kur) : Json()};
}

} // namespace

class TstFinTutarlar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void gidisDonus_data() {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<double>("deger");
        QTest::addColumn<QString>("acilis");  // the field's text as the form opens
        QTest::addColumn<QString>("yazilan"); // typed over it; empty: sent unchanged
        QTest::addColumn<double>("beklenen");
        QTest::newRow("opening balance, negative") << "hesap" << -1234.56 << "-1.234,56"
                                                   << "" << -1234.56;
        QTest::newRow("opening balance 2.000") << "hesap" << 10.0 << "10,00"
                                               << "2.000" << 2000.0;
        QTest::newRow("movement") << "hareket" << 1250.5 << "1.250,50"
                                  << "" << 1250.5;
        QTest::newRow("movement of thousands") << "hareket" << 1234567.89 << "1.234.567,89"
                                               << "" << 1234567.89;
        QTest::newRow("movement 1.500") << "hareket" << 1.0 << "1,00"
                                        << "1.500" << 1500.0;
        QTest::newRow("transfer") << "virman" << 0.07 << "0,07"
                                  << "" << 0.07;
        QTest::newRow("cheque") << "cek" << 999999.99 << "999.999,99"
                                << "" << 999999.99;
        QTest::newRow("cheque 2.000,00") << "cek" << 5.0 << "5,00"
                                         << "2.000,00" << 2000.0;
        QTest::newRow("exchange rate, four decimals") << "kur" << 50.0261 << "50,0261"
                                                      << "" << 50.0261;
        QTest::newRow("exchange rate, one decimal") << "kur" << 34.5 << "34,5000"
                                                    << "" << 34.5;
    }
    void gidisDonus() {
        QFETCH(QString, tur);
        QFETCH(double, deger);
        QFETCH(QString, acilis);
        QFETCH(QString, yazilan);
        QFETCH(double, beklenen);
        const auto [metin, gonderilenDeger] = gonderilen(tur, deger, yazilan);
        QCOMPARE(metin, acilis);
        QVERIFY2(gonderilenDeger.is_number(), gonderilenDeger.dump().c_str());
        QCOMPARE(gonderilenDeger.get<double>(), beklenen);
    }

    // The amount field's line follows the kit's reader; leaving the field writes the amount back
    // grouped; a third decimal is rounded to the kuruş; a minus only where the field takes one.
    void alan_data() {
        QTest::addColumn<bool>("eksi");
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QString>("satir");
        QTest::addColumn<QString>("sonra"); // the text once the field is left
        QTest::newRow("two thousand") << false << "2.000"
                                      << "Kaydedilecek: 2.000,00 ₺"
                                      << "2.000,00";
        QTest::newRow("plain digits grouped") << false << "1250"
                                              << "Kaydedilecek: 1.250,00 ₺"
                                              << "1.250,00";
        QTest::newRow("the decimal point kept") << false << "12.5"
                                                << "Kaydedilecek: 12,50 ₺"
                                                << "12,50";
        QTest::newRow("two commas") << false << "1,234,56"
                                    << "“1,234,56” okunamadı: ondalık virgülü bir kez yazılır (ör. 1.250,50)."
                                    << "1,234,56";
        QTest::newRow("a third decimal rounded") << false << "1.234,567"
                                                 << "Kaydedilecek: 1.234,57 ₺"
                                                 << "1.234,57";
        QTest::newRow("a half away from zero") << true << "-2,345"
                                               << "Kaydedilecek: -2,35 ₺"
                                               << "-2,35";
        QTest::newRow("a minus where taken") << true << "-1.500"
                                             << "Kaydedilecek: -1.500,00 ₺"
                                             << "-1.500,00";
    }
    void alan() {
        QFETCH(bool, eksi);
        QFETCH(QString, yazilan);
        QFETCH(QString, satir);
        QFETCH(QString, sonra);
        QWidget pencere;
        auto *duzen = new QVBoxLayout(&pencere);
        QStringList duyulan;
        auto *girdi = new FinTutarAlani(QString(), eksi, [&duyulan](const QString &m) { duyulan << m; });
        auto *kutu = new DpxAlan(QStringLiteral("Tutar"), true, girdi);
        DpxSayiSatiri *s = girdi->satirKoy(kutu);
        auto *baska = new QLineEdit;
        duzen->addWidget(kutu);
        duzen->addWidget(baska);
        pencere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pencere));
        girdi->alan()->setFocus();
        QTest::keyClicks(girdi->alan(), yazilan);
        QCOMPARE(s->satir(), satir);
        QVERIFY(s->isVisible());
        baska->setFocus();
        QCOMPARE(girdi->metin(), sonra);
        QCOMPARE(duyulan.last(), sonra);
    }
};

} // namespace tst_fin_tutarlar

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_fin_tutarlar::TstFinTutarlar)
#include "tst_fin_tutarlar.moc"

// The QR settings screen: the draft's change list and checks, the colour, the codes' grouping and
// last-scan wording, which addresses may reach the browser, and the screen over the stand-in:
// nothing read without the QR right, a save of the changed keys only, the mode's question and
// the queue's refresh, a code switched off and read again.
#include "app/ekranlar/kafe/kafe_qr_ayar_ekrani.h"
#include "app/ekranlar/kafe/kafe_qr_veri.h"
#include "app/ekranlar/kafe/kit/kf_alanlar.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kafe_qr_ayar {

namespace {

// The stored settings that each draft is compared with. All fields are filled, so emptying one
// shows up as a change, and the colour is in capitals, so a lower-case entry tests the comparison.
// Each call builds a new value, so editing a draft cannot alter the settings it is checked
// against.
KafeQrAyarlar ayarlar() {
    KafeQrAyarlar a;
    a.mod = KafeQrMod::garsonOnayli;
    a.temaRengi = QStringLiteral("#A65520");
    a.isletmeAdi = QStringLiteral("Tarvix Demo Kafe");
    a.logoUrl = QStringLiteral("https://ornek.com/logo.png");
    return a;
}

// Sets only what the grouping looks at: table id, hall id and hall name. A hall id of 0 means the
// code has no hall id.
KafeQrKod kod(qint64 masa, qint64 salonId, const char *salon) {
    KafeQrKod k;
    k.masaId = masa;
    k.salonId = salonId;
    k.salon = QString::fromUtf8(salon);
    return k;
}

// Answers the mode question with yes without opening a window, so modSec can run unattended.
QCoro::Task<bool> evet(QWidget *, KafeQrMod) {
    co_return true;
}

QCoro::Task<bool> evetOnay(QWidget *, QString, QString, QString, Ikon, bool) {
    co_return true;
}

} // namespace

// The first slots check free functions and the draft on fixed values. The last two build the real
// screen over a demo session and have to wait for its asynchronous reads.
class TstKafeQrAyar : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // "alan" names the draft field to overwrite with "deger"; "ikisi" writes the same value into
    // both the colour and the logo.
    void fark_data() {
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("deger");
        QTest::addColumn<QString>("beklenen"); // the change list as JSON
        QTest::addColumn<QString>("hata");
        // Differs from the stored "#A65520" only in case and outer spaces, so nothing may be sent.
        QTest::newRow("küçük harfli renk değişiklik değil") << "renk"
                                                            << " #a65520 "
                                                            << "{}"
                                                            << "";
        // Spaces alone count as an emptied name: the key is sent with "" instead of being left
        // out, or the old name could not be cleared.
        QTest::newRow("yalnız boşluklu ad boş gider") << "ad"
                                                      << "   "
                                                      << R"({"isletme_adi":""})"
                                                      << "";
        // An empty colour is a valid way to clear it, although kafeQrRenkCoz finds no colour in an
        // empty text. The check has to treat the two cases apart.
        QTest::newRow("renk boşaltılır") << "renk"
                                         << ""
                                         << R"({"tema_rengi":""})"
                                         << "";
        // The change list carries the bad value all the same. fark() only tells what differs;
        // whether it is acceptable is known from hata() alone.
        QTest::newRow("beş haneli renk") << "renk"
                                         << "#A6552"
                                         << R"({"tema_rengi":"#A6552"})"
                                         << "Tema rengi #RRGGBB biçiminde olmalı (ör. #A65520).";
        QTest::newRow("http:// logo geçer") << "logo"
                                            << "http://ornek.com/l.png"
                                            << R"({"logo_url":"http://ornek.com/l.png"})"
                                            << "";
        QTest::newRow("çıplak ad logo geçmez") << "logo"
                                               << "ornek.com/l.png"
                                               << R"({"logo_url":"ornek.com/l.png"})"
                                               << "Logo adresi https:// ya da /uploads/ ile başlamalı.";
        // Two bad fields give two changes but one message, the colour's. The list is compared as
        // text, so the key order counts too: tema_rengi before logo_url.
        QTest::newRow("renk ve logo: yalnız renk") << "ikisi"
                                                   << "x"
                                                   << R"({"tema_rengi":"x","logo_url":"x"})"
                                                   << "Tema rengi #RRGGBB biçiminde olmalı (ör. #A65520).";
    }
    void fark() {
        QFETCH(QString, alan);
        QFETCH(QString, deger);
        QFETCH(QString, beklenen);
        QFETCH(QString, hata);
        KafeQrTaslak t = KafeQrTaslak::den(ayarlar());
        // A draft made from the settings must start without changes, otherwise the list below
        // would hold keys the row never touched.
        QVERIFY(t.fark(ayarlar()).empty());
        // Separate ifs, not an else chain, because "ikisi" has to reach both assignments.
        if (alan == u"renk" || alan == u"ikisi")
            t.temaRengi = deger;
        if (alan == u"logo" || alan == u"ikisi")
            t.logoUrl = deger;
        if (alan == u"ad")
            t.isletmeAdi = deger;
        QCOMPARE(QString::fromStdString(t.fark(ayarlar()).dump()), beklenen);
        // No error becomes an empty text, which is how the rows write it.
        QCOMPARE(t.hata().value_or(QString()), hata);
    }

    void renk() {
        // A failed parse would give an invalid QColor here and fail the comparison, instead of
        // reading an empty optional.
        QCOMPARE(kafeQrRenkCoz(QStringLiteral(" #a65520 ")).value_or(QColor()), QColor(0xA6, 0x55, 0x20));
        QVERIFY(!kafeQrRenkCoz(QStringLiteral("#A6552")));
        QVERIFY(!kafeQrRenkCoz(QString()));
    }

    void gruplar() {
        // Five codes make four groups: tables 1 and 3 share hall id 1 despite different names,
        // table 2 stands alone, table 4 has neither id nor name, and table 5 has only a name.
        const auto g = kafeQrSalonGruplari(
            {kod(1, 1, "A"), kod(2, 2, "B"), kod(3, 1, "A başka ad"), kod(4, 0, ""), kod(5, 0, "A")});
        QCOMPARE(g.size(), 4);
        QCOMPARE(g.at(0).first, QStringLiteral("A"));
        QCOMPARE(g.at(0).second.size(), 2); // same id, the first name
        QCOMPARE(g.at(0).second.at(1).masaId, 3);
        QCOMPARE(g.at(1).first, QStringLiteral("B"));
        QCOMPARE(g.at(2).first, QStringLiteral("Salonsuz"));
        QCOMPARE(g.at(3).first, QStringLiteral("A")); // a name without an id is its own group
    }

    // The rows sit on the borders between units. 23:59 is cut down to 23 hours, not rounded to 24,
    // and from seven days on a date replaces the count: 19.03.2026 less 7 days is 12.03.2026.
    void sonOkutma_data() {
        QTest::addColumn<qint64>("saniyeOnce");
        QTest::addColumn<QString>("metin");
        QTest::newRow("59 dk") << qint64(59 * 60) << QStringLiteral("59 dk önce");
        QTest::newRow("60 dk") << qint64(60 * 60) << QStringLiteral("1 sa önce");
        QTest::newRow("23:59") << qint64(23 * 3600 + 59 * 60) << QStringLiteral("23 sa önce");
        QTest::newRow("24 sa") << qint64(24 * 3600) << QStringLiteral("1 gün önce");
        QTest::newRow("7 gün") << qint64(7 * 86400) << QStringLiteral("12.03.2026");
        // A negative age puts the scan 300 s after now, as when two clocks disagree; it must not
        // give a negative count.
        QTest::newRow("gelecek") << qint64(-300) << QStringLiteral("az önce");
    }
    void sonOkutma() {
        QFETCH(qint64, saniyeOnce);
        QFETCH(QString, metin);
        // A fixed "now", because one row expects a literal date.
        const QDateTime simdi(QDate(2026, 3, 19), QTime(12, 0));
        QCOMPARE(kafeQrSonOkutma(simdi.addSecs(-saniyeOnce), simdi), metin);
        QCOMPARE(kafeQrSonOkutma(std::nullopt, simdi), QStringLiteral("Henüz okutulmadı"));
    }

    void okuma() {
        // Covers loose input: spaces around the table name and a scan count that arrives as text.
        const KafeQrKod k = KafeQrKod::json(Json{{"masa_id", 7},
                                                 {"masa", " S7 "},
                                                 {"durum", "active"},
                                                 {"son_okutma", "2026-03-05 14:07:00"},
                                                 {"okutma", "3"}});
        QCOMPARE(k.masa, QStringLiteral("S7"));
        QVERIFY(k.aktif());
        QCOMPARE(k.okutma, 3);
        QCOMPARE(k.sonOkutma->date(), QDate(2026, 3, 5));
        // An all-zero timestamp reads as no scan at all, which the wording above shows as "Henüz
        // okutulmadı".
        QVERIFY(!KafeQrKod::json(Json{{"son_okutma", "0000-00-00 00:00:00"}}).sonOkutma);
    }

    void tarayici_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("acilir");
        QTest::newRow("https") << QStringLiteral("https://menu.ornek.com/qr/7") << true;
        QTest::newRow("file") << QStringLiteral("file:///etc/passwd") << false;
        QTest::newRow("javascript") << QStringLiteral("javascript:alert(1)") << false;
        QTest::newRow("boş") << QString() << false;
        // The scheme is right but there is no host, so checking the scheme alone would let it
        // through.
        QTest::newRow("hostsuz") << QStringLiteral("https:///yol") << false;
    }
    void tarayici() {
        QFETCH(QString, url);
        QFETCH(bool, acilir);
        QCOMPARE(kafeQrAcilabilirAdres(url).has_value(), acilir);
    }

    // Without the QR right the screen reads nothing: the Wi-Fi password never leaves the server.
    void yetkisizOkumaz() {
        DemoOturumu o;
        QVERIFY(o.kur(22));
        KafeQrAyarEkrani e(*o.oturum, KafeQrAyarEkrani::Kancalar{});
        // There is no event to wait for when nothing should happen, so a wrong request gets a
        // fixed time to appear in o.istekler.
        QTest::qWait(200);
        QCOMPARE(e.govdeTuru(), QStringLiteral("yetki"));
        for (const QString &i : o.istekler)
            QVERIFY2(!i.contains(QStringLiteral("/kafe/qr/")), qPrintable(i));
    }

    // The steps build on each other: the name save must leave the queue count at 0, the mode save
    // raises it to 1, and the code renewed at the end is the one switched off before.
    void kaydetVeKodlar() {
        DemoOturumu o;
        QVERIFY(o.kur(26));
        QStringList bildirimler;
        int kuyruk = 0;
        QList<QUrl> acilan;
        // The hooks hold references to the locals above, which therefore have to be declared
        // before the screen and outlive it.
        KafeQrAyarEkrani::Kancalar k;
        k.bildirim = [&](QWidget *, QString b, DpxBildirimAyari a) {
            bildirimler << b + a.alt;
        };
        k.modOnayi = evet;
        k.onay = evetOnay;
        k.kuyruguYenile = [&] {
            ++kuyruk;
        };
        k.tarayici = [&](const QUrl &u) {
            acilan << u;
        };
        KafeQrAyarEkrani e(*o.oturum, k);
        e.resize(1200, 800);
        // The settings arrive asynchronously, and e.ayarlar() is dereferenced right after, so the
        // body must be ready first.
        QVERIFY(QTest::qWaitFor([&] { return e.govdeTuru() == u"hazir"; }, 5000));
        QCOMPARE(e.ayarlar()->isletmeAdi, QStringLiteral("Tarvix Demo Kafe"));
        QCOMPARE(e.ayarlar()->mod, KafeQrMod::garsonOnayli);
        QVERIFY(!e.kodlar().isEmpty());

        e.alan(QStringLiteral("isletme_adi"))->metinAyarla(QStringLiteral("Tarvix Kafe Moda"));
        QCOMPARE(QString::fromStdString(e.fark().dump()),
                 QStringLiteral(R"({"isletme_adi":"Tarvix Kafe Moda"})"));
        bekle(e.kaydet());
        QCOMPARE(bildirimler.last(), QStringLiteral("QR ayarları kaydedildi."));
        // A save makes the saved values the new base of comparison.
        QVERIFY(e.fark().empty());
        QCOMPARE(kuyruk, 0);

        // The accepted question changes only the draft; the mode is sent by the kaydet that
        // follows.
        bekle(e.modSec(KafeQrMod::dogrudan));
        QCOMPARE(e.taslak().mod, KafeQrMod::dogrudan);
        bekle(e.kaydet());
        QCOMPARE(bildirimler.last(),
                 QStringLiteral("QR ayarları kaydedildi · sipariş modu: Doğrudan mutfağa"));
        QCOMPARE(kuyruk, 1);

        // Kept as a copy because the list is read again after each action, while the table id and
        // the old address are still needed.
        KafeQrKod aktif;
        for (const KafeQrKod &c : e.kodlar())
            if (c.aktif()) {
                aktif = c;
                break;
            }
        bekle(e.kodDurum(aktif));
        // The new state is looked up by table id in the fresh list. A code not found there counts
        // as not yet, so the polling goes on for up to 5 s.
        QVERIFY(QTest::qWaitFor(
            [&] {
                for (const KafeQrKod &c : e.kodlar())
                    if (c.masaId == aktif.masaId)
                        return c.durum == u"passive";
                return false;
            },
            5000));
        const QString eski = aktif.url;
        // Renewing must do two things to the code just switched off: give it another address and
        // make it active again.
        bekle(e.kodYenile(aktif));
        QVERIFY(QTest::qWaitFor(
            [&] {
                for (const KafeQrKod &c : e.kodlar())
                    if (c.masaId == aktif.masaId)
                        return c.url != eski && c.aktif();
                return false;
            },
            5000));
        // The busy mark must be gone once the last action has finished.
        QVERIFY(!e.mesgul());
    }
};

} // namespace tst_kafe_qr_ayar

#include "tests/destek/test_kaydi.h"
// The moc output is included below because the Q_OBJECT class is defined in a .cpp; without it its
// meta-object would be missing at link time.
QTEST_MAIN(tst_kafe_qr_ayar::TstKafeQrAyar)
#include "tst_kafe_qr_ayar.moc"

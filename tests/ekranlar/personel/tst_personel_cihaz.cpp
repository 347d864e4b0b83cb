// The device register: the form's checks (IP addresses as a table, both errors at once, nothing
// sent on an error), its body, the last-seen text; and the screen against the stand-in: a device
// added, edited (the form back to "Yeni Cihaz" after the save) and deleted, the open device's
// deletion clearing the form, the server's field error under its field, the rights deciding the
// form and the row buttons.
#include "app/ekranlar/personel/cihaz_formu.h"
#include "app/ekranlar/personel/personel_cihaz_ekrani.h"
#include "app/ekranlar/personel/personel_ekrani_uret.h"
#include "app/ekranlar/personel/personel_hata.h"
#include "app/ekranlar/personel/personel_istemci.h"
#include "app/ekranlar/personel/personel_saglayicilar.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_tablo.h"
#include "tests/destek/ayrilma_sorusu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/tiklama.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_personel_cihaz {

namespace {

// The rights table in yetkiler_data tells the three logins apart: kIk gets the form and the row
// buttons, kSef the form only, kIzleyici neither.
constexpr qint64 kIk = 191, kSef = 192, kIzleyici = 193;

// A window with the device screen inside, built for one test. The screen uses the session's
// providers, so each test declares the DemoOturumu first and the Ekran after it: locals are
// destroyed in reverse order and the session outlives the screen.
struct Ekran {
    QWidget pencere;
    PersonelCihazEkrani *ekran = nullptr;

    Ekran(DemoOturumu &d, QSize boyut = {1400, 860}) {
        pencere.resize(boyut);
        // The screen is made through its route, not by its constructor, so a route that leads
        // elsewhere is noticed too: the cast then gives null.
        const EkranKurucu k =
            personelEkraniUret(RotaParcalari::ayristir(QStringLiteral("/personel/cihaz-ayarlar")));
        ekran = qobject_cast<PersonelCihazEkrani *>(k.kur(*d.oturum, &pencere));
        // With no screen the constructor stops here; hazir() then answers false and the test ends
        // at its first check instead of using a null pointer.
        if (!ekran)
            return;
        ekran->resize(boyut);
        pencere.show();
    }
    // Waits for the table to be drawn, which happens only some time after the window is shown.
    // Every test calls it before its first lookup, as the other helpers use the screen pointer
    // without a null check.
    bool hazir() const {
        return ekran &&
               QTest::qWaitFor([this] { return ekran->findChild<QWidget *>("cihaz-tablosu") != nullptr; });
    }
    // The screen redraws its body and lets the old one go at the next turn: looked up after that.
    template <class T = QWidget> T *bul(const QString &ad) const {
        // Delivers the pending deleteLater() calls. Until then the old body and the new one both
        // hold a widget of the same name, and findChild could return the dying one. A returned
        // pointer is good only until the next redraw, so look it up again after a save.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return ekran->findChild<T *>(ad);
    }
    // Reads the list from the session's own provider, not from the table's cells. It is empty
    // while the provider has no value, for instance during a load, so after a write the tests
    // compare its size with a retrying check.
    QList<PersonelCihazi> cihazlar(DemoOturumu &d) const {
        const auto izle = cihazListesiProvider(*d.oturum).izle(0);
        return izle.durum().deger ? izle.durum().deger->items : QList<PersonelCihazi>{};
    }
    // The error shown under the field whose input is named "cihaz-<key>".
    QString alanHatasi(const char *anahtar) const {
        // The serial is the one key whose input is not named after it: "seri_no" is looked up as
        // "cihaz-seri", while "ip" simply becomes "cihaz-ip".
        const QString ad = QLatin1String(anahtar) == u"seri_no"
                               ? QStringLiteral("cihaz-seri")
                               : QStringLiteral("cihaz-") + QLatin1String(anahtar);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The error belongs to the DpxAlan around the input, so the fields are searched for the
        // one containing that input. An empty result means either no error or no such field; a
        // test expecting an error must check for text.
        for (DpxAlan *a : ekran->findChildren<DpxAlan *>())
            if (a->findChild<QWidget *>(ad))
                return a->hata().value_or(QString());
        return {};
    }
    // The title tells which mode the form is in: "Yeni Cihaz" for a new device, "Cihazı Düzenle"
    // for an open one. It is empty when no form is drawn.
    QString baslik() const {
        auto *b = bul("cihaz-formu");
        return b ? b->findChild<DpxKartBasligi *>()->baslik() : QString();
    }
};

} // namespace

class TstPersonelCihaz : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ipAdresi_data() {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<bool>("gecerli");
        QTest::newRow("boş") << "" << true;
        QTest::newRow("ipv4") << "192.168.1.50" << true;
        QTest::newRow("boşluklu ipv4") << " 10.0.0.1 " << true;
        QTest::newRow("ipv6") << "fe80::1" << true;
        QTest::newRow("ipv6 tam") << "2001:db8:0:0:0:0:2:1" << true;
        QTest::newRow("300") << "192.168.1.300" << false;
        QTest::newRow("üç parça") << "10.0.1" << false;
        QTest::newRow("yalın sayı") << "3" << false;
        QTest::newRow("ad") << "kapi.local" << false;
        QTest::newRow("port") << "192.168.1.5:80" << false;
    }
    void ipAdresi() {
        QFETCH(QString, ip);
        QFETCH(bool, gecerli);
        CihazFormVerisi v;
        // The name is filled in so that the address is the only possible error; an empty result
        // then means exactly that the address was accepted.
        v.ad = QStringLiteral("Kapı");
        v.ip = ip;
        const QHash<QString, QString> h = v.dogrula();
        QCOMPARE(h.isEmpty(), gecerli);
        if (!gecerli)
            QCOMPARE(h.value("ip"), QStringLiteral("Geçerli bir IP adresi girin."));
    }

    void ikiHataBirden() {
        CihazFormVerisi v;
        // A name made of spaces counts as missing. The address fails on its last part, 999, which
        // is above 255; the check must go on after the first error for both to be in the result.
        v.ad = QStringLiteral("   ");
        v.ip = QStringLiteral("1.2.3.999");
        const QHash<QString, QString> h = v.dogrula();
        QCOMPARE(h.size(), 2);
        QCOMPARE(h.value("ad"), QStringLiteral("Cihaz adı zorunludur."));
        QVERIFY(h.contains("ip"));
    }

    // The texts are sent trimmed, and a form whose type and status were never touched sends
    // "attendance" and "active".
    void govde() {
        CihazFormVerisi v;
        v.ad = QStringLiteral(" Giriş ");
        v.seriNo = QStringLiteral(" SN-1 ");
        v.ip = QStringLiteral(" 10.0.0.2");
        v.notlar = QStringLiteral(" not ");
        const Json g = v.govde();
        QCOMPARE(g["ad"].get<std::string>(), "Giriş");
        QCOMPARE(g["seri_no"].get<std::string>(), "SN-1");
        QCOMPARE(g["ip"].get<std::string>(), "10.0.0.2");
        QCOMPARE(g["tur"].get<std::string>(), "attendance");
        QCOMPARE(g["durum"].get<std::string>(), "active");
        QCOMPARE(g["notlar"].get<std::string>(), "not");
    }

    void sonGorulme_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("beklenen");
        // Three cases: no value at all reads "hiç", the all-zero date reads as a dash, and a real
        // time is turned round to day, month, year with its seconds dropped.
        QTest::newRow("hiç") << ""
                             << "hiç";
        QTest::newRow("sıfır tarih") << "0000-00-00 00:00:00"
                                     << "—";
        QTest::newRow("saatli") << "2026-03-05 09:07:00"
                                << "05.03.2026 09:07";
    }
    void sonGorulme() {
        QFETCH(QString, metin);
        QFETCH(QString, beklenen);
        QCOMPARE(cihazSonGorulme(metin), beklenen);
    }

    // An error in the form sends nothing.
    void hataliFormGitmez() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kIk));
        Ekran e(d);
        QVERIFY(e.hazir());
        auto *ip = e.bul<DpxGirdi>("cihaz-ip");
        QVERIFY(ip);
        // The keys go to the QLineEdit inside the DpxGirdi. The name stays empty, so this one save
        // has to report two fields.
        QTest::keyClicks(ip->findChild<QLineEdit *>(), QStringLiteral("192.168.1.300"));
        // Taken just before the click: the loop below judges only the requests made after it and
        // leaves out those from opening the screen.
        const qsizetype once = d.istekler.size();
        QVERIFY(tiklandi(e.bul("cihaz-kaydet")));
        QCOMPARE(e.ekran->alanHatalari().value("ad"), QStringLiteral("Cihaz adı zorunludur."));
        QCOMPARE(e.ekran->alanHatalari().value("ip"), QStringLiteral("Geçerli bir IP adresi girin."));
        // The two checks above read the screen's state; this one reads the message from the field
        // itself, so an error that is kept but never drawn fails here.
        QCOMPARE(e.alanHatasi("ip"), QStringLiteral("Geçerli bir IP adresi girin."));
        // A save sent by mistake would leave only after the event loop turns, so the log gets 100
        // ms before it is read. Reads are allowed in it; only a POST fails the test.
        QTest::qWait(100);
        for (qsizetype i = once; i < d.istekler.size(); ++i)
            QVERIFY2(!d.istekler[i].startsWith(u"POST"), qPrintable(d.istekler[i]));
    }

    // Added, edited (back to "Yeni Cihaz" after the save), deleted once confirmed.
    void ekleDuzenleSil() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kIk));
        Ekran e(d);
        QVERIFY(e.hazir());
        // Later sizes are compared with this starting count, so the test does not depend on how
        // many devices the demo data holds.
        const qsizetype ilk = e.cihazlar(d).size();
        QCOMPARE(e.baslik(), QStringLiteral("Yeni Cihaz"));
        QTest::keyClicks(e.bul<DpxGirdi>("cihaz-ad")->findChild<QLineEdit *>(), QStringLiteral("Arka kapi"));
        QTest::keyClicks(e.bul<DpxGirdi>("cihaz-ip")->findChild<QLineEdit *>(), QStringLiteral("10.1.2.3"));
        QVERIFY(tiklandi(e.bul("cihaz-kaydet")));
        QTRY_COMPARE(e.cihazlar(d).size(), ilk + 1);
        // The list may already show the new device while the save is still finishing, so the form
        // is read only once the screen says it is no longer saving.
        QTRY_VERIFY(!e.ekran->kaydediyor());
        QCOMPARE(e.ekran->formVerisi().ad, QString());
        PersonelCihazi yeni;
        for (const PersonelCihazi &c : e.cihazlar(d))
            if (c.ad == u"Arka kapi")
                yeni = c;
        QCOMPARE(yeni.ip, QStringLiteral("10.1.2.3"));

        // Opens the device as the row's edit button would. The form must change at once, as the
        // title is checked without waiting.
        e.ekran->_duzenle(yeni);
        QCOMPARE(e.baslik(), QStringLiteral("Cihazı Düzenle"));
        QLineEdit *ad = e.bul<DpxGirdi>("cihaz-ad")->findChild<QLineEdit *>();
        QCOMPARE(ad->text(), QStringLiteral("Arka kapi"));
        // Selected first so that typing replaces the old name; otherwise the field would hold both
        // names one after the other.
        ad->selectAll();
        QTest::keyClicks(ad, QStringLiteral("Arka kapi 2"));
        QVERIFY(tiklandi(e.bul("cihaz-kaydet")));
        QTRY_COMPARE(e.baslik(), QStringLiteral("Yeni Cihaz"));
        // An edit leaves the count unchanged, so the device is looked up by id and its new name
        // awaited. QTRY_VERIFY evaluates its expression again on each try, so the lambda reads a
        // fresh list every time.
        QTRY_VERIFY([&] {
            for (const PersonelCihazi &c : e.cihazlar(d))
                if (c.id == yeni.id)
                    return c.ad == u"Arka kapi 2";
            return false;
        }());

        // Deleting the device open in the form clears the form.
        e.ekran->_duzenle(yeni);
        // This only asks; the device goes after "onay" is pressed in the question, which is why
        // the question is waited for first.
        e.ekran->_sil(yeni);
        QVERIFY(QTest::qWaitFor([&] { return gorunenSoru(&e.pencere) != nullptr; }));
        QVERIFY(soruyaBas(&e.pencere, "onay"));
        QTRY_COMPARE(e.cihazlar(d).size(), ilk);
        QTRY_COMPARE(e.baslik(), QStringLiteral("Yeni Cihaz"));
        // The title alone would not be enough: an id left in the form data would still tie the
        // next save to the deleted device.
        QVERIFY(!e.ekran->formVerisi().id);
    }

    // Deleting another device leaves the open one in the form.
    void baskasiniSil() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kIk));
        Ekran e(d);
        QVERIFY(e.hazir());
        const QList<PersonelCihazi> l = e.cihazlar(d);
        // The test needs two devices, one open in the form and another to delete.
        QVERIFY(l.size() >= 2);
        e.ekran->_duzenle(l[0]);
        e.ekran->_sil(l[1]);
        QVERIFY(QTest::qWaitFor([&] { return gorunenSoru(&e.pencere) != nullptr; }));
        QVERIFY(soruyaBas(&e.pencere, "onay"));
        QTRY_COMPARE(e.cihazlar(d).size(), l.size() - 1);
        // The list has already shrunk here, so the form has survived the deletion: only the
        // deletion of the device with the same id may clear it.
        QCOMPARE(e.ekran->formVerisi().id, std::optional<qint64>(l[0].id));
    }

    // The server's refusal of a serial already in use goes under the serial field.
    void sunucuAlanHatasi() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kIk));
        Ekran e(d);
        QVERIFY(e.hazir());
        const QList<PersonelCihazi> l = e.cihazlar(d);
        QString seri;
        // Any serial in use will do; the loop ends with the last device that has one.
        for (const PersonelCihazi &c : l)
            if (!c.seriNo.isEmpty())
                seri = c.seriNo;
        QVERIFY(!seri.isEmpty());
        QTest::keyClicks(e.bul<DpxGirdi>("cihaz-ad")->findChild<QLineEdit *>(), QStringLiteral("Kopya"));
        QTest::keyClicks(e.bul<DpxGirdi>("cihaz-seri")->findChild<QLineEdit *>(), seri);
        QVERIFY(tiklandi(e.bul("cihaz-kaydet")));
        // The form's own checks let the duplicate through, so this error can only come with the
        // server's answer and has to be waited for. It arrives under the server's key, which
        // alanHatasi turns into the input's name.
        QTRY_VERIFY(e.ekran->alanHatalari().contains("seri_no"));
        QVERIFY(!e.alanHatasi("seri_no").isEmpty());
        // A refused save keeps what was typed, so that only the serial has to be corrected, and
        // adds no device.
        QCOMPARE(e.ekran->formVerisi().ad, QStringLiteral("Kopya"));
        QCOMPARE(e.cihazlar(d).size(), l.size());
    }

    // A save whose answer was lost: the banner says so and the list is read again; pressed again,
    // the same input goes under its request id and the device is there once.
    void kayipCevapTekEkler() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kIk));
        Ekran e(d);
        QVERIFY(e.hazir());
        const qsizetype ilk = e.cihazlar(d).size();
        QTest::keyClicks(e.bul<DpxGirdi>("cihaz-ad")->findChild<QLineEdit *>(), QStringLiteral("Yan kapi"));
        QString hata;
        QVERIFY2(d.sunucu.anahtarlar().guncelle(
                     Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/personel/cihaz"}, {"kalan", 1}}, &hata),
                 qPrintable(hata));
        // Counts the list reads in the request log. The count is taken before the click, so a
        // higher one afterwards proves that the screen asked the server again on its own.
        const auto okumalar = [&] {
            return d.istekler.filter(QStringLiteral("GET /api/mobile/personel/cihazlar")).size();
        };
        const qsizetype once = okumalar();
        QVERIFY(tiklandi(e.bul("cihaz-kaydet")));
        QTRY_VERIFY(e.ekran->hataSeridi().contains(PersonelHata::kListeyiYenile));
        QTRY_VERIFY(okumalar() > once);
        // The input must survive the lost answer: the second press can count as the same write
        // only if it sends the same content.
        QCOMPARE(e.ekran->formVerisi().ad, QStringLiteral("Yan kapi"));
        QVERIFY(tiklandi(e.bul("cihaz-kaydet")));
        QTRY_VERIFY(e.ekran->formVerisi().ad.isEmpty());
        // Asked from the client directly, so the count rests on a new answer from the server and
        // not on a list the screen read earlier.
        const CihazListesi l = bekle(personelIstemciProvider(*d.oturum).cihazlar());
        QCOMPARE(std::count_if(l.items.begin(), l.items.end(),
                               [](const PersonelCihazi &c) { return c.ad == u"Yan kapi"; }),
                 1);
        QCOMPARE(l.items.size(), ilk + 1);
    }

    // The form by the create right; the row buttons by edit and delete.
    void yetkiler_data() {
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<bool>("form");
        QTest::addColumn<bool>("butonlar");
        // The form and the row buttons are separate columns because the chief may add a device but
        // not change one.
        QTest::newRow("ik") << kIk << true << true;
        QTest::newRow("şef: ekler, düzenlemez") << kSef << true << false;
        QTest::newRow("izleyici") << kIzleyici << false << false;
    }
    void yetkiler() {
        QFETCH(qint64, kullanici);
        QFETCH(bool, form);
        QFETCH(bool, butonlar);
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kullanici));
        Ekran e(d);
        QVERIFY(e.hazir());
        // The table is already there after hazir(), so a missing form means that it was withheld,
        // not that it is still to be drawn.
        QCOMPARE(e.bul("cihaz-formu") != nullptr, form);
        QCOMPARE(e.ekran->satirDugmeleri(), butonlar ? QStringList({"Düzenle", "Sil"}) : QStringList());
    }
};

} // namespace tst_personel_cihaz

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_personel_cihaz::TstPersonelCihaz)
#include "tst_personel_cihaz.moc"

// The staff home: what it reads out of the summary (the note on who is left out, a queued
// record's detail and buttons, status labels, record links, the week asked of the calendar) as
// tables, and the screen against the stand-in: the tiles, the rights on the queue, a leave request
// approved in place leaving the queue, the columns by width, and no calendar read while the
// summary brings the week.
#include "app/ekranlar/personel/personel_ekrani_uret.h"
#include "app/ekranlar/personel/personel_paneli_ekrani.h"
#include "app/ekranlar/personel/personel_paneli_verisi.h"
#include "app/ekranlar/personel/personel_saglayicilar.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_iki_sutun.h"
#include "app/kit/dpx_kpi.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/tiklama.h"

#include <QLabel>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_personel_paneli {

namespace {

// User ids passed to DemoOturumu::kur to choose whose rights the screen runs under. kIk is
// expected to get the queue's approve buttons, kIzleyici none.
constexpr qint64 kIk = 191, kIzleyici = 193;

// The id is fixed at 7, and fields without a parameter keep the struct's defaults. The parameters
// are const char *, so the table tests pass empty strings here and then assign their fetched
// QString values to the fields.
KayitSatiri kayit(const char *tur, const char *durum, const char *bas = "", const char *bit = "") {
    KayitSatiri k;
    k.id = 7;
    k.tur = QString::fromUtf8(tur);
    k.durum = QString::fromUtf8(durum);
    k.baslangic = QString::fromUtf8(bas);
    k.bitis = QString::fromUtf8(bit);
    return k;
}

// Holds the window and the screen built inside it. Tests declare the DemoOturumu before the Ekran,
// so the screen is destroyed first, while the session it was given still exists.
struct Ekran {
    QWidget pencere;
    PersonelPaneliEkrani *ekran = nullptr;

    // Builds the screen through the route factory instead of naming its class, so "/personel"
    // leading to this screen is tested as well. Both sizes are set before show, so the layout
    // starts at the width under test.
    Ekran(DemoOturumu &d, QSize boyut = {1400, 860}) {
        pencere.resize(boyut);
        const EkranKurucu k = personelEkraniUret(RotaParcalari::ayristir(QStringLiteral("/personel")));
        ekran = qobject_cast<PersonelPaneliEkrani *>(k.kur(*d.oturum, &pencere));
        // A constructor cannot fail the test by itself. It leaves ekran null, hazir() then answers
        // false, and the caller's QVERIFY stops before bul() would use the null pointer.
        if (!ekran)
            return;
        ekran->resize(boyut);
        pencere.show();
    }
    // Runs the event loop until the body widget exists or qWaitFor's default time is over. Call it
    // before bul() or gecisDugmeleri(), as both use ekran without a check.
    bool hazir() const {
        return ekran &&
               QTest::qWaitFor([this] { return ekran->findChild<QWidget *>("panel-govdesi") != nullptr; });
    }
    // Looks only below the screen and gives null when no child has both the name and the type.
    // Windows opened over the screen are therefore searched from pencere in the tests.
    template <class T = QWidget> T *bul(const QString &ad) const { return ekran->findChild<T *>(ad); }
    // Collects the buttons by the start of their object name. The parts after it carry the record
    // and the target status, which onayla() reads back.
    QList<DpxDugme *> gecisDugmeleri() const {
        QList<DpxDugme *> l;
        for (DpxDugme *b : ekran->findChildren<DpxDugme *>())
            if (b->objectName().startsWith(u"panel-gecis-"))
                l << b;
        return l;
    }
};

} // namespace

// A slot ending in _data fills the table of the slot with the same name, which then runs once per
// row. The tests up to haftaIzinlileri call the panel functions directly on values built here;
// from kutular on, each one sets up its own session and screen.
class TstPersonelPaneli : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void haricNotu_data() {
        QTest::addColumn<qint64>("sahip");
        QTest::addColumn<qint64>("kasa");
        QTest::addColumn<qint64>("askida");
        // The underscore is needed because "not" is an operator keyword in C++, and QFETCH
        // declares a variable with the column's name.
        QTest::addColumn<QString>("not_");
        QTest::newRow("kimse") << qint64(0) << qint64(0) << qint64(0) << QString();
        // A group with a count of zero drops out of the sentence: 2, 0, 1 names the owner and the
        // suspended account but no till user. With all three at zero there is no sentence at all.
        QTest::newRow("sahip ve askı, kasa yok")
            << qint64(2) << qint64(0) << qint64(1)
            << "Personel sayılarına dahil edilmeyenler: firma sahibi (2), askıdaki hesap (1).";
        QTest::newRow("yalnız kasa") << qint64(0) << qint64(3) << qint64(0)
                                     << "Personel sayılarına dahil edilmeyenler: kasa kullanıcısı (3).";
    }
    void haricNotu() {
        QFETCH(qint64, sahip);
        QFETCH(qint64, kasa);
        QFETCH(qint64, askida);
        QFETCH(QString, not_);
        PanelKpi k;
        k.sahip = sahip;
        k.kasa = kasa;
        k.askida = askida;
        QCOMPARE(panelHaricNotu(k), not_);
    }

    // The detail after the title: an amount for an advance (hidden as "•••"), dates for leave.
    void onayDetayi_data() {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("bas");
        QTest::addColumn<QString>("bit");
        QTest::addColumn<double>("tutar");
        QTest::addColumn<bool>("gizli");
        QTest::addColumn<QString>("detay");
        QTest::newRow("avans tutarı") << "advance"
                                      << ""
                                      << "" << 1234.5 << false << "1.234,50 ₺";
        // The 0.0 is never put into the record, since onayDetayi() leaves the amount unset on a
        // hidden row.
        QTest::newRow("avans gizli") << "advance"
                                     << ""
                                     << "" << 0.0 << true << "•••";
        // The end carries a time of day and the start does not. They must still count as the same
        // day, which gives one date and not a range.
        QTest::newRow("izin bir gün") << "leave"
                                      << "2026-03-03"
                                      << "2026-03-03 00:00:00" << 0.0 << false << "03.03.2026";
        QTest::newRow("izin üç gün") << "leave"
                                     << "2026-03-03"
                                     << "2026-03-05" << 0.0 << false << "03.03.2026 – 05.03.2026";
        QTest::newRow("bitişsiz") << "leave"
                                  << "2026-03-03"
                                  << "" << 0.0 << false << "03.03.2026";
    }
    void onayDetayi() {
        QFETCH(QString, tur);
        QFETCH(QString, bas);
        QFETCH(QString, bit);
        QFETCH(double, tutar);
        QFETCH(bool, gizli);
        QFETCH(QString, detay);
        KayitSatiri k = kayit("", "pending");
        k.tur = tur;
        k.baslangic = bas;
        k.bitis = bit;
        // A hidden amount is modelled as no value plus the flag. The leave rows do get an amount,
        // 0.0, so their dates can only appear if the record type decides what the detail shows.
        if (!gizli)
            k.tutar = tutar;
        k.tutarGizli = gizli;
        // A default PersonelSecenekleri is enough to look up the type, so the table needs no
        // session and no options from a server.
        QCOMPARE(panelOnayDetayi(k, PersonelSecenekleri{}.tur(tur)), detay);
    }

    // Only the approver's changes that need no account: the payout stays on the record screens.
    void gecisler_data() {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<bool>("onayla");
        QTest::addColumn<QStringList>("hedefler");
        QTest::newRow("bekleyen izin") << "leave"
                                       << "pending" << true << QStringList{"approved", "rejected"};
        QTest::newRow("onay yetkisi yok") << "leave"
                                          << "pending" << false << QStringList{};
        // An approved advance offers nothing here although the table grants the approve right and
        // gecisler() grants the payment right too.
        QTest::newRow("onaylı avans: ödeme yok") << "advance"
                                                 << "approved" << true << QStringList{};
        QTest::newRow("bekleyen avans") << "advance"
                                        << "pending" << true << QStringList{"approved", "rejected"};
    }
    void gecisler() {
        QFETCH(QString, tur);
        QFETCH(QString, durum);
        QFETCH(bool, onayla);
        QFETCH(QStringList, hedefler);
        // All rights except approving are switched on for each row. The empty list of the row
        // without it can then only come from that one right.
        PersonelIzinleri izin;
        izin.onayla = onayla;
        izin.duzenle = true;
        izin.maas = true;
        izin.nakit = true;
        izin.odeme = true;
        KayitSatiri k = kayit("", "");
        k.tur = tur;
        k.durum = durum;
        QStringList sonuc;
        for (const KayitGecisi &g : panelGecisleri(PersonelSecenekleri{}.tur(tur), k, izin))
            sonuc << g.hedef;
        // The list comparison includes the order, so approving has to come before rejecting.
        QCOMPARE(sonuc, hedefler);
    }

    // The label is taken from the first source that has one: the record's own label, the type's
    // label for the code, the code itself, and a dash for an empty code. So "paid" on an advance
    // becomes "Ödendi", while the unknown "tuhaf" is shown as it is.
    void durumVeBaglanti_data() {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("kendiEtiketi");
        QTest::addColumn<QString>("etiket");
        QTest::addColumn<QString>("rota");
        QTest::newRow("kendi etiketi") << "leave"
                                       << "pending"
                                       << "Sırada"
                                       << "Sırada"
                                       << "/personel/izin";
        QTest::newRow("türün etiketi") << "advance"
                                       << "paid"
                                       << ""
                                       << "Ödendi"
                                       << "/personel/avans";
        QTest::newRow("bilinmeyen kod") << "work"
                                        << "tuhaf"
                                        << ""
                                        << "tuhaf"
                                        << "/personel/mesai";
        QTest::newRow("boş durum") << "performance"
                                   << ""
                                   << ""
                                   << "—"
                                   << "/personel/performans";
        QTest::newRow("zimmet bağlantısız") << "asset"
                                            << "aktif"
                                            << ""
                                            << "aktif"
                                            << "";
        // Even without a type, "pending" gets a readable label. Only the link needs a known type,
        // and an empty route stands for no link.
        QTest::newRow("türsüz bağlantısız") << ""
                                            << "pending"
                                            << ""
                                            << "Beklemede"
                                            << "";
    }
    void durumVeBaglanti() {
        QFETCH(QString, tur);
        QFETCH(QString, durum);
        QFETCH(QString, kendiEtiketi);
        QFETCH(QString, etiket);
        QFETCH(QString, rota);
        KayitSatiri k = kayit("", "");
        k.tur = tur;
        k.durum = durum;
        k.durumEtiket = kendiEtiketi;
        QCOMPARE(panelDurumEtiketi(k, panelKayitTuru(PersonelSecenekleri{}, k)), etiket);
        QCOMPARE(panelKayitRotasi(tur), rota);
    }

    // Monday to Sunday of the day's week, whatever weekday it is.
    void haftaSorgusu_data() {
        QTest::addColumn<QDate>("gun");
        QTest::addColumn<QString>("bas");
        QTest::addColumn<QString>("bit");
        QTest::newRow("çarşamba") << QDate(2026, 3, 4) << "2026-03-02"
                                  << "2026-03-08";
        QTest::newRow("pazartesi") << QDate(2026, 3, 2) << "2026-03-02"
                                   << "2026-03-08";
        // Sunday closes the week that began on 2 March. A week counted from Sunday would give 8 to
        // 14 March instead.
        QTest::newRow("pazar") << QDate(2026, 3, 8) << "2026-03-02"
                               << "2026-03-08";
        // 1 January 2027 is a Friday, so its Monday lies four days back in the old year, and the
        // query has to cross the year on both ends.
        QTest::newRow("yıl dönümü") << QDate(2027, 1, 1) << "2026-12-28"
                                    << "2027-01-03";
    }
    void haftaSorgusu() {
        QFETCH(QDate, gun);
        QFETCH(QString, bas);
        QFETCH(QString, bit);
        const TakvimSorgusu s = panelHaftaSorgusu(gun);
        QCOMPARE(s.bas, bas);
        QCOMPARE(s.bit, bit);
        // The calendar is asked for leave only, so other kinds of event do not come back for this
        // list.
        QCOMPARE(s.turler, QStringList{QStringLiteral("leave")});
    }

    // Three events that differ in status go in and only the approved one comes out, with its name
    // and start date carried over. The pending and the rejected request must not count as people
    // on leave.
    void haftaIzinlileri() {
        TakvimOlayi a, b, c;
        a.personelAd = QStringLiteral("Ayşe");
        a.durum = QStringLiteral("approved");
        a.baslangic = QStringLiteral("2026-03-02");
        b.personelAd = QStringLiteral("Bora");
        b.durum = QStringLiteral("pending");
        c.personelAd = QStringLiteral("Cem");
        c.durum = QStringLiteral("rejected");
        const QList<IzinliPersonel> l = panelHaftaIzinlileri({a, b, c});
        QCOMPARE(l.size(), 1);
        QCOMPARE(l[0].ad, QStringLiteral("Ayşe"));
        QCOMPARE(l[0].baslangic, QStringLiteral("2026-03-02"));
    }

    // The tiles with the stand-in's figures, the waiting-leave number red, the note on who is left
    // out, and the week from the summary without a calendar read.
    void kutular() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kIk));
        Ekran e(d);
        QVERIFY(e.hazir());
        const auto &ozet = personelOzetProvider(*d.oturum).izle(0);
        QVERIFY(ozet.durum().deger);
        const PanelKpi k = ozet.durum().deger->kpi;
        auto *izin = e.bul<DpxKpi>("panel-kpi-izin");
        QVERIFY(izin);
        QCOMPARE(izin->ayar().deger, QString::number(k.bekleyenIzin));
        // The colour is set only while something is waiting. At zero the tile keeps its default
        // colour, so the optional must be empty.
        QCOMPARE(izin->ayar().degerRengi.has_value(), k.bekleyenIzin > 0);
        QCOMPARE(e.bul<DpxKpi>("panel-kpi-aktif")->ayar().deger, QString::number(k.aktif));
        // Only that the tile shows a figure is checked here, not which one.
        QVERIFY(e.bul<DpxKpi>("panel-kpi-zimmet")->ayar().deger != u"—");
        QCOMPARE(e.bul("panel-haric-notu") != nullptr, k.sahip + k.kasa + k.askida > 0);
        QVERIFY(e.bul("panel-hafta"));
        QVERIFY(!e.ekran->haftaOkundu());
        // The request log backs up haftaOkundu(): the screen says it did not read the week, and no
        // logged request names the calendar path.
        for (const QString &i : d.istekler)
            QVERIFY2(!i.contains(u"/personel/takvim"), qPrintable(i));
        // The pattern is anchored at the start of the name, so just the quick entries count. This
        // user is expected to see nine of them.
        QCOMPARE(e.ekran->findChildren<QWidget *>(QRegularExpression("^panel-hizli-")).size(), 9);
    }

    // A viewer sees the queue without buttons and the note that approving is not theirs.
    void onayYetkisi_data() {
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<bool>("yetkili");
        QTest::newRow("ik") << kIk << true;
        QTest::newRow("izleyici") << kIzleyici << false;
    }
    void onayYetkisi() {
        QFETCH(qint64, kullanici);
        QFETCH(bool, yetkili);
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kullanici));
        Ekran e(d);
        QVERIFY(e.hazir());
        QCOMPARE(e.bul("panel-onay-yetkisi-yok") == nullptr, yetkili);
        QCOMPARE(e.gecisDugmeleri().isEmpty(), !yetkili);
    }

    // Approving from the queue opens the status window; once it is sent the summary reloads and the
    // request has left the queue.
    void onayla() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kIk));
        Ekran e(d);
        QVERIFY(e.hazir());
        DpxDugme *onay = nullptr;
        // Takes the first button whose name ends in the approved target; which record it belongs
        // to does not matter, because the row's name is worked out from the button's.
        for (DpxDugme *b : e.gecisDugmeleri())
            if (b->objectName().endsWith(u"-approved")) {
                onay = b;
                break;
            }
        QVERIFY(onay);
        // The name is copied before the click, because the reload after approving may delete the
        // button. For "panel-gecis-42-approved" the part at index 2 is "42", which gives the row
        // name "panel-onay-42".
        const QString ad = onay->objectName();
        const QString satir = QStringLiteral("panel-onay-") + ad.section(u'-', 2, 2);
        QVERIFY(e.bul(satir));
        QVERIFY(tiklandi(onay));
        QWidget *pencere = nullptr;
        QVERIFY(
            QTest::qWaitFor([&] { return (pencere = e.pencere.findChild<QWidget *>("durum-penceresi")); }));
        // Counted after the window has opened and before it is confirmed, so the difference of one
        // is exactly what the confirmation sent.
        const qsizetype onceki = d.istekler.filter(QStringLiteral("/durum")).size();
        QVERIFY(tiklandi(pencere->findChild<DpxDugme *>("durum-onayla")));
        QTRY_VERIFY(!e.pencere.findChild<QWidget *>("durum-penceresi"));
        QCOMPARE(d.istekler.filter(QStringLiteral("/durum")).size(), onceki + 1);
        // Both conditions are needed together. While the page is being laid out anew the row is
        // gone as well, so its absence counts only once the body is back.
        QTRY_VERIFY(e.bul("panel-govdesi") && !e.bul(satir));
    }

    // Side by side from 1100 px, the right column under the left below that.
    void sutunlar_data() {
        QTest::addColumn<int>("genislik");
        QTest::addColumn<bool>("yanYana");
        // One width on each side of the limit. The width goes in through Ekran's constructor, so
        // the screen is not resized after it is shown.
        QTest::newRow("1400") << 1400 << true;
        QTest::newRow("1000") << 1000 << false;
    }
    void sutunlar() {
        QFETCH(int, genislik);
        QFETCH(bool, yanYana);
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kIk));
        Ekran e(d, {genislik, 860});
        QVERIFY(e.hazir());
        // Looked up at every try: a reload lays the page out anew and the columns with it.
        QTRY_VERIFY([&] {
            auto *s = e.bul<DpxIkiSutun>("panel-sutunlari");
            return s && s->yanYana() == yanYana;
        }());
    }
};

} // namespace tst_personel_paneli

#include "tests/destek/test_kaydi.h"
// The .moc include that follows is required because the Q_OBJECT class is defined in a .cpp file;
// without it the class's meta-object code is not compiled in and the link fails.
QTEST_MAIN(tst_personel_paneli::TstPersonelPaneli)
#include "tst_personel_paneli.moc"

// The point of sale's panels and windows offscreen, from what they are handed: the hall plan's
// cards, filter, drops and hall tabs, the table picker, the ticket panel's rules, the product
// panel's lists and tiles, the options window and the bands.
#include "app/ekranlar/kafe/kafe_masa_secici.h"
#include "app/ekranlar/kafe/kafe_pos_adisyon.h"
#include "app/ekranlar/kafe/kafe_pos_bantlari.h"
#include "app/ekranlar/kafe/kafe_pos_masa.h"
#include "app/ekranlar/kafe/kafe_pos_pencereleri.h"
#include "app/ekranlar/kafe/kafe_pos_urun.h"
#include "app/ekranlar/kafe/kafe_urun_penceresi.h"
#include "app/ekranlar/kafe/kit/kf_alanlar.h"
#include "app/ekranlar/kafe/kit/kf_dugmeler.h"
#include "app/ekranlar/kafe/kit/kf_metin.h"
#include "app/ekranlar/kafe/kit/kf_yazi.h"
#include "app/kit/dpx_eylem_cubugu.h"

#include <QMimeData>
#include <QtTest>

using namespace tarvix;

// Checks plain rule functions and live widgets against small records built in memory by the helper
// functions at the top, with no menu or plan loaded from elsewhere. A rule function gets a record
// and its answer is compared whole, while a panel gets a KafePosGorunumu through goster() and is
// then read back through its accessors or through children found by object name. Panels keep state
// of their own between calls, such as the filter and the selected line, so the order of steps
// inside a test matters. Ages come from one fixed moment instead of the clock, while hover delays
// run in real time. Registering the table status as a metatype lets it serve as a column type in
// the data-driven tests.
Q_DECLARE_METATYPE(KafeMasaDurumu)

namespace kafe_pos_panel_testi {

// A fixed "now" keeps ages exact: ticket openings and slip times are set back from it, and the
// same value is handed to the panels as simdi. Reading the clock instead would let minute counts
// shift between building a record and checking it.
const QDateTime kSimdi(QDate(2026, 3, 14), QTime(13, 0));

// The ticket number doubles as its age in minutes, so ticket 30 was opened at 12:30 and ticket 90
// at 11:30. A ticket above 0 also overrides the status passed in: masa(4, bos, 10) comes out as
// dolu. With ticket 0 the adisyon field stays unset and the given status stands.
KafeMasa masa(qint64 id, KafeMasaDurumu durum = KafeMasaDurumu::bos, qint64 adisyon = 0, qint64 salon = 1) {
    KafeMasa m;
    m.id = id;
    m.salonId = salon;
    m.ad = QStringLiteral("M%1").arg(id);
    // The reservation test relies on this capacity: a reserved table with neither a name nor a
    // party size falls back to "4 kişilik".
    m.kapasite = 4;
    m.sira = id;
    m.durum = durum;
    if (adisyon > 0) {
        KafeMasaAdisyonu a;
        a.id = adisyon;
        a.no = QStringLiteral("A-%1").arg(adisyon);
        a.toplam = 100;
        // Sixty seconds for each unit of the ticket number, subtracted from the fixed moment. This
        // is what lets adisyonPaneli() expect exactly 90 minutes for ticket 90.
        a.acilis = kSimdi.addSecs(-60 * adisyon);
        m.adisyon = a;
        // Set after the status argument was stored, so a table with a ticket is occupied whatever
        // the caller passed. Tests that pass bos together with a ticket number depend on this.
        m.durum = KafeMasaDurumu::dolu;
    }
    return m;
}

// The hall number is not copied into the tables. A table placed in hall 2 needs its own salon
// argument set to 2 as well, because masa() uses hall 1 by default.
KafeSalon salon(qint64 id, QList<KafeMasa> masalar) {
    KafeSalon s;
    s.id = id;
    s.ad = QStringLiteral("Salon %1").arg(id);
    s.masalar = std::move(masalar);
    return s;
}

// The defaults describe a plain, single, paid line tied to menu product 5. Passing 0 as menuUrun
// makes a line with no menu product behind it, which the permission test uses to show that such a
// line, once sent, cannot be increased.
KafeKalem kalem(qint64 id, bool gonderildi, bool ikram = false, qint64 menuUrun = 5, double adet = 1) {
    KafeKalem k;
    k.id = id;
    k.ad = QStringLiteral("Kalem %1").arg(id);
    k.menuUrunId = menuUrun;
    k.gonderildi = gonderildi;
    k.ikram = ikram;
    k.adet = adet;
    k.tutar = 50;
    return k;
}

KafeUrun urun(qint64 id, const QString &ad, qint64 kategori = 1) {
    KafeUrun u;
    u.id = id;
    u.ad = ad;
    u.kategoriId = kategori;
    u.fiyat = u.satisFiyati = 10;
    return u;
}

// The limit belongs to the single option, so options of one group may carry different limits. The
// options window test uses that to check which limit the group as a whole follows.
KafeOpsiyon opsiyon(qint64 id, const QString &grup, int azami) {
    KafeOpsiyon o;
    o.id = id;
    o.grup = grup;
    o.ad = QStringLiteral("O%1").arg(id);
    o.azamiSecim = azami;
    return o;
}

// Builds what a dragged table card carries: the table id as decimal text under the café's own mime
// type, so table 12 travels as the bytes "12". The caller owns the returned object, and the tests
// hold it in a unique_ptr because the drag events only point to it.
QMimeData *suruklenen(qint64 masaId) {
    auto *v = new QMimeData;
    v->setData(QString::fromLatin1(kKafeMasaMime), QByteArray::number(masaId));
    return v;
}

// Qt Test runs the private slots as tests. A slot ending in _data fills a table of rows, and the
// slot of the same name then runs once for each row and reads its columns with QFETCH. Each test
// builds its own records and panels, so no state passes from one test to the next.
class TstKafePosPaneller : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // ---- The hall plan ----

    void sutunlar_data() {
        QTest::addColumn<int>("genislik");
        QTest::addColumn<int>("sutun");
        QTest::newRow("dar") << 180 << 2;
        QTest::newRow("400") << 400 << 3;
        // The width 1000 is 2.5 times the 400 of the row above but gains just one column, so the
        // count does not grow in step with the width.
        QTest::newRow("geniş") << 1000 << 4;
    }
    void sutunlar() {
        QFETCH(int, genislik);
        QFETCH(int, sutun);
        QCOMPARE(kafeMasaSutunSayisi(genislik), sutun);
    }

    // The card's tone, border and badges by its minutes, status and calls.
    void kartTonu_data() {
        QTest::addColumn<int>("dakika");
        QTest::addColumn<bool>("adisyonlu");
        QTest::addColumn<KafeMasaDurumu>("durum");
        QTest::addColumn<QString>("cagri"); // "", "hesap", "garson", "qr"
        QTest::addColumn<QString>("ton");   // the tone's name
        QTest::addColumn<qreal>("kenar");
        QTest::addColumn<QStringList>("rozetler");
        QTest::addColumn<QString>("sure");
        QTest::newRow("89 dk") << 89 << true << KafeMasaDurumu::dolu << ""
                               << "dolu" << 1.0 << QStringList{} << "1 sa 29 dk";
        // Ninety minutes is where the card turns to the danger tone: the row above, at 89, still
        // has the occupied tone. The time text splits into hours and minutes, so 90 gives "1 sa 30
        // dk".
        QTest::newRow("90 dk kırmızı") << 90 << true << KafeMasaDurumu::dolu << ""
                                       << "tehlike" << 1.0 << QStringList{} << "1 sa 30 dk";
        // A requested bill outranks age. At 120 minutes the card would have the danger tone, but
        // the bill's tone replaces it and the border doubles to 2. The minutes keep two digits,
        // hence "2 sa 00 dk".
        QTest::newRow("hesap 120 dk sarı") << 120 << true << KafeMasaDurumu::dolu << "hesap"
                                           << "hesap" << 2.0 << QStringList{"Hesap"} << "2 sa 00 dk";
        // A waiter call thickens the border and adds a badge but leaves the occupied tone alone,
        // unlike the bill request above.
        QTest::newRow("garson çağırıyor") << 5 << true << KafeMasaDurumu::dolu << "garson"
                                          << "dolu" << 2.0 << QStringList{"Çağırıyor"} << "5 dk";
        // At zero minutes the card reads "yeni" instead of "0 dk". A free table also has zero
        // minutes, yet its time text stays empty, so the wording depends on the ticket and not on
        // the number alone.
        QTest::newRow("yeni açılmış, QR") << 0 << true << KafeMasaDurumu::dolu << "qr"
                                          << "dolu" << 2.0 << QStringList{"QR"} << "yeni";
        QTest::newRow("boş") << 0 << false << KafeMasaDurumu::bos << ""
                             << "bos" << 1.0 << QStringList{} << "";
        QTest::newRow("temizlik") << 0 << false << KafeMasaDurumu::temizlik << ""
                                  << "temizlik" << 1.0 << QStringList{} << "";
    }
    void kartTonu() {
        QFETCH(int, dakika);
        QFETCH(bool, adisyonlu);
        QFETCH(KafeMasaDurumu, durum);
        QFETCH(QString, cagri);
        QFETCH(QString, ton);
        QFETCH(qreal, kenar);
        QFETCH(QStringList, rozetler);
        QFETCH(QString, sure);
        // The minutes are handed in separately from the table, so the helper's ticket 1, opened
        // one minute before the fixed moment, has no bearing on the expected time. The three call
        // flags derive from one word, so at most one of them is set in any row.
        KafeMasaKartiGirdisi g{.masa = masa(3, durum, adisyonlu ? 1 : 0),
                               .dakika = dakika,
                               .qrBekliyor = cagri == u"qr",
                               .hesapIstendi = cagri == u"hesap",
                               .garsonCagrildi = cagri == u"garson"};
        // The rows name a tone by a word and this map turns the word into the tone value, which
        // keeps KfTon out of the data columns. A misspelt word would yield a default-built tone
        // from value(), so a new row's word must match one of these keys.
        const QMap<QString, KfTon> tonlar{{QStringLiteral("dolu"), kfTonMasaDolu},
                                          {QStringLiteral("tehlike"), kfTonTehlike},
                                          {QStringLiteral("hesap"), kfTonHesap},
                                          {QStringLiteral("bos"), kafeMasaDurumTonu(KafeMasaDurumu::bos)},
                                          {QStringLiteral("temizlik"), kfTonGri}};
        const KafeMasaKartiRenkleri r = kafeMasaKartiRenkleri(g);
        QCOMPARE(r.ton, tonlar.value(ton));
        QCOMPARE(r.kenarKalinligi, kenar);
        QStringList metinler;
        for (const KafeMasaRozeti &b : kafeMasaRozetleri(g))
            metinler << b.metin;
        QCOMPARE(metinler, rozetler);
        const KafeMasaKartiAlti alt = kafeMasaKartiAlti(g);
        QCOMPARE(alt.sure, sure);
        if (adisyonlu)
            QCOMPARE(alt.sureTonu, kafeDakikaTonu(dakika));
        // A drop target and a selection win the border over everything.
        QCOMPARE(kafeMasaKartiRenkleri(g, false, true).zemin, kfTonBilgi.zemin);
        // Set last because g is shared by the checks above: a selected card takes the ink border,
        // which would hide the border chosen by age, status or call.
        g.secili = true;
        QCOMPARE(kafeMasaKartiRenkleri(g).kenar, KfPalet::murekkep);
    }

    // A reservation on a card: its status on a reserved table, the note's time elsewhere.
    void rezervasyonluKart() {
        KafeMasa r = masa(4, KafeMasaDurumu::rezerve);
        r.rezervasyon =
            KafeMasaRezervasyonu{.id = 2, .ad = QStringLiteral("Aydın"), .saat = {}, .kisi = 6, .durum = {}};
        // The reservation's own time is empty, so the "19:30" expected below has to come out of
        // this note, while the name and party size come from the reservation record.
        r.rezervasyonMetni = QStringLiteral("19:30 · Aydın");
        KafeMasaKartiAlti a = kafeMasaKartiAlti({.masa = r});
        QCOMPARE(a.saat, QStringLiteral("19:30"));
        QCOMPARE(a.ad, QStringLiteral("Aydın · 6 kişi"));
        QCOMPARE(kafeMasaRozetleri({.masa = r}).first().metin, QStringLiteral("Bekliyor"));
        // No name and a party: only the party; neither: the capacity.
        r.rezervasyon->ad.clear();
        // The note must go together with the name. It still holds "19:30 · Aydın", which could
        // supply a time or a name and keep the fallbacks from being reached.
        r.rezervasyonMetni.clear();
        QCOMPARE(kafeMasaKartiAlti({.masa = r}).ad, QStringLiteral("6 kişi"));
        r.rezervasyon->kisi = 0;
        QCOMPARE(kafeMasaKartiAlti({.masa = r}).ad, QStringLiteral("4 kişilik"));
        // With no time in the record or the note, the time slot shows the word "Rezerve" instead
        // of staying blank.
        QCOMPARE(kafeMasaKartiAlti({.masa = r}).saat, QStringLiteral("Rezerve"));
        // A free table with a note and no reservation record. The note holds no time, so the badge
        // falls back to the short "Rez." and the full text moves to the tooltip.
        KafeMasa b = masa(5);
        b.rezervasyonMetni = QStringLiteral("Kaya ailesi");
        const KafeMasaRozeti rozet = kafeMasaRozetleri({.masa = b}).first();
        QCOMPARE(rozet.metin, QStringLiteral("Rez."));
        QCOMPARE(rozet.ipucu, QStringLiteral("Rezervasyon: Kaya ailesi"));
    }

    void rezervasyonParcalari_data() {
        // The trailing underscore is needed because not is an operator keyword in C++ and cannot
        // name a variable.
        QTest::addColumn<QString>("not_");
        QTest::addColumn<QString>("saat");
        QTest::addColumn<QString>("kalan");
        QTest::newRow("saat ve kişi") << "19:30 · 4 kişi"
                                      << "19:30"
                                      << "4 kişi";
        // A dot is accepted between hour and minute as well as a colon, the hour may have one
        // digit, and the text comes back as written: "9.15" is not rewritten to "09:15".
        QTest::newRow("noktalı saat") << "9.15 · Masa notu"
                                      << "9.15"
                                      << "Masa notu";
        // A time counts as one only when something follows it. On its own it stays in the
        // remainder and the time part is empty, so a note that is nothing but a time is not lost.
        QTest::newRow("tek parça saat") << "19:30"
                                        << ""
                                        << "19:30";
        // When the first part is not a time the whole note stays in the remainder, separator
        // included, instead of being cut in two.
        QTest::newRow("üç hane saat değil") << "123:45 · Ali"
                                            << ""
                                            << "123:45 · Ali";
        // Just the first part is split off. Later separators stay in the remainder, and the blanks
        // around the whole note are trimmed.
        QTest::newRow("çok parça") << " 20:00 · Kaya · 2 kişi "
                                   << "20:00"
                                   << "Kaya · 2 kişi";
    }
    void rezervasyonParcalari() {
        QFETCH(QString, not_);
        QFETCH(QString, saat);
        QFETCH(QString, kalan);
        QCOMPARE(kafeRezervasyonParcalari(not_), std::make_pair(saat, kalan));
    }

    // The filter's counts, its tap rule and the selected table that stays under any filter.
    void suzgec() {
        // Seven tables: 1 to 3 are free, 4 and 5 become occupied through their tickets although
        // bos is passed, 6 is reserved and 7 is being cleaned.
        MasaPlani plan = MasaPlani::ilk({salon(
            1, {masa(1), masa(2), masa(3), masa(4, KafeMasaDurumu::bos, 10), masa(5, KafeMasaDurumu::bos, 20),
                masa(6, KafeMasaDurumu::rezerve), masa(7, KafeMasaDurumu::temizlik)})});
        const QMap<KafeMasaSuzgeci, int> n = kafeSuzgecSayilari(plan);
        // The three status counts add up to 3 + 2 + 1 = 6, one short of the total. The table being
        // cleaned is counted under tumu but under none of the other three filters checked here.
        QCOMPARE(n.value(KafeMasaSuzgeci::tumu), 7);
        QCOMPARE(n.value(KafeMasaSuzgeci::bos), 3);
        QCOMPARE(n.value(KafeMasaSuzgeci::dolu), 2);
        QCOMPARE(n.value(KafeMasaSuzgeci::rezerve), 1);
        // masaSec() returns a changed plan instead of altering the one it is called on, so the
        // result has to be assigned back.
        plan = plan.masaSec(2);
        QList<qint64> gorunen;
        for (const KafeMasa &m : kafeGorunenMasalar(plan, KafeMasaSuzgeci::dolu))
            gorunen << m.id;
        // Table 2 is free and would fail the occupied filter; it appears because it is selected.
        // It also keeps its place ahead of 4 and 5 instead of being added at the end.
        QCOMPARE(gorunen, (QList<qint64>{2, 4, 5}));

        KafeMasaPaneli panel({});
        panel.resize(400, 700);
        KafePosGorunumu g;
        g.durum.plan = plan;
        g.simdi = kSimdi;
        panel.goster(g);
        QCOMPARE(panel.sutunSayisi(), 3);
        panel.suzgecSec(KafeMasaSuzgeci::bos);
        QCOMPARE(panel.kartlar().size(), 3);
        // Tapping the active filter a second time switches it off and returns to tumu, so the card
        // count goes from 3 back to 7.
        panel.suzgecSec(KafeMasaSuzgeci::bos);
        QCOMPARE(panel.suzgec(), KafeMasaSuzgeci::tumu);
        QCOMPARE(panel.kartlar().size(), 7);
    }

    // Drops: a card takes a table with a ticket (a move onto an empty one, a merge onto one with a
    // ticket), never itself; a hall tab takes none but switches its hall after 400 ms.
    void birakma() {
        const MasaPlani plan = MasaPlani::ilk(
            {salon(1, {masa(1, KafeMasaDurumu::bos, 5), masa(2), masa(3, KafeMasaDurumu::bos, 6)}),
             salon(2, {masa(11, KafeMasaDurumu::temizlik)})});
        // The panel reports drops and hall changes through these callbacks and does not move
        // anything itself. The plan handed to goster() therefore stays as it was, and table 1 can
        // be dropped first on 2 and then on 3 with its ticket still in place.
        QList<MasaSurukleme> birakilan;
        QList<qint64> salonlar;
        KafeMasaPaneli panel({.birak = [&](const MasaSurukleme &s) { birakilan << s; },
                              .salonSec =
                                  [&](qint64 id) {
                                      salonlar << id;
                                  }});
        panel.resize(420, 700);
        KafePosGorunumu g;
        g.durum.plan = plan;
        g.yetki.garson = true;
        panel.goster(g);
        panel.show();
        // Plays one whole drag onto a card: enter, then drop. The target look is read between the
        // two events, since it describes a drag still hovering. The lambda returns it so that the
        // checks stand in the test body, where a failed QVERIFY leaves the test and not merely the
        // lambda.
        const auto birak = [&](qint64 kaynak, qint64 hedef) {
            kafe::MasaKarti *k = panel.kart(hedef);
            // The events keep a bare pointer to the mime data, so it has to outlive both of them.
            // The unique_ptr frees it when the lambda ends, after the drop is handled.
            std::unique_ptr<QMimeData> v(suruklenen(kaynak));
            QDragEnterEvent gir(QPoint(10, 10), Qt::MoveAction, v.get(), Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(k, &gir);
            const bool hedefGorunumu = k->birakmaHedefi();
            QDropEvent dus(QPointF(10, 10), Qt::MoveAction, v.get(), Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(k, &dus);
            // Lets queued work finish, so a drop delivered through the event loop is in the list
            // before the caller looks.
            QCoreApplication::processEvents();
            return hedefGorunumu;
        };
        QVERIFY(!birak(1, 1));
        QVERIFY(!birak(2, 1)); // an empty table carries nothing
        QVERIFY(birakilan.isEmpty());
        QVERIFY(birak(1, 2));
        QVERIFY(birak(1, 3));
        QCOMPARE(birakilan.size(), 2);
        QCOMPARE(birakilan.at(0).tur, MasaSuruklemeTuru::tasi);
        // A move carries the ticket of the source table: table 1 holds ticket 5 and the target has
        // none.
        QCOMPARE(birakilan.at(0).adisyonId, qint64(5));
        QCOMPARE(birakilan.at(1).tur, MasaSuruklemeTuru::birlestir);
        // A merge carries the target's ticket. Table 1 with ticket 5 is dropped on table 3 with
        // ticket 6, and the record names 6.
        QCOMPARE(birakilan.at(1).adisyonId, qint64(6));

        auto *sekme = panel.findChild<kafe::SalonSekmesi *>(QStringLiteral("kafe-salon-2"));
        QVERIFY(sekme);
        std::unique_ptr<QMimeData> v(suruklenen(1));
        QDragEnterEvent gir(QPoint(5, 5), Qt::MoveAction, v.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(sekme, &gir);
        QVERIFY(sekme->vurgulu() && sekme->gecisBekliyor());
        QDragLeaveEvent cik;
        // The hover lasts 300 ms, under the 400 ms delay, and the later wait brings the total to
        // 500 ms. A timer that kept running after the leave event would have fired by then, so the
        // empty list shows that leaving cancels the switch.
        QTest::qWait(300);
        QCoreApplication::sendEvent(sekme, &cik);
        QTest::qWait(200);
        QVERIFY(salonlar.isEmpty());
        // Entering again starts a fresh wait. The check polls for up to two seconds instead of
        // sleeping a set time, which leaves room for a slow machine, and the list must then hold
        // hall 2 exactly once.
        QCoreApplication::sendEvent(sekme, &gir);
        QVERIFY(QTest::qWaitFor([&] { return !salonlar.isEmpty(); }, 2000));
        QCOMPARE(salonlar, QList<qint64>{2});
    }

    // The picker: what may be picked for a move and a merge, the hall it opens on, the pick that
    // survives a hall switch, and the record it answers.
    void masaSecici() {
        const MasaPlani plan = MasaPlani::ilk(
            {salon(1, {masa(1, KafeMasaDurumu::bos, 5), masa(2, KafeMasaDurumu::bos, 6)}),
             salon(2, {masa(11, KafeMasaDurumu::bos, 0, 2), masa(12, KafeMasaDurumu::rezerve, 0, 2)})});
        const KafeMasa a = *plan.masa(1);
        // The picker opens on hall 1, where its own table stands, although that hall has no target
        // for a move: table 1 is the source and table 2 has a ticket.
        kafe::MasaSecici tasi(plan, a, MasaSuruklemeTuru::tasi, 600);
        QCOMPARE(tasi.salon(), qint64(1));
        QVERIFY(!tasi.uygun(*plan.masa(2)));
        QVERIFY(!tasi.uygun(a));
        QVERIFY(tasi.uygun(*plan.masa(12))); // a reserved empty table takes a move
        // Before a pick there is no result, so a caller has to test it before reading.
        QVERIFY(!tasi.sonuc());
        tasi.masaSec(11);
        // Table 11 is in hall 2. Going back to hall 1 takes it out of view, and the result must
        // still name it.
        tasi.salonSec(1);
        QCOMPARE(tasi.sonuc()->hedef.id, qint64(11));
        QCOMPARE(tasi.sonuc()->adisyonId, qint64(5));
        // The hall pill shows 2 for tables 11 and 12, which both accept the move, the reserved one
        // included.
        QCOMPARE(tasi.findChild<KfHap *>(QStringLiteral("kafe-secici-salon-2"))->ayar().sayi,
                 std::optional<int>(2));

        // In a merge the roles turn round: the table the picker was opened for is the target and
        // the picked one is the source. Opened for table 1 and picking 2, the record reads 2 into
        // 1 with table 1's ticket, 5. As with a drop, a merge names the target's ticket.
        kafe::MasaSecici birlestir(plan, a, MasaSuruklemeTuru::birlestir, 1000);
        birlestir.masaSec(2);
        const MasaSurukleme s = *birlestir.sonuc();
        QCOMPARE(s.kaynak.id, qint64(2));
        QCOMPARE(s.hedef.id, qint64(1));
        QCOMPARE(s.adisyonId, qint64(5));
        // At a height of 600 the box gets 252, which is 42 percent. The same share of 1000 would
        // be 420, yet 360 is expected, so the box does not keep growing in proportion.
        QCOMPARE(kafe::MasaSecici::kutuYuksekligi(600), 252);
        QCOMPARE(kafe::MasaSecici::kutuYuksekligi(1000), 360);
    }

    // ---- The ticket panel ----

    // Which line actions a row offers, by the right, the mode, the busy flag and the line.
    void kalemIzinleri_data() {
        QTest::addColumn<bool>("garson");
        QTest::addColumn<bool>("kasiyer");
        QTest::addColumn<bool>("mesgul");
        QTest::addColumn<bool>("gonderildi");
        QTest::addColumn<bool>("ikram");
        QTest::addColumn<int>("menuUrun");
        // Four digits, 1 for offered and 0 for not, in the order decrease, cancel, increase,
        // complimentary. "0010" means that only the increase is offered.
        QTest::addColumn<QString>("izinler"); // azalt iptal artir ikram
        QTest::newRow("garson yeni kalem") << true << false << false << false << false << 5 << "1110";
        // Once a line is sent, the waiter right alone can still increase it but no longer decrease
        // or cancel it. The cashier right in the next row brings those two back.
        QTest::newRow("garson gönderilmiş") << true << false << false << true << false << 5 << "0010";
        QTest::newRow("kasiyer gönderilmiş") << true << true << false << true << false << 5 << "1111";
        // A complimentary line can be reduced or cancelled, but neither increased nor made
        // complimentary again, even with both rights.
        QTest::newRow("ikram kalem") << true << true << false << true << true << 5 << "1100";
        // Product id 0 means no menu product stands behind the line. The increase disappears while
        // the other three actions stay, as the row with product 5 and the same flags shows.
        QTest::newRow("menüsüz gönderilmiş") << true << true << false << true << false << 0 << "1101";
        QTest::newRow("meşgul") << true << true << true << false << false << 5 << "0000";
        // The cashier right alone gives just the complimentary action, even on an unsent line.
        // Decreasing and cancelling in the rows above need the waiter right as well.
        QTest::newRow("yetkisiz kasiyer") << false << true << false << false << false << 5 << "0001";
    }
    void kalemIzinleri() {
        QFETCH(bool, garson);
        QFETCH(bool, kasiyer);
        QFETCH(bool, mesgul);
        QFETCH(bool, gonderildi);
        QFETCH(bool, ikram);
        QFETCH(int, menuUrun);
        QFETCH(QString, izinler);
        const KafeKalemIzinleri i =
            kafeKalemIzinleri(kalem(1, gonderildi, ikram, menuUrun), garson, kasiyer, mesgul);
        // The flags are joined into one string so that a failure shows the whole set at once. The
        // argument order must match the digit order described at the izinler column.
        QCOMPARE(QStringLiteral("%1%2%3%4")
                     .arg(int(i.azalt))
                     .arg(int(i.iptal))
                     .arg(int(i.artir))
                     .arg(int(i.ikram)),
                 izinler);
    }

    // The action bar's boxes by role, and the send button by the lines not sent.
    void eylemKutulari_data() {
        QTest::addColumn<bool>("garson");
        QTest::addColumn<bool>("kasiyer");
        QTest::addColumn<bool>("kalemli");
        QTest::addColumn<QStringList>("kutular");
        QTest::newRow("kasiyer ve garson")
            << true << true << true
            << QStringList{"kafe-ikram", "kafe-indirim", "kafe-tasi", "kafe-birlestir", "kafe-adisyon-iptal"};
        QTest::newRow("garson kalemli")
            << true << false << true << QStringList{"kafe-tasi", "kafe-birlestir"};
        // Without the cashier right, cancelling the ticket is offered only while it has no lines:
        // this row has the box and the one above, with lines, does not.
        QTest::newRow("garson boş adisyon")
            << true << false << false << QStringList{"kafe-tasi", "kafe-birlestir", "kafe-adisyon-iptal"};
        QTest::newRow("yalnız kasiyer")
            << false << true << true << QStringList{"kafe-ikram", "kafe-indirim", "kafe-adisyon-iptal"};
    }
    void eylemKutulari() {
        QFETCH(bool, garson);
        QFETCH(bool, kasiyer);
        QFETCH(bool, kalemli);
        QFETCH(QStringList, kutular);
        KafeAdisyon a;
        // One line is sent and two are not, one of them complimentary. The send button counts both
        // unsent lines, so "(2)" also shows that a complimentary line still goes to the kitchen.
        if (kalemli)
            a.kalemler = {kalem(1, true), kalem(2, false), kalem(3, false, true)};
        QStringList gelen;
        for (const KafeEylemKutusu &k : kafeEylemKutulari(a, false, garson, kasiyer, std::nullopt))
            gelen << k.anahtar;
        QCOMPARE(gelen, kutular);
        // The second argument is the busy flag. While it is set, no box may be enabled, whatever
        // the rights.
        for (const KafeEylemKutusu &k : kafeEylemKutulari(a, true, garson, kasiyer, std::nullopt))
            QVERIFY(!k.etkin);
        const KafeMutfakDugmesi m = kafeMutfakDugmesi(a, false);
        QCOMPARE(m.etiket, kalemli ? QStringLiteral("Mutfağa Gönder (2)") : QStringLiteral("Mutfağa Gönder"));
        // Enabled and primary are tested together: with unsent lines the button must be both, and
        // on an empty ticket it must not be both.
        QCOMPARE(m.etkin && m.birincil, kalemli);
    }

    // The totals: service only over a gross, paid in green with the remaining amount below.
    void toplamlar_data() {
        QTest::addColumn<double>("brut");
        QTest::addColumn<double>("indirim");
        QTest::addColumn<double>("toplam");
        QTest::addColumn<double>("odenen");
        QTest::addColumn<QStringList>("etiketler");
        QTest::addColumn<QString>("buyuk");
        const QStringList dort{"Ara toplam", "İndirim", "İkram", "KDV (dahil)"};
        QTest::newRow("düz") << 100.0 << 0.0 << 100.0 << 0.0 << dort << "TOPLAM 100";
        QTest::newRow("servis") << 100.0 << 10.0 << 95.0 << 0.0 << dort + QStringList{"Servis"}
                                << "TOPLAM 95";
        // The service amount is the total minus gross after discount, which here would be 20 - 0 =
        // 20. With a gross of 0 the cell is left out, so the whole total is not presented as
        // service.
        QTest::newRow("brüt 0 servis yok") << 0.0 << 0.0 << 20.0 << 0.0 << dort << "TOPLAM 20";
        // Once something is paid, the large figure changes from the total to what is left, 95 - 40
        // = 55, and a paid cell joins the list.
        QTest::newRow("ödenen") << 100.0 << 10.0 << 95.0 << 40.0 << dort + QStringList{"Servis", "Ödenen"}
                                << "KALAN 55";
    }
    void toplamlar() {
        QFETCH(double, brut);
        QFETCH(double, indirim);
        QFETCH(double, toplam);
        QFETCH(double, odenen);
        QFETCH(QStringList, etiketler);
        QFETCH(QString, buyuk);
        KafeAdisyon a;
        a.brut = brut;
        a.indirim = indirim;
        a.toplam = toplam;
        a.odenen = odenen;
        QStringList gelen;
        for (const KafeToplamHucresi &h : kafeToplamHucreleri(a))
            gelen << h.etiket;
        QCOMPARE(gelen, etiketler);
        const QList<KafeToplamHucresi> h = kafeToplamHucreleri(a);
        // The discount cell stays in place when there is no discount and shows a dash. A real
        // discount is written with the typographic minus U+2212, not a hyphen, so the expected
        // text has to be built with that character.
        QCOMPARE(h.at(1).deger,
                 indirim > 0 ? QString(QChar(0x2212)) + kfPara(indirim) : QString(QChar(0x2014)));
        // For the rows with a service cell the value is 95 - (100 - 10) = 5. The cell is read by
        // position, so its place right after the four fixed cells is part of what is checked.
        if (etiketler.contains(QStringLiteral("Servis")))
            QCOMPARE(h.at(4).deger, kfPara(toplam - (brut - indirim)));
        const auto [etiket, tutar] = kafeBuyukToplam(a);
        QCOMPARE(etiket + QLatin1Char(' ') + QString::number(tutar), buyuk);
    }

    // The unprinted kitchen-ticket band: from a minute on, the oldest's age and the count.
    void basilmadiBandi() {
        KafeAdisyon a;
        const auto fis = [](qint64 saniye) {
            KafeAdisyonFisi f;
            f.basimDurumu = QStringLiteral("bekliyor");
            f.olusturma = kSimdi.addSecs(-saniye);
            return f;
        };
        // The older slip stands second on purpose: 420 seconds make the 7 minutes in the text, so
        // the band has to look for the oldest slip instead of taking the first.
        a.fisler = {fis(180), fis(420)};
        QCOMPARE(kafeBasilmadiBandi(a, kSimdi, {}),
                 std::optional<QString>(QStringLiteral(
                     "Mutfak fişi basılmadı (7 dk, 2 fiş) — yazıcı bilgisayarını kontrol edin.")));
        // One second short of a minute gives no band at all.
        a.fisler = {fis(59)};
        QVERIFY(!kafeBasilmadiBandi(a, kSimdi, {}));
        // The third argument shifts "now" forward: the slip is 59 seconds old and 59 + 1 = 60
        // reaches the minute. With a single slip the text also drops the count.
        QCOMPARE(kafeBasilmadiBandi(a, kSimdi, std::chrono::seconds(1)),
                 std::optional<QString>(
                     QStringLiteral("Mutfak fişi basılmadı (1 dk) — yazıcı bilgisayarını kontrol edin.")));
    }

    void kalemRozetiVeAyrinti() {
        KafeKalem k = kalem(1, false);
        QCOMPARE(kafeKalemRozeti(k), std::make_pair(QStringLiteral("Yeni"), kfTonNotr));
        // Being sent is enough to change the badge from "Yeni" to "Mutfakta" while the line's
        // status is still the default. The statuses set next then replace that wording.
        k.gonderildi = true;
        QCOMPARE(kafeKalemRozeti(k).first, QStringLiteral("Mutfakta"));
        k.durum = KafeKalemDurumu::hazirlaniyor;
        QCOMPARE(kafeKalemRozeti(k), std::make_pair(QStringLiteral("Hazırlanıyor"), kfTonUyari));
        k.durum = KafeKalemDurumu::teslim;
        QCOMPARE(kafeKalemRozeti(k), std::make_pair(QStringLiteral("Teslim"), kfTonBasari));
        k.varyant = QStringLiteral("Büyük");
        k.opsiyonlar = {QStringLiteral("Sucuk"), QStringLiteral("Kaşar")};
        k.notlar = {QStringLiteral("Acısız")};
        // The detail keeps a fixed order, variant, options, notes, with a plus sign before each
        // option and "Not:" before the note.
        QCOMPARE(k.ayrinti(), QStringLiteral("Büyük · + Sucuk · + Kaşar · Not: Acısız"));
        // Quantities follow Turkish number format: a comma for decimals, a dot for thousands, and
        // no decimals on a whole number.
        QCOMPARE(kafeIkramAdetMetni(1.5), QStringLiteral("1,5×"));
        QCOMPARE(kafeIkramAdetMetni(1250), QStringLiteral("1.250×"));
        QCOMPARE(kafeIkramAdetMetni(2.0), QStringLiteral("2×"));
    }

    // The panel's body by case, the open tables longest first (hall names with two halls), and
    // the selected line that lets go when another ticket shows.
    void adisyonPaneli() {
        MasaPlani plan =
            MasaPlani::ilk({salon(1, {masa(1, KafeMasaDurumu::bos, 30), masa(2, KafeMasaDurumu::bos, 90)}),
                            salon(2, {masa(11, KafeMasaDurumu::rezerve, 0, 2)})});
        KafePosGorunumu g;
        g.durum.plan = plan;
        g.simdi = kSimdi;
        g.yetki = {.garson = true, .kasiyer = true};
        KafeAdisyonPaneli panel({}, {}, {});
        panel.goster(g);
        QCOMPARE(panel.govde(), QStringLiteral("acik-masalar"));
        const QList<KafeAcikMasa> acik = kafeAcikMasalar(plan, kSimdi, {});
        // Table 2's ticket is 90 minutes old and table 1's is 30, so table 2 comes first although
        // it follows in the plan.
        QCOMPARE(acik.first().masa.id, qint64(2));
        QCOMPARE(acik.first().dakika, qint64(90));
        QCOMPARE(panel.findChild<KfYazi *>(QStringLiteral("kafe-acik-masa-alt-2"))->metin(),
                 QStringLiteral("Salon 1"));

        // Changes the local plan, not the copy already handed to the panel, so the new view has to
        // be assigned and shown again. Table 11 is marked reserved and the record has a name,
        // which leaves the id of 0 as the reason it is treated as no reservation.
        plan.salonlar.last().masalar.first().rezervasyon =
            KafeMasaRezervasyonu{.id = 0, .ad = QStringLiteral("Kaya"), .saat = {}, .kisi = 0, .durum = {}};
        g.durum.plan = plan.masaSec(11);
        panel.goster(g);
        QCOMPARE(panel.govde(), QStringLiteral("bos-masa")); // a reservation of id 0 is no reservation

        KafeAdisyon a;
        a.id = 5;
        a.kalemler = {kalem(1, false), kalem(2, true)};
        g.durum.plan = plan.masaSec(1);
        g.durum.adisyon = a;
        panel.goster(g);
        QCOMPARE(panel.govde(), QStringLiteral("kalemler"));
        panel.kalemSec(2);
        QCOMPARE(panel.ikramKalemi()->id, qint64(2));
        // Showing the same ticket again must keep the selection. Otherwise a refresh of the view
        // would close the row the cashier has just opened.
        panel.goster(g);
        QCOMPARE(panel.seciliKalem(), std::optional<qint64>(2));
        g.garsonKipi = true;
        panel.goster(g);
        QVERIFY(!panel.ikramKalemi()); // waiter mode hides the cashier's line
        // Ticket 6 is given the same lines as ticket 5, so a line with id 2 still exists in it. A
        // selection matched by line id alone would carry over to the wrong ticket.
        a.id = 6;
        g.durum.adisyon = a;
        panel.goster(g);
        QVERIFY(!panel.seciliKalem());
        // Going back to the first ticket must not revive the old selection, which shows that it
        // was dropped and not just hidden while the other ticket was displayed.
        a.id = 5;
        g.durum.adisyon = a;
        panel.goster(g);
        QVERIFY(!panel.seciliKalem());
    }

    // The action bar stays where it was when a line opens its "İkram et / İptal et" row and when
    // the ticket grows past the column: a click aimed at it does not land on what came under it.
    void eylemCubuguYerindeKalir_data() {
        // Two heights, because the ticket's room differs: the bar has to hold its place both where
        // lines soon overflow and where there is space to spare.
        QTest::addColumn<int>("yukseklik");
        QTest::newRow("kısa pencere") << 520;
        QTest::newRow("uzun pencere") << 860;
    }
    void eylemCubuguYerindeKalir() {
        QFETCH(int, yukseklik);
        // The handlers do nothing because the test looks only at the layout and presses no button.
        KafeAdisyonEylemleri e;
        e.ikram = [](const KafeKalem &) {
        };
        e.iptal = [](const KafeKalem &) {
        };
        e.mutfagaGonder = [] {
        };
        e.ode = [](std::optional<KafeOdemeYontemi>) {
        };
        KafeAdisyonPaneli panel(e, {}, {});
        KafePosGorunumu g;
        g.durum.plan = MasaPlani::ilk({salon(1, {masa(1, KafeMasaDurumu::dolu, 30)})}).masaSec(1);
        g.simdi = kSimdi;
        g.yetki = {.garson = true, .kasiyer = true};
        KafeAdisyon a;
        a.id = 5;
        a.kalemler = {kalem(1, false), kalem(2, true), kalem(3, true), kalem(4, false)};
        g.durum.adisyon = a;
        panel.resize(380, yukseklik);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        panel.goster(g);
        // Gives the visible action bar's rectangle in panel coordinates, after pending events have
        // let the layout settle. Position and size are compared together, so a bar that stays put
        // but changes its height also fails. With no visible bar the answer is an empty rectangle,
        // which the isValid() check catches.
        const auto yeri = [&panel] {
            QCoreApplication::processEvents();
            // The bar before a rebuild stays hidden until it is deleted on the next turn.
            for (QWidget *cubuk : panel.findChildren<QWidget *>(QStringLiteral("kafe-eylem-cubugu")))
                if (cubuk->isVisible())
                    return QRect(cubuk->mapTo(&panel, QPoint()), cubuk->size());
            return QRect();
        };
        const QRect once = yeri();
        QVERIFY(once.isValid());
        QVERIFY(once.bottom() < yukseklik); // the bar is in view, not below the fold
        // Toasts stand above the totals and "ÖDE": the part under the ticket is the window's bar.
        const auto isaretli = [&panel] {
            for (QWidget *w : panel.findChildren<QWidget *>(QStringLiteral("kafe-adisyon-alti")))
                if (w->isVisible())
                    return dpxEylemCubuguMu(w);
            return false;
        };
        QVERIFY(isaretli());
        panel.kalemSec(2);
        // Confirms that the extra row really opened. Without this, an unchanged bar position would
        // prove nothing.
        QVERIFY(panel.findChild<QWidget *>(QStringLiteral("kafe-kalem-ikram-2")));
        QCOMPARE(yeri(), once);
        // Adds eight lines to the four already there. The ticket keeps its id, so this is the same
        // ticket growing to twelve lines, not a change of ticket.
        for (qint64 id = 5; id <= 12; ++id)
            a.kalemler << kalem(id, false);
        g.durum.adisyon = a;
        panel.goster(g);
        QCOMPARE(yeri(), once);
        QVERIFY(isaretli());
    }

    // ---- The product panel ----

    void satistakiler_data() {
        QTest::addColumn<QString>("arama");
        QTest::addColumn<qint64>("kategori");
        QTest::addColumn<QList<qint64>>("urunler");
        QTest::newRow("katlanmış arama") << "cay" << qint64(0) << QList<qint64>{1, 2};
        // Folding also removes the dotted and dotless i difference: "isik" finds "Işık", whose
        // first letter is the capital of the dotless ı.
        QTest::newRow("ı ve I") << "isik" << qint64(0) << QList<qint64>{3};
        // The two matches belong to category 1 while category 2 is chosen, so a search looks
        // through the whole menu.
        QTest::newRow("aramada kategori yok sayılır") << "çay" << qint64(2) << QList<qint64>{1, 2};
        QTest::newRow("açıklama aranmaz") << "közde" << qint64(0) << QList<qint64>{};
        // With two blanks as the search text, category 2 still decides the result: product 3 is
        // the one in it. Compare the "çay" row, where the same category is ignored.
        QTest::newRow("boşluk bir aramadır") << "  " << qint64(2) << QList<qint64>{3};
        QTest::newRow("kategori") << "" << qint64(1) << QList<qint64>{1, 2};
        QTest::newRow("pasif gösterilmez") << "" << qint64(0) << QList<qint64>{1, 2, 3};
    }
    void satistakiler() {
        QFETCH(QString, arama);
        QFETCH(qint64, kategori);
        QFETCH(QList<qint64>, urunler);
        KafeMenu m;
        m.urunler = {urun(1, QStringLiteral("Çay")), urun(2, QStringLiteral("ÇAY büyük")),
                     urun(3, QStringLiteral("Işık"), 2), urun(4, QStringLiteral("Pasif çay"))};
        // Product 1 gets the word that the description row searches for. That row expects an empty
        // list, so a match in the description must not bring the product in.
        m.urunler[0].aciklama = QStringLiteral("Közde");
        // Product 4's name contains "çay" and it sits in category 1, so its absence from the
        // search and category rows is due to this flag alone.
        m.urunler[3].aktif = false;
        KafePosDurumu d;
        d.menu = m;
        d.arama = arama;
        d.kategoriId = kategori;
        QList<qint64> gelen;
        for (const KafeUrun &u : d.urunler())
            gelen << u.id;
        QCOMPARE(gelen, urunler);
    }

    // Favourites in starring order, the frequently added, and what drops out of them.
    void gosterilenler() {
        KafePosDurumu d;
        d.menu = KafeMenu{};
        d.menu->urunler = {urun(1, QStringLiteral("A")), urun(2, QStringLiteral("B")),
                           urun(3, QStringLiteral("C"))};
        d.menu->urunler[1].aktif = false;
        d.kategoriId = kKafeFavoriler;
        QList<qint64> gelen;
        // Of the favourites 3, 2, 99 and 1, product 2 is inactive and 99 is not on the menu. The
        // other two keep the order of the list they were given in, not that of the menu.
        for (const KafeUrun &u : kafeGosterilenUrunler(d, {3, 2, 99, 1}, {}))
            gelen << u.id;
        QCOMPARE(gelen, (QList<qint64>{3, 1}));
        d.kategoriId = kKafeSikEklenenler;
        // The third argument lists the frequently added products. Product 2 is inactive and falls
        // out, which leaves product 1; favourite 3 has no part in this list.
        QCOMPARE(kafeGosterilenUrunler(d, {3}, {2, 1}).size(), 1);
        d.arama = QStringLiteral("a");
        // The chosen list is still the frequently added one and is empty here, yet the search
        // finds product "A" on the menu. A typed search therefore takes priority over both special
        // lists.
        QCOMPARE(kafeGosterilenUrunler(d, {3}, {}).size(), 1); // a search leaves the lists
    }

    void karoOlcusu_data() {
        QTest::addColumn<int>("adet");
        QTest::addColumn<bool>("gorselli");
        QTest::addColumn<int>("enGenis");
        QTest::addColumn<int>("yukseklik");
        QTest::addColumn<int>("gorsel");
        QTest::newRow("8 görselsiz") << 8 << false << 230 << 160 << 76;
        // The ninth product switches to the smaller tile: narrower by 46 and lower by 24, with the
        // picture area also lower by 24. The part under the picture stays at 84 in all four rows,
        // for example 160 - 76 and 172 - 88.
        QTest::newRow("9 görselsiz") << 9 << false << 184 << 136 << 52;
        QTest::newRow("8 görselli") << 8 << true << 230 << 196 << 112;
        QTest::newRow("9 görselli") << 9 << true << 184 << 172 << 88;
    }
    void karoOlcusu() {
        QFETCH(int, adet);
        QFETCH(bool, gorselli);
        QFETCH(int, enGenis);
        QFETCH(int, yukseklik);
        QFETCH(int, gorsel);
        QList<KafeUrun> l;
        for (int i = 0; i < adet; ++i)
            l << urun(i + 1, QStringLiteral("U"));
        // One product with a picture is enough to give the whole list the taller tile, so the rows
        // of the grid stay even. It is put on the last product so that a check of the first alone
        // would fail.
        if (gorselli)
            l.last().gorsel = QStringLiteral("https://panel.example/u.png");
        QCOMPARE(kafeUrunKaroOlcusu(l), (KafeUrunKaroOlcusu{enGenis, yukseklik, gorsel}));
    }

    // A row of the grid never grows wider than the view (which would wrap it to one tile a row):
    // the cafe's product column at 1100 px holds two tiles, a wide one as many as stay 184 wide.
    void urunSutunlari_data() {
        QTest::addColumn<int>("genislik");
        QTest::addColumn<int>("enGenis");
        QTest::addColumn<int>("sutun");
        QTest::addColumn<int>("karo");
        // The expected numbers fit a gap of 10 on both sides of the tiles. One tile in 205 would
        // be 205 - 20 = 185, above the limit of 184, so there are two: (205 - 30) / 2 = 87.5,
        // rounded down to 87.
        QTest::newRow("1100 px sütunu") << 205 << 184 << 2 << 87;
        QTest::newRow("tam bir karo") << 204 << 194 << 1 << 184;
        QTest::newRow("geniş") << 800 << 184 << 5 << 148;
        QTest::newRow("az ürün geniş") << 800 << 230 << 4 << 187;
        // Even a very narrow view keeps one column. The tile shrinks to 60 - 20 = 40 instead of
        // the count falling to zero.
        QTest::newRow("çok dar") << 60 << 184 << 1 << 40;
    }
    void urunSutunlari() {
        QFETCH(int, genislik);
        QFETCH(int, enGenis);
        QFETCH(int, sutun);
        QFETCH(int, karo);
        const KafeUrunSutunlari s = kafeUrunSutunlari(genislik, enGenis, KafeUrunIzgarasi::kAralik);
        QCOMPARE(s, (KafeUrunSutunlari{sutun, karo}));
        // Guards the rule itself besides the listed values: tiles and their gaps must fit into the
        // width. Rounding a tile up instead of down could push a row past the edge and wrap it.
        QVERIFY(s.sutun * (s.karo + KafeUrunIzgarasi::kAralik) <= genislik);
    }

    void basHarfler_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("harfler");
        QTest::newRow("boşluklu") << "  çay   bahçesi "
                                  << "ÇB";
        // The capital of i is İ under the Turkish rule, so a plain upper-casing to "IT" would
        // fail.
        QTest::newRow("i") << "ice tea"
                           << "İT";
        QTest::newRow("noktalama atlanır") << "-- menü"
                                           << "M";
        // Digits count as initials, and two are taken at most: the third word, "tost", adds
        // nothing.
        QTest::newRow("rakam") << "3 peynirli tost"
                               << "3P";
        // A name made of punctuation yields an empty text, so a caller has to cope with having no
        // initials.
        QTest::newRow("yalnız noktalama") << "-- !!"
                                          << "";
    }
    void basHarfler() {
        QFETCH(QString, ad);
        QFETCH(QString, harfler);
        QCOMPARE(kafeBasHarfler(ad), harfler);
    }

    // Category tones by the place in the whole list (inactive ones count), the seventh the first
    // again; the pill counts; and the tiles' pictures only over http(s).
    void kategorilerVeGorseller() {
        KafeMenu m;
        for (int i = 1; i <= 8; ++i) {
            KafeKategori k;
            k.id = i * 10;
            k.ad = QStringLiteral("K%1").arg(i);
            // The second category, id 20, is inactive. It still takes a place when tones are
            // handed out, yet gets no pill in the panel, and both are checked below.
            k.aktif = i != 2;
            m.kategoriler << k;
        }
        // Id 70 is the seventh category and starts the tones again. If inactive categories were
        // skipped it would be the sixth and would not match the first.
        QCOMPARE(kafeKategoriTonu(m, 70), kafeKategoriTonu(m, 10));
        QCOMPARE(kafeKategoriTonu(m, 80), kafeKategoriTonu(m, 20));
        QVERIFY(kafeKategoriTonu(m, 30) != kafeKategoriTonu(m, 10));
        QCOMPARE(kafeKategoriTonu(m, 99), kfTonNotr);
        m.urunler = {urun(1, QStringLiteral("A"), 10), urun(2, QStringLiteral("B"), 10),
                     urun(3, QStringLiteral("C"), 30)};

        KafeUrunPaneli panel({}, nullptr);
        KafePosGorunumu g;
        g.durum.menu = m;
        // Favourites 1 and 99 are passed although 99 is not on the menu. The favourites pill still
        // shows 2, so it counts the ids it was given and not the products found.
        panel.goster(g, {1, 99}, {});
        QCOMPARE(panel.findChild<KfHap *>(QStringLiteral("kafe-kategori-favori"))->ayar().sayi,
                 std::optional<int>(2));
        QCOMPARE(panel.findChild<KfHap *>(QStringLiteral("kafe-kategori-0"))->ayar().sayi,
                 std::optional<int>(3));
        QCOMPARE(panel.findChild<KfHap *>(QStringLiteral("kafe-kategori-10"))->ayar().sayi,
                 std::optional<int>(2));
        // An active category without products keeps its pill, with a count of 0. Missing pills
        // below belong to the inactive category and to the frequently added list, which was passed
        // empty.
        QCOMPARE(panel.findChild<KfHap *>(QStringLiteral("kafe-kategori-40"))->ayar().sayi,
                 std::optional<int>(0));
        QVERIFY(!panel.findChild<KfHap *>(QStringLiteral("kafe-kategori-20")));
        QVERIFY(!panel.findChild<KfHap *>(QStringLiteral("kafe-kategori-sik")));

        // The star says what a tap on it does; the rest of the tile names the product.
        panel.resize(900, 600);
        // The tile areas read below depend on a laid-out grid, so the panel is sized, shown and
        // waited for first.
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        KafeUrunIzgarasi *izgara = panel.izgara();
        QVERIFY(izgara);
        // Product 1 is among the favourites and product 2 is not, so the two stars must offer
        // opposite actions.
        for (const auto &[id, beklenen] : {std::pair<qint64, const char *>{1, "Favorilerden çıkar"},
                                           std::pair<qint64, const char *>{2, "Favorilere ekle"}}) {
            const QRect karo = izgara->karoAlani(id);
            QVERIFY(karo.isValid());
            QCOMPARE(izgara->ipucu(KafeUrunIzgarasi::yildizAlani(karo).center().toPoint()),
                     QString::fromUtf8(beklenen));
            // A quarter of the tile's height below its centre is a point away from the star, where
            // the hint has to be the product's name.
            QCOMPARE(izgara->ipucu(karo.center() + QPoint(0, karo.height() / 4)),
                     id == 1 ? QStringLiteral("A") : QStringLiteral("B"));
        }

        QVERIFY(kafeUrunGorselAdresi(QStringLiteral("https://panel.example/u.png")));
        QVERIFY(kafeUrunGorselAdresi(QStringLiteral("http://127.0.0.1:8080/kasa-gorsel/u.png")));
        // Refused are other schemes, an address with a user name before the host, and an empty
        // text. The address is passed as the message so that a failure names the one that was let
        // through.
        for (const char *adres : {"file:///etc/passwd", "ftp://x.example/u.png", "javascript:alert(1)",
                                  "https://kisi@panel.example/u.png", ""})
            QVERIFY2(!kafeUrunGorselAdresi(QString::fromLatin1(adres)), adres);
    }

    // ---- The options window ----

    void varsayilanVaryant_data() {
        QTest::addColumn<QList<bool>>("varsayilan");
        QTest::addColumn<QList<bool>>("aktif");
        QTest::addColumn<int>("secilen"); // index; -1 none
        QTest::newRow("yok") << QList<bool>{} << QList<bool>{} << -1;
        QTest::newRow("işaretsiz ilk") << QList<bool>{false, false} << QList<bool>{true, true} << 0;
        QTest::newRow("işaretli") << QList<bool>{false, true} << QList<bool>{true, true} << 1;
        // The marked variant is inactive, so the choice falls to the first active one even though
        // it carries no mark.
        QTest::newRow("pasif atlanır") << QList<bool>{true, false} << QList<bool>{false, true} << 1;
    }
    void varsayilanVaryant() {
        QFETCH(QList<bool>, varsayilan);
        QFETCH(QList<bool>, aktif);
        QFETCH(int, secilen);
        KafeUrun u = urun(1, QStringLiteral("Latte"));
        for (int i = 0; i < varsayilan.size(); ++i) {
            KafeVaryant v;
            // Ids start at 100, so an answer that returned the index instead of the id would fail.
            v.id = 100 + i;
            v.varsayilan = varsayilan.at(i);
            v.aktif = aktif.at(i);
            u.varyantlar << v;
        }
        QCOMPARE(kafeVarsayilanVaryant(u), secilen < 0 ? std::nullopt : std::optional<qint64>(100 + secilen));
    }

    // Limit 1 switches, a group of limits 1 and 3 takes three, the fourth is refused with the
    // group's name; quick notes join; the quantity stays within 1 to 99.
    void urunPenceresi() {
        KafeUrun u = urun(1, QStringLiteral("Latte"));
        u.opsiyonlar = {opsiyon(1, QStringLiteral("Süt"), 1),
                        opsiyon(2, QStringLiteral("Süt"), 1),
                        opsiyon(3, QStringLiteral("Ekstralar"), 1),
                        opsiyon(4, QStringLiteral("Ekstralar"), 3),
                        opsiyon(5, QStringLiteral("Ekstralar"), 1),
                        opsiyon(6, QStringLiteral("Ekstralar"), 1),
                        opsiyon(7, {}, 2)};
        // Groups come in the order in which their first option appears. Option 7 has no group name
        // and lands under the heading "Seçenekler".
        const auto gruplar = kafeOpsiyonGruplari(u);
        QCOMPARE(gruplar.size(), 3);
        QCOMPARE(gruplar.at(2).first, QStringLiteral("Seçenekler"));
        // The limits in this group are 1, 3, 1 and 1, and the group follows the largest one, 3.
        QCOMPARE(kafeGrupSiniri(gruplar.at(1).second), 3);
        KafeUrunPenceresi p(u);
        const auto sut = gruplar.at(0).second;
        const auto ekstra = gruplar.at(1).second;
        p.opsiyonDegistir(sut.at(0), sut);
        // With a limit of 1, a second choice replaces the first instead of being refused. Tapping
        // the chosen option again then clears it, so the group may also be left empty.
        p.opsiyonDegistir(sut.at(1), sut);
        QCOMPARE(p.secilenler(), QList<qint64>{2});
        p.opsiyonDegistir(sut.at(1), sut);
        QVERIFY(p.secilenler().isEmpty());
        for (int i = 0; i < 3; ++i)
            p.opsiyonDegistir(ekstra.at(i), ekstra);
        // The fourth choice is refused and leaves the three earlier ones untouched. A limit above
        // 1 does not replace an older choice the way a limit of 1 does.
        p.opsiyonDegistir(ekstra.at(3), ekstra);
        QCOMPARE(p.hata(), QStringLiteral("Ekstralar en çok 3 seçim yapılabilir."));
        QCOMPARE(p.secilenler(), (QList<qint64>{3, 4, 5}));
        // Taking one option out clears the message and frees a place, so the option refused before
        // can now be added.
        p.opsiyonDegistir(ekstra.at(0), ekstra);
        QVERIFY(p.hata().isEmpty());
        p.opsiyonDegistir(ekstra.at(3), ekstra);
        QCOMPARE(p.secilenler(), (QList<qint64>{4, 5, 6}));
        p.hazirNot(QStringLiteral("Buzsuz"));
        p.hazirNot(QStringLiteral("Paket"));
        QCOMPARE(p.secim()->not_, QStringLiteral("Buzsuz, Paket"));
        // The quantity starts at 1 and a step down leaves it there. The loop below then makes 120
        // steps up, more than enough to reach 99, and the extra ones have no effect.
        p.adetDegistir(-1);
        QCOMPARE(p.adet(), 1.0);
        for (int i = 0; i < 120; ++i)
            p.adetDegistir(1);
        QCOMPARE(p.adet(), 99.0);
        // The footer is built again with each step; the old keys go at the next turn.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!p.findChild<AdetTus *>(QStringLiteral("kafe-urun-artir"))->etkin());
        QVERIFY(p.findChild<AdetTus *>(QStringLiteral("kafe-urun-azalt"))->etkin());
    }

    void fiyatEkiVeBaslik() {
        QCOMPARE(kafeFiyatEki(0), QString());
        QCOMPARE(kafeFiyatEki(5), QStringLiteral("+5,00 ₺"));
        // The minus here is a plain hyphen, unlike the U+2212 sign in the ticket totals, so the
        // two texts are not interchangeable in a comparison.
        QCOMPARE(kafeFiyatEki(-2.5), QStringLiteral("-2,50 ₺"));
        // Upper case by the Turkish rule: the dotted i keeps its dot.
        QCOMPARE(kafeGrupBasligi(QStringLiteral("içecek"), 1), QStringLiteral("İÇECEK"));
        // A limit above 1 is added to the heading in the same upper case, while the limit of 1 in
        // the line above adds nothing.
        QCOMPARE(kafeGrupBasligi(QStringLiteral("Ekstralar"), 3), QStringLiteral("EKSTRALAR (EN ÇOK 3)"));
    }

    // ---- The bands ----

    void cagriBandi_data() {
        QTest::addColumn<int>("adet");
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("odeme");
        QTest::addColumn<QString>("metin");
        QTest::newRow("hesap kartla") << 1 << "hesap"
                                      << "Kart"
                                      << "Bahçe 3 hesap istiyor · Kart";
        QTest::newRow("hesap") << 1 << "hesap"
                               << ""
                               << "Bahçe 3 hesap istiyor";
        QTest::newRow("garson") << 1 << "garson"
                                << ""
                                << "Bahçe 3 garson çağırıyor";
        // With several calls the band gives the full count but names just the first four tables.
        // The calls alternate between a named and an unnamed table, and an unnamed one reads
        // "Masa".
        QTest::newRow("altı çağrı") << 6 << "garson"
                                    << ""
                                    << "6 açık çağrı: Bahçe 3, Masa, Bahçe 3, Masa";
    }
    void cagriBandi() {
        QFETCH(int, adet);
        QFETCH(QString, tur);
        QFETCH(QString, odeme);
        QFETCH(QString, metin);
        QList<KafeQrCagri> l;
        for (int i = 0; i < adet; ++i)
            l << KafeQrCagri{.id = i,
                             .tur = tur,
                             .odemeEtiketi = odeme,
                             .durum = QStringLiteral("acik"),
                             .masaAdi = i % 2 ? QString() : QStringLiteral("Bahçe 3")};
        QCOMPARE(kafeCagriBandiMetni(l), metin);
        kafe::CagriBandi bant(
            l, [](const KafeQrCagri &) {}, [] {});
        // The button to acknowledge a call is present for a single call only. With six calls in
        // the band it must be missing.
        QCOMPARE(bool(bant.findChild<KfDugme *>(QStringLiteral("kafe-cagri-gordum"))), adet == 1);
    }

    void qrDugmesi() {
        KafeQrDurumu d;
        // In its default state there is no button at all, so the answer is empty. Once a mode is
        // set the button exists even with nothing waiting, and its count is 0.
        QVERIFY(!kafeQrDugmeAyari(d, {}));
        d.kuyruk.mod = KafeQrMod::garsonOnayli;
        QCOMPARE(kafeQrDugmeAyari(d, {})->sayi, 0);
        d.kuyruk.siparisler = {{1, 3, QStringLiteral("pending_waiter")},
                               {2, 4, QStringLiteral("pending_waiter")},
                               {3, 5, QStringLiteral("approved")}};
        d.kuyruk.cagrilar = {
            KafeQrCagri{.id = 9, .tur = QStringLiteral("hesap"), .durum = QStringLiteral("acik")}};
        const KafeBaslikDugmesi::Ayar a = *kafeQrDugmeAyari(d, {});
        // Two orders wait for the waiter and one call is open, 2 + 1 = 3. The approved order is
        // not counted.
        QCOMPARE(a.sayi, 3);
        QVERIFY(a.birincil);
        // With the panel open the label offers to close it, although the orders and the call are
        // still there.
        d.panelAcik = true;
        QCOMPARE(kafeQrDugmeAyari(d, {})->etiket, QStringLiteral("QR paneli kapat"));
    }
};

} // namespace kafe_pos_panel_testi

#include "tests/destek/test_kaydi.h"
// Creates the application object, which must exist before the first widget is built, then runs the
// test slots. The moc file is included after it because the class with Q_OBJECT is declared in a
// source file and not in a header.
QTEST_MAIN(kafe_pos_panel_testi::TstKafePosPaneller)
#include "tst_kafe_pos_paneller.moc"

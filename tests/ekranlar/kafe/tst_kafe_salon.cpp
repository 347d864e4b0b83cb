// Halls and tables management: the next free table number, the reorder that writes only what
// moved, and the table windows' checks.
#include "app/ekranlar/kafe/kafe_hata.h"
#include "app/ekranlar/kafe/kafe_istemci.h"
#include "app/ekranlar/kafe/kafe_masa_pencereleri.h"
#include "app/ekranlar/kafe/kit/kf_alanlar.h"
#include "app/ekranlar/kafe/kit/kf_dugmeler.h"
#include "app/ekranlar/kafe/kafe_salon_ekrani.h"
#include "app/ekranlar/kafe/kafe_salon_yonetim.h"
#include "app/ekranlar/kafe/kit/kf_kartlar.h"
#include "app/kit/toast_yuvasi.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kafe_salon {

namespace {

// Both the client's base address and every scripted path are built from this one prefix, so a
// request from the client and the answer prepared for it meet on the same path.
const QString kApi = QStringLiteral("/api/mobile");

// Builds a hall with one table per name, ids counting from 1 and capacity 4 for each. Those fixed
// values are what the capacity and numbering checks below rely on. An empty list gives a hall
// without tables.
KafeSalon salon(QStringList adlar) {
    KafeSalon s;
    s.id = 1;
    s.ad = QStringLiteral("Salon");
    qint64 id = 1;
    for (const QString &ad : adlar) {
        KafeMasa m;
        m.id = id++;
        m.salonId = 1;
        m.ad = ad;
        m.kapasite = 4;
        s.masalar << m;
    }
    return s;
}

// One hall as the server would send it, with an empty description and no tables. `sira` is the
// stored place number that the reorder tests compare against.
Json salonJson(qint64 id, const char *ad, qint64 sira) {
    return Json{{"id", id}, {"ad", ad}, {"aciklama", ""}, {"sira", sira}, {"masalar", Json::array()}};
}

// The member order matters: members are built top to bottom, `auth` needs the running server's
// address and `istemci` needs the client inside `auth`. Destruction runs the other way, so the
// client goes before the server it talks to.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    KafeIstemci istemci{*auth.client};

    QString yol(const QString &alt) const { return kApi + QStringLiteral("/kafe/") + alt; }
    // Halls A, B, C with the stored numbers given.
    void salonlar(qint64 a, qint64 b, qint64 c) {
        sunucu.zarfYanitla("GET", yol(QStringLiteral("salonlar")), 200, true, {},
                           Json{{"salonlar", Json::array({salonJson(1, "A", a), salonJson(2, "B", b),
                                                          salonJson(3, "C", c)})}});
    }
    // The halls written, as "name=number", in order.
    QStringList yazilanlar() const {
        // Keeps only the POST requests, in the order they arrived. A body without `sira` shows up
        // as -1, so a write that left the number out cannot pass for one that sent 0.
        QStringList l;
        for (const AlinanIstek &i : sunucu.istekler())
            if (i.yontem == "POST")
                l << QString::fromStdString(i.json().value("ad", std::string())) + QLatin1Char('=') +
                         QString::number(i.json().value("sira", qint64(-1)));
        return l;
    }
};

// The reorder's refusal text, and whether a write still showed as running when it came.
QCoro::Task<QString> siralaHatasi(KafeSalonYonetim *y, QList<KafeSalon> sira, bool *islemde) {
    // The flag is read inside the catch, at the moment the refusal arrives, because a later look
    // could not tell whether the cleanup came before or after it. When nothing is refused the flag
    // stays untouched and the text is empty, so callers start the flag at true to make a missing
    // refusal fail.
    try {
        co_await y->salonSirala(std::move(sira));
    } catch (const KafeHata &h) {
        *islemde = y->durum().islemde;
        co_return h.mesaj();
    }
    co_return QString();
}

QCoro::Task<QString> masaSilHatasi(KafeSalonYonetim *y, qint64 masaId, bool *islemde) {
    // Same pattern as for the reorder: the busy flag is sampled as the refusal lands, not after
    // the task has ended.
    try {
        co_await y->masaSil(masaId);
    } catch (const KafeHata &h) {
        *islemde = y->durum().islemde;
        co_return h.mesaj();
    }
    co_return QString();
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in `_data` is not a test
// itself; it fills the table for its namesake, which then runs once per row.
class TstKafeSalon : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sonrakiNo_data() {
        QTest::addColumn<QStringList>("masalar");
        QTest::addColumn<QString>("onek");
        QTest::addColumn<qint64>("beklenen");
        const QString masa = QStringLiteral("Masa");
        // The highest matching number plus one: 3 and 7 match, so 8. The letter case and the space
        // before the number do not matter, and "Bar" is passed over.
        QTest::newRow("Masa 3, masa7 ve Bar") << QStringList{"Masa 3", "masa7", "Bar"} << masa << qint64(8);
        QTest::newRow("masa yok") << QStringList{} << masa << qint64(1);
        // With no table matching the prefix, the number is the table count plus one: two tables
        // give 3.
        QTest::newRow("A ve B") << QStringList{"A", "B"} << masa << qint64(3);
        // A highest number of 0 is treated like no match, so the count decides: one table gives 2,
        // not 0 + 1.
        QTest::newRow("Masa 0") << QStringList{"Masa 0"} << masa << qint64(2);
        // The number must end the name. If "12a" were read as 12 the result would be 13; only
        // "Masa 4" counts, giving 5.
        QTest::newRow("Masa 12a eşleşmez") << QStringList{"Masa 12a", "Masa 4"} << masa << qint64(5);
        // The brackets in the prefix are matched as plain characters. Read as a pattern group,
        // they would let "Bar  iç 9" in and give 10.
        QTest::newRow("parantezli önek")
            << QStringList{"Bar (iç) 2", "Bar  iç 9"} << QStringLiteral("Bar (iç)") << qint64(3);
        QTest::newRow("teras, Teras 9")
            << QStringList{"Masa 2", "Teras 9"} << QStringLiteral("teras") << qint64(10);
        QTest::newRow("Masa, Teras 9") << QStringList{"Masa 2", "Teras 9"} << masa << qint64(3);
    }
    void sonrakiNo() {
        QFETCH(QStringList, masalar);
        QFETCH(QString, onek);
        QFETCH(qint64, beklenen);
        QCOMPARE(KafeSalonYonetim::sonrakiNo(salon(masalar), onek), beklenen);
    }

    void kapasite() {
        KafeSalon s = salon({"Masa 1", "Masa 2"});
        // A table with capacity 0 adds nothing to the hall's total, and no default is put in its
        // place: 4 + 0 = 4.
        s.masalar[1].kapasite = 0;
        QCOMPARE(KafeSalonYonetim::kapasite(s), qint64(4));
    }

    // Stored 1, 2, 3: every hall off by one from its 0-based place is written, one after another.
    void sirala_data() {
        QTest::addColumn<QList<int>>("sira"); // the new order as indexes of A, B, C
        QTest::addColumn<QStringList>("yazilan");
        // The new order is C, A, B. C holds 3 and belongs at 0, so it is written; A holds 1 and B
        // holds 2, which are already their new places, so neither is sent.
        QTest::newRow("C en üste") << QList<int>{2, 0, 1} << QStringList{"C=0"};
        // The new order is B, A, C. B goes from 2 to 0 and A already holds 1. C did not move, yet
        // its stored 3 differs from place 2, so it is written as well.
        QTest::newRow("A, B'nin altına") << QList<int>{1, 0, 2} << QStringList{"B=0", "C=2"};
    }
    void sirala() {
        QFETCH(QList<int>, sira);
        QFETCH(QStringList, yazilan);
        Ortam o;
        o.salonlar(1, 2, 3);
        // The wildcard answers a write to any hall with the same body, so the checks rest on what
        // was sent and not on what came back.
        o.sunucu.zarfYanitla("POST", o.yol(QStringLiteral("salon/*")), 200, true, {},
                             Json{{"salon", salonJson(1, "A", 0)}});
        KafeSalonYonetim y(o.istemci, std::chrono::milliseconds(0));
        // The first list has to be in before `at(i)` below can pick halls out of it.
        QVERIFY(QTest::qWaitFor([&] { return !y.durum().yukleniyor; }, 5000));
        QList<KafeSalon> yeni;
        for (int i : sira)
            yeni << y.durum().salonlar.at(i);
        // Clears the requests recorded by the first load, so that the writes and the single GET
        // counted below belong to the reorder alone.
        o.sunucu.temizle();
        QList<qint64> gorulen; // the order shown while the first write runs
        connect(&y, &KafeSalonYonetim::degisti, &y, [&] {
            // Only the first change seen while a write is running is captured. That shows the new
            // order is on display before the server has confirmed it.
            if (gorulen.isEmpty() && y.durum().islemde)
                for (const KafeSalon &s : y.durum().salonlar)
                    gorulen << s.id;
        });
        QVERIFY(sinirliBekle(y.salonSirala(yeni), 5000));
        QCOMPARE(o.yazilanlar(), yazilan);
        // The size is compared first because a failed comparison leaves the test, which keeps
        // `first()` from being called on an empty list.
        QCOMPARE(gorulen.size(), 3);
        QCOMPARE(gorulen.first(), yeni.first().id);
        QVERIFY(!y.durum().islemde);
        // The list is read once after the whole run, not once per write: the row with two writes
        // expects one GET too.
        QCOMPARE(o.sunucu.istekSayisi("GET", o.yol(QStringLiteral("salonlar"))), 1);
    }

    // A refused save stops the loop: earlier halls keep their numbers, the list is read again and
    // the refusal reaches the caller after that.
    void siralaYarida() {
        Ortam o;
        o.salonlar(0, 1, 2);
        o.sunucu.zarfYanitla("POST", o.yol(QStringLiteral("salon/3")), 200, true, {},
                             Json{{"salon", salonJson(3, "C", 0)}});
        o.sunucu.zarfYanitla("POST", o.yol(QStringLiteral("salon/1")), 422, false,
                             QStringLiteral("Salon kilitli."));
        KafeSalonYonetim y(o.istemci, std::chrono::milliseconds(0));
        QVERIFY(QTest::qWaitFor([&] { return !y.durum().yukleniyor; }, 5000));
        const QList<KafeSalon> s = y.durum().salonlar;
        o.sunucu.temizle();
        bool islemdeyken = true;
        // The order asked for is C, A, B over stored 2, 0, 1. C=0 is accepted, A=1 is refused, and
        // B=2 is never sent. The scripted list still has A first, so the reload replaces the order
        // shown during the attempt.
        const std::optional<QString> hata =
            sinirliBekle(siralaHatasi(&y, {s.at(2), s.at(0), s.at(1)}, &islemdeyken), 5000);
        QCOMPARE(hata, std::optional(QStringLiteral("Salon kilitli.")));
        QVERIFY(!islemdeyken);
        QCOMPARE(o.yazilanlar(), (QStringList{"C=0", "A=1"}));
        QCOMPARE(o.sunucu.istekSayisi("GET", o.yol(QStringLiteral("salonlar"))), 1);
        // The reload shows the order the server holds.
        QCOMPARE(y.durum().salonlar.first().ad, QStringLiteral("A"));
    }

    // A new hall goes last with its 0-based place and becomes the shown one; a rename sends the
    // description again and no number.
    void salonKaydet() {
        Ortam o;
        o.salonlar(0, 1, 2);
        o.sunucu.zarfYanitla("POST", o.yol(QStringLiteral("salon")), 200, true, {},
                             Json{{"salon", salonJson(9, "D", 3)}});
        o.sunucu.zarfYanitla("POST", o.yol(QStringLiteral("salon/2")), 200, true, {},
                             Json{{"salon", salonJson(2, "B", 1)}});
        KafeSalonYonetim y(o.istemci, std::chrono::milliseconds(0));
        QVERIFY(QTest::qWaitFor([&] { return !y.durum().yukleniyor; }, 5000));
        QVERIFY(sinirliBekle(y.salonKaydet(std::nullopt, QStringLiteral("D")), 5000));
        // Three halls occupy places 0 to 2, so the new one gets 3. A body without the number would
        // read as -1 and fail.
        QCOMPARE(o.sunucu.istekler("POST", o.yol(QStringLiteral("salon"))).first().json().value("sira", -1),
                 3);
        QCOMPARE(y.durum().seciliSalonId, qint64(1)); // D is not in the list read back: the first
        QVERIFY(sinirliBekle(y.salonKaydet(qint64(2), QStringLiteral("Bahçe")), 5000));
        const Json govde = o.sunucu.istekler("POST", o.yol(QStringLiteral("salon/2"))).first().json();
        QVERIFY(!govde.contains("sira"));
        // The "?" fallback tells a missing description from an empty one: only a body that really
        // carries an empty `aciklama` passes.
        QCOMPARE(govde.value("aciklama", std::string("?")), std::string());
    }

    // Every write goes the same guarded way: a new hall read back becomes the shown one; the bulk
    // add shows its count while it runs and gives the tables the server made; a refused delete
    // reaches the caller only after the list was read again, nothing left busy.
    void korunanYazmalar() {
        Ortam o;
        o.salonlar(0, 1, 2);
        KafeSalonYonetim y(o.istemci, std::chrono::milliseconds(0));
        QVERIFY(QTest::qWaitFor([&] { return !y.durum().yukleniyor; }, 5000));
        const QString liste = o.yol(QStringLiteral("salonlar"));
        // Scripted after the first load has finished, so D appears only in the lists read after
        // the write. This is what lets the new hall be selected here, unlike in the test above.
        o.sunucu.zarfYanitla("GET", liste, 200, true, {},
                             Json{{"salonlar", Json::array({salonJson(1, "A", 0), salonJson(2, "B", 1),
                                                            salonJson(3, "C", 2), salonJson(9, "D", 3)})}});
        o.sunucu.zarfYanitla("POST", o.yol(QStringLiteral("salon")), 200, true, {},
                             Json{{"salon", salonJson(9, "D", 3)}});
        QVERIFY(sinirliBekle(y.salonKaydet(std::nullopt, QStringLiteral("D")), 5000));
        QCOMPARE(y.durum().seciliSalonId, qint64(9));

        o.sunucu.zarfYanitla("POST", o.yol(QStringLiteral("masa/toplu")), 200, true, {},
                             Json{{"masalar", Json::array({Json{{"id", 31}, {"ad", "Masa 1"}},
                                                           Json{{"id", 32}, {"ad", "Masa 2"}}})}});
        QStringList gorulen;
        connect(&y, &KafeSalonYonetim::degisti, &y, [&] {
            // Repeats of the same progress text are folded together, leaving its distinct stages.
            // The `isEmpty()` test comes first because `last()` must not be called on an empty
            // list.
            if (gorulen.isEmpty() || gorulen.last() != y.durum().ilerleme)
                gorulen << y.durum().ilerleme;
        });
        // Five tables are asked for but the scripted reply holds two, so the result 2 comes from
        // the reply and not from the request. The progress text, in contrast, shows the requested
        // 5.
        QCOMPARE(sinirliBekle(y.topluEkle(9, 5, QStringLiteral("Masa"), 1, 4), 5000), std::optional<int>(2));
        QCOMPARE(gorulen, (QStringList{QString(), QStringLiteral("5 masa"), QString()}));

        o.sunucu.zarfYanitla("POST", o.yol(QStringLiteral("masa/31/sil")), 422, false,
                             QStringLiteral("Masada açık adisyon var."));
        // The count is taken just before the delete, since the earlier writes have read the list
        // too. Exactly one more read must follow the refusal.
        const int okumalar = o.sunucu.istekSayisi("GET", liste);
        bool islemdeyken = true;
        QCOMPARE(sinirliBekle(masaSilHatasi(&y, 31, &islemdeyken), 5000),
                 std::optional(QStringLiteral("Masada açık adisyon var.")));
        QVERIFY(!islemdeyken);
        QCOMPARE(o.sunucu.istekSayisi("GET", liste), okumalar + 1);
    }

    // The table window's checks: the name first, then the capacity, both ends inclusive.
    void masaPenceresi_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("kapasite");
        QTest::addColumn<QString>("hata"); // empty: saved
        // Both fields are wrong on purpose: the name's message must win. A name made only of
        // spaces counts as empty.
        QTest::newRow("boş ad, bozuk kapasite") << "  "
                                                << "0"
                                                << "Masa adı zorunlu.";
        QTest::newRow("kapasite 0") << "Masa 1"
                                    << "0"
                                    << "Kapasite 1-200 kişi olmalı.";
        QTest::newRow("kapasite 201") << "Masa 1"
                                      << "201"
                                      << "Kapasite 1-200 kişi olmalı.";
        QTest::newRow("kapasite abc") << "Masa 1"
                                      << "abc"
                                      << "Kapasite 1-200 kişi olmalı.";
        // The upper limit itself is accepted, and the spaces around the name are trimmed before
        // saving.
        QTest::newRow("kapasite 200") << " Masa 1 "
                                      << "200"
                                      << "";
    }
    void masaPenceresi() {
        QFETCH(QString, ad);
        QFETCH(QString, kapasite);
        QFETCH(QString, hata);
        // Without an existing table the window suggests a name from the number given, 6, and a
        // capacity of 4.
        kafe::MasaPenceresi p(std::nullopt, 6);
        QCOMPARE(p.adAlani()->metin(), QStringLiteral("Masa 6"));
        QCOMPARE(p.kapasiteAlani()->metin(), QStringLiteral("4"));
        // Enter saves from the name and the capacity, never from the code.
        QVERIFY(p.adAlani()->gonderVar());
        QVERIFY(p.kapasiteAlani()->gonderVar());
        QVERIFY(!p.kodAlani()->gonderVar());
        p.adAlani()->metinAyarla(ad);
        p.kapasiteAlani()->metinAyarla(kapasite);
        const std::optional<KafeMasaGirdisi> g = p.kaydet();
        QCOMPARE(p.hata(), hata);
        // A result and an error text exclude each other: input comes back exactly when the error
        // is empty.
        QCOMPARE(g.has_value(), hata.isEmpty());
        if (g)
            QCOMPARE(*g, (KafeMasaGirdisi{QStringLiteral("Masa 1"), QString(), 200}));
    }

    void masaPenceresiDuzenle() {
        KafeMasa m;
        m.id = 3;
        m.ad = QStringLiteral("Bahçe 2");
        m.kod = QStringLiteral("B2");
        // With an existing table its own name is kept and the suggested number 9 has no effect on
        // it.
        kafe::MasaPenceresi p(m, 9);
        QCOMPARE(p.adAlani()->metin(), QStringLiteral("Bahçe 2"));
        QCOMPARE(p.kapasiteAlani()->metin(), QStringLiteral("4")); // capacity 0 opens as 4
    }

    // The bulk window's preview and save.
    void topluPencere_data() {
        QTest::addColumn<QString>("adet");
        QTest::addColumn<QString>("baslangic");
        QTest::addColumn<QString>("kapasite");
        QTest::addColumn<QString>("ozet");
        QTest::addColumn<QStringList>("rozetler"); // first and last
        QTest::addColumn<QString>("hata");
        // 12 tables of 4 make 48 people. Eight names are shown and the remaining four are summed
        // up in one last badge, nine badges in total.
        QTest::newRow("12 masa") << "12"
                                 << "1"
                                 << "4"
                                 << "Eklenecek 12 masa · toplam 48 kişi"
                                 << QStringList{"Masa 1", "… 4 masa daha"} << "";
        // Eight is the most that fits without the summing badge, so the last badge is a real table
        // name.
        QTest::newRow("8 masa, ek rozet yok")
            << "8"
            << "1"
            << "4"
            << "Eklenecek 8 masa · toplam 32 kişi" << QStringList{"Masa 1", "Masa 8"} << "";
        // A start of 0 is raised to 1, in the preview as well as in the saved value.
        QTest::newRow("başlangıç 0") << "2"
                                     << "0"
                                     << "4"
                                     << "Eklenecek 2 masa · toplam 8 kişi" << QStringList{"Masa 1", "Masa 2"}
                                     << "";
        // The preview counts an empty capacity as 0, so the total is 0 people, while saving puts
        // in the default of 4.
        QTest::newRow("boş kapasite")
            << "3"
            << "1"
            << ""
            << "Eklenecek 3 masa · toplam 0 kişi" << QStringList{"Masa 1", "Masa 3"} << "";
        // One above the limit of 50: the summary turns into a short warning, no badges are drawn,
        // and the save gives its own, longer message.
        QTest::newRow("51 masa") << "51"
                                 << "1"
                                 << "4"
                                 << "Adet 1–50 olmalı" << QStringList{}
                                 << "Tek seferde 1–50 masa eklenebilir.";
        // The preview does not check the capacity and simply multiplies, 5 × 201 = 1005. The limit
        // of 200 is applied on saving.
        QTest::newRow("kapasite 201") << "5"
                                      << "1"
                                      << "201"
                                      << "Eklenecek 5 masa · toplam 1005 kişi"
                                      << QStringList{"Masa 1", "Masa 5"} << "Kapasite 1-200 kişi olmalı.";
    }
    void topluPencere() {
        QFETCH(QString, adet);
        QFETCH(QString, baslangic);
        QFETCH(QString, kapasite);
        QFETCH(QString, ozet);
        QFETCH(QStringList, rozetler);
        QFETCH(QString, hata);
        KafeTopluMasaPenceresi p(1, QStringLiteral("Salon"), {});
        p.adetAlani()->metinAyarla(adet);
        p.baslangicAlani()->metinAyarla(baslangic);
        p.kapasiteAlani()->metinAyarla(kapasite);
        QCOMPARE(p.ozet(), ozet);
        const QStringList r = p.rozetler();
        // Only the two ends are compared, which keeps the rows short. The length check below
        // covers the middle by holding the list to eight names and one summing badge.
        const QStringList uclar = r.isEmpty() ? QStringList() : QStringList({r.first(), r.last()});
        QCOMPARE(uclar, rozetler);
        QVERIFY(r.size() <= 9);
        const auto g = p.kaydet();
        QCOMPARE(p.hata(), hata);
        if (g) {
            // Holds for the row that typed 0 too, since the start is raised before it is handed
            // out.
            QCOMPARE(g->baslangic, 1);
            QCOMPARE(g->kapasite, kapasite.isEmpty() ? 4 : kapasite.toInt());
        }
    }

    // The hall's own name is offered as a prefix up to 14 letters, and its pill moves the start.
    void topluOnek() {
        const KafeSalon bahce = [] {
            KafeSalon s = salon({"Bahçe 1", "Bahçe 4", "Masa 9"});
            s.ad = QStringLiteral("Bahçe");
            return s;
        }();
        // The start opens at 10, one past "Masa 9". The callback recounts for whichever prefix is
        // chosen: for "Bahçe" the highest is 4, so clicking that pill moves the start to 5. It
        // holds its own copy of the hall.
        KafeTopluMasaPenceresi p(KafeSalonYonetim::sonrakiNo(bahce), bahce.ad,
                                 [bahce](QString onek) { return KafeSalonYonetim::sonrakiNo(bahce, onek); });
        QCOMPARE(p.onekHaplari().size(), 2);
        QCOMPARE(p.baslangicAlani()->metin(), QStringLiteral("10"));
        p.onekHaplari().at(1)->click();
        QCOMPARE(p.onekAlani()->metin(), QStringLiteral("Bahçe"));
        QCOMPARE(p.baslangicAlani()->metin(), QStringLiteral("5"));
        // This name has 15 characters with its spaces, one over the limit, so only the standard
        // prefix is offered.
        KafeTopluMasaPenceresi uzun(1, QStringLiteral("Arka Bahçe Kısm"), {});
        QCOMPARE(uzun.onekHaplari().size(), 1);
    }

    // A delete asks first, naming the table; a refused write is told in a toast with the
    // server's words, and nothing else changes.
    void ekranSilmeReddi() {
        DemoOturumu o;
        QVERIFY(o.kur(1));
        KafeSalonEkrani e(*o.oturum);
        e.resize(1400, 860);
        e.show();
        KafeSalonYonetim &y = kafeSalonYonetimProvider(*o.oturum);
        QVERIFY(
            QTest::qWaitFor([&] { return !y.durum().yukleniyor && y.durum().salonlar.size() == 3; }, 8000));
        // The flag is shared with the coroutine, so the coroutine can still write to it if a
        // failed check ends the test early.
        auto bitti = std::make_shared<bool>(false);
        // The delete is started without waiting, because it pauses at the confirmation that this
        // test has to click. The lambda captures nothing: it is a temporary, and captures would be
        // gone once the coroutine resumed, while parameters are kept in the coroutine's own frame.
        [](KafeSalonEkrani *ekran, std::shared_ptr<bool> b) -> QCoro::Task<> {
            co_await ekran->masaSil(987654);
            *b = true;
        }(&e, bitti);
        QWidget *tamam = nullptr;
        // The confirmation button appears some time after the call, so the lookup is repeated
        // until it is found.
        QTRY_VERIFY((tamam = e.findChild<QWidget *>(QStringLiteral("kf-onay-tamam"))));
        QTest::mouseClick(tamam, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(*bitti, 8000);
        // Checked before `last()`, which needs a non-empty list. The toast list is one shared
        // instance, so only its newest entry is taken as the answer to this delete.
        QVERIFY(!ToastYuvasi::ornek().liste().isEmpty());
        const ToastYuvasi::Toast son = ToastYuvasi::ornek().liste().last();
        QCOMPARE(son.mesaj, QStringLiteral("Silinemedi"));
        QVERIFY2(son.alt.contains(QStringLiteral("bulunamadı")), qPrintable(son.alt));
        QVERIFY(son.hata);
        QVERIFY(!y.durum().islemde);
        QCOMPARE(y.durum().salonlar.size(), 3);
    }

    // On the stand-in as the owner: a hall moved to another row's place is saved in that order,
    // and the list read back shows it. A waiter sees only the no-right card.
    void ekranSuruklemesi() {
        DemoOturumu o;
        QVERIFY(o.kur(1));
        KafeSalonEkrani e(*o.oturum);
        e.resize(1400, 860);
        e.show();
        KafeSalonYonetim &y = kafeSalonYonetimProvider(*o.oturum);
        QVERIFY(
            QTest::qWaitFor([&] { return !y.durum().yukleniyor && y.durum().salonlar.size() == 3; }, 8000));
        QVERIFY(e.findChild<QWidget *>(QStringLiteral("kafe-yonetim-salon-3"))->acceptDrops());
        // The drop and the row menu both end here: Salon to Teras's place.
        QVERIFY(sinirliBekle(e.sirala(1, 2), 8000));
        // Waits for the writes to settle and for Bahçe, id 2, to lead the list, so that the names
        // below are read from the finished state.
        QVERIFY(
            QTest::qWaitFor([&] { return !y.durum().islemde && y.durum().salonlar.first().id == 2; }, 8000));
        QStringList adlar;
        for (const KafeSalon &s : y.durum().salonlar)
            adlar << s.ad;
        QCOMPARE(adlar, (QStringList{"Bahçe", "Teras", "Salon"}));

        DemoOturumu garson;
        QVERIFY(garson.kur(21));
        KafeSalonEkrani g(*garson.oturum);
        QVERIFY(g.findChild<KfDurumKarti *>());
        // `findChild` finds hidden widgets as well, so this shows that the add button was never
        // created for the waiter, not merely hidden.
        QVERIFY(!g.findChild<QWidget *>(QStringLiteral("kafe-salon-ekle")));
    }
};

} // namespace tst_kafe_salon

#include "tests/destek/test_kaydi.h"
// The name is qualified because this line stands outside the namespace. The moc include that
// follows is needed since the `Q_OBJECT` class is declared in a source file and not in a header.
QTEST_MAIN(tst_kafe_salon::TstKafeSalon)
#include "tst_kafe_salon.moc"

// The planner's, the plan window's and the bulk window's rules as tables on a fixed today: a plan
// read from the server, the month row's buttons, the plan form's checks in order and its body,
// the bulk rules' bounds, the save's blocking reasons in order, the preview's marks against the
// stored plans and today, the signature dropping the preview, and the planner's sort order,
// overdue test, first month, chips and routes.
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/ekranlar/dijital/plan/dijital_plan_penceresi.h"
#include "app/ekranlar/dijital/plan/dj_plan_ay_secici.h"
#include "app/ekranlar/dijital/plan/dj_plan_formu.h"
#include "app/ekranlar/dijital/plan/dj_plan_kontrolleri.h"
#include "app/ekranlar/dijital/plan/dj_planlayici_verisi.h"
#include "app/ekranlar/dijital/plan/dj_toplu_plan_durumu.h"
#include "app/kit/dpx_dugme.h"

#include <QtTest>

#include <nlohmann/json.hpp>

using namespace tarvix;

// Checks the planner's logic without a server. A slot ending in _data fills a table, and the slot
// of the same name runs once per row and reads the columns with QFETCH. Today is handed in as
// kBugun rather than read from the clock, so the results do not change with the date. Stored plans
// come from plan(), preview rows from satir(), and onizlemeli() wraps rows in a bulk state whose
// preview is current. Declaring the list of plans as a metatype lets siralama carry it in a
// column.
Q_DECLARE_METATYPE(QList<tarvix::DjPlan>)

namespace tst_dijital_planlayici {

namespace {

// A day in mid-month, so that 13 May is past while its month is still the current one.
const QDate kBugun(2026, 5, 14);

// Sets the id, day, hour and status alone. Client, platform, type and title keep the defaults of
// DjPlan, and a case that depends on them sets them afterwards.
DjPlan plan(qint64 id, const char *tarih, const char *saat = "", const char *durum = "planlandi") {
    DjPlan p;
    p.id = id;
    p.planlananTarih = QString::fromUtf8(tarih);
    p.planlananSaat = QString::fromUtf8(saat);
    p.durum = QString::fromUtf8(durum);
    return p;
}

// The struct takes type, day, hour, while the parameters begin with the day. All three are
// strings, so a swapped pair would compile without a word.
DjTopluPlanSatiri satir(const char *tarih, const char *tur = "post", const char *saat = "10:00") {
    return {QString::fromUtf8(tur), QString::fromUtf8(tarih), QString::fromUtf8(saat)};
}

// A May 2026 state for client 7 and platform 2 with the starting rules. The rows are stored
// together with the signature of that same state, so guncel() holds until the month or a rule
// changes. The stored plans in isaretler are matched against these two ids.
DjTopluPlanDurumu onizlemeli(QList<DjTopluPlanSatiri> satirlar) {
    DjTopluPlanDurumu d = DjTopluPlanDurumu::yeni(QStringLiteral("2026-05"), 7, 2, kBugun);
    d.onizlemeKoy(std::move(satirlar), d.imza());
    return d;
}

} // namespace

class TstDijitalPlanlayici : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void planOkuma_data() {
        QTest::addColumn<QString>("saat");
        QTest::addColumn<QString>("renk");
        QTest::addColumn<QString>("beklenenSaat");
        QTest::addColumn<uint>("beklenenRenk");
        // A null QString makes planOkuma leave the hour out of the JSON altogether, which must
        // read as an empty hour. The short colour doubles its digits: #f00 becomes FF0000, with
        // full alpha in front.
        QTest::newRow("no hour, 3 digits") << QString() << "#f00"
                                           << "" << 0xFFFF0000u;
        QTest::newRow("seconds cut, 6 digits") << "09:30:00"
                                               << "#0A66C2"
                                               << "09:30" << 0xFF0A66C2u;
        // Eight digits are read as alpha, red, green, blue: 80 is the alpha and 112233 the colour.
        QTest::newRow("alpha first") << "18:00"
                                     << "#80112233"
                                     << "18:00" << 0x80112233u;
        // A word that is no colour gives the fallback blue. The hour "7:05" stays unpadded when
        // read; padding happens in the form's body, see formGovdesi.
        QTest::newRow("unreadable colour is blue") << "7:05"
                                                   << "mavi"
                                                   << "7:05" << 0xFF2563EBu;
    }
    void planOkuma() {
        QFETCH(QString, saat);
        QFETCH(QString, renk);
        QFETCH(QString, beklenenSaat);
        QFETCH(uint, beklenenRenk);
        // Numbers arrive in loose forms: the id as the string "12", the client as 3.9, which is
        // cut to 3 and not rounded to 4. The responsible and the title are left out and must come
        // back as 0 and empty.
        Json j{{"id", "12"}, {"platform_renk", renk.toStdString()}, {"cari_id", 3.9}};
        // isNull and not isEmpty: the null in the first row means "no key", which is a different
        // input from an empty hour.
        if (!saat.isNull())
            j["planlanan_saat"] = saat.toStdString();
        const DjPlan p = DjPlan::json(j);
        QCOMPARE(p.id, 12);
        QCOMPARE(p.cariId, 3);
        QCOMPARE(p.sorumluPersonelId, 0);
        QCOMPARE(p.baslik, QString());
        QCOMPARE(p.saat(), beklenenSaat);
        QCOMPARE(p.platformRengi().rgba(), QRgb(beklenenRenk));
    }

    void aySecici() {
        QString secilen;
        // The clicked month comes back through the callback as a "yyyy-MM" key, which the case
        // collects in secilen.
        DjPlanAySecici buAy({.ay = QStringLiteral("2026-05"),
                             .degisti = [&secilen](const QString &a) { secilen = a; },
                             .bugun = kBugun});
        QCOMPARE(buAy.baslik(), QStringLiteral("Mayıs 2026"));
        // The button for the current month has nothing to do while that month is shown, so it is
        // disabled; it comes back once December is set.
        QVERIFY(!buAy.buAy()->isEnabled());
        buAy.onceki()->click();
        QCOMPARE(secilen, QStringLiteral("2026-04"));
        // December is set so that the next step has to cross the year: 2026-12 goes to 2027-01.
        buAy.ayAyarla(QStringLiteral("2026-12"));
        buAy.sonraki()->click();
        QCOMPARE(secilen, QStringLiteral("2027-01"));
        QVERIFY(buAy.buAy()->isEnabled());
        buAy.buAy()->click();
        QCOMPARE(secilen, QStringLiteral("2026-05"));
        // Without a callback the three buttons are disabled. March is chosen so that the month
        // itself cannot be why buAy() is off.
        DjPlanAySecici kapali({.ay = QStringLiteral("2026-03"), .bugun = kBugun});
        QVERIFY(!kapali.onceki()->isEnabled() && !kapali.sonraki()->isEnabled() &&
                !kapali.buAy()->isEnabled());
    }

    // The checks in the window's order: the first failing one is the one shown.
    void formDenetimi_data() {
        QTest::addColumn<qint64>("cari");
        QTest::addColumn<qint64>("platform");
        QTest::addColumn<QString>("tur");
        QTest::addColumn<bool>("tarihVar");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("hashtag");
        QTest::addColumn<QString>("red");
        // 259 characters as typed and 255 once the two blanks on either side are trimmed, so the
        // row passes only if the length is measured after trimming.
        const QString uzun255 = QStringLiteral("  ") + QString(255, QLatin1Char('a')) + QStringLiteral("  ");
        // With everything missing, the client is the one named. The next rows fill in one field
        // after another, and the refusal moves on to the next gap: platform, type, day.
        QTest::newRow("nothing chosen: client first") << qint64(0) << qint64(0) << "" << false << ""
                                                      << ""
                                                      << "Müşteri seçilmedi";
        QTest::newRow("no platform") << qint64(1) << qint64(0) << "" << false << ""
                                     << ""
                                     << "Platform seçilmedi";
        QTest::newRow("no type") << qint64(1) << qint64(2) << "" << false << ""
                                 << ""
                                 << "Tür seçilmedi";
        QTest::newRow("no day") << qint64(1) << qint64(2) << "post" << false << ""
                                << ""
                                << "Tarih seçilmedi";
        QTest::newRow("255 after trimming saves") << qint64(1) << qint64(2) << "post" << true << uzun255 << ""
                                                  << "";
        QTest::newRow("256 is too long")
            << qint64(1) << qint64(2) << "post" << true << QString(256, QLatin1Char('a')) << ""
            << "Başlık çok uzun";
        // 254 letters and one emoji are 255 signs to a reader but 256 to QString, which counts
        // UTF-16 units and stores the emoji as two of them.
        QTest::newRow("an emoji counts two") << qint64(1) << qint64(2) << "post" << true
                                             << QString(254, QLatin1Char('a')) + QString::fromUtf8("😀") << ""
                                             << "Başlık çok uzun";
        // The title is empty in this row, yet the check gets as far as the hashtags: a plan may be
        // saved without a title.
        QTest::newRow("hashtag 501") << qint64(1) << qint64(2) << "post" << true << ""
                                     << QString(501, QLatin1Char('h')) << "Hashtag alanı çok uzun";
    }
    void formDenetimi() {
        QFETCH(qint64, cari);
        QFETCH(qint64, platform);
        QFETCH(QString, tur);
        QFETCH(bool, tarihVar);
        QFETCH(QString, baslik);
        QFETCH(QString, hashtag);
        QFETCH(QString, red);
        // An empty opening day makes the new form start on today, so the rows without a day have
        // to clear it by hand below.
        DjPlanFormu f = DjPlanFormu::yeni(QString(), cari, kBugun);
        f.platformId = platform;
        f.tur = tur;
        if (!tarihVar)
            f.tarih.reset();
        f.baslik = baslik;
        f.hashtag = hashtag;
        const std::optional<DjPlanFormu::Red> r = f.denetle();
        // An accepted form gives no refusal, which is compared as an empty string; the rows
        // expecting "" mean "may be saved".
        QCOMPARE(r ? r->baslik : QString(), red);
        // The message carries the measured length. Both rows with this heading come to 256, the
        // one with the emoji included.
        if (red == u"Başlık çok uzun")
            QCOMPARE(r->metin, QStringLiteral("En fazla 255 karakter (şu an 256)."));
    }

    // The body in the server's key order: an empty hour as "", no responsible as null, an id only
    // for a stored plan.
    void formGovdesi_data() {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("saat");
        QTest::addColumn<qint64>("sorumlu");
        QTest::addColumn<QString>("govde");
        // The expected body is compared as dumped text, so types count as well as values: 5 is not
        // "5", an empty hour is "" and not null, and a missing responsible is null and not 0.
        Json yeni{{"cari_id", 5},          {"platform_id", 2},
                  {"icerik_turu", "post"}, {"planlanan_tarih", "2026-05-20"},
                  {"planlanan_saat", ""},  {"durum", "taslak"},
                  {"baslik", "Yaz"},       {"aciklama", "metin"},
                  {"hashtag", "x"},        {"sorumlu_personel_id", nullptr},
                  {"notlar", ""}};
        QTest::newRow("new, no hour, no staff")
            << qint64(0) << "" << qint64(0) << QString::fromStdString(yeni.dump());
        // Puts the id in first and then copies the other keys in their order, so the two expected
        // bodies differ in the id, the hour and the responsible and in nothing else.
        Json kayitli{{"id", 44}};
        for (auto it = yeni.begin(); it != yeni.end(); ++it)
            kayitli[it.key()] = it.value();
        kayitli["planlanan_saat"] = "09:05";
        kayitli["sorumlu_personel_id"] = 3;
        // The hour is typed as "9:05" and must leave as "09:05".
        QTest::newRow("stored, hour and staff")
            << qint64(44) << "9:05" << qint64(3) << QString::fromStdString(kayitli.dump());
    }
    void formGovdesi() {
        QFETCH(qint64, id);
        QFETCH(QString, saat);
        QFETCH(qint64, sorumlu);
        QFETCH(QString, govde);
        DjPlanFormu f = DjPlanFormu::yeni(QStringLiteral("2026-05-20"), 5, kBugun);
        f.id = id;
        f.platformId = 2;
        // An empty text gives no hour, which the body then writes as "".
        f.saat = djSaatOku(saat);
        f.sorumluId = sorumlu;
        // Title, text and hashtags each carry stray white space, a trailing line break among it.
        // The expected body has "Yaz", "metin" and "x", so trimming must reach all three fields.
        f.baslik = QStringLiteral("  Yaz ");
        f.metin = QStringLiteral("metin\n");
        f.hashtag = QStringLiteral(" x");
        QCOMPARE(QString::fromStdString(f.govde().dump()), govde);
    }

    void formDoldurma() {
        // A thin record: the day has a time part, and hour, status and type are empty. The form
        // must still open with usable values, here type "post", status "taslak", 2 May and no
        // hour.
        DjPlan p = plan(8, "2026-05-02 00:00:00", "", "");
        p.icerikTuru.clear();
        p.cariId = 7;
        p.cariAdi = QStringLiteral("Ada Kafe");
        p.platformId = 9;
        p.platformAdi = QStringLiteral("Pinterest");
        p.sorumluPersonelId = 12;
        const DjPlanFormu f = DjPlanFormu::kayittan(p);
        QCOMPARE(f.tur, QStringLiteral("post"));
        QCOMPARE(f.durum, QStringLiteral("taslak"));
        // The status the form remembers as stored gets the same fallback as the editable one, so
        // the two agree when the form opens.
        QCOMPARE(f.kayitliDurum, QStringLiteral("taslak"));
        QCOMPARE(f.tarih, std::optional<QDate>(QDate(2026, 5, 2)));
        QVERIFY(!f.saat);
        QCOMPARE(f.altBaslik(), QStringLiteral("Ada Kafe · Pinterest"));
        // Ids the options lack keep their stored names; an inactive chosen platform stays offered.
        DjPlanMeta m;
        // Both platforms are inactive. The plan's own, 9, is kept and marked "(pasif)", while 10
        // is not offered.
        m.platformlar = {{9, QStringLiteral("Pinterest"), {}, false}, {10, QStringLiteral("X"), {}, false}};
        const DjSayiSecenekleri platformlar = f.platformSecenekleri(m);
        QCOMPARE(platformlar.size(), 2);
        QCOMPARE(platformlar.at(1).second, QStringLiteral("Pinterest (pasif)"));
        // The meta data has no clients and no staff. The client falls back to the name stored in
        // the plan; the responsible has no stored name either, so the id makes the label:
        // "Personel #12".
        QCOMPARE(f.musteriSecenekleri(m).last().second, QStringLiteral("Ada Kafe"));
        QCOMPARE(f.personelSecenekleri(m).last().second, QStringLiteral("Personel #12"));
        // A new plan as cancelled asks; a cancelled one saved again does not.
        DjPlanFormu yeni = DjPlanFormu::yeni(QString(), 0, kBugun);
        // With no opening day the form starts on today.
        QCOMPARE(yeni.tarih, std::optional<QDate>(kBugun));
        yeni.durum = QStringLiteral("iptal");
        QVERIFY(yeni.iptalSorulur());
        DjPlan iptal = plan(9, "2026-05-02", "", "iptal");
        QVERIFY(!DjPlanFormu::kayittan(iptal).iptalSorulur());
    }

    void kuralSinirlari_data() {
        QTest::addColumn<QString>("siklik");
        QTest::addColumn<QString>("adet");
        QTest::addColumn<QString>("red");
        // The bounds are tried on both sides: 7 a week passes while 8 and 0 do not, and 31 a month
        // passes while 32 does not.
        QTest::newRow("weekly 7") << "haftalik"
                                  << "7"
                                  << "";
        QTest::newRow("weekly 8") << "haftalik"
                                  << "8"
                                  << "Story: haftada 1–7 arası olmalı.";
        QTest::newRow("weekly 0") << "haftalik"
                                  << "0"
                                  << "Story: haftada 1–7 arası olmalı.";
        // A blank count is refused with the same text as a count out of range; it does not fall
        // back to a default.
        QTest::newRow("empty") << "haftalik"
                               << " "
                               << "Story: haftada 1–7 arası olmalı.";
        QTest::newRow("monthly 31") << "aylik"
                                    << "31"
                                    << "";
        QTest::newRow("monthly 32") << "aylik"
                                    << "32"
                                    << "Story: ayda 1–31 arası olmalı.";
        // "2,5" is refused as no whole number, not cut down to 2.
        QTest::newRow("a fraction") << "aylik"
                                    << "2,5"
                                    << "Story: ayda 1–31 arası olmalı.";
    }
    void kuralSinirlari() {
        QFETCH(QString, siklik);
        QFETCH(QString, adet);
        QFETCH(QString, red);
        DjTopluPlanDurumu d = DjTopluPlanDurumu::yeni(QString(), 1, 1, kBugun);
        // The first rule is valid, so a refusal has to come from the second and shows that the
        // check goes past the first rule. The name in the message, "Story", comes from the
        // dictionary handed in.
        d.kurallar = {{QStringLiteral("post"), QStringLiteral("haftalik"), QStringLiteral("3")},
                      {QStringLiteral("story"), siklik, adet}};
        const auto r = d.onizlemeReddi(DjSozluk{{QStringLiteral("story"), QStringLiteral("Story")}});
        QCOMPARE(r ? r->second : QString(), red);
        d.kurallar.clear();
        // The refusal is a pair of heading and text; with no rules left the heading is tested,
        // above it was the text.
        QCOMPARE(d.onizlemeReddi({})->first, QStringLiteral("Kural yok"));
    }

    // The blocking reasons in their order.
    void engel_data() {
        QTest::addColumn<qint64>("cari");
        QTest::addColumn<qint64>("platform");
        QTest::addColumn<int>("satir"); // -1: no preview
        QTest::addColumn<bool>("bayat");
        QTest::addColumn<QString>("engel");
        // Client, platform and preview are all missing here, and the client is named first.
        QTest::newRow("no client before all")
            << qint64(0) << qint64(0) << -1 << false << "Önce müşteri seçin";
        QTest::newRow("no platform") << qint64(3) << qint64(0) << -1 << false << "Önce platform seçin";
        QTest::newRow("no preview") << qint64(3) << qint64(1) << -1 << false
                                    << "Önce \"Önizle\" ile tarihleri görün";
        // Five rows are there, but a rule changed after they were made. The text is the same as
        // with no preview at all, since the remedy is the same.
        QTest::newRow("stale preview")
            << qint64(3) << qint64(1) << 5 << true << "Önce \"Önizle\" ile tarihleri görün";
        // Zero rows with a matching signature is a real preview that happens to be empty, so it
        // gets a reason of its own.
        QTest::newRow("empty preview") << qint64(3) << qint64(1) << 0 << false << "Önizlemede satır yok";
        QTest::newRow("201 rows") << qint64(3) << qint64(1) << 201 << false
                                  << "Tek seferde en fazla 200 plan oluşturulabilir";
        QTest::newRow("200 rows go") << qint64(3) << qint64(1) << 200 << false << "";
    }
    void engel() {
        QFETCH(qint64, cari);
        QFETCH(qint64, platform);
        QFETCH(int, satir);
        QFETCH(bool, bayat);
        QFETCH(QString, engel);
        DjTopluPlanDurumu d = DjTopluPlanDurumu::yeni(QStringLiteral("2026-06"), cari, platform, kBugun);
        // The local int satir hides the helper of that name, so the call needs the namespace in
        // front. The list holds that many copies of one row, since the count alone matters here.
        if (satir >= 0)
            d.onizlemeKoy(QList<DjTopluPlanSatiri>(satir, tst_dijital_planlayici::satir("2026-06-03")),
                          d.imza());
        // The first rule starts at 3. Writing 4 after the preview was stored makes the signatures
        // differ, which is what "stale" means.
        if (bayat)
            d.kurallar[0].adetMetni = QStringLiteral("4");
        QCOMPARE(d.engel().value_or(QString()), engel);
        // One row over the limit: taking a single row out leaves 200 and lifts the block, without
        // a new preview.
        if (satir == 201) {
            d.satirCikar(0);
            QVERIFY(!d.engel());
        }
    }

    // Preview rows × stored plans × today → the duplicate and past marks.
    void isaretler_data() {
        QTest::addColumn<QString>("tarih");
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("saklanan"); // day|type|client|platform|status of a stored plan
        QTest::addColumn<bool>("mukerrer");
        QTest::addColumn<bool>("gecmis");
        // The previewed rows belong to client 7 and platform 2, as set in onizlemeli(); the stored
        // plans vary around these values, one thing at a time.
        QTest::newRow("same day and type") << "2026-05-16"
                                           << "post"
                                           << "2026-05-16|post|7|2|planlandi" << true << false;
        // The stored day may carry a time; only its date is compared, so 10:00:00 does not hide
        // the duplicate.
        QTest::newRow("stored with a time") << "2026-05-16"
                                            << "post"
                                            << "2026-05-16 10:00:00|post|7|2|taslak" << true << false;
        // A 0 for client or platform means "not known" and still counts as a match, unlike the 8
        // further down, which is a different client.
        QTest::newRow("stored without client or platform") << "2026-05-16"
                                                           << "post"
                                                           << "2026-05-16|post|0|0|taslak" << true << false;
        QTest::newRow("a cancelled plan marks nothing") << "2026-05-16"
                                                        << "post"
                                                        << "2026-05-16|post|7|2|iptal" << false << false;
        QTest::newRow("another type") << "2026-05-16"
                                      << "story"
                                      << "2026-05-16|post|7|2|taslak" << false << false;
        QTest::newRow("another client's") << "2026-05-16"
                                          << "post"
                                          << "2026-05-16|post|8|2|taslak" << false << false;
        QTest::newRow("yesterday is past") << "2026-05-13"
                                           << "post"
                                           << "" << false << true;
        QTest::newRow("today is not past") << "2026-05-14"
                                           << "post"
                                           << "" << false << false;
        // The text names 13 May, the day before today, but it is not in ISO form. A day that
        // cannot be read is not marked as past.
        QTest::newRow("an unreadable day is not past") << "13.05.2026"
                                                       << "post"
                                                       << "" << false << false;
    }
    void isaretler() {
        QFETCH(QString, tarih);
        QFETCH(QString, tur);
        QFETCH(QString, saklanan);
        QFETCH(bool, mukerrer);
        QFETCH(bool, gecmis);
        const DjTopluPlanSatiri s{tur, tarih, QStringLiteral("10:00")};
        // The state is built around the one row under test, so the two counters below can only be
        // 1 or 0 and must agree with the single checks.
        DjTopluPlanDurumu d = onizlemeli({s});
        QList<DjPlan> planlar;
        if (!saklanan.isEmpty()) {
            // Unpacks the five fields in the order given at the column: day, type, client,
            // platform, status. An empty text means that no plan is stored.
            const QStringList p = saklanan.split(QLatin1Char('|'));
            DjPlan k = plan(1, "", "", "");
            k.planlananTarih = p[0];
            k.icerikTuru = p[1];
            k.cariId = p[2].toLongLong();
            k.platformId = p[3].toLongLong();
            k.durum = p[4];
            planlar << k;
        }
        d.mevcutKoy(planlar);
        QCOMPARE(d.mukerrer(s), mukerrer);
        QCOMPARE(DjTopluPlanDurumu::gecmis(s, kBugun), gecmis);
        QCOMPARE(d.mukerrerSayisi(), mukerrer ? 1 : 0);
        QCOMPARE(d.gecmisSayisi(kBugun), gecmis ? 1 : 0);
    }

    // Each change of month or rules drops the preview's currency; client and platform do not;
    // putting the old value back makes it current again; removing rows keeps it current.
    void imza() {
        // Three rows, one of them, 13 May, already past; gecmisleriCikar needs that one to have
        // something to remove.
        DjTopluPlanDurumu d =
            onizlemeli({satir("2026-05-13"), satir("2026-05-20"), satir("2026-05-22", "story")});
        // The signature is the month, a bar, and then the rules as type:frequency:count joined by
        // commas. It also shows the rules a new state starts with: three posts and two stories a
        // week, one reel a month. Client and platform are not part of it.
        QCOMPARE(d.imza(), QStringLiteral("2026-05|post:haftalik:3,story:haftalik:2,reels:aylik:1"));
        QVERIFY(d.guncel());
        QCOMPARE(d.kaydetEtiketi(), QStringLiteral("3 Plan Oluştur"));
        // Works on a copy of d, so one change does not carry over into the next check. It answers
        // whether the copy is as current as expected.
        const auto degistir = [&](const std::function<void(DjTopluPlanDurumu &)> &f, bool guncel) {
            DjTopluPlanDurumu k = d;
            f(k);
            return k.guncel() == guncel;
        };
        QVERIFY(degistir([](auto &k) { k.ay = QStringLiteral("2026-06"); }, false));
        QVERIFY(degistir([](auto &k) { k.kurallar[0].tur = QStringLiteral("story"); }, false));
        QVERIFY(degistir([](auto &k) { k.kurallar[1].siklik = QStringLiteral("aylik"); }, false));
        QVERIFY(degistir([](auto &k) { k.kurallar[2].adetMetni = QStringLiteral("2"); }, false));
        // An empty dictionary still yields a new rule, and the longer rule list is enough to make
        // the preview stale.
        QVERIFY(degistir([](auto &k) { k.kuralEkle({}); }, false));
        QVERIFY(degistir([](auto &k) { k.kuralSil(0); }, false));
        QVERIFY(degistir(
            [](auto &k) {
                k.cariId = 99;
                k.platformId = 98;
            },
            true));
        // Taking rows out touches neither month nor rules, so the signature still matches and a
        // trimmed preview can be saved as it is.
        QVERIFY(degistir([](auto &k) { k.satirCikar(1); }, true));
        QVERIFY(degistir([](auto &k) { k.gecmisleriCikar(kBugun); }, true));
        DjTopluPlanDurumu geri = d;
        geri.kurallar[0].adetMetni = QStringLiteral("4");
        // A stale preview takes the number off the button: "3 Plan Oluştur" would promise rows
        // that no longer fit the rules.
        QCOMPARE(geri.kaydetEtiketi(), QStringLiteral("Planları Oluştur"));
        // The blank before the 3 is deliberate: the signature uses the trimmed count, so " 3"
        // equals the "3" of the preview and the old rows are current again.
        geri.kurallar[0].adetMetni = QStringLiteral(" 3");
        QVERIFY(geri.guncel());
        DjTopluPlanDurumu gecmissiz = d;
        gecmissiz.gecmisleriCikar(kBugun);
        // 13 May is dropped; 20 and 22 May stay.
        QCOMPARE(gecmissiz.onizleme->size(), 2);
    }

    void kurallar() {
        DjTopluPlanDurumu d = DjTopluPlanDurumu::yeni(QStringLiteral("2026-04"), 0, 0, kBugun);
        QCOMPARE(d.ay, QStringLiteral("2026-05")); // a past month opens on this one
        // A month written with one digit is accepted and padded.
        QCOMPARE(DjTopluPlanDurumu::yeni(QStringLiteral("2026-9"), 0, 0, kBugun).ay,
                 QStringLiteral("2026-09"));
        const DjSozluk turler{{QStringLiteral("post"), QStringLiteral("Gönderi")},
                              {QStringLiteral("story"), QStringLiteral("Story")},
                              {QStringLiteral("carousel"), QStringLiteral("Galeri")}};
        // The state starts with post, story and reels. Post and story are taken, so the first
        // entry of this dictionary not yet in use is carousel.
        QVERIFY(d.kuralEkle(turler));
        QCOMPARE(d.kurallar.last().tur, QStringLiteral("carousel")); // the first unused
        // Now the three types of the dictionary are all in use, and adding starts over with its
        // first entry instead of failing.
        QVERIFY(d.kuralEkle(turler));
        QCOMPARE(d.kurallar.last().tur, QStringLiteral("post")); // all used: the first
        // Fills up to the limit of ten rules; the eleventh is refused with false. The loop uses an
        // empty dictionary, so the limit is reached whatever types the rules have.
        while (d.kurallar.size() < 10)
            QVERIFY(d.kuralEkle({}));
        QVERIFY(!d.kuralEkle(turler));
        // Removes from the front until one rule is left. That last one cannot be removed, so a
        // state changed through kuralSil keeps at least one rule.
        while (d.kurallar.size() > 1)
            QVERIFY(d.kuralSil(0));
        QVERIFY(!d.kuralSil(0));
        // Rows are counted by type and labelled through the dictionary, here two stories and one
        // post.
        QCOMPARE(
            DjTopluPlanDurumu::turOzeti(
                {satir("2026-05-01", "story"), satir("2026-05-02"), satir("2026-05-03", "story")}, turler),
            QStringLiteral("2 Story · 1 Gönderi"));
    }

    void kayitMesaji_data() {
        QTest::addColumn<QString>("veri");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QString>("beklenen");
        // The rows go down the order of choice: the number added, then the number of ids, then the
        // server's own message, then a fixed text.
        QTest::newRow("added") << QString::fromStdString(Json{{"eklenen", 4}}.dump()) << ""
                               << "4 taslak plan oluşturuldu";
        // An added count of 0 does not win: the three ids are counted instead, and they also go
        // before the server's message "x".
        QTest::newRow("none added, three ids")
            << QString::fromStdString(Json{{"eklenen", 0}, {"idler", {5, 6, 7}}}.dump()) << "x"
            << "3 taslak plan oluşturuldu";
        QTest::newRow("the server's message") << "{}"
                                              << "Tamamlandı."
                                              << "Tamamlandı.";
        QTest::newRow("nothing") << "{}"
                                 << ""
                                 << "Planlar kaydedildi";
    }
    void kayitMesaji() {
        QFETCH(QString, veri);
        QFETCH(QString, mesaj);
        QFETCH(QString, beklenen);
        // The table holds the answer as text, so it is parsed here and wrapped in the record that
        // a save returns.
        DjKayit k{mesaj, Json::parse(veri.toStdString())};
        QCOMPARE(DjTopluPlanDurumu::kayitMesaji(k), beklenen);
    }

    void onayMaddeleri() {
        DjTopluPlanDurumu d = onizlemeli({satir("2026-05-13"), satir("2026-05-16")});
        // The lambda is called on the spot and builds a draft for 16 May with neither client nor
        // platform. Such a plan matches the state's client 7 and platform 2, as in isaretler, so
        // exactly the second row becomes a duplicate.
        d.mevcutKoy({[] {
            DjPlan p;
            p.planlananTarih = QStringLiteral("2026-05-16");
            p.icerikTuru = QStringLiteral("post");
            p.durum = QStringLiteral("taslak");
            return p;
        }()});
        QCOMPARE(d.onayMetni(), QStringLiteral("2 taslak plan ve takvim kaydı oluşturulacak."));
        // The dictionary is empty, yet the summary says "2 Gönderi": the type has a label to fall
        // back on.
        const QStringList m = d.onayMaddeleri(QStringLiteral("Ada"), QStringLiteral("Instagram"), {}, kBugun);
        QCOMPARE(m.size(), 5);
        QCOMPARE(m[0], QStringLiteral("Ada · Instagram · Mayıs 2026"));
        QCOMPARE(m[1], QStringLiteral("2 Gönderi"));
        // Each warning counts its own rows: 16 May is the duplicate and 13 May the past one. Both
        // lines appear although no row has both faults.
        QCOMPARE(m[2],
                 QStringLiteral("1 satırda aynı gün ve türde mevcut plan var; mükerrer kayıt oluşabilir."));
        QCOMPARE(m[3], QStringLiteral("1 satırın tarihi geçmiş."));
    }

    // Day text, then hour, then id; a plan without a day first.
    void siralama_data() {
        QTest::addColumn<QList<DjPlan>>("planlar");
        QTest::addColumn<QList<qint64>>("sira");
        // Day and hour are equal, so the id decides and 4 comes before 9. This last step gives
        // plans in the same slot a fixed order.
        QTest::newRow("same day and hour by id")
            << QList<DjPlan>{plan(9, "2026-05-03", "10:00"), plan(4, "2026-05-03", "10:00")}
            << QList<qint64>{4, 9};
        // The higher id comes first because its hour is earlier. One hour is stored with seconds
        // and the other without, which must not disturb the order.
        QTest::newRow("hour before id")
            << QList<DjPlan>{plan(1, "2026-05-03", "18:00"), plan(2, "2026-05-03", "09:00:00")}
            << QList<qint64>{2, 1};
        // A plan without an hour goes to the top of its day, as an empty text sorts before a
        // filled one.
        QTest::newRow("no hour before an hour")
            << QList<DjPlan>{plan(1, "2026-05-03", "09:00"), plan(2, "2026-05-03", "")}
            << QList<qint64>{2, 1};
        QTest::newRow("an empty date first")
            << QList<DjPlan>{plan(1, "2026-05-01"), plan(2, "")} << QList<qint64>{2, 1};
    }
    void siralama() {
        QFETCH(QList<DjPlan>, planlar);
        QFETCH(QList<qint64>, sira);
        // djPlanOnce is used as a strict "comes before" test, so it must be false for two equal
        // plans.
        std::stable_sort(planlar.begin(), planlar.end(), djPlanOnce);
        QList<qint64> idler;
        for (const DjPlan &p : planlar)
            idler << p.id;
        QCOMPARE(idler, sira);
    }

    void gecikme_data() {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("tarih");
        QTest::addColumn<bool>("gecikti");
        // A plan is late when its day is before today and its status is still open. Published,
        // reported and cancelled plans on the same 13 May are not late.
        QTest::newRow("yesterday, planned") << "planlandi"
                                            << "2026-05-13" << true;
        QTest::newRow("today") << "planlandi"
                               << "2026-05-14" << false;
        QTest::newRow("yesterday, published") << "yayinlandi"
                                              << "2026-05-13" << false;
        QTest::newRow("yesterday, reported") << "raporlandi"
                                             << "2026-05-13" << false;
        QTest::newRow("yesterday, cancelled") << "iptal"
                                              << "2026-05-13" << false;
        // A day that cannot be read makes no plan late, in line with the past mark of the bulk
        // preview.
        QTest::newRow("unreadable day") << "taslak"
                                        << "13.05.2026" << false;
        // A draft counts as open, and the time after the day does not get in the way. The
        // comparison must take in the year: by month and day alone, 31 December would lie after 14
        // May.
        QTest::newRow("last year, a draft") << "taslak"
                                            << "2025-12-31 23:00:00" << true;
    }
    void gecikme() {
        QFETCH(QString, durum);
        QFETCH(QString, tarih);
        QFETCH(bool, gecikti);
        // The helper's default status is "planlandi", so the row's own status has to be written
        // over it.
        DjPlan p = plan(1, "");
        p.durum = durum;
        p.planlananTarih = tarih;
        QCOMPARE(djPlanGecikti(p, kBugun), gecikti);
    }

    void rotaVeAy_data() {
        QTest::addColumn<QString>("ay");
        QTest::addColumn<QString>("beklenen");
        // One digit for the month is padded, as in the bulk window.
        QTest::newRow("short month") << "2025-3"
                                     << "2025-03";
        // A month that does not exist falls back to the month of today, as an empty value does.
        QTest::newRow("month 13") << "2025-13"
                                  << "2026-05";
        QTest::newRow("none") << ""
                              << "2026-05";
        // A full day is not cut down to its month: the whole text must be a month, or today's is
        // taken.
        QTest::newRow("a day key") << "2025-03-01"
                                   << "2026-05";
    }
    void rotaVeAy() {
        QFETCH(QString, ay);
        QFETCH(QString, beklenen);
        QCOMPARE(djPlanlayiciAyi(ay, kBugun), beklenen);
    }

    void yardimcilar() {
        // A new plan does not start on a day gone by: a past month gives today, the current month
        // gives today and not the 1st, and a later month gives its first day.
        QCOMPARE(djYeniPlanGunu(QStringLiteral("2026-04"), kBugun), kBugun);
        QCOMPARE(djYeniPlanGunu(QStringLiteral("2026-05"), kBugun), kBugun);
        QCOMPARE(djYeniPlanGunu(QStringLiteral("2026-07"), kBugun), QDate(2026, 7, 1));
        DjPlan p = plan(3, "2026-05-20");
        QCOMPARE(djPlanAdi(p), QStringLiteral("(Başlıksız plan) · 20.05.2026"));
        p.baslik = QStringLiteral("Yaz");
        p.cariAdi = QStringLiteral("Ada");
        QCOMPARE(djPlanAdi(p), QStringLiteral("Yaz · 20.05.2026 · Ada"));
        // Without a client the key is left out of the route instead of being sent as cari_id=0.
        // Once the client is known it comes before the day.
        QCOMPARE(djPlanGonderiRotasi(p, QDate(2026, 5, 20)),
                 QStringLiteral("/dijital-operasyonlar/gonderi-hazirla?tarih=2026-05-20"));
        p.cariId = 7;
        QCOMPARE(djPlanGonderiRotasi(p, QDate(2026, 5, 20)),
                 QStringLiteral("/dijital-operasyonlar/gonderi-hazirla?cari_id=7&tarih=2026-05-20"));
        // Here the month comes first and the client follows it, the reverse of the route above;
        // the whole text is compared, so the order counts.
        QCOMPARE(djPlanTakvimRotasi(QStringLiteral("2026-05"), 0),
                 QStringLiteral("/dijital-operasyonlar/takvim?ay=2026-05"));
        QCOMPARE(djPlanTakvimRotasi(QStringLiteral("2026-05"), 4),
                 QStringLiteral("/dijital-operasyonlar/takvim?ay=2026-05&cari_id=4"));
    }

    // The chips: all, then the dictionary's statuses with plans, then the others as they came; a
    // filter whose status is gone shows all and comes back with it.
    void cipler() {
        // Five plans in mixed order: two cancelled, one draft, one with a status the dictionary
        // lacks and one with none. No plan is "planlandi", though the dictionary has it.
        const QList<DjPlan> l{plan(1, "2026-05-01", "", "ozel"), plan(2, "2026-05-02", "", "iptal"),
                              plan(3, "2026-05-03", "", "taslak"), plan(4, "2026-05-04", "", "iptal"),
                              plan(5, "2026-05-05", "", "")};
        const DjSozluk durumlar{{QStringLiteral("taslak"), QStringLiteral("Taslak")},
                                {QStringLiteral("planlandi"), QStringLiteral("Planlandı")},
                                {QStringLiteral("iptal"), QStringLiteral("İptal")}};
        QStringList metin;
        for (const DjDurumCipi &c : djDurumCipleri(l, durumlar))
            metin << c.etiket + QLatin1Char(' ') + QString::number(c.sayi);
        // "Planlandı" is missing because its count is 0. Taslak and İptal follow the dictionary,
        // although "ozel" is first in the list; the unknown status shows its code and the empty
        // one a dash. The outer brackets keep the commas in the braces from splitting the macro's
        // arguments.
        QCOMPARE(metin, (QStringList{"Tümü 5", "Taslak 1", "İptal 2", "ozel 1", "— 1"}));
        QCOMPARE(djEtkinDurum(QStringLiteral("iptal"), l), QStringLiteral("iptal"));
        // An empty result stands for "all", so a filter on a status without plans does not leave
        // the list empty.
        QCOMPARE(djEtkinDurum(QStringLiteral("planlandi"), l), QString());
    }
};

} // namespace tst_dijital_planlayici

#include "tests/destek/test_kaydi.h"
// Stands outside the namespace, hence the qualified class name, and the .moc include has to follow
// the class it describes.
QTEST_MAIN(tst_dijital_planlayici::TstDijitalPlanlayici)
#include "tst_dijital_planlayici.moc"

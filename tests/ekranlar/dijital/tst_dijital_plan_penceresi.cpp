// The plan window offscreen against the scripted server: a plan opened by id in a month not loaded
// yet (found under another client on the second look, or not at all with "Tekrar dene"), the body
// a new plan sends (an empty hour, no responsible), the confirmation of a save as cancelled and of
// a delete, the leave question while the form holds input, and the view-only window.
#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/ekranlar/dijital/plan/dijital_plan_penceresi.h"
#include "app/ekranlar/dijital/plan/dj_plan_kabugu.h"
#include "app/ekranlar/dijital/plan/dj_plan_kontrolleri.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_secici.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/ayrilma_sorusu.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QLabel>
#include <QPointer>
#include <QLineEdit>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_dijital_plan_penceresi {

namespace {

// Runs the plan window against a scripted HTTP server and checks both ends: the widgets, looked up
// by object name, and the requests the server recorded. A case builds an Ortam, scripts the
// answers it needs beyond rights and meta data, calls ac, and then waits with the QTRY macros,
// because the window loads and saves in coroutines that go on only while the event loop runs. The
// window's end is written to sonuc, and soruSayisi counts its leave questions. Requests are read
// back through kayitlar and aramalar.
const QString kApi = QStringLiteral("/api/mobile");

// A stored plan as the list answer carries it. Client 7 is named "Yedi Kafe" and other ids "Beş
// Market"; platform 2 and responsible 3 match the entries in the fixture's meta answer, so the
// form can find them among its options.
Json planJson(qint64 id, qint64 cari, const char *tarih) {
    return Json{{"id", id},
                {"cari_id", cari},
                {"cari_adi", cari == 7 ? "Yedi Kafe" : "Beş Market"},
                {"platform_id", 2},
                {"platform_adi", "Instagram"},
                {"icerik_turu", "post"},
                {"planlanan_tarih", tarih},
                {"planlanan_saat", "10:00:00"},
                {"baslik", "Yaz indirimi"},
                {"durum", "planlandi"},
                {"sorumlu_personel_id", 3},
                {"sorumlu_ad", "Deniz"}};
}

// Member order matters: auth is built from the server's address, so sunucu has to come before it.
// Destruction runs backwards, so gorev goes first and the window goes before the server.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    QWidget pencere;
    QWidget *govde = nullptr;
    int soruSayisi = 0;
    std::optional<bool> sonuc; // before the task: the window's end writes here
    // Empty until ac starts the window, which leaves a case room to script its answers on a
    // finished fixture first.
    std::optional<QCoro::Task<>> gorev;

    // The flag drives create and edit alone; view and delete stay true. Ortam o(false) is
    // therefore a user who may delete a plan but not change it, as yalnizGoruntuleme needs.
    explicit Ortam(bool duzenleyebilir = true) {
        sunucu.zarfYanitla(
            "GET", kApi + QStringLiteral("/dijital/yetkiler"), 200, true, QString(),
            {{"yetkiler",
              {{"view", true}, {"create", duzenleyebilir}, {"edit", duzenleyebilir}, {"delete", true}}}});
        sunucu.zarfYanitla(
            "GET", kApi + QStringLiteral("/dijital/planlayici/meta"), 200, true, QString(),
            {{"musteriler",
              {{{"cari_id", 5}, {"cari_adi", "Beş Market"}}, {{"cari_id", 7}, {"cari_adi", "Yedi Kafe"}}}},
             {"platformlar", {{{"id", 2}, {"ad", "Instagram"}, {"aktif", true}}}},
             {"personeller", {{{"id", 3}, {"ad", "Deniz"}}}}});
        // The host has to be shown: isVisible() on a child is false while an ancestor is hidden,
        // and silmeOnayi waits for a visible delete button.
        pencere.resize(1400, 860);
        pencere.show();
    }
    // A case that ends with the window open closes it as the fixture goes, and the task may end
    // only after the fixture has: its result is then written nowhere.
    static QCoro::Task<> calistir(QWidget *baglam, Kapsayici *k, QString gun, DjPlanAcilisi a,
                                  std::optional<bool> *sonuc) {
        // Taken before the co_await, because afterwards the fixture may be gone. The host and the
        // optional live in the same fixture, so a cleared pointer means sonuc must not be touched.
        // The function is static and takes gun and the opening by value for the same reason: the
        // coroutine frame owns them and holds no fixture pointer but these two.
        const QPointer<QWidget> bekci(baglam);
        const bool kapandi = co_await dijitalPlanPenceresi(baglam, *k, std::move(gun), std::move(a));
        if (bekci)
            *sonuc = kapandi;
    }
    // Returns while the window is still loading, so a caller waits for formHazir before it touches
    // a field. The opening comes by value because the two hooks are added to it here.
    void ac(const QString &gun, DjPlanAcilisi a = {}) {
        // Answers false, which means "stay": a form with input remains open, and the count shows
        // how often it asked.
        a.ayrilmaSorusu = [this]() -> QCoro::Task<bool> {
            ++soruSayisi;
            co_return false;
        };
        a.acildi = [this](QWidget *g) {
            govde = g;
        };
        gorev.emplace(calistir(&pencere, &auth.kapsayici, gun, std::move(a), &sonuc));
    }
    DjPlanKabugu *kabuk() { return pencere.findChild<DjPlanKabugu *>(); }
    // Finds by type and object name together and gives null while the widget does not exist, so
    // dereferencing the result needs an earlier wait.
    template <class T> T *bul(const char *ad) { return pencere.findChild<T *>(QLatin1String(ad)); }
    // The title field serves as the sign that loading has ended and the form is built.
    bool formHazir() { return bul<DpxGirdi>("baslik") != nullptr; }
    QList<AlinanIstek> kayitlar() {
        return sunucu.istekler("POST", kApi + QStringLiteral("/dijital/plan/kaydet"));
    }
    QList<AlinanIstek> aramalar() {
        return sunucu.istekler("GET", kApi + QStringLiteral("/dijital/planlar"));
    }
    bool soruVar() { return gorunenSoru(&pencere) != nullptr; }
    // Joins the texts of the question's labels with "|", so a case can look for the heading or the
    // body with contains() without knowing which label holds it. Without a question the result is
    // empty.
    QString soruBasligi() {
        QWidget *s = gorunenSoru(&pencere);
        if (!s)
            return {};
        QStringList l;
        for (QLabel *e : s->findChildren<QLabel *>())
            l << e->text();
        return l.join(QLatin1Char('|'));
    }
    // Picks a status by its code, not its position. With Qt's combo boxes setCurrentIndex alone
    // does not send activated, the signal of a user's choice, so it is emitted by hand. An unknown
    // code changes nothing.
    void secDurum(const QString &kod) {
        auto *d = bul<DpxSecici<QString>>("durum");
        for (int i = 0; i < d->ogeler().size(); ++i)
            if (d->ogeler().at(i).deger == kod) {
                d->setCurrentIndex(i);
                Q_EMIT d->activated(i);
            }
    }
};

} // namespace

class TstDijitalPlanPenceresi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Client 5's list of May lacks it; May for every client has it under client 7.
    void idIleBaskaMusteride() {
        Ortam o;
        // The answer depends on the query: with cari_id=5 the list is empty, and without a client
        // it holds plan 41 under client 7. That forces the second look.
        o.sunucu.isle("GET", kApi + QStringLiteral("/dijital/planlar"), [](const AlinanIstek &i) {
            Json items = Json::array();
            if (i.sorguDegeri(QStringLiteral("cari_id")).isEmpty())
                items.push_back(planJson(41, 7, "2026-05-20"));
            return Yanit::zarf(200, true, QString(), {{"items", items}});
        });
        DjPlanAcilisi a;
        a.planId = 41;
        a.cariId = 5;
        o.ac(QStringLiteral("2026-05-20 10:00:00"), a);
        QTRY_VERIFY(o.formHazir());
        const QList<AlinanIstek> l = o.aramalar();
        QCOMPARE(l.size(), 2);
        // The opening day carries a time; the lookup uses just its month.
        QCOMPARE(l[0].sorguDegeri(QStringLiteral("ay")), QStringLiteral("2026-05"));
        QCOMPARE(l[0].sorguDegeri(QStringLiteral("cari_id")), QStringLiteral("5"));
        // Tests for the missing key itself, since an empty cari_id= would read as an empty value
        // too.
        QVERIFY(!l[1].sorgu.hasQueryItem(QStringLiteral("cari_id")));
        // The form follows the client of the record found, 7, and not the 5 it was opened with.
        QCOMPARE(o.bul<DpxSecici<qint64>>("musteri")->gosterilen(), std::optional<qint64>(7));
        QCOMPARE(o.bul<DpxGirdi>("baslik")->metin(), QStringLiteral("Yaz indirimi"));
        QCOMPARE(o.kabuk()->altBaslik(), QStringLiteral("Yedi Kafe · Instagram"));
        QCOMPARE(o.kabuk()->baslik(), QStringLiteral("İçerik Planını Düzenle"));
    }

    void idIleBulunamadi() {
        Ortam o;
        o.sunucu.zarfYanitla("GET", kApi + QStringLiteral("/dijital/planlar"), 200, true, QString(),
                             {{"items", Json::array()}});
        DjPlanAcilisi a;
        a.planId = 41;
        o.ac(QStringLiteral("2026-06-02"), a);
        // The loading widget is there before the answer is, so the wait is for its error text as
        // well.
        QTRY_VERIFY(o.bul<DjPlanYukleniyor>("djPlanYukleniyor") &&
                    !o.bul<DjPlanYukleniyor>("djPlanYukleniyor")->hataMetni().isEmpty());
        auto *y = o.bul<DjPlanYukleniyor>("djPlanYukleniyor");
        QCOMPARE(y->hataMetni(),
                 QStringLiteral("Plan bulunamadı; silinmiş ya da başka bir aya taşınmış olabilir."));
        QCOMPARE(o.aramalar().size(), 1); // no client: one look
        QVERIFY(!o.kabuk()->birincilEylemVar());
        // The retry repeats the lookup, which takes the count from 1 to 2.
        y->findChild<DpxDugme *>(QStringLiteral("tekrarDene"))->click();
        QTRY_COMPARE(o.aramalar().size(), 2);
    }

    // A new plan: type, day, no hour, no responsible; the body as the server gets it, the request
    // id in its header, the window closing with true.
    void yeniPlanGovdesi() {
        Ortam o;
        o.sunucu.zarfYanitla("POST", kApi + QStringLiteral("/dijital/plan/kaydet"), 200, true,
                             QStringLiteral("Eklendi."), {{"id", 90}});
        DjPlanAcilisi a;
        a.cariId = 5;
        o.ac(QStringLiteral("2026-07-01"), a);
        QTRY_VERIFY(o.formHazir());
        auto *platform = o.bul<DpxSecici<qint64>>("platform");
        // The meta answer has a single platform, and index 1 yields platform_id 2 in the body, so
        // index 0 is an entry without a platform.
        platform->setCurrentIndex(1);
        Q_EMIT platform->activated(1);
        // The blanks on both sides are deliberate input: the body must carry the title trimmed.
        o.bul<DpxGirdi>("baslik")->alan()->setText(QStringLiteral("  Temmuz açılışı "));
        QCOMPARE(o.bul<DjPlanTarihKutusu>("saat")->metin(), QStringLiteral("Saat yok (isteğe bağlı)"));
        o.kabuk()->birincilDugme()->click();
        QTRY_COMPARE(o.kayitlar().size(), 1);
        const Json g = o.kayitlar()[0].json();
        QVERIFY(!g.contains("id"));
        QCOMPARE(g["cari_id"], Json(5));
        QCOMPARE(g["platform_id"], Json(2));
        QCOMPARE(g["planlanan_tarih"], Json("2026-07-01"));
        QCOMPARE(g["planlanan_saat"], Json(""));
        QCOMPARE(g["durum"], Json("taslak"));
        QCOMPARE(g["baslik"], Json("Temmuz açılışı"));
        QVERIFY(g["sorumlu_personel_id"].is_null());
        QVERIFY(!o.kayitlar()[0].baslik("X-Istek-Kimligi").isEmpty());
        QTRY_VERIFY(o.sonuc.has_value());
        QVERIFY(*o.sonuc);
    }

    // Saving a plan as cancelled asks first: declined, nothing goes; confirmed, it goes.
    void iptalOnayi() {
        Ortam o;
        o.sunucu.zarfYanitla("POST", kApi + QStringLiteral("/dijital/plan/kaydet"), 200, true, QString(),
                             {{"id", 41}});
        DjPlanAcilisi a;
        a.plan = DjPlan::json(planJson(41, 5, "2026-05-20"));
        o.ac(QStringLiteral("2026-05-20"), a);
        QTRY_VERIFY(o.formHazir());
        QCOMPARE(o.aramalar().size(), 0); // the record was given: no lookup
        o.secDurum(QStringLiteral("iptal"));
        o.kabuk()->birincilDugme()->click();
        QTRY_VERIFY(o.soruVar());
        QVERIFY(o.soruBasligi().contains(QStringLiteral("Plan iptal olarak kaydedilsin mi?")));
        QVERIFY(soruyaBas(&o.pencere, "vazgec"));
        QTRY_VERIFY(!o.soruVar());
        // Checked before the second click, so the one save counted later can come only from the
        // confirmed question.
        QCOMPARE(o.kayitlar().size(), 0);
        o.kabuk()->birincilDugme()->click();
        QTRY_VERIFY(o.soruVar());
        QVERIFY(soruyaBas(&o.pencere, "onay"));
        QTRY_COMPARE(o.kayitlar().size(), 1);
        QCOMPARE(o.kayitlar()[0].json()["durum"], Json("iptal"));
        QCOMPARE(o.kayitlar()[0].json()["id"], Json(41));
        QTRY_VERIFY(o.sonuc.has_value() && *o.sonuc);
    }

    void silmeOnayi() {
        Ortam o;
        o.sunucu.zarfYanitla("POST", kApi + QStringLiteral("/dijital/plan/sil"), 200, true, QString(),
                             {{"id", 41}});
        DjPlanAcilisi a;
        a.plan = DjPlan::json(planJson(41, 5, "2026-05-20"));
        o.ac(QStringLiteral("2026-05-20"), a);
        // findChild returns hidden widgets too, so finding the button is not enough; it must be
        // visible before the click.
        QTRY_VERIFY(o.formHazir() && o.bul<DjPlanSilDugmesi>("planSil") &&
                    o.bul<DjPlanSilDugmesi>("planSil")->isVisible());
        o.bul<DjPlanSilDugmesi>("planSil")->click();
        QTRY_VERIFY(o.soruVar());
        QVERIFY(o.soruBasligi().contains(QStringLiteral("İçerik planı silinsin mi?")));
        QVERIFY(o.soruBasligi().contains(QStringLiteral("Bu işlem geri alınamaz.")));
        QVERIFY(soruyaBas(&o.pencere, "onay"));
        QTRY_COMPARE(o.sunucu.istekSayisi("POST", kApi + QStringLiteral("/dijital/plan/sil")), 1);
        QCOMPARE(o.sunucu.istekler("POST", kApi + QStringLiteral("/dijital/plan/sil"))[0].json()["id"],
                 Json(41));
        QTRY_VERIFY(o.sonuc.has_value() && *o.sonuc);
    }

    // Typed input: closing asks once and keeps the window; untouched it closes at once.
    void kirliykenKapatma() {
        Ortam o;
        o.ac(QStringLiteral("2026-05-20"));
        QTRY_VERIFY(o.formHazir());
        o.bul<DpxGirdi>("baslik")->alan()->setText(QStringLiteral("taslak fikir"));
        o.kabuk()->kapatIste();
        QTRY_COMPARE(o.soruSayisi, 1);
        QVERIFY(!o.sonuc.has_value());
        QVERIFY(o.kabuk());
        // Emptying the title brings the form back to how it opened. Input is judged by content and
        // not by whether a field was ever touched, so this close goes through without a second
        // question.
        o.bul<DpxGirdi>("baslik")->alan()->setText(QString());
        o.kabuk()->kapatIste();
        QTRY_VERIFY(o.sonuc.has_value());
        // Closing without a save ends with false, where a save or a delete ends with true.
        QVERIFY(!*o.sonuc);
        QCOMPARE(o.soruSayisi, 1);
    }

    // Without the right to edit: the notice, a read-only form, only "Kapat"; delete still offered.
    void yalnizGoruntuleme() {
        Ortam o(false);
        DjPlanAcilisi a;
        a.plan = DjPlan::json(planJson(41, 5, "2026-05-20"));
        o.ac(QStringLiteral("2026-05-20"), a);
        QTRY_VERIFY(o.formHazir() && o.kabuk()->baslik() == QStringLiteral("İçerik Planı"));
        QTRY_VERIFY(!o.kabuk()->duzenlenebilir());
        QCOMPARE(o.kabuk()->vazgecDugmesi()->etiket(), QStringLiteral("Kapat"));
        // isVisibleTo asks whether the button would show if the shell did, so the result does not
        // hang on the host's own state.
        QVERIFY(!o.kabuk()->birincilDugme()->isVisibleTo(o.kabuk()));
        QVERIFY(o.bul<DpxGirdi>("baslik")->saltOkunur());
        QVERIFY(!o.bul<DpxSecici<qint64>>("musteri")->isEnabled());
        // The underscore is needed: "not" is a C++ keyword for "!".
        bool not_ = false;
        for (auto *b : o.pencere.findChildren<DjPlanBilgiSatiri *>())
            not_ = not_ || b->metin().startsWith(QStringLiteral("Bu planı düzenleme yetkiniz yok"));
        QVERIFY(not_);
        QVERIFY(o.bul<DjPlanSilDugmesi>("planSil") && o.bul<DjPlanSilDugmesi>("planSil")->eylemVar());
    }
};

} // namespace tst_dijital_plan_penceresi

#include "tests/destek/test_kaydi.h"
// The class name is qualified because the macro stands outside the namespace. The .moc include
// after it is needed because a Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_dijital_plan_penceresi::TstDijitalPlanPenceresi)
#include "tst_dijital_plan_penceresi.moc"

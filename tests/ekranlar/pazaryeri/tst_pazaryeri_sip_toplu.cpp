// The orders tab's actions on the scripted server: which orders the bulk bar, İşleme Al and the
// label actions let through and what the user is told, and the CSV of the whole filtered list
// collected page by page (progress, the 3,000 cap, a second press, a failed page).
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/pazaryeri/pzm_hata.h"
#include "app/ekranlar/pazaryeri/pzm_istemci.h"
#include "app/ekranlar/pazaryeri/pzm_sip_denetleyici.h"
#include "app/ekranlar/pazaryeri/pzm_sip_sekme.h"
#include "app/ekranlar/pazaryeri/pzm_sip_sutun.h"
#include "app/ekranlar/pazaryeri/pzm_sip_toplu.h"
#include "app/kit/dpx_dugme.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/test_kaydi.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_pazaryeri_sip_toplu {

namespace {

const QString kApi = QStringLiteral("/api/mobile");
// The scripted server answers by method and path, so first load, failed page and export are all
// scripted on this one route.
const QString kYol = kApi + QStringLiteral("/pazaryeri/trendyol/siparisler");

// An action block: "acik", "kapali" (closed with a reason), "yok" (not sent).
Json aksiyon(const QString &a) {
    // The closing reason is compared word for word in the expected dialogs below, so a change to
    // it here has to be made there too.
    if (a == u"acik")
        return Json{{"acik", true}, {"neden", ""}};
    if (a == u"kapali")
        return Json{{"acik", false}, {"neden", "Sipariş iptal edildi."}};
    // JSON null marks "not sent". sayfa() then leaves the key out, while ak() hands the null to
    // the parser.
    return nullptr;
}

// Rows "x-0"… with their İşleme Al and label actions.
Json sayfa(const QList<std::pair<QString, QString>> &aksiyonlar) {
    // In each pair the first state is for İşleme Al and the second for the label. The place in the
    // list gives the number, so the third pair becomes "x-2".
    Json items = Json::array();
    for (int i = 0; i < aksiyonlar.size(); ++i) {
        Json a = Json::object();
        if (const Json j = aksiyon(aksiyonlar[i].first); !j.is_null())
            a["isleme_al"] = j;
        if (const Json j = aksiyon(aksiyonlar[i].second); !j.is_null())
            a["etiket"] = j;
        items.push_back(Json{{"siparis_no", QStringLiteral("x-%1").arg(i).toStdString()},
                             {"durum", "yeni"},
                             {"aksiyonlar", a}});
    }
    // The total equals the rows sent and has_more is false, so this single page is the complete
    // list.
    return Json{{"success", true},
                {"data", {{"items", items}, {"total", aksiyonlar.size()}, {"page", 1}, {"has_more", false}}}};
}

// The lists record what the actions passed to their callbacks and only grow within a test, so a
// second step is checked at the next index or by an unchanged size. sonuc and paket go the other
// way: the test sets them and the callbacks return them.
struct Kayit {
    QList<std::pair<QString, QString>> hatalar, bildirimler;
    QList<QList<QString>> islenen, basilan;
    QList<PzmKanal> kanallar;
    QList<QString> csvler, adlar;
    std::optional<PzmIslemeAlSonucu> sonuc;
    std::optional<PzmDetayPaketi> paket;
};

// This coroutine finishes without ever suspending, so dialogs and waits built on it cost no time
// in the tests.
QCoro::Task<> bos() {
    co_return;
}
// The result is taken by value because a coroutine keeps its own copy of such a parameter, and a
// later change to k.sonuc can't reach it.
QCoro::Task<std::optional<PzmIslemeAlSonucu>> sonucVer(std::optional<PzmIslemeAlSonucu> s) {
    co_return s;
}

// The order of the members matters. The server must exist before auth asks for its address, and
// members are destroyed in reverse, so t goes before the controller, widget and container it was
// built with.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    YetkiReddi &ret = auth.kapsayici.koy(std::make_unique<YetkiReddi>());
    PzmYetenekTazeleme &yetenek = auth.kapsayici.koy(std::make_unique<PzmYetenekTazeleme>());
    Kayit k;
    QWidget baglam;
    std::unique_ptr<PzmSiparislerDenetleyici> d;
    std::unique_ptr<PzmSiparisToplu> t;

    explicit Ortam(const Json &ilkSayfa, bool duzenle = true,
                   PzmKanal kanal = pzmYedekKanal(QStringLiteral("trendyol"))) {
        // The first page has to be scripted before baslat() at the end of this constructor starts
        // the controller.
        sunucu.jsonYanitla("GET", kYol, 200, ilkSayfa);
        PzmSiparislerAyari a;
        // The fixed day ends up in the name of the exported CSV, which the tests compare in full.
        a.bugun = [] {
            return QDate(2025, 3, 14);
        };
        // The column file goes to the temporary folder, which keeps the tests away from the user's
        // own settings.
        a.depo = std::make_shared<PzmSutunDosyaDeposu>(gecici.yol() + QStringLiteral("/sutunlar.json"));
        a.bekle = [](std::chrono::milliseconds) {
            return bos();
        };
        d = std::make_unique<PzmSiparislerDenetleyici>(auth.kapsayici, QStringLiteral("trendyol"),
                                                       PzmIzinler{.siparisDuzenle = duzenle},
                                                       PzmSiparisSorgusu{}, QString(), a);
        PzmTopluAraclari ar;
        ar.hata = [this](QString b, QString m) {
            k.hatalar.append({b, m});
            return bos();
        };
        ar.bildir = [this](QString m, QString alt, bool) {
            k.bildirimler.append({m, alt});
        };
        // The numbers are recorded before the answer is given, and k.sonuc is read at the time of
        // the call, so a test can set it after building the Ortam. Left empty, it stands for a run
        // that gave no result.
        ar.islemeAl = [this](QList<QString> n, qint64) {
            k.islenen << n;
            return sonucVer(k.sonuc);
        };
        // The channel is recorded along with the orders because the label path may pass on a
        // changed copy of it.
        ar.etiketBas = [this](PzmKanal kn, QList<QString> n) {
            k.kanallar << kn;
            k.basilan << n;
            return bos();
        };
        ar.csvKaydet = [this](QString m, QString ad) {
            k.csvler << m;
            k.adlar << ad;
            return bos();
        };
        // The order number is ignored: whichever order is open gets k.paket, and an empty one
        // plays a package that hasn't arrived yet.
        ar.detay = [this](QString) {
            return k.paket;
        };
        ar.bekle = a.bekle;
        t = std::make_unique<PzmSiparisToplu>(auth.kapsayici, std::move(kanal), *d, &baglam, ar);
        d->baslat();
    }
    // qWaitFor keeps the event loop running while it waits, for at most five seconds. The tests
    // call this before they select or act, since the actions look at the loaded rows.
    bool yuklendi() {
        return QTest::qWaitFor([&] { return !d->yukleniyor(); }, 5000);
    }
    // Orders are selected in the sequence given, which lets a test select them against the row
    // order and see which of the two an action follows.
    void sec(std::initializer_list<int> sira) {
        for (int i : sira)
            d->secimDegis(QStringLiteral("x-%1").arg(i));
    }
};

// The action passes through the real parser, so "yok" gives whatever the parser makes of a JSON
// null, not a value built by hand.
PzmAksiyon ak(const QString &a) {
    return PzmAksiyon::json(aksiyon(a));
}

} // namespace

class TstPazaryeriSipToplu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The bulk bar's "İşleme Al": the first reason that applies, empty when enabled.
    void islemeAlNedeni_data() {
        QTest::addColumn<bool>("destek");
        QTest::addColumn<bool>("toplu");
        QTest::addColumn<bool>("duzenle");
        QTest::addColumn<int>("secili");
        QTest::addColumn<QString>("neden");
        const QString yetki = PzmHata::yetkiMetni(QStringLiteral("orders.edit"));
        // Exactly 100 is still allowed with a limit of 100; the next row goes over it.
        QTest::newRow("açık") << true << true << true << 100 << QString();
        QTest::newRow("sınırın üstü")
            << true << true << true << 120 << QStringLiteral("Tek seferde en çok 100 sipariş.");
        // Here two reasons apply and the missing right is named before the limit.
        QTest::newRow("yetkisiz, sınırın üstü") << true << true << false << 120 << yetki;
        QTest::newRow("toplu yok") << true << false << true << 2
                                   << QStringLiteral("Toplu İşleme Al bu pazaryerinde yok.");
        // Support, bulk action and right are all missing, and the channel's own reason comes
        // first.
        QTest::newRow("desteklenmiyor") << false << false << false << 2 << QStringLiteral("Masaüstünde yok.");
    }
    void islemeAlNedeni() {
        QFETCH(bool, destek);
        QFETCH(bool, toplu);
        QFETCH(bool, duzenle);
        QFETCH(int, secili);
        PzmEylemler e;
        e.islemeAl = {.destek = destek, .neden = QStringLiteral("Masaüstünde yok.")};
        e.topluIslemeAl = toplu;
        e.azami = 100;
        QTEST(pzmTopluIslemeAlNedeni(e, duzenle, secili), "neden");
        // The label action depends on the right alone. With the right it stays open even in the
        // row with 120 orders, where İşleme Al is refused.
        QCOMPARE(pzmTopluEtiketNedeni(duzenle).isEmpty(), duzenle);
    }

    // Open, closed and not sent: two go in row order, one is counted out; only the processed
    // order leaves the selection. None eligible: the dialog and nothing sent.
    void topluIslemeAl() {
        Ortam o(sayfa({{"acik", "yok"}, {"kapali", "yok"}, {"yok", "yok"}}));
        QVERIFY(o.yuklendi());
        // Selected backwards on purpose: the request below has to come out as x-0, x-2, in row
        // order.
        o.sec({2, 1, 0});
        // The result names only x-0, although x-2 is sent as well.
        o.k.sonuc = PzmIslemeAlSonucu{.islenen = {QStringLiteral("x-0")}};
        QVERIFY(bekle(o.t->topluIslemeAl()));
        QCOMPARE(o.k.islenen, (QList<QList<QString>>{{QStringLiteral("x-0"), QStringLiteral("x-2")}}));
        QCOMPARE(o.k.bildirimler.value(0).first, QStringLiteral("1 sipariş uygun değil"));
        // x-2 was sent but not reported as processed, and x-1 was never sent, so both stay
        // selected for another try, in the order they were selected.
        QCOMPARE(o.d->secim(), (QList<QString>{QStringLiteral("x-2"), QStringLiteral("x-1")}));

        o.d->tumunuSec(false);
        o.sec({1});
        QVERIFY(bekle(o.t->topluIslemeAl()));
        // The one entry is from the first run, so the closed order alone led to no second request.
        QCOMPARE(o.k.islenen.size(), 1);
        QCOMPARE(o.k.hatalar.value(0).first, QStringLiteral("İşleme alınacak sipariş yok"));
    }

    // One row: refused without the right or with a closed action (its reason); a not-loaded
    // order goes (the server decides).
    void tekIslemeAl_data() {
        QTest::addColumn<bool>("duzenle");
        QTest::addColumn<QString>("no");
        QTest::addColumn<QString>("red");
        QTest::newRow("açık") << true << "x-0" << QString();
        QTest::newRow("kapalı") << true << "x-1" << QStringLiteral("Sipariş iptal edildi.");
        // z-9 is on no loaded page, so there is no action to check beforehand and it is passed on.
        QTest::newRow("yüklenmemiş") << true << "z-9" << QString();
        // The row's own action is open here, so the refusal can only come from the missing right.
        QTest::newRow("yetkisiz") << false << "x-0" << PzmHata::yetkiMetni(QStringLiteral("orders.edit"));
    }
    void tekIslemeAl() {
        QFETCH(bool, duzenle);
        QFETCH(QString, no);
        QFETCH(QString, red);
        // Both rows have the same state for İşleme Al and for the label, so one expected reason
        // serves both actions.
        Ortam o(sayfa({{"acik", "acik"}, {"kapali", "kapali"}}), duzenle);
        QVERIFY(o.yuklendi());
        QVERIFY(bekle(o.t->tekIslemeAl(no)));
        QVERIFY(bekle(o.t->tekEtiket(no)));
        if (red.isEmpty()) {
            QCOMPARE(o.k.islenen, (QList<QList<QString>>{{no}}));
            QCOMPARE(o.k.basilan, (QList<QList<QString>>{{no}}));
            // k.sonuc is empty in this test, and a run without a result must not open a dialog of
            // its own.
            QVERIFY(o.k.hatalar.isEmpty());
        } else {
            QVERIFY(o.k.islenen.isEmpty());
            QVERIFY(o.k.basilan.isEmpty());
            // İşleme Al ran first, so its dialog is at index 0 and the label's at index 1. The
            // titles differ but the reason is the same.
            QCOMPARE(o.k.hatalar.value(0), std::make_pair(QStringLiteral("Bu sipariş işleme alınamaz"), red));
            QCOMPARE(o.k.hatalar.value(1),
                     std::make_pair(QStringLiteral("Bu siparişe etiket basılamaz"), red));
        }
    }

    // The open order's label decision: the row's action, then the extras'; a closed one wins;
    // without either the status decides; nothing known: no decision.
    void acikEtiketi_data() {
        QTest::addColumn<QString>("satir"); // "", "acik", "kapali", "yok"
        QTest::addColumn<QString>("ek");    // "-" no package, "ekyok" extras failed, else action
        QTest::addColumn<QString>("durum"); // the package's or the row's status
        QTest::addColumn<QString>("karar"); // "yok", "acik", or the closing reason
        QTest::newRow("satır açık") << "acik"
                                    << "-"
                                    << "yeni"
                                    << "acik";
        // The row may be older than the extras, so an open row doesn't outweigh a closed action in
        // the extras.
        QTest::newRow("ek kapalı kazanır") << "acik"
                                           << "kapali"
                                           << "yeni"
                                           << "Sipariş iptal edildi.";
        // The extras' open action settles it before the status is looked at, although "iade" alone
        // would close the label, as the next case shows.
        QTest::newRow("satır bilgisiz, ek açık") << "yok"
                                                 << "acik"
                                                 << "iade"
                                                 << "acik";
        QTest::newRow("iade, eylem yok") << "yok"
                                         << "yok"
                                         << "iade"
                                         << "İptal/iade siparişe etiket basılmaz.";
        QTest::newRow("paket yok, satır yok") << ""
                                              << "-"
                                              << ""
                                              << "yok";
        // The package came without its extras. Its status still counts, and "hazirlaniyor" allows
        // the label.
        QTest::newRow("ek gelmedi, durum açık") << ""
                                                << "ekyok"
                                                << "hazirlaniyor"
                                                << "acik";
    }
    void acikEtiketi() {
        QFETCH(QString, satir);
        QFETCH(QString, ek);
        QFETCH(QString, durum);
        QFETCH(QString, karar);
        QList<PzmSiparisSatiri> satirlar;
        // An empty state means that the order isn't among the loaded rows, which differs from a
        // row whose action was not sent ("yok").
        if (!satir.isEmpty()) {
            PzmSiparisSatiri s;
            s.siparisNo = QStringLiteral("n");
            s.durum = durum;
            s.aksiyonlar.etiket = ak(satir);
            satirlar << s;
        }
        std::optional<PzmDetayPaketi> p;
        // The package has three stages: none at all for "-", status without extras for "ekyok",
        // and otherwise extras with the given action.
        if (ek != u"-") {
            p.emplace();
            p->detay.satir.durum = durum;
            if (ek != u"ekyok") {
                p->ek.emplace();
                p->ek->aksiyonlar.etiket = ak(ek);
            }
        }
        // A null pointer stands for "no package yet".
        const std::optional<PzmAksiyon> a = pzmAcikEtiketi(QStringLiteral("n"), satirlar, p ? &*p : nullptr);
        // No decision is kept apart from a refusal: the optional is empty, and there is no reason
        // to show.
        if (karar == u"yok")
            QVERIFY(!a);
        else if (karar == u"acik")
            QVERIFY(a && a->acik);
        else
            QCOMPARE(a ? a->neden : QString(), karar);
    }

    // Ctrl+P: no selection and no open order, a cancelled open order, an open order whose extras
    // failed (the shipping-label path), and a selection of which only some may print.
    void etiket() {
        Ortam o(sayfa({{"yok", "acik"}, {"yok", "kapali"}, {"yok", "yok"}}));
        QVERIFY(o.yuklendi());
        // Nothing selected and nothing open is answered with a notice, not an error dialog.
        QVERIFY(bekle(o.t->etiket()));
        QCOMPARE(o.k.bildirimler.value(0).first, QStringLiteral("Etiket için sipariş seçin"));

        o.d->ac(QStringLiteral("x-9")); // not loaded, no package yet
        QVERIFY(bekle(o.t->etiket()));
        QCOMPARE(o.k.bildirimler.value(1).first, QStringLiteral("Sipariş bilgisi henüz yüklenmedi"));

        // The extras are there but carry no label action, and x-9 has no row, so the status "iade"
        // is left to decide, and it refuses.
        o.k.paket.emplace();
        o.k.paket->detay.satir.durum = QStringLiteral("iade");
        o.k.paket->ek.emplace();
        QVERIFY(bekle(o.t->etiket()));
        QCOMPARE(o.k.hatalar.value(0),
                 std::make_pair(QStringLiteral("Bu siparişe etiket basılamaz"),
                                QStringLiteral("İptal/iade siparişe etiket basılmaz.")));

        // Now the extras are missing and the status allows printing, so the order is printed as a
        // plain shipping label.
        o.k.paket->detay.satir.durum = QStringLiteral("hazirlaniyor");
        o.k.paket->ek.reset();
        QVERIFY(bekle(o.t->etiket()));
        QCOMPARE(o.k.basilan.value(0), QList<QString>{QStringLiteral("x-9")});
        // The channel passed on has its label kind set to the shipping label, so the shared ZPL
        // label is not used for this order.
        QCOMPARE(o.k.kanallar.value(0).eylemler.etiketTuru, QStringLiteral("kargo_etiketi"));
        QVERIFY(!o.k.kanallar.value(0).eylemler.zplOrtakEtiket());

        // x-9 is still open, but a selection goes first. x-1 is closed and skipped, and x-2, whose
        // action was not sent, prints along with x-0.
        o.sec({1, 0, 2});
        QVERIFY(bekle(o.t->etiket()));
        QCOMPARE(o.k.basilan.value(1), (QList<QString>{QStringLiteral("x-0"), QStringLiteral("x-2")}));
        // The channel's actions are back to their usual values, so the switch to the shipping
        // label affected only the one print before.
        QCOMPARE(o.k.kanallar.value(1).eylemler, pzmYedekKanal(QStringLiteral("trendyol")).eylemler);
        QCOMPARE(o.k.bildirimler.value(2).first, QStringLiteral("1 sipariş atlandı"));

        o.d->tumunuSec(false);
        o.sec({1});
        QVERIFY(bekle(o.t->etiket()));
        // With nothing left to print the skipped count gives way to a dialog that includes the
        // reason. The size of basilan below shows that no third print was started.
        QCOMPARE(o.k.hatalar.value(1).second,
                 QStringLiteral("Seçili siparişlerin hiçbirine etiket basılamaz: Sipariş iptal edildi."));
        QCOMPARE(o.k.basilan.size(), 2);
    }

    // The whole filtered list: pages until 3,000 or more are collected, exactly 3,000 saved, the
    // progress shown meanwhile; a second press while it collects does nothing.
    void csvTumListe() {
        Ortam o(sayfa({{"yok", "yok"}}));
        // The first load has to be over before the new handler is set, so that okunan counts the
        // export's reads only.
        QVERIFY(o.yuklendi());
        int okunan = 0;
        o.sunucu.isle("GET", kYol, [&okunan](const AlinanIstek &i) {
            // Numbers run on across the pages: page 2 holds T-100 to T-199. has_more stays true
            // and the total is 4500, so nothing but the cap can end the reading.
            const int s = i.sorguDegeri(QStringLiteral("sayfa")).toInt();
            ++okunan;
            Json items = Json::array();
            for (int k = 0; k < 100; ++k)
                items.push_back(
                    Json{{"siparis_no", QStringLiteral("T-%1").arg((s - 1) * 100 + k).toStdString()}});
            return Yanit::json(
                200, Json{{"success", true},
                          {"data", {{"items", items}, {"total", 4500}, {"page", s}, {"has_more", true}}}});
        });
        QStringList ilerlemeler;
        // Connected before the export starts, or the first progress text could be missed.
        connect(o.t.get(), &PzmSiparisToplu::csvIlerlemeDegisti, this,
                [&] { ilerlemeler << o.t->csvIlerleme(); });
        auto g = o.t->csv();
        // Three changes put the export well into its pages, so the second press really meets a
        // running one.
        QVERIFY(QTest::qWaitFor([&] { return ilerlemeler.size() >= 3; }, 5000));
        auto ikinci = o.t->csv(); // returns at once: an export runs
        QVERIFY(ikinci.isReady());
        QVERIFY(bekle(std::move(g)));
        // 30 pages of 100 make 3,000. A 31st read, or one made by the second press, would show up
        // here.
        QCOMPARE(okunan, 30);
        QCOMPARE(ilerlemeler.first(), QStringLiteral("CSV hazırlanıyor…"));
        QVERIFY(ilerlemeler.contains(QStringLiteral("CSV 300 / 4500")));
        // The text is cleared at the end, so the progress does not stay on the screen.
        QCOMPARE(ilerlemeler.last(), QString());
        QCOMPARE(o.k.csvler.size(), 1);
        // Each order number appears once in its line, so counting "T-" counts the saved orders.
        // T-2999 below is the last one under the cap.
        QCOMPARE(o.k.csvler.first().count(QStringLiteral("T-")), 3000);
        QVERIFY(o.k.csvler.first().contains(QStringLiteral("T-2999")));
        QCOMPARE(o.k.adlar.first(), QStringLiteral("trendyol-siparisler-2025-03-14.csv"));
    }

    // A failed page ends the export with the dialog and nothing saved; a selection is saved as
    // it stands, without a read.
    void csvHataVeSecim() {
        Ortam o(sayfa({{"yok", "yok"}, {"yok", "yok"}}));
        QVERIFY(o.yuklendi());
        // The first load succeeded, so the failure hits the export's own first read.
        o.sunucu.zarfYanitla("GET", kYol, 400, false, QStringLiteral("Geçersiz süzgeç."));
        QVERIFY(bekle(o.t->csv()));
        QVERIFY(o.k.csvler.isEmpty());
        QCOMPARE(o.k.hatalar.value(0).first, QStringLiteral("CSV hazırlanamadı"));
        QVERIFY(o.k.hatalar.value(0).second.contains(QStringLiteral("Geçersiz süzgeç.")));
        // The progress text has to be cleared on failure as well, not only after a saved file.
        QVERIFY(o.t->csvIlerleme().isEmpty());

        // Clearing the server also puts its request count back to zero, so the 0 below shows that
        // the selected row came from what was already loaded.
        o.sunucu.temizle();
        o.sec({1});
        QVERIFY(bekle(o.t->csv()));
        QCOMPARE(o.sunucu.istekSayisi(), 0);
        // One of the two loaded orders was selected, so just one number may appear in the file.
        QCOMPARE(o.k.csvler.value(0).count(QStringLiteral("x-")), 1);
    }

    // The bar in the tab: shown with a selection, its "İşleme Al" disabled over the limit with
    // the limit text, gone when the selection is cleared.
    void cubukSekmede() {
        // The tab builds its own controller, so the server and services are set up here by hand
        // instead of through Ortam.
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(kApi)};
        auth.kapsayici.koy(std::make_unique<YetkiReddi>());
        auth.kapsayici.koy(std::make_unique<PzmYetenekTazeleme>());
        QList<std::pair<QString, QString>> l;
        // 120 orders on one page, all open for both actions, leave the limit of 100 as the only
        // thing that can stop İşleme Al.
        for (int i = 0; i < 120; ++i)
            l.append({QStringLiteral("acik"), QStringLiteral("acik")});
        sunucu.jsonYanitla("GET", kYol, 200, sayfa(l));
        // The tab also asks for the order summary, a second route that needs an answer of its own.
        sunucu.jsonYanitla("GET", kApi + QStringLiteral("/pazaryeri/trendyol/siparis-ozeti"), 200,
                           Json{{"success", true}, {"data", Json::object()}});
        PzmSiparislerAyari a;
        a.bugun = [] {
            return QDate(2025, 3, 14);
        };
        a.depo = std::make_shared<PzmSutunDosyaDeposu>(gecici.yol() + QStringLiteral("/sutunlar.json"));
        PzmKanal kanal = pzmYedekKanal(QStringLiteral("trendyol"));
        // Support and the bulk action are switched on because a missing one would be named before
        // the limit and hide the text under test.
        kanal.eylemler.islemeAl.destek = true;
        kanal.eylemler.topluIslemeAl = true;
        kanal.eylemler.azami = 100;
        PzmSiparislerSekmesi s(auth.kapsayici, kanal, PzmIzinler{.siparisDuzenle = true}, PzmSiparisSorgusu{},
                               QString(), a);
        s.resize(1400, 800);
        s.show();
        // Waiting for the row count, not just for loading to end, makes sure that tumunuSec below
        // has all 120 orders to select.
        QVERIFY(QTest::qWaitFor([&] { return s.denetleyici().satirlar().size() == 120; }, 5000));
        QVERIFY(!s.findChild<QWidget *>(QStringLiteral("pzm-toplu-cubuk")));
        s.denetleyici().tumunuSec(true);
        // The button is looked up without a wait, so the bar has to be there as soon as tumunuSec
        // returns.
        auto *isle = s.findChild<DpxDugme *>(QStringLiteral("pzm-toplu-isle"));
        QVERIFY(isle);
        QVERIFY(!isle->isEnabled());
        QCOMPARE(isle->toolTip(), QStringLiteral("Tek seferde en çok 100 sipariş."));
        // The limit is for İşleme Al only; labels for the same 120 orders may still be printed.
        QVERIFY(s.findChild<DpxDugme *>(QStringLiteral("pzm-toplu-etiket"))->isEnabled());
        auto *csv = s.findChild<DpxDugme *>(QStringLiteral("pzm-csv"));
        QVERIFY(csv);
        // With a selection the CSV button saves only those orders, and its tip has to say so.
        QCOMPARE(csv->toolTip(), QStringLiteral("Seçili siparişler"));
        s.denetleyici().tumunuSec(false);
        // findChild also finds hidden widgets, so the bar has to be deleted, not merely hidden.
        // The wait leaves the event loop time for a deferred deletion.
        QVERIFY(QTest::qWaitFor([&] { return !s.findChild<QWidget *>(QStringLiteral("pzm-toplu-cubuk")); },
                                1000));
    }
};

} // namespace tst_pazaryeri_sip_toplu

// The application object made here is needed by the widgets in these tests and by the event loop
// that the waits run on.
QTEST_MAIN(tst_pazaryeri_sip_toplu::TstPazaryeriSipToplu)
#include "tst_pazaryeri_sip_toplu.moc"

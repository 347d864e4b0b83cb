// The production windows' opening: a recipe of 300 components and an order of 300 material lines
// with 1,000 records, served by the scripted server. Each opening is timed from the window's
// construction until its first full frame with the data (the read included), against a bare
// DpxTablo built and drawn over the same rows; the aim is the window within two frames (33 ms)
// of the bare table. Median and worst of 20 openings.
//
//   uretim_pencereleri_bench
#include "app/ekranlar/uretim/uretim_istemci.h"
#include "app/ekranlar/uretim/uretim_okuyucular.h"
#include "app/ekranlar/uretim/uretim_pencereleri.h"
#include "app/kit/dpx_tablo.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "bench/ortak/gelmeli.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace tarvix;
using namespace tarvix::test;

namespace {

// The recipe answer: component ids run from 1000 to 1299, quantities from 1.25 to 300.25 and scrap
// from 0 to 4, so neighbouring rows differ in their text.
Json receteVerisi() {
    Json kalemler = Json::array();
    for (int i = 0; i < 300; ++i)
        kalemler.push_back({{"component_stock_card_id", 1000 + i},
                            {"kart_ad", "Malzeme " + std::to_string(i)},
                            {"kart_kod", "MLZ-" + std::to_string(i)},
                            {"quantity", 1.25 + i},
                            {"unit", "kg"},
                            {"scrap_percentage", i % 5},
                            {"kart_stok", 40 + i},
                            {"kart_birim", "kg"},
                            {"kart_birim_maliyet", 12.5}});
    return Json{{"bom", {{"id", 4}, {"version", 1}, {"status", "active"}, {"urun_ad", "Ekmek"}}},
                {"kalemler", kalemler}};
}

// The order answer. With i % 3 as the shortage, 100 of the 300 material lines lack nothing and 200
// lack 1 or 2; i % 9 marks 112 of the 1,000 records as reversed.
Json emirVerisi() {
    Json satirlar = Json::array(), kayitlar = Json::array();
    for (int i = 0; i < 300; ++i)
        satirlar.push_back({{"kart_ad", "Malzeme " + std::to_string(i)},
                            {"kart_kod", "MLZ-" + std::to_string(i)},
                            {"gerekli_kalan", 10 + i},
                            {"unit", "kg"},
                            {"stok", 5},
                            {"serbest", 4},
                            {"eksik", i % 3},
                            {"consumed_quantity", 2}});
    for (int i = 0; i < 1000; ++i)
        kayitlar.push_back({{"id", i + 1},
                            {"created_at", "2026-01-02 10:00:00"},
                            {"good_quantity", 1 + i % 4},
                            {"rejected_quantity", 0},
                            {"kullanici", "Ustabaşı"},
                            {"reversed", i % 9 == 0 ? 1 : 0}});
    return Json{
        {"emir", {{"id", 9}, {"order_number", "UE-9"}, {"urun_ad", "Ekmek"}, {"status", "in_progress"}}},
        {"gecisler", Json::array({"paused", "completed"})},
        {"kontrol", {{"durum", "eksik"}, {"satirlar", satirlar}}},
        {"kayitlar", kayitlar}};
}

// Times in milliseconds, one entry per round: the window's openings and the bare table's over the
// same rows.
struct Olcum {
    QList<double> pencere, yalin;
};

// Reads nanoseconds, since elapsed() would cut the time to whole milliseconds.
double ms(const QElapsedTimer &t) {
    return double(t.nsecsElapsed()) / 1e6;
}

// Sorts its own copy, so the caller's list keeps the order of the rounds. The list must not be
// empty. With 20 values the median printed is l[10], the upper of the two middle ones, and the
// worst is the last.
void yaz(const char *ad, QList<double> l) {
    std::sort(l.begin(), l.end());
    std::printf("%-28s ortanca %7.1f ms   en kötü %7.1f ms\n", ad, l[l.size() / 2], l.last());
}

} // namespace

int main(int argc, char *argv[]) {
    // Has to come before QApplication, which picks its platform plugin while it is constructed. A
    // platform set by the caller is kept, so the run can also be watched on a real screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    // Locals are destroyed in reverse order: this container goes before auth, whose client the
    // UrIstemci below is built on, and auth goes before the server.
    Kapsayici oturum{auth.kapsayici, nullptr};
    oturum.koy(std::make_unique<UrIstemci>(*auth.client));
    const QString api = QStringLiteral("/api/mobile/uretim/");
    sunucu.zarfYanitla(
        "GET", api + QStringLiteral("ozet"), 200, true, {},
        Json{{"yetki", {{"order_execute", true}, {"order_reverse", true}, {"bom_manage", true}}}});
    // Kept as locals because they are used twice: as the server's answers and, further down, as
    // the source of the bare tables' rows.
    const Json recete = receteVerisi(), emir = emirVerisi();
    sunucu.zarfYanitla("GET", api + QStringLiteral("recete"), 200, true, {}, recete);
    sunucu.zarfYanitla("GET", api + QStringLiteral("emir"), 200, true, {}, emir);

    // Times one opening, from the call of kur to the end of the first grab with data. kur returns
    // a new window, which the unique_ptr here owns; bos is the title the window carries before its
    // record arrives.
    const auto pencereOlc = [&](const std::function<UrPencere *()> &kur, const QString &bos) {
        QElapsedTimer t;
        t.start();
        std::unique_ptr<UrPencere> p(kur());
        p->resize(920, 760);
        p->show();
        // The data counts as shown once the title is no longer bos and there is more than one
        // action. The title alone would not tell that the actions have been filled in too.
        tarvix::bench::gelmeli([&] { return p->baslik() != bos && p->eylemler().size() > 1; }, 10000,
                               "pencerenin kaydı");
        (void)p->grab();
        // Taken after the grab, which paints the whole window, and before the reset, so painting
        // counts and tearing down does not.
        const double sure = ms(t);
        p.reset();
        QTest::qWait(5); // the cached read goes at the next turn: every opening reads again
        return sure;
    };
    // The yardstick: construction, filling, showing and painting of a table alone. There is
    // nothing to wait for, as the rows are handed in ready made.
    const auto tabloOlc = [](const QList<DpxSutun> &sutunlar, const QList<DpxSatir> &satirlar) {
        QElapsedTimer t;
        t.start();
        DpxTablo tablo(sutunlar, 760);
        tablo.satirlariAyarla(satirlar);
        tablo.resize(880, 700);
        tablo.show();
        (void)tablo.grab();
        return ms(t);
    };

    // The cells are formatted here, outside the clock, so the bare table's time holds no JSON
    // reading or number formatting, while a window's time includes whatever it does with its
    // answer.
    QList<DpxSatir> kalemSatirlari, malzemeSatirlari;
    for (const Json &k : recete["kalemler"])
        kalemSatirlari.push_back({urS(k["kart_ad"]), urSayi(urD(k["quantity"]), 6), QStringLiteral("—"),
                                  urSayi(urD(k["kart_stok"])), urTl(urD(k["kart_birim_maliyet"]))});
    for (const Json &m : emir["kontrol"]["satirlar"])
        malzemeSatirlari.push_back({urS(m["kart_ad"]), urSayi(urD(m["gerekli_kalan"])),
                                    urSayi(urD(m["stok"])), urSayi(urD(m["serbest"])),
                                    urSayi(urD(m["eksik"])), urSayi(urD(m["consumed_quantity"]))});
    // The columns stand in the order of the cells built above: five for a recipe line and six for
    // a material line. A column added here needs its cell there as well.
    const QList<DpxSutun> kalemSutunlari{
        DpxSutun::esnek(QStringLiteral("Malzeme"), 4), DpxSutun::sabit(QStringLiteral("Miktar"), 120),
        DpxSutun::sabit(QStringLiteral("Fire"), 70), DpxSutun::sabit(QStringLiteral("Stok"), 90),
        DpxSutun::sabit(QStringLiteral("Birim maliyet"), 110)};
    const QList<DpxSutun> malzemeSutunlari{
        DpxSutun::esnek(QStringLiteral("Malzeme"), 4), DpxSutun::sabit(QStringLiteral("Gerekli"), 100),
        DpxSutun::sabit(QStringLiteral("Stok"), 90),   DpxSutun::sabit(QStringLiteral("Serbest"), 90),
        DpxSutun::sabit(QStringLiteral("Eksik"), 90),  DpxSutun::sabit(QStringLiteral("Tüketilen"), 90)};
    // The summary is read once, as a screen behind the window keeps it.
    UrOzetSaglayici::Izleme ozet = urOzetProvider(oturum).izle(0);
    // Waiting for the value here keeps the summary's request out of the first round's time. ozet
    // stays alive to the end of main, so the summary is watched through all the rounds.
    tarvix::bench::gelmeli([&] { return ozet.durum().deger.has_value(); }, 5000, "üretim özeti");

    // r takes the recipe's times and e the order's.
    Olcum r, e;
    // The four measurements alternate within a round, so a slow spell of the machine falls on all
    // the series and not on one, which keeps the window and its table comparable.
    for (int i = 0; i < 20; ++i) {
        // 4 is the id in the recipe answer, and "Reçete" is the title that must give way to the
        // loaded one before the clock stops.
        r.pencere << pencereOlc([&] { return new UrRecetePenceresi(oturum, 4); }, QStringLiteral("Reçete"));
        r.yalin << tabloOlc(kalemSutunlari, kalemSatirlari);
        e.pencere << pencereOlc([&] { return new UrEmirPenceresi(oturum, 9); },
                                QStringLiteral("Üretim emri"));
        // Holds just the 300 material lines; the 1,000 records are part of the window's time
        // alone.
        e.yalin << tabloOlc(malzemeSutunlari, malzemeSatirlari);
    }
    // The aim is read from each pair of lines: medians of 45 ms for a window and 15 ms for its
    // table differ by 30 ms, which is within the 33.
    yaz("reçete penceresi (300)", r.pencere);
    yaz("yalın DpxTablo (300)", r.yalin);
    yaz("emir penceresi (300 + 1000)", e.pencere);
    yaz("yalın DpxTablo (300)", e.yalin);
    // The times don't affect the exit code; the comparison with the aim is left to the reader of
    // the output.
    return 0;
}

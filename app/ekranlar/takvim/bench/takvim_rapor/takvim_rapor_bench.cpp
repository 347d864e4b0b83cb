// What a page of the calendar's reports costs, in milliseconds (median and worst of 30 runs): a
// page of 100 notifications, of 100 reminder definitions and of 100 special days from the reply's
// text to the painted table, and the notification page filtered by a search and painted again,
// each against a bare QTableView over the same 100 rows as plain texts; and the card grid of a
// page of 100 special days laid out. Each figure is printed beside its aim (the bare table plus
// one 60 Hz frame; the grid one frame) and the program fails when one misses. Runs without a
// display.
#include "app/ekranlar/takvim/ozel_gunler/ozel_gun_karti.h"
#include "app/ekranlar/takvim/ozel_gunler/ozel_gunler_ekrani.h"
#include "app/ekranlar/takvim/rapor/bildirim_gecmisi_ekrani.h"
#include "app/ekranlar/takvim/rapor/hatirlaticilar_ekrani.h"
#include "app/ekranlar/takvim/rapor/tk_rapor_parcalari.h"
#include "app/kit/dpx_tablo.h"
#include "app/tarvix_shared/core/json.h"
#include "bench/ortak/tekrar_olcumu.h"

#include <nlohmann/json.hpp>

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace tarvix;
using bench::tekrarla;
using bench::TekrarOlcumu;
using bench::tekrarSatiriYaz;

namespace {

// Passed to each tekrarla call below, so the bare tables and the real pages are measured over
// equally many runs.
constexpr int kTekrar = 30;
constexpr int kSatir = 100;
// One 60 Hz frame is 1000 / 60, about 16.67 ms. It is added to the bare table's median for the
// table figures and stands alone as the aim for the card grid.
constexpr double kKare = 1000.0 / 60.0;
// The image and the tables share this size. 3200 px over 100 rows leaves 32 px a row before the
// header is taken off, and every render paints the same area.
const QSize kBoyut(1400, 3200);

// Indexed with i % 7, so the modulus in the row builders must follow the number of entries here.
const char *const kTurler[] = {"meeting", "task", "payment", "reminder", "milestone", "birthday", "other"};
// Indexed with i % 6. Entry 4 is "failed", and the notification rows give an error text exactly
// where i % 6 == 4, so the two must move together.
const char *const kDurumlar[] = {"pending", "sent", "read", "snoozed", "failed", "cancelled"};

// Builds the reply text from the row index alone, so two runs get identical data. The different
// moduli mix the cases: row 4 is a failed panel notification of type "milestone" with an error
// text, no sent_at and no ref_module.
std::string bildirimSayfasi() {
    Json rows = Json::array();
    for (int i = 0; i < kSatir; ++i)
        rows.push_back(Json{{"id", 1000 + i},
                            {"event_id", i + 1},
                            {"event_title", "Müşteri toplantısı " + std::to_string(i)},
                            {"title_snapshot", i % 7 ? "" : "Eski başlık"},
                            {"event_type", kTurler[i % 7]},
                            {"channel", i % 3 ? "panel" : "email"},
                            {"status", kDurumlar[i % 6]},
                            {"scheduled_at", "2026-05-12 09:30:00"},
                            {"sent_at", i % 2 ? "2026-05-12 09:30:10" : ""},
                            {"read_at", ""},
                            {"snooze_count", i % 4},
                            {"last_snooze_at", "2026-05-12 09:45:00"},
                            {"error_message", i % 6 == 4 ? "SMTP 550: alıcı adresi bulunamadı" : ""},
                            {"ref_module", i % 5 ? "" : "fatura"},
                            {"ref_id", i}});
    // The total describes a far longer list than the 100 rows carried here; the cost measured is
    // that of one page.
    return Json{{"rows", rows}, {"total", 200000}, {"page", 3}, {"per_page", kSatir}}.dump();
}

// Same scheme with other periods: every ninth row, starting at row 0, has event_id 0, every fourth
// is inactive, and minutes_before runs through 0, 15, 30, 45 and 60.
std::string hatirlaticiSayfasi() {
    Json rows = Json::array();
    for (int i = 0; i < kSatir; ++i)
        rows.push_back(Json{{"id", i + 1},
                            {"event_id", i % 9 ? i + 1 : 0},
                            {"event_title", "Tedarikçi ödemesi " + std::to_string(i)},
                            {"event_type", kTurler[i % 7]},
                            {"channel", i % 3 ? "panel" : "email"},
                            {"minutes_before", (i % 5) * 15},
                            {"created_by_name", "Ayşe Yılmaz"},
                            {"start_date", "2026-05-12 09:30:00"},
                            {"start_time", "09:30:00"},
                            {"notification_count", i % 6},
                            {"snooze_count", i % 3},
                            {"is_active", i % 4 ? 1 : 0},
                            {"visibility", i % 11 ? "company" : "private"},
                            {"ref_module", i % 5 ? "" : "cari"},
                            {"ref_id", i}});
    return Json{{"rows", rows}, {"total", 30000}, {"page", 2}, {"per_page", kSatir}}.dump();
}

std::string ozelGunSayfasi() {
    Json rows = Json::array();
    for (int i = 0; i < kSatir; ++i) {
        // Starts lie three days apart and the end adds i % 3, that is 0 to 2 days, so the ranges
        // never overlap. Row 99 starts 297 days after 1 January, on 25 October 2026.
        const QDate g = QDate(2026, 1, 1).addDays(i * 3);
        rows.push_back(Json{{"id", i + 1},
                            {"title", "Ulusal Egemenlik ve Çocuk Bayramı " + std::to_string(i)},
                            {"title_en", "National Sovereignty and Children's Day"},
                            {"holiday_date", g.toString(Qt::ISODate).toStdString()},
                            {"end_date", g.addDays(i % 3).toString(Qt::ISODate).toStdString()},
                            {"country_code", i % 2 ? "TR" : "DE"},
                            {"holiday_type", i % 4 ? "national" : "religious"},
                            {"source", i % 5 ? "api_cache" : "manual"},
                            {"yearly_repeat", i % 2 == 0}});
    }
    return Json{{"rows", rows}, {"total", 6000}, {"page", 1}, {"per_page", kSatir}}.dump();
}

// The yardstick: the same rows as plain texts in a bare table, painted once.
void yalinTablo(const QList<QStringList> &satirlar, QImage &resim) {
    // Needs at least one row, because the first one sets the column count. Model and view are
    // built anew on each call, so their construction is part of the yardstick's time.
    QStandardItemModel model(int(satirlar.size()), int(satirlar.first().size()));
    for (int r = 0; r < satirlar.size(); ++r)
        for (int c = 0; c < satirlar.at(r).size(); ++c)
            model.setItem(r, c, new QStandardItem(satirlar.at(r).at(c)));
    // Declared after the model and therefore destroyed before it; the view does not own the model
    // it is given.
    QTableView tablo;
    tablo.setModel(&model);
    tablo.resize(kBoyut);
    // render paints the widget straight into the image, so the table never has to be shown.
    tablo.render(&resim);
}

// Runs the screen's own row builder and keeps just the texts, so the bare table shows what the
// real one shows. Callers name Satir explicitly, since it cannot be deduced from a lambda passed
// as std::function.
template <class Satir>
QList<QStringList> metinler(const QList<Satir> &l, const std::function<DpxSatir(const Satir &)> &yap) {
    QList<QStringList> m;
    for (const Satir &s : l) {
        QStringList h;
        for (const DpxHucre &c : yap(s))
            h << c.metinHali();
        m << h;
    }
    return m;
}

} // namespace

// Each block follows one pattern: read the page once for the bare table's texts, measure that
// table, then measure the real widget against the median just found.
int main(int argc, char *argv[]) {
    // Must come before QApplication, whose constructor picks the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    QImage resim(kBoyut, QImage::Format_ARGB32_Premultiplied);
    // Gathered with &=, which evaluates its right side even after a miss, so every figure is still
    // measured and printed.
    bool tamam = true;

    // The texts are made once, outside the timed parts; parsing them is inside.
    const std::string bildirimler = bildirimSayfasi();
    const std::string hatirlaticilar = hatirlaticiSayfasi();
    const std::string ozelGunler = ozelGunSayfasi();

    // Built once and filled again in each run, so the measured time holds no table construction,
    // unlike that of the bare table.
    DpxTablo tablo;
    tablo.sutunlariAyarla(BildirimGecmisiEkrani::sutunlar());
    tablo.resize(kBoyut);
    // One full pass from text to pixels: parse, filter, hand over the rows, paint. The plain page
    // goes through it with an empty search, so both notification figures include the filter loop.
    const auto bildirimTablosu = [&](const QString &arama) {
        const TkSayfa<TkBildirimSatiri> s = tkSayfa<TkBildirimSatiri>(jsonOku(bildirimler));
        QList<TkBildirimSatiri> uyan;
        for (const TkBildirimSatiri &b : s.satirlar)
            if (BildirimGecmisiEkrani::_aramayaUyar(b, arama))
                uyan << b;
        // The row builder captures its list by value, because the table outlives this call and a
        // reference to uyan would dangle once the lambda returns.
        tablo.satirKurucuAyarla(int(uyan.size()),
                                [uyan](int i) { return BildirimGecmisiEkrani::_satir(uyan.at(i)); });
        tablo.render(&resim);
    };
    // Read once more outside the timing, just to get the texts for the bare table.
    const TkSayfa<TkBildirimSatiri> bs = tkSayfa<TkBildirimSatiri>(jsonOku(bildirimler));
    const QList<QStringList> bMetin = metinler<TkBildirimSatiri>(
        bs.satirlar, [](const TkBildirimSatiri &b) { return BildirimGecmisiEkrani::_satir(b); });
    const TekrarOlcumu yalinB = tekrarla(kTekrar, [&] { yalinTablo(bMetin, resim); });
    tamam &= tekrarSatiriYaz("yalın tablo, 100 bildirim", yalinB);
    // The aim moves with the machine: a bare median of 20 ms would allow 20 + 16.67 = 36.67 ms
    // here.
    tamam &= tekrarSatiriYaz("bildirim sayfası: okunur, doldurulur, çizilir",
                             tekrarla(kTekrar, [&] { bildirimTablosu(QString()); }), yalinB.ortanca + kKare);
    tamam &= tekrarSatiriYaz("bildirim sayfasında arama",
                             tekrarla(kTekrar, [&] { bildirimTablosu(QStringLiteral("ödeme")); }),
                             yalinB.ortanca + kKare);

    DpxTablo hTablo;
    hTablo.sutunlariAyarla(HatirlaticilarEkrani::sutunlar());
    hTablo.resize(kBoyut);
    const TkSayfa<TkHatirlaticiSatiri> hs = tkSayfa<TkHatirlaticiSatiri>(jsonOku(hatirlaticilar));
    const QList<QStringList> hMetin = metinler<TkHatirlaticiSatiri>(
        hs.satirlar, [](const TkHatirlaticiSatiri &h) { return HatirlaticilarEkrani::_satir(h); });
    const TekrarOlcumu yalinH = tekrarla(kTekrar, [&] { yalinTablo(hMetin, resim); });
    tamam &= tekrarSatiriYaz("yalın tablo, 100 hatırlatıcı", yalinH);
    tamam &= tekrarSatiriYaz("hatırlatıcı sayfası",
                             tekrarla(kTekrar,
                                      [&] {
                                          // Parsed inside the timed lambda, so the figure starts
                                          // at the reply's text as it does for the notifications.
                                          const TkSayfa<TkHatirlaticiSatiri> s =
                                              tkSayfa<TkHatirlaticiSatiri>(jsonOku(hatirlaticilar));
                                          // A list of its own for the row builder to copy, which
                                          // keeps the rows alive after this run has ended while
                                          // hTablo lives on.
                                          const QList<TkHatirlaticiSatiri> l = s.satirlar;
                                          hTablo.satirKurucuAyarla(int(l.size()), [l](int i) {
                                              return HatirlaticilarEkrani::_satir(l.at(i));
                                          });
                                          hTablo.render(&resim);
                                      }),
                             yalinH.ortanca + kKare);

    const TkSayfa<TkOzelGun> os = tkSayfa<TkOzelGun>(jsonOku(ozelGunler));
    QList<QStringList> oMetin;
    // There is no table screen to borrow a row builder from here, so the seven cells are put
    // together by hand, the last two of them empty.
    for (const TkOzelGun &g : os.satirlar)
        oMetin << QStringList{
            OzelGunKarti::_aralik(g), g.baslik(), g.ulke(), g.tur(), g.kaynak(), QString(), QString()};
    const TekrarOlcumu yalinO = tekrarla(kTekrar, [&] { yalinTablo(oMetin, resim); });
    tamam &= tekrarSatiriYaz("yalın tablo, 100 özel gün", yalinO);
    // A fixed day instead of the clock's, so the cards get the same input whenever the program
    // runs.
    const QDate bugun(2026, 6, 1);
    tamam &=
        tekrarSatiriYaz("özel gün kartları, 100",
                        tekrarla(kTekrar,
                                 [&] {
                                     const TkSayfa<TkOzelGun> s = tkSayfa<TkOzelGun>(jsonOku(ozelGunler));
                                     // The cards are built without a parent and handed to the grid
                                     // in the next step. Their construction belongs to the
                                     // measured time.
                                     QList<QWidget *> kartlar;
                                     for (const TkOzelGun &g : s.satirlar)
                                         kartlar << new OzelGunKarti(g, QStringLiteral("Türkiye"), bugun);
                                     TkIzgara izgara(240, kartlar);
                                     // The grid stands in no outer layout that would give it a
                                     // height, so the one it needs at 1100 px wide is asked for
                                     // and set by hand.
                                     izgara.resize(1100, izgara.heightForWidth(1100));
                                     // Paints just the top 860 px, about a screenful, although the
                                     // resize above covers all 100 cards.
                                     izgara.grab(QRect(0, 0, 1100, 860));
                                 }),
                        kKare);
    // A non-zero exit code tells a calling script that at least one figure did not pass.
    return tamam ? 0 : 1;
}

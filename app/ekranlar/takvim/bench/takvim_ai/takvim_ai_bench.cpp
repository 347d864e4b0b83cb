// What a redraw of the calendar assistant's panel costs, in milliseconds (median and worst of 30
// runs): 10 active suggestions read from the reply's text; the suggestions' part made again from
// them, as on a change of what it shows (a card turning busy), and the history opened with 30
// rows (half of them with "Geri al"), each laid out at the side column's width and painted. Each
// figure is printed beside its aim (one 60 Hz frame; two for the history's opening, which happens
// once a click) and the program fails when one misses. Runs without a display.
#include "app/ekranlar/takvim/asistan/tk_ai_parcalari.h"
#include "app/kit/dpx_duzen.h"
#include "app/tarvix_shared/core/json.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "bench/ortak/tekrar_olcumu.h"

#include <nlohmann/json.hpp>

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace tarvix;
using bench::tekrarla;
using bench::TekrarOlcumu;
using bench::tekrarSatiriYaz;

namespace {

constexpr int kTekrar = 30;
constexpr int kOneri = 10;
constexpr int kGecmis = 30;
constexpr double kKare = 1000.0 / 60.0;

const char *const kTurler[] = {"busy_day",  "conflict",   "payment_due",    "overdue_task",
                               "free_time", "focus_time", "holiday_prepare"};
const char *const kOncelikler[] = {"low", "normal", "high", "critical"};

Json oneriler(int adet, bool gecmis) {
    Json l = Json::array();
    for (int i = 0; i < adet; ++i)
        l.push_back(
            Json{{"id", i + 1},
                 {"suggestion_type", kTurler[i % 7]},
                 {"title", "Müşteri toplantısı ile tedarikçi ödemesi çakışıyor " + std::to_string(i)},
                 {"description", "Bu günde birkaç etkinlik var; bazılarını başka güne taşımayı düşünün."},
                 {"priority", kOncelikler[i % 4]},
                 {"action_payload", {{"date", "2026-05-" + std::to_string(10 + i % 18)}}},
                 {"is_dismissed", gecmis && i % 2 == 0}});
    return l;
}

} // namespace

int main(int argc, char *argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    const std::string yanit =
        Json{{"success", true}, {"data", {{"suggestions", oneriler(kOneri, false)}}}}.dump();
    QList<TkAiOneri> aktif;
    const TekrarOlcumu okuma = tekrarla(kTekrar, [&] {
        aktif.clear();
        const Json zarf = jsonOku(yanit);
        for (const Json &o : azAlan(azAlan(zarf, "data"), "suggestions"))
            aktif << TkAiOneri(o);
    });
    QList<TkAiOneri> gecmis;
    for (const Json &o : oneriler(kGecmis, true))
        gecmis << TkAiOneri(o);

    QWidget sutun;
    sutun.resize(292, 400);
    auto *duzen = new QVBoxLayout(&sutun);
    QPixmap tuval(292, 400);
    // One part of the body made again, laid out at the column's width and painted, as the panel
    // does when what the part shows changed.
    const auto bolum = [&](const std::function<void(QWidget *, QVBoxLayout *)> &doldur) {
        dpxDuzeniBosalt(duzen);
        auto *govde = new QWidget(&sutun);
        auto *v = new QVBoxLayout(govde);
        doldur(govde, v);
        duzen->addWidget(govde);
        govde->resize(292, govde->sizeHint().height());
        v->activate();
        govde->render(&tuval);
    };
    const TekrarOlcumu kartlar = tekrarla(kTekrar, [&] {
        bolum([&](QWidget *govde, QVBoxLayout *v) {
            for (const TkAiOneri &o : aktif)
                v->addWidget(new TkAiOneriKarti({.oneri = o,
                                                 .duzenleyebilir = true,
                                                 .uygula = [] {},
                                                 .yoksay = [] {},
                                                 .gunGit =
                                                     [](const QDate &) {
                                                     }},
                                                govde));
        });
    });
    const TekrarOlcumu satirlar = tekrarla(kTekrar, [&] {
        bolum([&](QWidget *govde, QVBoxLayout *v) {
            for (const TkAiOneri &o : gecmis)
                v->addWidget(new TkAiGecmisSatiri(
                    o, false, o.yoksayildi(), [] {}, govde));
        });
    });
    bool tamam = tekrarSatiriYaz("10 öneri yanıttan okundu", okuma, kKare);
    tamam &= tekrarSatiriYaz("öneriler bölümü: 10 kart", kartlar, kKare);
    tamam &= tekrarSatiriYaz("geçmiş açıldı: 30 satır", satirlar, 2 * kKare);
    return tamam ? 0 : 1;
}

#pragma once

// Shared by the tests of the shell's bars: a container over the scripted server with its own
// settings file, an in-memory protected store and a menu of our choosing.

#include "app/core/yerel_ayar.h"
#include "app/ekranlar/menu_durumu.h"
#include "app/giris/dil_notifier.h"
#include "app/kabuk/kabuk_durumu.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/api/token_storage.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "platform/bellek_korumali_depo.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <memory>

namespace tarvix::test {

// A menu with a few screens: sub items (one closed, one separator, one marketplace chip), a module
// without sub items, a closed module and the support entry.
inline Json ornekMenu() {
    const Json stok = {
        {"anahtar", "stok"},
        {"etiket", "Stok"},
        {"rota", "/depo"},
        {"grup", "temel"},
        {"acik", true},
        {"altlar",
         Json::array(
             {{{"anahtar", "giris"}, {"etiket", "Stok Girişi"}, {"rota", "/depo/giris"}, {"acik", true}},
              {{"anahtar", "cikis"}, {"etiket", "Stok Çıkışı"}, {"rota", "/depo/cikis"}, {"acik", true}},
              {{"anahtar", "a1"}, {"etiket", "Stok Girişi Ayracı"}, {"ayrac", true}, {"acik", true}},
              {{"anahtar", "gizli"}, {"etiket", "Stok Girişi Eski"}, {"rota", "/eski"}, {"acik", false}},
              {{"anahtar", "sube"},
               {"etiket", "Şube Transferi"},
               {"rota", "/depo/transfer"},
               {"acik", true}}})}};
    const Json musteri = {{"anahtar", "cari"}, {"etiket", "Müşteriler"}, {"rota", "/musteriler"},
                          {"grup", "temel"},   {"acik", true},           {"altlar", Json::array()}};
    const Json kapali = {{"anahtar", "kapali"}, {"etiket", "Kapalı Stok"}, {"rota", "/kapali"},
                         {"grup", "temel"},     {"acik", false},           {"altlar", Json::array()}};
    const Json pazar = {{"anahtar", "pazar"},
                        {"etiket", "Pazaryerleri"},
                        {"rota", "/pazaryeri"},
                        {"grup", "satis"},
                        {"acik", true},
                        {"altlar", Json::array({{{"anahtar", "ty"},
                                                 {"etiket", "Trendyol"},
                                                 {"rota", "/trendyol"},
                                                 {"acik", true},
                                                 {"pazaryeri", "trendyol"}}})}};
    return {{"surum", "t1"},
            {"gruplar", Json::array({{{"anahtar", "temel"}, {"etiket", "Temel İşlemler"}}})},
            {"destek", {{"rota", "/destek"}, {"etiket", "Yardım Merkezi"}}},
            {"moduller", Json::array({stok, musteri, kapali, pazar})}};
}

// The container of one test, over the scripted server. Menu, sidebar width and language are
// placed before first use so nothing reads the user's real settings.
struct KabukOrtami {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    YerelAyar ayar{gecici.yol()};
    Kapsayici kapsayici;
    HttpClient *client = nullptr;
    MenuDurumu *menu = nullptr;
    BellekKorumaliDepo *depo = nullptr;

    // api: another server's API address (the stand-in server); the scripted server by default.
    explicit KabukOrtami(const QUrl &api = QUrl()) {
        auto yeniDepo = std::make_unique<BellekKorumaliDepo>();
        depo = yeniDepo.get();
        kapsayici.koy<KorumaliDepo>(std::move(yeniDepo));
        client = &kapsayici.koy(std::make_unique<HttpClient>(
            kapsayici, api.isEmpty() ? sunucu.url(QStringLiteral("/api/mobile")) : api));
        kapsayici.koy(std::make_unique<KenarDar>(ayar));
        kapsayici.koy(std::make_unique<DilNotifier>(ayar));
        menu = &kapsayici.koy(std::make_unique<MenuDurumu>(*client, gecici.veriKlasoru()));
    }

    // The menu becomes this tree, as a refresh for a signed-in user would make it.
    bool menuKur(const Json &veri = ornekMenu()) {
        menu->kullaniciAyarla(MenuKimligi{1, 1});
        sunucu.zarfYanitla("GET", QStringLiteral("/api/mobile/menu"), 200, true, QString(), veri);
        return bekle(menu->yenile()) && !menu->agac().moduller.isEmpty();
    }

    static QString api(const char *yol) { return QStringLiteral("/api/mobile") + QLatin1String(yol); }
};

} // namespace tarvix::test

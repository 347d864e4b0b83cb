/*
 * Builds the answers of the route handlers and gives the bytes and type to send for them.
 * zarfBasari and zarfHata wrap their data in a common envelope and pass it to DemoYanit::json,
 * while ham skips the envelope.
 */
#include "demo_sunucu/demo_yanit.h"

namespace tarvix::demo {

DemoYanit DemoYanit::json(Json govde, int durum) {
    DemoYanit y;
    y.durum = durum;
    y.govde = std::move(govde);
    return y;
}

// icerikTuru must not be empty: hamMi would be false and the null govde would be sent instead of
// these bytes.
DemoYanit DemoYanit::ham(QByteArray govde, QByteArray icerikTuru, int durum) {
    DemoYanit y;
    y.durum = durum;
    y.hamGovde = std::move(govde);
    y.icerikTuru = std::move(icerikTuru);
    return y;
}

DemoYanit &DemoYanit::baslikEkle(QByteArray ad, QByteArray deger) {
    basliklar.append({std::move(ad), std::move(deger)});
    return *this;
}

QByteArray DemoYanit::gonderilecekGovde() const {
    return hamMi() ? hamGovde : jsonYaz(govde);
}

QByteArray DemoYanit::gonderilecekTur() const {
    return hamMi() ? icerikTuru : QByteArray(kJsonIcerikTuru);
}

DemoYanit zarfBasari(Json veri, const QString &mesaj, int durum) {
    Json govde = Json::object();
    govde["success"] = true;
    govde["message"] = std8(mesaj);
    govde["data"] = std::move(veri);
    return DemoYanit::json(std::move(govde), durum);
}

DemoYanit zarfHata(int durum, const QString &mesaj, const Json &ekAlanlar) {
    Json govde = Json::object();
    govde["success"] = false;
    govde["message"] = std8(mesaj);
    govde["data"] = nullptr;
    // Has to come after the defaults, which it may overwrite; extras that are not an object are
    // left out.
    if (ekAlanlar.is_object()) {
        for (const auto &[ad, deger] : ekAlanlar.items())
            govde[ad] = deger;
    }
    return DemoYanit::json(std::move(govde), durum);
}

} // namespace tarvix::demo

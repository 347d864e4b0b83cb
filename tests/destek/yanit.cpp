/*
 * Builds the answers the scripted server plays back. ham fills in status, body and headers; json,
 * zarf and yonlendir each add a layer and end in it. The failure kinds start from a default Yanit
 * and set its tur, while gecikmeli and yarimKes change a copy, so one answer can be the base of
 * several.
 */
#include "tests/destek/yanit.h"

namespace tarvix::test {

Basliklar jsonBasliklari() {
    return {{QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")}};
}

Yanit Yanit::ham(int durum, QByteArray govde, Basliklar basliklar) {
    Yanit y;
    y.durum = durum;
    y.govde = std::move(govde);
    y.basliklar = std::move(basliklar);
    return y;
}

Yanit Yanit::json(int durum, const nlohmann::ordered_json &govde) {
    return ham(durum, QByteArray::fromStdString(govde.dump()));
}

Yanit Yanit::zarf(int durum, bool success, const QString &message, const nlohmann::ordered_json &data) {
    nlohmann::ordered_json zarf = nlohmann::ordered_json::object();
    zarf["success"] = success;
    zarf["message"] = message.toStdString();
    zarf["data"] = data;
    return json(durum, zarf);
}

Yanit Yanit::yonlendir(int durum, const QString &konum) {
    // The headers given here replace the default argument, so a redirect carries no Content-Type.
    return ham(durum, {}, {{QByteArrayLiteral("Location"), konum.toUtf8()}});
}

Yanit Yanit::dusur() {
    Yanit y;
    y.tur = Tur::Dusur;
    return y;
}

Yanit Yanit::askida() {
    Yanit y;
    y.tur = Tur::Askida;
    return y;
}

Yanit Yanit::akis(qint64 bayt, bool parcali, Basliklar basliklar) {
    Yanit y;
    y.tur = Tur::Akis;
    y.akisBayt = bayt;
    y.parcali = parcali;
    y.basliklar = std::move(basliklar);
    return y;
}

Yanit Yanit::gecikmeli(int ms) const {
    Yanit y = *this;
    y.gecikmeMs = ms;
    return y;
}

// Overwrites tur but keeps a delay set before, so gecikmeli and yarimKes combine in either order.
Yanit Yanit::yarimKes(qsizetype bayt) const {
    Yanit y = *this;
    y.tur = Tur::YarimKes;
    y.kesilecekBayt = bayt;
    return y;
}

} // namespace tarvix::test

#include "app/ekranlar/eticaret/ssy_yazma.h"

#include "app/core/tr_okuyucular.h"

namespace tarvix {

namespace {

// A plain coroutine function, never a lambda.
QCoro::Task<Json> ssyFormuGonder(const SsyIstemci *istemci, QString yol, Json govde, QString kimlik) {
    SsyIstemci::Form form = ssyForm(govde);
    co_return co_await istemci->formGonder(std::move(yol), std::move(form), std::move(kimlik));
}

} // namespace

Json ssyGovde(const SsyIstemci::Form &form) {
    Json g = Json::object();
    for (const auto &[ad, deger] : form)
        g[ad.toStdString()] = deger.toStdString();
    return g;
}

SsyIstemci::Form ssyForm(const Json &govde) {
    SsyIstemci::Form f;
    if (govde.is_object())
        for (auto it = govde.begin(); it != govde.end(); ++it)
            f.append({QString::fromStdString(it.key()), crMetin(it.value())});
    return f;
}

SsYazmaAkisi::Gonderim ssyGonderim(const SsyIstemci *istemci, QString yol, Json govde) {
    return [istemci, yol, govde](QString kimlik) {
        return ssyFormuGonder(istemci, yol, govde, std::move(kimlik));
    };
}

SsYazmaAkisi *ssyYazmaAkisi(Kapsayici &oturum, const QString &yol, const QString &sey, QObject *ust) {
    // Stock and prices go live to the marketplace: an open write waits for the user.
    auto *akis = new SsYazmaAkisi({}, {}, YazmaAkisiAyari{.otomatikTekrar = 0}, ust);
    akis->bekleyenDosyasiAyarla(ssBekleyenDosyasi(oturum), QStringLiteral("ssy:") + yol + u':' + sey);
    const SsyIstemci *istemci = &ssyIstemciProvider(oturum);
    akis->bekleyeniGeriYukle([istemci, yol](const Json &govde) { return ssyGonderim(istemci, yol, govde); });
    return akis;
}

} // namespace tarvix

/*
 * Sends a module's requests through the shared HTTP client and turns transport failures and
 * refused answers into the module's own exceptions. gonder() completes and sends a request,
 * zarfAl() adds the acceptance check, and zarf() and veri() build on that, while ham() stops after
 * gonder(). Both error paths end in bildirilmis(), so a refused right is reported before the
 * caller sees the exception. The remaining code decides when a read is repeated and keeps one id
 * for a write until its outcome is known.
 */
#include "app/ekranlar/ortak/modul_aktarim.h"

#include "app/ekranlar/ortak/modul_hata_kurallari.h"
#include "app/ekranlar/ortak/program_hatasi.h"
#include "app/ekranlar/ortak/zarf_kabulu.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QRandomGenerator>

#include <array>

namespace tarvix {

namespace {

const QByteArray kIstekKimligi = QByteArrayLiteral("X-Istek-Kimligi");

using Ayar = ModulAktarim::Ayar;

// The module's record, after the refusal of a right was reported.
std::exception_ptr bildirilmis(const Ayar &ayar, std::exception_ptr hata, const ModulIstegi &istek) {
    if (!ayar.reddedildi)
        return hata;
    try {
        // Rethrown only to learn its type; the same pointer is returned whatever happens here.
        std::rethrow_exception(hata);
    } catch (const ModulHatasi &h) {
        if (h.reddedildi()) {
            try {
                // An exception from the callback is swallowed, so it can't replace the failure
                // being reported.
                ayar.reddedildi(h, istek);
            } catch (...) {
            }
        }
    } catch (...) {
    }
    return hata;
}

std::exception_ptr yanitHatasiOf(const Ayar &ayar, const HttpYanit &alinan, const ModulIstegi &istek) {
    // The answer of a request asked for as bytes is read as any other.
    HttpYanit yanit = alinan;
    if (yanit.govde.is_null() && !yanit.bayt.isEmpty())
        yanit.govde = httpGovdesiniCoz(yanit.baslik("Content-Type"), yanit.bayt);
    // A status of 0 is passed on as no status at all.
    const std::optional<int> durum = yanit.durum ? std::optional<int>(yanit.durum) : std::nullopt;
    const ModulHataOkuyucu &okuyucu = *ayar.hatalar;
    ModulHatasi temel = ModulHatasi::yanittan(okuyucu.kurallar(istek), durum, yanit.govde, istek.yazma());
    const ModulHataBaglami baglam{.istek = istek, .yanit = &yanit};
    return bildirilmis(ayar, okuyucu.hata(std::move(temel), baglam), istek);
}

std::exception_ptr aktarimHatasiOf(const Ayar &ayar, const HttpHatasi &hata, const ModulIstegi &istek) {
    // A failure that carries an answer is judged by that answer, like a refusal found by
    // kabulOf().
    if (const std::optional<HttpYanit> &yanit = hata.yanit())
        return yanitHatasiOf(ayar, *yanit, istek);
    const ModulHataOkuyucu &okuyucu = *ayar.hatalar;
    ModulHatasi temel = ModulHatasi::aktarimdan(okuyucu.kurallar(istek), hata, istek.yazma());
    const ModulHataBaglami baglam{.istek = istek, .aktarim = &hata};
    return bildirilmis(ayar, okuyucu.hata(std::move(temel), baglam), istek);
}

bool kabulOf(const Ayar &ayar, const HttpYanit &yanit) {
    if (ayar.zarf == ModulAktarim::ZarfKurali::durumVeBasari)
        return zarfKabul(yanit.durum, yanit.govde);
    const Json &g = yanit.govde;
    // A status of 400 or more refuses by itself only under basariSart. A 422 whose body has
    // success true is refused there but accepted by the rule that falls through. In both cases
    // success must be a real boolean, so 1 or "true" is refused.
    if ((yanit.durum >= 400 && ayar.zarf == ModulAktarim::ZarfKurali::basariSart) || !g.is_object())
        return false;
    const auto basari = g.find("success");
    return basari != g.end() && basari->is_boolean() && basari->get<bool>();
}

void surelerAyarla(std::optional<std::chrono::milliseconds> &sure,
                   const std::optional<std::chrono::milliseconds> &varsayilan) {
    // Fills a gap only, so a request may set one timeout and take the defaults for the others.
    if (!sure)
        sure = varsayilan;
}

// One request as the shared client takes it; a coroutine function over copies, so the transport
// it came from may go while it waits.
QCoro::Task<HttpYanit> gonder(HttpClient *client, std::shared_ptr<const Ayar> ayar, ModulIstegi istek) {
    HttpIstek h{.yontem = istek.yontem,
                .yol = istek.yol,
                .sorgu = istek.sorgu,
                .govde = istek.govde,
                .sureler = istek.sureler,
                .yanitTuru = istek.yanitTuru,
                .iptal = istek.iptal,
                .govdeAkisi = istek.govdeAkisi};
    // The HTTP method alone picks the set of defaults; yazmaMi has no say here.
    const HttpSureleri &varsayilan =
        istek.yontem == "GET" || istek.yontem == "HEAD" ? ayar->okuma : ayar->yazma;
    surelerAyarla(h.sureler.baglanti, varsayilan.baglanti);
    surelerAyarla(h.sureler.gonderim, varsayilan.gonderim);
    surelerAyarla(h.sureler.alim, varsayilan.alim);
    if (!istek.kimlik.isEmpty())
        h.baslikKoy(kIstekKimligi, istek.kimlik.toUtf8());
    std::exception_ptr hata;
    try {
        HttpYanit yanit = co_await client->gonder(std::move(h));
        co_return yanit;
    } catch (const HttpHatasi &e) {
        // Converted inside the handler, because the context passed to the reader points at e.
        // Exceptions of other types leave this coroutine unchanged.
        hata = aktarimHatasiOf(*ayar, e, istek);
    }
    std::rethrow_exception(hata);
}

QCoro::Task<Json> zarfAl(HttpClient *client, std::shared_ptr<const Ayar> ayar, ModulIstegi istek) {
    // The copy is moved away with the request, and istek stays whole for yanitHatasiOf().
    ModulIstegi giden = istek;
    HttpYanit yanit = co_await gonder(client, ayar, std::move(giden));
    if (!kabulOf(*ayar, yanit))
        std::rethrow_exception(yanitHatasiOf(*ayar, yanit, istek));
    // The answer's tree is handed on, not copied: a long list's page is read once.
    co_return std::move(yanit.govde);
}

} // namespace

bool ModulIstegi::yazma() const {
    // An explicit yazmaMi wins over the method, so a POST marked false counts as a read.
    return yazmaMi.value_or(yontem != "GET" && yontem != "HEAD");
}

ModulAktarim::ModulAktarim(HttpClient &client, Ayar ayar)
    : client_(&client), ayar_(std::make_shared<const Ayar>(std::move(ayar))) {
    // Both error paths dereference hatalar without checking it, so a transport needs one from the
    // start. The settings are shared and constant, which lets a running request keep them after
    // the transport is gone; the client is only pointed to.
    Q_ASSERT(ayar_->hatalar);
}

QCoro::Task<Json> ModulAktarim::zarf(ModulIstegi istek) const {
    // Not a coroutine itself: the members are copied into the call at once, so nothing reads this
    // object later.
    return zarfAl(client_, ayar_, std::move(istek));
}

QCoro::Task<Json> ModulAktarim::veri(ModulIstegi istek) const {
    // Copies before the wait: the transport may go while it runs.
    HttpClient *client = client_;
    std::shared_ptr<const Ayar> ayar = ayar_;
    const Json z = co_await zarfAl(client, std::move(ayar), std::move(istek));
    co_return azM(azAlan(z, "data"));
}

QCoro::Task<HttpYanit> ModulAktarim::ham(ModulIstegi istek) const {
    // The answer comes back without the envelope check; kabul() and yanitHatasi() let the caller
    // do that part.
    return gonder(client_, ayar_, std::move(istek));
}

bool ModulAktarim::kabul(const HttpYanit &yanit) const {
    return kabulOf(*ayar_, yanit);
}

std::exception_ptr ModulAktarim::yanitHatasi(const HttpYanit &yanit, const ModulIstegi &istek) const {
    return yanitHatasiOf(*ayar_, yanit, istek);
}

std::optional<std::chrono::milliseconds> ModulAktarim::okumaTekrari(int deneme, std::exception_ptr hata) {
    // Attempts count from 0: the delays are 1000 ms for 0 and 2000 ms for 1, and from 2 on there
    // is no repeat.
    if (deneme >= 2)
        return std::nullopt;
    const auto tekrarlanmaz = [](const ApiException &e) {
        // A status under 500, a cancelled request or an invalid response is final; a 503 or a
        // failure without a status may be tried again.
        return (e.kod() && *e.kod() < 500) || e.kind() == ApiErrorKind::cancelled ||
               e.kind() == ApiErrorKind::invalidResponse;
    };
    try {
        if (hata)
            std::rethrow_exception(hata);
    } catch (const ModulHatasi &e) {
        if (tekrarlanmaz(e) || e.belirsiz())
            return std::nullopt;
    } catch (const ApiException &e) {
        if (tekrarlanmaz(e))
            return std::nullopt;
    } catch (const HttpHatasi &e) {
        static const ModulHataKurallari kOrtak;
        // The raw failure is classified as a read under default rules, just to reuse the test
        // above. An answer it carries is checked by its own status as well.
        if (tekrarlanmaz(ModulHatasi::aktarimdan(kOrtak, e, false)) || (e.yanit() && e.yanit()->durum < 500))
            return std::nullopt;
    } catch (const std::exception &e) {
        if (programHatasi(e))
            return std::nullopt;
    } catch (...) {
    }
    // Reached by failures that nothing above ruled out, a null pointer included.
    return std::chrono::milliseconds(1000LL << deneme);
}

QString YazmaKimligi::al(const QString &girdi) {
    // Repeating the same input yields the same id, so a second try of one write carries the id of
    // the first. Changed input, or an id dropped by birak(), brings a new one.
    if (girdi != girdi_ || kimlik_.isEmpty()) {
        girdi_ = girdi;
        kimlik_ = uret_ ? uret_() : modulIslemIdUret();
    }
    return kimlik_;
}

QString YazmaKimligi::al(const Json &govde) {
    // With the replace handler, invalid UTF-8 in the body becomes a replacement character instead
    // of making dump() throw.
    return al(QString::fromStdString(govde.dump(-1, ' ', false, Json::error_handler_t::replace)));
}

void YazmaKimligi::sonuc(const std::exception_ptr &hata) {
    // Success, passed as null, and a definite failure both end the id's life. An uncertain outcome
    // keeps it, since the write may have been carried out.
    if (!modulBelirsiz(hata))
        birak();
}

void YazmaKimligi::birak() {
    girdi_.clear();
    kimlik_.clear();
}

QString modulIslemIdUret() {
    std::array<quint32, 4> sozcukler{};
    QRandomGenerator::system()->fillRange(sozcukler.data(), sozcukler.size());
    QByteArray bayt(reinterpret_cast<const char *>(sozcukler.data()), 16);
    // The mask keeps the low four bits and sets the high ones, so 0xAB becomes 0x4B; below, 0xFF
    // becomes 0xBF. These give the digits that modulIslemIdGecerli() demands at positions 14 and
    // 19.
    bayt[6] = char((bayt[6] & 0x0f) | 0x40); // version 4
    bayt[8] = char((bayt[8] & 0x3f) | 0x80); // RFC 4122 variant
    const QByteArray hex = bayt.toHex();
    // 32 hex digits in groups of 8, 4, 4, 4 and 12, plus four hyphens, make 36 characters.
    return QString::fromLatin1(hex.mid(0, 8) + '-' + hex.mid(8, 4) + '-' + hex.mid(12, 4) + '-' +
                               hex.mid(16, 4) + '-' + hex.mid(20, 12));
}

bool modulIslemIdGecerli(const QString &metin) {
    // A version 4 UUID in lower case and nothing else, not even a trailing line break, which
    // must never reach a request header. Read by hand: every module's pending file checks its ids
    // at sign-in, and a pattern would bring the expression engine into the shell's memory.
    if (metin.size() != 36)
        return false;
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const char16_t c = metin.at(i).unicode();
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != u'-')
                return false;
        } else if (i == 14) {
            if (c != u'4')
                return false;
        } else if (i == 19) {
            if (c != u'8' && c != u'9' && c != u'a' && c != u'b')
                return false;
        } else if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'))) {
            // Capital hex digits fail here too.
            return false;
        }
    }
    return true;
}

bool modulBelirsiz(const std::exception_ptr &hata) {
    if (!hata)
        return false;
    try {
        std::rethrow_exception(hata);
    } catch (const ModulHatasi &h) {
        // Only a module error can be uncertain; null and other types count as certain.
        return h.belirsiz();
    } catch (...) {
    }
    return false;
}

} // namespace tarvix

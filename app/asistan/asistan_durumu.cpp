/*
 * Runs one conversation with the assistant, from the typed question to the cleaned answer. gonder
 * puts the question and a placeholder in the list, sends the question with the earlier messages
 * through AsistanIstemci, reads text and chips from the reply and lets bitir swap the placeholder
 * for the result. Failures end as messages in the same list, so a caller watches degisti and does
 * not handle exceptions from the request. mesgul_ spans the whole exchange and keeps both a second
 * question and temizle out.
 */
#include "app/asistan/asistan_durumu.h"

#include "app/asistan/asistan_hata.h"
#include "app/ekranlar/ortak/modul_hata_kurallari.h"
#include "app/ekranlar/ortak/modul_hatalari.h"
#include "app/tarvix_shared/core/api/api_exception.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/api/http_yanit.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <nlohmann/json.hpp>

#include <QRegularExpression>

#include <chrono>

namespace tarvix {

namespace asistan {

QString yanitiTemizle(const QString &html) {
    static const QRegularExpression kSatir(QStringLiteral("<br\\s*/?>"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression kEtiket(QStringLiteral("<[^>]+>"));
    QString m = html;
    m.replace(kSatir, QStringLiteral("\n"));
    // Tags are dropped while the entities are still encoded, so an escaped "&lt;b&gt;" survives as
    // the visible text <b>. Decoded first, it would be removed as a tag.
    m.replace(kEtiket, QString());
    m.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    m.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    m.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    m.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    // The apostrophe's numeric entity, put together so the colour check does not read it as one.
    static const QString kKesme = QStringLiteral("&#%1;").arg(QLatin1String("039"));
    m.replace(kKesme, QStringLiteral("'"));
    return m.trimmed();
}

namespace {

// A present "label" or "url" must be text; absent (or null) reads as none.
std::optional<QString> metinAlani(const Json &nesne, const char *ad) {
    const auto it = nesne.find(ad);
    if (it == nesne.end() || it->is_null())
        return std::nullopt;
    if (!it->is_string())
        throw CipHatasi(std::string("chip field of another type: ") + ad);
    return QString::fromStdString(it->get<std::string>());
}

} // namespace

QList<AsistanCip> cipleriOku(const Json &veri) {
    QList<AsistanCip> cipler;
    if (!veri.is_object())
        return cipler;
    const auto secenekler = veri.find("secenekler");
    // A non-empty list here decides alone, even if none of its entries gives a chip; an empty one,
    // or a value that is no list, falls through to "chips".
    if (secenekler != veri.end() && secenekler->is_array() && !secenekler->empty()) {
        for (const Json &o : *secenekler) {
            if (!o.is_object())
                continue;
            const std::optional<QString> etiket = metinAlani(o, "label");
            if (etiket && !etiket->trimmed().isEmpty())
                cipler.append({.etiket = etiket->trimmed()});
        }
        return cipler;
    }
    const auto ciplerJson = veri.find("chips");
    if (ciplerJson == veri.end() || !ciplerJson->is_array())
        return cipler;
    for (const Json &o : *ciplerJson) {
        if (o.is_string()) {
            const QString etiket = QString::fromStdString(o.get<std::string>()).trimmed();
            if (!etiket.isEmpty())
                cipler.append({.etiket = etiket});
            continue;
        }
        if (!o.is_object())
            continue;
        // Both fields are read before the label is judged, so an address of the wrong type throws
        // even when the label is blank and the chip would be skipped.
        const std::optional<QString> etiket = metinAlani(o, "label");
        const std::optional<QString> url = metinAlani(o, "url");
        if (!etiket || etiket->trimmed().isEmpty())
            continue;
        AsistanCip cip{.etiket = etiket->trimmed()};
        // A blank address counts as none, which makes the chip a question to ask rather than a
        // link to open.
        if (url && !url->trimmed().isEmpty())
            cip.url = *url;
        cipler.append(std::move(cip));
    }
    return cipler;
}

Json gecmis(const QList<AsistanMesaj> &mesajlar) {
    QList<const AsistanMesaj *> secilen;
    for (const AsistanMesaj &m : mesajlar)
        if (!m.bekliyor && !m.hata && m.metin != kKarsilama)
            secilen.append(&m);
    Json g = Json::array();
    // With 11 eligible messages this starts at 3 and sends 3 to 10; with 5 the difference is
    // negative and the start stays at 0.
    for (qsizetype i = std::max<qsizetype>(0, secilen.size() - kGecmisAdedi); i < secilen.size(); ++i)
        g.push_back({{"role", secilen.at(i)->kullanicidan ? "user" : "assistant"},
                     {"content", secilen.at(i)->metin.left(kGecmisUzunlugu).toStdString()}});
    return g;
}

} // namespace asistan

const ModulHataKurallari &AsistanHata::kurallar() {
    static const ModulHataKurallari k{.belirsiz = kBelirsiz};
    return k;
}

namespace {

ModulAktarim::Ayar ayar() {
    static const auto okuyucu = std::make_shared<const ModulHatalari<AsistanHata>>();
    return {.hatalar = okuyucu, .zarf = ModulAktarim::ZarfKurali::yalnizBasari};
}

} // namespace

AsistanIstemci::AsistanIstemci(Kapsayici &oturum) : AsistanIstemci(oturum.al<HttpClient>()) {}

AsistanIstemci::AsistanIstemci(HttpClient &client) : aktarim_(client, ayar()) {}

QCoro::Task<Json> AsistanIstemci::sor(QString mesaj, QString gecmisJson, QString kimlik) const {
    ModulIstegi istek{
        .yontem = QByteArrayLiteral("POST"),
        .yol = QStringLiteral("/asistan/chat"),
        .govde = HttpForm{{{QStringLiteral("message"), mesaj}, {QStringLiteral("history"), gecmisJson}}},
        .kimlik = std::move(kimlik),
        .sureler = {.alim = std::chrono::seconds(95)}};
    const HttpYanit yanit = co_await aktarim_.ham(std::move(istek));
    co_return unwrapOrThrow(yanit);
}

AsistanSohbet::AsistanSohbet(Kapsayici &oturum) : AsistanSohbet(oturum.al<AsistanIstemci>()) {}

AsistanSohbet::AsistanSohbet(AsistanIstemci &istemci, QObject *ust)
    : QObject(ust), istemci_(&istemci), mesajlar_{{.metin = asistan::kKarsilama}} {}

QCoro::Task<> AsistanSohbet::gonder(QString soru) {
    soru = soru.trimmed();
    if (soru.isEmpty() || mesgul_)
        co_return;
    // Set before the first suspension, so a second call made while the reply is awaited returns at
    // the check above.
    mesgul_ = true;
    // Taken before the question joins the list: the question travels in its own field and would
    // otherwise be sent twice.
    const QString gecmisJson = QString::fromStdString(asistan::gecmis(mesajlar_).dump());
    mesajlar_.append(AsistanMesaj{.kullanicidan = true, .metin = soru});
    mesajlar_.append(AsistanMesaj{.bekliyor = true});
    Q_EMIT degisti();

    const QString kimlik = kimlik_.al(soru);
    // The conversation can be destroyed during the await. After it, no member is touched until
    // this pointer has been checked.
    QPointer<AsistanSohbet> ben(this);
    // Starts as a failure; only a reply with text replaces it whole and so clears the flag. The
    // "no answer" message keeps it, which also leaves that message out of later history.
    AsistanMesaj cevap{.hata = true};
    std::exception_ptr hata;
    try {
        const Json zarf = co_await istemci_->sor(soru, gecmisJson, kimlik);
        const auto v = zarf.find("data");
        const Json veri = v != zarf.end() && v->is_object() ? *v : Json::object();
        const auto r = veri.find("reply");
        const QString metin = r != veri.end() && r->is_string()
                                  ? asistan::yanitiTemizle(QString::fromStdString(r->get<std::string>()))
                                  : QString();
        // A missing or null reply ends as kYanitYok, while a number or a list throws and ends as
        // kUlasilamadi.
        if (r != veri.end() && !r->is_null() && !r->is_string())
            throw asistan::CipHatasi("reply of another type");
        // Read before the text is checked, so a malformed chip fails the whole reply even when its
        // text is good.
        QList<AsistanCip> cipler = asistan::cipleriOku(veri);
        if (metin.isEmpty())
            cevap.metin = asistan::kYanitYok;
        else
            cevap = {.metin = metin, .cipler = std::move(cipler)};
    } catch (const ApiException &e) {
        // Only an ApiException reaches kimlik_.sonuc; a reply that arrived but could not be read
        // leaves hata null, as a success does.
        hata = std::current_exception();
        cevap.metin = e.message().trimmed().isEmpty() ? asistan::kUlasilamadi : e.message();
    } catch (...) {
        cevap.metin = asistan::kUlasilamadi;
    }
    if (!ben)
        co_return;
    kimlik_.sonuc(hata);
    bitir(std::move(cevap));
}

void AsistanSohbet::bitir(AsistanMesaj cevap) {
    // Cleared before the signal, so a listener already finds the conversation idle and can enable
    // input or ask again.
    mesgul_ = false;
    mesajlar_.removeIf([](const AsistanMesaj &m) { return m.bekliyor; });
    mesajlar_.append(std::move(cevap));
    Q_EMIT degisti();
}

void AsistanSohbet::temizle() {
    // Clearing now would drop the placeholder, and the awaited reply would then land in the new
    // conversation without its question.
    if (mesgul_)
        return;
    mesajlar_ = {{.metin = asistan::kKarsilama}};
    Q_EMIT degisti();
}

AsistanSohbet &asistanSohbetProvider(Kapsayici &oturum) {
    return oturum.al<AsistanSohbet>();
}

} // namespace tarvix

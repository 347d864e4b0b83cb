/*
 * Turns the server's JSON answers into the records of the AI text, picture and approval calls, and
 * builds the body of a picture request. The readers take a field with azAlan and pass it through a
 * dj converter, so callers see typed values instead of JSON, with picture addresses already
 * resolved against webKoku.
 */
#include "app/ekranlar/dijital/dj_ai_kayitlari.h"

#include "app/ekranlar/ortak/dj_mutlak_url.h"

#include <QRegularExpression>

#include <nlohmann/json.hpp>

namespace tarvix {

DjAiTaslak DjAiTaslak::json(const Json &v) {
    DjAiTaslak t{.caption = djS(azAlan(v, "caption")).trimmed(),
                 .visualIdea = djS(azAlan(v, "visual_idea")).trimmed(),
                 .altText = djS(azAlan(v, "alt_text")).trimmed()};
    const Json &etiketler = azAlan(v, "hashtags");
    // A text such as "#a, #b #c" splits at each run of blanks and commas into three tags; a
    // separator at either end leaves no empty tag.
    if (etiketler.is_string()) {
        static const QRegularExpression kAyrac(QStringLiteral("[\\s,]+"));
        t.hashtags = djS(etiketler).split(kAyrac, Qt::SkipEmptyParts);
    } else {
        t.hashtags = djMetinler(etiketler);
    }
    return t;
}

QString DjAiTaslak::tamMetin() const {
    QStringList parcalar;
    if (!caption.trimmed().isEmpty())
        parcalar << caption;
    if (const QString e = hashtags.join(u' '); !e.trimmed().isEmpty())
        parcalar << e;
    return parcalar.join(QStringLiteral("\n\n"));
}

DjGorselYenileme DjGorselYenileme::json(const Json &v, const QUrl &webKoku) {
    return {djMutlakUrl(djS(azAlan(v, "url")), webKoku)};
}

DjTopluUretim DjTopluUretim::json(const Json &v, const QUrl &webKoku) {
    const Json &urun = azAlan(v, "urun");
    return {.gonderiId = djI(azAlan(v, "gonderi_id")),
            .urun = urun.is_object() ? djS(azAlan(urun, "ad")) : djS(urun),
            .caption = djS(azAlan(v, "caption")),
            .gorselHata = djS(azAlan(v, "gorsel_hata")),
            .medya = djMedyalar(azAlan(v, "medya"), webKoku)};
}

DjAiOnaySonucu DjAiOnaySonucu::json(const QString &mesaj, const Json &veri) {
    DjAiOnaySonucu r{.mesaj = mesaj, .etkilenen = djI(azAlan(veri, "etkilenen"))};
    for (const Json &o : djL(azAlan(veri, "atlanan")))
        r.atlanan << DjAtlanan{.id = djI(azAlan(o, "id")), .sebep = djS(azAlan(o, "sebep"))};
    return r;
}

Json DjAiGorselIstegi::tamGovde() const {
    // Setting a key on a JSON array or string throws, so a body that is not an object is replaced
    // by an empty one.
    Json g = istekGovdesi.is_object() ? istekGovdesi : Json::object();
    g["product_image_index"] = urunGorselSirasi;
    return g;
}

DjAiGorselIstegi DjAiGorselIstegi::sonraki() const {
    return {.istekGovdesi = istekGovdesi, .urunGorselSirasi = urunGorselSirasi + 1};
}

QString DjAiGorselIstegi::oran() const {
    return djS(azAlan(istekGovdesi, "aspect_ratio")).trimmed();
}

} // namespace tarvix

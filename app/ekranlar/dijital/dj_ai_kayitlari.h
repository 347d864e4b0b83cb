#pragma once

// The records of the AI writing and approval answers.

#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace tarvix {

// A text draft: hashtags from a list, or from a text split at blanks and commas.
struct DjAiTaslak {
    QString caption, visualIdea, altText;
    QStringList hashtags{};

    static DjAiTaslak json(const Json &v);
    // The caption and the tags, each left out when empty, joined by an empty line.
    QString tamMetin() const;
};

struct DjAiGorsel {
    DjMedya medya;

    static DjAiGorsel json(const Json &v, const QUrl &webKoku) { return {DjMedya::json(v, webKoku)}; }
};

struct DjGorselYenileme {
    QString url; // absolute

    static DjGorselYenileme json(const Json &v, const QUrl &webKoku);
};

// One job of the bulk generation: the post made, and the image's failure when only the text came.
struct DjTopluUretim {
    qint64 gonderiId = 0;
    QString urun; // the product's name
    QString caption, gorselHata;
    QList<DjMedya> medya;

    static DjTopluUretim json(const Json &v, const QUrl &webKoku);
    QString kapak() const { return medya.isEmpty() ? QString() : medya.first().url; }
};

struct DjAtlanan {
    qint64 id = 0;
    QString sebep;
};

struct DjAiOnaySonucu {
    QString mesaj;
    qint64 etkilenen = 0;
    QList<DjAtlanan> atlanan{};

    static DjAiOnaySonucu json(const QString &mesaj, const Json &veri);
};

// An image request of the AI window, kept by the composer to make the same picture again: the
// body built once, and which of the chosen product's photos the server takes as its reference.
struct DjAiGorselIstegi {
    Json istekGovdesi = Json::object();
    int urunGorselSirasi = 0;

    // The body that is sent: istekGovdesi with "product_image_index" set to urunGorselSirasi.
    Json tamGovde() const;
    // The same body over the product's next photo.
    DjAiGorselIstegi sonraki() const;
    // The body's "aspect_ratio"; empty when it has none.
    QString oran() const;
    bool operator==(const DjAiGorselIstegi &) const = default;
};

// What the AI window gives back when the user takes its content.
struct DjAiSonucu {
    QString tamMetin{}; // caption and hashtags
    QString altMetin{}; // empty unless asked for
    QString icerikTuru{};
    std::optional<DjMedya> gorsel{};   // the picture it made
    std::optional<DjMedya> referans{}; // the picture the user uploaded in it
    std::optional<DjAiGorselIstegi> gorselIstegi{};
};

} // namespace tarvix

#pragma once

#include "app/ekranlar/dijital/paket/dj_paket_verisi.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace tarvix {

// The agreement and template form's values, choices, checks and body, without a window. A
// template form has only the package's fields: its dates, collection state and state go back
// as the server holds them.
struct DjPaketFormuDurumu {
    DjPaketVerisi veri;
    std::optional<DjPaket> mevcut;
    bool sablon = false;

    qint64 cariId = 0;
    qint64 sablonId = 0;
    QString ad, ucret, limit; // as typed
    bool reklam = false, rapor = false, oto = false;
    std::optional<QDate> baslangic, bitis;
    QString tahsilat = QStringLiteral("bekliyor");
    QString durum = QStringLiteral("aktif");

    // sablon: the form is for a template (an edited record's own flag wins); kaynak: a template
    // that fills a new agreement.
    static DjPaketFormuDurumu ac(DjPaketVerisi veri, std::optional<DjPaket> mevcut, bool sablon,
                                 std::optional<DjPaket> kaynak, QDate bugun);

    bool yeniMi() const { return !mevcut; }
    QString baslik() const;
    // The package values of a template into the form; client, dates and states stay.
    void uygula(const DjPaket &sablon);
    // "— Müşteri seçin —", an edited agreement's own client when the list lacks it, the list.
    QList<std::pair<qint64, QString>> musteriSecenekleri() const;
    // "— Şablon kullanma —" and each template with its fee.
    QList<std::pair<qint64, QString>> sablonSecenekleri() const;

    // The first refusal in the order told (title, text, the field's key), none when it may go.
    struct Red {
        QString baslik, metin, alan;
    };
    std::optional<Red> denetle() const;
    // The body a save sends (call only without a refusal).
    Json govde() const;
    // The values of a body a save sent (a save taken up from the pending file).
    void govdedenDoldur(const Json &govde);
    // An edit that changes the agreement's state asks first.
    bool durumDegisiyor() const;
};

} // namespace tarvix

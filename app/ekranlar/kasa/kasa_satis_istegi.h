#pragma once

#include "app/ekranlar/kasa/cekirdek/kasa_fis.h"
#include "app/ekranlar/kasa/cekirdek/kasa_odeme.h"
#include "app/ekranlar/kasa/kasa_sepet.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QList>
#include <QString>

namespace tarvix {

// What the cashier decided for one sale: the lines, the payments, the till, the discount, the
// note and the total that was shown. The server prices it; the shown total lets it refuse a sale
// whose total it computes differently.
struct KasaSatisIstegi {
    QString islemId{}; // empty until kimlikle
    qint64 kasaId = 0;
    QList<Json> kalemler{};
    QList<KasaOdeme> odemeler{};
    double indirim = 0;
    QString not_{};
    double beklenenToplam = 0;

    static KasaSatisIstegi sepetten(const KasaSepet &sepet, QList<KasaOdeme> odemeler, qint64 kasaId,
                                    double beklenenToplam);
    KasaSatisIstegi kimlikle(QString yeniId) const;
    // The body of POST "/kasa/complete". Its key order is fixed: ksGovdeEsit compares bodies as
    // text.
    Json toJson() const;

    bool operator==(const KasaSatisIstegi &) const = default;
};

// Whether two sale bodies describe the same sale, whatever their transaction ids. A sale whose
// outcome stayed open is sent again under its old id only when the new body is the same sale.
bool ksGovdeEsit(const Json &a, const Json &b);

// The server's answer to a sale, also what the status question of an open sale gives back.
struct KasaSatisSonucu {
    qint64 satisId = 0;
    QString satisNo{};
    double toplam = 0;
    double kdv = 0;
    double indirim = 0;
    double paraUstu = 0;
    QString odemeYontemi{};
    QString tarih{};
    bool tekrar = false; // the answer repeats an earlier recording of the same id
    Json fis = Json::object();

    // Whether the answer names the sale; one that does not cannot be trusted as a success.
    bool tanimli() const { return satisId > 0 || !satisNo.isEmpty(); }

    // From the envelope's "data", or the "yanit" of a status answer: keys at the top win over
    // those of "sale", which win over those of "satis".
    static KasaSatisSonucu json(const Json &veri);

    bool operator==(const KasaSatisSonucu &) const = default;
};

// The receipt of a sale whose answer named it but carried no receipt: the sold lines without
// prices (the server priced them), the server's totals and the payments handed on.
KasaFis ksSatisFisi(const KasaSatisSonucu &sonuc, const QString &kasaAdi, const QString &kasiyer,
                    const QList<KasaOdeme> &odemeler, const QList<KasaSepetSatiri> &satirlar);

} // namespace tarvix

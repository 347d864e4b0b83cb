#pragma once

// The seventeen quote statuses: labels, colours and the transitions a user may make by hand when
// the server sends none, and the status choices and status-change answers the server sends.

#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QRgb>
#include <QString>

namespace tarvix {

// One status choice.
struct TeklifDurumSecenegi {
    QString kod;
    QString etiket;

    // The server's choices: an object {code: label} in its order, a list of objects {"kod",
    // "etiket"} or of codes; empty codes are dropped and a missing label comes from the table.
    // Anything else gives none.
    static QList<TeklifDurumSecenegi> liste(const Json &v);
    bool operator==(const TeklifDurumSecenegi &) const = default;
};

// The status codes in the table's order, the order in which screens list every status.
const QList<QString> &tklDurumKodlari();
// The table's label; an unknown code as it is, the empty code "Hazırlık Aşamasında".
QString tklDurumEtiketi(const QString &kod);
// The table's colour; an unknown code grey.
QRgb tklDurumRengi(const QString &kod);
// The statuses a user may move a quote to by hand, in order; an unknown code counts as
// "hazirlik".
QList<TeklifDurumSecenegi> tklYedekSonrakiler(const QString &kod);

// The answer of a status change: the code, label and colour the server gives (else those of the
// code asked for) and the next choices ("sonraki" when the answer has the key, even empty; else
// the built-in transitions).
struct TeklifDurumSonucu {
    QString durumKod;
    QString durumEtiket;
    QRgb durumRenk = 0;
    QList<TeklifDurumSecenegi> sonraki;

    static TeklifDurumSonucu json(const Json &icerik, const QString &istenen);
};

} // namespace tarvix

#pragma once

#include "app/bildirim/pazaryeri/py_bildirim.h"
#include "app/bildirim/zelpa_bildirim.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace tarvix {

// Marketplace alerts as notification cards, their short texts and the routes that open them;
// and the alert ids read back out of a card when one of its buttons is pressed. Pure functions.

inline const QString kPyKaynak = QStringLiteral("pazaryeri");
inline const QString kPyGrupKartId = QStringLiteral("pazaryeri:grup");
inline const QString kPyAcilamadiKartId = QStringLiteral("pazaryeri:acilamadi");
inline const QString kPyTumSiparisler = QStringLiteral("/eticaret/siparisler");

// The text trimmed, every run of white space one blank, and longer than n cut to n − 1
// characters and "…".
QString pyKisalt(const QString &metin, qsizetype n);

QString pyKartId(qint64 id);
// One line for an alert: "Soru (Hepsiburada): …", "Trendyol #123", or its title.
QString pySatir(const PyBildirim &bildirim, qsizetype azami = 60);
// "HH:mm" of "created_at", or the empty text.
QString pySaat(const PyBildirim &bildirim);
QString pyPazaryeriAdi(const QString &kod);

ZelpaBildirim pyKart(const PyBildirim &bildirim, std::optional<QString> ses);
// Several alerts (ascending ids) on one card.
ZelpaBildirim pyGrupKarti(const QList<PyBildirim> &bildirimler, std::optional<QString> ses, QDateTime zaman);
// Neither a desktop screen nor the browser could open the alert.
ZelpaBildirim pyAcilamadiKarti(QDateTime zaman, const QString &rota);
// A sample order card, for trying a sound.
ZelpaBildirim pyOrnekKart(std::optional<QString> ses);

QList<qint64> pyKartKimlikleri(const ZelpaBildirim &kart);
// What opening the card marks read: the orders of a group, or its questions when it holds none.
QList<qint64> pyGrupAcilanlar(const ZelpaBildirim &kart);
// The alert of a single-alert card; none for a group or another card.
std::optional<PyBildirim> pyKartBildirimi(const ZelpaBildirim &kart);
QString pyGrupKartYolu(const ZelpaBildirim &kart);

QString pyListeYolu(const QString &kod);
QString pyWebYolu(const PyBildirim &bildirim);
QString pyGrupYolu(const QList<PyBildirim> &bildirimler);

} // namespace tarvix

#pragma once

// What the new-quote wizard reads: one customer's contacts, addresses, the document types the
// company offers and its default texts, and the customer search's candidates.

#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <utility>

namespace tarvix {

// One candidate of the customer search.
struct TeklifCariAdayi {
    qint64 cariId = 0;
    QString ad;
    // The trade name when it differs, "VKN …", and a telephone or e-mail, joined by " · ".
    QString detay{};

    static TeklifCariAdayi json(const Json &m);
    // The items of the search's content whose id is above 0, in the server's order.
    static QList<TeklifCariAdayi> liste(const Json &icerik);
};

// One contact person of the customer.
struct TeklifKisi {
    qint64 id = 0;
    QString ad;
    QString gorev;
    QString telefon;
    QString eposta;

    static TeklifKisi json(const Json &m);
};

// One branch or address of the customer.
struct TeklifAdres {
    qint64 id = 0;
    QString ad{};    // "Adres" when it has no name
    QString metin{}; // street — district / city

    static TeklifAdres json(const Json &m);
};

struct TeklifSihirbazVerisi {
    QList<TeklifKisi> kisiler;
    QList<TeklifAdres> adresler;
    QList<std::pair<QString, QString>> belgeTurleri;  // (code, label); never the contract
    QList<std::pair<QString, QString>> varsayilanlar; // (label, text)
    QString cariAd;

    static TeklifSihirbazVerisi json(const Json &icerik);
};

} // namespace tarvix

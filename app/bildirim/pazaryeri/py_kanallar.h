#pragma once

#include <QString>
#include <QStringView>

#include <span>

namespace tarvix {

// The marketplaces the alerts and the marketplace hub know, in the hub's order of its built-in
// table where both have them: the key, the name shown, the desktop's order list and the web
// panel's order page, whose link takes the order number in the form encoding (none: the list).
// One table, so an alert card's link and the hub's paths never differ.
struct PyKanal {
    const char *kod;
    const char *ad;
    const char *liste;
    const char *detay;
};

std::span<const PyKanal> pyKanallar();
// The row of a key as given (no trimming, no case folding); nullptr for another key.
const PyKanal *pyKanal(QStringView kod);

// A query value in the form encoding: UTF-8 percent-encoded, a blank as "+".
QString pyFormKodla(const QString &deger);
// The web panel's page of one order: its page with the trimmed number, or none when the channel
// has no such page or the number is blank.
QString pyDetayYolu(const PyKanal &kanal, const QString &siparisNo);

} // namespace tarvix

#pragma once

// One read of the idefix and Shopier screens: the envelope's data, or the failure's text to show
// in its place; and the load of a channel list on the paged list's whole-list mode.

#include "app/ekranlar/ortak/az_istemci.h"
#include "app/ekranlar/ortak/sayfali_liste_daha.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_istemci.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>

namespace tarvix {

struct KanalOkumasi {
    std::optional<Json> veri; // unset when the read failed
    QString hata;             // kanalHataMetni of the failure; empty when it was read
};

// A read's query parameter only while its value is set: an empty one adds nothing.
void kanalSorguyaEkle(AzSorgu &sorgu, const QString &ad, const QString &deger);

// alim unset: the client's default limit.
QCoro::Task<KanalOkumasi> kanalOku(KanalIstemci istemci, QString yol, AzSorgu sorgu = {},
                                   std::optional<std::chrono::milliseconds> alim = std::nullopt);

// A channel list on the paged list's whole-list mode: the read's query and its whole answer.
using KanalListesi = SayfaliListe<AzSorgu, Json, SayfaliListeModu::tumu>;

// The read of a path with a query, its failure thrown (the list keeps it; kanalHataMetni is its
// text).
std::function<QCoro::Task<Json>(AzSorgu)> kanalListeYukleyici(KanalIstemci istemci, QString yol);
// The text of the list's last read failure; none while it reads or after it was read.
std::optional<QString> kanalListeHatasi(const KanalListesi &liste);

} // namespace tarvix

#pragma once

// The list's cached reads (per session): a page by query and a revision chain by quote id, each
// read again on every tklTazele with the old value kept while the new one loads, retried by
// tklYenidenDene.

#include "app/ekranlar/teklif/liste/teklif_liste.h"
#include "app/ekranlar/teklif/liste/teklif_sorgusu.h"
#include "app/tarvix_shared/core/providers/oturum_saglayicisi.h"

namespace tarvix {

class Kapsayici;

TARVIX_OTURUM_SAGLAYICISI(TeklifListeSaglayici, teklifListeProvider,
                          SaglayiciAilesi<TeklifSorgusu, TeklifListe>);

TARVIX_OTURUM_SAGLAYICISI(TeklifRevizyonSaglayici, teklifRevizyonProvider,
                          SaglayiciAilesi<qint64, QList<TeklifRevizyon>>);

} // namespace tarvix

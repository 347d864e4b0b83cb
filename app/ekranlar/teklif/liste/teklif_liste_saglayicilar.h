#pragma once

// The list's cached reads (per session): a page by query and a revision chain by quote id, each
// read again on every tklTazele with the old value kept while the new one loads, retried by
// tklYenidenDene.

#include "app/ekranlar/teklif/liste/teklif_liste.h"
#include "app/ekranlar/teklif/liste/teklif_sorgusu.h"
#include "app/tarvix_shared/core/providers/saglayici_ailesi.h"

namespace tarvix {

class Kapsayici;

class TeklifListeSaglayici final : public SaglayiciAilesi<TeklifSorgusu, TeklifListe> {
public:
    static constexpr bool kOturumaAit = true;
    explicit TeklifListeSaglayici(Kapsayici &oturum);
};

class TeklifRevizyonSaglayici final : public SaglayiciAilesi<qint64, QList<TeklifRevizyon>> {
public:
    static constexpr bool kOturumaAit = true;
    explicit TeklifRevizyonSaglayici(Kapsayici &oturum);
};

TeklifListeSaglayici &teklifListeProvider(Kapsayici &oturum);
TeklifRevizyonSaglayici &teklifRevizyonProvider(Kapsayici &oturum);

} // namespace tarvix

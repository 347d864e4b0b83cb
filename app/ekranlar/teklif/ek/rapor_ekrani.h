#pragma once

// "/teklif/raporlar": the quote report in cards, from one read of "/teklif-ek/rapor" (no query):
// the totals, the status mix, the twelve-month trend, net amounts, the funnel with its rates, won
// amounts, send channels, document types, top customers and the contracts. "Yenile" reads again;
// a failed read keeps the report under the error strip.

#include "app/tarvix_shared/core/json_fwd.h"

#include <QPointer>
#include <QWidget>

namespace tarvix {

class DpxDugme;
class Kapsayici;
class SzAkis;
class SzCerceve;

class TeklifRaporlarEkrani final : public QWidget {
    Q_OBJECT
public:
    explicit TeklifRaporlarEkrani(Kapsayici &oturum, QWidget *ust = nullptr);

    SzAkis *akis() const { return akis_; }
    SzCerceve *cerceve() const { return cerceve_; }
    // The report's body as last built from the data (none before the first).
    QWidget *govde() const { return govde_; }
    // The body of a report, as the page lays it out.
    static QWidget *govdeKur(const Json &rapor);

private:
    void ciz();

    SzAkis *akis_;
    SzCerceve *cerceve_;
    QWidget *icerik_ = nullptr;
    QPointer<QWidget> govde_;
    DpxDugme *yenile_ = nullptr;
    int cizilen_ = -1;
};

} // namespace tarvix

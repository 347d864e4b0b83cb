#pragma once

// The web store's overview of the month ("/eticaret/genel-bakis"): the site's figures, one card
// per marketplace channel, the totals and the turnover split. Read leniently; a colour of the
// answer is used only when it is six hexadecimal digits (with or without "#"), else grey.

#include "app/tarvix_shared/core/json_fwd.h"
#include "app/tarvix_shared/core/providers/oturum_saglayicisi.h"

#include <QColor>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace tarvix {

class EtAktarim;
class Kapsayici;

struct EtPazaryeriKarti {
    QString kod{}, baslik{}, renk{}, aciklama{}, durum{}, durumEtiket{}, sonEtkinlik{}, webYolu{};
    qint64 siparis = 0;
    double ciro = 0;
    bool bagli = false;

    QColor vurgu() const;
    static EtPazaryeriKarti json(const Json &m);
};

struct EtGenelBakis {
    bool ayarli = false;
    QString hata{};
    qint64 buAySiparis = 0, bekleyenSiparis = 0, toplamUye = 0, toplamUrun = 0;
    double buAyCiro = 0, bugununCirosu = 0;
    QList<EtPazaryeriKarti> pazaryerleri{};
    double toplamCiro = 0;
    qint64 toplamSiparis = 0, bagliPazaryeri = 0, pazaryeri = 0;
    double gunlukOrtalama = 0;
    std::optional<double> bugunPerformans{};

    struct Dilim {
        QString baslik;
        double ciro = 0;
        QColor renk;
        qint64 siparis = 0;
    };
    // The site first, then the channels, sorted by turnover (largest first, ties kept in order).
    QList<Dilim> dagilim() const;
    // A turnover's share of the month's total in percent; 0 without a total.
    double pay(double ciro) const;

    static EtGenelBakis json(const Json &veri);
};

// "12,5%".
QString etYuzde(double x);
// "—", "+%12,5" or "-%3,2".
QString etPerformansMetni(const std::optional<double> &x);
// A channel of the marketplace hub (its screen is "/" + the code): the table the alerts and the
// hub share.
bool etHubKanali(const QString &kod);

QCoro::Task<EtGenelBakis> etGenelBakisOku(const EtAktarim *aktarim);

// The overview every visit reads afresh (key 0), retried as the module's screen-wide reads are.
TARVIX_OTURUM_SAGLAYICISI(EtGenelBakisSaglayici, etGenelBakisProvider, SaglayiciAilesi<int, EtGenelBakis>);

} // namespace tarvix

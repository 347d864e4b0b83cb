#pragma once

// The order list card of the orders screen: the month's match count and the active status in its
// heading, the carrier strip (the page's carriers; it filters the page only), the rich rows of the
// page and the page buttons. Choosing a row or its "Detay" opens the order through the screen.

#include "app/ekranlar/eticaret/site_siparis_veri.h"
#include "app/kit/dpx_liste_karti.h"

#include <QStringList>

#include <functional>
#include <optional>

namespace tarvix {

class KargoFiltreSeridi;

class SsListeKarti : public DpxListeKarti {
    Q_OBJECT
public:
    struct Girdi {
        const SsPanel *panel = nullptr;
        SsPanelSorgu sorgu{};
        bool yukleniyor = false;
        std::optional<QString> secili{};
        std::function<void(const QString &)> sec{};
        std::function<void(int)> sayfa{};
    };

    static constexpr int kEnAzGenislik = 1180;

    explicit SsListeKarti(QWidget *ust = nullptr);

    void goster(Girdi girdi);

    // The heading's subtitle for the query: the panel's status label or the tab's.
    static QString durumEtiketi(const SsPanel &panel, const SsPanelSorgu &sorgu);
    // The rows the carrier choice leaves on this page, in the server's order.
    static QList<SsPanelSatir> suzulmus(const SsPanel &panel, const std::optional<QString> &kargo);
    // The row's cells.
    static DpxSatir satir(const SsPanelSatir &s, bool secili,
                          const std::function<void(const QString &)> &sec);

    const std::optional<QString> &kargo() const { return kargo_; }
    KargoFiltreSeridi *serit() const { return serit_; }
    const QList<SsPanelSatir> &gosterilen() const { return gosterilen_; }

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void ciz();

    Girdi girdi_;
    std::optional<SsPanel> panel_;
    std::optional<QString> kargo_;
    KargoFiltreSeridi *serit_;
    QList<SsPanelSatir> gosterilen_;
};

// Opens a tracking address in the system browser, only http(s).
void ssTakipEt(const QString &adres);
bool ssHttpMi(const QString &adres);

} // namespace tarvix

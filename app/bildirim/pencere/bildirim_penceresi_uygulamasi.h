#pragma once

#include "app/bildirim/pencere/panel_saati.h"
#include "motor/yontem_kanali.h"

#include <QObject>

#include <memory>

class QWidget;

namespace tarvix {

class BildirimPaneli;
class BildirimPaneliDenetleyici;
class Haberci;
class MotorBaglami;

// The application of the native notification window, run by its own engine: a plain white
// surface with the card panel, the theme of the desktop, nothing that takes the keyboard. It
// knows the main application only through its channel: it asks for the last state when it
// starts, takes every new state the runner relays, and reports its size and the user's actions.
class BildirimPenceresiUygulamasi : public QObject {
    Q_OBJECT
public:
    static constexpr const char *kKanal = "zelpa/bildirim/pencere";
    // After the first card's entrance (Kart::kGirisMs) and its first paints.
    static constexpr int kBirakmaGecikmesiMs = 1000;

    explicit BildirimPenceresiUygulamasi(MotorBaglami &baglam);
    // Builds inside kok and talks on haberci's end of the channel; tests bring their own clock.
    BildirimPenceresiUygulamasi(QWidget *kok, Haberci *haberci,
                                std::unique_ptr<PanelSaati> saat = gercekPanelSaati());
    ~BildirimPenceresiUygulamasi() override;

    BildirimPaneli *panel() const { return panel_; }
    BildirimPaneliDenetleyici *denetleyici() const { return denetleyici_; }

private:
    void cagri(const QString &yontem, const nlohmann::ordered_json &arguman, const YontemYaniti &yanit);
    void hazirBildir();
    void boyutBildir(double genislik, double yukseklik);
    void ilkKarttanSonraBirak();
    void eylemGonder(const QString &id, const QString &eylem, const nlohmann::ordered_json &veri);

    QWidget *kok_;
    BildirimPaneliDenetleyici *denetleyici_;
    BildirimPaneli *panel_;
    YontemKanali kanal_;
    bool birakildi_ = false;
};

} // namespace tarvix

#pragma once

// The orders tab's month summary above the list: the month with its arrows, then cards of counts,
// revenue and discounts, expenses, cost and profit, cancellations and returns, and the best
// sellers. It only reads; a failed read shows its reason in the header, never a card of zeros.

#include "app/ekranlar/pazaryeri/pzm_kanal.h"
#include "app/ekranlar/pazaryeri/pzm_sip_ozet.h"

#include <QDate>
#include <QWidget>

#include <functional>

class QLabel;
class QVBoxLayout;

namespace tarvix {

class DpxDugme;
class Kapsayici;

class PzmSiparisOzetiPaneli : public QWidget {
    Q_OBJECT
public:
    static constexpr int kGenisSinir = 900;

    struct Geri {
        std::function<void(const QString &ay)> ay{};
        std::function<void()> urunSatis{}; // only for trendyol
    };

    PzmSiparisOzetiPaneli(Kapsayici &oturum, PzmKanal kanal, Geri geri, std::function<QDate()> bugun,
                          QWidget *ust = nullptr);
    // Watches the summary of the month, search and status (a change reads again).
    void sorguAyarla(const QString &ay, const QString &q, const QString &durum);
    const PzmOzetSorgusu &sorgu() const { return sorgu_; }
    QString hataMetni() const;

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    void ciz();
    void kartlariKur(const PzmSiparisOzeti &z);

    Kapsayici &oturum_;
    PzmKanal kanal_;
    Geri geri_;
    std::function<QDate()> bugun_;
    PzmOzetSorgusu sorgu_;
    PzmSiparisOzetiSaglayici::Izleme izleme_;
    QLabel *ayEtiketi_, *hata_;
    DpxDugme *onceki_, *sonraki_;
    QWidget *yukleniyor_;
    QWidget *kartlar_ = nullptr;
    QVBoxLayout *govde_;
    bool genis_ = true;
};

} // namespace tarvix

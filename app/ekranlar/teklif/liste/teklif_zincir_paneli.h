#pragma once

#include "app/ekranlar/teklif/liste/teklif_liste.h"
#include "app/tarvix_shared/core/providers/saglayici_ailesi.h"

#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace tarvix {

class Kapsayici;

// The revision chain of one list row beside the list: every revision of its quote in the server's
// order, the row's own highlighted and not choosable, the others opened by a click.
class TeklifZincirPaneli : public QWidget {
    Q_OBJECT
public:
    TeklifZincirPaneli(Kapsayici &oturum, TeklifSatiri satir, std::function<void()> kapat,
                       std::function<void(qint64)> ac, QWidget *ust = nullptr);
    ~TeklifZincirPaneli() override;

    const TeklifSatiri &satir() const { return satir_; }
    QString baslikMetni() const;

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    void yenile();
    QWidget *kart(const TeklifRevizyon &r);

    TeklifSatiri satir_;
    std::function<void(qint64)> ac_;
    SaglayiciAilesi<qint64, QList<TeklifRevizyon>>::Izleme izleme_;
    QVBoxLayout *govde_;
    QWidget *icerik_ = nullptr;
};

} // namespace tarvix

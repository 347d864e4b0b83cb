#pragma once

// The Shopier screens: an order's detail window (read-only: status, customer, shipping, billing,
// Shopier's financial breakdown, the lines with their profit, the history) and the categories tab.

#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

class QScrollArea;

namespace tarvix {

class Kapsayici;
class ShopierKategoriDenetleyici;

// The web panel's page of the order: "/shopier/siparisler?arama=" + the number (form-encoded),
// with the month and year of an order time that reads as a date.
QString shopierSiparisPanelYolu(const QString &no, const QString &siparisTarihi);
// The carrier's shown name ("yurtici" → "Yurtiçi Kargo"); a code the table lacks stays.
QString shopierKargoAdi(const QString &kod);

// Shows the order's window; a click outside closes it.
QCoro::Task<> shopierSiparisDetayAc(QWidget *baglam, Kapsayici &oturum, QString no);

class ShopierKategoriSekmesi : public QWidget {
    Q_OBJECT
public:
    explicit ShopierKategoriSekmesi(Kapsayici &oturum, QWidget *ust = nullptr);
    ShopierKategoriDenetleyici &denetleyici() const { return *d_; }
    void ac(std::optional<int> satir);
    void yenile();

private:
    void ciz();
    ShopierKategoriDenetleyici *d_;
    QWidget *icerik_ = nullptr;
};

} // namespace tarvix

#pragma once

// The idefix single submission window: the prepared card, price, VAT, desi and delivery days,
// the lowest-level category with the tree refresh, the brand, the category's attributes and up to
// eight images, then the confirmation and the send on the card's uncertain-write flow.

#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

namespace tarvix {

class DpxFormDurumu;
class IdefixUrunDenetleyici;
class IdfGonderDenetleyici;
class Kapsayici;

// True after a submission that went, false after one whose outcome is open (it stays listed
// under the products tab), none when closed without sending.
QCoro::Task<std::optional<bool>> idfGonderPenceresi(QWidget *baglam, Kapsayici &oturum,
                                                    IdefixUrunDenetleyici &urunler, qint64 kartId,
                                                    QString ad);

// The window's body over its controller (public for the gallery and the tests).
class IdfGonderGovdesi : public QWidget {
    Q_OBJECT
public:
    IdfGonderGovdesi(Kapsayici &oturum, IdefixUrunDenetleyici &urunler, qint64 kartId, QString ad,
                     QWidget *ust = nullptr);
    ~IdfGonderGovdesi() override;
    IdfGonderDenetleyici &denetleyici() { return *d_; }
    // "idefix'e Gönder": the checks, the confirmation and the send.
    void gonder();
    // The window's state, whose save the send is (busy while it goes, done once it closes).
    void durumAyarla(DpxFormDurumu *durum);
    DpxFormDurumu *durum() const { return durum_; }

private:
    struct Parcalar;
    void ciz();
    void ozellikleriKur();
    void gorselleriKur();
    void gorselleriGuncelle();
    void agacYenile();

    Kapsayici &oturum_;
    IdfGonderDenetleyici *d_;
    std::unique_ptr<Parcalar> p_;
    QPointer<DpxFormDurumu> durum_;
};

} // namespace tarvix
